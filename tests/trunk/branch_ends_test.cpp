// The branch ends of a long trunk whose segments the short-circuit-length loop thickens after
// the branches were first sized: every branch end against an IEC 60909-0 hand calculation on
// the segments as finally sized (c max 1.10 at 20 °C for the largest current, c min 0.95 at the
// insulation's short-circuit limit θe for the smallest, conductors by IEC 60228's R20 with
// R = R20·(1 + 0.004·(θe − 20))), and a trunk the loop leaves alone keeps its results exactly;
// and branches with devices of their own behind an extra cable, step-up or UPS on the feed.
#include "trunk/trunk_fixture.h"

#include "engineering/installation_standards.h"
#include "engineering/k_factor.h"
#include "engineering/transformer_choice.h"
#include "engineering/zuded_type_row.h"
#include "model/definition_globals.h"
#include "model/velmotype.h"
#include "services/catalogue.h"
#include "sizing/current_limiting.h"
#include "sizing/short_circuit_protection.h"
#include "sizing/upstream_impedance.h"
#include "trunk/trunk_run.h"

#include <cmath>
#include <complex>
#include <map>

namespace velmo::trunk {
namespace lange_trunk {

using fixtures::TrunkProject;
using Z = std::complex<double>;

constexpr double cmax = 1.10;
constexpr double cmin = 0.95;
constexpr double unet = 400;
constexpr double ik_voeding = 10; // kA at the supply
constexpr double rx = 0.2;
// IEC 60364-5-52 Annex G, Ω/m; small beside R at the sizes this trunk takes.
constexpr double lambda = 0.08e-3;
constexpr double tolerance = 0.02;

// IEC 60228 class 2 plain copper, Ω/km at 20 °C, by nominal cross-section in mm².
double r20_per_m(double mm2)
{
    static const std::map<double, double> table = {
        {1.5, 12.1},   {2.5, 7.41},   {4, 4.61},     {6, 3.08},     {10, 1.83},    {16, 1.15},
        {25, 0.727},   {35, 0.524},   {50, 0.387},   {70, 0.268},   {95, 0.193},   {120, 0.153},
        {150, 0.124},  {185, 0.0991}, {240, 0.0754}, {300, 0.0601}, {400, 0.0470}, {500, 0.0366}};
    const auto it = table.find(mm2);
    EXPECT_NE(it, table.end()) << mm2 << " mm² is not in the test's table";
    return it == table.end() ? 0 : it->second / 1000;
}

double mm2(int size) { return model::conductor_tables().sizes.mm2AWG[size]; }

Z cable(int size, double metres, double temp, int parallel)
{
    return Z(r20_per_m(mm2(size)) * metres * (1 + 0.004 * (temp - 20)), lambda * metres) / double(parallel);
}

// Three-phase I"k3 = c·U/(√3·|Z|); the smallest the earth fault c·U/√3 over the loop of phase
// and an equal protective conductor.
double ik_max(Z half) { return cmax * unet / (std::sqrt(3.0) * std::abs(half)); }
double ik_min(Z half) { return cmin * unet / std::sqrt(3.0) / (2 * std::abs(half)); }

class LongTrunk : public TrunkProject {
protected:
    // A three-phase trunk of `n` equal branches from a supply of 10 kA, copper zudeds of any size.
    void opzetten(int n, double kw, double segment_m, double tak_m)
    {
        branches(n, kw, segment_m, tak_m);
        trunk().sub_cos_ingestelde_waarde = 0.9;
        for (model::lijst1 *b : {&basis(), &takken()}) {
            b->fasen_is_3 = true;
            b->Unet = unet;
        }
        model::lijst1 &bt = basis();
        bt.keuze_kortsluitvermogen_voeding = 1;
        bt.kortsluitvermogen_voeding_max = bt.kortsluitvermogen_voeding_min = ik_voeding;
        bt.kortsluitvermogen_voeding_max_onbegrensd = bt.kortsluitvermogen_voeding_min_onbegrensd = ik_voeding;
        bt.RX = rx;
        bt.RX_is_standaard = false;
        model::DataModel &m = model::data_model();
        for (model::lijst2 *k : {&m.zlk_trunk[0], &m.zlk_branch[0]}) {
            k->kontaktweerstand = 0;
            k->afgeschermd = 0;
            k->nul = 1;
            k->aarde = 1;
            k->extraAardedraadweerstand_R = 0;
            k->aardverspreidingsweerstand = 0;
        }
        m.schakeling_trunk[0].aardlek = false;
        m.schakeling_branch[0].aardlek = false;
    }

    // The source: Z = c·U/(√3·Ik) split by R/X, so that the supply point gives its kA again.
    static Z bron(double c)
    {
        const double zs = c * unet / std::sqrt(3.0) / (ik_voeding * 1000);
        return Z(zs * rx / std::hypot(1, rx), zs / std::hypot(1, rx));
    }

    // The connections of segment w as the program counts them, once per segment.
    static double contacten(int w)
    {
        model::lijst2 seg = model::data_model().zlk_trunk[0];
        seg.doorsnedenr = trunk().main_doorsnedenr[1][w];
        seg.parallel = trunk().main_parallel[1][w];
        return engineering::bereken_kontaktweerstand(4, 41, QString(), seg) * 2 / 1.2;
    }

    static double theta_e(const model::lijst2 &zuded) { return engineering::velmotype_of(zuded).velmomaxkortsltemp; }


    // Half the smallest fault loop from the source to branch point `w`, with the branch's devices
    // and its own connections, as the ends above take it.
    static Z kleinste_lus_tot_punt(int w)
    {
        model::DataModel &m = model::data_model();
        const model::lijst41 &t = trunk();
        const model::lijst1 &bb = takken();
        const model::lijst5 &sb = m.schakeling_branch[0];
        model::lijst5 tak_voeding = sb;
        tak_voeding.zekering *= 8;
        Z half = bron(cmin) + sizing::bereken_weerstand_automaat(4, 42, QString(), bb, sb, true) +
                 sizing::bereken_weerstand_automaat(4, 42, QString(), bb, tak_voeding, true);
        const double te = theta_e(m.zlk_trunk[0]);
        for (int i = 1; i <= w; ++i)
            half += cable(t.main_doorsnedenr[1][i], t.main_lengte[i], te, t.main_parallel[1][i]) + contacten(i);
        model::lijst2 tak = m.zlk_branch[0];
        tak.doorsnedenr = t.sub_doorsnedenr[w];
        tak.parallel = t.sub_parallel[w];
        return half + engineering::bereken_kontaktweerstand(4, 42, QString(), tak) * 2 / 1.2;
    }

    // What the trunk's feed puts between the source and the first segment, referred to the
    // trunk's side: its extra cables, step-up and UPS for the largest and the smallest current
    // (with the feed device's and the sub-distributions' resistances in the latter), the step-up's
    // ratio (primary over secondary voltage) and the UPS's fault-current limit (A, 0 for none),
    // which bounds the smallest current only: the largest comes through the UPS's bypass.
    struct Voeding {
        Z max{}, min{};
        double overzet = 1;
        double ups_ik = 0;
    };

    // Every branch end by hand on the segments as the run left them. In a closed ring the
    // largest current comes from both sides: the way through segments 1..w in parallel with the
    // way through w + 1..n and the closing segment 56; the smallest from the weaker of the ring
    // opened beside the point on either side: fed through 1..w, or round through the closing
    // segment and n..w + 1 (IEC 60909-0, the least current any state gives).
    void vergelijk_takeinden(int n, bool ring = false) { vergelijk_takeinden(n, Voeding(), ring); }
    void vergelijk_takeinden(int n, const Voeding &voeding, bool ring = false)
    {
        model::DataModel &m = model::data_model();
        const model::lijst41 &t = trunk();
        const model::lijst1 &bt = basis();
        const model::lijst1 &bb = takken();
        const model::lijst2 &kt = m.zlk_trunk[0];
        const model::lijst2 &kb = m.zlk_branch[0];
        const model::lijst5 &sb = m.schakeling_branch[0];
        // The smallest current also meets the branch device's resistance and that of the breaker
        // a supply in kA is taken to have (eight times the rating): the program's device data.
        model::lijst5 tak_voeding = sb;
        tak_voeding.zekering *= 8;
        // That supply's breaker and the source lie on a step-up's primary side.
        const double r2 = voeding.overzet * voeding.overzet;
        const double r_tak_apparaten = sizing::bereken_weerstand_automaat(4, 42, QString(), bb, sb, true) +
                                       sizing::bereken_weerstand_automaat(4, 42, QString(), bb, tak_voeding, true) / r2;
        const double terugwerking =
            bt.incl_terugwerking_en_nauwkeurigheidspanning ? model::definition_globals().terugwerking : 0;
        const double te = theta_e(kt), te_tak = theta_e(kb);
        const Z voor_max = bron(cmax) / voeding.overzet + voeding.max;
        Z min_half = bron(cmin) / voeding.overzet + voeding.min + r_tak_apparaten;
        const auto begrensd = [&](double ik) { return voeding.ups_ik > 0 ? std::min(ik, voeding.ups_ik) : ik; };
        const auto segment_max = [&](int w) {
            return cable(t.main_doorsnedenr[1][w], t.main_lengte[w], 20, t.main_parallel[1][w]);
        };
        // The whole ring, the closing segment with every other.
        Z rond = ring ? segment_max(56) : Z{};
        for (int w = 1; ring && w <= n; ++w)
            rond += segment_max(w);
        const auto segment_min = [&](int w) {
            return cable(t.main_doorsnedenr[1][w], t.main_lengte[w], te, t.main_parallel[1][w]) + contacten(w);
        };
        Z rond_min = ring ? segment_min(56) : Z{};
        for (int w = 1; ring && w <= n; ++w)
            rond_min += segment_min(w);
        const Z bron_min = min_half;
        Z heen_min{};
        Z heen{};
        for (int w = 1; w <= n; ++w) {
            SCOPED_TRACE(w);
            heen += segment_max(w);
            const Z terug = rond - heen;
            const Z max_half = voor_max + (ring ? heen * terug / (heen + terug) : heen);
            heen_min += segment_min(w);
            const Z rondom_min = rond_min - heen_min;
            min_half = bron_min + (ring && std::abs(rondom_min) > std::abs(heen_min) ? rondom_min : heen_min);
            model::lijst2 tak = kb;
            tak.doorsnedenr = t.sub_doorsnedenr[w];
            tak.parallel = t.sub_parallel[w];
            const double tak_contact = engineering::bereken_kontaktweerstand(4, 42, QString(), tak) * 2 / 1.2;
            const double hand_max =
                ik_max(max_half + cable(t.sub_doorsnedenr[w], t.sub_lengte[w], 20, t.sub_parallel[w])) +
                terugwerking * t.sub_stroom[w];
            const double hand_min = begrensd(
                ik_min(min_half + tak_contact + cable(t.sub_doorsnedenr[w], t.sub_lengte[w], te_tak, t.sub_parallel[w])));
            EXPECT_NEAR(t.sub_ik_max[w], hand_max, tolerance * hand_max);
            EXPECT_NEAR(t.sub_ik_min[w], hand_min, tolerance * hand_min);
            if (ring) {
                // The state of the smallest: the ring opened at the segment beside the point on
                // the weaker side.
                const bool rondom = std::abs(rondom_min) > std::abs(heen_min);
                EXPECT_EQ(stamvelmo_resultaat().ring_geopend[std::size_t(w)], rondom ? w : (w < n ? w + 1 : 56));
                // The branch point itself, and at the last one the trunk end.
                const double punt = ik_max(max_half) + terugwerking * t.main_stroom[1];
                EXPECT_NEAR(t.sub_Ik_voedingspunt[w], punt, tolerance * punt);
                if (w == n) {
                    EXPECT_NEAR(bt.kortsluitstroom_max, punt, tolerance * punt);
                    ASSERT_TRUE(stamvelmo_resultaat().kortsluitstroom_max.has_value());
                    EXPECT_NEAR(*stamvelmo_resultaat().kortsluitstroom_max, punt / 1000, tolerance * punt / 1000);
                }
            }
        }
    }
};

TEST_F(LongTrunk, BranchEndsFollowTheSegmentsTheShortCircuitLengthLoopThickened)
{
    constexpr int n = 55;
    constexpr double tak_m = 10;
    opzetten(n, 2, 12, tak_m);
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    // The loop did thicken the segments after the branches were first sized on them.
    ASSERT_EQ(stamvelmo_resultaat().kriterium, services::interface_text(u"trunk.kriterium.kortsluitlengte"));
    vergelijk_takeinden(n);
}

// A closed ring of six 150 m segments and a 150 m closing segment: every point's largest current,
// the trunk end's with it, comes from both sides (IEC 60909-0), so that the far branches meet
// nearly the current of the near ones; the smallest is that of the ring opened beside the point
// on the weaker side: points 1 to 3 fed round through the closing segment (4 to 6 segments of
// 150 m against 1 to 3), points 4 to 6 through segment 1 (opened at 5, 6 and the closing one).
TEST_F(LongTrunk, AClosedRingFeedsEveryPointsLargestCurrentFromBothSides)
{
    constexpr int n = 6;
    opzetten(n, 10, 150, 10);
    trunk().ring = 2;
    trunk().main_lengte[56] = 150;
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(trunk().main_doorsnedenr[1][56], 1);
    vergelijk_takeinden(n, true);
}

// A ring of branches of 75, 5, 5, 5 and 5 kW on segments of 10, 60, 60, 60 and 60 m with a 60 m
// closing segment: the 75 kW branch (135 A at cos φ 0.9 and 400 V) takes a C125 on 10 m. Opened
// at the closing segment the ring feeds its point through 10 m; opened at segment 1 it feeds it
// round through the closing segment and segments 5 to 2, 300 m, and the smallest current there
// (IEC 60909-0 by hand, the source, the segments as sized at θe with their connections) lies
// below the 10 In = 1250 A a C-curve breaker needs to trip at once (IEC 60898-1): no size of the
// branch holds it, and the run stops naming the branch and the opened segment. With a 30 kW
// first branch (48 A, a C50 of 500 A) the ring holds, every branch end on its weaker open state.
TEST_F(LongTrunk, ARingIsProvenOpenedBesideEachBranchPoint)
{
    const auto ring = [&](double first_kw) {
        opzetten(5, 5, 60, 10);
        trunk().sub_kw[1] = first_kw;
        trunk().main_lengte[1] = 10;
        trunk().ring = 2;
        trunk().main_lengte[56] = 60;
    };
    ring(75);
    QStringList messages;
    ASSERT_FALSE(calculate(&messages));
    const model::lijst41 &t = trunk();
    // A run that stopped keeps no device rating of it.
    EXPECT_EQ(t.sub_zekering[1], 0);
    QString told;
    for (const QString &m : messages)
        if (m.contains(QStringLiteral("Branch 1 of the ring is not protected")))
            told = m;
    ASSERT_FALSE(told.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("with the ring opened at segment 1: "))) << told.toStdString();
    // The point fed round, by hand on the segments as the run sized them.
    const double te = theta_e(model::data_model().zlk_trunk[0]);
    Z rond = cable(t.main_doorsnedenr[1][56], 60, te, t.main_parallel[1][56]) + contacten(56);
    for (int w = 2; w <= 5; ++w)
        rond += cable(t.main_doorsnedenr[1][w], 60, te, t.main_parallel[1][w]) + contacten(w);
    const double hand = ik_min(bron(cmin) + rond);
    const qsizetype at = told.indexOf(QStringLiteral("there is "));
    ASSERT_GE(at, 0);
    const double stated = told.mid(at + 9).section(QLatin1Char(' '), 0, 0).toDouble();
    EXPECT_NEAR(stated, hand, 0.03 * hand);
    EXPECT_LT(stated, 10 * 125);

    ring(30);
    messages.clear();
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(trunk().sub_zekering[1], 50);
    // Branch 1's point and end on the ring fed round (opened at segment 1), by hand: the end
    // with its own C50's resistance and that of the breaker a supply in kA is taken to have (the
    // program's device data), its connections and its zuded at θe.
    const model::lijst41 &tt = trunk();
    EXPECT_EQ(stamvelmo_resultaat().ring_geopend[1], 1);
    Z round = cable(tt.main_doorsnedenr[1][56], 60, te, tt.main_parallel[1][56]) + contacten(56);
    for (int w = 2; w <= 5; ++w)
        round += cable(tt.main_doorsnedenr[1][w], 60, te, tt.main_parallel[1][w]) + contacten(w);
    const double point = ik_min(bron(cmin) + round);
    EXPECT_NEAR(tt.sub_Ik_min_voedingspunt[1], point, tolerance * point);
    model::lijst5 own = model::data_model().schakeling_branch[0];
    own.zekering = tt.sub_zekering[1];
    model::lijst5 supply_breaker = own;
    supply_breaker.zekering *= 8;
    model::lijst2 branch = model::data_model().zlk_branch[0];
    branch.doorsnedenr = tt.sub_doorsnedenr[1];
    branch.parallel = tt.sub_parallel[1];
    const Z end = bron(cmin) + round + sizing::bereken_weerstand_automaat(4, 42, QString(), takken(), own, true) +
                  sizing::bereken_weerstand_automaat(4, 42, QString(), takken(), supply_breaker, true) +
                  engineering::bereken_kontaktweerstand(4, 42, QString(), branch) * 2 / 1.2 +
                  cable(tt.sub_doorsnedenr[1], tt.sub_lengte[1], theta_e(branch), tt.sub_parallel[1]);
    EXPECT_NEAR(tt.sub_ik_min[1], ik_min(end), tolerance * ik_min(end));
    EXPECT_GT(tt.sub_ik_min[1], 10 * 50) << "the C50 trips at once";
    // The far points are fed through segment 1 with the ring opened behind them.
    EXPECT_EQ(stamvelmo_resultaat().ring_geopend[4], 5);
    EXPECT_EQ(stamvelmo_resultaat().ring_geopend[5], 56);
}

// A ring's two open states each have a far end: point 5 with the ring opened at its closing
// segment, fed through segment 1, and point 1 with the ring opened at segment 1, fed round through
// the closing segment and segments 5 to 2. Five 10 kW branches (80 A at cos φ 0.9 and 400 V, a
// gG 100 feed fuse) on a 10 m first segment, four of 60 m and a 60 m closing segment: point 1 fed
// round over 300 m is the weaker far end, and by hand (IEC 60909-0, the segments as sized at θe
// with their connections) its smallest current melts the fuse within the 5 s of a distribution
// circuit: at least the 580 A of IEC 60269-1's gate over the run's 0.9 margin at 5 s.
TEST_F(LongTrunk, ARingsFirstPointFedRoundIsClearedByTheFeedFuse)
{
    opzetten(5, 10, 60, 10);
    trunk().main_lengte[1] = 10;
    trunk().ring = 2;
    trunk().main_lengte[56] = 60;
    model::lijst5 &feed = model::data_model().schakeling_trunk[0];
    feed.veiligheidtype_serienr = 1362;
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), feed, true);
    model::apply_device_type_settings(feed);
    // The branches' own ends are no part of this.
    takken().doeGeenKortsluitberekening = true;
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    const model::lijst41 &t = trunk();
    ASSERT_EQ(t.main_zekering, 100);
    const double te = theta_e(model::data_model().zlk_trunk[0]);
    Z rond = cable(t.main_doorsnedenr[1][56], 60, te, t.main_parallel[1][56]) + contacten(56);
    for (int w = 2; w <= 5; ++w)
        rond += cable(t.main_doorsnedenr[1][w], 60, te, t.main_parallel[1][w]) + contacten(w);
    const double hand = ik_min(bron(cmin) + rond);
    EXPECT_EQ(stamvelmo_resultaat().ring_geopend[1], 1);
    EXPECT_NEAR(t.sub_Ik_min_voedingspunt[1], hand, tolerance * hand);
    EXPECT_LT(hand, basis().kortsluitstroom_min) << "point 1 fed round is the weaker far end";
    EXPECT_GE(hand, 580 / 0.9 * (1 - tolerance));
}

// The last branch's zuded made so long that its device clears a fault at its end on the thinnest
// size only with the end's current of the trunk as sized (by hand 3 % above the device's
// tripping current; on the thinner segments the branches were first sized on it lies some 4 %
// lower): it keeps that size, where a branch left as first sized takes a thicker one.
TEST_F(LongTrunk, TheLastBranchKeepsTheSizeTheFinalSegmentsAllow)
{
    constexpr int n = 55;
    opzetten(n, 2, 12, 10);
    ASSERT_TRUE(calculate());
    model::DataModel &m = model::data_model();
    const model::lijst41 &t = trunk();
    const int dunst = t.sub_doorsnedenr[n];
    ASSERT_EQ(mm2(dunst), 1.5);
    const double trip = sizing::kortsluit_afschakelstroom(4, 42 + n, m.schakeling_branch[0], takken());
    ASSERT_GT(trip, 0);
    const Z punt = kleinste_lus_tot_punt(n);
    const double te_tak = theta_e(m.zlk_branch[0]);
    // The length at which the end's smallest current is 1.03 times the tripping current.
    double kort = 0, lang = 1000;
    for (int i = 0; i < 60; ++i) {
        const double l = (kort + lang) / 2;
        (ik_min(punt + cable(dunst, l, te_tak, 1)) > 1.03 * trip ? kort : lang) = l;
    }
    trunk().sub_lengte[n] = std::floor(kort);
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t.sub_doorsnedenr[n], dunst) << "the end's current clears the device on " << mm2(dunst) << " mm²";
    EXPECT_GT(t.sub_ik_min[n], trip);
    vergelijk_takeinden(n);
}

// What the trunk's feed is given in front of it.
struct VoedingsKeten {
    const char *naam;
    bool extra_velmo;
    bool stepup;
    bool ups;
    bool kabel_primair = false;  // the extra cable on the step-up's primary side
};

void PrintTo(const VoedingsKeten &keten, std::ostream *os) { *os << keten.naam; }

// Branches with devices of their own on a trunk whose feed has an extra cable, a step-up
// transformer or a UPS in front of it: every branch end meets them as the trunk end does, and a
// branch of next to no length at the trunk end has no larger smallest current than the trunk end.
class FeedChain : public LongTrunk, public ::testing::WithParamInterface<VoedingsKeten> {};

TEST_P(FeedChain, BranchEndsWithDevicesOfTheirOwnMeetTheTrunkFeedsChain)
{
    constexpr int n = 6;
    // 60 m of 16 mm² copper to the feed's board.
    constexpr int extra_m = 60;
    // 230 V on the primary, where the source's 10 kA are given, to the trunk's 400 V; 100 kVA at
    // uk 4 % referred to 400 V.
    constexpr double overzet = 230.0 / 400;
    constexpr double r_stepup = 0.015, x_stepup = 0.062;
    // A stand-by UPS of 100 A that delivers at most 400 A into a fault; the largest current
    // passes it through its bypass.
    constexpr int ups_inom = 100;
    constexpr double ups_ik = 400;
    const VoedingsKeten &keten = GetParam();
    opzetten(n, 2, 12, 10);
    trunk().subs_met_beveiliging = true;
    trunk().sub_lengte[n] = 0.05;
    model::DataModel &m = model::data_model();
    model::lijst5 &st = m.schakeling_trunk[0];
    if (keten.extra_velmo) {
        model::lijst514 &ev = st.extravelmo[1];
        ev.lengte = extra_m;
        ev.doorsnedenr = fixtures::size_nr(16);
        ev.parallel = 1;
        ev.cu_ipv_al = true;
        ev.adertemp = 70;
    }
    if (keten.stepup) {
        st.stepup.kVA = 100;
        st.stepup.overzet = overzet;
        st.stepup.R_stepup = r_stepup;
        st.stepup.X_stepup = x_stepup;
        st.stepup.voedingsvelmo_is_prim_op_stepup = keten.kabel_primair;
    }
    if (keten.ups) {
        st.UPS.soort = 1;
        st.UPS.Inom = ups_inom;
        st.UPS.Ik = ups_ik;
    }
    // With the cable on the primary the chain alone drops 6.3 % (4 % over the stand-by UPS), and
    // with the UPS the chain and the segments to a branch's point drop over a national standard's
    // total of 5 % from the origin, which stops the branches; their fault currents are the point
    // here.
    if (keten.kabel_primair || keten.ups)
        engineering::eenvande_Enormen_clr_all(m.zlk_branch[0], -1);
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    const model::lijst41 &t = trunk();
    ASSERT_GT(t.sub_ik_min[n], 0);

    // By hand, referred to the trunk's 400 V. The feed device sits on the step-up's primary (as
    // the program takes it unless told otherwise): its resistance counts divided by the ratio
    // squared. So do the extra cable and the sub-distribution's breaker at its start (twenty
    // times the feed's rating) where the cable lies on the primary too; on the secondary, as the
    // supply schema draws it by default, behind the step-up, they count as they are. The
    // smallest current meets the devices' resistances as the program's device data give them.
    const model::lijst1 &bt = basis();
    ASSERT_TRUE(st.stepup.bevlgng_is_prim_op_stepup);
    const double prim = keten.stepup ? overzet * overzet : 1;
    const double kabel_prim = keten.stepup && keten.kabel_primair ? prim : 1;
    Voeding voeding;
    voeding.overzet = keten.stepup ? overzet : 1;
    voeding.min = sizing::bereken_weerstand_automaat(4, 42, QString(), bt, st, true) / prim;
    if (keten.extra_velmo) {
        const model::velmotype &type = engineering::velmotype_row(sizing::extravelmo_type(true));
        const double te = engineering::kortsluit_eindtemperatuur(type, 16);
        EXPECT_TRUE(te == 160 || te == 250) << te;
        model::lijst5 verdeler = st;
        verdeler.zekering *= 20;
        voeding.max += cable(fixtures::size_nr(16), extra_m, 20, 1) / kabel_prim;
        voeding.min += (cable(fixtures::size_nr(16), extra_m, te, 1) +
                        sizing::bereken_weerstand_automaat(4, 42, QString(), bt, verdeler, true)) / kabel_prim;
    }
    if (keten.stepup) {
        voeding.max += Z(r_stepup, x_stepup);
        voeding.min += Z(r_stepup, x_stepup);
    }
    if (keten.ups) {
        // Stand-by: 4 % of U0 at its rated current, all resistance.
        const double r_ups = 0.04 * unet / std::sqrt(3.0) / ups_inom;
        voeding.min += r_ups;
        voeding.ups_ik = ups_ik;
    }
    vergelijk_takeinden(n, voeding);

    EXPECT_LE(t.sub_ik_min[n], bt.kortsluitstroom_min);
    if (keten.ups)
        for (int w = 1; w <= n; ++w) {
            EXPECT_GT(t.sub_ik_max[w], ups_ik) << w;
            EXPECT_LE(t.sub_ik_min[w], ups_ik + 1e-6) << w;
        }
}

INSTANTIATE_TEST_SUITE_P(LongTrunk, FeedChain,
                         ::testing::Values(VoedingsKeten{"an extra cable", true, false, false},
                                           VoedingsKeten{"a step-up transformer", false, true, false},
                                           VoedingsKeten{"a UPS", false, false, true},
                                           VoedingsKeten{"all three", true, true, true},
                                           VoedingsKeten{"all three, the cable on the primary", true, true, true, true}));

} // namespace lange_trunk
} // namespace velmo::trunk
