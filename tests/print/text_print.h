#pragma once
// Report lines read as text in failure messages, and with the empty lines a printer leaves
// between drawn lines (a canvas records only what is drawn).
#include "platform/recording_canvas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace velmo::print::fixtures {

// The drawn lines of one page in order, an empty text for each line advance without text. The
// line advance is the smallest step between two drawn lines; `leading` empty lines come first.
inline QStringList with_empty_lines(const QList<platform::DrawnText> &drawn, int leading = 0)
{
    int step = 0;
    for (qsizetype i = 1; i < drawn.size(); ++i) {
        const int gap = drawn[i].y - drawn[i - 1].y;
        if (gap > 0 && (step == 0 || gap < step))
            step = gap;
    }
    QStringList lines;
    for (int i = 0; i < leading; ++i)
        lines << QString();
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        if (i > 0 && step > 0)
            for (int gap = drawn[i].y - drawn[i - 1].y; gap >= 2 * step - step / 2; gap -= step)
                lines << QString();
        lines << drawn[i].text;
    }
    return lines;
}

} // namespace velmo::print::fixtures
