// The AC trunk window's Calculate behind an isolating transformer, with the New's branch set held
// to IEC 60364 (5 % from the origin, IEC 60364-5-52 Annex G): the segments are raised for the
// drop from the origin before a branch is refused; the run stops only where no size holds, and
// says so with its figures.
#include "trunk/trunk_fixture.h"

#include "engineering/installation_standards.h"
#include "platform/ui/modal_driver.h"
#include "services/number_text.h"
#include "support/iec60228.h"
#include "trunk/ui/velmou4_form.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace velmo::trunk::fixtures {
namespace {

// Three branches of 10 kW at 400 V, cos φ 0.9 (16.04 A each), 45 m apart on the trunk, each over
// 5 m of copper; a 10 kA supply and a 50 kVA 400/400 V isolating transformer in front of the
// feed. At uk 4.8 % and 1600 W copper loss: R = 1600 · 400² / 50000² = 0.1024 Ω,
// Z = 0.048 · 400² / 50000 = 0.1536 Ω, X = 0.1145 Ω; its drop at the trunk's 48.1 A is
// √3 · I · (R cos φ + X sin φ) / U = 2.96 %.
constexpr double cosphi = 0.9, segment_m = 45, tak_m = 5, tak_kw = 10;
const double sinphi = std::sqrt(1 - cosphi * cosphi);
constexpr double rt = 1600.0 * 400 * 400 / (50000.0 * 50000.0);
const double zt = 0.048 * 400 * 400 / 50000.0;
const double xt = std::sqrt(zt * zt - rt * rt);

double ib() { return tak_kw * 1000 / (std::sqrt(3.0) * 400 * cosphi); }
double drop(double r, double x, double i) { return std::sqrt(3.0) * i * (r * cosphi + x * sinphi) / 400 * 100; }
// Over `m` metres of copper `mm2` at `i`: at 20 °C without reactance (the least it can be) and at
// 70 °C with 0.1 mΩ/m (the most).
double laagste(double mm2, double m, double i) { return drop(test::iec60228_cu.at(mm2) * m / 1000, 0, i); }
double hoogste(double mm2, double m, double i)
{
    return drop(test::iec60228_cu.at(mm2) * (1 + test::alpha_cu * 50) * m / 1000, 0.1e-3 * m, i);
}
double mm2(int size) { return model::conductor_tables().sizes.mm2AWG[size]; }

class TrunkWindowDropFromOrigin : public TrunkProject {
protected:
    void TearDown() override
    {
        release_velmou4_form();
        TrunkProject::TearDown();
    }
    // The trunk as typed, the transformer's impedance `scale` times the one above (none at 0).
    void achter_scheidingstransformator(double scale)
    {
        branches(3, tak_kw, segment_m, tak_m);
        drie_fasen_400();
        voeding_van(10);
        trunk().sub_cos_ingestelde_waarde = cosphi;
        model::lijst5 &st = model::data_model().schakeling_trunk[0];
        st.stepup.kVA = scale > 0 ? 50 : 0;
        st.stepup.overzet = 1;
        st.stepup.keuze_RX_opgegeven = true;
        st.stepup.R_stepup = scale * rt;
        st.stepup.X_stepup = scale * xt;
        st.stepup.bevlgng_is_prim_op_stepup = false;
    }
    // Calculate as the user presses it; the messages the run told.
    QStringList druk()
    {
        start_stamvelmo();
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        EXPECT_TRUE(platform::click(velmou4_form(), QStringLiteral("B_Calculate")));
        QStringList told;
        for (const auto &m : user->messages())
            told << m.line1 + QLatin1Char(' ') + m.line2;
        return told;
    }
    static QString hint(const QString &name) { return velmou4_form().require<QWidget>(name)->toolTip(); }
    static const QString *bericht(const QStringList &told, const char *text)
    {
        const auto found = std::find_if(told.begin(), told.end(),
                                        [&](const QString &m) { return m.contains(QString::fromLatin1(text)); });
        return found == told.end() ? nullptr : &*found;
    }
};

TEST_F(TrunkWindowDropFromOrigin, TheSegmentsAreRaisedForTheDropFromTheOriginBeforeABranchIsRefused)
{
    const double trafo = drop(rt, xt, 3 * ib());
    ASSERT_NEAR(trafo, 2.96, 0.005);
    ASSERT_TRUE(engineering::eenvande_Enormen_b(model::data_model().zlk_branch[0])) << "the New's set holds a standard's total";
    const double eigen_grens = model::data_model().zlk_trunk[0].dumax;

    achter_scheidingstransformator(1);
    const QStringList told = druk();
    EXPECT_EQ(bericht(told, "voltage drop is too large"), nullptr) << told.join(QLatin1Char('\n')).toStdString();
    const model::lijst41 &t = trunk();
    // Segment 1 is sized by the drop, not by its load or the feed device.
    EXPECT_TRUE(t.main_kriterium_keuze[1].startsWith(QStringLiteral("Voltage drop"))) << t.main_kriterium_keuze[1].toStdString();
    double seg_laag = 0, seg_hoog = 0;
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        const double stroom = (4 - w) * ib();
        ASSERT_NEAR(t.main_stroom[w], stroom, 0.01);
        ASSERT_NEAR(t.sub_stroom[w], ib(), 0.01);
        ASSERT_GT(t.sub_doorsnedenr[w], 0);
        seg_laag += laagste(mm2(t.main_doorsnedenr[1][w]), segment_m, stroom);
        seg_hoog += hoogste(mm2(t.main_doorsnedenr[1][w]), segment_m, stroom);
        // The branch end's drop from the origin: the transformer, the segments to its point and
        // the branch, by hand from the sizes signed, and at most the standard's 5 %.
        const double s = mm2(t.sub_doorsnedenr[w]);
        EXPECT_GE(t.sub_du_vanaf_oorsprong[w], trafo + seg_laag + laagste(s, tak_m, ib()) - 0.005);
        EXPECT_LE(t.sub_du_vanaf_oorsprong[w], trafo + seg_hoog + hoogste(s, tak_m, ib()) + 0.005);
        EXPECT_LE(t.sub_du_vanaf_oorsprong[w], 5 + 1e-9);
        EXPECT_LE(trafo + seg_laag + laagste(s, tak_m, ib()), 5);
        // The window shows it in the branch's hints.
        const QString du = QStringLiteral("from the origin %1 %")
                               .arg(services::double_to_label(t.sub_du_vanaf_oorsprong[w], false, false, 0, 0).trimmed());
        EXPECT_TRUE(hint(QStringLiteral("E_doorsnede_sub_%1").arg(w)).contains(du))
            << hint(QStringLiteral("E_doorsnede_sub_%1").arg(w)).toStdString();
    }
    EXPECT_EQ(model::data_model().zlk_trunk[0].dumax, eigen_grens) << "the trunk keeps the user's limit";
}

// A transformer of twice the 50 kVA's 6 %, 2000 W impedance takes 7.4 % alone: no size of the
// segments or the branches brings a branch end within 5 %. The run stops naming the total, the
// transformer's part and the segments' part up to the branch point, and has not raised the
// segments for nothing.
TEST_F(TrunkWindowDropFromOrigin, WhereNoSizeHoldsTheStopGivesTheFigures)
{
    constexpr double r6 = 2000.0 * 400 * 400 / (50000.0 * 50000.0);
    const double z6 = 0.06 * 400 * 400 / 50000.0, x6 = std::sqrt(z6 * z6 - r6 * r6);
    const double trafo = drop(2 * r6, 2 * x6, 3 * ib());
    ASSERT_GT(trafo, 5);
    achter_scheidingstransformator(0);
    ASSERT_TRUE(druk().isEmpty());
    const int zonder = trunk().main_doorsnedenr[1][1];

    achter_scheidingstransformator(1);
    model::lijst5 &st = model::data_model().schakeling_trunk[0];
    st.stepup.R_stepup = 2 * r6;
    st.stepup.X_stepup = 2 * x6;
    const QStringList told = druk();
    const QString *stop = bericht(told, "voltage drop is too large, i.e., greater than 5");
    ASSERT_NE(stop, nullptr) << told.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(stop->contains(services::double_to_label(trafo, false, false, 0, 0) + QStringLiteral("% over the stepup")))
        << stop->toStdString();
    // Segment 1 as its own limit sized it, 45 m at the trunk's current.
    const double s1 = mm2(zonder);
    const QString segment = QStringLiteral("% over the trunk up to the branch point");
    ASSERT_TRUE(stop->contains(segment)) << stop->toStdString();
    const qsizetype eind = stop->indexOf(segment);
    const qsizetype begin = stop->lastIndexOf(QLatin1Char(' '), eind) + 1;
    const double deel = stop->mid(begin, eind - begin).toDouble();
    EXPECT_GE(deel, laagste(s1, segment_m, 3 * ib()) - 0.01);
    EXPECT_LE(deel, hoogste(s1, segment_m, 3 * ib()) + 0.01);
    EXPECT_EQ(trunk().main_doorsnedenr[1][1], zonder);
    EXPECT_EQ(trunk().sub_doorsnedenr[1], 0);
}

} // namespace
} // namespace velmo::trunk::fixtures
