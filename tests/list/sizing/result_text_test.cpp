// What a list run writes: the head and closing line of the result table with the export
// table's title rows, each row's export record and result lines, and the zuded-tray table.
#include "list/sizing/list_sizing_fixture.h"

#include "engineering/section_texts.h"
#include "engineering/zuded_dimensions.h"
#include "list/run/list_result_text.h"
#include "services/number_text.h"
#include "sizing/active_sizes.h"
#include "support/recorded_text.h"

#include <QFile>
#include <functional>

namespace velmo::list {
namespace {

using fixtures::ListRowSizing;
using fixtures::Records;

// The tests read the run's output in place: both accessors return references into
// list_zuded_run(), so a reference taken early shows what is written later, and a test can seed or
// clear the output through it. SetUp begins a run's output, after which the record counter stands
// at 2 and the first row's record becomes row 3 of the export table, with or without a head.
class ListResultText : public ListRowSizing {
protected:
    void SetUp() override
    {
        ListRowSizing::SetUp();
        uitvoer_van_run_beginnen();
    }
    void TearDown() override
    {
        // The price switch lives in the program state, outside the run, and several tests leave it
        // on. Clearing it here also covers a test that an ASSERT ends early.
        model::program_state().berekenen_incl_prijsinformatie = false;
        ListRowSizing::TearDown();
    }
    static ListExportTable &export_table() { return list_zuded_run().lijst_velmo_export; }
    static QStringList &lines() { return list_zuded_run().resultaat; }
    // One list-mode run as the calculation writes it: head, rows, closing line.
    static void run_list()
    {
        ListCells cells;
        // The tray names are entered in the register from the rows' route cells before the rows
        // are sized; the tray sums are looked up under those names after the run.
        goten_lezen_uit_grid(cells);
        printer_script_velmo_header_zetten(QString(), cells, true);
        size_list();
        printer_script_velmo_footer_zetten();
    }
    // Takes a decimal comma or point. Text that is no number, such as a blank or "- ", gives 0, so
    // checks for an empty cell compare the text and not this value.
    static double number(const QString &text) { return services::komma_naar_punt(text).trimmed().toDouble(); }
    // Where the column rules of a line stand, counted in characters.
    static std::vector<int> rules(const QString &line)
    {
        // The set holds the upright rule and the joints of the head's ruled lines: "│ab│" gives
        // {0, 3}. The corners and joints of the closing line are not in it, so that line would
        // give an empty result.
        std::vector<int> at;
        for (int i = 0; i < line.size(); ++i)
            if (QStringLiteral("│╞╪╤╡").contains(line[i]))
                at.push_back(i);
        return at;
    }
};

TEST_F(ListResultText, TheHeadWritesItsLinesAndTheTitleRowsInTheRunsLanguage)
{
    row(1, "P-1", "DOL", "15");
    row(2, "MCC2", "V", "30");
    // Row 2 carries the tag MCC2 that row 3 names as its board. Its description is therefore the
    // one in brackets behind the board's name in the German head.
    cell(2, kolom::omschrijving) = QStringLiteral("Pump house");
    row(3, "P-3", "DOL", "15", {{kolom::kast, QStringLiteral("MCC2")}});
    const ListCells cells;

    printer_script_velmo_header_zetten(QString(), cells, false);
    const QStringList english = lines();
    ASSERT_EQ(english.size(), 5);
    EXPECT_EQ(english[0], QString());
    EXPECT_TRUE(english[2].contains(QStringLiteral("│ Tag number     │    U   Power  type current Ik")));
    EXPECT_TRUE(english[4].startsWith(QStringLiteral("    ╞════════════════╪═══════╤")));
    EXPECT_EQ(export_table().cel(0, 29), QStringLiteral("f-screen"));
    EXPECT_EQ(export_table().cel(0, 30), QStringLiteral("f-alwayswind"));
    EXPECT_EQ(export_table().cel(1, 18), QStringLiteral("[mm²]"));  // the active size series
    EXPECT_EQ(export_table().cel(1, 12), QStringLiteral("[kA]0.4sec"));
    EXPECT_EQ(export_table().cel(0, 41), QString());  // no prices in this run
    EXPECT_EQ(export_table().cel(1, 42), QString());

    // German, a board of its own, a list naming two boards, prices on.
    lines().clear();
    services::taal = 2;
    model::program_state().berekenen_incl_prijsinformatie = true;
    // A mark in a title cell the head does not write. Finding it again below shows that the titles
    // are set cell by cell and the row is not replaced.
    export_table().rij(0)[8] = QStringLiteral("kept");
    printer_script_velmo_header_zetten(QStringLiteral("MCC2"), cells, true);
    const QStringList german = lines();
    // The board's name, the notes and the price columns make the longer head. The "b" and "/b"
    // stand as lines of their own around the board line and count towards the 17.
    ASSERT_EQ(german.size(), 17);
    EXPECT_EQ(german.mid(1, 4), QStringList({QStringLiteral("b"), QStringLiteral("           Schrank: MCC2  (Pump house)"),
                                             QStringLiteral("/b"), QString()}));
    EXPECT_EQ(german[6], QStringLiteral("           Diese Berechnung hat die gegenseitigen Kurzschlussströme und die Selektivität  "));
    // List mode holds each zuded to its own drop: the head says so.
    EXPECT_TRUE(german[8].contains(QStringLiteral("Jeder Velmo ist an seinen eigenen Spannungsfall gehalten"))) << german[8].toStdString();
    EXPECT_TRUE(german[14].contains(QStringLiteral("Preis Montage")));
    EXPECT_TRUE(german[15].contains(QStringLiteral("EUR      [h]")));
    EXPECT_EQ(export_table().cel(0, 41), QStringLiteral("Preis"));
    EXPECT_EQ(export_table().cel(1, 42), QStringLiteral("St"));
    EXPECT_EQ(export_table().cel(0, 37), QStringLiteral("-"));
    EXPECT_EQ(export_table().cel(0, 8), QStringLiteral("kept"));
    // The head writes its titles without using up a record: after two calls the counter is still
    // at 2.
    EXPECT_EQ(export_table().lijst_velmo_export_rij, 2);

    // A language without titles leaves both rows as they are.
    services::taal = 4;
    printer_script_velmo_header_zetten(QString(), cells, true);
    // The German word from the call above is still there, so a language without titles neither
    // blanks the cell nor falls back on another language.
    EXPECT_EQ(export_table().cel(0, 41), QStringLiteral("Preis"));

    services::taal = 1;
    lines().clear();
    printer_script_velmo_footer_zetten();
    // Prices are still on, and the closing line stays a single line. Its two corners and ten
    // joints make twelve rules, the number the rows' lines are held to in the test of the result
    // lines.
    EXPECT_EQ(lines(), QStringList({QStringLiteral("    ╘════════════════╧═══════╧══════╧════╧═════╧═════╧═════╧═════╧═════╧═══════════════════╧══════╛")}));
}

// The head's unit of the sizes is that of the active size series, the export's title row's,
// in its column of five characters.
TEST_F(ListResultText, TheHeadWritesTheSizesInTheActiveSizeSystemsUnit)
{
    struct System {
        int code;
        const char *unit;
    };
    // A copy, so that setting is_awg leaves the stored parameter set alone. What changes between
    // the cases is the active size series, which the head reads when it is written.
    model::lijst2 route = std::as_const(model::data_model()).zlk_paramset[1];
    // The metric series comes last: this shows the head changing back from another unit, and it
    // leaves the metric series active when the loop ends.
    for (const System &c : {System{1, "[AWG]"}, System{2, "[SWG]"}, System{0, "[mm²]"}}) {
        SCOPED_TRACE(c.unit);
        route.is_awg = c.code;
        sizing::instellen_actieve_doorsneden(route);
        lines().clear();
        printer_script_velmo_header_zetten(QString(), ListCells(), false);
        ASSERT_EQ(lines().size(), 5);
        const QString &units = lines()[3];
        // The ² takes two bytes in UTF-8 but one character in a QString. Decoded, all three units
        // are five characters long, so the positions and line lengths below can be compared as
        // character counts.
        const QString unit = QString::fromUtf8(c.unit);
        EXPECT_EQ(export_table().cel(1, 18), unit);
        EXPECT_EQ(units.count(unit), 1) << units.toStdString();
        // Under the sizes' column, after the two drops' "%": the row's own and from the origin.
        EXPECT_EQ(units.count(QStringLiteral("%")), 2) << units.toStdString();
        EXPECT_EQ(units.indexOf(unit), units.lastIndexOf(QStringLiteral("%")) + 10) << units.toStdString();
        EXPECT_EQ(units.size(), lines()[1].size());
        EXPECT_EQ(rules(units), rules(lines()[2]));
        // Catches a fixed mm² left anywhere in the line beside the right unit, which the count of
        // the unit itself would not show.
        EXPECT_FALSE(c.code != 0 && units.contains(QStringLiteral("mm²"))) << units.toStdString();
    }
}

TEST_F(ListResultText, EachRowGetsItsExportRecordAndAResultLineUnderTheHeadsColumns)
{
    for (bool prices : {false, true}) {
        SCOPED_TRACE(prices);
        // The second pass sizes the same three rows again with prices. The output is begun anew
        // and the totals are cleared, because the record numbers and the line count below are
        // exact.
        uitvoer_van_run_beginnen();
        list_zuded_run().printer_velmo_totaal = {};
        model::program_state().berekenen_incl_prijsinformatie = prices;
        row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("80")}});
        row(2, "SPARE-1", "R", "10");
        row(3, "HEATER-WITH-A-LONG-TAG", "V", "30");
        run_list();
        ASSERT_FALSE(stopped());

        const ListExportTable &t = export_table();
        EXPECT_EQ(t.lijst_velmo_export_rij, 5);  // rows 3, 4 and 5, in table order
        // Column 0 holds the record's own index in the export table, not the list row: list row 1
        // is record 3, and list row r is record r + 2.
        EXPECT_EQ(t.cel(3, 0), QStringLiteral("3"));
        EXPECT_EQ(t.cel(3, 1), QStringLiteral("P-1"));
        // The tag is cut to 16 characters, the width of the tag column in the result lines; the
        // full tag has 22.
        EXPECT_EQ(t.cel(5, 1), QStringLiteral("HEATER-WITH-A-LO"));
        EXPECT_EQ(t.cel(3, 3), QStringLiteral("MCC1"));
        EXPECT_EQ(number(t.cel(3, 5)), 15);  // the motor's standard power
        EXPECT_EQ(t.cel(3, 14), QStringLiteral("80"));
        // The largest current never below it, and within one step of its last figure (6.02 kA: 6.1).
        EXPECT_GE(number(t.cel(3, 10)), basis(1).kortsluitstroom_max / 1000);
        EXPECT_LT(number(t.cel(3, 10)), basis(1).kortsluitstroom_max / 1000 + 0.1);
        // The drop is compared with the unrounded value of the row's record, so the tolerance
        // leaves room for rounding to one decimal.
        EXPECT_NEAR(number(t.cel(3, 16)), zuded(1).du_over_velmo, 0.05);
        bool fout = false;
        EXPECT_EQ(t.cel(3, 18), engineering::maak_string_van_velmo_doorsnede(5, 52, QString(), 0, basis(1), zuded(1),
                                                                             device(1), true, fout));
        EXPECT_NEAR(number(t.cel(3, 32)), device(1).zekering, 1e-9);
        // A spare row shows no values of a zuded, but its protection as any row.
        for (int c : {10, 11, 14, 15, 16, 19})
            EXPECT_EQ(t.cel(4, c), QStringLiteral("- ")) << c;
        EXPECT_EQ(t.cel(4, 18), QStringLiteral("spare"));
        EXPECT_NEAR(number(t.cel(4, 32)), device(2).zekering, 1e-9);
        EXPECT_FALSE(t.cel(4, 31).isEmpty());
        EXPECT_EQ(t.cel(3, 41).isEmpty(), !prices);
        if (prices) {
            EXPECT_NEAR(t.cel(3, 41).toDouble(), zuded(1).netto_prijs, 0.005);
            EXPECT_NEAR(t.cel(5, 42).toDouble(), zuded(3).montage_tijd, 0.005);
            EXPECT_TRUE(t.cel(3, 41).contains(u'.'));
        }

        // Head, one or two lines per row, closing line: every rule of a row's lines stands
        // under a rule of the head.
        const QStringList &r = lines();
        // Prices add a second line to each row and three lines to the head: 5 + 3 × 1 + 1 = 9
        // lines without them, 8 + 3 × 2 + 1 = 15 with them.
        const int per_row = prices ? 2 : 1;
        const int head = prices ? 8 : 5;
        ASSERT_EQ(r.size(), head + 3 * per_row + 1);
        // The last line of the head is the ruled one that closes it, and it crosses every column.
        // Eleven columns give twelve rules, which each line of a row must match in number and
        // position.
        const std::vector<int> columns = rules(r[head - 1]);
        ASSERT_EQ(columns.size(), 12u);
        for (int i = head; i < head + 3 * per_row; ++i)
            EXPECT_EQ(rules(r[i]), columns) << r[i].toStdString();
        const QString &spare = r[head + per_row];
        EXPECT_TRUE(spare.contains(QStringLiteral("│SPARE-1         │")));
        EXPECT_TRUE(spare.contains(QStringLiteral("│   - │   - │   - │   - │              spare│")));
        EXPECT_TRUE(r[head + 2 * per_row].contains(QStringLiteral("│HEATER-WITH-A-LO│")));
    }
}

// A row calculated again without a short-circuit calculation (option 2000) keeps no fault
// current of its earlier run, in its records or its export record.
TEST_F(ListResultText, ARowRunAgainWithoutShortCircuitsKeepsNoEarlierFaultCurrent)
{
    row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("30")}});
    run_list();
    // The first run must have fault currents above zero, or finding zeros and blanks after the
    // second run would prove nothing.
    ASSERT_GT(basis(1).kortsluitstroom_max, 0);
    ASSERT_GT(basis(1).kortsluitstroom_foutstroom, 0);
    const QString earlier_fault = export_table().cel(3, 13);
    ASSERT_GT(number(earlier_fault), 0);

    cell(1, kolom::opties) = QStringLiteral("2000");
    // The new length marks the second run: 120 in column 14 shows that the record was written
    // again, so the blanks beside it are not those of a record that was skipped.
    cell(1, kolom::lengte) = QStringLiteral("120");
    uitvoer_van_run_beginnen();
    run_list();
    ASSERT_TRUE(basis(1).doeGeenKortsluitberekening);
    EXPECT_EQ(basis(1).kortsluitstroom_max, 0);
    EXPECT_EQ(basis(1).kortsluitstroom_min, 0);
    EXPECT_EQ(basis(1).kortsluitstroom_foutstroom, 0);
    EXPECT_EQ(zuded(1).i2t001, QString());
    const ListExportTable &t = export_table();
    EXPECT_EQ(t.cel(3, 14), QStringLiteral("120"));
    // The fault current left blank, as the Ik columns are.
    EXPECT_EQ(t.cel(3, 13).trimmed(), QString());
    EXPECT_EQ(t.cel(3, 10).trimmed(), QString());
}

// Every field of the export records and every result line of a small list with prices, held
// equal to what was recorded for it.
TEST_F(ListResultText, TheRecordsAndLinesOfASmallListAreThoseRecordedForIt)
{
    model::program_state().berekenen_incl_prijsinformatie = true;
    row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("80")}});
    row(2, "SPARE-1", "R", "10");
    row(3, "HEATER-WITH-A-LONG-TAG", "V", "30");
    run_list();
    ASSERT_FALSE(stopped());
    const ListExportTable &t = export_table();
    QStringList written;
    // The counter is the index of the last record, so the loop includes it: rows 0 to 5 with 43
    // fields each, followed by the 15 result lines. A change in the order of the records, columns
    // or lines also shows as a difference.
    for (int r = 0; r <= t.lijst_velmo_export_rij; ++r) {
        QStringList fields;
        for (int c = 0; c <= 42; ++c)
            fields << t.cel(r, c);
        written << fields.join(u'|');
    }
    written << lines();
    const QString drawn = written.join(u'\n');
    test::expect_recorded_text(QStringLiteral(VELMO_TEST_DATA_DIR "/list/result_rows.txt"), drawn);
}

TEST_F(ListResultText, ANewRunLeavesNothingOfALongerEarlierRun)
{
    model::program_state().berekenen_incl_prijsinformatie = true;
    for (int r = 1; r <= 3; ++r)
        row(r, qPrintable(QStringLiteral("H-%1").arg(r)), "V", "5");
    run_list();
    ASSERT_EQ(export_table().lijst_velmo_export_rij, 5);
    model::list_table().clear();
    // The number of list rows is kept in the program state, apart from the table, so it is put
    // back together with the table before the single row is entered.
    model::program_state().stringgrid_regels_aantal = 0;
    row(1, "H-9", "V", "5");
    uitvoer_van_run_beginnen();
    run_list();
    EXPECT_EQ(export_table().lijst_velmo_export_rij, 3);
    EXPECT_EQ(export_table().cel(3, 1), QStringLiteral("H-9"));
    // Records 4 and 5 lie beyond the new counter. Reading them shows that the cells of the longer
    // run are gone, and not merely left out of the count.
    EXPECT_EQ(export_table().cel(4, 1), QString());
    EXPECT_EQ(export_table().cel(5, 41), QString());
    // With prices on a row writes two lines, of which one carries the tag, so a single match
    // stands for a single row.
    EXPECT_EQ(lines().filter(QStringLiteral("H-")).size(), 1);
}

TEST_F(ListResultText, TheExportTableGrowsPastTwoThousandRows)
{
    row(1, "H-1", "V", "5");
    row(2, "H-2", "V", "5");
    // Setting the counter by hand puts the next records at 2001 and 2002 without sizing two
    // thousand rows first.
    export_table().lijst_velmo_export_rij = 2000;
    size_list();
    EXPECT_EQ(export_table().lijst_velmo_export_rij, 2002);
    EXPECT_EQ(export_table().cel(2001, 1), QStringLiteral("H-1"));
    EXPECT_EQ(export_table().cel(2002, 0), QStringLiteral("2002"));
}

TEST_F(ListResultText, ASecondZudedWritesItsOwnRowWithoutPrice)
{
    model::program_state().berekenen_incl_prijsinformatie = true;
    model::program_state().incl_velmovooranderezijdefo = true;
    row(1, "P-1", "FC1", "15");
    size_list(modus::per_kast);
    // Put back before the first ASSERT, which could leave the test here; this class's TearDown
    // clears the price switch but not this one.
    model::program_state().incl_velmovooranderezijdefo = false;
    const ListExportTable &t = export_table();
    // One list row gives two records, 3 for its feeder and 4 for the zuded behind the converter.
    // The second repeats the tag but has its own length of 10, and the other counter stays on
    // record 3.
    ASSERT_EQ(t.lijst_velmo_export_rij, 4);
    EXPECT_EQ(t.lijst_velmo_export_rij_istweedevelmo, 3);
    EXPECT_FALSE(t.cel(3, 41).isEmpty());
    EXPECT_EQ(t.cel(4, 1), QStringLiteral("P-1"));
    EXPECT_EQ(t.cel(4, 14), QStringLiteral("10"));
    // On the converter's other side the short-circuit values and rating are not the row's.
    EXPECT_EQ(t.cel(4, 10), QStringLiteral(" "));
    EXPECT_EQ(t.cel(4, 32), QStringLiteral(" "));
    EXPECT_EQ(t.cel(4, 41), QString());
    EXPECT_EQ(t.cel(4, 42), QString());
}

TEST_F(ListResultText, TheTraysSumTheCablesTheirRoutesName)
{
    row(1, "P-1", "DOL", "15", {{kolom::traject1, QStringLiteral("tray-a")}, {kolom::traject2, QString()}});
    row(2, "H-1", "V", "30", {{kolom::traject1, QStringLiteral("TRAY-A-LONG")}, {kolom::traject2, QStringLiteral("-")}});
    row(3, "H-2", "V", "3", {{kolom::traject1, QStringLiteral("B2")}, {kolom::traject2, QStringLiteral("Tray-A")}});
    run_list();
    ASSERT_FALSE(stopped());
    // The run writes "0" into an empty route cell, and that "0" then counts as a tray name like
    // any other.
    EXPECT_EQ(cell(1, kolom::traject2), QStringLiteral("0"));
    const GootRegister &g = list_zuded_run().goten;
    // Six route cells give four trays: "TRAY-A-LONG" and "Tray-A" both count as "tray-a", whatever
    // their case and the longer ending. The register keeps the spelling and the order in which the
    // names first came.
    ASSERT_EQ(g.goot_aantal(), 4);
    EXPECT_EQ(g.goten[0].gootnr, QStringLiteral("tray-a"));
    EXPECT_EQ(g.goten[1].gootnr, QStringLiteral("0"));
    EXPECT_EQ(g.goten[2].gootnr, QStringLiteral("-"));
    EXPECT_EQ(g.goten[3].gootnr, QStringLiteral("B2"));
    // Indexed by list row from 1, so element 0 stays unused.
    double d[4] = {}, w[4] = {};
    for (int r = 1; r <= 3; ++r) {
        bool fout = false;
        d[r] = engineering::velmo_dikte(5, 52, QString(), zuded(r), basis(r), fout);
        w[r] = engineering::velmo_gewicht(5, 52, QString(), basis(r), zuded(r), true);
        ASSERT_GT(d[r], 5);
    }
    // All three rows pass through this tray. For thicknesses of 10, 12 and 8 the filling is 100 +
    // 144 + 64 = 308, the single layer 30 and the double-spaced layer 60; the table prints these
    // divided by 100, 10 and 10, as 3, 3 and 6.
    EXPECT_NEAR(g.goten[0].gootvulling, d[1] * d[1] + d[2] * d[2] + d[3] * d[3], 1e-9);
    EXPECT_NEAR(g.goten[0].gootvulling_eenlaag, d[1] + d[2] + d[3], 1e-9);
    EXPECT_NEAR(g.goten[0].gootvulling_eenlaag2D, 2 * (d[1] + d[2] + d[3]), 1e-9);
    EXPECT_NEAR(g.goten[0].goot_velmogewicht, w[1] + w[2] + w[3], 1e-9);
    EXPECT_NEAR(g.goten[1].gootvulling, d[1] * d[1], 1e-9);
    EXPECT_NEAR(g.goten[3].gootvulling_eenlaag, d[3], 1e-9);
    EXPECT_EQ(g.goot_aantal_niet_berekende_velmos, 0);

    lines().clear();
    goten_printen();
    const QStringList &r = lines();
    ASSERT_EQ(r.size(), 15);  // 7 title lines, 5 head lines, trays "tray-a", "0" and "B2"
    EXPECT_EQ(r.mid(0, 4), QStringList({QStringLiteral("n"), QString(), QString(), QStringLiteral("b")}));
    EXPECT_EQ(r[4], QStringLiteral("           CROSSSECTIONS CABLETRAJECTS: (excl. the main supplycable)"));
    // nearbyint rounds a half to the even neighbour in the default rounding mode, so 2.5 is
    // expected as "    2". The expected text must round as the table does, or a sum that falls on
    // a half would differ by one.
    const auto whole = [](double v) { return QString::number(std::nearbyint(v), 'f', 0).rightJustified(5); };
    const double a = g.goten[0].gootvulling;
    EXPECT_EQ(r[12], QStringLiteral("               tray-a         ") + whole(a / 100) + QString(15, u' ')
                         + whole(g.goten[0].gootvulling_eenlaag / 10) + QString(12, u' ')
                         + whole(g.goten[0].gootvulling_eenlaag2D / 10) + QString(12, u' ')
                         + whole(g.goten[0].goot_velmogewicht));
    EXPECT_TRUE(r[14].startsWith(QStringLiteral("               B2    ")));

    // Sums cleared, the names kept.
    reset_gootvulling();
    // g refers to the run's own register, so it shows the cleared sums without being fetched
    // again.
    EXPECT_EQ(g.goten[0].gootvulling, 0);
    EXPECT_EQ(g.goten[0].gootnr, QStringLiteral("tray-a"));
}

TEST_F(ListResultText, RoutesThatNameNoTrayGiveNoTrayTable)
{
    row(1, "H-1", "V", "3", {{kolom::traject1, QStringLiteral("-")}, {kolom::traject2, QStringLiteral("-")}});
    ListCells cells;
    goten_lezen_uit_grid(cells);
    // The "-" named twice is registered once. It gets no line in the table, and with no other tray
    // the title and head are left out too.
    EXPECT_EQ(list_zuded_run().goten.goot_aantal(), 1);
    goten_printen();
    EXPECT_TRUE(lines().isEmpty());
}


// The record of one sized row written again with a field changed, in each language.
TEST_F(ListResultText, SpecialRowsAndTinyCurrentsInTheExportRecord)
{
    row(1, "H-1", "V", "5");
    size_list();
    ASSERT_FALSE(stopped());
    struct Case {
        const char *what;
        int language;
        std::function<void(Records &)> change;
        std::vector<std::pair<int, const char *>> cells;
    };
    // The Dutch and German cases expect a decimal comma, the English one a point, and 0.008 must
    // not be rounded away to zero. A collection row has dashes in the protection columns 31 and 32
    // as well, unlike a spare row, which shows its protection there.
    const Case cases[] = {
        {"8 mA, Dutch", 0, [](Records &x) { x.B.nom_stroom = 0.008; }, {{7, "0,008"}}},
        {"8 mA, English", 1, [](Records &x) { x.B.nom_stroom = 0.008; }, {{7, "0.008"}}},
        {"8 mA, German", 2, [](Records &x) { x.B.nom_stroom = 0.008; }, {{7, "0,008"}}},
        {"collection", 1, [](Records &x) { x.S.circuit = 57; },
         {{4, "-  "}, {10, "- "}, {14, "- "}, {18, "collection"}, {31, "- "}, {32, "- "}, {33, "-"}, {35, "-"}}},
        {"reserve, German", 2, [](Records &x) { x.S.circuit = 56; }, {{18, "Reserve"}, {16, "- "}}},
        {"no short circuit", 1, [](Records &x) { x.B.doeGeenKortsluitberekening = true; }, {{10, " "}, {11, " "}}},
    };
    const model::DataModel &dm = model::data_model();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from fresh copies of the sized records, so its change reaches neither
        // the grids nor the next case.
        Records x{std::as_const(dm.basis_geg_grid)[1], std::as_const(dm.zlk_grid)[1], std::as_const(dm.zlk_grid_r2)[1],
                  std::as_const(dm.schakeling_grid)[1], std::as_const(dm.schakeling_grid_r2)[1]};
        c.change(x);
        services::taal = c.language;
        ListWalk w = list_walk();
        bool gestopt = false;
        ListCells cells;
        // The values are given by position, so a change in the order of RowEvaluation's members
        // has to be followed here.
        RowEvaluation e{1, w, x.B, x.K, x.K2, x.S, x.S2, 0, 0, 0.8, 1, 8, 0, 400, QStringLiteral("H-1"), QString(),
                        QString(), QStringLiteral("MCC1"), false, false, gestopt, cells};
        // The records pile up over the cases: the sized row is record 3, and the six cases write 4
        // to 9. Each case therefore reads the record its own call added.
        const int before = export_table().lijst_velmo_export_rij;
        ASSERT_TRUE(export_en_resultaatregels(e, 0));
        services::taal = 1;
        const int written = export_table().lijst_velmo_export_rij;
        EXPECT_EQ(written, before + 1);
        for (const auto &[column, text] : c.cells)
            EXPECT_EQ(export_table().cel(written, column), QString::fromUtf8(text)) << column;
    }
}

}  // namespace
}  // namespace velmo::list
