// The driver's own rules for the load: a resistive heater, a fuse with the thermal setting on,
// no calculation on request, the converter's motor side before its supply side, a load without
// current, over-dimensioning, a device in series, the window in use after the run and a fixed
// protective conductor that needs parallel zudeds.
#include "zuded/driver/afgaand_driver_fixture.h"
#include "zuded/zuded_window_shown.h"

#include "sizing/device_characteristic.h"
#include "services/number_text.h"
#include "sizing/short_circuit_protection.h"
#include "support/single_zuded_report.h"

#include <cmath>

namespace velmo::zuded {
namespace {

// A resistive heater is exactly cos φ 1: 3.68 kW at 230 V draws 16.0 A, which a B16 breaker
// carries; PVC-insulated copper enclosed in an insulated wall (method A1, two loaded
// conductors) needs 2.5 mm² for 16 A (IEC 60364-5-52 B.52.2: 1.5 mm² carries 14.5 A, 2.5 mm²
// 19.5 A). A power factor taken as 0.99 would give 16.16 A and a B20.
TEST_F(AfgaandDriverTest, ResistiveHeaterOnAB16)
{
    set_up_feeder({"heater_230V", 51, false, 3.68, sizing::fixtures::zuded_cu_pvc, 20, 2.5});
    base.cosphi = 1;
    zuded.legwijze = 1;  // A1
    use_type(sizing::fixtures::mcb_B, 16);
    AfgaandRun run;
    ASSERT_TRUE(calculate(run));
    EXPECT_TRUE(user->messages().empty());
    EXPECT_EQ(B().cosphi, 1);
    EXPECT_NEAR(B().nom_stroom, 3680.0 / 230, 1e-9);
    EXPECT_EQ(S().zekering, 16);
    EXPECT_EQ(model::veiligheidtypen()[S().veiligheidtype_volgnr].serienr, sizing::fixtures::mcb_B);
    EXPECT_EQ(area_of(K().doorsnedenr), 2.5);
    EXPECT_EQ(K().parallel, 1);
}

// The overload rule of IEC 60364-4-43 433.1 (In <= Iz, I2 <= 1.45 Iz) behind each kind of device,
// whatever the record's thermal setting. 48 kW of heating at 400 V, cos phi 0.99: Ib = 69.98 A.
// Cu/XLPE, method C, three loaded conductors (IEC 60364-5-52 B.52.5): 10 mm2 71 A, 16 mm2 96 A.
// - gG fuse: 80 A, I2 = 1.6 In = 128 A (IEC 60269-1), Iz >= 88.3 A: 16 mm2;
// - C breaker: 80 A, I2 = 1.45 In (IEC 60898-1), Iz >= 80 A (In > 71 A): 16 mm2;
// - adjustable moulded-case breaker: set to Ib, Iz >= 69.98 A: 10 mm2.
// Over 40 m, so that the fault loop does not decide: at 50 m 16 mm2 gives the C 80 A breaker
// about its 10 In (800 A) at the end of the fault, no more.
TEST_F(AfgaandDriverTest, EachDeviceProtectsItsZudedAgainstOverload)
{
    silence(model::NoticeFlag::getoond_letop_zekering_enook_th_bev);
    struct Case {
        int serial;
        double in, mm2;
    };
    for (const Case &c : {Case{sizing::fixtures::gG_D, 80, 16}, Case{sizing::fixtures::mcb_C, 80, 16},
                          Case{sizing::fixtures::mccb, 0, 10}}) {
        SCOPED_TRACE(c.serial);
        set_up_feeder({"heater_48kW", 51, true, 48, sizing::fixtures::zuded_cu_xlpe, 40, 0});
        use_type(c.serial, 16);
        device.th_bev = 1;  // as an older project or the old New held it
        AfgaandRun run;
        ASSERT_TRUE(calculate(run));
        EXPECT_NEAR(B().nom_stroom, 48000 / (std::sqrt(3.0) * 400 * 0.99), 0.01);
        if (c.in > 0) {
            EXPECT_EQ(S().zekering, c.in);
            EXPECT_EQ(S().th_bev, 0);
            EXPECT_LE(S().zekering, K().iz_velmo_tabelA52_config_en_legfaktoren);
        }
        EXPECT_GE(1.45 * K().iz_velmo_tabelA52_config_en_legfaktoren, S().I2 - 1e-6);
        EXPECT_EQ(area_of(K().doorsnedenr), c.mm2);
    }
}

// A miniature breaker's conventional tripping current is 1.45 In for every rating, within 1 h up
// to 63 A and within 2 h above (IEC 60898-1 Table 7): the overload rule reads it at the
// breaker's own time, so I2/1.45 is In and the zuded carries In by B.52.5 (XLPE, method C).
TEST_F(AfgaandDriverTest, BreakerI2IsOnePointFourFiveInAtItsConventionalTime)
{
    struct Case {
        double in, ib, mm2;
    };
    for (const Case &c : {Case{63, 60, 10}, Case{80, 75, 16}, Case{100, 95, 25}, Case{125, 120, 35}}) {
        SCOPED_TRACE(c.in);
        set_up_feeder({"heater", 51, true, std::sqrt(3.0) * 400 * 0.99 * c.ib / 1000, sizing::fixtures::zuded_cu_xlpe, 20, 0});
        use_type(sizing::fixtures::mcb_C, 16);
        ASSERT_TRUE(calculate());
        ASSERT_EQ(S().zekering, c.in);
        EXPECT_NEAR(S().I2, 1.45 * c.in, 0.005 * c.in);
        EXPECT_NEAR(S().I2_div_145, c.in, 0.005 * c.in);
        EXPECT_EQ(area_of(K().doorsnedenr), c.mm2);
        EXPECT_EQ(c.mm2, smallest_carrying(sizing::fixtures::iec_b52_5_cu_c, c.in));
    }
}

// A 750 A feeder behind gG 800 (which needs 7000 A within 5 s) on a supply given by its smallest
// short-circuit current of 13 kA: the program counts that source in both conductors of the
// fault loop, Zs = c U / (√3 I"k) = 0.95 · 400 / (√3 · 13 kA) = 16.88 mΩ per conductor, so the
// supply alone gives at most c U0 / (2 Zs) = 6.50 kA and no size of the zuded reaches 7000 A.
// The stop says so with that figure and names the ways to a result, not the switch that turns
// the check off. At 16 kA (8.0 kA alone) a size does it.
TEST_F(AfgaandDriverTest, ASupplyTooWeakForAnySizeSaysSoWithItsFigure)
{
    for (const double ka : {13.0, 16.0}) {
        SCOPED_TRACE(ka);
        set_up_feeder({"feeder_750A", 51, true, std::sqrt(3.0) * 400 * 0.99 * 750 / 1000, sizing::fixtures::zuded_cu_xlpe, 20, 0});
        base.kortsluitvermogen_voeding_max = base.kortsluitvermogen_voeding_max_onbegrensd = 1.3 * ka;
        base.kortsluitvermogen_voeding_min = base.kortsluitvermogen_voeding_min_onbegrensd = ka;
        use_type(sizing::fixtures::gG_knife, 16);
        const double zs = 0.95 * 400 / (std::sqrt(3.0) * ka * 1000);
        const double alone = 0.95 * 400 / std::sqrt(3.0) / (2 * zs);
        if (alone < 7000)
            user->answer_message(1, QStringLiteral("No size of the zuded can give the 800 A [Knife fuse gG] its switch-off "
                                                   "current of 7000 A"));
        const bool done = calculate();
        ASSERT_EQ(S().zekering, 800);
        EXPECT_EQ(done, alone >= 7000);
        if (alone >= 7000)
            continue;
        ASSERT_EQ(user->messages().size(), 1u);
        const platform::MessageRequest &stop = user->messages().front();
        // The figure the supply allows, rounded up: the hand value less the device's and
        // contacts' resistances, which the smallest current counts.
        const QString marker = QStringLiteral("gives at most ");
        const qsizetype at = stop.line1.indexOf(marker);
        ASSERT_GE(at, 0) << stop.line1.toStdString();
        const double figure = stop.line1.mid(at + marker.size()).section(QLatin1Char(' '), 0, 0).toDouble();
        EXPECT_LE(figure, alone + 1);
        EXPECT_GE(figure, 0.98 * alone);
        EXPECT_GE(figure, B().kortsluitstroom_min);
        EXPECT_TRUE(stop.line2.contains(QStringLiteral("connect the zuded to the transformer module")));
        EXPECT_TRUE(stop.line2.contains(QStringLiteral("larger short-circuit strength of the supply")));
        EXPECT_FALSE((stop.line1 + stop.line2).contains(QStringLiteral("short circuit length calculation"), Qt::CaseInsensitive));
        EXPECT_FALSE((stop.line1 + stop.line2).contains(QStringLiteral("shortcircuit length"), Qt::CaseInsensitive));
    }
}

// A caller that asks for nothing to be calculated gets true and its records as they were.
TEST_F(AfgaandDriverTest, EscapeAsksForNoCalculation)
{
    set_up_feeder(heater);
    zuded.kriteriumgrens.s_keuze = QStringLiteral("kept");
    publish();
    struct Kept {
        model::lijst1 b, bv;
        model::lijst2 k;
        model::lijst5 s, sv;
    };
    const model::DataModel &m = model::data_model();
    const Kept before{m.basis_geg_afgaand, m.basis_geg_voorbev, m.zlk_afgaand, m.schakeling_afgaand,
                      m.schakeling_voorbev};
    services::escape_vqm = 99;
    AfgaandRun run;
    EXPECT_TRUE(Bereken_afgaande_velmo(run));
    EXPECT_EQ(services::escape_vqm, 99);
    EXPECT_EQ(run.dimensioneringen, 0);
    EXPECT_EQ(m.zlk_afgaand.kriteriumgrens.s_keuze, QStringLiteral("kept"));
    EXPECT_EQ(m.basis_geg_afgaand.nom_stroom, before.b.nom_stroom);
    EXPECT_EQ(m.basis_geg_afgaand.kW, before.b.kW);
    EXPECT_EQ(m.zlk_afgaand.doorsnedenr, before.k.doorsnedenr);
    EXPECT_EQ(m.zlk_afgaand.kriteriumgrens.thermisch_niveau, before.k.kriteriumgrens.thermisch_niveau);
    EXPECT_EQ(m.schakeling_afgaand.zekering, before.s.zekering);
    EXPECT_EQ(m.schakeling_afgaand.I2_div_145, before.s.I2_div_145);
    EXPECT_EQ(m.schakeling_voorbev.zekering, before.sv.zekering);
    EXPECT_EQ(m.basis_geg_voorbev.freq, before.bv.freq);
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 1);
}

// The motor side of a converter circuit before its supply side: told, stopped, nothing shown,
// and the load's current and power left as they were.
TEST_F(AfgaandDriverTest, MotorSideBeforeItsSupplySideStops)
{
    set_up_feeder(sizing::fixtures::loop_feeders[0]);
    base.nom_stroom = 12.5;
    base.kW = 15;
    model::data_model().afgaand_is_in_prim_en_sec_fo = 2;
    model::data_model().afgaand_is_in_prim_en_sec_fo_primisberekend = false;
    user->answer_message(platform::ResultFirst, QStringLiteral("behind the VSD"));
    AfgaandRun run;
    EXPECT_FALSE(calculate(run));
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->messages()[0].line2,
              QStringLiteral("However the zuded before the FC is not yet calculated and must be first. Seems to be a "
                             "program error"));
    EXPECT_EQ(services::escape_vqm, 1);
    EXPECT_EQ(run.dimensioneringen, 0);
    EXPECT_FALSE(zuded_window_has(display(), QStringLiteral("L_IEC60287")));
    EXPECT_DOUBLE_EQ(B().nom_stroom, 12.5);
    EXPECT_DOUBLE_EQ(B().kW, 15);
    EXPECT_TRUE(progress_ended_in_error());
    model::data_model().afgaand_is_in_prim_en_sec_fo = 0;
}

// A load without current is told and calculated with 1 A; the records keep its 0 A.
TEST_F(AfgaandDriverTest, LoadWithoutCurrentIsCalculatedWithOneAmpere)
{
    set_up_feeder(heater);
    device.circuit = 50;  // a load given by its current
    base.nom_stroom = 0;
    user->answer_message(platform::ResultFirst, QStringLiteral("off going current too small"));
    // The check before sizing sees a load of 0 kW as well.
    user->answer_message(platform::ResultFirst, QStringLiteral("The entered power must be between"));
    EXPECT_TRUE(calculate());
    EXPECT_EQ(user->messages()[0].line1, QStringLiteral("program error, off going current too small."));
    EXPECT_EQ(B().nom_stroom, 0);
    // The smallest gG rating that carries 1 A.
    EXPECT_EQ(S().zekering, 2);
    EXPECT_EQ(area_of(K().doorsnedenr), 1.5);
}

// Over-dimensioning by 20 % sizes a heater of 43.7 A for 52.5 A: a 63 A fuse instead of 50 A
// and the size for its I2/1.45 = 69.5 A, 10 mm² (B.52.5: 71 A); afterwards the records hold the
// heater's own current and power again. A motor of the standard series is not over-dimensioned.
TEST_F(AfgaandDriverTest, OverDimensioningSizesForMoreAndRestoresTheCurrent)
{
    set_up_feeder(heater);
    zuded.overdimensionering = 20;
    ASSERT_TRUE(calculate());
    EXPECT_EQ(S().zekering, 63);
    EXPECT_EQ(area_of(K().doorsnedenr), 10);
    EXPECT_NEAR(B().nom_stroom, 30000 / (std::sqrt(3.0) * 400 * 0.99), 0.01);
    EXPECT_DOUBLE_EQ(B().kW, 30);
    EXPECT_DOUBLE_EQ(model::data_model().grafische_info.stroom, B().nom_stroom);

    set_up_feeder(sizing::fixtures::loop_feeders[0]);
    zuded.overdimensionering = 20;
    ASSERT_TRUE(calculate());
    EXPECT_EQ(S().zekering, 80);
    EXPECT_EQ(area_of(K().doorsnedenr), 16);
}

// A B-curve circuit breaker in series with the gG fuse: its I2/1.45 is its rating (I2 = 1.45 In,
// IEC 60898-1) and smaller than the fuse's 1.6 In / 1.45, so it rules the zuded.
TEST_F(AfgaandDriverTest, SeriesDeviceWithTheSmallerOverloadCurrentRules)
{
    set_up_feeder(heater);
    const model::lijst5 series = in_serie(device, sizing::fixtures::mcb_B);
    route2 = zuded;
    publish();
    model::data_model().schakeling_afgaand_r2 = series;
    AfgaandRun run;
    ASSERT_TRUE(Bereken_afgaande_velmo(run));
    const model::lijst5 &s2 = model::data_model().schakeling_afgaand_r2;
    EXPECT_EQ(S().zekering, 50);
    EXPECT_EQ(s2.zekering, 50);
    EXPECT_NEAR(s2.I2_div_145, 50, 0.5);
    EXPECT_DOUBLE_EQ(S().I2_div_145, s2.I2_div_145);
}

// A switch or a terminal in series with a gG fuse protects the zuded against nothing: the fuse's
// rule holds, whichever of the two is the zuded's own device. The 48 kW heater (Ib = 69.98 A)
// behind an 80 A gG fuse needs Iz >= 1.6 x 80 / 1.45 = 88.28 A (IEC 60364-4-43 433.1,
// IEC 60269-1): 16 mm2 Cu/XLPE (96 A), not the 10 mm2 (71 A) that carries Ib.
TEST_F(AfgaandDriverTest, ASwitchInSeriesLeavesTheOverloadRuleToTheFuse)
{
    const struct {
        int own, series;
    } cases[] = {{sizing::fixtures::gG_D, sizing::fixtures::switch_disconnector},
                 {sizing::fixtures::switch_disconnector, sizing::fixtures::gG_D},
                 {sizing::fixtures::gG_D, sizing::fixtures::terminal}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.own << " with " << c.series << " in series");
        set_up_feeder({"heater_48kW", 51, true, 48, sizing::fixtures::zuded_cu_xlpe, 50, 0});
        use_type(c.own, 16);
        const model::lijst5 series = in_serie(device, c.series);
        route2 = zuded;
        publish();
        model::data_model().schakeling_afgaand_r2 = series;
        AfgaandRun run;
        ASSERT_TRUE(Bereken_afgaande_velmo(run));
        EXPECT_NEAR(S().I2_div_145, 1.6 * 80 / 1.45, 1e-9);
        EXPECT_EQ(area_of(K().doorsnedenr), 16);
    }
}

// A switch or a terminal in series with a C50 breaker on 250 m does not decide the protection
// against short circuit either: the breaker alone needs 50 mm², its smallest fault current
// reaching 10 In = 500 A (IEC 60898-1), where the switch's skipped check left 25 mm² with
// 295.7 A and the breaker shown clearing in 0.01 s.
TEST_F(AfgaandDriverTest, ASwitchInSeriesLeavesTheShortCircuitProtectionToTheBreaker)
{
    const auto run_with = [&](int series_type) {
        set_up_feeder(heater);
        zuded.lengte = 250;
        const model::lijst5 before = device;
        use_type(sizing::fixtures::mcb_C, 16);
        if (series_type > 0) {
            const model::lijst5 series = in_serie(before, series_type);
            route2 = zuded;
            publish();
            model::data_model().schakeling_afgaand_r2 = series;
        } else {
            publish();
        }
        AfgaandRun run;
        EXPECT_TRUE(Bereken_afgaande_velmo(run));
        return std::pair{K().doorsnedenr, B().kortsluitstroom_min};
    };
    const auto alone = run_with(0);
    ASSERT_EQ(S().zekering, 50);
    ASSERT_EQ(area_of(alone.first), 50);
    ASSERT_GE(alone.second, 500);
    for (const int series : {sizing::fixtures::switch_disconnector, sizing::fixtures::terminal}) {
        SCOPED_TRACE(series);
        const auto with = run_with(series);
        EXPECT_EQ(area_of(with.first), 50);
        // The switch's own contacts lie in the loop too.
        EXPECT_GE(with.second, 500);
        EXPECT_LE(with.second, alone.second);
    }
}

// A 50 A gG fuse and a C50 breaker in series on 250 m, either one first: the breaker alone
// needs 50 mm² (its smallest fault current must reach 10 In, IEC 60898-1), the fuse clears
// within 5 s on the 25 mm² that the voltage drop asks, so the zuded follows the fuse. The fault
// currents and the disconnection shown are then those of 25 mm² (the fuse's check taken afresh
// on the result), and the breaker's figures too: at 25 mm² it does not clear the smallest fault
// within the 5 s allowed.
TEST_F(AfgaandDriverTest, SeriesDeviceFiguresBelongToTheChosenSize)
{
    for (const bool fuse_first : {true, false}) {
        SCOPED_TRACE(fuse_first ? "fuse, breaker in series" : "breaker, fuse in series");
        set_up_feeder(heater);
        zuded.lengte = 250;
        const model::lijst5 before = device;
        use_type(fuse_first ? sizing::fixtures::gG_D : sizing::fixtures::mcb_C, 16);
        const model::lijst5 series = in_serie(before, fuse_first ? sizing::fixtures::mcb_C : sizing::fixtures::gG_D);
        route2 = zuded;
        publish();
        model::data_model().schakeling_afgaand_r2 = series;
        AfgaandRun run;
        ASSERT_TRUE(Bereken_afgaande_velmo(run));
        model::lijst5 &s2 = model::data_model().schakeling_afgaand_r2;
        const model::lijst5 &fuse_record = fuse_first ? S() : s2;
        const model::lijst5 &breaker = fuse_first ? s2 : S();
        ASSERT_EQ(S().zekering, 50);
        ASSERT_EQ(s2.zekering, 50);
        ASSERT_EQ(area_of(K().doorsnedenr), 25);
        ASSERT_EQ(K().parallel, 1);

        // The fuse's check afresh on the chosen zuded: it passes there without raising it.
        model::lijst1 b = B();
        model::lijst2 k = K(), k2 = model::data_model().zlk_afgaand_r2;
        model::lijst5 fuse = fuse_record;
        const auto curve = model::kortsluitstroom_werkcurve();
        bool stop = false;
        sizing::tabel_53({1, 0, QString()}, {}, k, k2, fuse, b, false, false, stop);
        model::kortsluitstroom_werkcurve() = curve;
        ASSERT_FALSE(stop);
        ASSERT_EQ(k.doorsnedenr, K().doorsnedenr);
        EXPECT_NEAR(B().kortsluitstroom_min, b.kortsluitstroom_min, 1e-6);
        EXPECT_NEAR(B().kortsluitstroom_max, b.kortsluitstroom_max, 1e-6);
        EXPECT_NEAR(B().kortsluitstroom_afschakeltijd, b.kortsluitstroom_afschakeltijd, 1e-9);
        EXPECT_NEAR(B().kortsluitstroom_afschakeltemp, b.kortsluitstroom_afschakeltemp, 1e-9);
        EXPECT_NEAR(fuse_record.aanraak_veilig_afschakeltijd_berekend, b.kortsluitstroom_afschakeltijd, 1e-9);
        EXPECT_NEAR(fuse_record.aanraak_veilig_afschakeltemp_berekend, b.kortsluitstroom_afschakeltemp, 1e-9);
        EXPECT_NEAR(fuse_record.Ikafschakel, fuse.Ikafschakel, 1e-6);
        // The detail window shows it in kA.
        const QString shown = detail_window_text(display(), QStringLiteral("E_resultaat_stroom_Ik_min"));
        EXPECT_NEAR(QString(shown).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 1000,
                    b.kortsluitstroom_min, 50) << shown.toStdString();

        // The breaker at 25 mm²: its check ends at the allowed 5 s, where its tripping current
        // (from its curve at that time) is still above the smallest fault current.
        EXPECT_DOUBLE_EQ(breaker.aanraak_veilig_afschakeltijd_berekend, 5);
        EXPECT_GT(breaker.Ikafschakel, B().kortsluitstroom_min);
        bool curve_stop = false;
        const double at_end = sizing::bereken_ik_veiligheid(1, 0, QString(), breaker, B(), {.t =
            breaker.aanraak_veilig_afschakeltijd_berekend, .th_index = breaker.th_bev, .thermal_shift = true,
            .result_factor = 1, .apply_factor = false, .e1 = 1, .e2 = 2, .right = true, .quiet = true}, curve_stop);
        EXPECT_NEAR(breaker.Ikafschakel, at_end, 1e-6 * at_end);
    }
}

// The fault figures stored and shown are those a fresh protection check gives at the size
// stored, where it passes without raising it.
void expect_fault_figures_of_the_size_stored()
{
    model::DataModel &m = model::data_model();
    model::lijst1 b = m.basis_geg_afgaand;
    model::lijst2 k = m.zlk_afgaand, k2 = m.zlk_afgaand_r2;
    model::lijst5 device = m.schakeling_afgaand;
    const auto curve = model::kortsluitstroom_werkcurve();
    bool stop = false;
    sizing::tabel_53({1, 0, QString()}, {}, k, k2, device, b, false, false, stop);
    model::kortsluitstroom_werkcurve() = curve;
    ASSERT_FALSE(stop);
    ASSERT_EQ(k.doorsnedenr, m.zlk_afgaand.doorsnedenr);
    ASSERT_EQ(k.parallel, m.zlk_afgaand.parallel);
    const model::lijst1 &stored = m.basis_geg_afgaand;
    EXPECT_NEAR(stored.kortsluitstroom_max, b.kortsluitstroom_max, 1e-6);
    EXPECT_NEAR(stored.kortsluitstroom_min, b.kortsluitstroom_min, 1e-6);
    EXPECT_NEAR(stored.kortsluitstroom_afschakeltijd, b.kortsluitstroom_afschakeltijd, 1e-9);
    EXPECT_NEAR(stored.kortsluitstroom_afschakeltemp, b.kortsluitstroom_afschakeltemp, 1e-9);
    EXPECT_NEAR(m.schakeling_afgaand.aanraak_veilig_afschakeltijd_berekend, b.kortsluitstroom_afschakeltijd, 1e-9);
    EXPECT_NEAR(m.schakeling_afgaand.Ikafschakel, device.Ikafschakel, 1e-6);
    // The detail window shows it in kA, rounded up to 0.1 kA.
    const QString shown = detail_window_text(afgaand_display(), QStringLiteral("E_resultaat_stroom_ik_max"));
    const double shown_A = QString(shown).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 1000;
    EXPECT_GE(shown_A, b.kortsluitstroom_max - 1e-6) << shown.toStdString();
    EXPECT_LT(shown_A, b.kortsluitstroom_max + 100) << shown.toStdString();
}

// Two extra sizes take the heater's 250 m zuded from the 25 mm² its gG 50 A protects to 50 mm²,
// after the protection was checked at 25 mm²: the largest fault current is then about 2.19 kA,
// not the 1.31 kA of 25 mm² (on which the breaking capacity would be judged too low), and the
// smallest is cleared in about 0.2 s instead of 2.4 s.
TEST_F(AfgaandDriverTest, ExtraSizesTakeTheFaultFiguresOfTheLargerZuded)
{
    set_up_feeder(heater);
    zuded.lengte = 250;
    zuded.doorsnedenr_plus = 2;
    AfgaandRun run;
    ASSERT_TRUE(calculate(run));
    ASSERT_EQ(S().zekering, 50);
    ASSERT_EQ(area_of(K().doorsnedenr), 50);
    ASSERT_EQ(K().parallel, 1);
    EXPECT_GT(B().kortsluitstroom_max, 2000);
    EXPECT_LT(B().kortsluitstroom_afschakeltijd, 0.4);
    expect_fault_figures_of_the_size_stored();
    // The zuded's strength is that of 50 mm² too: k = 143 for XLPE copper (IEC 60364-4-43 Table
    // 43A), k·S = 7.15 kA for 1 s and k²S² = 5.11·10⁷ A²s, not 25 mm²'s 3.6 kA and 1.3·10⁷. The
    // let-through at 0.1 s follows Ik max squared as in the run without extra sizes.
    const auto number = [](const QString &text) { return services::komma_naar_punt(text.trimmed()).toDouble(); };
    EXPECT_NEAR(number(K().kA1sec), 7.15, 0.1);
    EXPECT_NEAR(number(K().K2S2), 143.0 * 143 * 50 * 50, 0.05 * 143.0 * 143 * 50 * 50);
    const double per_ik2 = number(K().i2t01) / std::pow(B().kortsluitstroom_max, 2);
    zuded.doorsnedenr_plus = 0;
    AfgaandRun plain;
    ASSERT_TRUE(calculate(plain));
    ASSERT_EQ(area_of(K().doorsnedenr), 25);
    EXPECT_NEAR(per_ik2, number(K().i2t01) / std::pow(B().kortsluitstroom_max, 2), 0.05 * per_ik2);
}

// The 15 kW motor over 150 m needs 25 mm² for its gG fuse; a start drop of at most 4 % takes
// it to 70 mm² after the protection was checked: the fault figures are those of 70 mm².
TEST_F(AfgaandDriverTest, MotorStartThatEnlargesTheZudedTakesItsFaultFigures)
{
    set_up_feeder(sizing::fixtures::loop_feeders[1]);
    zuded.doeGeen_dumax_motor_start = false;
    zuded.dumax_motor_start = 4;
    AfgaandRun run;
    ASSERT_TRUE(calculate(run));
    ASSERT_EQ(area_of(K().doorsnedenr), 70);
    ASSERT_EQ(K().parallel, 1);
    ASSERT_EQ(K().kriteriumgrens.i_keuze, 3);
    expect_fault_figures_of_the_size_stored();
}

// The same fuse and breaker over two routes, 150 m and 100 m: the zuded that follows the fuse is
// 25 mm² on both routes, not 50 mm² on the second where the breaker's check left it (which the
// sizing reports as a program error).
TEST_F(AfgaandDriverTest, SeriesDeviceDecisionHoldsOnBothRoutes)
{
    set_up_feeder(heater);
    zuded.lengte = 150;
    const model::lijst5 before = device;
    use_type(sizing::fixtures::gG_D, 16);
    const model::lijst5 series = in_serie(before, sizing::fixtures::mcb_C);
    route2 = zuded;
    zuded.dubbele_legwijze = true;
    route2.lengte = 100;
    publish();
    model::data_model().schakeling_afgaand_r2 = series;
    user->answer_message(1, QStringLiteral("the second zuded route also has a length"));
    AfgaandRun run;
    ASSERT_TRUE(Bereken_afgaande_velmo(run));
    const model::lijst2 &k2 = model::data_model().zlk_afgaand_r2;
    EXPECT_EQ(area_of(K().doorsnedenr), 25);
    EXPECT_EQ(k2.doorsnedenr, K().doorsnedenr);
    EXPECT_EQ(k2.parallel, K().parallel);
}

// The window in use afterwards: the zuded window, or the page of the result detail window when
// that is open (12 plus its page), whoever called.
TEST_F(AfgaandDriverTest, WindowInUseAfterTheRun)
{
    set_up_feeder(heater);
    model::project_globals().laatste_form_dat_aktief_was = 5;
    AfgaandRun silent;
    silent.venster_actief = false;
    silent.voortgang_tonen = false;
    ASSERT_TRUE(calculate(silent));
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 5);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 1);
    installeer_detailvenster_pagina([] { return 2; });
    ASSERT_TRUE(calculate(silent));
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 14);
}

// A busbar gets no price or mounting-time estimate: what an earlier zuded left in the record is
// not shown as its price, nor turned into CO2 per invested euro.
TEST_F(AfgaandDriverTest, ABusbarShowsNoPriceOfAnEarlierZuded)
{
    set_up_feeder({"busbar_250kW", 51, true, 250, 220, 50, 0});
    base.cosphi = 0.9;
    zuded.legwijze = 7;
    zuded.configuratie = 5;
    zuded.netto_prijs = 1234.5;
    zuded.montage_tijd = 77;
    use_type(sizing::fixtures::mccb, 16);
    silence(model::NoticeFlag::getoond_info_busbar_alsvelmotype_dan_parallel);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(K().netto_prijs, 0);
    EXPECT_EQ(K().montage_tijd, 0);
    for (const Detail shown : {Detail::resultaat_netto_prijs, Detail::resultaat_montage_tijd,
                               Detail::resultaat_prijs_plus_montage})
        EXPECT_EQ(display().velmou12[shown].text.value_or(QString()).trimmed().toDouble(), 0) << int(shown);
    EXPECT_EQ(display().velmou1.co2_kwh.text.value_or(QString()).trimmed(), QStringLiteral("-"));
}

// A protective conductor fixed below the phases' Table 54.2 size must itself hold the earth
// fault's let-through (IEC 60364-5-54 543.1.2). A fixed size is the one conductor typed, laid
// once beside the set of cables: more cables in parallel do not share its fault. A D16 at 6 kA
// lets 360 000 A²s through; an XLPE copper conductor withstands k²S² with k = 143: 2.5 mm²
// 127 806 A²s and 4 mm² 327 184 (too little, whatever the cables), 6 mm² 736 164 (one cable of
// 6 mm² holds it). Without a fixed conductor one cable of 6 mm² holds it, its core of its own
// size. A fixed conductor too small is refused, and the refusal names what it withstands and
// that a larger protective conductor (or a device that lets less through) is the way.
TEST_F(AfgaandDriverTest, AFixedProtectiveConductorIsOneConductorBesideTheSet)
{
    struct Case {
        double pe_mm2;  // 0: the phase's size
        bool holds;
    };
    for (const Case c : {Case{2.5, false}, Case{4, false}, Case{6, true}, Case{0, true}}) {
        SCOPED_TRACE(c.pe_mm2);
        set_up_feeder({"heater", 51, true, 5.5, sizing::fixtures::zuded_cu_xlpe, 20, 0});
        base.kortsluitvermogen_voeding_max = base.kortsluitvermogen_voeding_max_onbegrensd = 6;
        base.kortsluitvermogen_voeding_min = base.kortsluitvermogen_voeding_min_onbegrensd = 6;
        use_type(sizing::fixtures::mcb_D, 16);
        if (c.pe_mm2 > 0) {
            zuded.aarde = 5;
            zuded.aardevastedoorsnedenr = size_of(c.pe_mm2);
        }
        QStringList told;
        user->set_failure_handler([&told](const QString &message) { told << message; });
        EXPECT_EQ(calculate(), c.holds);
        const QString all = told.join(QLatin1Char('\n'));
        if (c.holds) {
            EXPECT_TRUE(told.isEmpty()) << all.toStdString();
            EXPECT_EQ(K().parallel, 1);
            EXPECT_EQ(area_of(K().doorsnedenr), 6.0);
            continue;
        }
        const QString pe = services::double_to_label(c.pe_mm2, false, false, 0, 0);
        EXPECT_TRUE(all.contains(QStringLiteral("the protective conductor of %1 mm² withstands k²S² = ").arg(pe)))
            << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("Choose a larger protective conductor"))) << all.toStdString();
        EXPECT_FALSE(all.contains(QStringLiteral("in parallel for the protective conductor"))) << all.toStdString();
    }
}

} // namespace
} // namespace velmo::zuded
