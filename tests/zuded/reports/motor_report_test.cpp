// The report of a calculated motor feeder: the start-up block prints what the calculation left
// in the records and showed in the window, in the report's number form.
#include "zuded/later_results_fixture.h"
#include "zuded/zuded_window_shown.h"

#include "platform/recording_canvas.h"
#include "platform/recording_desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "model/veiligheidtype_lookup.h"
#include "print/single_zuded_report.h"
#include "print/text_print.h"
#include "services/boodschap.h"
#include "print/ui/report_print.h"
#include "services/program_state.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "services/startup_state.h"
#include "support/single_zuded_report.h"
#include "support/child_process.h"
#include "services/string_helpers.h"

namespace velmo::zuded::motor_report_test {
namespace {

using fixtures::Feeder;

class MotorReport : public fixtures::LaterResults {
protected:
    // The report lines as the print job draws them.
    QStringList report()
    {
        return test::single_zuded_report_lines();
    }
    static int size_nr(double mm2)
    {
        const auto &sizes = model::conductor_tables().sizes;
        for (int nr = 1; nr <= sizes.doorsneden_aantal; ++nr)
            if (sizes.mm2AWG[nr] == mm2)
                return nr;
        return 0;
    }
    // A 15 kW direct-on-line motor calculated with its start-sized gG fuse as its only overload
    // protection; the notice that says so is answered.
    void calculate_behind_its_start_fuse()
    {
        Feeder f;
        f.circuit = 10;
        f.kw = 15;
        feeder(f);
        model::zet_getoond(model::NoticeFlag::getoond_zekering_veel_groter_als_ontwerpstroom, 0);
        user->answer_message(platform::ResultFirst, QStringLiteral("is the circuit's only overload protection"));
        calculate();
        user.verify_done();
    }
    // Two extra mains cables between the supply and the motor's switchboard.
    void two_extra_cables()
    {
        for (int i : {1, 2}) {
            model::lijst514 &e = S().extravelmo[i];
            e.lengte = i == 1 ? 80 : 40;
            e.doorsnedenr = size_nr(i == 1 ? 35 : 25);
            e.parallel = 1;
            e.nul = 1;
            e.flexibel = 2;
            e.adertemp = 70;
            e.cu_ipv_al = true;
            e.naam = QStringLiteral("Extra %1").arg(i);
        }
    }
    // A 15 kW direct-on-line motor on 60 m of route 1 and 90 m of route 2 laid A1; the driver
    // asks about the second route's length once.
    model::lijst2 &motor_over_two_routes()
    {
        Feeder f;
        f.circuit = 10;
        f.kw = 15;
        f.length = 60;
        feeder(f);
        model::lijst2 &k2 = model::data_model().zlk_afgaand_r2;
        K().dubbele_legwijze = true;
        k2 = K();
        k2.lengte = 90;
        k2.legwijze = 1;  // A1
        user->answer_message(1, QStringLiteral("the second zuded route also has a length"));
        return k2;
    }
    // The report as one text, each text wrapped in the value column joined again to the line
    // before it.
    QString joined_report()
    {
        static const QRegularExpression continued(QStringLiteral("\n {44}(?=\\S)"));
        return report().join(QLatin1Char('\n')).replace(continued, QStringLiteral(" "));
    }
    static QString line(const char *label, double value)
    {
        return QString::fromUtf8(label).leftJustified(41) + QStringLiteral(":  ") +
               services::double_to_label(value, true, false, 19, 0);
    }
};

TEST_F(MotorReport, StartUpBlockPrintsTheCalculatedDips)
{
    Feeder f;
    f.circuit = 10;
    f.kw = 15;
    feeder(f);
    two_extra_cables();
    calculate();
    ASSERT_GT(B().aanloop_sp_daling_in_MCC, 0);
    ASSERT_GT(K().du_over_velmo_tijdens_motor_start, 0);
    ASSERT_GT(K().du_over_extravelmo_tijdens_motor_start, 0.0001);
    // The window shows the dips the report prints.
    const AfgaandDisplay &shown = afgaand_display();
    EXPECT_EQ(detail_window_text(shown, QStringLiteral("E_aanloop_spanningsdaling_voedingspunt")).trimmed(),
              services::double_to_label(B().aanloop_sp_daling_in_MCC, true, false, 0, 0));
    EXPECT_EQ(detail_window_text(shown, QStringLiteral("E_resultaat_du_velmo_aanloop")).trimmed(),
              services::double_to_label(K().du_over_velmo_tijdens_motor_start, true, false, 0, 0));

    services::taal = 1;
    const QStringList lines = report();
    const qsizetype title = lines.indexOf(QStringLiteral("MOTOR DATA STARTING CALCULATED"));
    ASSERT_GE(title, 0) << lines.join(QLatin1Char('\n')).toStdString();
    // The motor data come before it, the earthing cross-sections after it.
    EXPECT_LT(lines.indexOf(QStringLiteral("MOTORDATA")), title);
    EXPECT_LT(lines.indexOf(QStringLiteral("EARTHING - PROTECTION")), lines.indexOf(QStringLiteral("MOTORDATA")));
    EXPECT_GT(lines.indexOf(QStringLiteral("EARTHING CROSS SECTIONS (minimum, assuming this connection)")), title);
    // The extra cables as entered come before the load, their drops together before the start-up.
    const qsizetype entered =
        lines.indexOf(QStringLiteral("ADDITIONAL MAINS CABLES: (from main distributor via 2 subdistributor's)"));
    const qsizetype together = lines.indexOf(QStringLiteral("ADDITIONAL MAINS CABLES TOGETHER"));
    ASSERT_GE(entered, 0);
    EXPECT_LT(entered, lines.indexOf(QStringLiteral("MOTORDATA")));
    EXPECT_LT(lines.indexOf(QStringLiteral("MOTORDATA")), together);
    EXPECT_LT(together, title);
    EXPECT_EQ(lines.value(together + 1), QStringLiteral("Voltagedrop (at In)                      :  ") +
                                             services::double_to_label(K().du_over_extravelmo, false, false, 19, 0) +
                                             QStringLiteral("   %"));
    // The block's lines in order after its title (a page break may fall between them).
    QStringList block;
    for (qsizetype i = title + 1; i < lines.size() && block.size() < 4; ++i)
        if (lines[i].contains(QLatin1Char(':')))
            block << lines[i];
    ASSERT_EQ(block.size(), 4) << lines.join(QLatin1Char('\n')).toStdString();
    const double in = B().nom_stroom;
    EXPECT_EQ(block[0], line("Startingcurrent", 7 * in) + QStringLiteral("   [A]"));
    EXPECT_EQ(block[1],
              QStringLiteral("Voltage drop feedingpoint during starting:  ") +
                  services::double_to_label(B().aanloop_sp_daling_in_MCC, false, false, 19, 0) + QStringLiteral("   %"));
    // The start's drop over the extra cables as the detail window shows it (3.8 %, not 4 %), here
    // and in the extra cables' block.
    const QString extra_start = detail_window_text(shown, QStringLiteral("E_aanloop_extracabinet")).trimmed();
    ASSERT_FALSE(extra_start.isEmpty());
    EXPECT_EQ(block[2], QStringLiteral("Voltagedrop when starting over extra     :  ") +
                            services::StringLinksAanvullen(extra_start, 19) + QStringLiteral("   %"));
    EXPECT_EQ(lines.value(together + 3), QStringLiteral("Voltagedrop when starting                :  ") +
                                             services::StringLinksAanvullen(extra_start, 19) + QStringLiteral("   %"));
    EXPECT_EQ(block[3], line("Voltage loss over the zuded motorstart", K().du_over_velmo_tijdens_motor_start) +
                            QStringLiteral("   %"));
}

// A motor fed over two routes: its start's drop is that of the whole zuded, both routes, in
// the window, in the report and in the check of the start against the supply. 15 kW IE3 at
// 400 V, cos φ 0.85: Ia = 7 In, cos φ during the start 0.41 (10 to 30 kW); per route
// √3·Ia·(R cos φs + X sin φs) / U with R by IEC 60228 at the route's conductor temperature and
// X = 0.08 Ω/km.
TEST_F(MotorReport, StartDropOverTwoRoutesIsThatOfBothRoutes)
{
    model::lijst2 &k2 = motor_over_two_routes();
    calculate();
    ASSERT_EQ(k2.doorsnedenr, K().doorsnedenr);
    const double mm2 = area();
    ASSERT_TRUE(test::iec60228_cu.count(mm2)) << mm2;
    const double ia = 7 * B().nom_stroom;
    const double cos_s = 0.41, sin_s = std::sqrt(1 - cos_s * cos_s);
    const auto start_drop = [&](double metres, double t) {
        const double r = test::iec60228_cu.at(mm2) * (1 + test::alpha_cu * (t - 20)) * metres / 1000;
        const double x = 0.08 * metres / 1000;
        return fixtures::sqrt3 * ia * (r * cos_s + x * sin_s) / 400 * 100;
    };
    const double both = start_drop(60, K().zlk_adertemp) + start_drop(90, k2.zlk_adertemp);
    EXPECT_NEAR(k2.du_over_velmo_tijdens_motor_start, both, 0.02 * both);

    const AfgaandDisplay &shown = afgaand_display();
    EXPECT_EQ(detail_window_text(shown, QStringLiteral("E_resultaat_du_velmo_aanloop")).trimmed(),
              services::double_to_label(k2.du_over_velmo_tijdens_motor_start, true, false, 0, 0));
    // The zuded's block and the start-up block.
    const QStringList printed = report().filter(QStringLiteral("Voltage loss over the zuded motorstart"));
    ASSERT_EQ(printed.size(), 2) << printed.join(QLatin1Char('\n')).toStdString();
    for (const QString &l : printed)
        EXPECT_EQ(l, line("Voltage loss over the zuded motorstart", k2.du_over_velmo_tijdens_motor_start) +
                         QStringLiteral("   %"));
}

// The start's check against its limit takes the whole zuded too: 60 + 90 m of 35 mm² drop
// 4.0 % while the motor starts and the UPS 4 %, 8.0 % in all above the 7 % allowed; route 1's
// 1.6 % alone would pass.
TEST_F(MotorReport, StartCheckOverTwoRoutesTakesBothRoutes)
{
    model::lijst2 &k2 = motor_over_two_routes();
    S().UPS.soort = 1;
    S().UPS.Inom = 100;
    S().UPS.Ik = 10000;
    K().doeGeen_dumax_motor_start = false;
    K().dumax_motor_start = 7;
    k2.doeGeen_dumax_motor_start = false;
    k2.dumax_motor_start = 7;
    user->answer_message(1, QStringLiteral("(calculated: 8.0%, max: 7.0 %)"));
    Bereken_afgaande_velmo(false, QString(), false, false, false);
    user.verify_done();
    ASSERT_EQ(area(), 35);
    EXPECT_NEAR(k2.du_over_velmo_tijdens_motor_start, 4.0, 0.05);
}

// The drop during a short circuit over a zuded of two routes is that of both routes too. Per
// route √3·Ik·(R·0.999 + X·0.0447) / U, R by IEC 60228 at the route's conductor temperature
// and X = 0.08 Ω/km; as the records hold it, route 1's share at the smallest current and route
// 2's at the largest: 60 + 90 m of 35 mm² give 67 % in all, route 1's record 9.7 % alone.
TEST_F(MotorReport, ShortCircuitDropOverTwoRoutesIsThatOfBothRoutes)
{
    model::lijst2 &k2 = motor_over_two_routes();
    calculate();
    ASSERT_EQ(k2.doorsnedenr, K().doorsnedenr);
    const double mm2 = area();
    ASSERT_TRUE(test::iec60228_cu.count(mm2)) << mm2;
    const double cos_k = 0.999, sin_k = std::sqrt(1 - cos_k * cos_k);
    const auto drop = [&](double ik, double metres, double t) {
        const double r = test::iec60228_cu.at(mm2) * (1 + test::alpha_cu * (t - 20)) * metres / 1000;
        const double x = 0.08 * metres / 1000;
        return fixtures::sqrt3 * ik * (r * cos_k + x * sin_k) / 400 * 100;
    };
    const double route1 = drop(B().kortsluitstroom_min, 60, K().zlk_adertemp);
    const double both = route1 + drop(B().kortsluitstroom_max, 90, k2.zlk_adertemp);
    ASSERT_NEAR(K().du_over_velmo_tijdens_kortsluiting, route1, 0.02 * route1);
    ASSERT_NEAR(k2.du_over_velmo_tijdens_kortsluiting, both, 0.02 * both);
    EXPECT_EQ(detail_window_text(afgaand_display(), QStringLiteral("E_resultaat_du_velmo_kortsluiting")).trimmed(),
              services::double_to_label(k2.du_over_velmo_tijdens_kortsluiting, true, false, 0, 0));
}

// A start that decides the size names its limit as entered: 4.5 %, not a rounded 5 %. 150 m of
// 25 mm² drop 5.2 % while the motor starts, 35 mm² 3.8 %.
TEST_F(MotorReport, StartCriterionNamesTheLimitAsEntered)
{
    Feeder f;
    f.circuit = 10;
    f.kw = 15;
    f.length = 150;
    feeder(f);
    K().doeGeen_dumax_motor_start = false;
    K().dumax_motor_start = 4.5;
    calculate();
    ASSERT_EQ(area(), 35);
    ASSERT_EQ(K().kriteriumgrens.i_keuze, 3);
    EXPECT_EQ(afgaand_display().velmou1.keuze.text, QStringLiteral(" dU while starting> 4.5%"));
    const QStringList printed = report().filter(QStringLiteral("The cross section was selected based on"));
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].endsWith(QStringLiteral("dU while starting> 4.5%"))) << printed[0].toStdString();
}

// The lines that say what start the motor's fuse was chosen for and what guards the zuded against
// overload wrap in the value column and stay on the page in every language: the start line ran
// some 40 characters past the paper's edge.
TEST_F(MotorReport, TheFuseChoiceLinesStayOnThePageInEveryLanguage)
{
    calculate_behind_its_start_fuse();
    ASSERT_TRUE(model::is_zekering(S()));
    // The relay's line is the longer one.
    S().berekenenopbasisIbipvI2 = true;
    struct Case {
        int taal;
        const char *start, *relay;
    };
    for (const Case &c : {Case{0, "Aanloop voor de zekeringkeuze", "Overbelastingsbeveiliging"},
                          Case{1, "Start taken for the fuse choice", "Overload protection"},
                          Case{2, "Anlauf für die Sicherungswahl", "Überlastschutz"}}) {
        SCOPED_TRACE(c.taal);
        services::taal = c.taal;
        const QString font = services::font_printer_default;
        services::font_printer_default = QStringLiteral("Courier New");
        platform::RecordingCanvas canvas;
        EXPECT_EQ(print::print_single_zuded_job(canvas), print::PrintJobResult::printed);
        services::font_printer_default = font;
        services::taal = 1;
        QStringList lines;
        for (const platform::DrawnText &t : canvas.texts())
            lines << t.text;
        for (const char *label : {c.start, c.relay})
            EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(),
                                    [&](const QString &l) { return l.startsWith(QString::fromUtf8(label)); }))
                << label;
        EXPECT_EQ(print::fixtures::past_the_right_margin(canvas), QStringList());
    }
}

// The first Calculate sizes a motor's zuded for its start with the drop over the extra cables
// as they are: 150 m to the motor and the two extra cables' 3.8 % during the start, 7 % allowed.
// At 25 mm² the zuded drops 5.2 % during the start, 9.0 % with the cables: a larger size, the
// same as a second Calculate gives, and no message.
TEST_F(MotorReport, FirstCalculateSizesTheStartWithTheExtraCables)
{
    Feeder f;
    f.circuit = 10;
    f.kw = 15;
    f.length = 150;
    feeder(f);
    two_extra_cables();
    K().doeGeen_dumax_motor_start = false;
    K().dumax_motor_start = 7;
    calculate();
    EXPECT_TRUE(user->messages().empty()) << user->messages().front().line1.toStdString();
    const double first = area();
    EXPECT_GT(first, 25);
    EXPECT_NEAR(K().du_over_extravelmo_tijdens_motor_start, 3.85, 0.01);
    EXPECT_LE(K().du_over_velmo_tijdens_motor_start + K().du_over_extravelmo_tijdens_motor_start, 7);
    calculate();
    EXPECT_EQ(area(), first);
}

// A direct-on-line motor whose only overload protection is its start-sized gG fuse: the zuded is
// sized to the fuse (IEC 60364-4-43 433.1: In <= Iz, I2 = 1.6 In <= 1.45 Iz), the notice says so
// as information and names the two ways to declare a starter's overload relay; with either of
// them the report and the device hint name the relay, to be set at most at Iz.
TEST_F(MotorReport, AMotorBehindItsStartFuseNamesItsOverloadDevice)
{
    calculate_behind_its_start_fuse();
    ASSERT_FALSE(user->messages().empty());
    EXPECT_EQ(user->messages().back().kind, services::soort_info);
    EXPECT_TRUE(user->messages().back().line2.contains(QStringLiteral("'Therm.adjust' 'yes'")));
    ASSERT_TRUE(model::is_zekering(S()));
    const double in = S().zekering;
    const double iz_fuse = K().iz_velmo_tabelA52_config_en_legfaktoren * K().parallel;
    EXPECT_GE(1.45 * iz_fuse, 1.6 * in - 1e-6) << "the zuded carries the fuse's conventional fusing current";
    services::taal = 1;
    QString all = joined_report();
    EXPECT_TRUE(all.contains(QStringLiteral("Overload protection                      :  the fuse alone: zuded sized to the fuse")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Start taken for the fuse choice          :  ")));
    // The feeder sets a starting multiple of 7 and leaves the definition file's 5 s: the report
    // says where the start comes from, and the margin the fuse was chosen on.
    EXPECT_TRUE(all.contains(QStringLiteral("Start taken for the fuse choice          :  ")
                             + services::double_to_label(7 * B().nom_stroom, false, false, 0, 0)
                             + QStringLiteral(" A, 5.0 s (7.0 x Ib, multiple as set; time of the definition file)")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("fuse chosen with the left side of its band at that time above 0.85 x this start")));

    for (const bool on_ib : {false, true}) {
        SCOPED_TRACE(on_ib);
        S().th_bev = on_ib ? 0 : 1;
        S().berekenenopbasisIbipvI2 = on_ib;
        user->clear_records();
        if (!on_ib)
            user->answer_message(platform::ResultFirst, QStringLiteral("The overload relay of the motor starter is now the overload protection"));
        calculate();
        user.verify_done();
        EXPECT_EQ(S().zekering, in) << "the fuse stays the one the start needs";
        const double iz = K().iz_velmo_tabelA52_config_en_legfaktoren * K().parallel;
        EXPECT_LE(iz, iz_fuse);
        EXPECT_GE(iz, B().nom_stroom);
        ASSERT_GT(iz, 0);
        services::taal = 1;
        all = joined_report();
        EXPECT_TRUE(all.contains(QStringLiteral("Overload protection                      :  overload relay of the starter, to be set at most at Iz = ")
                                 + services::double_to_label(iz, false, false, 0, 0) + QStringLiteral(" A")))
            << all.toStdString();
    }
}

TEST_F(MotorReport, SinglePhaseMotorPrintsNoDropOverTheExtraCables)
{
    Feeder f;
    f.circuit = 10;
    f.kw = 2.2;
    f.three_phase = false;
    feeder(f);
    two_extra_cables();
    calculate();
    services::taal = 1;
    const QStringList lines = report();
    const qsizetype title = lines.indexOf(QStringLiteral("MOTOR DATA STARTING CALCULATED"));
    ASSERT_GE(title, 0) << lines.join(QLatin1Char('\n')).toStdString();
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(all.contains(QStringLiteral("Voltagedrop when starting over extra")));
    EXPECT_TRUE(all.contains(QStringLiteral("Voltage loss over the zuded motorstart")));
}

TEST_F(MotorReport, StaticLoadHasNoMotorBlocks)
{
    Feeder f;
    feeder(f);
    calculate();
    const QString all = report().join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("EARTHING - PROTECTION")));
    EXPECT_FALSE(all.contains(QStringLiteral("MOTORDATA")));
    EXPECT_FALSE(all.contains(QStringLiteral("MOTOR DATA STARTING CALCULATED")));
}

// Print from the zuded window's print command to PDF, in English, read back as poppler lays it
// out: the sections of a motor behind a UPS and two extra cables in the report's order, and the
// page count.
TEST_F(MotorReport, PrintedToPdfFromTheZudedWindow)
{
    Feeder f;
    f.circuit = 10;
    f.kw = 15;
    feeder(f);
    two_extra_cables();
    // A UPS of 100 A in the supply, of the kind that takes 2 % of the drop: with the extra
    // cables' and the zuded's the total stays within the 5 % the standard allows. Its 400 A of
    // fault current clear the motor's 63 A gG fuse within 5 s (gate Imax(5 s) 320 A, IEC 60269-1).
    S().UPS.soort = 2;
    S().UPS.Inom = 100;
    S().UPS.Ik = 10000;
    S().UPS.Ik = 400;
    calculate();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("pump");
    const QString font = services::font_printer_default;
    services::font_printer_default = QStringLiteral("Courier New");
    platform::RecordingDesktop desktop;
    platform::Desktop *previous = platform::install_desktop(&desktop);
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [](platform::Form &form) {
        form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(1);  // English
        platform::click(form, QStringLiteral("B_next"));
    });
    user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved as a PDF file:"));
    const QString file = print::afdrukken_velmo_afgaand(nullptr);
    platform::install_desktop(previous);
    services::font_printer_default = font;
    ASSERT_FALSE(file.isEmpty());

    const test::ChildOutput tool = test::run_child(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}, 30000);
    ASSERT_TRUE(tool.finished);
    const QString text = QString::fromUtf8(tool.out);
    const QStringList order{QStringLiteral("FEEDING POINT"),
                            QStringLiteral("EARTHING - PROTECTION"),
                            QStringLiteral("\nUPS\n"),
                            QStringLiteral("ADDITIONAL MAINS CABLES: (from main distributor via 2 subdistributor's)"),
                            QStringLiteral("MOTORDATA"),
                            QStringLiteral("\nPROTECTION DEVICE\n"),
                            QStringLiteral("\nZUDED\n"),
                            QStringLiteral("ADDITIONAL MAINS CABLES TOGETHER"),
                            QStringLiteral("\nSHORTCIRCUIT DATA\n"),
                            QStringLiteral("MOTOR DATA STARTING CALCULATED"),
                            QStringLiteral("\nWIRING PANEL (PVC Cu)\n"),
                            QStringLiteral("EARTHING CROSS SECTIONS (minimum, assuming this connection)"),
                            QStringLiteral("\nSTANDARDS\n"),
                            QStringLiteral("SCHEMA")};
    qsizetype at = -1;
    for (const QString &title : order) {
        const qsizetype next = text.indexOf(title);
        EXPECT_GT(next, at) << title.toStdString() << "\n" << text.toStdString();
        at = next;
    }
    const test::ChildOutput info = test::run_child(QStringLiteral("pdfinfo"), {file}, 30000);
    ASSERT_TRUE(info.finished);
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.out));
    ASSERT_TRUE(pages.hasMatch());
    // The report over five pages, then the schema on a page of its own; with its two extra
    // cables and the UPS it fills that page, so the closing block takes one more.
    EXPECT_EQ(pages.captured(1).toInt(), 7) << text.toStdString();
    const QString schema = text.mid(text.indexOf(QStringLiteral("SCHEMA")));
    EXPECT_TRUE(schema.contains(QStringLiteral("Extra 2")) && schema.contains(QStringLiteral("UPS")));
}

} // namespace
} // namespace velmo::zuded::motor_report_test
