#pragma once
// The status texts of a trunk calculation, shown through the user-interaction channel.
#include <QString>

#include <functional>

namespace velmo::trunk {

// The text goes to the program's status line and, while the trunk window has installed one,
// to the window's own.
void zet_status(const QString &tekst);
void installeer_status_venster(std::function<void(const QString &tekst)> venster);
// "error detected in the calculation"
void statusbar_berekeningsfout();

} // namespace velmo::trunk
