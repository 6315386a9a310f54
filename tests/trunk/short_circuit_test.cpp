// The short circuit at the end of a trunk, at its branch points and at a branch's end against
// hand calculations by IEC 60909-0: the source from its given kA with the voltage factor c of
// Table 1 (cmax 1.10 for a 230/400 V system with the +10 % of IEC 60038, cmin 0.95), the
// conductors by IEC 60228's R20 at 20 °C for the largest current and at θe, the insulation's
// short-circuit limit, for the smallest: R = R20·(1 + 0.004·(θe − 20)).
#include "trunk/trunk_fixture.h"

#include "engineering/transformer_choice.h"
#include "engineering/zuded_type_row.h"
#include "model/conductor_tables.h"
#include "model/module_records.h"
#include "model/velmotype.h"
#include "model/definition_globals.h"
#include "sizing/current_limiting.h"
#include "trunk/feed_short_circuit.h"

#include <cmath>
#include <complex>

namespace velmo::trunk {
namespace {

using fixtures::TrunkProject;
using Z = std::complex<double>;

struct TrunkCase {
    const char *name;
    bool drie_fasen;
    int unet;  // V: phase to phase three-phase, phase to neutral single-phase
    double kw; // per branch
    // mΩ entered per connection of every trunk and branch zuded: the engine counts a zuded's
    // connections itself, once, so the currents do not move with it.
    double kontakt = 0;
};

constexpr double cmax = 1.10;
constexpr double cmin = 0.95;
// IEC 60228 class 2 plain copper at 20 °C, Ω/m.
constexpr double r20_16mm2 = 1.15e-3;
constexpr double r20_4mm2 = 4.61e-3;
// IEC 60364-5-52 Annex G, Ω/m; small beside R at these sizes.
constexpr double lambda = 0.08e-3;
// The program's tables and IEC 60909-0's 0.004 1/K for the temperature rise differ by < 1 %.
constexpr double tolerance = 0.015;

double theta_e(const model::lijst2 &zuded)
{
    const int t = engineering::velmotype_of(zuded).velmomaxkortsltemp;
    EXPECT_TRUE(t == 160 || t == 250) << "PVC 160 °C or XLPE 250 °C, got " << t;
    return t;
}

Z cable(double r20, double metres, double temp, int parallel = 1)
{
    return Z(r20 * metres * (1 + 0.004 * (temp - 20)), lambda * metres) / double(parallel);
}

// Three-phase I"k3 = c·U/(√3·|Z|) and earth fault c·U/√3 / |Z_loop|, the loop phase and an equal
// protective earth; single-phase c·U/|Z_loop| for both, the loop phase and neutral.
double ik_max(const TrunkCase &c, Z half) { return cmax * (c.drie_fasen ? c.unet / (std::sqrt(3.0) * std::abs(half)) : c.unet / (2 * std::abs(half))); }
double ik_min(const TrunkCase &c, Z half) { return cmin * (c.drie_fasen ? c.unet / std::sqrt(3.0) : c.unet) / (2 * std::abs(half)); }

TEST_F(TrunkProject, ShortCircuitAtTheEndTheBranchPointsAndABranchEndByHand)
{
    constexpr double ik_voeding = 10; // kA
    constexpr double rx = 0.2;
    constexpr double segment_m = 100, tak_m = 20;
    const TrunkCase cases[] = {{"three-phase 400 V", true, 400, 5},
                               {"single-phase 230 V", false, 230, 2},
                               {"three-phase 400 V, 20 mΩ contact resistance entered", true, 400, 5, 20}};
    model::DataModel &m = model::data_model();
    for (const TrunkCase &c : cases) {
        SCOPED_TRACE(c.name);
        branches(3, c.kw, segment_m, tak_m);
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
        model::lijst2 &kb = m.zlk_branch[0];
        kt.doorsnedemin_gekozen = kt.doorsnedemax_gekozen = fixtures::size_nr(16);
        kb.doorsnedemin_gekozen = kb.doorsnedemax_gekozen = fixtures::size_nr(4);
        for (model::lijst2 *k : {&kt, &kb}) {
            k->kontaktweerstand = c.kontakt;
            k->afgeschermd = 0;
            k->nul = 1;
            k->aarde = 1;
            k->extraAardedraadweerstand_R = 0;
            k->aardverspreidingsweerstand = 0;
        }
        m.schakeling_trunk[0].aardlek = false;
        m.schakeling_branch[0].aardlek = false;
        QStringList messages;
        ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();

        const model::lijst41 &t = trunk();
        const model::lijst5 &st = m.schakeling_trunk[0];
        // The segments' parallel counts are the run's (a single-phase trunk needs more for its
        // voltage drop).
        const auto p = [&](int w) { return t.main_parallel[1][w]; };
        for (int w = 1; w <= 3; ++w) {
            ASSERT_EQ(t.main_doorsnedenr[1][w], fixtures::size_nr(16));
            ASSERT_EQ(t.sub_doorsnedenr[w], fixtures::size_nr(4));
            ASSERT_EQ(t.sub_parallel[w], 1);
        }
        // The source: Z = c·U/(√3·Ik) three-phase, c·U/(2·Ik) single-phase, split by R/X, with the
        // c of the case, so that the supply point gives its kA again.
        const auto bron = [&](double cf) {
            const double zs = cf * (c.drie_fasen ? c.unet / std::sqrt(3.0) : c.unet / 2.0) / (ik_voeding * 1000);
            return Z(zs * rx / std::hypot(1, rx), zs / std::hypot(1, rx));
        };
        // The smallest current also meets the resistances of the feed device, of the breaker a
        // supply in kA is taken to have (eight times the feed's rating) and of the connections,
        // each segment's once: the program's device and connection data, not IEC's.
        model::lijst5 voeding = st;
        voeding.zekering *= 8;
        const auto contacten = [&](int w) {
            model::lijst2 seg = kt;
            seg.doorsnedenr = fixtures::size_nr(16);
            seg.parallel = p(w);
            return engineering::bereken_kontaktweerstand(4, 41, QString(), seg) * 2 / 1.2;
        };
        const double r_apparaten = sizing::bereken_weerstand_automaat(4, 41, QString(), bt, st, true)
            + sizing::bereken_weerstand_automaat(4, 41, QString(), bt, voeding, true);
        const double te = theta_e(kt);

        // The largest current takes the motors' feedback of IEC 60909-0 as the program does: its
        // factor times the design current behind the point.
        const double terugwerking = bt.incl_terugwerking_en_nauwkeurigheidspanning ? model::definition_globals().terugwerking : 0;
        const double terug_trunk = terugwerking * t.main_stroom[1];
        const double terug_tak = terugwerking * t.sub_stroom[1];
        Z max_half = bron(cmax);
        Z min_half = bron(cmin) + r_apparaten;
        for (int w = 1; w <= 3; ++w) {
            max_half += cable(r20_16mm2, segment_m, 20, p(w));
            min_half += cable(r20_16mm2, segment_m, te, p(w)) + contacten(w);
            const double punt = ik_max(c, max_half) + terug_trunk;
            EXPECT_NEAR(t.sub_Ik_voedingspunt[w], punt, tolerance * punt) << "branch point " << w;
            const double punt_min = ik_min(c, min_half);
            EXPECT_NEAR(t.sub_Ik_min_voedingspunt[w], punt_min, tolerance * punt_min) << "branch point " << w;
        }
        // The feed panel's current where the first segment starts is the run's smallest with no
        // segment yet: the source at c min and the same devices and connections.
        const std::optional<double> begin = ik_begin_hoofdstamvelmo();
        ASSERT_TRUE(begin.has_value());
        EXPECT_NEAR(*begin, ik_min(c, bron(cmin) + r_apparaten + contacten(3)), 1e-6 * *begin);
        EXPECT_GT(*begin, t.sub_Ik_min_voedingspunt[1]);
        const double eind_max = ik_max(c, max_half) + terug_trunk;
        EXPECT_NEAR(bt.kortsluitstroom_max, eind_max, tolerance * eind_max);
        EXPECT_NEAR(bt.kortsluitstroom_min, ik_min(c, min_half), tolerance * ik_min(c, min_half));
        EXPECT_NEAR(*stamvelmo_resultaat().kortsluitstroom_max, eind_max / 1000, tolerance * eind_max / 1000);
        EXPECT_NEAR(*stamvelmo_resultaat().min_kortsluitstroom_stamvelmo, ik_min(c, min_half),
                    tolerance * ik_min(c, min_half));

        // The first branch's end: the branch point's source, then 20 m of 4 mm². Its device's
        // resistance and its kA breaker lie in its smallest loop instead of the feed's.
        const model::lijst1 &bb = takken();
        const model::lijst5 &sb = m.schakeling_branch[0];
        model::lijst5 tak_voeding = sb;
        tak_voeding.zekering *= 8;
        model::lijst2 tak = kb;
        tak.doorsnedenr = fixtures::size_nr(4);
        tak.parallel = 1;
        const double r_tak_apparaten = sizing::bereken_weerstand_automaat(4, 42, QString(), bb, sb, true)
            + sizing::bereken_weerstand_automaat(4, 42, QString(), bb, tak_voeding, true)
            + engineering::bereken_kontaktweerstand(4, 42, QString(), tak) * 2 / 1.2;
        const double te_tak = theta_e(kb);
        const Z tak_max = bron(cmax) + cable(r20_16mm2, segment_m, 20, p(1)) + cable(r20_4mm2, tak_m, 20);
        const Z tak_min = bron(cmin) + r_tak_apparaten + cable(r20_16mm2, segment_m, te, p(1)) + contacten(1) +
                          cable(r20_4mm2, tak_m, te_tak);
        const double tak_eind_max = ik_max(c, tak_max) + terug_tak;
        EXPECT_NEAR(t.sub_ik_max[1], tak_eind_max, tolerance * tak_eind_max);
        EXPECT_NEAR(t.sub_ik_min[1], ik_min(c, tak_min), tolerance * ik_min(c, tak_min));
    }
}

// A feed device set to limit (kind 2: to its setting times its rating) lowers the largest current
// at the trunk end once, not twice, and the trunk says so once; the smallest current, below the
// limit, stays.
TEST_F(TrunkProject, ALimitingFeedDeviceLowersTheEndCurrentOnceAndSaysSo)
{
    branches(3, 5, 30, 5);
    model::DataModel &m = model::data_model();
    QStringList first;
    ASSERT_TRUE(calculate(&first)) << first.join(QLatin1Char('\n')).toStdString();
    const double prospective = basis().kortsluitstroom_max, smallest = basis().kortsluitstroom_min;
    model::lijst5 &st = m.schakeling_trunk[0];
    ASSERT_GT(st.zekering, 0);
    st.limiterend = 2;
    st.limiterend_instelling = 0.5 * prospective / st.zekering;
    const model::NoticeFlag flag = model::NoticeFlag::getoond_limiterend_van_stamvelmobeveiliging_heeft_Ik_omlaaggebracht;
    model::zet_getoond(flag, 0);
    QStringList messages;
    ASSERT_TRUE(calculate(&messages));
    EXPECT_NEAR(basis().kortsluitstroom_max, 0.5 * prospective, 1e-6 * prospective);
    EXPECT_NEAR(basis().kortsluitstroom_min, smallest, 1e-6 * smallest);
    EXPECT_EQ(messages.filter(QStringLiteral("has reduced the short-circuit power")).size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    model::niet_meer_tonen(flag);
}

// The feed device clears the trunk end's fault within the time every zuded is allowed: with touch
// safety off, 5 s in TN but 1 s in TT (IEC 60364-4-41 411.3.2.4), whatever longer try the trunk
// has. Three 5 kW branches on 30 m segments behind the gG 25 A knife fuse, earth electrodes of
// 0.01 Ω: the shipped right side clears 110 A in 5 s and 156.71 A in 1 s; the trunk keeps its
// margins of 0.9 and 0.95 on the current. In TT the segments are thickened until 0.95 Ik_min
// reaches 156.71 A (Ik_min >= 164.96 A).
TEST_F(TrunkProject, TheFeedDeviceIsHeldToTheEnginesAllowedTime)
{
    struct Case {
        int stelsel;
        double t, ia, factor;
    } cases[] = {{1, 5, 110, 0.9}, {2, 1, 156.71, 0.95}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stelsel);
        branches(3, 5, 30, 1);
        basis().stelsel = c.stelsel;
        basis().aanraak_veilig = 0;
        model::data_model().zlk_trunk[0].aardverspreidingsweerstand = 0.01;
        model::data_model().zlk_branch[0].aardverspreidingsweerstand = 0.01;
        QStringList messages;
        ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(trunk().main_zekering, 25);
        const StamvelmoResultaat &r = stamvelmo_resultaat();
        ASSERT_TRUE(r.afschakeltijd_stamvelmo.has_value());
        EXPECT_EQ(*r.afschakeltijd_stamvelmo, c.t);
        // The trip value is the device's own current in that time, never the margin times it.
        EXPECT_NEAR(*r.ik_afschakel_stamvelmo, c.ia, 0.01);
        EXPECT_GE(c.factor * basis().kortsluitstroom_min, c.ia - 0.01);
    }
}

} // namespace
} // namespace velmo::trunk
