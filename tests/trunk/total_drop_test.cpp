// A chosen national standard holds a branch's total drop, the feed's supply path included (5 %):
// where the drop over an isolating transformer in front of the trunk takes the total over it, the
// branch zuded is sized up to one that meets it; only where none does the trunk stops, with the
// figures.
#include "trunk_fixture.h"
#include "trunk/keeping_printer.h"

#include "engineering/installation_standards.h"
#include "services/number_text.h"
#include "support/iec60228.h"
#include "trunk/trunk_print.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace velmo::trunk {
namespace {

using fixtures::size_nr;

// A 50 kVA 400/400 V isolating transformer of uk 6 % and 2000 W copper loss in front of the
// trunk's feed: R = 2000 · 400² / 50000² = 0.128 Ω, Z = 0.06 · 400² / 50000 = 0.192 Ω, X = 0.143 Ω.
// Its drop at load is √3 · I · (R cos φ + X sin φ) / U (IEC 60364-5-52 Annex G): 3.84 % at 50 A,
// cos φ 0.9. A branch of 50 A over 55 m of copper (the last, beside a short one of 0.5 kW): its
// own limit and its current ask at most 16 mm²; the total leaves it about 1.1 %, which 16 mm²
// misses even at 20 °C (IEC 60228 1.15 Ω/km: 1.23 %) and 25 mm² (0.727 Ω/km) meets at its
// running temperature (about 1 %).
constexpr double rt = 2000.0 * 400 * 400 / (50000.0 * 50000.0);
const double zt = 0.06 * 400 * 400 / 50000.0;
const double xt = std::sqrt(zt * zt - rt * rt);
constexpr double cosphi = 0.9;
const double sinphi = std::sqrt(1 - cosphi * cosphi);
constexpr double tak_m = 55;

double drop(double r, double x, double i) { return std::sqrt(3.0) * i * (r * cosphi + x * sinphi) / 400 * 100; }
double tak_drop(double mm2, double theta, double i, double x_per_m)
{
    const double r = test::iec60228_cu.at(mm2) * (1 + test::alpha_cu * (theta - 20)) * tak_m / 1000;
    return drop(r, x_per_m * tak_m, i);
}

class TrunkTotalDrop : public fixtures::TrunkProject {
protected:
    // A short branch of 0.5 kW, then the last of 31.2 kW (50 A at 400 V, cos φ 0.9), behind the
    // transformer, its impedance scaled by `scale`.
    void achter_transformator(double scale, bool norm)
    {
        branches(2, std::sqrt(3.0) * 400 * 50 * cosphi / 1000, 1, tak_m);
        trunk().sub_kw[1] = 0.5;
        trunk().sub_lengte[1] = 0.05;
        drie_fasen_400();
        voeding_van(10);
        // Fuses clear the end's fault within their 5 s on the smaller sizes too.
        trunk().subs_met_beveiliging = true;
        branches_behind_fuses();
        trunk().sub_cos_ingestelde_waarde = cosphi;
        model::DataModel &m = model::data_model();
        model::lijst5 &st = m.schakeling_trunk[0];
        st.stepup.kVA = 50;
        st.stepup.overzet = 1;
        st.stepup.keuze_RX_opgegeven = true;
        st.stepup.R_stepup = scale * rt;
        st.stepup.X_stepup = scale * xt;
        st.stepup.bevlgng_is_prim_op_stepup = false;
        model::lijst2 &kb = m.zlk_branch[0];
        engineering::eenvande_Enormen_clr_all(kb, -1);
        kb.is_IEC60364 = norm;
    }
};

TEST_F(TrunkTotalDrop, ALargerBranchZudedMeetsTheTotalDrop)
{
    const double i = 50, i_trunk = i + 500 / (std::sqrt(3.0) * 400 * cosphi);
    ASSERT_GT(tak_drop(16, 20, i, 0) + drop(rt, xt, i_trunk), 5);
    ASSERT_LE(tak_drop(25, 70, i, 0.1e-3) + drop(rt, xt, i_trunk), 5);
    QStringList messages;
    // Without a national standard the branch keeps its own limit: below 25 mm².
    achter_transformator(1, false);
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    const model::lijst41 &t = trunk();
    ASSERT_NEAR(t.sub_stroom[2], i, 0.5);
    ASSERT_NEAR(t.main_stroom[1], i_trunk, 0.5);
    EXPECT_LT(t.sub_doorsnedenr[2], size_nr(25)) << t.sub_zekering[2] << " A, " << t.sub_du[2] << " %, "
        << t.sub_kriterium_keuze[2].toStdString() << " | " << messages.join(QLatin1Char('\n')).toStdString();

    ASSERT_TRUE(test::fresh_shipped_new_project());
    achter_transformator(1, true);
    messages.clear();
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    const model::lijst41 &t2 = trunk();
    const model::lijst2 &kb = model::data_model().zlk_branch[0];
    EXPECT_EQ(t2.sub_doorsnedenr[2], size_nr(25));
    EXPECT_EQ(t2.sub_parallel[2], 1);
    // The transformer's drop at the trunk's current, and the branch's own at its temperature.
    EXPECT_NEAR(kb.du_over_stepup, drop(rt, xt, t2.main_stroom[1]), 0.01 * drop(rt, xt, i));
    EXPECT_NEAR(t2.sub_du[2], tak_drop(25, kb.du_adertemp, t2.sub_stroom[2], 0.08e-3), 0.05 * t2.sub_du[2]);
    EXPECT_LE(t2.sub_du[2] + kb.du_over_stepup, 5);
}

// A transformer of twice that impedance takes 7.7 % alone: no size meets the total, and the
// trunk stops with the total and the transformer's part.
TEST_F(TrunkTotalDrop, NoBranchSizeMeetsATotalTheTransformerAloneExceeds)
{
    ASSERT_GT(drop(2 * rt, 2 * xt, 50), 5);
    achter_transformator(2, true);
    QStringList messages;
    EXPECT_FALSE(calculate(&messages));
    const auto told = std::find_if(messages.begin(), messages.end(), [](const QString &m) {
        return m.contains(QStringLiteral("voltage drop is too large, i.e., greater than 5"));
    });
    ASSERT_NE(told, messages.end()) << messages.join(QLatin1Char('\n')).toStdString();
    // The trunk carries both branches: 50 A and 0.5 kW at cos φ 0.9.
    const double i_trunk = 50 + 500 / (std::sqrt(3.0) * 400 * cosphi);
    EXPECT_TRUE(told->contains(QStringLiteral("%1% over the stepup").arg(drop(2 * rt, 2 * xt, i_trunk), 0, 'f', 1)))
        << told->toStdString();
    EXPECT_EQ(trunk().sub_doorsnedenr[2], 0);
}

// The total is held from the origin: the transformer, the segments from the feed to a branch's
// point and the branch. Three branches of 10 kW (16.04 A at cos φ 0.9) 10 m apart on the trunk,
// each over 40 m of copper: the transformer takes 3.70 % at the trunk's 48.1 A, which leaves a
// branch's own limit and the transformer 4 mm² (1.15 % at 20 °C); with the segments' drop to its
// point on top each would be signed at 5.05 to 5.40 % from the origin.
class TrunkDropFromOrigin : public TrunkTotalDrop {
protected:
    static constexpr double tak_kw = 10, segment_m = 10, lengte_tak = 40;
    static double ib() { return tak_kw * 1000 / (std::sqrt(3.0) * 400 * cosphi); }
    // A drop over `m` metres of copper `mm2` at `i`: at 20 °C without reactance (the least it
    // can be) or at 70 °C with 0.1 mΩ/m (the most).
    static double laagste(double mm2, double m, double i) { return drop(test::iec60228_cu.at(mm2) * m / 1000, 0, i); }
    static double hoogste(double mm2, double m, double i)
    {
        return drop(test::iec60228_cu.at(mm2) * (1 + test::alpha_cu * 50) * m / 1000, 0.1e-3 * m, i);
    }
    static double mm2(int size) { return model::conductor_tables().sizes.mm2AWG[size]; }

    void drie_takken(double scale, bool norm)
    {
        achter_transformator(scale, norm);
        branches(3, tak_kw, segment_m, lengte_tak);
        trunk().sub_cos_ingestelde_waarde = cosphi;
    }
    // The segments' drop from the feed to point w, at their least and their most.
    static std::pair<double, double> segmenten(int w)
    {
        std::pair<double, double> du{0, 0};
        for (int i = 1; i <= w; ++i) {
            const double s = mm2(trunk().main_doorsnedenr[1][i]), stroom = (4 - i) * ib();
            du.first += laagste(s, segment_m, stroom);
            du.second += hoogste(s, segment_m, stroom);
        }
        return du;
    }
};

TEST_F(TrunkDropFromOrigin, EachBranchIsSizedForTheTotalFromTheOriginAndShowsIt)
{
    const double trafo = drop(rt, xt, 3 * ib());
    ASSERT_NEAR(trafo, 3.70, 0.01);
    drie_takken(1, true);
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    const model::lijst41 &t = trunk();
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        ASSERT_NEAR(t.sub_stroom[w], ib(), 0.01);
        const auto [seg_laag, seg_hoog] = segmenten(w);
        // 4 mm² misses the total at its least, as do the sizes below it.
        ASSERT_GT(trafo + seg_laag + laagste(4, lengte_tak, ib()), 5);
        EXPECT_GT(mm2(t.sub_doorsnedenr[w]), 4);
        // The total the window and report show: within what the sizes give by hand, at most 5 %.
        const double s = mm2(t.sub_doorsnedenr[w]);
        EXPECT_GE(t.sub_du_vanaf_oorsprong[w], trafo + seg_laag + laagste(s, lengte_tak, ib()) - 0.005);
        EXPECT_LE(t.sub_du_vanaf_oorsprong[w], trafo + seg_hoog + hoogste(s, lengte_tak, ib()) + 0.005);
        EXPECT_NEAR(t.sub_du_vanaf_oorsprong[w], trafo + t.sub_dU_voedingspunt[w] + t.sub_du[w], 0.01);
        EXPECT_LE(t.sub_du_vanaf_oorsprong[w], 5 + 1e-9);
    }
    // The next size down of each misses the total at its own running temperature: 6 mm² at the
    // last point takes about 0.83 % of the 0.80 % the transformer and segments leave.
    EXPECT_EQ(t.sub_doorsnedenr[1], size_nr(6));
    EXPECT_EQ(t.sub_doorsnedenr[2], size_nr(6));
    EXPECT_EQ(t.sub_doorsnedenr[3], size_nr(10));
}

// Without a national standard the branches keep their own limit (4 mm² and thinner); their drop
// from the origin is shown all the same, above 5 % where it is.
TEST_F(TrunkDropFromOrigin, WithoutANationalStandardTheBranchKeepsItsOwnLimit)
{
    const double trafo = drop(rt, xt, 3 * ib());
    drie_takken(1, false);
    ASSERT_TRUE(calculate());
    const model::lijst41 &t = trunk();
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        const double s = mm2(t.sub_doorsnedenr[w]);
        EXPECT_LE(s, 4);
        const auto [seg_laag, seg_hoog] = segmenten(w);
        EXPECT_GE(t.sub_du_vanaf_oorsprong[w], trafo + seg_laag + laagste(s, lengte_tak, ib()) - 0.005);
        EXPECT_LE(t.sub_du_vanaf_oorsprong[w], trafo + seg_hoog + hoogste(s, lengte_tak, ib()) + 0.005);
    }
    EXPECT_GT(t.sub_du_vanaf_oorsprong[3], 5);
}

// A transformer of 1.3 times that impedance takes 4.81 %: with the segments as their own limit
// sizes them the first branch point is past 5 % already, and 4 mm², the branches' own size, does
// not fit in what is left even without segments. The segments are raised first, to half the
// 0.19 % left, and the branches take the rest: every branch end within 5 %, none refused.
TEST_F(TrunkDropFromOrigin, SegmentsAreRaisedBeforeABranchIsRefused)
{
    const double trafo = drop(1.3 * rt, 1.3 * xt, 3 * ib());
    ASSERT_NEAR(trafo, 4.81, 0.01);
    ASSERT_GT(trafo + laagste(16, segment_m, 3 * ib()), 5);
    ASSERT_GT(trafo + laagste(4, lengte_tak, ib()), 5);
    drie_takken(1.3, true);
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    const model::lijst41 &t = trunk();
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        const auto [seg_laag, seg_hoog] = segmenten(w);
        const double s = mm2(t.sub_doorsnedenr[w]);
        ASSERT_GT(s, 4);
        EXPECT_GE(t.sub_du_vanaf_oorsprong[w], trafo + seg_laag + laagste(s, lengte_tak, ib()) - 0.005);
        EXPECT_LE(t.sub_du_vanaf_oorsprong[w], trafo + seg_hoog + hoogste(s, lengte_tak, ib()) + 0.005);
        EXPECT_LE(t.sub_du_vanaf_oorsprong[w], 5 + 1e-9);
        // The segments up to the point take at most half the room the transformer leaves.
        EXPECT_LE(seg_laag, (5 - trafo) / 2 + 1e-9);
    }
    EXPECT_EQ(model::data_model().zlk_trunk[0].dumax, 5) << "the trunk keeps the user's limit";
}

// A transformer of twice that impedance takes 7.4 % alone: no size holds. The trunk stops,
// naming the segments' part up to the branch point and the transformer's, with the segments as
// their own limit sized them.
TEST_F(TrunkDropFromOrigin, AStopNamesTheTrunksPartUpToTheBranchPoint)
{
    const double trafo = drop(2 * rt, 2 * xt, 3 * ib());
    ASSERT_GT(trafo, 5);
    drie_takken(2, true);
    QStringList messages;
    EXPECT_FALSE(calculate(&messages));
    const auto told = std::find_if(messages.begin(), messages.end(), [](const QString &m) {
        return m.contains(QStringLiteral("over the trunk up to the branch point"));
    });
    ASSERT_NE(told, messages.end()) << messages.join(QLatin1Char('\n')).toStdString();
    const QRegularExpression part(QStringLiteral("Of which ([0-9.]+)% over the trunk up to the branch point"));
    const QRegularExpressionMatch found = part.match(*told);
    ASSERT_TRUE(found.hasMatch()) << told->toStdString();
    // Segment 1 as sized, 16 mm² at 48.1 A over 10 m.
    const double segment = found.captured(1).toDouble();
    EXPECT_GE(segment, laagste(16, segment_m, 3 * ib()) - 0.01);
    EXPECT_LE(segment, hoogste(16, segment_m, 3 * ib()) + 0.01);
    EXPECT_TRUE(told->contains(services::double_to_label(trafo, false, false, 0, 0) + QStringLiteral("% over the stepup")))
        << told->toStdString();
    EXPECT_EQ(trunk().sub_doorsnedenr[1], 0);
    EXPECT_EQ(trunk().main_doorsnedenr[1][1], size_nr(16));
}

// The report prints each branch's drop from the origin beside its own, in the branch table and
// in the schematic.
TEST_F(TrunkDropFromOrigin, TheReportPrintsTheTotalBesideTheBranchsOwn)
{
    fixtures::KeepingPrinter printer;
    services::ReportPrinter *previous = services::install_report_printer(&printer);
    drie_takken(1, true);
    model::data_model().stamvelmo_volgnr = 0;
    {
        StamvelmoPrintOpdracht job;
        const PrintTrunk printing(job);
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        bool stop = false;
        bereken_stamvelmo(QStringLiteral("2/4"), true, QString(), false, true, false, stop);
        EXPECT_FALSE(stop);
    }
    services::install_report_printer(previous);
    const model::lijst41 &t = trunk();
    const auto getal = [](double v) { return services::double_to_label(v, false, false, 0, 0); };
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        const QString paar = getal(t.sub_du[w]) + QLatin1Char('/') + getal(t.sub_du_vanaf_oorsprong[w]);
        const auto rij = std::find_if(printer.lines.begin(), printer.lines.end(), [&](const QString &l) {
            return l.trimmed().startsWith(QString::number(w) + QLatin1Char(' ')) && l.contains(paar);
        });
        EXPECT_NE(rij, printer.lines.end()) << paar.toStdString() << "\n" << printer.lines.join(QLatin1Char('\n')).toStdString();
        const QString schema = QStringLiteral("(from the origin %1%)").arg(getal(t.sub_du_vanaf_oorsprong[w]).trimmed());
        EXPECT_TRUE(std::any_of(printer.lines.begin(), printer.lines.end(),
                                [&](const QString &l) { return l.contains(schema); }))
            << schema.toStdString();
    }
}

} // namespace
} // namespace velmo::trunk
