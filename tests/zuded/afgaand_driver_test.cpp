// The calculation of the single outgoing zuded through its driver, on the records of the
// shipped New with the strict scripted user: typical feeders against published values, and
// the driver's own rules (no calculation on request, converter sides, a load without current,
// over-dimensioning, a device in series, long high-voltage zuded, generator supply, the
// transformer coupling, the window in use and selectivity of the upstream device).
#include "sizing/feeder_fixture.h"

#include "engineering/generator_impedance.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "services/startup_state.h"
#include "zuded/afgaand_display.h"
#include "zuded/afgaand_hooks.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/selectiviteit_afgaand.h"
#include "zuded/velmou1_state.h"

#include <cmath>

namespace velmo::zuded {
namespace {

using sizing::fixtures::LoopFeeder;

// IEC 60269-1 Table 3, gates of gG fuses (A): the least current that may melt the fuse in 10 s
// and 0.1 s, and the current that must melt it within 5 s and 0.1 s.
struct GgGates {
    double in, min_10s, max_5s, min_01s, max_01s;
};
constexpr GgGates gg_gates[] = {
    {16, 33, 65, 85, 150},     {20, 42, 85, 110, 200},     {25, 52, 110, 150, 260},    {32, 75, 150, 200, 350},
    {40, 95, 190, 260, 450},   {50, 125, 250, 350, 610},   {63, 160, 320, 450, 820},   {80, 215, 425, 610, 1100},
    {100, 290, 580, 820, 1450}, {125, 355, 715, 1100, 1910}, {160, 460, 950, 1450, 2590},
};
const GgGates *gates_of(double rating)
{
    for (const GgGates &g : gg_gates)
        if (std::abs(g.in - rating) < 1e-9)
            return &g;
    return nullptr;
}

// The standard ratings of gG fuses (IEC 60269-1, 5.3.1).
constexpr double gg_ratings[] = {2, 4, 6, 10, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125, 160, 200, 250};

// IEC 60034-30-1: efficiency of a 4-pole 50 Hz IE3 motor of 15 kW.
constexpr double ie3_15kw_4pole = 0.921;

class AfgaandDriverTest : public sizing::fixtures::FeederTest {
protected:
    void SetUp() override
    {
        // The driver works on the records of the place, so every case starts from its own New.
        ASSERT_TRUE(test::make_shipped_new_project());
        FeederTest::SetUp();
        services::escape_vqm = 0;
        silence(model::NoticeFlag::getoond_zekering_veel_groter_als_ontwerpstroom);
        silence(model::NoticeFlag::getoond_zekering_grote_Iz_lagetemp);
    }
    void TearDown() override
    {
        installeer_bereken_transformator({});
        installeer_detailvenster_pagina({});
        FeederTest::TearDown();
    }

    void publish() { publish_single_zuded(); }
    bool calculate(AfgaandRun &run)
    {
        publish();
        return Bereken_afgaande_velmo(run);
    }
    bool calculate()
    {
        AfgaandRun run;
        return calculate(run);
    }

    static model::lijst1 &B() { return model::data_model().basis_geg_afgaand; }
    static model::lijst2 &K() { return model::data_model().zlk_afgaand; }
    static model::lijst5 &S() { return model::data_model().schakeling_afgaand; }
    static model::lijst5 &Sv() { return model::data_model().schakeling_voorbev; }
    static const AfgaandDisplay &display() { return afgaand_display(); }
    // A number the run shows on the zuded window, without blanks and thousands separators.
    static double shown_number(const char *control)
    {
        QString text = afgaand_display().text_of(Venster::velmou1, QString::fromLatin1(control)).trimmed();
        text.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
        bool number = false;
        const double value = text.toDouble(&number);
        EXPECT_TRUE(number) << control << ": " << text.toStdString();
        return value;
    }
    bool progress_ended_in_error() const
    {
        const auto &log = const_cast<test::ScriptedScope &>(user)->progress();
        return !log.empty() && log.back().second == platform::ProgressState::Error;
    }
};

class AfgaandFeederTest : public AfgaandDriverTest, public ::testing::WithParamInterface<LoopFeeder> {};

// The whole calculation of a typical feeder against published values: the design current by
// hand, the size the IEC 60364-5-52 tables give behind the chosen gG fuse, the voltage drop by
// Annex G, the largest fault current at the cable end by IEC 60909-0 and the disconnection time
// at the smallest within the gG gates of IEC 60269-1.
TEST_P(AfgaandFeederTest, WholeCalculationAgainstPublishedValues)
{
    const LoopFeeder &f = GetParam();
    set_up_feeder(f);
    AfgaandRun run;
    ASSERT_TRUE(calculate(run));
    EXPECT_TRUE(user->messages().empty());
    EXPECT_EQ(services::escape_vqm, 0);
    EXPECT_EQ(run.dimensioneringen, 1);

    // Design current: P / (√3 U cos φ η) for the IE3 motor, P / (√3 U cos φ) or P / (U cos φ)
    // for the heaters; within 1 %.
    const double u = f.three_phase ? std::sqrt(3.0) * 400 : 230;
    const double eta = f.circuit == 10 ? ie3_15kw_4pole : 1;
    const double ib = f.kw * 1000 / (u * B().cosphi * eta);
    EXPECT_NEAR(B().nom_stroom, ib, 0.01 * ib);
    EXPECT_DOUBLE_EQ(model::data_model().grafische_info.stroom, B().nom_stroom);
    if (f.circuit != 10)
        EXPECT_DOUBLE_EQ(B().cosphi, 0.99);
    EXPECT_NEAR(shown_number("E_nom_stroom"), ib, 0.01 * ib);

    // The device: a standard gG rating that carries the design current; for a load without
    // start the smallest one.
    const double fuse = S().zekering;
    const auto *rating = std::find(std::begin(gg_ratings), std::end(gg_ratings), fuse);
    ASSERT_NE(rating, std::end(gg_ratings)) << fuse;
    EXPECT_GE(fuse, B().nom_stroom);
    if (f.circuit != 10)
        EXPECT_LT(*std::prev(rating), B().nom_stroom);
    EXPECT_DOUBLE_EQ(shown_number("E_zekeringsterkte"), fuse);
    // I2 of a gG fuse from 16 A is 1.6 In (IEC 60269-1 Table 2).
    if (fuse >= 16)
        EXPECT_NEAR(S().I2_div_145, 1.6 * fuse / 1.45, 0.01);

    // The size: the hand-checked one, never below the B.52 table size for I2/1.45.
    const double mm2 = area_of(K().doorsnedenr);
    EXPECT_EQ(mm2, f.mm2);
    EXPECT_EQ(K().parallel, 1);
    // The window names the deciding criterion: the capacity (1) where the table size carries
    // I2/1.45, the voltage drop (3) where the drop needed a larger one.
    const int deciding = K().kriteriumgrens.i_keuze;
    EXPECT_TRUE(deciding == 1 || deciding == 3) << deciding;
    EXPECT_FALSE(K().kriteriumgrens.s_keuze.isEmpty());
    EXPECT_EQ(display().text_of(Venster::velmou1, QStringLiteral("E_keuze")),
              QLatin1Char(' ') + K().kriteriumgrens.s_keuze);
    const bool copper = f.zuded_type == sizing::fixtures::zuded_cu_xlpe;
    if (copper)
        EXPECT_GE(mm2, smallest_carrying(f.three_phase ? sizing::fixtures::iec_b52_5_cu_c
                                                       : sizing::fixtures::iec_b52_3_cu_c,
                                         S().I2_div_145));

    // Voltage drop by Annex G at the conductor temperature of the result; within 3 %.
    const auto &r20 = copper ? sizing::fixtures::iec60228_cu : sizing::fixtures::iec60228_al;
    const double alpha = copper ? sizing::fixtures::loop_alpha_cu : sizing::fixtures::loop_alpha_al;
    ASSERT_TRUE(r20.count(mm2)) << mm2;
    const double r_hot = r20.at(mm2) * (1 + alpha * (K().zlk_adertemp - 20));
    const double drop = sizing::fixtures::annex_g_drop(f.three_phase, r_hot, f.length, B().nom_stroom, B().cosphi);
    EXPECT_NEAR(K().du_over_velmo, drop, 0.03 * drop);

    // Largest fault current at the cable end, IEC 60909-0 at cmax 1.05: the supply's 10 kA as
    // the source impedance c·U0/I"kQ (half of it per conductor of a single-phase loop), split at
    // the R/X the program estimates for a supply given in kA without one (0.7 from 8 to 11 kA),
    // in series with the conductors at 20 °C by IEC 60228 and the reactance the program took
    // from its data file. The shipped setting takes the largest of the three-phase,
    // phase-to-phase and phase-to-neutral currents: in a three-phase circuit the three-phase
    // one, in a single-phase circuit the loop's. As IEC, the fuse's and contacts' resistances
    // stay out; the motors' back-feed that the program adds (the shipped setting: once the
    // design current) is added by hand. Within 1 %.
    const double u0 = f.three_phase ? 400 / std::sqrt(3.0) : 230;
    const double zq = 1.05 * u0 / 10000 / (f.three_phase ? 1 : 2);
    const double xq = zq / std::sqrt(1 + 0.7 * 0.7), rq = 0.7 * xq;
    const double rl = r20.at(mm2) / 1000 * f.length / std::max(K().parallel, 1);
    const double z_half_loop = std::hypot(rq + rl, xq + K().zlk_XL);
    const double back_feed = B().incl_terugwerking_en_nauwkeurigheidspanning
                                 ? model::definition_globals().terugwerking * B().nom_stroom
                                 : 0;
    const double ik_max = 1.05 * u0 / (f.three_phase ? z_half_loop : 2 * z_half_loop) + back_feed;
    EXPECT_NEAR(B().kortsluitstroom_max / ik_max, 1, 0.01) << mm2 << " mm²";

    // Disconnection at the smallest fault current, within the fuse's gates.
    const double ik_min = B().kortsluitstroom_min;
    const double t = S().aanraak_veilig_afschakeltijd_berekend;
    ASSERT_GT(ik_min, 0);
    ASSERT_GT(t, 0);
    if (const GgGates *g = gates_of(fuse)) {
        if (ik_min >= g->max_01s)
            EXPECT_LE(t, 0.1);
        else if (ik_min >= g->max_5s)
            EXPECT_LE(t, 5);
        if (ik_min <= g->min_01s)
            EXPECT_GE(t, 0.1);
    }
    // Final circuits up to 32 A in a TN system disconnect within 0.4 s (IEC 60364-4-41 411.3.2.2).
    if (fuse <= 32)
        EXPECT_LE(t, 0.4);
}

INSTANTIATE_TEST_SUITE_P(Feeders, AfgaandFeederTest, ::testing::ValuesIn(sizing::fixtures::loop_feeders),
                         [](const ::testing::TestParamInfo<LoopFeeder> &info) { return std::string(info.param.name); });


// The heater of 30 kW three-phase over 50 m of copper behind a gG fuse.
const LoopFeeder heater = sizing::fixtures::loop_feeders[2];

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

// A New's fuse comes with its thermal setting on (for the default motor's overload relay). On a
// heater the calculation warns that the zuded is then not protected against overload and, when
// the user switches it off, sizes the zuded on the fuse's I2: Iz >= I2 / 1.45 (IEC 60364-4-43
// 433.1, I2 = 1.6 In of IEC 60269-1 Table 2).
TEST_F(AfgaandDriverTest, HeaterBehindAFuseWithThermalOnIsWarnedAndSizedOnI2)
{
    set_up_feeder(heater);
    device.th_bev = 1;
    user->answer_message(platform::ResultFirst, QStringLiteral("not protected against overload"));
    AfgaandRun run;
    ASSERT_TRUE(calculate(run));
    EXPECT_EQ(S().th_bev, 0);
    const double in = S().zekering;
    EXPECT_NEAR(S().I2_div_145, 1.6 * in / 1.45, 1e-6 * in);
    EXPECT_GE(K().iz_velmo_tabelA52_config_en_legfaktoren, 1.6 * in / 1.45);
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
                             "programm error"));
    EXPECT_EQ(services::escape_vqm, 1);
    EXPECT_EQ(run.dimensioneringen, 0);
    EXPECT_FALSE(display().has(Venster::velmou1, QStringLiteral("L_IEC60287")));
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
    device.fuse_in_serie = true;
    model::lijst5 series = device;
    series.fuse_in_serie = false;
    series.veiligheidtype_serienr = sizing::fixtures::mcb_B;
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), series, true);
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


// Only a high-voltage zuded longer than 2000 m is sized a second time, with its capacitive
// charging current. A 2 kW load keeps the 400 V zuded within its voltage drop.
TEST_F(AfgaandDriverTest, LongHighVoltageZudedIsSizedTwice)
{
    const struct {
        int unet;
        double length;
        int sizings;
    } cases[] = {{10000, 2500, 2}, {400, 2500, 1}, {10000, 2000, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unet);
        SCOPED_TRACE(c.length);
        set_up_feeder(heater);
        base.kW = 2;
        base.Unet = c.unet;
        zuded.lengte = c.length;
        if (c.unet > 1000) {
            // The checks on a low-voltage zuded type at 10 kV run before each sizing; within the
            // one calculation the user sees them once.
            user->answer_message(platform::ResultFirst, QStringLiteral("higher than the scope of the IEC 60364"));
            user->answer_message(platform::ResultFirst, QStringLiteral("check for extra isolation"));
            user->answer_message(platform::ResultSecond, QStringLiteral("coding 3-30kV"));
        }
        AfgaandRun run;
        EXPECT_TRUE(calculate(run));
        user.verify_done();
        EXPECT_EQ(run.dimensioneringen, c.sizings);
        EXPECT_TRUE(run.keuze_toevoeging.isEmpty()) << "the charging current of 2 kW's zuded changes no size";
    }
}

// Where the charging current of a long 10 kV zuded pushes its voltage drop over the limit, the
// second sizing ends one size up and the deciding criterion is marked. The load at which that
// happens lies just below where the design current alone would need the larger size; it is
// found by bisection between a load that stays on 1.5 mm² and one that needs 2.5 mm².
TEST_F(AfgaandDriverTest, SizeRaisedByTheChargingCurrentIsMarked)
{
    const auto run_at = [&](double kw, AfgaandRun &run) {
        set_up_feeder(heater);
        base.kW = kw;
        base.Unet = 10000;
        zuded.lengte = 2500;
        zuded.isolatie_extra = true;  // a zuded insulated for the voltage: no notices on its type
        user->answer_message(platform::ResultFirst, QStringLiteral("higher than the scope of the IEC 60364"));
        run = {};
        run.voortgang_tonen = false;
        EXPECT_TRUE(calculate(run));
        user.verify_done();
        return area_of(K().doorsnedenr);
    };
    AfgaandRun run;
    double lo = 100, hi = 200;
    ASSERT_EQ(run_at(lo, run), 1.5);
    ASSERT_GT(run_at(hi, run), 1.5);
    for (int step = 0; step < 40 && hi - lo > 1e-9 * hi; ++step) {
        const double mid = (lo + hi) / 2;
        (run_at(mid, run) > 1.5 ? hi : lo) = mid;
    }
    ASSERT_EQ(run_at(hi, run), 2.5);
    EXPECT_EQ(run.dimensioneringen, 2);
    EXPECT_EQ(run.keuze_toevoeging, QStringLiteral("(cap.current)"));
    EXPECT_TRUE(display().text_of(Venster::velmou1, QStringLiteral("E_keuze")).endsWith(QStringLiteral(" (cap.current)")));
    // The records keep the design current of the load; the charging current is in its own value.
    EXPECT_LT(B().nom_stroom, stroom_incl_capacitieve_lekstroom_u1);
    ASSERT_EQ(run_at(lo, run), 1.5);
    EXPECT_TRUE(run.keuze_toevoeging.isEmpty());
}

// A generator feeds its load with the fault current of its own impedance:
// Unet / (√3 · 1000 · Zg) kA three-phase, Unet / (1000 · Zg) kA single-phase.
TEST_F(AfgaandDriverTest, GeneratorSuppliesItsOwnFaultCurrent)
{
    for (const bool three_phase : {true, false}) {
        SCOPED_TRACE(three_phase);
        set_up_feeder(heater);
        device.circuit = 62;
        base.fasen_is_3 = three_phase;
        base.Unet = three_phase ? 400 : 230;
        base.keuze_kortsluitvermogen_voeding = 0;
        // A generator's fault current is small beside the load's current: the check says so.
        user->answer_message(platform::ResultFirst, QStringLiteral("may be too low"));
        // Three-phase, its own fault current (about 0.4 kA, 0.2 kA in the loop) cannot melt the
        // 50 A gG fuse within 5 s (IEC 60269-1 Table 3: up to 250 A), so no size protects the
        // zuded and the calculation says so.
        if (three_phase) {
            user->answer_message(platform::ResultFirst, QStringLiteral("Cannot calculate a zuded for the short circuit length"));
            user->answer_message(platform::ResultFirst, QStringLiteral("Suggestions: Choose e.g. if necessary for"));
            user->answer_message(platform::ResultFirst, QStringLiteral("a generator can just deliver a low shortcircuit current"));
        }
        EXPECT_EQ(calculate(), !three_phase);
        const double zg = std::hypot(B().generator_R, B().generator_X);
        ASSERT_GT(zg, 0);
        const double ik = base.Unet / ((three_phase ? std::sqrt(3.0) : 1.0) * 1000 * zg);
        EXPECT_EQ(B().keuze_kortsluitvermogen_voeding, 1);
        for (double value : {B().kortsluitvermogen_voeding_max, B().kortsluitvermogen_voeding_min,
                             B().kortsluitvermogen_voeding_max_onbegrensd, B().kortsluitvermogen_voeding_min_onbegrensd})
            EXPECT_NEAR(value, ik, 1e-9 * ik);
    }
}

// Fed by the transformer module, the transformer and the zuded are calculated three times in
// turn; a failing transformer calculation ends the run without results. Without a transformer
// calculation in the program the zuded is calculated once on the supply data of its records.
TEST_F(AfgaandDriverTest, TransformerCouplingCalculatesThreeTimes)
{
    set_up_feeder(heater);
    model::program_state().trafomodule_verbonden_afgaand = true;
    base.keuze_kortsluitvermogen_voeding = 2;
    {
        AfgaandRun run;
        EXPECT_TRUE(calculate(run));
        EXPECT_EQ(run.dimensioneringen, 1);
        EXPECT_EQ(area_of(K().doorsnedenr), heater.mm2);
    }
    int calls = 0;
    int fail_at = 0;
    installeer_bereken_transformator([&](int module, int context, const QString &, bool again, int pass, bool messages) {
        EXPECT_EQ(module, 1);
        EXPECT_EQ(context, 0);
        EXPECT_FALSE(again);
        EXPECT_EQ(pass, 1);
        EXPECT_TRUE(messages);
        return ++calls != fail_at;
    });
    {
        AfgaandRun run;
        EXPECT_TRUE(calculate(run));
        EXPECT_EQ(calls, 3);
        EXPECT_EQ(run.dimensioneringen, 3);
        EXPECT_EQ(area_of(K().doorsnedenr), heater.mm2);
    }
    for (int failing : {1, 2, 3}) {
        SCOPED_TRACE(failing);
        calls = 0;
        fail_at = failing;
        AfgaandRun run;
        EXPECT_FALSE(calculate(run));
        EXPECT_EQ(calls, failing);
        EXPECT_EQ(run.dimensioneringen, failing - 1);
        EXPECT_EQ(services::escape_vqm, 1);
        EXPECT_FALSE(display().has(Venster::velmou1, QStringLiteral("L_IEC60287")));
    }
    model::program_state().trafomodule_verbonden_afgaand = false;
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


// Two gG fuses are fully selective from a rating ratio of 1.6 (IEC 60269-1, 5.7.1): above the
// 63 A fuse of a 40 kW heater the upstream fuse of the same series is 100 A, not 63 or 80 A.
// Selectivity in the overload region only asks no more than that.
TEST_F(AfgaandDriverTest, UpstreamFuseSelectiveFromRatioOnePointSix)
{
    for (const int kind : {2, 1}) {
        SCOPED_TRACE(kind);
        set_up_feeder(heater);
        base.kW = 40;
        use_type(sizing::fixtures::gG_knife, 16);
        publish();
        model::DataModel &m = model::data_model();
        m.basis_geg_voorbev.nom_stroom = 58;
        model::lijst5 &sv = m.schakeling_voorbev;
        sv.veiligheidtype_serienr = sizing::fixtures::gG_knife;
        model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), sv, true);
        sv.selektiviteit = kind;
        sv.fuse_plus = -1;
        AfgaandRun run;
        EXPECT_TRUE(Bereken_afgaande_velmo(run));
        ASSERT_EQ(S().zekering, 63);
        if (kind == 2)
            EXPECT_EQ(sv.zekering, 100);
        else
            EXPECT_GE(sv.zekering, 80);
        EXPECT_LE(sv.zekering, 100);
        EXPECT_EQ(m.grafische_info.zekering_voorbev, sv.zekering);
        // The design current is that of the load again.
        EXPECT_NEAR(B().nom_stroom, 40000 / (std::sqrt(3.0) * 400 * 0.99), 0.01);
    }
}

// The user's extra steps move the upstream fuse up from the selective size.
TEST_F(AfgaandDriverTest, UpstreamExtraStepsFromTheSelectiveSize)
{
    set_up_feeder(heater);
    base.kW = 40;
    use_type(sizing::fixtures::gG_knife, 16);
    publish();
    model::DataModel &m = model::data_model();
    m.basis_geg_voorbev.nom_stroom = 58;
    model::lijst5 &sv = m.schakeling_voorbev;
    sv.veiligheidtype_serienr = sizing::fixtures::gG_knife;
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), sv, true);
    sv.selektiviteit = 2;
    sv.fuse_plus = 2;
    AfgaandRun run;
    EXPECT_TRUE(Bereken_afgaande_velmo(run));
    // 100 A, then two steps of the gG series: 125, 160 A.
    EXPECT_EQ(sv.zekering, 160);

    // A D-type fuse exists up to 100 A: the two steps above it are D fuses in parallel (160 A:
    // two of 80 A), never a D rating that has no curve.
    sv.veiligheidtype_serienr = sizing::fixtures::gG_D;
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), sv, true);
    AfgaandRun d_run;
    EXPECT_TRUE(Bereken_afgaande_velmo(d_run));
    EXPECT_EQ(sv.zekering, 80);
    EXPECT_EQ(sv.fuse_parallel_ivm_met_fuse_out_of_range, 2);
}

// Two C-curve breakers with full selectivity: the upstream breaker must not trip
// instantaneously at the fault current of the zuded's supply end, so it climbs until 5 In
// (where a C curve may start to trip instantaneously, IEC 60898-1) reaches that current.
TEST_F(AfgaandDriverTest, UpstreamBreakerClimbsAboveTheFaultCurrent)
{
    set_up_feeder(heater);
    use_type(sizing::fixtures::mcb_C, 16);
    publish();
    model::DataModel &m = model::data_model();
    m.basis_geg_voorbev.nom_stroom = 44;
    model::lijst5 &sv = m.schakeling_voorbev;
    sv.veiligheidtype_serienr = sizing::fixtures::mcb_C;
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), sv, true);
    sv.selektiviteit = 2;
    sv.fuse_plus = -1;
    AfgaandRun run;
    EXPECT_TRUE(Bereken_afgaande_velmo(run));
    ASSERT_EQ(S().zekering, 50);
    const double ik = B().kortsluitstroom_max + m.basis_geg_voorbev.nom_stroom;
    ASSERT_GT(ik, 500);
    EXPECT_GE(5 * sv.zekering, ik);
    // And not far above it: the trip's tolerance may cost a size step, not more.
    EXPECT_LE(sv.zekering, 2 * ik / 5);
}

// Full selectivity against an upstream type whose magnetic trip is delayed becomes the
// time-delayed (thermal) kind, and the user is told.
TEST_F(AfgaandDriverTest, DelayedUpstreamTypeLowersFullSelectivity)
{
    set_up_feeder(heater);
    publish();
    model::DataModel &m = model::data_model();
    m.basis_geg_voorbev.nom_stroom = 44;
    model::lijst5 &sv = m.schakeling_voorbev;
    sv.veiligheidtype_serienr = sizing::fixtures::mccb;
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), sv, true);
    // The shipped list has no such type: a moulded-case breaker's row made delayed for the test.
    const sizing::fixtures::TypeRowGuard kept(sv.veiligheidtype_volgnr);
    model::veiligheidtypen()[sv.veiligheidtype_volgnr].magnvertraagd = 1;
    sv.selektiviteit = 2;
    sv.fuse_plus = -1;
    user->answer_message(platform::ResultFirst, QStringLiteral("The selectivity is thus changed to time delayed."));
    Bereken_afgaande_velmo(true, QString(), false, false, false);
    ASSERT_FALSE(user->messages().empty());
    EXPECT_EQ(user->messages()[0].line1, QStringLiteral("The type backup protection is time delayed in short circuit area."));
    EXPECT_EQ(sv.selektiviteit, 1);
}


// The motor side of a converter circuit lies behind the supply-side zuded, whose impedance the
// sizing adds upstream; any other circuit has none.
TEST_F(AfgaandDriverTest, MotorSideSeesTheSupplySideZuded)
{
    model::DataModel &m = model::data_model();
    set_up_feeder(heater);
    ASSERT_TRUE(calculate());
    const double direct = B().kortsluitstroom_max;
    m.afgaand_is_in_prim_en_sec_fo_R = 0.05;
    m.afgaand_is_in_prim_en_sec_fo_Xl = 0.01;
    ASSERT_TRUE(calculate());
    EXPECT_EQ(m.afgaand_is_in_prim_en_sec_fo_R, 0);
    EXPECT_EQ(m.afgaand_is_in_prim_en_sec_fo_Xl, 0);
    EXPECT_DOUBLE_EQ(B().kortsluitstroom_max, direct);

    model::data_model().afgaand_is_in_prim_en_sec_fo = 2;
    m.afgaand_is_in_prim_en_sec_fo_primisberekend = true;
    m.afgaand_is_in_prim_en_sec_fo_R = 0.05;
    m.afgaand_is_in_prim_en_sec_fo_Xl = 0.01;
    EXPECT_TRUE(calculate());
    EXPECT_DOUBLE_EQ(m.afgaand_is_in_prim_en_sec_fo_R, 0.05);
    EXPECT_LT(B().kortsluitstroom_max, 0.9 * direct);
    model::data_model().afgaand_is_in_prim_en_sec_fo = 0;
}

} // namespace
} // namespace velmo::zuded
