#pragma once
// The rule cells of the fire and smoke class answer lists (what an item decides in its
// country's rule), for the rules of each country.
#include <QString>
#include <QStringList>

namespace velmo::engineering {

// The blank-separated rule tokens of item `index` of a list; empty outside the list.
QStringList cpr_regelcellen(const QString &list, int index);

// Shared by the rules: an answer below 0 or beyond its list becomes 0.
void cpr_binnen_lijst_of_nul(int &answer, const QString &list);
// An answer beyond its list becomes the last item.
void cpr_hoogstens_laatste(int &answer, const QString &list);

} // namespace velmo::engineering
