#pragma once
// The status texts of a trunk calculation, shown through the user-interaction channel.
#include <QString>

namespace velmo::trunk {

void zet_status(const QString &tekst);
// "error detected in the calculation"
void statusbar_berekeningsfout();

} // namespace velmo::trunk
