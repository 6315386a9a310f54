// The calculated list printed row by row as single zudeds through the program's real path: the
// result window's per-zuded pages and the list window's every row as a single zuded write one
// PDF beside the project, each row's report the one the zuded window gives that row after the
// transfer; the engineer's own single zuded, the language and the buttons come back, also when
// the print is cancelled.
#include "shell/ui/main_menu_fixture.h"

#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "list/calculation/list_calculation_run.h"
#include "list/cells/list_cells.h"
#include "list/run/list_export_table.h"
#include "list/run/list_zuded_run.h"
#include "list/transfers/list_velmobladen.h"
#include "list/ui/Velmou53_form.h"
#include "list/ui/velmou5_form.h"
#include "engineering/transformer_coupling.h"
#include "model/list_table.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "platform/recording_canvas.h"
#include "platform/recording_desktop.h"
#include "print/single_zuded_report.h"
#include "print/ui/report_print.h"
#include "services/number_text.h"
#include "support/list_typed_row.h"
#include "support/pdf_text.h"
#include "support/station_generator.h"
#include "zuded/afgaand_display.h"
#include "zuded/bereken_afgaande_velmo.h"

#include <QListWidget>
#include <QTableView>
#include <QRegularExpression>

#include <cmath>
#include <map>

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
        test::type_list_row(r, {tag, typical, kw, length});
    }
    // "Velmo lijst": every row on its own, the result window in its list mode.
    void calculate(int rows) { run_the_list(rows, "B_bereken_velmolijst_lijst", 5111); }
    // "Velmo netwerk": the network run, the result window in its network mode.
    void calculate_network(int rows)
    {
        model::zet_getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5, 0);
        run_the_list(rows, "BB_bereken_velmolijst_netwerk", 51);
    }
    void run_the_list(int rows, const char *button, int mode)
    {
        user->answer_message(platform::ResultSecond, QStringLiteral("(%1 filled lines)").arg(rows));
        ModalDriver driver;
        driver.expect(QStringLiteral("vqmlistbox_form"), [](Form &form) { form.reject(); });
        ASSERT_TRUE(platform::click(list::velmou5_form(), QString::fromLatin1(button)));
        const QDeadlineTimer deadline(std::chrono::minutes(5));
        while (list::velmolijst_run_loopt() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_FALSE(list::velmolijst_run_loopt());
        user.verify_done();
        for (int r = 1; r <= rows; ++r)
            ASSERT_GT(std::as_const(model::data_model().zlk_grid)[r].doorsnedenr, 0) << r;
        ASSERT_EQ(list::Velmou53_form().modus(), mode);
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
    // A network of three levels below the main board, MDP → DB1 → DB2 and MDP → DB3, beside the
    // three rows of MDP: the sub-boards' feeders, a lighting row, motors and a heater, every row
    // flagged IEC 60364 on a tray with one tray below and one beside it (three circuits side by
    // side), which the zuded window does not show below its advanced level.
    static void three_level_rows()
    {
        model::lijst2 &set = model::data_model().zlk_paramset[1];
        set.is_IEC60364 = true;
        set.naast_elkaar = 3;
        set.aantalbanen_eronder = 1;
        set.aantalbanen_ernaast = 1;
        const auto on = [](int r, const char *board) {
            model::list_table().cells[r][list::kolom::kast] = QString::fromLatin1(board);
        };
        row(4, "DB1", "V", "40", "30");
        row(5, "L-401", "L", "5", "40");
        on(5, "DB1");
        auto &lamp = model::list_table().cells[5];
        lamp[list::kolom::veiligheid] = QStringLiteral("201");
        lamp[list::kolom::cos] = QStringLiteral("1");
        lamp[list::kolom::belasting] = QStringLiteral("1");
        row(6, "DB2", "V", "20", "45");
        on(6, "DB1");
        row(7, "K-201", "DOL", "2.2", "30");
        on(7, "DB2");
        row(8, "HV-1", "V", "9", "25");
        on(8, "DB2");
        row(9, "DB3", "V", "25", "35");
        row(10, "P-101", "DOL", "11", "40");
        on(10, "DB3");
        list::velmou5_form().vernieuw_tabel();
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
// transfer and a print-mode calculation there, also for a row printed after others, where the
// window takes the row's inputs as they are: rows on a tray of their own (the New's trays below
// and beside, which the window clears for a zuded held to IEC 60364, are the list's).
TEST_F(VelmobladenPath, ARowsReportIsTheOneTheZudedWindowGivesItAfterTheTransfer)
{
    user->set_failure_handler([](const QString &) {});
    model::lijst2 &set = model::data_model().zlk_paramset[1];
    set.aantalbanen_eronder = set.aantalbanen_ernaast = 0;
    calculate(3);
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

// Each row's page says what it was held to: a feeder that may serve socket-outlets on 63 A and a
// motor on a 25 A fuse are final circuits, held to Table 41.1's 0.4 s at U0 230 V in TN (the
// touch-voltage curve may only shorten it); a motor on an 80 A fuse is none and has 5 s.
TEST_F(VelmobladenPath, EachRowsPageSaysTheFinalCircuitAndTheTimeItWasHeldTo)
{
    user->set_failure_handler([](const QString &) {});
    platform::RecordingCanvas job;
    const std::function<void()> all_rows = [] { list::druk_velmobladen(false, false, list::velmou5_velmoblad(), {}); };
    ASSERT_EQ(print::print_single_zuded_job(job, all_rows), print::PrintJobResult::printed);
    const QStringList lines = drawn(job);
    const auto page_of = [&lines](const char *tag, const char *next) {
        const qsizetype from = lines.indexOf(QStringLiteral("CABLECALCULATION,  MDP --> ") + QString::fromLatin1(tag));
        const qsizetype to = next ? lines.indexOf(QStringLiteral("CABLECALCULATION,  MDP --> ") + QString::fromLatin1(next))
                                  : lines.size();
        EXPECT_GE(from, 0) << tag;
        return lines.mid(from, to - from);
    };
    const auto allowed = [](const QStringList &page) {
        const QString line = page.filter(QStringLiteral("Allowed short circuit time")).value(0);
        bool ok = false;
        const double t = line.mid(44, 19).trimmed().toDouble(&ok);
        EXPECT_TRUE(ok) << line.toStdString();
        return t;
    };
    const struct {
        const char *tag, *next;
        const char *final_circuit;
        double rating;
    } cases[] = {
        {"P-1", "H-2", "not", 80},
        {"H-2", "P-3", "yes,  loose mounted", 63},
        {"P-3", nullptr, "yes, fixed mounted", 25},
    };
    for (int r = 1; r <= 3; ++r) {
        const auto &c = cases[r - 1];
        SCOPED_TRACE(c.tag);
        EXPECT_DOUBLE_EQ(std::as_const(model::data_model().schakeling_grid)[r].zekering, c.rating);
        const QStringList page = page_of(c.tag, c.next);
        const QString final_line = page.filter(QStringLiteral("Zuded concerns a final circuit")).value(0);
        EXPECT_EQ(final_line.mid(44).trimmed(), QString::fromLatin1(c.final_circuit)) << final_line.toStdString();
        const double t = allowed(page);
        if (std::string(c.final_circuit) == "not") {
            EXPECT_DOUBLE_EQ(t, 5.0);
        } else {
            EXPECT_GT(t, 0);
            EXPECT_LE(t, 0.4);
        }
    }
}

// What a page printed of its row: the summary's construction, device and design current, and
// the lines above its first section.
struct PrintedRow {
    QString doorsnede, beveiliging, type;
    double stroom = 0;
    double ik_max = 0, ik_min = 0, ik_min_trafozijde = 0, ik_min_generatoren = 0, du = 0, du_ervoor = 0;
};

// The per-zuded pages through the result window's own calculation, each printed page's
// figures kept by its tag (the summary prints them from these records).
std::map<QString, PrintedRow> print_pages(platform::RecordingCanvas &job, bool with_supply = false)
{
    std::map<QString, PrintedRow> printed;
    const list::VelmobladBerekening pages = [&printed](const list::VelmobladOpdracht &o) {
        const bool done = list::velmou5_velmoblad()(o);
        if (done && o.afdrukken) {
            const model::DataModel &dm = model::data_model();
            bool error = false;
            printed[o.titel] = {engineering::maak_string_van_velmo_doorsnede(1, 0, QString(), 1, dm.basis_geg_afgaand,
                                                                             dm.zlk_afgaand, dm.schakeling_afgaand,
                                                                             false, error),
                                engineering::maak_string_van_veiligheidgrootte_ivm_dubbel(dm.schakeling_afgaand, 0),
                                model::veiligheidtypen()[dm.schakeling_afgaand.veiligheidtype_volgnr].omschr[services::taal],
                                dm.basis_geg_afgaand.nom_stroom,
                                dm.basis_geg_afgaand.kortsluitstroom_max,
                                dm.basis_geg_afgaand.kortsluitstroom_min,
                                dm.basis_geg_afgaand.kortsluitstroom_min_trafozijde,
                                dm.basis_geg_afgaand.kortsluitstroom_min_generatoren,
                                dm.zlk_afgaand.du_over_velmo,
                                dm.zlk_afgaand.du_over_extravelmo};
        }
        return done;
    };
    const std::function<void()> all_rows = [&] { list::druk_velmobladen(with_supply, false, pages, {}); };
    EXPECT_EQ(print::print_single_zuded_job(job, all_rows), print::PrintJobResult::printed);
    return printed;
}

// The list's fault currents as its result cells show them: the largest rounded up, never down.
QString largest_cell(double ampere) { return services::double_to_label_naar_boven(ampere / 1000, true, 0, 0).trimmed(); }
QString smallest_cell(double ampere) { return services::double_to_label(ampere / 1000, true, false, 0, 0).trimmed(); }

// Every calculated row of the list's results (the export table the result window shows and
// exports) against its page: one cable schedule, with the currents and drops the list found.
// `relative`: how far a page's own figures may lie from the list's records, beyond the cells.
void expect_pages_as_the_results(const std::map<QString, PrintedRow> &printed, const QStringList &lines, int rows,
                                 double relative = 1e-9)
{
    const list::ListExportTable &results = list::list_zuded_run().lijst_velmo_export;
    int held = 0;
    // Row 2 is the list's supply zuded, which has a page of its own in the network.
    const bool supply = printed.count(QStringLiteral("network mains")) == 1;
    for (int x = supply ? 2 : 3; x <= results.lijst_velmo_export_rij; ++x) {
        const QString tag = x == 2 ? QStringLiteral("network mains") : results.cel(x, 1).trimmed();
        SCOPED_TRACE(tag.toStdString());
        const auto page = printed.find(tag);
        ASSERT_NE(page, printed.end());
        EXPECT_EQ(page->second.doorsnede.toStdString(), results.cel(x, 18).trimmed().toStdString());
        EXPECT_EQ(page->second.beveiliging.toStdString(), results.cel(x, 32).trimmed().toStdString());
        EXPECT_EQ(page->second.type.trimmed().toStdString(), results.cel(x, 31).trimmed().toStdString());
        EXPECT_EQ(services::double_to_label(page->second.stroom, x > 2, false, x > 2 ? 5 : 0, 0).trimmed().toStdString(),
                  results.cel(x, 7).trimmed().toStdString());
        // The page's largest and smallest fault current at the zuded's end, and its drop from the
        // list's origin, are the list's.
        const QString ik_max = x > 2 ? largest_cell(page->second.ik_max)
                                     : services::double_to_label_naar_boven(page->second.ik_max / 1000, false, 0, 0).trimmed();
        const QString ik_min = x > 2 ? smallest_cell(page->second.ik_min)
                                     : services::double_to_label(page->second.ik_min / 1000, false, false, 0, 0).trimmed();
        EXPECT_EQ(ik_max.toStdString(), results.cel(x, 10).trimmed().toStdString());
        EXPECT_EQ(ik_min.toStdString(), results.cel(x, 11).trimmed().toStdString());
        EXPECT_EQ(services::double_to_label(page->second.du + page->second.du_ervoor, false, false, 0, 0).trimmed().toStdString(),
                  results.cel(x, 9).trimmed().toStdString());
        // And beyond the cells' figures: the list's own values, each operation's smallest too.
        const model::DataModel &dm = std::as_const(model::data_model());
        const model::lijst1 *list = &dm.basis_geg_supply;
        for (int r = 1; x > 2 && r <= model::program_state().stringgrid_regels_aantal; ++r)
            if (model::list_table().cells[r][list::kolom::tag] == tag)
                list = &dm.basis_geg_grid[r];
        EXPECT_NEAR(page->second.ik_max, list->kortsluitstroom_max, relative * list->kortsluitstroom_max);
        EXPECT_NEAR(page->second.ik_min, list->kortsluitstroom_min, relative * list->kortsluitstroom_min);
        EXPECT_NEAR(page->second.ik_min_trafozijde, list->kortsluitstroom_min_trafozijde,
                    relative * list->kortsluitstroom_min_trafozijde);
        EXPECT_NEAR(page->second.ik_min_generatoren, list->kortsluitstroom_min_generatoren,
                    relative * list->kortsluitstroom_min_generatoren);
        // The summary prints the size it was given.
        EXPECT_TRUE(lines.contains(QStringLiteral("Cross Section                  : ") + page->second.doorsnede + QStringLiteral(" mm²"))
                    || lines.contains(QStringLiteral("Cross Section (incl. parallel) : ") + page->second.doorsnede
                                      + QStringLiteral(" mm²")));
        ++held;
    }
    EXPECT_EQ(held, rows + int(supply));
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("NOTE: the zuded list sized this zuded")));
}

// The result window's pages of a three-level network print every row as the list sized it,
// also at the simplest display level, where the zuded window would clear the rows' trays; and so
// do they after a list-mode run of the same rows. The contents page is headed with the job, not
// with a row a transfer left in the description.
TEST_F(VelmobladenPath, ThePagesOfAThreeLevelNetworkPrintEveryRowAsTheListSizedIt)
{
    user->set_failure_handler([](const QString &) {});
    three_level_rows();
    for (const bool network : {true, false}) {
        model::program_state().advanced_version_advancedmode = 0;
        if (network)
            calculate_network(10);
        else
            calculate(10);
        for (const int level : {0, 2}) {
            SCOPED_TRACE(testing::Message() << (network ? "network" : "list") << " level " << level);
            model::program_state().advanced_version_advancedmode = level;
            model::data_model().printinfo.omschrijving = QStringLiteral(" DB2 --> HV-1");
            platform::RecordingCanvas job;
            const auto printed = print_pages(job, network);
            ASSERT_EQ(printed.count(QStringLiteral("network mains")), network ? 1u : 0u);
            const QStringList lines = drawn(job);
            expect_pages_as_the_results(printed, lines, 10);
            const qsizetype contents = lines.indexOf(network ? QStringLiteral("CABLECALCULATION, ZUDED LIST NETWORK")
                                                             : QStringLiteral("CABLECALCULATION, ZUDED LIST"));
            ASSERT_GE(contents, 0) << lines.mid(0, 5).join(u'|').toStdString();
            EXPECT_LT(contents, lines.indexOf(QStringLiteral("TABLE OF CONTENTS")));
            EXPECT_FALSE(lines.contains(QStringLiteral("CABLECALCULATION, DB2 --> HV-1")));
        }
    }
}

// The same network fed by the station (a 400 kVA transformer with a 250 kVA standby set, the
// list coupled to it): every page as the list sized the row.
TEST_F(VelmobladenPath, ThePagesOfANetworkFedByAStationWithAStandbySetPrintEveryRowAsTheListSizedIt)
{
    user->set_failure_handler([](const QString &) {});
    three_level_rows();
    ASSERT_NO_FATAL_FAILURE(test::list_fed_by_station(1, 400, 250));
    calculate_network(10);
    for (const int level : {0, 2}) {
        SCOPED_TRACE(level);
        model::program_state().advanced_version_advancedmode = level;
        platform::RecordingCanvas job;
        const auto printed = print_pages(job);
        expect_pages_as_the_results(printed, drawn(job), 10);
        // The standby set can feed the network alone: each row's smallest current on either
        // operation is the list's, the weaker one printed as the smallest.
        int on_both = 0;
        for (const auto &[tag, page] : printed)
            on_both += page.ik_min_generatoren > 0 ? 1 : 0;
        EXPECT_GE(on_both, 10);
    }
    // List mode runs each row on the list's supply without the station. Its cells hold what the
    // pages print, the smallest currents too: a size search takes each size's own contact
    // resistance (the lamp feeder L-401 once came 0.5 % below its page, searched from the
    // smallest size at 0.0015 Ω below 4 mm² where its page's size has 0.00015 Ω). The set says no
    // final circuit: behind this weak supply's minimum a 63 A feeder held to the final circuits'
    // 0.2 s would find no size.
    model::data_model().schakeling_paramset[1].is_eindgroep_opgegeven = true;
    user->answer_message(platform::ResultFirst, QStringLiteral("disconnected"));
    model::program_state().advanced_version_advancedmode = 0;
    calculate(10);
    platform::RecordingCanvas job;
    const auto printed = print_pages(job);
    expect_pages_as_the_results(printed, drawn(job), 10);
}

// A page whose own checks fail at the list's size says so above its report: here the list's
// result of row H-2 taken two sizes smaller than the list found, as a list that could not have
// been sized on the same inputs.
TEST_F(VelmobladenPath, APageWhoseChecksFailAtTheListsSizeSaysSo)
{
    user->set_failure_handler([](const QString &) {});
    model::DataModel &dm = model::data_model();
    const model::lijst2 sized = std::as_const(dm.zlk_grid)[2];
    ASSERT_GT(sized.doorsnedenr, 2);
    dm.zlk_grid[2].doorsnedenr = sized.doorsnedenr - 2;
    bool error = false;
    const QString list_size = engineering::maak_string_van_velmo_doorsnede(1, 0, QString(), 1, std::as_const(dm.basis_geg_grid)[2],
                                                                           std::as_const(dm.zlk_grid)[2],
                                                                           std::as_const(dm.schakeling_grid)[2], false, error);
    platform::RecordingCanvas job;
    const auto printed = print_pages(job);
    const QStringList lines = drawn(job);
    const qsizetype from = lines.indexOf(QStringLiteral("CABLECALCULATION,  MDP --> H-2"));
    ASSERT_GE(from, 0);
    qsizetype note = from;
    while (note < lines.size() && !lines[note].startsWith(QStringLiteral("NOTE: the zuded list sized this zuded ")))
        ++note;
    ASSERT_LT(note, lines.size());
    EXPECT_LT(note, from + 8) << "right under the header";
    EXPECT_EQ(lines[note], QStringLiteral("NOTE: the zuded list sized this zuded ") + list_size + QStringLiteral(" mm² with ")
                               + printed.at(QStringLiteral("H-2")).beveiliging + QStringLiteral(" A."));
    // The reason wraps onto the next line.
    const QString reason = lines.value(note + 1) + u' ' + lines.value(note + 2).trimmed();
    EXPECT_TRUE(reason.startsWith(QStringLiteral("At that size this calculation's checks do not hold ("))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("the values below are for ") + printed.at(QStringLiteral("H-2")).doorsnede))
        << reason.toStdString();
    EXPECT_NE(printed.at(QStringLiteral("H-2")).doorsnede, list_size);
    // Its load is the row's: 30 kW at 400 V and cos φ 0.85, Ib = P / (√3 U cos φ) = 50.9 A.
    EXPECT_NEAR(printed.at(QStringLiteral("H-2")).stroom, 30000 / (std::sqrt(3.0) * 400 * 0.85), 0.05);
    // The other rows stay as the list sized them, without a word.
    EXPECT_EQ(lines.join(u'\n').count(QStringLiteral("NOTE: the zuded list sized this zuded")), 1);
}

// A list device smaller than the rules ask for the row's load (H-2's gG 63 taken as 20 A) is
// kept on the page, which says under its header what the rules ask: the smallest rating of the
// gG series (IEC 60269: 50, 63, 80 A) at or above Ib = 30 kW / (√3 · 400 V · 0.85) = 50.9 A.
TEST_F(VelmobladenPath, APageSaysWhereTheRulesAskALargerDeviceThanTheLists)
{
    user->set_failure_handler([](const QString &) {});
    model::DataModel &dm = model::data_model();
    ASSERT_DOUBLE_EQ(std::as_const(dm.schakeling_grid)[2].zekering, 63);
    dm.schakeling_grid[2].zekering = 20;
    platform::RecordingCanvas job;
    const auto printed = print_pages(job);
    EXPECT_EQ(printed.at(QStringLiteral("H-2")).beveiliging, QStringLiteral("20"));
    const QStringList lines = drawn(job);
    const qsizetype from = lines.indexOf(QStringLiteral("CABLECALCULATION,  MDP --> H-2"));
    ASSERT_GE(from, 0);
    const QString page = lines.mid(from, 12).join(u' ');
    EXPECT_TRUE(page.contains(QStringLiteral("NOTE: the zuded list sized this zuded "))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("This calculation's rules ask a protection device of at least 63 A")))
        << page.toStdString();
}

// A row the list gave no size (here as a row whose sizing stopped leaves it, no cable) gets no
// page of a size of its own: the contents and the outcome name it as not printed.
TEST_F(VelmobladenPath, ARowTheListGaveNoSizeGetsNoPage)
{
    user->set_failure_handler([](const QString &) {});
    model::data_model().zlk_grid[2].parallel = 0;
    platform::RecordingCanvas job;
    list::VelmobladenUitkomst outcome;
    const std::function<void()> all_rows = [&] {
        outcome = list::druk_velmobladen(false, false, list::velmou5_velmoblad(), {});
    };
    ASSERT_EQ(print::print_single_zuded_job(job, all_rows), print::PrintJobResult::printed);
    EXPECT_EQ(outcome.niet_afgedrukt, QList<int>{2});
    const QStringList lines = drawn(job);
    EXPECT_FALSE(lines.contains(QStringLiteral("CABLECALCULATION,  MDP --> H-2")));
    EXPECT_TRUE(lines.contains(QStringLiteral("CABLECALCULATION,  MDP --> P-3")));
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
