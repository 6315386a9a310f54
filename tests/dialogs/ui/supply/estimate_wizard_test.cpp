// The short-circuit estimate wizard, opened from the supply-strength dialog's wizard button as a
// user does: its answers become the known supply of the circuit only when the user accepts them.
#include "dialogs/ui/Edit_DCvoeding_al_form.h"
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "dialogs/ui/Wizard_schatten_kortsluitvermogen_al_form.h"
#include "dialogs/ui/decision_tree_lines.h"
#include "engineering/electrical_formulas.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "dialogs/ui/known_supply_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

using platform::Form;

class EstimateWizard : public fixtures::KnownSupply {
protected:
    void SetUp() override
    {
        KnownSupply::SetUp();
        if (HasFatalFailure())
            return;
        basis.nom_stroom = 10;
        basis.DCvoeding = {40, 1.2, 2, 6, 5, 0.015};
    }
    void TearDown() override
    {
        release_Wizard_schatten_kortsluitvermogen_al_form();
        release_Edit_voedingskracht_al_form();
        release_Edit_DCvoeding_al_form();
    }

    static void pick(Form &form, const char *group, int item)
    {
        auto *g = form.require<platform::RadioGroup>(QString::fromLatin1(group));
        ASSERT_FALSE(g->isHidden()) << group << " is not asked";
        g->findChildren<QRadioButton *>().at(item)->click();
    }
    static void size(Form &form, int item)
    {
        auto *box = form.require<QComboBox>(QStringLiteral("CbB_trafogroottedirectopverdeler"));
        box->setCurrentIndex(item);
        Q_EMIT box->activated(item);
    }
    static QString result(Form &form) { return form.require<QLabel>(QStringLiteral("L_result"))->text(); }

    // Opens the supply dialog, presses its wizard button (the wizard gets `wizard`) and ends the
    // supply dialog with OK.
    void run_from_supply_dialog(platform::ModalDriver &driver, std::function<void(Form &)> wizard)
    {
        driver.expect(QStringLiteral("Edit_voedingskracht_al_form"), [wizard](Form &form) {
            platform::ModalDriver::current()->expect(QStringLiteral("Wizard_schatten_kortsluitvermogen_al_form"), wizard);
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_keuze_kortsluitvermogen_voeding_wizard")));
            platform::click(form, QStringLiteral("B_close"));
        });
        doe_Edit_voedingskracht(1, 0, QString(), 0, 0, basis, zlk, schakeling, false);
        EXPECT_EQ(driver.pending(), 0);
    }
};

TEST_F(EstimateWizard, AcceptedAnswersBecomeTheKnownSupply)
{
    user->answer_message(platform::ResultFirst, QStringLiteral("You have started a wizard"));
    user->answer_message(platform::ResultFirst, QStringLiteral("The wizard will be closed"));
    platform::ModalDriver driver;
    run_from_supply_dialog(driver, [](Form &form) {
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("RG_extravelmo"))->isHidden()) << "asked only once a size is known";
        pick(form, "RG_directopverdeler", 0);
        size(form, 4);   // 400 kVA
        pick(form, "RG_extravelmo", 0);
        pick(form, "RG_limiterend", 0);
        // IEC 60909-0 behind 400 kVA with uk 4 % at 400 V: 15.56 kA; the label says it is an
        // estimate, with the values it sets as the supply dialog shows them.
        EXPECT_EQ(result(form), QStringLiteral("Estimated: 12.4 - 15.6 kA, "));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_instellen")));
    });
    EXPECT_EQ(basis.keuze_kortsluitvermogen_voeding, 1);
    EXPECT_NEAR(basis.kortsluitvermogen_voeding_max, 15.558, 1e-3);
    EXPECT_NEAR(basis.kortsluitvermogen_voeding_min, 0.8 * basis.kortsluitvermogen_voeding_max, 1e-9);
    EXPECT_FALSE(basis.RX_is_standaard);
    EXPECT_DOUBLE_EQ(basis.RX, engineering::schat_RX_uit_vermogen_in_kA(16));
}

// The decision tree's lines join each answered question to the question it leads to.
TEST_F(EstimateWizard, LinesFollowThePathOfTheAnswers)
{
    user->answer_message(platform::ResultFirst, QStringLiteral("You have started a wizard"));
    using Steps = std::vector<std::pair<QString, QString>>;
    const auto step = [](const char *from, const char *to) { return std::pair{QString::fromLatin1(from), QString::fromLatin1(to)}; };
    platform::ModalDriver driver;
    run_from_supply_dialog(driver, [&step](Form &form) {
        auto *lines = form.findChild<DecisionTreeLines *>(QStringLiteral("decision_tree_lines"));
        ASSERT_NE(lines, nullptr);
        EXPECT_TRUE(lines->shown_steps().empty());
        pick(form, "RG_directopverdeler", 1);
        pick(form, "RG_aangeslotenopverdeler", 1);
        pick(form, "RG_groottenetaansluiting", 3);
        pick(form, "RG_netaansluitingafstand", 0);
        pick(form, "RG_extravelmo", 2);
        EXPECT_EQ(lines->shown_steps(), (Steps{step("RG_directopverdeler", "RG_aangeslotenopverdeler"),
                                               step("RG_aangeslotenopverdeler", "L_groottenetaansluiting"),
                                               step("RG_groottenetaansluiting", "RG_netaansluitingafstand"),
                                               step("RG_netaansluitingafstand", "RG_extravelmo"),
                                               step("RG_extravelmo", "RG_limiterend")}));
        // Another connection kind drops the branch of the first.
        pick(form, "RG_directopverdeler", 0);
        size(form, 4);
        EXPECT_EQ(lines->shown_steps(), (Steps{step("RG_directopverdeler", "CbB_trafogroottedirectopverdeler"),
                                               step("CbB_trafogroottedirectopverdeler", "RG_extravelmo"),
                                               step("RG_extravelmo", "RG_limiterend")}));
        platform::click(form, QStringLiteral("B_cancel"));
    });
}

// Each way out before "Instellen" leaves the records as they were.
TEST_F(EstimateWizard, EveryWayOutButAcceptingChangesNothing)
{
    const model::lijst1 before = basis;
    const struct {
        const char *what;
        int notice;        // the answer to the start notice
        bool shown;        // the wizard comes up
    } cases[] = {{"Annuleren in the start notice", platform::ResultSecond, false},
                 {"Cancel on the wizard", platform::ResultFirst, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        user->answer_message(c.notice, QStringLiteral("You have started a wizard"));
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_voedingskracht_al_form"), [&c](Form &form) {
            if (c.shown)
                platform::ModalDriver::current()->expect([](Form &wizard) {
                    pick(wizard, "RG_directopverdeler", 1);
                    pick(wizard, "RG_aangeslotenopverdeler", 0);
                    pick(wizard, "RG_grootteverdeler", 0);
                    platform::click(wizard, QStringLiteral("B_cancel"));
                });
            platform::click(form, QStringLiteral("B_keuze_kortsluitvermogen_voeding_wizard"));
            platform::click(form, QStringLiteral("B_close"));
        });
        doe_Edit_voedingskracht(1, 0, QString(), 0, 0, basis, zlk, schakeling, false);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_DOUBLE_EQ(basis.kortsluitvermogen_voeding_max, before.kortsluitvermogen_voeding_max);
        EXPECT_DOUBLE_EQ(basis.kortsluitvermogen_voeding_min, before.kortsluitvermogen_voeding_min);
        EXPECT_DOUBLE_EQ(basis.RX, before.RX);
        EXPECT_EQ(basis.keuze_kortsluitvermogen_voeding, 1);
    }
}

TEST_F(EstimateWizard, APowerSupplyDeviceTakesItsOwnSettings)
{
    user->answer_message(platform::ResultFirst, QStringLiteral("You have started a wizard"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Separate settings belong for a power supply device"));
    user->answer_message(platform::ResultFirst, QStringLiteral("The wizard will be closed"));
    platform::ModalDriver driver;
    run_from_supply_dialog(driver, [](Form &form) {
        platform::ModalDriver::current()->expect(QStringLiteral("Edit_DCvoeding_al_form"), [](Form &dc) {
            auto *edit = dc.require<QLineEdit>(QStringLiteral("E_stroom_nom"));
            edit->setText(QStringLiteral("50"));
            Q_EMIT edit->textEdited(edit->text());
            platform::click(dc, QStringLiteral("B_close"));
        });
        pick(form, "RG_directopverdeler", 2);
        EXPECT_EQ(result(form), QStringLiteral("Calculated: 50 A, 1x, 2x, 6x, 5sec, 15msec)"));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_instellen")));
    });
    EXPECT_EQ(basis.keuze_kortsluitvermogen_voeding, 3);
    EXPECT_DOUBLE_EQ(basis.DCvoeding.stroom_nom, 50);
    EXPECT_DOUBLE_EQ(basis.kortsluitvermogen_voeding_max, 20) << "the known currents stay for a later return";
}

} // namespace
} // namespace velmo::dialogs
