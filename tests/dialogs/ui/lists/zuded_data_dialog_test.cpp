// The zuded data dialog driven as a user drives it, on types of the shipped type list: the
// fixed properties arrive at once, open ones must be chosen before OK, Cancel changes nothing,
// and a construction of the user's own is taken without the window.
#include "dialogs/ui/Edit_velmogegevens_al_form.h"

#include "dialogs/ui/Edit_mantelparameters_al_form.h"

#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/field_descriptor.h"
#include "model/record_fields.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/modal_driver.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

using platform::Form;
const QString dialog = QStringLiteral("Edit_velmogegevens_al_form");

class ZudedDataDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
    }
    void TearDown() override
    {
        release_Edit_mantelparameters_al_form();
        release_Edit_velmogegevens_al_form();
    }

    // The first catalogue row of the shipped list that `fits`, with every property fixed but
    // those `open` opens again.
    static int catalogue_row(const std::function<bool(const model::velmotype &)> &fits,
                             const std::function<void(model::velmotype &)> &open = {})
    {
        for (int row = model::user_type_count + 1; row <= model::velmotypen_aantal; ++row) {
            model::velmotype &t = model::velmotypen()[row];
            if (t.toepassing == 66 || QString(t.omschr[1]).startsWith(QLatin1Char(';')) || !fits(t))
                continue;
            if (open) {
                t.afscherming_aanwezig = 0;
                t.aarde_aanwezig = 1;
                t.nul_aanwezig = 1;
                t.enkeladerig = 0;
                t.flexibel = 2;
                t.armering_aanwezig = 0;
                t.functiebehoud = 0;
                t.vertind = 0;
                t.isolatie_extra = 0;
                open(t);
            }
            return row;
        }
        ADD_FAILURE() << "no such type in the shipped list";
        return model::user_type_count + 1;
    }
    static bool ask(int row, model::lijst2 &zuded)
    {
        model::DataModel &d = model::data_model();
        return do_opvragen_velmogegevens(1, 0, zuded.velmotype_volgnr, row, d.basis_geg_afgaand, zuded, d.schakeling_afgaand, false);
    }
    static void choose(Form &form, const char *name, int index)
    {
        auto *box = form.require<QComboBox>(QString::fromLatin1(name));
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }
    static QComboBox *box(Form &form, const char *name) { return form.require<QComboBox>(QString::fromLatin1(name)); }
};

// A type that leaves nothing open: its boxes cannot be changed and OK at once takes the type,
// the armour included.
TEST_F(ZudedDataDialog, TypeWithoutOpenPropertiesIsTakenAtOnce)
{
    const int row = catalogue_row([](const model::velmotype &t) { return t.velmomaxbedrijfstemp == 90; },
                                  [](model::velmotype &t) {
                                      t.armering_aanwezig = 1;
                                      t.nul_aanwezig = 2;
                                  });
    model::lijst2 zuded = model::data_model().zlk_afgaand;
    zuded.gearmeerd = 0;
    zuded.nul = 0;
    zuded.temp_core_maxbedrijfstemp = 70;
    platform::ModalDriver driver;
    driver.expect(dialog, [](Form &form) {
        for (const char *name : {"CbB_afscherming", "CbB_aarde", "CbB_nul", "CbB_een_aderig", "CbB_flexibel", "CbB_gearmeerd",
                                 "CbB_isolatie_extra"})
            EXPECT_FALSE(box(form, name)->isEnabled()) << name;
        EXPECT_EQ(box(form, "CbB_gearmeerd")->currentIndex(), 2);
        platform::click(form, QStringLiteral("B_close"));
    });
    ASSERT_TRUE(ask(row, zuded));
    EXPECT_EQ(driver.pending(), 0);
    const model::velmotype &t = model::velmotypen()[row];
    EXPECT_EQ(zuded.velmotype_volgnr, row);
    EXPECT_EQ(zuded.velmotype_serienr, t.serienr);
    EXPECT_EQ(zuded.gearmeerd, 1);
    EXPECT_EQ(zuded.nul, 2);
    EXPECT_EQ(zuded.temp_core_maxbedrijfstemp, 90);
}

// An open choice keeps the window open with the error until it is made; a fixed screen needs
// its size and material as well.
TEST_F(ZudedDataDialog, OpenChoicesMustBeMadeBeforeOk)
{
    const int row = catalogue_row([](const model::velmotype &) { return true; },
                                  [](model::velmotype &t) { t.afscherming_aanwezig = 99; });
    model::lijst2 zuded = model::data_model().zlk_afgaand;
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("   You must still be make a choice."));
    user->answer_message(1, QStringLiteral("do not choose this option"));
    user->answer_message(1, QStringLiteral("   You must still be make a choice."));
    platform::ModalDriver driver;
    driver.expect(dialog, [](Form &form) {
        EXPECT_EQ(box(form, "CbB_afscherming")->currentIndex(), 0);
        EXPECT_EQ(box(form, "CbB_afscherming")->currentText(), QStringLiteral("--choose--"));
        platform::click(form, QStringLiteral("B_close"));
    });
    driver.expect(dialog, [](Form &form) {
        choose(form, "CbB_afscherming", screen_index_of(40));
        EXPECT_TRUE(box(form, "CbB_afgeschermdvastedoorsnedemateriaal")->isVisibleTo(&form));
        choose(form, "CbB_afgeschermdvastedoorsnedemateriaal", 0);
        platform::click(form, QStringLiteral("B_close"));
    });
    driver.expect(dialog, [](Form &form) {
        choose(form, "CbB_afgeschermdvastedoorsnede", 15);
        choose(form, "CbB_afgeschermdvastedoorsnedemateriaal", 1);
        platform::click(form, QStringLiteral("B_close"));
    });
    ASSERT_TRUE(ask(row, zuded));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(zuded.afgeschermd, 40);
    EXPECT_EQ(zuded.afgeschermdvastedoorsnedenr, 16);
    EXPECT_EQ(zuded.afgeschermdvastedoorsnedemateriaal, QStringLiteral("Cu"));
}

// A new type does not ask again what the user chose for the circuit under the previous type:
// where both types leave a property open, the box stands on the zuded's value and OK takes it
// without a word. Where the previous type fixed the property, the user never chose it and the
// box asks.
TEST_F(ZudedDataDialog, ChoicesMadeForTheCircuitAreNotAskedAgain)
{
    const auto opens_three = [](model::velmotype &t) { t.nul_aanwezig = t.flexibel = t.functiebehoud = t.aarde_aanwezig = 99; };
    const int first = catalogue_row([](const model::velmotype &) { return true; }, opens_three);
    const int second = catalogue_row([first](const model::velmotype &t) { return &t != &model::velmotypen()[first]; },
                                     opens_three);
    ASSERT_NE(first, second);
    model::lijst2 zuded = model::data_model().zlk_afgaand;
    zuded.velmotype_volgnr = first;
    zuded.nul = 2;          // half the phase size
    zuded.flexibel = 5;     // class 5
    zuded.is_fb = 30;       // E30
    test::ScriptedScope user;  // no message is expected
    platform::ModalDriver driver;
    driver.expect(dialog, [](Form &form) {
        EXPECT_EQ(box(form, "CbB_nul")->currentIndex(), 3);
        EXPECT_EQ(box(form, "CbB_flexibel")->currentIndex(), 3);
        EXPECT_EQ(box(form, "CbB_is_fb")->currentIndex(), 2);
        // The protective earth is chosen every time.
        EXPECT_EQ(box(form, "CbB_aarde")->currentIndex(), 0);
        choose(form, "CbB_aarde", 2);
        platform::click(form, QStringLiteral("B_close"));
    });
    ASSERT_TRUE(ask(second, zuded));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(user->pending(), 0);
    EXPECT_EQ(zuded.velmotype_volgnr, second);
    EXPECT_EQ(zuded.nul, 2);
    EXPECT_EQ(zuded.flexibel, 5);
    EXPECT_EQ(zuded.is_fb, 30);
    EXPECT_EQ(zuded.aarde, 1);

    // The previous type fixed the neutral: the new type asks for it, and only for it.
    model::velmotypen()[second].nul_aanwezig = 1;
    zuded.velmotype_volgnr = second;
    user->answer_message(1, QStringLiteral("   You must still be make a choice."));
    driver.expect(dialog, [](Form &form) {
        EXPECT_EQ(box(form, "CbB_nul")->currentIndex(), 0);
        EXPECT_EQ(box(form, "CbB_flexibel")->currentIndex(), 3);
        choose(form, "CbB_aarde", 2);
        platform::click(form, QStringLiteral("B_close"));
    });
    driver.expect(dialog, [](Form &form) {
        choose(form, "CbB_nul", 2);
        platform::click(form, QStringLiteral("B_close"));
    });
    ASSERT_TRUE(ask(first, zuded));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(user->pending(), 0);
    EXPECT_EQ(zuded.nul, 1);
    EXPECT_EQ(zuded.flexibel, 5);
}

// A fixed earth needs its size: on the first size one choice is still open.
TEST_F(ZudedDataDialog, FixedEarthNeedsItsSize)
{
    const int row = catalogue_row([](const model::velmotype &) { return true; },
                                  [](model::velmotype &t) { t.aarde_aanwezig = 99; });
    model::lijst2 zuded = model::data_model().zlk_afgaand;
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("   You must still be make a choice."));
    platform::ModalDriver driver;
    driver.expect(dialog, [](Form &form) {
        choose(form, "CbB_aarde", 6);
        choose(form, "CbB_aardevastedoorsnede", 0);
        platform::click(form, QStringLiteral("B_close"));
    });
    driver.expect(dialog, [](Form &form) {
        choose(form, "CbB_aardevastedoorsnede", 9);
        platform::click(form, QStringLiteral("B_close"));
    });
    ASSERT_TRUE(ask(row, zuded));
    EXPECT_EQ(zuded.aarde, 5);
    EXPECT_EQ(zuded.aardevastedoorsnedenr, 10);
}

// Cancel, after choices and a typed temperature, leaves the caller's zuded exactly as it was.
TEST_F(ZudedDataDialog, CancelLeavesTheZudedUntouched)
{
    const int row = catalogue_row([](const model::velmotype &) { return true; },
                                  [](model::velmotype &t) { t.afscherming_aanwezig = t.aarde_aanwezig = 99; });
    model::lijst2 &zuded = model::data_model().zlk_afgaand;
    const model::lijst2 before = zuded;
    platform::ModalDriver driver;
    driver.expect(dialog, [](Form &form) {
        platform::click(form, QStringLiteral("B_default_settings"));
        box(form, "CbB_max_core_temp")->setEditText(QStringLiteral("55"));
        form.require<QLineEdit>(QStringLiteral("E_DoPnr"))->setText(QStringLiteral("X-1"));
        platform::click(form, QStringLiteral("B_cancel"));
    });
    EXPECT_FALSE(ask(row, zuded));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(model::differing_fields(model::describe<model::lijst2>(), &before, &zuded).isEmpty());
}

// The Milliken factor, the declaration number and the description, typed as a user types them:
// OK takes them, Cancel leaves the zuded as it was; a factor that is no number, or outside 0.001
// to 1.001, is refused and the dialog stays open on the factor it had, instead of a Milliken
// conductor with factor 0.
TEST_F(ZudedDataDialog, TypedFactorAndTextsReachTheZudedOnOkOnly)
{
    const int row = catalogue_row([](const model::velmotype &) { return true; }, [](model::velmotype &) {});
    const auto type_into = [](QWidget *target, const QString &text) {
        target->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(target))
            edit->selectAll();
        platform::press_key(target, Qt::Key_Backspace);
        for (const QChar c : text)
            platform::press_key(target, c.unicode(), Qt::NoModifier, QString(c));
    };
    const struct {
        const char *typed;
        bool refused;
        double factor;
    } cases[] = {{"0,62", false, 0.62}, {"1", false, 1},     {"2e-1", false, 0.2}, {"0", true, 1},
                 {"1,5", true, 1},      {"-0,8", true, 1},   {"12abc", true, 1},   {"", true, 1}};
    for (const auto &c : cases)
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(::testing::Message() << '"' << c.typed << (ok ? "\" OK" : "\" Cancel"));
            model::lijst2 zuded = model::data_model().zlk_afgaand;
            zuded.doorsnedemax_gekozen = model::doorsnedenr_voor_milliken(zuded.is_awg);
            zuded.millikencompensatie = false;
            zuded.millikencompensatie_Ks = 1;
            zuded.velmoomschr = QStringLiteral("before");
            const model::lijst2 before = zuded;
            test::ScriptedScope user;
            if (c.refused)
                user->answer_message(1, QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.typed)));
            platform::ModalDriver driver;
            driver.expect(dialog, [&](Form &form) {
                QComboBox *factor = box(form, "CbB_millikencompensatie");
                EXPECT_TRUE(factor->isVisibleTo(&form));
                type_into(factor->lineEdit(), QString::fromLatin1(c.typed));
                type_into(form.require<QLineEdit>(QStringLiteral("E_DoPnr")), QStringLiteral("DoP 7"));
                type_into(form.require<QLineEdit>(QStringLiteral("E_velmoomschr")), QStringLiteral("feeder A"));
                if (c.refused) {
                    user.verify_done();
                    EXPECT_EQ(factor->currentText(), QStringLiteral("1.0"));
                }
                platform::click(form, ok ? QStringLiteral("B_close") : QStringLiteral("B_cancel"));
            });
            EXPECT_EQ(ask(row, zuded), ok);
            EXPECT_EQ(driver.pending(), 0);
            if (!ok) {
                EXPECT_TRUE(model::differing_fields(model::describe<model::lijst2>(), &before, &zuded).isEmpty());
                continue;
            }
            EXPECT_DOUBLE_EQ(zuded.millikencompensatie_Ks, c.factor);
            EXPECT_EQ(zuded.millikencompensatie, c.factor < 0.9999);
            EXPECT_EQ(zuded.DoPnr, QStringLiteral("DoP 7"));
            EXPECT_EQ(zuded.velmoomschr, QStringLiteral("feeder A"));
        }
}

// Enter in the factor's box ends the entry as OK does: "0,5x" is refused and the dialog stays
// open on the factor it had; the next Enter takes the corrected text.
TEST_F(ZudedDataDialog, EnterInTheFactorRefusesAndKeepsTheDialogOpen)
{
    const int row = catalogue_row([](const model::velmotype &) { return true; }, [](model::velmotype &) {});
    model::lijst2 zuded = model::data_model().zlk_afgaand;
    zuded.doorsnedemax_gekozen = model::doorsnedenr_voor_milliken(zuded.is_awg);
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("\"0,5x\""));
    platform::ModalDriver driver;
    driver.expect(dialog, [&user](Form &form) {
        QLineEdit *factor = box(form, "CbB_millikencompensatie")->lineEdit();
        const auto type_and_enter = [&form, factor](const QString &text) {
            factor->setFocus();
            factor->selectAll();
            for (const QChar c : text)
                platform::press_key(factor, c.unicode(), Qt::NoModifier, QString(c));
            platform::press_key(form, Qt::Key_Return);
        };
        type_and_enter(QStringLiteral("0,5x"));
        user.verify_done();
        EXPECT_EQ(form.modal_result(), platform::modal_none) << "a refused entry keeps the dialog open";
        EXPECT_EQ(factor->text(), QStringLiteral("1.0"));
        type_and_enter(QStringLiteral("0,5"));
    });
    ASSERT_TRUE(ask(row, zuded));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_DOUBLE_EQ(zuded.millikencompensatie_Ks, 0.5);
    EXPECT_TRUE(zuded.millikencompensatie);
}

// A typed maximum below ambient + 10 °C is put to the rule, which corrects it on request.
TEST_F(ZudedDataDialog, TypedMaximumTemperatureMeetsTheAmbientRule)
{
    const int row = catalogue_row([](const model::velmotype &t) { return t.velmomaxbedrijfstemp == 70; },
                                  [](model::velmotype &) {});
    model::lijst2 zuded = model::data_model().zlk_afgaand;
    zuded.temp_amb = 30;
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("ambient temperature + 10"));
    platform::ModalDriver driver;
    driver.expect(dialog, [](Form &form) {
        box(form, "CbB_max_core_temp")->setEditText(QStringLiteral("35"));
        platform::click(form, QStringLiteral("B_close"));
    });
    ASSERT_TRUE(ask(row, zuded));
    EXPECT_EQ(zuded.temp_core_maxbedrijfstemp, 40);
}

// A maximum core temperature that is no number is told and the window stays open; a decimal
// comma is read as a point.
TEST_F(ZudedDataDialog, TypedTemperatureMustBeANumber)
{
    const int row = catalogue_row([](const model::velmotype &t) { return t.velmomaxbedrijfstemp == 90; },
                                  [](model::velmotype &) {});
    model::lijst2 zuded = model::data_model().zlk_afgaand;
    zuded.temp_amb = 30;
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("The maximum core temperature is not a number."));
    platform::ModalDriver driver;
    driver.expect(dialog, [](Form &form) {
        box(form, "CbB_max_core_temp")->setEditText(QStringLiteral("hot"));
        platform::click(form, QStringLiteral("B_close"));
    });
    driver.expect(dialog, [](Form &form) {
        box(form, "CbB_max_core_temp")->setEditText(QStringLiteral("80,4"));
        platform::click(form, QStringLiteral("B_close"));
    });
    ASSERT_TRUE(ask(row, zuded));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(zuded.temp_core_maxbedrijfstemp, 80);
}

// A construction of the user's own in AWG is first put back to mm², with the notice; the window
// is not shown.
TEST_F(ZudedDataDialog, OwnConstructionInAwgReturnsToMm2)
{
    model::lijst2 zuded = model::data_model().zlk_afgaand;
    zuded.is_awg = 1;
    model::velmotypen()[3].nul_aanwezig = 0;
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("only can handle mm²"));
    user->answer_message(1, QStringLiteral("self specified zuded constructions"));
    ASSERT_TRUE(ask(3, zuded));
    EXPECT_EQ(zuded.is_awg, 0);
    EXPECT_EQ(zuded.velmotype_volgnr, 3);
    EXPECT_EQ(zuded.nul, 0);
}

// Rows that are no type are refused before the window opens.
TEST_F(ZudedDataDialog, RowsThatAreNoTypeAreRefused)
{
    model::lijst2 zuded = model::data_model().zlk_afgaand;
    const model::lijst2 before = zuded;
    EXPECT_FALSE(ask(-1, zuded));
    const int row = model::user_type_count + 1;
    model::velmotypen()[row].toepassing = 66;
    test::ScriptedScope user;
    user->answer_message(1);
    EXPECT_FALSE(ask(row, zuded));
    EXPECT_TRUE(model::differing_fields(model::describe<model::lijst2>(), &before, &zuded).isEmpty());
}

// The sheath parameters open from their check box: what is chosen there reaches the zuded
// when both dialogs are confirmed; Cancel in the sheath dialog keeps the sheath, and the check
// box tells whether any sheath parameter is set.
TEST_F(ZudedDataDialog, SheathParametersFromTheirCheckBox)
{
    const int row = catalogue_row([](const model::velmotype &) { return true; },
                                  [](model::velmotype &t) { t.manteleigenschappen = {}; });
    const QString sheath = QStringLiteral("Edit_mantelparameters_al_form");
    model::lijst2 zuded = model::data_model().zlk_afgaand;
    test::ScriptedScope user;
    // "open help" opens the execution's help and shows the notice again; then "do not show again".
    QStringList help_opened;
    services::set_help_opener([&help_opened] { help_opened << services::infoHelp.item_tag; });
    user->answer_message(platform::ResultThird, QStringLiteral("low thermal conductivity"));
    user->answer_message(platform::ResultSecond, QStringLiteral("low thermal conductivity"));
    platform::ModalDriver driver;
    driver.expect(dialog, [](Form &form) {
        auto *ticked = form.require<QCheckBox>(QStringLiteral("CB_mantelparameters"));
        EXPECT_FALSE(ticked->isChecked());
        platform::click(form, QStringLiteral("CB_mantelparameters"));
        EXPECT_FALSE(ticked->isChecked()) << "cancelled: nothing set";
        platform::click(form, QStringLiteral("CB_mantelparameters"));
        EXPECT_TRUE(ticked->isChecked());
        platform::click(form, QStringLiteral("B_close"));
    });
    driver.expect(sheath, [](Form &form) {
        choose(form, "CbB_mantelkleur", 4);
        platform::click(form, QStringLiteral("B_cancel"));
    });
    driver.expect(sheath, [](Form &form) {
        EXPECT_EQ(box(form, "CbB_mantelkleur")->currentIndex(), 0);
        choose(form, "CbB_manteluitvoering", 2);
        choose(form, "CbB_mantelkleur", 4);
        platform::click(form, QStringLiteral("CB_mantelgeribbeldoppervlak"));
        platform::click(form, QStringLiteral("B_close"));
    });
    ASSERT_TRUE(ask(row, zuded));
    services::set_help_opener({});
    EXPECT_EQ(help_opened, QStringList{QStringLiteral("Edit_mantelparameters_al.CbB_manteluitvoering")});
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(zuded.manteleigenschappen.manteluitvoering, 2);
    EXPECT_EQ(zuded.manteleigenschappen.mantelkleur, 4);
    EXPECT_EQ(zuded.manteleigenschappen.mantelgeribbeldoppervlak, 1);
}

// The sheath dialog's standard button clears the three parameters; Cancel after it leaves the
// zuded's sheath as it was.
TEST_F(ZudedDataDialog, SheathStandardThenCancelKeepsTheSheath)
{
    model::lijst2 zuded;
    zuded.manteleigenschappen = {1, 3, 1, 0.9};
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_mantelparameters_al_form"), [confirm](Form &form) {
            EXPECT_EQ(box(form, "CbB_mantelkleur")->currentIndex(), 3);
            EXPECT_TRUE(form.require<QCheckBox>(QStringLiteral("CB_mantelgeribbeldoppervlak"))->isChecked());
            platform::click(form, QStringLiteral("B_default"));
            platform::click(form, confirm ? QStringLiteral("B_close") : QStringLiteral("B_cancel"));
        });
        model::lijst2 edited = zuded;
        doe_edit_mantelparameters_al(edited);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(edited.manteleigenschappen.mantelkleur, confirm ? 0 : 3);
        EXPECT_EQ(edited.manteleigenschappen.manteluitvoering, confirm ? 0 : 1);
        EXPECT_EQ(edited.manteleigenschappen.mantelgeribbeldoppervlak, confirm ? 0 : 1);
        EXPECT_DOUBLE_EQ(edited.manteleigenschappen.mantelgeribbeldoppervlak_faktor, 0.9);
    }
}


// Tips on opening (EPDM insulation, a black sheath not in the sun), the busbar notice after OK,
// and the limit a bare conductor in the air asks for; a tip answered "do not show again" stays away.
TEST_F(ZudedDataDialog, TypeTipsNoticesAndTheFreeAirLimit)
{
    const int row = catalogue_row([](const model::velmotype &t) { return t.velmomaxbedrijfstemp == 90; },
                                  [](model::velmotype &) {});
    model::velmotype &t = model::velmotypen()[row];
    const model::velmotype kept = t;
    const struct {
        const char *case_name;
        std::function<void(model::velmotype &)> make;
        std::function<void(platform::ScriptedInteraction &)> answers;
        int temperature;  // the zuded's limit afterwards
    } cases[] = {
        {"EPDM", [](model::velmotype &x) { x.isolatie_materiaal[0] = QStringLiteral("EPDM"); },
         [](platform::ScriptedInteraction &u) { u.answer_message(platform::ResultSecond, QStringLiteral("EPDM insulation material")); }, 90},
        {"EPDM again", [](model::velmotype &x) { x.isolatie_materiaal[0] = QStringLiteral("EPDM"); }, [](platform::ScriptedInteraction &) {}, 90},
        {"black sheath", [](model::velmotype &x) { x.manteleigenschappen.mantelkleur = 3; },
         [](platform::ScriptedInteraction &u) { u.answer_message(platform::ResultFirst, QStringLiteral("property black sheath")); }, 90},
        {"busbar", [](model::velmotype &x) { x.toepassing = 78; },
         [](platform::ScriptedInteraction &u) { u.answer_message(platform::ResultFirst, QStringLiteral("busbar trunking with cast resin")); }, 90},
        {"free air", [](model::velmotype &x) { x.toepassing = 89; },
         [](platform::ScriptedInteraction &u) { u.answer_values(QStringList{QStringLiteral("85")}, QStringLiteral("Free zuded in the air")); }, 85},
        // A part of a degree, a word or a limit beyond what the zuded window takes is refused with
        // the field's message and asked again, neither rounded nor dropped.
        {"free air, not whole", [](model::velmotype &x) { x.toepassing = 89; },
         [](platform::ScriptedInteraction &u) {
             for (const char *typed : {"85,5", "hot", "1000"}) {
                 u.answer_values(QStringList{QString::fromLatin1(typed)}, QStringLiteral("Free zuded in the air"));
                 u.answer_message(1, QStringLiteral("Maximum operating temperature: \"%1\" is not accepted.").arg(QString::fromLatin1(typed)));
             }
             u.answer_values(QStringList{QStringLiteral("80")}, QStringLiteral("Free zuded in the air"));
         },
         80},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.case_name);
        t = kept;
        c.make(t);
        model::lijst2 zuded = model::data_model().zlk_afgaand;
        test::ScriptedScope user;
        c.answers(*user);
        platform::ModalDriver driver;
        driver.expect(dialog, [](Form &form) { platform::click(form, QStringLiteral("B_close")); });
        ASSERT_TRUE(ask(row, zuded));
        EXPECT_EQ(zuded.temp_core_maxbedrijfstemp, c.temperature);
    }
    t = kept;
}

} // namespace
} // namespace velmo::dialogs
