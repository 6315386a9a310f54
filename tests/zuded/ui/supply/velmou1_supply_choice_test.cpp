// The supply's strength chosen in the supply dialog of the zuded window: a dip typed for a supply
// given by its dip survives a calculation on a supply given in kA, whose own dip is a result.
#include "model/data_model.h"
#include "model/supply_choice.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "sizing/questions_general.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/heating_feeder_window.h"
#include "zuded/ui/velmou1_form.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

class ZudedSupplyChoice : public test_window::HeatingFeederWindow {
protected:
    static model::lijst1 &base() { return model::data_model().basis_geg_afgaand; }

    // The word on the upstream device's limiting function comes with the first calculation on
    // a supply given in kA only.
    bool calculate()
    {
        test::ScriptedScope user;
        if (base().keuze_kortsluitvermogen_voeding == 1 && !limiting_told) {
            test::answer_calculation_notices(*user);
            limiting_told = true;
        } else {
            user->answer_message(platform::ResultFirst, QStringLiteral("are set correctly"));
        }
        return window().B_calculateClick();
    }
    bool limiting_told = false;

    // Opens the supply dialog, chooses `choice` and, when given, types `first` in its first
    // field; returns what that field showed once the choice was made.
    static QString choose_supply(model::SupplyKind choice, const QString &first = {})
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});  // the dialog's one-time word
        QString shown;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_voedingskracht_al_form"), [&](platform::Form &form) {
            auto *box = form.require<QComboBox>(QStringLiteral("CbB_keuze_kortsluitvermogen_voeding"));
            const int item = sizing::keuze_naar_CbB_keuze_kortsluitvermogen_voeding(choice);
            box->setCurrentIndex(item);
            Q_EMIT box->activated(item);
            auto *edit = form.require<QLineEdit>(QStringLiteral("E_kortsluitvermogen_voeding_max_envoedingsdaling"));
            shown = edit->text();
            if (!first.isEmpty()) {
                edit->setText(first);
                Q_EMIT edit->textEdited(edit->text());
                Q_EMIT edit->editingFinished();
            }
            platform::click(form, QStringLiteral("B_close"));
        });
        EXPECT_TRUE(platform::click(window(), QStringLiteral("B_instellen_voedingskracht")));
        EXPECT_EQ(driver.pending(), 0);
        return shown;
    }
};

// A supply given by its dip scales the smallest and the earth-fault currents by (100 − dip)/100.
// The feeder with no dip gives the currents I0 (the same 16 mm² zuded whatever the dip); a typed
// 20 % gives 0.8 × I0. A calculation on the New's supply in kA works out its own dip, Ik_end /
// Icu, and shows it; back on the dip choice, the dialog and the calculation find the 20 % typed,
// and the currents are 0.8 × I0 again, not (1 − Ik_end/Icu) × I0.
TEST_F(ZudedSupplyChoice, TypedDipSurvivesACalculationInKiloAmperes)
{
    model::lijst1 &b = base();
    b.keuze_kortsluitvermogen_voeding = 0;
    b.kortsluit_spanningsdaling_voeding = 0;
    window().zet_alles_u1();
    ASSERT_TRUE(calculate());
    const double i_min0 = b.kortsluitstroom_min, i_earth0 = b.kortsluitstroom_foutstroom;
    const int size = model::data_model().zlk_afgaand.doorsnedenr;
    ASSERT_GT(i_min0, 0);
    ASSERT_GT(i_earth0, 0);

    choose_supply(model::SupplyKind::voltage_dip, QStringLiteral("20"));
    ASSERT_DOUBLE_EQ(b.kortsluit_spanningsdaling_voeding, 20);
    ASSERT_TRUE(calculate());
    ASSERT_EQ(model::data_model().zlk_afgaand.doorsnedenr, size);
    EXPECT_NEAR(b.kortsluitstroom_min, 0.8 * i_min0, 1e-9 * i_min0);
    EXPECT_NEAR(b.kortsluitstroom_foutstroom, 0.8 * i_earth0, 1e-9 * i_earth0);

    choose_supply(model::SupplyKind::currents_in_kA);
    ASSERT_EQ(b.keuze_kortsluitvermogen_voeding, 1);
    ASSERT_TRUE(calculate());
    const double icu = model::data_model().schakeling_afgaand.kortsluitvastheid_automaat;
    ASSERT_GT(icu, 0);
    const double dip = b.kortsluitstroom_max * 100 / icu;
    ASSERT_GT(dip, 0.5);
    ASSERT_LT(dip, 19);
    // Shown to one decimal.
    EXPECT_NEAR(window().require<QLineEdit>(QStringLiteral("E_kortsluiting_spanningsdaling_voedingspunt"))->text().toDouble(),
                dip, 0.051);
    EXPECT_DOUBLE_EQ(b.kortsluit_spanningsdaling_voeding, 20);

    EXPECT_EQ(choose_supply(model::SupplyKind::voltage_dip).trimmed(), QStringLiteral("20"));
    ASSERT_EQ(b.keuze_kortsluitvermogen_voeding, 0);
    ASSERT_TRUE(calculate());
    EXPECT_DOUBLE_EQ(b.kortsluit_spanningsdaling_voeding, 20);
    ASSERT_EQ(model::data_model().zlk_afgaand.doorsnedenr, size);
    EXPECT_NEAR(b.kortsluitstroom_min, 0.8 * i_min0, 1e-9 * i_min0);
    EXPECT_NEAR(b.kortsluitstroom_foutstroom, 0.8 * i_earth0, 1e-9 * i_earth0);
}

} // namespace
} // namespace velmo::zuded
