#pragma once
// Numbers as the program shows them and reads them: decimals falling with the magnitude, the
// decimal separator of the interface language, never the machine's locale. Whole-number
// rounding is half to even everywhere.
#include <QString>
#include <optional>

namespace velmo::services {

// Displayable: -1e18 <= value <= 1e18. Outside it the formatters write "∞".
bool check_double_ivm_Round(double value);

// The displayed text of a result: exponent form allowed, coarse rounding, right-aligned in
// `width` (0 = none), with `leading` blanks in front.
QString double_to_label(double value, bool exponent, bool rounding, int width, int leading);
// The label of a least value, a requirement ("at least X"): as double_to_label writes it without
// coarse rounding, but rounded up at the label's own last figure, so never below the value.
QString double_to_label_naar_boven(double value, bool exponent, int width, int leading);
// The label of a most value, a strength ("withstands X"): rounded down the same way, so never
// above the value.
QString double_to_label_naar_beneden(double value, bool exponent, int width, int leading);
// One figure more, for currents and the like (3 decimals below 2, 2 below 80, 1 below 360).
QString double_to_label_extra_nauwkeurig(double value, int width, int leading);
// A given number of decimals with one trailing zero dropped (0.850 -> 0.85).
QString double_to_label_opgegeven_nauwkeurig(double value, int decimals, int leading);
QString int_to_label(int value, int width, int leading);
// The text of a value the user entered, as an input box shows it: every figure it was given
// (up to 12 significant ones, so that a value the program derived shows no binary noise), no
// rounding, no thousands separator, the decimal sign of the interface language, `leading`
// blanks in front. It reads back as the same value.
QString input_number_text(double value, int leading = 0);
// The figure a report prints for a value the user may have typed: as typed, where it has no more
// significant figures than a typed entry has; else (a value another calculation handed on, such
// as a list row's feeder current) as double_to_label writes a result, exponent form allowed.
// Right-aligned in `width` (0 = none).
QString entered_number_text(double value, int width = 0);
// `label` where it reads back as `value`; else, after the label's leading blanks, every figure
// of the value as `input_number_text` writes it, with the decimal sign of `language`. A field
// whose text is stored back shows so what it holds, not a rounding that would change it.
QString label_of_elk_cijfer(const QString &label, double value, int language);
// The label double_to_label writes (no width) where it reads back as `value`; else every figure,
// in the interface language: the text of a field whose text is stored back.
QString double_to_label_leesbaar(double value, bool exponent, bool rounding, int leading);

// A real as the settings keep it: 23 characters, a blank or minus sign, one digit, the point, 14
// decimals, "E", the exponent's sign and four digits (" 8.50000000000000E+0000").
QString setting_scientific_text(double value);

// Typed text to parseable text: ',' -> '.', 'o'/'O' -> '0'.
QString komma_naar_punt(const QString &text);
// The number a number field holds: its text through komma_naar_punt, blanks around it ignored.
// Nothing for a text that is no finite number ("nan", "inf", "1e999", words); the field then
// gives its usual error.
std::optional<double> typed_number(const QString &text);
// The leading number of a typed text (decimal comma or point, an exponent allowed, blanks before
// it ignored: " 1.1cm" is 1.1); 0 when it does not begin with one or it is not finite.
double leading_number(const QString &text);
// The decimal separator of the interface language: ',' for every language but English.
QString punt_naar_komma(const QString &text);
// The same for the decimal sign of `language` instead of the interface language.
QString punt_naar_komma(const QString &text, int language);

// A single thousands separator before the last three whole digits (values up to 9,999,999).
QString duizendteken_toevoegen_double(double value, const QString &text, int leading);
QString duizendteken_toevoegen_int(int value, int leading);

// Coarse rounding of indications: to 5 up to 350, to 50 up to 3500, to 500 or 1000 above.
double afronden(double value);

// Clamp into [lower, upper] (the upper test last); `beep` signals each correction. A value that
// is no number at all (NaN) is corrected to the lower limit.
void check_double(bool beep, double &value, double lower, double upper);
void check_integer(bool beep, int &value, int lower, int upper);
double minimaliseer_waarde(double value, double lower);

// The last n characters of a and b agree (n first reduced to both lengths).
bool strcmp_lengterechts(const QString &a, const QString &b, int n);

// A heading line of a type list (";..." or "--..."); with `tell` the user hears that a heading
// is no selectable type, `call_site` in parentheses.
bool stringbegintmet_puntkomma_resp_tweestreepjes(const QString &text, bool semicolon, bool tell,
                                                  int call_site);

} // namespace velmo::services
