// The checks and corrections before a trunk is sized, and the phase-balance notices.
#include "trunk/trunk_fixture.h"

#include "services/startup_state.h"
#include "trunk/trunk_window_steps.h"

#include <vector>

namespace velmo::trunk {
namespace {

using fixtures::TrunkProject;

class TrunkChecks : public TrunkProject {
protected:
    // The messages of one run and whether it stopped; `answers` for the questions in order.
    struct Outcome {
        bool stopped = false;
        QStringList messages;
    };
    Outcome run(std::initializer_list<int> answers = {})
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        for (int a : answers)
            user->answer_message(a);
        Outcome o;
        bereken_stamvelmo(QString(), false, QString(), false, false, false, o.stopped);
        for (const auto &m : user->messages())
            o.messages << m.line1 + QLatin1Char(' ') + m.line2;
        user->clear_script();
        return o;
    }
    static bool any_contains(const QStringList &list, const char *text)
    {
        for (const QString &s : list)
            if (s.contains(QString::fromUtf8(text)))
                return true;
        return false;
    }
};

TEST_F(TrunkChecks, IncompleteInputStopsWithTheFirstFailingTest)
{
    struct Case {
        const char *name;
        int n;
        int zonder_lengte;   // branch without a branch length (0 none)
        int zonder_vermogen; // branch without power
        int zonder_segment;  // segment without length
        const char *message; // nullptr: the run goes on
        double segment_lengte = 0; // the length the segment without one holds
    };
    const Case cases[] = {
        {"one branch", 1, 0, 0, 0, "Only one or no branch filled in."},
        {"branch length and power missing", 10, 4, 7, 0, "Main trunk: not all tranches's (10x) do have a cablelength."},
        {"a segment length missing", 10, 0, 0, 3, "Main trunk: not all main trunk-length's (10x) do have a value."},
        {"a negative segment length", 10, 0, 0, 3, "Main trunk: not all main trunk-length's (10x) do have a value.", -20},
        {"only a branch length missing", 10, 4, 0, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        branches(c.n, 1, 10, 5);
        if (c.zonder_lengte)
            trunk().sub_lengte[c.zonder_lengte] = 0;
        if (c.zonder_vermogen)
            trunk().sub_kw[c.zonder_vermogen] = 0;
        if (c.zonder_segment)
            trunk().main_lengte[c.zonder_segment] = c.segment_lengte;
        const Outcome o = run();
        if (c.message) {
            EXPECT_TRUE(o.stopped);
            EXPECT_TRUE(any_contains(o.messages, c.message)) << o.messages.join(QLatin1Char('\n')).toStdString();
        } else {
            EXPECT_FALSE(o.stopped) << o.messages.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(trunk().sub_doorsnedenr[4], 0);
            EXPECT_GE(trunk().sub_doorsnedenr[5], 1);
        }
    }
}

TEST_F(TrunkChecks, TheSameSubTrunkOnTwoBranchesStops)
{
    branches(6, 1, 10, 5);
    for (int i : {3, 5}) {
        trunk().sub_circuit[i] = 66;
        trunk().sub_stamvelmonr_aftakking[i] = 12;
    }
    const Outcome o = run();
    EXPECT_TRUE(o.stopped);
    EXPECT_TRUE(any_contains(o.messages, "See branches 3 and 5.")) << o.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TrunkChecks, BranchVoltagesAgainstTheTrunk)
{
    struct Case {
        const char *name;
        bool takken_3fase;
        int tak_volt;
        bool vraag;
        int na_herstellen; // the branches' voltage after "&herstellen"
    };
    const Case cases[] = {
        {"400 V and 402 V", true, 402, false, 402},
        {"400 V and 403 V", true, 403, true, 400},
        {"single-phase 230 V converts to 400 V", false, 230, false, 230},
        {"single-phase 220 V", false, 220, true, 230},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        branches(3, 1, 10, 5);
        takken().fasen_is_3 = c.takken_3fase;
        takken().Unet = c.tak_volt;
        // Single-phase branches hang on the trunk one load per branch, phase to neutral: on a
        // trunk of three loads per branch they would be the mismatch the fit question stops.
        basis().driefase_velmo_gebruikt_voor_1fasenul_permast = !c.takken_3fase;
        // The question's second answer is "&herstellen"; a run without the question has no
        // answer to take.
        const Outcome o = c.vraag ? run({7}) : run();
        EXPECT_EQ(any_contains(o.messages, "The voltage of the branches versus the trunk zuded is not correct."), c.vraag);
        EXPECT_EQ(takken().Unet, c.na_herstellen);
    }
}

TEST_F(TrunkChecks, RestartFlagsOfTooManyBranches)
{
    const std::pair<int, bool> cases[] = {{4, false}, {5, true}};
    for (const auto &[vlaggen, melding] : cases) {
        SCOPED_TRACE(vlaggen);
        branches(14, 1, 10, 5);
        basis().driefase_velmo_gebruikt_voor_1fasenul_permast = true;
        takken().fasen_is_3 = false;
        takken().Unet = 230;
        for (int i = 1; i <= 55; ++i)
            trunk().sub_restartL123[i] = i >= 6 && i < 6 + vlaggen;
        // "&herstellen" clears the flags and the calculation goes on.
        const Outcome o = melding ? run({2}) : run();
        EXPECT_EQ(any_contains(o.messages, "connected to L1"), melding);
        EXPECT_FALSE(o.stopped) << o.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_GE(trunk().main_doorsnedenr[1][1], 1);
        EXPECT_EQ(trunk().sub_restartL123[6], !melding);
    }
}

TEST_F(TrunkChecks, NothingIsCalculatedOrClearedWhileAWaitIsEscaped)
{
    branches(3, 1, 10, 5);
    trunk().main_doorsnedenr[1][1] = 9;
    services::escape_vqm = 99;
    const Outcome o = run();
    services::escape_vqm = 0;
    EXPECT_FALSE(o.stopped);
    EXPECT_TRUE(o.messages.isEmpty());
    EXPECT_EQ(trunk().main_doorsnedenr[1][1], 9);
}

TEST_F(TrunkChecks, AWindowStepThatIsNotInstalledStopsTheRun)
{
    branches(3, 1, 10, 5);
    trunk().fase_nul_spanning = 0;
    const Outcome o = run();
    EXPECT_TRUE(o.stopped);
    EXPECT_TRUE(any_contains(o.messages, "please run the wizard first."));
}

TEST_F(TrunkChecks, PhaseBalanceNotices)
{
    struct Case {
        const char *name;
        bool een_fase;
        std::vector<double> kw;
        bool aantal, ongelijk;
    };
    const Case cases[] = {
        {"six single-phase at the limit", true, {10, 10, 10, 10, 10, 15}, false, false},
        {"six single-phase above it", true, {10, 10, 10, 10, 10, 15.1}, false, true},
        {"four single-phase", true, {10, 10, 10, 10}, true, false},
        {"three two-phase", false, {10, 10, 10}, false, false},
        {"two two-phase", false, {10, 10}, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model::zet_getoond(model::NoticeFlag::getoond_testen_gelijkmatigheid1_u4, 0);
        model::zet_getoond(model::NoticeFlag::getoond_testen_gelijkmatigheid2_u4, 0);
        branches(int(c.kw.size()), 1, 10, 5);
        for (std::size_t i = 0; i < c.kw.size(); ++i)
            trunk().sub_kw[int(i) + 1] = c.kw[i];
        basis().driefase_velmo_gebruikt_voor_1fasenul_permast = c.een_fase;
        basis().driefase_velmo_gebruikt_voor_2fasenul_permast = !c.een_fase;
        takken().fasen_is_3 = false;
        takken().Unet = 230;
        const Outcome o = run();
        EXPECT_EQ(any_contains(o.messages, "Please connect at least"), c.aantal);
        EXPECT_EQ(any_contains(o.messages, "rather unevenly"), c.ongelijk);
    }
}

} // namespace
} // namespace velmo::trunk
