// The DC settings dialog and the checks after switching a circuit between AC and DC, driven
// headless after a real New with the shipped device table.
#include "dialogs/ui/Edit_DCinstellingen_al_form.h"
#include "dialogs/ui/Edit_DCvoeding_al_form.h"
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

using platform::Form;

// Each test runs a modal dialog on private copies of the circuit's records, then checks what the
// call left in them. SetUp takes the copies from the shared data model and turns them into a DC
// circuit with a known supply and an ordinary circuit breaker. A test first queues its script in a
// ModalDriver and its message answers in the scripted user, then calls the function that opens the
// dialog, because that call returns only after the script has closed the form. B_close is expected
// to write the choices back and B_cancel to drop them.
class DcSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        // The expected message texts below are the English ones, so the language must be set
        // before any dialog or message is opened.
        services::taal = 1;
        // No test here scripts an answer to this notice, so it is marked as not to be shown again.
        model::niet_meer_tonen(model::NoticeFlag::getoond_erkomtnueenformmetDCinstelingen);
        model::DataModel &m = model::data_model();
        basis = m.basis_geg_afgaand;
        zlk = m.zlk_afgaand;
        schakeling = m.schakeling_afgaand;
        basis.acdc_is_ac = false;
        // Choice 1 is what makes CB_kA start out checked, and the limits 8 and 10 return in the
        // text of L_kA.
        basis.keuze_kortsluitvermogen_voeding = 1;
        basis.kortsluitvermogen_voeding_min = 8;
        basis.kortsluitvermogen_voeding_max = 10;
        basis.doeGeenKortsluitberekening = false;
        basis.nom_stroom = 10;
        // The values go in by position, so a change in the order of the members changes their
        // meaning without an error here.
        basis.DCvoeding = {40, 1.2, 2, 6, 5, 0.015};
        // The first circuit breaker of the shipped table.
        for (int row = 1; row <= model::veiligheidtypen_aantal; ++row) {
            // The serial number goes in first because the lookup derives the row number from it,
            // and is_automaat then judges the resulting device. Rows count from 1 up to and
            // including the total.
            schakeling.veiligheidtype_serienr = model::veiligheidtypen()[row].serienr;
            model::veiligheidtype_serienr_naar_volgnr(1, 0, QString(), schakeling, false);
            if (model::is_automaat(schakeling) && !model::automaat_is_dIdt(schakeling))
                break;
        }
        // Starts as false, so a true value later can only come from the code under test.
        schakeling.automaat_is_DC_geschikt = false;
    }
    void TearDown() override
    {
        release_Edit_DCinstellingen_al_form();
        release_Edit_DCvoeding_al_form();
        release_Edit_voedingskracht_al_form();
    }

    static QCheckBox *box(Form &form, const char *name) { return form.require<QCheckBox>(QString::fromLatin1(name)); }
    // isVisibleTo ignores whether the form itself is on screen, so the answer also holds in a
    // headless run.
    static bool shown(Form &form, const char *name) { return form.require<QWidget>(QString::fromLatin1(name))->isVisibleTo(&form); }

    model::lijst1 basis;
    model::lijst2 zlk;
    model::lijst5 schakeling;
    test::ScriptedScope user;
};

TEST_F(DcSettings, TheBehavioursExcludeEachOtherAndShowTheirOwnButtons)
{
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_DCinstellingen_al_form"), [](Form &form) {
        EXPECT_TRUE(box(form, "CB_kA")->isChecked()) << "a known supply";
        EXPECT_TRUE(shown(form, "B_kA"));
        const QString range = form.require<QLabel>(QStringLiteral("L_kA"))->text();
        EXPECT_TRUE(range.startsWith(QLatin1Char('8')) && range.contains(QLatin1String(" - 10")) && range.endsWith(QLatin1String(" kA")))
            << range.toStdString();
        // click toggles the box and emits clicked as a user would, whereas setChecked emits no
        // clicked signal.
        box(form, "CB_DCvoeding")->click();
        EXPECT_FALSE(box(form, "CB_kA")->isChecked());
        EXPECT_TRUE(shown(form, "B_DCvoeding"));
        EXPECT_FALSE(shown(form, "B_kA"));
        EXPECT_TRUE(shown(form, "CB_automaat_is_DC_geschikt"));
        box(form, "CB_doegeenkortsluitstroom")->click();
        EXPECT_FALSE(box(form, "CB_DCvoeding")->isChecked());
        EXPECT_FALSE(shown(form, "CB_automaat_is_DC_geschikt"));
        platform::click(form, QStringLiteral("B_close"));
    });
    doe_edit_DCinstellingen(1, basis, zlk, schakeling);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(basis.doeGeenKortsluitberekening);
    EXPECT_EQ(basis.keuze_kortsluitvermogen_voeding, 1) << "an unchecked box changes nothing";
    EXPECT_EQ(schakeling.th_bev, 1);
    EXPECT_DOUBLE_EQ(schakeling.magnetische_instelling, 1000.0);
}

// The shipped device table has no dI/dt breaker: rather than the table's default device the
// circuit keeps its own, and the user is told.
TEST_F(DcSettings, DIdtWithoutThatBreakerInTheTableKeepsTheDevice)
{
    const model::lijst5 before = schakeling;
    // Queued before the dialog opens, as the message appears while the script runs; whether the
    // tick or the close raises it is left open.
    user->answer_message(platform::ResultFirst, QStringLiteral("holds no DC circuit breaker with dI/dt"));
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        box(form, "CB_dIdt")->click();
        platform::click(form, QStringLiteral("B_close"));
    });
    doe_edit_DCinstellingen(1, basis, zlk, schakeling);
    EXPECT_EQ(schakeling.veiligheidtype_serienr, before.veiligheidtype_serienr);
    EXPECT_EQ(schakeling.veiligheidtype_volgnr, before.veiligheidtype_volgnr);
    EXPECT_EQ(schakeling.th_bev, before.th_bev);
    EXPECT_DOUBLE_EQ(schakeling.magnetische_instelling, before.magnetische_instelling);
}

// Cancel keeps the caller's records even after the sub-dialogs changed the working copies.
TEST_F(DcSettings, CancelKeepsTheRecordsWhateverTheSubDialogsDid)
{
    const model::lijst1 before = basis;
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        box(form, "CB_DCvoeding")->click();
        // The sub-dialog's script must be queued before B_DCvoeding is clicked, since that click
        // blocks until the sub-dialog closes. The lambda captures nothing and therefore reaches
        // the driver through current().
        platform::ModalDriver::current()->expect(QStringLiteral("Edit_DCvoeding_al_form"), [](Form &dc) {
            auto *edit = dc.require<QLineEdit>(QStringLiteral("E_stroom_nom"));
            edit->setText(QStringLiteral("99"));
            // setText does not emit textEdited, so the signal is raised by hand to make 99 count
            // as typed.
            Q_EMIT edit->textEdited(edit->text());
            platform::click(dc, QStringLiteral("B_close"));
        });
        platform::click(form, QStringLiteral("B_DCvoeding"));
        platform::click(form, QStringLiteral("B_cancel"));
    });
    doe_edit_DCinstellingen(1, basis, zlk, schakeling);
    // Zero pending scripts shows that the sub-dialog really opened; otherwise the unchanged
    // records would prove nothing.
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(basis.keuze_kortsluitvermogen_voeding, before.keuze_kortsluitvermogen_voeding);
    EXPECT_DOUBLE_EQ(basis.DCvoeding.stroom_nom, before.DCvoeding.stroom_nom);
}

TEST_F(DcSettings, SwitchingToDcOpensTheSettingsAndBackToAcOffersTheCalculationAgain)
{
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_DCinstellingen_al_form"), [](Form &form) {
            box(form, "CB_doegeenkortsluitstroom")->click();
            platform::click(form, QStringLiteral("B_close"));
        });
        Check_DC_van_naar_AC_instellingen(1, basis, zlk, schakeling);
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_TRUE(basis.doeGeenKortsluitberekening);
    // The second half builds on the first: the calculation is still off, which gives the switch
    // back to AC something to ask about. Answering with the first button turns it on again.
    basis.acdc_is_ac = true;
    user->answer_message(platform::ResultFirst, QStringLiteral("Will the short circuit calculation be turned on again?"));
    Check_DC_van_naar_AC_instellingen(1, basis, zlk, schakeling);
    EXPECT_FALSE(basis.doeGeenKortsluitberekening);
}

TEST_F(DcSettings, ABreakerOnDcIsAskedWhetherItIsADcType)
{
    ASSERT_TRUE(model::is_automaat(schakeling));
    const struct {
        int answer;
        bool dc_type;
    } cases[] = {{platform::ResultFirst, true}, {platform::ResultSecond, false}};
    // The order matters: the flag goes from false to true and then back to false, so each answer
    // has to change it. Were the false case first, it would pass without any write.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        user->answer_message(c.answer, QStringLiteral("You have set for direct current."));
        Check_DC_instellingen_typeautomaat(basis, schakeling);
        user.verify_done();
        EXPECT_EQ(schakeling.automaat_is_DC_geschikt, c.dc_type);
    }
    basis.acdc_is_ac = true;
    // Set to true with no answer queued, so a reset of the flag on AC would show.
    schakeling.automaat_is_DC_geschikt = true;
    Check_DC_instellingen_typeautomaat(basis, schakeling);
    EXPECT_TRUE(schakeling.automaat_is_DC_geschikt) << "an AC circuit is not asked";
}

} // namespace
} // namespace velmo::dialogs
