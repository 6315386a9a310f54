#pragma once
// The program's own sentences and words of the single-zuded result display, in the interface
// language: the rows "zuded.result.<key>" of the text catalogue (services/catalogue.h).
#include <QString>

namespace velmo::zuded {

// The text of the whole key `key` ("zuded.result.<word>") in `language` (0 Dutch .. 5 Italian);
// empty when the language has none.
QString result_text(const QString &key, int language);
// The same in the interface language `taal`.
QString result_text(const QString &key);

} // namespace velmo::zuded
