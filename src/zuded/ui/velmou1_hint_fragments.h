#pragma once
// What the result-hint setters of the load, motor, device and supply controls share: their
// fragments of text in the interface language (from the hint tables of hints.qrc),
// the number formats of a hint and the tooltip of a control.
#include <QString>

class QWidget;

namespace velmo::zuded {

namespace hint {

// The line break inside a hint.
inline const QString CR = QStringLiteral("\r");

// The fragment `key` of a group's table in the interface language; null for a language without it.
QString stuk(const char *group, const char *key);

// A value as a hint shows it: plain (both flags of double_to_label off), in exponent form,
// with both flags on, and a whole number.
QString plain(double value);
QString exponent(double value);
QString both(double value);
QString whole(int value);

// The error number of a language-dependent call site: the Dutch number for Dutch, one more
// for English, two more for German; the English one for any other language.
int error_number(int dutch);

// The hint of a control (shown as its tooltip, the line breaks kept in the text).
void set_tip(QWidget *control, const QString &text);
QString tip(const QWidget *control);

} // namespace hint
} // namespace velmo::zuded
