// The single-core wizard behind the zuded window's button: the controls show the record, OK
// hands the chosen arrangement, laying method and screen back with an undo step, Cancel keeps
// the record, a single-core choice against the type is put back, and Calculate then sizes the
// zuded on the arrangement chosen.
#include "dialogs/ui/Wizard_enkeladerig_al_form.h"
#include "dialogs/ui/single_core_picture.h"
#include "engineering/zuded_texts.h"
#include "model/data_model.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/scripted_interaction.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/ui/help_keys.h"
#include "sizing/active_sizes.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/velmou1_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>

#include <functional>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using platform::Form;

// The form name under which ModalDriver expects the wizard, shared by the fixture and the button
// test.
constexpr const char *single_core_wizard = "Wizard_enkeladerig_al_form";

// Changing the index from code does not make a QComboBox emit activated, which Qt keeps for a
// user's pick, so the signal is emitted by hand for handlers that listen to it.
void choose(Form &form, const char *box_name, int index)
{
    auto *box = form.require<QComboBox>(QString::fromLatin1(box_name));
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

// The pictures are found by number, so arrangement 3 is the widget Image3. A left press alone is
// sent, without a release, and sendEvent delivers it before returning, so the result can be read
// on the next line.
void click_picture(Form &form, int arrangement)
{
    QWidget *picture = form.require<QWidget>(QStringLiteral("Image") + QString::number(arrangement));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(picture, &press);
}

int chosen_arrangement(const Form &form)
{
    return form.require<platform::RadioGroup>(QStringLiteral("RG_enkeladerig"))->item_index();
}

// The first shipped Cu zuded type whose single-core property is `property`.
int type_row_with_single_core(int property)
{
    // Rows count from 1 up to and including velmotypen_aantal. That leaves 0 free to mean that no
    // row matched, which callers must rule out before they use the result as an index.
    for (int row = 1; row <= model::velmotypen_aantal; ++row)
        if (model::velmotypen()[row].enkeladerig == property && model::velmotypen()[row].kern_materiaal.text() == QLatin1String("Cu"))
            return row;
    return 0;
}

// Each test works on its own copies of the two records, so it can preset fields before opening the
// wizard and inspect them afterwards without editing the data model's records directly.
class SingleCoreWizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The project has to be in place before the records are copied below. A failed assertion
        // here makes googletest skip the test body.
        ASSERT_TRUE(test::use_shipped_new_project());
        services::taal = 1;
        test::set_heating_feeder();
        const model::DataModel &m = model::data_model();
        b = m.basis_geg_afgaand;
        k = m.zlk_afgaand;
        k.een_aderig = true;
        // Method 7 is the start from which the first test expects table 52.B.12, and it differs
        // from the methods picked later, so a change is visible.
        k.legwijze = 7;
        k.afgeschermd = 0;
    }
    void TearDown() override { dialogs::release_Wizard_enkeladerig_al_form(); }
    // The callback is registered before the wizard opens and has to end by clicking B_close or
    // B_cancel, because the call returns once the dialog is closed. The result is true after OK
    // and false after Cancel.
    bool open(const std::function<void(Form &)> &user)
    {
        platform::ModalDriver driver;
        driver.expect(QString::fromLatin1(single_core_wizard), user);
        const bool ok = dialogs::doe_wizard_enkeladerig(1, b, k, model::data_model().zlk_afgaand_r2,
                                                         model::data_model().schakeling_afgaand);
        // A callback still pending means the wizard did not open, and the expectations inside the
        // callback would then have been skipped silently.
        EXPECT_EQ(driver.pending(), 0);
        return ok;
    }
    model::lijst1 b;
    model::lijst2 k;
};

TEST_F(SingleCoreWizard, OkWritesThePictureClickedTheMethodAndTheScreen)
{
    // The flag starts set so that the check after OK proves it is cleared when the flat picture 3
    // is chosen.
    k.vertikaalgelegd = true;
    ASSERT_TRUE(open([](Form &form) {
        EXPECT_EQ(chosen_arrangement(form), 0);
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_tabel"))->text(), QStringLiteral("--> IEC 60364 table 52.B.12"));
        click_picture(form, 3);
        EXPECT_EQ(chosen_arrangement(form), 3);
        // A change of laying method afterwards keeps the picture chosen.
        choose(form, "CbB_velmo_legwijze", 4);
        EXPECT_EQ(chosen_arrangement(form), 3);
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_tabel"))->text(), QStringLiteral("--> IEC 60364 table 52.B.20"));
        choose(form, "CbB_afscherming", 1);
        platform::click(form, QStringLiteral("B_close"));
    }));
    EXPECT_TRUE(k.platvlakgelegd);
    EXPECT_FALSE(k.vertikaalgelegd);
    EXPECT_EQ(k.onderlinge_afstand, 1);
    // The box index counts from 0 and the record from 1 here: index 4 is stored as method 5.
    EXPECT_EQ(k.legwijze, 5);
    // The expected value comes from the same conversion function, so this checks that the choice
    // reaches the record through it, not which code index 1 maps to.
    EXPECT_EQ(k.afgeschermd, engineering::omzetten_CbB_afscherming_naar_afgeschermd(1));
}

TEST_F(SingleCoreWizard, CancelKeepsTheRecordWhateverWasChosen)
{
    // A full copy taken before the dialog opens; the fields that the three choices below could
    // alter are compared with it one by one.
    const model::lijst2 before = k;
    EXPECT_FALSE(open([](Form &form) {
        click_picture(form, 5);
        choose(form, "CbB_velmo_legwijze", 2);
        choose(form, "CbB_afscherming", 2);
        platform::click(form, QStringLiteral("B_cancel"));
    }));
    EXPECT_EQ(k.platvlakgelegd, before.platvlakgelegd);
    EXPECT_EQ(k.onderlinge_afstand, before.onderlinge_afstand);
    EXPECT_EQ(k.legwijze, before.legwijze);
    EXPECT_EQ(k.afgeschermd, before.afgeschermd);
}

TEST_F(SingleCoreWizard, CrossBondingBoxOnlyForAScreenedMediumVoltageZuded)
{
    for (const int unet : {400, 10000}) {
        b.Unet = unet;
        // The record carries over between rounds and OK writes screen choice 1 into it, so without
        // this reset the 10000 round would start screened and the first visibility check would
        // fail.
        k.afgeschermd = 0;
        ASSERT_TRUE(open([unet](Form &form) {
            auto *box = form.require<QCheckBox>(QStringLiteral("CB_MS_afgeschermd_nietcrossbonding"));
            // isVisibleTo asks whether the box would show if the form did, so the answer does not
            // depend on the form being on screen.
            EXPECT_FALSE(box->isVisibleTo(&form)) << unet;
            choose(form, "CbB_afscherming", 1);
            EXPECT_EQ(box->isVisibleTo(&form), unet == 10000) << unet;
            platform::click(form, QStringLiteral("B_close"));
        }));
    }
}

TEST_F(SingleCoreWizard, SingleCoreAgainstTheTypeIsPutBack)
{
    const int multi_core = type_row_with_single_core(0);
    ASSERT_GT(multi_core, 0);
    k.velmotype_volgnr = multi_core;
    k.een_aderig = false;
    test::ScriptedScope user;
    // The answer must be scripted before the wizard opens, since the message comes up while the
    // callback is making its choice.
    user->answer_message(platform::ResultFirst, QStringLiteral("does not correspond with the type"));
    ASSERT_TRUE(open([](Form &form) {
        choose(form, "CbB_een_aderig", 1);
        // The box itself is already back at 0 while the dialog is open; the check after OK then
        // covers the record.
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_een_aderig"))->currentIndex(), 0);
        platform::click(form, QStringLiteral("B_close"));
    }));
    EXPECT_FALSE(k.een_aderig);
}

TEST_F(SingleCoreWizard, PicturesAndFieldsPrepareTheirHelp)
{
    services::install_help_keys();
    // The expected keys differ in prefix and in capitals, and QString compares case-sensitively,
    // so they must be copied exactly and not derived from the control names.
    const struct {
        const char *control, *key;
    } cases[] = {
        {"Image0", "wizard_enkeladerig_al.image0"},
        {"Image4", "wizard_enkeladerig_al.image4"},
        {"B_close", "Wizard_enkeladerig_al.B_close"},
        {"CbB_een_aderig", "velmou1.CbB_een_aderig"},
        {"CbB_velmo_legwijze", "velmou1.CbB_velmo_legwijze"},
    };
    ASSERT_TRUE(open([&cases](Form &form) {
        for (const auto &c : cases) {
            // The Enter event stands in for the mouse moving onto the control. The help item is
            // shared state that the next control overwrites, so it is read straight after each
            // event.
            QEvent event(QEvent::Enter);
            QApplication::sendEvent(form.require<QWidget>(QString::fromLatin1(c.control)), &event);
            EXPECT_EQ(services::infoHelp.item_tag, QString::fromLatin1(c.key)) << c.control;
        }
        platform::click(form, QStringLiteral("B_close"));
    }));
}

// Through the window's button: OK stores an undo step, and Calculate sizes the zuded in free
// air on the arrangement chosen (flat and spaced carries more than trefoil touching).
TEST(SingleCoreWizardButton, ChosenArrangementIsWhatCalculateSizesOn)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    services::taal = 1;
    test::set_heating_feeder();
    model::DataModel &m = model::data_model();
    const int single_core = type_row_with_single_core(1);
    ASSERT_GT(single_core, 0);
    m.zlk_afgaand.velmotype_volgnr = single_core;
    // The row number and the serial number must come from the same type row, and both are set
    // before the record goes to the sizing call below.
    m.zlk_afgaand.velmotype_serienr = model::velmotypen()[single_core].serienr;
    sizing::instellen_actieve_doorsneden(m.zlk_afgaand);
    m.zlk_afgaand.een_aderig = true;
    m.zlk_afgaand.legwijze = 7;
    Tvelmou1_form &zuded = velmou1_form();
    zuded.zet_alles_u1();
    ASSERT_TRUE(zuded.require<QWidget>(QStringLiteral("B_wizard_enkeladerig"))->isVisibleTo(&zuded));

    // One round goes through the wizard and then Calculate, and returns copies of the size number
    // and the factor, because the next round overwrites the same record.
    const auto run = [&](int arrangement) {
        platform::ModalDriver driver;
        driver.expect(QString::fromLatin1(single_core_wizard), [arrangement](Form &form) {
            click_picture(form, arrangement);
            platform::click(form, QStringLiteral("B_close"));
        });
        // Read before the click, so that exactly one added undo step can be proved for each OK.
        const int undo_steps = m.undo_u1_aantal;
        EXPECT_TRUE(platform::click(zuded, QStringLiteral("B_wizard_enkeladerig")));
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(m.undo_u1_aantal, undo_steps + 1);
        // The notices of the calculation are answered with their first button.
        platform::ScriptedInteraction user;
        platform::UserInteraction *previous = platform::install_interaction(&user);
        EXPECT_TRUE(platform::click(zuded, QStringLiteral("B_calculate")));
        // The scripted interaction is a local of this lambda, so the previous one must be put back
        // before it goes out of scope, or a dangling pointer would stay installed.
        platform::install_interaction(previous);
        EXPECT_TRUE(u1_is_berekend);
        return std::pair{m.zlk_afgaand.doorsnedenr, m.zlk_afgaand.iz_velmo_tabelA52_legfactoren};
    };
    const auto trefoil = run(0);
    EXPECT_FALSE(m.zlk_afgaand.platvlakgelegd);
    const auto flat_spaced = run(3);
    EXPECT_TRUE(m.zlk_afgaand.platvlakgelegd);
    EXPECT_EQ(m.zlk_afgaand.onderlinge_afstand, 1);
    // The feeder needs one size less when its cables lie flat and spaced.
    EXPECT_EQ(flat_spaced.first, trefoil.first - 1);
    EXPECT_GT(flat_spaced.second, 0.0);
    // This test does not use the fixture, so it releases both forms itself.
    dialogs::release_Wizard_enkeladerig_al_form();
    release_velmou1_form();
}

} // namespace
} // namespace velmo::zuded
