// An AC trunk coupled to a station with a standby set of 100 kVA (x"d 12 %, no λ given: 3): the
// set alone sustains 3·IrG = 3 · 100 kVA / (√3·400 V) = 433 A at its terminals. The trunk's
// segments are proven on it, and so is every branch: a branch's end never shows more than its
// own branch point's smallest current, which is the set's.
#include "trunk/trunk_fixture.h"

#include "engineering/transformer_coupling.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "support/station_generator.h"
#include "sizing/station_states.h"

#include <QRegularExpression>

namespace velmo::trunk::fixtures {
namespace {

constexpr double sqrt3 = 1.7320508075688772;

class GeneratorsAloneBranches : public TrunkProject {
protected:
    void SetUp() override
    {
        TrunkProject::SetUp();
        model::DataModel &m = model::data_model();
        model::ProjectGlobals &g = model::project_globals();
        g.trafoform_trafo_is_actief = 1;
        g.trafoform_generator_is_actief = 1;
        test::one_generator(100);
        m.basis_geg_trafo.kW = 400;
        drie_fasen_400();
        // Four 6 kW branches on segments of 10 m, each branch 10 m.
        branches(4, 6, 10, 10);
    }
    void TearDown() override
    {
        engineering::do_verbonden_afzetten(4, model::SupplyKind::currents_in_kA, 0);
        TrunkProject::TearDown();
    }
};

TEST_F(GeneratorsAloneBranches, EachBranchIsProvenOnTheSetAloneAsItsSegmentsAre)
{
    engineering::do_verbonden_aanzetten(4, 0);
    ASSERT_TRUE(model::program_state().trafomodule_verbonden_stamvelmo[0]);
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(sizing::generatoren_alleen_toestand(model::data_model().basis_geg_trunk[0]));

    const double sustained = 3 * 100e3 / (sqrt3 * 400);
    const model::lijst41 &t = trunk();
    const model::lijst41 on_the_set = t;
    for (int w = 1; w <= 4; ++w) {
        SCOPED_TRACE(w);
        ASSERT_GT(t.sub_ik_min[w], 0);
        EXPECT_LT(t.sub_Ik_min_voedingspunt[w], sustained) << "the segments on the set";
        EXPECT_LT(t.sub_ik_min[w], t.sub_Ik_min_voedingspunt[w]) << "a branch end behind its branch point";
    }

    // On the transformer alone the branch points carry well above the set's current, and
    // every branch end more than on the set (the same sizes: the set decided none).
    model::project_globals().trafoform_generator_is_actief = 0;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    for (int w = 1; w <= 4; ++w) {
        SCOPED_TRACE(w);
        EXPECT_GT(t.sub_Ik_min_voedingspunt[w], 1.5 * sustained);
        ASSERT_EQ(t.sub_doorsnedenr[w], on_the_set.sub_doorsnedenr[w]);
        EXPECT_GT(t.sub_ik_min[w], 1.05 * on_the_set.sub_ik_min[w]);
    }
}

// Ten 8 kW branches of 5 m, 5 m apart: each branch device the set trips, the feed device's gate
// on the trunk end lies far above the 433 A the set sustains, which no thickness of the
// segments raises. The run stops and says so, naming the set
// and the current, where it grew the segments to the largest and signed the trunk.
TEST_F(GeneratorsAloneBranches, AFeedTheSetCannotTripStopsTheRun)
{
    branches(10, 8, 5, 5);
    engineering::do_verbonden_aanzetten(4, 0);
    QStringList messages;
    EXPECT_FALSE(calculate(&messages));
    const QRegularExpression told(
        QStringLiteral("On the generators alone \\(G1 100 kVA\\) a fault at the end of the trunk zuded gives at most "
                       "(\\d+) A; the feed protection of \\S+ A needs (\\d+) A"));
    QRegularExpressionMatch m;
    for (const QString &line : messages)
        if (const QRegularExpressionMatch f = told.match(line); f.hasMatch())
            m = f;
    ASSERT_TRUE(m.hasMatch()) << messages.join(QLatin1Char('\n')).toStdString();
    const double sustained = 3 * 100e3 / (sqrt3 * 400);
    EXPECT_LE(m.captured(1).toDouble(), std::ceil(sustained));
    EXPECT_GT(m.captured(2).toDouble(), m.captured(1).toDouble());
}

// Four 40 kW branches behind C MCBs of 80 A: a branch device needs 800 A at its instantaneous
// release (IEC 60898-1, 10 In), the set alone gives 433 A at the branch point. The branch is not
// signed and the message names the set and what it sustains, as for every circuit the station
// feeds, not a supply's strength to be entered.
TEST_F(GeneratorsAloneBranches, ABranchTheSetCannotTripSaysTheSetLimits)
{
    branches(4, 40, 10, 10);
    engineering::do_verbonden_aanzetten(4, 0);
    QStringList messages;
    EXPECT_FALSE(calculate(&messages));
    const QString told = messages.filter(QStringLiteral("On the generators alone (G1 (100 kVA)")).value(0);
    ASSERT_FALSE(told.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    // λ·I_rG, told rounded up.
    const QString sustained = QString::number(std::ceil(3 * 100e3 / (sqrt3 * 400)));
    EXPECT_TRUE(told.contains(QStringLiteral("sustained short-circuit current together ") + sustained + QStringLiteral(" A")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("80 A"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("connect the zuded to the transformer module"))) << told.toStdString();
}

}  // namespace
}  // namespace velmo::trunk::fixtures
