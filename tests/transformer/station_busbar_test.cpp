// The busbar's short-circuit values of whole station runs against IEC 60909-0 hand calculations
// at 400 V (cmax 1.10, cmin 0.95 as the shipped data set them). The station's own rules, named
// where a value differs from IEC on purpose:
// - the largest current leaves the medium-voltage network out (an infinite network), so it lies
//   above IEC's I"k3 by about |Z_Q| / |Z_k|; it leaves the busbar out too (its per-metre values
//   by current, which the smallest current keeps, lie far above a copper bar of the rating);
// - the smallest current is IEC's I"k1 = √3·cmin·U/|2·Z1 + Z0| from the network at its
//   smallest power, the Dyn units' Z0 their Z1, the transformer zuded and the busbar a phase
//   with a return of its impedance (Z0 = 4·Z1); the transformer zuded counts with its contacts
//   and device (IEC: no devices), at θe as IEC has it;
// - Ith for 1 s with n = 1.1 where IEC far from generators has n = 1.
#include "station_fixture.h"

#include "model/transformers_in_service.h"
#include "sizing/current_limiting.h"
#include "sizing/impedance.h"
#include "sizing/upstream_impedance.h"
#include "transformer/bereken_transformator.h"
#include "transformer/station_impedances.h"
#include "transformer/station_motors.h"
#include "transformer/station_results.h"

#include <cmath>
#include <string>

namespace velmo::transformer::fixtures {
namespace {


constexpr double sqrt3 = 1.7320508075688772;
constexpr double sqrt2 = 1.4142135623730951;

double kappa_iec(double r_over_x) { return 1.02 + 0.98 * std::exp(-3 * r_over_x); }
double m_factor(double kappa)
{
    const double l = std::log(kappa - 1);
    return (std::exp(4 * 50 * l) - 1) / (2 * 50 * l);
}

class StationBusbar : public StationProject {
protected:
    bool run() { return bereken_transformator(0, 0, QString(), false, 3, true); }
    // The single zuded coupled to the station, feeding a three-phase 400 V load of `circuit`
    // (10 a motor on line, 40 one behind a converter in the switchboard, 51 a feeder) and rated
    // current `ampere`.
    // The transformer's device is not made selective against the zuded's: the busbar's values
    // are the subject.
    static void couple_motor(int circuit, double ampere)
    {
        model::DataModel &m = model::data_model();
        model::program_state().trafomodule_verbonden_afgaand = true;
        m.schakeling_trafo.selektiviteit = 0;
        m.schakeling_afgaand.circuit = circuit;
        m.basis_geg_afgaand.Unet = 400;
        m.basis_geg_afgaand.fasen_is_3 = true;
        m.basis_geg_afgaand.acdc_is_ac = true;
        m.basis_geg_afgaand.nom_stroom = ampere;
    }
};

struct BusbarCase {
    const char *name;
    Unit unit;
    int n;
    bool per_unit_zuded;
    int ms_volt, mva_max, mva_min;
    int rail_m;
    // The station's per-metre busbar values for the smallest current at this busbar current
    // (mΩ/m): above 980 A 0.035 + j0.13, above 1300 A 0.02 + j0.08, above 700 A 0.06 + j0.2.
    std::complex<double> rail_mohm_per_m;
    // The station never runs on fewer units: its smallest currents keep them all.
    bool never_fewer = false;
};

TEST_F(StationBusbar, ShortCircuitValuesAgainstIec60909)
{
    const BusbarCase cases[] = {
        {"one 800 kVA behind 500 MVA at 20 kV", {800, 6, 6000}, 1, false, 20000, 500, 250, 0, {0.035, 0.13}},
        {"two 1000 kVA, one common zuded", {1000, 6, 7600}, 2, false, 10000, 500, 250, 0, {0.02, 0.08}},
        {"two 1000 kVA, a zuded each, 5 m busbar", {1000, 6, 7600}, 2, true, 10000, 500, 250, 5, {0.02, 0.08}},
        {"two 1000 kVA, a zuded each, never on fewer", {1000, 6, 7600}, 2, true, 10000, 500, 250, 5, {0.02, 0.08}, true},
        {"two 1000 kVA, one common zuded, never on fewer", {1000, 6, 7600}, 2, false, 10000, 500, 250, 0, {0.02, 0.08},
         true},
        {"three 800 kVA, a zuded each, 5 m busbar", {800, 6, 6000}, 3, true, 10000, 500, 250, 5, {0.02, 0.08}},
        {"one 630 kVA, 4 %, weak network", {630, 4, 4600}, 1, false, 10000, 100, 50, 3, {0.06, 0.2}},
    };
    model::DataModel &m = model::data_model();
    const model::ProjectGlobals &g = model::project_globals();
    for (const BusbarCase &c : cases) {
        SCOPED_TRACE(c.name);
        station(c.unit, c.ms_volt, c.mva_max, c.mva_min, c.n);
        m.rail.trafovelmo_berekenen_per_een_trafo = c.per_unit_zuded;
        m.rail.rail_lengte = c.rail_m;
        m.rail.bedrijf_met_minder_trafos = c.never_fewer ? model::nooit_minder_trafos : model::mag_minder_trafos;
        if (c.n == 2 && !c.per_unit_zuded)
            common_zuded_of_two_units();
        ASSERT_TRUE(run());
        ASSERT_TRUE(user->messages().empty()) << user->messages().front().line1.toStdString();

        const double i_unit = c.unit.kva * 1000 / (sqrt3 * 400);
        const double i_rail = i_unit * c.n;
        EXPECT_NEAR(m.rail.nom_stroom_rail, i_rail, 1e-6);
        EXPECT_NEAR(m.basis_geg_trafo.nom_stroom, c.per_unit_zuded ? i_unit : i_rail, 1e-6);
        const std::complex<double> z_rail = c.rail_mohm_per_m * 1e-3 * double(c.rail_m);
        const std::complex<double> z_t = z_unit(c.unit) / double(c.n);
        // The sized transformer zuded: one common route, or one per unit in parallel; for the
        // largest currents at 20 °C without its contacts and device.
        const double div = c.per_unit_zuded ? double(c.n) : 1.0;
        const std::complex<double> z_zuded = z_route() / div, z_zuded_koud = z_route_koud() / div;
        const std::complex<double> z_k = z_t + z_zuded_koud;
        // The smallest currents come with the largest unit out of service (IEC 60909-0, the
        // state of the smallest current) unless the station never runs on fewer: the units that
        // run in parallel, and their own zuded with them; a common zuded stays whole.
        const int in_service = c.n >= 2 && !c.never_fewer ? c.n - 1 : c.n;
        const std::complex<double> z_t_min = z_unit(c.unit) / double(in_service);
        const std::complex<double> z_zuded_min = c.per_unit_zuded ? z_route() / double(in_service) : z_route();
        const std::complex<double> z_k_min = z_t_min + z_zuded_min + z_rail + z_net(c.ms_volt, c.mva_min, 1.0);
        const std::complex<double> z_0 = z_t_min + 4.0 * (z_zuded_min + z_rail);
        // The window's R/X is the busbar's whole source, every unit in service.
        const std::complex<double> z_k_alle = z_t + z_zuded + z_rail + z_net(c.ms_volt, c.mva_min, 1.0);
        const std::complex<double> z_q = z_net(c.ms_volt, c.mva_max, 1.1);
        EXPECT_LT(std::abs(z_zuded_koud), std::abs(z_zuded));

        // The source impedance of coupled circuits: the three pairs.
        EXPECT_NEAR(g.r_MS_trafo_generator_MCC_min, z_k.real(), 1e-12);
        EXPECT_NEAR(g.x_MS_trafo_generator_MCC_min, z_k.imag(), 1e-12);
        EXPECT_NEAR(g.r_MS_trafo_generator_MCC_max, z_k_min.real(), 1e-12);
        EXPECT_NEAR(g.x_MS_trafo_generator_MCC_max, z_k_min.imag(), 1e-12);
        EXPECT_NEAR(g.r_MS_trafo_generator_MCC_lus, ((2.0 * z_k_min + z_0) / 3.0).real(), 1e-12);
        EXPECT_NEAR(g.x_MS_trafo_generator_MCC_lus, ((2.0 * z_k_min + z_0) / 3.0).imag(), 1e-12);

        // I"k3 max: IEC with the network, the station without it.
        const double ik_station = cmax * 400 / (sqrt3 * std::abs(z_k));
        const double ik_iec = cmax * 400 / (sqrt3 * std::abs(z_k + z_q));
        EXPECT_NEAR(m.rail.Ik, ik_station, 1e-6);
        EXPECT_GE(m.rail.Ik, ik_iec);
        EXPECT_LE(m.rail.Ik / ik_iec - 1, std::abs(z_q) / std::abs(z_k) + 1e-3);
        // I"k min: IEC's single-phase current at the smallest network power, about the
        // three-phase current at a Dyn unit's terminals, not half of it.
        const double ik1_iec = sqrt3 * 0.95 * 400 / std::abs(2.0 * z_k_min + z_0);
        EXPECT_NEAR(m.rail.Ik_min, ik1_iec, 1e-6);
        EXPECT_GT(m.rail.Ik_min, 0.8 * 0.95 * 400 / (sqrt3 * std::abs(z_k_min)));
        // The unlimited currents handed on to what the station feeds: the largest at least
        // I"k max, the smallest a smallest current (it was raised to I"k max).
        EXPECT_GE(m.basis_geg_trafo.kortsluitstroom_max_onbegrensd, ik_station - 1e-6);
        EXPECT_LE(m.basis_geg_trafo.kortsluitstroom_min_onbegrensd,
                  std::max(ik1_iec, m.basis_geg_trafo.kortsluitstroom_min) + 1e-6);

        // ip and Ith with κ of the impedance that gives I"k (IEC 60909-0: ip = κ·√2·I"k, κ from
        // the R/X of that Zk); the station's R/X is the larger source impedance's.
        const double rx = z_k_alle.real() / z_k_alle.imag();
        const double rx_ik = z_k.real() / z_k.imag();
        EXPECT_NEAR(m.rail.stootfaktor, kappa_iec(rx_ik), 1e-9);
        EXPECT_NEAR(m.rail.Ip, kappa_iec(rx_ik) * sqrt2 * m.rail.Ik, 1e-6);
        const StationResults &res = station_resultaat();
        ASSERT_TRUE(res.Ith.has_value());
        const double kappa = m.rail.stootfaktor;
        EXPECT_NEAR(*res.Ith, m.rail.Ik * std::sqrt(m_factor(kappa) + 1.1), 1e-6);
        const double ith_iec = m.rail.Ik * std::sqrt(m_factor(kappa) + 1);
        EXPECT_NEAR(*res.Ith / ith_iec, std::sqrt((m_factor(kappa) + 1.1) / (m_factor(kappa) + 1)), 1e-9);
        EXPECT_LE(*res.Ith / ith_iec, 1.05);
        EXPECT_NEAR(*res.Ik, m.rail.Ik, 1e-9);
        EXPECT_NEAR(*res.RX, rx, 1e-9);
        ASSERT_TRUE(res.ik_min_trafos_in_bedrijf.has_value());
        EXPECT_EQ(*res.ik_min_trafos_in_bedrijf, in_service);
        // The report prints the minimum and, with several units, the state it came from.
        // Joined as read: a long line wraps at the paper's edge.
        const QString report = station_report_texts().join(QLatin1Char(' ')).simplified();
        EXPECT_TRUE(report.contains(QStringLiteral("Smallest short circ. current bus bar"))) << report.toStdString();
        const QString state = c.n < 2 ? QString()
                              : in_service < c.n
                                  ? QStringLiteral("%1 of %2 transformers in service (largest out of service)").arg(in_service).arg(c.n)
                                  : QStringLiteral("all %1 transformers in parallel (never fewer in service)").arg(c.n);
        EXPECT_EQ(report.contains(QStringLiteral("Smallest short circ. current from")), c.n >= 2) << report.toStdString();
        if (!state.isEmpty()) {
            EXPECT_TRUE(report.contains(state)) << report.toStdString();
        }
        // The PE busbar for the current over the transformer device's disconnection time.
        ASSERT_TRUE(res.pe_doorsnede.has_value());
        EXPECT_GE(*res.pe_doorsnede, std::sqrt(m.rail.Ik * m.rail.Ik * m.basis_geg_trafo.kortsluitstroom_afschakeltijd) / 159);
    }
}

// The medium-voltage zuded enters the busbar's largest current at 20 °C (IEC 60909-0), not at its
// temperature in service: 2 km of it at 10 kV in front of one 630 kVA unit, referred to 400 V by
// the square of the ratio, with the transformer zuded at 20 °C and the network left out.
TEST_F(StationBusbar, TheMediumVoltageZudedIsAt20DegreesInTheLargestCurrent)
{
    model::DataModel &m = model::data_model();
    station({630, 4, 4600}, 10000, 500, 250);
    model::project_globals().trafoform_MS_is_actief = 1;
    m.zlk_MS.lengte = 2000;
    geen_eenmalige_meldingen();
    user->set_failure_handler([](const QString &) {});
    ASSERT_TRUE(run());
    const model::lijst2 &k = m.zlk_MS;
    double r_20 = 0, x = 0, xc = 0, loss = 0;
    bool stop = false;
    sizing::bepaal_impedantie({3, 31, QString()}, sizing::geleider_fase, k, m.basis_geg_MS,
                              {.size = k.doorsnedenr, .parallel = k.parallel, .length = k.lengte, .temperature = 20,
                               .error_number = 1},
                              {r_20, x, xc, loss}, stop);
    ASSERT_FALSE(stop);
    const double u2 = (10000 / 400.0) * (10000 / 400.0);
    const std::complex<double> rest = z_unit({630, 4, 4600}) + z_route_koud();
    const std::complex<double> mv_20{r_20 / u2, x / u2}, mv_in_service{k.zlk_R / u2, k.zlk_XL / u2};
    const double hand = cmax * 400 / (sqrt3 * std::abs(mv_20 + rest));
    ASSERT_GT(hand / (cmax * 400 / (sqrt3 * std::abs(mv_in_service + rest))) - 1, 1e-3) << "the temperature counts here";
    EXPECT_NEAR(m.rail.Ik, hand, 1e-6 * hand);
    EXPECT_NEAR(model::project_globals().r_MS_trafo_generator_MCC_min, (mv_20 + rest).real(), 1e-12);
}

// The busbar's smallest current takes the medium-voltage zuded and the transformer zuded at θe
// (IEC 60909-0), as a circuit's own loop takes its conductors: R = R20·(1 + 0.004·(θe − 20)), not
// at the temperature in service nor with copper's own 0.00393 1/K. One 160 kVA unit on 2 km of
// medium-voltage zuded at 10 kV (referred to 400 V by the square of the ratio, with its
// connections) and 40 m of transformer zuded (with its connections and device as the engine
// counts them in every smallest loop): I"k1 = √3·c_min·U / |2·Z1 + Z0| with Z1 the network at
// its smallest power, the medium-voltage zuded, the unit and the transformer zuded, Z0 the unit
// and four times the transformer zuded.
TEST_F(StationBusbar, TheSmallestCurrentTakesTheStationZudedsAtTheEndOfFaultTemperature)
{
    model::DataModel &m = model::data_model();
    const Unit unit{160, 4, 2350};
    station(unit, 10000, 500, 250);
    model::project_globals().trafoform_MS_is_actief = 1;
    m.zlk_MS.lengte = 2000;
    m.zlk_trafo.lengte = 40;
    geen_eenmalige_meldingen();
    user->set_failure_handler([](const QString &) {});
    ASSERT_TRUE(run());
    const double u2 = (10000 / 400.0) * (10000 / 400.0);
    const model::lijst2 &ms = m.zlk_MS, &t = m.zlk_trafo;
    const std::complex<double> mv = z_eind(ms) / u2 + ms.kontaktweerstand;
    const double aansluitingen = sizing::kontaktweerstand_halve_lus({3, 32, QString()}, t)
                                 + sizing::bereken_weerstand_automaat(3, 32, QString(), m.basis_geg_trafo,
                                                                      m.schakeling_trafo, true)
                                 + t.kontaktweerstand;
    const std::complex<double> route = z_eind(t) + aansluitingen;
    const std::complex<double> z1 = z_net(10000, 250, 1.0) + mv + z_unit(unit) + route;
    const std::complex<double> z0 = z_unit(unit) + 4.0 * route;
    const double hand = sqrt3 * 0.95 * 400 / std::abs(2.0 * z1 + z0);
    // The zudeds at their temperature in service, or the transformer zuded at θe with copper's
    // own coefficient, gave a current above it.
    const auto at = [&](std::complex<double> mv_zuded, std::complex<double> trafo_zuded) {
        const std::complex<double> r = trafo_zuded + aansluitingen;
        return sqrt3 * 0.95 * 400
               / std::abs(2.0 * (z_net(10000, 250, 1.0) + mv_zuded + z_unit(unit) + r) + z_unit(unit) + 4.0 * r);
    };
    const std::complex<double> mv_in_service = std::complex<double>{ms.zlk_R, ms.zlk_XL} / u2 + ms.kontaktweerstand;
    const double theta_e = engineering::velmotype_of(t).velmomaxkortsltemp;
    const std::complex<double> trafo_cu_alpha{z_eind(t).real() * (1 + test::alpha_cu * (theta_e - 20))
                                                  / (1 + test::alpha_iec60909 * (theta_e - 20)),
                                              z_eind(t).imag()};
    ASSERT_GT(at(mv_in_service, z_eind(t)) / hand - 1, 1e-3) << "the medium-voltage zuded's temperature counts here";
    ASSERT_GT(at(mv, trafo_cu_alpha) / hand - 1, 2e-4) << "the coefficient counts here";
    EXPECT_NEAR(m.rail.Ik_min / hand, 1, 2e-5);
    const model::ProjectGlobals &g = model::project_globals();
    EXPECT_NEAR(g.r_MS_trafo_generator_MCC_max / z1.real(), 1, 1e-5);
    EXPECT_NEAR(g.r_MS_trafo_generator_MCC_lus / ((2.0 * z1 + z0) / 3.0).real(), 1, 1e-5);
}

// The busbar's largest current takes the station's zudeds at 20 °C and 50 Hz over every route
// (IEC 60909-0), not with the impedance a load's harmonics meet, which the drop takes: one
// 100 kVA unit behind 2 km of medium-voltage zuded at 10 kV, its transformer zuded a copper
// multi-core laid 20 m one way and 15 m another, the loads of both with 30 % harmonics.
// I"k = cmax·U / (√3·|Z_MV / n² + Z_T + Z_zuded|), the network left out: the zudeds' R20 by IEC
// 60228, the transformer zuded's X' the shipped data's, the medium-voltage zuded's X as the same
// zuded is sized without harmonics. With the reactances the harmonics give, or route 1 alone,
// the current came out otherwise.
TEST_F(StationBusbar, TheLargestCurrentTakesTheStationZudedsAt50HzOverEveryRoute)
{
    model::DataModel &m = model::data_model();
    const Unit unit{100, 4, 1750};
    station(unit, 10000, 500, 250);
    model::project_globals().trafoform_MS_is_actief = 1;
    m.zlk_MS.lengte = 2000;
    meeraderig_koper(m.zlk_trafo);
    m.zlk_trafo.lengte = 20;
    m.zlk_trafo.dubbele_legwijze = true;
    m.zlk_trafo_r2.lengte = 15;
    geen_eenmalige_meldingen();
    user->set_failure_handler([](const QString &) {});
    ASSERT_TRUE(run());
    const model::lijst2 ms_50hz = m.zlk_MS;
    m.zlk_MS.harmonischen = m.zlk_trafo.harmonischen = 30;
    ASSERT_TRUE(run());
    const model::lijst2 &ms = m.zlk_MS, &t = m.zlk_trafo;
    ASSERT_EQ(ms.doorsnedenr, ms_50hz.doorsnedenr);
    ASSERT_EQ(ms.parallel, ms_50hz.parallel);
    const double u2 = (10000 / 400.0) * (10000 / 400.0);
    const std::complex<double> mv{r_koud_50hz(ms, ms.lengte) / u2, ms_50hz.zlk_XL / u2};
    const std::complex<double> zuded = z_koud_50hz(t, t.lengte + m.zlk_trafo_r2.lengte);
    const std::complex<double> z = mv + z_unit(unit) + zuded;
    const double hand = cmax * 400 / (sqrt3 * std::abs(z));
    const auto ik = [&](std::complex<double> zk) { return cmax * 400 / (sqrt3 * std::abs(zk)); };
    ASSERT_LT(ik(z + std::complex<double>{0, (ms.zlk_XL - ms_50hz.zlk_XL) / u2}) / hand - 1, -1e-3)
        << "the harmonics count here";
    ASSERT_GT(ik(z - z_koud_50hz(t, m.zlk_trafo_r2.lengte)) / hand - 1, 1e-3) << "route 2 counts here";
    // Within the shipped resistivities' rounding of IEC 60228's resistances.
    EXPECT_NEAR(m.rail.Ik / hand, 1, 2e-4);
    const model::ProjectGlobals &g = model::project_globals();
    EXPECT_NEAR(g.r_MS_trafo_generator_MCC_min / z.real(), 1, 2e-4);
    EXPECT_NEAR(g.x_MS_trafo_generator_MCC_min / z.imag(), 1, 2e-4);
    // The transformer zuded's route for the largest currents is the same.
    EXPECT_NEAR(z_route_koud().real() / zuded.real(), 1, 5e-4);
    EXPECT_NEAR(z_route_koud().imag() / zuded.imag(), 1, 1e-9);
}

// Extra supply cables on the transformer's device enter the busbar's smallest current at θe
// (IEC 60909-0) as the transformer zuded does: one 160 kVA unit on 40 m of copper multi-core
// transformer zuded, with two 150 mm² copper cables of 40 m in parallel in front of it (the
// shipped data take an extra cable as PVC: θe 160 °C) and the breaker of their sub-distribution
// as the engine counts it in every smallest loop. Z_extra = R20·(1 + 0.004·(θe − 20))·L/2 +
// jX'·L/2 with R20 0.124 Ω/km by IEC 60228 and the shipped X' 0.0776 Ω/km; I"k1 = √3·c_min·U /
// |2·Z1 + Z0| as for the transformer zuded alone. At 20 °C the cables gave a current above it.
TEST_F(StationBusbar, ExtraSupplyCablesEnterTheSmallestCurrentAtTheEndOfFaultTemperature)
{
    model::DataModel &m = model::data_model();
    const Unit unit{160, 4, 2350};
    station(unit, 10000, 500, 250);
    meeraderig_koper(m.zlk_trafo);
    m.zlk_trafo.lengte = 40;
    int nr150 = 0;
    for (int nr = 1; nr <= model::max_size_nr; ++nr)
        if (model::conductor_tables().sizes.mm2AWG[nr] == 150)
            nr150 = nr;
    ASSERT_GT(nr150, 0);
    model::lijst514 &extra = m.schakeling_trafo.extravelmo[1];
    extra.lengte = 40;
    extra.doorsnedenr = nr150;
    extra.parallel = 2;
    extra.nul = 1;
    extra.adertemp = 60;
    extra.cu_ipv_al = true;
    geen_eenmalige_meldingen();
    user->set_failure_handler([](const QString &) {});
    ASSERT_TRUE(run());
    const model::velmotype &type = engineering::velmotype_row(sizing::extravelmo_type(true));
    ASSERT_EQ(type.velmomaxkortsltemp, 160);
    const double theta_e = 160;
    const double r20 = 0.124e-3 * 40 / 2, x = 0.0776e-3 * 40 / 2;
    const std::complex<double> z_extra{r20 * (1 + test::alpha_iec60909 * (theta_e - 20)), x};
    model::lijst5 verdeler = m.schakeling_trafo;
    verdeler.zekering *= 20;
    const model::lijst2 &t = m.zlk_trafo;
    // The device's and the sub-distribution breaker's resistance as the engine's supply path asks them.
    const double aansluitingen = sizing::kontaktweerstand_halve_lus({3, 32, QString()}, t)
                                 + sizing::bereken_weerstand_automaat(0, 0, QString(), m.basis_geg_trafo,
                                                                      m.schakeling_trafo, true)
                                 + sizing::bereken_weerstand_automaat(0, 0, QString(), m.basis_geg_trafo, verdeler,
                                                                      true)
                                 + t.kontaktweerstand;
    const auto ik1 = [&](std::complex<double> extra_zuded) {
        const std::complex<double> route = z_eind(t) + extra_zuded + aansluitingen;
        const std::complex<double> z1 = z_net(10000, 250, 1.0) + z_unit(unit) + route;
        return sqrt3 * 0.95 * 400 / std::abs(2.0 * z1 + z_unit(unit) + 4.0 * route);
    };
    const double hand = ik1(z_extra);
    ASSERT_GT(ik1({r20, x}) / hand - 1, 1e-3) << "the temperature counts here";
    EXPECT_NEAR(m.rail.Ik_min / hand, 1, 2e-5);
    // The largest current keeps them at 20 °C, without their breaker.
    EXPECT_NEAR(z_route_koud().real() / (z_koud_50hz(t, t.lengte) + std::complex<double>{r20, x}).real(), 1, 2e-4);
}

// The busbar's largest currents against IEC 60909-0 by hand with a real copper bar of the
// busbar's rating, at 0, 5 and 20 m. The bars: the flat copper bar one size per phase that
// DIN 43671 rates (bare, 35 °C air, 65 °C bar) for the transformer's current; its R' at 20 °C
// from the conductivity of Cu-ETP (EN 13601, 58 MS/m), its X' the 0.15 mΩ/m that Schneider
// Electric's Electrical Installation Guide gives for low-voltage busbars. IEC's current takes
// the network at 500 MVA (c = 1.1, R/X 0.1), K_T on the unit, the transformer zuded at 20 °C
// and the bar; κ from the R/X of that Zk, ip = κ·√2·I"k, Ith for 1 s with n = 1.
TEST_F(StationBusbar, LargestCurrentsNotBelowACopperBarOfTheRating)
{
    struct Bar {
        const char *size;
        double mm2;
    };
    struct Case {
        Unit unit;
        Bar bar;
        int rail_m;
    };
    // 160 kVA 231 A, 250 kVA 361 A, 400 kVA 577 A, 630 kVA 909 A; DIN 43671 (bare): 20 x 5
    // 274 A, 30 x 5 379 A, 40 x 10 715 A, 60 x 10 985 A.
    const Unit u160{160, 4, 2350}, u250{250, 4, 3250}, u400{400, 4, 4600}, u630{630, 4, 6500};
    const Bar b160{"20 x 5", 100}, b250{"30 x 5", 150}, b400{"40 x 10", 400}, b630{"60 x 10", 600};
    const Case cases[] = {
        {u160, b160, 0}, {u160, b160, 5}, {u160, b160, 20}, {u250, b250, 0}, {u250, b250, 5}, {u250, b250, 20},
        {u400, b400, 0}, {u400, b400, 5}, {u400, b400, 20}, {u630, b630, 0}, {u630, b630, 5}, {u630, b630, 20},
    };
    constexpr double rho_cu_20 = 1 / 58.0; // Ω·mm²/m
    constexpr double x_bar = 0.15e-3;      // Ω/m
    model::DataModel &m = model::data_model();
    double ik_0m = 0, ik_min_0m = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.unit.kva)) + " kVA, " + c.bar.size + " mm, " + std::to_string(c.rail_m) + " m");
        station(c.unit, 10000, 500, 250);
        m.rail.impedantiekorrektie = true;
        m.rail.rail_lengte = c.rail_m;
        ASSERT_TRUE(run());
        ASSERT_TRUE(user->messages().empty()) << user->messages().front().line1.toStdString();

        const double x_t = z_unit(c.unit).imag() * c.unit.kva * 1000 / (400.0 * 400);
        const double k_t = 0.95 * cmax / (1 + 0.6 * x_t);
        const std::complex<double> z_bar{rho_cu_20 / c.bar.mm2 * c.rail_m, x_bar * c.rail_m};
        const std::complex<double> z_k = z_net(10000, 500, cmax) + z_unit(c.unit) * k_t + z_route_koud() + z_bar;
        const double ik = cmax * 400 / (sqrt3 * std::abs(z_k));
        const double kappa = kappa_iec(z_k.real() / z_k.imag());
        const double ip = kappa * sqrt2 * ik;
        const double ith = ik * std::sqrt(m_factor(kappa) + 1);

        EXPECT_GE(m.rail.Ik, ik);
        EXPECT_GE(m.rail.Ip, ip);
        ASSERT_TRUE(station_resultaat().Ith.has_value());
        EXPECT_GE(*station_resultaat().Ith, ith);
        // Above IEC's by no more than the network and the bar the station leaves out.
        EXPECT_LE(m.rail.Ik / ik, std::abs(z_k) / std::abs(z_k - z_net(10000, 500, cmax) - z_bar) + 1e-9);
        // The busbar's length lowers the smallest current only.
        if (c.rail_m == 0) {
            ik_0m = m.rail.Ik;
            ik_min_0m = m.rail.Ik_min;
        } else {
            EXPECT_NEAR(m.rail.Ik, ik_0m, 1e-9 * ik_0m);
            EXPECT_LT(m.rail.Ik_min, ik_min_0m);
        }
    }
}

// IEC 60909-0 (6): with the correction on, K_T scales the transformer's R and X only, not the
// transformer zuded in series with it.
TEST_F(StationBusbar, ImpedanceCorrectionScalesTheTransformer)
{
    model::DataModel &m = model::data_model();
    const Unit unit{630, 4, 4600};
    station(unit, 10000, 500, 250);
    ASSERT_TRUE(run());
    const double ik_plain = m.rail.Ik;
    m.rail.impedantiekorrektie = true;
    ASSERT_TRUE(run());
    const double x_t = z_unit(unit).imag() * 630e3 / (400.0 * 400);
    const double k_t = 0.95 * cmax / (1 + 0.6 * x_t);
    const std::complex<double> z_zuded = z_route_koud();
    EXPECT_NEAR(ik_plain, cmax * 400 / (sqrt3 * std::abs(z_unit(unit) + z_zuded)), 1e-6);
    EXPECT_NEAR(m.rail.Ik, cmax * 400 / (sqrt3 * std::abs(z_unit(unit) * k_t + z_zuded)), 1e-6);
    EXPECT_NEAR(model::project_globals().r_MS_trafo_generator_MCC_min, z_unit(unit).real() * k_t + z_zuded.real(),
                1e-12);
    EXPECT_TRUE(m.rail.impedantiekorrektie) << "the stored flag keeps its meaning";
}

// The transformer zuded's contacts lie in the busbar's smallest current only: the largest
// leaves the contacts out, as IEC 60909-0 does.
TEST_F(StationBusbar, ContactsOnlyInTheSmallestCurrent)
{
    model::DataModel &m = model::data_model();
    station({630, 4, 4600}, 10000, 500, 250);
    ASSERT_TRUE(run());
    const double ik = m.rail.Ik, ik_min = m.rail.Ik_min;
    m.zlk_trafo.kontaktweerstand = 0.002;  // Ω, about the transformer's own resistance
    ASSERT_TRUE(run());
    EXPECT_NEAR(m.rail.Ik, ik, 1e-9 * ik);
    EXPECT_LT(m.rail.Ik_min, 0.95 * ik_min);
}

// The motors' back-feed with none of the project's motors known: the station adds
// `terugwerking` × the busbar current to Ik and `aanloopstroom_voor_terug_werking` × I × 0.6·√2
// / 2 to ip, as it always has. IEC 60909-0's low-voltage motor group of that current
// (I_LR/I_rM = 5, κ_M = 1.3: I"kM = c·5·I_rM, ip_M = κ_M·√2·I"kM) would be larger; the
// station cannot know it and counts what it knows.
TEST_F(StationBusbar, MotorContributionWithoutKnownMotors)
{
    model::DataModel &m = model::data_model();
    station({1000, 6, 7600}, 10000, 500, 250);
    couple_motor(51, 200); // a feeder, no motor
    ASSERT_TRUE(run());
    const double ik0 = m.rail.Ik, kappa = m.rail.stootfaktor;
    set_globals([](model::DefinitionGlobals &d) {
        d.terugwerking = 1;
        d.aanloopstroom_voor_terug_werking = 5;
    });
    ASSERT_TRUE(m.basis_geg_trafo.incl_terugwerking_en_nauwkeurigheidspanning);
    ASSERT_TRUE(run());
    const double i_rt = m.rail.nom_stroom_rail;
    EXPECT_NEAR(m.rail.Ik - ik0, i_rt, 1e-6);
    EXPECT_NEAR(m.rail.Ip - kappa * sqrt2 * ik0, kappa * sqrt2 * i_rt + 5 * i_rt * 0.6 * sqrt2 / 2, 1e-6);
    // A small motor on the coupled single zuded (below a fifth of the transformers' current)
    // changes nothing: the least stays.
    couple_motor(10, 200);
    ASSERT_TRUE(run());
    EXPECT_NEAR(m.rail.Ik, ik0 + i_rt, 1e-6);
}

// A large motor on the coupled single zuded: 700 A on a 1000 kVA station (1443 A). Its group
// current I"kM = 1.10·5·700 = 3850 A goes into Ik in place of the transformers' current, and
// ip is never below IEC's κ·√2·I"k,network + κ_M·√2·I"kM (the station keeps its convention of
// the network's κ on the whole Ik and its fixed motor term on top, which lies above IEC's).
// Behind a frequency converter the same motor feeds no fault.
TEST_F(StationBusbar, MotorContributionOfALargeKnownMotor)
{
    model::DataModel &m = model::data_model();
    station({1000, 6, 7600}, 10000, 500, 250);
    couple_motor(40, 700);
    ASSERT_TRUE(run());
    const double ik0 = m.rail.Ik, kappa = m.rail.stootfaktor;
    set_globals([](model::DefinitionGlobals &d) {
        d.terugwerking = 1;
        d.aanloopstroom_voor_terug_werking = 5;
    });
    couple_motor(10, 700);
    ASSERT_TRUE(run());
    const double i_rt = m.rail.nom_stroom_rail;
    const double ik_m_iec = cmax * 5 * 700;
    ASSERT_GT(ik_m_iec, i_rt);
    EXPECT_NEAR(m.rail.Ik - ik0, ik_m_iec, 1e-6);
    const double ip_iec = kappa * sqrt2 * ik0 + 1.3 * sqrt2 * ik_m_iec;
    EXPECT_GE(m.rail.Ip, ip_iec);
    EXPECT_NEAR(m.rail.Ip, kappa * sqrt2 * (ik0 + ik_m_iec) + 5 * i_rt * 0.6 * sqrt2 / 2, 1e-6);

    couple_motor(40, 700); // a converter in the switchboard
    ASSERT_TRUE(run());
    EXPECT_NEAR(m.rail.Ik, ik0 + i_rt, 1e-6);
}

// Where the network's κ lies below the motor group's 1.3 (a busbar with much resistance), the
// motors' part of ip is κ_M·√2·I"kM all the same.
TEST_F(StationBusbar, MotorPeakAtLeastTheMotorGroups)
{
    model::DataModel &m = model::data_model();
    station({1000, 6, 7600}, 10000, 500, 250);
    ASSERT_TRUE(run());
    set_globals([](model::DefinitionGlobals &d) {
        d.terugwerking = 1;
        d.aanloopstroom_voor_terug_werking = 0;
    });
    couple_motor(10, 700);
    const double ik_m_iec = cmax * 5 * 700;
    // The busbar's Ik carries the motors' I"kM, above the multiple's 1 × the busbar current.
    const RailTerugwerking t = rail_terugwerking(m, m.basis_geg_trafo, m.rail.Ik, motor_terugwerking(m));
    ASSERT_NEAR(t.motoren, ik_m_iec, 1e-6);
    ASSERT_NEAR(t.in_ik, ik_m_iec, 1e-6);
    for (double kappa : {1.0, 1.2}) {
        SCOPED_TRACE(kappa);
        EXPECT_NEAR(kappa * sqrt2 * ik_m_iec + motor_piek(m, kappa, t), 1.3 * sqrt2 * ik_m_iec, 1e-6);
    }
    EXPECT_DOUBLE_EQ(motor_piek(m, 1.8, t), 0);
}

// The transformer side and the generator side in parallel as complex impedances: an open side
// leaves the other; two sides of different R/X do not combine as R ∥ R and X ∥ X.
TEST(StationSides, ParallelAsComplexImpedances)
{
    using Z = std::complex<double>;
    const Z open{open_zijde, open_zijde};
    struct Case {
        Z a, b, expected;
    };
    const Case cases[] = {
        {{0.002, 0.01}, open, {0.002, 0.01}},
        {open, {0.004, 0.03}, {0.004, 0.03}},
        {{0.002, 0.01}, {0.002, 0.01}, {0.001, 0.005}},
        {{0.001, 0.01}, {0.01, 0.001}, Z{0.001, 0.01} * Z{0.01, 0.001} / Z{0.011, 0.011}},
    };
    for (const Case &c : cases) {
        const Z z = parallel_zijden(c.a, c.b);
        EXPECT_NEAR(z.real(), c.expected.real(), 1e-15);
        EXPECT_NEAR(z.imag(), c.expected.imag(), 1e-15);
    }
    // R ∥ R and X ∥ X would give 0.000909 + j0.000909 Ω (|Z| = 0.00129 Ω), a fifth of the true
    // |Z| = 0.00649 Ω.
    EXPECT_NEAR(std::abs(parallel_zijden({0.001, 0.01}, {0.01, 0.001})), 0.00649, 1e-5);
}

// Busbar rows by current: 300 A is the first row, 300.1 A the second; R' and X' per metre.
TEST(StationRail, PerMetreImpedanceByCurrent)
{
    struct Row {
        double i, r_mohm, x_mohm;
    };
    const Row rows[] = {{0, 1.395, 0.46},   {300, 1.395, 0.46}, {300.1, 1.0, 0.4},   {700, 1.0, 0.4},
                        {700.1, 0.06, 0.2}, {980.1, 0.035, 0.13}, {1300, 0.035, 0.13}, {1300.1, 0.02, 0.08}};
    for (const Row &row : rows) {
        const RailPerMeter pm = rail_impedantie_per_meter(row.i);
        EXPECT_NEAR(pm.r * 1000, row.r_mohm, 1e-12) << row.i;
        EXPECT_NEAR(pm.x * 1000, row.x_mohm, 1e-12) << row.i;
    }
}

// No network power given: 250 MVA, written back into both fields; a zero minimum takes the
// maximum's.
TEST_F(StationBusbar, MissingNetworkPowerBecomesItsDefault)
{
    model::DataModel &m = model::data_model();
    station({630, 4, 4600}, 10000, 0, 0);
    ASSERT_TRUE(run());
    EXPECT_EQ(m.rail.netvermogen_mva_max, 250);
    EXPECT_EQ(m.rail.netvermogen_mva_min, 250);
    station({630, 4, 4600}, 10000, 400, 0);
    ASSERT_TRUE(run());
    EXPECT_EQ(m.rail.netvermogen_mva_min, 400);
    EXPECT_NEAR(model::project_globals().x_MS_trafo_generator_MCC_max,
                z_unit({630, 4, 4600}).imag() + z_net(10000, 400, 1.0).imag() + z_route().imag(), 1e-12);
}

// The zuded to the main board: common to the units it stays whole, one per unit it is divided
// by their number like the transformers, by the units in service for the smallest currents:
// with one of two out, the one left and its own zuded; a station that never runs on fewer keeps
// both.
TEST_F(StationBusbar, TransformerZudedInParallel)
{
    model::DataModel &m = model::data_model();
    const Unit unit{1000, 6, 7600};
    for (bool never_fewer : {false, true})
    for (bool per_unit : {false, true}) {
        SCOPED_TRACE(std::string(per_unit ? "a zuded each" : "one zuded") + (never_fewer ? ", never on fewer" : ""));
        station(unit, 10000, 500, 250, 2);
        m.rail.trafovelmo_berekenen_per_een_trafo = per_unit;
        m.rail.bedrijf_met_minder_trafos = never_fewer ? model::nooit_minder_trafos : model::mag_minder_trafos;
        StationWorkingValues w;
        ASSERT_TRUE(bereken_station_voor_velmos(w));
        w.r_trafoverbinding = 0.002;
        w.x_trafoverbinding = 0.001;
        w.r_trafoverbinding_koud = 0.0016;
        w.x_trafoverbinding_koud = 0.001;
        bereken_station_rail(w);
        const double div = per_unit ? 2 : 1;
        EXPECT_NEAR(model::project_globals().r_MS_trafo_generator_MCC_min, z_unit(unit).real() / 2 + 0.0016 / div, 1e-12);
        EXPECT_NEAR(model::project_globals().x_MS_trafo_generator_MCC_min, z_unit(unit).imag() / 2 + 0.001 / div, 1e-12);
        const double in_service = never_fewer ? 2 : 1;
        const double div_min = per_unit ? in_service : 1;
        EXPECT_NEAR(w.r_som_nul, z_unit(unit).real() / in_service + 4 * 0.002 / div_min, 1e-12);
        EXPECT_NEAR(w.x_som_nul, z_unit(unit).imag() / in_service + 4 * 0.001 / div_min, 1e-12);
        EXPECT_NEAR(w.imax_trafo_sec, 1000e3 / (sqrt3 * 400) * (per_unit ? 1 : 2), 1e-6);
    }
}

// Power-factor correction from the installation's cos φ to the target (cos φ 1 included), and
// the capacitors' resonance order h = √(S"k / Q) with S"k = U² / |Z| at the busbar: one 1000 kVA,
// 6 % unit and 300 kvar give h ≈ 7.45 for the transformer alone, 7.16 with the network at its
// smallest power and the transformer zuded.
TEST_F(StationBusbar, PowerFactorCorrectionAndResonance)
{
    model::DataModel &m = model::data_model();
    station({1000, 6, 7600}, 10000, 500, 250);
    m.rail.cosphi_installatie = 0.8;
    m.basis_geg_trafo.cosphi = 0.95;
    const double tan2 = std::sqrt(1 - 0.95 * 0.95) / 0.95;
    m.basis_geg_trafo.kW = 300 / (0.75 - tan2);
    ASSERT_TRUE(run());
    const StationResults &res = station_resultaat();
    ASSERT_TRUE(res.condensator_kvar.has_value());
    EXPECT_NEAR(*res.condensator_kvar, 300, 1e-9);
    EXPECT_NEAR(*res.condensator_stroom, 300e3 / 400 / sqrt3, 1e-9);
    const double z = std::hypot(model::project_globals().r_MS_trafo_generator_MCC_max,
                                model::project_globals().x_MS_trafo_generator_MCC_max);
    EXPECT_NEAR(std::sqrt(400.0 * 400 / std::abs(z_unit({1000, 6, 7600})) / 1000 / 300), 7.45, 0.01);
    // With the network at its smallest power and the sized transformer zuded in series.
    EXPECT_NEAR(std::sqrt(400.0 * 400 / z / 1000 / 300), 7.16, 0.01);
    EXPECT_EQ(res.resonantie_orde, 7);

    // A target of cos φ 1 is kept through the run and compensates fully: Q = P · tan φ1 (0.75 P
    // for cos φ1 0.8); it was turned into 0.99, which left 0.142 P uncompensated.
    m.basis_geg_trafo.kW = 400;
    for (double target : {1.0, 0.9995}) {
        m.basis_geg_trafo.cosphi = target;
        ASSERT_TRUE(run());
        EXPECT_EQ(m.basis_geg_trafo.cosphi, target);
        ASSERT_TRUE(station_resultaat().condensator_kvar.has_value()) << target;
        EXPECT_NEAR(*station_resultaat().condensator_kvar, 400 * (0.75 - std::sqrt(1 - target * target) / target), 1e-9);
    }
    // An installation already at cos φ 1 needs none.
    m.rail.cosphi_installatie = 1;
    m.basis_geg_trafo.cosphi = 1;
    ASSERT_TRUE(run());
    EXPECT_NEAR(*station_resultaat().condensator_kvar, 0, 1e-12);
    EXPECT_FALSE(station_resultaat().resonantie_orde.has_value());
}

// The busbar's other values: the transformers' voltage drop, the simultaneous current from the
// station's kW, the primary current per unit, the voltage on the neutral and the neutral
// grounding resistor's rule of thumb.
TEST_F(StationBusbar, VoltageDropCurrentsAndNeutral)
{
    model::DataModel &m = model::data_model();
    const Unit unit{1000, 6, 7600};
    station(unit, 10000, 500, 250, 2);
    common_zuded_of_two_units();
    m.zlk_trafo.nul = 1;
    m.basis_geg_trafo.cosphi = 0.9;
    m.basis_geg_trafo.kW = 1200;
    ASSERT_TRUE(run());
    const StationResults &res = station_resultaat();
    const double i = 2 * 1000e3 / (sqrt3 * 400);
    const std::complex<double> z = z_unit(unit) / 2.0;
    ASSERT_TRUE(res.du_tot_en_met_trafo.has_value());
    EXPECT_NEAR(*res.du_tot_en_met_trafo, sqrt3 * i * (z.real() * 0.9 + z.imag() * std::sqrt(1 - 0.81)) / 400 * 100,
                1e-9);
    EXPECT_NEAR(*res.gelijktijdige_stroom, 1200e3 / (sqrt3 * 400 * 0.9), 1e-9);
    EXPECT_DOUBLE_EQ(*res.imax_trafo_prim_per_trafo, std::nearbyint(i * 400 / 10000 / 2));
    EXPECT_TRUE(res.u_nul.has_value());
    const double du_trafo = *res.du_tot_en_met_trafo;

    // The medium-voltage part in use adds the network's drop at its design current.
    model::project_globals().trafoform_MS_is_actief = 1;
    m.basis_geg_MS.nom_stroom = 50;
    m.basis_geg_MS.cosphi = 0.9;
    StationWorkingValues w;
    ASSERT_TRUE(bereken_station_voor_velmos(w));
    bereken_station_rail(w);
    EXPECT_NEAR(*res.du_tot_en_met_trafo - du_trafo,
                sqrt3 * 50 * (w.r_net_max * 0.9 + w.x_net_max * std::sqrt(1 - 0.81)) / 10000 * 100, 1e-9);

    // The resistor's rule of thumb at 400 V: 2000 kVA × 0.5 / 1000 + 0.5 = 1.5, shown as the
    // whole number nearest 2.0; without the medium-voltage part there is no resistor.
    m.rail.NGR = 1;
    m.rail.kVA_trafo = 2000;
    ASSERT_TRUE(bereken_station_voor_velmos(w));
    EXPECT_EQ(station_resultaat().ngr_laadstroom, 2);
    model::project_globals().trafoform_MS_is_actief = 0;
    reset_ms_resultaat();
    ASSERT_TRUE(bereken_station_voor_velmos(w));
    EXPECT_EQ(m.rail.NGR, 0);
    EXPECT_FALSE(station_resultaat().ngr_laadstroom.has_value());
}

} // namespace
} // namespace velmo::transformer::fixtures
