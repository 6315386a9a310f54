#pragma once
// The line forms of the station report: a label of the print language filled to 41 characters,
// ":  ", the value right-aligned in 19 and the unit; the headings of its parts.
#include <QString>
#include <QStringList>

namespace velmo::transformer::report {

// The text of a row in the print language; false when that language has none.
bool word(const char16_t *key, QString &text);
QString word(const char16_t *key);
// The same with the row's placeholders filled in.
bool word(const char16_t *key, const QStringList &arguments, QString &text);

// The value line of the row `key`; nothing where the print language has no label.
void value_line(const char16_t *key, const QString &value, const QString &unit = QString());
// The same with the label given whole (its own filling and ":  ").
void value_line_with_label(const QString &label, const QString &value, const QString &unit = QString());
void bold_line(int column, const QString &text);
void line(const QString &text = QString());

// Number texts right-aligned in 19: display, with the exponent form (e), rounded (r), both.
QString display(double value);
QString display_e(double value);
QString display_er(double value);
// A largest short-circuit current, its peak or Ith in kA as the window shows it: rounded up at its
// last figure, never down (a 3645 A busbar reads 3.7 kA), since its switchboard must withstand it.
QString fault_current(double kiloamps);
QString integer(int value);
QString whole(double value);
QString left_filled(const QString &text);

// Bold italic: `indent` blanks and the part's entry, then the rule.
void part_heading(int indent, const QString &entry);
// A new page with its page header unless one has just been started.
void new_page_unless_just_made();

// The entries of the table of contents.
QString mv_entry();
QString transformer_entry();
QString generator_entry();
QString sub_distributor_entry();

} // namespace velmo::transformer::report
