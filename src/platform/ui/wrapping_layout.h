#pragma once
// What a layout that wraps its items onto further rows or under each other has in common: its
// items, its size hint (the single row), its minimum width (the widest item) and a height that
// follows the width. Each kind says where its items go (`arrange`).
#include <QLayout>
#include <QList>

namespace velmo::platform {

class WrappingLayout : public QLayout {
public:
    ~WrappingLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

protected:
    explicit WrappingLayout(QWidget *parent);
    // Places the items in `rect` when `apply`; answers the height they take.
    virtual int arrange(const QRect &rect, bool apply) const = 0;
    const QList<QLayoutItem *> &items() const { return items_; }

private:
    QList<QLayoutItem *> items_;
};

// Puts `into` on `panel` in place of the panel's box layout, with the box's name, spacing (the
// 6 px of every window where it has none) and margins, and moves into it, in order, the box's
// items that `keep` takes; the others are deleted.
void wrap_box_layout(QWidget &panel, bool (*keep)(QLayoutItem &), WrappingLayout *(*into)(QWidget &panel));

} // namespace velmo::platform
