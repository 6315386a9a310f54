#pragma once
// The line forms of the zuded section's properties part: the label literal (label padded to 41,
// a colon and two blanks), the value right-aligned in 19 and the unit; label-only lines whose
// value follows at a character position; text lines.
#include "print/report_lines.h"
#include "print/zuded_section_state.h"

#include <QString>

namespace velmo::model {
struct velmotype;
}

namespace velmo::print {

// The label padded on the right to 41, ":  ".
QString zuded_label_literal(const QString &label);
// The label literal of the print language; false when that language has no line.
bool zuded_label(const LanguageTexts &labels, QString &literal);
// The standard line: label literal, value padded on the left to 19, unit.
void zuded_value_line(const LanguageTexts &labels, const QString &value, const QString &unit = QString());
// A label-only line whose value is then written on the same line at `position`, bold when asked.
void zuded_positioned_line(const LanguageTexts &labels, int position, const QString &value, bool bold);
// A text line without value.
void zuded_text_line(const LanguageTexts &texts);
// The text of the print language, empty when there is none.
QString zuded_text(const LanguageTexts &texts);

// "   [" + unit of the active cross-section series + "]".
QString zuded_size_unit();
// mm² of a cross-section number of the active series, 0 outside 1..31.
double zuded_size_mm2(int size_number);
// The size label of the active series, empty outside 1..31.
QString zuded_size_label(int size_number);
// The zuded-type row of route 1; an empty row for a number outside the table.
const model::velmotype &zuded_type(const ZudedSection &section);
// "°C" or "°F" with three blanks in front, and a °C temperature in the unit shown.
QString zuded_degree_unit();
double zuded_degrees(double celsius);
// "   [m]" or "   ft" by the unit setting.
QString zuded_length_unit();

} // namespace velmo::print
