// The maximum and minimum short-circuit currents of a zuded for a candidate size, with a
// conductor impedance computed here from the resistivity of copper, against IEC 60909-0.
#include "engineering/circuit_kind.h"
#include "engineering/zuded_predicates.h"
#include "model/data_model.h"
#include "model/conductor_tables.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "supply_path_fixture.h"
#include "sizing/short_circuit_currents.h"
#include "sizing/supply_path_services.h"

#include <cmath>

namespace velmo::sizing {
namespace {

constexpr double rho_cu = 0.0183, alpha_cu = 0.00393, x_per_m = 0.08e-3;

// Copper at temperature T over the phase section (earth and neutral as the phase).
double koper_r(double mm2, double length, double temp, int parallel = 1)
{
    return rho_cu * (1 + alpha_cu * (temp - 20)) * length / mm2 / parallel;
}

class ShortCircuitCurrents : public velmo::test::SupplyPathProject {
protected:
    void SetUp() override
    {
        SupplyPathProject::SetUp();
        supply_path_services().bepaal_impedantie = [](int, int, const QString &, int geleider, int s, int p,
                                                      double lengte, double temp, double &r, double &x,
                                                      const model::lijst2 &zuded, const model::lijst1 &, int, bool &) {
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
        SupplyPathProject::TearDown();
    }
    // The circuit device's own resistance, which every loop holds twice (the program's table by
    // rating).
    double device_r() { return supply_path_services().bereken_weerstand_automaat(b, s, true); }
    double current(bool maximum, double temp, double t = 0.01)
    {
        KortsluitContext c{1, 0, QString(), b, k, k2, s};
        c.r_extra_min = c.r_extra_max = r_src;
        c.x_extra_min = c.x_extra_max = x_src;
        const double i = bereken_kortsluitstroom(c, maximum, size, 1, temp, temp, t);
        lus_r = c.lus_r;
        lus_x = c.lus_x;
        return i;
    }
    model::lijst1 b;
    model::lijst2 k, k2;
    model::lijst5 s;
    int size = 0;
    double r_src = 0.005, x_src = 0.015;  // source at the busbar, Ω
    double lus_r = 0, lus_x = 0;
};

// Minimum current at the end of 100 m of 16 mm² copper with a 16 mm² protective earth in TN
// (line to earth). By hand: loop = phase + earth at the conductor temperature, plus twice the
// source, I = cmin·U0/|loop| with cmin = 0.95. IEC 60909-0 for a line-to-earth fault counts the
// source once ((Z1 + Z2 + Z0)/3 for a Dyn transformer) and takes the conductor temperature at
// the end of the short circuit; the program doubles the source and takes the temperature its
// caller gives (here the operating 70 °C): both differences are named below.
TEST_F(ShortCircuitCurrents, MinimumAtTheCableEndInTN)
{
    const double rc = koper_r(16, 100, 70), xc = x_per_m * 100;
    const double loop_r = 2 * rc + 2 * (r_src + device_r()), loop_x = 2 * xc + 2 * x_src;
    EXPECT_GT(device_r(), 0);
    const double by_hand = 0.95 * 400 / std::sqrt(3.0) / std::hypot(loop_r, loop_x);
    EXPECT_NEAR(current(false, 70), by_hand, 1e-6 * by_hand);
    EXPECT_NEAR(by_hand, 762.8, 0.1);
    EXPECT_NEAR(lus_r, loop_r, 1e-12);
    EXPECT_NEAR(lus_x, loop_x, 1e-12);
    EXPECT_NEAR(b.kortsluitstroom_foutstroom, by_hand / 0.95, 1e-6 * by_hand);

    const double iec_160 =
        0.95 * 400 / std::sqrt(3.0) / std::hypot(2 * koper_r(16, 100, 160) + r_src, 2 * xc + x_src);
    EXPECT_LT(iec_160 / by_hand, 0.85) << "the end-of-fault temperature of 160 °C weighs more than the source";

    // TT without residual-current protection: the earth electrode lies in the loop.
    b.stelsel = 2;
    k.aardverspreidingsweerstand = 10;
    EXPECT_NEAR(current(false, 70), 0.95 * 400 / std::sqrt(3.0) / std::hypot(loop_r + 10, loop_x), 0.01);
    // IT: no earth loop; without a neutral the phase-to-phase fallback decides.
    b.stelsel = 3;
    k.aardverspreidingsweerstand = 0;
    EXPECT_NEAR(current(false, 70), by_hand, 1e-6 * by_hand);
}

// Maximum current at the cable end: the phase conductors at 20 °C (IEC 60909-0's temperature
// for the maximum), cmax 1.05, the three-phase current U·c/(√3·|Z_source + Z_cable|); its peak
// with κ from the loop's R/X, against IEC 60909-0's κ = 1.02 + 0.98·e^(−3R/X) within 0.03.
TEST_F(ShortCircuitCurrents, MaximumAndPeakAtTheCableEnd)
{
    const double rc = koper_r(16, 100, 20), xc = x_per_m * 100;
    const double r = rc + r_src + device_r(), x = xc + x_src;
    const double by_hand = 1.05 * 400 / (std::sqrt(3.0) * std::hypot(r, x));
    b.nom_stroom = 0;  // no motor feedback in the peak
    EXPECT_NEAR(current(true, 20), by_hand, 1e-6 * by_hand);
    EXPECT_NEAR(b.kortsluitstroom_max_onbegrensd, by_hand, 1e-6 * by_hand);
    EXPECT_EQ(lus_r, 0);
    const double kappa_iec = 1.02 + 0.98 * std::exp(-3 * r / x);
    EXPECT_NEAR(b.kortsluitstroom_piek_onbegrensd / (std::sqrt(2.0) * by_hand), kappa_iec, 0.03);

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

// A regulated DC source limits the current by how long the device takes to clear: both of its
// times are kept in seconds (15 ms is 0.015), so a magnetic trip within 15 ms sees the source's
// very-short current, not the short one.
TEST_F(ShortCircuitCurrents, RegulatedSourceLimitsByTheDevicesTime)
{
    b.keuze_kortsluitvermogen_voeding = 3;
    b.DCvoeding.stroom_nom = 100;
    b.DCvoeding.stroom_long = 1.2;
    b.DCvoeding.stroom_short = 2;
    b.DCvoeding.stroom_veryshort = 3;
    b.DCvoeding.time_short = 5;
    b.DCvoeding.time_veryshort = 0.015;
    const struct {
        double t, limit;
    } cases[] = {{0.01, 300}, {0.015, 300}, {0.02, 200}, {5, 200}, {6, 120}};
    for (const auto &c : cases)
        EXPECT_NEAR(current(true, 20, c.t), c.limit, 1e-9) << "t = " << c.t;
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
};

// The same maximum through the engine's own conductor impedance, on the New project's copper
// zuded of 95 mm², 50 m at 20 °C: by hand with the IEC 60228 class 2 resistance of 95 mm²
// copper, 0.193 Ω/km at 20 °C, and the shipped data's reactance 0.0774 Ω/km; cmax 1.05. The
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
    const double by_hand = 1.05 * 400 / (std::sqrt(3.0) * std::hypot(r_src + 0.193 * 0.05, x_src + 0.0774 * 0.05));
    EXPECT_NEAR(program / by_hand, 1.0, 0.01) << program << " A against " << by_hand << " A";
}

} // namespace
} // namespace velmo::sizing
