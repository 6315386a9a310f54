#pragma once
// A column heading over the trunk rows that keeps one line where its column has the room and
// wraps at its spaces where the window is narrow (a large zoom), so that the rows fit the
// screen's width. At its narrowest it still holds each line as drawn: a plain wrapped label's
// narrowest width leaves out a heading's leading space and cuts the end of its first line.
#include <QLabel>

namespace velmo::trunk {

class WrappingHeading : public QLabel {
    Q_OBJECT
public:
    explicit WrappingHeading(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The text's width as drawn within `width` (the label's whole width).
    int tekst_breedte(int width) const;
    // What the frame, the contents margins and the margin take of the label's width.
    int rand() const;
};

} // namespace velmo::trunk
