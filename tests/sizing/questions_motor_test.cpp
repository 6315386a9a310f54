// The motor standard questions and the operating-temperature warnings of combined options.
#include "questions_fixture.h"
#include "sizing/questions_motor.h"
#include "sizing/questions_temperature.h"

namespace velmo::sizing {
namespace {

TEST_F(QuestionsTest, MotorStandardQuestionsShowTheSettingAndStoreTheAnswer)
{
    // The question and the field it belongs to are held as a function pointer and a member
    // pointer, so one loop can serve both questions and compare the stored answer with its own
    // field.
    struct Case {
        void (*ask)(model::lijst1 &);
        bool model::lijst1::*field;
        const char *question;
        bool before;
        int answer;
        const char *second_line;
        int focus;
        bool after;
    };
    // The setting before the question decides the second line and the focus: true gives "Standard"
    // and button 1, false gives "Not standard" and button 2. The middle row gives the answer that
    // is already set and must leave the field false.
    const Case cases[] = {
        {check_motor_is_uit_standaard_reeks, &model::lijst1::motor_is_uit_standaard_reeks,
         "Is the motor of the standard range?", true, second, "                  (Adjusted is: Standard )", 1, false},
        {check_motor_is_uit_standaard_reeks, &model::lijst1::motor_is_uit_standaard_reeks,
         "Is the motor of the standard range?", false, second, "                  (Adjusted is: Not standard )", 2, false},
        {check_motor_heeft_standaard_cosine, &model::lijst1::motor_heeft_standaard_cos,
         "Has the motor a powerfactor (cosine) of a standard motor?", false, first,
         "                  (Adjusted is: Not standard )", 2, true},
    };
    test::ScriptedScope user;
    for (const Case &c : cases) {
        base.*c.field = c.before;
        user->answer_message(c.answer, QString::fromUtf8(c.question));
        c.ask(base);
        const platform::MessageRequest &m = user->messages().back();
        // The line is compared in full, so its leading spaces are part of what is checked.
        EXPECT_EQ(m.line2, QString::fromUtf8(c.second_line));
        EXPECT_EQ(m.focused_button, c.focus);
        EXPECT_EQ(m.buttons.value(0), QStringLiteral("&Standard"));
        EXPECT_EQ(base.*c.field, c.after);
        // After the call i_vqmprocd must still hold the number of the button that was pressed.
        EXPECT_EQ(i_vqmprocd, c.answer);
    }
    EXPECT_FALSE(warn_rare_voltage_to_user(base, true));
}

TEST_F(QuestionsTest, MotorQuestionsInDutchKeepTheirOwnIndent)
{
    // The language is a global setting. The other texts in these tests are English, so it has to
    // be put back to 1 at the end.
    services::taal = 0;
    test::ScriptedScope user;
    base.motor_heeft_standaard_cos = true;
    user->answer_message(first, QStringLiteral("Heeft de motor een arbeidsfactor"));
    check_motor_heeft_standaard_cosine(base);
    // This indent is one space narrower than that of the other Dutch question below, so the two
    // cannot share one prefix.
    EXPECT_EQ(user->messages().back().line2, QStringLiteral("                 (Ingesteld is nu: Standaard )"));
    base.motor_is_uit_standaard_reeks = false;
    user->answer_message(second, QStringLiteral("Is de motor uit de standaard reeks?"));
    check_motor_is_uit_standaard_reeks(base);
    EXPECT_EQ(user->messages().back().line2, QStringLiteral("                  (Ingesteld is nu: Niet standaard )"));
    services::taal = 1;
}

TEST_F(QuestionsTest, CombinedTemperatureOptionsAreWarnedInOrder)
{
    use_type(cu_xlpe);
    // The limit comes from the type just chosen, so the raised temperature below is above it
    // whatever the table holds.
    const int type_max = model::velmotypen()[zuded.velmotype_volgnr].velmomaxbedrijfstemp;
    // All the options are switched on together, so that one call has to bring all eight warnings.
    // Leaving one out would leave prepared answers unused.
    zuded.schip_intermittend = true;
    zuded.isboegschroef = true;
    zuded.korterelevensduur = 1;
    zuded.temp_core_maxbedrijfstemp = type_max + 10;
    zuded.legwijze = 6;
    zuded.grond_intermittend_keuze = 1;
    zuded.corrigerenvoorhogebedrijfstemp = true;
    test::ScriptedScope user;
    // The order of these texts is the order in which the warnings must appear.
    const char *const expected[] = {
        "for a short time machine", "a shorter life span is allowed", "a higher operating temperature allowed",
        "calculated for a higher operating temperature", "calculated for a shorter life span",
        "calculated for short operating time and cyclic load", "together with a shorter service life allowed",
        "not to reach too high a ground temperature"};
    for (const char *text : expected)
        user->answer_message(second, QString::fromUtf8(text));
    controleren_hogere_bedrijfstemperauur_mogelijk(1, 0, QString(), zuded);
    // Each was not wanted again.
    controleren_hogere_bedrijfstemperauur_mogelijk(1, 0, QString(), zuded);
    // The first call gives all eight messages. The second adds none, because each was answered
    // with the button that stops it.
    EXPECT_EQ(user->messages().size(), 8u);
    EXPECT_EQ(user->messages().front().focused_button, 1) << "Enter never answers \"niet meer tonen\"";
    EXPECT_EQ(user->messages().at(3).focused_button, 1);
    EXPECT_EQ(user->messages().back().kind, services::soort_info);

    // Nothing combined, nothing said.
    model::reset_notice_flags();
    // The flags were cleared just before, so silence can now only come from the options
    // themselves. The ground laying and grond_intermittend_keuze stay as they were, which shows
    // that these two alone give no warning.
    zuded.isboegschroef = zuded.schip_intermittend = zuded.corrigerenvoorhogebedrijfstemp = false;
    zuded.korterelevensduur = 0;
    zuded.temp_core_maxbedrijfstemp = type_max;
    controleren_hogere_bedrijfstemperauur_mogelijk(1, 0, QString(), zuded);
    EXPECT_EQ(user->messages().size(), 8u);
}

} // namespace
} // namespace velmo::sizing
