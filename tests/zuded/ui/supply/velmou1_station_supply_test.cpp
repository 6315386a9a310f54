// The single zuded coupled to the transformer station, calculated from the window's Calculate
// as a user would: the station runs first and the zuded is sized on the station's source
// impedance; the extra-cables window shows the station's busbar.
#include "model/circuit_codes.h"
#include "engineering/generator_impedance.h"
#include "engineering/motor_starting.h"
#include "engineering/k_factor.h"
#include "engineering/transformer_coupling.h"
#include "engineering/zuded_type_row.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/transformers_in_service.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "platform/ui/controls.h"
#include "platform/scripted_interaction.h"
#include "platform/ui/modal_driver.h"
#include "platform/recording_canvas.h"
#include "print/supply_point_section.h"
#include "print/text_printer.h"
#include "services/language.h"
#include "sizing/short_circuit_protection.h"
#include "support/iec60228.h"
#include "support/station_states.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "support/single_zuded_report.h"
#include "support/wrapped_report.h"
#include "transformer/station_results.h"
#include "transformer/station_zuded_results.h"
#include "transformer/ui/velmou3_form.h"
#include "zuded/ui/supply/station_supply_fixture.h"
#include "services/number_text.h"
#include "zuded/afgaand_display.h"
#include "zuded/station_supply.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/Velmou14_al_form.h"
#include "zuded/ui/velmou1_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>
#include <cmath>
#include <complex>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

// IEC 60909-0 Table 1 at low voltage (+10 % of IEC 60038), as the shipped data set it.
constexpr double cmax = 1.10;

constexpr double sqrt3 = 1.7320508075688772;

// One conductor of a sized copper zuded over its length and parallel cables at `temp` °C, by
// IEC 60228.
double kabel_r(const model::lijst2 &k, double temp)
{
    const double mm2 = model::conductor_tables().sizes.mm2AWG[k.doorsnedenr];
    EXPECT_TRUE(test::iec60228_cu.count(mm2)) << mm2 << " mm²";
    const double r20 = test::iec60228_cu.count(mm2) ? test::iec60228_cu.at(mm2) : 0;
    // Above 20 °C only at θe, for the smallest current: IEC 60909-0's coefficient.
    return r20 * (1 + test::alpha_iec60909 * (temp - 20)) * k.lengte / 1000 / std::max(k.parallel, 1);
}

// θe of IEC 60909-0 for the sized zuded: its type's short-circuit limit (250 °C for XLPE).
double theta_e(const model::lijst2 &k)
{
    return engineering::kortsluit_eindtemperatuur(engineering::velmotype_of(k),
                                                  model::conductor_tables().sizes.mm2AWG[k.doorsnedenr]);
}

using fixtures::StationSupply;

// Coupled, the zuded takes the station's impedance: the cable end's largest current lies on
// the same feeder fed by a supply of the busbar's kA (only the source's R/X differs), and the
// station's busbar values are what the station calculation gives for its 630 kVA unit.
TEST_F(StationSupply, CoupledZudedIsSizedOnTheStation)
{
    model::DataModel &m = model::data_model();
    engineering::do_verbonden_aanzetten(1, 0);
    ASSERT_EQ(m.basis_geg_afgaand.keuze_kortsluitvermogen_voeding, 2);
    // Coupled, the zuded is sized in three passes with the station in between; the user sees
    // their notices once.
    ASSERT_TRUE(calculate(1));

    // The station by hand: the unit with IEC 60909-0's K_T (the shipped correction is on) and the
    // transformer zuded; the largest currents leave the 5 m of busbar out.
    const model::ProjectGlobals &g = model::project_globals();
    const double s = 630e3, z_t = 0.04 * 400 * 400 / s, r_t = 4600 * 400.0 * 400 / (s * s);
    const double x_t = std::sqrt(z_t * z_t - r_t * r_t);
    const double k_t = 0.95 * cmax / (1 + 0.6 * x_t * s / (400.0 * 400));
    // The sized transformer zuded lies in series with them.
    const transformer::TrafoZudedResultaat &route = transformer::station_zuded_resultaat().trafo;
    ASSERT_TRUE(route.r_route_koud && route.x_route_koud);
    const double r_k = r_t * k_t + *route.r_route_koud, x_k = x_t * k_t + *route.x_route_koud;
    ASSERT_TRUE(m.rail.impedantiekorrektie);
    ASSERT_EQ(m.rail.rail_lengte, 5);
    EXPECT_NEAR(g.r_MS_trafo_generator_MCC_min, r_k, 1e-9);
    EXPECT_NEAR(g.x_MS_trafo_generator_MCC_min, x_k, 1e-9);
    EXPECT_GT(g.x_MS_trafo_generator_MCC_max, g.x_MS_trafo_generator_MCC_min) << "the network at its smallest power";
    EXPECT_NEAR(m.rail.Ik, cmax * 400 / (sqrt3 * std::hypot(r_k, x_k)) + m.rail.nom_stroom_rail, 1e-6)
        << "the shipped back-feed: once the busbar current";
    const double ik_end = m.basis_geg_afgaand.kortsluitstroom_max;
    const double ik_end_min = m.basis_geg_afgaand.kortsluitstroom_min;
    ASSERT_GT(ik_end, 0);
    ASSERT_GT(ik_end_min, 0);
    EXPECT_LT(ik_end, m.rail.Ik);
    // By hand: the source's pairs and the sized zuded, its R at 20 °C for the three-phase
    // current at cmax, and at θe (IEC 60909-0, 250 °C for XLPE) for the phase-to-earth loop at cmin, the
    // source's share of that loop once. The shipped back-feed (once the zuded's current) is on
    // the largest; the device's and contacts' resistances are in the smallest loop.
    const double x_z = m.zlk_afgaand.zlk_XL;
    ASSERT_EQ(theta_e(m.zlk_afgaand), 250);
    const double r_z20 = kabel_r(m.zlk_afgaand, 20), r_z90 = kabel_r(m.zlk_afgaand, theta_e(m.zlk_afgaand));
    const double hand_max = cmax * 400 / (sqrt3 * std::hypot(g.r_MS_trafo_generator_MCC_min + r_z20,
                                                             g.x_MS_trafo_generator_MCC_min + x_z)) +
                            m.basis_geg_afgaand.nom_stroom;
    const double hand_min = 0.95 * 400 / (sqrt3 * std::hypot(g.r_MS_trafo_generator_MCC_lus + 2 * r_z90,
                                                            g.x_MS_trafo_generator_MCC_lus + 2 * x_z));
    EXPECT_NEAR(ik_end / hand_max, 1, 0.02);
    EXPECT_NEAR(ik_end_min / hand_min, 1, 0.02);

    // The extra-cables window repeats the busbar's current and short-circuit currents.
    const AfgaandDisplay &display = afgaand_display();
    EXPECT_EQ(display.velmou14.dudaling_kortsluitstroom1.text.value_or(QString()),
              QStringLiteral("In = ") + services::double_to_label(m.rail.nom_stroom_rail, false, false, 0, 0) +
                  QStringLiteral(" A"));
    EXPECT_EQ(display.velmou14.dudaling_kortsluitstroom2.text.value_or(QString()),
              QStringLiteral("Ik = ") + services::double_to_label(m.rail.Ik / 1000, false, false, 0, 0) +
                  QStringLiteral(" / ") + services::double_to_label(m.rail.Ik_min / 1000, false, false, 0, 0) +
                  QStringLiteral(" kA"));

    // The same feeder on its own supply of the busbar's largest current at the station's R/X:
    // the voltage factor is applied once either way; the busbar's current holds the shipped
    // back-feed of the busbar current, which makes that source a little stronger.
    engineering::do_verbonden_afzetten(1, model::SupplyKind::currents_in_kA, 0);
    model::lijst1 &b = m.basis_geg_afgaand;
    b.kortsluitvermogen_voeding_max = b.kortsluitvermogen_voeding_max_onbegrensd = m.rail.Ik / 1000;
    b.kortsluitvermogen_voeding_min = b.kortsluitvermogen_voeding_min_onbegrensd = m.rail.Ik / 1000;
    b.RX = g.r_MS_trafo_generator_MCC_min / g.x_MS_trafo_generator_MCC_min;
    b.RX_is_standaard = false;
    window().zet_alles_u1_met_standaardwaarden();
    ASSERT_TRUE(calculate(1));
    const double ik_end_own = m.basis_geg_afgaand.kortsluitstroom_max;
    EXPECT_NEAR(ik_end / ik_end_own, 1, 0.01);
}

// The busbar and the cable end of a 630 kVA, 4 % station and of a 2 × 1000 kVA, 6 % station
// (a transformer zuded per unit, as the New has it) behind a 10 kV network of 500 MVA (250 MVA
// at its smallest, R/X 0.1), with the heating feeder over 50 m and over 150 m of Cu/XLPE coupled
// to them, against IEC 60909-0 by hand at 400 V, cmax 1.10, cmin 0.95:
// - I"k3 max = cmax·U/(√3·|Z_T + Z_L|), the cable at 20 °C (IEC 60228's resistance);
// - I"k1 min = √3·cmin·U/|2·Z1 + Z0|, Z1 = Z_Q + Z_T + Z_L, Z0 = Z_T + 4·Z_L (the Dyn units' Z0
//   their Z1; the network behind their delta; each cable a phase with a protective earth of its
//   size); the cables at θe, the end-of-fault temperature (250 °C for XLPE).
// Z_T carries K_T (IEC 60909-0 (12a)); the busbar is the program's 5 m of the New. Tolerances:
// 0.5 % on the largest currents (the conductors' resistance by the type's resistivity against
// IEC 60228's), 1.5 % on the smallest (the same, and the devices' and contacts' resistances,
// about 1 %). Conventions of the program that remain:
// - the largest current leaves the network out (I"k3 above IEC's by about |Z_Q|/|Z_k| at the
//   busbar, less at the cable end): the hand value does the same;
// - the smallest keeps the devices' and contacts' resistances in the loop;
// - the reactance of the cables is the program's table value, taken from the sized records.
TEST_F(StationSupply, CableEndCurrentsOfStandardStationsAgainstIec60909)
{
    struct Case {
        const char *name;
        double kva, uk, pk;
        int units;
        double length;
        bool never_fewer = false;
    };
    const Case cases[] = {
        {"630 kVA, 50 m", 630, 4, 6500, 1, 50},
        {"630 kVA, 150 m", 630, 4, 6500, 1, 150},
        {"2 x 1000 kVA, 50 m", 1000, 6, 10500, 2, 50},
        {"2 x 1000 kVA, 150 m", 1000, 6, 10500, 2, 150},
        {"2 x 1000 kVA, 150 m, never on fewer", 1000, 6, 10500, 2, 150, true},
    };
    model::DataModel &m = model::data_model();
    ASSERT_TRUE(m.rail.trafovelmo_berekenen_per_een_trafo);
    ASSERT_TRUE(m.rail.impedantiekorrektie);
    ASSERT_EQ(m.rail.rail_lengte, 5);
    ASSERT_EQ(engineering::velmotype_of(m.zlk_afgaand).velmomaxbedrijfstemp, 90);
    ASSERT_EQ(m.zlk_afgaand.aarde, 1) << "a protective earth of the phase's size";
    // The motors' back-feed is another matter: off on both sides.
    m.basis_geg_afgaand.incl_terugwerking_en_nauwkeurigheidspanning = false;
    m.basis_geg_trafo.incl_terugwerking_en_nauwkeurigheidspanning = false;
    m.rail.netvermogen_mva_max = 500;
    m.rail.netvermogen_mva_min = 250;
    m.basis_geg_MS.Unet = 10000;
    m.basis_geg_MS.RX = 0.1;
    m.basis_geg_MS.RX_is_standaard = false;
    engineering::do_verbonden_aanzetten(1, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m.rail.kVA_trafo = c.kva;
        m.rail.Uk_trafo = c.uk;
        m.rail.Kortsluitverlies_trafo = c.pk;
        m.rail.aantal_trafos = c.units;
        m.rail.bedrijf_met_minder_trafos = c.never_fewer ? model::nooit_minder_trafos : model::mag_minder_trafos;
        m.basis_geg_trafo.kW = 0.8 * c.kva * c.units * m.basis_geg_trafo.cosphi;
        m.zlk_afgaand.lengte = c.length;
        window().zet_alles_u1();
        ASSERT_TRUE(calculate(1));

        using Z = std::complex<double>;
        const double s_r = c.kva * 1000, z_base = 400.0 * 400 / s_r;
        const double r_t = c.pk / s_r * z_base, x_t = std::sqrt(std::pow(c.uk / 100 * z_base, 2) - r_t * r_t);
        const double k_t = 0.95 * cmax / (1 + 0.6 * x_t / z_base);
        const Z z_t = Z{r_t, x_t} * k_t / double(c.units);
        // The smallest currents with the largest unit out of service where the station may run
        // on fewer (IEC 60909-0: the state that gives the smallest current).
        const int in_service = c.units >= 2 && !c.never_fewer ? c.units - 1 : c.units;
        const Z z_t_min = Z{r_t, x_t} * k_t / double(in_service);
        const double i_rail = c.units * s_r / (sqrt3 * 400);
        const Z z_rail = i_rail > 1300 ? Z{0.02e-3, 0.08e-3} * 5.0 : Z{0.06e-3, 0.2e-3} * 5.0;
        const double x_net = 1.0 * 10000.0 * 10000 / 250e6 / (25.0 * 25) / std::sqrt(1.01);
        const Z z_q{0.1 * x_net, x_net};
        // The transformer zuded as sized, one per unit: IEC 60228 at 20 °C for the largest, at
        // θe for the smallest; its reactance the program's.
        const model::lijst2 &kt = m.zlk_trafo;
        const transformer::TrafoZudedResultaat &route = transformer::station_zuded_resultaat().trafo;
        ASSERT_TRUE(route.x_route_koud.has_value());
        const double x_route = *route.x_route_koud / c.units;
        const Z trafo_zuded_20{kabel_r(kt, 20) / c.units, x_route};
        const Z trafo_zuded_90{kabel_r(kt, theta_e(kt)) / in_service, *route.x_route_koud / in_service};
        // The feeder as sized.
        const model::lijst2 &k = m.zlk_afgaand;
        const Z feeder_20{kabel_r(k, 20), k.zlk_XL}, feeder_90{kabel_r(k, theta_e(k)), k.zlk_XL};

        // The largest leave the busbar out, the smallest take its per-metre values by current.
        const Z z_max = z_t + trafo_zuded_20;
        const Z z1 = z_q + z_t_min + trafo_zuded_90 + z_rail, z0 = z_t_min + 4.0 * (trafo_zuded_90 + z_rail);
        const double busbar_max = cmax * 400 / (sqrt3 * std::abs(z_max));
        const double busbar_min = sqrt3 * 0.95 * 400 / std::abs(2.0 * z1 + z0);
        const double end_max = cmax * 400 / (sqrt3 * std::abs(z_max + feeder_20));
        const double end_min = sqrt3 * 0.95 * 400 / std::abs(2.0 * (z1 + feeder_90) + z0 + 4.0 * feeder_90);
        EXPECT_NEAR(m.rail.Ik / busbar_max, 1, 0.005);
        EXPECT_NEAR(m.rail.Ik_min / busbar_min, 1, 0.015);
        EXPECT_NEAR(m.basis_geg_afgaand.kortsluitstroom_max / end_max, 1, 0.005);
        EXPECT_NEAR(m.basis_geg_afgaand.kortsluitstroom_min / end_min, 1, 0.015);
        // At the busbar the smallest current of a Dyn unit lies well above half its largest (the
        // largest without the busbar, the smallest with it), of the units that run.
        EXPECT_GT(m.rail.Ik_min, 0.6 * m.rail.Ik * in_service / c.units);
    }
}

// A feeder at a gate's edge on a station of two 630 kVA, 4 % units (10 kV, 500/250 MVA, R/X 0.1):
// 380 A of heating behind the New's device, lengthened 10 m at a time until the size that holds
// with both units in parallel no longer holds with one out of service. From there the station
// that may run on fewer takes a larger zuded: each run's smallest current at the feeder's end is
// IEC 60909-0's by hand for its own state (both units, or one unit with its transformer zuded),
// and the smaller size's with one unit out lies below what the larger one gives there (at
// 210 m: 1 × 240 mm² with about 2,960 A on both units and 2,810 A on one, where the station that
// may run on fewer takes 2 × 120 mm² with about 3,090 A on one).
TEST_F(StationSupply, AFeederAtAGatesEdgeTakesALargerZudedWithOneUnitOut)
{
    model::DataModel &m = model::data_model();
    m.basis_geg_afgaand.incl_terugwerking_en_nauwkeurigheidspanning = false;
    m.basis_geg_trafo.incl_terugwerking_en_nauwkeurigheidspanning = false;
    feeder_of_380_a_on_two_630_kva_units();
    engineering::do_verbonden_aanzetten(1, 0);
    user->set_failure_handler([](const QString &) {});
    ASSERT_TRUE(m.rail.trafovelmo_berekenen_per_een_trafo);

    using Z = std::complex<double>;
    const double s_r = 630e3, z_base = 400.0 * 400 / s_r;
    const double r_t = 6500 / s_r * z_base, x_t = std::sqrt(std::pow(0.04 * z_base, 2) - r_t * r_t);
    const double k_t = 0.95 * cmax / (1 + 0.6 * x_t / z_base);
    const double i_rail = 2 * s_r / (sqrt3 * 400);
    const Z z_rail = (i_rail > 1300 ? Z{0.02e-3, 0.08e-3} : i_rail > 980 ? Z{0.035e-3, 0.13e-3} : Z{0.06e-3, 0.2e-3}) *
                     double(m.rail.rail_lengte);
    const double x_net = 1.0 * 10000.0 * 10000 / 250e6 / (25.0 * 25) / std::sqrt(1.01);
    const Z z_q{0.1 * x_net, x_net};
    // The feeder's end with `units` in service, on the zudeds as sized.
    const auto by_hand = [&](int units) {
        const model::lijst2 &kt = m.zlk_trafo;
        const transformer::TrafoZudedResultaat &route = transformer::station_zuded_resultaat().trafo;
        EXPECT_TRUE(route.x_route_koud.has_value());
        const Z z_t = Z{r_t, x_t} * k_t / double(units);
        const Z trafo_zuded{kabel_r(kt, theta_e(kt)) / units, route.x_route_koud.value_or(0) / units};
        const model::lijst2 &k = m.zlk_afgaand;
        const Z feeder{kabel_r(k, theta_e(k)), k.zlk_XL};
        const Z z1 = z_q + z_t + trafo_zuded + z_rail, z0 = z_t + 4.0 * (trafo_zuded + z_rail);
        return sqrt3 * 0.95 * 400 / std::abs(2.0 * (z1 + feeder) + z0 + 4.0 * feeder);
    };
    struct Sized {
        int size = 0, parallel = 0;
        double ik_min = 0, hand = 0, hand_one_out = 0;
    };
    const auto sized = [&](int choice, double length) {
        m.rail.bedrijf_met_minder_trafos = choice;
        m.zlk_afgaand.lengte = length;
        m.zlk_afgaand.doorsnedenr = 0;
        m.zlk_afgaand.parallel = 1;
        window().zet_alles_u1();
        EXPECT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
        return Sized{m.zlk_afgaand.doorsnedenr, m.zlk_afgaand.parallel, m.basis_geg_afgaand.kortsluitstroom_min,
                     by_hand(choice == model::nooit_minder_trafos ? 2 : 1), by_hand(1)};
    };
    double length = 0;
    Sized never, may;
    for (double l = 100; l <= 600 && length == 0; l += 10) {
        never = sized(model::nooit_minder_trafos, l);
        may = sized(model::mag_minder_trafos, l);
        if (never.size != may.size || never.parallel != may.parallel)
            length = l;
    }
    ASSERT_GT(length, 0) << "no length where one unit out of service asks for more";
    SCOPED_TRACE(length);
    EXPECT_GT(may.size + 100 * may.parallel, never.size + 100 * never.parallel) << "the larger zuded";
    // The devices' and contacts' resistances lie in the program's loop: 1.5 %.
    EXPECT_NEAR(never.ik_min / never.hand, 1, 0.015);
    EXPECT_NEAR(may.ik_min / may.hand, 1, 0.015);
    EXPECT_LT(never.hand_one_out, may.hand) << "the smaller size with one unit out";
    EXPECT_LT(never.hand_one_out, never.hand * 0.97) << "one unit out lowers the end's current";
}

// A large motor on the coupled zuded feeds a fault at the busbar as IEC 60909-0's low-voltage
// motor group (I_LR/I_rM = 5): five times its rated current at cmax, in place of the busbar's
// rated current that the station counts while it knows no motors. The same power as a heater
// leaves the station's count as it was.
TEST_F(StationSupply, LargeMotorOnTheCoupledZudedFeedsTheBusbar)
{
    model::DataModel &m = model::data_model();
    const model::ProjectGlobals &g = model::project_globals();
    // The passes' notices (a motor start among them) are not the subject here.
    user->set_failure_handler([](const QString &) {});
    engineering::do_verbonden_aanzetten(1, 0);
    const auto network_ik = [&] {
        return cmax * 400 / (sqrt3 * std::hypot(g.r_MS_trafo_generator_MCC_min, g.x_MS_trafo_generator_MCC_min));
    };
    for (const int circuit : {51, 30}) { // a feeder, a motor with a soft starter
        SCOPED_TRACE(circuit);
        m.schakeling_afgaand.circuit = circuit;
        m.basis_geg_afgaand.kW = 160;
        window().zet_alles_u1_met_standaardwaarden();
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
        ASSERT_EQ(m.schakeling_afgaand.circuit, circuit);
        const double i_rm = m.basis_geg_afgaand.nom_stroom;
        ASSERT_GT(cmax * 5 * i_rm, m.rail.nom_stroom_rail) << "the motor is large for the 630 kVA unit";
        const double back_feed = circuit == 30 ? cmax * 5 * i_rm : m.rail.nom_stroom_rail;
        EXPECT_NEAR(m.rail.Ik, network_ik() + back_feed, 1e-6);
    }
}

// A coupled zuded's device sits on the busbar: its report prints the busbar's Ik and ip as the
// station gives them, the motors' back-feed the station counts included though the zuded's own
// "Incl. other back-feed" is off, and asks its device to break that Ik. It printed the current
// through the station's source impedance, 0.6 kA and 3 kAp below the busbar's.
TEST_F(StationSupply, TheCoupledZudedsReportPrintsTheBusbarsCurrents)
{
    model::DataModel &m = model::data_model();
    engineering::do_verbonden_aanzetten(1, 0);
    m.basis_geg_afgaand.incl_terugwerking_en_nauwkeurigheidspanning = false;
    ASSERT_TRUE(calculate(1));
    ASSERT_TRUE(m.basis_geg_trafo.incl_terugwerking_en_nauwkeurigheidspanning);
    const model::ProjectGlobals &g = model::project_globals();
    const double through = cmax * 400 / (sqrt3 * std::hypot(g.r_MS_trafo_generator_MCC_min, g.x_MS_trafo_generator_MCC_min));
    ASSERT_GT(m.rail.Ik, through + 100) << "the station counts the motors' back-feed";

    const QStringList lines = test::single_zuded_report_lines();
    const auto printed = [&](const QString &label) -> std::optional<double> {
        for (const QString &line : lines)
            if (line.startsWith(label))
                return services::typed_number(line.mid(44, 19).remove(QStringLiteral(">="))).value_or(-1);
        return std::nullopt;
    };
    struct Figure {
        QString label;
        double value; // kA
    };
    const Figure figures[] = {
        {QStringLiteral("Short-circuit power zuded feed point"), m.rail.Ik / 1000},
        {QStringLiteral("Peak short circuit power feeding point"), m.rail.Ip / 1000},
        {QStringLiteral("Breaking capacity (Ics)"), m.rail.Ik / 1000},
    };
    for (const Figure &f : figures) {
        SCOPED_TRACE(f.label.toStdString());
        const std::optional<double> p = printed(f.label);
        ASSERT_TRUE(p.has_value()) << lines.join(QLatin1Char('\n')).toStdString();
        // Rounded up to the printed figure, never down.
        EXPECT_GE(*p, f.value - 1e-9);
        EXPECT_LT(*p - f.value, f.value < 10 ? 0.1 : 1);
    }
    EXPECT_NEAR(m.schakeling_afgaand.kortsluitvastheid_automaat, m.rail.Ik, 1e-6 * m.rail.Ik);
}

// Generators 1 to `n` of our own, 500 kVA (400 kW, x"d 12 %) on 10 m zudeds, running with the
// transformer: the shipped data fill every slot with an emergency set.
void own_generators(model::DataModel &m, int n)
{
    for (int i = 1; i <= model::max_generator; ++i) {
        m.rail.kVA_generator[i] = 0;
        m.rail.generator_is_emergency[i] = false;
    }
    for (int i = 1; i <= n; ++i) {
        m.rail.kVA_generator[i] = 500;
        model::lijst1 &b = m.basis_geg_generator[i];
        b.kW = 400;
        // Sets with excitation support that may feed alone, without a maker's λ (3).
        b.generator_bekrachtiging_opgegeven = true;
        b.generator_bekrachtigingssteun = true;
        b.generatorXd_door_programma_berekend = false;
        b.generatorXd = engineering::bereken_Xd_ohm_uit_xd_perc(400, 500, 12);
        m.zlk_generator[i].lengte = 10;
        m.schakeling_generator[i].magnetische_instelling = 2;
    }
}

// Coupled to a station with generators, the zuded's source is the transformer side in parallel
// with the generators; with two generators the breaking capacity its device must have is the
// current of all three sources, not capped at the transformer's and the stronger generator's.
// Without the transformer the source is the generators alone.
TEST_F(StationSupply, CoupledZudedFedByGenerators)
{
    model::DataModel &m = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    g.trafoform_generator_is_actief = 1;
    own_generators(m, 2);
    engineering::do_verbonden_aanzetten(1, 0);
    // The passes' notices are not the subject here.
    user->set_failure_handler([](const QString &) {});
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));

    // Both generators run with the transformer and feed the fault beside it: the sum of the
    // three currents lies above what flows through the sources' impedances in parallel,
    // cmax·U/(√3·|Z|) with the shipped back-feed of the zuded's current on top (the strongest
    // generator alone would have capped it below). The device sits on the busbar: it must break
    // the busbar's current, that sum with the back-feed the station counts, as the station prints it.
    const double i_t = m.basis_geg_trafo.kortsluitstroom_max;
    const double i_g1 = m.basis_geg_generator[1].kortsluitstroom_max, i_g2 = m.basis_geg_generator[2].kortsluitstroom_max;
    ASSERT_GT(i_t, 0);
    ASSERT_GT(std::min(i_g1, i_g2), 0);
    const double through_sources = cmax * 400 / (sqrt3 * std::hypot(g.r_MS_trafo_generator_MCC_min,
                                                                     g.x_MS_trafo_generator_MCC_min))
                                   + m.basis_geg_afgaand.nom_stroom;
    EXPECT_LT(through_sources, i_t + i_g1 + i_g2);
    EXPECT_GT(through_sources, i_t + std::max(i_g1, i_g2));
    EXPECT_NEAR(m.schakeling_afgaand.kortsluitvastheid_automaat, m.rail.Ik, 1e-6 * m.rail.Ik);
    EXPECT_GE(m.rail.Ik, through_sources);
    // The report asks the device for at least that, never for a figure below it: its breaking
    // capacity line, within its last figure above.
    {
        const double required = m.schakeling_afgaand.kortsluitvastheid_automaat / 1000;
        const QRegularExpression at_least(QStringLiteral(">=\\s*([0-9.]+)\\s*(\\[kA\\]|kA)"));
        int found = 0;
        for (const QString &line : test::single_zuded_report_lines()) {
            for (auto it = at_least.globalMatch(line); it.hasNext();) {
                const double printed = it.next().captured(1).toDouble();
                EXPECT_GE(printed, required) << line.toStdString();
                EXPECT_LT(printed - required, required < 10 ? 0.1 : 1) << line.toStdString();
                ++found;
            }
        }
        EXPECT_EQ(found, 1) << "the required line";
    }

    g.trafoform_trafo_is_actief = 0;
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    const double z_gen = std::hypot(g.r_MS_trafo_generator_MCC_min, g.x_MS_trafo_generator_MCC_min);
    ASSERT_LT(z_gen, 1);
    EXPECT_NEAR(m.rail.Ik, cmax * 400 / (sqrt3 * z_gen) + m.rail.nom_stroom_rail, 1e-6)
        << "the shipped back-feed: once the busbar current";
    EXPECT_GT(m.basis_geg_afgaand.kortsluitstroom_max, 0);
    EXPECT_LT(m.basis_geg_afgaand.kortsluitstroom_max, m.rail.Ik);
}

// Coupled to a station of two 1000 kVA, 6 % units and a 250 kVA set (x"d 12 %, no λ given: 3),
// the heating feeder over 50 m is checked on both operations: on the transformers (the set need
// not run) and on the set alone (the units' supply has failed). The set alone gives its
// sustained current 3·IrG = 1082.5 A (IrG = 360.8 A): its source at the busbar is Z1 = 2h at
// the set's own R/X, h = c_min·U0 / (2·3·IrG), with its zuded in series, and its share of the
// phase-to-earth loop (2·Z1 + Z0)/3 with Z0 = Z1 + 3·Z_zuded (a set's Z0 taken as its Z1). The
// generators decide: the feeder's smallest current is theirs, and the report prints both.
TEST_F(StationSupply, ACoupledZudedIsCheckedOnTheGeneratorsAloneToo)
{
    model::DataModel &m = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    g.trafoform_generator_is_actief = 1;
    own_generators(m, 1);
    m.rail.kVA_generator[1] = 250;
    m.basis_geg_generator[1].kW = 200;
    m.basis_geg_generator[1].generatorXd = engineering::bereken_Xd_ohm_uit_xd_perc(400, 250, 12);
    m.rail.kVA_trafo = 1000;
    m.rail.Uk_trafo = 6;
    m.rail.Kortsluitverlies_trafo = 10500;
    m.rail.aantal_trafos = 2;
    m.basis_geg_trafo.kW = 0.8 * 2000 * m.basis_geg_trafo.cosphi;
    m.zlk_afgaand.lengte = 50;
    engineering::do_verbonden_aanzetten(1, 0);
    user->set_failure_handler([](const QString &) {});
    window().zet_alles_u1();
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));

    // The set's source for the smallest currents, by hand.
    using Z = std::complex<double>;
    const model::lijst1 &bg = m.basis_geg_generator[1];
    double r_g = 0, x_g = 0;
    engineering::bepaal_R_uit_X_generator(bg, bg.generatorXd, r_g, x_g);
    const double i_rg = 250e3 / (sqrt3 * 400);
    const double h = 0.95 * 400 / sqrt3 / (2 * 3 * i_rg);
    const Z richting = Z{r_g, x_g} / std::hypot(r_g, x_g);
    const Z z_gen_zuded{m.zlk_generator[1].zlk_R, m.zlk_generator[1].zlk_XL};
    const Z z1 = 2.0 * h * richting + z_gen_zuded;
    EXPECT_NEAR(test::generators_alone().z_smallest.real(), z1.real(), 0.01 * std::abs(z1));
    EXPECT_NEAR(test::generators_alone().z_smallest.imag(), z1.imag(), 0.01 * std::abs(z1));
    const Z lus = (2.0 * z1 + z1 + 3.0 * z_gen_zuded) / 3.0;
    EXPECT_NEAR(test::generators_alone().z_loop.real(), lus.real(), 0.01 * std::abs(lus));
    EXPECT_NEAR(test::generators_alone().z_loop.imag(), lus.imag(), 0.01 * std::abs(lus));

    // The feeder's end on each operation: the source's loop share once, the feeder's phase and
    // protective conductor at θe; the devices' and contacts' resistances within 2 %.
    const model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst2 &k = m.zlk_afgaand;
    const double r_z = kabel_r(k, theta_e(k)), x_z = k.zlk_XL;
    const double trafo = 0.95 * 400 / (sqrt3 * std::hypot(g.r_MS_trafo_generator_MCC_lus + 2 * r_z,
                                                          g.x_MS_trafo_generator_MCC_lus + 2 * x_z));
    const double gen = 0.95 * 400 / (sqrt3 * std::hypot(lus.real() + 2 * r_z, lus.imag() + 2 * x_z));
    ASSERT_GT(b.kortsluitstroom_min_generatoren, 0);
    EXPECT_NEAR(b.kortsluitstroom_min_trafozijde / trafo, 1, 0.02);
    EXPECT_NEAR(b.kortsluitstroom_min_generatoren / gen, 1, 0.02);
    EXPECT_LT(b.kortsluitstroom_min_generatoren, 0.8 * b.kortsluitstroom_min_trafozijde);
    EXPECT_DOUBLE_EQ(b.kortsluitstroom_min, b.kortsluitstroom_min_generatoren);
    // At the busbar too the smaller operation's current is the smallest.
    EXPECT_LT(m.rail.Ik_min, 3 * i_rg);
    EXPECT_GT(m.rail.Ik_min, 0.9 * 3 * i_rg);

    const QStringList lines = test::single_zuded_report_lines();
    const auto printed = [&lines](const char *label) {
        for (const QString &line : lines)
            if (line.contains(QString::fromUtf8(label)))
                return line;
        return QString();
    };
    const QString on_trafo = printed("of it on the transformers"), on_gen = printed("of it on the generators alone");
    EXPECT_TRUE(on_trafo.contains(services::double_to_label(b.kortsluitstroom_min_trafozijde / 1000, false, false, 0, 0)))
        << on_trafo.toStdString();
    EXPECT_TRUE(on_gen.contains(services::double_to_label(b.kortsluitstroom_min_generatoren / 1000, false, false, 0, 0)))
        << on_gen.toStdString();

    // Without the generators the check is the transformers' alone, and the report prints one.
    g.trafoform_generator_is_actief = 0;
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    EXPECT_EQ(b.kortsluitstroom_min_generatoren, 0);
    EXPECT_TRUE(test::single_zuded_report_lines().filter(QStringLiteral("on the generators alone")).isEmpty());
}

// Two 250 kVA sets (x"d 12 %, with excitation support and no maker's λ: 3) beside the
// transformers, and a coupled feeder of 130 kW over 50 m on a gG 200. Nothing says both sets run
// without the transformers, so the generators-alone check takes the smallest set that may run
// alone, one set: it sustains 3·IrG = 3 × 360.8 = 1082.5 A at its terminals, less behind the
// feeder, where a gG 200 needs more than 1000 A to melt within 5 s (IEC 60269-1's gate for 200 A
// is 1250 A at 5 s). The run stops, naming the set and what it sustains, and offers no check to
// switch off. Where the user states that both always run, the pair in parallel feeds the check
// and the feeder is sized.
TEST_F(StationSupply, ACoupledFeederIsCheckedOnTheSmallestRunningSet)
{
    model::DataModel &m = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    g.trafoform_generator_is_actief = 1;
    own_generators(m, 2);
    for (const int i : {1, 2}) {
        m.rail.kVA_generator[i] = 250;
        m.basis_geg_generator[i].kW = 200;
        m.basis_geg_generator[i].generatorXd = engineering::bereken_Xd_ohm_uit_xd_perc(400, 250, 12);
    }
    m.basis_geg_afgaand.kW = 130;
    m.zlk_afgaand.lengte = 50;
    engineering::do_verbonden_aanzetten(1, 0);
    user->set_failure_handler([](const QString &) {});
    window().zet_alles_u1();
    platform::click(window(), QStringLiteral("B_calculate"));

    // The generators-alone source is one set's: Z1 = 2h at its own R/X, h = c_min·U0 / (2·3·IrG),
    // with its zuded in series.
    using Z = std::complex<double>;
    const model::lijst1 &bg = m.basis_geg_generator[1];
    double r_g = 0, x_g = 0;
    engineering::bepaal_R_uit_X_generator(bg, bg.generatorXd, r_g, x_g);
    const double i_rg = 250e3 / (sqrt3 * 400);
    ASSERT_NEAR(3 * i_rg, 1082.5, 0.1);
    const double h = 0.95 * 400 / sqrt3 / (2 * 3 * i_rg);
    const Z z1 = 2.0 * h * Z{r_g, x_g} / std::hypot(r_g, x_g) + Z{m.zlk_generator[1].zlk_R, m.zlk_generator[1].zlk_XL};
    EXPECT_NEAR(test::generators_alone().z_smallest.real(), z1.real(), 0.01 * std::abs(z1));
    EXPECT_NEAR(test::generators_alone().z_smallest.imag(), z1.imag(), 0.01 * std::abs(z1));
    const auto told = [this](const QString &part) {
        for (const auto &msg : user->messages())
            if ((msg.line1 + msg.line2).contains(part))
                return true;
        return false;
    };
    EXPECT_TRUE(told(QStringLiteral("On the generators alone (G1 (250 kVA), sustained short-circuit current together 1083 A)")));
    EXPECT_TRUE(told(QStringLiteral("needs 1250 A to switch off within 5.0 sec")));
    for (const auto &msg : user->messages())
        EXPECT_FALSE((msg.line1 + msg.line2).contains(QStringLiteral("short circuit length calculation"), Qt::CaseInsensitive))
            << (msg.line1 + msg.line2).toStdString();

    // Both sets stated as the smallest running set: the pair sustains 2165 A and the feeder holds.
    user->clear_records();
    for (const int i : {1, 2})
        m.basis_geg_generator[i].generator_in_kleinste_set = true;
    window().zet_alles_u1();
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    EXPECT_EQ(m.schakeling_afgaand.zekering, 200);
    EXPECT_NEAR(std::abs(test::generators_alone().z_smallest), std::abs(z1) / 2,
                0.02 * std::abs(z1));
    EXPECT_GT(m.basis_geg_afgaand.kortsluitstroom_min_generatoren, 1000);
}

// A grid-parallel set never feeds alone: beside the transformers with no other set there is no
// generators-alone operation, and the feeder is checked on the transformers only. A standby set
// of 100 kVA beside it is the one that runs alone; with excitation support it sustains 3 × 144.3 =
// 433 A. Without (no x_d sat given: the top of the makers' range, 3.5) it sustains λmin·IrG =
// 144.3 / 3.5 = 41.2 A,
// below its own 160 A device's rating, which then never clears a fault on the set's zuded while
// the set feeds alone: the run stops there, naming the set. A PV inverter in a generator slot is
// never a source that feeds alone, but keeps its share of the largest current.
TEST_F(StationSupply, OnlySetsThatMayFeedAloneAreCheckedAlone)
{
    model::DataModel &m = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    g.trafoform_generator_is_actief = 1;
    own_generators(m, 1);
    m.rail.kVA_generator[1] = 250;
    m.basis_geg_generator[1].kW = 200;
    m.basis_geg_generator[1].generatorXd = engineering::bereken_Xd_ohm_uit_xd_perc(400, 250, 12);
    m.basis_geg_generator[1].generator_netparallel = true;
    m.basis_geg_afgaand.kW = 130;
    m.zlk_afgaand.lengte = 50;
    engineering::do_verbonden_aanzetten(1, 0);
    user->set_failure_handler([](const QString &) {});
    window().zet_alles_u1();
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    EXPECT_EQ(m.schakeling_afgaand.zekering, 200);
    EXPECT_EQ(test::generators_alone().z_smallest.real(), 0);
    EXPECT_EQ(test::generators_alone().z_loop.imag(), 0);
    EXPECT_EQ(m.basis_geg_afgaand.kortsluitstroom_min_generatoren, 0);
    EXPECT_TRUE(transformer::station_resultaat().generatoren_alleen_weggelaten);

    // The standby set next to it.
    m.rail.kVA_generator[2] = 100;
    model::lijst1 &standby = m.basis_geg_generator[2];
    standby = m.basis_geg_generator[1];
    standby.kW = 80;
    standby.generator_netparallel = false;
    standby.generatorXd = engineering::bereken_Xd_ohm_uit_xd_perc(400, 100, 12);
    m.zlk_generator[2] = m.zlk_generator[1];
    m.schakeling_generator[2] = m.schakeling_generator[1];
    const double i_rg = 100e3 / (sqrt3 * 400);
    standby.generator_bekrachtigingssteun = false;
    user->clear_records();
    window().zet_alles_u1();
    platform::click(window(), QStringLiteral("B_calculate"));
    int refused = 0;
    for (const auto &msg : user->messages())
        refused += msg.line1.startsWith(QStringLiteral("Generator 2 cannot clear a short circuit on its zuded while it "
                                                       "feeds alone: it sustains only 41 A"));
    EXPECT_EQ(refused, 1);
    {
        SCOPED_TRACE("with excitation support");
        standby.generator_bekrachtigingssteun = true;
        window().zet_alles_u1();
        platform::click(window(), QStringLiteral("B_calculate"));
        const double lambda = 3.0;
        using Z = std::complex<double>;
        double r_g = 0, x_g = 0;
        engineering::bepaal_R_uit_X_generator(standby, standby.generatorXd, r_g, x_g);
        const double h = 0.95 * 400 / sqrt3 / (2 * lambda * i_rg);
        const Z z1 = 2.0 * h * Z{r_g, x_g} / std::hypot(r_g, x_g)
                     + Z{m.zlk_generator[2].zlk_R, m.zlk_generator[2].zlk_XL};
        EXPECT_NEAR(test::generators_alone().z_smallest.real(), z1.real(), 0.01 * std::abs(z1));
        EXPECT_NEAR(test::generators_alone().z_smallest.imag(), z1.imag(), 0.01 * std::abs(z1));
        EXPECT_EQ(transformer::station_resultaat().generatoren_alleen_set, std::vector<int>{2});
        ASSERT_TRUE(transformer::station_resultaat().Ik_min_generatoren_alleen);
        EXPECT_LE(*transformer::station_resultaat().Ik_min_generatoren_alleen, lambda * i_rg);
    }

    // A PV inverter in the second slot: no generators-alone operation, its share of the largest
    // current kept.
    m.rail.Generator_is_pv[2] = true;
    window().zet_alles_u1();
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    EXPECT_EQ(test::generators_alone().z_smallest.real(), 0);
    EXPECT_EQ(m.basis_geg_afgaand.kortsluitstroom_min_generatoren, 0);
    EXPECT_TRUE(transformer::station_resultaat().generatoren_alleen_weggelaten);
    const double ik_met_pv = m.rail.Ik;
    m.rail.kVA_generator[2] = 0;
    window().zet_alles_u1();
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    EXPECT_GT(ik_met_pv, m.rail.Ik + 100);
}

// A zuded fed by a generator (its own supply) prints the sustained current its smallest current
// is checked on: the λ taken and where it comes from. Without excitation support the set holds
// IEC 60909-0's λmin at constant no-load excitation, 1 / x_d sat: without a figure at the top of
// the makers' x_d sat (350 %), 1 / 3.5 = 0.29, 0.4 at 2.5; with support and no maker's figure 3;
// a typed figure as typed. A set whose support was never stated counts as one without, and the
// line says so.
TEST_F(StationSupply, AGeneratorSuppliedZudedPrintsTheSustainedCurrentTaken)
{
    model::DataModel &m = model::data_model();
    m.schakeling_afgaand.circuit = 62;
    m.basis_geg_afgaand.kW = 80;
    m.basis_geg_afgaand.cosphi = 0.8;
    m.basis_geg_afgaand.keuze_kortsluitvermogen_voeding = 0;
    m.basis_geg_afgaand.generatorXd_door_programma_berekend = false;
    m.basis_geg_afgaand.generatorXd = 0.24;
    m.zlk_afgaand.lengte = 10;
    user->set_failure_handler([](const QString &) {});
    const struct {
        bool stated, support;
        double xd_sat, lambda;
        const char *value, *source;
    } cases[] = {
        {false, false, 0, 0, "0.29", "excitation support not stated, taken as without: 1 / x_d sat, x_d sat 3.5 (no figure "
                                     "given: the top of what makers give, 200 to 350 %)"},
        {true, false, 0, 0, "0.29", "without excitation support: lambda min = 1 / x_d sat, x_d sat 3.5 (no figure given: "
                                    "the top of what makers give, 200 to 350 %)"},
        {true, true, 0, 0, "3.0", "with excitation support, no maker's figure: 3"},
        {true, false, 2.5, 0, "0.4", "without excitation support: lambda min = 1 / x_d sat, x_d sat 2.5"},
        {true, false, 0, 2.5, "2.5", "value entered"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        model::lijst1 &b = m.basis_geg_afgaand;
        b.generator_bekrachtiging_opgegeven = c.stated;
        b.generator_bekrachtigingssteun = c.support;
        b.generator_xd_sat = c.xd_sat;
        b.generator_lambda = c.lambda;
        window().zet_alles_u1();
        platform::click(window(), QStringLiteral("B_calculate"));
        const QStringList report = test::single_zuded_report_lines();
        ASSERT_EQ(report.filter(QStringLiteral("Sustained Ik generator, lambda x IrG")).size(), 1);
        // The line as read, over the lines a wrap at the paper's edge gave it.
        const QString line = test::report_from(report, QStringLiteral("Sustained Ik generator, lambda x IrG"), 320);
        EXPECT_TRUE(line.contains(QString::fromUtf8(c.value))) << line.toStdString();
        EXPECT_TRUE(line.contains(QString::fromUtf8(c.source))) << line.toStdString();
    }
}

// The feeder of a generator island, as the user calculates it: a 200 kVA set (x"d 12 %, its
// breaker fully selective, magnetic release at 2 In) alone on the busbar, and coupled to it the
// single zuded of 61.7 kW (90 A) over 20 m, which takes a gG 100 fuse. Full selectivity would
// need a breaker the set's own current cannot trip; the station keeps 315 A, says it is not
// selective, and the feeder is sized. Its smallest current must melt the gG 100 within 5 s,
// 580 A (IEC 60269-1's gate for 100 A), which the set's sustained 3·IrG = 866 A still gives
// behind the feeder; its largest is the subtransient one.
TEST_F(StationSupply, AGeneratorIslandFeedsAFuseFeeder)
{
    model::DataModel &m = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    g.trafoform_generator_is_actief = 1;
    g.trafoform_trafo_is_actief = 0;
    own_generators(m, 1);
    m.rail.kVA_generator[1] = 200;
    m.basis_geg_generator[1].kW = 160;
    m.basis_geg_generator[1].generatorXd = engineering::bereken_Xd_ohm_uit_xd_perc(400, 200, 12);
    m.schakeling_generator[1].selektiviteit = 2;
    m.basis_geg_afgaand.kW = 61.7;
    m.zlk_afgaand.lengte = 20;
    user->set_failure_handler([](const QString &) {});
    window().zet_alles_u1();
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    ASSERT_EQ(m.schakeling_afgaand.zekering, 100);
    user->clear_records();
    engineering::do_verbonden_aanzetten(1, 0);
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    EXPECT_EQ(m.schakeling_generator[1].zekering, 315);
    EXPECT_EQ(m.schakeling_afgaand.zekering, 100);
    EXPECT_GT(m.zlk_afgaand.doorsnedenr, 0);
    const double i_rg = 200e3 / (sqrt3 * 400);
    EXPECT_GE(m.basis_geg_afgaand.kortsluitstroom_min, 580);
    EXPECT_LT(m.basis_geg_afgaand.kortsluitstroom_min, 3 * i_rg);
    EXPECT_GT(m.basis_geg_afgaand.kortsluitstroom_max, 2 * 3 * i_rg);
    // Besides the notice on limiting devices (answered, not silenced, by the silent user), the
    // one selectivity message.
    QStringList said;
    for (const platform::MessageRequest &message : user->messages())
        if (!message.line1.startsWith(QLatin1String("For information that the short-circuit current can be limited")))
            said << message.line1;
    EXPECT_EQ(said, QStringList{QStringLiteral("The device of generator 1 (315 A) is not selective with module single zuded.")});
}

// Coupled to a station whose transformer device is current-limiting, with a generator on the
// busbar: the device limits only the transformer's share of the zuded's largest current, the
// generator feeds the fault past it (IEC 60909-0, each source its partial current). By hand:
// I = cmax·U/(√3·|Z_source + Z_zuded,20 °C|) plus the shipped back-feed of the zuded's current;
// the share f = I_T / (I_T + I_G) of the busbar's sources; the largest current L(f·I) + (1 − f)·I
// with the breaker's let-through L(y) = x + 0.2·(y − x) above x = 15·In.
TEST_F(StationSupply, LimitingTransformerDeviceLimitsOnlyItsShareBesideAGenerator)
{
    model::DataModel &m = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    g.trafoform_generator_is_actief = 1;
    own_generators(m, 1);
    m.schakeling_trafo.limiterend = 1;
    m.zlk_afgaand.lengte = 5;
    engineering::do_verbonden_aanzetten(1, 0);
    // The reductions' notices are not the subject here.
    user->set_failure_handler([](const QString &) {});
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));

    const model::lijst5 &st = m.schakeling_trafo;
    ASSERT_FALSE(model::is_zekering(st)) << "a breaker's let-through";
    const double x_let = 15 * st.zekering;
    const auto l = [x_let](double y) { return y > x_let ? x_let + 0.2 * (y - x_let) : y; };
    const double i_t = m.rail.Iktrafo, i_g = m.basis_geg_generator[1].kortsluitstroom_max;
    ASSERT_GT(i_t, 0);
    ASSERT_GT(i_g, 0);
    const double f = i_t / (i_t + i_g);
    const model::lijst2 &k = m.zlk_afgaand;
    const double i = cmax * 400 / (sqrt3 * std::hypot(g.r_MS_trafo_generator_MCC_min + kabel_r(k, 20),
                                                      g.x_MS_trafo_generator_MCC_min + k.zlk_XL))
                     + m.basis_geg_afgaand.nom_stroom;
    ASSERT_GT(f * i, x_let) << "the transformer's share is limited";
    const double hand = l(f * i) + (1 - f) * i;
    EXPECT_NEAR(m.basis_geg_afgaand.kortsluitstroom_max / hand, 1, 0.001);
}

// A zuded coupled to a 630 kVA, 6 % station shows the station's values in its supply diagram
// and captions as the transformer window shows them, and its report prints the station's R/X.
TEST_F(StationSupply, CoupledZudedShowsAndPrintsTheStation)
{
    model::DataModel &m = model::data_model();
    m.rail.Uk_trafo = 6;
    engineering::do_verbonden_aanzetten(1, 0);
    ASSERT_TRUE(calculate(1));
    ASSERT_EQ(model::program_state().advanced_version_advancedmode, 2) << "coupling shows the detailed level";

    // The station by hand: the unit at 6 % with K_T, 5 m of busbar and the sized transformer zuded.
    const double s = 630e3, z_t = 0.06 * 400 * 400 / s, r_t = 4600 * 400.0 * 400 / (s * s);
    const double x_t = std::sqrt(z_t * z_t - r_t * r_t);
    const double k_t = 0.95 * cmax / (1 + 0.6 * x_t * s / (400.0 * 400));
    const transformer::TrafoZudedResultaat &route = transformer::station_zuded_resultaat().trafo;
    ASSERT_TRUE(route.r_route_koud && route.x_route_koud);
    const double r_k = r_t * k_t + *route.r_route_koud, x_k = x_t * k_t + *route.x_route_koud;
    EXPECT_NEAR(m.rail.Ik, cmax * 400 / (sqrt3 * std::hypot(r_k, x_k)) + m.rail.nom_stroom_rail, 1e-6);
    const auto dtl = [](double v) { return services::double_to_label(v, false, false, 0, 0); };
    // The busbar's Ik max rounded up at its last figure (its devices must break it), Ik min at
    // the nearest figure.
    const QString ik = QStringLiteral("Ik = ") + services::double_to_label_naar_boven(m.rail.Ik / 1000, false, 0, 0)
                       + QStringLiteral(" / ") + dtl(m.rail.Ik_min / 1000) + QStringLiteral(" kA");
    const model::ProjectGlobals &g = model::project_globals();
    const QString rx = QStringLiteral("R/X = ") + dtl(g.r_MS_trafo_generator_MCC_max / g.x_MS_trafo_generator_MCC_max).trimmed();

    // What the transformer window shows of its last run.
    transformer::Tvelmou3_form &station = transformer::velmou3_form();
    station.zet_alle_controls();
    const auto shown = [&station](const char *name) { return station.require<QLabel>(QString::fromLatin1(name))->text(); };
    EXPECT_EQ(shown("L_trafomodule_LS_busbar_Ik"), ik);
    EXPECT_EQ(shown("L_trafomodule_LS_busbar_RX"), rx);
    const QString secondary = station.require<QLineEdit>(QStringLiteral("E_Imax_trafo_sec"))->text();

    const auto label = [this](const char *name) { return window().require<QLabel>(QString::fromLatin1(name)); };
    // 630 kVA at 400 V: 909 A on the secondary side.
    EXPECT_EQ(label("L_trafo_data_1")->text(), QStringLiteral("630 kVA"));
    EXPECT_NEAR(secondary.toDouble(), s / (sqrt3 * 400), 1);
    EXPECT_EQ(label("L_trafo_data_2")->text(),
              services::double_to_label(secondary.toDouble(), false, true, 0, 0) + QStringLiteral(" A"));
    EXPECT_EQ(label("L_velmomodule_LS_busbar_Ik")->text(), ik);
    // The transformers' current at the busbar as it is, not rounded to tens of kA, and never
    // below it: a largest current is rounded up at its last figure.
    EXPECT_EQ(label("L_ingevoerdekA_of_trafokA")->text(),
              services::double_to_label_naar_boven(m.rail.Iktrafo / 1000, false, 0, 0) + QStringLiteral(" kA"));
    EXPECT_GE(label("L_ingevoerdekA_of_trafokA")->text().chopped(3).toDouble() + 1e-9, m.rail.Iktrafo / 1000);
    EXPECT_EQ(label("L_iswelofniet_trafobeveiliging")->text(), shown("L_trafomodule_hoofdschakelaar_LS"));
    for (const char *name : {"L_trafo_data_1", "L_trafo_data_2", "L_velmomodule_LS_busbar_Ik", "L_iswelofniet_trafobeveiliging"})
        EXPECT_FALSE(label(name)->isHidden()) << name;
    // The supply captions: the busbar's currents and, at the detailed level, its R/X.
    EXPECT_EQ(label("L_instellen_voedingskracht1")->text(), QString());
    EXPECT_EQ(label("L_instellen_voedingskracht2")->text(), ik + QStringLiteral(","));
    EXPECT_EQ(label("L_instellen_voedingskracht3")->text(), rx);

    // The report's supply point: the station's R/X line.
    platform::RecordingCanvas canvas;
    print::TextPrinter printer(canvas);
    ASSERT_TRUE(printer.open_de_printer(true, 10, 1.1, QStringLiteral("Courier New")));
    const std::array<QString, 6> titles{};
    print::printen_voedingspunt(1, 0, {}, m.basis_geg_afgaand, m.zlk_afgaand, m.schakeling_afgaand, titles, true, true);
    printer.sluit_de_printer();
    QStringList lines;
    for (const platform::DrawnText &t : canvas.texts())
        lines << t.text;
    const QString rx_line = QStringLiteral("R/X (transformer mains)                  :  ") +
                            services::double_to_label(g.r_MS_trafo_generator_MCC_max / g.x_MS_trafo_generator_MCC_max,
                                                      false, false, 19, 0);
    EXPECT_TRUE(lines.contains(rx_line)) << lines.join(QLatin1Char('\n')).toStdString();

    // Uncoupled, the station's captions go: the busbar label names the own device's breaking
    // capacity again.
    engineering::do_verbonden_afzetten(1, model::SupplyKind::currents_in_kA, 0);
    window().zet_images_en_teksten_inschema_linksboven();
    EXPECT_TRUE(label("L_trafo_data_2")->isHidden());
    EXPECT_EQ(label("L_velmomodule_LS_busbar_Ik")->text(),
              window().require<QLineEdit>(QStringLiteral("E_veiligheid_Icu"))->text() + QStringLiteral(" kA"));
}

// A user who answers every box with its first button, and what the boxes said.
class FirstButtonUser final : public platform::UserInteraction {
public:
    int show_message(const platform::MessageRequest &request) override
    {
        shown.push_back(request);
        return platform::ResultFirst;
    }
    std::optional<QString> choose_file(const platform::FileChoice &) override { return std::nullopt; }
    void set_progress(int, platform::ProgressState) override {}
    void set_busy(bool) override {}
    void set_status(const QString &) override {}
    std::vector<platform::MessageRequest> shown;
};

// One Calculate of a zuded coupled to the station runs the station and the zuded's sizing
// passes three times, each with the check pass of the station's medium-voltage zuded at 10 kV
// and of the zuded: every notice they raise is shown once, and none is kept away (each is
// shown, not skipped for good).
TEST_F(StationSupply, EachNoticeOnceInACoupledCalculate)
{
    model::DataModel &m = model::data_model();
    // The station with its medium-voltage zuded, which the station's passes size each time.
    model::project_globals().trafoform_MS_is_actief = 1;
    engineering::do_verbonden_aanzetten(1, 0);
    ASSERT_EQ(m.basis_geg_MS.Unet, 10000);
    ASSERT_FALSE(m.zlk_MS.isolatie_extra);
    FirstButtonUser first;
    platform::UserInteraction *scripted = platform::install_interaction(&first);
    const bool calculated = window().B_calculateClick();
    platform::install_interaction(scripted);
    ASSERT_TRUE(calculated);

    const auto shown_once = [](const std::vector<platform::MessageRequest> &shown) {
        QStringList seen;
        for (const platform::MessageRequest &r : shown) {
            const QString text = r.context + QLatin1Char('|') + r.line1 + QLatin1Char('|') + r.line2;
            EXPECT_FALSE(seen.contains(text)) << "shown twice: " << platform::describe_message(r).toStdString();
            seen << text;
        }
        return seen;
    };
    const QStringList seen = shown_once(first.shown);
    const auto shown_with = [&seen](const QString &part) {
        return std::count_if(seen.begin(), seen.end(), [&part](const QString &t) { return t.contains(part); });
    };
    EXPECT_EQ(shown_with(QStringLiteral("You have set a high voltage (10000 VAC)")), 1);
    // The New's fuse holds no thermal setting: nothing to note about it.
    EXPECT_EQ(shown_with(QStringLiteral("thermal is set to 'yes'")), 0);
    // A second Calculate is a new run: notices come again, each once.
    first.shown.clear();
    platform::install_interaction(&first);
    ASSERT_TRUE(window().B_calculateClick());
    platform::install_interaction(scripted);
    EXPECT_FALSE(shown_once(first.shown).isEmpty());
}

// In Dutch, a 50 kW motor behind a frequency converter on a stand-by UPS that gives it little
// short-circuit current, coupled to the station. The zuded's own Calculate tells what it finds;
// the station window's Calculate, which sizes the coupled zuded again (on its own supply first,
// then on the station), tells none of the zuded's notices again. No box of either is empty or
// in English (an empty "Ter informatie" box came from the converter's notice, which had English
// alone, and the short-circuit length's suggestions and reasons were English in every language).
TEST_F(StationSupply, ADutchStationRecalculationTellsTheZudedsNoticesOnceAndAllInDutch)
{
    services::taal = 0;
    model::DataModel &m = model::data_model();
    m.schakeling_afgaand.circuit = 42;  // the converter beside the motor
    m.basis_geg_afgaand.cosphi = 0.7;
    m.basis_geg_afgaand.motor_heeft_standaard_cos = false;
    m.schakeling_afgaand.UPS.soort = 1;
    m.schakeling_afgaand.UPS.Inom = 100;
    m.schakeling_afgaand.UPS.Ik = 150;
    engineering::do_verbonden_aanzetten(1, 0);
    FirstButtonUser first;
    platform::UserInteraction *scripted = platform::install_interaction(&first);
    window().B_calculateClick();
    const std::vector<platform::MessageRequest> own = first.shown;
    first.shown.clear();
    platform::click(transformer::velmou3_form(), QStringLiteral("B_calculate"));
    const std::vector<platform::MessageRequest> again = first.shown;
    platform::install_interaction(scripted);

    const auto english = [](const platform::MessageRequest &r) {
        static const QRegularExpression words(QStringLiteral("\\b(the|The|you|could|Suggestions|which)\\b"));
        return words.match(r.line1 + QLatin1Char(' ') + r.line2).hasMatch();
    };
    const auto count = [](const std::vector<platform::MessageRequest> &shown, const QString &part) {
        return std::count_if(shown.begin(), shown.end(), [&part](const platform::MessageRequest &r) {
            return (r.line1 + QLatin1Char(' ') + r.line2).contains(part);
        });
    };
    for (const auto *shown : {&own, &again})
        for (const platform::MessageRequest &r : *shown) {
            SCOPED_TRACE(platform::describe_message(r).toStdString());
            EXPECT_FALSE(r.line1.trimmed().isEmpty()) << "an empty box";
            EXPECT_FALSE(english(r)) << "an English box";
        }
    // The zuded's own run: the converter's notice once, on the device the zuded was sized with
    // (not on the load it had before, which the station's check of its device found first), and
    // why no size could be found with the UPS, in Dutch.
    const QString converter = QStringLiteral("de beveiliging kleiner dan verwacht");
    EXPECT_EQ(count(own, converter), 1);
    EXPECT_EQ(count(own, QStringLiteral("de motorstroom is 20 A")), 0);
    EXPECT_EQ(count(own, QStringLiteral("doordat een UPS maar een kleine kortsluitstroom levert")), 1);
    ASSERT_EQ(count(own, QStringLiteral("Kan geen velmo berekenen voor de kortsluitlengte")), 1);
    // The station's run sizes the zuded again, on its own supply and on the station: none of
    // the zuded's notices comes again, and its error once.
    for (const platform::MessageRequest &r : own)
        if (r.kind != 3) {
            EXPECT_EQ(count(again, r.line1), 0) << platform::describe_message(r).toStdString();
        }
    EXPECT_EQ(count(again, QStringLiteral("Kan geen velmo berekenen voor de kortsluitlengte")), 1);
}

// A 30 kW motor direct on line coupled to a station with a 630 kVA unit and a 250 kVA set
// (x"d 12 %): its start dips the supply point on each operation, and the set alone, the weaker,
// decides. By hand (IEC 60909-0, the set's source for the largest currents: X"d = 0.12 · 400² /
// 250 kVA = 76.8 mΩ, R = 0.15 X"d): dip = √3 · (Ia (R cos φs + X sin φs) − Ib (R cos φ + X sin φ))
// / U · 100, with the set's zuded in series; on the grid the unit and the set in parallel give a
// dip several times smaller. The island of the same set gives the same figure.
TEST_F(StationSupply, AMotorsStartDipIsCheckedOnTheSetAloneToo)
{
    model::DataModel &m = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    g.trafoform_generator_is_actief = 1;
    own_generators(m, 1);
    m.rail.kVA_generator[1] = 250;
    m.basis_geg_generator[1].kW = 200;
    m.basis_geg_generator[1].generatorXd = engineering::bereken_Xd_ohm_uit_xd_perc(400, 250, 12);
    m.schakeling_afgaand.circuit = 10;
    m.basis_geg_afgaand.kW = 30;
    m.zlk_afgaand.lengte = 30;
    engineering::do_verbonden_aanzetten(1, 0);
    user->set_failure_handler([](const QString &) {});
    window().zet_alles_u1_met_standaardwaarden();
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    ASSERT_TRUE(model::is_motor(m.schakeling_afgaand));
    const model::lijst1 &b = m.basis_geg_afgaand;
    const double dip = b.aanloop_sp_daling_in_MCC;

    const double ia = engineering::motor_aanloopstroom(1, m.schakeling_afgaand, b);
    const double cos_s = engineering::cosinus_bij_aanloop(m.schakeling_afgaand, b);
    const double sin_s = std::sqrt(1 - cos_s * cos_s), sin_phi = std::sqrt(1 - b.cosphi * b.cosphi);
    const double x_g = 0.12 * 400.0 * 400.0 / 250e3;
    const model::lijst2 &kg = m.zlk_generator[1];
    const double r = 0.15 * x_g + kg.zlk_R, x = x_g + kg.zlk_XL;
    const double hand = sqrt3 * (ia * (r * cos_s + x * sin_s) - b.nom_stroom * (r * b.cosphi + x * sin_phi)) / 400 * 100;
    EXPECT_NEAR(dip / hand, 1, 0.05) << dip << " % against " << hand << " %";
    const double r_net = g.r_MS_trafo_generator_MCC_min, x_net = g.x_MS_trafo_generator_MCC_min;
    const double on_the_grid =
        sqrt3 * (ia * (r_net * cos_s + x_net * sin_s) - b.nom_stroom * (r_net * b.cosphi + x_net * sin_phi)) / 400 * 100;
    EXPECT_GT(dip, 3 * on_the_grid);
    // The report prints both operations' dips below the deciding one.
    const QStringList lines = test::single_zuded_report_lines();
    const auto printed = [&lines](const char *label) {
        for (const QString &line : lines)
            if (line.contains(QString::fromUtf8(label)))
                return line;
        return QString();
    };
    const auto pct = [](double v) { return services::double_to_label(v, false, false, 0, 0); };
    EXPECT_TRUE(printed("Voltage drop during motor starting").contains(pct(dip)));
    EXPECT_TRUE(printed("  on the generators alone ").contains(pct(dip))) << printed("on the generators alone").toStdString();
    EXPECT_FALSE(printed("  on the transformers ").isEmpty());

    // The set as an island: the same dip.
    g.trafoform_trafo_is_actief = 0;
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    EXPECT_NEAR(b.aanloop_sp_daling_in_MCC / dip, 1, 0.01);
}
} // namespace

} // namespace velmo::zuded
