// The list window's outputs through its own controls: the I/O list button from the template's
// copy into the project's folder to the CSV file beside the project, and the consumer list from
// the list-print popup to its PDF, which leaves the list not calculated.
#include "list/reader/list_fixture.h"

#include "files/csv_fields.h"
#include "list/calculation/list_calculation.h"
#include "list/run/list_zuded_run.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "services/number_text.h"
#include "list/ui/Velmou53_form.h"
#include "list/ui/velmou5_form.h"
#include "platform/desktop.h"
#include "platform/recording_desktop.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/system_printer_canvas.h"
#include "print/ui/report_print.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "support/pdf_text.h"
#include "support/user_input.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace velmo::list {
namespace {

using platform::Form;

class ListOutputsWindow : public fixtures::ListProject {
protected:
    void SetUp() override
    {
        ListProject::SetUp();
        ASSERT_TRUE(folder.isValid());
        services::versie_nummer = 761;
        services::projekt_filepath = folder.path();
        services::projekt_filenaam = QStringLiteral("plant");
        files::csv_settings().quotes = false;
        files::CSV_seperator = QLatin1Char(';');
        row(1, "P-101", "DOL", "11", {{kolom::omschrijving, "Feed pump"}});
        row(2, "P-102", "DOL", "11", {{kolom::omschrijving, "Spare pump"}, {kolom::bus, "1"}});
        previous_desktop = platform::install_desktop(&desktop);
        // As the program starts: the list calculation's evaluator, which the power roll-up uses.
        installeer_list_calculation();
        model::program_state().hierarchie_tonen_na_berekening = false;
    }
    void TearDown() override
    {
        platform::install_desktop(previous_desktop);
        print::set_printer_dialog({});
        if (Tvelmou5_form *window = velmou5_form_if_made())
            delete window;
    }
    static void next(Form &job) { platform::click(job, QStringLiteral("B_next")); }
    QString project_file(const char *name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    platform::RecordingDesktop desktop;
    platform::Desktop *previous_desktop = nullptr;
};

TEST_F(ListOutputsWindow, TheIoButtonCopiesTheTemplateAndWritesTheListBesideTheProject)
{
    Tvelmou5_form &window = velmou5_form();
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("For the I/O occupation per typical see the file:"));
    user->answer_message(platform::ResultFirst, QStringLiteral("The I/O list is created as a CSV file:"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), next);
    window.require<QPushButton>(QStringLiteral("B_iolijst"))->click();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(QFile::exists(project_file("IO-typicals_EN.txt")));
    QFile csv(project_file("plant_IO-list.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(csv.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.contains(QStringLiteral("P-101;Feed pump;MCC1;DI;;Running feedback;")));
    EXPECT_TRUE(lines.contains(QStringLiteral("P-102;Spare pump;MCC1;;DO;Start command;")));
    EXPECT_TRUE(lines.contains(QStringLiteral(";;DI:;3")));
    EXPECT_TRUE(lines.contains(QStringLiteral(";;DI:;;3")));
    EXPECT_TRUE(desktop.opened().isEmpty());
    EXPECT_TRUE(window.require<QPushButton>(QStringLiteral("B_iolijst"))->isEnabled());
}

TEST_F(ListOutputsWindow, AStopInTheWalkKeepsTheLinesWrittenWithoutTotalsOrClosingMessage)
{
    cell(3, kolom::tag) = QStringLiteral("T-3");
    cell(3, kolom::kw) = QStringLiteral("3");
    Tvelmou5_form &window = velmou5_form();
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("For the I/O occupation per typical see the file:"));
    user->answer_message(platform::ResultThird, QStringLiteral("not filled"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), next);
    window.require<QPushButton>(QStringLiteral("B_iolijst"))->click();
    QFile csv(project_file("plant_IO-list.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(csv.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("P-102;Spare pump;MCC1;;DO;Start command;")));
    EXPECT_FALSE(text.contains(QStringLiteral("TOTAL")));
}

TEST_F(ListOutputsWindow, OpenTypicalOpensTheProjectsTemplateAndMakesNoList)
{
    services::taal = 2;
    Tvelmou5_form &window = velmou5_form();
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("IO-typicals_DE.txt"));
    window.require<QPushButton>(QStringLiteral("B_iolijst"))->click();
    ASSERT_EQ(desktop.opened().size(), 1);
    EXPECT_EQ(desktop.opened().first().toLocalFile(), project_file("IO-typicals_DE.txt"));
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.csv")}).isEmpty());
    EXPECT_EQ(services::taal, 2);
}

TEST_F(ListOutputsWindow, AnUnsavedProjectIsOfferedForSavingAndTheRunStopsWithoutIt)
{
    services::projekt_filenaam = QStringLiteral("noname");
    Tvelmou5_form &window = velmou5_form();
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("The project has not been saved yet"));
    window.require<QPushButton>(QStringLiteral("B_iolijst"))->click();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ListOutputsWindow, TheConsumerListFromThePrintPopupGoesToItsPdfAndLeavesTheListNotCalculated)
{
    Tvelmou5_form &window = velmou5_form();
    // As after a list calculation.
    window.bereken_knoppen_visible_u5(false, true, true, true, true, true);
    auto *inspection = window.require<QAction>(QStringLiteral("PMNU_Inspectielijst"));
    ASSERT_TRUE(inspection->isEnabled());
    print::set_printer_dialog([](platform::SystemPrinterCanvas &) { return true; });
    services::font_printer_default = QStringLiteral("DejaVu Sans Mono");
    // The roll-up's notices on the rows are the calculation's, not the list's.
    for (int f = 0; f < model::notice_flag_count(); ++f)
        model::zet_getoond(model::notice_flag_at(f), 1);
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("plant_consumerlist.pdf"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), next);
    window.require<QAction>(QStringLiteral("PMNU_Verbruikerslijst"))->trigger();
    EXPECT_EQ(driver.pending(), 0);
    const QString text = test::pdf_text(project_file("plant_consumerlist.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("CONSUMERS LIST"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("P-101 Feed pump 11 ,85 3x400 MCC1 DOL")));
    EXPECT_FALSE(inspection->isEnabled());
    EXPECT_TRUE(window.velmolijst_is_berekend() == false);
    EXPECT_EQ(window.status(1), QStringLiteral("Consumerslist printed"));
}

TEST_F(ListOutputsWindow, TheInspectionListAfterACalculationShowsWhatItFoundForEachRow)
{
    Tvelmou5_form &window = velmou5_form();
    auto *inspection = window.require<QAction>(QStringLiteral("PMNU_Inspectielijst"));
    EXPECT_FALSE(inspection->isEnabled());
    for (int f = 0; f < model::notice_flag_count(); ++f)
        model::zet_getoond(model::notice_flag_at(f), 1);
    services::font_printer_default = QStringLiteral("DejaVu Sans Mono");
    list_zuded_run() = {};
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral("(2 filled lines)"));
        bereken_velmolijst(true, false);
    }
    ASSERT_TRUE(inspection->isEnabled()) << "a calculated list offers the inspection list";
    ASSERT_TRUE(Velmou53_form_if_made() && Velmou53_form_if_made()->isVisible());
    const model::lijst5 &device = std::as_const(model::data_model().schakeling_grid)[1];
    const model::lijst1 &base = std::as_const(model::data_model().basis_geg_grid)[1];
    ASSERT_GT(device.zekering, 0);
    print::set_printer_dialog([](platform::SystemPrinterCanvas &) { return true; });
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("plant_inspectionlist.pdf"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), next);
    inspection->trigger();
    EXPECT_EQ(driver.pending(), 0);
    const QString text = test::pdf_text(project_file("plant_inspectionlist.pdf"));
    const QString rating = services::double_to_label(device.zekering, false, false, 0, 0);
    // The largest current rounded up at its last figure: never printed below it.
    const QString ik = services::double_to_label_naar_boven(base.kortsluitstroom_max / 1000, false, 0, 0);
    EXPECT_TRUE(text.contains(QStringLiteral("│P-101 │MCC1 │")));
    const qsizetype at = text.indexOf(QStringLiteral("│P-101 │MCC1 │"));
    const QString line = text.mid(at, text.indexOf(QLatin1Char('\n'), at) - at);
    EXPECT_TRUE(line.contains(QLatin1Char(' ') + rating + QLatin1Char(' '))) << line.toStdString() << " / " << rating.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("│ ") + ik + QLatin1Char(' '))) << line.toStdString() << " / " << ik.toStdString();
    EXPECT_FALSE(inspection->isEnabled()) << "the list is to be calculated again before the next one";
    ASSERT_NE(Velmou53_form_if_made(), nullptr);
    EXPECT_FALSE(Velmou53_form_if_made()->isVisible()) << "the result window no longer stands for the list";
}

} // namespace
} // namespace velmo::list
