// The device between a set or a PV inverter and the busbar: a fault on its own side draws what
// every other source drives into the busbar through it (IEC 60364-4-43 434.5.1). That current is
// the breaking capacity it is asked, its zuded withstands it, and window and report print it.
//
// By hand (IEC 60909-0) at 400 V, c_max 1.10 as the shipped data set it: a 630 kVA, 6 %, 6.5 kW
// unit has Z_T = 0.06·400²/630 kVA = 15.238 mΩ, R_T = 6.5 kW·400²/(630 kVA)² = 2.620 mΩ,
// X_T = 15.011 mΩ, x_T = 0.0591, K_T = 0.95·c_max/(1 + 0.6·x_T) = 1.0092 (IEC 60909-0 (12a)); the
// network is left out of the largest currents and the transformer zuded is 1 m (under 0.5 % of
// Z_T). One unit drives I"k = c·U/(√3·K_T·|Z_T|) = 16.5 kA into the busbar, two 33.0 kA.
#include "station_fixture.h"

#include "model/conductor_tables.h"
#include "model/operating_states.h"
#include "services/number_text.h"
#include "transformer/bereken_transformator.h"
#include "transformer/station_results.h"
#include "support/station_generator.h"
#include "support/wrapped_report.h"

#include <cmath>
#include <complex>

namespace velmo::transformer::fixtures {
namespace {

constexpr double duty_sqrt3 = 1.7320508075688772;
constexpr double duty_kriterium_kortsluitlengte = 2;

// A 630 kVA unit's K_T·Z_T at 400 V, by hand.
std::complex<double> unit_630_corrected()
{
    const double s = 630e3, z = 0.06 * 400.0 * 400 / s, r = 6500 * 400.0 * 400 / (s * s);
    const double x = std::sqrt(z * z - r * r);
    const double k_t = 0.95 * cmax / (1 + 0.6 * x * s / (400.0 * 400));
    return k_t * std::complex<double>{r, x};
}

class SourceDeviceDuty : public StationProject {
protected:
    void SetUp() override
    {
        StationProject::SetUp();
        model::project_globals().trafoform_generator_is_actief = 1;
        model::project_globals().trafoform_gensub_is_actief = 0;
        model::DataModel &m = model::data_model();
        for (int i = 1; i <= model::max_generator; ++i) {
            m.rail.kVA_generator[i] = 0;
            m.rail.generator_is_emergency[i] = false;
            m.rail.Generator_is_pv[i] = false;
        }
        m.rail.impedantiekorrektie = true;
        m.rail.trafovelmo_berekenen_per_een_trafo = true;
        m.zlk_trafo.lengte = 1;
        station({630, 6, 6500}, 10000, 500, 250);
        user->set_failure_handler([](const QString &) {});
    }
    // A set of `kva` (x"d 12 %, excitation support, λ 3) or an inverter in slot `i`.
    static void source(int i, int kva, bool pv = false, bool grid_parallel = false)
    {
        test::generator_in_slot(i, kva, 12, grid_parallel, pv);
    }
    static bool calculate() { return bereken_transformator(0, 0, QString(), false, 3, true); }
    static double duty(int i) { return model::data_model().schakeling_generator[i].kortsluitvastheid_automaat; }
};

// One and two units beside a grid-parallel set, a standby set and inverters of 250 and 500 kVA:
// each device is asked what the units drive in, where it was asked nothing (0 kA) or its own
// 3.2 kA. The station hands the state on with its sources.
TEST_F(SourceDeviceDuty, EachDeviceIsAskedWhatTheTransformersDriveIntoItsOwnSide)
{
    model::DataModel &m = model::data_model();
    const struct {
        const char *name;
        int units, kva;
        bool pv, grid_parallel;
        double at_least; // kA
    } cases[] = {
        {"630 kVA + 250 kVA grid-parallel set", 1, 250, false, true, 15.5},
        {"630 kVA + 250 kVA inverter", 1, 250, true, false, 15.5},
        {"630 kVA + 500 kVA inverter", 1, 500, true, false, 15.5},
        {"2 x 630 kVA + 250 kVA standby set", 2, 250, false, false, 30.4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        station({630, 6, 6500}, 10000, 500, 250, c.units);
        source(1, c.kva, c.pv, c.grid_parallel);
        ASSERT_TRUE(calculate());
        const double hand = cmax * 400 / (duty_sqrt3 * std::abs(unit_630_corrected() / double(c.units)));
        EXPECT_GT(hand, c.at_least * 1000);
        EXPECT_LE(duty(1), hand);
        EXPECT_GT(duty(1), 0.99 * hand);
        const model::OperatingState *own = model::station_states().find(model::StateKind::own_side, 1);
        ASSERT_NE(own, nullptr);
        EXPECT_DOUBLE_EQ(own->ik_largest, duty(1));
        EXPECT_EQ(own->transformers, c.units);
        EXPECT_TRUE(own->generators.empty());
        ASSERT_TRUE(station_resultaat().generatoren[1].kortsluitvastheid);
        EXPECT_DOUBLE_EQ(*station_resultaat().generatoren[1].kortsluitvastheid, duty(1));
    }
    // The report prints it at the device, rounded up, beside the set's own current.
    const QString ka = services::double_to_label_naar_boven(duty(1) / 1000, true, 3, 0);
    const QStringList report = station_report_texts();
    const QString at_device = test::report_from(report, QStringLiteral("Breaking capacity (Ics)"));
    EXPECT_TRUE(at_device.contains(QStringLiteral(">=") + ka)) << at_device.toStdString() << " / " << ka.toStdString();
    EXPECT_FALSE(test::report_from(report, QStringLiteral("Other sources, fault on its own side")).isEmpty());
    EXPECT_FALSE(test::report_from(report, QStringLiteral("Its own largest short-circuit current")).isEmpty());
    EXPECT_LT(m.basis_geg_generator[1].kortsluitstroom_max, 0.2 * duty(1)) << "the set's own current";
}

// Two standby sets beside one unit: set 1's device is asked the unit's current and set 2's
// subtransient current together, c·U/(√3·|K_T·Z_T ∥ K_G·Z_G2|) with set 2 at its terminals (its
// zuded left out, on the safe side); K_G = c_max/(1 + x"d·sin φ) with x"d 0.12 and cos φ 0.8
// (IEC 60909-0 (18)), R_G = 0.15·X"d for a set up to 1 kV (IEC 60909-0 3.6.1).
TEST_F(SourceDeviceDuty, AnotherSetAddsItsCurrentToTheBackFeed)
{
    source(1, 250);
    source(2, 400);
    ASSERT_TRUE(calculate());
    const double x_g = 0.12 * 400.0 * 400 / 400e3;
    const std::complex<double> z_g = cmax / (1 + 0.12 * 0.6) * std::complex<double>{0.15 * x_g, x_g};
    const std::complex<double> z_t = unit_630_corrected();
    const double hand = cmax * 400 / (duty_sqrt3 * std::abs(z_t * z_g / (z_t + z_g)));
    EXPECT_NEAR(duty(1) / hand, 1, 0.01);
    const double unit_alone = cmax * 400 / (duty_sqrt3 * std::abs(z_t));
    EXPECT_GT(duty(1), unit_alone + 4500) << "set 2's 5.1 kA";
    const model::OperatingState *own = model::station_states().find(model::StateKind::own_side, 1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->generators, std::vector<int>{2});
}

// The motors the busbar feeds count in every largest current there (IEC 60909-0 3.8), the
// multiple at the shipped 1: 454 kW of direct-on-line motors on the coupled single zuded (800 A
// at 400 V, I_LR/I_rM 5) beside the 630 kVA unit and a 250 kVA grid-parallel set. The busbar sums
// its sources' partial currents, I"kM = c·5·ΣI_rM = 4.4 kA among them where the multiple gave
// once the busbar's current (1270 A); the set's device on its own side is asked the unit's
// current and the motors'; the report says so. Behind a frequency converter the same load feeds
// nothing back.
TEST_F(SourceDeviceDuty, TheMotorsOnTheBusbarFeedEveryLargestCurrentThere)
{
    model::DataModel &m = model::data_model();
    source(1, 250, false, true);
    set_globals([](model::DefinitionGlobals &g) { g.terugwerking = 1; });
    const auto couple = [&](int circuit) {
        model::program_state().trafomodule_verbonden_afgaand = true;
        // The station's devices are not made selective against the zuded's: the currents are the
        // subject.
        m.schakeling_trafo.selektiviteit = 0;
        m.schakeling_generator[1].selektiviteit = 0;
        m.schakeling_afgaand.circuit = circuit;
        m.basis_geg_afgaand.Unet = 400;
        m.basis_geg_afgaand.fasen_is_3 = true;
        m.basis_geg_afgaand.acdc_is_ac = true;
        m.basis_geg_afgaand.nom_stroom = 800;
    };
    couple(40);  // behind a converter in the switchboard
    ASSERT_TRUE(calculate());
    const double busbar_without = m.rail.Ik, set_without = duty(1), rated = m.rail.nom_stroom_rail;
    ASSERT_TRUE(m.basis_geg_trafo.incl_terugwerking_en_nauwkeurigheidspanning);
    ASSERT_GT(rated, 1200);
    EXPECT_FALSE(station_resultaat().motoren_stroom);
    couple(10);  // direct on line
    ASSERT_TRUE(calculate());
    const double motors = cmax * 5 * 800;
    EXPECT_NEAR(m.rail.Ik - busbar_without, motors - rated, 1e-6 * motors);
    const double unit = cmax * 400 / (duty_sqrt3 * std::abs(unit_630_corrected()));
    EXPECT_NEAR(duty(1), unit + motors, 0.01 * (unit + motors));
    // Before, the set's device was asked the unit's current and the multiple once the
    // transformer's rated current, 630 kVA/(√3·400 V) = 909 A.
    const double i_transformer = 630e3 / (duty_sqrt3 * 400);
    EXPECT_NEAR(set_without, unit + i_transformer, 0.01 * unit);
    EXPECT_NEAR(duty(1) - set_without, motors - i_transformer, 1e-6 * motors);
    ASSERT_TRUE(station_resultaat().motoren_stroom && station_resultaat().motoren_ik);
    EXPECT_NEAR(*station_resultaat().motoren_stroom, 800, 1e-6);
    EXPECT_NEAR(*station_resultaat().motoren_ik, motors, 1e-6 * motors);
    const QStringList report = station_report_texts();
    EXPECT_FALSE(test::report_from(report, QStringLiteral("of which motors (IEC 60909-0 3.8)")).isEmpty());
    EXPECT_FALSE(test::report_from(report, QStringLiteral("motors at the bus bar, ΣI_rM")).isEmpty());
}

// An emergency set runs on its change-over switch, never beside the units: its device keeps its
// own current.
TEST_F(SourceDeviceDuty, AnEmergencySetKeepsItsOwnCurrent)
{
    source(1, 250);
    model::data_model().rail.generator_is_emergency[1] = true;
    ASSERT_TRUE(calculate());
    EXPECT_GT(duty(1), 0);
    EXPECT_LT(duty(1), 5000);
    EXPECT_EQ(model::station_states().find(model::StateKind::own_side, 1), nullptr);
}

// A 10 kVA inverter's 16 A device at the unit's 16.5 kA: its zuded is now proven on that current,
// which sets its size, where it was sized on its load alone (as it still is with its
// short-circuit check switched off).
TEST_F(SourceDeviceDuty, AnInvertersZudedWithstandsTheBackFeed)
{
    model::DataModel &m = model::data_model();
    source(1, 10, true);
    m.basis_geg_generator[1].doeGeenKortsluitberekening = true;
    ASSERT_TRUE(calculate());
    const int on_its_load = m.zlk_generator[1].doorsnedenr;
    EXPECT_GT(duty(1), 15500) << "asked of the device all the same";
    m.basis_geg_generator[1].doeGeenKortsluitberekening = false;
    ASSERT_TRUE(calculate());
    EXPECT_GT(duty(1), 15500);
    EXPECT_EQ(m.zlk_generator[1].kriteriumgrens.i_keuze, duty_kriterium_kortsluitlengte);
    EXPECT_GT(m.zlk_generator[1].doorsnedenr, on_its_load);
}

} // namespace
} // namespace velmo::transformer::fixtures
