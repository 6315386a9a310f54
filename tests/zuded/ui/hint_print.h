#pragma once
// Hints read as text in failure messages, with their line breaks shown as "|".
#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << QString(text).replace(QLatin1Char('\r'), QLatin1Char('|')).toStdString() << '"';
}
