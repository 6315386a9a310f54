// A trunk coupled to a station of two 630 kVA units, each with its own transformer zuded and
// breaker, calculated from the trunk window's Calculate with the shipped data, with and without
// a standby or a grid-parallel set and with the shipped motors' back-feed, and an island of the
// set alone. Each branch is a circuit the station feeds through the segments in front of it: its
// largest currents come from the station's strongest state (both units and the set in parallel),
// its smallest from its weakest (one unit out; the set alone at its sustained current where it may
// feed alone), as IEC 60909-0 gives them by hand, not from the transformer record's currents (a
// unit's zuded's, about half the busbar's) as a supply given in kA.
//
// By hand at 400 V, cmax 1.10, cmin 0.95 (IEC 60909-0 Table 1 as the shipped data set it):
// - a unit: Z_T = uk·U²/S_rT, R_T = P_k·U²/S_rT², K_T = 0.95·cmax/(1 + 0.6·x_T) (IEC 60909-0 (12a));
// - the set: X"d = x"d·U²/S_rG, K_G = cmax/(1 + x"d·sin φ_rG) (IEC 60909-0 (18)), its R/X as the
//   set's data hold it; on its own it sustains λ·I_rG (λ 3, excitation support), an impedance of
//   cmin·U/(√3·λ·I_rG) at the angle of Z"G;
// - the conductors by IEC 60228's R at 20 °C for the largest currents and at θe, the insulation's
//   end-of-fault temperature, with 0.004 1/K for the smallest; their reactance IEC 60909-0's
//   X' = ω·μ0/2π·(1/4 + ln(d/r)) for four touching XLPE cores (below), 1.1 times it for single
//   cores; each phase with a protective earth of its size (Z0 = 4·Z_L);
// - I"k3 max = cmax·U/(√3·|Z|), I"k1 min = √3·cmin·U/|2·Z1 + Z0|, the Dyn units' Z0 their Z1 and
//   the network behind their delta; the set's Z0 its Z1.
// The program's conventions that remain: the largest currents leave the network and the busbar
// out (on their safe side); the smallest keep the branch breaker's, the feed breaker's and the
// connections' resistances (under 2 mΩ in the loop here); the back-feed option adds once the
// current of the circuit itself to its largest.
#include "trunk/keeping_printer.h"
#include "trunk/trunk_fixture.h"

#include "engineering/k_factor.h"
#include "engineering/transformer_coupling.h"
#include "engineering/zuded_type_row.h"
#include "model/definition_globals.h"
#include "model/project_globals.h"
#include "model/velmotype.h"
#include "platform/recording_desktop.h"
#include "platform/ui/modal_driver.h"
#include "services/startup_state.h"
#include "sizing/let_through_rule.h"
#include "support/equal_units_station.h"
#include "support/iec60228.h"
#include "support/pdf_text.h"
#include "support/station_generator.h"
#include "transformer/station_results.h"
#include "trunk/trunk_print.h"
#include "trunk/ui/print/trunk_print_driver.h"
#include "trunk/ui/velmou4_form.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <optional>

namespace velmo::trunk::fixtures {
namespace {

using Z = std::complex<double>;

constexpr double sqrt3 = 1.7320508075688772;
constexpr double cmax = 1.10, cmin = 0.95;
constexpr double u_n = 400;
constexpr int branch_count = 4;
constexpr double set_kva = 400;

// A phase conductor's reactance (Ω/m) at 50 Hz in a four-core cable of touching cores, the
// phases at three corners of a square of the core's diameter (d = core·2^(1/6)): the conductor
// solid up to 10 mm², stranded and compacted (fill 0.9) above, under IEC 60502-1's XLPE.
double reactance_per_m(double mm2)
{
    static const std::map<double, double> xlpe_mm = {
        {16, 0.7},  {35, 0.9},  {50, 1.0},  {95, 1.1},  {120, 1.2}, {150, 1.4}, {185, 1.6},
        {240, 1.7}, {300, 1.8}, {400, 2.0}, {500, 2.2}, {630, 2.4}};
    const double r = std::sqrt(mm2 / (mm2 <= 10 ? 1.0 : 0.9) / std::numbers::pi);
    const double d = 2 * (r + xlpe_mm.lower_bound(mm2)->second) * std::pow(2.0, 1.0 / 6);
    return 2 * std::numbers::pi * 50 * 2e-7 * (0.25 + std::log(d / r));
}

// A copper conductor of `zuded`'s kind, of size number `size`, `metres` long in `parallel`
// cables, at `temp` °C.
Z conductor(const model::lijst2 &zuded, int size, double metres, int parallel, double temp)
{
    const double mm2 = model::conductor_tables().sizes.mm2AWG[size];
    EXPECT_TRUE(test::iec60228_cu.count(mm2)) << mm2 << " mm²";
    const double r20 = test::iec60228_cu.count(mm2) ? test::iec60228_cu.at(mm2) : 0;
    const double x = reactance_per_m(mm2) * (zuded.een_aderig ? 1.1 : 1.0);
    const double p = std::max(parallel, 1);
    return Z{r20 * (1 + test::alpha_iec60909 * (temp - 20)) * metres / 1000, x * metres} / p;
}

double theta_e(const model::lijst2 &zuded, int size)
{
    return engineering::kortsluit_eindtemperatuur(engineering::velmotype_of(zuded),
                                                  model::conductor_tables().sizes.mm2AWG[size]);
}

class CoupledTrunkBranches : public TrunkProject {
protected:
    void SetUp() override
    {
        TrunkProject::SetUp();
        model::DataModel &m = model::data_model();
        // Two 630 kVA, 4 %, 6.5 kW units, each with its own transformer zuded (the New's 10 m) and
        // breaker, behind a 10 kV network of 500 MVA (250 MVA at its smallest, R/X 0.1).
        test::two_630_kva_units_on_10_kv();
        m.basis_geg_trafo.Unet = 400;
        m.schakeling_trafo.limiterend = 0;
        model::project_globals().trafoform_trafo_is_actief = 1;
        // Four 30 kW branches of 15 m on segments of 20 m, each behind a device of its own.
        branches(branch_count, 30, 20, 15);
        drie_fasen_400();
    }
    void TearDown() override
    {
        engineering::do_verbonden_afzetten(4, model::SupplyKind::currents_in_kA, 0);
        release_velmou4_form();
        services::install_report_printer(previous_printer_);
        model::reset_project_globals();
        TrunkProject::TearDown();
    }
    // What feeds the busbar: the two units or none (an island), a set (x"d 12 %, λ 3, 10 m
    // zuded) that may feed alone or runs grid-parallel only, or no set.
    enum class Set { none, standby, grid_parallel };
    struct Busbar {
        bool units = true;
        Set set = Set::none;
    };
    // The station as `busbar` has it; the motors' back-feed counted as the shipped data count
    // it, or not at all.
    static void station(Busbar busbar, bool motors)
    {
        model::DataModel &m = model::data_model();
        model::project_globals().trafoform_trafo_is_actief = busbar.units ? 1 : 0;
        model::project_globals().trafoform_generator_is_actief = busbar.set != Set::none ? 1 : 0;
        if (busbar.set != Set::none) {
            test::one_generator(int(set_kva));
            m.basis_geg_generator[1].generator_netparallel = busbar.set == Set::grid_parallel;
        }
        for (model::lijst1 *b : {&m.basis_geg_trafo, &basis(), &takken()})
            b->incl_terugwerking_en_nauwkeurigheidspanning = motors;
    }
    // The user couples the trunk and presses Calculate in its window; false when the run stopped.
    static bool calculate_in_the_window()
    {
        engineering::do_verbonden_aanzetten(4, 0);
        // What a run that stops leaves are the run before's figures: none here.
        for (int w = 1; w <= branch_count; ++w)
            trunk().sub_Ik_voedingspunt[w] = trunk().sub_ik_min[w] = 0;
        start_stamvelmo();
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        return platform::click(velmou4_form(), QStringLiteral("B_Calculate")) &&
               trunk().sub_Ik_voedingspunt[branch_count] > 0 && trunk().sub_ik_min[branch_count] > 0;
    }

    // The station's sources by hand, at the busbar.
    struct Sources {
        Z largest;                  // every unit and the set in parallel, the conductors at 20 °C
        Z z1_one_out, z0_one_out;   // one unit out, the network at its smallest power, conductors at θe
        std::optional<Z> set_alone; // the set sustaining λ·I_rG with its zuded at θe, (2·Z1 + Z0)/3,
                                    // where it may feed alone
    };
    static Sources sources(Busbar busbar)
    {
        const model::DataModel &m = model::data_model();
        const double s = 630e3, z_base = u_n * u_n / s;
        const double r_t = 6500 / s * z_base, x_t = std::sqrt(std::pow(0.04 * z_base, 2) - r_t * r_t);
        const double k_t = 0.95 * cmax / (1 + 0.6 * x_t / z_base);
        const Z unit = Z{r_t, x_t} * k_t;
        const model::lijst2 &kt = m.zlk_trafo;
        const Z tz_cold = conductor(kt, kt.doorsnedenr, kt.lengte, kt.parallel, 20);
        const Z tz_hot = conductor(kt, kt.doorsnedenr, kt.lengte, kt.parallel, theta_e(kt, kt.doorsnedenr));
        // The busbar's 5 m by the program's per-metre values above 1300 A, in the smallest only.
        const Z rail = Z{0.02e-3, 0.08e-3} * double(m.rail.rail_lengte);
        const double x_net = 1.0 * 10000.0 * 10000 / 250e6 / (25.0 * 25) / std::sqrt(1.01);
        const Z net{0.1 * x_net, x_net};
        Sources src;
        src.largest = (unit + tz_cold) / 2.0;
        src.z1_one_out = net + unit + tz_hot + rail;
        src.z0_one_out = unit + 4.0 * (tz_hot + rail);
        if (busbar.set != Set::none) {
            const model::lijst1 &g = m.basis_geg_generator[1];
            const double x_d = 0.12 * u_n * u_n / (set_kva * 1000);
            const double k_g = cmax / (1 + 0.12 * 0.6);
            const model::lijst2 &kg = m.zlk_generator[1];
            const Z gz_cold = conductor(kg, kg.doorsnedenr, kg.lengte, kg.parallel, 20);
            const Z gz_hot = conductor(kg, kg.doorsnedenr, kg.lengte, kg.parallel, theta_e(kg, kg.doorsnedenr));
            const Z subtransient = k_g * Z{g.generator_R / g.generator_X * x_d, x_d};
            const Z generator = subtransient + gz_cold;
            src.largest = busbar.units ? src.largest * generator / (src.largest + generator) : generator;
            if (busbar.set == Set::grid_parallel)
                return src;
            const double sustained = 3 * set_kva * 1000 / (sqrt3 * u_n);
            const Z g_s = subtransient / std::abs(subtransient) * (cmin * u_n / (sqrt3 * sustained));
            src.set_alone = g_s + 2.0 * gz_hot;
        }
        return src;
    }

    KeepingPrinter printer_;
    services::ReportPrinter *previous_printer_ = services::install_report_printer(&printer_);
};

// Through the window: every branch point and every branch end against the hand values.
TEST_F(CoupledTrunkBranches, EachBranchTakesTheStationsStrongestAndWeakestStates)
{
    struct Case {
        const char *name;
        Busbar busbar;
        bool motors;
    };
    const Case cases[] = {
        {"2 x 630 kVA", {}, false},
        {"2 x 630 kVA + 400 kVA standby set", {.set = Set::standby}, false},
        {"2 x 630 kVA + 400 kVA standby set, the motors' back-feed", {.set = Set::standby}, true},
        // The set in every largest current, never in the smallest.
        {"2 x 630 kVA + 400 kVA grid-parallel set", {.set = Set::grid_parallel}, false},
        // The set the only source, for both.
        {"island of a 400 kVA set", {.units = false, .set = Set::standby}, false},
    };
    const model::DataModel &m = model::data_model();
    ASSERT_TRUE(m.rail.trafovelmo_berekenen_per_een_trafo) << "a zuded and breaker per unit";
    ASSERT_TRUE(m.rail.impedantiekorrektie);
    ASSERT_EQ(m.zlk_trunk[0].aarde, 1) << "a protective earth of the phase's size";
    ASSERT_EQ(m.zlk_branch[0].aarde, 1);
    ASSERT_GE(model::definition_globals().terugwerking, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        station(c.busbar, c.motors);
        ASSERT_TRUE(calculate_in_the_window());
        ASSERT_TRUE(model::program_state().trafomodule_verbonden_stamvelmo[0]);
        // The transformer record's largest current is a unit's zuded's, about half the busbar's.
        if (c.busbar.units) {
            ASSERT_LT(m.basis_geg_trafo.kortsluitstroom_max, 0.6 * m.rail.Ik);
        }
        const Sources src = sources(c.busbar);
        const model::lijst41 &t = trunk();
        const double terug = c.motors ? model::definition_globals().terugwerking : 0.0;
        Z seg_cold{}, seg_hot{};
        for (int w = 1; w <= branch_count; ++w) {
            SCOPED_TRACE(w);
            const int s = t.main_doorsnedenr[1][w], p = t.main_parallel[1][w];
            seg_cold += conductor(m.zlk_trunk[0], s, t.main_lengte[w], p, 20);
            seg_hot += conductor(m.zlk_trunk[0], s, t.main_lengte[w], p, theta_e(m.zlk_trunk[0], s));
            const int b = t.sub_doorsnedenr[w];
            const Z br_cold = conductor(m.zlk_branch[0], b, t.sub_lengte[w], t.sub_parallel[w], 20);
            const Z br_hot = conductor(m.zlk_branch[0], b, t.sub_lengte[w], t.sub_parallel[w], theta_e(m.zlk_branch[0], b));
            // The branch point, where the branch's device sits, the trunk's current fed back; the
            // branch end, its own.
            const double point_max =
                cmax * u_n / (sqrt3 * std::abs(src.largest + seg_cold)) + terug * t.main_stroom[1];
            const double end_max =
                cmax * u_n / (sqrt3 * std::abs(src.largest + seg_cold + br_cold)) + terug * t.sub_stroom[w];
            EXPECT_NEAR(t.sub_Ik_voedingspunt[w] / point_max, 1, 0.01);
            EXPECT_NEAR(t.sub_ik_max[w] / end_max, 1, 0.01);
            EXPECT_GE(t.sub_ik_max[w], 0.999 * end_max) << "never below the strongest state's";
            // The branch end's smallest: the loop's share of the source once, the cables out and back.
            const Z cables = 2.0 * (seg_hot + br_hot);
            if (src.set_alone) {
                const double set_alone = cmin * u_n / (sqrt3 * std::abs(*src.set_alone + cables));
                EXPECT_NEAR(t.sub_ik_min[w] / set_alone, 1, 0.01);
            } else {
                const double loop = std::abs((2.0 * src.z1_one_out + src.z0_one_out) / 3.0 + cables);
                const double one_out = cmin * u_n / (sqrt3 * loop);
                EXPECT_LE(t.sub_ik_min[w], 1.002 * one_out) << "never above the weakest state's";
                EXPECT_GE(t.sub_ik_min[w], cmin * u_n / (sqrt3 * (loop + 2e-3))) << "the devices' 2 mΩ at most";
            }
        }
        engineering::do_verbonden_afzetten(4, model::SupplyKind::currents_in_kA, 0);
    }
}

// The report of the same trunk with the set and the back-feed prints each branch device's
// breaking capacity for its place, the branch point: at least the strongest state's current
// there, rounded up.
TEST_F(CoupledTrunkBranches, EachBranchDevicesBreakingCapacityIsItsBranchPoints)
{
    station({.set = Set::standby}, true);
    ASSERT_TRUE(calculate_in_the_window());
    ASSERT_TRUE(trunk().subs_met_beveiliging);
    {
        StamvelmoPrintOpdracht job;
        const PrintTrunk printing(job);
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        bool stop = false;
        bereken_stamvelmo(QStringLiteral("2/4"), true, QString(), false, true, false, stop);
        ASSERT_FALSE(stop);
    }
    const Sources src = sources({.set = Set::standby});
    const model::DataModel &m = model::data_model();
    const model::lijst41 &t = trunk();
    Z seg{};
    for (int w = 1; w <= branch_count; ++w) {
        SCOPED_TRACE(w);
        seg += conductor(m.zlk_trunk[0], t.main_doorsnedenr[1][w], t.main_lengte[w], t.main_parallel[1][w], 20);
        const double hand = cmax * u_n / (sqrt3 * std::abs(src.largest + seg)) +
                            model::definition_globals().terugwerking * t.main_stroom[1];
        const QStringList found = printer_.lines.filter(QRegularExpression(
            QStringLiteral("^Breaking capacity \\(Ics\\) branch %1 *:  *>=\\s*([0-9.]+)\\s+\\[kA\\]").arg(w)));
        ASSERT_EQ(found.size(), 1) << printer_.lines.join(QLatin1Char('\n')).toStdString();
        const double ka = QRegularExpression(QStringLiteral(">=\\s*([0-9.]+)")).match(found[0]).captured(1).toDouble();
        EXPECT_GE(ka * 1000, 0.999 * hand) << found[0].toStdString();
        EXPECT_LT(ka * 1000, 1.02 * hand) << found[0].toStdString();
    }
}

// The window's source current is the station's busbar's largest, which the trunk's print gives
// as the current at its feed device and the station window as its busbar's: with the set and the
// motors' back-feed in it, not the sources' impedance alone without the c factor (where the
// window once read 48 kA beside the busbar's 56).
TEST_F(CoupledTrunkBranches, TheWindowsSourceCurrentIsTheBusbarsAsPrinted)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("yard");
    platform::RecordingDesktop desktop;
    platform::Desktop *const previous_desktop = platform::install_desktop(&desktop);
    station({.set = Set::standby}, true);
    ASSERT_TRUE(calculate_in_the_window());
    const QString shown = velmou4_form().find<QLabel>(QStringLiteral("L_Ik_trafomodule"))->text();
    const QRegularExpressionMatch ka = QRegularExpression(QStringLiteral("^Ik max = ([0-9.]+) kA$")).match(shown);
    ASSERT_TRUE(ka.hasMatch()) << shown.toStdString();
    // Never below the strongest state's current without the motors: c_max·U / (√3·|Z|).
    EXPECT_GE(ka.captured(1).toDouble() * 1000, cmax * u_n / (sqrt3 * std::abs(sources({.set = Set::standby}).largest)));
    EXPECT_TRUE(transformer::busbar_kortsluitstroom_tekst().startsWith(QStringLiteral("Ik = ") + ka.captured(1) + QStringLiteral(" / ")))
        << transformer::busbar_kortsluitstroom_tekst().toStdString();
    print_window(velmou4_form(), 1);
    platform::install_desktop(previous_desktop);
    const QString text = test::pdf_text(folder.filePath(QStringLiteral("yard_trunc.pdf")));
    const QRegularExpressionMatch printed = QRegularExpression(QStringLiteral("\\bIk = ([0-9.]+) kA")).match(text);
    ASSERT_TRUE(printed.hasMatch()) << text.toStdString();
    EXPECT_EQ(printed.captured(1).toStdString(), ka.captured(1).toStdString());
    EXPECT_EQ(velmou4_form().find<QLabel>(QStringLiteral("L_Ik_trafomodule"))->text().toStdString(), shown.toStdString());
}

// Four 5 kW branches of 20 m on segments of 2 m, close to the busbar: each branch zuded withstands
// what its device lets through at the strongest state's current where the branch leaves the trunk
// (IEC 60364-4-43 434.5.2, the one rule every zuded's short-circuit step asks), and the size below
// it would not: that current decides the size, where the transformer record's half of it signed
// the size below.
TEST_F(CoupledTrunkBranches, EachBranchZudedWithstandsTheStrongestStatesLetThrough)
{
    station({}, false);
    branches(branch_count, 5, 2, 20);
    ASSERT_TRUE(calculate_in_the_window());
    model::DataModel &m = model::data_model();
    const Sources src = sources({});
    const model::lijst41 &t = trunk();
    Z seg{};
    for (int w = 1; w <= branch_count; ++w) {
        SCOPED_TRACE(w);
        seg += conductor(m.zlk_trunk[0], t.main_doorsnedenr[1][w], t.main_lengte[w], t.main_parallel[1][w], 20);
        const double at_branch_point = cmax * u_n / (sqrt3 * std::abs(src.largest + seg));
        model::lijst2 zuded = m.zlk_branch[0];
        zuded.lengte = t.sub_lengte[w];
        model::lijst5 device = m.schakeling_branch[0];
        device.zekering = t.sub_zekering[w];
        const sizing::DoorlaatVraag vraag{{4, 42, QString()}, zuded, device, m.basis_geg_branch[0], device.tijd_magn_vanaf};
        sizing::DoorlaatToets toets;
        EXPECT_TRUE(sizing::doorlaat_regel_houdt(vraag, t.sub_doorsnedenr[w], t.sub_parallel[w], at_branch_point,
                                                 t.sub_ik_min[w], toets))
            << "k2S2 " << toets.k2s2 << " let-through at " << at_branch_point << " A";
        EXPECT_FALSE(sizing::doorlaat_regel_houdt(vraag, t.sub_doorsnedenr[w] - 1, t.sub_parallel[w], at_branch_point,
                                                  t.sub_ik_min[w], toets))
            << "the size below holds too: the current did not decide";
    }
}

} // namespace
} // namespace velmo::trunk::fixtures

