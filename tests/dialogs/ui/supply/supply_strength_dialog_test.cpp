// The supply-strength dialog and the regulated-supply dialog behind it, driven headless through
// their entry procedures after a real New: the supply choices, the two current fields, the
// regulated supply's own values, and Cancel that leaves the caller's records as they were.
#include "dialogs/ui/Edit_DCvoeding_al_form.h"
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "dialogs/ui/Edit_stepuptrafo_al_form.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "engineering/transformer_coupling.h"
#include "platform/ui/modal_driver.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/ui/help_keys.h"
#include "services/words.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "dialogs/ui/known_supply_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QAction>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

using platform::Form;

class SupplyStrengthDialog : public fixtures::KnownSupply {
protected:
    void SetUp() override
    {
        KnownSupply::SetUp();
        if (HasFatalFailure())
            return;
        basis.kortsluit_spanningsdaling_voeding = 20;
        basis.nom_stroom = 30;
        basis.DCvoeding = {10, 1.2, 2, 6, 5, 0.015};
    }
    void TearDown() override
    {
        release_Edit_voedingskracht_al_form();
        release_Edit_DCvoeding_al_form();
        release_Edit_stepuptrafo_al_form();
    }

    static void type(Form &form, const char *name, const char *text)
    {
        auto *edit = form.require<QLineEdit>(QString::fromLatin1(name));
        edit->setText(QString::fromUtf8(text));
        Q_EMIT edit->textEdited(edit->text());
    }
    static void leave(Form &form, const char *name)
    {
        Q_EMIT form.require<QLineEdit>(QString::fromLatin1(name))->editingFinished();
    }
    static void choose(Form &form, int item)
    {
        auto *box = form.require<QComboBox>(QStringLiteral("CbB_keuze_kortsluitvermogen_voeding"));
        box->setCurrentIndex(item);
        Q_EMIT box->activated(item);
    }
    static int shown_choice(Form &form)
    {
        return form.require<QComboBox>(QStringLiteral("CbB_keuze_kortsluitvermogen_voeding"))->currentIndex();
    }
    static QString text(Form &form, const char *name)
    {
        return form.require<QLineEdit>(QString::fromLatin1(name))->text().trimmed();
    }
    // The number a field shows, whichever decimal sign it uses.
    static double value(Form &form, const char *name)
    {
        return text(form, name).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    static bool shown(Form &form, const char *name) { return !form.require<QWidget>(QString::fromLatin1(name))->isHidden(); }

    void run(bool berekend = false)
    {
        doe_Edit_voedingskracht(1, 0, QString(), 0, 0, basis, zlk, schakeling, berekend);
    }
};

TEST_F(SupplyStrengthDialog, EachChoiceShowsItsOwnFields)
{
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_voedingskracht_al_form"), [](Form &form) {
        EXPECT_EQ(shown_choice(form), 1);
        for (const char *name : {"E_kortsluitvermogen_voeding_max_envoedingsdaling", "E_kortsluitvermogen_voeding_min", "E_RX"})
            EXPECT_TRUE(shown(form, name)) << name;
        EXPECT_DOUBLE_EQ(value(form, "E_kortsluitvermogen_voeding_max_envoedingsdaling"), 20);
        EXPECT_DOUBLE_EQ(value(form, "E_kortsluitvermogen_voeding_min"), 10);
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_kortsluitvermogen_voeding_max_envoedingsdaling2"))->text(), QStringLiteral("[kA]"));
        EXPECT_FALSE(shown(form, "B_keuze_kortsluitvermogen_voeding"));

        choose(form, 0);
        EXPECT_TRUE(shown(form, "E_kortsluitvermogen_voeding_max_envoedingsdaling"));
        EXPECT_FALSE(shown(form, "E_kortsluitvermogen_voeding_min"));
        EXPECT_FALSE(shown(form, "E_RX"));
        EXPECT_DOUBLE_EQ(value(form, "E_kortsluitvermogen_voeding_max_envoedingsdaling"), 20);
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_kortsluitvermogen_voeding_max_envoedingsdaling2"))->text(), QStringLiteral("%"));
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_kortsluitvermogen_voeding_max_envoedingsdaling1"))->text(),
                  QStringLiteral("Voltagedrop at mains during short circuit"));
        type(form, "E_kortsluitvermogen_voeding_max_envoedingsdaling", "25");

        // Back to the known currents: the dip typed under choice 0 did not touch them.
        choose(form, 1);
        EXPECT_DOUBLE_EQ(value(form, "E_kortsluitvermogen_voeding_max_envoedingsdaling"), 20);
        type(form, "E_RX", "0");
        platform::click(form, QStringLiteral("B_close"));
    });
    run();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(basis.keuze_kortsluitvermogen_voeding, 1);
    EXPECT_DOUBLE_EQ(basis.kortsluit_spanningsdaling_voeding, 25);
    EXPECT_DOUBLE_EQ(basis.kortsluitvermogen_voeding_max, 20);
    EXPECT_TRUE(basis.RX_is_standaard) << "an R/X of 0 lets the program take its standard ratio";
}

// Leaving either current field keeps the minimum at or below the maximum; the field just left
// wins, and the unlimited copies follow.
TEST_F(SupplyStrengthDialog, TheFieldLeftKeepsMinimumAndMaximumInOrder)
{
    const struct {
        const char *field, *typed;
        double max, min;
    } cases[] = {
        {"E_kortsluitvermogen_voeding_min", "30", 30, 30},
        {"E_kortsluitvermogen_voeding_max_envoedingsdaling", "6", 6, 6},
        {"E_kortsluitvermogen_voeding_min", "15", 20, 15},
        {"E_kortsluitvermogen_voeding_max_envoedingsdaling", "12,5", 12.5, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        SetUp();
        platform::ModalDriver driver;
        driver.expect([&c](Form &form) {
            type(form, c.field, c.typed);
            leave(form, c.field);
            const bool minimum = QString::fromLatin1(c.field) == QLatin1String("E_kortsluitvermogen_voeding_min");
            EXPECT_DOUBLE_EQ(minimum ? value(form, "E_kortsluitvermogen_voeding_max_envoedingsdaling")
                                     : value(form, "E_kortsluitvermogen_voeding_min"),
                             minimum ? c.max : c.min) << "the other field shows the moved value";
            platform::click(form, QStringLiteral("B_close"));
        });
        run();
        EXPECT_DOUBLE_EQ(basis.kortsluitvermogen_voeding_max, c.max);
        EXPECT_DOUBLE_EQ(basis.kortsluitvermogen_voeding_max_onbegrensd, c.max);
        EXPECT_DOUBLE_EQ(basis.kortsluitvermogen_voeding_min, c.min);
        EXPECT_DOUBLE_EQ(basis.kortsluitvermogen_voeding_min_onbegrensd, c.min);
    }
}

TEST_F(SupplyStrengthDialog, TheRegulatedSupplyIsChosenOnlyWhenItsDialogEndsWithOk)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        SetUp();
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_voedingskracht_al_form"), [ok](Form &form) {
            platform::ModalDriver::current()->expect(QStringLiteral("Edit_DCvoeding_al_form"), [ok](Form &dc) {
                // The supply is raised to 1.2 times the circuit's 30 A; the peak time is in ms.
                EXPECT_DOUBLE_EQ(value(dc, "E_stroom_nom"), 36);
                EXPECT_DOUBLE_EQ(value(dc, "E_time_veryshort"), 15);
                type(dc, "E_stroom_short", "3");
                type(dc, "E_time_veryshort", "20");
                platform::click(dc, QString::fromLatin1(ok ? "B_close" : "B_cancel"));
            });
            choose(form, 3);
            EXPECT_EQ(shown_choice(form), ok ? 3 : 1);
            EXPECT_EQ(shown(form, "E_kortsluitvermogen_voeding_min"), !ok);
            EXPECT_EQ(shown(form, "B_keuze_kortsluitvermogen_voeding"), ok) << "\"...\" reopens the regulated supply";
            platform::click(form, QStringLiteral("B_close"));
        });
        run();
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(basis.keuze_kortsluitvermogen_voeding, ok ? 3 : 1);
        EXPECT_DOUBLE_EQ(basis.DCvoeding.stroom_nom, ok ? 36 : 10);
        EXPECT_DOUBLE_EQ(basis.DCvoeding.stroom_short, ok ? 3 : 2);
        EXPECT_DOUBLE_EQ(basis.DCvoeding.time_veryshort, ok ? 0.02 : 0.015);
    }
}

// Without an opener of the transformer window (one is installed at program start) the choice is
// refused and the previous one stays.
TEST_F(SupplyStrengthDialog, WithoutTheTransformerWindowThePreviousChoiceStays)
{
    user->answer_message(platform::ResultFirst, QStringLiteral("The transformer module is not available"));
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        choose(form, 2);
        EXPECT_EQ(shown_choice(form), 1);
        EXPECT_TRUE(shown(form, "E_kortsluitvermogen_voeding_min"));
        platform::click(form, QStringLiteral("B_close"));
    });
    const model::lijst1 before = basis;
    const int single_zuded = model::data_model().basis_geg_afgaand.keuze_kortsluitvermogen_voeding;
    run();
    EXPECT_EQ(basis.keuze_kortsluitvermogen_voeding, 1);
    EXPECT_EQ(model::data_model().basis_geg_afgaand.keuze_kortsluitvermogen_voeding, single_zuded)
        << "the single zuded's own supply is not touched";
    EXPECT_DOUBLE_EQ(basis.kortsluitvermogen_voeding_max, before.kortsluitvermogen_voeding_max);
}

// Choice 2 says what coupling takes before the transformer window opens: "Cancel" keeps the
// old choice; after OK the window opens, and a coupling made there cannot be cancelled here.
TEST_F(SupplyStrengthDialog, TheTransformerChoiceExplainsAndOpensTheTransformerWindow)
{
    model::program_state().trafomodule_verbonden_afgaand = false;
    for (const bool couple : {false, true}) {
        SCOPED_TRACE(couple ? "coupled in the window" : "\"Cancel\" to the explanation");
        int opened = 0;
        installeer_start_trafo([&] {
            ++opened;
            engineering::do_verbonden_aanzetten(1, 0);
        });
        model::zet_getoond(model::NoticeFlag::getoond_vanuitenergieberekening_vermogen_kantelaagzijn, 0);
        user->answer_message(couple ? platform::ResultFirst : platform::ResultSecond, QStringLiteral("connect the zuded calculation"));
        if (couple)
            user->answer_message(platform::ResultFirst, QStringLiteral("[connect with the module zuded calculation]"));
        platform::ModalDriver driver;
        driver.expect([couple](Form &form) {
            choose(form, 2);
            EXPECT_EQ(shown_choice(form), couple ? 2 : 1);
            EXPECT_EQ(shown(form, "B_cancel"), !couple) << "a coupling made in the window cannot be cancelled here";
            platform::click(form, QStringLiteral("B_close"));
        });
        run();
        user.verify_done();
        EXPECT_EQ(opened, couple ? 1 : 0);
        EXPECT_EQ(basis.keuze_kortsluitvermogen_voeding, couple ? 2 : 1);
    }
    installeer_start_trafo({});
    model::program_state().trafomodule_verbonden_afgaand = false;
}

TEST_F(SupplyStrengthDialog, StoredChoicesOfTheCalculationsShowAsKnownPower)
{
    for (const int stored : {4, 5}) {
        SCOPED_TRACE(stored);
        basis.keuze_kortsluitvermogen_voeding = stored;
        platform::ModalDriver driver;
        driver.expect([](Form &form) {
            EXPECT_EQ(shown_choice(form), 1);
            platform::click(form, QStringLiteral("B_cancel"));
        });
        run();
        EXPECT_EQ(basis.keuze_kortsluitvermogen_voeding, stored);
    }
}

// A list row handed over shows the board it is fed from, with the board's currents as the list
// took them, which are not typed; a supply in kA taken instead starts from those currents, and
// the board comes back while the dialog is open. A circuit of its own is offered no board.
TEST_F(SupplyStrengthDialog, AListRowShowsItsBoardAndMayTakeASupplyOfItsOwn)
{
    basis.keuze_kortsluitvermogen_voeding = 6;
    basis.kast_naam = QStringLiteral("DB1");
    basis.kortsluitvermogen_voeding_max = basis.kortsluitvermogen_voeding_max_onbegrensd = 3.8;
    basis.kortsluitvermogen_voeding_min = basis.kortsluitvermogen_voeding_min_onbegrensd = 0.76;
    for (const bool keep_board : {true, false}) {
        SCOPED_TRACE(keep_board);
        platform::ModalDriver driver;
        driver.expect([keep_board](Form &form) {
            auto *box = form.require<QComboBox>(QStringLiteral("CbB_keuze_kortsluitvermogen_voeding"));
            ASSERT_EQ(box->count(), 5);
            EXPECT_EQ(shown_choice(form), 4);
            EXPECT_EQ(box->currentText(), QStringLiteral("Board DB1 of the zuded list"));
            EXPECT_DOUBLE_EQ(value(form, "E_kortsluitvermogen_voeding_max_envoedingsdaling"), 3.8);
            EXPECT_DOUBLE_EQ(value(form, "E_kortsluitvermogen_voeding_min"), 0.76);
            EXPECT_TRUE(form.require<QLineEdit>(QStringLiteral("E_kortsluitvermogen_voeding_max_envoedingsdaling"))->isReadOnly());
            EXPECT_FALSE(shown(form, "E_RX"));
            EXPECT_TRUE(form.require<QLabel>(QStringLiteral("L_kortsluitvermogen_voeding_max_envoedingsdaling1"))
                            ->text().contains(QStringLiteral("board DB1")));
            choose(form, 1);
            EXPECT_FALSE(form.require<QLineEdit>(QStringLiteral("E_kortsluitvermogen_voeding_max_envoedingsdaling"))->isReadOnly());
            EXPECT_DOUBLE_EQ(value(form, "E_kortsluitvermogen_voeding_max_envoedingsdaling"), 3.8);
            type(form, "E_kortsluitvermogen_voeding_max_envoedingsdaling", "5");
            leave(form, "E_kortsluitvermogen_voeding_max_envoedingsdaling");
            if (keep_board) {
                choose(form, 4);
                EXPECT_DOUBLE_EQ(value(form, "E_kortsluitvermogen_voeding_max_envoedingsdaling"), 3.8);
            }
            platform::click(form, QStringLiteral("B_close"));
        });
        run();
        EXPECT_EQ(basis.keuze_kortsluitvermogen_voeding, keep_board ? 6 : 1);
        EXPECT_DOUBLE_EQ(basis.kortsluitvermogen_voeding_max, keep_board ? 3.8 : 5);
        EXPECT_DOUBLE_EQ(basis.kortsluitvermogen_voeding_min, 0.76);
    }
    // Now a supply in kA: no board to go back to.
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_keuze_kortsluitvermogen_voeding"))->count(), 4);
        platform::click(form, QStringLiteral("B_cancel"));
    });
    run();
}

// Cancel (or the close box) in any of the supply dialogs leaves the caller's records as they were.
TEST_F(SupplyStrengthDialog, CancelLeavesTheRecordsUntouched)
{
    const model::lijst1 before = basis;
    const struct {
        const char *what;
        std::function<void(Form &)> edit;
        std::function<void()> open;
    } dialogs[] = {
        {"supply strength",
         [](Form &form) {
             choose(form, 0);
             type(form, "E_kortsluitvermogen_voeding_max_envoedingsdaling", "40");
             choose(form, 1);
             type(form, "E_kortsluitvermogen_voeding_min", "50");
             leave(form, "E_kortsluitvermogen_voeding_min");
             type(form, "E_RX", "0,7");
         },
         [this] { run(); }},
        {"regulated supply",
         [](Form &form) {
             type(form, "E_stroom_nom", "80");
             type(form, "E_time_short", "9");
         },
         [this] { doe_Edit_DCvoeding_al(1, basis, schakeling, false); }},
    };
    for (const auto &d : dialogs)
        for (const bool close_box : {false, true}) {
            SCOPED_TRACE(std::string(d.what) + (close_box ? " close box" : " cancel"));
            platform::ModalDriver driver;
            driver.expect([&d, close_box](Form &form) {
                d.edit(form);
                if (close_box)
                    form.reject();
                else
                    platform::click(form, QStringLiteral("B_cancel"));
            });
            d.open();
            EXPECT_EQ(driver.pending(), 0);
            EXPECT_DOUBLE_EQ(basis.kortsluitvermogen_voeding_max, before.kortsluitvermogen_voeding_max);
            EXPECT_DOUBLE_EQ(basis.kortsluitvermogen_voeding_min, before.kortsluitvermogen_voeding_min);
            EXPECT_DOUBLE_EQ(basis.kortsluit_spanningsdaling_voeding, before.kortsluit_spanningsdaling_voeding);
            EXPECT_DOUBLE_EQ(basis.RX, before.RX);
            EXPECT_DOUBLE_EQ(basis.DCvoeding.stroom_nom, before.DCvoeding.stroom_nom);
            EXPECT_DOUBLE_EQ(basis.DCvoeding.time_short, before.DCvoeding.time_short);
            EXPECT_EQ(basis.keuze_kortsluitvermogen_voeding, before.keuze_kortsluitvermogen_voeding);
        }
}

// A circuit whose short-circuit calculation is off asks first: "stop" ends before the dialog,
// "doorgaan" switches the calculation on again (once the dialog ends with OK).
TEST_F(SupplyStrengthDialog, ASwitchedOffShortCircuitCalculationIsOfferedBackFirst)
{
    basis.doeGeenKortsluitberekening = true;
    user->answer_message(platform::ResultSecond, QStringLiteral("Still set this short circuit cablelength calculation"));
    {
        platform::ModalDriver driver;
        run();
        EXPECT_TRUE(driver.answered().isEmpty()) << "stop shows no dialog";
    }
    EXPECT_TRUE(basis.doeGeenKortsluitberekening);

    user->answer_message(platform::ResultFirst, QStringLiteral("Still set this short circuit cablelength calculation"));
    platform::ModalDriver driver;
    driver.expect([](Form &form) { platform::click(form, QStringLiteral("B_close")); });
    run();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_FALSE(basis.doeGeenKortsluitberekening);
}

// Beside a calculated circuit the regulated-supply dialog shows the device's switch-off currents:
// at 5 s for TN and 1 s for TT or IT, at the device's minimum time, and at the supply's two times
// where the device can react that fast at all. Without a calculation the panel is out of sight.
TEST_F(SupplyStrengthDialog, TheRegulatedSupplyShowsTheDeviceBesideACalculatedCircuit)
{
    services::land = 0;
    schakeling.zekering = 63;   // the New's knife fuse gG, as a calculation would have chosen it
    schakeling.tijd_magn_vanaf = 0.02;
    basis.DCvoeding = {40, 1.2, 2, 6, 5, 0.015};   // a peak of 15 ms: shorter than the device reacts
    const auto label = [](Form &form, const char *name) {
        return form.require<QLabel>(QString::fromLatin1(name))->text();
    };
    const struct {
        int stelsel;
        bool calculated;
    } cases[] = {{1, true}, {2, true}, {1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stelsel * 10 + c.calculated);
        basis.stelsel = c.stelsel;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_DCvoeding_al_form"), [&](Form &dc) {
            EXPECT_EQ(dc.require<QWidget>(QStringLiteral("P_info1"))->isVisibleTo(&dc), c.calculated);
            EXPECT_TRUE(dc.require<QWidget>(QStringLiteral("E_time_veryshort"))->toolTip().contains(QStringLiteral("msec is shorter than the set response time")));
            if (c.calculated) {
                EXPECT_TRUE(label(dc, "L_afschakelwaarde_longtime1").startsWith(QLatin1String(c.stelsel == 1 ? "Switch-off value at 5 sec." : "Switch-off value at 1 sec.")));
                const auto amperes = [&](const char *name) {
                    const QString text = label(dc, name);
                    EXPECT_TRUE(text.endsWith(QLatin1String(" A"))) << text.toStdString();
                    return text.section(QLatin1Char(' '), 0, 0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
                };
                EXPECT_DOUBLE_EQ(amperes("L_veiligheid_nom2"), 63);
                // A device switches off after 5 s (or 1 s) only above its rating, and faster at
                // a larger current.
                const double long_time = amperes("L_afschakelwaarde_longtime2");
                const double quick = amperes("L_afschakelwaarde_tijd_magn_vanaf2");
                EXPECT_GT(long_time, schakeling.zekering);
                EXPECT_GT(quick, long_time);
                EXPECT_NE(label(dc, "L_afschakelwaarde_shorttime2"), services::nvt()) << "5 s is within the device's reach";
                EXPECT_EQ(label(dc, "L_afschakelwaarde_veryshorttime2"), services::nvt()) << "15 ms is shorter than it reacts";
            }
            platform::click(dc, QStringLiteral("B_cancel"));
        });
        doe_Edit_DCvoeding_al(1, basis, schakeling, c.calculated);
        EXPECT_EQ(driver.pending(), 0);
    }
}

// The damping panel belongs to the trunk and the list: there its UPS button edits the working
// copy, which reaches the caller on OK only. The single zuded never shows the panel.
TEST_F(SupplyStrengthDialog, TheTrunkAndListEditTheirUpsInTheDampingPanel)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        schakeling.UPS = {};
        user->answer_message(platform::ResultFirst, QStringLiteral("UPS installed?"));
        user->answer_values(QStringList{QString(), QStringLiteral(" eco"), QStringLiteral("100"), QStringLiteral("1,5")});
        platform::ModalDriver driver;
        driver.expect([ok](Form &form) {
            EXPECT_TRUE(shown(form, "P_demping"));
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_UPS")));
            EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_UPS"))->text(), QStringLiteral("In = 100 A"));
            platform::click(form, QString::fromLatin1(ok ? "B_close" : "B_cancel"));
        });
        doe_Edit_voedingskracht(4, 41, QString(), 0, 0, basis, zlk, schakeling, false);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(schakeling.UPS.soort, ok ? 2 : 0);
        EXPECT_DOUBLE_EQ(schakeling.UPS.Ik, ok ? 1500 : 0);
    }
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        EXPECT_FALSE(shown(form, "P_demping"));
        platform::click(form, QStringLiteral("B_cancel"));
    });
    run();
}

// The damping panel's transformer button places an isolation transformer: no voltages to
// type, ratio 1, and the caller sees it after OK only.
TEST_F(SupplyStrengthDialog, TheDampingPanelPlacesAnIsolationTransformer)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        schakeling.stepup = {};
        user->answer_message(platform::ResultFirst, QStringLiteral("Isolation transformer installed"));
        platform::ModalDriver driver;
        driver.expect([ok](Form &form) {
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_stepup")));
            platform::click(form, QString::fromLatin1(ok ? "B_close" : "B_cancel"));
        });
        driver.expect(QStringLiteral("Edit_stepuptrafo_al_form"), [](Form &form) {
            EXPECT_FALSE(shown(form, "E_stepup_prim_V"));
            EXPECT_FALSE(shown(form, "E_stepup_sec_V"));
            auto *kva = form.require<QLineEdit>(QStringLiteral("E_stepup_kva"));
            kva->setText(QStringLiteral("40"));
            Q_EMIT kva->textEdited(kva->text());
            platform::click(form, QStringLiteral("B_close"));
        });
        doe_Edit_voedingskracht(4, 41, QString(), 0, 0, basis, zlk, schakeling, false);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_DOUBLE_EQ(schakeling.stepup.kVA, ok ? 40 : 0);
        EXPECT_DOUBLE_EQ(schakeling.stepup.overzet, 1);
        EXPECT_EQ(schakeling.stepup.R_stepup > 0, ok) << "standard data of 40 kVA";
    }
}

// The mouse over a control of the dialog prepares the help F1 opens: its own topic and the
// see-also topics of its reference.
TEST_F(SupplyStrengthDialog, EachControlPreparesItsHelp)
{
    services::install_help_keys();
    const struct {
        const char *control, *key, *first_see_also;
    } cases[] = {
        {"B_stepup", "velmou1.B_stepup", "general.stepup"},
        {"B_UPS", "velmou1.B_UPS", nullptr},
        {"B_extravelmo", "velmou1.B_extravelmo", nullptr},
        {"E_RX", "velmou3.E_RX", nullptr},
        {"E_kortsluitvermogen_voeding_min", "Edit_voedingskracht_al.E_kortsluitvermogen_voeding_min", nullptr},
        {"CbB_keuze_kortsluitvermogen_voeding", "Edit_voedingskracht_al.CbB_keuze_kortsluitvermogen_voeding", nullptr},
    };
    platform::ModalDriver driver;
    driver.expect([&cases](Form &form) {
        for (const auto &c : cases) {
            QEvent event(QEvent::Enter);
            QApplication::sendEvent(form.require<QWidget>(QString::fromLatin1(c.control)), &event);
            EXPECT_EQ(services::infoHelp.item_tag, QString::fromLatin1(c.key)) << c.control;
            if (c.first_see_also) {
                EXPECT_EQ(services::infoHelp.zie_ook[0].link, QString::fromLatin1(c.first_see_also)) << c.control;
            }
        }
        platform::click(form, QStringLiteral("B_cancel"));
    });
    doe_Edit_voedingskracht(4, 41, QString(), 0, 0, basis, zlk, schakeling, false);
    EXPECT_EQ(driver.pending(), 0);
}

// The right-click menu: help on the field the mouse was on last, and the project's note pads.
TEST_F(SupplyStrengthDialog, RightClickMenuOpensTheFieldsHelpAndTheNotePads)
{
    services::install_help_keys();
    std::vector<QString> opened;
    services::set_help_opener([&opened] { opened.push_back(services::infoHelp.item_tag); });
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        EXPECT_EQ(form.contextMenuPolicy(), Qt::CustomContextMenu);
        auto *menu = form.findChild<QMenu *>(QStringLiteral("PAB_popupactionbar"));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->actions().size(), 3);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(form.require<QWidget>(QStringLiteral("E_RX")), &enter);
        form.require<QAction>(QStringLiteral("PAB_Helponcurrentfield"))->trigger();
        for (int pad = 1; pad <= 2; ++pad) {
            form.require<QAction>(QStringLiteral("PAB_rchtrmuisnotitieblok%1").arg(pad))->trigger();
            Form *memo = Form::find_form(pad == 1 ? QStringLiteral("vqmmemo_form") : QStringLiteral("vqmmemo2_form"));
            ASSERT_NE(memo, nullptr) << pad;
            EXPECT_TRUE(memo->isVisible()) << pad;
            memo->hide();
        }
        platform::click(form, QStringLiteral("B_cancel"));
    });
    run();
    EXPECT_EQ(driver.pending(), 0);
    services::set_help_opener({});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QStringLiteral("velmou3.E_RX"));
}

// A click in R/X says to type 0 when the ratio is not known; "do not show again" ends it for
// good, and a second click shows nothing.
TEST_F(SupplyStrengthDialog, AClickInRxExplainsTheZeroUntilNotShownAgain)
{
    model::zet_getoond(model::NoticeFlag::getoond_RX_nulinvullen_alsnietbekend, 0);
    const auto click_in = [](Form &form, const char *name) {
        QWidget *edit = form.require<QWidget>(QString::fromLatin1(name));
        const QPoint at = edit->rect().center();
        QMouseEvent release(QEvent::MouseButtonRelease, at, edit->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &release);
    };
    platform::ModalDriver driver;
    driver.expect([this, click_in](Form &form) {
        user->answer_message(platform::ResultSecond, QStringLiteral("If you do not know the value R/X of the supply network, enter a 0 here."));
        click_in(form, "E_RX");
        user.verify_done();
        click_in(form, "E_RX");
        platform::click(form, QStringLiteral("B_cancel"));
    });
    run();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_NE(model::getoond(model::NoticeFlag::getoond_RX_nulinvullen_alsnietbekend), 0);
}

} // namespace
} // namespace velmo::dialogs
