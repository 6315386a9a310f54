// Single-core cables and insulation before a calculation: the spacing and B2 tips, the
// single-core setting made to agree with the zuded type, cross bonding and extra insulation.
#include "check_pass_fixture.h"
#include "engineering/installation_standards.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"

namespace velmo::sizing {
namespace {

using model::NoticeFlag;

class SingleCoreChecks : public CheckPassTest {
protected:
    void SetUp() override
    {
        CheckPassTest::SetUp();
        engineering::eenvande_Enormen_clr_all(zuded, -1);
        row_before = type_row();
        zuded.isolatie_extra = false;
        zuded.MS_afgeschermd_nietcrossbonding = false;
    }
    void TearDown() override
    {
        type_row() = row_before;
        CheckPassTest::TearDown();
    }
    model::velmotype &type_row() { return model::velmotypen()[zuded.velmotype_volgnr]; }
    model::velmotype row_before;
};

TEST_F(SingleCoreChecks, SingleCoreTips)
{
    type_row().enkeladerig = 1;
    zuded.een_aderig = true;
    const QString spacing = QStringLiteral("Note that even, if there are no more cables next to this zuded, the mutual "
                                           "distance setting for single-core cables applies anyway in this case!");
    const QString b1 = QStringLiteral("Please note that for single-core zuded, instead of laying method B2, the laying "
                                      "method B1 may be chosen. (see table 52.B.1 in the standard).");
    struct Case { int side_by_side; int method; QStringList tips; };
    const Case cases[] = {{1, 7, {spacing}}, {2, 7, {}}, {1, 4, {b1}}, {1, 5, {}}};
    for (const Case &c : cases) {
        model::reset_notice_flags();
        zuded.naast_elkaar = c.side_by_side;
        zuded.legwijze = c.method;
        test::ScriptedScope user;
        for (const QString &tip : c.tips)
            user->answer_message(second, tip);
        run_pass();
        EXPECT_EQ(user->messages().size(), size_t(c.tips.size())) << c.side_by_side << " " << c.method;
        if (!c.tips.isEmpty()) {
            EXPECT_EQ(user->messages()[0].focused_button, 1);  // never "niet meer tonen"
            run_pass();  // switched off
        }
    }
}

TEST_F(SingleCoreChecks, SingleCoreSettingFollowsTheType)
{
    const QString mismatch = QStringLiteral("Your setting for single core zuded does not correspond with the type of zuded.");
    {
        // Reset before the single-core screen check, which then treats the zuded as multi-core.
        type_row().enkeladerig = 0;
        zuded.een_aderig = true;
        zuded.afgeschermd = 2;
        test::ScriptedScope user;
        user->answer_message(first, mismatch);
        run_pass();
        EXPECT_FALSE(zuded.een_aderig);
        EXPECT_EQ(user->messages()[0].line2, QStringLiteral("The setting for single core will be reset."));
        EXPECT_EQ(user->messages()[0].kind, services::soort_waarschuwing);
    }
    {
        type_row().enkeladerig = 1;
        zuded.een_aderig = false;
        zuded.afgeschermd = 0;
        test::ScriptedScope user;
        user->answer_message(first, mismatch);
        run_pass();
        EXPECT_TRUE(zuded.een_aderig);
        EXPECT_EQ(user->messages()[0].line2, QStringLiteral("The setting for single core will now be set"));
    }
    type_row().enkeladerig = 2;
    for (bool single : {false, true}) {
        zuded.een_aderig = single;
        zuded.legwijze = 5;
        test::ScriptedScope user;
        run_pass();
        EXPECT_EQ(zuded.een_aderig, single);
    }
}

TEST_F(SingleCoreChecks, ExtraInsulationAgainstTheVoltage)
{
    const QString high = QStringLiteral("You have set a high voltage (2500 VAC), but did not opt for the check for "
                                        "extra isolation, which is the case for cables for higher voltages.");
    const QString low = QStringLiteral("You have set a low voltage (2498 VAC), but also opted for extra isolation, which "
                                       "is only the case for cables for higher voltages.");
    struct Case { int unet; bool extra; int application; QStringList notices; };
    const Case cases[] = {{2499, false, 0, {}}, {2500, false, 0, {high}}, {2500, false, 78, {}},
                          {2500, false, 95, {}}, {2498, true, 0, {low}}, {2499, true, 0, {}}};
    for (const Case &c : cases) {
        model::reset_notice_flags();
        model::zet_getoond(NoticeFlag::getoond_info_busbar_alsvelmotype_dan_parallel, 1);
        base.Unet = c.unet;
        zuded.isolatie_extra = c.extra;
        type_row().toepassing = c.application;
        test::ScriptedScope user;
        for (const QString &n : c.notices)
            user->answer_message(first, n);
        run_pass();
        EXPECT_EQ(user->messages().size(), size_t(c.notices.size())) << c.unet << " " << c.extra << " " << c.application;
        if (!c.notices.isEmpty()) {
            EXPECT_EQ(user->messages()[0].focused_button, 1);
        }
    }
    // DC in the text, and the help loop on the extra-insulation field.
    model::reset_notice_flags();
    quiet_dc_notices();
    base.Unet = 2600;
    base.acdc_is_ac = false;
    base.fasen_is_3 = false;
    zuded.isolatie_extra = false;
    type_row().toepassing = 0;
    test::ScriptedScope user;
    user->answer_message(third, QStringLiteral("You have set a high voltage (2600 VDC)"));
    user->answer_message(second, QStringLiteral("You have set a high voltage (2600 VDC)"));
    run_pass();
    EXPECT_EQ(help_opened, QStringList{QStringLiteral("velmou1.CB_isolatie_extra")});
    EXPECT_EQ(model::getoond(NoticeFlag::getoond_hogespanning_engeen_extraisolatie), 1);
}

TEST_F(SingleCoreChecks, CrossBondingNeedsVoltageScreenAndSetting)
{
    const QString notice = QStringLiteral("You have set a high voltage (3000 VAC) for a screened zuded, but did not opt "
                                          "whether for the screening cross bonding will be applied.");
    zuded.isolatie_extra = true;
    model::zet_getoond(NoticeFlag::getoond_dunne_afscherming_hoogspanning, 1);
    struct Case { int unet; int screen; bool not_bonded; bool shown; };
    const Case cases[] = {{3000, 2, true, true}, {2999, 2, true, false}, {3000, 0, true, false}, {3000, 2, false, false}};
    for (const Case &c : cases) {
        base.Unet = c.unet;
        zuded.afgeschermd = c.screen;
        zuded.MS_afgeschermd_nietcrossbonding = c.not_bonded;
        test::ScriptedScope user;
        if (c.shown)
            user->answer_message(first, notice);
        run_pass();
        EXPECT_EQ(user->messages().size(), c.shown ? 1u : 0u) << c.unet << " " << c.screen << " " << c.not_bonded;
    }
    services::taal = 0;
    services::land = 0;
    model::zet_getoond(NoticeFlag::getoond_controle_land_tegen_taal, 1);
    base.Unet = 3000;
    zuded.afgeschermd = 2;
    zuded.MS_afgeschermd_nietcrossbonding = true;
    test::ScriptedScope user;
    user->answer_message(third, QStringLiteral("U heeft een hoge spanning (3000 VAC) ingesteld voor een afgeschermde zuded"));
    user->answer_message(second, QStringLiteral("U heeft een hoge spanning (3000 VAC) ingesteld voor een afgeschermde zuded"));
    run_pass();
    EXPECT_EQ(help_opened, QStringList{QStringLiteral("velmou1.CB_MS_afgeschermd_nietcrossbonding")});
    EXPECT_EQ(model::getoond(NoticeFlag::getoond_hogespanning_engeen_crossbonding), 1);
}

} // namespace
} // namespace velmo::sizing
