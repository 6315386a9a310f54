#pragma once
// Columns of panels side by side, as many as the width holds; a column that does not fit goes
// under the shortest of those before it (a window at a large zoom on a narrower screen), so that
// only the height scrolls. Its size hint is the single row of columns; its minimum width is
// that of the widest column; the height follows the width.
#include <QLayout>
#include <QList>

namespace velmo::platform {

class ColumnLayout final : public QLayout {
public:
    explicit ColumnLayout(QWidget *parent = nullptr);
    ~ColumnLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the columns in `rect` when `apply`; answers the height they take.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> items_;
};

// Moves the columns of the box layout on `panel` (its nested layouts and widgets) into a
// ColumnLayout on the panel, in the same order and with the same spacing and margins.
ColumnLayout *make_column_wrap(QWidget &panel);

} // namespace velmo::platform
