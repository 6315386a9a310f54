// The sheets of the list by key: finding, taking and deleting a sheet, the orphaned sheets, the
// walk to the next row of a kind, the busbar values from the calculated list and the printed
// instrument sheets as page text.
#include "list/reader/list_fixture.h"

#include "list/walk/list_hierarchy.h"
#include "list/specs/list_spec_layouts.h"
#include "list/specs/list_spec_print.h"
#include "list/specs/list_spec_rows.h"
#include "list/cells/load_type_codes.h"
#include "list/run/list_zuded_run.h"
#include "platform/recording_canvas.h"
#include "print/text_printer.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/recorded_text.h"
#include "transformer/station_results.h"

#include <QFile>
#include <QRegularExpression>

#include <optional>

namespace velmo::list {
namespace {

// Rows and sheets meet through a key: slot 1 of a sheet holds the tag or board code that a list
// row carries, compared without case. The tests write rows with row() and sheets with set_text(),
// then take project_cells() for the functions that need the rows. Sheet and row numbers count from
// 1 here, which leaves 0 free to mean that nothing was found.
class SpecSheets : public fixtures::ListProject {
protected:
    // Returned by reference: a set_text() through it changes the project's own table, and what the
    // functions under test write is read back the same way.
    static model::SpecSheets &instr() { return table().InstrSpecs; }
    // An instrument row (analogue load type 121, code IA) of MCC1.
    void instrument(int r, const char *tag) { row(r, tag, "IA", "0,1"); }
};

TEST_F(SpecSheets, KeysAreFoundWithoutCaseLowestSheetFirst)
{
    // Both sheets hold the same key apart from case, and the search uses a third spelling, so an
    // exact comparison would find neither. With 3 and 7 both matching, the lower number wins.
    instr().set_text(3, 1, QStringLiteral("ft-101"));
    instr().set_text(7, 1, QStringLiteral("FT-101"));
    EXPECT_EQ(zoek_specificatie(instr(), QStringLiteral("Ft-101")), 3);
    // A key that no sheet has gives 0, so a caller must test for that before using the result as a
    // sheet number.
    EXPECT_EQ(zoek_specificatie(instr(), QStringLiteral("LT-1")), 0);
    // Sheets 1 and 2 have no key, so the first free one is 1 although later sheets are taken.
    EXPECT_EQ(vrije_specificatie(instr()), 1);
    // The index must agree with the search above: without case, lowest sheet first. An empty key
    // gives 0 although sheets 1 and 2 have an empty slot 1; otherwise a row without a tag would be
    // handed a free sheet.
    const SpecIndex index(instr());
    EXPECT_EQ(index(QStringLiteral("FT-101")), 3);
    EXPECT_EQ(index(QString()), 0);
    // Delete empties every field of the lowest sheet of the key; the second stays.
    instr().set_text(3, 49, QStringLiteral("remark"));
    // The return value tells whether a sheet was found: true here, false below for LT-9. Slot 49
    // was filled to show that more than the key is emptied.
    EXPECT_TRUE(verwijder_specificatie(instr(), QStringLiteral("FT-101")));
    EXPECT_TRUE(instr().text(3, 1).isEmpty());
    EXPECT_TRUE(instr().text(3, 49).isEmpty());
    EXPECT_EQ(instr().text(7, 1), QStringLiteral("FT-101"));
    EXPECT_FALSE(verwijder_specificatie(instr(), QStringLiteral("LT-9")));
}

TEST_F(SpecSheets, OrphansAreAskedInSheetOrderAndOneCharacterKeysKept)
{
    // Four sheets get a key. Sheet 5 belongs to the row FT-1 when case is ignored, and sheet 4 has
    // a key of one character, so the questions are about sheets 2 and 6.
    instrument(1, "FT-1");
    instr().set_text(2, 1, QStringLiteral("OLD-A"));
    instr().set_text(2, 5, QStringLiteral("kept text"));
    instr().set_text(4, 1, QStringLiteral("X"));
    instr().set_text(5, 1, QStringLiteral("ft-1"));
    instr().set_text(6, 1, QStringLiteral("OLD-B"));
    test::ScriptedScope user;
    // The answers stand in sheet order, OLD-A before OLD-B, with a piece of the text that the
    // question must show. Here 1 is the yes and 7 the no.
    user->answer_message(1, QStringLiteral("OLD-A"));
    user->answer_message(7, QStringLiteral("OLD-B"));
    wees_specificaties_opruimen(instr(), project_cells(), false);
    // "Ja" frees the sheet by its key only; "Nee" keeps it.
    EXPECT_TRUE(instr().text(2, 1).isEmpty());
    // Unlike verwijder_specificatie, the clean-up leaves the other slots filled. A sheet freed
    // this way is free by its empty key and still holds its old text.
    EXPECT_EQ(instr().text(2, 5), QStringLiteral("kept text"));
    EXPECT_EQ(instr().text(4, 1), QStringLiteral("X"));
    EXPECT_EQ(instr().text(6, 1), QStringLiteral("OLD-B"));
}

TEST_F(SpecSheets, WalkStopsOnKindFilterOrFifthIncompleteRow)
{
    // Rows 3, 40 and 42 are instruments and 41 is a motor; the rows between and after them are
    // incomplete. Of these just row 42 has a sheet, found through a key in lower case.
    instrument(3, "FT-3");
    instrument(40, "FT-40");
    row(41, "M-41", "DOL", "5");
    instrument(42, "FT-42");
    instr().set_text(1, 1, QStringLiteral("ft-42"));
    const ListCells cells = project_cells();
    // From 3 forward, rows 4 to 8 are five incomplete rows and the walk stops at 8; from 8 the
    // count starts afresh and ends at 13. From 38, row 39 is incomplete and row 40 matches.
    const struct {
        int start, stap;
        SpecSoort soort;
        SpecFilter filter;
        int stop;
    } cases[] = {
        {3, 1, SpecSoort::instrument, SpecFilter::alle, 8},
        {8, 1, SpecSoort::instrument, SpecFilter::alle, 13},
        {38, 1, SpecSoort::instrument, SpecFilter::alle, 40},
        {40, 1, SpecSoort::instrument, SpecFilter::met_blad, 42},        // a complete motor row does not count
        {41, 1, SpecSoort::instrument, SpecFilter::zonder_blad, 47},
        {39, 1, SpecSoort::besturing, SpecFilter::alle, 41},
        {2000, 1, SpecSoort::instrument, SpecFilter::alle, 2000},
        {1, -1, SpecSoort::instrument, SpecFilter::alle, 1},
        {6, -1, SpecSoort::instrument, SpecFilter::met_blad, 1},
    };
    // With met_blad the walk from 40 passes the motor and takes 42, which has a sheet. With
    // zonder_blad from 41 it passes 42 for that same reason and runs out on rows 43 to 47. Forward
    // from 2000 and backward from 1 the start itself comes back. Backward from 6 it passes row 3,
    // which has no sheet, and ends at 1.
    for (const auto &c : cases)
        EXPECT_EQ(specificatie_stap(cells, c.start, c.stap, c.soort, c.filter), c.stop) << "from " << c.start;
}

TEST_F(SpecSheets, DuplicateTagIsFoundUnlessBehindSixIncompleteRows)
{
    // Rows 1 and 2 share a tag apart from case; rows 3 and 10 share one across a gap of empty
    // rows.
    instrument(1, "FT-1");
    instrument(2, "ft-1");
    instrument(3, "FT-3");
    instrument(10, "FT-3");
    const ListCells cells = project_cells();
    // The row that asks is left out of the search, otherwise row 1 would find itself.
    EXPECT_EQ(andere_regel_met_tag(cells, 1, QStringLiteral("FT-1")), 2);
    // Rows 4 to 9 are six incomplete rows in a row: row 10 lies beyond the scan.
    EXPECT_EQ(andere_regel_met_tag(cells, 3, QStringLiteral("FT-3")), 0);
    // Row 9 shortens the gap to rows 4 to 8. This scan still crosses five incomplete rows, one
    // more than specificatie_stap, which stops on the fifth.
    instrument(9, "FT-9");
    // The cells are taken anew, because row 9 was added after the first project_cells().
    EXPECT_EQ(andere_regel_met_tag(project_cells(), 3, QStringLiteral("FT-3")), 10);
}

TEST_F(SpecSheets, BusbarValuesAtLeastSixAndTheSuppliesVoltageText)
{
    // The inputs lie in several global records: the program state, the data model, the station's
    // results and the last run. The test sets them directly instead of running a calculation.
    model::DataModel &dm = model::data_model();
    model::SpecSheets &sheets = table().SwitchboardSpecs;
    // Fed by the station the main board takes its design current, not its breaker's 1250 A, and
    // the station's 1 s current where it has one; a sheet is ordered against its short-circuit
    // current, which is never rounded down (the source's 7.908 kA is no 7.9).
    const struct {
        // The model's currents are in ampere, bron_kA is in kA, and slot 36 is text in kA. So
        // 24100 A gives 25, 35012 A without a station current gives 36, and 31.52 kA gives 32. A
        // current of 2 A and a source of 0 are both raised to 6.0.
        bool trafo;
        double zekering, trafo_nom, rail_ik;
        std::optional<double> ith;
        double nom, bron_kA;
        const char *current, *short_circuit;
    } cases[] = {
        {true, 1250, 1154.7, 35000, 24100, 0, 0, "1155", "25"},
        {true, 1250, 1154.7, 35012, std::nullopt, 0, 0, "1155", "36"},
        {false, 0, 0, 0, std::nullopt, 2, 0, "6.0", "6.0"},
        {false, 0, 0, 0, std::nullopt, 630, 31.52, "630", "32"},
        {false, 0, 0, 0, std::nullopt, 630, 7.908, "630", "8.0"},
    };
    for (const auto &c : cases) {
        // These records keep their values from one case to the next, so a pass sets its inputs
        // again, the zeros too.
        model::program_state().trafomodule_verbonden_netwerk = c.trafo;
        dm.schakeling_trafo.zekering = c.zekering;
        dm.basis_geg_trafo.nom_stroom = c.trafo_nom;
        dm.rail.Ik = c.rail_ik;
        transformer::station_resultaat().Ith = c.ith;
        dm.basis_geg_supply.nom_stroom = c.nom;
        // What an earlier run left in the supply's record is not the source's current.
        dm.basis_geg_supply.kortsluitstroom_max = 15700;
        list_zuded_run().bron_Ik[0] = c.bron_kA;
        // Fills slots 34 to 36 of sheet 1: the voltage text, the design current and the
        // short-circuit current. The code in lower case must still be taken for the main board
        // MCC1.
        rail_waarden_overnemen(sheets, 1, QStringLiteral("mcc1"), true);
        EXPECT_EQ(sheets.text(1, 35), QString::fromLatin1(c.current));
        EXPECT_EQ(sheets.text(1, 36), QString::fromLatin1(c.short_circuit)) << c.bron_kA << " " << c.rail_ik;
    }
    // The station's result and the run's record are global too, and are put back before the boards
    // below are looked at.
    transformer::station_resultaat().Ith.reset();
    list_zuded_run().bron_Ik[0] = 0;
    EXPECT_EQ(sheets.text(1, 34), QStringLiteral("3x400 VAC"));
    // A level-1 board takes its feeding row's values: 4 A and 2.5 kA are raised to 6.
    dm.kast.coden_1stelaag[1] = QStringLiteral("SUB1");
    dm.kast.coden_1stelaag_aantal = 1;
    dm.kast.coden_1stelaag_gridregel[1] = 5;
    dm.basis_geg_grid[5].nom_stroom = 4;
    dm.basis_geg_grid[5].kortsluitstroom_max = 2500;
    rail_waarden_overnemen(sheets, 3, QStringLiteral("SUB1"), true);
    // Compared as numbers, so the check holds for "6" as well as "6.0".
    EXPECT_DOUBLE_EQ(sheets.text(3, 35).toDouble(), 6);
    EXPECT_DOUBLE_EQ(sheets.text(3, 36).toDouble(), 6);
    // A single-phase supply writes its own voltage text, not "3x".
    dm.basis_geg_supply.fasen_is_3 = false;
    dm.basis_geg_supply.Unet = 230;
    // The 0.00 is put in beforehand to show that a board on no level leaves the current alone. The
    // voltage text is written all the same, as it comes from the supply and not from a feeding
    // row.
    sheets.set_text(2, 35, QStringLiteral("0.00"));
    rail_waarden_overnemen(sheets, 2, QStringLiteral("NOWHERE"), true);
    EXPECT_EQ(sheets.text(2, 34), QStringLiteral("1x230 VAC"));
    EXPECT_EQ(sheets.text(2, 35), QStringLiteral("0.00"));
    model::program_state().trafomodule_verbonden_netwerk = false;
}

TEST_F(SpecSheets, PickListsHaveTheirLanguagesAndHeights)
{
    const struct {
        const char *lijst;
        // The height is entries times the row height plus 10, and the row height differs by list
        // and language: 32 x 20 + 10 = 650, 21 x 22 + 10 = 472, 15 x 25 + 10 = 385.
        int taal, entries, height;
        const char *fourth;
    } cases[] = {
        {"u56.E_principle", 1, 32, 650, "radar non contact"},
        {"u56.E_process_mounting", 1, 21, 472, "M12 with SS construction"},
        {"u56.E_process_mounting", 0, 15, 385, "flens"},
        {"u56.E_material_processside", 1, 11, 263, "coated steel"},
        {"u56.E_material_processside", 2, 11, 263, "beschichtetem Stahl"},
        {"u58.E_doorlock", 2, 4, 110, ""},
        {"u58.E_doorlock", 4, 1, 35, ""},
        {"u57.level", 0, 10, 260, "HH"},
        {"u57.level", 4, 9, 235, "HH"},
    };
    for (const auto &c : cases) {
        const KeuzeLijst l = spec_keuzelijst(QString::fromLatin1(c.lijst), c.taal);
        // One entry more than there are texts. A list without texts, such as the door lock in
        // language 4, therefore counts 1 and is 35 high.
        const int entries = int(l.teksten.size()) + 1;
        EXPECT_EQ(entries, c.entries) << c.lijst << " " << c.taal;
        EXPECT_EQ(entries * l.rijhoogte + 10, c.height) << c.lijst << " " << c.taal;
        // An empty text in the table skips this check: the door lock has three texts in language
        // 2, so there is no fourth to compare.
        if (*c.fourth) {
            EXPECT_EQ(l.teksten.value(3), QString::fromUtf8(c.fourth)) << c.lijst;
        }
    }
    EXPECT_EQ(spec_keuzelijst(QStringLiteral("u58.E_switch"), 1).teksten.value(1), QStringLiteral("mespatroonhouder"));
}

// The printed instrument sheets on a recording page, one text per printed line.
class InstrumentPrint : public SpecSheets {
protected:
    // A call draws on a canvas of its own and returns its texts in drawing order. The pages member
    // is set anew per call, while statuses keeps growing over the calls of one test.
    QStringList print(const SpecKastKeuze &keuze = {})
    {
        platform::RecordingCanvas canvas;
        print::TextPrinter printer(canvas);
        EXPECT_TRUE(printer.open_de_printer(true, 10, 1.1, QStringLiteral("DejaVu Sans Mono")));
        print_instrument_specificaties(project_cells(), keuze, [this](const QString &text) { statuses << text; });
        // Closed before the canvas is read, so that what the printer still draws while closing is
        // among the lines.
        printer.sluit_de_printer();
        QStringList lines;
        for (const platform::DrawnText &t : canvas.texts())
            lines << t.text;
        // The page of the last text serves as the page count, and 0 stands for a print that drew
        // nothing.
        pages = canvas.texts().isEmpty() ? 0 : canvas.texts().last().page;
        return lines;
    }
    QStringList statuses;
    int pages = 0;
};

TEST_F(InstrumentPrint, SheetLinesWithUnitsSilAndWraps)
{
    // The language is a global that the labels follow, so it is set before printing.
    services::taal = 0;
    instrument(1, "ft-1");
    // The sheet's key is in capitals and the row's tag is not; the lines expected below carry the
    // row's spelling.
    instr().set_text(4, 1, QStringLiteral("FT-1"));
    instr().set_text(4, 3, QString(120, QLatin1Char('x')));
    // The range in slot 6 and its unit in slot 7 come out on one line, the unit in square
    // brackets.
    instr().set_text(4, 6, QStringLiteral("0/200/600"));
    instr().set_text(4, 7, QStringLiteral("m3/h"));
    instr().set_text(4, 12, QStringLiteral("5"));
    instr().set_text(4, 13, QStringLiteral("0.5"));
    instr().set_text(4, 9, QStringLiteral("d"));
    instr().set_text(4, 45, QStringLiteral("6"));
    const QStringList lines = print();
    const auto has = [&lines](const QString &text) { return lines.contains(text); };
    EXPECT_TRUE(has(QStringLiteral("   ft-1            ")));
    EXPECT_TRUE(has(QStringLiteral("Tagnumber                ft-1")));
    EXPECT_TRUE(has(QStringLiteral("Meetbereik               0/200/600 [m3/h]")));
    EXPECT_TRUE(has(QStringLiteral("Sil                      -")));
    EXPECT_TRUE(has(QStringLiteral("Omgevingstemperatuur     5")));
    EXPECT_TRUE(has(QStringLiteral("Totale nauwkeurigheid    0.5 %")));
    EXPECT_TRUE(has(QStringLiteral("Protectie                IP")));
    EXPECT_TRUE(has(QStringLiteral("Bescherming              ")));
    // Searched in the joined text, because has() compares whole lines and would miss the words
    // inside a longer line.
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Ex zone")));
    // 120 characters: 50 after the label, then 50 and 20 after 25 blanks.
    const QString label = QStringLiteral("Locatie                  ");
    const int at = int(lines.indexOf(label + QString(50, QLatin1Char('x'))));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.value(at + 1), QString(25, QLatin1Char(' ')) + QString(50, QLatin1Char('x')));
    EXPECT_EQ(lines.value(at + 2), QString(25, QLatin1Char(' ')) + QString(20, QLatin1Char('x')));
    EXPECT_GE(pages, 2);
    EXPECT_TRUE(statuses.contains(QStringLiteral("afdrukken instrument specificatie: ft-1")));
}

TEST_F(InstrumentPrint, ChosenBoardAfterFiveRowsOfOtherBoardsIsStillPrinted)
{
    // Six complete rows of another board come before the chosen one. If they counted as incomplete
    // rows, the scan would give up before row 7.
    for (int r = 1; r <= 6; ++r)
        row(r, qPrintable(QStringLiteral("M-%1").arg(r)), "IA", "1", {{kolom::kast, QStringLiteral("SUB1")}});
    instrument(7, "FT-7");
    instr().set_text(1, 1, QStringLiteral("FT-7"));
    // M-1 has a sheet as well, so it is the choice of board that keeps row 1 out and not a lack of
    // a sheet.
    instr().set_text(2, 1, QStringLiteral("M-1"));
    SpecKastKeuze keuze;
    keuze.alle = false;
    keuze.tweede_laag = true;
    keuze.kasten[0] = QStringLiteral("MCC1");
    const QList<SpecPrintRegel> regels = spec_print_regels(project_cells(), instr(), keuze);
    // The size is asserted because the checks below index the first element.
    ASSERT_EQ(regels.size(), 1);
    EXPECT_EQ(regels[0].rij, 7);
    EXPECT_EQ(regels[0].blad, 1);
}

TEST_F(InstrumentPrint, OtherLanguagePrintsEnglishLabels)
{
    // Language 4 has no labels of its own on this sheet, and the English ones are printed instead.
    services::taal = 4;
    instrument(1, "FT-1");
    instr().set_text(1, 1, QStringLiteral("FT-1"));
    const QStringList lines = print();
    EXPECT_TRUE(lines.contains(QStringLiteral("CONTENT")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Description              ")));
}

// The printed control and switchboard sheets, one text per printed line.
class SheetPrints : public SpecSheets {
protected:
    // The print functions are not handed a printer, so the body has to run between opening and
    // closing one here for its lines to reach the canvas.
    template <class Body> QStringList lines_of(Body body)
    {
        platform::RecordingCanvas canvas;
        print::TextPrinter printer(canvas);
        EXPECT_TRUE(printer.open_de_printer(true, 8, 1.1, QStringLiteral("DejaVu Sans Mono")));
        body();
        printer.sluit_de_printer();
        QStringList lines;
        for (const platform::DrawnText &t : canvas.texts())
            lines << t.text;
        return lines;
    }
    static model::SpecSheets &control() { return table().ControlSpecs; }
    static model::SpecSheets &boards() { return table().SwitchboardSpecs; }
    static void nothing(const QString &) {}
};

TEST_F(SheetPrints, ControlSheetConditionsSilRemarksAndType)
{
    services::taal = 0;
    row(1, "m-1", "DOL", "5");
    // As with the instruments, the key finds the row without regard to case and the row's own m-1
    // is printed.
    control().set_text(2, 1, QStringLiteral("M-1"));
    control().set_text(2, 4, QStringLiteral("-"));
    // Slots 9, 10 and 11 form one condition and are printed joined by blanks: "Level in preceding
    // tank > H".
    control().set_text(2, 9, QStringLiteral("Level in preceding tank"));
    control().set_text(2, 10, QStringLiteral(">"));
    control().set_text(2, 11, QStringLiteral("H"));
    control().set_text(2, 40, QStringLiteral("flow through the pump"));
    // Two groups of four slots, 60 to 63 and 64 to 67. The "1" that ends the first adds nothing to
    // its line, while the "2a" that ends the second is printed as SIL=2a.
    control().set_text(2, 60, QStringLiteral("Pressure in header"));
    control().set_text(2, 63, QStringLiteral("1"));
    control().set_text(2, 64, QStringLiteral("Oxygen concentration"));
    control().set_text(2, 67, QStringLiteral("2a"));
    control().set_text(2, 29, QString(53, QLatin1Char('r')));
    const QStringList lines = lines_of([] { print_besturing_specificaties(project_cells(), {}, nothing); });
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("   m-1                 ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Tagnummer              m-1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Besturings type        Motor (dol)")));
    // An empty function still prints its label, whereas the line for running together with another
    // is left out altogether.
    EXPECT_TRUE(lines.contains(QStringLiteral("Functie                ")));
    EXPECT_FALSE(all.contains(QStringLiteral("Loopt gelijktijdig met")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Inschakelen            Level in preceding tank > H")));
    EXPECT_TRUE(lines.contains(QStringLiteral("By instrument level    Pressure in header  ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("of                     Oxygen concentration   SIL=2a")));
    // The setpoint alone prints the measurement's label too.
    EXPECT_TRUE(lines.contains(QStringLiteral("Measurement            ")));
    // 53 characters: 52 after the label, the 53rd on a line of its own.
    EXPECT_TRUE(lines.contains(QStringLiteral("Opmerking              ") + QString(52, QLatin1Char('r'))));
    // The label column is 23 wide on this sheet, against 25 on the instrument sheet, so a wrapped
    // line starts with 23 blanks.
    EXPECT_TRUE(lines.contains(QString(23, QLatin1Char(' ')) + QLatin1Char('r')));
}

TEST_F(SheetPrints, ControlTypeFollowsThePredicatesInOrder)
{
    services::taal = 1;
    const struct {
        // The blank before "Switchable feeder" belongs to the text, since the comparison is exact.
        // An empty code and the instrument code IA have no control type and give an empty text.
        const char *code;
        const char *type;
    } cases[] = {{"DOL", "Motor (dol)"}, {"FO4", "Motor (freq controlled)"}, {"X", " Switchable feeder"},
                 {"A2", "Valve (motor, compact)"}, {"", ""}, {"IA", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(spec_besturingstype(bepaal_typicalnr_uit_typicalcode(QString::fromLatin1(c.code))), QString::fromLatin1(c.type))
            << c.code;
}

TEST_F(SheetPrints, SwitchboardsInHierarchyOrderWithDocumentsAndBusbarValues)
{
    services::taal = 0;
    model::DataModel &dm = model::data_model();
    dm.kast.coden_0delaag_aantal = 1;
    dm.kast.coden_1stelaag[1] = QStringLiteral("SUB1");
    dm.kast.coden_1stelaag[2] = QStringLiteral("SUB2");
    dm.kast.coden_1stelaag_aantal = 2;
    // SUB1 takes its values from grid row 1. SUB2 gets neither a feeding row nor a sheet.
    dm.kast.coden_1stelaag_gridregel[1] = 1;
    // Two rows carry the code SUB1. The second one's description and document number are expected
    // in print, so a search that ended at the first row would show "first feeder" and a dash.
    row(1, "SUB1", "X", "5", {{kolom::omschrijving, QStringLiteral("first feeder")}, {2, QStringLiteral("-")}});
    row(2, "SUB1", "X", "5", {{kolom::omschrijving, QStringLiteral("pump hall")}, {2, QStringLiteral("PID-7")}});
    dm.basis_geg_grid[1].nom_stroom = 2;
    dm.basis_geg_grid[1].kortsluitstroom_max = 3000;
    boards().set_text(1, 1, QStringLiteral("sub1"));
    boards().set_text(1, 2, QStringLiteral("x"));
    boards().set_text(1, 55, QStringLiteral("n.v.t."));
    boards().set_text(1, 56, QStringLiteral("E-101"));
    boards().set_text(1, 76, QStringLiteral("TRUE"));
    boards().set_text(1, 70, QStringLiteral("-"));
    boards().set_text(1, 60, QStringLiteral("-"));
    boards().set_text(2, 1, QStringLiteral("MCC1"));
    // This list holds the boards of the hierarchy whether or not they have a sheet; SUB2 drops out
    // later, when the sheets are printed.
    EXPECT_EQ(spec_print_kasten({}), (QStringList{"MCC1", "SUB1", "SUB2"}));
    // With true, the print first takes the busbar values from the list into the sheets, so the
    // sheets are changed afterwards. With false, the text already in them is printed.
    const QStringList lines = lines_of([] { print_kast_specificaties(project_cells(), {}, true, nothing); });
    const QString all = lines.join(QLatin1Char('\n'));
    // The contents: the sheets that exist, the description of the last row with the code.
    const int mcc = int(lines.indexOf(QStringLiteral("   MCC1                Hoofdverdeler")));
    const int sub = int(lines.indexOf(QStringLiteral("   SUB1                pump hall")));
    EXPECT_GE(mcc, 0);
    EXPECT_GT(sub, mcc);
    EXPECT_FALSE(all.contains(QStringLiteral("SUB2 ")));
    EXPECT_FALSE(all.contains(QStringLiteral("idem:")));
    EXPECT_TRUE(lines.contains(QStringLiteral("P&ID nr                  PID-7")));
    EXPECT_TRUE(lines.contains(QStringLiteral("E scheme's               n.v.t., ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Vooraanzicht             E-101, door opdrachtnemer")));
    EXPECT_TRUE(lines.contains(QStringLiteral("kWh meter                -")));
    EXPECT_FALSE(all.contains(QStringLiteral("Extra           ")));
    // The values taken stay in the sheets: 2 A and 3 kA raised to 6; a board no level knows
    // keeps its "0.00".
    // (in Dutch with a decimal comma)
    EXPECT_DOUBLE_EQ(QString(boards().text(1, 35)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 6);
    EXPECT_DOUBLE_EQ(QString(boards().text(1, 36)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 6);
    // The expected line is built from the sheet's own text, so it does not depend on the decimal
    // sign of the language.
    EXPECT_TRUE(lines.contains(QStringLiteral("Ontwerpstroom            ") + boards().text(1, 35) + QStringLiteral(" [A]")));
    EXPECT_EQ(boards().text(1, 34), QStringLiteral("3x400 VAC"));
    // A chosen board that no level knows keeps and prints its "0.00".
    boards().set_text(3, 1, QStringLiteral("OLD9"));
    boards().set_text(3, 35, QStringLiteral("0.00"));
    SpecKastKeuze chosen;
    chosen.alle = false;
    chosen.kasten[0] = QStringLiteral("OLD9");
    const QStringList old = lines_of([&chosen] { print_kast_specificaties(project_cells(), chosen, true, nothing); });
    EXPECT_TRUE(old.contains(QStringLiteral("Ontwerpstroom            0.00 [A]")));
    EXPECT_EQ(boards().text(3, 35), QStringLiteral("0.00"));
}

// Every line of a board's sheet with each slot filled, in English, held equal to what was
// recorded for it.
TEST_F(SheetPrints, ABoardSheetWithEverySlotFilledPrintsTheLinesRecordedForIt)
{
    services::taal = 1;
    model::DataModel &dm = model::data_model();
    dm.kast.coden_0delaag_aantal = 1;
    row(1, "MCC1", "X", "5", {{kolom::omschrijving, QStringLiteral("main hall")}, {2, QStringLiteral("PID-1")}});
    boards().set_text(1, 1, QStringLiteral("MCC1"));
    // Slot 7 gets no w's, slot 8 gets 12 and slot 13 gets 72, so that the lines wrap at various
    // lengths and a slot can be recognised by its number.
    for (int s = 2; s <= 76; ++s)
        boards().set_text(1, s, QStringLiteral("v%1 long enough to wrap %2").arg(s).arg(QString(s % 7 * 12, u'w')));
    // Slots 75 and 57 are set after the loop, which would otherwise overwrite them.
    boards().set_text(1, 75, QStringLiteral("TRUE"));
    boards().set_text(1, 57, QStringLiteral("N/A"));
    // The print date and time change from run to run, and the header's first column gives up
    // to a longer moment what it needs (a date such as "31 December" against "1 January"): the
    // header's project lines are the report header's, not the sheet's.
    const QString drawn =
        lines_of([] { print_kast_specificaties(project_cells(), {}, false, nothing); })
            .filter(QRegularExpression(QStringLiteral("^(?!.*PRINTDATE)(?!PROJECT No\\.)(?!DATE +:)")))
            .join(u'\n');
    // The filter has taken out the lines with PRINTDATE and those that begin with the project
    // number or date, so the recorded file must not hold them either.
    test::expect_recorded_text(QStringLiteral(VELMO_TEST_DATA_DIR "/list/board_sheet_lines.txt"), drawn);
}

} // namespace
} // namespace velmo::list
namespace velmo::list {
namespace {

// The busbar's voltage taken from the list carries its own unit, AC or DC: the sheet printed
// "3x400 VAC [VAC]", and a DC supply's "VDC [VAC]". A number typed into the sheet keeps the
// unit the line gives it.
TEST_F(SheetPrints, TheBusbarsVoltageTakenFromTheListPrintsItsOwnUnitOnce)
{
    services::taal = 1;
    model::DataModel &dm = model::data_model();
    dm.kast.coden_0delaag_aantal = 1;
    row(1, "MCC1", "X", "5", {{kolom::omschrijving, QStringLiteral("main hall")}});
    boards().set_text(1, 1, QStringLiteral("MCC1"));
    const QString label = QStringLiteral("Voltage                  ");
    const struct {
        bool ac;
        int volt;
        const char *unit;
    } cases[] = {{true, 400, "VAC"}, {false, 220, "VDC"}};
    for (const auto &c : cases) {
        dm.basis_geg_supply.acdc_is_ac = c.ac;
        dm.basis_geg_supply.Unet = c.volt;
        const QStringList lines = lines_of([] { print_kast_specificaties(project_cells(), {}, true, nothing); });
        // Read after the print, since it is the print that fills slot 34; the second case
        // overwrites the text of the first.
        const QString taken = boards().text(1, 34);
        EXPECT_TRUE(taken.endsWith(QLatin1String(c.unit))) << taken.toStdString();
        EXPECT_TRUE(lines.contains(label + taken)) << lines.filter(label).join(u'|').toStdString();
        EXPECT_TRUE(lines.filter(QStringLiteral("[VAC]")).isEmpty()) << lines.filter(QStringLiteral("[VAC]")).join(u'|').toStdString();
    }
    // A bare number without a unit. The print below passes false, otherwise the list's voltage
    // would replace the 400 before it is printed.
    boards().set_text(1, 34, QStringLiteral("400"));
    const QStringList typed = lines_of([] { print_kast_specificaties(project_cells(), {}, false, nothing); });
    EXPECT_TRUE(typed.contains(label + QStringLiteral("400 [VAC]"))) << typed.filter(label).join(u'|').toStdString();
}

} // namespace
} // namespace velmo::list
