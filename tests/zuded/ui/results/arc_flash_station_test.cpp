// The arc at the station's main board, in front of a coupled zuded's device, on a board fed by
// transformers and a standby set in parallel: each source's device clears its own share of the
// arc, in every operating state of the station, through the real Calculate, window and report.
#include "engineering/arc_flash.h"
#include "engineering/arc_flash_parallel.h"
#include "engineering/arc_flash_side.h"
#include "engineering/arc_flash_sources.h"
#include "engineering/generator_impedance.h"
#include "engineering/transformer_coupling.h"
#include "model/arc_flash_records.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "print/arc_flash_section.h"
#include "services/language.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "support/single_zuded_report.h"
#include "transformer/station_results.h"
#include "transformer/station_zuded_results.h"
#include "zuded/station_supply.h"
#include "zuded/ui/Wizard_vlamboog_al_form.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/supply/station_supply_fixture.h"
#include "zuded/ui/velmou1_form.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <functional>
#include <complex>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

constexpr double sqrt3 = 1.7320508075688772;

// IEEE 1584-2002 at 400 V in switchgear (gap 32 mm, x = 1.473, grounded, box: K -0.097,
// K1 -0.555, K2 -0.113, Cf 1.5), at 46 cm: lg Ia = K + 0.662 lg Ibf + 0.0966 V + 0.000526 G +
// 0.5588 V lg Ibf - 0.00304 G lg Ibf; lg En = K1 + K2 + 1.081 lg Ia + 0.0011 G; E = Cf En (t/0.2)
// (610/D)^x, En in cal/cm² turned into J/cm² by 1/0.239; D the New's working distance.
double board_arc_ka(double ibf_ka)
{
    const double l = std::log10(ibf_ka);
    return std::pow(10.0, -0.097 + 0.662 * l + 0.0966 * 0.4 + 0.000526 * 32 + 0.5588 * 0.4 * l - 0.00304 * 32 * l);
}
double board_arc_energy(double ibf_ka, double t, double d_cm)
{
    const double en = std::pow(10.0, -0.555 - 0.113 + 1.081 * std::log10(board_arc_ka(ibf_ka)) + 0.0011 * 32) / 0.239;
    return 1.5 * en * (t / 0.2) * std::pow(610.0 / (10 * d_cm), 1.473);
}

// The longer of a device's times at a current through it and at 85 % of it, on its own curve.
double slower_time(const model::lijst1 &b, const model::lijst5 &device, double current)
{
    const engineering::ArcClearingTime curve = print::vlamboog_afschakeltijd_van_beveiliging(b, device);
    EXPECT_TRUE(curve);
    const std::optional<double> full = curve(current), low = curve(0.85 * current);
    EXPECT_TRUE(full && low);
    return std::max(full.value_or(0), low.value_or(0));
}

class ArcFlashStation : public fixtures::StationSupply {
protected:
    void SetUp() override
    {
        fixtures::StationSupply::SetUp();
        model::niet_meer_tonen(model::NoticeFlag::getoond_info_doel_vlamboogberekening);
        user->set_failure_handler([](const QString &) {});  // the station's notices are not the point
        new_upstream_ = model::data_model().schakeling_voorbev;
    }
    void TearDown() override
    {
        release_Wizard_vlamboog_al_form();
        fixtures::StationSupply::TearDown();
        services::taal = 1;
    }
    // `units` equal 630 kVA units, each with its own zuded and breaker, and a standby set of
    // `set_kva` (x"d 12 %, excitation support, 10 m of zuded) beside them; the heating feeder on
    // the busbar, coupled and calculated, without an upstream protection of its own, or with the
    // one a New gives it (`new_upstream`).
    void calculate(int units, int set_kva, bool set_check_off = true, bool new_upstream = false)
    {
        model::DataModel &m = model::data_model();
        m.rail.kVA_trafo = 630;
        m.rail.aantal_trafos = units;
        m.rail.trafovelmo_berekenen_per_een_trafo = true;
        m.basis_geg_trafo.kW = 0.8 * 630 * units * m.basis_geg_trafo.cosphi;
        for (int i = 1; i <= model::max_generator; ++i) {
            m.rail.kVA_generator[i] = 0;
            m.rail.generator_is_emergency[i] = false;
        }
        model::project_globals().trafoform_generator_is_actief = set_kva > 0 ? 1 : 0;
        if (set_kva > 0) {
            m.rail.kVA_generator[1] = set_kva;
            model::lijst1 &g = m.basis_geg_generator[1];
            g.kW = 0.8 * set_kva;
            g.generator_bekrachtiging_opgegeven = true;
            g.generator_bekrachtigingssteun = true;
            g.generatorXd_door_programma_berekend = false;
            g.generatorXd = engineering::bereken_Xd_ohm_uit_xd_perc(400, set_kva, 12);
            m.zlk_generator[1].lengte = 10;
            // Its zuded's check switched off: the set is not proven on its own current, so its
            // breaker keeps the release a New gives it, which the set's share of an arc does not reach.
            g.doeGeenKortsluitberekening = set_check_off;
        }
        engineering::do_verbonden_aanzetten(1, 0);
        m.schakeling_voorbev = new_upstream_;
        if (!new_upstream)
            m.schakeling_voorbev.selektiviteit = 0;
        velmou1_form().zet_alles_u1();
        ASSERT_TRUE(platform::click(velmou1_form(), QStringLiteral("B_calculate")));
    }
    // The arc-flash window as its button opens it, closed again; whether to print: `print`.
    void open_arc_window(bool print, const std::function<void(platform::Form &)> &look = {})
    {
        user->answer_message(print ? platform::ResultFirst : platform::ResultSecond,
                             QStringLiteral("Should the arc flash calculation be printed"));
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Wizard_vlamboog_al_form"), [&](platform::Form &form) {
            if (look)
                look(form);
            platform::click(form, QStringLiteral("B_close"));
        });
        ASSERT_TRUE(platform::click(velmou1_form(), QStringLiteral("B_Vlamboog")));
        EXPECT_EQ(driver.pending(), 0);
    }
    model::lijst5 new_upstream_{};
};

// The busbar's sources by hand: each 630 kVA, 4 % unit (Pk 4600 W) at 400 V with IEC 60909-0's
// K_T = 0.95 cmax / (1 + 0.6 x_T) in series with its own transformer zuded at 20 °C, the units in
// parallel; the set's x"d of 12 % with the program's R/X of its size, K_G = cmax / (1 + x"d
// sin φ) at cos φ 0.8 (IEC 60909-0 (18)), and its zuded. The bolted current at the board divides
// as their admittances do; the motors' back-feed (the busbar's rated current, the program's
// convention for motors it does not know) flows through no upstream device.
struct HandBoard {
    std::complex<double> y_t, y_g;
    double motors = 0;
};
HandBoard hand_board(int units, int set_kva)
{
    const model::DataModel &m = model::data_model();
    constexpr double cmax = 1.10;
    const double s = 630e3, z_t = 0.04 * 400 * 400 / s, r_t = 4600 * 400.0 * 400 / (s * s);
    const double x_t = std::sqrt(z_t * z_t - r_t * r_t);
    const double k_t = 0.95 * cmax / (1 + 0.6 * x_t * s / (400.0 * 400));
    const transformer::TrafoZudedResultaat &route = transformer::station_zuded_resultaat().trafo;
    EXPECT_TRUE(route.r_route_koud && route.x_route_koud);
    // The route's values are one unit's own zuded.
    const std::complex<double> unit = std::complex<double>{r_t, x_t} * k_t +
                                      std::complex<double>{route.r_route_koud.value_or(0), route.x_route_koud.value_or(0)};
    const std::complex<double> z_side = unit / double(units);
    HandBoard h;
    h.y_t = 1.0 / z_side;
    const double rated = (units * 630e3 + set_kva * 1e3) / (sqrt3 * 400);
    h.motors = rated * model::definition_globals().terugwerking;
    if (set_kva > 0) {
        const model::lijst1 &g = m.basis_geg_generator[1];
        double r_g = 0, x_g = 0;
        engineering::bepaal_R_uit_X_generator(g, g.generatorXd, r_g, x_g);
        const double k_g = cmax / (1 + 0.12 * 0.6);
        const std::complex<double> zuded{m.zlk_generator[1].zlk_R, m.zlk_generator[1].zlk_XL};
        h.y_g = 1.0 / (std::complex<double>{r_g, x_g} * k_g + zuded);
    }
    return h;
}

// The arc in front of the heating feeder's device on the main board, in the switchgear.
// One 630 kVA unit alone: its breaker carries the whole arc, as it always did (11.4 kA, on its
// long-time curve). Two in parallel, each with its own MCCB TM adjustable 1000 A: the 19.7 kA
// arcing current lies above the breaker's instantaneous band (10 In = 10 kA, +20 %: 12 kA), but
// each breaker carries only its share, (Ibf - I_M) / Ibf / 2 of it, 9.5 kA, below that band: on
// its long-time curve it clears in about a second, not in the instantaneous 10 ms the whole arc
// was read at. With the 400 kVA standby set (its MCCB 630 A) the transformers' breakers clear
// their shares first; the set alone then feeds the arc, of its own bolted current with the
// motors', and its breaker does not clear its share within 2 s: the energy is that of two
// stages up to 2 s, each by IEEE 1584-2002 at its own bolted current. The feeder sits on the
// busbar: the same holds with the upstream protection a New gives it (a gG fuse the selectivity
// step rates, which would clear the whole arc in 10 ms), on one unit and on two with a 250 kVA set.
TEST_F(ArcFlashStation, EachBreakerClearsItsOwnShareOfTheArc)
{
    const struct {
        int units, set_kva;
        bool new_upstream;
    } cases[] = {{1, 0, false}, {2, 0, false}, {2, 400, false}, {1, 400, false}, {1, 0, true}, {2, 250, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << " x 630 kVA, set " << c.set_kva << " kVA, New's upstream " << c.new_upstream);
        calculate(c.units, c.set_kva, true, c.new_upstream);
        ASSERT_FALSE(HasFailure());
        open_arc_window(false);
        const model::DataModel &m = model::data_model();
        const model::lijst1 &b = m.basis_geg_afgaand;
        if (c.new_upstream) {
            // The placeholder is there and rated: it is what the arc must not be cleared by.
            ASSERT_GE(m.schakeling_voorbev.selektiviteit, 1);
            ASSERT_GT(m.schakeling_voorbev.zekering, 0);
        }
        const model::lijst17 &r = m.vlamboog[1];
        const double ibf = r.vlamboogkortsluitstroom;
        ASSERT_GT(ibf, 20000);
        const double d_cm = r.Werkafstand;
        const double ia = board_arc_ka(ibf / 1000) * 1000;
        EXPECT_NEAR(r.vlamboogstroom[1], ia, 1e-6 * ia);
        const std::optional<engineering::ArcPartDecision> d = engineering::arc_part_decision(1, 1);
        if (c.units == 1 && c.set_kva == 0) {
            // One source: the whole arc through the transformer's breaker, as before.
            EXPECT_FALSE(d);
            const double t = slower_time(b, m.schakeling_trafo, ia);
            EXPECT_NEAR(engineering::arc_part_clearing_time(1, 1), t, 1e-9);
            EXPECT_NEAR(r.incidentalenergy_IEEE[1], board_arc_energy(ibf / 1000, t, d_cm), 1e-6 * r.incidentalenergy_IEEE[1]);
            continue;
        }
        ASSERT_TRUE(d);
        EXPECT_EQ(d->state, QStringLiteral("every unit in service, every source in parallel"));
        const HandBoard h = hand_board(c.units, c.set_kva);
        const double sources = ibf - h.motors;
        const double share_t = ia * sources * std::abs(h.y_t / (h.y_t + h.y_g)) / ibf / c.units;
        const double t_t = slower_time(b, m.schakeling_trafo, share_t);
        double energy = 0, duration = 0, share_deciding = share_t;
        bool within = true;
        if (c.set_kva == 0) {
            ASSERT_GT(ia, 12000) << "the whole arc: in the breaker's instantaneous band";
            ASSERT_LT(share_t, 10000) << "each breaker's share: below it";
            duration = std::min(t_t, 2.0);
            within = t_t <= 2.0;
            energy = board_arc_energy(ibf / 1000, duration, d_cm);
        } else {
            const double share_g = ia * sources * std::abs(h.y_g / (h.y_t + h.y_g)) / ibf;
            const double t_g = slower_time(b, m.schakeling_generator[1], share_g);
            ASSERT_LT(t_t, t_g);
            ASSERT_LT(t_t, 2.0);
            // The set alone: its own bolted current with the motors', all of its arc through its breaker.
            const double ibf2 = sources * std::abs(h.y_g) / std::abs(h.y_t + h.y_g) + h.motors;
            const double ia2 = board_arc_ka(ibf2 / 1000) * 1000;
            const double t_g2 = slower_time(b, m.schakeling_generator[1], ia2 * (ibf2 - h.motors) / ibf2);
            const double rest = (1 - t_t / t_g) * t_g2;
            duration = std::min(2.0, t_t + rest);
            within = t_t + rest <= 2.0;
            energy = board_arc_energy(ibf / 1000, t_t, d_cm) + board_arc_energy(ibf2 / 1000, duration - t_t, d_cm);
            share_deciding = share_g;
            EXPECT_TRUE(d->device.contains(QStringLiteral("G1 (%1 kVA)").arg(c.set_kva))) << d->device.toStdString();
        }
        EXPECT_NEAR(d->device_current / share_deciding, 1, 0.01);
        EXPECT_EQ(d->within_cap, within);
        EXPECT_NEAR(engineering::arc_part_clearing_time(1, 1), duration, 0.01 * duration);
        EXPECT_NEAR(r.incidentalenergy_IEEE[1] / energy, 1, 0.01);
        EXPECT_DOUBLE_EQ(d->bolted_current, ibf);
    }
}


// With its zuded's check on, the standby set is proven on its own sustained current (3 IrG, 1732 A):
// its breaker's release is set where that current trips it, so its share of the arc at the board
// trips it at once. The transformers' breakers then carry the rest of the arc alone, each on its
// larger share of a smaller arc, from as far along its long-time curve as the first stage took it,
// and end the arc within 2 s: two stages, each by IEEE 1584-2002 at its own bolted current.
TEST_F(ArcFlashStation, ASetProvenOnItsOwnCurrentClearsItsShareFirst)
{
    calculate(2, 400, false);
    ASSERT_FALSE(HasFailure());
    open_arc_window(false);
    const model::DataModel &m = model::data_model();
    const model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst17 &r = m.vlamboog[1];
    const double ibf = r.vlamboogkortsluitstroom, d_cm = r.Werkafstand;
    const double ia = board_arc_ka(ibf / 1000) * 1000;
    const HandBoard h = hand_board(2, 400);
    const double sources = ibf - h.motors;
    const double share_t = ia * sources * std::abs(h.y_t / (h.y_t + h.y_g)) / ibf / 2;
    const double share_g = ia * sources * std::abs(h.y_g / (h.y_t + h.y_g)) / ibf;
    const double t_t = slower_time(b, m.schakeling_trafo, share_t);
    const double t_g = slower_time(b, m.schakeling_generator[1], share_g);
    ASSERT_LT(t_g, t_t);
    // The transformers alone: their own bolted current with the motors', each breaker half of it.
    const double ibf2 = sources * std::abs(h.y_t) / std::abs(h.y_t + h.y_g) + h.motors;
    const double ia2 = board_arc_ka(ibf2 / 1000) * 1000;
    const double share_t2 = ia2 * (ibf2 - h.motors) / ibf2 / 2;
    const double rest = (1 - t_g / t_t) * slower_time(b, m.schakeling_trafo, share_t2);
    ASSERT_LT(t_g + rest, 2.0);
    const double energy = board_arc_energy(ibf / 1000, t_g, d_cm) + board_arc_energy(ibf2 / 1000, rest, d_cm);
    const std::optional<engineering::ArcPartDecision> d = engineering::arc_part_decision(1, 1);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->within_cap);
    EXPECT_FALSE(d->device.contains(QStringLiteral("G1"))) << d->device.toStdString();
    EXPECT_NEAR(d->device_current / share_t, 1, 0.01);  // its share at the arc's start
    EXPECT_NEAR(engineering::arc_part_clearing_time(1, 1) / (t_g + rest), 1, 0.01);
    EXPECT_NEAR(r.incidentalenergy_IEEE[1] / energy, 1, 0.01);
}

// Every operating state of two 630 kVA units and the 400 kVA set is an arc of its own, each bolted
// current the engine's largest (cmax 1.10) by hand with the motors' back-feed: all units, Y_T +
// Y_G; one unit out, Y_T / 2 + Y_G; the set alone at its sustained current 3 IrG (excitation
// support, λ 3) with its zuded, Z1 = 2h in the direction of its own R/X, h = cmin U0 / (2 · 3 IrG).
// Alone, the set's breaker carries the set's whole share and does not clear it within 2 s: that
// state's energy is its arc's for 2 s; all units give more, and decide.
TEST_F(ArcFlashStation, EveryOperatingStateOfTheBoardIsAnArcOfItsOwn)
{
    calculate(2, 400);
    ASSERT_FALSE(HasFailure());
    open_arc_window(false);
    const model::DataModel &m = model::data_model();
    const model::lijst1 &b = m.basis_geg_afgaand;
    const std::vector<engineering::ArcOperatingState> states = print::vlamboog_bordtoestanden(b, m.schakeling_afgaand);
    ASSERT_EQ(states.size(), 3u);
    // The station's own names of its states: the one that gives the busbar's minimum is named so
    // in the station's window and report too.
    EXPECT_EQ(states[0].name, QStringLiteral("every unit in service, every source in parallel"));
    EXPECT_EQ(states[1].name, QStringLiteral("1 of 2 transformers in service (largest out of service)"));
    EXPECT_EQ(states[2].name, QStringLiteral("on the generators alone (G1 (400 kVA))"));
    EXPECT_EQ(states[2].name, transformer::kleinste_stroom_toestand_tekst());
    const HandBoard h = hand_board(2, 400);
    const double u0 = 400 / sqrt3;
    const model::lijst1 &g = m.basis_geg_generator[1];
    double r_g = 0, x_g = 0;
    engineering::bepaal_R_uit_X_generator(g, g.generatorXd, r_g, x_g);
    const double i_rg = 400e3 / (sqrt3 * 400);
    const std::complex<double> z1 = 2 * 0.95 * u0 / (2 * 3 * i_rg) * std::complex<double>{r_g, x_g} / std::hypot(r_g, x_g) +
                                    std::complex<double>{m.zlk_generator[1].zlk_R, m.zlk_generator[1].zlk_XL};
    const double bolted[] = {1.1 * u0 * std::abs(h.y_t + h.y_g) + h.motors, 1.1 * u0 * std::abs(h.y_t / 2.0 + h.y_g) + h.motors,
                             1.1 * u0 / std::abs(z1) + h.motors};
    for (std::size_t s = 0; s < states.size(); ++s) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(states[s].bolted_current / bolted[s], 1, 0.005);
        EXPECT_NEAR(states[s].motor_current, h.motors, 1e-6 * h.motors);
    }
    ASSERT_EQ(states[2].sources.size(), 1u);
    EXPECT_TRUE(states[2].sources[0].device.endsWith(QStringLiteral("630 A (G1 (400 kVA))")));

    // The states at the board, as the side takes them: the first state's current is the side's.
    const model::lijst17 &r = m.vlamboog[1];
    const double scale = r.vlamboogkortsluitstroom / states[0].bolted_current;
    std::vector<engineering::ArcOperatingState> at_board = states;
    for (engineering::ArcOperatingState &state : at_board) {
        state.bolted_current *= scale;
        state.motor_current *= scale;
    }
    const engineering::ArcStatesOutcome out =
        engineering::vlamboog_over_bedrijfstoestanden(b, engineering::arc_switchgear, r.Werkafstand, at_board);
    ASSERT_EQ(out.worst, 0);
    const double ibf_alone = at_board[2].bolted_current;
    const double share = board_arc_ka(ibf_alone / 1000) * 1000 * (ibf_alone - at_board[2].motor_current) / ibf_alone;
    EXPECT_NEAR(out.states[2].shares[0].current, share, 1e-6 * share);
    ASSERT_GT(slower_time(b, m.schakeling_generator[1], share), 2.0);
    ASSERT_TRUE(out.states[2].ieee);
    EXPECT_FALSE(out.states[2].within_cap);
    EXPECT_NEAR(*out.states[2].ieee, board_arc_energy(ibf_alone / 1000, 2.0, r.Werkafstand), 1e-6 * *out.states[2].ieee);
    for (std::size_t s = 1; s < out.states.size(); ++s)
        EXPECT_LT(*out.states[s].ieee, *out.states[0].ieee);
    EXPECT_DOUBLE_EQ(r.incidentalenergy_IEEE[engineering::arc_switchgear], *out.states[0].ieee);
}

// A generator island of one 200 kVA set (x"d 12 %, support, λ 3) whose breaker is 315 A: the set's
// own breaker clears the arc at the busbar, never an upstream device that is not there. The
// island's states: the set at its subtransient source with the motors' back-feed, and the set
// alone at its sustained 3 IrG; each the set's breaker at its share, at most 2 s.
TEST_F(ArcFlashStation, OnAnIslandTheSetsOwnBreakerClearsTheArc)
{
    model::DataModel &m = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    g.trafoform_generator_is_actief = 1;
    g.trafoform_trafo_is_actief = 0;
    for (int i = 1; i <= model::max_generator; ++i) {
        m.rail.kVA_generator[i] = 0;
        m.rail.generator_is_emergency[i] = false;
    }
    m.rail.kVA_generator[1] = 200;
    model::lijst1 &gb = m.basis_geg_generator[1];
    gb.kW = 160;
    gb.generator_bekrachtiging_opgegeven = true;
    gb.generator_bekrachtigingssteun = true;
    gb.generatorXd_door_programma_berekend = false;
    gb.generatorXd = engineering::bereken_Xd_ohm_uit_xd_perc(400, 200, 12);
    m.zlk_generator[1].lengte = 10;
    m.schakeling_generator[1].magnetische_instelling = 2;
    m.schakeling_generator[1].selektiviteit = 2;
    m.basis_geg_afgaand.kW = 61.7;
    m.zlk_afgaand.lengte = 20;
    velmou1_form().zet_alles_u1();
    ASSERT_TRUE(platform::click(velmou1_form(), QStringLiteral("B_calculate")));
    engineering::do_verbonden_aanzetten(1, 0);
    m.schakeling_voorbev.selektiviteit = 0;
    ASSERT_TRUE(platform::click(velmou1_form(), QStringLiteral("B_calculate")));
    ASSERT_GT(m.schakeling_generator[1].zekering, 0);
    open_arc_window(false);
    ASSERT_FALSE(HasFailure());
    const model::lijst1 &b = m.basis_geg_afgaand;
    const std::vector<engineering::ArcOperatingState> states = print::vlamboog_bordtoestanden(b, m.schakeling_afgaand);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].name, QStringLiteral("on the generators alone (G1 (200 kVA)), at the subtransient short-circuit current"));
    EXPECT_EQ(states[1].name, QStringLiteral("on the generators alone (G1 (200 kVA))"));
    const model::lijst17 &r = m.vlamboog[1];
    const double ibf = r.vlamboogkortsluitstroom;
    ASSERT_GT(ibf, 0);
    // The motors' back-feed: the busbar's rated current, the set's.
    const double motors = 200e3 / (sqrt3 * 400) * model::definition_globals().terugwerking;
    const double u0 = 400 / sqrt3;
    double r_g = 0, x_g = 0;
    engineering::bepaal_R_uit_X_generator(gb, gb.generatorXd, r_g, x_g);
    const std::complex<double> zuded{m.zlk_generator[1].zlk_R, m.zlk_generator[1].zlk_XL};
    const double k_g = 1.1 / (1 + 0.12 * 0.6);
    const std::complex<double> z_sub = std::complex<double>{r_g, x_g} * k_g + zuded;
    const double i_rg = 200e3 / (sqrt3 * 400);
    const std::complex<double> z1 = 2 * 0.95 * u0 / (2 * 3 * i_rg) * std::complex<double>{r_g, x_g} / std::hypot(r_g, x_g) + zuded;
    const double bolted_sub = 1.1 * u0 / std::abs(z_sub) + motors, bolted_alone = 1.1 * u0 / std::abs(z1) + motors;
    EXPECT_NEAR(states[0].bolted_current / bolted_sub, 1, 0.005);
    EXPECT_NEAR(states[1].bolted_current / bolted_alone, 1, 0.005);
    // Each state at the board by hand: the set's share, its breaker's time, the energy up to 2 s.
    double most = 0;
    QString deciding;
    for (std::size_t s = 0; s < states.size(); ++s) {
        const double ibf_s = ibf * states[s].bolted_current / states[0].bolted_current;
        const double motors_s = ibf * motors / states[0].bolted_current;
        const double share = board_arc_ka(ibf_s / 1000) * 1000 * (ibf_s - motors_s) / ibf_s;
        const double t = std::min(2.0, slower_time(b, m.schakeling_generator[1], share));
        const double e = board_arc_energy(ibf_s / 1000, t, r.Werkafstand);
        if (e > most) {
            most = e;
            deciding = states[s].name;
        }
    }
    EXPECT_NEAR(r.incidentalenergy_IEEE[engineering::arc_switchgear] / most, 1, 0.01);
    const std::optional<engineering::ArcPartDecision> d = engineering::arc_part_decision(1, engineering::arc_switchgear);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->state, deciding);
    EXPECT_TRUE(d->device.endsWith(QStringLiteral(" A (G1 (200 kVA))"))) << d->device.toStdString();
}

// Window and report say the same, in Dutch, English and German: on two units and the standby set
// the arc of all units in parallel gives the most energy, the set's breaker still feeds its share
// at 2 s, and the energy printed is that of 2 s, as the window shows it.
TEST_F(ArcFlashStation, WindowAndReportNameTheStateTheDeviceAndTheCap)
{
    calculate(2, 400);
    ASSERT_FALSE(HasFailure());
    QString time, note, energy;
    open_arc_window(true, [&](platform::Form &form) {
        time = form.require<QLineEdit>(QStringLiteral("E_afschakeltijd1"))->text();
        note = form.require<QLabel>(QStringLiteral("L_opmerking1"))->text();
        energy = form.require<QLineEdit>(QStringLiteral("E_incidental_energy_11"))->text();
    });
    ASSERT_FALSE(HasFailure());
    const model::lijst17 &r = model::data_model().vlamboog[1];
    ASSERT_TRUE(r.printen);
    const std::optional<engineering::ArcPartDecision> d = engineering::arc_part_decision(1, 1);
    ASSERT_TRUE(d);
    ASSERT_FALSE(d->within_cap);
    EXPECT_EQ(time, QStringLiteral("2.0"));
    for (const QString &part : {d->state, d->device, QStringLiteral("does not clear its share"),
                                QStringLiteral("within 2.0 s: the energy is that of 2.0 s")})
        EXPECT_TRUE(note.contains(part)) << note.toStdString() << " / " << part.toStdString();
    const QString e = engineering::arc_value_text(r.incidentalenergy_IEEE[1]);
    EXPECT_TRUE(energy.startsWith(e + QStringLiteral(" / "))) << energy.toStdString();

    for (const int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        services::taal = language;
        const QStringList lines = test::single_zuded_report_lines();
        // A line by its label, with the lines its value went on to (indented under the values).
        const auto line_of = [&](const char16_t *key, const QStringList &arguments = {}) {
            const QString label = services::catalogue_text(key, language, arguments);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (!lines[i].startsWith(label))
                    continue;
                QString whole = lines[i];
                for (qsizetype j = i + 1; j < lines.size() && lines[j].startsWith(QString(20, QLatin1Char(' '))); ++j)
                    whole += QLatin1Char(' ') + lines[j];
                return whole.simplified();
            }
            return QString();
        };
        const QString cap = language == 1 ? QStringLiteral("2.0") : QStringLiteral("2,0");
        const QString state = services::catalogue_text(u"sizing.operating_state.all_units", language);
        EXPECT_TRUE(line_of(u"print.arc_flash_section.arc_l_state").contains(state)) << state.toStdString();
        EXPECT_TRUE(line_of(u"print.arc_flash_section.arc_l_clearing_time").endsWith(cap + QStringLiteral(" [s]")))
            << line_of(u"print.arc_flash_section.arc_l_clearing_time").toStdString();
        // The device still feeding at 2 s, with its share.
        EXPECT_TRUE(line_of(u"print.arc_flash_section.arc_l_still_feeding", {cap}).contains(QStringLiteral("630 A (G1 (400 kVA))")))
            << line_of(u"print.arc_flash_section.arc_l_still_feeding", {cap}).toStdString();
        const QString share = services::double_to_label(d->device_current / 1000, false, false, 0, 0);
        EXPECT_TRUE(line_of(u"print.arc_flash_section.arc_l_device_share").contains(language == 1 ? share : services::punt_naar_komma(share)));
        const QString ik = services::double_to_label_naar_boven(d->bolted_current / 1000, false, 0, 0);
        EXPECT_TRUE(line_of(u"print.arc_flash_section.arc_l_state_ik").contains(language == 1 ? ik : services::punt_naar_komma(ik)));
        EXPECT_FALSE(line_of(u"print.arc_flash_section.arc_n_beyond_cap", {cap}).isEmpty());
        // The energy as the window shows it: the switchgear's line after its heading.
        const qsizetype part = lines.indexOf(services::catalogue_text(u"print.arc_flash_section.arc_l_part", language) +
                                             services::catalogue_text(u"engineering.value.vlamboog.1", language) +
                                             QStringLiteral(":"));
        ASSERT_GE(part, 0);
        EXPECT_TRUE(lines.value(part + 2).contains(language == 1 ? e : services::punt_naar_komma(e)))
            << lines.value(part + 2).toStdString();
    }
}

// At a New's defaults the feeder on the busbar of two units and a 250 kVA set still has the
// New's upstream fuse: window and report name the state of the most energy and the set's breaker,
// which still feeds its share at 2 s, never that fuse; on one unit alone, the unit's breaker, in
// Dutch, English and German.
TEST_F(ArcFlashStation, OnTheBusbarWindowAndReportNameTheBoardsDevicesNotTheNewsUpstream)
{
    const struct {
        int units, set_kva;
    } cases[] = {{2, 250}, {1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << " x 630 kVA, set " << c.set_kva << " kVA");
        services::taal = 1;
        calculate(c.units, c.set_kva, true, true);
        ASSERT_FALSE(HasFailure());
        QString note;
        open_arc_window(true, [&](platform::Form &form) { note = form.require<QLabel>(QStringLiteral("L_opmerking1"))->text(); });
        ASSERT_FALSE(HasFailure());
        const model::DataModel &m = model::data_model();
        ASSERT_GT(m.schakeling_voorbev.zekering, 0);
        const bool set = c.set_kva > 0;
        // The devices as the texts of the language name them.
        const auto upstream = [&] { return print::vlamboog_beveiliging_tekst(m.schakeling_voorbev); };
        const auto by_text = [&] {
            return set ? print::vlamboog_beveiliging_tekst(m.schakeling_generator[1]) + QStringLiteral(" (G1 (250 kVA))")
                       : print::vlamboog_beveiliging_tekst(m.schakeling_trafo);
        };
        const QString by = by_text();
        EXPECT_FALSE(note.contains(upstream())) << note.toStdString();
        EXPECT_TRUE(note.contains(by)) << note.toStdString() << " / " << by.toStdString();
        EXPECT_EQ(note.contains(QStringLiteral("every unit in service, every source in parallel")), set) << note.toStdString();
        EXPECT_EQ(note.contains(QStringLiteral("cleared by the board's incoming device")), !set) << note.toStdString();
        for (const int language : {0, 1, 2}) {
            SCOPED_TRACE(language);
            services::taal = language;
            // The report's lines as one text: a long value goes on to the next line.
            const QString text = test::single_zuded_report_lines().join(QLatin1Char(' ')).simplified();
            const QString cap = language == 1 ? QStringLiteral("2.0") : QStringLiteral("2,0");
            const QString label = set ? services::catalogue_text(u"print.arc_flash_section.arc_l_still_feeding", language, {cap})
                                      : services::catalogue_text(u"print.arc_flash_section.arc_l_cleared_by", language);
            const qsizetype at = text.indexOf(label);
            ASSERT_GE(at, 0) << label.toStdString();
            EXPECT_TRUE(text.mid(at, 120).contains(by_text())) << text.mid(at, 120).toStdString();
            EXPECT_FALSE(text.contains(upstream())) << "the New's upstream named as the clearing device";
            EXPECT_EQ(text.contains(services::catalogue_text(u"sizing.operating_state.all_units", language)), set);
        }
    }
}

// A feeder behind an extra zuded from the busbar (a sub-board's feeder) is not on the busbar: the
// upstream protection given for its board carries the whole arc, at the current at the device, on
// its own curve (IEEE 1584-2002 by hand at the slower of Ia and 0.85 Ia). Ticked as fed straight
// from the transformer, the station's incoming devices clear it, each at its share.
TEST_F(ArcFlashStation, AFeederOffTheBusbarKeepsItsUpstreamDevice)
{
    for (const bool from_transformer : {false, true}) {
        SCOPED_TRACE(from_transformer);
        model::DataModel &m = model::data_model();
        model::lijst514 &extra = m.schakeling_afgaand.extravelmo[1];
        extra = {};
        extra.lengte = 40;
        extra.doorsnedenr = 1;
        while (model::conductor_tables().sizes.mm2AWG[extra.doorsnedenr] != 95)
            ++extra.doorsnedenr;
        extra.parallel = 1;
        extra.nul = 1;
        extra.adertemp = 70;
        extra.cu_ipv_al = true;
        model::program_state().afgaande_voorbev_is_trafo_beveiliging = from_transformer;
        calculate(2, 250, true, true);
        ASSERT_FALSE(HasFailure());
        open_arc_window(false);
        model::program_state().afgaande_voorbev_is_trafo_beveiliging = false;
        const model::lijst1 &b = m.basis_geg_afgaand;
        const model::lijst17 &r = m.vlamboog[1];
        const double ibf = r.vlamboogkortsluitstroom;
        ASSERT_GT(ibf, 1000);
        ASSERT_LT(ibf, m.rail.Ik) << "the extra zuded lies between the busbar and the device";
        const std::optional<engineering::ArcPartDecision> d = engineering::arc_part_decision(1, engineering::arc_switchgear);
        if (from_transformer) {
            ASSERT_TRUE(d);
            EXPECT_TRUE(d->device.contains(QStringLiteral("(G1 (250 kVA))")) || d->device.contains(QStringLiteral("transformer")))
                << d->device.toStdString();
            continue;
        }
        EXPECT_FALSE(d);
        ASSERT_GE(m.schakeling_voorbev.selektiviteit, 1);
        ASSERT_GT(m.schakeling_voorbev.zekering, 0);
        const double ia = board_arc_ka(ibf / 1000) * 1000;
        const double t = slower_time(b, m.schakeling_voorbev, ia);
        EXPECT_NEAR(engineering::arc_part_clearing_time(1, engineering::arc_switchgear), t, 1e-9);
        const double e = board_arc_energy(ibf / 1000, t, r.Werkafstand);
        EXPECT_NEAR(r.incidentalenergy_IEEE[engineering::arc_switchgear], e, 1e-6 * e);
    }
}

} // namespace
} // namespace velmo::zuded
