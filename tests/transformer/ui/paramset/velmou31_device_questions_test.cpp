// The station's parameter-set form asks about the protection device what the single-zuded
// window asks: each device's size step-up takes only the allowed steps, the limiting question
// keeps a limit the user sets, and devices heating each other while loaded to 100 % get the
// warning. OK hands every answer to the part being edited.
#include "transformer/station_fixture.h"

#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/ui/modal_driver.h"
#include "transformer/ui/station_paramset.h"
#include "transformer/ui/velmou31_form.h"

#include <QAbstractButton>
#include <QSpinBox>

#include <functional>

namespace velmo::transformer::fixtures {
namespace {

using platform::Form;

class ParamsetDeviceQuestions : public StationProject {
protected:
    void SetUp() override
    {
        StationProject::SetUp();
        saved_level_ = model::program_state().advanced_version_advancedmode;
        // The load-factor box shows at the highest display level only.
        model::program_state().advanced_version_advancedmode = 2;
        model::reset_notice_flags();
    }
    void TearDown() override
    {
        model::program_state().advanced_version_advancedmode = saved_level_;
        release_velmou31_form();
        StationProject::TearDown();
    }
    // The transformer's protection, the part every case edits.
    static model::lijst5 &device() { return model::data_model().schakeling_trafo; }
    static model::lijst5 &series_device() { return model::data_model().schakeling_trafo_r2; }
    // Opens the form on the transformer zuded, lets `act` work in it and closes it with OK.
    static bool edit(const std::function<void(Form &)> &act)
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou31_form"), [&act](Form &form) {
            act(form);
            platform::click(form, QStringLiteral("B_close"));
        });
        const bool taken = edit_station_paramset({trafo_place(), 32, QStringLiteral("t"), QStringLiteral("h"), 0});
        EXPECT_EQ(driver.pending(), 0);
        return taken;
    }
    // Types `text` key by key into the spin box, over what it showed.
    static void type_into(Form &form, const char *name, const char *text)
    {
        auto *spin = form.require<QSpinBox>(QString::fromLatin1(name));
        ASSERT_FALSE(spin->isHidden()) << name;
        spin->selectAll();
        for (const char *key = text; *key; ++key)
            platform::press_key(spin, *key, Qt::NoModifier, QString(QLatin1Char(*key)));
    }
    static void tick(Form &form, const char *name)
    {
        auto *box = form.require<QAbstractButton>(QString::fromLatin1(name));
        ASSERT_FALSE(box->isHidden()) << name;
        box->click();
    }

private:
    int saved_level_ = 0;
};

TEST_F(ParamsetDeviceQuestions, AnswersReachThePartAfterOk)
{
    const QString step_refused = QStringLiteral("Maximum allowed setting is: +16");
    const struct {
        const char *name;
        std::function<void()> prepare;
        std::function<void()> answers;  // what the user is asked, answered
        std::function<void(Form &)> act;
        std::function<void()> check;  // on the part, after OK
    } cases[] = {
        {"step-up within the range",
         [] { device().fuse_plus = 0; },
         [] {},
         [](Form &form) { type_into(form, "SPIN_veiligheid_plus", "3"); },
         [] { EXPECT_EQ(device().fuse_plus, 3); }},
        {"step-up of 106",
         [] { device().fuse_plus = 0; },
         [] {},
         [](Form &form) { type_into(form, "SPIN_veiligheid_plus", "106"); },
         [] { EXPECT_EQ(device().fuse_plus, 106); }},
        {"step-up out of range",
         [] { device().fuse_plus = 2; },
         [&] { user->answer_message(platform::ResultFirst, step_refused); },
         [](Form &form) { type_into(form, "SPIN_veiligheid_plus", "17"); },
         [] { EXPECT_EQ(device().fuse_plus, 0); }},
        {"series device's step-up",
         [] { device().fuse_in_serie = false; series_device().fuse_plus = 0; },
         [&] { user->answer_message(platform::ResultFirst, step_refused); },
         [](Form &form) {
             tick(form, "CB_veiligheid_in_serie");
             type_into(form, "SPIN_veiligheid_plus_r2", "17");
             type_into(form, "SPIN_veiligheid_plus_r2", "110");
         },
         [] {
             EXPECT_TRUE(device().fuse_in_serie);
             EXPECT_EQ(series_device().fuse_plus, 110);
         }},
        {"limit set by the user",
         [] { device().limiterend = 0; device().limiterend_instelling = 0; },
         [this] {
             user->answer_message(platform::ResultFirst, QStringLiteral("you may choose from two options"));
             user->answer_message(platform::ResultSecond, QStringLiteral("limits the prospective short circuit current"));
             user->answer_message(platform::ResultFirst, QStringLiteral("probably is not limiting"));
             user->answer_values(QStringList{QString(), QStringLiteral("15"), QString(), QString()},
                                 QStringLiteral("Adjust limiting setting of the"));
         },
         [](Form &form) {
             tick(form, "CB_limiterend");
             EXPECT_TRUE(form.require<QAbstractButton>(QStringLiteral("CB_limiterend"))->isChecked());
         },
         [] {
             EXPECT_EQ(device().limiterend, 2);
             EXPECT_DOUBLE_EQ(device().limiterend_instelling, 15);
         }},
        {"user's limit kept on the next visit",
         [] { device().limiterend = 2; device().limiterend_instelling = 15; },
         [] {},
         [](Form &form) { EXPECT_TRUE(form.require<QAbstractButton>(QStringLiteral("CB_limiterend"))->isChecked()); },
         [] {
             EXPECT_EQ(device().limiterend, 2);
             EXPECT_DOUBLE_EQ(device().limiterend_instelling, 15);
         }},
        {"limiting switched off",
         [] { device().limiterend = 2; },
         [] {},
         [](Form &form) { tick(form, "CB_limiterend"); },
         [] { EXPECT_EQ(device().limiterend, 0); }},
        {"back to back at 100 %",
         [] { device().automaten_tegen_elkaar = false; device().prcnt80_is_nvt = 1.25; },
         [this] { user->answer_message(platform::ResultFirst, QStringLiteral("the protection devices heat each other up")); },
         [](Form &form) { tick(form, "CB_automaten_tegen_elkaar"); },
         [] { EXPECT_TRUE(device().automaten_tegen_elkaar); }},
        {"back to back at 80 %",
         [] { device().automaten_tegen_elkaar = false; device().prcnt80_is_nvt = 1; },
         [] {},
         [](Form &form) { tick(form, "CB_automaten_tegen_elkaar"); },
         [] { EXPECT_TRUE(device().automaten_tegen_elkaar); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        c.answers();
        EXPECT_TRUE(edit(c.act));
        user.verify_done();
        c.check();
    }
}

} // namespace
} // namespace velmo::transformer::fixtures
