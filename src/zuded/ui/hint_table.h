#pragma once
// The sentences of the single-zuded window's result hints. They are data: one table per group
// of controls and language, compiled in as a resource
// (":/zuded/hints/<nl|en|de>/<table>.tsv", rows of key, tab, text; "\r" in a text is a line
// break; %1, %2 ... are filled in by the setter with QString::arg). The library that holds a
// table initialises its resource before the first look-up.
#include <QString>

namespace velmo::zuded {

// True for the interface languages that have hint tables: Dutch, English and German. A setter
// leaves its hint as it is in any other language.
bool has_hint_texts();

// The text of `key` in `table` in the interface language; empty in a language without hint
// tables or for a key the table lacks.
QString hint_text(const QString &table, const QString &key);

} // namespace velmo::zuded
