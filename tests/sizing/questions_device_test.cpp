// The protection device questions: DC and other-frequency corrections, current limiting and
// the 80 % rule, answered through the scripted user on a New's device record.
#include "services/settings_access.h"
#include "model/veiligheidtype_lookup.h"
#include "questions_fixture.h"
#include "sizing/questions_frequency.h"
#include "sizing/questions_limiting.h"

namespace velmo::sizing {
namespace {

// Serial numbers of shipped device types: a knife fuse gG, a limiting miniature circuit-breaker
// and a moulded-case breaker that does not limit.
constexpr int knife_fuse = 136;
constexpr int mcb_c = 201;
constexpr int mccb = 240;

class DeviceQuestions : public QuestionsTest {
protected:
    void use_device(int serial)
    {
        device.veiligheidtype_serienr = serial;
        model::veiligheidtype_serienr_naar_volgnr(1, 0, QString(), device, false);
    }
    static std::optional<QStringList> rows(const QString &r2, const QString &r3 = QString())
    {
        return QStringList{QString(), r2, r3, QString()};
    }
};

TEST_F(DeviceQuestions, SuitableDeviceNeedsNoCorrection)
{
    device.automaat_is_DC_geschikt = true;
    device.userinstelling_correctie_automaat_DC_voor_therm = 1.3;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("made for DC. A correction is not necessary."));
    doe_verwerken_keuze_DC(1, base, device);
    EXPECT_DOUBLE_EQ(device.userinstelling_correctie_automaat_DC_voor_therm, 1.3);

    device.automaat_is_n50Hz_geschikt = true;
    user->answer_message(first, QStringLiteral("different frequency than 50 Hz. A correction is not necessary."));
    doe_verwerken_keuze_n50Hz(1, base, device);
}

TEST_F(DeviceQuestions, DcFactorsAreAskedUntilBothLieBetweenPointTwoAndFour)
{
    device.automaat_is_DC_geschikt = false;
    device.userinstelling_correctie_automaat_DC_voor_therm = 1.3;
    device.userinstelling_correctie_automaat_DC_voor_magn = 1.5;
    test::ScriptedScope user;
    user->answer_message(second, QStringLiteral("At direct current, the protection device reacts later"));
    user->answer_values(rows(QStringLiteral("0,19"), QStringLiteral("4")), QStringLiteral("Request correction for DC"));
    user->answer_message(first, QStringLiteral("Both values should be between 0.2 and 4.0"));
    user->answer_values(rows(QStringLiteral("0.2"), QStringLiteral("4.01")), QStringLiteral("Request correction for DC"));
    user->answer_message(first, QStringLiteral("Both values should be between 0.2 and 4.0"));
    user->answer_values(rows(QStringLiteral(" 0,2"), QStringLiteral("4,0")), QStringLiteral("Request correction for DC"));
    user->answer_message(third, QStringLiteral("You have set that the voltage is DC."));
    user->answer_message(second, QStringLiteral("You have set that the voltage is DC."));
    doe_verwerken_keuze_DC(1, base, device);

    EXPECT_DOUBLE_EQ(device.userinstelling_correctie_automaat_DC_voor_therm, 0.2);
    EXPECT_DOUBLE_EQ(device.userinstelling_correctie_automaat_DC_voor_magn, 4.0);
    EXPECT_EQ(user->messages().at(0).focused_button, 2);
    EXPECT_EQ(user->messages().at(0).buttons.value(1), QStringLiteral("set it myself"));
    // The second query shows what the first one stored.
    EXPECT_EQ(user->value_queries().at(1).rows[1].text, QStringLiteral("0.19"));
    EXPECT_EQ(user->value_queries().at(1).rows[2].text, QStringLiteral("4.0"));
    EXPECT_EQ(help_opened, QStringList{QStringLiteral("Edit_veiligheidgegevens_al.CbB_automaat_is_DC_geschikt")});
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_anderefreq_wijzigtautomaat_karakteristiek2), 1);

    // Without stored factors the program's own correction is the default; cancelling clears them.
    device.userinstelling_correctie_automaat_DC_voor_therm = 0;
    user->answer_message(second, QStringLiteral("At direct current"));
    user->answer_values(std::nullopt, QStringLiteral("Request correction for DC"));
    user->answer_message(first, QStringLiteral("You have cancelled. Velmo++ will now determine the correction itself."));
    doe_verwerken_keuze_DC(1, base, device);
    EXPECT_EQ(user->messages().at(5).focused_button, 1);
    EXPECT_DOUBLE_EQ(device.userinstelling_correctie_automaat_DC_voor_therm, 0);
    EXPECT_DOUBLE_EQ(device.userinstelling_correctie_automaat_DC_voor_magn, 0);
}

TEST_F(DeviceQuestions, FrequencyTipOnlyOutsideTheFiftySixtyBand)
{
    device.automaat_is_n50Hz_geschikt = false;
    device.userinstelling_correctie_automaat_n50Hz_voor_therm = 1.1;
    // No grid frequency among the settings: the texts speak of 50/60 Hz.
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Hz"), QString());
    test::ScriptedScope user;
    struct Case { int freq; bool tip; };
    for (const Case c : {Case{60, false}, Case{400, true}, Case{16, true}}) {
        base.freq = c.freq;
        const QString asked = QStringLiteral("You have the frequency set to ") + QString::number(c.freq) + QStringLiteral(" Hz.");
        user->answer_message(first, asked);
        if (c.tip)
            user->answer_message(first, QStringLiteral("grid frequency."));
        doe_verwerken_keuze_n50Hz(1, base, device);
        EXPECT_EQ(user->messages().back().kind, c.tip ? services::soort_tip : services::soort_vraag) << c.freq;
    }
    // "Velmo++ determines" keeps factors entered earlier.
    EXPECT_DOUBLE_EQ(device.userinstelling_correctie_automaat_n50Hz_voor_therm, 1.1);
    EXPECT_TRUE(user->messages().at(0).line1.contains(QStringLiteral("other than 50/60 Hz")));
}

TEST_F(DeviceQuestions, OwnLimitBelowFiveFallsBackToTheEstimate)
{
    use_device(mcb_c);
    struct Case { const char *typed; double stored; int mode; const char *shown; };
    const Case cases[] = {
        {" 5", 5, 2, nullptr},
        {"25", 25, 2, nullptr},
        {"4,9", 20, 1, "the value you entered is 4.9x"},
        {"abc", 20, 1, "the value you entered is 0x"},
    };
    for (const Case &c : cases) {
        model::reset_notice_flags();
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("you may choose from two options"));
        user->answer_message(second, QStringLiteral("limits the prospective short circuit current"));
        user->answer_values(rows(QString::fromUtf8(c.typed)), QStringLiteral("Adjust limiting setting of the"));
        if (c.shown)
            user->answer_message(first, QString::fromUtf8(c.shown));
        ingestelde_CB_limiterend_opvragen(true, device);
        EXPECT_DOUBLE_EQ(device.limiterend_instelling, c.stored) << c.typed;
        EXPECT_EQ(device.limiterend, c.mode) << c.typed;
        EXPECT_FALSE(user->value_queries().front().cancel_shown);
    }
    ingestelde_CB_limiterend_opvragen(false, device);
    EXPECT_EQ(device.limiterend, 0);
}

TEST_F(DeviceQuestions, NonLimitingTypeIsNotedButNeverForAFuse)
{
    test::ScriptedScope user;
    use_device(mccb);
    ASSERT_FALSE(model::is_zekering(device));
    user->answer_message(second, QStringLiteral("you may choose from two options"));
    user->answer_message(third, QStringLiteral("circuit breaker limits the prospective"));
    user->answer_message(first, QStringLiteral("circuit breaker limits the prospective"));
    user->answer_message(first, QStringLiteral("probably is not limiting"));
    user->answer_message(second, QStringLiteral("bad accuracy"));
    ingestelde_CB_limiterend_opvragen(true, device);
    EXPECT_EQ(device.limiterend, 1);
    EXPECT_EQ(help_opened, QStringList{QStringLiteral("velmou1.CbB_limiterend")});

    use_device(knife_fuse);
    ASSERT_TRUE(model::is_zekering(device));
    user->answer_message(first, QStringLiteral("fuse limits the prospective"));
    ingestelde_CB_limiterend_opvragen(true, device);
    EXPECT_EQ(device.limiterend, 1);
    EXPECT_EQ(user->messages().size(), 6u);
}

TEST_F(DeviceQuestions, ContinuousLoadFactorFollowsTheButtonAndWarnsAboutMutualHeating)
{
    use_device(mcb_c);
    struct Case { double before; int focus; int answer; double after; bool heating; bool warned; };
    const Case cases[] = {
        {1.0, 1, third, 1.375, false, false},
        {1.25, 2, first, 1.0, true, false},
        {1.375, 3, second, 1.25, true, true},
        {1.5, 0, second, 1.25, false, false},
    };
    for (const Case &c : cases) {
        device.prcnt80_is_nvt = c.before;
        device.automaten_tegen_elkaar = c.heating;
        test::ScriptedScope user;
        user->answer_message(c.answer, QStringLiteral("maximum continuous load of 80%"));
        if (c.warned)
            user->answer_message(first, QStringLiteral("That could be double up."));
        EXPECT_EQ(doe_opvragen_CB_prcnt80_is_nvt(device), c.after > 1.001);
        EXPECT_DOUBLE_EQ(device.prcnt80_is_nvt, c.after);
        EXPECT_EQ(user->messages().front().focused_button, c.focus) << c.before;
    }

    use_device(knife_fuse);
    test::ScriptedScope user;
    user->answer_message(second, QStringLiteral("fuses in IEC 61439 chapter 1, are excluded"));
    user->answer_message(first, QStringLiteral("maximum continuous load of 80%"));
    doe_opvragen_CB_prcnt80_is_nvt(device);
    user->answer_message(first, QStringLiteral("maximum continuous load of 80%"));
    doe_opvragen_CB_prcnt80_is_nvt(device);
}

} // namespace
} // namespace velmo::sizing
