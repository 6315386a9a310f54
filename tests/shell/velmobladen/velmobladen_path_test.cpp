// The calculated list printed row by row as single zudeds through the program's real path: the
// result window's per-zuded pages and the list window's every row as a single zuded write one
// PDF beside the project, each row's report the one the zuded window gives that row after the
// transfer; the engineer's own single zuded, the language and the buttons come back, also when
// the print is cancelled.
#include "shell/ui/main_menu_fixture.h"

#include "list/calculation/list_calculation_run.h"
#include "list/cells/list_cells.h"
#include "list/transfers/list_velmobladen.h"
#include "list/ui/Velmou53_form.h"
#include "list/ui/velmou5_form.h"
#include "model/list_table.h"
#include "platform/recording_canvas.h"
#include "platform/recording_desktop.h"
#include "print/single_zuded_report.h"
#include "print/ui/report_print.h"
#include "support/pdf_text.h"
#include "zuded/afgaand_display.h"
#include "zuded/bereken_afgaande_velmo.h"

#include <QListWidget>
#include <QTableView>
#include <QRegularExpression>

namespace velmo::shell {
namespace {

class VelmobladenPath : public MainMenuCommands {
protected:
    void SetUp() override
    {
        MainMenuCommands::SetUp();
        ASSERT_TRUE(folder.isValid());
        services::taal = 1;
        for (int i = 0; i < model::notice_flag_count(); ++i)
            model::niet_meer_tonen(model::notice_flag_at(i), 1);
        services::projekt_filepath = folder.path();
        services::projekt_filenaam = QStringLiteral("plant");
        services::font_printer_default = QStringLiteral("Courier New");
        previous_desktop = platform::install_desktop(&desktop);
        menu_item("MNU_netwerk")->trigger();
        row(1, "P-1", "DOL", "15", "80");
        row(2, "H-2", "V", "30", "50");
        row(3, "P-3", "DOL", "4", "60");
        list::velmou5_form().vernieuw_tabel();
        calculate(3);
        // The engineer's own circuit in the zuded window.
        model::DataModel &dm = model::data_model();
        dm.basis_geg_afgaand.tag_nr = QStringLiteral("OPEN-1");
        dm.zlk_afgaand.lengte = 123;
        dm.printinfo.omschrijving = QStringLiteral("my circuit");
        // What the zuded window shows of that circuit's last calculation.
        zuded::afgaand_display().velmou1.doorsnede.text = QStringLiteral("3x2.5 mine");
    }
    void TearDown() override
    {
        print::set_printer_dialog({});
        platform::install_desktop(previous_desktop);
        MainMenuCommands::TearDown();
    }
    // A complete row of the New's parameter set 1 on the main board, as typed.
    static void row(int r, const char *tag, const char *typical, const char *kw, const char *length)
    {
        const model::DataModel &dm = model::data_model();
        auto &c = model::list_table().cells[r];
        c[list::kolom::tag] = QString::fromUtf8(tag);
        c[list::kolom::omschrijving] = QStringLiteral("row ") + QString::number(r);
        c[list::kolom::kw] = QString::fromUtf8(kw);
        c[list::kolom::l123] = QStringLiteral("-");
        c[list::kolom::spanning] = QStringLiteral("400");
        c[list::kolom::fasen] = QStringLiteral("3");
        c[list::kolom::cos] = QStringLiteral("0.85");
        c[list::kolom::kast] = QStringLiteral("MDP");
        c[list::kolom::typical] = QString::fromUtf8(typical);
        c[list::kolom::veiligheid] = QString::number(std::as_const(dm.schakeling_paramset)[1].veiligheidtype_serienr);
        c[list::kolom::veiligheid2] = QStringLiteral("-");
        c[list::kolom::magnetisch] = QStringLiteral("-");  // the set's fuse has no magnetic setting
        c[list::kolom::lengte] = QString::fromUtf8(length);
        c[list::kolom::param] = QStringLiteral("1");
        c[list::kolom::afgeschermd] = QString::number(std::as_const(dm.zlk_paramset)[1].afgeschermd);
        c[list::kolom::opties] = QStringLiteral("300");
        c[list::kolom::belasting] = QStringLiteral("0.8");
        c[list::kolom::gelijktijdigheid] = QStringLiteral("1");
        c[list::kolom::uren] = QStringLiteral("8");
        c[list::kolom::noodvoeding] = QStringLiteral("0");
        model::program_state().stringgrid_regels_aantal = std::max(model::program_state().stringgrid_regels_aantal, r);
    }
    // "Velmo lijst": every row on its own, the result window in its list mode.
    void calculate(int rows)
    {
        user->answer_message(platform::ResultSecond, QStringLiteral("(%1 filled lines)").arg(rows));
        ModalDriver driver;
        driver.expect(QStringLiteral("vqmlistbox_form"), [](Form &form) { form.reject(); });
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_bereken_velmolijst_lijst")));
        const QDeadlineTimer deadline(std::chrono::minutes(5));
        while (list::velmolijst_run_loopt() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_FALSE(list::velmolijst_run_loopt());
        user.verify_done();
        for (int r = 1; r <= rows; ++r)
            ASSERT_GT(std::as_const(model::data_model().zlk_grid)[r].doorsnedenr, 0) << r;
        ASSERT_EQ(list::Velmou53_form().modus(), 5111);
    }
    // The print-job dialog answered with its Next (in the print language at `language`, -1 as
    // offered) or its Back.
    static void print_job_dialog(ModalDriver &driver, bool next, int language = -1)
    {
        driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [next, language](Form &form) {
            if (language >= 0)
                form.require<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(language);
            platform::click(form, next ? QStringLiteral("B_next") : QStringLiteral("B_back"));
        });
    }
    QStringList pdfs() const { return QDir(folder.path()).entryList({QStringLiteral("*.pdf")}); }
    void expect_own_circuit_back() const
    {
        const model::DataModel &dm = model::data_model();
        EXPECT_EQ(dm.basis_geg_afgaand.tag_nr, QStringLiteral("OPEN-1"));
        EXPECT_DOUBLE_EQ(dm.zlk_afgaand.lengte, 123);
        EXPECT_EQ(dm.printinfo.omschrijving, QStringLiteral("my circuit"));
        EXPECT_EQ(zuded::afgaand_display().velmou1.doorsnede.text, QStringLiteral("3x2.5 mine"));
        EXPECT_EQ(services::taal, 1);
    }

    QTemporaryDir folder;
    platform::RecordingDesktop desktop;
    platform::Desktop *previous_desktop = nullptr;
};

// Report lines without what differs between two prints of the same report: the print time and
// the following pages' headers (page number and rule), which fall elsewhere when a report does
// not start the job.
QStringList comparable(const QStringList &lines)
{
    static const QRegularExpression page(QStringLiteral("^\\s*(page|pag\\.|Seite)\\s+\\d+\\s*$"));
    static const QRegularExpression rule(QStringLiteral("^_+$"));
    QStringList kept;
    for (const QString &line : lines)
        if (!line.contains(QStringLiteral("PRINTDATE")) && !page.match(line).hasMatch() && !rule.match(line).hasMatch())
            kept << line;
    return kept;
}

QStringList drawn(const platform::RecordingCanvas &canvas)
{
    QStringList lines;
    for (const platform::DrawnText &t : canvas.texts())
        lines << t.text;
    return lines;
}

TEST_F(VelmobladenPath, TheResultWindowsPagesPrintEveryRowAndGiveTheOpenCircuitBack)
{
    list::TVelmou53_form &result = list::Velmou53_form();
    QWidget *button = result.require<QWidget>(QStringLiteral("B_velmobladen"));
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    user->set_failure_handler([](const QString &) {});  // the rows' own calculation notices
    // Closing the question goes on as "doorgaan" does.
    user->answer_message(platform::ResultThird, QStringLiteral("This takes a while"));
    user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved"));
    ModalDriver driver;
    print_job_dialog(driver, true);
    ASSERT_TRUE(platform::click(result, QStringLiteral("B_velmobladen")));
    EXPECT_EQ(driver.pending(), 0);

    ASSERT_EQ(pdfs(), QStringList{QStringLiteral("plant_sheet per zuded.pdf")});
    const QString text = test::pdf_text(folder.filePath(pdfs().value(0)));
    EXPECT_TRUE(text.contains(QStringLiteral("TABLE OF CONTENTS"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("MDP H-2 row 2")));
    EXPECT_FALSE(text.contains(QStringLiteral("Incoming"))) << "the list mode has no supply zuded";
    for (const char *tag : {"P-1", "H-2", "P-3"})
        EXPECT_TRUE(text.contains(QStringLiteral("CABLECALCULATION, MDP --> ") + QString::fromLatin1(tag))) << tag;
    EXPECT_LT(text.indexOf(QStringLiteral("MDP --> P-1")), text.indexOf(QStringLiteral("MDP --> P-3")));
    EXPECT_EQ(list::velmou5_form().status(1), QStringLiteral(" Done, calculate each row full"));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(result.require<QWidget>(QStringLiteral("B_Close"))->isEnabled());
    expect_own_circuit_back();
}

// After a network run the pages start with the list's supply zuded: the contents' first line
// and the first report, headed by the main board.
TEST_F(VelmobladenPath, TheNetworksPagesStartWithTheSupplyZuded)
{
    row(4, "DB1", "V", "40", "30");
    row(5, "P-201", "DOL", "7.5", "25");
    model::list_table().cells[5][list::kolom::kast] = QStringLiteral("DB1");
    model::data_model().basis_geg_supply.kortsluitvermogen_voeding_min = 20;
    list::velmou5_form().vernieuw_tabel();
    model::zet_getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5, 0);
    user->answer_message(platform::ResultSecond, QStringLiteral("(5 filled lines)"));
    {
        ModalDriver driver;
        driver.expect(QStringLiteral("vqmlistbox_form"), [](Form &form) { form.reject(); });
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
        const QDeadlineTimer deadline(std::chrono::minutes(5));
        while (list::velmolijst_run_loopt() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        user.verify_done();
    }
    list::TVelmou53_form &result = list::Velmou53_form();
    ASSERT_EQ(result.modus(), 51);

    user->set_failure_handler([](const QString &) {});
    user->answer_message(platform::ResultSecond, QStringLiteral("This takes a while"));
    user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved"));
    ModalDriver driver;
    print_job_dialog(driver, true);
    ASSERT_TRUE(platform::click(result, QStringLiteral("B_velmobladen")));
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_EQ(pdfs().size(), 1);
    const QString text = test::pdf_text(folder.filePath(pdfs().value(0)));
    const qsizetype contents = text.indexOf(QStringLiteral("TABLE OF CONTENTS"));
    const qsizetype incoming = text.indexOf(QStringLiteral("Incoming Distributor"));
    const qsizetype first_row = text.indexOf(QStringLiteral("MDP P-1 row 1"));
    ASSERT_GE(contents, 0) << text.toStdString();
    EXPECT_LT(contents, incoming);
    EXPECT_LT(incoming, first_row);
    const qsizetype mains = text.indexOf(QStringLiteral("CABLECALCULATION, Mains --> MDP"));
    EXPECT_GT(mains, first_row);
    EXPECT_LT(mains, text.indexOf(QStringLiteral("CABLECALCULATION, MDP --> P-1")));
    EXPECT_GE(text.indexOf(QStringLiteral("CABLECALCULATION, DB1 --> P-201")), 0);
    EXPECT_EQ(list::velmou5_form().status(1), QStringLiteral(" Done, calculate each row full"));
    expect_own_circuit_back();
}

// The job's report of a row is the one the zuded window gives the same row after the popup's
// transfer and a print-mode calculation there, also for a row printed after others.
TEST_F(VelmobladenPath, ARowsReportIsTheOneTheZudedWindowGivesItAfterTheTransfer)
{
    user->set_failure_handler([](const QString &) {});
    model::program_state().advanced_version_advancedmode = 2;
    platform::RecordingCanvas job;
    const std::function<void()> all_rows = [] { list::druk_velmobladen(false, false, list::velmou5_velmoblad(), {}); };
    ASSERT_EQ(print::print_single_zuded_job(job, all_rows), print::PrintJobResult::printed);
    const QStringList lines = comparable(drawn(job));
    const qsizetype from = lines.indexOf(QStringLiteral("CABLECALCULATION,  MDP --> H-2"));
    ASSERT_GE(from, 0) << lines.join(u'\n').toStdString();
    const qsizetype to = lines.indexOf(QStringLiteral("CABLECALCULATION,  MDP --> P-3"));
    ASSERT_GT(to, from);

    list::Tvelmou5_form &window = list::velmou5_form();
    window.zet_cursor(2, 0);
    window.require<QAction>(QStringLiteral("PMNU_overnemennaarafgaand"))->trigger();
    ASSERT_EQ(model::data_model().basis_geg_afgaand.tag_nr, QStringLiteral("H-2"));
    platform::RecordingCanvas own;
    // The zuded window's Calculate, then its print's calculation (with the maximum length); the
    // report in the list's variant.
    platform::Form *zuded_window = platform::Form::find_form(QStringLiteral("velmou1_form"));
    ASSERT_TRUE(zuded_window && zuded_window->isVisible());
    ASSERT_TRUE(platform::click(*zuded_window, QStringLiteral("B_calculate")));
    const std::function<void()> window_print = [] {
        model::data_model().zlk_afgaand.max_afstand = 1;
        ASSERT_TRUE(zuded::Bereken_afgaande_velmo(true, QString(), true, false, true));
        print::print_report_single_zuded(print::ConverterSide::whole, true);
    };
    ASSERT_EQ(print::print_single_zuded_job(own, window_print), print::PrintJobResult::printed);
    const QStringList expected = comparable(drawn(own));
    const QStringList got = lines.mid(from, to - from);
    EXPECT_EQ(got.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_GT(expected.size(), 40) << "a whole report";
}

TEST_F(VelmobladenPath, CancelOrAStepUpConflictPrintsNothingAndGivesEverythingBack)
{
    list::Tvelmou5_form &window = list::velmou5_form();
    QAction *item = window.require<QAction>(QStringLiteral("PMNU_bereken_lossevelmos"));
    ASSERT_TRUE(item->isEnabled()) << "the list is calculated";
    // Back in the print-job dialog after choosing German.
    {
        ModalDriver driver;
        print_job_dialog(driver, false, 2);
        item->trigger();
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(window.require<QWidget>(QStringLiteral("B_printenlijsten"))->isEnabled());
    EXPECT_TRUE(window.grid().isEnabled());
    expect_own_circuit_back();
    // Cancel in the printer dialog after choosing French: no row is calculated either.
    print::set_printer_dialog([](platform::SystemPrinterCanvas &) { return false; });
    {
        ModalDriver driver;
        print_job_dialog(driver, true, 3);
        item->trigger();
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(item->isEnabled());
    expect_own_circuit_back();
    // The result window's pages: Stop at the question, then Back in the dialog.
    list::TVelmou53_form &result = list::Velmou53_form();
    user->answer_message(platform::ResultFirst, QStringLiteral("This takes a while"));
    ASSERT_TRUE(platform::click(result, QStringLiteral("B_velmobladen")));
    user.verify_done();
    {
        ModalDriver driver;
        print_job_dialog(driver, false);
        user->answer_message(platform::ResultSecond, QStringLiteral("This takes a while"));
        ASSERT_TRUE(platform::click(result, QStringLiteral("B_velmobladen")));
        EXPECT_EQ(driver.pending(), 0);
        user.verify_done();
    }
    EXPECT_TRUE(result.require<QWidget>(QStringLiteral("B_velmobladen"))->isEnabled());
    EXPECT_TRUE(result.require<QWidget>(QStringLiteral("B_export"))->isEnabled());
    EXPECT_TRUE(pdfs().isEmpty());
    expect_own_circuit_back();
    // A transformer feeder behind a supply with a step-up transformer: refused before anything.
    model::list_table().cells[2][list::kolom::typical] = QStringLiteral("T4");
    model::data_model().schakeling_supply.stepup.kVA = 250;
    user->answer_message(platform::ResultFirst, QStringLiteral("stepdown transform"));
    ASSERT_TRUE(platform::click(result, QStringLiteral("B_velmobladen")));
    user.verify_done();
    EXPECT_EQ(window.status(1), QStringLiteral(" Stopped"));
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(result.require<QWidget>(QStringLiteral("B_velmobladen"))->isEnabled());
    expect_own_circuit_back();
}

// Every row as a single zuded from the list window's menu: one PDF in the print language, each
// report headed by its row's tag; the interface language comes back.
TEST_F(VelmobladenPath, EveryRowAsASingleZudedPrintsInThePrintLanguage)
{
    list::Tvelmou5_form &window = list::velmou5_form();
    user->set_failure_handler([](const QString &) {});
    user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved"));
    ModalDriver driver;
    print_job_dialog(driver, true, 2);  // German
    window.require<QAction>(QStringLiteral("PMNU_bereken_lossevelmos"))->trigger();
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_EQ(pdfs(), QStringList{QStringLiteral("plant_Blatt per Velmo.pdf")});
    const QString text = test::pdf_text(folder.filePath(pdfs().value(0)));
    for (const char *tag : {"P-1", "H-2", "P-3"})
        EXPECT_TRUE(text.contains(QStringLiteral("VELMOBERECHNUNG, ") + QString::fromLatin1(tag) + u'\n')) << tag << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("TABLE OF CONTENTS")));
    EXPECT_EQ(window.status(1),
              QStringLiteral(" Fertig, berechnen jede Zeile Velmoberechnung ohne Netwerkverknupfung"));
    EXPECT_TRUE(window.require<QAction>(QStringLiteral("PMNU_bereken_lossevelmos"))->isEnabled());
    expect_own_circuit_back();
}

}  // namespace
}  // namespace velmo::shell
