// Stations with generators: one generator's calculation, the busbar's short-circuit values with
// the generators' contribution against hand calculations at 400 V (cmax 1.10 as the shipped
// data set it), and the emergency generators kept out of the busbar and sub-distributor
// currents.
#include "generator_station_fixture.h"

#include "engineering/generator_impedance.h"
#include "engineering/supply_topology.h"
#include "model/velmotype.h"
#include "model/conductor_tables.h"
#include "model/velmotypen.h"
#include "model/supply_choice.h"
#include "support/iec60228.h"
#include "services/catalogue.h"
#include "transformer/bereken_transformator.h"
#include "transformer/generator_calculation.h"
#include "transformer/station_results.h"
#include "model/veiligheidtype_lookup.h"
#include "transformer/transformer_selectivity.h"
#include "sizing/device_services.h"
#include "sizing/rating_rank.h"
#include "model/program_state.h"
#include "support/wrapped_report.h"
#include "support/station_generator.h"
#include "support/station_states.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace velmo::transformer::fixtures {
namespace {

constexpr double gen_sqrt3 = 1.7320508075688772;


// A PV inverter of 100 kVA at 400 V whose fault current is 120 % of its rated current (the
// shipped value): the source is taken at 1.05 U, nearly resistive (R/X 19), as an impedance of
// that magnitude.
TEST_F(GeneratorStation, PvSourceImpedanceFromItsRatedCurrent)
{
    model::DataModel &m = model::data_model();
    generator(1, 100, 0);
    m.rail.Generator_is_pv[1] = true;
    ASSERT_DOUBLE_EQ(m.rail.PV_kortsluitvermogen_pertentage, 120);
    StationWorkingValues w;
    w.u_trafo_c = 420;
    init_generator_voor_berekening_trafomodule(w);
    ASSERT_TRUE(berekenen_generator(1, 0, 0, w));
    expect_no_messages();
    EXPECT_NEAR(w.i_gen_kva[1], 144.3, 0.05);
    EXPECT_NEAR(m.basis_geg_generator[1].nom_stroom, w.i_gen_kva[1], 1e-9);
    EXPECT_EQ(m.schakeling_generator[1].circuit, 60);
    // The chain is the source plus its zuded at 20 °C; Z = 1.05 U / (√3 · 1.2 In) = 1.400 Ω, split
    // so that |R + jX| = Z: X = Z/√(1 + 19²) = 0.0736 Ω, R = 19·X = 1.3981 Ω.
    const double r = w.r_gen[1] - w.r_genverbinding_koud[1], x = w.x_gen[1] - w.x_genverbinding_koud[1];
    EXPECT_NEAR(std::hypot(r, x), 420 / (gen_sqrt3 * w.i_gen_kva[1] * 1.2), 1e-9);
    EXPECT_NEAR(std::hypot(r, x), 1.400, 0.0005);
    EXPECT_NEAR(r, 1.3981, 0.0005);
    EXPECT_NEAR(x, 0.0736, 0.0005);
    EXPECT_NEAR(w.r_genverbinding[1], m.zlk_generator[1].zlk_R, 1e-9);
    EXPECT_NEAR(w.r_genverbinding_koud[1], z_zuded_koud(1).real(), 1e-12);
}

// A device on the primary side of a step-up of ratio 2: the device and zuded carry twice the
// rated current at the busbar, and the chain is referred to the busbar by the square of the
// ratio, the step-up in series.
TEST_F(GeneratorStation, StepUpOnTheBusbarSideOfTheDevice)
{
    model::DataModel &m = model::data_model();
    generator(1, 250, 12);
    model::lijst5 &s = m.schakeling_generator[1];
    s.stepup.kVA = 250;
    s.stepup.overzet = 2;
    s.stepup.bevlgng_is_prim_op_stepup = true;
    s.stepup.keuze_RX_opgegeven = true;
    s.stepup.R_stepup = 0.0005;
    s.stepup.X_stepup = 0.002;
    // The chain is the subject here, not the zuded's short-circuit check.
    m.basis_geg_generator[1].doeGeenKortsluitberekening = true;
    StationWorkingValues w;
    w.u_trafo_c = 420;
    // No transformer side: the zuded is checked against the generator's own source.
    w.r_trafo = w.x_trafo = trafo_impedantie_maximaal;
    init_generator_voor_berekening_trafomodule(w);
    ASSERT_TRUE(berekenen_generator(1, 0, 0, w));
    expect_no_messages();
    EXPECT_NEAR(m.basis_geg_generator[1].nom_stroom, 2 * w.i_gen_kva[1], 1e-9);
    const std::complex<double> z = z_generator(1);
    EXPECT_NEAR(w.r_gen[1], (z.real() + w.r_genverbinding_koud[1]) * 4 + s.stepup.R_stepup, 1e-12);
    EXPECT_NEAR(w.x_gen[1], (z.imag() + w.x_genverbinding_koud[1]) * 4 + s.stepup.X_stepup, 1e-12);
    // The device's set-up is as it was.
    EXPECT_DOUBLE_EQ(s.stepup.overzet, 2);
    EXPECT_TRUE(s.stepup.bevlgng_is_prim_op_stepup);
}

// A busbar fed by one 500 kVA generator (x"d 12 %) only, against IEC 60909-0 (I"k3 = c·Un /
// (√3·|K_G·Z_G + Z_L|), K_G = c / (1 + x"d·sin φ_rG) = 0.980). One intended difference: R/X
// from the generator's power (0.089 at 400 kW) where IEC takes R_Gf = 0.15·X"d below 1 kV,
// which puts the station's current a few tenths of a per cent above IEC's.
TEST_F(GeneratorStation, GeneratorOnlyBusbarAgainstIec60909)
{
    model::DataModel &m = model::data_model();
    zonder_trafo();
    generator(1, 500, 12);
    ASSERT_TRUE(run());
    expect_no_messages();
    const std::complex<double> z_g = z_generator(1);
    EXPECT_NEAR(z_g.real() / z_g.imag(), 0.0888, 0.0005);
    // The zuded at 20 °C, as IEC 60909-0 takes it for the largest current.
    const std::complex<double> z_k = z_g + z_zuded_koud(1);
    EXPECT_NEAR(m.rail.Ik, cmax * 400 / (gen_sqrt3 * std::abs(z_k)), 1e-6);

    const double xd = m.basis_geg_generator[1].generatorXd;
    const double k_g = cmax / (1 + 0.12 * 0.6);
    EXPECT_NEAR(z_g.imag(), k_g * xd, 1e-12);
    const std::complex<double> z_iec = k_g * std::complex<double>{0.15 * xd, xd} + z_zuded_koud(1);
    const double ik_iec = cmax * 400 / (gen_sqrt3 * std::abs(z_iec));
    EXPECT_GE(m.rail.Ik / ik_iec, 1.0);
    EXPECT_LE(m.rail.Ik / ik_iec, 1.01);

    // The source of coupled circuits is the generator side alone; the busbar current is the
    // generator's.
    const model::ProjectGlobals &g = model::project_globals();
    EXPECT_NEAR(g.r_MS_trafo_generator_MCC_min, z_k.real(), 1e-9);
    EXPECT_NEAR(g.x_MS_trafo_generator_MCC_min, z_k.imag(), 1e-9);
    EXPECT_NEAR(m.rail.nom_stroom_rail, 500e3 / (gen_sqrt3 * 400), 1e-6);
    const StationResults &res = station_resultaat();
    EXPECT_TRUE(res.generatoren_berekend);
    EXPECT_FALSE(res.generatoren[1].doorsnede.isEmpty());
    ASSERT_TRUE(res.Ip.has_value());
    // κ from the generator's own small R/X (about 1.74), not from the power factor's 1.33
    // (about 1.04).
    EXPECT_GT(*res.Ip, 1.6 * 1.4142 * m.rail.Ik);
}

// A 200 kVA set (x"d 12 %) alone on the busbar, its rated current IrG = 200 kVA / (√3·400 V) =
// 288.7 A. A fault cleared after the subtransient decay sees its sustained current Ik = λ·IrG
// (IEC 60909-0): 3 × IrG = 866 A where the set's data give no λ, the one entered where they do.
// As the smallest current at its terminals (here phase to earth, with c_min 0.95) it stands
// before the loop as the half loop h = c_min·U0 / (2·λ·IrG), at the set's own R/X; the set's
// smallest current at its zuded's end is c_min·U0 / (2·|h + Z_zuded|), and so is the busbar's
// (IEC 60909-0's (2·Z1 + Z0)/6 with the set's Z1 = 2h, its Z0 = Z1 and the zuded's 4·Z_zuded),
// the zuded at θe.
// Where λ·IrG lies above the subtransient current (λ = 10 here) the subtransient one holds.
TEST_F(GeneratorStation, AGeneratorsSmallestCurrentIsItsSustainedOne)
{
    model::DataModel &m = model::data_model();
    const model::ProjectGlobals &g = model::project_globals();
    zonder_trafo();
    generator(1, 200, 12);
    const double u0 = 400 / gen_sqrt3, i_rg = 200e3 / (gen_sqrt3 * 400);
    ASSERT_NEAR(i_rg, 288.68, 0.01);
    const struct {
        double lambda;  // 0: none entered
        double taken;
    } cases[] = {{0, 3.0}, {2.8, 2.8}, {10, 10}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lambda);
        m.basis_geg_generator[1].generator_lambda = c.lambda;
        ASSERT_TRUE(run());
        expect_no_messages();
        const model::lijst1 &b = m.basis_geg_generator[1];
        // Its 185 mm² zuded's skin effect by the type's own resistivity lies within 5e-4 of its
        // resistance by IEC 60228's (1 µΩ here).
        const std::complex<double> z_g = z_generator(1), z_k = z_eind(m.zlk_generator[1]);
        const double tol_r = 1e-6;
        const double h = 0.95 * u0 / (2 * c.taken * i_rg);
        const std::complex<double> sustained = z_g / std::abs(z_g) * h;
        const double ik_sustained = 0.95 * u0 / (2 * std::abs(sustained + z_k));
        const double ik_subtransient = 0.95 * u0 / (2 * std::abs(z_g + z_k));
        const double expected = std::min(ik_sustained, ik_subtransient);
        EXPECT_NEAR(b.kortsluitstroom_min, expected, 1e-5 * expected);
        // The busbar's loop (2·Z1 + Z0)/6 = Z1/2 + Z_zuded: c_min·U0 / |Z1 + 2·Z_zuded|.
        const double busbar = std::min(0.95 * u0 / std::abs(2.0 * sustained + 2.0 * z_k),
                                       0.95 * u0 / std::abs(z_g + 2.0 * z_k));
        EXPECT_NEAR(m.rail.Ik_min, busbar, 1e-5 * busbar);
        // The largest currents stay the subtransient ones, the zuded at 20 °C.
        EXPECT_NEAR(m.rail.Ik, cmax * u0 / std::abs(z_g + z_zuded_koud(1)), 1e-6);
        if (c.lambda < 5) {
            EXPECT_LT(ik_sustained, ik_subtransient);
            // A coupled circuit's smallest currents take the set's sustained source as Z1 = 2h.
            EXPECT_NEAR(g.r_MS_trafo_generator_MCC_max, (2.0 * sustained + z_k).real(), tol_r);
            EXPECT_NEAR(g.x_MS_trafo_generator_MCC_max, (2.0 * sustained + z_k).imag(), 1e-9);
        } else {
            EXPECT_GT(ik_sustained, ik_subtransient);
            EXPECT_NEAR(g.r_MS_trafo_generator_MCC_max, (z_g + z_k).real(), tol_r);
        }
    }
    // At 1.8 × IrG (519.6 A) the set cannot trip its 315 A breaker's release at 2 In (756 A with
    // its tolerance) within 5 s: the run stops and says so, where the subtransient current
    // (about 1100 A) let it pass.
    user->set_failure_handler([](const QString &) {});
    m.basis_geg_generator[1].generator_lambda = 1.8;
    EXPECT_FALSE(run());
    bool told = false;
    for (const auto &msg : user->messages())
        told = told || msg.line1.contains(QStringLiteral("it sustains only 519 A at its terminals"));
    EXPECT_TRUE(told);
    user->clear_records();
    // At 3 × IrG the set's terminals see 866 A; behind its 10 m zuded a little less.
    m.basis_geg_generator[1].generator_lambda = 0;
    ASSERT_TRUE(run());
    EXPECT_LT(m.basis_geg_generator[1].kortsluitstroom_min, 3 * i_rg);
    EXPECT_GT(m.basis_geg_generator[1].kortsluitstroom_min, 0.9 * 3 * i_rg);
    // The report names the value taken.
    const QStringList texts = station_report_texts();
    const auto line_with = [&texts](const QString &part) { return !test::report_from(texts, part).isEmpty(); };
    EXPECT_TRUE(line_with(QStringLiteral("Sustained Ik = lambda x IrG"))) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(line_with(QStringLiteral("[x IrG] with excitation support, no maker's figure: 3")));
    const QStringList sustained = texts.filter(QStringLiteral("Sustained short-circuit current"));
    ASSERT_EQ(sustained.size(), 1);
    EXPECT_TRUE(sustained.front().contains(QStringLiteral(" 866   [A]"))) << sustained.front().toStdString();
}

// Two 100 kVA sets (x"d 12 %, λ 3) as an island. It is fed by the sets that may feed alone, at the
// smallest running set: one set (the first of equal ones) whether neither or one is grid-parallel
// only. Its busbar minimum is c_min·U0/|2·Zs + 2·Z_zuded|, Zs that of its sustained
// 3·IrG = 3 · 100 kVA / (√3 · 400 V) = 433 A: below the 580 A a gG 100 needs within 5 s
// (IEC 60269-1 Table 3), where both sets summed gave 866 A. With both grid-parallel only nothing may
// feed the island: the run is refused, saying so.
TEST_F(GeneratorStation, AnIslandRunsOnTheSetsThatMayFeedAloneAndIsRefusedWithoutOne)
{
    model::DataModel &m = model::data_model();
    zonder_trafo();
    generator(1, 100, 12);
    generator(2, 100, 12);
    const double u0 = 400 / gen_sqrt3, i_rg = 100e3 / (gen_sqrt3 * 400);
    const struct {
        bool grid_parallel_1, grid_parallel_2;
        int alone; // 0: refused
    } cases[] = {{false, false, 1}, {true, false, 2}, {false, true, 1}, {true, true, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.grid_parallel_1 << c.grid_parallel_2);
        m.basis_geg_generator[1].generator_netparallel = c.grid_parallel_1;
        m.basis_geg_generator[2].generator_netparallel = c.grid_parallel_2;
        user->clear_records();
        if (c.alone == 0)
            user->answer_message(platform::ResultFirst, QStringLiteral("may feed the installation alone"));
        const bool ok = run();
        if (c.alone == 0) {
            EXPECT_FALSE(ok);
            ASSERT_EQ(user->messages().size(), 1u);
            EXPECT_TRUE(user->messages().front().line1.contains(
                QStringLiteral("none of its generators (G1 (100 kVA) + G2 (100 kVA)) may feed the installation alone")))
                << user->messages().front().line1.toStdString();
            EXPECT_TRUE(user->messages().front().line2.contains(QStringLiteral("clear 'Grid-parallel only'")));
            continue;
        }
        ASSERT_TRUE(ok);
        expect_no_messages();
        const std::complex<double> z_g = z_generator(c.alone), z_k = z_eind(m.zlk_generator[c.alone]);
        const std::complex<double> sustained = z_g / std::abs(z_g) * (0.95 * u0 / (2 * 3 * i_rg));
        const double busbar = std::min(0.95 * u0 / std::abs(2.0 * sustained + 2.0 * z_k),
                                       0.95 * u0 / std::abs(z_g + 2.0 * z_k));
        EXPECT_NEAR(m.rail.Ik_min, busbar, 1e-6 * busbar);
        EXPECT_LT(m.rail.Ik_min, 580);
        const model::OperatingState *island = model::station_states().find(model::StateKind::generators_alone);
        ASSERT_NE(island, nullptr);
        EXPECT_EQ(island->running, std::vector<int>{c.alone});
        EXPECT_NEAR(island->sustained, 3 * i_rg, 1e-6);
    }
}

// A 200 kVA set (x"d 12 %) alone, its breaker fully selective with the coupled single zuded's gG
// fuse, its magnetic release at 2 In. The set's own smallest fault current at its terminals is
// its sustained 3·IrG = 866 A; a breaker of rating In trips within the zuded's 5 s from 2·In
// with the release's +20 % tolerance, 2.4·In: 315 A (756 A) is tripped, the next ratings are
// not. Full selectivity with a gG 100, 160 or 250 fuse would need a breaker that does not trip
// at once at the fuse's fault current, far above that: no rating is both. The station keeps
// the largest rating the set's current trips, says "not selective with" the zuded plainly, and
// goes on to size the set's zuded (which that breaker protects).
TEST_F(GeneratorStation, AnIslandKeepsTheLargestBreakerItsSetTripsWhereSelectivityNeedsMore)
{
    model::DataModel &m = model::data_model();
    zonder_trafo();
    generator(1, 200, 12);
    model::lijst5 &s = m.schakeling_generator[1];
    s.selektiviteit = selectiviteit_volledig;
    ASSERT_TRUE(model::is_automaat(s));
    model::program_state().trafomodule_verbonden_afgaand = true;
    model::lijst1 &feeder = m.basis_geg_afgaand;
    feeder.Unet = 400;
    feeder.fasen_is_3 = true;
    feeder.acdc_is_ac = true;
    feeder.nom_stroom = 90;
    m.zlk_afgaand.lengte = 20;
    ASSERT_TRUE(model::is_zekering(m.schakeling_afgaand));
    const double i_rg = 200e3 / (gen_sqrt3 * 400);
    user->set_failure_handler([](const QString &) {});
    for (const double fuse : {100.0, 160.0, 250.0}) {
        SCOPED_TRACE(fuse);
        user->clear_records();
        m.schakeling_afgaand.zekering = fuse;
        ASSERT_TRUE(run());
        EXPECT_TRUE(station_resultaat().generatoren_berekend);
        const double kept = s.zekering;
        EXPECT_LE(2.4 * kept, 3 * i_rg + 1e-6);
        // The next rating up is not tripped by the set's current.
        model::lijst5 d = s;
        const int count = sizing::haal_beveiliging_aantal_uit_range(d);
        double next = 0;
        for (int r = 1; r <= count && next == 0; ++r)
            if (const double z = sizing::haal_zekering_uit_range(r, d); z > kept + 0.0001)
                next = z;
        ASSERT_GT(next, 0);
        EXPECT_GT(2.4 * next, 3 * i_rg);
        EXPECT_EQ(kept, 315);
        EXPECT_EQ(station_resultaat().generatoren[1].fusekriterium,
                  QStringLiteral(" not selective with module single zuded"));
        int told = 0;
        for (const auto &msg : user->messages())
            told += msg.line1 == QStringLiteral("The device of generator 1 (315 A) is not selective with module single zuded.")
                    && msg.line2.contains(QStringLiteral("(866 A)")) ? 1 : 0;
        EXPECT_EQ(told, 1) << (user->messages().empty() ? std::string() : user->messages().front().line1.toStdString());
        EXPECT_EQ(told, int(user->messages().size())) << "no other message: the run goes on";
        EXPECT_GT(m.zlk_generator[1].doorsnedenr, 0);
    }
    // The texts in Dutch and German.
    for (const int taal : {0, 2}) {
        services::taal = taal;
        user->clear_records();
        ASSERT_TRUE(run());
        EXPECT_TRUE(station_resultaat().generatoren[1].fusekriterium.startsWith(
            taal == 0 ? QStringLiteral(" niet selectief met ") : QStringLiteral(" nicht selektiv mit ")))
            << station_resultaat().generatoren[1].fusekriterium.toStdString();
    }
}

// The peak of a generator island's busbar is IEC 60909-0's, i_p = κ·√2·I"k with κ = 1.02 +
// 0.98·e^(−3R/X) of the set's chain (the motors' back-feed is off here), and no run tells of a
// peak factor of 1 or less: sets of 100 to 1000 kVA, x"d 10 to 20 %. The program's R/X of a set
// lies below IEC's R_G = 0.15·X"d, so its κ is at least the one at IEC's own R/X.
TEST_F(GeneratorStation, AnIslandsPeakIsIecsWithoutAPeakFactorError)
{
    model::DataModel &m = model::data_model();
    zonder_trafo();
    const struct {
        int kva;
        double xd;
    } cases[] = {{100, 20}, {200, 12}, {500, 12}, {1000, 10}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kva);
        generator(1, c.kva, c.xd);
        // The set's breaker and zuded are not the subject.
        m.basis_geg_generator[1].doeGeenKortsluitberekening = true;
        ASSERT_TRUE(run());
        expect_no_messages();
        const std::complex<double> z = z_generator(1) + z_zuded_koud(1);
        const double kappa = 1.02 + 0.98 * std::exp(-3 * z.real() / z.imag());
        ASSERT_TRUE(station_resultaat().Ip.has_value());
        EXPECT_NEAR(*station_resultaat().Ip, kappa * std::sqrt(2.0) * m.rail.Ik, 1e-6 * m.rail.Ik);
        const double xd = m.basis_geg_generator[1].generatorXd;
        const double k_g = z_generator(1).imag() / xd;
        const std::complex<double> z_iec = k_g * std::complex<double>{0.15 * xd, xd} + z_zuded_koud(1);
        const double kappa_iec = 1.02 + 0.98 * std::exp(-3 * z_iec.real() / z_iec.imag());
        EXPECT_GE(kappa, kappa_iec);
    }
}

// Transformer and two generators in parallel: the source impedance is the complex parallel of
// the transformer side and each generator chain, and the busbar current is the sum of the
// contributions.
TEST_F(GeneratorStation, TransformerAndGeneratorsInParallel)
{
    model::DataModel &m = model::data_model();
    generator(1, 500, 12);
    generator(2, 250, 15);
    // The motors' back-feed of the busbar current enters once, not with each side.
    set_globals([](model::DefinitionGlobals &g) { g.terugwerking = 1; });
    m.basis_geg_trafo.incl_terugwerking_en_nauwkeurigheidspanning = true;
    ASSERT_TRUE(run());
    expect_no_messages();
    // The transformer side of the largest currents: its zuded at 20 °C, without contacts and
    // device.
    const std::complex<double> z_t = z_unit({630, 4, 4600}) + z_route_koud();
    const std::complex<double> z_g1 = z_generator(1) + z_zuded_koud(1), z_g2 = z_generator(2) + z_zuded_koud(2);
    const std::complex<double> z_gen = 1.0 / (1.0 / z_g1 + 1.0 / z_g2);
    const std::complex<double> z_par = 1.0 / (1.0 / z_t + 1.0 / z_gen);
    const model::ProjectGlobals &g = model::project_globals();
    EXPECT_NEAR(g.r_MS_trafo_generator_MCC_min, z_par.real(), 1e-9);
    EXPECT_NEAR(g.x_MS_trafo_generator_MCC_min, z_par.imag(), 1e-9);
    // Kept as R + jX, the generators' R/X stays near theirs (about 0.1), far from the 1.33 of
    // a split by the power factor.
    EXPECT_LT(z_gen.real() / z_gen.imag(), 0.2);
    // The smallest currents take the transformer side alone, the generators need not run
    // (IEC 60909-0): its Z1 with the network at its smallest power, and its phase-to-earth
    // share (2·Z1 + Z0)/3, the transformer's Z0 its Z1 and its zuded a phase with a return of
    // its impedance (Z0 = 4·Z1), the network only in Z1.
    const std::complex<double> z1_t = z_unit({630, 4, 4600}) + z_route() + z_net(10000, 250, 1.0);
    EXPECT_NEAR(g.r_MS_trafo_generator_MCC_max, z1_t.real(), 1e-9);
    EXPECT_NEAR(g.x_MS_trafo_generator_MCC_max, z1_t.imag(), 1e-9);
    const std::complex<double> z0_t = z_unit({630, 4, 4600}) + 4.0 * z_route();
    const std::complex<double> z_lus = (2.0 * z1_t + z0_t) / 3.0;
    EXPECT_NEAR(g.r_MS_trafo_generator_MCC_lus, z_lus.real(), 1e-9);
    EXPECT_NEAR(g.x_MS_trafo_generator_MCC_lus, z_lus.imag(), 1e-9);
    // The busbar's R/X is that of its whole source, the generators with the transformer.
    const std::complex<double> z1 = 1.0 / (1.0 / z1_t + 1.0 / z_gen);
    EXPECT_NEAR(station_resultaat().RX.value_or(0), z1.real() / z1.imag(), 1e-9);

    const double ik = cmax * 400 / gen_sqrt3 * (1 / std::abs(z_t) + 1 / std::abs(z_gen));
    const double terug = m.rail.nom_stroom_rail;
    EXPECT_NEAR(m.rail.Ik, ik + terug, 1e-6);
    EXPECT_NEAR(m.rail.Iktrafo, cmax * 400 / (gen_sqrt3 * std::abs(z_t)) + terug, 1e-6);
    // Each generator's own largest current at its zuded's end.
    EXPECT_NEAR(m.basis_geg_generator[2].kortsluitstroom_max, cmax * 400 / (gen_sqrt3 * std::abs(z_g2)), 1e-6);
}

// Two units, each with a zuded of its own, and a 500 kVA set on the busbar: into a fault at one
// unit's end of its zuded the busbar feeds back the other unit and the set (IEC 60909-0, every
// source that may feed it; an emergency set too, as the busbar's largest current takes it). By
// hand c·U/(√3·|(Z_network + Z_unit) ∥ Z_set + Z_zuded|) within 5 %, the other zudeds left out;
// without the set, one unit's current.
TEST_F(GeneratorStation, AUnitsOwnZudedCarriesTheBackFeedOfTheOtherUnitAndTheGenerators)
{
    model::DataModel &m = model::data_model();
    m.rail.rail_lengte = 0;
    station({630, 4, 4600}, 10000, 500, 250, 2);
    m.rail.trafovelmo_berekenen_per_een_trafo = true;
    const auto hand = [&](bool met_set) {
        const std::complex<double> units = z_net(10000, 500, cmax) + z_unit({630, 4, 4600});
        const std::complex<double> z_zuded(m.zlk_trafo.zlk_R, m.zlk_trafo.zlk_XL);
        const std::complex<double> bron = met_set ? 1.0 / (1.0 / units + 1.0 / z_generator(1)) : units;
        return cmax * 400 / (gen_sqrt3 * std::abs(bron + z_zuded));
    };
    ASSERT_TRUE(run());
    EXPECT_NEAR(m.basis_geg_trafo.kortsluitstroom_max, hand(false), 0.05 * hand(false));
    for (const bool nood : {false, true}) {
        SCOPED_TRACE(nood ? "an emergency set" : "a set in parallel");
        generator(1, 500, 12);
        m.rail.generator_is_emergency[1] = nood;
        ASSERT_TRUE(run());
        EXPECT_NEAR(m.basis_geg_trafo.kortsluitstroom_max, hand(true), 0.05 * hand(true));
        EXPECT_GT(hand(true), 1.2 * hand(false));
    }
}

// A circuit coupled to the station keeps the transformers' source for its smallest fault current
// on the transformers, with or without generators on the busbar; its largest current takes the
// generators too. With generators it is checked on the generators alone as well: their source is
// handed on beside the transformers', and the busbar's smallest current is the smaller of the
// two operations (a 500 kVA set's sustained 3·IrG = 2165 A beside the 630 kVA unit's).
TEST_F(GeneratorStation, GeneratorsLeaveTheTransformersSourceOfCoupledCircuitsAndAddTheirOwn)
{
    const model::ProjectGlobals &g = model::project_globals();
    ASSERT_TRUE(run());
    const std::array<double, 6> zonder{g.r_MS_trafo_generator_MCC_max, g.x_MS_trafo_generator_MCC_max,
                                       g.r_MS_trafo_generator_MCC_lus, g.x_MS_trafo_generator_MCC_lus,
                                       g.r_MS_trafo_generator_MCC_min, g.x_MS_trafo_generator_MCC_min};
    const double ik_min_zonder = model::data_model().rail.Ik_min;
    for (const bool nood : {false, true}) {
        SCOPED_TRACE(nood ? "an emergency generator" : "a generator in parallel");
        generator(1, 500, 12);
        model::data_model().rail.generator_is_emergency[1] = nood;
        ASSERT_TRUE(run());
        EXPECT_NEAR(g.r_MS_trafo_generator_MCC_max, zonder[0], 1e-12);
        EXPECT_NEAR(g.x_MS_trafo_generator_MCC_max, zonder[1], 1e-12);
        EXPECT_NEAR(g.r_MS_trafo_generator_MCC_lus, zonder[2], 1e-12);
        EXPECT_NEAR(g.x_MS_trafo_generator_MCC_lus, zonder[3], 1e-12);
        EXPECT_LT(std::hypot(g.r_MS_trafo_generator_MCC_min, g.x_MS_trafo_generator_MCC_min),
                  0.8 * std::hypot(zonder[4], zonder[5]));
        const double ik_min_set = model::data_model().basis_geg_generator[1].kortsluitstroom_min;
        EXPECT_LT(ik_min_set, ik_min_zonder);
        EXPECT_NEAR(model::data_model().rail.Ik_min, ik_min_set, 1e-6 * ik_min_set);
        EXPECT_GT(std::hypot(test::generators_alone().z_smallest.real(), test::generators_alone().z_smallest.imag()), 0);
        EXPECT_GT(std::hypot(test::generators_alone().z_loop.real(), test::generators_alone().z_loop.imag()), 0);
    }
    // Without generators there is no second operation.
    model::data_model().rail.kVA_generator[1] = 0;
    ASSERT_TRUE(run());
    EXPECT_NEAR(model::data_model().rail.Ik_min, ik_min_zonder, 1e-6 * ik_min_zonder);
    EXPECT_EQ(test::generators_alone().z_smallest.real(), 0);
    EXPECT_EQ(test::generators_alone().z_loop.imag(), 0);
}

// Two equal 250 kVA sets beside the 630 kVA unit. The generators-alone operation takes the
// smallest set that runs alone, one set unless the user states both: one set alone sustains
// 3·IrG = 3 × 360.8 = 1082.5 A at its terminals, so the busbar's smallest current on it lies just
// below that (its 10 m zuded in the loop), where both sets summed gave about twice. The report
// names the set and that current; a grid-parallel set is left out, and with no set that may feed
// alone the report says the check is left out.
TEST_F(GeneratorStation, TheGeneratorsAloneRunAtTheSmallestSetThatMayFeedAlone)
{
    model::DataModel &m = model::data_model();
    generator(1, 250, 12);
    generator(2, 250, 12);
    const double i_rg = 250e3 / (gen_sqrt3 * 400);
    ASSERT_NEAR(3 * i_rg, 1082.5, 0.1);
    const auto alleen = [] { return *station_resultaat().Ik_min_generatoren_alleen; };
    const auto line_with = [](const QString &part) { return test::report_from(station_report_texts(), part); };
    ASSERT_TRUE(run());
    ASSERT_TRUE(station_resultaat().Ik_min_generatoren_alleen);
    EXPECT_LT(alleen(), 3 * i_rg);
    EXPECT_GT(alleen(), 0.9 * 3 * i_rg);
    EXPECT_EQ(station_resultaat().generatoren_alleen_set, std::vector<int>{1});
    EXPECT_TRUE(line_with(QStringLiteral("Smallest running set, generators alone")).contains(QStringLiteral("G1 (250 kVA)")));
    EXPECT_FALSE(line_with(QStringLiteral("Busbar Ik min on the generators alone")).isEmpty());
    const double een = alleen();

    // Both stated as the smallest running set: twice the current, near enough.
    for (const int i : {1, 2})
        m.basis_geg_generator[i].generator_in_kleinste_set = true;
    ASSERT_TRUE(run());
    EXPECT_NEAR(alleen(), 2 * een, 0.05 * een);
    EXPECT_TRUE(line_with(QStringLiteral("Smallest running set, generators alone"))
                    .contains(QStringLiteral("G1 (250 kVA) + G2 (250 kVA)")));

    // The first grid-parallel: the second alone, whatever was ticked.
    m.basis_geg_generator[1].generator_netparallel = true;
    ASSERT_TRUE(run());
    EXPECT_EQ(station_resultaat().generatoren_alleen_set, std::vector<int>{2});
    EXPECT_NEAR(alleen(), een, 1e-6 * een);

    // Both grid-parallel: no generators-alone operation, said in the report.
    m.basis_geg_generator[2].generator_netparallel = true;
    ASSERT_TRUE(run());
    EXPECT_TRUE(station_resultaat().generatoren_alleen_weggelaten);
    EXPECT_FALSE(station_resultaat().Ik_min_generatoren_alleen);
    EXPECT_EQ(test::generators_alone().z_smallest.real(), 0);
    EXPECT_FALSE(line_with(QStringLiteral("the check on the generators alone is left out")).isEmpty());
}

// A 250 kVA set alone on the busbar with its breaker as a New gives it. The set sustains
// 3·IrG = 1082.5 A at its terminals; its 400 A breaker at the New's magnetic release needs far
// more within the zuded's 5 s. One question proposes the largest release the set trips: 2 × In,
// from 2 × 400 A with the release's +20 % tolerance, 960 A. Taken, the station is calculated;
// declined, the run stops as before, and the question is not asked twice in one run.
TEST_F(GeneratorStation, ABreakerTheSetCannotTripGetsOneProposalOfTheSettingThatCan)
{
    model::DataModel &m = model::data_model();
    const double shipped = m.schakeling_generator[1].magnetische_instelling;
    zonder_trafo();
    generator(1, 250, 12);
    m.schakeling_generator[1].magnetische_instelling = shipped;
    ASSERT_GT(shipped, 2.4);
    {
        user->answer_message(platform::ResultFirst, QStringLiteral("Set its magnetic release to 2.0 x In (it then switches off from 960 A)?"));
        EXPECT_TRUE(run());
        user.verify_done();
        EXPECT_EQ(m.schakeling_generator[1].magnetische_instelling, 2);
        EXPECT_EQ(m.schakeling_generator[1].zekering, 400);
        ASSERT_EQ(user->messages().size(), 1u);
        EXPECT_TRUE(user->messages().front().line1.contains(
            QStringLiteral("The 400 A breaker of generator 1 needs 2052 A to switch off within 5.0 s")));
    }
    user->clear_records();
    m.schakeling_generator[1].magnetische_instelling = shipped;
    user->set_failure_handler([](const QString &) {});
    user->answer_message(platform::ResultSecond, QStringLiteral("the generator sustains 1082 A"));
    EXPECT_FALSE(run());
    EXPECT_EQ(m.schakeling_generator[1].magnetische_instelling, shipped);
    // Asked once; the stop that follows names the setting declined.
    int asked = 0, stopped = 0;
    for (const auto &msg : user->messages()) {
        asked += msg.key == QStringLiteral("transformer.generator_calculation.magneet_voorstel");
        stopped += msg.key == QStringLiteral("transformer.generator_calculation.eigen_stroom_te_klein")
                   && msg.line2.startsWith(QStringLiteral("Set its magnetic release to 2.0 x In or lower"));
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(stopped, 1);

    // A set whose excitation support is not stated is taken at the top of the makers' x_d sat,
    // 3.5: it sustains λmin·IrG = 360.8 / 3.5 = 103.1 A. No release trips on that, and the run
    // stops telling what the set would need.
    user->clear_records();
    m.basis_geg_generator[1].generator_bekrachtiging_opgegeven = false;
    user->answer_message(platform::ResultFirst, QStringLiteral("sustains only 103 A at its terminals (lambda = 0.29"));
    EXPECT_FALSE(run());
    user.verify_done();
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_TRUE(user->messages().front().line2.startsWith(QStringLiteral("No device for the set's current")));
}

// The single-core arrangement is printed for a single-core zuded at any generator present; it
// was looked for at the first generator only.
TEST_F(GeneratorStation, ASingleCoreZudedAtAnyGeneratorBringsItsArrangementPage)
{
    struct Case {
        const char *name;
        int single_core;  // the generator slot whose zuded is single-core
        bool page;
    };
    const Case cases[] = {{"the first generator", 1, true},
                          {"the second generator", 2, true},
                          {"a slot without a generator", 3, false}};
    model::DataModel &m = model::data_model();
    // The shipped generator and transformer zudeds are single-core; all but the one of a case
    // get a multi-core type of the same operating temperature.
    const int single_core_type = m.zlk_generator[1].velmotype_volgnr;
    ASSERT_EQ(model::velmotypen()[single_core_type].enkeladerig, 1);
    int multi_core_type = 0;
    for (int row = 9; row <= model::velmotypen_aantal && multi_core_type == 0; ++row)
        if (model::velmotypen()[row].enkeladerig == 0
            && model::velmotypen()[row].velmomaxbedrijfstemp == model::velmotypen()[single_core_type].velmomaxbedrijfstemp)
            multi_core_type = row;
    ASSERT_GT(multi_core_type, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        generator(1, 500, 12);
        generator(2, 250, 15);
        for (int k = 1; k <= model::max_generator; ++k) {
            m.zlk_generator[k].velmotype_volgnr = k == c.single_core ? single_core_type : multi_core_type;
            m.zlk_generator[k].een_aderig = k == c.single_core;
        }
        m.zlk_trafo.velmotype_volgnr = multi_core_type;
        m.zlk_trafo.een_aderig = false;
        ASSERT_TRUE(run());
        ASSERT_EQ(m.zlk_generator[c.single_core].een_aderig, true) << "the run keeps the single-core zuded";
        ASSERT_FALSE(m.zlk_trafo.een_aderig);
        const QStringList texts = station_report_texts();
        EXPECT_EQ(texts.filter(QStringLiteral("Configuration single-core")).size(), c.page ? 1 : 0)
            << texts.join(u'\n').toStdString();
    }
}

// A generator typed below an empty slot moves up with its own zuded, device and kind, not its
// size onto the empty slot's records: a 250 kVA set on a 100 m zuded typed in slot 2 below an
// empty slot 1 that holds a 10 m zuded is the same set on its 100 m zuded in slot 1, as if typed
// there: the busbar's largest current and the set's own are those of that layout.
TEST_F(GeneratorStation, AGeneratorMovedUpKeepsItsOwnZuded)
{
    model::DataModel &m = model::data_model();
    zonder_trafo();
    const auto run_with = [&](int slot) {
        for (int k = 1; k <= model::max_generator; ++k) {
            generator(k, 250, 15);
            m.rail.kVA_generator[k] = 0;
            m.rail.generator_is_emergency[k] = true;
        }
        m.rail.kVA_generator[slot] = 250;
        m.zlk_generator[slot].lengte = 100;
        m.rail.generator_is_emergency[slot] = false;
        EXPECT_TRUE(run());
        expect_no_messages();
    };
    run_with(1);
    const double ik = m.rail.Ik, ik_gen = m.basis_geg_generator[1].kortsluitstroom_max;
    ASSERT_GT(ik, 0);
    run_with(2);
    ASSERT_GT(m.rail.kVA_generator[1], 0);
    EXPECT_EQ(m.rail.kVA_generator[2], 0);
    EXPECT_EQ(m.zlk_generator[1].lengte, 100);
    EXPECT_FALSE(m.rail.generator_is_emergency[1]);
    EXPECT_NEAR(m.rail.Ik, ik, 1e-9 * ik);
    EXPECT_NEAR(m.basis_geg_generator[1].kortsluitstroom_max, ik_gen, 1e-9 * ik_gen);
}

// An empty slot between generators loses none of them. The run moves a generator up one slot only,
// so sizes typed in slots 1 and 4 stand in 1 and 3 with 2 empty, and one typed in slot 3 stands
// in 2 with 1 empty. Every slot holds the same 250 kVA set (x"d 15 %), so the slot a size lands
// in changes nothing but its number: the busbar's largest and smallest currents and its current
// are those of the same sets in the first slots, and the generator in the later slot is
// calculated as its counterpart there is. By hand: the busbar current is the rated currents'
// sum, S / (√3·400 V), and without the transformer the largest current c·U / (√3·|Z|), Z the
// generator chains in parallel.
TEST_F(GeneratorStation, AnEmptySlotBetweenGeneratorsLosesNone)
{
    struct Case {
        const char *name;
        std::array<int, 6> typed, reference;
        std::vector<int> present;  // the slots holding a generator after the run
        int reference_slot;        // the counterpart of the last of them in the reference
    };
    const Case cases[] = {
        {"slots 1 and 3, slot 2 empty", {250, 0, 0, 250, 0, 0}, {250, 250, 0, 0, 0, 0}, {1, 3}, 2},
        {"slot 2 alone, slot 1 empty", {0, 0, 250, 0, 0, 0}, {250, 0, 0, 0, 0, 0}, {2}, 1},
    };
    model::DataModel &m = model::data_model();
    struct Busbar {
        double ik, ik_min, stroom, i_gen, ik_gen;
    };
    const auto run_with = [&](const std::array<int, 6> &kva, int slot) {
        for (int k = 1; k <= model::max_generator; ++k) {
            generator(k, 250, 15);
            m.rail.kVA_generator[k] = kva[std::size_t(k - 1)];
        }
        EXPECT_TRUE(run());
        expect_no_messages();
        const model::lijst1 &g = m.basis_geg_generator[slot];
        return Busbar{m.rail.Ik, m.rail.Ik_min, m.rail.nom_stroom_rail, g.nom_stroom, g.kortsluitstroom_max};
    };
    for (const bool trafo : {true, false}) {
        model::project_globals().trafoform_trafo_is_actief = trafo ? 1 : 0;
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (trafo ? ", with the transformer" : ", generators alone"));
            const Busbar ref = run_with(c.reference, c.reference_slot);
            ASSERT_GT(ref.i_gen, 0);
            ASSERT_GT(ref.ik_gen, 0);
            const int slot = c.present.back();
            const Busbar gap = run_with(c.typed, slot);
            for (int k = 1; k <= model::max_generator; ++k)
                ASSERT_EQ(m.rail.kVA_generator[k] > 0, std::count(c.present.begin(), c.present.end(), k) == 1)
                    << "slot " << k;
            const double s_kva = (trafo ? 630 : 0) + 250.0 * double(c.present.size());
            EXPECT_NEAR(gap.stroom, s_kva * 1000 / (gen_sqrt3 * 400), 1e-6);
            if (!trafo) {
                std::complex<double> y{0, 0};
                for (const int k : c.present)
                    y += 1.0 / (z_generator(k) + z_zuded_koud(k));
                EXPECT_NEAR(gap.ik, cmax * 400 * std::abs(y) / gen_sqrt3, 1e-6);
            }
            EXPECT_NEAR(gap.ik, ref.ik, 1e-9 * ref.ik);
            EXPECT_NEAR(gap.ik_min, ref.ik_min, 1e-9 * ref.ik_min);
            EXPECT_NEAR(gap.stroom, ref.stroom, 1e-9 * ref.stroom);
            EXPECT_NEAR(gap.i_gen, ref.i_gen, 1e-9 * ref.i_gen);
            EXPECT_NEAR(gap.ik_gen, ref.ik_gen, 1e-9 * ref.ik_gen);
        }
    }
}

// The report's contents name the generators by the first one present and count them, also
// when the run leaves one below an empty slot (typed in slot 3, it stands in slot 2).
TEST_F(GeneratorStation, ReportContentsNameTheGeneratorsPresent)
{
    struct Case {
        std::vector<int> typed;
        bool pv;
        const char *entry, *sub_distributor;
    };
    const Case cases[] = {
        {{1}, false, "√  Generator", "-  Generators sub distributor"},
        {{3}, false, "√  Generator", "-  Generators sub distributor"},
        {{3}, true, "√  PV inverter", "-  PV installation sub-distributor"},
        {{3, 4}, false, "√  Generators", "-  Generators sub distributor"},
    };
    model::DataModel &m = model::data_model();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "typed in slot " << c.typed.front() << (c.pv ? ", PV" : ""));
        for (int k = 1; k <= model::max_generator; ++k) {
            generator(k, 250, 15);
            m.rail.kVA_generator[k] = 0;
            m.rail.Generator_is_pv[k] = false;
        }
        for (const int k : c.typed) {
            m.rail.kVA_generator[k] = 250;
            m.rail.Generator_is_pv[k] = c.pv;
        }
        ASSERT_TRUE(run());
        const QStringList texts = station_report_texts();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.entry))) << texts.join(u'\n').toStdString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.sub_distributor)));
    }
}

// An emergency generator does not load the busbar or the sub-distributor zuded, but still feeds
// a short circuit.
TEST_F(GeneratorStation, EmergencyGeneratorKeptOutOfTheCurrents)
{
    model::DataModel &m = model::data_model();
    model::project_globals().trafoform_gensub_is_actief = 1;
    m.zlk_gensub.lengte = 5;
    generator(1, 250, 12);
    generator(2, 400, 12);
    m.rail.generator_is_emergency[2] = true;
    ASSERT_TRUE(run());
    expect_no_messages();
    const double i_trafo = 630e3 / (gen_sqrt3 * 400);
    const double i_g1 = 250e3 / (gen_sqrt3 * 400);
    EXPECT_NEAR(m.rail.nom_stroom_rail, i_trafo + i_g1, 1e-6);
    EXPECT_NEAR(m.basis_geg_gensub.nom_stroom, i_g1, 1e-6);
    EXPECT_FALSE(station_resultaat().gensub.doorsnede.isEmpty());
    // Its supply is the transformer side's current, taken in kA: the fault current at the
    // zuded's end lies below the busbar's.
    EXPECT_GT(m.basis_geg_gensub.kortsluitstroom_max, 0);
    EXPECT_LT(m.basis_geg_gensub.kortsluitstroom_max, m.basis_geg_trafo.kortsluitstroom_max);
    // Both generators feed the fault, through the sub-distributor zuded.
    const std::complex<double> z_gen =
        1.0 / (1.0 / (z_generator(1) + z_zuded_koud(1)) + 1.0 / (z_generator(2) + z_zuded_koud(2)))
        + z_koud(m.zlk_gensub, m.basis_geg_gensub);
    const std::complex<double> z_t = z_unit({630, 4, 4600}) + z_route_koud();
    EXPECT_NEAR(m.rail.Ik, cmax * 400 / gen_sqrt3 * (1 / std::abs(z_t) + 1 / std::abs(z_gen)), 1e-6);
}

// A generator zuded that no size protects against its short circuit stops the run and tells
// why, in every interface language (decided on the criterion, not on its text), and what to
// change, never to switch the check off. The 100 kVA set (x"d 20 %) sustains 3·IrG = 433 A at its
// terminals, which its 160 A breaker's release at 2 In trips (384 A with its tolerance); behind
// 800 m of one zuded no size keeps that.
TEST_F(GeneratorStation, ShortCircuitLengthFailureToldInEveryLanguage)
{
    model::DataModel &m = model::data_model();
    // The engine tells its own part of the failure; only the generator notice is looked for.
    user->set_failure_handler([](const QString &) {});
    zonder_trafo();
    generator(1, 100, 20);
    m.zlk_generator[1].lengte = 800;
    m.zlk_generator[1].dumax = 25;
    set_globals([](model::DefinitionGlobals &g) { g.velmo_parallel_max = 1; });
    for (const int taal : {0, 1, 2}) {
        SCOPED_TRACE(taal);
        services::taal = taal;
        user->clear_records();
        EXPECT_FALSE(run());
        const QString notice =
            services::catalogue_text(u"transformer.generator_calculation.weinig_kortsluitstroom", taal);
        int told = 0;
        for (const auto &msg : user->messages()) {
            told += msg.line1 == notice ? 1 : 0;
            EXPECT_FALSE(msg.key.startsWith(QStringLiteral("sizing.short_circuit_length.suggest"))) << msg.key.toStdString();
            if (msg.key == QStringLiteral("transformer.generator_calculation.weinig_kortsluitstroom")) {
                EXPECT_TRUE(msg.line2.contains(QStringLiteral("x_d sat"))) << msg.line2.toStdString();
            }
        }
        EXPECT_EQ(told, 1);
        EXPECT_EQ(m.zlk_generator[1].kriteriumgrens.i_keuze, 2);
        EXPECT_EQ(m.zlk_trafo.kriteriumgrens.kortsluitlengte_niveau, 999);
    }
}

// A set's zuded enters the station's largest currents at 20 °C (IEC 60909-0), not at the
// operating temperature of its rated current: 500 kVA, x"d 12 %, on 60 m of copper, its
// resistance IEC 60228's at 20 °C. At the zuded's temperature in service the busbar's current
// came out about 0.1 % low.
TEST_F(GeneratorStation, ASetsZudedIsAt20DegreesInTheLargestCurrents)
{
    model::DataModel &m = model::data_model();
    zonder_trafo();
    generator(1, 500, 12);
    m.zlk_generator[1].lengte = 60;
    ASSERT_TRUE(run());
    expect_no_messages();
    const model::lijst2 &k = m.zlk_generator[1];
    const double mm2 = model::conductor_tables().sizes.mm2AWG[k.doorsnedenr];
    ASSERT_TRUE(test::iec60228_cu.count(mm2)) << mm2;
    ASSERT_GT(k.zlk_adertemp, 60) << "a zuded well above 20 °C in service";
    const std::complex<double> zuded_20{test::iec60228_cu.at(mm2) / 1000 * k.lengte / std::max(1, k.parallel), k.zlk_XL};
    const double hand = cmax * 400 / (gen_sqrt3 * std::abs(z_generator(1) + zuded_20));
    const double in_service = cmax * 400 / (gen_sqrt3 * std::abs(z_generator(1) + z_zuded(1)));
    ASSERT_GT(hand / in_service - 1, 5e-4) << "the temperature counts here";
    EXPECT_NEAR(m.rail.Ik / hand, 1, 2e-4);
    EXPECT_NEAR(m.basis_geg_generator[1].kortsluitstroom_max / hand, 1, 2e-4) << "the set's own, at its zuded's end";
}

// A set's zuded and the generator sub-distributor zuded enter the largest currents at 20 °C and
// 50 Hz (IEC 60909-0), whatever the harmonics their load carries, which the drop takes: 250 kVA
// sets (x"d 12 %) as an island, each on 60 m of copper multi-core whose load has 30 %
// harmonics, one alone or two through 30 m of sub-distributor zuded of the same. I"k = cmax·U /
// (√3·|Z|) with Z the set's K_G·Z_G and its zuded, the sets in parallel, and the sub-distributor
// zuded: R20 by IEC 60228, X' the shipped data's. With the reactance the harmonics give, the
// current came out low.
TEST_F(GeneratorStation, TheLargestCurrentsTakeTheSetsZudedsAt50Hz)
{
    model::DataModel &m = model::data_model();
    zonder_trafo();
    for (const bool sub : {false, true}) {
        SCOPED_TRACE(sub ? "two sets through the sub-distributor zuded" : "one set on its zuded");
        model::project_globals().trafoform_gensub_is_actief = sub ? 1 : 0;
        meeraderig_koper(m.zlk_gensub);
        m.zlk_gensub.lengte = 30;
        m.zlk_gensub.harmonischen = 30;
        const int sets = sub ? 2 : 1;
        for (int i = 1; i <= sets; ++i) {
            generator(i, 250, 12);
            meeraderig_koper(m.zlk_generator[i]);
            m.zlk_generator[i].lengte = 60;
            m.zlk_generator[i].harmonischen = 30;
        }
        ASSERT_TRUE(run());
        expect_no_messages();
        const model::lijst2 &k = m.zlk_generator[1];
        const std::complex<double> chain = z_generator(1) + z_koud_50hz(k, k.lengte);
        const std::complex<double> z_sub = sub ? z_koud_50hz(m.zlk_gensub, m.zlk_gensub.lengte) : std::complex<double>{};
        const std::complex<double> z = chain / double(sets) + z_sub;
        const double hand = cmax * 400 / (gen_sqrt3 * std::abs(z));
        const std::complex<double> met_harmonischen{0, k.zlk_XL - z_koud_50hz(k, k.lengte).imag()};
        ASSERT_LT(cmax * 400 / (gen_sqrt3 * std::abs(z + met_harmonischen / double(sets))) / hand - 1, -1e-3)
            << "the harmonics count here";
        // Within the shipped resistivities' rounding of IEC 60228's resistances.
        EXPECT_NEAR(m.rail.Ik / hand, 1, 2e-4);
        EXPECT_NEAR(m.basis_geg_generator[1].kortsluitstroom_max / (cmax * 400 / (gen_sqrt3 * std::abs(chain))), 1, 2e-4)
            << "the set's own, at its zuded's end";
        const model::ProjectGlobals &g = model::project_globals();
        EXPECT_NEAR(g.x_MS_trafo_generator_MCC_min / z.imag(), 1, 1e-9);
    }
}

// Whether a set's zuded is proven against the transformer side, the stronger source on the
// busbar, is decided on that side as the largest currents take it: its zudeds at 20 °C, without
// their contacts and devices (IEC 60909-0). A 415 kVA standby set (x"d 12 %) beside the 630 kVA
// unit behind 2 km of medium-voltage zuded at 10 kV: the set's R = K_G·R_G lies above the
// transformer side's R_Q + R_MV / n² + R_T + R_zuded with the zudeds' R20 by IEC 60228 (times
// 1 + ys at 50 Hz above 150 mm²), below it with the medium-voltage zuded in service and the
// transformer zuded's route as the smallest currents take it (θe, contacts and device), which
// decided before; its zuded is sized on the transformer side's currents.
TEST_F(GeneratorStation, TheStrongerSideIsTheTransformerSideAt20Degrees)
{
    model::DataModel &m = model::data_model();
    model::project_globals().trafoform_MS_is_actief = 1;
    m.zlk_MS.lengte = 2000;
    generator(1, 415, 12);
    geen_eenmalige_meldingen();
    user->set_failure_handler([](const QString &) {});
    ASSERT_TRUE(run());
    const model::lijst2 &ms = m.zlk_MS, &t = m.zlk_trafo;
    const double u2 = (10000 / 400.0) * (10000 / 400.0);
    const double r_t = 4600 * 400.0 * 400 / (630e3 * 630e3);
    const double side_20 = z_net(10000, 500, 1.1).real() + r_koud_50hz(ms, ms.lengte) / u2 + r_t + r_koud_50hz(t, t.lengte);
    const double side_before = z_net(10000, 500, 1.1).real() + ms.zlk_R / u2 + r_t + z_route().real();
    const double r_set = z_generator(1).real();
    ASSERT_GT(r_set, side_20 * 1.01);
    ASSERT_LT(r_set, side_before * 0.99) << "the temperature decides here";
    const model::lijst1 &b = m.basis_geg_generator[1];
    EXPECT_EQ(model::supply_kind(b), model::SupplyKind::currents_in_kA);
    EXPECT_NEAR(b.kortsluitvermogen_voeding_min, m.basis_geg_trafo.kortsluitstroom_min / 1000, 1e-12);
    EXPECT_GE(b.kortsluitvermogen_voeding_max, m.basis_geg_trafo.kortsluitstroom_max / 1000 - 1e-12);
}

// The smallest currents take a set's zuded, and the generator sub-distributor zuded, at θe (IEC
// 60909-0), as a circuit's own loop does, not at the temperature of their rated current: 80 kVA
// sets (x"d 12 %, λ 3) as an island, each on 60 m of copper, the sub-distributor zuded 30 m. The
// running set's sustained 3·IrG = 346 A stands in front as the half loop h = c_min·U0 / (2·3·IrG)
// at the set's R/X; the set's own smallest current at its zuded's end is c_min·U0 / (2·|h + Z_k|),
// the busbar's on the set c_min·U0 / (2·|h + Z_k + Z_sub|) (IEC 60909-0's (2·Z1 + Z0)/6 with the
// set's Z0 = Z1 and the zudeds' 4·Z), and a coupled circuit's smallest currents take 2h + Z_k +
// Z_sub. At the zudeds' temperature in service each came out above these.
TEST_F(GeneratorStation, TheSmallestCurrentsTakeTheSetsZudedsAtTheEndOfFaultTemperature)
{
    model::DataModel &m = model::data_model();
    const model::ProjectGlobals &g = model::project_globals();
    zonder_trafo();
    const double u0 = 400 / gen_sqrt3, i_rg = 80e3 / (gen_sqrt3 * 400);
    for (const bool sub : {false, true}) {
        SCOPED_TRACE(sub ? "two sets through the sub-distributor zuded" : "one set on its zuded");
        model::project_globals().trafoform_gensub_is_actief = sub ? 1 : 0;
        m.zlk_gensub.lengte = 30;
        for (const int i : {1, 2})
            if (sub || i == 1) {
                generator(i, 80, 12);
                m.zlk_generator[i].lengte = 60;
            }
        ASSERT_TRUE(run());
        expect_no_messages();
        ASSERT_EQ(station_resultaat().generatoren_alleen_set, std::vector<int>{1});
        const model::lijst2 &k = m.zlk_generator[1];
        ASSERT_GT(k.zlk_adertemp, 40) << "a zuded well above 20 °C in service";
        const std::complex<double> z_g = z_generator(1), z_k = z_eind(k);
        const std::complex<double> z_sub = sub ? z_eind(m.zlk_gensub) : std::complex<double>{};
        const std::complex<double> in_service =
            z_zuded(1) + (sub ? std::complex<double>{m.zlk_gensub.zlk_R, m.zlk_gensub.zlk_XL} : std::complex<double>{});
        const std::complex<double> h = z_g / std::abs(z_g) * (0.95 * u0 / (2 * 3 * i_rg));
        const double own = 0.95 * u0 / (2 * std::abs(h + z_k));
        const double busbar = 0.95 * u0 / (2 * std::abs(h + z_k + z_sub));
        ASSERT_LT(busbar / (0.95 * u0 / (2 * std::abs(h + in_service))), 1 - 1e-3) << "the temperature counts here";
        // Within the shipped resistivities' rounding of IEC 60228's resistances (some 1e-5).
        EXPECT_NEAR(m.basis_geg_generator[1].kortsluitstroom_min / own, 1, 1e-5);
        EXPECT_NEAR(m.rail.Ik_min / busbar, 1, 1e-5);
        EXPECT_NEAR(g.r_MS_trafo_generator_MCC_max / (2.0 * h + z_k + z_sub).real(), 1, 1e-5);
        EXPECT_NEAR(g.x_MS_trafo_generator_MCC_max, (2.0 * h + z_k + z_sub).imag(), 1e-9);
    }
}


} // namespace
} // namespace velmo::transformer::fixtures
