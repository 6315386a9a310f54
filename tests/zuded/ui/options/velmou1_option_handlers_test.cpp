// The option handlers of the single-zuded window driven as a user would: a box ticked, the
// dialog it opens answered, OK, and Calculate sizing with what was set; the supply switches and
// the 80 % rule.
#include "model/data_model.h"
#include "model/ui/record_binding.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/number_text.h"
#include "sizing/screen_derating.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/velmou1_state.h"
#include "dialogs/ui/Edit_aantalbanen_ernaastonder_al_form.h"
#include "dialogs/ui/Edit_stofwind_al_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using platform::Form;

class OptionHandlers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        test::set_heating_feeder();
        // No national installation standard: the window offers trays, wind and sheath colour.
        model::lijst2 &k = model::data_model().zlk_afgaand;
        k.is_AREI = k.is_BS7671 = k.is_IEC60364 = k.is_NEN1010 = k.is_NFC15100 = k.is_OVE8101 = k.is_VDE0100 = k.is_NEC = false;
        k.aantalbanen_eronder = k.aantalbanen_ernaast = 0;
        window().zet_alles_u1_met_standaardwaarden();
    }
    void TearDown() override
    {
        release_velmou1_form();
        dialogs::release_Edit_aantalbanen_ernaastonder_al_form();
        dialogs::release_Edit_stofwind_al_form();
    }
    static Tvelmou1_form &window() { return velmou1_form(); }
    static QCheckBox *box(Form &form, const char *name) { return form.require<QCheckBox>(QString::fromLatin1(name)); }
    static void pick(Form &form, const char *name, int index)
    {
        auto *list = form.require<QComboBox>(QString::fromLatin1(name));
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
    static QString text_of(const char *name) { return window().require<QLineEdit>(QString::fromLatin1(name))->text().trimmed(); }
    bool calculate()
    {
        test::answer_calculation_notices(*user);
        const bool done = platform::click(window(), QStringLiteral("B_calculate"));
        user.verify_done();
        return done && u1_is_berekend;
    }
    test::ScriptedScope user;
};

// One tray below at less than 30 cm: the dialog's factor is the sizing's for the same answers,
// OK stores them, the window ticks its box and Calculate derates with that factor.
TEST_F(OptionHandlers, TraysTickAnswerOkAndCalculateDerates)
{
    model::lijst2 &k = model::data_model().zlk_afgaand;
    ASSERT_TRUE(calculate());
    const double grouping_without = k.f_naastelkaar;

    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_aantalbanen_ernaastonder_al_form"), [](Form &form) {
        pick(form, "CbB_aantalbanen_eronder", 1);
        box(form, "CB_eronder_minderdan")->click();
        model::lijst2 same = model::data_model().zlk_afgaand;
        same.aantalbanen_eronder = 1;
        same.aantalbanen_eronder_afstandmeerminder = -1;
        const double factor = sizing::bereken_faktor_aantalbanen_ernaastonder(same);
        EXPECT_LT(factor, 1);
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_faktor"))->text(), services::double_to_label(factor, false, false, 0, 0));
        platform::click(form, QStringLiteral("B_close"));
    });
    box(window(), "CB_aantalbanen_ernaastonder")->click();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(k.aantalbanen_eronder, 1);
    EXPECT_EQ(k.aantalbanen_eronder_afstandmeerminder, -1);
    EXPECT_TRUE(box(window(), "CB_aantalbanen_ernaastonder")->isChecked());
    EXPECT_FALSE(u1_is_berekend) << "the change makes the results stale";

    ASSERT_TRUE(calculate());
    EXPECT_LT(k.f_naastelkaar, grouping_without) << "the trays derate the zuded";
}

TEST_F(OptionHandlers, TraysCancelLeavesTheZuded)
{
    const model::lijst2 before = model::data_model().zlk_afgaand;
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        pick(form, "CbB_aantalbanen_ernaast", 4);
        box(form, "CB_ernaast_meerdan")->click();
        platform::click(form, QStringLiteral("B_cancel"));
    });
    ASSERT_FALSE(box(window(), "CB_aantalbanen_ernaastonder")->isChecked());
    box(window(), "CB_aantalbanen_ernaastonder")->click();
    EXPECT_EQ(driver.pending(), 0);
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    EXPECT_EQ(k.aantalbanen_ernaast, before.aantalbanen_ernaast);
    EXPECT_EQ(k.aantalbanen_ernaast_afstandmeerminder, before.aantalbanen_ernaast_afstandmeerminder);
    EXPECT_FALSE(box(window(), "CB_aantalbanen_ernaastonder")->isChecked());
}

// Wind at half its scale: OK stores it and Calculate applies the wind factor of the record.
TEST_F(OptionHandlers, WindTickAnswerOkAndCalculateAppliesItsFactor)
{
    model::lijst2 &k = model::data_model().zlk_afgaand;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_stofwind_al_form"), [](Form &form) {
        box(form, "CB_eris_altijdwind")->click();
        form.require<QSlider>(QStringLiteral("TB_eris_altijdwind"))->setValue(50);
        platform::click(form, QStringLiteral("B_close"));
    });
    box(window(), "CB_eris_windzonstof")->click();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(k.eris_altijdwind, 1);
    EXPECT_DOUBLE_EQ(k.eris_altijdwind_faktor, 0.5);
    EXPECT_TRUE(box(window(), "CB_eris_windzonstof")->isChecked());
    ASSERT_TRUE(calculate());
    ASSERT_GT(k.eris_altijdwind_faktor_max, 0) << "the shipped definition gives the wind's maximum";
    EXPECT_NEAR(k.f_eris_windzonstof, 1 / (0.5 * (k.eris_altijdwind_faktor_max - 1) + 1), 1e-12);
}

// The supply switches: there and back again restores the circuit; phases on DC do nothing.
TEST_F(OptionHandlers, SupplySwitchesThereAndBack)
{
    model::lijst1 &b = model::data_model().basis_geg_afgaand;
    const struct {
        int volts;
        bool three_phase;
        int dc_volts;
    } cases[] = {{400, true, 350}, {230, false, 350}, {110, false, 156}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.volts);
        b.acdc_is_ac = true;
        b.Unet = c.volts;
        b.fasen_is_3 = c.three_phase;
        window().zet_basis_geg_controls_u1();
        user->answer_message(platform::ResultSecond, QStringLiteral("The voltage is now set for DC."));
        platform::click(window(), QStringLiteral("B_switch_ACDC"));
        EXPECT_FALSE(b.acdc_is_ac);
        EXPECT_EQ(b.Unet, c.dc_volts);
        EXPECT_FALSE(b.fasen_is_3);
        // A DC circuit has no phases to switch.
        window().require<QPushButton>(QStringLiteral("B_switch_phases"))->click();
        EXPECT_EQ(b.Unet, c.dc_volts);
        EXPECT_FALSE(b.acdc_is_ac);
        user->answer_message(platform::ResultSecond, QStringLiteral("The voltage is now set for AC."));
        platform::click(window(), QStringLiteral("B_switch_ACDC"));
        EXPECT_TRUE(b.acdc_is_ac);
        EXPECT_EQ(b.Unet, c.volts);
        EXPECT_EQ(b.fasen_is_3, c.three_phase);
        user.verify_done();
    }
    const struct {
        int from;
        bool three_phase;
        int to;
    } phases[] = {{400, true, 230}, {230, false, 400}};
    for (const auto &c : phases) {
        SCOPED_TRACE(c.from);
        b.Unet = c.from;
        b.fasen_is_3 = c.three_phase;
        window().zet_basis_geg_controls_u1();
        platform::click(window(), QStringLiteral("B_switch_phases"));
        EXPECT_EQ(b.Unet, c.to);
        EXPECT_EQ(b.fasen_is_3, !c.three_phase);
    }
}

// The answer to the load question decides the tick of the 80 % box, not the click.
TEST_F(OptionHandlers, EightyPercentBoxFollowsTheAnswer)
{
    const struct {
        int answer;
        bool ticked;
        double factor;
    } cases[] = {{platform::ResultFirst, false, 1.0}, {platform::ResultSecond, true, 1.25}, {platform::ResultThird, true, 1.375}};
    model::niet_meer_tonen(model::NoticeFlag::getoond_iec61439_en_zekering);
    QCheckBox *rule = box(window(), "CB_prcnt80_is_nvt");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.factor);
        rule->setChecked(false);
        user->answer_message(c.answer, QStringLiteral("Choose the real load"));
        rule->click();
        user.verify_done();
        EXPECT_EQ(rule->isChecked(), c.ticked);
        EXPECT_DOUBLE_EQ(model::data_model().schakeling_afgaand.prcnt80_is_nvt, c.factor);
    }
}

// The bundles picture toggles its box and writes 1 or 0, each click an undo step.
TEST_F(OptionHandlers, BundlesPictureTogglesTheBox)
{
    model::lijst2 &k = model::data_model().zlk_afgaand;
    k.naast_elkaar = 2;
    k.onderlinge_afstand = 0;
    k.eenaderig_bundelsopafstand = 0;
    window().zet_alles_u1();
    QWidget *picture = window().require<QWidget>(QStringLiteral("IMG_eenaderig_bundelsopafstand"));
    ASSERT_FALSE(picture->isHidden());
    const int steps = model::data_model().undo_u1_aantal;
    for (const int expected : {1, 0}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), picture->mapToGlobal(QPointF(1, 1)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), picture->mapToGlobal(QPointF(1, 1)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &release);
        EXPECT_EQ(k.eenaderig_bundelsopafstand, expected);
        EXPECT_EQ(box(window(), "CB_eenaderig_bundelsopafstand")->isChecked(), expected == 1);
    }
    EXPECT_GT(model::data_model().undo_u1_aantal, steps);
}

// Switching double laying off on a screened zuded whose second route lay in the ground, with
// route 1 above ground and no converter: the user is told the zuded is still screened.
TEST_F(OptionHandlers, DoubleLayingOffRemindsOfTheScreen)
{
    model::DataModel &m = model::data_model();
    m.zlk_afgaand.dubbele_legwijze = true;
    m.zlk_afgaand.afgeschermd = 1;
    m.zlk_afgaand_r2 = m.zlk_afgaand;
    m.zlk_afgaand_r2.legwijze = 6;
    window().zet_alles_u1();
    QCheckBox *double_laying = box(window(), "CB_dubbele_legwijze");
    ASSERT_TRUE(double_laying->isChecked());
    user->answer_message(platform::ResultFirst, QStringLiteral("but the type of zuded is still screened"));
    double_laying->click();
    user.verify_done();
    EXPECT_FALSE(m.zlk_afgaand.dubbele_legwijze);
}

TEST_F(OptionHandlers, TypedStartingTimeIsStored)
{
    // A motor shows its starting time.
    model::data_model().schakeling_afgaand.circuit = 10;
    window().zet_alles_u1_met_standaardwaarden();
    QComboBox *time = window().require<QComboBox>(QStringLiteral("CbB_aanlooptijd"));
    ASSERT_FALSE(time->isHidden());
    time->lineEdit()->selectAll();
    for (const QChar c : QStringLiteral("2,5"))
        platform::press_key(time, c.unicode(), Qt::NoModifier, QString(c));
    window().binder().finish_pending();
    EXPECT_DOUBLE_EQ(model::data_model().basis_geg_afgaand.aanlooptijd, 2.5);
}

} // namespace
} // namespace velmo::zuded
