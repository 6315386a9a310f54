// The maximum and minimum short-circuit currents of a zuded for a candidate size, with a
// conductor impedance computed here from the resistivity of copper, against IEC 60909-0.
#include "engineering/circuit_kind.h"
#include "engineering/k_factor.h"
#include "engineering/zuded_predicates.h"
#include "model/data_model.h"
#include "model/conductor_tables.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "engineering/zuded_type_row.h"
#include "supply_path_fixture.h"
#include "sizing/short_circuit_currents.h"
#include "sizing/supply_path_services.h"
#include "sizing/upstream_impedance.h"

#include <array>
#include <bit>
#include <cmath>
#include <complex>
#include <string>
#include <utility>

namespace velmo::sizing {
namespace {

constexpr double rho_cu = 0.0183, alpha_cu = 0.00393, x_per_m = 0.08e-3;
// IEC 60909-0 Table 1 at low voltage (230/400 V systems with IEC 60038's +10 %).
constexpr double c_max = 1.10, c_min = 0.95;

// θe of IEC 60909-0, the conductor temperature at the end of the fault: the type's
// short-circuit limit (PVC 160 °C, XLPE 250 °C).
double theta_e(const model::lijst2 &zuded, double mm2)
{
    const double t = engineering::kortsluit_eindtemperatuur(engineering::velmotype_of(zuded), mm2);
    EXPECT_TRUE(t == 160 || t == 250) << t;
    return t;
}

// Copper at temperature T over the phase section (earth and neutral as the phase).
double koper_r(double mm2, double length, double temp, int parallel = 1)
{
    return rho_cu * (1 + alpha_cu * (temp - 20)) * length / mm2 / parallel;
}

// The program's convention for a zuded's own connections in its smallest loop, at the size that
// is proven: per connection 0.0015 Ω up to 4.1 mm², 0.00015 Ω up to 20 mm², 0.000015 Ω up to
// 120 mm², aluminium twice that; both ends as the upstream half of the loop (2 / 1.2), shared by
// the conductors in parallel.
double connections_r(double mm2, bool copper, int parallel = 1)
{
    const double one = mm2 <= 4.1 ? 0.0015 : mm2 < 20 ? 0.00015 : mm2 < 120 ? 0.000015 : 0.000001;
    return one * (copper ? 1 : 2) * 2 / 1.2 / parallel;
}

class ShortCircuitCurrents : public velmo::test::SupplyPathProject {
protected:
    void SetUp() override
    {
        SupplyPathProject::SetUp();
        supply_path_services().bepaal_impedantie = [](const engineering::Origin &, int geleider,
                                                      const model::lijst2 &zuded, const model::lijst1 &,
                                                      const ImpedanceQuery &q, double &r, double &x, bool &) {
            const int s = q.size, p = q.parallel;
            const double lengte = q.length, temp = q.temperature;
            if ((geleider == geleider_aarde && zuded.aarde == 0) || (geleider == geleider_nul && zuded.nul == 0)) {
                r = x = 1e37;
                return;
            }
            r = koper_r(model::conductor_tables().sizes.mm2AWG[s], lengte, temp, p);
            x = x_per_m * lengte / p;
        };
        b.Unet = 400;
        b.cosphi = 0.85;
        b.fasen_is_3 = true;
        b.acdc_is_ac = true;
        b.stelsel = 1;
        b.keuze_kortsluitvermogen_voeding = 0;  // the source as an extra impedance, with c
        b.kortsluit_spanningsdaling_voeding = 0;
        for (s.circuit = 1; engineering::is_motor(s) || engineering::is_generator_kw(s); ++s.circuit) {
        }
        s.tijd_magn_vanaf = 0.01;
        s.zekering = 100;
        k.lengte = 100;
        k.aarde = 1;
        k.nul = 0;
        k.velmotype_volgnr = 20;
        for (size = 1; model::conductor_tables().sizes.mm2AWG[size] != 16; ++size) {
        }
        set_globals([](model::DefinitionGlobals &g) {
            g.kortsluiting_is_driefasen_ipv_fasefase = 0;
            g.aanloopstroom_voor_terug_werking = 5;
        });
    }
    void TearDown() override
    {
        reset_supply_path_services();
        model::reset_project_globals();
        SupplyPathProject::TearDown();
    }
    // The circuit device's own resistance, which every minimum loop holds twice (the program's
    // table by rating).
    double device_r() { return supply_path_services().bereken_weerstand_automaat(b, s, true); }
    // Its 16 mm² connections, which the smallest loop holds twice too.
    double contacts_r(int parallel = 1) const { return connections_r(16, engineering::is_koper(k.velmotype_volgnr), parallel); }
    double current(bool maximum, double temp, double t = 0.01, int module = 1, int context = 0)
    {
        KortsluitContext c{module, context, QString(), b, k, k2, s};
        c.gekoppeld = gekoppeld;
        c.r_extra_min = c.r_extra_max = r_src;
        c.x_extra_min = c.x_extra_max = x_src;
        const double i = bereken_kortsluitstroom(c, maximum, size, 1, temp, temp, t);
        lus_r = c.lus_r;
        lus_x = c.lus_x;
        lus_r_zuded = c.lus_r_zuded;
        return i;
    }
    model::lijst1 b;
    model::lijst2 k, k2;
    model::lijst5 s;
    int size = 0;
    double r_src = 0.005, x_src = 0.015;  // source at the busbar, Ω
    bool gekoppeld = false;               // fed by the transformer module
    double lus_r = 0, lus_x = 0, lus_r_zuded = 0;
};

// Minimum current at the end of 100 m of 16 mm² copper with a 16 mm² protective earth in TN
// (line to earth). By hand: loop = phase + earth at θe (IEC 60909-0: the end-of-fault
// temperature, the insulation's short-circuit limit), plus twice an extra impedance given as the
// source (its phase and its return), I = cmin·U0/|loop|. The program's convention on top: the
// device's resistance in both conductors of the loop. Its caller's running temperature (70 °C)
// does not lower it.
TEST_F(ShortCircuitCurrents, MinimumAtTheCableEndInTN)
{
    const double te = theta_e(k, 16);
    const double rc = koper_r(16, 100, te), xc = x_per_m * 100;
    const double loop_r = 2 * rc + 2 * (r_src + device_r() + contacts_r()), loop_x = 2 * xc + 2 * x_src;
    EXPECT_GT(device_r(), 0);
    const double by_hand = c_min * 400 / std::sqrt(3.0) / std::hypot(loop_r, loop_x);
    EXPECT_NEAR(current(false, 70), by_hand, 1e-6 * by_hand);
    EXPECT_NEAR(lus_r, loop_r, 1e-12);
    EXPECT_NEAR(lus_x, loop_x, 1e-12);
    // What heats the zuded's conductors during the fault is the I²R of its own phase and earth,
    // not that of the source and the device upstream.
    EXPECT_NEAR(lus_r_zuded, 2 * rc, 1e-12);
    // The earth-fault current shown is a least current as Ik min is, with c min (IEC 60909-0).
    EXPECT_NEAR(b.kortsluitstroom_foutstroom, by_hand, 1e-6 * by_hand);
    // A least current as Ik min: the load's back-feed is not added to it, and a supply that dips
    // by 20 % during the fault lowers it with Ik min.
    b.incl_terugwerking_en_nauwkeurigheidspanning = true;
    b.nom_stroom = 80;
    b.kortsluit_spanningsdaling_voeding = 20;
    EXPECT_NEAR(current(false, 70), 0.8 * by_hand, 1e-6 * by_hand);
    EXPECT_NEAR(b.kortsluitstroom_foutstroom, 0.8 * by_hand, 1e-6 * by_hand);
    b.incl_terugwerking_en_nauwkeurigheidspanning = false;
    b.kortsluit_spanningsdaling_voeding = 0;
    const double at_70 = c_min * 400 / std::sqrt(3.0)
        / std::hypot(2 * koper_r(16, 100, 70) + 2 * (r_src + device_r() + contacts_r()), loop_x);
    EXPECT_LT(by_hand / at_70, 0.85) << "θe weighs more than the source";

    // TT without residual-current protection: the earth electrode lies in the loop.
    b.stelsel = 2;
    k.aardverspreidingsweerstand = 10;
    EXPECT_NEAR(current(false, 70), c_min * 400 / std::sqrt(3.0) / std::hypot(loop_r + 10, loop_x), 0.01);
    // TT behind a residual-current device: the overcurrent device keeps the loop without RA
    // for its own check, and the earth-fault current shown is the L–PE current through RA,
    // c min · U0 / |Zs + RA| (IEC 60364-4-41 411.5), here 30 Ω: about 7.2 A.
    s.aardlek = true;
    k.aardverspreidingsweerstand = 30;
    EXPECT_NEAR(current(false, 70), by_hand, 1e-6 * by_hand);
    const double through_ra = c_min * 400 / std::sqrt(3.0) / std::hypot(loop_r + 30, loop_x);
    EXPECT_NEAR(b.kortsluitstroom_foutstroom, through_ra, 1e-6 * through_ra);
    EXPECT_LT(b.kortsluitstroom_foutstroom, 8);
    s.aardlek = false;
    // IT, the second fault on another phase (IEC 60364-4-41 411.6.4, the other circuit's loop
    // taken as this one's): without a distributed neutral Zs of phase and protective conductor
    // with U, I = c U / (2 Zs); with one Z's of neutral and protective conductor with U0,
    // I = c U0 / (2 Z's). Here the neutral is as the phase, so Z's = Zs.
    b.stelsel = 3;
    k.aardverspreidingsweerstand = 0;
    const double zs = std::hypot(loop_r, loop_x);
    for (const auto &[nul, u] : {std::pair{0, 400.0}, {1, 400 / std::sqrt(3.0)}}) {
        SCOPED_TRACE(nul ? "neutral distributed" : "no neutral");
        k.nul = nul;
        const double second_fault = c_min * u / (2 * zs);
        EXPECT_NEAR(current(false, 70), second_fault, 1e-6 * second_fault);
        EXPECT_NEAR(lus_r, loop_r, 1e-12);
        EXPECT_NEAR(b.kortsluitstroom_foutstroom, second_fault, 1e-6 * second_fault)
            << "the shown earth-fault current is the second fault's";
        EXPECT_LT(second_fault, by_hand) << "below the TN fault of the same circuit";
    }
    k.nul = 0;
}

// A protective conductor reduced to the smallest size (the "16/25" choice) in a set of three
// 240 mm² cables: laid once beside single-core cables, the loop returns over one conductor; in
// multi-core cables it is a core of each, and the loop returns over all three. The phase
// conductors are three in either case. (The stub gives every conductor the phase's section.)
TEST_F(ShortCircuitCurrents, AReducedEarthIsOneBesideSingleCoresAndOneInEachMultiCoreCable)
{
    int s240 = 1;
    while (model::conductor_tables().sizes.mm2AWG[s240] != 240)
        ++s240;
    k.aarde = 3;
    const double te = theta_e(k, 240);
    for (const auto &[single_core, earths] : {std::pair{true, 1}, std::pair{false, 3}}) {
        SCOPED_TRACE(single_core ? "single-core" : "multi-core");
        k.een_aderig = single_core;
        KortsluitContext c{1, 0, QString(), b, k, k2, s};
        const KortsluitLus lus = kortsluit_lus_velmo(c, false, s240, 3, te, te);
        const double by_hand = koper_r(240, 100, te, 3) + koper_r(240, 100, te, earths);
        EXPECT_NEAR(lus.r, by_hand, 1e-9 * by_hand);
        EXPECT_NEAR(lus.x, x_per_m * 100 / 3 + x_per_m * 100 / earths, 1e-12);
    }
}

// Maximum current at the cable end: the phase conductors at 20 °C (IEC 60909-0's temperature
// for the maximum), cmax 1.10, the three-phase current U·c/(√3·|Z_source + Z_cable|); its peak
// with κ from the loop's R/X, against IEC 60909-0's κ = 1.02 + 0.98·e^(−3R/X) within 0.03.
TEST_F(ShortCircuitCurrents, MaximumAndPeakAtTheCableEnd)
{
    const double rc = koper_r(16, 100, 20), xc = x_per_m * 100;
    // The device's and the contacts' resistances are no part of the largest current.
    ASSERT_GT(device_r(), 0);
    const double r = rc + r_src, x = xc + x_src;
    const double by_hand = c_max * 400 / (std::sqrt(3.0) * std::hypot(r, x));
    b.nom_stroom = 0;  // no motor feedback in the peak
    EXPECT_NEAR(current(true, 20), by_hand, 1e-6 * by_hand);
    EXPECT_NEAR(current(true, 70), by_hand, 1e-6 * by_hand) << "the conductors at 20 °C whatever their temperature";
    EXPECT_NEAR(b.kortsluitstroom_max_onbegrensd, by_hand, 1e-6 * by_hand);
    EXPECT_EQ(lus_r, 0);
    const double kappa_iec = 1.02 + 0.98 * std::exp(-3 * r / x);
    EXPECT_NEAR(b.kortsluitstroom_piek_onbegrensd / (std::sqrt(2.0) * by_hand), kappa_iec, 0.03);
    // The peak is that of the current just calculated, whatever the record held before (the
    // caller stores the current itself only afterwards).
    for (const double held : {0.0, 3 * by_hand}) {
        b.kortsluitstroom_max = held;
        current(true, 20);
        EXPECT_NEAR(b.kortsluitstroom_piek, b.kortsluitstroom_piek_onbegrensd, 1e-9 * by_hand) << "held " << held;
    }

    // The motor feedback of the peak: 3 × the load current × the feedback multiple × 0.8485 / 2.
    b.nom_stroom = 10;
    const double before = b.kortsluitstroom_piek_onbegrensd;
    current(true, 20);
    EXPECT_NEAR(b.kortsluitstroom_piek_onbegrensd - before, 10 * 3 * 5 * 0.84852813742386 / 2, 1e-6);

    // A current-limiting device of kind 2 limits to its setting; the unlimited value stays.
    s.limiterend = 2;
    s.limiterend_instelling = 10;
    EXPECT_NEAR(current(true, 20), 1000, 1e-9);
    EXPECT_NEAR(b.kortsluitstroom_max_onbegrensd, by_hand, 1e-6 * by_hand);
}

// The smallest current takes the conductors at θe whatever they run at: a conductor running
// cooler or at its maximum operating temperature counts as hot as the end of the fault, one
// beyond θe at its own temperature.
TEST_F(ShortCircuitCurrents, MinimumAtTheEndOfFaultTemperature)
{
    // A type from row 9 on: the rows 1..8 bring a neutral of their own into the loops.
    for (k.velmotype_volgnr = 9; k.velmotype_volgnr < 2000; ++k.velmotype_volgnr)
        if (engineering::velmotype_of(k).velmomaxbedrijfstemp == 90)
            break;
    ASSERT_EQ(engineering::velmotype_of(k).velmomaxbedrijfstemp, 90) << "an XLPE type in the shipped list";
    const double te = theta_e(k, 16);
    EXPECT_EQ(te, 250) << "XLPE";
    const double at_te = current(false, te);
    for (const double running : {20.0, 35.0, 90.0})
        EXPECT_NEAR(current(false, running), at_te, 1e-9 * at_te) << running;
    EXPECT_LT(current(false, te + 30), at_te);
    const double loop_r = 2 * koper_r(16, 100, te) + 2 * (r_src + device_r() + contacts_r()), loop_x = 2 * x_per_m * 100 + 2 * x_src;
    EXPECT_NEAR(at_te, c_min * 400 / std::sqrt(3.0) / std::hypot(loop_r, loop_x), 1e-6 * at_te);
}

// Three or more conductors in parallel (IEC 60364-4-43 434.4): a fault at the most onerous point
// of one of p conductors joined at both ends sees p/(4(p − 1)) of one conductor's loop,
// p²/(4(p − 1)) times the far end's 1/p. An extra earth conductor beside the zuded (R_E and R_E/6
// as reactance) and, in TT without a residual-current device, the earth electrode RA carry the
// whole fault current wherever on the conductors it starts: they enter the loop as they are, and
// so do the source and the device in front. By hand, p cables of 16 mm² copper over 100 m with
// R_E = 0.2 Ω, in TN and in TT with RA = 30 Ω (about 7.2 A for ten cables, where the earth path
// taken with the conductors' factor gave 2.6 A).
TEST_F(ShortCircuitCurrents, AtTheMostOnerousPointOnlyTheParallelConductorsAreRaised)
{
    const double te = theta_e(k, 16);
    const double rc = koper_r(16, 100, te), xc = x_per_m * 100;
    const double r_e = 0.2;
    k.extraAardedraadweerstand_R = r_e;
    const struct {
        const char *name;
        int stelsel;
        double ra;
    } systems[] = {{"TN", 1, 0}, {"TT", 2, 30}};
    for (const auto &system : systems) {
        b.stelsel = system.stelsel;
        k.aardverspreidingsweerstand = system.ra;
        for (const int p : {3, 7, 10}) {
            SCOPED_TRACE(std::string(system.name) + ", " + std::to_string(p) + " cables");
            const double share = p / (4.0 * (p - 1));
            const double loop_r = 2 * rc * share + r_e + system.ra + 2 * (r_src + device_r() + contacts_r(p));
            const double loop_x = 2 * xc * share + r_e / 6 + 2 * x_src;
            const double by_hand = c_min * 400 / std::sqrt(3.0) / std::hypot(loop_r, loop_x);
            KortsluitContext c{1, 0, QString(), b, k, k2, s};
            c.r_extra_min = c.r_extra_max = r_src;
            c.x_extra_min = c.x_extra_max = x_src;
            const double i = bereken_kortsluitstroom(c, false, size, p, 70, 70, 0.01);
            EXPECT_NEAR(i, by_hand, 1e-6 * by_hand);
            EXPECT_NEAR(b.kortsluitstroom_foutstroom, by_hand, 1e-6 * by_hand) << "the earth-fault current shown";
            EXPECT_NEAR(c.lus_r, loop_r, 1e-9);
            EXPECT_NEAR(c.lus_x, loop_x, 1e-9);
        }
    }
    EXPECT_GT(c_min * 400 / std::sqrt(3.0) / (30 + 0.2), 7) << "ten cables in TT";
}

// Over the heating steps of one candidate (the path in front of the zuded kept) the zuded's
// loop and the smallest current are taken once for each size, parallel count and pair of
// temperatures as the loop reads them: every step gives what a fresh calculation gives, and
// leaves the record as it leaves it, also where the conductors pass θe, where only the second
// route's temperature moves, where the size or the count changes, and where the same step comes
// once after and once within the magnetic-trip time (which sets the unlimited current anew).
TEST_F(ShortCircuitCurrents, AFixedCandidateGivesWhatAFreshCalculationGives)
{
    k.dubbele_legwijze = true;
    k2 = k;
    k2.lengte = 40;
    const double te = theta_e(k, 16);
    const double binnen = 0.01, na = 1.0;  // the device trips magnetically from 0.01 s
    const struct {
        int size_up, parallel;
        double t1, t2, t;
    } steps[] = {{0, 1, 70, 70, binnen},         {0, 1, 90, 70, binnen},          {0, 1, te, te, binnen},
                 {0, 1, te + 10, te, binnen},    {0, 1, te + 10, te, binnen},     {0, 1, te + 10, te + 5, binnen},
                 {1, 1, te + 10, te + 5, binnen}, {1, 2, te + 10, te + 5, binnen}, {0, 1, 70, 70, binnen},
                 {0, 1, te + 20, te + 20, na},   {0, 1, te + 20, te + 20, binnen}, {0, 1, te + 20, te + 20, na}};
    model::lijst1 b_vast = b, b_vers = b;
    const auto context = [&](model::lijst1 &basis, bool vast) {
        KortsluitContext c{1, 0, QString(), basis, k, k2, s};
        c.r_extra_min = c.r_extra_max = r_src;
        c.x_extra_min = c.x_extra_max = x_src;
        c.bovenstrooms_vast = vast;
        return c;
    };
    const auto bits = [](double d) { return std::bit_cast<quint64>(d); };
    KortsluitContext vast = context(b_vast, true);
    for (const auto &step : steps) {
        KortsluitContext vers = context(b_vers, false);
        const int n = size + step.size_up;
        const double i_vast = bereken_kortsluitstroom(vast, false, n, step.parallel, step.t1, step.t2, step.t);
        const double i_vers = bereken_kortsluitstroom(vers, false, n, step.parallel, step.t1, step.t2, step.t);
        const std::string at = std::to_string(step.t1) + ' ' + std::to_string(step.t2) + ' ' + std::to_string(step.t);
        EXPECT_EQ(bits(i_vast), bits(i_vers)) << at << ": " << i_vast << " A against " << i_vers;
        EXPECT_EQ(bits(vast.lus_r), bits(vers.lus_r)) << at;
        EXPECT_EQ(bits(vast.lus_x), bits(vers.lus_x)) << at;
        EXPECT_EQ(bits(vast.lus_r_zuded), bits(vers.lus_r_zuded)) << at;
        EXPECT_EQ(bits(b_vast.kortsluitstroom_foutstroom), bits(b_vers.kortsluitstroom_foutstroom)) << at;
        EXPECT_EQ(bits(b_vast.kortsluitstroom_min_onbegrensd), bits(b_vers.kortsluitstroom_min_onbegrensd)) << at;
        EXPECT_EQ(bits(b_vast.kortsluitstroom_max_onbegrensd), bits(b_vers.kortsluitstroom_max_onbegrensd)) << at;
    }
}

// A list row or a trunk takes at most the strength of the board that feeds it: that is a current
// at the board's voltage. Behind a step-down transformer of ratio r the row's own current is up
// to r times that, and the bound is r times the board's (IEC 60909-0: currents referred through
// the transformer's ratio), not the board's kA itself.
TEST_F(ShortCircuitCurrents, TheBoardsStrengthBoundsARowBehindAStepDownThroughItsRatio)
{
    b.Unet = 230;
    b.nom_stroom = 0;
    k.lengte = 2;
    r_src = 0.0015;
    x_src = 0.006;
    const double unbounded = current(true, 20, 0.01, 5, 52);
    ASSERT_GT(unbounded, 8000);
    // The board at 400 V gives 6 kA, limited by its current-limiting supply.
    b.kortsluitvermogen_voeding_max = 6;
    EXPECT_NEAR(current(true, 20, 0.01, 5, 52), 6000, 1e-6) << "no step-down: the board's current";
    s.stepup.kVA = 400;
    s.stepup.overzet = 400.0 / 230;
    for (const bool device_on_primary : {true, false}) {
        SCOPED_TRACE(device_on_primary ? "the device on the primary" : "the device on the secondary");
        s.stepup.bevlgng_is_prim_op_stepup = device_on_primary;
        const double i = current(true, 20, 0.01, 5, 52);
        EXPECT_NEAR(i, std::min(b.kortsluitstroom_max_onbegrensd, 6000 * 400.0 / 230), 1e-6 * i);
        EXPECT_GT(i, 6000 * 1.2);
    }
    // Behind a step-up the board's figure stays the bound.
    s.stepup.overzet = 230.0 / 400;
    EXPECT_NEAR(current(true, 20, 0.01, 5, 52), 6000, 1e-6);
}

// Coupled to the station, the zuded takes the station's source impedance with the voltage
// factor of IEC 60909-0 applied once, in the zuded's loop. By hand, a 630 kVA, 4 % unit
// (Z_T = 0.0018 + j0.0100 Ω) behind a network of 0.0003 + j0.0032 Ω at its smallest power:
// - largest: I"k3 = cmax·U/(√3·|Z_T + Z_cable|) at 20 °C, the network left out (the station's
//   rule for the largest currents);
// - smallest: I"k1 = √3·cmin·U/|2·Z1 + Z0| with Z1 = Z_Q + Z_T + Z_cable, Z0 = Z_T + 4·Z_cable,
//   the cable at θe
//   for a cable whose protective earth equals its phase, i.e. cmin·U0/|(2·Z1,source + Z0,source)/3
//   + Z_phase + Z_earth|: the source once, the Dyn unit's Z0 being its Z1. The program's
//   convention on top: the device's resistance in both conductors of the loop.
TEST_F(ShortCircuitCurrents, CoupledToTheStationTheSourceCountsOnceWithItsFactors)
{
    model::program_state().trafomodule_verbonden_afgaand = true;
    b.keuze_kortsluitvermogen_voeding = 2;
    r_src = x_src = 0;
    const std::complex<double> z_t{0.0018, 0.0100}, z_q{0.0003, 0.0032};
    const std::complex<double> z1 = z_t + z_q, z0 = z_t;
    const std::complex<double> z_lus = (2.0 * z1 + z0) / 3.0;
    model::ProjectGlobals &g = model::project_globals();
    g.r_MS_trafo_generator_MCC_min = z_t.real();
    g.x_MS_trafo_generator_MCC_min = z_t.imag();
    g.r_MS_trafo_generator_MCC_max = z1.real();
    g.x_MS_trafo_generator_MCC_max = z1.imag();
    g.r_MS_trafo_generator_MCC_lus = z_lus.real();
    g.x_MS_trafo_generator_MCC_lus = z_lus.imag();
    b.nom_stroom = 0;

    const std::complex<double> cable_20{koper_r(16, 100, 20), x_per_m * 100};
    const double largest = c_max * 400 / (std::sqrt(3.0) * std::abs(z_t + cable_20));
    EXPECT_NEAR(current(true, 20), largest, 1e-6 * largest);

    const std::complex<double> cable_te{koper_r(16, 100, theta_e(k, 16)), x_per_m * 100};
    const double iec = std::sqrt(3.0) * c_min * 400 / std::abs(2.0 * (z1 + cable_te) + (z0 + 4.0 * cable_te));
    const double smallest = c_min * 400 / std::sqrt(3.0) / std::abs(z_lus + 2.0 * cable_te + 2 * (device_r() + contacts_r()));
    EXPECT_NEAR(current(false, 70), smallest, 1e-6 * smallest);
    EXPECT_NEAR(smallest / iec, 1, 0.02) << "the device's resistance, " << device_r() << " Ω, in the loop";
    // At the busbar itself (no cable) the single-phase current of a Dyn unit is about its
    // three-phase current, not half of it.
    EXPECT_NEAR((0.95 * 400 / std::sqrt(3.0) / std::abs(z_lus)) / (0.95 * 400 / (std::sqrt(3.0) * std::abs(z1))), 1,
                0.1);
}

// The station's current-limiting transformer device limits the transformer's share of the row's
// largest current alone; the generators on the busbar feed the fault past it (IEC 60909-0: each
// source its partial current). The share is the busbar's, I_T / (I_T + ΣI_G), the path below it
// being common: limited = L(f·I) + (1 − f)·I, with the let-through L(y) = x + 0.2·(y − x) above
// x = 15·In of a breaker (20 A: x = 300 A). The row: 100 m of 16 mm² copper behind the station's
// source, I = cmax·U/(√3·|Z_source + Z_cable,20 °C|) ≈ 2161 A. The smallest current, the
// transformers' alone (the generators need not run), is limited whole, as without generators:
// I min = cmin·U0/|Z_loop + 2·Z_cable,θe + 2·R_device| ≈ 610 A.
TEST_F(ShortCircuitCurrents, TheTransformersLimitingDeviceLimitsOnlyItsShare)
{
    model::DataModel &m = model::data_model();
    // The shared project's station records, put back whatever the test does.
    struct Kept {
        model::DataModel &m;
        model::lijst1 trafo = m.basis_geg_trafo;
        model::lijst5 device = m.schakeling_trafo;
        std::array<model::lijst1, 3> generators{{{}, m.basis_geg_generator[1], m.basis_geg_generator[2]}};
        model::lijst31 rail = m.rail;
        ~Kept()
        {
            m.rail = rail;
            m.basis_geg_trafo = trafo;
            m.schakeling_trafo = device;
            m.basis_geg_generator[1] = generators[1];
            m.basis_geg_generator[2] = generators[2];
        }
    } kept{m};
    model::program_state().trafomodule_verbonden_afgaand = true;
    gekoppeld = true;
    b.keuze_kortsluitvermogen_voeding = 2;
    b.nom_stroom = 0;
    r_src = x_src = 0;
    const std::complex<double> z_src{0.0018, 0.0100};
    model::ProjectGlobals &g = model::project_globals();
    g.r_MS_trafo_generator_MCC_min = g.r_MS_trafo_generator_MCC_max = g.r_MS_trafo_generator_MCC_lus = z_src.real();
    g.x_MS_trafo_generator_MCC_min = g.x_MS_trafo_generator_MCC_max = g.x_MS_trafo_generator_MCC_lus = z_src.imag();
    g.trafoform_trafo_is_actief = 1;
    g.trafoform_generator_is_actief = 1;
    m.basis_geg_trafo.kW = 1000;
    model::lijst5 &st = m.schakeling_trafo;
    st.limiterend = 1;
    st.zekering = 20;
    st.stepup.voedingsvelmo_is_prim_op_stepup = false;
    ASSERT_FALSE(model::is_zekering(st)) << "a breaker's let-through";
    m.rail.Iktrafo = 20000;
    for (int i = 1; i <= model::max_generator; ++i)
        m.rail.kVA_generator[i] = 0;

    const double i = c_max * 400 / (std::sqrt(3.0) * std::abs(z_src + std::complex<double>{koper_r(16, 100, 20), x_per_m * 100}));
    ASSERT_NEAR(i, 2161, 1);
    const std::complex<double> cable_te{koper_r(16, 100, theta_e(k, 16)), x_per_m * 100};
    const double i_min = c_min * 400 / std::sqrt(3.0) / std::abs(z_src + 2.0 * cable_te + 2 * (device_r() + contacts_r()));
    ASSERT_NEAR(i_min, 610, 30);
    const auto l = [](double y) { return y > 300 ? 300 + 0.2 * (y - 300) : y; };
    const struct {
        const char *what;
        int generators;
        double i_g1, i_g2;
        bool trafo;
        double expected;
        // Units with a zuded and device each: every unit's device lets its own part through.
        int units = 1;
        double expected_min = 0;  // 0: l(i_min)
    } cases[] = {
        {"no generator: the whole current", 0, 0, 0, true, l(i)},
        {"one generator of 5 kA: f = 0.8", 1, 5000, 0, true, l(0.8 * i) + 0.2 * i},
        {"two generators of 3 + 2 kA: f = 0.8", 2, 3000, 2000, true, l(0.8 * i) + 0.2 * i},
        {"a generator's current not known yet", 2, 5000, 0, true, i},
        {"generators without a transformer", 1, 5000, 0, false, i},
        {"two units, each its own device", 0, 0, 0, true, 2 * l(i / 2), 2, 2 * l(i_min / 2)},
        {"two units beside a generator of 5 kA", 1, 5000, 0, true, 2 * l(0.8 * i / 2) + 0.2 * i, 2, 2 * l(i_min / 2)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        m.rail.aantal_generators = c.generators;
        m.rail.kVA_generator[1] = c.generators >= 1 ? 500 : 0;
        m.rail.kVA_generator[2] = c.generators >= 2 ? 500 : 0;
        m.basis_geg_generator[1].kortsluitstroom_max = c.i_g1;
        m.basis_geg_generator[2].kortsluitstroom_max = c.i_g2;
        g.trafoform_trafo_is_actief = c.trafo ? 1 : 0;
        m.rail.aantal_trafos = c.units;
        m.rail.trafovelmo_berekenen_per_een_trafo = c.units > 1;
        EXPECT_NEAR(current(true, 20), c.expected, 1e-6 * c.expected);
        const double expected_min = c.expected_min > 0 ? c.expected_min : l(i_min);
        EXPECT_NEAR(current(false, 70), expected_min, 1e-6 * i_min);
    }
}

// A regulated DC source's largest current is the most it gives, its very-short current at the
// fault's first instant, whatever the device's time: breaking capacity and let-through are taken
// at it. (The smallest, at the limit the source holds when the device clears, is tested on the
// single zuded with a real device.)
TEST_F(ShortCircuitCurrents, RegulatedSourceGivesItsHighestAsTheLargest)
{
    b.keuze_kortsluitvermogen_voeding = 3;
    b.DCvoeding.stroom_nom = 100;
    b.DCvoeding.stroom_long = 1.2;
    b.DCvoeding.stroom_short = 2;
    b.DCvoeding.stroom_veryshort = 3;
    b.DCvoeding.time_short = 5;
    b.DCvoeding.time_veryshort = 0.015;
    for (const double t : {0.01, 0.015, 0.02, 5.0, 6.0})
        EXPECT_NEAR(current(true, 20, t), 300, 1e-9) << "t = " << t;
}

} // namespace
} // namespace velmo::sizing

namespace velmo::sizing {
namespace {

class ShortCircuitWithTheEnginesImpedance : public velmo::test::SupplyPathProject {
protected:
    void TearDown() override
    {
        reset_supply_path_services();
        SupplyPathProject::TearDown();
    }
    static int size_of(double mm2)
    {
        int size = 1;
        while (model::conductor_tables().sizes.mm2AWG[size] != mm2)
            ++size;
        return size;
    }
    // A load of no current in TN on `length` m of the New's zuded of type `serial` and `mm2`, one
    // protective earth beside it, fed by its voltage dip without a drop; a device of no motor or
    // generator circuit tripping at once, without residual current.
    static void circuit(model::lijst1 &b, model::lijst2 &k, model::lijst5 &s, int serial, bool three_phase, int length,
                        double mm2)
    {
        b = model::data_model().basis_geg_afgaand;
        k = model::data_model().zlk_afgaand;
        s = {};
        k.velmotype_serienr = serial;
        model::velmotype_serienr_naar_volgnr(1, 0, QString(), k, false);
        b.Unet = three_phase ? 400 : 230;
        b.fasen_is_3 = three_phase;
        b.acdc_is_ac = true;
        b.freq = 50;
        b.stelsel = 1;
        b.keuze_kortsluitvermogen_voeding = 0;
        b.kortsluit_spanningsdaling_voeding = 0;
        b.nom_stroom = 0;
        for (s.circuit = 1; engineering::is_motor(s) || engineering::is_generator_kw(s); ++s.circuit) {
        }
        s.tijd_magn_vanaf = 0.01;
        s.aardlek = false;
        k.lengte = length;
        k.harmonischen = 0;
        k.een_aderig = false;
        k.dubbele_legwijze = false;
        k.is_fb = 0;
        k.afgeschermd = 0;
        k.aarde = 1;
        k.nul = three_phase ? 0 : 1;
        k.extraAardedraadweerstand_R = 0;
        k.doorsnedenr = size_of(mm2);
    }
};

// The same maximum through the engine's own conductor impedance, on the New project's copper
// zuded of 95 mm², 50 m at 20 °C: by hand with the IEC 60228 class 2 resistance of 95 mm²
// copper, 0.193 Ω/km at 20 °C, and the shipped data's reactance 0.0774 Ω/km; cmax 1.10. The
// device and contact resistances are left out (no device rating, a size-less record).
TEST_F(ShortCircuitWithTheEnginesImpedance, MaximumAtTheEndOf95mm2CopperByHand)
{
    reset_supply_path_services();
    supply_path_services().bereken_weerstand_automaat = [](const model::lijst1 &, const model::lijst5 &, bool) {
        return 0.0;
    };
    model::lijst1 b = model::data_model().basis_geg_afgaand;
    model::lijst2 k = model::data_model().zlk_afgaand, k2;
    model::lijst5 s;
    ASSERT_TRUE(engineering::is_koper(k.velmotype_volgnr));
    b.Unet = 400;
    b.fasen_is_3 = true;
    b.acdc_is_ac = true;
    b.freq = 50;
    b.keuze_kortsluitvermogen_voeding = 0;
    b.kortsluit_spanningsdaling_voeding = 0;
    b.nom_stroom = 0;
    for (s.circuit = 1; engineering::is_motor(s) || engineering::is_generator_kw(s); ++s.circuit) {
    }
    s.tijd_magn_vanaf = 0.01;
    k.lengte = 50;
    k.harmonischen = 0;
    k.een_aderig = false;
    k.dubbele_legwijze = false;
    k.is_fb = 0;
    k.doorsnedenr = 0;
    int size = 1;
    while (model::conductor_tables().sizes.mm2AWG[size] != 95)
        ++size;
    set_globals([](model::DefinitionGlobals &g) { g.kortsluiting_is_driefasen_ipv_fasefase = 3; });
    const double r_src = 0.0019, x_src = 0.0103;  // the 630 kVA busbar of the test above
    // The size-less record is reported (once for the largest current, once for its peak).
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("cross section number out of range"));
    user->answer_message(platform::ResultFirst, QStringLiteral("cross section number out of range"));
    KortsluitContext c{1, 0, QString(), b, k, k2, s};
    c.r_extra_max = r_src;
    c.x_extra_max = x_src;
    const double program = bereken_kortsluitstroom(c, true, size, 1, 20, 20, 0.01);
    const double by_hand = c_max * 400 / (std::sqrt(3.0) * std::hypot(r_src + 0.193 * 0.05, x_src + 0.0774 * 0.05));
    EXPECT_NEAR(program / by_hand, 1.0, 0.01) << program << " A against " << by_hand << " A";
    // A fault current is a 50 Hz current: the load's harmonic content, which the drop and the
    // losses take, changes neither the conductor's section nor its reactance here.
    for (const int content : {20, 40, 60}) {
        k.harmonischen = content;
        user->answer_message(platform::ResultFirst, QStringLiteral("cross section number out of range"));
        user->answer_message(platform::ResultFirst, QStringLiteral("cross section number out of range"));
        EXPECT_DOUBLE_EQ(bereken_kortsluitstroom(c, true, size, 1, 20, 20, 0.01), program) << content << " %";
    }
}

// The smallest current takes the zuded's conductors to θe by IEC 60909-0's
// R = [1 + 0.004 (θe − 20)]·R20 for copper and aluminium, not by copper's own 0.00393, which
// leaves the loop about 0.8 % short at 250 °C and Ik min as much too high. By hand, 50 m of
// phase with an equal protective earth in TN, R20 of IEC 60228 class 2; the current is
// cmin·U0 over the loop with the program's upstream part (source, contacts) on top. Aluminium's
// own 0.00403 is above 0.004: its loop is never shorter than IEC's.
TEST_F(ShortCircuitWithTheEnginesImpedance, MinimumTakesTheConductorsToThetaEWithIecsCoefficient)
{
    reset_supply_path_services();
    supply_path_services().bereken_weerstand_automaat = [](const model::lijst1 &, const model::lijst5 &, bool) {
        return 0.0;
    };
    const struct {
        const char *name;
        int serial;
        double mm2, r20_per_km;
        bool aluminium;
    } cases[] = {
        {"Cu XLPE 16 mm²", 100, 16, 1.15, false},
        {"Cu PVC 10 mm²", 118, 10, 1.83, false},
        {"Al XLPE 50 mm²", 102, 50, 0.641, true},
    };
    set_globals([](model::DefinitionGlobals &g) { g.kortsluiting_is_driefasen_ipv_fasefase = 0; });
    for (const auto &cs : cases) {
        SCOPED_TRACE(cs.name);
        model::lijst1 b;
        model::lijst2 k, k2;
        model::lijst5 s;
        circuit(b, k, s, cs.serial, true, 50, cs.mm2);
        ASSERT_EQ(model::velmotypen()[k.velmotype_volgnr].serienr, cs.serial);
        const int size = k.doorsnedenr;
        const double te = engineering::kortsluit_eindtemperatuur(engineering::velmotype_of(k), cs.mm2);
        const double by_hand = 2 * cs.r20_per_km * 0.05 * (1 + 0.004 * (te - 20));
        KortsluitContext c{1, 0, QString(), b, k, k2, s};
        c.r_extra_min = 0.0019;
        c.x_extra_min = 0.0103;
        const double i = bereken_kortsluitstroom(c, false, size, 1, 20, 20, 0.01);
        if (cs.aluminium)
            EXPECT_GE(c.lus_r_zuded, by_hand * (1 - 1e-3)) << te << " °C";
        else
            EXPECT_NEAR(c.lus_r_zuded / by_hand, 1, 1e-3) << c.lus_r_zuded << " Ω against " << by_hand << " Ω at " << te
                                                          << " °C";
        const double upstream_r = c.lus_r - c.lus_r_zuded;
        const double ik_min = c_min * 400 / std::sqrt(3.0) / std::hypot((cs.aluminium ? c.lus_r_zuded : by_hand) + upstream_r,
                                                                         c.lus_x);
        EXPECT_NEAR(i / ik_min, 1, 1e-3) << i << " A against " << ik_min << " A";
    }
}

// Conductors in parallel behind one device (IEC 60364-4-43 434.4): a fault at x of the length of
// one of p conductors joined at both ends is fed from its start and, through the other p − 1, from
// its end: Z(x) = x·Z1 ∥ (Z1/(p − 1) + (1 − x)·Z1), Z1 one conductor's loop. The test finds the
// most onerous x by scanning Z(x) and compares the program's zuded loop for the smallest current
// with Z there: for 2 conductors the far end (Z1/2), for 3 at 0.75 L (1.125 times the far end's
// Z1/3), for 7 at 0.583 L (2.04 times Z1/7); the supply in front is left as it is. 200 m of Cu XLPE
// 95 mm² (IEC 60228: 0.193 Ω/km at 20 °C) at θe, a protective conductor of the phase's size in
// each cable.
TEST_F(ShortCircuitWithTheEnginesImpedance, ParallelConductorsAreProvenAtTheirMostOnerousPoint)
{
    reset_supply_path_services();
    supply_path_services().bereken_weerstand_automaat = [](const model::lijst1 &, const model::lijst5 &, bool) {
        return 0.0;
    };
    set_globals([](model::DefinitionGlobals &g) { g.kortsluiting_is_driefasen_ipv_fasefase = 0; });
    model::lijst1 b;
    model::lijst2 k, k2;
    model::lijst5 s;
    circuit(b, k, s, 100, true, 200, 95);
    const double te = engineering::kortsluit_eindtemperatuur(engineering::velmotype_of(k), 95);
    const double z1 = 2 * 0.193 * 0.2 * (1 + 0.004 * (te - 20));
    const struct {
        int p;
        double place;  // the most onerous point, as a share of the length
    } cases[] = {{1, 1}, {2, 1}, {3, 0.75}, {7, 7.0 / 12}};
    double in_front_of_one = 0;
    for (const auto &cs : cases) {
        SCOPED_TRACE(cs.p);
        double worst = 0, at = 0;
        for (int i = 1; i <= 12000; ++i) {
            const double x = i / 12000.0;
            const double z = cs.p == 1 ? x * z1 : x * z1 * (z1 / (cs.p - 1) + (1 - x) * z1) / (z1 / (cs.p - 1) + z1);
            if (z > worst) {
                worst = z;
                at = x;
            }
        }
        EXPECT_NEAR(at, cs.place, 1e-3);
        EXPECT_NEAR(zwaarste_punt_plaats(cs.p), at, 1e-3);
        KortsluitContext c{1, 0, QString(), b, k, k2, s};
        c.r_extra_min = 0.0019;
        c.x_extra_min = 0.0103;
        const double i = bereken_kortsluitstroom(c, false, k.doorsnedenr, cs.p, 20, 20, 0.01);
        EXPECT_NEAR(c.lus_r_zuded / worst, 1, 1e-3) << c.lus_r_zuded << " Ω against " << worst << " Ω";
        // The share in front (the supply twice) stays the same for every count: only the zuded's
        // own loop grew, and its 95 mm² connections are shared by the conductors in parallel.
        const double in_front = c.lus_r - c.lus_r_zuded - 2 * connections_r(95, true, cs.p);
        if (cs.p == 1)
            in_front_of_one = in_front;
        EXPECT_NEAR(in_front, in_front_of_one, 1e-9);
        EXPECT_GT(in_front, 2 * 0.0019 - 1e-9);
        EXPECT_NEAR(i, c_min * 400 / std::sqrt(3.0) / std::hypot(c.lus_r, c.lus_x), 1e-3 * i);
    }
}

// An extra supply cable in front of the zuded meets the smallest current at θe by the same rule:
// 20 m of 16 mm² copper (IEC 60228: 1.15 Ω/km at 20 °C) adds R20·[1 + 0.004 (θe − 20)] to the
// upstream half of the loop, its breaker's resistance left out here.
TEST_F(ShortCircuitWithTheEnginesImpedance, AnExtraSupplyCableAtThetaETakesIecsCoefficientToo)
{
    reset_supply_path_services();
    supply_path_services().bereken_weerstand_automaat = [](const model::lijst1 &, const model::lijst5 &, bool) {
        return 0.0;
    };
    model::lijst1 b = model::data_model().basis_geg_afgaand;
    model::lijst2 k = model::data_model().zlk_afgaand;
    model::lijst5 s = model::data_model().schakeling_afgaand;
    b.Unet = 400;
    b.fasen_is_3 = true;
    b.acdc_is_ac = true;
    b.keuze_kortsluitvermogen_voeding = 0;
    const int size = size_of(16);
    s.extravelmo[1] = {};
    s.extravelmo[1].lengte = 20;
    s.extravelmo[1].doorsnedenr = size;
    s.extravelmo[1].parallel = 1;
    s.extravelmo[1].nul = 1;
    s.extravelmo[1].flexibel = k.flexibel;
    s.extravelmo[1].adertemp = 70;
    s.extravelmo[1].cu_ipv_al = true;
    s.extravelmo[2].lengte = s.extravelmo[3].lengte = 0;
    // θe of the type an extra cable is computed with.
    const model::velmotype &type = engineering::velmotype_row(extravelmo_type(true));
    const double te = std::max(70.0, double(engineering::kortsluit_eindtemperatuur(type, 16)));
    double r = 0, x = 0, rx = 0;
    bool rx_standaard = true, stop = false;
    BovenstroomseSpanningsverliezen du;
    Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({1, 0, QString()}, b, k, s,
        {.maximum = false}, {r, x, du, rx_standaard, rx}, stop);
    ASSERT_FALSE(stop);
    const double by_hand = 1.15 * 0.02 * (1 + 0.004 * (te - 20));
    EXPECT_NEAR(r / by_hand, 1, 1e-3) << r << " Ω against " << by_hand << " Ω at " << te << " °C";
}

// A single-phase circuit's earth fault returns over its protective conductor: 100 m of 4 mm²
// copper with a fixed 1.5 mm² protective earth in TN gives the loop R_phase + R_PE at θe, by hand
// (IEC 60228: 4.61 and 12.1 Ω/km at 20 °C, 0.004 1/K), not twice the phase; with an equal
// protective earth the loop is twice the phase. cmin·U0 over it with the program's upstream
// part on top.
TEST_F(ShortCircuitWithTheEnginesImpedance, ASinglePhaseEarthFaultReturnsOverItsProtectiveConductor)
{
    reset_supply_path_services();
    supply_path_services().bereken_weerstand_automaat = [](const model::lijst1 &, const model::lijst5 &, bool) {
        return 0.0;
    };
    for (const auto &[aarde, pe_per_km] : {std::pair{5, 12.1}, {1, 4.61}}) {
        SCOPED_TRACE(aarde);
        model::lijst1 b;
        model::lijst2 k, k2;
        model::lijst5 s;
        circuit(b, k, s, 100, false, 100, 4);
        k.aarde = aarde;
        k.aardevastedoorsnedenr = size_of(1.5);
        const double te = engineering::kortsluit_eindtemperatuur(engineering::velmotype_of(k), 4);
        const double by_hand = (4.61 + pe_per_km) * 0.1 * (1 + 0.004 * (te - 20));
        KortsluitContext c{1, 0, QString(), b, k, k2, s};
        c.r_extra_min = 0.0019;
        c.x_extra_min = 0.0103;
        const double i = bereken_kortsluitstroom(c, false, k.doorsnedenr, 1, 20, 20, 0.01);
        EXPECT_NEAR(c.lus_r_zuded / by_hand, 1, 1e-3) << c.lus_r_zuded << " Ω against " << by_hand << " Ω";
        const double ik_min = c_min * 230 / std::hypot(by_hand + c.lus_r - c.lus_r_zuded, c.lus_x);
        EXPECT_NEAR(i / ik_min, 1, 1e-3) << i << " A against " << ik_min << " A";
    }
}

// The smallest current of a three-phase circuit flows in its weakest loop, the one of the largest
// impedance (IEC 60909-0). 100 m of 50 mm² copper XLPE in TN with a half neutral (25 mm²) and a
// fixed 16 mm² protective earth: the phase–earth loop is the weaker, by hand (IEC 60228 at 20 °C
// 0.387, 0.727 and 1.15 Ω/km, 0.004 1/K to θe; the shipped reactances 0.0799, 0.0831 and 0.0827
// Ω/km), though the thinner earth's reactance is a hair below the neutral's.
TEST_F(ShortCircuitWithTheEnginesImpedance, TheWeakestThreePhaseLoopIsTheOneOfTheLargestImpedance)
{
    reset_supply_path_services();
    supply_path_services().bereken_weerstand_automaat = [](const model::lijst1 &, const model::lijst5 &, bool) {
        return 0.0;
    };
    set_globals([](model::DefinitionGlobals &g) { g.kortsluiting_is_driefasen_ipv_fasefase = 0; });
    model::lijst1 b;
    model::lijst2 k, k2;
    model::lijst5 s;
    circuit(b, k, s, 100, true, 100, 50);
    k.nul = 2;
    k.aarde = 5;
    k.aardevastedoorsnedenr = size_of(16);
    const double te = engineering::kortsluit_eindtemperatuur(engineering::velmotype_of(k), 50);
    const double heat = 1 + 0.004 * (te - 20);
    const double pe_r = (0.387 + 1.15) * 0.1 * heat, pe_x = (0.0799 + 0.0827) * 0.1;
    const double n_r = (0.387 + 0.727) * 0.1 * heat, n_x = (0.0799 + 0.0831) * 0.1;
    ASSERT_GT(std::hypot(pe_r, pe_x), std::hypot(n_r, n_x));
    KortsluitContext c{1, 0, QString(), b, k, k2, s};
    c.r_extra_min = 0.0019;
    c.x_extra_min = 0.0103;
    const double i = bereken_kortsluitstroom(c, false, k.doorsnedenr, 1, 20, 20, 0.01);
    EXPECT_NEAR(c.lus_r_zuded / pe_r, 1, 1e-3) << c.lus_r_zuded << " Ω against " << pe_r << " Ω over the earth, "
                                                << n_r << " Ω over the neutral";
    const double up_r = c.lus_r - c.lus_r_zuded, up_x = c.lus_x - pe_x;
    EXPECT_NEAR(up_x, 2 * 0.0103, 1e-4);
    const double ik_min = c_min * 400 / std::sqrt(3.0) / std::hypot(pe_r + up_r, pe_x + up_x);
    EXPECT_NEAR(i / ik_min, 1, 1e-3) << i << " A against " << ik_min << " A";
}

// A user's own construction whose cable holds a neutral, on a three-phase circuit that leaves the
// neutral unconnected, as a motor does: the smallest current is the phase–earth loop's, the one
// of the same cable from the type table. (The loop of the unconnected neutral, of no conductor,
// was taken: 0 A, and in the list no size of the construction cleared a fault.)
TEST_F(ShortCircuitWithTheEnginesImpedance, AUsersConstructionsUnconnectedNeutralMakesNoLoop)
{
    reset_supply_path_services();
    supply_path_services().bereken_weerstand_automaat = [](const model::lijst1 &, const model::lijst5 &, bool) {
        return 0.0;
    };
    model::lijst1 b;
    model::lijst2 k, k2;
    model::lijst5 s;
    circuit(b, k, s, 100, true, 100, 50);
    ASSERT_EQ(k.nul, 0);
    KortsluitContext table_type{1, 0, QString(), b, k, k2, s};
    const double from_the_table = bereken_kortsluitstroom(table_type, false, k.doorsnedenr, 1, 20, 20, 0.01);
    ASSERT_GT(from_the_table, 100);
    // The same cable as user row 1, with its neutral and earth as large as the phase.
    model::velmotype &own = model::velmotypen()[1];
    const model::velmotype kept = own;
    own = model::velmotypen()[k.velmotype_volgnr];
    for (int nr = 1; nr <= 31; ++nr)
        own.kern_doorsnede[nr] = own.aarde_doorsnede[nr] = own.nul_doorsnede[nr] = model::conductor_tables().sizes.mm2AWG[nr];
    own.aarde_aanwezig = own.nul_aanwezig = 1;
    model::lijst2 on_own = k;
    on_own.velmotype_volgnr = 1;
    KortsluitContext user_type{1, 0, QString(), b, on_own, k2, s};
    const double i = bereken_kortsluitstroom(user_type, false, on_own.doorsnedenr, 1, 20, 20, 0.01);
    own = kept;
    EXPECT_NEAR(i / from_the_table, 1, 1e-3) << i << " A against " << from_the_table << " A";
}

} // namespace
} // namespace velmo::sizing
