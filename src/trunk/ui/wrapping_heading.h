#pragma once
// A column heading over the trunk rows that keeps one line where its column has the room and
// wraps at its spaces where the window is narrow (a large zoom), so that the rows fit the
// screen's width. Where the rows are too wide for their room the window's fit has the headings
// give up what the rows lack (`geef_ruimte`), so that they give way before the fields and
// choices of the rows do. At its narrowest it still holds each line as drawn: a plain wrapped label's
// narrowest width leaves out a heading's leading space and cuts the end of its first line.
#include <QFont>
#include <QLabel>
#include <QString>

namespace velmo::trunk {

class WrappingHeading : public QLabel {
    Q_OBJECT
public:
    explicit WrappingHeading(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    // Asks for `pixels` less than its one line, down to its narrowest.
    void geef_ruimte(int pixels);
    int afgestaan() const { return afgestaan_; }
    // What it can give up: its one line's width beyond its narrowest.
    int speling() const;

private:
    // What the text's measures depend on. The layouts ask for them many times over while the
    // window fits its rows (the rows' grid has over a thousand items): they are worked out
    // once for each text, font and width.
    struct Sleutel {
        QString tekst;
        QFont font;
        int rand = -1;
        int marge = 0;
        int inspringing = 0;
        int uitlijning = 0;
        bool operator==(const Sleutel &) const = default;
    };
    struct Maten {
        Sleutel sleutel;
        int een_regel = 0;    // the one line's width, the frame and margins included
        QSize kleinst;        // the narrowest that still holds each line as drawn
        int hoogte_breedte = -1;
        int hoogte = 0;       // the height at width `hoogte_breedte`
    };
    Sleutel sleutel() const;
    const Maten &maten() const;
    // The text's width as drawn within `width` (the label's whole width).
    int tekst_breedte(int width) const;
    // What the frame, the contents margins and the margin take of the label's width.
    int rand() const;

    int afgestaan_ = 0;
    mutable Maten maten_;
    mutable bool maten_geldig_ = false;
};

} // namespace velmo::trunk
