// Fixed screen, earth and neutral sizes, function retention, EX zones and ship loads, answered
// through the scripted user on a New's zuded record.
#include "questions_fixture.h"
#include "services/language.h"
#include "sizing/questions_fire_ex.h"
#include "sizing/questions_fixed_sizes.h"
#include "sizing/questions_ship.h"

namespace velmo::sizing {
namespace {

// Tests the functions that ask for extra properties of a zuded. Answers are queued on a
// ScriptedScope before a call; the call then consumes them while writing to the shared zuded
// record, and the test checks that record, the recorded messages and value queries, and the help
// pages opened. Most tests make several calls in a row on the same record, so a later step often
// starts from what an earlier one stored. Moving or removing a step therefore changes what the
// next one proves.
constexpr int cu_xlpe_concentric = 141;  // screen from the manufacturer's own range
constexpr int fe180_90 = 148;            // circuit integrity 90 minutes

class ZudedOptionQuestions : public QuestionsTest {
protected:
    // The base runs first, so that the type and options set here are the ones a test starts from:
    // no screen, earth and neutral at choice 1, no EX zone. Tests rely on this; the EX test, for
    // example, expects its first call to ask nothing.
    void SetUp() override
    {
        QuestionsTest::SetUp();
        use_type(cu_xlpe);
        zuded.afgeschermd = 0;
        zuded.aarde = 1;
        zuded.nul = 1;
        zuded.EX_ja = false;
        zuded.EX_Tnr = 1;
    }
    // Gives the answers by position, padded to four entries, so a test can fill the second row and
    // leave the first empty. Passing std::nullopt instead of a list plays Cancel.
    static std::optional<QStringList> rows(const QString &r1, const QString &r2, const QString &r3 = QString(),
                                           const QString &r4 = QString())
    {
        return QStringList{r1, r2, r3, r4};
    }
};

TEST_F(ZudedOptionQuestions, FixedScreenSizeIsReportedAndChanged)
{
    // A place in the size series, not mm²: 7 is 2.5 mm², 9 is 6, 10 is 10, 11 is 16 and 12 is 25.
    zuded.afgeschermdvastedoorsnedenr = 7;
    zuded.afgeschermdvastedoorsnedemateriaal = QStringLiteral("Al");
    test::ScriptedScope user;
    // The second button goes on to the value query; the first would keep the size as it is.
    user->answer_message(second, QStringLiteral("Kind of materiaal is set to: Al, cross section: 2.5 mm²."));
    user->answer_values(rows(QString(), QStringLiteral("10"), QStringLiteral("Cu")), QStringLiteral("Enter fixed value for the screen"));
    user->answer_message(first, QStringLiteral("fixed net cross section of the screen to: 10.0 mm²."));
    // The argument is the chosen item, not the stored code: item 4 becomes 30, item 5 becomes 40
    // and item 6 becomes 50.
    EXPECT_TRUE(doe_verwerken_CbB_afscherming(5, zuded));
    EXPECT_EQ(zuded.afgeschermd, 40);
    EXPECT_EQ(zuded.afgeschermdvastedoorsnedenr, 10);
    EXPECT_EQ(zuded.afgeschermdvastedoorsnedemateriaal, QStringLiteral("Cu"));
    const platform::ValueQuery &query = user->value_queries().front();
    EXPECT_EQ(query.rows[1].items.size(), 31);
    // The size row opens with the current value, number 7 shown as 2.5.
    EXPECT_EQ(query.rows[1].text, QStringLiteral("2.5"));
    EXPECT_EQ(query.rows[2].items.size(), 10);

    // A typed size takes the next size of the series; the material is kept as typed.
    user->answer_message(second, QStringLiteral("fixed net cross section of the screen."));
    user->answer_values(rows(QString(), QStringLiteral("11"), QStringLiteral("--kiezen--")));
    user->answer_message(first, QStringLiteral("to: 16.0 mm²."));
    melden_opvragen_afgeschermdisvastedoorsnede(1, zuded);
    // The number 11 is not the typed 11: 11 mm² is not in the series, so 16 mm² is taken, whose
    // number happens to be 11.
    EXPECT_EQ(zuded.afgeschermdvastedoorsnedenr, 11);
    EXPECT_EQ(zuded.afgeschermdvastedoorsnedemateriaal, QStringLiteral("--kiezen--"));

    // A size number out of range is reset with its own error; Cancel changes nothing.
    zuded.afgeschermdvastedoorsnedenr = 0;
    user->answer_message(first, QStringLiteral("was out of range (0)"));
    // The question already shows 16.0 mm², so the reset from 0 to number 11 comes before it, and
    // the Cancel below leaves that reset in place.
    user->answer_message(second, QStringLiteral("cross section: 16.0 mm²."));
    user->answer_values(std::nullopt);
    melden_opvragen_afgeschermdisvastedoorsnede(1, zuded);
    EXPECT_EQ(zuded.afgeschermdvastedoorsnedenr, 11);

    // An item of -1 is refused with false, and the screen code 40 stays.
    EXPECT_FALSE(doe_verwerken_CbB_afscherming(-1, zuded));
    EXPECT_EQ(zuded.afgeschermd, 40);
}

TEST_F(ZudedOptionQuestions, ArmourAndManufacturerRangeScreens)
{
    test::ScriptedScope user;
    // The second button opens the help page and the same question comes back, hence two answers
    // for one call; the first button then accepts the armour.
    user->answer_message(second, QStringLiteral("probably intended as armour"));
    user->answer_message(first, QStringLiteral("probably intended as armour"));
    EXPECT_TRUE(doe_verwerken_CbB_afscherming(4, zuded));
    EXPECT_EQ(zuded.afgeschermd, 30);
    EXPECT_EQ(help_opened, QStringList{QStringLiteral("velmou1.CbB_gearmeerd")});

    user->answer_message(first, QStringLiteral("this zuded type does not have that"));
    doe_verwerken_CbB_afscherming(6, zuded);
    // Item 6 needs a type with a screen of its own. Without one the choice falls back to an
    // ordinary screen code, which depends on the country setting.
    EXPECT_EQ(zuded.afgeschermd, services::land == 0 ? 1 : 2);

    // With a type that has such a screen, the same item is stored as 50 and no message is queued
    // for it.
    use_type(cu_xlpe_concentric);
    doe_verwerken_CbB_afscherming(6, zuded);
    EXPECT_EQ(zuded.afgeschermd, 50);
}

TEST_F(ZudedOptionQuestions, FixedEarthAndNeutralSizes)
{
    test::ScriptedScope user;
    // Earth and neutral are both at choice 1 here. Only choice 5 means a fixed size, so neither
    // call may show a message.
    melden_opvragen_aardeisvastedoorsnede(zuded);
    melden_opvragen_nulisvastedoorsnede(zuded);
    EXPECT_TRUE(user->messages().empty());

    zuded.aarde = 5;
    zuded.aardevastedoorsnedenr = 9;
    user->answer_message(second, QStringLiteral("fixed net cross section of the earth conductor."));
    user->answer_values(rows(QString(), QStringLiteral("25")), QStringLiteral("Enter fixed value for the earth conductor"));
    user->answer_message(first, QStringLiteral("earth conductor to: 25 mm²."));
    melden_opvragen_aardeisvastedoorsnede(zuded);
    EXPECT_EQ(zuded.aardevastedoorsnedenr, 12);
    // The first message still names the old size, number 9 or 6.0 mm², because it is shown before
    // the change.
    EXPECT_TRUE(user->messages().front().line2.contains(QStringLiteral(": 6.0 mm²")));
    EXPECT_EQ(user->value_queries().front().colour, 0);

    zuded.nul = 5;
    // Lies beyond the series, so it is reported and reset to number 11. The first button on the
    // next question then keeps that size without a value query.
    zuded.nulvastedoorsnedenr = 40;
    user->answer_message(first, QStringLiteral("was out of range (40)"));
    user->answer_message(first, QStringLiteral("fixed net cross section of the neutral conductor."));
    melden_opvragen_nulisvastedoorsnede(zuded);
    EXPECT_EQ(zuded.nulvastedoorsnedenr, 11);

    user->answer_message(second, QStringLiteral("neutral conductor"));
    user->answer_values(std::nullopt, QStringLiteral("Enter fixed value for the neutral conductor"));
    melden_opvragen_nulisvastedoorsnede(zuded);
    EXPECT_EQ(zuded.nulvastedoorsnedenr, 11);
}

TEST_F(ZudedOptionQuestions, FunctionRetentionIsAskedAndStored)
{
    test::ScriptedScope user;
    // Not a retention time on offer; the query must open with 0 instead, as checked below.
    zuded.is_fb = 99;
    // The rows are, in order, the retention time, the share stored in fb_deel, and the two yes/no
    // choices. The leading spaces belong to the list items and must not disturb the conversion to
    // 60 and 20.
    user->answer_values(rows(QStringLiteral(" 60"), QStringLiteral(" 20"), QStringLiteral(" yes"), QStringLiteral(" no")),
                        QStringLiteral("Adjustments zuded with functional preservation"));
    opvragen_velmo_voor_functiebehoud(1, zuded, true);
    EXPECT_EQ(zuded.is_fb, 60);
    EXPECT_EQ(zuded.fb_deel, 20);
    EXPECT_TRUE(zuded.fb_spanningsverlieshandhaventijdensbrand);
    EXPECT_FALSE(zuded.fb_kortsluitlengtehandhaventijdensbrand);
    const platform::ValueQuery &query = user->value_queries().front();
    EXPECT_EQ(query.rows[0].text, QStringLiteral(" 0"));
    EXPECT_EQ(query.rows[2].items, (QStringList{QStringLiteral(" yes"), QStringLiteral(" no")}));

    // Cancelling on a fire-retention type stores no retention and reminds of the type.
    use_type(fe180_90);
    user->answer_values(std::nullopt);
    user->answer_message(first, QStringLiteral("aber the zuded type is still of type functional preservation"));
    opvragen_velmo_voor_functiebehoud(1, zuded, true);
    EXPECT_EQ(zuded.is_fb, 0);

    zuded.is_fb = 30;
    // With false as last argument the retention is cleared from 30 to 0 without a question, so no
    // answer is queued.
    opvragen_velmo_voor_functiebehoud(1, zuded, false);
    EXPECT_EQ(zuded.is_fb, 0);
}

TEST_F(ZudedOptionQuestions, ExZoneTemperatureClassAndOneScreenTipPerCall)
{
    test::ScriptedScope user;
    opvragen_velmo_voor_EX(1, 0, QString(), zuded);
    EXPECT_TRUE(user->value_queries().empty());

    // Flag 0: the tip comes from the screen offer, which removes the earth conductor.
    zuded.EX_ja = true;
    user->answer_values(rows(QStringLiteral(" T4 (>=135 °C)"), QString()), QStringLiteral("Adjustments zuded in EX zone"));
    // The first button declines the offer: the screen stays 0, and the notice flag is still 0
    // afterwards.
    user->answer_message(first, QStringLiteral("runs in an Ex zone"));
    opvragen_velmo_voor_EX(1, 0, QString(), zuded);
    EXPECT_EQ(zuded.EX_Tnr, 4);
    EXPECT_EQ(zuded.afgeschermd, 0);
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_EX_velmo_afgeschermd), 0);

    // Flag 2 on entry (the offer screened an earlier zuded): the tip of the question itself,
    // whose "set" keeps the earth conductor.
    model::zet_getoond(model::NoticeFlag::getoond_EX_velmo_afgeschermd, 2);
    user->answer_values(rows(QStringLiteral(" T1 (>=450 °C)"), QString()));
    // The third button is the one at index 2 of the request's list, checked below as "&Set".
    user->answer_message(third, QStringLiteral("Shall Velmo++ set this?"));
    opvragen_velmo_voor_EX(1, 0, QString(), zuded);
    EXPECT_GE(zuded.afgeschermd, 1);
    EXPECT_EQ(zuded.aarde, 1);
    EXPECT_EQ(user->messages().back().buttons.value(2), QStringLiteral("&Set"));

    zuded.afgeschermd = 0;
    // Flag and screen both go back to 0, so that the screen offer appears again. Accepting it sets
    // a screen and takes the earth from 1 to 0, unlike the tip above.
    model::reset_notice_flags();
    // Not a readable class: it is stored as 0, yet the tip for the missing screen still follows.
    user->answer_values(rows(QStringLiteral("T9"), QString()));
    user->answer_message(third, QStringLiteral("runs in an Ex zone"));
    opvragen_velmo_voor_EX(1, 0, QString(), zuded);
    EXPECT_EQ(zuded.EX_Tnr, 0);
    EXPECT_GE(zuded.afgeschermd, 1);
    EXPECT_EQ(zuded.aarde, 0);

    user->answer_values(std::nullopt);
    opvragen_velmo_voor_EX(1, 0, QString(), zuded);
    // Cancel takes the zuded out of the EX zone altogether, rather than keeping the earlier
    // answers.
    EXPECT_FALSE(zuded.EX_ja);
}

TEST_F(ZudedOptionQuestions, ExTipForTheNetworkListHasNoOffer)
{
    zuded.EX_ja = true;
    test::ScriptedScope user;
    user->answer_values(rows(QStringLiteral(" T3 (>=200 °C)"), QString()));
    user->answer_message(second, QStringLiteral("runs in an Ex zone"));
    // With 5 instead of 1 as first argument the tip has no second line and no third button, so
    // nothing can be set from it, and the flag ends at 1.
    opvragen_velmo_voor_EX(5, 0, QString(), zuded);
    const platform::MessageRequest &tip = user->messages().back();
    EXPECT_TRUE(tip.line2.isEmpty());
    EXPECT_TRUE(tip.buttons.value(2).isEmpty());
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_EX_velmo_afgeschermd), 1);
}

TEST_F(ZudedOptionQuestions, ShortTimeLoadTime)
{
    zuded.isboegschroef = true;
    test::ScriptedScope user;
    user->answer_message(second, QStringLiteral("not intended for charging stations"));
    opvragen_factor_isboegschroef(1, 0, QString(), base, zuded);
    EXPECT_FALSE(zuded.isboegschroef);

    // Has to be set again, since the refusal above cleared it.
    zuded.isboegschroef = true;
    // The third button opens help and the question returns; the first accepts, and the second
    // button of the time question then gives 30 minutes.
    user->answer_message(third, QStringLiteral("not intended for charging stations"));
    user->answer_message(first, QStringLiteral("not intended for charging stations"));
    user->answer_message(second, QStringLiteral("You can set 3 short operating times"));
    opvragen_factor_isboegschroef(1, 0, QString(), base, zuded);
    EXPECT_DOUBLE_EQ(zuded.isboegschroef_tijd, 30.0);
    EXPECT_EQ(help_opened, QStringList{QStringLiteral("velmou1.CB_isboegschroef")});

    struct Case { int answer; double minutes; };
    for (const Case c : {Case{first, 5.0}, Case{third, 60.0}}) {
        // Only the time question is queued: the load was accepted above, and the charging station
        // question is not expected again.
        user->answer_message(c.answer, QStringLiteral("You can set 3 short operating times"));
        opvragen_factor_isboegschroef(1, 0, QString(), base, zuded);
        EXPECT_DOUBLE_EQ(zuded.isboegschroef_tijd, c.minutes);
    }
    EXPECT_EQ(user->messages().back().buttons.value(2), QStringLiteral("60 min"));
    EXPECT_EQ(user->messages().back().focused_button, 2);
}

TEST_F(ZudedOptionQuestions, IntermittentShipLoad)
{
    zuded.temp_amb = 40;
    zuded.schip_intermittend_ts = 7;
    test::ScriptedScope user;
    user->answer_values(rows(QString(), QStringLiteral(" 10"), QStringLiteral(" 20")), QStringLiteral("Request service and load time"));
    // At 40 °C the third button raises the ambient temperature to 45 °C. The later calls start
    // from 45 and have no such message queued.
    user->answer_message(third, QStringLiteral("on ships usually for the ambient temperature usually 45 °C"));
    EXPECT_TRUE(opvragen_factor_schip_intermittend(1, 0, QString(), base, zuded));
    EXPECT_EQ(zuded.schip_intermittend_tp, 10);
    EXPECT_EQ(zuded.schip_intermittend_ts, 20);
    EXPECT_EQ(zuded.temp_amb, 45);

    user->answer_values(rows(QString(), QStringLiteral("5"), QStringLiteral("90")));
    user->answer_message(first, QStringLiteral("Set os now 90 minutes."));
    EXPECT_TRUE(opvragen_factor_schip_intermittend(1, 0, QString(), base, zuded));
    EXPECT_EQ(zuded.schip_intermittend_ts, 90);

    // An unreadable service time fails the whole question: it becomes 0, the option is switched
    // off, and the valid 30 beside it is not stored, so the load time stays 90.
    user->answer_values(rows(QString(), QStringLiteral("abc"), QStringLiteral("30")));
    EXPECT_FALSE(opvragen_factor_schip_intermittend(1, 0, QString(), base, zuded));
    EXPECT_EQ(zuded.schip_intermittend_tp, 0);
    EXPECT_EQ(zuded.schip_intermittend_ts, 90);
    EXPECT_FALSE(zuded.schip_intermittend);

    user->answer_values(std::nullopt);
    EXPECT_FALSE(opvragen_factor_schip_intermittend(1, 0, QString(), base, zuded));
    // The query opens with the 0 left by the failed answer before it.
    EXPECT_EQ(user->value_queries().back().rows[1].text, QStringLiteral(" 0"));
}

} // namespace
} // namespace velmo::sizing
