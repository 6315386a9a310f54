// A list run over rows that fail alike: an error of one kind is shown for the first row only, the
// end of the run names the rows it held for, and an error of another kind is still shown.
#include "list/sizing/list_sizing_fixture.h"

#include "list/calculation/list_calculation.h"
#include "list/run/list_zuded_run.h"

#include <algorithm>

namespace velmo::list {
namespace {

using fixtures::ListRowSizing;

class ListRunNotices : public ListRowSizing {};

TEST_F(ListRunNotices, AnErrorOfOneKindIsShownOnceAndTheEndNamesItsRows)
{
    // 30 km: the 15 and 11 kW motors' fuses see too little short-circuit current at the end; the
    // 7.5 kW motor's fuse is small enough for that, and its start drops the voltage too far.
    row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("30000")}});
    row(2, "P-2", "DOL", "11", {{kolom::lengte, QStringLiteral("30000")}});
    row(3, "P-3", "DOL", "7.5", {{kolom::lengte, QStringLiteral("30000")}});
    row(4, "P-4", "DOL", "7.5", {{kolom::lengte, QStringLiteral("25")}});
    // No device is large enough for 9 MW.
    row(5, "P-5", "DOL", "9000", {{kolom::lengte, QStringLiteral("25")}});
    row(6, "P-6", "DOL", "9000", {{kolom::lengte, QStringLiteral("25")}});

    const std::vector<platform::MessageRequest> shown = calculate_recording(true);
    ASSERT_FALSE(stopped());
    EXPECT_EQ(list_zuded_run().mislukte_regels, (std::set<int>{1, 2, 3, 5, 6}));

    const auto count = [&](const char *start) {
        return std::count_if(shown.begin(), shown.end(),
                             [&](const auto &m) { return m.line1.startsWith(QLatin1String(start)); });
    };
    const auto dump = [&] {
        QStringList l;
        for (const auto &m : shown)
            l << m.line1.left(90) + QStringLiteral(" | ") + m.line2.left(60) + QStringLiteral(" | ") + m.context;
        return l.join(QLatin1Char('\n')).toStdString();
    };
    // Each kind once, also where the rows' own figures make the texts differ.
    EXPECT_EQ(count("Cannot calculate a zuded for the short circuit length"), 1) << dump();
    EXPECT_EQ(count("Overrun in the cablecalculation: Calculation shortcut length overflow"), 1) << dump();
    EXPECT_EQ(count("Overrun in protection calculation"), 1) << dump();
    EXPECT_EQ(count("Error not able to find a protection size"), 1) << dump();
    // Another kind of overrun is not hidden behind the first.
    EXPECT_EQ(count("Not possible to calculate cross section for the allowed voltage loss"), 1) << dump();
    EXPECT_EQ(count("Overrun in the cablecalculation: dU while starting"), 1) << dump();

    const auto summary = std::find_if(shown.begin(), shown.end(), [](const auto &m) {
        return m.line1.startsWith(QLatin1String("These notices were shown once"));
    });
    ASSERT_NE(summary, shown.end()) << dump();
    const QString &lines = summary->line2;
    EXPECT_TRUE(lines.contains(QStringLiteral("“Cannot calculate a zuded for the short circuit length. (2)” for 2 rows: P-1, P-2")))
        << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("“Overrun in protection calculation” for 2 rows: P-5, P-6")))
        << lines.toStdString();
    EXPECT_FALSE(lines.contains(QLatin1String("P-3"))) << "met for one row only";
}

// A network run reads every row in several walks: the reader's error of one kind is still one box
// for the run, its rows named at the end, and an error of another kind keeps its box.
TEST_F(ListRunNotices, ANetworkRunShowsTheReadersErrorOfOneKindOnceAndNamesItsRows)
{
    for (auto flag : network_tips)
        model::zet_getoond(flag, 1);
    row(1, "P-1", "DOL", "5.5", {{kolom::lengte, QStringLiteral("0.5")}});
    row(2, "P-2", "DOL", "5.5", {{kolom::lengte, QStringLiteral("0.5")}});
    row(3, "P-3", "DOL", "4", {{kolom::lengte, QStringLiteral("0.2")}});
    row(4, "P-4", "DOL", "4", {{kolom::lengte, QStringLiteral("40")}, {kolom::afgeschermd, QStringLiteral("99")}});

    const std::vector<platform::MessageRequest> shown = calculate_recording(false);
    for (auto flag : network_tips)
        model::zet_getoond(flag, 0);
    const auto count = [&](const char *part) {
        return std::count_if(shown.begin(), shown.end(),
                             [&](const auto &m) {
                                 return m.line1.startsWith(QLatin1String("Error on line")) && m.line2.contains(QLatin1String(part));
                             });
    };
    const auto dump = [&] {
        QStringList l;
        for (const auto &m : shown)
            l << m.line1.left(90) + QStringLiteral(" | ") + m.line2.left(200);
        return l.join(QLatin1Char('\n')).toStdString();
    };
    EXPECT_EQ(count("Wrong cablelength"), 1) << dump();
    EXPECT_EQ(count("Wrong type of screened"), 1) << dump();
    const auto summary = std::find_if(shown.begin(), shown.end(), [](const auto &m) {
        return m.line1.startsWith(QLatin1String("These notices were shown once"));
    });
    ASSERT_NE(summary, shown.end()) << dump();
    EXPECT_TRUE(summary->line2.contains(QStringLiteral("for 3 rows: P-1, P-2, P-3"))) << summary->line2.toStdString();
    EXPECT_TRUE(summary->line2.contains(QStringLiteral("P-3: Error on line 3,"))) << summary->line2.toStdString();
}

}  // namespace
}  // namespace velmo::list
