/*
 * Compares a case's dump with the text file stored under the case's name, or writes that file when
 * recording is switched on. Both texts are cut into lines and compared position by position, and
 * what differs becomes one test failure. Failures are added without ending the test, so the caller
 * goes on after them.
 */
#include "shell/fixed_set/fixed_set_reference.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

namespace velmo::test {

namespace {

// Enough lines to see what moved; the rest usually follows from them.
constexpr int shown_lines = 8;

// A closing newline would give an empty last element, so it is dropped: "a\nb\n" counts as two
// lines and an empty text as none.
QStringList lines_of(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QString fixed_set_reference_dir()
{
    return qEnvironmentVariable("VELMO_FIXED_SET_REFERENCE_DIR", QStringLiteral(VELMO_TEST_DATA_DIR "/fixed_set"));
}

// There is no search for matching lines: one inserted near the top makes nearly all after it count
// as moved.
QString fixed_set_moved_lines(const QStringList &now, const QStringList &stored)
{
    QStringList report;
    const qsizetype common = std::min(now.size(), stored.size());
    qsizetype moved = 0;
    for (qsizetype i = 0; i < common; ++i) {
        if (now[i] == stored[i])
            continue;
        // Counts all moved lines but shows the first eight: twelve give eight entries and "... 12
        // lines moved in all".
        if (++moved <= shown_lines)
            report << QStringLiteral("line %1 moved:\n  stored: %2\n  now:    %3").arg(i + 1).arg(stored[i], now[i]);
    }
    if (moved > shown_lines)
        report << QStringLiteral("... %1 lines moved in all").arg(moved);
    if (now.size() != stored.size()) {
        report << QStringLiteral("the dump has %1 lines, the stored reference %2").arg(now.size()).arg(stored.size());
        // With 10 lines now and 12 stored, the first line beyond is number 11, taken from the
        // stored text.
        const qsizetype first = common;
        if (first < std::max(now.size(), stored.size()))
            report << QStringLiteral("first line beyond the shorter one (%1): %2")
                          .arg(first + 1)
                          .arg(first < now.size() ? QStringLiteral("now: ") + now[first]
                                                  : QStringLiteral("stored: ") + stored[first]);
    }
    return report.join(QLatin1Char('\n'));
}

void hold_fixed_set_reference(const QString &name, const QString &dump)
{
    const QString path = fixed_set_reference_dir() + QLatin1Char('/') + name + QStringLiteral(".txt");
    // Recording returns before any comparison, so such a run cannot fail on a moved result.
    if (qEnvironmentVariableIntValue("VELMO_FIXED_SET_RECORD") == 1) {
        QDir().mkpath(fixed_set_reference_dir());
        QFile file(path);
        // flush is checked too, since a buffered write may only fail there.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(dump.toUtf8()) < 0 || !file.flush())
            ADD_FAILURE() << "the fixed set's reference could not be written: " << path.toStdString();
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no stored reference of the fixed set at " << path.toStdString()
                      << " (record it with VELMO_FIXED_SET_RECORD=1, tests/NOTES.md)";
        return;
    }
    const QString moved = fixed_set_moved_lines(lines_of(dump), lines_of(QString::fromUtf8(file.readAll())));
    if (!moved.isEmpty())
        ADD_FAILURE() << "the fixed set's " << name.toStdString() << " moved from its stored reference " << path.toStdString()
                      << ":\n"
                      << moved.toStdString()
                      << "\nA deliberate change is recorded again with VELMO_FIXED_SET_RECORD=1, with its reason, in a "
                         "commit of its own (tests/NOTES.md).";
}

} // namespace velmo::test
