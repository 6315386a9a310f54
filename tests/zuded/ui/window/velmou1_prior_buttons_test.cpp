// The previous-type buttons of the zuded window swap the zuded or device with the one before
// the last accepted choice, and back on a second press; Save, New and Open start the history
// again from the opened records. The upstream type button opens the device list for the
// upstream device, and the touch-safety and request-form buttons open their menus.
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "files/project_open.h"
#include "files/project_writer.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/velmotypen.h"
#include "model/veiligheidtypen.h"
#include "platform/scripted_interaction.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/program_state.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/Velmou14_al_form.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_controls.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using platform::Form;

// Drives the zuded window through its own boxes and buttons and then reads the records in the data
// model. In those records a current choice and its previous one stand side by side, such as
// zlk_afgaand and zlk_afgaand_vorig. Dialogs are modal, so a driver or a scripted answer has to be
// ready before the click that opens them.
class PriorButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::versie_string = QStringLiteral("7.6.1-64");
        services::taal = 1;
        test::set_heating_feeder();
        model::program_state().advanced_version_advancedmode = 2;
        window().zet_alles_u1();
    }
    void TearDown() override
    {
        // Takes out the opener that ButtonsOpenWhatTheyOffer installs, so that it does not stay
        // behind for later tests.
        dialogs::installeer_extravelmo_venster({});
        dialogs::release_Edit_voedingskracht_al_form();
        release_Velmou14_al_form();
        release_velmou1_form();
    }
    // Asks for the form on each call instead of keeping a reference, because
    // SwapThroughSaveNewOpen releases the form halfway and goes on with a new one.
    static Tvelmou1_form &window() { return velmou1_form(); }
    static model::DataModel &m() { return model::data_model(); }
    static int box_index(const char *name) { return window().require<QComboBox>(QString::fromLatin1(name))->currentIndex(); }
    // isVisibleTo() tells whether the control would show if the window were shown. Plain
    // isVisible() would be false for each control of a window that is not on screen.
    static bool visible(const char *name) { return window().require<QWidget>(QString::fromLatin1(name))->isVisibleTo(&window()); }
    // Chooses a row as a user would and closes the dialog that follows. The dialog handler is
    // registered before the signal goes out, since the modal dialog holds up the emit until it is
    // closed. The pending check at the end proves that the dialog did open.
    static void choose(const char *box_name, int row, const char *dialog)
    {
        platform::ModalDriver driver;
        driver.expect(QString::fromLatin1(dialog), [](Form &form) {
            if (form.find<QWidget>(QStringLiteral("B_default_settings")))
                platform::click(form, QStringLiteral("B_default_settings"));
            platform::click(form, QStringLiteral("B_close"));
        });
        auto *box = window().require<QComboBox>(QString::fromLatin1(box_name));
        box->setCurrentIndex(row);
        // Qt emits activated() only for a choice by the user, not for setCurrentIndex(), so the
        // signal is sent by hand to start the window's handling.
        Q_EMIT box->activated(row);
        EXPECT_EQ(driver.pending(), 0);
    }
    // A type row other than `row` that the lists offer.
    static int other_zuded_type(int row)
    {
        // Starts after the user's own types, so the result is a row from the rest of the list.
        for (int r = model::user_type_count + 1; r <= model::velmotypen_aantal; ++r)
            if (r != row && model::velmotypen()[r].toepassing != 66 && !model::velmotypen()[r].omschr[1].text().startsWith(QLatin1Char(';')))
                return r;
        // Zero stands for no row found. The search starts above it, and the caller asserts a
        // result greater than zero before using it.
        return 0;
    }
    // Searches upwards only, for the first type with a series number. With row 5, a zero serienr
    // at 6 and a nonzero one at 7, the result is 7. It is 0 when nothing follows.
    static int other_device_type(int row)
    {
        for (int r = row + 1; r <= model::veiligheidtypen_aantal; ++r)
            if (model::veiligheidtypen()[r].serienr != 0)
                return r;
        return 0;
    }
    test::ScriptedScope user;
    // Each test gets its own directory, which Qt removes with the fixture, so saved projects do
    // not meet.
    QTemporaryDir folder;
};

// Makes a second choice of zuded and of device through the dialogs, then swaps each back and
// forth. The upstream device's previous record is filled by hand. The last part carries the zuded
// through Save, New and Open and swaps it again.
TEST_F(PriorButtons, SwapThroughSaveNewOpen)
{
    const int first_zuded = m().zlk_afgaand.velmotype_volgnr;
    const int second_zuded = other_zuded_type(first_zuded);
    ASSERT_GT(second_zuded, 0);
    user->set_failure_handler([](const QString &) {}); // the type dialogs' own notices are not the subject
    choose("CbB_type_velmo", second_zuded, "Edit_velmogegevens_al_form");
    ASSERT_EQ(m().zlk_afgaand.velmotype_volgnr, second_zuded);
    ASSERT_TRUE(visible("B_type_velmo_vorig"));

    const int first_device = m().schakeling_afgaand.veiligheidtype_volgnr;
    const int second_device = other_device_type(first_device);
    ASSERT_GT(second_device, 0);
    choose("CbB_type_veiligheid", second_device, "Edit_veiligheidgegevens_al_form");
    ASSERT_EQ(m().schakeling_afgaand.veiligheidtype_volgnr, second_device);
    ASSERT_TRUE(visible("B_type_veiligheid_vorig"));
    // A fresh scope without the handler that ignores failures, so messages from the swaps below
    // have to be scripted.
    test::ScriptedScope strict;

    // The zuded: once with the notice, which is asked not to come again; the laying comes back too.
    m().zlk_afgaand_vorig.legwijze = 3;
    // The two records get different laying numbers, so a 3 in the current record after the swap
    // can only have come from the previous one.
    m().zlk_afgaand.legwijze = 7;
    strict->answer_message(platform::ResultThird, QStringLiteral("laying method etc. is also returned"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_type_velmo_vorig")));
    strict.verify_done();
    EXPECT_EQ(m().zlk_afgaand.velmotype_volgnr, first_zuded);
    EXPECT_EQ(m().zlk_afgaand.legwijze, 3);
    EXPECT_EQ(box_index("CbB_type_velmo"), first_zuded);
    // No answer is scripted for this second press: the third button on the first one must have
    // silenced the notice.
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_type_velmo_vorig")));
    EXPECT_EQ(m().zlk_afgaand.velmotype_volgnr, second_zuded);
    // Cancel on the notice changes nothing.
    model::reset_notice_flags();
    strict->answer_message(platform::ResultSecond, QStringLiteral("laying method etc. is also returned"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_type_velmo_vorig")));
    EXPECT_EQ(m().zlk_afgaand.velmotype_volgnr, second_zuded);
    // The later zuded swaps, those after Open included, script no answer for this notice and rely
    // on it staying away.
    model::niet_meer_tonen(model::NoticeFlag::getoond_letop_ookvelmolegwijze_veranderdmee);

    // The own device and the upstream device.
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_type_veiligheid_vorig")));
    EXPECT_EQ(m().schakeling_afgaand.veiligheidtype_volgnr, first_device);
    EXPECT_EQ(box_index("CbB_type_veiligheid"), first_device);
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_type_veiligheid_vorig")));
    EXPECT_EQ(m().schakeling_afgaand.veiligheidtype_volgnr, second_device);
    m().schakeling_voorbev.selektiviteit = 1;
    m().schakeling_voorbev_vorig = m().schakeling_voorbev;
    // The previous record is a copy of the current one with only the type row changed, so the swap
    // is seen in that one field.
    m().schakeling_voorbev_vorig.veiligheidtype_volgnr = second_device;
    const int upstream = m().schakeling_voorbev.veiligheidtype_volgnr;
    window().zet_voorbev_veiligheid_controls();
    // No upstream type was chosen through the list, so the test shows the button itself before
    // pressing it.
    window().ui().B_type_veiligheid_voorbev_vorig->setVisible(true);
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_type_veiligheid_voorbev_vorig")));
    EXPECT_EQ(m().schakeling_voorbev.veiligheidtype_volgnr, second_device);
    // Checking the previous record too proves an exchange: a plain copy would leave second_device
    // in both.
    EXPECT_EQ(m().schakeling_voorbev_vorig.veiligheidtype_volgnr, upstream);

    // Save, New, Open: a project keeps no previous choice; the opened zuded swaps with the
    // New's, which stands before it, and back.
    int new_zuded = 0;
    {
        platform::ScriptedInteraction lenient;
        // The lenient interaction lives only in this block, so the earlier one is kept here and
        // put back before the block ends. Otherwise the installed pointer would outlive its
        // object.
        platform::UserInteraction *previous = platform::install_interaction(&lenient);
        ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("prior")), QStringLiteral(".zlk"), false));
        // Releasing the window before New and Open makes the later window() call build one from
        // the opened records.
        release_velmou1_form();
        ASSERT_TRUE(test::make_shipped_new_project());
        // Read between New and Open, because opening the project replaces the current zuded with
        // the saved one.
        new_zuded = m().zlk_afgaand.velmotype_volgnr;
        EXPECT_EQ(m().zlk_afgaand_vorig.velmotype_volgnr, new_zuded) << "a New has no other choice";
        ASSERT_TRUE(files::do_load(folder.path(), QStringLiteral("prior"), 0));
        platform::install_interaction(previous);
    }
    // With equal types the swaps below would change nothing that the checks could see.
    ASSERT_NE(new_zuded, second_zuded);
    model::program_state().advanced_version_advancedmode = 2;
    window().zet_alles_u1();
    EXPECT_EQ(m().zlk_afgaand.velmotype_volgnr, second_zuded);
    window().ui().B_type_velmo_vorig->setVisible(true);
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_type_velmo_vorig")));
    EXPECT_EQ(m().zlk_afgaand.velmotype_volgnr, new_zuded);
    EXPECT_EQ(box_index("CbB_type_velmo"), new_zuded);
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_type_velmo_vorig")));
    EXPECT_EQ(m().zlk_afgaand.velmotype_volgnr, second_zuded);
    EXPECT_EQ(box_index("CbB_type_velmo"), second_zuded);
}

// The buttons that open a list, a dialog or a menu.
TEST_F(PriorButtons, ButtonsOpenWhatTheyOffer)
{
    // The upstream device's type list opens on the upstream device; the device before the list
    // becomes the previous one, chosen or not.
    m().schakeling_voorbev.selektiviteit = 1;
    window().zet_voorbev_veiligheid_controls();
    // A copy, not a reference, so it still holds the old values after the list has worked on the
    // record.
    const model::lijst5 before = m().schakeling_voorbev;
    // A different type is put in the previous record on purpose. The last check can then hold only
    // if opening the list overwrote it with the current device.
    m().schakeling_voorbev_vorig.veiligheidtype_volgnr = other_device_type(before.veiligheidtype_volgnr);
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("vqmlistbox_form"), [&before](Form &list) {
            // The list row equals the type number, with no offset between them.
            EXPECT_EQ(list.require<QListWidget>(QStringLiteral("ListBox1"))->currentRow(), before.veiligheidtype_volgnr);
            platform::click(list, QStringLiteral("B_cancel"));
        });
        // Both notices are turned off before the click, as no answer is scripted for either.
        model::niet_meer_tonen(model::NoticeFlag::getoond_aanwijzingvooralsnietbekendmettypezekering);
        model::niet_meer_tonen(model::NoticeFlag::getoond_aanwijzingvooralsnietbekendmettypeautomaat);
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_type_veiligheid_voorbev")));
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_EQ(m().schakeling_voorbev.veiligheidtype_volgnr, before.veiligheidtype_volgnr);
    EXPECT_EQ(m().schakeling_voorbev_vorig.veiligheidtype_volgnr, before.veiligheidtype_volgnr);

    // The touch-safety button's menu: the overview and the settings.
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_tonen_info_kortsluiting_mag_langere_tijd_staan")));
    auto *touch = window().require<QMenu>(QStringLiteral("PMNU_aanrakingsveilig"));
    // The click returns while the menu is still open, so it can be inspected here and has to be
    // hidden by the test afterwards.
    EXPECT_TRUE(touch->isVisible());
    QStringList items;
    for (QAction *a : touch->actions())
        if (a->isVisible())
            items << a->objectName();
    // Object names are compared instead of captions, so the check does not depend on the language.
    // The order of the entries counts as well.
    EXPECT_EQ(items, QStringList({QStringLiteral("PMNU_aanrakingsveilig_info"), QStringLiteral("PMNU_aanrakingsveilig_instel")}));
    touch->hide();

    // The request-form button offers the quotation request and the calculation request.
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_aanvraagformulier")));
    auto *request = window().require<QMenu>(QStringLiteral("PMNU_aanvraagformulier"));
    EXPECT_TRUE(request->isVisible());
    items.clear();
    for (QAction *a : request->actions())
        if (a->isVisible())
            items << a->objectName();
    EXPECT_EQ(items, QStringList({QStringLiteral("PMNU_aanvraagformulier_offerteaanvraag"),
                                  QStringLiteral("PMNU_aanvraagformulier_berekeningaanvraag")}));
    request->hide();

    // The supply-strength dialog's extra cables button opens the extra-cables dialog on its copy.
    for (int cable = 1; cable <= 3; ++cable)
        m().schakeling_afgaand.extravelmo[cable].doorsnedenr = 10;
    // The dialog reaches the extra-cables window through this installed function, so the test
    // supplies it before opening the dialog.
    dialogs::installeer_extravelmo_venster([](int module, model::lijst1 &basis, model::lijst5 &schakeling, bool coupled) {
        maak_u14_GeschiktVoor_u1_ipv_u4_u5(module, basis, schakeling, coupled, 0);
    });
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_voedingskracht_al_form"), [](Form &form) {
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("B_extravelmo"))->isEnabled());
        // The second driver is made inside the first one's handler, because the cables dialog
        // opens while the supply dialog is still waiting.
        platform::ModalDriver inner;
        inner.expect(QStringLiteral("Velmou14_al_form"), [](Form &cables) { platform::click(cables, QStringLiteral("B_cancel")); });
        platform::click(form, QStringLiteral("B_extravelmo"));
        EXPECT_EQ(inner.pending(), 0);
        platform::click(form, QStringLiteral("B_cancel"));
    });
    // Scripted before the call below, which returns only after the dialog has been closed.
    user->answer_message(platform::ResultFirst, QStringLiteral("extra attenuation to the shortcircuitcurrent"));
    dialogs::doe_Edit_voedingskracht(1, 0, QString(), 0, 0, m().basis_geg_afgaand, m().zlk_afgaand, m().schakeling_afgaand, false);
    EXPECT_EQ(driver.pending(), 0);
}

// The transformer module's protection as upstream device: a click on the upstream fields says
// why they cannot be changed, for each of them.
TEST_F(PriorButtons, CoupledUpstreamFieldsSayWhyNotChangeable)
{
    model::ProgramState &ps = model::program_state();
    ps.trafomodule_verbonden_afgaand = true;
    ps.afgaande_voorbev_is_trafo_beveiliging = true;
    m().schakeling_voorbev.selektiviteit = 1;
    // The controls are set again after the flags and the record change, so that the fields take on
    // the coupled state.
    window().zet_voorbev_veiligheid_controls();
    for (const char *name : {"CbB_type_veiligheid_voorbev", "CbB_selektiviteit", "CbB_fuse_magnetisch_voorbev"}) {
        SCOPED_TRACE(name);
        auto *field = window().require<QWidget>(QString::fromLatin1(name));
        ASSERT_FALSE(field->isEnabled());
        user->answer_message(platform::ResultFirst, QStringLiteral("not changeable because the transformermodule is connected"));
        // A disabled Qt widget does not handle mouse presses itself. The press is therefore sent
        // straight to the field, with matching local and global positions, and the window has to
        // notice it and give the reason.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), field->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(field, &press);
        // Verified inside the loop, so each field must show the message itself and one cannot
        // stand in for another.
        user.verify_done();
    }
    // The program state is shared and TearDown does not reset these two flags, so the test puts
    // them back itself.
    ps.trafomodule_verbonden_afgaand = false;
    ps.afgaande_voorbev_is_trafo_beveiliging = false;
}

} // namespace
} // namespace velmo::zuded
