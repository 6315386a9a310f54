#pragma once
// Text helpers for the fixed-width layout of reports and tables, case-insensitive comparison,
// tag numbering and search words. Every function returns a new text.
#include <QString>
#include <array>

namespace velmo::services {

// The first n characters; the empty text for n <= 0.
QString stringRechtsAfbreken(const QString &text, int n);
// Padded with blanks on the right (stringRechtsAanvullen) or the left (StringLinksAanvullen)
// to the width; unchanged for a width <= 0 or a text at least as long.
QString stringRechtsAanvullen(const QString &text, int width);
QString StringLinksAanvullen(const QString &text, int width);
// Blanks trimmed at both ends, but never below two characters by the trimming.
QString StringDeleteSpacesLeftRight(const QString &text);
// Upper case by the program's own rule: a-z, the Latin-1 letters 224..253 shifted by 32, and
// ß as SS; everything else unchanged. Used for every case-insensitive comparison.
QString strupr(const QString &text);
// Whether strupr(text) is `upper`, without building the upper-case text.
bool strupr_is(QStringView text, QLatin1String upper);
// Whether strupr(a) is strupr(b), without building either.
bool strupr_gelijk(QStringView a, QStringView b);
// Every occurrence of c removed (a text shorter than 2 characters is returned as it is).
QString VerwijderCharUitString(const QString &text, QChar c);
// Every '&' doubled, so that a label shows it instead of taking it as an accelerator.
QString AanpassenStringVoorLable(const QString &text);
// The tag with its trailing number (or last letter) increased: P-0009 -> P-0010, Pump A -> Pump B.
QString omschrijving_laatstenummer_ophogen(const QString &text);

// Character classes of names: letters a-z/A-Z, digits and '&' always; the options add
// punctuation, a few accented letters and separators.
bool woord_type_char(QChar c, bool punctuation, bool accented, bool separators);
// Every character outside the accepted classes becomes a blank; the length stays.
QString woord_type_string(const QString &text, bool punctuation, bool accented, bool separators);

// Search words of the last bepaal_woorden_uit_string, upper case, index 1..50 (0 unused).
inline constexpr int max_zoek_woorden = 50;
extern std::array<QString, max_zoek_woorden + 1> opgegeven_zoek_woorden;
extern std::array<int, max_zoek_woorden + 1> opgegeven_zoek_woorden_stringlengte;
extern int aantal_opgegeven_zoek_woorden;
extern bool met_sterretje_of_vraagteken;
// Makes `word` the one search word (`met_aantal`: the count becomes 1 as well). Inside a
// worker scope the word is kept by the scope, to be set when the work is taken over in order.
void zet_zoekwoord(const QString &word, bool met_aantal = true);

// Splits a search text into the search words above; false when the text holds no usable words.
bool bepaal_woorden_uit_string(const QString &text, bool wrap_in_wildcards, bool minimum_length,
                               bool limit_length, bool clean_characters);

// The plain form of a text kept obfuscated (not encryption: it only keeps texts from being
// read at a glance). The scheme is its own inverse, so the same call also obfuscates.
QString unscramble(const QString &text);

} // namespace velmo::services
