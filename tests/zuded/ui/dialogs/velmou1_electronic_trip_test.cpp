// The electronic trip button of the single-zuded window: shown for a breaker with a trip unit,
// its one-time announcement, the settings sheet on the outgoing device, and the magnetic setting
// following the unit's short-time pick-up.
#include "dialogs/ui/Edit_electronictrip_al_form.h"
#include "model/data_model.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype_lookup.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/velmou1_form.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using platform::Form;

class ElectronicTripButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        model::lijst5 &device = model::data_model().schakeling_afgaand;
        device.veiligheidtype_serienr = 241;   // a breaker with an electronic trip unit
        model::veiligheidtype_serienr_naar_volgnr(1, 0, QString(), device, false);
        ASSERT_TRUE(model::automaat_is_met_electronictrip(1, 0, QString(), device));
        device.dt_i1 = 10;
        device.automaat_marge_electrtrip_release = 5;
        velmou1_form().zet_alles_u1();
    }
    void TearDown() override
    {
        release_velmou1_form();
        dialogs::release_Edit_electronictrip_al_form();
    }
    test::ScriptedScope user;
};

// The announcement once ("Annuleren" ends it, "Niet meer tonen" goes on and is not asked again);
// the sheet's short-time pick-up becomes the magnetic setting.
TEST_F(ElectronicTripButton, SheetSetsTheMagneticSetting)
{
    Tvelmou1_form &window = velmou1_form();
    model::lijst5 &device = model::data_model().schakeling_afgaand;
    ASSERT_TRUE(window.require<QWidget>(QStringLiteral("B_electronictrip"))->isVisibleTo(&window));

    user->answer_message(7, QStringLiteral("After this the settings sheet will open"));
    platform::ModalDriver driver;
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_electronictrip")));
    user.verify_done();

    user->answer_message(2, QStringLiteral("After this the settings sheet will open"));
    driver.expect(QStringLiteral("Edit_electronictrip_al_form"), [](Form &form) {
        auto *j1 = form.require<QLineEdit>(QStringLiteral("E_i1"));
        EXPECT_EQ(j1->text(), QStringLiteral(" 10.0"));
        j1->setText(QStringLiteral("7"));
        Q_EMIT j1->textEdited(j1->text());
        platform::click(form, QStringLiteral("B_close"));
    });
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_electronictrip")));
    user.verify_done();
    EXPECT_DOUBLE_EQ(device.dt_i1, 7);
    EXPECT_DOUBLE_EQ(device.magnetische_instelling, 7);

    driver.expect(QStringLiteral("Edit_electronictrip_al_form"), [](Form &form) { form.reject(); });
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_electronictrip")));
    EXPECT_EQ(driver.pending(), 0);
}

} // namespace
} // namespace velmo::zuded
