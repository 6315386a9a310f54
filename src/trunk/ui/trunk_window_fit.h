#pragma once
// The size of a trunk window: as large as its rows ask within the room it has, where the rows
// scroll instead.
#include <QList>
#include <QSize>

class QScrollArea;
class QWidget;

namespace velmo::platform {
class Form;
}

namespace velmo::trunk {

// The panels above the rows (`kop`) go into a frameless scroll area of their own, in their
// place in the window, so that a small room can give them less height than they ask.
void kop_schuifbaar_maken(QWidget &kop);

// `venster` as large as its rows (`rijen`) ask within `room` (the screen's available size less
// the window's frame). Where the panels above would leave the rows less than a third of the
// room's height, or less than half of the rows they show without the start-here hints
// (`wijkend`), the hints give way: they are put away. Where the panels above (made scrollable)
// would still leave fewer than ten branch rows, they take only what leaves the rows ten and
// scroll within it, but keep the run's results in view whole (the short-circuit currents, the
// power and the length): the rows then take what is left.
void pas_trunkvenster_aan(QWidget &venster, QScrollArea &rijen, QSize room, const QList<QWidget *> &wijkend = {});

// The same within the screen the window is on, which it then keeps to.
void pas_trunkvenster_aan_scherm(QWidget &venster, QScrollArea &rijen, const QList<QWidget *> &wijkend = {});

// A trunk window's fit to its screen on opening and on every show. The opening fits the window
// before it shows it, in the room its show then finds: the frame is told only of a native window,
// so that is made first. The show right after it in the same room only keeps the window on its
// screen, where fitting again would work the same out over the rows' thousand controls; any
// other show (the list's trunk rows show the window without fitting it first) fits it.
class TrunkvensterPassing {
public:
    void passen(platform::Form &venster, QScrollArea &rijen, const QList<QWidget *> &wijkend = {});
    void bij_tonen(platform::Form &venster, QScrollArea &rijen, const QList<QWidget *> &wijkend = {});

private:
    QSize verborgen_gepast_;  // the room the window was fitted to while hidden
};

} // namespace velmo::trunk
