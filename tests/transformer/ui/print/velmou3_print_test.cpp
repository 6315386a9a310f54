// The transformer window's Print as a user runs it: the station is checked and calculated, the
// print-job dialog asks the language, and the station report is written as a PDF beside the
// project; afterwards the window shows its results again in the interface language.
#include "transformer/station_fixture.h"

#include "model/project_globals.h"
#include "platform/recording_desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "services/number_text.h"
#include "services/startup_state.h"
#include "support/pdf_layout.h"
#include "support/pdf_text.h"
#include "transformer/station_results.h"
#include "transformer/ui/velmou3_form.h"
#include "support/child_process.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace velmo::transformer::fixtures {
namespace {

int pdf_page_count(const QString &file)
{
    const test::ChildOutput tool = test::run_child(QStringLiteral("pdfinfo"), {file}, 30000);
    EXPECT_TRUE(tool.finished);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(tool.out));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Two 630 kVA transformers at 10 kV / 400 V behind a 500 MVA network with the medium-voltage
// zuded in use, and one 200 kVA generator on the main board.
class StationPrint : public StationProject {
protected:
    void SetUp() override
    {
        StationProject::SetUp();
        ASSERT_TRUE(folder.isValid());
        services::projekt_filepath = folder.path();
        services::projekt_filenaam = QStringLiteral("harbour");
        services::font_printer_default = QStringLiteral("Courier New");  // as the program's start sets it
        previous_desktop = platform::install_desktop(&desktop);
        station({630, 4, 6500}, 10000, 500, 250, 2);
        common_zuded_of_two_units();
        model::ProjectGlobals &g = model::project_globals();
        g.trafoform_MS_is_actief = 1;
        g.trafoform_trafo_is_actief = 1;
        g.trafoform_generator_is_actief = 1;
        model::DataModel &dm = model::data_model();
        dm.rail.kVA_generator[1] = 200;
        for (int k = 2; k <= model::max_generator; ++k)
            dm.rail.kVA_generator[k] = 0;
        // The generator's zuded as a generator calculation leaves it.
        dm.zlk_generator[1].doorsnedenr = 10;
        dm.zlk_generator[1].parallel = 1;
        // The generator's short-circuit length check is switched off, as an engineer does for a
        // set this small: 200 kVA cannot trip a 315 A breaker magnetically.
        for (int k = 1; k <= model::max_generator; ++k)
            dm.basis_geg_generator[k].doeGeenKortsluitberekening = true;
        for (int i = 0; i < model::notice_flag_count(); ++i) {
            const model::NoticeFlag flag = model::notice_flag_at(i);
            for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
                model::niet_meer_tonen(flag, e);
        }
        start_trafo(true, false);
        // The first medium-voltage sizing lifts the zuded's limit to the low-voltage standard;
        // calculated once here, the prints below ask nothing more.
        user->answer_message(1, QStringLiteral("limited to the IEC 60364"));
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
        ASSERT_EQ(user->pending(), 0);
        user->clear_records();
    }
    void TearDown() override
    {
        release_velmou3_form();
        platform::install_desktop(previous_desktop);
        StationProject::TearDown();
    }
    static Tvelmou3_form &window() { return velmou3_form(); }
    QStringList pdfs() const { return QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }

    // The user chooses the print language at `position` (Dutch first) and presses Next.
    static void print_in(platform::ModalDriver &driver, int position)
    {
        driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [position](platform::Form &form) {
            form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(position);
            platform::click(form, QStringLiteral("B_next"));
        });
    }

    QTemporaryDir folder;
    platform::RecordingDesktop desktop;
    platform::Desktop *previous_desktop = nullptr;
};

TEST_F(StationPrint, ReportOfTwoTransformersAndAGeneratorIsWrittenAsPdf)
{
    platform::ModalDriver driver;
    print_in(driver, 1);
    user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved as a PDF file"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
    EXPECT_EQ(driver.pending(), 0);
    const QString file = folder.filePath(QStringLiteral("harbour_transformer.pdf"));
    ASSERT_EQ(pdfs(), QStringList{QStringLiteral("harbour_transformer.pdf")});
    const QString text = test::pdf_text(file);
    const model::DataModel &dm = model::data_model();
    ASSERT_GT(dm.rail.Ik, 0);
    EXPECT_TRUE(text.contains(QStringLiteral("Table of contents"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("√ Transformers, ")));
    EXPECT_TRUE(text.contains(QStringLiteral("√ Generator")));
    EXPECT_FALSE(text.contains(QStringLiteral("√ Generators")));
    EXPECT_TRUE(text.contains(QStringLiteral("- Generators sub distributor")));
    EXPECT_TRUE(text.contains(QStringLiteral("Chosen transformer : 630 [kVA]")));
    EXPECT_TRUE(text.contains(QStringLiteral("Number of transformers : 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Generator power nr 1 : 200 [kVA]")));
    EXPECT_TRUE(text.contains(QStringLiteral("Current : ") +
                              QString::number(qint64(std::nearbyint(dm.basis_geg_generator[1].nom_stroom))) +
                              QStringLiteral(" [A]")));
    // The drawing: the network, two transformers, the generator's column and the main board.
    EXPECT_TRUE(text.contains(QStringLiteral("SCHEMATICAL")));
    EXPECT_TRUE(text.contains(QStringLiteral("│ Shortcircuit power: 250 - 500 MVA")));
    EXPECT_TRUE(text.contains(QStringLiteral("──┬────┬──┴─────────")));
    EXPECT_TRUE(text.contains(QStringLiteral("│ │ 630 kVA")));
    EXPECT_TRUE(text.contains(QStringLiteral("(_) (_) 400 V (G) 200 kVA")));
    EXPECT_TRUE(text.contains(QStringLiteral("──┴─┬──┴─── │")));
    EXPECT_TRUE(text.contains(QStringLiteral("│ (1260 kVA) │")));
    EXPECT_TRUE(text.contains(QStringLiteral("═════╧════════════════════════════╧")));
    // The busbar's currents rounded up at their last figure: its devices must break them.
    const QString busbar = services::double_to_label_naar_boven(dm.rail.Ik / 1000, false, 0, 0) + QStringLiteral("kA ");
    EXPECT_TRUE(text.contains(busbar)) << busbar.toStdString();
    // One peak current of the busbar: the window's, the report's line and its drawing's.
    const QString ip_drawn = services::double_to_label_naar_boven(dm.rail.Ip / 1000, false, 0, 0) + QStringLiteral("kAp");
    EXPECT_TRUE(text.contains(ip_drawn)) << ip_drawn.toStdString();
    // The window's field, its drawing's label and the report's line read the same peak, and the
    // report's R/X is the window's.
    const auto number_of = [](QString shown) {
        shown.remove(QRegularExpression(QStringLiteral("[^0-9.,]")));
        return shown.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    const double ip_shown = number_of(window().findChild<QLineEdit *>(QStringLiteral("E_Ip"))->text());
    EXPECT_GE(ip_shown, dm.rail.Ip / 1000);
    EXPECT_LT(ip_shown - dm.rail.Ip / 1000, 1);
    EXPECT_EQ(number_of(window().findChild<QLabel *>(QStringLiteral("L_trafomodule_LS_busbar_Ikpiek"))->text()), ip_shown);
    const QRegularExpressionMatch ip_line =
        QRegularExpression(QStringLiteral("Peak short circ. current busbar \\(Ip\\) : ([0-9.,]+)")).match(text);
    ASSERT_TRUE(ip_line.hasMatch());
    EXPECT_EQ(number_of(ip_line.captured(1)), ip_shown) << ip_line.captured(0).toStdString();
    // The busbar's fault current and its thermal equivalent read as the window shows them and
    // never below the calculated value (a 23 kA busbar once printed as 20 kA).
    const double ik_shown = number_of(window().findChild<QLineEdit *>(QStringLiteral("E_Ik"))->text());
    const double ith_shown =
        number_of(window().findChild<QLabel *>(QStringLiteral("L_trafomodule_LS_busbar_Ith"))->text().section(QLatin1Char('='), 1));
    const std::optional<double> ith = station_resultaat().Ith;
    ASSERT_TRUE(ith.has_value());
    struct Figure {
        const char *line;
        double shown, calculated_kA;
    };
    for (const Figure &f : {Figure{"Short circuit current bus bar \\(Ik\\) : ([0-9.,]+) \\[kA\\]", ik_shown, dm.rail.Ik / 1000},
                            Figure{"Shortc.current bus bar therm.eq.\\(Ith\\) : ([0-9.,]+) \\[kA\\]", ith_shown, *ith / 1000}}) {
        SCOPED_TRACE(f.line);
        const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(f.line)).match(text);
        ASSERT_TRUE(m.hasMatch()) << text.toStdString();
        EXPECT_EQ(number_of(m.captured(1)), f.shown);
        // Rounded up at the last figure (whole kA here): never below, less than a step above.
        EXPECT_GE(number_of(m.captured(1)), f.calculated_kA);
        EXPECT_LT(number_of(m.captured(1)) - f.calculated_kA, 1);
    }
    // The medium-voltage zuded's design current as the window shows it: two 630 kVA units at
    // 10 kV draw 1260 kVA / (√3 · 10 kV) = 72.7 A, not the coarse 70 A.
    const QString mv_shown = window().findChild<QLineEdit *>(QStringLiteral("E_MS_stroom_totaal"))->text().trimmed();
    EXPECT_EQ(mv_shown, QStringLiteral("73"));
    EXPECT_TRUE(text.contains(QStringLiteral("Current In : ") + mv_shown + QStringLiteral(" [A]"))) << text.toStdString();
    const QString rx_shown = window().findChild<QLabel *>(QStringLiteral("L_trafomodule_LS_busbar_RX"))->text();
    const QRegularExpressionMatch rx_line = QRegularExpression(QStringLiteral("\\bR/X : ([0-9.,]+)")).match(text);
    ASSERT_TRUE(rx_line.hasMatch()) << text.toStdString();
    EXPECT_EQ(number_of(rx_line.captured(1)), number_of(rx_shown)) << rx_shown.toStdString();
    // Contents, network and transformers, generators, the drawing: each part on its own pages.
    EXPECT_GE(pdf_page_count(file), 4);
    EXPECT_EQ(services::taal, 1);
}

// The transformers' device block counts both units; the generator's block stands for its one set.
TEST_F(StationPrint, EachDeviceBlockCountsTheDevicesItStandsFor)
{
    platform::ModalDriver driver;
    print_in(driver, 1);
    user->answer_message(platform::ResultSecond, QStringLiteral("PDF"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
    const QString text = test::pdf_text(folder.filePath(QStringLiteral("harbour_transformer.pdf")));
    const auto block = [&text](const QString &title) {
        const qsizetype from = text.indexOf(title);
        return from < 0 ? QString() : text.mid(from, text.indexOf(QStringLiteral("Nominal current (In)"), from) - from);
    };
    const QString transformers = block(QStringLiteral("PROTECTION DEVICE SECONDARY"));
    const QString generator = block(QStringLiteral("GENERATOR, PROTECTION DEVICE"));
    ASSERT_FALSE(transformers.isEmpty()) << text.toStdString();
    ASSERT_FALSE(generator.isEmpty()) << text.toStdString();
    EXPECT_TRUE(transformers.contains(QStringLiteral("Number of protection devices : 2"))) << transformers.toStdString();
    EXPECT_FALSE(generator.contains(QStringLiteral("Number of protection devices"))) << generator.toStdString();
}

// The drawing lines up in the PDF, which carries its monospaced font: the transformer zuded's
// conductor and the generator column stay in their columns from line to line.
TEST_F(StationPrint, DrawingConductorsLineUpInThePdf)
{
    platform::ModalDriver driver;
    print_in(driver, 1);
    user->answer_message(platform::ResultSecond, QStringLiteral("PDF"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
    const QString file = folder.filePath(QStringLiteral("harbour_transformer.pdf"));
    const QStringList lines = test::pdf_text(file, false).split(QLatin1Char('\n'));
    const qsizetype bar = lines.indexOf(QRegularExpression(QStringLiteral(".*──┴─┬──┴───.*")));
    ASSERT_GE(bar, 0);
    const qsizetype generator = lines[bar].lastIndexOf(QStringLiteral("│"));
    const qsizetype column = lines[bar + 1].indexOf(QStringLiteral("│"));
    ASSERT_GT(column, 0);
    for (qsizetype i = bar + 1; i < bar + 5; ++i) {
        EXPECT_TRUE(QStringLiteral("│/").contains(lines[i].mid(column, 1))) << lines[i].toStdString();
        EXPECT_TRUE(QStringLiteral("│/").contains(lines[i].mid(generator, 1))) << lines[i].toStdString();
    }
    const test::ChildOutput fonts = test::run_child(QStringLiteral("pdffonts"), {file}, 30000);
    ASSERT_TRUE(fonts.finished);
    const QString listed = QString::fromUtf8(fonts.out);
    EXPECT_TRUE(listed.contains(QRegularExpression(QStringLiteral("DejaVuSansMono\\S*\\s.*\\byes\\b"))))
        << listed.toStdString();
}

TEST_F(StationPrint, DutchPrintLeavesTheWindowInTheInterfaceLanguage)
{
    platform::ModalDriver driver;
    print_in(driver, 0);
    user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved as a PDF file"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
    EXPECT_EQ(services::taal, 1);
    const QString text = test::pdf_text(folder.filePath(QStringLiteral("harbour_transformator.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Inhoudsopgave"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Gekozen transformator : 630 [kVA]")));
    // Recalculated after the print: the window's busbar text is English again.
    EXPECT_TRUE(window().find<QLabel>(QStringLiteral("L_trafomodule_LS_busbar_Ik"))->text().startsWith(QStringLiteral("Ik = ")));
    EXPECT_TRUE(window().find<QWidget>(QStringLiteral("B_print"))->isEnabled());
}

// The station's report in each print language, its set a main and a standby source: every page
// holds the report's lines (the earthing block's last lines once stood alone on a page) and every
// line stands inside a printer's margin.
TEST_F(StationPrint, EveryPageHoldsTheReportsLinesInEveryLanguage)
{
    for (const bool standby : {false, true}) {
        model::data_model().rail.generator_is_emergency[1] = standby;
        for (int language = 0; language < 3; ++language) {
            SCOPED_TRACE(testing::Message() << "language " << language << (standby ? ", standby set" : ""));
            for (const QString &old : pdfs())
                QFile::remove(folder.filePath(old));
            platform::ModalDriver driver;
            print_in(driver, language);
            user->answer_message(platform::ResultSecond, QStringLiteral("PDF"));
            ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
            ASSERT_EQ(pdfs().size(), 1);
            const QStringList faults = test::pdf_layout_faults(folder.filePath(pdfs().first()));
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
            // Each label stands in its column, its colon under the others': the Dutch and German
            // smallest set on the generators alone once ran into it.
            const QList<test::PdfPage> pages = test::pdf_layout(folder.filePath(pdfs().first()));
            const auto colon_of = [&](const char *label) {
                for (const test::PdfPage &page : pages)
                    for (const test::PdfLine &l : page.lines)
                        if (l.text.startsWith(QString::fromUtf8(label)))
                            for (const test::PdfWord &w : l.words)
                                if (w.text == QStringLiteral(":"))
                                    return w.x_min;
                return -1.0;
            };
            const char *const generators_alone[] = {"Kleinste draaiende set", "Smallest running set", "Kleinster laufender Satz"};
            const char *const chosen[] = {"Gekozen transformator", "Chosen transformer", "Gewählter Transformator"};
            ASSERT_GT(colon_of(chosen[language]), 0);
            EXPECT_NEAR(colon_of(generators_alone[language]), colon_of(chosen[language]), 0.5);
        }
    }
}

// "Several losses" counts every loss factor the station sizes its transformers with, the
// harmonics' included: the window's field and the report's line both read
// (1.05 · 1.02 · 1.01 · 1.025 - 1) · 100 = 10.9 %, where without the harmonics it would be 5.6 %.
TEST_F(StationPrint, SeveralLossesOfTheReportAreTheWindows)
{
    model::lijst31 &rail = model::data_model().rail;
    rail.verliezen_tgv_hogere_harmonischen = 1.05;
    rail.verliezen_schakelkast = 1.02;
    rail.verliezen_motorvelmos = 1.01;
    rail.verliezen_frequentie_omvormer_zelf_en_motor = 1.025;
    window().zet_alle_controls();
    const QString shown = window().find<QLineEdit>(QStringLiteral("E_diverse_verliezen"))->text().trimmed();
    const double hand = (1.05 * 1.02 * 1.01 * 1.025 - 1) * 100;
    EXPECT_NEAR(shown.toDouble(), hand, 0.05) << shown.toStdString();
    platform::ModalDriver driver;
    print_in(driver, 1);
    user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved as a PDF file"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
    EXPECT_EQ(driver.pending(), 0);
    const QString text = test::pdf_text(folder.filePath(QStringLiteral("harbour_transformer.pdf")));
    const QRegularExpressionMatch line = QRegularExpression(QStringLiteral("- Several losses : ([0-9.,]+) +%")).match(text);
    ASSERT_TRUE(line.hasMatch()) << text.toStdString();
    EXPECT_EQ(line.captured(1).toStdString(), shown.toStdString());
    EXPECT_EQ(window().find<QLineEdit>(QStringLiteral("E_diverse_verliezen"))->text().trimmed(), shown);
}

// What stops a print before anything is written.
TEST_F(StationPrint, NothingIsPrintedWhenThereIsNothingToPrintOrTheRunStopsOrTheUserCancels)
{
    model::DataModel &dm = model::data_model();
    {
        // Neither a transformer nor generator 1.
        model::project_globals().trafoform_trafo_is_actief = 0;
        model::project_globals().trafoform_generator_is_actief = 0;
        user->answer_message(platform::ResultFirst, QStringLiteral("Nothing will be printed"));
        // The window's recalculation afterwards: a medium-voltage zuded without a transformer to
        // feed. Its check runs twice; the print is one run, so the user sees it once.
        user->answer_message(platform::ResultFirst, QStringLiteral("design current"));
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
        user->clear_records();
        model::project_globals().trafoform_trafo_is_actief = 1;
        model::project_globals().trafoform_generator_is_actief = 1;
    }
    {
        // The dialog's Back.
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Velmoprinterinfo_al_form"),
                      [](platform::Form &form) { platform::click(form, QStringLiteral("B_back")); });
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
        EXPECT_EQ(driver.pending(), 0);
    }
    {
        // A calculation that stops: the transformer cannot be chosen.
        dm.rail.trafoimpedantie_door_programma_berekend = true;
        dm.basis_geg_trafo.kW = 40000;
        dm.rail.type_trafo = 1;
        // The window's recalculation after the stop is part of the print's run: it says no
        // more than the print's calculation said.
        user->answer_message(platform::ResultFirst, QStringLiteral("transformersize too large"));
        user->answer_message(platform::ResultFirst, QStringLiteral("too large for the program to select a transformer"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Printing is stopped due to a calculation error"));
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
    }
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(services::taal, 1);
}

} // namespace
} // namespace velmo::transformer::fixtures

namespace velmo::transformer::fixtures {
namespace {

// One 630 kVA, 6 % transformer whose 80 m zuded leaves a smallest fault that the 1000 A
// breaker, magnetic at 10 In (+/-20 %), clears only on its delayed range: the report's tripping
// value is still what the device is set to, not the lower current of that fault.
TEST_F(StationPrint, SecondaryTrippingValueIsTheDeviceSetting)
{
    model::DataModel &dm = model::data_model();
    station({630, 6, 6500}, 10000, 500, 250, 1);
    dm.schakeling_trafo.magnetische_instelling = 10;
    dm.zlk_trafo.lengte = 80;
    dm.rail.kVA_generator[1] = 0;
    model::project_globals().trafoform_generator_is_actief = 0;
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    ASSERT_EQ(dm.schakeling_trafo.zekering, 1000);
    ASSERT_LT(dm.schakeling_trafo.Ikafschakel, 11000) << "the fault is cleared on the delayed range";
    platform::ModalDriver driver;
    print_in(driver, 1);
    user->answer_message(platform::ResultSecond, QStringLiteral("PDF"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
    const QString text = test::pdf_text(folder.filePath(QStringLiteral("harbour_transformer.pdf")));
    const qsizetype secondary = text.indexOf(QStringLiteral("PROTECTION DEVICE SECONDARY"));
    ASSERT_GE(secondary, 0) << text.toStdString();
    const QString section = text.mid(secondary, 1500);
    EXPECT_TRUE(section.contains(QStringLiteral("Nominal current (In) : 1000 [A]"))) << section.toStdString();
    EXPECT_TRUE(section.contains(QStringLiteral("Magnetic adjusted to : 10.0 x In (+/-20%)"))) << section.toStdString();
    EXPECT_TRUE(section.contains(QStringLiteral("Im = 10.0 [kA]"))) << section.toStdString();
    EXPECT_TRUE(section.contains(QStringLiteral("Tripping value short circuit : 12.0 [kA]"))) << section.toStdString();
}

} // namespace
} // namespace velmo::transformer::fixtures

namespace velmo::transformer::fixtures {
namespace {

struct BusbarCase {
    const char *name;
    std::vector<int> generators_kva;  // slots 1 on; the two 630 kVA transformers always
    int emergency = 0;                // slot of an emergency set, 0 for none
};

class StationPrintBusbar : public StationPrint, public ::testing::WithParamInterface<BusbarCase> {};

// The report's busbar current is the window's: the transformers' and the generators' rated
// currents at 400 V, each counted once, In = S / (√3·U); an emergency set beside the
// transformers runs only when they are out, so it is not counted.
TEST_P(StationPrintBusbar, BusbarCurrentIsTheWindowsAndCountsEachSourceOnce)
{
    model::DataModel &dm = model::data_model();
    const std::vector<int> &kva = GetParam().generators_kva;
    ASSERT_LE(kva.size(), std::size_t(model::max_generator));
    double sources_kva = 2 * 630;
    for (int k = 1; k <= model::max_generator; ++k) {
        const int s = k <= int(kva.size()) ? kva[std::size_t(k - 1)] : 0;
        dm.rail.kVA_generator[k] = s;
        dm.rail.generator_is_emergency[k] = k == GetParam().emergency;
        if (k > 1 && s > 0) {
            dm.basis_geg_generator[k] = std::as_const(dm.basis_geg_generator)[1];
            dm.zlk_generator[k] = std::as_const(dm.zlk_generator)[1];
            dm.schakeling_generator[k] = std::as_const(dm.schakeling_generator)[1];
        }
        if (k != GetParam().emergency)
            sources_kva += s;
    }
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    user->clear_records();
    const double by_hand = sources_kva * 1000 / (sqrt(3.0) * 400);
    const QString shown = window().find<QLineEdit>(QStringLiteral("E_Irailsystem"))->text();
    EXPECT_EQ(shown.toStdString(), std::to_string(std::lround(by_hand)));

    platform::ModalDriver driver;
    print_in(driver, 1);
    user->answer_message(platform::ResultSecond, QStringLiteral("PDF"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
    const QString text = test::pdf_text(folder.filePath(QStringLiteral("harbour_transformer.pdf")));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Nominal current in busbar distributor : (\\d+) \\[A\\]")).match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    EXPECT_EQ(m.captured(1).toStdString(), shown.toStdString());
    EXPECT_EQ(window().find<QLineEdit>(QStringLiteral("E_Irailsystem"))->text().toStdString(), shown.toStdString());
    // The generators' zudeds together, the emergency set's too: each at its rated current.
    double generators_kva = 0;
    for (const int s : kva)
        generators_kva += s;
    const QRegularExpressionMatch g =
        QRegularExpression(QStringLiteral("Nominal current generatorcable\\(s\\) : (\\d+) \\[A\\]")).match(text);
    ASSERT_TRUE(g.hasMatch()) << text.toStdString();
    EXPECT_EQ(g.captured(1).toStdString(), std::to_string(std::lround(generators_kva * 1000 / (sqrt(3.0) * 400))));
}

INSTANTIATE_TEST_SUITE_P(Generators, StationPrintBusbar,
                         ::testing::Values(BusbarCase{"one_of_200_kVA", {200}},
                                           BusbarCase{"two_of_500_and_250_kVA", {500, 250}},
                                           BusbarCase{"five_of_100_kVA", {100, 100, 100, 100, 100}},
                                           BusbarCase{"an_emergency_set_beside", {500, 250}, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace velmo::transformer::fixtures

namespace velmo::transformer::fixtures {
namespace {

double kA_of(const QString &section, const char *label)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QRegularExpression::escape(QString::fromUtf8(label)) + QStringLiteral(" : ([0-9.,]+) \\[kA\\]"))
            .match(section);
    EXPECT_TRUE(m.hasMatch()) << label << "\n" << section.toStdString();
    return m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The transformer zuded's short-circuit data are that zuded's, as its largest current beside
// them: the symmetric current is the three-phase one, Ik max here; two phases give √3/2 of it,
// one phase and its earth fault, through twice the loop, at most half (a 200 kVA generator's
// 2.4 kA on the busbar once stood there beside the zuded's 45 kA).
TEST_F(StationPrint, TransformerZudedShortCircuitDataAreThatZudeds)
{
    platform::ModalDriver driver;
    print_in(driver, 1);
    user->answer_message(platform::ResultSecond, QStringLiteral("PDF"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
    const QString text = test::pdf_text(folder.filePath(QStringLiteral("harbour_transformer.pdf")));
    const qsizetype start = text.indexOf(QRegularExpression(QStringLiteral("(?<!ZUDED )SHORTCIRCUIT DATA")));
    ASSERT_GE(start, 0) << text.toStdString();
    const QString section = text.mid(start, 1500);
    const double ik_max = kA_of(section, "Short-circuit current maximum");
    // Rounded up at its last figure (whole kA here): never below the zuded's Ik max.
    const double calculated = model::data_model().basis_geg_trafo.kortsluitstroom_max / 1000;
    EXPECT_GE(ik_max, calculated);
    EXPECT_LT(ik_max - calculated, 1);
    EXPECT_EQ(kA_of(section, "Largest short-circuit symmetric"), ik_max);
    EXPECT_NEAR(kA_of(section, "Largest s.c. asymmetric 2 phases"), ik_max * std::sqrt(3.0) / 2, 0.6);
    EXPECT_NEAR(kA_of(section, "Largest s.c. asymmetric 1 phase"), ik_max / 2, 0.6);
    EXPECT_LE(kA_of(section, "Fault current (phase-earth)"), ik_max / 2 + 0.5);
}

} // namespace
} // namespace velmo::transformer::fixtures

namespace velmo::transformer::fixtures {
namespace {

// The load each transformer must carry is a least rating: 906 kW at cos φ 0.9 over two units is
// 503.3 kVA each, printed as at least that, not as 503.
TEST_F(StationPrint, TheLoadOfEachTransformerPrintsRoundedUp)
{
    model::data_model().basis_geg_trafo.kW = 906;
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    user->clear_records();
    ASSERT_NEAR(model::data_model().rail.kVA_benodigd, 906 / 0.9 / 2, 1e-6);
    platform::ModalDriver driver;
    print_in(driver, 1);
    user->answer_message(platform::ResultSecond, QStringLiteral("PDF"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
    const QString text = test::pdf_text(folder.filePath(QStringLiteral("harbour_transformer.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("thus load transformer is : 2x504 [kVA]"))) << text.toStdString();
}

} // namespace
} // namespace velmo::transformer::fixtures

namespace velmo::transformer::fixtures {
namespace {

// The generators alone after a run with the transformers: no transformer zuded lies between the
// sources and the busbar, so the drawing's drop up to the busbar is none, not the 0.088 % of the
// transformer zuded the run before sized.
TEST_F(StationPrint, WithoutTransformersTheDrawingKeepsNoDropOfTheRunBefore)
{
    model::DataModel &dm = model::data_model();
    ASSERT_GT(dm.zlk_trafo.du_over_velmo, 0.01);
    model::project_globals().trafoform_trafo_is_actief = 0;
    model::project_globals().trafoform_MS_is_actief = 0;
    platform::ModalDriver driver;
    print_in(driver, 1);
    user->answer_message(platform::ResultSecond, QStringLiteral("PDF"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
    const QString text = test::pdf_text(folder.filePath(QStringLiteral("harbour_transformer.pdf")));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("(\\d+)A +[0-9.]+kA +[0-9.]+kAp +-([0-9.]+)%")).match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    EXPECT_EQ(m.captured(1).toInt(), std::lround(200 * 1000 / (std::sqrt(3.0) * 400))) << m.captured(0).toStdString();
    EXPECT_EQ(m.captured(2).toDouble(), 0.0) << m.captured(0).toStdString();
    EXPECT_EQ(dm.rail.dU_trafovelmo_plus_extra_velmos_plus_ups + dm.zlk_trafo.du_over_velmo, 0.0);
}

} // namespace
} // namespace velmo::transformer::fixtures

namespace velmo::transformer::fixtures {
namespace {

// The capacitor battery must deliver Q = P·(tan φ1 − tan φ2): 900 kW from cos φ 0.8 to 0.95 is
// 900 · (0.75 − 0.3287) = 379.2 kvar, which the window and the report show as at least that,
// 380, not as 379.
TEST_F(StationPrint, TheCapacitorBatteryPrintsItsReactivePowerRoundedUp)
{
    model::DataModel &dm = model::data_model();
    dm.basis_geg_trafo.kW = 900;
    dm.basis_geg_trafo.cosphi = 0.95;
    dm.rail.cosphi_installatie = 0.8;
    platform::ModalDriver driver;
    print_in(driver, 1);
    user->answer_message(platform::ResultSecond, QStringLiteral("PDF"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
    const std::optional<double> q = station_resultaat().condensator_kvar;
    ASSERT_TRUE(q.has_value());
    ASSERT_NEAR(*q, 900 * (0.75 - std::tan(std::acos(0.95))), 1e-6);
    const QString text = test::pdf_text(folder.filePath(QStringLiteral("harbour_transformer.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Blindpower : 380 [kVar]"))) << text.toStdString();
    EXPECT_TRUE(window().find<QLineEdit>(QStringLiteral("E_condensatorkVar"))->text().trimmed().startsWith(QStringLiteral("380/")))
        << window().find<QLineEdit>(QStringLiteral("E_condensatorkVar"))->text().toStdString();
    EXPECT_EQ(window().find<QLabel>(QStringLiteral("L_condensatorkVar"))->text().toStdString(), "380 kVar");
}

} // namespace
} // namespace velmo::transformer::fixtures
