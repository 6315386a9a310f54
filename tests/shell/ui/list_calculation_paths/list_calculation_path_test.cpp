// The zuded list calculated through the program's real path: its button and F9, the result
// window with its search and CSV export, the table to a CSV file and back, and the result window's
// popup taking a row to the zuded window, its load to the transformer and an energy balance's
// switchboard to the cabinet ventilation.
#include "shell/ui/list_window_path_fixture.h"
#include "support/user_input.h"
#include "model/field_descriptor.h"
#include "model/record_fields.h"
#include "transformer/station_results.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace velmo::shell {
namespace {

// The list calculated row by row from its button: a small list typed into the table, "Velmo
// lijst", the result window with the rows' result lines, its search and its CSV export; and
// after Save, New and Open the same list gives the same result.
class ListCalculationPath : public ListWindowPath {
protected:
    void SetUp() override
    {
        ListWindowPath::SetUp();
        ASSERT_TRUE(folder.isValid());
        files::csv_settings() = {.quotes = false, .decimal_index = 0, .separator_text = QStringLiteral(";")};
        files::CSV_seperator = QLatin1Char(';');
    }
    // `notice`: a part of the notice the run ends with.
    void calculate(int rows, const QString &notice = {})
    {
        user->answer_message(platform::ResultSecond, QStringLiteral("(%1 filled lines)").arg(rows));
        if (!notice.isEmpty())
            user->answer_message(platform::ResultFirst, notice);
        // With the shipped options the power roll-up before the walk ends in the boards' hierarchy.
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("vqmlistbox_form"), [](platform::Form &form) {
            EXPECT_GE(form.findChildren<QListWidget *>().value(0)->count(), 1);
            form.reject();
        });
        EXPECT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_bereken_velmolijst_lijst")));
        wait_for_run();
        EXPECT_EQ(driver.pending(), 0);
        user.verify_done();
    }
    // The run goes on on its worker; this thread answers its questions until it has ended (the
    // deadline only keeps a broken run from hanging the test).
    static void wait_for_run()
    {
        const QDeadlineTimer deadline(std::chrono::minutes(5));
        while (list::velmolijst_run_loopt() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_FALSE(list::velmolijst_run_loopt());
    }
    // Save as `project`, New and Open it again, through the main window's menu.
    void save_new_and_open(const QString &project)
    {
        user->answer_file(project);
        menu_item("MNU_Saveas1")->trigger();
        user.verify_done();
        new_through_the_menu();
        user.verify_done();
        user->answer_file(project);
        user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
        menu_item("MNU_Open1")->trigger();
        user.verify_done();
    }
    static const list::ListExportTable &export_table() { return list::list_zuded_run().lijst_velmo_export; }
    QTemporaryDir folder;
};

TEST_F(ListCalculationPath, TheButtonCalculatesTheTypedListAndTheResultWindowShowsAndExportsIt)
{
    list::Tvelmou5_form &window = open();
    ASSERT_TRUE(window.require<QWidget>(QStringLiteral("B_bereken_velmolijst_lijst"))->isEnabled());
    add_row(2, QStringLiteral("P-101"), QStringLiteral("15"), QStringLiteral("DOL"), QStringLiteral("80"));
    add_row(3, QStringLiteral("P-102"), QStringLiteral("7.5"), QStringLiteral("DOL"), QStringLiteral("40"));
    add_row(4, QStringLiteral("H-1"), QStringLiteral("30"), QStringLiteral("V"), QStringLiteral("50"));
    ASSERT_TRUE(type(2, list::kolom::omschrijving, QStringLiteral("Pump 1.5 kW")));
    // The information counts the rows in use, the empty first one included.
    calculate(4);

    list::TVelmou53_form &result = list::Velmou53_form();
    ASSERT_TRUE(result.isVisible());
    EXPECT_EQ(result.modus(), 5111);
    EXPECT_EQ(result.windowTitle(), QStringLiteral("Zuded list"));
    EXPECT_TRUE(result.require<QTextEdit>(QStringLiteral("Memo1"))->isReadOnly());
    EXPECT_TRUE(window.require<QWidget>(QStringLiteral("B_bereken_velmolijst_lijst"))->isEnabled()) << "given back";
    EXPECT_TRUE(grid().isEnabled());
    const QStringList shown = result.getoonde_regels();
    for (const char *tag : {"P-101", "P-102", "H-1"})
        EXPECT_EQ(shown.filter(QLatin1String(tag)).size(), 1) << tag;
    EXPECT_FALSE(shown.contains(QStringLiteral("b"))) << "the bold switches are no lines of the text";
    // Each row's export record holds what its records were sized to.
    const model::DataModel &dm = model::data_model();
    const list::ListExportTable &t = export_table();
    ASSERT_EQ(t.lijst_velmo_export_rij, 5);
    for (int r = 2; r <= 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(t.cel(r + 1, 1), cell(r, list::kolom::tag));
        EXPECT_GE(std::as_const(dm.zlk_grid)[r].doorsnedenr, 1);
        EXPECT_NEAR(services::komma_naar_punt(t.cel(r + 1, 32)).trimmed().toDouble(),
                    std::as_const(dm.schakeling_grid)[r].zekering, 1e-9);
    }

    // The CSV: the titles, units, the supply row, one line per zuded; numbers in the
    // settings' decimal comma, the description as typed.
    const QString file = folder.filePath(QStringLiteral("list.csv"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Is the CSV format correct?"));
    user->answer_file(file);
    user->answer_message(platform::ResultFirst, QStringLiteral("CSV file is ready"));
    EXPECT_TRUE(platform::click(result, QStringLiteral("B_export")));
    user.verify_done();
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    QByteArray bytes = csv.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its byte order mark";
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7);  // six lines and the empty rest after the last CR LF
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Nr;Tagnr;Description;Switchboard;")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral(";Mains;"))) << "the list's own supply zuded";
    const QStringList p101 = lines[3].split(QLatin1Char(';'));
    ASSERT_EQ(p101.size(), 43);
    EXPECT_EQ(p101[1], QStringLiteral("P-101"));
    EXPECT_EQ(p101[2], QStringLiteral("Pump 1.5 kW")) << "a text keeps its point";
    const QStringList p102 = lines[4].split(QLatin1Char(';'));
    EXPECT_EQ(p102[5], QStringLiteral("7,5")) << "a number takes the decimal comma";
    EXPECT_EQ(p102[0], QStringLiteral("4"));

    // Save, New, Open and calculate again: the same result.
    const QStringList before = shown;
    std::vector<list::ExportRij> rows_before(t.rijen.begin(), t.rijen.begin() + 6);
    const QString project = folder.filePath(QStringLiteral("list.zlk"));
    save_new_and_open(project);
    ASSERT_TRUE(list::velmou5_form().isVisible());
    calculate(4);
    EXPECT_EQ(list::Velmou53_form().getoonde_regels(), before);
    for (int r = 0; r <= 5; ++r)
        for (int c = 0; c < list::export_kolommen; ++c)
            EXPECT_EQ(export_table().cel(r, c), rows_before[std::size_t(r)][std::size_t(c)]) << r << ',' << c;
}

// The run replaces the typed cells it does not calculate with and names each in one notice at
// its end: the cos φ 1 typed for a heater (calculated as 0.99) and the magnetic setting 10 typed
// for the inserted row's C MCB (IEC 60898-1: 5 to 10 In; its fixed multiple is the middle, 7.5).
// A power typed with a decimal comma stays as typed. After Save, New and Open the table shows
// what was saved, and the next run has nothing to name.
TEST_F(ListCalculationPath, ARunNamesTheTypedCellsItReplacedAndOpenShowsWhatWasSaved)
{
    open();
    add_row(2, QStringLiteral("H-1"), QStringLiteral("5"), QStringLiteral("V"), QStringLiteral("40"));
    add_row(3, QStringLiteral("H-2"), QStringLiteral("7.5"), QStringLiteral("V"), QStringLiteral("30"));
    ASSERT_EQ(cell(3, list::kolom::veiligheid), QStringLiteral("201")) << "the inserted row's C MCB";
    ASSERT_TRUE(type(2, list::kolom::cos, QStringLiteral("1")));
    ASSERT_TRUE(type(3, list::kolom::magnetisch, QStringLiteral("10")));
    ASSERT_TRUE(type(3, list::kolom::kw, QStringLiteral("7,5")));
    calculate(3, QStringLiteral("changed cells as entered (2)"));
    const platform::MessageRequest &notice = user->messages().back();
    EXPECT_EQ(notice.line2.split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("Line 2, tagnr. 'H-1', column 'Cos' (9): 1 → 0.99 "
                                          "(a cos φ of exactly 1 is calculated as 0.99)"),
                           QStringLiteral("Line 3, tagnr. 'H-2', column 'Magnetic' (14): 10 → 7.5 "
                                          "(the protection has a fixed magnetic setting)")}));
    const auto shown = [](int row, int column) {
        return list::velmou5_form().tabel().index(row - 1, column).data().toString();
    };
    EXPECT_EQ(shown(2, list::kolom::cos), QStringLiteral("0.99"));
    EXPECT_EQ(shown(3, list::kolom::magnetisch), QStringLiteral("7.5"));
    EXPECT_EQ(shown(3, list::kolom::kw), QStringLiteral("7,5"));

    const QString project = folder.filePath(QStringLiteral("typed.zlk"));
    save_new_and_open(project);
    EXPECT_EQ(shown(2, list::kolom::cos), QStringLiteral("0.99"));
    EXPECT_EQ(shown(3, list::kolom::magnetisch), QStringLiteral("7.5"));
    EXPECT_EQ(shown(3, list::kolom::kw), QStringLiteral("7,5")) << "the comma as typed and saved";
    calculate(3);
}

// The network from its button: a main board with a sub-distributor typed into the table,
// "Velmo netwerk" with its level information, the result window with both boards and their
// supply cables; F9 calculates again without the information; after Save, New and Open, F9
// gives the same result.
TEST_F(ListCalculationPath, TheNetworkButtonAndF9CalculateTheBoardsWithTheirSupplyCables)
{
    list::Tvelmou5_form &window = open();
    add_two_boards();
    model::zet_getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5, 0);
    // Selectivity would give DB1's supply a C breaker above 125 A, where MCBs end (IEC 60898-1):
    // every run tells that none is selective. The network is fed from a firmer source than the
    // shipped 5 kA minimum, so that DB1's supply device trips in time.
    model::data_model().basis_geg_supply.kortsluitvermogen_voeding_min = 20;
    const QString no_selective_mcb = QStringLiteral("Discrimination not possible when comparing curves of the protections for distributor: DB1");
    const auto network = [this, no_selective_mcb](const std::function<void()> &start, bool information) {
        if (information)
            user->answer_message(platform::ResultSecond, QStringLiteral("2 levels of (sub)distributors.  (5 filled lines)"));
        user->answer_message(platform::ResultFirst, no_selective_mcb);
        // With the shipped options the power roll-up ends in the boards' hierarchy.
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("vqmlistbox_form"), [](platform::Form &form) { form.reject(); });
        start();
        wait_for_run();
        EXPECT_EQ(driver.pending(), 0);
        user.verify_done();
    };
    network([&] { EXPECT_TRUE(platform::click(window, QStringLiteral("BB_bereken_velmolijst_netwerk"))); }, true);

    list::TVelmou53_form &result = list::Velmou53_form();
    ASSERT_TRUE(result.isVisible());
    EXPECT_EQ(result.modus(), 51);
    EXPECT_EQ(result.windowTitle(), QStringLiteral("Network zuded list"));
    EXPECT_TRUE(window.require<QWidget>(QStringLiteral("BB_bereken_velmolijst_netwerk"))->isEnabled()) << "given back";
    const QStringList shown = result.getoonde_regels();
    for (const char *board : {"Switchboard: DB1", "Switchboard: MDP"})
        EXPECT_EQ(shown.filter(QLatin1String(board)).size(), 1) << board;
    // DB1's supply zuded when the list option shows the boards' supply cables, and the list's
    // own when it has one.
    EXPECT_EQ(shown.filter(QStringLiteral("MAINS POWER")).size(),
              int(model::definition_globals().show_info_mains_cables_in_list)
                  + int(model::project_globals().lijst_supplyvelmo_aanwezig));
    for (const char *tag : {"P-101", "P-201", "P-202"})
        EXPECT_EQ(shown.filter(QLatin1String(tag)).size(), 1) << tag;
    const model::DataModel &dm = model::data_model();
    EXPECT_GT(std::as_const(dm.schakeling_grid)[3].zekering, std::as_const(dm.schakeling_grid)[4].zekering)
        << "DB1's supply device above its fields";

    // The first run replaced DB1's typed 40 kW by its board's power and says so once; the runs
    // after it find the roll-up's own figure there.
    const QString replaced = QStringLiteral("The power typed on the feeding row(s) DB1 was replaced by the summed");
    const qsizetype note = shown.indexOf(QRegularExpression(QStringLiteral(".*") + QRegularExpression::escape(replaced) + QStringLiteral(".*")));
    ASSERT_GE(note, 0);
    EXPECT_EQ(shown.filter(replaced).size(), 1);
    // The note's two lines.
    QStringList again = shown;
    again.remove(note, 2);

    // F9 in the table: the same network, without the information.
    grid().setFocus();
    network([] { key(&grid(), Qt::Key_F9); }, false);
    EXPECT_EQ(list::Velmou53_form().getoonde_regels(), again);
    // With Ctrl held too.
    network([] { key(&grid(), Qt::Key_F9, Qt::ControlModifier); }, false);
    EXPECT_EQ(list::Velmou53_form().getoonde_regels(), again);

    // DB1's factors stay as typed: the roll-up leaves no mark for the file to change.
    const QString project = folder.filePath(QStringLiteral("network.zlk"));
    save_new_and_open(project);
    ASSERT_TRUE(list::velmou5_form().isVisible());
    grid().setFocus();
    network([] { key(&grid(), Qt::Key_F9); }, false);
    EXPECT_EQ(list::Velmou53_form().getoonde_regels(), again);

    // The main window's list print calculates the network first, with its information, and
    // then writes the extended report beside the project.
    QAction *print = menu_item("MNU_print_list_cables");
    ASSERT_TRUE(print->isEnabled()) << "the list window is the module in use";
    for (const QString &old : QDir(folder.path()).entryList({QStringLiteral("*.pdf")}))
        QFile::remove(folder.filePath(old));
    user->answer_message(platform::ResultSecond, QStringLiteral("2 levels of (sub)distributors.  (5 filled lines)"));
    user->answer_message(platform::ResultFirst, no_selective_mcb);
    user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved as a PDF file:"));
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("vqmlistbox_form"), [](platform::Form &form) { form.reject(); });
        driver.expect(QStringLiteral("Velmoprinterinfo_al_form"),
                      [](platform::Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("B_next"))); });
        print->trigger();
        wait_for_run();
        EXPECT_EQ(driver.pending(), 0);
        user.verify_done();
    }
    EXPECT_EQ(list::Velmou53_form().getoonde_regels(), again);
    const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")});
    ASSERT_EQ(pdfs.size(), 1) << "the report beside the project";
    const QString report = test::pdf_text(folder.filePath(pdfs.first()));
    for (const char *section : {"CONTENTS", "EQUIPMENT LIST", "Parameters of the tagnumbers: ", "GENERAL ADJUSTMENTS",
                                "Last page"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(section))) << section;
    EXPECT_TRUE(report.contains(QStringLiteral("DB1 "))) << "the network diagram names the sub-distributor";
    EXPECT_TRUE(menu_item("MNU_Open1")->isEnabled()) << "the file commands come back after it";
}

TEST_F(ListCalculationPath, TheCsvQuotesEveryFieldWhenAskedAndKeepsTextsAsTexts)
{
    list::ListExportTable t;
    list::export_titels_zetten(t, 1, false);
    list::ExportRij &r = t.rij(3);
    r[0] = QStringLiteral("3");
    r[2] = QStringLiteral("=HYPERLINK(\"x\")");
    r[5] = QStringLiteral("1.5");
    r[18] = QStringLiteral("3x1.5+PE");
    t.lijst_velmo_export_rij = 3;
    files::csv_settings() = {.quotes = true, .decimal_index = 0, .separator_text = QStringLiteral(";")};
    const QStringList lines = list::export_tabel_als_csv(t).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2], QStringList(QList<QString>(43, QStringLiteral("\"\""))).join(QLatin1Char(';')))
        << "an empty row: every field two double quotes";
    const QStringList f = lines[3].split(QLatin1Char(';'));
    ASSERT_EQ(f.size(), 43);
    EXPECT_EQ(f[5], QStringLiteral("\"1,5\""));
    EXPECT_EQ(f[18], QStringLiteral("\"3x1.5+PE\"")) << "a cross-section is a text";
    EXPECT_TRUE(f[2].startsWith(QStringLiteral("\"'="))) << "a formula opens as text: " << f[2].toStdString();
    EXPECT_EQ(f[41], QStringLiteral("\"\"")) << "no prices in this run";
}

// The table to a CSV file through the table-output menu and back over the table: the same rows,
// a description keeps its point, and the list read back calculates as before; then a board
// renamed through the table's popup.
TEST_F(ListCalculationPath, TheTableGoesToACsvFileAndBackAndCalculatesTheSame)
{
    list::Tvelmou5_form &window = open();
    add_row(2, QStringLiteral("P-101"), QStringLiteral("15"), QStringLiteral("DOL"), QStringLiteral("80"));
    add_row(3, QStringLiteral("P-102"), QStringLiteral("7.5"), QStringLiteral("DOL"), QStringLiteral("40"));
    ASSERT_TRUE(type(2, list::kolom::omschrijving, QStringLiteral("Pump 1.5 kW")));
    calculate(3);
    const QStringList before = list::Velmou53_form().getoonde_regels();
    list::Velmou53_form().hide();
    const model::ListTable typed = model::list_table();

    ASSERT_TRUE(window.require<QWidget>(QStringLiteral("B_printenlijsten"))->isEnabled());
    const QString file = folder.filePath(QStringLiteral("table.csv"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Is the CSV format correct?"));
    user->answer_file(file);
    user->answer_message(platform::ResultFirst, QStringLiteral("The export list is created in a CSV file:"));
    window.require<QAction>(QStringLiteral("PMNU_Export"))->trigger();
    user.verify_done();
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    QByteArray bytes = csv.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its byte order mark";
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4) << "the titles, the two rows and the empty rest";
    const QStringList p101 = lines[1].split(QLatin1Char(';'));
    ASSERT_EQ(p101.size(), 29);
    EXPECT_EQ(p101[list::kolom::tag], QStringLiteral("P-101"));
    EXPECT_EQ(p101[list::kolom::omschrijving], QStringLiteral("Pump 1.5 kW"));
    EXPECT_EQ(lines[2].split(QLatin1Char(';'))[list::kolom::kw], QStringLiteral("7,5"));

    // A changed tag, then the file over the table: the exported rows from row 1 on (the empty
    // first row was not exported), the decimal comma kept as the file has it.
    ASSERT_TRUE(type(2, list::kolom::tag, QStringLiteral("CHANGED")));
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite existing lines in the table?"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Is the CSV format correct?"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Note: empty lines in the .CSV are not allowed."));
    user->answer_file(file);
    window.require<QAction>(QStringLiteral("PMNU_Import"))->trigger();
    user.verify_done();
    EXPECT_EQ(cell(1, list::kolom::tag), QStringLiteral("P-101"));
    EXPECT_EQ(grid().model()->index(0, list::kolom::tag).data().toString(), QStringLiteral("P-101")) << "the table shows it";
    EXPECT_EQ(cell(1, list::kolom::omschrijving), QStringLiteral("Pump 1.5 kW"));
    EXPECT_EQ(cell(2, list::kolom::tag), QStringLiteral("P-102"));
    EXPECT_EQ(cell(2, list::kolom::kw), QStringLiteral("7,5"));
    EXPECT_TRUE(cell(3, list::kolom::tag).isEmpty());
    for (int c = 0; c < model::list_columns; ++c)
        EXPECT_EQ(QString(cell(2, c)).replace(QLatin1Char(','), QLatin1Char('.')),
                  QString(typed.cells[3][c]).replace(QLatin1Char(','), QLatin1Char('.'))) << c;
    calculate(2);
    const QStringList after = list::Velmou53_form().getoonde_regels();
    EXPECT_EQ(after.filter(QStringLiteral("P-101")), before.filter(QStringLiteral("P-101")));
    EXPECT_EQ(after.filter(QStringLiteral("P-102")), before.filter(QStringLiteral("P-102")));
    list::Velmou53_form().hide();

    // The table's popup renames the board in every row.
    user->answer_values(QStringList{QStringLiteral("mdp"), QStringLiteral("MDP-1")}, QStringLiteral("new name of the panel"));
    window.require<QAction>(QStringLiteral("PMNU_changepanelname"))->trigger();
    user.verify_done();
    EXPECT_EQ(cell(1, list::kolom::kast), QStringLiteral("MDP-1"));
    EXPECT_EQ(grid().model()->index(1, list::kolom::kast).data().toString(), QStringLiteral("MDP-1"));
}

TEST_F(ListCalculationPath, TheResultWindowFindsTextLineByLineWhateverItsCase)
{
    list::TVelmou53_form &result = list::Velmou53_form();
    result.form_53_gereed_zetten(11);
    result.toon_resultaat({QStringLiteral("b"), QStringLiteral("Board MDP"), QStringLiteral("/b"),
                           QStringLiteral("P-101 pump P-101"), QStringLiteral("n"), QStringLiteral("P-101 again")});
    struct {
        QTextEdit *Memo1;
        QComboBox *CbB_zoek;
        QPushButton *B_zoeknext;
    } u{result.require<QTextEdit>(QStringLiteral("Memo1")), result.require<QComboBox>(QStringLiteral("CbB_zoek")),
        result.require<QPushButton>(QStringLiteral("B_zoeknext"))};
    ASSERT_EQ(result.getoonde_regels().size(), 4);
    EXPECT_EQ(u.Memo1->document()->findBlockByNumber(0).begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(u.Memo1->document()->findBlockByNumber(1).begin().fragment().charFormat().fontWeight(), QFont::Normal);

    EXPECT_TRUE(platform::click(result, QStringLiteral("B_zoek")));
    EXPECT_TRUE(u.CbB_zoek->isVisible()) << "the first press only opens the search box";
    u.CbB_zoek->setEditText(QStringLiteral("p-101"));
    EXPECT_TRUE(platform::click(result, QStringLiteral("B_zoek")));
    EXPECT_EQ(u.Memo1->textCursor().selectedText(), QStringLiteral("P-101"));
    EXPECT_EQ(u.Memo1->textCursor().blockNumber(), 1);
    EXPECT_EQ(u.Memo1->textCursor().selectionStart(), u.Memo1->document()->findBlockByNumber(1).position());
    EXPECT_TRUE(u.B_zoeknext->isVisible());
    EXPECT_EQ(u.CbB_zoek->count(), 1);
    // A line holding the text twice counts once: F3 goes on to the next line that holds it.
    key(&result, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(u.Memo1->textCursor().blockNumber(), 3);
    user->answer_message(platform::ResultFirst, QStringLiteral("Nothing more to be found"));
    EXPECT_TRUE(platform::click(result, QStringLiteral("B_zoeknext")));
    user.verify_done();
    EXPECT_FALSE(u.B_zoeknext->isVisible());
    key(&result, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(u.Memo1->textCursor().selectedText().size(), u.Memo1->document()->characterCount() - 1);
    result.hide();
}

// A calculated row goes from the table's popup to the zuded window, which shows the row and,
// calculated there, gives the size and device the list gave it; the item waits for a
// calculation, and cancel at its notice transfers nothing.
TEST_F(ListCalculationPath, ThePopupTakesACalculatedRowToTheZudedWindow)
{
    list::Tvelmou5_form &window = open();
    add_row(2, QStringLiteral("P-101"), QStringLiteral("15"), QStringLiteral("DOL"), QStringLiteral("80"));
    add_row(3, QStringLiteral("H-1"), QStringLiteral("30"), QStringLiteral("V"), QStringLiteral("50"));
    QAction *row_item = window.require<QAction>(QStringLiteral("PMNU_overnemennaarafgaand"));
    QAction *collected_item = window.require<QAction>(QStringLiteral("PMNU_overnemennaarafgaandverzameld"));
    EXPECT_FALSE(row_item->isEnabled()) << "a row is calculated first";
    // The shipped parameter set lays the zudeds on trays beside and below others, which the list
    // counts; the zuded window under the set's national standard offers no trays and takes them
    // as none. Without trays both size alike.
    model::DataModel &project = model::data_model();
    const int set = model::paramset_nr_van_regel(3);
    project.zlk_paramset[set].aantalbanen_eronder = project.zlk_paramset[set].aantalbanen_ernaast = 0;
    calculate(3);
    list::Velmou53_form().hide();
    ASSERT_TRUE(row_item->isEnabled());
    EXPECT_FALSE(window.require<QAction>(QStringLiteral("PMNU_voedingovernemennaarafgaand"))->isEnabled())
        << "list mode sizes no supply zuded";

    const model::DataModel &dm = model::data_model();
    model::zet_getoond(model::NoticeFlag::getoond_activeregel_naarvelmoberekeningsform_verzameld, 0);
    window.zet_cursor(3, 1);
    user->answer_message(platform::ResultSecond, QStringLiteral("intended to use this for collected data"));
    collected_item->trigger();
    user.verify_done();
    EXPECT_NE(dm.basis_geg_afgaand.tag_nr, QStringLiteral("H-1")) << "cancel transfers nothing";

    model::zet_getoond(model::NoticeFlag::getoond_activeregel_naarvelmoberekeningsform2, 0);
    user->answer_message(platform::ResultFirst, QStringLiteral("intended to provide insight"));
    row_item->trigger();
    user.verify_done();
    platform::Form *zuded_window = platform::Form::find_form(QStringLiteral("velmou1_form"));
    ASSERT_TRUE(zuded_window && zuded_window->isVisible());
    EXPECT_EQ(dm.basis_geg_afgaand.tag_nr, QStringLiteral("H-1"));
    EXPECT_EQ(model::program_state().advanced_version_advancedmode, 2) << "every input shown";
    // A feeder reaches it by its current (30 kW at 400 V, cos 0.85: 50.94 A).
    EXPECT_NEAR(services::komma_naar_punt(zuded_window->require<QLineEdit>(QStringLiteral("E_nom_stroom"))->text()).toDouble(),
                30000 / (std::sqrt(3.0) * 400 * 0.85), 0.01);
    EXPECT_DOUBLE_EQ(services::komma_naar_punt(zuded_window->require<QComboBox>(QStringLiteral("CbB_velmo_lengte"))->currentText())
                         .toDouble(),
                     50);
    EXPECT_EQ(dm.printinfo.omschrijving, QStringLiteral(" MDP --> H-1"));

    // Calculate there: the list's size and device again.
    user->set_failure_handler([](const QString &) {});
    EXPECT_TRUE(platform::click(*zuded_window, QStringLiteral("B_calculate")));
    EXPECT_EQ(dm.zlk_afgaand.doorsnedenr, std::as_const(dm.zlk_grid)[3].doorsnedenr);
    EXPECT_EQ(dm.zlk_afgaand.parallel, std::as_const(dm.zlk_grid)[3].parallel);
    EXPECT_EQ(dm.schakeling_afgaand.zekering, std::as_const(dm.schakeling_grid)[3].zekering);
    zuded_window->hide();
}

// Every record of the station, taken at one moment and compared field by field with another
// ("rail.kVA_trafo" for each element that differs).
struct StationRecords {
    model::lijst1 basis_geg_trafo, basis_geg_MS, basis_geg_gensub;
    model::lijst2 zlk_trafo, zlk_trafo_r2, zlk_MS, zlk_MS_r2, zlk_gensub, zlk_gensub_r2;
    model::lijst5 schakeling_trafo, schakeling_trafo_r2, schakeling_MS, schakeling_MS_r2, schakeling_gensub,
        schakeling_gensub_r2;
    std::array<model::lijst1, 7> basis_geg_generator;
    std::array<model::lijst2, 7> zlk_generator, zlk_generator_r2;
    std::array<model::lijst5, 7> schakeling_generator, schakeling_generator_r2;
    model::lijst31 rail;
    model::ProjectGlobals globals;
    transformer::StationResults results;
    int starthint = 0, gemiddelde_belasting = 0;

    static StationRecords taken()
    {
        const model::DataModel &m = model::data_model();
        StationRecords r;
        r.basis_geg_trafo = m.basis_geg_trafo;
        r.basis_geg_MS = m.basis_geg_MS;
        r.basis_geg_gensub = m.basis_geg_gensub;
        r.zlk_trafo = m.zlk_trafo;
        r.zlk_trafo_r2 = m.zlk_trafo_r2;
        r.zlk_MS = m.zlk_MS;
        r.zlk_MS_r2 = m.zlk_MS_r2;
        r.zlk_gensub = m.zlk_gensub;
        r.zlk_gensub_r2 = m.zlk_gensub_r2;
        r.schakeling_trafo = m.schakeling_trafo;
        r.schakeling_trafo_r2 = m.schakeling_trafo_r2;
        r.schakeling_MS = m.schakeling_MS;
        r.schakeling_MS_r2 = m.schakeling_MS_r2;
        r.schakeling_gensub = m.schakeling_gensub;
        r.schakeling_gensub_r2 = m.schakeling_gensub_r2;
        for (int g = 1; g <= model::max_generator; ++g) {
            r.basis_geg_generator[g] = m.basis_geg_generator[g];
            r.zlk_generator[g] = m.zlk_generator[g];
            r.zlk_generator_r2[g] = m.zlk_generator_r2[g];
            r.schakeling_generator[g] = m.schakeling_generator[g];
            r.schakeling_generator_r2[g] = m.schakeling_generator_r2[g];
        }
        r.rail = m.rail;
        r.globals = model::project_globals();
        r.results = transformer::station_resultaat();
        r.starthint = model::getoond(model::NoticeFlag::getoond_starthint_u3);
        r.gemiddelde_belasting = model::getoond(model::NoticeFlag::getoond_in_u3_gemiddeldebelasting_nietwijzigen);
        return r;
    }
};

QStringList differing_fields(const StationRecords &a, const StationRecords &b)
{
    QStringList out;
    const auto add = [&out]<class R>(const QString &name, const R &x, const R &y) {
        for (const QString &field : model::differing_fields(model::describe<R>(), &x, &y))
            out << name + QLatin1Char('.') + field;
    };
    add(QStringLiteral("basis_geg_trafo"), a.basis_geg_trafo, b.basis_geg_trafo);
    add(QStringLiteral("basis_geg_MS"), a.basis_geg_MS, b.basis_geg_MS);
    add(QStringLiteral("basis_geg_gensub"), a.basis_geg_gensub, b.basis_geg_gensub);
    add(QStringLiteral("zlk_trafo"), a.zlk_trafo, b.zlk_trafo);
    add(QStringLiteral("zlk_trafo_r2"), a.zlk_trafo_r2, b.zlk_trafo_r2);
    add(QStringLiteral("zlk_MS"), a.zlk_MS, b.zlk_MS);
    add(QStringLiteral("zlk_MS_r2"), a.zlk_MS_r2, b.zlk_MS_r2);
    add(QStringLiteral("zlk_gensub"), a.zlk_gensub, b.zlk_gensub);
    add(QStringLiteral("zlk_gensub_r2"), a.zlk_gensub_r2, b.zlk_gensub_r2);
    add(QStringLiteral("schakeling_trafo"), a.schakeling_trafo, b.schakeling_trafo);
    add(QStringLiteral("schakeling_trafo_r2"), a.schakeling_trafo_r2, b.schakeling_trafo_r2);
    add(QStringLiteral("schakeling_MS"), a.schakeling_MS, b.schakeling_MS);
    add(QStringLiteral("schakeling_MS_r2"), a.schakeling_MS_r2, b.schakeling_MS_r2);
    add(QStringLiteral("schakeling_gensub"), a.schakeling_gensub, b.schakeling_gensub);
    add(QStringLiteral("schakeling_gensub_r2"), a.schakeling_gensub_r2, b.schakeling_gensub_r2);
    for (int g = 1; g <= model::max_generator; ++g) {
        const QString n = QStringLiteral("[%1]").arg(g);
        add(QStringLiteral("basis_geg_generator") + n, a.basis_geg_generator[g], b.basis_geg_generator[g]);
        add(QStringLiteral("zlk_generator") + n, a.zlk_generator[g], b.zlk_generator[g]);
        add(QStringLiteral("zlk_generator_r2") + n, a.zlk_generator_r2[g], b.zlk_generator_r2[g]);
        add(QStringLiteral("schakeling_generator") + n, a.schakeling_generator[g], b.schakeling_generator[g]);
        add(QStringLiteral("schakeling_generator_r2") + n, a.schakeling_generator_r2[g], b.schakeling_generator_r2[g]);
    }
    add(QStringLiteral("rail"), a.rail, b.rail);
    add(QStringLiteral("globals"), a.globals, b.globals);
    if (!(a.results == b.results))
        out << QStringLiteral("station results");
    if (a.starthint != b.starthint || a.gemiddelde_belasting != b.gemiddelde_belasting)
        out << QStringLiteral("notice flags");
    return out;
}

// After a network run the result window takes the list's load to the transformer window: Cancel
// and the note leave every record of the station as it was and open nothing; "Doorgaan" writes
// the load without the losses, with the load and efficiency at 100 %, and opens the transformer
// window (modal) on it, and closing it closes the result. The power is taken as its field shows
// it, whole kW not below the load, and the busbar's "Ib" line of an earlier run follows it at once.
TEST_F(ListCalculationPath, TheResultWindowTakesTheNetworksLoadToTheTransformerWindow)
{
    open();
    list::TVelmou53_form &result = list::Velmou53_form();
    // As a network run leaves the window.
    result.form_53_gereed_zetten(1);
    list::overdrachtswaarden() = {.totaal_kw = 1000, .arbeidsfactor = 87, .asymmetrie = 0, .derating = 0, .harmonischen = 100};
    result.toon_resultaat({QStringLiteral("Network")});
    QWidget *button = result.require<QWidget>(QStringLiteral("B_ToTrafo"));
    ASSERT_TRUE(button->isVisible() && button->isEnabled());

    model::DataModel &dm = model::data_model();
    // A station of 2 x 630 kVA for 630 kW at cos 0.9, its equipment loaded at 80 % with motors
    // of 92 %, as the last station run left its busbar line.
    dm.rail.aantal_trafos = 2;
    dm.rail.kVA_trafo = 630;
    dm.basis_geg_trafo.kW = 630;
    dm.basis_geg_trafo.cosphi = 0.9;
    dm.rail.cosphi_installatie = 0.9;
    dm.rail.gemiddelde_load_werktuigen = 80;
    dm.rail.gemiddeld_rendement_motoren = 92;
    dm.basis_geg_trafo.derating = 3;
    model::project_globals().trafoform_trafo_is_actief = 0;
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u3, 0);
    transformer::station_resultaat().gelijktijdige_stroom = 802;
    for (const int answer : {platform::ResultSecond, platform::ResultThird}) {
        SCOPED_TRACE(answer == platform::ResultSecond ? "Cancel" : "open info");
        const StationRecords before = StationRecords::taken();
        user->answer_message(answer, QStringLiteral("The transformer calculation is to be opened with total mains power 1000 kW"));
        EXPECT_TRUE(platform::click(result, QStringLiteral("B_ToTrafo")));
        user.verify_done();
        EXPECT_EQ(differing_fields(before, StationRecords::taken()).join(QLatin1Char(' ')).toStdString(), "");
        EXPECT_TRUE(result.isVisible());
        EXPECT_TRUE(button->isEnabled()) << "given back";
    }
    const double without_losses = 1000 / transformer::bereken_verliezen_voor_berekening_trafo(dm.rail, true);
    ASSERT_GT(without_losses - std::floor(without_losses), 0.01) << "a load with decimals";
    const double expected = std::ceil(without_losses);
    // Three phases at the transformer's voltage and the list's power factor.
    const double ib = expected * 1000 / (std::sqrt(3.0) * dm.basis_geg_trafo.Unet * 0.87);

    model::zet_getoond(model::NoticeFlag::getoond_in_u3_gemiddeldebelasting_nietwijzigen, 0);
    user->answer_message(platform::ResultFirst, QStringLiteral("The transformer calculation is to be opened"));
    user->answer_message(platform::ResultSecond, QStringLiteral("leave the average load of equipment at 100%"));
    ModalDriver driver;
    driver.expect(QStringLiteral("velmou3_form"), [&](Form &form) {
        const QString shown = form.require<QLineEdit>(QStringLiteral("E_kw"))->text();
        EXPECT_EQ(shown, QString::number(expected));
        const QString line = form.require<QLabel>(QStringLiteral("L_trafomodule_LS_busbar_gelijktijdig_IenkW_trafo"))->text();
        EXPECT_TRUE(line.startsWith(QStringLiteral("Ib = ") + QString::number(std::lround(ib)))) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QStringLiteral("(") + QString::number(expected) + QStringLiteral(" kW)"))) << line.toStdString();
        form.reject();
    });
    EXPECT_TRUE(platform::click(result, QStringLiteral("B_ToTrafo")));
    EXPECT_EQ(driver.pending(), 0);
    user.verify_done();
    EXPECT_FALSE(result.isVisible()) << "closed with the transformer window";
    EXPECT_EQ(dm.basis_geg_trafo.kW, expected);
    EXPECT_EQ(dm.basis_geg_trafo.derating, 0);
    EXPECT_DOUBLE_EQ(dm.rail.cosphi_installatie, 0.87);
    EXPECT_DOUBLE_EQ(dm.basis_geg_trafo.cosphi, 0.87);
    EXPECT_EQ(dm.rail.gemiddelde_load_werktuigen, 100) << "the list counted the load already";
    EXPECT_EQ(dm.rail.gemiddeld_rendement_motoren, 100);
    EXPECT_EQ(model::project_globals().trafoform_trafo_is_actief, 1);
    ASSERT_TRUE(transformer::station_resultaat().gelijktijdige_stroom);
    EXPECT_NEAR(*transformer::station_resultaat().gelijktijdige_stroom, ib, 1e-6);
    EXPECT_EQ(dm.zlk_trafo.harmonischen, int(std::nearbyint(100 / expected * 100)));
    EXPECT_NE(model::getoond(model::NoticeFlag::getoond_in_u3_gemiddeldebelasting_nietwijzigen), 0) << "not shown again";
}

// After an energy balance the result window takes the switchboard's length and heat loss to the
// ventilation window's cabinet page (modal); the component counts are cleared, the cabinet's
// other data stay.
TEST_F(ListCalculationPath, TheResultWindowTakesAnEnergyBalancesSwitchboardToTheCabinetVentilation)
{
    open();
    list::TVelmou53_form &result = list::Velmou53_form();
    result.form_53_gereed_zetten(52);
    list::overdrachtswaarden().kastlengte = 4000;
    list::overdrachtswaarden().warmteverlies_kw = 1.2346;
    result.toon_resultaat({QStringLiteral("Energy balance")});
    EXPECT_EQ(result.windowTitle(), QStringLiteral("Energybalance"));
    QWidget *button = result.require<QWidget>(QStringLiteral("B_ToCooling"));
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    EXPECT_FALSE(result.require<QWidget>(QStringLiteral("B_export"))->isVisible());

    model::lijst61 &k = model::data_model().kastvent;
    k.aantal_computer = 2;
    k.aantal_FO3 = 4;
    k.aantal_hulprelais = 9;
    k.signaallamp = true;
    k.hoogte = 2.2;
    k.kasttemp = 35;
    ModalDriver driver;
    driver.expect(QStringLiteral("Velmou6_al_form"), [](Form &form) {
        EXPECT_EQ(form.require<QTabWidget>(QStringLiteral("TabSet1"))->currentIndex(), 0) << "the cabinet's page";
        form.reject();
    });
    EXPECT_TRUE(platform::click(result, QStringLiteral("B_ToCooling")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_DOUBLE_EQ(k.lengte, 4.0);
    EXPECT_EQ(k.apartberekend, 1235);
    EXPECT_EQ(k.aantal_computer + k.aantal_FO3 + k.aantal_hulprelais, 0);
    EXPECT_FALSE(k.signaallamp);
    EXPECT_DOUBLE_EQ(k.hoogte, 2.2);
    EXPECT_EQ(k.kasttemp, 35);
    result.hide();
}

} // namespace
} // namespace velmo::shell

namespace velmo::shell {
namespace {

// A network run fed by the station says first what it changes there and asks. Coupled on a
// typed 500 kW, the first run would only grow the station's unit (the list has no load yet; the
// coupling set the load and efficiency to 100 %); No leaves everything as it was. The run after
// it takes the list's 179 kW as the result window's transfer does (the station's own losses
// divided out, whole kW), and the unit follows that load; a station that needs no change runs
// without a question, and its size check takes the list's load with the losses it holds. A New
// forgets the list's load.
TEST_F(ListCalculationPath, ACoupledRunSaysWhatItChangesInTheStationAndAsks)
{
    list::Tvelmou5_form &window = open();
    for (int r = 2; r <= 7; ++r)
        add_row(r, QStringLiteral("H-%1").arg(r), r < 7 ? QStringLiteral("30") : QStringLiteral("25"), QStringLiteral("V"),
                QStringLiteral("30"));
    model::DataModel &m = model::data_model();
    model::project_globals().trafoform_trafo_is_actief = 1;
    menu_item("MNU_Trafo_berekening")->trigger();
    transformer::Tvelmou3_form &station = transformer::velmou3_form();
    test::type_into(station, "E_kw", QStringLiteral("500"));
    ASSERT_EQ(m.basis_geg_trafo.kW, 500);
    {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(station, QStringLiteral("B_calculate")));
        platform::install_interaction(scripted);
    }
    ASSERT_EQ(m.rail.kVA_trafo, 630) << "500 kW at the average load and efficiency typed";
    user->answer_message(platform::ResultFirst, QStringLiteral("stays 500 kW as entered, with the average load (80 %)"));
    ASSERT_TRUE(platform::click(station, QStringLiteral("B_connect_trafo_met_netwerk")));
    user.verify_done();
    ASSERT_TRUE(model::program_state().trafomodule_verbonden_netwerk);
    const int typed_load = m.rail.gemiddelde_load_werktuigen, typed_efficiency = m.rail.gemiddeld_rendement_motoren;
    ASSERT_EQ(typed_load, 80) << "the typed power keeps the factors it was typed with";

    model::zet_getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5, 1);
    const auto network = [&](std::optional<int> answer, const QString &question) {
        if (answer)
            user->answer_message(*answer, question);
        const bool runs = !answer || *answer == platform::ResultFirst;
        platform::ModalDriver driver;
        if (runs)
            driver.expect(QStringLiteral("vqmlistbox_form"), [](platform::Form &form) { form.reject(); });
        EXPECT_TRUE(platform::click(window, QStringLiteral("BB_bereken_velmolijst_netwerk")));
        wait_for_run();
        EXPECT_EQ(driver.pending(), 0);
        user.verify_done();
    };
    // The first run has no load of the list: the station stays as typed (630 kVA, never grown to
    // 800 kVA from the typed power at factors it was not typed with), and nothing is asked.
    network(std::nullopt, {});
    EXPECT_EQ(m.basis_geg_trafo.kW, 500);
    EXPECT_EQ(m.rail.kVA_trafo, 630);
    EXPECT_EQ(m.rail.gemiddelde_load_werktuigen, typed_load);
    EXPECT_EQ(m.rail.gemiddeld_rendement_motoren, typed_efficiency);
    ASSERT_EQ(list::overdrachtswaarden().totaal_kw, 179);

    const double f = transformer::bereken_verliezen_voor_berekening_trafo(m.rail, true);
    ASSERT_GT(f, 1);
    const double kw = std::ceil(179 / f);
    const double cosphi = list::overdrachtswaarden().arbeidsfactor / 100.0;
    const QString takes = QStringLiteral("power 500 kW → %1 kW (the load of the zuded list's last calculation, 179 kW,").arg(kw);
    // No (the last button, after "Keep transformer" of the 630 kVA unit) leaves the station as
    // it was and calculates nothing.
    network(platform::ResultThird, takes);
    EXPECT_EQ(m.basis_geg_trafo.kW, 500);
    EXPECT_EQ(m.rail.kVA_trafo, 630);
    EXPECT_EQ(m.rail.gemiddelde_load_werktuigen, typed_load);
    user->clear_records();
    network(platform::ResultFirst, takes);
    ASSERT_FALSE(user->messages().empty());
    const QString asked = user->messages().front().line1;
    EXPECT_TRUE(asked.endsWith(QStringLiteral("transformer 630 kVA → %1 kVA.").arg(m.rail.kVA_trafo))) << asked.toStdString();
    EXPECT_EQ(m.basis_geg_trafo.kW, kw);
    EXPECT_EQ(m.rail.gemiddelde_load_werktuigen, 100) << "the list's load comes with its own load and efficiency";
    menu_item("MNU_Trafo_berekening")->trigger();
    EXPECT_EQ(station.find<QLineEdit>(QStringLiteral("E_kw"))->text(), QString::number(kw));
    // The unit carries the list's load (179 kW at its power factor) and is smaller than the 630 kVA
    // the typed power asked.
    const double kva = m.rail.kVA_trafo;
    EXPECT_GE(kva * cosphi, 179);
    EXPECT_LT(kva, 630);

    // On the smaller unit the list's cables carry a little more: the power follows, the unit stays;
    // then the station is the list's and the run asks nothing.
    const int load = list::overdrachtswaarden().totaal_kw;
    ASSERT_GE(load, 179);
    if (load != 179) {
        network(platform::ResultFirst, QStringLiteral("power %1 kW → %2 kW (the load of the zuded list's last calculation, %3 kW,")
                                           .arg(kw).arg(std::ceil(load / f)).arg(load));
        EXPECT_EQ(m.rail.kVA_trafo, kva);
    }
    const double taken = m.basis_geg_trafo.kW;
    network(std::nullopt, {});
    EXPECT_EQ(m.basis_geg_trafo.kW, taken) << "nothing to ask";
    EXPECT_EQ(m.rail.kVA_trafo, kva);

    // A New project's station is offered no load of the list before it.
    new_through_the_menu();
    user.verify_done();
    EXPECT_EQ(list::overdrachtswaarden().totaal_kw, 0);

    model::program_state().trafomodule_verbonden_netwerk = false;
    transformer::release_velmou3_form();
    model::reset_project_globals();
}

}  // namespace
}  // namespace velmo::shell
