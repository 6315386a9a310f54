// The application wizard behind the zuded window's button, on the shipped New: the chosen
// application reaches the records and survives Save and Open with the same zuded and device
// types, Calculate then sizes on it; nothing chosen changes nothing; cancelling at the closing
// notice also undoes what the zuded type wizard on the way set.
#include "services/startup_state.h"
#include "dialogs/application_setup.h"
#include "services/startup_state.h"
#include "dialogs/ui/Wizard_toepassing_al_form.h"
#include "dialogs/ui/Wizard_velmokeuze_al_form.h"
#include "files/project_open.h"
#include "files/project_writer.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/scripted_interaction.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/velmou1_state.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using platform::Form;
using platform::ResultFirst;
using platform::ResultSecond;

// The modal driver is given this form name to pick out the dialog its script belongs to.
constexpr const char *chooser = "Wizard_toepassing_al_form";

// The chooser answered with item `item` (-1: none) and its button `button`.
void choose(platform::ModalDriver &driver, int item, const char *button = "B_close")
{
    // The lambda is only queued here and runs once a click on the wizard button opens the dialog,
    // so `choose` has to come before that click. `item` and `button` are captured by value because
    // this call has returned by then.
    driver.expect(QString::fromLatin1(chooser), [item, button](Form &form) {
        auto *group = form.require<platform::RadioGroup>(QStringLiteral("RG_bedradingkeuze"));
        EXPECT_EQ(group->items().size(), 16);
        EXPECT_EQ(group->item_index(), -1) << "each use starts without a choice";
        group->set_item_index(item);
        EXPECT_TRUE(platform::click(form, QString::fromLatin1(button)));
    });
}

// The project, the language and the last chosen application are globals that outlive a test, so
// SetUp puts them back to known values and TearDown releases the forms. One test also calls both
// by hand for each of its cases, so both must stand being run twice in a row.
class ApplicationWizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs on a half-made
        // project.
        ASSERT_TRUE(test::make_shipped_new_project());
        ASSERT_TRUE(folder.isValid());
        services::versie_string = QStringLiteral("7.6.1-64");
        // The scripted answers are matched on pieces of English notice text, which needs this
        // language.
        services::taal = 1;
        test::set_heating_feeder();
        model::reset_notice_flags();
        // Cleared because the tests read it afterwards: the code of the application after a
        // completed wizard, still 0 when nothing was chosen.
        model::project_globals().laatste_wizard_bedrading_gekozen = 0;
        window().zet_alles_u1();
    }
    void TearDown() override
    {
        dialogs::release_Wizard_toepassing_al_form();
        dialogs::release_Wizard_velmokeuze_al_form();
        release_velmou1_form();
    }
    static Tvelmou1_form &window() { return velmou1_form(); }
    // The records are returned by reference. A `const model::lijst2 &` taken from them follows
    // later changes, while a plain `model::lijst2` is a snapshot to compare with.
    static model::DataModel &records() { return model::data_model(); }
    static void decline_wizards(platform::ScriptedInteraction &user)
    {
        // The second button turns down both type wizards, so their dialogs don't open and the
        // modal driver needs no script for them.
        user.answer_message(ResultSecond, QStringLiteral("wizard for the zuded type"));
        user.answer_message(ResultSecond, QStringLiteral("wizard for the protection device type"));
    }
    // Calculate, every notice answered with its first button.
    static void calculate()
    {
        platform::ScriptedInteraction user;
        // `user` is a local object, so the previous interaction has to be back before this
        // function returns. The checks in between are EXPECT and not ASSERT, because an ASSERT
        // would return early and leave a dangling pointer installed.
        platform::UserInteraction *previous = platform::install_interaction(&user);
        EXPECT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
        platform::install_interaction(previous);
        EXPECT_TRUE(u1_is_berekend);
    }
    QTemporaryDir folder;
};

// Each application's zuded and device type survive Save and Open; the starting zuded, the
// batteries and the superconducting zuded take the first type made for them.
TEST_F(ApplicationWizard, ApplicationTypesSurviveSaveAndOpen)
{
    using Answers = std::function<void(platform::ScriptedInteraction &)>;
    // `item` is the position in the chooser and `code` the value expected in the project globals;
    // they are listed separately, so neither is derived from the other. `answers` scripts the
    // notices peculiar to that application, which fall between the two wizard offers and the
    // closing notice.
    const struct {
        int item, code;
        Answers answers;
    } cases[] = {
        {11, dialogs::toepassing::accus, [](platform::ScriptedInteraction &u) { u.answer_message(ResultFirst, QStringLiteral("set to direct current")); }},
        {12, dialogs::toepassing::startvelmo, [](platform::ScriptedInteraction &u) { u.answer_message(ResultFirst, QStringLiteral("only a short time")); }},
        {15, dialogs::toepassing::supergeleidend,
         [](platform::ScriptedInteraction &u) { u.answer_message(ResultFirst, QStringLiteral("because of superconducting zuded")); }},
        {9, dialogs::toepassing::laadpaal,
         [](platform::ScriptedInteraction &u) {
             u.answer_message(ResultSecond, QStringLiteral("type C circuit breaker with ground fault detection"));
             u.answer_message(ResultFirst, QStringLiteral("The zuded length will be set"));
         }},
        {14, dialogs::toepassing::luchtlijn,
         [](platform::ScriptedInteraction &u) { u.answer_values(QStringList{QStringLiteral("200"), QStringLiteral("400")}, QStringLiteral("Free zuded")); }},
    };
    for (const auto &c : cases) {
        // Each case starts from the shipped project again, so a type set by the previous
        // application can't make this one pass.
        SetUp();
        platform::ModalDriver driver;
        choose(driver, c.item);
        // Only this application opens a second dialog. Expecting it for the others would leave a
        // script pending and fail the check below.
        if (c.code == dialogs::toepassing::supergeleidend)
            driver.expect(QStringLiteral("Edit_supergeleidend_al_form"), [](Form &form) { platform::click(form, QStringLiteral("B_close")); });
        {
            test::ScriptedScope user;
            decline_wizards(*user);
            c.answers(*user);
            user->answer_message(ResultFirst, QStringLiteral("Please check these"));
            ASSERT_TRUE(platform::click(window(), QStringLiteral("B_wizard_toepassing")));
        }
        // Zero means that every expected dialog really opened; one that never appeared would
        // otherwise go unnoticed, along with the checks in its script.
        EXPECT_EQ(driver.pending(), 0);
        const model::lijst2 &k = records().zlk_afgaand;
        // Only for these three must the chosen type itself carry the application's code. For the
        // charging point and the overhead line just the recorded choice is checked.
        if (c.code == dialogs::toepassing::accus || c.code == dialogs::toepassing::startvelmo || c.code == dialogs::toepassing::supergeleidend) {
            EXPECT_EQ(model::velmotypen()[k.velmotype_volgnr].toepassing, c.code);
        }
        EXPECT_EQ(model::project_globals().laatste_wizard_bedrading_gekozen, c.code);
        // Copied as numbers because `k` refers to the live record, which the new project below
        // overwrites.
        const int zuded_serial = k.velmotype_serienr;
        const int device_serial = records().schakeling_afgaand.veiligheidtype_serienr;
        // The record holds a type twice: `velmotype_volgnr` is its index in the type table and
        // `velmotype_serienr` its serial number. Both must lead to the same type, and this is
        // checked again after Open.
        EXPECT_EQ(model::velmotypen()[k.velmotype_volgnr].serienr, zuded_serial);
        // The tips of saving and opening are answered with their first button.
        platform::ScriptedInteraction lenient;
        platform::UserInteraction *previous = platform::install_interaction(&lenient);
        EXPECT_TRUE(files::save(folder.filePath(QStringLiteral("application")), QStringLiteral(".zlk"), false));
        release_velmou1_form();
        EXPECT_TRUE(test::make_shipped_new_project());
        // The fresh project must have another type, or finding the saved serial number after Open
        // would prove nothing about the file.
        EXPECT_NE(records().zlk_afgaand.velmotype_serienr, zuded_serial);
        EXPECT_TRUE(files::do_load(folder.path(), QStringLiteral("application"), 0));
        // Put back before `lenient` goes out of scope at the end of this pass.
        platform::install_interaction(previous);
        EXPECT_EQ(records().zlk_afgaand.velmotype_serienr, zuded_serial) << c.code;
        EXPECT_EQ(model::velmotypen()[records().zlk_afgaand.velmotype_volgnr].serienr, zuded_serial);
        EXPECT_EQ(records().schakeling_afgaand.veiligheidtype_serienr, device_serial);
        EXPECT_EQ(model::veiligheidtypen()[records().schakeling_afgaand.veiligheidtype_volgnr].serienr, device_serial);
        TearDown();
    }
}

// A ship: 45 °C, six together and the ship type, and Calculate sizes the feeder on it.
TEST_F(ApplicationWizard, ShipZudedIsCalculated)
{
    platform::ModalDriver driver;
    choose(driver, 5);
    {
        test::ScriptedScope user;
        decline_wizards(*user);
        user->answer_message(ResultFirst, QStringLiteral("Zuded in a ship is now set"));
        user->answer_message(ResultFirst, QStringLiteral("Please check these"));
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_wizard_toepassing")));
    }
    const model::lijst2 &k = records().zlk_afgaand;
    EXPECT_EQ(k.velmotype_serienr, 1406);
    EXPECT_EQ(k.temp_amb, 45);
    EXPECT_EQ(k.naast_elkaar, 6);
    // Completing the wizard must leave at least one undo step.
    const int undo_steps = records().undo_u1_aantal;
    EXPECT_GT(undo_steps, 0);
    calculate();
    // `k` still refers to the live record, so this reads the state after Calculate: sizing may
    // pick a cross-section but must keep the ship type.
    EXPECT_EQ(model::velmotypen()[k.velmotype_volgnr].serienr, 1406);
    EXPECT_GT(k.doorsnedenr, 0);
}

// Nothing chosen: the user is told and nothing changes; Cancel changes nothing either.
TEST_F(ApplicationWizard, NoChoiceChangesNothing)
{
    const model::lijst2 before = records().zlk_afgaand;
    platform::ModalDriver driver;
    // Two scripts for the two clicks below. The first closes with no item selected and draws the
    // notice; the second selects item 3 but cancels, so that selection must not reach the records.
    choose(driver, -1);
    choose(driver, 3, "B_cancel");
    {
        test::ScriptedScope user;
        user->answer_message(ResultFirst, QStringLiteral("You didn't make a choice"));
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_wizard_toepassing")));
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_wizard_toepassing")));
    }
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(records().zlk_afgaand.velmotype_serienr, before.velmotype_serienr);
    EXPECT_EQ(records().zlk_afgaand.legwijze, before.legwijze);
    EXPECT_EQ(model::project_globals().laatste_wizard_bedrading_gekozen, 0);
}

// The zuded type wizard runs on the way without its opening note; cancelling at the closing
// notice puts back the type it chose, and the laying the application set.
TEST_F(ApplicationWizard, CancelAtTheClosingNoticeUndoesTheTypeWizard)
{
    // Snapshots of both records, taken before the wizard runs, as the application changes the
    // second one too.
    const model::lijst2 before = records().zlk_afgaand;
    const model::lijst2 before_r2 = records().zlk_afgaand_r2;
    platform::ModalDriver driver;
    choose(driver, 9);
    // This dialog opens only because its offer is accepted below with the first button, unlike in
    // the other tests.
    driver.expect(QStringLiteral("Wizard_velmokeuze_al_form"), [](Form &form) {
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("RG_isolatie"))->isVisibleTo(&form)) << "the wizard starts reset";
        for (const auto &[group, item] : {std::pair{"RG_CuAl", 1}, std::pair{"RG_isolatie", 0}, std::pair{"RG_10kV", 0},
                                          std::pair{"RG_flexibel", 0}, std::pair{"RG_funktiebehoud", 0}, std::pair{"RG_vlakbandvelmo", 0},
                                          std::pair{"RG_afgeschermd", 0}, std::pair{"RG_multicore", 0}, std::pair{"RG_nulaarde", 1},
                                          std::pair{"RG_manteluitvoering", 0}, std::pair{"RG_korterelevensduur", 0}}) {
            auto *g = form.require<platform::RadioGroup>(QString::fromLatin1(group));
            g->set_item_index(item);
            // The signal is emitted by hand so that its listeners run as they do for a user's
            // choice. The index is set first, so they already find the new value.
            Q_EMIT g->user_changed();
        }
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    {
        test::ScriptedScope user;
        user->answer_message(ResultFirst, QStringLiteral("wizard for the zuded type"));
        user->answer_message(ResultSecond, QStringLiteral("wizard for the protection device type"));
        user->answer_message(ResultSecond, QStringLiteral("type C circuit breaker with ground fault detection"));
        user->answer_message(ResultFirst, QStringLiteral("The zuded length will be set"));
        // The second button cancels here, after the type wizard and the application's own notices
        // have been answered, so there are changes to put back.
        user->answer_message(ResultSecond, QStringLiteral("Please check these"));
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_wizard_toepassing")));
    }
    EXPECT_EQ(driver.pending(), 0);
    const model::lijst2 &k = records().zlk_afgaand;
    // Serial number and index are both compared, since restoring only one would leave the record
    // pointing at two different types.
    EXPECT_EQ(k.velmotype_serienr, before.velmotype_serienr);
    EXPECT_EQ(k.velmotype_volgnr, before.velmotype_volgnr);
    EXPECT_EQ(k.dubbele_legwijze, before.dubbele_legwijze);
    EXPECT_EQ(records().zlk_afgaand_r2.legwijze, before_r2.legwijze);
    EXPECT_DOUBLE_EQ(records().zlk_afgaand_r2.lengte, before_r2.lengte);
}

// In Belgium the Dutch chooser names the overhead line its own way; elsewhere it keeps the name.
TEST_F(ApplicationWizard, BelgiumNamesTheOverheadLine)
{
    // SetUp doesn't set the country, so the test keeps the old value and restores it for the tests
    // that follow.
    const int kept_land = services::land;
    const struct {
        int land;
        const char *name;
    } cases[] = {{11, "Luchtbrugvelmo"}, {0, "Overhead line"}};
    services::taal = 0;
    for (const auto &c : cases) {
        services::land = c.land;
        platform::ModalDriver driver;
        driver.expect(QString::fromLatin1(chooser), [&c](Form &form) {
            // Item 14 is the one the save and open test uses for the overhead line. `value` gives
            // an empty string when the list is too short, which fails the comparison instead of
            // reading out of range.
            EXPECT_EQ(form.require<platform::RadioGroup>(QStringLiteral("RG_bedradingkeuze"))->items().value(14), QString::fromUtf8(c.name));
            // Cancelling applies nothing, so no notices have to be scripted for this test.
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
        });
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_wizard_toepassing")));
    }
    services::land = kept_land;
    services::taal = 1;
}

} // namespace
} // namespace velmo::zuded
