// The arrangements of parallel single-core cables at the end of a report: which blocks a zuded
// gets and the exact diagram lines with their labels.
#include "print/single_core_arrangements_section.h"
#include "services/language.h"
#include "section_fixture.h"
#include "text_print.h"

#include <gtest/gtest.h>

namespace velmo::print::single_core_arrangements_test {
namespace {

// Runs the section on the fixture's zuded record k and hands back its lines with the empty ones
// included, so a test can check spacing as well as text. Tests set k first and then call print();
// the flag asks for all blocks whatever the cable count.
class SingleCoreArrangements : public fixtures::SectionTest {
protected:
    QStringList print(bool all = false)
    {
        return fixtures::with_empty_lines(drawn([&] { printen_eenaderig_configuratie({1, 0, QString()}, all, k); }));
    }
};

// The English heading. The tests that compare with it set no language themselves, so they rely on
// the fixture starting in English.
const QString heading = QStringLiteral("SINGLE CORE CABLES, POSSIBLE CONFIGURATIONS");

// As wide as a label: "Possibility 1" is 13 characters, then 4 blanks, the colon and 4 blanks make
// 22.
const QString more = QString(22, QLatin1Char(' '));  // a continuation line's start

// Blanks count, also at a line's end: in possibility 3 each L3 stands 2 columns into its group of
// 8, the groups start 10 apart, and the upper row is padded to the lower one's 28. No empty line
// closes the list.
const QStringList three_parallel{
    QStringLiteral("Possibility 1    :    L1-L2-L3-N1  L3-L2-L1-N2  L1-L2-L3-N3"),
    QString(),
    QStringLiteral("Possibility 2    :    L1-L2-L3-N1"),
    more + QStringLiteral("  >=30 cm"),
    more + QStringLiteral("L1-L2-L2-N3"),
    QString(),
    QStringLiteral("Possibility 3    :      L3        L3        L3    "),
    more + QStringLiteral("L1-L2-N1  L1-L2-N2  L1-L2-N3"),
};

TEST_F(SingleCoreArrangements, WhichBlocksAZudedGets)
{
    struct Case {
        bool single_core;
        int parallel;
        bool all;
        bool superconducting;
        QStringList sub_headings;  // empty: the block of the own count only, or nothing
        bool printed;
    };
    const QStringList all_three{QStringLiteral("Two parallel:"), QStringLiteral("Three parallel:"),
                                QStringLiteral("Four parallel:")};
    const Case cases[] = {
        {false, 3, false, false, {}, false},         // multi-core: never by its count
        {true, 1, false, false, {}, false},          // one cable per phase
        {true, 3, false, false, {}, true},           // its own block, without sub-heading
        {true, 6, false, false, all_three, true},    // more than four: all three
        {false, 1, true, false, all_three, true},    // the transformer's flag
        {true, 3, true, true, {}, false},            // superconducting: never
    };
    for (const Case &c : cases) {
        // The superconducting flag is not in the trace; the other three values already differ
        // between all rows.
        SCOPED_TRACE(testing::Message() << c.single_core << ' ' << c.parallel << ' ' << c.all);
        k.een_aderig = c.single_core;
        k.parallel = c.parallel;
        k.supergeleidend.is_supergeleidend = c.superconducting;
        const QStringList lines = print(c.all);
        if (!c.printed) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.mid(0, 2), (QStringList{heading, QString()}));
        // Checked both ways: a sub-heading that should be absent fails the test just as a missing
        // one does.
        for (const QString &sub : all_three)
            EXPECT_EQ(lines.contains(sub), c.sub_headings.contains(sub)) << sub.toStdString();
    }
}

TEST_F(SingleCoreArrangements, ThreeInParallelPrintsItsDiagramsExactly)
{
    k.een_aderig = true;
    k.parallel = 3;
    EXPECT_EQ(print(), QStringList({heading, QString()}) + three_parallel);
}

TEST_F(SingleCoreArrangements, AllBlocksFollowEachOtherWithoutEmptyLine)
{
    k.een_aderig = true;
    k.parallel = 8;
    const QStringList lines = print();
    const qsizetype three = lines.indexOf(QStringLiteral("Three parallel:"));
    // A missing heading gives -1, and the next check reads the line before it.
    ASSERT_GT(three, 0);
    // The last line of the block for two stands directly above the next sub-heading.
    EXPECT_EQ(lines[three - 1], more + QStringLiteral("L3-L2-L1-N1"));
    EXPECT_EQ(lines.mid(three + 1, three_parallel.size()), three_parallel);
    EXPECT_EQ(lines[three + 1 + three_parallel.size()], QStringLiteral("Four parallel:"));
    EXPECT_EQ(lines.last(), more + QStringLiteral("N1-L1-L2-L1-L2-N2-N3-L1-L2-L2-L1-N4"));
}

TEST_F(SingleCoreArrangements, LabelIsTwentyTwoWideInEveryLanguage)
{
    k.een_aderig = true;
    k.parallel = 2;
    const QString first = QStringLiteral("N1-L1-L2-L3-L3-L2-L1-N2");
    const struct {
        int language;
        QString line;
    } cases[] = {
        {0, QStringLiteral("Mogelijkheid 1   :    ") + first},
        {2, QStringLiteral("Möglichkeit 1    :    ") + first},
        {4, QStringLiteral("Posibilidad de 1 :    ") + first},
        {5, QStringLiteral("Возможность 1    :    ") + first},
    };
    for (const auto &c : cases) {
        services::taal = c.language;
        const QStringList lines = print();
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[2], c.line);
        // Counted in characters, not UTF-8 bytes, so ö and Cyrillic letters take one column each.
        // This also checks the labels typed in the table above.
        EXPECT_EQ(lines[2].indexOf(first), 22);
    }
}

} // namespace
} // namespace velmo::print::single_core_arrangements_test
