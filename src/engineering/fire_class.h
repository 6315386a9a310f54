#pragma once
// The fire and smoke class (CPR, EN 50575) of a zuded as the reports print it.
#include <QString>

namespace velmo::model {
struct lijst210;
}

namespace velmo::engineering {

// The class the user fixed when one is fixed. A class derived from the answers of a country's
// fire-safety questions needs that country's rule; no rule is available yet, so the text is empty
// as for a country without one. The record is not changed.
QString bereken_brand_en_rookklasse_algemeen(const model::lijst210 &classes, int language);

} // namespace velmo::engineering
