#pragma once
// What the blocks of the protection device section share: the working copies of one
// call and the line shapes of the block (a label filled to 41 characters, ":  ", the value
// right-aligned in 19, the unit; indented value lines of 44 blanks).
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "print/protection_device_section.h"
#include "print/report_lines.h"

#include <QString>

namespace velmo::print::protection {

constexpr int column = 1;
constexpr int value_width = 19;

struct Call {
    int module = 1;
    int context = 0;
    QString origin;
    model::lijst1 base;
    model::lijst2 zuded;
    model::lijst5 device;
    ProtectionDeviceFlags flags;
};

// The label of the print language filled to 41 characters and ":  "; false when the language
// has no label.
bool label_of(const LanguageTexts &labels, QString &label);
QString filled_label(const QString &text);
// Label, value right-aligned in 19, unit; nothing in a language without a label.
void row(const LanguageTexts &labels, const QString &value, const QString &unit = QString());
// 44 blanks, the value right-aligned in 19, the unit: printed in every language.
void indented_row(const QString &value, const QString &unit);
// A number as the block writes it (no rounding), with or without the exponent form.
QString number(double value, int width = 0, bool exponent = false);
QString yes_no(bool value);
QString not_applicable();
// The text of the print language, empty when it has none.
QString text_of(const LanguageTexts &texts);

// The blocks after the type line, in report order.
// Returns false when the section ends after the rating block (a switch or a terminal).
bool print_rating_block(const Call &call, bool rating_bold);
void print_thermal_lines(const Call &call);
void print_magnetic_lines(const Call &call);
void print_instantaneous_line(const Call &call);
void print_limiting_lines(const Call &call);
void print_breaking_capacity_lines(const Call &call, const QString &icu_text);
void print_curve_and_suitability_lines(const Call &call);
void print_electronic_trip_lines(const Call &call);
void print_continuous_load_line(const Call &call);
void print_cabinet_lines(const Call &call);
void print_commissioning_notes(const Call &call);

} // namespace velmo::print::protection
