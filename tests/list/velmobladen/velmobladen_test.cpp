// The calculated list printed row by row as single zudeds: which rows come, on which pages, what
// the contents and the status say, a row whose calculation stops left out while the job goes
// on, the step-up check before a transfer, and the engineer's own single zuded given back
// after the job. The single-zuded calculation is a stand-in here that prints one line per
// sheet; the real one is tested through the program's start.
#include "list/sizing/list_sizing_fixture.h"

#include "files/calculate_run.h"
#include "list/calculation/list_calculation.h"
#include "list/rollup/list_power_rollup.h"
#include "list/transfers/list_row_transfer.h"
#include "list/transfers/list_velmobladen.h"
#include "list/trunk_fixture.h"
#include "list/ui/Velmou53_form.h"
#include "list/ui/velmou5_form.h"
#include "list/ui/velmou5_velmobladen.h"
#include "platform/ui/modal_driver.h"
#include "model/project_globals.h"
#include "platform/recording_canvas.h"
#include "print/single_zuded_report.h"
#include "print/text_printer.h"
#include "services/startup_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <future>
#include <thread>

namespace velmo::list {
namespace {

struct Call {
    QString titel;
    bool afdrukken = false;
    QString omschrijving;  // the report header's description when the calculation ran
};

class Velmobladen : public fixtures::WholeListRun {
protected:
    void SetUp() override
    {
        WholeListRun::SetUp();
        model::project_globals().lijst_supplyvelmo_aanwezig = false;
        services::font_printer_default = QStringLiteral("Courier New");  // as the program's start sets it
        for (int r = 1; r <= 6; ++r)
            row(r, "X", "V", "1");
        row(7, "P-7", "DOL", "15", {{kolom::omschrijving, QStringLiteral("Pump seven")}});
        row(8, "FAIL", "V", "30", {{kolom::omschrijving, QStringLiteral("Heater")}});
        row(9, "P-9", "DOL", "4", {{kolom::omschrijving, QStringLiteral("Pump nine")}});
        {
            test::ScriptedScope user;
            user->answer_message(platform::ResultSecond, QStringLiteral("(9 filled lines)"));
            bereken_velmolijst(true, false);
            user.verify_done();
            ASSERT_FALSE(stopped());
        }
        // Rows 1 to 6 emptied since (as if other rows had been there): empty, a description
        // alone, a tag without power. The calculation's 9 rows are still the list's.
        for (int r = 1; r <= 6; ++r)
            table().cells[r].fill({});
        cell(2, kolom::omschrijving) = QStringLiteral("only a note");
        cell(4, kolom::tag) = QStringLiteral("P-4");
        ASSERT_EQ(model::program_state().stringgrid_regels_aantal, 9);
        // The list's supply zuded as a network calculation would have sized it.
        model::DataModel &dm = model::data_model();
        dm.basis_geg_supply = basis(9);
        dm.zlk_supply = zuded(9);
        dm.schakeling_supply = device(9);
        dm.kast.coden_0delaag = QStringLiteral("MCC1");
    }

    // The stand-in calculation: "FAIL" stops; a printed sheet is one line naming its title.
    VelmobladBerekening stand_in()
    {
        return [this](const VelmobladOpdracht &o) {
            calls.push_back({o.titel, o.afdrukken, model::data_model().printinfo.omschrijving});
            if (o.titel == QLatin1String("FAIL"))
                return false;
            if (o.afdrukken) {
                if (o.voor_het_rapport)
                    o.voor_het_rapport();
                print::current_text_printer()->writetxtprn(1, true, QStringLiteral("SHEET ") + o.titel);
            }
            return true;
        };
    }
    VelmobladStatus status_log()
    {
        return [this](const QString &text) { statuses << text; };
    }
    // The job's body on a recording canvas; the outcome it gave.
    template <class Body>
    VelmobladenUitkomst print_job(Body body)
    {
        VelmobladenUitkomst uitkomst;
        EXPECT_EQ(print::print_single_zuded_job(canvas, [&] { uitkomst = body(); }), print::PrintJobResult::printed);
        return uitkomst;
    }
    int page_of(const QString &text) const
    {
        for (const platform::DrawnText &t : canvas.texts())
            if (t.text == text)
                return t.page;
        return 0;
    }

    std::vector<Call> calls;
    QStringList statuses;
    platform::RecordingCanvas canvas;
};

TEST_F(Velmobladen, TheContentsListTheCompleteRowsFromRowSevenThenEachSheetOnItsOwnPage)
{
    const VelmobladenUitkomst uitkomst = print_job([&] { return druk_velmobladen(true, false, stand_in(), status_log()); });

    const QStringList contents = canvas.texts_on_page(1);
    const auto index_of = [&](const QString &line) { return contents.indexOf(line); };
    ASSERT_GE(index_of(QStringLiteral("TABLE OF CONTENTS")), 0) << contents.join(u'\n').toStdString();
    const int heading = index_of(QStringLiteral("  From            To                Description"));
    ASSERT_GT(heading, index_of(QStringLiteral("TABLE OF CONTENTS")));
    // The supply first, then rows 7 to 9; the row whose calculation stops says so.
    EXPECT_EQ(index_of(QStringLiteral("  Incoming        Distributor     ")), heading + 1);
    EXPECT_EQ(index_of(QStringLiteral("  MCC1            P-7               Pump seven")), heading + 2);
    EXPECT_EQ(index_of(QStringLiteral("  MCC1            FAIL              Heater  (not printed)")), heading + 3);
    EXPECT_EQ(index_of(QStringLiteral("  MCC1            P-9               Pump nine")), heading + 4);
    EXPECT_EQ(contents.filter(QStringLiteral("P-4")).size(), 0) << "a tag without power is no complete row";
    EXPECT_EQ(contents.filter(QStringLiteral("only a note")).size(), 0);
    EXPECT_EQ(contents.filter(QStringLiteral("-->")).size(), 0) << "the header describes no row of the job";

    // Every sheet on a page of its own after the contents; the stopped row leaves no page.
    EXPECT_EQ(page_of(QStringLiteral("SHEET network mains")), 2);
    EXPECT_EQ(page_of(QStringLiteral("SHEET P-7")), 3);
    EXPECT_EQ(page_of(QStringLiteral("SHEET P-9")), 4);
    EXPECT_EQ(canvas.page_count(), 4);
    EXPECT_EQ(uitkomst.niet_afgedrukt, QList<int>{8});

    // Each row calculated first without printing (so that the contents knows), then printed.
    std::vector<std::pair<QString, bool>> order;
    for (const Call &c : calls)
        order.emplace_back(c.titel, c.afdrukken);
    const std::vector<std::pair<QString, bool>> expected = {
        {QStringLiteral("network mains"), false}, {QStringLiteral("P-7"), false}, {QStringLiteral("FAIL"), false},
        {QStringLiteral("P-9"), false},           {QStringLiteral("network mains"), true},
        {QStringLiteral("P-7"), true},            {QStringLiteral("P-9"), true}};
    EXPECT_EQ(order, expected);
    // The transfer describes a row by its board and tag.
    EXPECT_EQ(calls[1].omschrijving, QStringLiteral(" MCC1 --> P-7"));

    // The status names only the rows printed, and the one that was not.
    EXPECT_EQ(statuses, (QStringList{QStringLiteral(" generating table of contents"), QStringLiteral(" Copy line 7, tagnr: P-7"),
                                     QStringLiteral(" Copy line 8, tagnr: FAIL"),
                                     QStringLiteral(" Line 8, tagnr: FAIL not printed because of an error in the calculation"),
                                     QStringLiteral(" Copy line 9, tagnr: P-9")}));
}

TEST_F(Velmobladen, EveryRowOnItsOwnStartsOnTheFirstPageAndAStoppedRowLeavesNoPage)
{
    services::taal = 3;  // French chosen as print language
    const VelmobladenUitkomst uitkomst = print_job([&] { return druk_losse_velmos(false, stand_in(), status_log()); });
    services::taal = 1;

    EXPECT_EQ(page_of(QStringLiteral("SHEET P-7")), 1) << "the first row printed starts the job";
    EXPECT_EQ(page_of(QStringLiteral("SHEET P-9")), 2);
    EXPECT_EQ(canvas.page_count(), 2);
    EXPECT_EQ(uitkomst.niet_afgedrukt, QList<int>{8});
    ASSERT_EQ(calls.size(), 3u) << "one calculation per row";
    for (const Call &c : calls) {
        EXPECT_TRUE(c.afdrukken);
        EXPECT_EQ(c.omschrijving, c.titel) << "the report header names the row's tag";
    }
    // In French the rows' status is the English one; the failure has no French text and leaves
    // the bar as it was.
    EXPECT_EQ(statuses, (QStringList{QStringLiteral(" Copy line 7, tagnr. 'P-7'."), QStringLiteral(" Copy line 8, tagnr. 'FAIL'."),
                                     QStringLiteral(" Copy line 9, tagnr. 'P-9'.")}));
    EXPECT_EQ(niet_afgedrukte_regels({0, 8, 12}, 1), QStringLiteral("Incoming, 8, 12"));
}

TEST_F(Velmobladen, TheEngineersSingleZudedIsGivenBackAfterTheJob)
{
    model::DataModel &dm = model::data_model();
    dm.basis_geg_afgaand.tag_nr = QStringLiteral("OPEN-1");
    dm.basis_geg_afgaand.kW = 123.5;
    dm.zlk_afgaand.lengte = 77;
    dm.schakeling_afgaand.extravelmo[2].lengte = 12;
    dm.schakeling_voorbev.zekering = 250;
    dm.printinfo.omschrijving = QStringLiteral("my own circuit");
    dm.afgaand_is_in_prim_en_sec_fo = 1;
    dm.stamvelmo_volgnr = 4;
    model::program_state().trafomodule_verbonden_afgaand = true;
    model::program_state().advanced_version_advancedmode = 0;
    const int size_row7 = zuded(7).doorsnedenr;
    ASSERT_GT(size_row7, 0);
    const bool chosen = !dm.printinfo.print_toelichting2;
    model::project_globals().laatste_form_dat_aktief_was = 1;
    {
        const EnkeleVelmoBewaard bewaard;
        print_job([&] { return druk_velmobladen(false, false, stand_in(), status_log()); });
        ASSERT_EQ(model::data_model().basis_geg_afgaand.tag_nr, QStringLiteral("P-9")) << "the job did transfer the rows";
        // What the print-job dialog chose is the user's; the display level the job set is not.
        model::data_model().printinfo.print_toelichting2 = chosen;
        model::project_globals().laatste_form_dat_aktief_was = 13;  // the detail window was open
        model::program_state().advanced_version_advancedmode = 2;
    }
    const model::DataModel &after = model::data_model();
    EXPECT_EQ(after.basis_geg_afgaand.tag_nr, QStringLiteral("OPEN-1"));
    EXPECT_DOUBLE_EQ(after.basis_geg_afgaand.kW, 123.5);
    EXPECT_DOUBLE_EQ(after.zlk_afgaand.lengte, 77);
    EXPECT_EQ(after.schakeling_afgaand.extravelmo[2].lengte, 12);
    EXPECT_DOUBLE_EQ(after.schakeling_voorbev.zekering, 250);
    EXPECT_EQ(after.printinfo.omschrijving, QStringLiteral("my own circuit"));
    EXPECT_EQ(after.afgaand_is_in_prim_en_sec_fo, 1);
    EXPECT_EQ(after.stamvelmo_volgnr, 4);
    EXPECT_TRUE(model::program_state().trafomodule_verbonden_afgaand);
    EXPECT_EQ(model::program_state().advanced_version_advancedmode, 0);
    EXPECT_EQ(after.printinfo.print_toelichting2, chosen);
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 1);
    EXPECT_EQ(zuded(7).doorsnedenr, size_row7) << "the list's results stay";
}

// Contents longer than a page go on under the portrait page header of the job.
TEST_F(Velmobladen, ContentsOverAPageGoOnUnderThePortraitPageHeader)
{
    for (int r = 10; r <= 80; ++r)
        row(r, qPrintable(QStringLiteral("M-%1").arg(r)), "DOL", "4");
    // Rows never calculated: what they are given does not matter to the stand-in.
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    const auto no_sheets = [](const VelmobladOpdracht &o) { return o.titel.startsWith(u'P'); };
    print_job([&] { return druk_velmobladen(false, false, no_sheets, {}); });
    const QStringList second = canvas.texts_on_page(2);
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(second.first(), QString(82 - 7 - 12, u' ') + QStringLiteral("     page 2")) << "the portrait header";
    EXPECT_EQ(second.filter(QStringLiteral("  MCC1            M-80 ")).size(), 1) << "the last row on the contents' second page";
}

// A row linked to a trunk zuded prints the trunk calculation's report, not a single zuded's.
TEST_F(Velmobladen, ATrunkRowPrintsTheTrunksReport)
{
    for (int i = 0; i < model::notice_flag_count(); ++i) {
        const model::NoticeFlag flag = model::notice_flag_at(i);
        for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
            model::niet_meer_tonen(flag, e);
    }
    // Trunk 1 as the New has trunk 0, with two branches.
    model::DataModel &dm = model::data_model();
    test::trunk_as_the_new_has_it(1, 2);
    row(10, "T-1", "S", "20", {{kolom::opties, QStringLiteral("10300")}});
    cell(8, kolom::tag) = QStringLiteral("H-8");  // no row stops here

    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});  // the trunk calculation's own notices
    const VelmobladenUitkomst uitkomst = print_job([&] { return druk_velmobladen(false, false, stand_in(), status_log()); });
    EXPECT_TRUE(uitkomst.niet_afgedrukt.isEmpty());
    EXPECT_FALSE(uitkomst.trunk_gestopt);
    for (const Call &c : calls)
        EXPECT_NE(c.titel, QStringLiteral("T-1")) << "no single zuded for the trunk row";
    EXPECT_TRUE(statuses.contains(QStringLiteral(" Trunk zuded on line 10, tagnr: T-1")));
    EXPECT_EQ(dm.stamvelmo_volgnr, 1);
    // The trunk's report follows the last single zuded on a page of its own.
    const int last_sheet = page_of(QStringLiteral("SHEET P-9"));
    ASSERT_GT(last_sheet, 0);
    ASSERT_GT(canvas.page_count(), last_sheet);
    const QStringList trunk_page = canvas.texts_on_page(last_sheet + 1);
    EXPECT_FALSE(trunk_page.filter(QStringLiteral("TRUNK")).isEmpty()) << trunk_page.join(u'\n').toStdString();
}

// The result window's button gives the supply zuded its page only after a network run that the
// transformer module does not feed.
TEST_F(Velmobladen, TheSupplyPageComesOnlyInTheNetworkModeWithoutTheTransformerModule)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("plant");
    struct Case {
        int soort;
        bool trafo;
        bool supply_page;
    };
    for (const Case c : {Case{1, false, true}, Case{1, true, false}, Case{11, false, false}}) {
        SCOPED_TRACE(testing::Message() << "run " << c.soort << " transformer " << c.trafo);
        calls.clear();
        Velmou5Shell shell;
        shell.velmoblad = stand_in();
        installeer_velmou5_shell(std::move(shell));
        TVelmou53_form &result = Velmou53_form();
        result.form_53_gereed_zetten(c.soort);
        model::program_state().trafomodule_verbonden_netwerk = c.trafo;
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral("This takes a while"));
        user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved"));
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Velmoprinterinfo_al_form"),
                      [](platform::Form &form) { platform::click(form, QStringLiteral("B_next")); });
        ASSERT_TRUE(platform::click(result, QStringLiteral("B_velmobladen")));
        EXPECT_EQ(driver.pending(), 0);
        user.verify_done();
        const bool supply = std::any_of(calls.begin(), calls.end(), [](const Call &call) {
            return call.titel == QLatin1String("network mains");
        });
        EXPECT_EQ(supply, c.supply_page);
        EXPECT_FALSE(calls.empty());
        model::program_state().trafomodule_verbonden_netwerk = false;
        for (const QString &file : QDir(folder.path()).entryList({QStringLiteral("*.pdf")}))
            QFile::remove(folder.filePath(file));
    }
}

// While a calculation goes on on another thread (the list calculation's worker), neither command
// touches the records it uses: the user is told and nothing is printed.
TEST_F(Velmobladen, NeitherCommandRunsWhileAListCalculationGoesOn)
{
    Velmou5Shell shell;
    shell.velmoblad = stand_in();
    installeer_velmou5_shell(std::move(shell));
    TVelmou53_form &result = Velmou53_form();
    result.form_53_gereed_zetten(11);
    Tvelmou5_form &window = velmou5_form();
    window.bereken_knoppen_visible_u5(false, true, true, true, true, true);
    std::promise<void> claimed, release;
    std::thread worker([&] {
        const files::CalculateRun run;
        claimed.set_value();
        release.get_future().wait();
    });
    claimed.get_future().wait();
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("A calculation is still running"));
        user->answer_message(platform::ResultFirst, QStringLiteral("A calculation is still running"));
        ASSERT_TRUE(platform::click(result, QStringLiteral("B_velmobladen")));
        PMNU_bereken_lossevelmosClick(window);
        user.verify_done();
    }
    release.set_value();
    worker.join();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(result.require<QWidget>(QStringLiteral("B_velmobladen"))->isEnabled());
}

// A transformer feeder ("T", "T4", exactly so) cannot go to the single zuded while the list's
// supply has a step-up transformer too.
TEST_F(Velmobladen, TheStepUpCheckRefusesATransformerFeederBehindASupplyWithAStepUp)
{
    struct Case {
        const char *code;
        bool supply_stepup;
        bool all_rows;
        int row;
        bool allowed;
    };
    const Case cases[] = {
        {"T4", true, true, 0, false}, {"T", true, true, 0, false},   {"t4", true, true, 0, true},
        {"T4", false, true, 0, true}, {"T4", true, false, 9, false}, {"T4", true, false, 7, true},
        {"T 4", true, true, 0, true},
    };
    model::lijst510 &stepup = model::data_model().schakeling_supply.stepup;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " supply step-up " << c.supply_stepup << " row " << c.row);
        cell(9, kolom::typical) = QString::fromLatin1(c.code);
        stepup.kVA = c.supply_stepup ? 100 : 0;
        test::ScriptedScope user;
        if (!c.allowed)
            user->answer_message(platform::ResultFirst, QStringLiteral("stepdown transform"));
        EXPECT_EQ(check_op_stepup_tegelijk_in_afgaande_en_in_supply(c.all_rows, c.row, true), c.allowed);
        user.verify_done();
        // Without a report the answer is the same and nothing is said.
        test::ScriptedScope silent;
        EXPECT_EQ(check_op_stepup_tegelijk_in_afgaande_en_in_supply(c.all_rows, c.row, false), c.allowed);
    }
}

}  // namespace
}  // namespace velmo::list
