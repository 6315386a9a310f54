#pragma once
// The value texts of the engineering library (selectivity, laying, voltage level, ...): a
// the rows "engineering.value.<key>" of the text catalogue (services/catalogue.h).
#include <QString>

namespace velmo::engineering {

// The text of `key` in `language` (0 Dutch, 1 English, 2 German, 3 French, 4 Spanish, 5 the
// table's sixth column); empty for an unknown key or a language without the text.
QString value_text(const QString &key, int language);
// The same in the interface language `taal`.
QString value_text(const QString &key);

} // namespace velmo::engineering
