#pragma once
// A column heading over the trunk rows that keeps one line where its column has the room and
// wraps at its spaces where the window is narrow (a large zoom), so that the rows fit the
// screen's width. Where the rows are too wide for their room the window's fit has the headings
// give up what the rows lack (`geef_ruimte`), so that they give way before the fields and
// choices of the rows do. At its narrowest it still holds each line as drawn: a plain wrapped label's
// narrowest width leaves out a heading's leading space and cuts the end of its first line.
#include <QLabel>

namespace velmo::trunk {

class WrappingHeading : public QLabel {
    Q_OBJECT
public:
    explicit WrappingHeading(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Asks for `pixels` less than its one line, down to its narrowest.
    void geef_ruimte(int pixels);
    int afgestaan() const { return afgestaan_; }
    // What it can give up: its one line's width beyond its narrowest.
    int speling() const;

private:
    // The text's width as drawn within `width` (the label's whole width).
    int tekst_breedte(int width) const;
    // What the frame, the contents margins and the margin take of the label's width.
    int rand() const;

    int afgestaan_ = 0;
};

} // namespace velmo::trunk
