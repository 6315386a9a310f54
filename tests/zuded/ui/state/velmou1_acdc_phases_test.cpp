// The phase choice of the single-zuded window when it switches the circuit between AC and DC:
// the DC settings dialog and the breaker's DC question follow the switch, a change between one
// and three phases asks neither.
#include "dialogs/ui/Edit_DCinstellingen_al_form.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

class AcDcPhases : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        test::set_heating_feeder();
        model::niet_meer_tonen(model::NoticeFlag::getoond_erkomtnueenformmetDCinstelingen);
        model::niet_meer_tonen(model::NoticeFlag::getoond_aantalfasengewijzigd);
        // The first circuit breaker of the shipped table that is not a dI/dt device.
        model::lijst5 &s = model::data_model().schakeling_afgaand;
        for (int row = 1; row <= model::veiligheidtypen_aantal; ++row) {
            s.veiligheidtype_serienr = model::veiligheidtypen()[row].serienr;
            model::veiligheidtype_serienr_naar_volgnr(1, 0, QString(), s, false);
            if (model::is_automaat(s) && !model::automaat_is_dIdt(s))
                break;
        }
        s.automaat_is_DC_geschikt = false;
        window().zet_alles_u1_met_standaardwaarden();
    }
    void TearDown() override
    {
        release_velmou1_form();
        dialogs::release_Edit_DCinstellingen_al_form();
    }
    static Tvelmou1_form &window() { return velmou1_form(); }
    static void pick(int index)
    {
        auto *list = window().require<QComboBox>(QStringLiteral("CbB_aantalfasen"));
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
    test::ScriptedScope user;
};

TEST_F(AcDcPhases, SwitchingToDcOpensTheDcSettingsAndAsksForTheBreakerType)
{
    model::DataModel &m = model::data_model();
    ASSERT_TRUE(model::is_automaat(m.schakeling_afgaand));
    pick(0);  // three-phase to single-phase AC: neither check
    user.verify_done();
    EXPECT_TRUE(m.basis_geg_afgaand.acdc_is_ac);

    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_DCinstellingen_al_form"),
                  [](platform::Form &form) { platform::click(form, QStringLiteral("B_cancel")); });
    user->answer_message(platform::ResultFirst, QStringLiteral("specifically made for DC"));
    pick(2);
    EXPECT_EQ(driver.pending(), 0);
    user.verify_done();
    EXPECT_FALSE(m.basis_geg_afgaand.acdc_is_ac);
    EXPECT_TRUE(m.schakeling_afgaand.automaat_is_DC_geschikt) << "answered DC type";
}

} // namespace
} // namespace velmo::zuded
