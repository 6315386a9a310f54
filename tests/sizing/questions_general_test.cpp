// The small questions: number reading of typed values, search limits, the supply choice box,
// and the tips and the arc-flash print question with their notice flags.
#include "questions_fixture.h"
#include "model/supply_choice.h"
#include "sizing/questions_general.h"
#include "sizing/questions_support.h"

namespace velmo::sizing {
namespace {

// Each row holds the expected outcome of both readers for one text. The values are checked even
// where ok is false, so a failed read must still hand back the leading number, or 0 when there is
// none.
struct ReadCase {
    const char *text;
    double value;
    bool ok;
    double whole_value;
    bool whole_ok;
};
// "4,5" shows that a comma counts as the decimal sign: the real reader gives 4.5, while the whole
// reader stops at the comma with 4 and fails. "1e3" is 1000 as a real number but 1 and not ok as a
// whole one. Leading spaces are accepted, yet the trailing space in "5 " makes both fail.
const ReadCase read_cases[] = {
    {" 30", 30, true, 30, true},
    {"  4,5", 4.5, true, 4, false},
    {"0.2", 0.2, true, 0, false},
    {"12abc", 12, false, 12, false},
    {"abc", 0, false, 0, false},
    {"", 0, false, 0, false},
    {"-7", -7, true, -7, true},
    {"1e3", 1000, true, 1, false},
    {"5 ", 5, false, 5, false},
};

TEST(QuestionNumbers, TypedTextIsReadFromItsStartAsFarAsItIsANumber)
{
    for (const ReadCase &c : read_cases) {
        const ReadNumber real = lees_getal_uit_tekst(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(real.value, c.value) << c.text;
        EXPECT_EQ(real.ok, c.ok) << c.text;
        const ReadNumber whole = lees_geheel_getal_uit_tekst(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(whole.value, c.whole_value) << c.text;
        EXPECT_EQ(whole.ok, c.whole_ok) << c.text;
    }
}

TEST_F(QuestionsTest, BundlesAtADistanceOnlyForSeveralCablesWithoutSpacing)
{
    // More than one cable, whether parallel or side by side, makes the box visible, but only while
    // spacing is 0. The last row differs from the second in spacing alone and turns the result to
    // false.
    struct Case { int parallel, side_by_side, spacing; bool visible; };
    const Case cases[] = {{1, 1, 0, false}, {2, 1, 0, true}, {1, 3, 0, true}, {2, 1, 1, false}};
    for (const Case &c : cases) {
        zuded.parallel = c.parallel;
        zuded.naast_elkaar = c.side_by_side;
        zuded.onderlinge_afstand = c.spacing;
        EXPECT_EQ(bundelsopafstand_visible(zuded), c.visible) << c.parallel << c.side_by_side << c.spacing;
    }
}

TEST_F(QuestionsTest, SearchLimitsAreKeptInOrder)
{
    const int count = model::conductor_tables().sizes.doorsneden_aantal;
    // The steps below use 31 as the number of the largest size. If the table changes length, the
    // test stops here instead of failing later with confusing numbers.
    ASSERT_EQ(count, 31);
    test::ScriptedScope user;

    // With true as first argument the maximum gives way. It lies under the minimum, so it moves to
    // one above it: 5 + 1 = 6. The return value is false because the limits had to be put in
    // order.
    zuded.doorsnedemax_gekozen = 3;
    zuded.doorsnedemin_gekozen = 5;
    user->answer_message(first, QStringLiteral("The program corrects this now."));
    EXPECT_FALSE(check_min_max_gekozen_doorsnede(true, zuded));
    EXPECT_EQ(zuded.doorsnedemax_gekozen, 6);
    EXPECT_EQ(user->messages().back().kind, services::soort_fout);

    // The minimum is already the last size, so one above it would be 32, outside the table. The
    // maximum must stop at count, 31, and may then equal the minimum.
    zuded.doorsnedemax_gekozen = 3;
    zuded.doorsnedemin_gekozen = 31;
    user->answer_message(first);
    EXPECT_FALSE(check_min_max_gekozen_doorsnede(true, zuded));
    EXPECT_EQ(zuded.doorsnedemax_gekozen, count);

    // With false the minimum gives way instead: it drops to one below the maximum, 4 - 1 = 3.
    zuded.doorsnedemax_gekozen = 4;
    zuded.doorsnedemin_gekozen = 9;
    user->answer_message(first);
    EXPECT_FALSE(check_min_max_gekozen_doorsnede(false, zuded));
    EXPECT_EQ(zuded.doorsnedemin_gekozen, 3);

    // A minimum of 0 lies below the first size and is raised to 1. The order of the limits was
    // right, so this returns true and no answer is prepared.
    zuded.doorsnedemin_gekozen = 0;
    zuded.doorsnedemax_gekozen = 4;
    EXPECT_TRUE(check_min_max_gekozen_doorsnede(false, zuded));
    EXPECT_EQ(zuded.doorsnedemin_gekozen, 1);

    // A maximum of 40 is cut back to the last size in the same silent way. The minimum is still 1
    // from the step before.
    zuded.doorsnedemax_gekozen = 40;
    EXPECT_TRUE(check_min_max_gekozen_doorsnede(true, zuded));
    EXPECT_EQ(zuded.doorsnedemax_gekozen, count);
    // Only the three reversed ranges gave a message; pulling a limit back into the table gave
    // none.
    EXPECT_EQ(user->messages().size(), 3u);
}

TEST_F(QuestionsTest, SupplyChoiceBoxIndexAndChoiceAgree)
{
    using model::SupplyKind;
    // Item -1, which is no selection in a choice box, and item 5, one past the last, both fall
    // back to currents_in_kA.
    const struct {
        int item;
        SupplyKind kind;
    } offered[] = {{-1, SupplyKind::currents_in_kA}, {0, SupplyKind::voltage_dip}, {1, SupplyKind::currents_in_kA},
                   {2, SupplyKind::station},         {3, SupplyKind::dc_unit},     {4, SupplyKind::list_board},
                   {5, SupplyKind::currents_in_kA}};
    for (const auto &c : offered)
        EXPECT_EQ(keuze_uit_CbB_keuze_kortsluitvermogen_voeding(c.item), c.kind) << c.item;
    // This direction is not one to one. list_supply and within_station have no item of their own
    // and are shown as item 1, which reads back as currents_in_kA, so a round trip through the box
    // loses them.
    const struct {
        SupplyKind kind;
        int item;
    } shown[] = {{SupplyKind::voltage_dip, 0},  {SupplyKind::currents_in_kA, 1}, {SupplyKind::station, 2},
                 {SupplyKind::dc_unit, 3},      {SupplyKind::list_supply, 1},    {SupplyKind::within_station, 1},
                 {SupplyKind::list_board, 4}};
    for (const auto &c : shown)
        EXPECT_EQ(keuze_naar_CbB_keuze_kortsluitvermogen_voeding(c.kind), c.item) << int(c.kind);
}

TEST_F(QuestionsTest, ArcFlashPrintFollowsTheAnswer)
{
    // This is a reference into the shared data model, so each assignment below changes the real
    // record. The value in before is needed to put it back.
    bool &printen = model::data_model().vlamboog[1].printen;
    const bool before = printen;
    test::ScriptedScope user;
    struct Case { bool printing; int answer; int focus; bool after; bool flag_set; };
    // The focused button follows the present setting: 1 when printing is on, 2 when it is off. The
    // row with the third answer must stay last, because it sets the notice flag, and after that
    // the question is no longer asked.
    const Case cases[] = {
        {true, second, 1, false, false},
        {false, first, 2, true, false},
        {true, third, 1, false, true},
    };
    for (const Case &c : cases) {
        printen = c.printing;
        user->answer_message(c.answer, QStringLiteral("Should the arc flash calculation be printed"));
        check_vlamboog_printen();
        EXPECT_EQ(user->messages().back().focused_button, c.focus);
        EXPECT_EQ(printen, c.after);
        EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_vlamboogprinten) != 0, c.flag_set);
    }
    // With the flag set nothing is asked and the print flag stays.
    printen = true;
    // No answer is prepared for this call. The count of 3 below proves that it stayed silent.
    check_vlamboog_printen();
    EXPECT_TRUE(printen);
    EXPECT_EQ(user->messages().size(), 3u);
    printen = before;
}

TEST_F(QuestionsTest, HighVoltageFlatTipLooksAtTheSingleZudedWindowOnly)
{
    model::DataModel &m = model::data_model();
    // The tip reads the shared data model, so both records touched here are kept and written back
    // at the end.
    const model::lijst2 zuded_before = m.zlk_afgaand;
    const int unet_before = m.basis_geg_afgaand.Unet;
    test::ScriptedScope user;

    // A list row's own single-core high-voltage zuded does not count.
    m.zlk_afgaand.een_aderig = false;
    // The voltage is high enough, but een_aderig is false, and that alone must keep the tip away.
    m.basis_geg_afgaand.Unet = 10000;
    melden_getoond_hsvelmos_flat_altijd1D();
    EXPECT_TRUE(user->messages().empty());

    // Now the other condition is missing: een_aderig is true, but 400 is too low.
    m.zlk_afgaand.een_aderig = true;
    m.basis_geg_afgaand.Unet = 400;
    m.zlk_afgaand.isolatie_extra = false;
    melden_getoond_hsvelmos_flat_altijd1D();
    EXPECT_TRUE(user->messages().empty());

    // With een_aderig still true, 2500 brings the tip, so the limit lies somewhere above 400 and
    // no higher than 2500.
    m.basis_geg_afgaand.Unet = 2500;
    user->answer_message(second, QStringLiteral("HD 620"));
    melden_getoond_hsvelmos_flat_altijd1D();
    EXPECT_EQ(user->messages().back().focused_button, 1) << "Enter never answers \"niet meer tonen\"";
    // The second answer has switched the tip off, so the same situation says nothing and the count
    // stays at 1.
    melden_getoond_hsvelmos_flat_altijd1D();
    EXPECT_EQ(user->messages().size(), 1u);

    m.zlk_afgaand = zuded_before;
    m.basis_geg_afgaand.Unet = unet_before;
}

TEST_F(QuestionsTest, SuperStrandedTipOpensHelpAndComesBack)
{
    test::ScriptedScope user;
    zuded.flexibel = 5;
    // The third answer opens help and then the tip returns, so a single call uses up both answers.
    // The first answer closes it without setting the flag, which is why it is still 0 below.
    user->answer_message(third, QStringLiteral("super stranded"));
    user->answer_message(first, QStringLiteral("super stranded"));
    tonen_tip_getoond_flexible_versus_ss(zuded);
    EXPECT_EQ(help_opened, QStringList{QStringLiteral("velmou1.CB_flexibel")});
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_flexible_versus_ss), 0);

    // The second answer stops the tip for later calls. Two messages from the first call and one
    // from this pair make 3.
    user->answer_message(second, QStringLiteral("super stranded"));
    tonen_tip_getoond_flexible_versus_ss(zuded);
    tonen_tip_getoond_flexible_versus_ss(zuded);
    EXPECT_EQ(user->messages().size(), 3u);

    // Clearing the flags keeps the answers given above from influencing the tip that follows.
    model::reset_notice_flags();
    user->answer_message(first, QStringLiteral("little short-circuit current"));
    tip_generator_weinig_kortsluitvermogen();
    EXPECT_EQ(user->messages().back().kind, services::soort_info);
    // It says what helps a fault clear on a set's small current, and offers no check switched off
    // (the short-circuit length, or an earth fault left out by a three-phase fault only).
    const QString what = user->messages().back().line2;
    // The text is converted because a QString has no standard stream output, and a failing check
    // should show the whole message.
    EXPECT_TRUE(what.contains(QStringLiteral("set the breaker's magnetic release low"))) << what.toStdString();
    EXPECT_TRUE(what.contains(QStringLiteral("earth-leakage detection"))) << what.toStdString();
    EXPECT_TRUE(what.contains(QStringLiteral("excitation support or the maker's lambda"))) << what.toStdString();
    EXPECT_FALSE(what.contains(QStringLiteral("turn off"))) << what.toStdString();
    EXPECT_FALSE(what.contains(QStringLiteral("3 phase short circuit"))) << what.toStdString();
}

} // namespace
} // namespace velmo::sizing
