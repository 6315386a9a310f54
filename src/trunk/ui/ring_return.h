#pragma once
// A ring trunk's way back to its supply point in the rows: from under the closing segment across
// to the right of the rows and up beside them, through the column headings, towards the ring's
// device in the feed panel. The pieces lie over the rows' panel and follow its layout; the
// headings' bar reaches to the line.
#include <QObject>
#include <QRect>

#include <array>

class QWidget;

namespace velmo::platform {
class Form;
}

namespace velmo::trunk {

class RingTerugweg final : public QObject {
public:
    // `rijen` is the rows' panel, `kopbalk` the headings' bar, `onder_sluitstuk` the return
    // piece under the closing segment, `sluitstuk` the closing segment's length field.
    RingTerugweg(platform::Form &form, QWidget &rijen, QWidget &kopbalk, QWidget &onder_sluitstuk, QWidget &sluitstuk);

    // Pieces 3 to 7 shown with the ring, and the headings' bar ending at the line.
    void zet_zichtbaar(bool ring);
    QWidget &stuk(int nr) const { return *stukken_[std::size_t(nr - 3)]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void plaats();
    QRect kopregel() const;

    platform::Form &form_;
    QWidget &rijen_, &kopbalk_, &onder_sluitstuk_, &sluitstuk_;
    // IMG_stamvelmo3_ring .. IMG_stamvelmo7_ring: across under the closing segment, the corner
    // up, beside the closing segment, beside the rows, through the headings.
    std::array<QWidget *, 5> stukken_{};
    bool ring_ = false;
};

} // namespace velmo::trunk
