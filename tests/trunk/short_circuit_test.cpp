// The short circuit at the end of a trunk and at its branch points against hand calculations:
// IEC 60909-0's forms on the source (from its given kA, with the voltage factor c) and on the
// segments (IEC 60228's conductor resistance at the conductor temperature of the run).
#include "trunk/trunk_fixture.h"

#include "model/conductor_tables.h"
#include "model/module_records.h"
#include "sizing/conductor_temperature.h"
#include "sizing/current_limiting.h"

#include <cmath>
#include <complex>

namespace velmo::trunk {
namespace {

using fixtures::TrunkProject;

struct TrunkCase {
    const char *name;
    bool drie_fasen;
    int unet;         // V: phase to phase three-phase, phase to neutral single-phase
    double kw;        // per branch
};

TEST_F(TrunkProject, ShortCircuitAtTheEndAndAtTheBranchPointsByHand)
{
    constexpr double r20_16mm2 = 1.15e-3;  // Ω/m, IEC 60228 class 2 plain copper
    constexpr double alfa_cu = 0.00393;    // 1/K
    constexpr double lambda = 0.08e-3;     // Ω/m, IEC 60364-5-52 Annex G
    constexpr double ik_voeding = 10;      // kA
    constexpr double rx = 0.2;
    const TrunkCase cases[] = {{"three-phase 400 V", true, 400, 5}, {"single-phase 230 V", false, 230, 2}};
    model::DataModel &m = model::data_model();
    const model::lijst31 &rail = m.rail;
    for (const TrunkCase &c : cases) {
        SCOPED_TRACE(c.name);
        branches(3, c.kw, 100, 5);
        trunk().sub_cos_ingestelde_waarde = 0.9;
        for (model::lijst1 *b : {&basis(), &takken()}) {
            b->fasen_is_3 = c.drie_fasen;
            b->Unet = c.unet;
        }
        model::lijst1 &bt = basis();
        bt.keuze_kortsluitvermogen_voeding = 1;
        bt.kortsluitvermogen_voeding_max = bt.kortsluitvermogen_voeding_min = ik_voeding;
        bt.kortsluitvermogen_voeding_max_onbegrensd = bt.kortsluitvermogen_voeding_min_onbegrensd = ik_voeding;
        bt.RX = rx;
        bt.RX_is_standaard = false;
        model::lijst2 &kt = m.zlk_trunk[0];
        kt.doorsnedemin_gekozen = kt.doorsnedemax_gekozen = fixtures::size_nr(16);
        kt.kontaktweerstand = 0;
        kt.afgeschermd = 0;
        m.schakeling_trunk[0].aardlek = false;
        QStringList messages;
        ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();

        const model::lijst41 &t = trunk();
        const model::lijst5 &st = m.schakeling_trunk[0];
        // The source: Z = c·U/(√3·Ik) three-phase, c·U/(2·Ik) single-phase, split by R/X; the
        // feed device's own resistance lies in the loop.
        const double u = c.unet;
        const double zs = rail.Cmax_spanning * (c.drie_fasen ? u / std::sqrt(3.0) : u / 2) / (ik_voeding * 1000);
        const double r_automaat = sizing::bereken_weerstand_automaat(4, 41, QString(), bt, st, true);
        std::complex<double> z(zs * rx / std::hypot(1, rx) + r_automaat, zs / std::hypot(1, rx));
        // The branch points also see the breaker that a supply given in kA is taken to have
        // (eight times the feed device's rating).
        model::lijst5 voeding = st;
        voeding.zekering *= 8;
        std::complex<double> z_voedingspunt = z + sizing::bereken_weerstand_automaat(4, 41, QString(), bt, voeding, true);
        for (int w = 1; w <= 3; ++w) {
            ASSERT_EQ(t.main_doorsnedenr[1][w], fixtures::size_nr(16));
            double oppervlak = 0;
            bool stop = false;
            const int parallel = t.main_parallel[1][w];
            const int temp = sizing::bepaal_ader_temp(4, 411, QString(), kt, st, bt, {.size = fixtures::size_nr(16),
                .parallel = parallel, .current = t.main_stroom[w], .use_current = true, .code1 = 0, .code2 = 0},
                oppervlak, stop);
            const std::complex<double> segment(100 * r20_16mm2 * (1 + alfa_cu * (temp - 20)) / parallel,
                                               100 * lambda / parallel);
            z += segment;
            z_voedingspunt += segment;
            // The branch point's current does not depend on the load's power factor.
            const double ik_punt = rail.Cmax_spanning * (c.drie_fasen ? u / (std::sqrt(3.0) * std::abs(z_voedingspunt))
                                                                      : u / (2 * std::abs(z_voedingspunt)));
            EXPECT_NEAR(t.sub_Ik_voedingspunt[w], ik_punt, 0.01 * ik_punt) << "branch point " << w;
        }
        // Three-phase: the largest is the three-phase current U/(√3·Z), the smallest the earth
        // fault (U/√3)/(Z + Zr) with Zr = Z; single-phase U/(2Z) for both.
        const double z_eind = std::abs(z);
        const double ik_max = rail.Cmax_spanning * (c.drie_fasen ? u / (std::sqrt(3.0) * z_eind) : u / (2 * z_eind));
        const double ik_min = rail.Cmin_spanning_LS * (c.drie_fasen ? u / std::sqrt(3.0) : u) / (2 * z_eind);
        EXPECT_NEAR(bt.kortsluitstroom_max, ik_max, 0.01 * ik_max);
        EXPECT_NEAR(bt.kortsluitstroom_min, ik_min, 0.01 * ik_min);
        EXPECT_NEAR(*stamvelmo_resultaat().kortsluitstroom_max, ik_max / 1000, 0.01 * ik_max / 1000);
        EXPECT_NEAR(*stamvelmo_resultaat().min_kortsluitstroom_stamvelmo, ik_min, 0.01 * ik_min);
    }
}

} // namespace
} // namespace velmo::trunk
