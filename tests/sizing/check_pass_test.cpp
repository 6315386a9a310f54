// The check pass as a whole: a sound circuit passes in silence, checks come in their fixed
// order and see each other's corrections, and an invalid asymmetry ends the pass at once.
#include "check_pass_fixture.h"
#include "model/data_model.h"
#include "model/notice_flags.h"

namespace velmo::sizing {
namespace {

TEST_F(CheckPassTest, SoundCircuitPassesWithoutMessagesOrChanges)
{
    const model::lijst1 base_before = base;
    test::ScriptedScope user;
    EXPECT_TRUE(run_pass());
    EXPECT_TRUE(user->messages().empty());
    EXPECT_EQ(base.freq, base_before.freq);
    EXPECT_EQ(base.kW, base_before.kW);
    EXPECT_EQ(base.nom_stroom, base_before.nom_stroom);
    EXPECT_EQ(base.fasen_is_3, base_before.fasen_is_3);
    EXPECT_EQ(services::land, 1);
}

TEST_F(CheckPassTest, NewProjectWithEveryNoticeSwitchedOffPassesUnchanged)
{
    // The records of the New as they are: in the Netherlands with English they draw notices of
    // language, motor end group, upstream limiting and a fuse with a thermal setting.
    const model::DataModel &m = model::data_model();
    model::lijst1 b = m.basis_geg_afgaand;
    model::lijst2 k = m.zlk_afgaand, k2 = m.zlk_afgaand_r2;
    model::lijst5 s = m.schakeling_afgaand, s2 = m.schakeling_afgaand_r2;
    services::land = 0;
    model::tonen_getoond_meldingen_variabelen(false);
    model::tonen_getoond_tips_variabelen(false);
    test::ScriptedScope user;
    EXPECT_TRUE(do_checks_prior_to_calculate_zuded({1, 0, QString()}, b, k, k2, s, s2, false, true));
    EXPECT_TRUE(user->messages().empty());
    EXPECT_EQ(s.th_bev, m.schakeling_afgaand.th_bev);
    EXPECT_EQ(s.is_eindgroep, m.schakeling_afgaand.is_eindgroep);
    EXPECT_EQ(k.afgeschermd, m.zlk_afgaand.afgeschermd);
    EXPECT_EQ(b.aanraak_veilig, m.basis_geg_afgaand.aanraak_veilig);
}

TEST_F(CheckPassTest, EarlierCorrectionIsSeenByLaterChecks)
{
    // The missing frequency becomes 50 Hz, so the frequency range check stays silent; the power
    // is corrected after it.
    base.freq = 0;
    base.kW = 0.00008;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("Frequency error, 50 Hz will be taken. (was 0 Hz)"));
    user->answer_message(first, QStringLiteral("The entered power must be between 0.00009"));
    EXPECT_TRUE(run_pass());
    EXPECT_EQ(base.freq, 50);
    EXPECT_EQ(base.kW, 10);
}

TEST_F(CheckPassTest, InvalidAsymmetryStopsBeforeTheZudedChecks)
{
    for (int asymmetry : {-1, 101}) {
        base.asymmetrie = asymmetry;
        // A zuded restricted to the NEN 1010 outside the Netherlands would be reported later.
        zuded.is_NEN1010 = true;
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("You have set  wrong value for asymmetric load. (")
                                        + QString::number(asymmetry) + QStringLiteral(" %)."));
        EXPECT_FALSE(run_pass());
        EXPECT_EQ(base.asymmetrie, asymmetry);
        EXPECT_EQ(services::land, 1);
        EXPECT_EQ(user->messages().size(), 1u);
    }
    base.asymmetrie = 100;
    zuded.is_NEN1010 = false;
    test::ScriptedScope user;
    EXPECT_TRUE(run_pass());
}

} // namespace
} // namespace velmo::sizing
