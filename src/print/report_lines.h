#pragma once
// What every report section shares: the bold title after an empty line, the standard line of a
// 44-character label, a value right-aligned in 19 characters and a unit, and the one-text-per-
// language rule (a language without a text prints no line at all).
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace velmo::print {

// The texts of one line in the print languages 0 to 5: a text row of the message catalogue
// (src/print/messages.tsv), named by its key. A language the row marks "\-" has no text there,
// and the line is not printed in it.
class LanguageTexts {
public:
    constexpr LanguageTexts(const char16_t *key) : key_(key) {}
    // The text of a language as UTF-8 (kept for the program's run); nullptr when the language has
    // no text or lies outside 0..5. An unknown key reads as the key itself.
    const char *operator[](std::size_t language) const;
    QStringView key() const { return QStringView(key_); }

private:
    const char16_t *key_;
};

// The text of the print language `taal`; false when that language has none.
bool text_for_print_language(const LanguageTexts &texts, QString &text);

// Every line of a section goes through the installed report printer at this column, portrait.
void section_line(int column, const QString &text);
// An empty line, then the title in bold (nothing but the empty line when the title is empty).
void section_title(int column, const QString &title);
// A sub-title in plain capitals ("PROPERTIES", "LOSSES"): a line as section_line prints it, held
// as a heading that stands on the page of the lines it heads.
void section_subtitle(int column, const QString &title);
// The title of the print language among six caller's titles.
QString title_of_print_language(const std::array<QString, 6> &titles);
// The six language texts of a text row (empty where the row has no text in a language), for the
// sections and dialogs that take one title per language.
std::array<QString, 6> titles_of(const LanguageTexts &texts);

// Label (already 44 characters), the value right-aligned in 19, the unit as given ("   [A]").
QString label_value_unit(const QString &label, const QString &value, const QString &unit = QString());
// The standard line in the print language: nothing when the label has no text there.
void print_value_line(int column, const LanguageTexts &labels, const QString &value,
                      const QString &unit = QString());
// The label on the line, then the value with its unit in bold in the value column of that same
// line (44 characters from the column start).
void print_bold_value_line(int column, const LanguageTexts &labels, const QString &value_and_unit);
// A note line without label or value, wrapped at words where it would run off the page.
void print_note_line(int column, const LanguageTexts &notes);

// A value of a report's value column (right-aligned in 19): as the user entered it when
// `entered` (services::entered_number_text: a value a calculation handed on as an entry prints
// as a result), else as a result (services::double_to_label with its exponent form).
QString value_as_entered_or_result(double value, bool entered);

// Characters a report line at `column` holds within 10 mm of the page's right edge: A4 portrait,
// the reports' 10-point monospaced font (6 points a character), a little to spare; a column
// further in holds five fewer.
constexpr int line_chars(int column) { return 84 - 5 * (column - 1); }

// The text in lines of at most `width` characters, broken at blanks; a word longer than a line
// is cut. Every character but the blanks at a break is kept; an empty text is one empty line.
QStringList wrapped_at_words(const QString &text, int width);

// "   [sec]", "   [Sek]" in German.
QString seconds_unit();

// "   [V" + AC/DC + "]" and the like.
QString unit_brackets(const QString &unit);

} // namespace velmo::print
