// The stored reference catches a result that moves: one figure of a stored case changed, a line
// lost, and the same lines unchanged.
#include "shell/fixed_set/fixed_set_reference.h"

#include <QFile>

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

QStringList stored_lines(const QString &name)
{
    QFile file(fixed_set_reference_dir() + QLatin1Char('/') + name + QStringLiteral(".txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(FixedSetReference, AMovedResultFailsNamingItsLine)
{
    const QStringList stored = stored_lines(QStringLiteral("PvSet.Array"));
    ASSERT_GT(stored.size(), 10);
    EXPECT_TRUE(fixed_set_moved_lines(stored, stored).isEmpty());

    // A figure of a result line moved in its last digit.
    qsizetype at = -1;
    for (qsizetype i = 1; i < stored.size() && at < 0; ++i)
        if (stored[i].contains(QLatin1Char('=')) && stored[i].back().isDigit() && stored[i].back() != QLatin1Char('0'))
            at = i;
    ASSERT_GE(at, 0);
    QStringList moved = stored;
    moved[at].back() = QLatin1Char('0');
    const QString report = fixed_set_moved_lines(moved, stored);
    EXPECT_TRUE(report.contains(QStringLiteral("line %1 moved").arg(at + 1))) << report.toStdString();
    EXPECT_TRUE(report.contains(stored[at])) << report.toStdString();
    EXPECT_TRUE(report.contains(moved[at])) << report.toStdString();

    // A result lost at the end.
    QStringList shorter = stored;
    shorter.removeLast();
    const QString lost = fixed_set_moved_lines(shorter, stored);
    EXPECT_TRUE(lost.contains(QStringLiteral("%1 lines, the stored reference %2").arg(shorter.size()).arg(stored.size())))
        << lost.toStdString();
    EXPECT_TRUE(lost.contains(stored.last())) << lost.toStdString();
}

} // namespace
} // namespace velmo::test
