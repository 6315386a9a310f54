// The daily load cycle dialog driven headless: the questions as it opens, a preset and a typed
// profile stored as given, the shift of the hours, and the factor message.
#include "dialogs/load_cycle_profiles.h"
#include "dialogs/ui/Edit_grondcyclus_al_form.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "support/user_input.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

using platform::Form;

class LoadCycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        zuded = model::data_model().zlk_afgaand;
        zuded.legwijze = 6;
        for (int hour = 0; hour < 24; ++hour)
            zuded.grond_intermittend_array[hour] = hour + 1;
    }
    void TearDown() override { release_Edit_grondcyclus_al_form(); }

    static platform::RadioGroup *group(Form &form, const char *name) { return form.require<platform::RadioGroup>(QString::fromLatin1(name)); }
    // The user chooses an item of a radio group.
    static void choose(Form &form, const char *name, int index)
    {
        const QList<QRadioButton *> buttons = group(form, name)->findChildren<QRadioButton *>();
        ASSERT_GT(buttons.size(), index);
        buttons[index]->click();
    }
    static bool table_shown(Form &form) { return form.require<QWidget>(QStringLiteral("P_uren"))->isVisibleTo(&form); }
    static QLineEdit *hour(Form &form, int h) { return form.require<QLineEdit>(QStringLiteral("E_uur%1").arg(h)); }
    static void click_into(QWidget *edit)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), edit->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), edit->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &release);
    }

    model::lijst2 zuded;
    test::ScriptedScope user;
};

// How the dialog opens for a stored choice, and what closing at once stores.
TEST_F(LoadCycle, OpensForTheStoredChoice)
{
    const struct {
        int stored;
        bool table;
        int stores;
    } cases[] = {{0, false, 1}, {-3, false, 1}, {1, false, 1}, {2, true, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        zuded.grond_intermittend_keuze = c.stored;
        if (c.stores == 2)
            user->answer_message(platform::ResultFirst, QStringLiteral("The factor for intermittent operation"));
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_grondcyclus_al_form"), [&c](Form &form) {
            EXPECT_EQ(group(form, "RG_grond_intermittend")->item_index(), 1) << "yes, whatever was stored";
            EXPECT_EQ(group(form, "RG_grondcylus_keuze")->item_index(), c.table ? 1 : 0);
            EXPECT_EQ(table_shown(form), c.table);
            platform::click(form, QStringLiteral("B_close"));
        });
        do_edit_grondcyclus(zuded, true);
        user.verify_done();
        EXPECT_EQ(zuded.grond_intermittend_keuze, c.stores);
    }
}

// "No" stores continuous load and keeps the 24 values.
TEST_F(LoadCycle, NoStoresContinuousAndKeepsTheHours)
{
    zuded.grond_intermittend_keuze = 2;
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        choose(form, "RG_grond_intermittend", 0);
        EXPECT_FALSE(table_shown(form));
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("RG_grondcylus_keuze"))->isVisibleTo(&form));
        platform::click(form, QStringLiteral("B_close"));
    });
    do_edit_grondcyclus(zuded, true);
    EXPECT_EQ(zuded.grond_intermittend_keuze, 0);
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(zuded.grond_intermittend_array[h], h + 1);
}

// A preset, then one hour typed over it: stored as given, and the factor is reported.
TEST_F(LoadCycle, PresetAndTypedHoursAreStoredAsGiven)
{
    zuded.grond_intermittend_keuze = 1;
    user->answer_message(platform::ResultFirst, QStringLiteral("will be set to 0.72. (Load factor is 0.44)."));
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        choose(form, "RG_grondcylus_keuze", 1);
        EXPECT_TRUE(table_shown(form));
        platform::click(form, QStringLiteral("B_instellen_voor_PV"));
        EXPECT_EQ(hour(form, 10)->text(), QStringLiteral("100"));
        platform::click(form, QStringLiteral("B_close"));
    });
    do_edit_grondcyclus(zuded, true);
    user.verify_done();
    const DagProfiel pv = *dagprofiel(QStringLiteral("pv"));
    EXPECT_EQ(zuded.grond_intermittend_keuze, 2);
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(zuded.grond_intermittend_array[h], pv[h]) << h;

    user->answer_message(platform::ResultFirst, QStringLiteral("\"\" is not accepted"));
    user->answer_message(platform::ResultFirst, QStringLiteral("\"7,5x\" is not accepted"));
    user->answer_message(platform::ResultFirst, QStringLiteral("The factor for intermittent operation"));
    platform::ModalDriver typed;
    typed.expect([](Form &form) {
        test::type_into(form, "E_uur1", QStringLiteral("150"));
        hour(form, 10)->selectAll();
        platform::press_key(hour(form, 10), Qt::Key_Backspace);
        test::type_into(form, "E_uur11", QStringLiteral("7,5x"));
        platform::click(form, QStringLiteral("B_close"));
    });
    do_edit_grondcyclus(zuded, true);
    EXPECT_EQ(zuded.grond_intermittend_array[0], 150) << "no range is enforced";
    EXPECT_EQ(zuded.grond_intermittend_array[9], pv[9]) << "an empty hour is refused and keeps its value";
    EXPECT_EQ(zuded.grond_intermittend_array[10], pv[10]) << "a text that is no whole number is refused";
}

// The holiday home asks about air conditioning; "Nee" gives the profile without it.
TEST_F(LoadCycle, HolidayHomeAsksAboutAirConditioning)
{
    const struct {
        int answer;
        const char *profile;
    } cases[] = {{platform::ResultFirst, "vakantiehuis_zonder_airco"}, {platform::ResultSecond, "vakantiehuis_met_airco"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.profile);
        zuded.grond_intermittend_keuze = 2;
        user->answer_message(c.answer, QStringLiteral("air conditioner"));
        user->answer_message(platform::ResultFirst, QStringLiteral("The factor for intermittent operation"));
        platform::ModalDriver driver;
        driver.expect([](Form &form) {
            platform::click(form, QStringLiteral("B_instellen_voor_vakantiehuis"));
            platform::click(form, QStringLiteral("B_close"));
        });
        do_edit_grondcyclus(zuded, true);
        user.verify_done();
        const DagProfiel expected = *dagprofiel(QString::fromLatin1(c.profile));
        for (int h = 0; h < 24; ++h)
            EXPECT_EQ(zuded.grond_intermittend_array[h], expected[h]) << h;
    }
}

// Shifting from the hour clicked last; without a clicked hour the user is told and nothing moves.
TEST_F(LoadCycle, ShiftDownFromTheClickedHour)
{
    zuded.grond_intermittend_keuze = 2;
    user->answer_message(platform::ResultFirst, QStringLiteral("However, you did not click on a hour value's field."));
    user->answer_message(platform::ResultFirst, QStringLiteral("Either the shift will now take place from hour 20."));
    user->answer_message(platform::ResultFirst, QStringLiteral("The factor for intermittent operation"));
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        platform::click(form, QStringLiteral("B_shift_perctage_down"));
        EXPECT_EQ(hour(form, 21)->text(), QStringLiteral("21"));
        click_into(hour(form, 20));
        platform::click(form, QStringLiteral("B_shift_perctage_down"));
        platform::click(form, QStringLiteral("B_close"));
    });
    do_edit_grondcyclus(zuded, true);
    user.verify_done();
    const int expected[] = {19, 20, 20, 21, 22, 23};
    for (int h = 19; h <= 24; ++h)
        EXPECT_EQ(zuded.grond_intermittend_array[h - 1], expected[h - 19]) << h;
}

} // namespace
} // namespace velmo::dialogs
