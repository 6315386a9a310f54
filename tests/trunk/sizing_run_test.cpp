// The loads and currents the sizing run forms per point, and an everyday street-lighting trunk
// by hand.
#include "trunk/trunk_fixture.h"

#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "sizing/conductor_temperature.h"
#include "support/iec60228.h"

#include <cmath>

namespace velmo::trunk {
namespace {

using fixtures::TrunkProject;

struct CurrentCase {
    const char *name;
    bool fase_nul;
    int tak_volt;      // single-phase branches: phase to neutral or phase to phase
    double segment1;   // A
};

TEST_F(TrunkProject, SegmentCurrentsOfThreeEqualTenAmpereBranches)
{
    const CurrentCase cases[] = {{"single-phase loads to neutral", true, 230, 10},
                                 {"single-phase loads phase to phase", false, 400, 17.32}};
    for (const CurrentCase &c : cases) {
        SCOPED_TRACE(c.name);
        // 10 A each: P = 10 A × U × cos φ; on 10 m segments, so that the run ends (on 20 m the
        // New's supply leaves branch 3's end too little current to trip its device).
        branches(3, 10 * c.tak_volt * 0.9 / 1000, 10, 5);
        trunk().sub_cos_ingestelde_waarde = 0.9;
        basis().driefase_velmo_gebruikt_voor_1fasenul_permast = c.fase_nul;
        basis().driefase_velmo_gebruikt_voor_1fasefase_permast = !c.fase_nul;
        takken().fasen_is_3 = false;
        takken().Unet = c.tak_volt;
        QStringList messages;
        ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_NEAR(trunk().sub_stroom[1], 10, 0.01);
        EXPECT_NEAR(trunk().main_stroom[1], c.segment1, 0.01) << messages.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(TrunkProject, ASubTrunkBranchIsTakenUnscaled)
{
    branches(3, 10, 20, 5);
    trunk().sub_cos_ingestelde_waarde = 0.9;
    trunk().werkelijkebelasting = 50;
    trunk().gelijktijdigheid = 0.8;
    trunk().sub_circuit[3] = 66;
    trunk().sub_stamvelmonr_aftakking[3] = 5;
    calculate();
    const model::lijst41 &t = trunk();
    const double i = 10000 / (std::sqrt(3.0) * 400 * 0.9);
    EXPECT_NEAR(t.sub_stroom[1], i * 0.5, 0.01);
    EXPECT_NEAR(t.sub_stroom[3], i, 0.01);
    EXPECT_NEAR(t.main_stroom[1], 2 * i * 0.5 * 0.8 + i, 0.01);
    EXPECT_NEAR(t.main_kw[1], 2 * 10 * 0.5 * 0.8 + 10, 1e-6);
}

// Single-phase loads to neutral rotated over L1, L2, L3 (branch 1 on L1, 2 on L2, ...): each
// segment carries on each phase the loads behind it on that phase. By hand: the segment's
// conductor current is its most loaded phase; its drop is the drop from that phase to the neutral,
// IEC 60364-5-52 Annex G with b = 1 on the phase and the neutral's current in line with the phase
// (the phase's current less half the other two), u = (ρ L / S cos φ + λ L sin φ) (I_L + I_N), in
// percent of U0 = 230 V; ρ of copper at the conductor temperature of the run (IEC 60228's 1.15
// Ω/km for 16 mm² at 20 °C), λ = 0.08 mΩ/m. Ten branches of 0.5 kW put four on L1; one lamp post
// of 2.2 kW among nine of 0.1 kW puts 2.5 kW on L1 and 0.3 kW on L2 and L3, which the balanced sum
// of 3.1 kW would have made 4.5 A and 0.45 %.
TEST_F(TrunkProject, SinglePhaseLoadsAreSizedAndDroppedPerPhase)
{
    struct Case {
        const char *name;
        double first_kw, other_kw, cos_phi;
        double feed_L1;  // A, by hand
    };
    const Case cases[] = {
        {"street lighting, 10 x 0.5 kW", 0.5, 0.5, 0.87, 4 * 500 / (230 * 0.87)},
        {"one 2.2 kW load among 0.1 kW", 2.2, 0.1, 1.0, 2500 / 230.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        branches(10, c.other_kw, 30, 5);
        trunk().sub_kw[1] = c.first_kw;
        basis().driefase_velmo_gebruikt_voor_1fasenul_permast = true;
        trunk().sub_cos_ingestelde_waarde = c.cos_phi;
        takken().fasen_is_3 = false;
        takken().Unet = 230;
        model::DataModel &m = model::data_model();
        model::lijst2 &kt = m.zlk_trunk[0];
        kt.doorsnedemin_gekozen = kt.doorsnedemax_gekozen = fixtures::size_nr(16);
        QStringList messages;
        ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
        const model::lijst41 &t = trunk();
        EXPECT_NEAR(t.sub_stroom[1], c.first_kw * 1000 / (230 * c.cos_phi), 0.005);
        EXPECT_NEAR(t.main_stroom[1], c.feed_L1, 0.01) << "the feed carries L1's loads";
        double last_pole = 0;
        for (int w = 1; w <= 10; ++w) {
            double phase[4] = {};
            for (int j = w; j <= 10; ++j)
                phase[(j - 1) % 3 + 1] += (j == 1 ? c.first_kw : c.other_kw) * 1000 / (230 * c.cos_phi);
            double conductor = 0, drop_current = 0;
            for (int p = 1; p <= 3; ++p) {
                const double others = phase[1] + phase[2] + phase[3] - phase[p];
                conductor = std::max(conductor, phase[p]);
                drop_current = std::max(drop_current, phase[p] + std::max(0.0, phase[p] - others / 2));
            }
            EXPECT_NEAR(t.main_stroom[w], conductor, 0.005) << "segment " << w;
            ASSERT_EQ(t.main_parallel[1][w], 1);
            double oppervlak = 0;
            bool stop = false;
            const int temp = sizing::bepaal_ader_temp(4, 411, QString(), kt, m.schakeling_trunk[0], basis(),
                {.size = fixtures::size_nr(16), .parallel = 1, .current = t.main_stroom[w], .use_current = true,
                .code1 = 0, .code2 = 0}, oppervlak, stop);
            const double rho = 1.15e-3 * 16 * (1 + 0.00393 * (temp - 20));
            const double sin_phi = std::sqrt(std::max(0.0, 1 - c.cos_phi * c.cos_phi));
            const double u = (rho * 30 / 16 * c.cos_phi + 0.08e-3 * 30 * sin_phi) * drop_current;
            EXPECT_NEAR(t.main_du[w], 100 * u / 230, 0.03 * 100 * u / 230) << "segment " << w;
            last_pole += 100 * u / 230;
        }
        EXPECT_NEAR(t.sub_dU_voedingspunt[10], last_pole, 0.03 * last_pole) << "the drop at the last pole";
    }
    // The street lighting's fault at the trunk end is well above ten times the feed device's
    // rating: the first try, the device's magnetic release, clears it.
    model::DataModel &m = model::data_model();
    branches(10, 0.5, 30, 5);
    trunk().sub_cos_ingestelde_waarde = 0.87;
    ASSERT_TRUE(calculate());
    const model::lijst41 &t = trunk();
    const StamvelmoResultaat &r = stamvelmo_resultaat();
    EXPECT_GT(basis().kortsluitstroom_min, 10 * t.main_zekering);
    ASSERT_TRUE(r.afschakeltijd_stamvelmo.has_value());
    EXPECT_DOUBLE_EQ(*r.afschakeltijd_stamvelmo, m.schakeling_trunk[0].tijd_magn_vanaf);
    EXPECT_LT(*r.ik_afschakel_stamvelmo, basis().kortsluitstroom_min);
    EXPECT_EQ(r.kriterium, QStringLiteral(" Thermical"));
}

// Loads between two phases are calculated only when the rotation loads the phases evenly at the
// feed: four branches put a half more on L1 and L2 than on L3, which is refused with a notice;
// six equal branches are calculated. A three-phase trunk without any connection flag on
// single-phase branches is the mismatch the fit question stops.
TEST_F(TrunkProject, UnevenLoadsBetweenPhasesAndAMismatchedWayAreRefused)
{
    for (const int n : {4, 6}) {
        SCOPED_TRACE(n);
        branches(n, 1.0, 20, 5);
        basis().driefase_velmo_gebruikt_voor_1fasenul_permast = false;
        basis().driefase_velmo_gebruikt_voor_1fasefase_permast = true;
        trunk().sub_cos_ingestelde_waarde = 0.9;
        takken().fasen_is_3 = false;
        takken().Unet = 400;
        QStringList messages;
        const bool done = calculate(&messages);
        EXPECT_EQ(done, n == 6) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(messages.join(QLatin1Char('\n')).contains(QStringLiteral("load the phases unevenly")), n == 4);
    }
    branches(6, 1.0, 20, 5);
    basis().driefase_velmo_gebruikt_voor_1fasefase_permast = false;
    basis().driefase_velmo_gebruikt_voor_3fase_permast = false;
    basis().fasen_is_3 = true;
    takken().fasen_is_3 = false;
    takken().Unet = 230;
    QStringList messages;
    EXPECT_FALSE(calculate(&messages));
    EXPECT_TRUE(messages.join(QLatin1Char('\n')).contains(QStringLiteral("branch circuits are set to 1 phase")))
        << messages.join(QLatin1Char('\n')).toStdString();
}

// A parallel trunk zuded is kept only from 50 mm² copper or 70 mm² aluminium; a thinner one
// falls back to one zuded and is sized again.
TEST_F(TrunkProject, ThinParallelCablesAreNotKept)
{
    int aluminium = 0;
    for (int row = 9; row <= model::velmotypen_aantal && !aluminium; ++row)
        if (model::velmotypen()[row].kern_materiaal.text().trimmed().toUpper() == QStringLiteral("AL"))
            aluminium = row;
    ASSERT_GT(aluminium, 0);
    const int koper = model::data_model().zlk_trunk[0].velmotype_volgnr;
    struct Case {
        const char *name;
        bool al;
        double mm2;
        int parallel;
    };
    const Case cases[] = {{"Cu 35 mm²", false, 35, 1}, {"Cu 50 mm²", false, 50, 2}, {"Al 50 mm²", true, 50, 1},
                          {"Al 70 mm²", true, 70, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        branches(3, 5, 20, 5);
        model::lijst2 &kt = model::data_model().zlk_trunk[0];
        kt.velmotype_volgnr = c.al ? aluminium : koper;
        kt.doorsnedemin_gekozen = kt.doorsnedemax_gekozen = fixtures::size_nr(c.mm2);
        kt.parallel_plus = 1;
        QStringList messages;
        calculate(&messages);
        EXPECT_EQ(trunk().main_doorsnedenr[1][1], fixtures::size_nr(c.mm2)) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(trunk().main_parallel[1][1], c.parallel);
    }
    model::data_model().zlk_trunk[0].velmotype_volgnr = koper;
}

// The overload rule of IEC 60364-4-43 433.1 on the trunk's first segment and on each branch,
// whatever the records' thermal setting. Four branches of 14.4 kW at 400 V, cos phi 0.99: 21.0 A
// each, 84.0 A in the first segment. Cu/XLPE multi-core, method C, three loaded conductors
// (IEC 60364-5-52 B.52.5): 1.5 mm2 22 A, 2.5 mm2 30 A, 16 mm2 96 A, 25 mm2 119 A.
// - gG 100 A at the feed: I2 = 1.6 x 100 = 160 A, Iz >= 110.3 A: 25 mm2 (16 mm2 on Ib);
// - adjustable moulded-case breaker at the feed, set to Ib: 16 mm2;
// - C 25 A breakers in the branches: In 25 A > 22 A: 2.5 mm2 (1.5 mm2 on Ib).
TEST_F(TrunkProject, FeedAndBranchDevicesProtectTheirZudedsAgainstOverload)
{
    struct Case {
        int feed_serial;
        double feed_in, first_mm2;
    };
    for (const Case &c : {Case{136, 100, 25}, Case{240, 0, 16}}) {
        SCOPED_TRACE(c.feed_serial);
        ASSERT_TRUE(test::fresh_shipped_new_project());
        for (int i = 0; i < model::notice_flag_count(); ++i) {
            const model::NoticeFlag flag = model::notice_flag_at(i);
            for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
                model::niet_meer_tonen(flag, e);
        }
        branches(4, 14.4, 20, 5);
        trunk().sub_cos_ingestelde_waarde = 0.99;
        trunk().subs_met_beveiliging = true;
        model::DataModel &m = model::data_model();
        m.schakeling_trunk[0].veiligheidtype_serienr = c.feed_serial;
        model::veiligheidtype_serienr_naar_volgnr(4, 0, QString(), m.schakeling_trunk[0], true);
        m.schakeling_branch[0].veiligheidtype_serienr = 201;
        model::veiligheidtype_serienr_naar_volgnr(4, 0, QString(), m.schakeling_branch[0], true);
        // As an older project or the old New held them.
        m.schakeling_trunk[0].th_bev = m.schakeling_branch[0].th_bev = 1;
        // Each zuded alone on its tray (the New has a tray below and one beside).
        for (model::lijst2 *k : {&m.zlk_trunk[0], &m.zlk_branch[0]})
            k->aantalbanen_eronder = k->aantalbanen_ernaast = 0;
        // The fault at the trunk end is left out: with the conductors at XLPE's 250 °C it is
        // 0.95 x 230 V / (2 x 0.08 km x 1.15 ohm/km x 1.90) = some 620 A over 80 m of 16 mm²,
        // which the breaker does not clear in its allowed time, so the run would thicken the
        // segments for the disconnection and hide what the overload rule asks.
        m.basis_geg_trunk[0].doeGeenKortsluitberekening = true;
        // So is the branches' let-through at the branch point (some 25 kA behind a short first
        // segment: a C 25 lets through more than 2.5 mm² withstands there), which would size
        // them for that instead.
        m.basis_geg_branch[0].doeGeenKortsluitberekening = true;
        QStringList messages;
        ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
        const model::lijst41 &t = trunk();
        const auto mm2 = [](int nr) { return model::conductor_tables().sizes.mm2AWG[nr]; };
        EXPECT_NEAR(t.main_stroom[1], 4 * 14400 / (std::sqrt(3.0) * 400 * 0.99), 0.05);
        if (c.feed_in > 0) {
            EXPECT_EQ(t.main_zekering, c.feed_in);
        }
        EXPECT_EQ(mm2(t.main_doorsnedenr[1][1]), c.first_mm2);
        for (int w = 1; w <= 4; ++w) {
            EXPECT_EQ(t.sub_zekering[w], 25) << "branch " << w;
            EXPECT_EQ(mm2(t.sub_doorsnedenr[w]), 2.5) << "branch " << w;
        }
    }
}


// IEC 60364-5-52 Annex G on the trunk's first segment, with the loads behind it added as
// vectors: u = √3 (R ΣIp + X ΣIq), R of IEC 60228's 1.15 Ω/km for 16 mm² copper at the
// conductor temperature of the run, X = 0.08 mΩ/m. A motor of 15 kW at simultaneity 0.3 and a
// sub-trunk of 20 kW at cos φ 0.99 (taken whole) behind 100 m: the segment carries mostly the
// sub-trunk's load, whose power factor the sum of the branches' rated kVA (0.90) understates
// and whose drop it puts 3 % low.
TEST_F(TrunkProject, TheFirstSegmentDropsOnTheLoadItCarries)
{
    branches(2, 0, 100, 0);
    model::lijst41 &t = trunk();
    t.sub_kw[1] = 15;
    t.sub_circuit[1] = 10;
    t.sub_kw[2] = 20;
    t.sub_circuit[2] = 66;
    t.sub_stamvelmonr_aftakking[2] = 5;
    t.main_lengte[2] = 1;
    t.sub_cos_ingestelde_waarde = 0.99;
    t.gelijktijdigheid = 0.3;
    drie_fasen_400();
    model::DataModel &m = model::data_model();
    model::lijst2 &kt = m.zlk_trunk[0];
    kt.doorsnedemin_gekozen = kt.doorsnedemax_gekozen = fixtures::size_nr(16);
    kt.dumax = 10;
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    const double u3 = std::sqrt(3.0) * 400;
    // The motor's share as its load step gives it: its current at simultaneity 0.3 and its
    // electrical power beside the sub-trunk's.
    const double motor_ip = (t.main_kw[1] - 20) * 1000 / u3;
    const double motor_iq = std::sqrt(std::pow(0.3 * t.sub_stroom[1], 2) - motor_ip * motor_ip);
    const double sub_ip = 20000 / u3;
    const double sub_iq = sub_ip * std::tan(std::acos(0.99));
    double oppervlak = 0;
    bool stop = false;
    const int temp = sizing::bepaal_ader_temp(4, 411, QString(), kt, m.schakeling_trunk[0], basis(),
        {.size = fixtures::size_nr(16), .parallel = 1, .current = t.main_stroom[1], .use_current = true, .code1 = 0,
         .code2 = 0}, oppervlak, stop);
    const double r = 1.15e-3 * 100 * (1 + 0.00393 * (temp - 20));
    const double x = 0.08e-3 * 100;
    const double hand = 100 * std::sqrt(3.0) * (r * (motor_ip + sub_ip) + x * (motor_iq + sub_iq)) / 400;
    EXPECT_GE(t.main_du[1], 0.99 * hand);
    EXPECT_LE(t.main_du[1], 1.03 * hand);
}

// A branch raised for its short circuit after its voltage drop was checked has the drop of the
// zuded it ends with: 4 kW at cos φ 0.9 over 120 m, 6.42 A, sized on its 8 A device to 4 mm²
// for a fault at its end. By hand u = √3 I (R cos φ + X sin φ), IEC 60228's 4.61 Ω/km at the
// conductor temperature of the run, X = 0.08 mΩ/m.
TEST_F(TrunkProject, ABranchRaisedForItsShortCircuitHasTheDropOfItsSize)
{
    branches(3, 0, 40, 20);
    model::lijst41 &t = trunk();
    const double kw[] = {55, 7.5, 4}, segment_m[] = {40, 60, 80}, tak_m[] = {20, 30, 120};
    for (int w = 1; w <= 3; ++w) {
        t.sub_kw[w] = kw[w - 1];
        t.main_lengte[w] = segment_m[w - 1];
        t.sub_lengte[w] = tak_m[w - 1];
    }
    t.sub_cos_ingestelde_waarde = 0.9;
    t.gelijktijdigheid = 0.8;
    drie_fasen_400();
    voeding_van(10);
    basis().RX = 0.2;
    basis().RX_is_standaard = false;
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(t.sub_kriterium_keuze[3].contains(QStringLiteral("length"))) << t.sub_kriterium_keuze[3].toStdString();
    ASSERT_EQ(t.sub_doorsnedenr[3], fixtures::size_nr(4));
    ASSERT_EQ(t.sub_parallel[3], 1);
    const double i = 4000 / (std::sqrt(3.0) * 400 * 0.9);
    EXPECT_NEAR(t.sub_stroom[3], i, 0.001);
    model::DataModel &m = model::data_model();
    double oppervlak = 0;
    bool stop = false;
    const int temp = sizing::bepaal_ader_temp(4, 45, QString(), m.zlk_branch[0], m.schakeling_branch[0], takken(),
        {.size = fixtures::size_nr(4), .parallel = 1, .current = i, .use_current = true, .code1 = 0, .code2 = 0},
        oppervlak, stop);
    const double r = 4.61e-3 * 120 * (1 + 0.00393 * (temp - 20));
    const double hand = 100 * std::sqrt(3.0) * i * (r * 0.9 + 0.08e-3 * 120 * std::sqrt(1 - 0.81)) / 400;
    EXPECT_NEAR(t.sub_du[3], hand, 0.02 * hand);
}

// A trunk whose feed a stored file gives a star-delta start totals the drops its segments were
// sized on: three 1 kW branches at cos φ 0.87 and 400 V on 20 m segments of 1.5 mm², 4.98, 3.32
// and 1.66 A. By hand Σ √3 I (R cos φ + X sin φ) / U with IEC 60228's 12.1 Ω/km at 30 °C
// (α = 0.00393) and X = 0.08 mΩ/m: 0.947 %, up to 3 % more as the currents warm the conductors;
// the total is the sum of the segments' drops, where the halved resistance gave 0.48 %.
TEST_F(TrunkProject, AStarDeltaFeedTotalsTheDropsItsSegmentsWereSizedOn)
{
    branches(3, 1, 20, 8);
    drie_fasen_400();
    voeding_van(20);
    model::lijst41 &t = trunk();
    t.sub_cos_ingestelde_waarde = 0.87;
    model::data_model().schakeling_trunk[0].circuit = 20;
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    double stroom = 0, segmenten = 0;
    for (int w = 1; w <= 3; ++w) {
        ASSERT_EQ(t.main_doorsnedenr[1][w], fixtures::size_nr(1.5)) << w;
        ASSERT_EQ(t.main_parallel[1][w], 1) << w;
        stroom += (4 - w) * 1000 / (std::sqrt(3.0) * 400 * 0.87);
        segmenten += t.main_du[w];
    }
    const double r = 12.1e-3 * 20 * (1 + 0.00393 * 10), x = 0.08e-3 * 20;
    const double hand = 100 * std::sqrt(3.0) * stroom * (r * 0.87 + x * std::sqrt(1 - 0.87 * 0.87)) / 400;
    const std::optional<double> totaal = stamvelmo_resultaat().dU_totaal;
    ASSERT_TRUE(totaal.has_value());
    EXPECT_GE(*totaal, 0.999 * hand);
    EXPECT_LE(*totaal, 1.03 * hand);
    EXPECT_NEAR(*totaal, segmenten, 1e-9);
}

// The energy loss halves the resistance of a branch to a star-delta started motor, and of that
// branch only, whichever branch was sized last: three 5 kW branches on 30 m, one of them
// star-delta. By hand Σ 3 I² R / 1000 over segments and branches, R of IEC 60228 at each
// conductor's running temperature (α = 0.00393), half of it for the star-delta branch.
TEST_F(TrunkProject, TheLossHalvesTheResistanceOfTheStarDeltaBranchOnly)
{
    model::DataModel &m = model::data_model();
    const auto &sizes = model::conductor_tables().sizes.mm2AWG;
    for (int ster : {1, 3}) {
        SCOPED_TRACE(ster);
        branches(3, 5, 20, 30);
        drie_fasen_400();
        voeding_van(20);
        model::lijst41 &t = trunk();
        t.sub_circuit[ster] = 20;
        QStringList messages;
        ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
        const auto verlies = [&](const model::lijst2 &zuded, model::lijst5 device, const model::lijst1 &basis, int circuit,
                                 int size, int parallel, double metres, double stroom) {
            device.circuit = circuit;
            double oppervlak = 0;
            bool stop = false;
            const int temp = sizing::bepaal_ader_temp(4, 41, QString(), zuded, device, basis,
                {.size = size, .parallel = parallel, .current = stroom, .use_current = true, .code1 = 0, .code2 = 0},
                oppervlak, stop);
            EXPECT_FALSE(stop);
            const double r = velmo::test::iec60228_cu.at(sizes[size]) / 1000 * metres / parallel * (1 + 0.00393 * (temp - 20));
            return 3 * stroom * stroom * r * (model::is_ster_d(device) ? 0.5 : 1) / 1000;
        };
        double hand = 0;
        for (int w = 1; w <= 3; ++w) {
            hand += verlies(m.zlk_trunk[0], m.schakeling_trunk[0], basis(), m.schakeling_trunk[0].circuit,
                            t.main_doorsnedenr[1][w], t.main_parallel[1][w], 20, t.main_stroom[w]);
            hand += verlies(m.zlk_branch[0], m.schakeling_branch[0], takken(), t.sub_circuit[w], t.sub_doorsnedenr[w],
                            t.sub_parallel[w], 30, t.sub_stroom[w]);
        }
        const std::optional<double> uitkomst = stamvelmo_resultaat().energie_verlies;
        ASSERT_TRUE(uitkomst.has_value());
        EXPECT_NEAR(*uitkomst, hand, 0.005 * hand);
    }
}

} // namespace
} // namespace velmo::trunk
