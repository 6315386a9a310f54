#pragma once
// What the AC and the DC trunk window share of their commands outside the rows: the window's
// right-click menu, the note-pad menu of the note picture, and Enter and F9 that calculate the
// trunk once. Each window hands its own actions (from its description) and its calculation.
#include <QList>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace velmo::platform {
class Form;
}

namespace velmo::trunk {

// The right-click menu's actions; `volgorde` is the order they stand in, a null entry a
// separator. An action left null is not in the menu.
struct TrunkVensterMenu {
    QAction *bereken = nullptr;
    QAction *erbij_eraf = nullptr;      // tells how branches are inserted and deleted
    QAction *notitieblok1 = nullptr;
    QAction *notitieblok2 = nullptr;
    QAction *help = nullptr;            // help on the field under the mouse, as F1
    QAction *tips = nullptr;
    QAction *meldingen = nullptr;
    QList<QAction *> volgorde;
};

// Builds the menu (named "PopupMenu1") on `plekken`; `bereken` is the window's calculation.
QMenu *bouw_trunk_venstermenu(platform::Form &form, const TrunkVensterMenu &acties, std::function<void()> bereken,
                              const QList<QWidget *> &plekken);

// The note picture's menu (named "PMNU_notitieblok12") with the project's note pads 1 and 2,
// shown beside `beeld` when it is clicked.
QMenu *bouw_notitiemenu(platform::Form &form, QAction &blok1, QAction &blok2, QWidget &beeld);

// Enter and F9 run `bereken` once while `bereken_knop` is enabled; Enter never reaches a field
// as a character. Every key also goes on to the program-wide shortcut keys.
void installeer_bereken_toetsen(platform::Form &form, QWidget &bereken_knop, std::function<void()> bereken);

} // namespace velmo::trunk
