#pragma once
// The texts of the result hints are data: one table per group of controls, compiled in as the
// resource ":/hints/<group>.tsv", a table in columns (texts/text_columns.h) of kind "hint" with
// one column per language the group has (nl, en, de, fr, es, it for the interface language 0 to
// 5). "\r" in a text is a line break, %1, %2... stand for numbers the caller fills in with
// QString::arg. The library that holds a table initialises its resource (Q_INIT_RESOURCE) before
// asking.
#include <QString>

namespace velmo::zuded {

// The text of `key` in the `group` table of `language`; null when that language has no table
// of the group or its table lacks the key, so that a missing piece drops out of a hint.
QString hint_text(const QString &group, const QString &key, int language);

} // namespace velmo::zuded
