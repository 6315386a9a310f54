// A zuded in the ground before a calculation: soil resistance and depth in range, the depth
// against the ground-water wizard, the tray setting, and the drying-out notices.
#include "check_pass_fixture.h"
#include "model/notice_flags.h"

namespace velmo::sizing {
namespace {

class GroundChecks : public CheckPassTest {
protected:
    void SetUp() override
    {
        CheckPassTest::SetUp();
        zuded.legwijze = 6;
        zuded.grondweerstand_d = 1.0;
        zuded.grondvelmodiepte = 0.7;
        zuded.grondwaterwizard.printen = false;
        zuded.meerderebuizenindegrond = false;
        zuded.grondvelmo_is_in_buis = false;
        zuded.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
        zuded.korterelevensduur = 0;
        zuded.corrigerenvoorhogebedrijfstemp = false;
    }
};

TEST_F(GroundChecks, SoilResistanceAndDepthAreKeptInRange)
{
    // Each message names the range its check takes (0.001 K.m/W and 0 m; it said 0.1 for both).
    const QString soil = QStringLiteral("The thermal resistance of the ground is incorrect. It should be between 0.001 "
                                        "and 30 K.m/W. The value is adjusted to 2.5 K.m/W.");
    const QString depth = QStringLiteral("The depth in the ground is incorrect. It should be between 0 and 30 m. The "
                                         "value is adjusted to 0.6 m.");
    struct Case { double soil, depth; QStringList messages; double soil_after, depth_after; };
    const Case cases[] = {
        {0.05, 0.7, {}, 0.05, 0.7},
        {0.0009, 0.7, {soil}, 2.5, 0.7},
        {30.1, 0.7, {soil}, 2.5, 0.7},
        {1.0, 0, {}, 1.0, 0},
        {1.0, -0.002, {depth}, 1.0, 0.6},
        {1.0, 31, {depth}, 1.0, 0.6},
    };
    for (const Case &c : cases) {
        zuded.grondweerstand_d = c.soil;
        zuded.grondvelmodiepte = c.depth;
        test::ScriptedScope user;
        for (const QString &m : c.messages)
            user->answer_message(first, m);
        run_pass();
        EXPECT_EQ(user->messages().size(), size_t(c.messages.size())) << c.soil << " " << c.depth;
        EXPECT_DOUBLE_EQ(zuded.grondweerstand_d, c.soil_after);
        EXPECT_DOUBLE_EQ(zuded.grondvelmodiepte, c.depth_after);
    }
    // Not in the ground: nothing is looked at.
    zuded.legwijze = 5;
    zuded.grondweerstand_d = 0;
    test::ScriptedScope user;
    run_pass();
    EXPECT_EQ(zuded.grondweerstand_d, 0);
}

TEST_F(GroundChecks, DepthAgainstTheGroundWaterWizard)
{
    zuded.grondwaterwizard.printen = true;
    zuded.grondwaterwizard.diepte_velmos = 70;
    {
        test::ScriptedScope user;
        run_pass();
    }
    zuded.grondvelmodiepte = 0.71;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("Please note that the depth of the cables is included in the calculation "
                                               "differently than set in the ground cross-section settings form."));
    run_pass();
    EXPECT_EQ(user->messages()[0].line2, QStringLiteral("(Namely, the calculation will be made with  0.71 m versus 70 cm)."));
    EXPECT_DOUBLE_EQ(zuded.grondvelmodiepte, 0.71);
}

TEST_F(GroundChecks, SmallDepthThreatensToDryOutTheSoil)
{
    struct Case { double depth, soil; bool shown; };
    const Case cases[] = {{0.26, 3.0, true}, {0.26, 3.1, false}, {0.27, 1.0, false}, {0, 1.0, false}};
    for (const Case &c : cases) {
        model::reset_notice_flags();
        zuded.grondvelmodiepte = c.depth;
        zuded.grondweerstand_d = c.soil;
        test::ScriptedScope user;
        if (c.shown)
            user->answer_message(first, QStringLiteral("You have set a rather small depth of the zuded (26 cm), which "
                                                       "threatens to dry out the ground in summer."));
        run_pass();
        EXPECT_EQ(user->messages().size(), c.shown ? 1u : 0u) << c.depth << " " << c.soil;
    }
}

TEST_F(GroundChecks, NoticesOnTubesSpacingTraysTemperatureAndLife)
{
    const QString tubes = QStringLiteral("It is noteworthy that you have indicated that there are tubes with cables "
                                         "nearby, but the zuded to be calculated itself is not in a tube.");
    const QString spacing = QStringLiteral("Note that there are two settings for zuded spacing in the ground.");
    const QString trays = QStringLiteral("You still have the set that there is or is not an airflow between cableways "
                                         "in the ground. This setting is now turned off");
    const QString hotter = QStringLiteral("You have set that the zuded lies in the ground and may be calculated for a "
                                          "higher operating temperature.");
    const QString shorter = QStringLiteral("You have set the zuded to be in the ground and calculated for a shorter "
                                           "service life.");
    const QString both = QStringLiteral("You have set the zuded to be in the ground and calculated for a shorter "
                                        "service life, but simultaneously for not too high soil temperature.");
    zuded.meerderebuizenindegrond = true;
    zuded.naast_elkaar = 2;
    zuded.aantalbanen_ernaastonder_welgeenluchtstroom = 1;
    zuded.temp_core_maxbedrijfstemp += 10;
    zuded.korterelevensduur = 1;
    zuded.corrigerenvoorhogebedrijfstemp = true;
    // The temperature reminders of the pass follow the ground notices.
    const QString later[] = {QStringLiteral("together with a shorter service life allowed"),
                             QStringLiteral("You have opted for a shorter zuded life."),
                             QStringLiteral("You have set an higher maximum operating temperature for the zuded."),
                             QStringLiteral("Notice that the adjusted higher operating temperature of the zuded")};
    test::ScriptedScope user;
    for (const QString &m : {tubes, spacing, trays, hotter, shorter, both})
        user->answer_message(m == trays ? first : second, m);
    for (const QString &m : later)
        user->answer_message(second, m);
    run_pass();
    EXPECT_EQ(zuded.aantalbanen_ernaastonder_welgeenluchtstroom, 0);
    EXPECT_EQ(user->messages()[0].focused_button, 1);
    EXPECT_EQ(user->messages()[1].focused_button, 1);  // never "niet meer tonen"
    // Every notice switched off ("niet meer tonen" is button 2 of each); the tray setting was
    // corrected and stays off.
    run_pass();
    EXPECT_EQ(user->messages().size(), 10u);
}

} // namespace
} // namespace velmo::sizing
