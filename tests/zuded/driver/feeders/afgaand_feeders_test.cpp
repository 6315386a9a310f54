// The calculation of the single outgoing zuded through its driver: typical feeders against
// published values, the transformer coupling, the selectivity of the upstream device and the
// motor side of a converter that sees its supply side.
#include "zuded/driver/afgaand_driver_fixture.h"
#include "zuded/zuded_window_shown.h"

#include "model/definition_globals.h"

#include <cmath>
#include <complex>
#include <string>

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
    if (f.circuit != 10) {
        EXPECT_DOUBLE_EQ(B().cosphi, 0.99);
    }
    EXPECT_NEAR(shown_number("E_nom_stroom"), ib, 0.01 * ib);

    // The device: a standard gG rating that carries the design current; for a load without
    // start the smallest one.
    const double fuse = S().zekering;
    const auto *rating = std::find(std::begin(gg_ratings), std::end(gg_ratings), fuse);
    ASSERT_NE(rating, std::end(gg_ratings)) << fuse;
    EXPECT_GE(fuse, B().nom_stroom);
    if (f.circuit != 10) {
        EXPECT_LT(*std::prev(rating), B().nom_stroom);
    }
    EXPECT_DOUBLE_EQ(shown_number("E_zekeringsterkte"), fuse);
    // I2 of a gG fuse from 16 A is 1.6 In (IEC 60269-1 Table 2).
    if (fuse >= 16) {
        EXPECT_NEAR(S().I2_div_145, 1.6 * fuse / 1.45, 0.01);
    }

    // The size: the hand-checked one, never below the B.52 table size for I2/1.45.
    const double mm2 = area_of(K().doorsnedenr);
    EXPECT_EQ(mm2, f.mm2);
    EXPECT_EQ(K().parallel, 1);
    // The window names the deciding criterion: the capacity (1) where the table size carries
    // I2/1.45, the voltage drop (3) where the drop needed a larger one, the short circuit (2)
    // for the long motor feeder whose far-end fault at θe needs 25 mm².
    const int deciding = K().kriteriumgrens.i_keuze;
    EXPECT_TRUE(deciding == 1 || deciding == 3 || (deciding == 2 && std::string(f.name) == "motor_cu_150m"))
        << deciding;
    EXPECT_FALSE(K().kriteriumgrens.s_keuze.isEmpty());
    EXPECT_EQ(zuded_window_text(display(), QStringLiteral("E_keuze")),
              QLatin1Char(' ') + K().kriteriumgrens.s_keuze);
    const bool copper = f.zuded_type == sizing::fixtures::zuded_cu_xlpe;
    if (copper) {
        EXPECT_GE(mm2, smallest_carrying(f.three_phase ? sizing::fixtures::iec_b52_5_cu_c
                                                       : sizing::fixtures::iec_b52_3_cu_c,
                                         S().I2_div_145));
    }

    // Voltage drop by Annex G at the conductor temperature of the result; within 3 %.
    const auto &r20 = copper ? sizing::fixtures::iec60228_cu : sizing::fixtures::iec60228_al;
    const double alpha = copper ? sizing::fixtures::loop_alpha_cu : sizing::fixtures::loop_alpha_al;
    ASSERT_TRUE(r20.count(mm2)) << mm2;
    const double r_hot = r20.at(mm2) * (1 + alpha * (K().zlk_adertemp - 20));
    const double drop = sizing::fixtures::annex_g_drop(f.three_phase, r_hot, f.length, B().nom_stroom, B().cosphi);
    EXPECT_NEAR(K().du_over_velmo, drop, 0.03 * drop);

    // Largest fault current at the cable end, IEC 60909-0 at cmax 1.10: the supply's 10 kA as
    // the source impedance c·U0/I"kQ (half of it per conductor of a single-phase loop), split at
    // the R/X the program estimates for a supply given in kA without one (0.7 from 8 to 11 kA),
    // in series with the conductors at 20 °C by IEC 60228 and the reactance the program took
    // from its data file. The shipped setting takes the largest of the three-phase,
    // phase-to-phase and phase-to-neutral currents: in a three-phase circuit the three-phase
    // one, in a single-phase circuit the loop's. As IEC, the fuse's and contacts' resistances
    // stay out. The motor feeds the fault back (IEC 60909-0 3.8): Z_M = U²/(5·S_rM) at R/X 0.42
    // in parallel at the cable end, unless its rated current is at most 1 % of the current
    // without it; without the motor the program adds the user's multiple (the shipped setting:
    // once the design current). Within 1 %.
    const double u0 = f.three_phase ? 400 / std::sqrt(3.0) : 230;
    const double zq = 1.10 * u0 / 10000 / (f.three_phase ? 1 : 2);
    const double xq = zq / std::sqrt(1 + 0.7 * 0.7), rq = 0.7 * xq;
    const double rl = r20.at(mm2) / 1000 * f.length / std::max(K().parallel, 1);
    const std::complex<double> z_half_loop{rq + rl, xq + K().zlk_XL};
    const double back_feed = B().incl_terugwerking_en_nauwkeurigheidspanning
                                 ? model::definition_globals().terugwerking * B().nom_stroom
                                 : 0;
    const double without = 1.10 * u0 / (f.three_phase ? std::abs(z_half_loop) : 2 * std::abs(z_half_loop));
    double ik_max = without + back_feed;
    if (f.circuit == 10 && B().nom_stroom > 0.01 * without) {
        const double zm = 400.0 * 400 / (5 * std::sqrt(3.0) * 400 * B().nom_stroom);
        const std::complex<double> z_m = zm / std::sqrt(1 + 0.42 * 0.42) * std::complex<double>{0.42, 1};
        ik_max = 1.10 * u0 / std::abs(z_half_loop * z_m / (z_half_loop + z_m));
    }
    EXPECT_NEAR(B().kortsluitstroom_max / ik_max, 1, 0.01) << mm2 << " mm²";

    // Disconnection at the smallest fault current, within the fuse's gates.
    const double ik_min = B().kortsluitstroom_min;
    const double t = S().aanraak_veilig_afschakeltijd_berekend;
    ASSERT_GT(ik_min, 0);
    ASSERT_GT(t, 0);
    if (const GgGates *g = gates_of(fuse)) {
        if (ik_min >= g->max_01s) {
            EXPECT_LE(t, 0.1);
        } else if (ik_min >= g->max_5s) {
            EXPECT_LE(t, 5);
        }
        if (ik_min <= g->min_01s) {
            EXPECT_GE(t, 0.1);
        }
    }
    // Final circuits up to 32 A in a TN system disconnect within 0.4 s (IEC 60364-4-41 411.3.2.2).
    if (fuse <= 32) {
        EXPECT_LE(t, 0.4);
    }
}

INSTANTIATE_TEST_SUITE_P(Feeders, AfgaandFeederTest, ::testing::ValuesIn(sizing::fixtures::loop_feeders),
                         [](const ::testing::TestParamInfo<LoopFeeder> &info) { return std::string(info.param.name); });

// The design current of a 4-pole 50 Hz motor follows the minimum efficiency of its class in
// IEC 60034-30-1: an IE1 motor draws more than an IE2 one of the same power.
TEST_F(AfgaandDriverTest, MotorDesignCurrentFollowsTheEfficiencyOfItsClass)
{
    struct Case { int ie; double kw; double eta; };
    const Case cases[] = {{1, 15, 0.887}, {1, 0.75, 0.721}, {1, 4, 0.831}, {2, 15, 0.906}, {3, 15, 0.921}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "IE" << c.ie << " " << c.kw << " kW");
        set_up_feeder(sizing::fixtures::loop_feeders[0]);
        base.IE = c.ie;
        base.kW = c.kw;
        ASSERT_TRUE(calculate());
        const double ib = c.kw * 1000 / (std::sqrt(3.0) * 400 * B().cosphi * c.eta);
        EXPECT_NEAR(B().nom_stroom, ib, 0.001 * ib);
    }
}

// Fed by the transformer module, the station and the zuded are calculated three times in turn
// and the zuded is sized on the station's busbar; a station that cannot be calculated ends the
// run without results.
TEST_F(AfgaandDriverTest, TransformerCouplingCalculatesThreeTimes)
{
    set_up_feeder(heater);
    model::program_state().trafomodule_verbonden_afgaand = true;
    base.keuze_kortsluitvermogen_voeding = 2;
    // The shipped station's transformer zuded runs in parallel cables.
    silence(model::NoticeFlag::getoond_parallelgroterdan2_en_naastelkaaris1);
    model::DataModel &m = model::data_model();
    m.rail.Ik = 0;
    {
        AfgaandRun run;
        EXPECT_TRUE(calculate(run));
        EXPECT_EQ(run.dimensioneringen, 3);
        EXPECT_EQ(area_of(K().doorsnedenr), heater.mm2);
        EXPECT_GT(m.rail.Ik, 0) << "the station was calculated";
        EXPECT_GT(B().kortsluitstroom_max, 0);
        EXPECT_LT(B().kortsluitstroom_max, m.rail.Ik) << "the cable end lies behind the busbar";
    }
    // A transformer the program is to choose that is beyond its series stops the station.
    m.rail.trafoimpedantie_door_programma_berekend = true;
    m.basis_geg_trafo.kW = 4000;
    m.rail.type_trafo = 1;
    user->answer_message(platform::ResultFirst, QStringLiteral("transformersize too large"));
    user->answer_message(platform::ResultFirst, QStringLiteral("too large for the program to select a transformer"));
    {
        AfgaandRun run;
        EXPECT_FALSE(calculate(run));
        EXPECT_EQ(run.dimensioneringen, 0);
        EXPECT_EQ(services::escape_vqm, 1);
        EXPECT_FALSE(zuded_window_has(display(), QStringLiteral("L_IEC60287")));
    }
    user.verify_done();
    model::program_state().trafomodule_verbonden_afgaand = false;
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
        if (kind == 2) {
            EXPECT_EQ(sv.zekering, 100);
        } else {
            EXPECT_GE(sv.zekering, 80);
        }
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

// A B breaker under a C breaker with full selectivity: the upstream breaker must not trip
// instantaneously at the largest fault current where the own breaker sits, the zuded's supply
// end, so it climbs until 5 In (where a C curve may start to trip instantaneously, IEC 60898-1)
// reaches the board's current. IEC 60898-1 ends at 125 A: at a strong board no C breaker is
// fully selective, and the window and a message say so. A delayed long-time stage alone changes
// nothing there: the C breaker has no short-time delay (IEC 60947-2, 2.17.4: the selectivity
// limit is where the own total curve meets the upstream tripping curve).
TEST_F(AfgaandDriverTest, UpstreamBreakerClimbsAboveTheFaultCurrentAtTheSupplyEnd)
{
    const struct {
        double board_ka;  // largest short-circuit current of the board the zuded starts from
        int kind;         // 2 full, 4 full with the long-time stage delayed
        bool selective_size;
    } cases[] = {{0.5, 2, true}, {10, 2, false}, {0.5, 4, true}, {10, 4, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.board_ka);
        SCOPED_TRACE(c.kind);
        set_up_feeder(heater);
        base.kW = 10;  // 14.6 A: a B16 on a long thin zuded, whose far end sees far less than the board
        zuded.lengte = 100;
        base.kortsluitvermogen_voeding_max = base.kortsluitvermogen_voeding_max_onbegrensd = c.board_ka;
        base.kortsluitvermogen_voeding_min = base.kortsluitvermogen_voeding_min_onbegrensd = 0.75 * c.board_ka;
        use_type(sizing::fixtures::mcb_B, 16);
        publish();
        model::DataModel &m = model::data_model();
        m.basis_geg_voorbev.nom_stroom = 44;
        model::lijst5 &sv = m.schakeling_voorbev;
        sv.veiligheidtype_serienr = sizing::fixtures::mcb_C;
        model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), sv, true);
        sv.selektiviteit = c.kind;
        sv.fuse_plus = -1;
        if (!c.selective_size)
            user->answer_message(platform::ResultFirst, QStringLiteral("No size of the upstream protection type"));
        AfgaandRun run;
        EXPECT_TRUE(Bereken_afgaande_velmo(run));
        ASSERT_EQ(S().zekering, 16);
        // At the supply end at least the board's current flows, plus the upstream load; the far
        // end's is much less.
        const double ik_begin = c.board_ka * 1000 + m.basis_geg_voorbev.nom_stroom;
        ASSERT_LT(B().kortsluitstroom_max, 0.7 * c.board_ka * 1000);
        if (c.selective_size) {
            EXPECT_GE(5 * sv.zekering, ik_begin);
            EXPECT_LE(sv.zekering, 125);
            EXPECT_TRUE(user->messages().empty());
        } else {
            EXPECT_EQ(sv.zekering, 0);
            ASSERT_EQ(user->messages().size(), 1u);
            EXPECT_TRUE(user->messages()[0].line1.contains(QStringLiteral("C MCB")));
            EXPECT_EQ(zuded_window_text(display(), QStringLiteral("E_zekeringsterkte_voorbev")).trimmed(),
                      QStringLiteral("not selective"));
        }
        user->clear_records();
    }
}

// A gG 63 A fuse under a moulded-case breaker with full selectivity: the breaker trips at once
// from 5 In on, also under a fuse, so at a strong board it climbs until 5 In reaches the fault
// current at the zuded's supply end; at a weak board the curves decide (the fuse needs 2593 A
// at 0.01 s, 820 A at 0.1 s with I²t constant below, so 5 x 500 A is too little).
TEST_F(AfgaandDriverTest, UpstreamBreakerAboveAFuseClimbsAboveTheFaultCurrent)
{
    const struct {
        double board_ka;
        double upstream;
    } cases[] = {{2, 630}, {10, 2500}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.board_ka);
        set_up_feeder(heater);
        base.kW = 40;
        base.kortsluitvermogen_voeding_max = base.kortsluitvermogen_voeding_max_onbegrensd = c.board_ka;
        base.kortsluitvermogen_voeding_min = base.kortsluitvermogen_voeding_min_onbegrensd = 0.75 * c.board_ka;
        use_type(sizing::fixtures::gG_knife, 16);
        publish();
        model::DataModel &m = model::data_model();
        m.basis_geg_voorbev.nom_stroom = 58;
        model::lijst5 &sv = m.schakeling_voorbev;
        sv.veiligheidtype_serienr = sizing::fixtures::mccb;
        model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), sv, true);
        sv.selektiviteit = 2;
        sv.fuse_plus = -1;
        AfgaandRun run;
        EXPECT_TRUE(Bereken_afgaande_velmo(run));
        ASSERT_EQ(S().zekering, 63);
        EXPECT_EQ(sv.zekering, c.upstream);
        EXPECT_GE(5 * sv.zekering, c.board_ka * 1000 + m.basis_geg_voorbev.nom_stroom);
    }
}

// A gG fuse above a C16 breaker with full selectivity: beyond the breaker's instantaneous region
// (10 In) it clears within some 10 ms, and the fuse stays whole while the breaker lets through
// no more than the fuse's least pre-arcing I²t at 0.01 s (IEC 60269-1 Table 7: 80 A 16, 100 A
// 27, 125 A 46, 160 A 86 kA²s). The C16's let-through is the limit of energy-limiting class 3
// (EN 60898-1 Annex ZA: 18 kA²s up to 3 kA, 42 kA²s at 6 kA, 84 kA²s at 10 kA, on log-log lines
// between): at the supply end's current plus the upstream load.
TEST_F(AfgaandDriverTest, UpstreamFuseAboveABreakerIsSelectiveByItsMeltingEnergy)
{
    const struct {
        double board_ka;
        double upstream;
    } cases[] = {{2, 100}, {6, 125}, {10, 160}};
    const double ratings[] = {80, 100, 125, 160};
    const double least_melting[] = {16e3, 27e3, 46e3, 86e3};
    const auto class_3_c16 = [](double ik) {
        if (ik <= 3000)
            return 18e3;
        const double i1 = ik <= 6000 ? 3000 : 6000, i2 = ik <= 6000 ? 6000 : 10000;
        const double e1 = ik <= 6000 ? 18e3 : 42e3, e2 = ik <= 6000 ? 42e3 : 84e3;
        return e1 * std::pow(ik / i1, std::log(e2 / e1) / std::log(i2 / i1));
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.board_ka);
        set_up_feeder(heater);
        base.kW = 10;
        base.kortsluitvermogen_voeding_max = base.kortsluitvermogen_voeding_max_onbegrensd = c.board_ka;
        base.kortsluitvermogen_voeding_min = base.kortsluitvermogen_voeding_min_onbegrensd = 0.75 * c.board_ka;
        use_type(sizing::fixtures::mcb_C, 16);
        publish();
        model::DataModel &m = model::data_model();
        m.basis_geg_voorbev.nom_stroom = 20;
        model::lijst5 &sv = m.schakeling_voorbev;
        sv.veiligheidtype_serienr = sizing::fixtures::gG_knife;
        model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), sv, true);
        sv.selektiviteit = 2;
        sv.fuse_plus = -1;
        AfgaandRun run;
        EXPECT_TRUE(Bereken_afgaande_velmo(run));
        ASSERT_EQ(S().zekering, 16);
        EXPECT_EQ(sv.zekering, c.upstream);
        // The hand rule: the smallest of these ratings whose least melting energy holds the
        // breaker's let-through at the board's current plus the upstream load.
        const double ik = c.board_ka * 1000 + m.basis_geg_voorbev.nom_stroom;
        double by_hand = 0;
        for (std::size_t i = 0; i < std::size(ratings) && by_hand == 0; ++i)
            if (least_melting[i] >= class_3_c16(ik))
                by_hand = ratings[i];
        EXPECT_EQ(by_hand, c.upstream);
    }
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
