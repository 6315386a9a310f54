// Every segment of a trunk hangs behind the one device at its feed: each must hold what that
// device lets through for a fault just behind its own start (IEC 60364-4-43 434.5.2, k²S² >= I²t
// with the k of Table 43A: 143 for XLPE copper). A device that does not limit the current lets
// through Ik² over half a cycle (10 ms at 50 Hz); B and C breakers up to 32 A the limits of
// energy-limiting class 3 of IEC 60898-1 (Annex ZA of EN 60898-1).
#include "trunk/trunk_fixture.h"

#include "engineering/zuded_type_row.h"
#include "model/device_type_settings.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "services/catalogue.h"

#include <cmath>
#include <complex>
#include <map>

namespace velmo::trunk {
namespace segment_doorlaat {

using fixtures::size_nr;
using fixtures::TrunkProject;

constexpr int mcb_B = 200;
constexpr int mcb_D = 202;

class SegmentLetThrough : public TrunkProject {
protected:
    // Three branches of 2.5 kW on 10 m segments, a three-phase 400 V supply of `ka` kA, the feed
    // device of shipped type `serial`.
    void opzetten(int serial, double ka)
    {
        branches(3, 2.5, 10, 5);
        model::DataModel &m = model::data_model();
        for (model::lijst1 *b : {&basis(), &takken()}) {
            b->fasen_is_3 = true;
            b->Unet = 400;
        }
        model::lijst1 &bt = basis();
        bt.keuze_kortsluitvermogen_voeding = 1;
        bt.kortsluitvermogen_voeding_max = bt.kortsluitvermogen_voeding_min = ka;
        bt.kortsluitvermogen_voeding_max_onbegrensd = bt.kortsluitvermogen_voeding_min_onbegrensd = ka;
        model::lijst5 &d = m.schakeling_trunk[0];
        d.veiligheidtype_serienr = serial;
        model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), d, true);
        model::apply_device_type_settings(d);
        ASSERT_EQ(engineering::velmotype_of(m.zlk_trunk[0]).velmomaxkortsltemp, 250) << "XLPE";
    }
    static double mm2(int w) { return model::conductor_tables().sizes.mm2AWG[trunk().main_doorsnedenr[1][w]]; }
};

// A D breaker of 13 A at 6 kA lets through 360 000 A²s: 4 mm² withstands 327 184 A²s, 6 mm²
// 736 164. The segments behind the first see at most the current after 10 m of 6 mm² (about
// 3.3 kA: some 110 000 A²s), which 2.5 mm²'s 127 806 A²s holds. A B16 limits the current to
// 35 000 A²s, which the 1.5 mm² the load needs (46 010 A²s) holds.
// The D13 is sure to trip within 5 s only from 20 In (the record's band 261.3 A): on the load's
// 1.5 mm² the trunk end has 147.5 A, so the trunk's disconnection step thickens the segments
// first (4, 4 and 2.5 mm², 297 A at the end) before the let-through raises the first to 6 mm²;
// the second keeps the 4 mm² that step gave it.
TEST_F(SegmentLetThrough, EverySegmentHoldsWhatTheFeedDeviceLetsThrough)
{
    const struct {
        int serial;
        double ka;
        double expected_mm2[3];
    } cases[] = {
        {mcb_D, 6, {6, 4, 2.5}},
        {mcb_B, 6, {1.5, 1.5, 1.5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.serial << " at " << c.ka << " kA");
        SetUp();
        opzetten(c.serial, c.ka);
        QStringList messages;
        ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
        for (int w = 1; w <= 3; ++w)
            EXPECT_EQ(mm2(w), c.expected_mm2[w - 1]) << "segment " << w;
        EXPECT_GE(basis().kortsluitstroom_min, c.serial == mcb_D ? 261.3 : 80.0) << "the trunk end trips it within 5 s";
    }
}

// The trunk end is worked out again on the thicker first segment: its largest current rises
// from about 640 A on 30 m of 1.5 mm² to about 1170 A, and the raised segment names the short
// circuit as what decided it.
TEST_F(SegmentLetThrough, TheTrunkEndFollowsTheRaisedSegment)
{
    opzetten(mcb_D, 6);
    ASSERT_TRUE(calculate());
    const model::lijst1 &bt = basis();
    EXPECT_GT(bt.kortsluitstroom_max, 1000);
    EXPECT_EQ(trunk().main_kriterium_keuze[1], services::interface_text(u"sizing.caption.short_circuit_length"));
    EXPECT_EQ(stamvelmo_resultaat().kriterium, services::interface_text(u"trunk.kriterium.kortsluitlengte"));
}

// A trunk end whose smallest fault the feed device clears in no allowed time (the run says so)
// still heats every segment for as long as the device needs: the D13's band clears nothing below
// 261.3 A within 5 s, so on 0.5 m segments from a 0.45 kA supply the end's 206 to 212 A last at
// least the 5 s of IEC 60364-4-43 434.5.2 whatever the touch voltage allows. 208.6² A² × 5 s =
// 217 600 A²s is more than 2.5 mm²'s 127 806 A²s (k = 143) and within 4 mm²'s 327 184 A²s.
TEST_F(SegmentLetThrough, ASegmentHoldsTheEndsFaultForAsLongAsTheDeviceNeedsIt)
{
    const struct {
        const char *name;
        int stelsel, aanraak_veilig, is_eindgroep;
    } cases[] = {
        {"TN, distribution circuit", 1, 2, 0},
        {"TN, final circuit", 1, 2, 1},
        {"TN, touch voltage", 1, 1, 0},
        {"TT, touch voltage", 2, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        opzetten(mcb_D, 0.45);
        for (int w = 1; w <= 3; ++w) {
            trunk().main_lengte[w] = 0.5;
            trunk().sub_lengte[w] = 0;
        }
        for (model::lijst1 *b : {&basis(), &takken()}) {
            b->stelsel = c.stelsel;
            b->aanraak_veilig = c.aanraak_veilig;
        }
        model::DataModel &m = model::data_model();
        m.schakeling_trunk[0].is_eindgroep = c.is_eindgroep;
        m.zlk_trunk[0].aardverspreidingsweerstand = 0.01;
        QStringList messages;
        ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(stamvelmo_resultaat().kortsluitlengte_overschreden);
        const double ik = basis().kortsluitstroom_min;
        ASSERT_LT(ik, 261.3) << "the device needs longer than 5 s";
        for (int w = 1; w <= 3; ++w) {
            SCOPED_TRACE(w);
            EXPECT_GE(143.0 * 143.0 * mm2(w) * mm2(w), ik * ik * 5);
            EXPECT_EQ(mm2(w), 4);
        }
    }
}

// Where no size up to the largest allowed holds, the calculation stops and says why: at 50 kA
// the D13 lets through 25 000 000 A²s, ten 1.5 mm² cables in parallel withstand 4 601 025.
TEST_F(SegmentLetThrough, NoSizeThatHoldsStopsWithTheReason)
{
    opzetten(mcb_D, 50);
    model::data_model().zlk_trunk[0].doorsnedemax_gekozen = size_nr(1.5);
    QStringList messages;
    EXPECT_FALSE(calculate(&messages));
    EXPECT_TRUE(messages.join(QLatin1Char('\n')).contains(QStringLiteral("lets through more energy than the zuded withstands")))
        << messages.join(QLatin1Char('\n')).toStdString();
}

// A closed ring meets each point's largest current from both sides (IEC 60909-0), so each of its
// segments holds what the feed device lets through at that current. Two 10 m segments and a 10 m
// closing one from 8 kA (R/X 0.2, c max 1.10, IEC 60228 copper at 20 °C, 0.08 mΩ/m): on 6, 4 and
// 6 mm² the branch point between the segments has 1/(1/10 m of 6 mm² + 1/(10 m of 4 + 10 m of 6
// mm²)) behind the source, 5988 A, and the D13 lets through 5988² × 10 ms = 358 600 A²s, more
// than 4 mm²'s 327 184: the second segment takes 6 mm². Each point against the sizes as left.
TEST_F(SegmentLetThrough, AClosedRingsSegmentsHoldTheLetThroughAtTheirCurrentFromBothSides)
{
    using Z = std::complex<double>;
    constexpr int n = 2;
    constexpr double ka = 8, rx = 0.2;
    opzetten(mcb_D, ka);
    for (int w = 1; w <= n; ++w)
        trunk().sub_lengte[w] = 5;
    for (int w = n + 1; w <= 55; ++w)
        trunk().sub_kw[w] = trunk().main_lengte[w] = trunk().sub_lengte[w] = 0;
    trunk().aantal_aftakkingen = n;
    trunk().ring = 2;
    trunk().main_lengte[56] = 10;
    for (int w = 1; w <= n; ++w)
        trunk().main_lengte[w] = 10;
    basis().RX = rx;
    basis().RX_is_standaard = false;
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(trunk().main_doorsnedenr[1][56], 1) << "the ring is closed";

    // IEC 60228 class 2 plain copper, Ω/km at 20 °C.
    const std::map<double, double> r20 = {{1.5, 12.1}, {2.5, 7.41}, {4, 4.61}, {6, 3.08}, {10, 1.83}, {16, 1.15}};
    const auto kabel = [&](int w) {
        const double l = trunk().main_lengte[w];
        return Z(r20.at(mm2(w)) / 1000 * l, 0.08e-3 * l) / double(trunk().main_parallel[1][w]);
    };
    const auto k2s2 = [&](int w) { return std::pow(143.0 * mm2(w) * trunk().main_parallel[1][w], 2); };
    const double zs = 1.10 * 400 / std::sqrt(3.0) / (ka * 1000);
    const Z bron(zs * rx / std::hypot(1, rx), zs / std::hypot(1, rx));
    Z rond = kabel(56);
    for (int w = 1; w <= n; ++w)
        rond += kabel(w);
    Z heen{};
    for (int punt = 0; punt <= n; ++punt) {
        if (punt > 0)
            heen += kabel(punt);
        const double ik = 1.10 * 400 / (std::sqrt(3.0) * std::abs(bron + heen * (rond - heen) / rond));
        // The segments on either side of the point, the closing one at the last.
        for (const int w : {punt, punt == n ? 56 : punt + 1}) {
            if (w < 1)
                continue;
            SCOPED_TRACE(testing::Message() << "segment " << w << " at point " << punt << ", " << ik << " A");
            EXPECT_GE(k2s2(w), ik * ik * 0.01);
        }
    }
    for (const int w : {1, 2, 56})
        EXPECT_EQ(mm2(w), 6) << "segment " << w;
}

} // namespace segment_doorlaat
} // namespace velmo::trunk
