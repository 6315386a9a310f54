#pragma once
// A check box whose text wraps onto further lines beyond a width of some forty characters (and
// sooner where its column is squeezed, down to its longest word), so
// that one long caption ("Concerning overload calculate the zuded on the design current Ib and
// not on the I2 of the protective device") does not make its whole panel, and the window's
// column, as wide as that caption. Its height follows its width; the whole box is clickable.
#include <QCheckBox>

namespace velmo::platform {

class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrappingCheckBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

private:
    // The indicator's width and the gap after it.
    int indicator_room() const;
    // The text's height within `width` of text.
    int text_height(int width) const;
};

} // namespace velmo::platform
