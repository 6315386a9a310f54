// A list run over rows that fail alike: an error of one kind is shown for the first row only, the
// end of the run names the rows it held for, and an error of another kind is still shown.
#include "list/sizing/list_sizing_fixture.h"

#include "list/calculation/list_calculation.h"
#include "list/report/list_report.h"
#include "list/run/list_zuded_run.h"
#include "platform/recording_canvas.h"
#include "print/text_print.h"
#include "print/text_printer.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"

#include <algorithm>

namespace velmo::list {
namespace {

using fixtures::ListRowSizing;

class ListRunNotices : public ListRowSizing {};

TEST_F(ListRunNotices, AnErrorOfOneKindIsShownOnceAndTheEndNamesItsRows)
{
    // 30 km: the 15, 11 and 7.5 kW motors' fuses see too little short-circuit current (the 7.5 kW
    // motor's on the ten cables its start drop asks for, at their most onerous point).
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
    // The advice after a short-circuit overrun says what to change, not to switch the check off.
    const auto advice = std::find_if(shown.begin(), shown.end(),
                                     [](const auto &m) { return m.key == QLatin1String("list.size.advies_kortsluiting"); });
    ASSERT_NE(advice, shown.end()) << dump();
    EXPECT_TRUE(advice->line1.startsWith(QStringLiteral(">>> If necessary choose a device that clears the short-circuit "
                                                        "current within the time")))
        << advice->line1.toStdString();
    EXPECT_FALSE(advice->line1.contains(QStringLiteral("uncheck"))) << advice->line1.toStdString();
    EXPECT_EQ(count("Overrun in protection calculation"), 1) << dump();
    EXPECT_EQ(count("Error not able to find a protection size"), 1) << dump();
    // Another kind of overrun is not hidden behind the first: the protection's above.

    const auto summary = std::find_if(shown.begin(), shown.end(), [](const auto &m) {
        return m.line1.startsWith(QLatin1String("These notices were shown once"));
    });
    ASSERT_NE(summary, shown.end()) << dump();
    const QString &lines = summary->line2;
    EXPECT_TRUE(
        lines.contains(QStringLiteral("“Cannot calculate a zuded for the short circuit length. (2)” for 3 rows: P-1, P-2, P-3")))
        << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("“Overrun in protection calculation” for 2 rows: P-5, P-6")))
        << lines.toStdString();
    EXPECT_FALSE(lines.contains(QLatin1String("P-4"))) << "calculated";
}

// List mode feeds every row from the list's supply, which counts in both conductors of each fault
// loop: its result says so above the table, with the supply's currents, in the run's language;
// a network run takes the boards' feeders in front and says nothing of it.
TEST_F(ListRunNotices, ListModesResultSaysItsSupplyCountsInBothConductorsOfTheLoop)
{
    row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("25")}});
    row(2, "P-2", "DOL", "7.5", {{kolom::lengte, QStringLiteral("25")}});
    const model::lijst1 &supply = model::data_model().basis_geg_supply;
    const auto ka = [](double v) { return services::double_to_label(v, false, false, 0, 0).trimmed(); };
    const struct {
        int taal;
        const char *says;
    } languages[] = {{1, "counts in both conductors of each fault loop, phase and return"},
                     {0, "telt in beide geleiders van elke foutlus, fase en terugweg"},
                     {2, "zählt in beiden Leitern jeder Fehlerschleife, Phase und Rückleiter"}};
    for (const auto &l : languages) {
        SCOPED_TRACE(l.taal);
        services::taal = l.taal;
        calculate_recording(true);
        const QString text = list_zuded_run().resultaat.join(QLatin1Char(' ')).simplified();
        EXPECT_TRUE(text.contains(QString::fromUtf8(l.says))) << text.left(900).toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("(%1 kA").arg(ka(supply.kortsluitvermogen_voeding_max))))
            << text.left(900).toStdString();
    }
    services::taal = 1;
    for (auto flag : network_tips)
        model::zet_getoond(flag, 1);
    calculate_recording(false);
    EXPECT_FALSE(list_zuded_run().resultaat.join(QLatin1Char(' ')).contains(QStringLiteral("counts in both conductors")));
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

namespace velmo::list {
namespace {

using ListRunNoticesPrinted = fixtures::ListRowSizing;

// A row that could not be sized prints, in the list's report, the reason its message gives in
// words: the headline without the number of its case and the line that explains it, whole and
// wrapped within the result table's frame on the page. It printed "not calculated: Cannot
// calculate a zuded for the short circuit length. (2)" past the paper's edge.
TEST_F(ListRunNoticesPrinted, ARowNotCalculatedPrintsItsReasonInWordsOnThePage)
{
    for (const int taal : {0, 1, 2}) {
        SCOPED_TRACE(taal);
        services::taal = taal;
        list_zuded_run() = {};
        // 30 km: the motor's 80 A fuse sees too little short-circuit current at the end.
        row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("30000")}});
        row(2, "P-2", "DOL", "15", {{kolom::lengte, QStringLiteral("25")}});
        calculate_recording(true);
        ASSERT_EQ(list_zuded_run().mislukte_regels, (std::set<int>{1}));

        platform::RecordingCanvas canvas;
        {
            print::TextPrinter printer(canvas);
            ASSERT_TRUE(printer.open_de_printer(true, 9, 1.1, QStringLiteral("Courier New")));
            const VelmolijstRapport rapport{.uitgebreid = false, .modus = 5111, .resultaat = list_zuded_run().resultaat};
            bool stop = false;
            test::ScriptedScope user;
            afdrukken_velmolijst_rapport(rapport, ListCells(), stop);
            printer.sluit_de_printer();
        }
        EXPECT_EQ(print::fixtures::past_the_right_margin(canvas), QStringList());

        // The row's lines: its own, then those that carry its reason on, to the next row.
        QStringList lines;
        for (const platform::DrawnText &t : canvas.texts())
            lines << t.text;
        const qsizetype first = std::find_if(lines.cbegin(), lines.cend(),
                                             [](const QString &l) { return l.trimmed().startsWith(QStringLiteral("│P-1 ")); })
                                - lines.cbegin();
        ASSERT_LT(first, lines.size()) << lines.join(u'\n').toStdString();
        QString reason;
        for (qsizetype i = first; i < lines.size() && (i == first || lines[i].contains(QStringLiteral("│                │"))); ++i) {
            EXPECT_EQ(lines[i].size(), lines[first - 1].size()) << "within the frame: " << lines[i].toStdString();
            reason += u' ' + lines[i].mid(lines[i].lastIndexOf(u'│', -2) + 1).chopped(1);
        }
        reason = reason.simplified();
        const QString not_calculated = services::catalogue_text(u"list.export.niet_berekend", taal);
        QString headline = services::catalogue_text(u"sizing.short_circuit_length.no_zuded", taal, {QStringLiteral("2")});
        headline.chop(4);  // " (2)"
        EXPECT_TRUE(reason.startsWith(not_calculated + QStringLiteral(": ") + headline + u' ')) << reason.toStdString();
        EXPECT_FALSE(reason.contains(QStringLiteral("(2)"))) << reason.toStdString();
        // The line that says why, with the row's device and figures, to its end.
        EXPECT_TRUE(reason.contains(QStringLiteral("80 A [")) && reason.contains(QStringLiteral("425 A")))
            << reason.toStdString();
        EXPECT_TRUE(reason.endsWith(QStringLiteral("250 °C."))) << reason.toStdString();
    }
    services::taal = 1;
}

}  // namespace
}  // namespace velmo::list
