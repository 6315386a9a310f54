#pragma once
// What the questions to the user share: reading a number the way a typed value is read, the
// message that opens the help viewer and comes back, and the value query filled the same way
// by every question.
#include "services/boodschap.h"
#include "services/value_query.h"

#include <QString>
#include <QStringList>

namespace velmo::sizing {

// What the message box returns for its first, second and third button.
inline constexpr int knop_1 = 1;
inline constexpr int knop_2 = 7;
inline constexpr int knop_3 = 2;

// A number read from the start of a text (after a decimal comma became a point and leading
// blanks were skipped) as far as it forms one. `ok` is false for an empty text or one with
// characters after the number; `value` is then what could be read, 0 when nothing could.
struct ReadNumber {
    double value = 0;
    bool ok = false;
};
ReadNumber lees_getal_uit_tekst(const QString &text);
// The same for a whole number: a decimal point ends the number.
ReadNumber lees_geheel_getal_uit_tekst(const QString &text);

// Shows `message` until a button other than `help_result` is pressed; that button sets the
// help reference to `help_key` and opens the help viewer first. Returns the last button.
int boodschap_met_helplus(const services::Boodschap &message, int help_result, const QString &help_key);

// Help key of a control of the single-zuded window, as its mouse-enter handler sets it.
QString helpsleutel_velmou1(const QString &control);

// A value query as every question starts it: Cancel shown, no row shown yet, the colour of the
// caller's panel group (`group` 0 leaves the dialog's own colour).
services::WaardeOpvragen nieuwe_waardevraag(int module, int group);

// The row's text is one of its items: that item's index, else -1.
int gekozen_item(const services::WaardeRij &row);

} // namespace velmo::sizing
