#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "platform/recording_desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/system_printer_canvas.h"
#include "print/ui/report_print.h"
#include "services/language.h"
#include "services/note_pads.h"
#include "services/program_state.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "support/pdf_layout.h"
#include "support/pdf_text.h"
#include "support/scripted.h"
#include "support/kept_new_project.h"
#include "support/child_process.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::print {
namespace {

using test::pdf_text;

int pdf_pages(const QString &file)
{
    const test::ChildOutput tool = test::run_child(QStringLiteral("pdfinfo"), {file}, 30000);
    EXPECT_TRUE(tool.finished);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(tool.out));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The size number of `mm2` in the active series.
int size_number(double mm2)
{
    const auto &sizes = model::conductor_tables().sizes;
    for (int nr = 1; nr <= sizes.doorsneden_aantal; ++nr)
        if (sizes.mm2AWG[nr] == mm2)
            return nr;
    return 0;
}

// First list type of copper with XLPE insulation.
int copper_xlpe_row()
{
    for (int row = 9; row <= model::velmotypen_aantal; ++row) {
        const QString text = model::velmotypen()[row].omschr[1];
        if (text.contains(QLatin1String("XLPE"), Qt::CaseInsensitive) &&
            text.contains(QLatin1String("Cu"), Qt::CaseSensitive))
            return row;
    }
    return 0;
}

// The user picks the print language in the print-job dialog (its position in the list of
// offered languages, Dutch first) and presses Next.
void print_in(platform::ModalDriver &driver, int position)
{
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [position](platform::Form &form) {
        form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(position);
        platform::click(form, QStringLiteral("B_next"));
    });
}

class SingleZudedReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::fresh_shipped_new_project());
        ASSERT_TRUE(folder.isValid());
        services::projekt_filepath = folder.path();
        services::projekt_filenaam = QStringLiteral("feeder");
        services::taal_van_de_printer = 1;
        previous_desktop = platform::install_desktop(&desktop);

        // A 50 kW heater at 400 V three-phase: I = 50000 / (sqrt(3) x 400) = 72.2 A, on 50 m of
        // copper XLPE 16 mm2 (IEC 60364-5-52, method C: 100 A) behind an 80 A device.
        model::DataModel &dm = model::data_model();
        model::lijst1 &b = dm.basis_geg_afgaand;
        b.tag_nr = QStringLiteral("H-101");
        b.kast_naam = QStringLiteral("MCC-1");
        b.acdc_is_ac = true;
        b.fasen_is_3 = true;
        b.Unet = 400;
        b.freq = 50;
        b.kW = 50;
        b.nom_stroom = 72.2;
        model::lijst2 &k = dm.zlk_afgaand;
        const int row = copper_xlpe_row();
        ASSERT_GT(row, 0);
        k.velmotype_volgnr = row;
        k.doorsnedenr = size_number(16);
        ASSERT_GT(k.doorsnedenr, 0);
        k.parallel = 1;
        k.lengte = 50;
        k.dubbele_legwijze = false;
        k.du_over_velmo = 1.6;
        dm.schakeling_afgaand.circuit = 51;  // a static load
        dm.schakeling_afgaand.zekering = 80;
        services::font_printer_default = QStringLiteral("Courier New");  // as the program's start sets it
    }
    void TearDown() override
    {
        platform::install_desktop(previous_desktop);
        services::notitieblok1().clear();
        model::data_model().printinfo.print_toelichting1 = false;
    }

    QTemporaryDir folder;
    platform::RecordingDesktop desktop;
    platform::Desktop *previous_desktop = nullptr;
};

TEST_F(SingleZudedReport, StandardFeederPrintsToPdfWithItsResults)
{
    // The schema and the explanation note each begin a continuation page.
    QStringList note;
    for (int i = 1; i <= 30; ++i)
        note << QStringLiteral("Explanation line %1").arg(i);
    services::notitieblok1().set_regels(note);
    model::data_model().printinfo.print_toelichting1 = true;
    services::taal = 0;

    test::ScriptedScope user;
    platform::ModalDriver driver;
    print_in(driver, 1);
    // The user is told where the report went, and opens it from there.
    user->answer_message(platform::ResultFirst, folder.filePath(QStringLiteral("feeder_zuded.pdf")));
    const QString file = afdrukken_velmo_afgaand(nullptr);
    EXPECT_EQ(services::taal, 0);  // the interface language is back
    ASSERT_EQ(file, folder.filePath(QStringLiteral("feeder_zuded.pdf")));
    const QString text = pdf_text(file);
    EXPECT_TRUE(text.contains(QStringLiteral("CABLECALCULATION"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SUMMARY")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tag number : H-101")));
    EXPECT_TRUE(text.contains(QStringLiteral("Connected to switchboard : MCC-1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Design current : 72 A")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Cross Section : \\S*16 mm²"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Length of route : 50 m")));
    EXPECT_TRUE(text.contains(QStringLiteral("Protection device size : 80 A")));
    EXPECT_TRUE(text.contains(QStringLiteral("FEEDING POINT")));
    EXPECT_TRUE(text.contains(QStringLiteral("Voltage : 3x400 [VAC]")));
    EXPECT_TRUE(text.contains(QStringLiteral("Frequency : 50 [Hz]")));
    EXPECT_TRUE(text.contains(QStringLiteral("Explanation line 30")));
    // The sections in the report's order: supply, earthing, the load (no motor blocks for a
    // heater), the earthing cross-sections, then the schema.
    const qsizetype feeding = text.indexOf(QStringLiteral("FEEDING POINT"));
    const qsizetype earthing = text.indexOf(QStringLiteral("EARTHING - PROTECTION"));
    const qsizetype sections = text.indexOf(QStringLiteral("EARTHING CROSS SECTIONS (minimum, assuming this connection)"));
    const qsizetype schema = text.indexOf(QStringLiteral("SCHEMA"));
    EXPECT_LT(feeding, earthing);
    EXPECT_LT(earthing, sections);
    EXPECT_LT(sections, schema);
    EXPECT_FALSE(text.contains(QStringLiteral("MOTORDATA")));
    const qsizetype load = text.indexOf(QStringLiteral("\nLOAD\n"));
    EXPECT_LT(earthing, load);
    EXPECT_LT(load, sections);
    EXPECT_TRUE(text.contains(QStringLiteral("Current : 72 [A]")));
    EXPECT_TRUE(text.contains(QStringLiteral("Bonding conductor : 6 [mm²] Cu")));
    EXPECT_TRUE(text.contains(QStringLiteral("SCHEMA")));
    EXPECT_TRUE(text.contains(QStringLiteral("═════╧═════════════════════════ 400 V")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("/──── \\S*16 mm² \\(.*XLPE.*\\)"))));
    EXPECT_TRUE(text.contains(QStringLiteral("│ 50 m")));
    EXPECT_TRUE(text.contains(QStringLiteral("50[kW]")));
    EXPECT_TRUE(text.contains(QStringLiteral(" page 2")));
    EXPECT_TRUE(text.contains(QStringLiteral(" page 3")));
    EXPECT_TRUE(text.contains(QStringLiteral(" page 4")));
    EXPECT_TRUE(text.contains(QStringLiteral(" page 6")));
    EXPECT_FALSE(text.contains(QStringLiteral(" page 7")));
    EXPECT_EQ(pdf_pages(file), 6) << text.toStdString();
    ASSERT_EQ(desktop.opened().size(), 1);
    EXPECT_EQ(desktop.opened()[0].toLocalFile(), file);
    ASSERT_FALSE(user->messages().empty());
    EXPECT_TRUE(user->messages().back().line1.startsWith(QStringLiteral("Het rapport is opgeslagen als PDF-bestand")));
}

TEST_F(SingleZudedReport, OnlyACoupledZudedPrintsTheStationAboveItsMainBoard)
{
    test::ScriptedScope user;
    for (const bool coupled : {false, true}) {
        SCOPED_TRACE(coupled ? "coupled" : "own supply");
        model::program_state().trafomodule_verbonden_afgaand = coupled;
        model::data_model().zlk_trafo.doorsnedenr = 20;  // the station as a calculation leaves it
        platform::ModalDriver driver;
        print_in(driver, 1);
        // The coupled zuded itself was never calculated: its feeding point has no peak to work
        // out (it once asked for a peak factor of a loop without impedance).
        user->answer_message(platform::ResultSecond, QStringLiteral("PDF"));
        const QString file = afdrukken_velmo_afgaand(nullptr);
        ASSERT_FALSE(file.isEmpty());
        const QString text = pdf_text(file);
        EXPECT_EQ(text.contains(QStringLiteral("SCHEMATICAL")), coupled) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Mainswitchboard 400 V")), coupled);
        EXPECT_EQ(text.contains(QStringLiteral("═════╧═════════════════════════ 400 V")), !coupled);
        // The zuded and its load follow the supply either way.
        EXPECT_TRUE(text.contains(QStringLiteral("│ 50 m")));
    }
    model::program_state().trafomodule_verbonden_afgaand = false;
}

// Read back from the PDF, in Dutch, English and German, fed by the station and on its own
// supply: every line stands inside the page's right margin and no page ends with a heading or a
// label whose figures open the next page. This heater's device block falls at no page's foot;
// the New's circuit fed by the station, whose block did ("PROTECTION DEVICE … Type : Knife fuse
// gG" there, its rated current on the next), is printed from the windows in print_scale.
TEST_F(SingleZudedReport, EveryPrintedLineStandsWithItsLabelInsideThePage)
{
    test::ScriptedScope user;
    for (const bool coupled : {true, false}) {
        model::program_state().trafomodule_verbonden_afgaand = coupled;
        model::data_model().zlk_trafo.doorsnedenr = 20;
        for (const int position : {0, 1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1, language %2").arg(coupled ? "coupled" : "own supply").arg(position).toStdString());
            platform::ModalDriver driver;
            print_in(driver, position);
            user->answer_message(platform::ResultSecond, QString());
            const QString file = afdrukken_velmo_afgaand(nullptr);
            ASSERT_FALSE(file.isEmpty());
            const QStringList faults = test::pdf_layout_faults(file);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            QFile::remove(file);
        }
    }
    model::program_state().trafomodule_verbonden_afgaand = false;
}

TEST_F(SingleZudedReport, ExistingReportIsKeptAndTheNewOneWrittenBesideIt)
{
    const QString existing = folder.filePath(QStringLiteral("feeder_zuded.pdf"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's own document");
    }
    services::write_to_registry(services::keyname_registry_tbv_generalsettings,
                                QStringLiteral("printer2pdf_meteenopenen"), QStringLiteral("true"));
    test::ScriptedScope user;
    platform::ModalDriver driver;
    print_in(driver, 1);
    const QString file = afdrukken_velmo_afgaand(nullptr);
    EXPECT_EQ(file, folder.filePath(QStringLiteral("feeder_zuded (2).pdf")));
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's own document"));
    EXPECT_EQ(pdf_pages(file), 5);  // the report on four pages and its schema
    ASSERT_EQ(desktop.opened().size(), 1);
    EXPECT_EQ(desktop.opened()[0].toLocalFile(), file);
    services::write_to_registry(services::keyname_registry_tbv_generalsettings,
                                QStringLiteral("printer2pdf_meteenopenen"), QStringLiteral("FALSE"));
}

TEST_F(SingleZudedReport, DutchPrintUsesDutchLabelsAndDecimalComma)
{
    services::taal = 1;
    test::ScriptedScope user;
    platform::ModalDriver driver;
    print_in(driver, 0);
    // Told in the interface language; OK leaves the report where it is.
    user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved as a PDF file:"));
    const QString file = afdrukken_velmo_afgaand(nullptr);
    ASSERT_EQ(file, folder.filePath(QStringLiteral("feeder_velmo.pdf")));
    EXPECT_TRUE(desktop.opened().isEmpty());
    const QString text = pdf_text(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Ontwerpstroom : 72 A"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Beveiliging nominale waarde : 80 A")));
    EXPECT_TRUE(text.contains(QStringLiteral("Spanningsverlies : 1,6 %")));
    EXPECT_TRUE(text.contains(QStringLiteral("VOEDINGSPUNT")));
    EXPECT_EQ(services::taal, 1);
    EXPECT_EQ(services::taal_van_de_printer, 0);
}

TEST_F(SingleZudedReport, FireClassRetentionAndExplosionZoneAreReportedInTheirPlace)
{
    // A Dutch office zuded beside a protected escape route, 90 minutes of function retention
    // at 30 °C and an explosion-hazard zone of temperature class T3.
    model::lijst2 &k = model::data_model().zlk_afgaand;
    k.brandklassen = {};
    k.brandklassen.printen = true;
    k.brandklassen.land = 0;
    k.brandklassen.Gebruiksfunctie = 10;
    k.brandklassen.Grenswaarden = 1;
    k.brandklassen.Vrijgesteld = 1;
    k.is_fb = 90;
    k.temp_amb = 30;
    k.fb_spanningsverlieshandhaventijdensbrand = true;
    k.fb_kortsluitlengtehandhaventijdensbrand = true;
    k.fb_deel = 25;
    k.EX_ja = true;
    k.EX_Tnr = 3;
    services::taal = 1;
    test::ScriptedScope user;
    platform::ModalDriver driver;
    print_in(driver, 1);
    user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved as a PDF file:"));
    const QString file = afdrukken_velmo_afgaand(nullptr);
    ASSERT_FALSE(file.isEmpty());
    const QString text = pdf_text(file);
    EXPECT_TRUE(text.contains(QStringLiteral("FIRE AND SMOKE CLASS"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Gebruiksfunctie : 6. Kantoorfunctie")));
    EXPECT_TRUE(text.contains(QStringLiteral("Vrijgesteld : ja omdat <10%")));
    EXPECT_TRUE(text.contains(QStringLiteral("Calculated fire- and smoke class : Dca s2 d2 a3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Fire duration : 90 [min]")));
    EXPECT_TRUE(text.contains(QStringLiteral("Max. fire ambient temperature : 910 °C")));
    EXPECT_TRUE(text.contains(QStringLiteral("Temperature class : T3")));
    // After the load and before the earthing cross-sections, as the report orders them.
    const qsizetype load = text.indexOf(QStringLiteral("\nLOAD\n"));
    const qsizetype fire = text.indexOf(QStringLiteral("FIRE AND SMOKE CLASS"));
    const qsizetype retention = text.indexOf(QStringLiteral("FUNCTIONAL PRESERVATION"));
    const qsizetype ex = text.indexOf(QStringLiteral("Temperature class"));
    const qsizetype sections = text.indexOf(QStringLiteral("EARTHING CROSS SECTIONS"));
    EXPECT_LT(load, fire);
    EXPECT_LT(fire, retention);
    EXPECT_LT(retention, ex);
    EXPECT_LT(ex, sections);
}

TEST_F(SingleZudedReport, StopInTheDialogPrintsNothingButKeepsTheEditedProjectData)
{
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [](platform::Form &form) {
        form.find<QLineEdit>(QStringLiteral("E_projektname"))->setText(QStringLiteral("Harbour pumps"));
        form.find<QLineEdit>(QStringLiteral("E_tagnr"))->setText(QStringLiteral("H-102"));
        platform::click(form, QStringLiteral("B_back"));
    });
    EXPECT_TRUE(afdrukken_velmo_afgaand(nullptr).isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(model::data_model().printinfo.projektnaam, QStringLiteral("Harbour pumps"));
    EXPECT_EQ(model::data_model().basis_geg_afgaand.tag_nr, QStringLiteral("H-102"));
}

TEST_F(SingleZudedReport, FolderThatTakesNoFileIsToldAndNothingCountsAsPrinted)
{
    services::projekt_filepath = folder.filePath(QStringLiteral("gone/deeper"));
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("Printing stopped"));
    platform::ModalDriver driver;
    print_in(driver, 1);
    EXPECT_TRUE(afdrukken_velmo_afgaand(nullptr).isEmpty());
    EXPECT_TRUE(desktop.opened().isEmpty());
}

TEST_F(SingleZudedReport, FileNameButtonPutsTheComposedPdfNameOnTheClipboard)
{
    services::projekt_filenaam = QStringLiteral("feeder.PDF");  // loses its ending first
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [](platform::Form &form) {
        form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(2);  // German
        platform::click(form, QStringLiteral("B_filename2clipboard"));
        platform::click(form, QStringLiteral("B_back"));
    });
    afdrukken_velmo_afgaand(nullptr);
    EXPECT_EQ(desktop.clipboard_text(), folder.filePath(QStringLiteral("feeder_Velmo")));
}

TEST_F(SingleZudedReport, DialogOffersOnlyTheLanguagesTheReportPrints)
{
    services::taal_van_de_printer = 5;
    services::taal = 2;
    platform::ModalDriver driver;
    QStringList offered;
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [&offered](platform::Form &form) {
        auto *list = form.find<QComboBox>(QStringLiteral("CbB_printertaal"));
        for (int i = 0; i < list->count(); ++i)
            offered << list->itemText(i);
        EXPECT_EQ(list->currentIndex(), 2);  // a language not offered becomes the interface one
        platform::click(form, QStringLiteral("B_back"));
    });
    afdrukken_velmo_afgaand(nullptr);
    EXPECT_EQ(offered.size(), 5);
    EXPECT_EQ(services::taal_van_de_printer, 2);
}

// Where a printer is installed the print dialog comes after the print-job dialog: cancelling it
// prints nothing and tells nothing; keeping its PDF choice, under a name of the user's own,
// gives the very pages the report has without a printer.
TEST_F(SingleZudedReport, PrintDialogCancelledPrintsNothingAndItsPdfChoiceGivesTheSamePages)
{
    struct PrinterDialogScope {
        ~PrinterDialogScope() { set_printer_dialog({}); }
    } restore;
    services::taal = 1;
    const QString plain = folder.filePath(QStringLiteral("feeder_zuded.pdf"));
    {
        test::ScriptedScope user;
        platform::ModalDriver driver;
        print_in(driver, 1);
        user->answer_message(platform::ResultSecond, plain);
        ASSERT_EQ(afdrukken_velmo_afgaand(nullptr), plain) << "without a printer the PDF is written at once";
    }

    int asked = 0;
    set_printer_dialog([&asked](platform::SystemPrinterCanvas &) {
        ++asked;
        return false;
    });
    {
        test::ScriptedScope user;
        platform::ModalDriver driver;
        print_in(driver, 1);
        EXPECT_TRUE(afdrukken_velmo_afgaand(nullptr).isEmpty());
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("feeder_zuded.pdf")});

    // The first report moves aside, so that the report's own name is free again.
    const QString reference = folder.filePath(QStringLiteral("reference.pdf"));
    ASSERT_TRUE(QFile::rename(plain, reference));
    const QString chosen = folder.filePath(QStringLiteral("chosen in the dialog.pdf"));
    QString offered;
    set_printer_dialog([&](platform::SystemPrinterCanvas &canvas) {
        offered = canvas.printer().outputFileName();
        canvas.set_output_file(chosen);
        return true;
    });
    {
        test::ScriptedScope user;
        platform::ModalDriver driver;
        print_in(driver, 1);
        user->answer_message(platform::ResultSecond, chosen);
        EXPECT_EQ(afdrukken_velmo_afgaand(nullptr), chosen);
    }
    EXPECT_EQ(offered, plain) << "the report's own PDF is the dialog's first choice";
    EXPECT_FALSE(QFile::exists(plain));
    ASSERT_GT(pdf_pages(reference), 0);
    EXPECT_EQ(pdf_pages(chosen), pdf_pages(reference));
    QString expected = test::pdf_text(reference, false);
    QString printed = test::pdf_text(chosen, false);
    // The print time in the header has moved on.
    const QRegularExpression time(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
    expected.replace(time, QStringLiteral("hh:mm"));
    printed.replace(time, QStringLiteral("hh:mm"));
    EXPECT_EQ(printed.toStdString(), expected.toStdString());
}

} // namespace
} // namespace velmo::print
