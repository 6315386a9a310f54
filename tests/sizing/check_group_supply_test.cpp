// The supply's strength before a calculation: the medium-voltage primary voltage, the
// short-circuit power question of the zuded list, limited against unlimited supply currents
// with the too-low warning, and the tip to give a larger supply as short-circuit power.
#include "check_pass_fixture.h"
#include "model/notice_flags.h"

namespace velmo::sizing {
namespace {

using model::NoticeFlag;

class SupplyChecks : public CheckPassTest {
protected:
    void supply_in_ka(double max, double min, double max_unlimited, double min_unlimited)
    {
        base.keuze_kortsluitvermogen_voeding = 1;
        base.kortsluitvermogen_voeding_max = max;
        base.kortsluitvermogen_voeding_min = min;
        base.kortsluitvermogen_voeding_max_onbegrensd = max_unlimited;
        base.kortsluitvermogen_voeding_min_onbegrensd = min_unlimited;
        // The single zuded's tip on current limiting upstream is not what these tests are about.
        model::zet_getoond(NoticeFlag::getoond_let_op_limitingfunctie_automaat, 1);
    }
};

TEST_F(SupplyChecks, PrimaryVoltageOfTheTransformerModuleIsKeptInRange)
{
    model::data_model().basis_geg_MS.Unet = 50;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("The voltage for high voltage should be between 100 V and 500 kV."));
    EXPECT_TRUE(run_pass());
    EXPECT_EQ(model::data_model().basis_geg_MS.Unet, 10000);
}

TEST_F(SupplyChecks, ListAsksAboutAFeedingZudedWithoutShortCircuitCalculation)
{
    const QString too_small = QStringLiteral("Error nr 82342, Short circuit strength mains too small");
    const QString question = QStringLiteral("Could it be that a feeding power zuded has the not doing the short "
                                            "circuit calculation activated?");
    {
        supply_in_ka(0.00001, 0.00001, 0.00001, 0.00001);
        test::ScriptedScope user;
        user->answer_message(first, too_small);
        user->answer_message(second, question);
        EXPECT_FALSE(run_pass(5, 51, false));
        EXPECT_EQ(user->messages().back().kind, services::soort_vraag);
        EXPECT_EQ(user->messages().back().focused_button, 2);
        EXPECT_EQ(user->messages().back().buttons.mid(0, 2), QStringList({QStringLiteral("&Proceed"), QStringLiteral("&Stop")}));
    }
    {
        supply_in_ka(0.00001, 0.00001, 0.00001, 0.00001);
        test::ScriptedScope user;
        user->answer_message(first, too_small);
        user->answer_message(first, question);
        EXPECT_TRUE(run_pass(5, 51, false));
    }
    {
        // Context 50 and the single zuded only hear about the correction.
        supply_in_ka(0.00001, 0.00001, 0.00001, 0.00001);
        test::ScriptedScope user;
        user->answer_message(first, too_small);
        EXPECT_TRUE(run_pass(5, 50, false));
        supply_in_ka(0.00001, 0.00001, 0.00001, 0.00001);
        user->answer_message(first, too_small);
        EXPECT_TRUE(run_pass(1, 17, false));
    }
    {
        // No check at all with the short-circuit calculation off.
        supply_in_ka(0.00001, 0.00001, 0.00001, 0.00001);
        base.doeGeenKortsluitberekening = true;
        test::ScriptedScope user;
        EXPECT_TRUE(run_pass(5, 51, false));
    }
}

TEST_F(SupplyChecks, UnlimitedCurrentsFollowTheLimitedOnes)
{
    const QString max_20_15 = QStringLiteral("Program error. Maximum short circuit current mains is 20 kA versus 15.0 kA (unlimited)");
    const QString max_20_25 = QStringLiteral("Program error. Maximum short circuit current mains is 20 kA versus 25 kA (unlimited)");
    const QString now = QStringLiteral("Program corrects the value's now.");
    struct Case {
        int module, context;
        double max, min, max_unlimited, min_unlimited;
        QStringList line1, line2;
        double max_after, min_after;
    };
    const Case cases[] = {
        {1, 17, 20, 5, 15, 5, {max_20_15}, {QStringLiteral("Program corrects the value's now to 20 kA.")}, 20, 5},
        {1, 17, 20, 5, 25, 5, {max_20_25}, {now}, 20, 5},
        {4, 41, 20, 5, 25, 5, {}, {}, 25, 5},
        {4, 41, 20, 5, 20, 3,
         {QStringLiteral("Program error. Minimum short circuit current mains is 5.0 kA versus 3.0 kA")}, {now}, 20, 5},
        {1, 17, 20, 5, 20, 8,
         {QStringLiteral("Program error 35452. Minimum short circuit current mains is 5.0 kA versus 8.0 kA")}, {now}, 20, 5},
        {4, 42, 20, 5, 15, 3, {}, {}, 15, 3},
    };
    for (const Case &c : cases) {
        supply_in_ka(c.max, c.min, c.max_unlimited, c.min_unlimited);
        test::ScriptedScope user;
        for (const QString &line : c.line1)
            user->answer_message(first, line);
        EXPECT_TRUE(run_pass(c.module, c.context));
        ASSERT_EQ(user->messages().size(), size_t(c.line1.size())) << c.module << " " << c.max_unlimited;
        for (int i = 0; i < c.line1.size(); ++i) {
            EXPECT_EQ(user->messages()[size_t(i)].line1, c.line1[i]);
            EXPECT_EQ(user->messages()[size_t(i)].line2, c.line2[i]);
            EXPECT_EQ(user->messages()[size_t(i)].kind, services::soort_fout);
        }
        EXPECT_EQ(base.kortsluitvermogen_voeding_max_onbegrensd, c.max_after);
        EXPECT_EQ(base.kortsluitvermogen_voeding_min_onbegrensd, c.min_after);
    }
}

TEST_F(SupplyChecks, TooLowMaximumForTheDesignCurrent)
{
    base.nom_stroom = 200;
    struct Case { double length; double max; int context; bool warned; };
    const Case cases[] = {{39, 2.9, 17, true}, {39, 3.0, 17, false}, {40, 3.3, 17, true}, {40, 3.4, 17, false},
                          {39, 2.9, 51, false}, {39, 2.9, 32, false}, {39, 2.9, 42, false}};
    for (const Case &c : cases) {
        zuded.lengte = c.length;
        supply_in_ka(c.max, 1, c.max, 1);
        test::ScriptedScope user;
        if (c.warned)
            user->answer_message(first, QStringLiteral("The maximum short-circuit power supply you specified of (")
                                            + QString::number(c.max) + QStringLiteral(" kA) may be too low, or not "
                                            "requested correctly, for the design current (200 A)."));
        run_pass(c.context == 17 ? 1 : c.context == 42 ? 4 : c.context == 32 ? 3 : 5, c.context);
        EXPECT_EQ(user->messages().size(), c.warned ? 1u : 0u) << c.length << " " << c.max << " " << c.context;
    }

    // After "niet meer tonen" the warning stays away.
    zuded.lengte = 39;
    supply_in_ka(2.9, 1, 2.9, 1);
    test::ScriptedScope user;
    user->answer_message(second, QStringLiteral("If you don't know9, you can set the choice"));
    run_pass();
    EXPECT_EQ(model::getoond(NoticeFlag::getoond_kortsluitvermogen_wschlk_nietopgegeven), 1);
    run_pass();
    EXPECT_EQ(user->messages().size(), 1u);
}

TEST_F(SupplyChecks, TipOnSupplyGivenAsVoltageDrop)
{
    const QString tip = QStringLiteral("With a somewhat larger current, it is advisable to set the short-circuit "
                                       "strength of the mains power supply on short-circuit power rather than on "
                                       "voltage drop.");
    struct Case { double length; double current; bool tipped; };
    const Case cases[] = {{41, 100, true}, {40, 100, false}, {41, 99, false}, {21, 200, true}, {20, 200, false}};
    for (const Case &c : cases) {
        zuded.lengte = c.length;
        base.nom_stroom = c.current;
        test::ScriptedScope user;
        if (c.tipped)
            user->answer_message(first, tip);
        run_pass();
        EXPECT_EQ(user->messages().size(), c.tipped ? 1u : 0u) << c.length << " " << c.current;
    }

    // "open help" twice: the help viewer twice, the tip three times; then "niet meer tonen".
    zuded.lengte = 41;
    base.nom_stroom = 100;
    test::ScriptedScope user;
    user->answer_message(third, tip);
    user->answer_message(third, tip);
    user->answer_message(second, tip);
    run_pass();
    EXPECT_EQ(help_opened, QStringList(2, QStringLiteral("Edit_voedingskracht_al.CbB_keuze_kortsluitvermogen_voeding")));
    EXPECT_EQ(user->messages()[0].kind, services::soort_tip);
    EXPECT_EQ(user->messages()[0].focused_button, 1);  // never "niet meer tonen"
    run_pass();
    EXPECT_EQ(user->messages().size(), 3u);
    // Only for the single zuded.
    model::reset_notice_flags();
    run_pass(4, 41);
    EXPECT_EQ(user->messages().size(), 3u);
}

TEST_F(SupplyChecks, SupplyErrorInDutchAndGerman)
{
    supply_in_ka(20, 5, 15, 5);
    struct Case { int taal; const char *line1; const char *line2; };
    const Case cases[] = {
        {0, "Programmafout. Maximale kortsluitstroom net is 20 kA tegenover 15,0 kA (onbegrensd)",
         "Programma corrigeert de waarden nu naar 20 kA."},
        {2, "Programmfehler. Maximaler Kurzschlussstrom Netz ist 20 kA gegenüber 15,0 kA (unbegrenzt)",
         "Programm korrigiert die Werte jetzt auf 20 kA."},
    };
    for (const Case &c : cases) {
        services::taal = c.taal;
        services::land = c.taal == 0 ? 0 : 2;
        base.kortsluitvermogen_voeding_max_onbegrensd = 15;
        test::ScriptedScope user;
        user->answer_message(first, QString::fromUtf8(c.line1));
        run_pass();
        EXPECT_EQ(user->messages()[0].line2, QString::fromUtf8(c.line2));
    }
}

} // namespace
} // namespace velmo::sizing
