#pragma once
// The trunk's real average load as the user types it, in percent of the branches' powers. The
// field takes a plain number of digits with an optional decimal comma or point; a text that is
// no such number (empty, a sign, a unit or a trailing blank) puts back 100 % and the field
// shows it.
#include <QString>

namespace velmo::trunk {

struct WerkelijkeBelasting {
    double procent = 100;   // what `werkelijkebelasting` receives
    bool hersteld = false;  // the text was no number: the field is to show `tekst`
    QString tekst;          // the text the field shows after a correction (" 100")
};

WerkelijkeBelasting lees_werkelijkebelasting(const QString &tekst);

} // namespace velmo::trunk
