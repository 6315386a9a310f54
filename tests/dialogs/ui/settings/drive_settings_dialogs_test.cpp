// The frequency converter and soft starter settings and the motor efficiency tool, driven
// headless on the circuit of the shipped New: what shows for each converter place, what OK
// writes, what Cancel keeps.
#include "dialogs/drive_settings.h"
#include "dialogs/ui/Edit_motorrendement_plus_al_form.h"
#include "dialogs/ui/Edit_softstarter_al_form.h"
#include "dialogs/ui/Edit_vsd_al_form.h"
#include "engineering/motor_tables.h"
#include "engineering/zuded_texts.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/number_text.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace velmo::dialogs {
namespace {

using platform::Form;

class DriveSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        const model::DataModel &d = model::data_model();
        base = d.basis_geg_afgaand;
        zuded = d.zlk_afgaand;
        device = d.schakeling_afgaand;
    }
    void TearDown() override
    {
        release_Edit_vsd_al_form();
        release_Edit_softstarter_al_form();
        release_Edit_motorrendement_plus_al_form();
    }
    // The text with the change signal a user's edit raises (a list box through its edit); the
    // fields a place disables are typed so too, to show they still belong to the settings.
    static void type(Form &form, const char *name, const QString &text)
    {
        QWidget *control = form.require<QWidget>(QString::fromLatin1(name));
        if (auto *box = qobject_cast<QComboBox *>(control)) {
            box->lineEdit()->setText(text);
            box->lineEdit()->setModified(true);
            Q_EMIT box->editTextChanged(text);
            return;
        }
        auto *edit = qobject_cast<QLineEdit *>(control);
        ASSERT_NE(edit, nullptr) << name;
        edit->setText(text);
        Q_EMIT edit->textEdited(text);
    }
    static QString text(Form &form, const char *name) { return form.require<QLineEdit>(QString::fromLatin1(name))->text(); }
    static bool enabled(Form &form, const char *name) { return form.require<QWidget>(QString::fromLatin1(name))->isEnabled(); }
    static bool shown(Form &form, const char *name) { return form.require<QWidget>(QString::fromLatin1(name))->isVisibleTo(&form); }
    static void tick(Form &form, const char *name) { EXPECT_TRUE(platform::click(form, QString::fromLatin1(name))) << name; }

    model::lijst1 base;
    model::lijst2 zuded;
    model::lijst5 device;
    test::ScriptedScope user;
};

// Where the converter stands decides what may be edited and what OK writes into the circuit.
TEST_F(DriveSettings, ConverterPlaceDecidesFieldsAndWhatOkWrites)
{
    model::tonen_getoond_meldingen_variabelen(false);
    const struct {
        const char *name;
        int circuit;
        bool diagram, limit, output, input, motor_panel, supply_panel;
    } cases[] = {
        {"in the switchboard", 40, true, true, true, false, true, false},
        {"at the motor", 42, true, false, false, true, false, true},
        {"from a zuded-list row", 42, false, true, true, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        model::lijst1 b = base;
        model::lijst2 k = zuded;
        model::lijst5 s = device;
        s.circuit = c.circuit;
        b.cosphi = 0.8;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_vsd_al_form"), [&](Form &form) {
            EXPECT_EQ(enabled(form, "E_fo_kortsl_begrenzing"), c.limit);
            EXPECT_EQ(enabled(form, "CbB_harmonische_sec"), c.output);
            EXPECT_EQ(enabled(form, "CbB_harmonische_prim"), c.input);
            EXPECT_EQ(shown(form, "P_motorvelmo"), c.motor_panel);
            EXPECT_EQ(shown(form, "P_voedingsvelmo"), c.supply_panel);
            EXPECT_EQ(shown(form, "IMG_verbruiker"), c.diagram);
            EXPECT_EQ(form.focusWidget() == form.require<QWidget>(QStringLiteral("E_fo_kortsl_begrenzing")), c.limit);
            type(form, "E_aanloopstroom", QStringLiteral("1,4"));
            type(form, "E_fo_kortsl_begrenzing", QStringLiteral("1.8"));
            type(form, "E_cosinus", QStringLiteral("0.93"));
            type(form, "CbB_harmonische_prim", QStringLiteral(" 35"));
            type(form, "CbB_harmonische_sec", QStringLiteral(" 45"));
            platform::click(form, QStringLiteral("B_close"));
        });
        ASSERT_TRUE(do_settings_vsd(1, b, k, s, c.diagram));
        EXPECT_DOUBLE_EQ(s.freqomv.fo_aanloopstroom, 1.4);
        EXPECT_DOUBLE_EQ(s.freqomv.fo_kortsl_begrenzing, 1.8);
        EXPECT_DOUBLE_EQ(s.freqomv.fo_arbeidsfactor, 0.93);
        EXPECT_EQ(s.freqomv.fo_ingangsharmonischen, 35);
        EXPECT_EQ(s.freqomv.fo_uitgangsharmonischen, 45);
        // The zuded carries the harmonics of its own side; the supply sees the converter's power factor.
        EXPECT_EQ(k.harmonischen, c.circuit == 40 ? 45 : 35);
        EXPECT_DOUBLE_EQ(b.cosphi, c.circuit == 40 ? 0.8 : 0.93);
    }
}

// The circuit's zuded is the one after a converter in the switchboard and the one before a
// converter at the motor: the screen list of that side shows its screen, and a screen chosen
// there is the zuded's on OK.
TEST_F(DriveSettings, ConverterScreenListOfTheZudedsSide)
{
    model::tonen_getoond_meldingen_variabelen(false);
    const struct {
        const char *name;
        int circuit;
        const char *list, *other_panel;
    } cases[] = {
        {"in the switchboard", 40, "CbB_motorvelmoafscherming", "P_voedingsvelmo"},
        {"at the motor", 42, "CbB_voedingsvelmoafscherming", "P_motorvelmo"},
    };
    const int screened = engineering::omzetten_CbB_afscherming_naar_afgeschermd(1);
    ASSERT_NE(screened, 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        model::lijst2 k = zuded;
        k.afgeschermd = screened;
        k.aarde = 0;
        model::lijst5 s = device;
        s.circuit = c.circuit;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_vsd_al_form"), [&c](Form &form) {
            EXPECT_FALSE(shown(form, c.other_panel));
            auto *list = form.require<QComboBox>(QString::fromLatin1(c.list));
            EXPECT_EQ(list->currentIndex(), 1);
            list->setCurrentIndex(0);
            Q_EMIT list->activated(0);
            platform::click(form, QStringLiteral("B_close"));
        });
        ASSERT_TRUE(do_settings_vsd(1, base, k, s, true));
        EXPECT_EQ(k.afgeschermd, 0);
    }
}

// Cancel keeps every record, also after the screen list and the default button changed the copy;
// a text that is no number is refused at OK and the value it replaced stays.
TEST_F(DriveSettings, ConverterCancelKeepsAndTextIsNoNumber)
{
    model::tonen_getoond_meldingen_variabelen(false);
    device.circuit = 40;
    const model::lijst2 zuded_before = zuded;
    const model::lijst5 device_before = device;
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_vsd_al_form"), [](Form &form) {
            tick(form, "B_default");
            type(form, "E_aanloopstroom", QStringLiteral("9"));
            platform::click(form, QStringLiteral("B_cancel"));
        });
        EXPECT_FALSE(do_settings_vsd(1, base, zuded, device, true));
    }
    EXPECT_EQ(zuded.afgeschermd, zuded_before.afgeschermd);
    EXPECT_EQ(zuded.aarde, zuded_before.aarde);
    EXPECT_DOUBLE_EQ(device.freqomv.fo_aanloopstroom, device_before.freqomv.fo_aanloopstroom);

    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_vsd_al_form"), [this](Form &form) {
        const QString shown = text(form, "E_aanloopstroom");
        user->answer_message(platform::ResultFirst, QStringLiteral("\"abc\""));
        type(form, "E_aanloopstroom", QStringLiteral("abc"));
        platform::click(form, QStringLiteral("B_close"));
        user.verify_done();
        EXPECT_EQ(form.modal_result(), platform::modal_none) << "the refusal keeps the dialog open";
        EXPECT_EQ(text(form, "E_aanloopstroom"), shown);
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(do_settings_vsd(1, base, zuded, device, true));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_DOUBLE_EQ(device.freqomv.fo_aanloopstroom, device_before.freqomv.fo_aanloopstroom);
}

// A power factor above 1 (a percentage typed) and an overcurrent limit below the motor current
// the converter runs are refused at OK, and the values they replaced reach the circuit.
TEST_F(DriveSettings, ConverterRefusesAPowerFactorAndALimitItCannotHave)
{
    model::tonen_getoond_meldingen_variabelen(false);
    device.circuit = 40;
    const model::lijst516 before = device.freqomv;
    for (const auto &[field, typed] : {std::pair{"E_cosinus", "95"}, std::pair{"E_fo_kortsl_begrenzing", "0"}}) {
        SCOPED_TRACE(field);
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_vsd_al_form"), [&, field = field, typed = typed](Form &form) {
            user->answer_message(platform::ResultFirst, QStringLiteral("\"%1\"").arg(QLatin1String(typed)));
            type(form, field, QString::fromLatin1(typed));
            platform::click(form, QStringLiteral("B_close"));
            user.verify_done();
            EXPECT_EQ(form.modal_result(), platform::modal_none) << "the refusal keeps the dialog open";
            platform::click(form, QStringLiteral("B_close"));
        });
        EXPECT_TRUE(do_settings_vsd(1, base, zuded, device, true));
        EXPECT_DOUBLE_EQ(device.freqomv.fo_arbeidsfactor, before.fo_arbeidsfactor);
        EXPECT_DOUBLE_EQ(device.freqomv.fo_kortsl_begrenzing, before.fo_kortsl_begrenzing);
    }
}

// "Default instellen" takes the filters ticked: the later filter wins, the output filter has its own value.
TEST_F(DriveSettings, ConverterDefaultFollowsTheFilters)
{
    model::tonen_getoond_meldingen_variabelen(false);
    device.circuit = 40;
    model::lijst516 &fo = device.freqomv;
    // Distinct values, so each path shows which one it took.
    fo.fo_ingangsharmonischen_default = 41;
    fo.fo_ingangsharmonischen_metfilter = 31;
    fo.fo_ingangsharmonischen_metactieffilter = 7;
    fo.fo_ingangsharmonischen_12pulsig = 12;
    fo.fo_uitgangsharmonischen_default = 50;
    fo.fo_uitgangsharmonischen_metfilter = 20;
    fo.fo_ingangsfilteraanwezig = fo.fo_ingangsactieffilteraanwezig = fo.fo_ingang12diodes = fo.fo_uitgangsfilteraanwezig = false;
    const struct {
        const char *name;
        std::vector<const char *> boxes;
        int input, output;
    } cases[] = {
        {"no filter", {}, 41, 50},
        {"input filter", {"CB_fo_ingangsfilteraanwezig"}, 31, 50},
        {"active filter", {"CB_fo_ingangsactieffilteraanwezig"}, 7, 50},
        {"active filter and 12-pulse", {"CB_fo_ingangsactieffilteraanwezig", "CB_fo_ingang12diodes"}, 12, 50},
        {"output filter", {"CB_fo_uitgangsfilteraanwezig"}, 41, 20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        model::lijst1 b = base;
        model::lijst2 k = zuded;
        k.afgeschermd = 0;
        model::lijst5 s = device;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_vsd_al_form"), [&c, &s](Form &form) {
            for (const char *box : c.boxes)
                tick(form, box);
            tick(form, "B_default");
            EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_harmonische_prim"))->currentText().trimmed(), QString::number(c.input));
            EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_harmonische_sec"))->currentText().trimmed(), QString::number(c.output));
            EXPECT_EQ(text(form, "E_aanloopstroom"), services::double_to_label(s.freqomv.fo_aanloopstroom_default, false, false, 0, 0));
            platform::click(form, QStringLiteral("B_close"));
        });
        ASSERT_TRUE(do_settings_vsd(1, b, k, s, true));
        EXPECT_EQ(k.harmonischen, c.output);
        EXPECT_NE(k.afgeschermd, 0) << "the zuded after a converter in the switchboard is screened";
        EXPECT_EQ(k.aarde, 0);
    }
}

// The filter notice comes once; "niet meer tonen" in one dialog leaves the other's notice.
TEST_F(DriveSettings, DefaultNoticesAreSeparate)
{
    device.circuit = 40;
    user->answer_message(platform::ResultSecond, QStringLiteral("The intention here"));   // "niet meer tonen"
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_vsd_al_form"), [](Form &form) {
        tick(form, "CB_fo_ingangsfilteraanwezig");
        tick(form, "CB_fo_uitgangsfilteraanwezig");
        platform::click(form, QStringLiteral("B_cancel"));
    });
    do_settings_vsd(1, base, zuded, device, true);
    user.verify_done();
    user->answer_message(platform::ResultSecond, QStringLiteral("The intention here"));   // "niet meer tonen"
    driver.expect(QStringLiteral("Edit_softstarter_al_form"), [](Form &form) {
        tick(form, "B_default");
        tick(form, "B_default");
        platform::click(form, QStringLiteral("B_cancel"));
    });
    do_settings_sofstarter(1, device);
}

// The four ways of switching are one choice, and the default is the one of the way ticked.
TEST_F(DriveSettings, SoftStarterDefaultByWayOfSwitching)
{
    model::tonen_getoond_meldingen_variabelen(false);
    model::lijst517 &ss = device.softst;
    ss.ss_aanloopstroom_1_1fasedefault = 4.5;
    ss.ss_aanloopstroom_1_3fasedefault = 4.0;
    ss.ss_aanloopstroom_2_3fasedefault = 3.5;
    ss.ss_aanloopstroom_3_3fasedefault = 3.0;
    ss.ss_aanloopstroom = 2.5;
    const struct {
        const char *box;
        double expected;
    } cases[] = {{"CB_1_1fasegeschakeld", 4.5}, {"CB_1fasegeschakeld", 4.0}, {"CB_2fasegeschakeld", 3.5}, {"CB_3fasegeschakeld", 3.0}, {nullptr, 2.5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box ? c.box : "none ticked");
        model::lijst5 s = device;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_softstarter_al_form"), [&c](Form &form) {
            // Another box first: ticking the wanted one unticks it. Ticking a box twice leaves none.
            const char *first = c.box && qstrcmp(c.box, "CB_1_1fasegeschakeld") == 0 ? "CB_3fasegeschakeld" : "CB_1_1fasegeschakeld";
            tick(form, first);
            tick(form, c.box ? c.box : first);
            int ticked = 0;
            for (const char *box : {"CB_1_1fasegeschakeld", "CB_1fasegeschakeld", "CB_2fasegeschakeld", "CB_3fasegeschakeld"})
                ticked += form.require<QCheckBox>(QString::fromLatin1(box))->isChecked() ? 1 : 0;
            EXPECT_EQ(ticked, c.box ? 1 : 0);
            tick(form, "B_default");
            platform::click(form, QStringLiteral("B_close"));
        });
        ASSERT_TRUE(do_settings_sofstarter(1, s));
        EXPECT_DOUBLE_EQ(s.softst.ss_aanloopstroom, c.expected);
    }
    model::lijst5 s = device;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_softstarter_al_form"), [](Form &form) {
        type(form, "E_aanloopstroom", QStringLiteral("5"));
        platform::click(form, QStringLiteral("B_cancel"));
    });
    EXPECT_FALSE(do_settings_sofstarter(1, s));
    EXPECT_DOUBLE_EQ(s.softst.ss_aanloopstroom, 2.5);
}


// A standard 400 V, 4-pole, 50 Hz motor on direct-on-line start, as the efficiency tool sees it.
void standard_motor(model::lijst1 &b, model::lijst5 &s, double kw, int ie)
{
    b.kW = kw;
    b.Unet = 400;
    b.fasen_is_3 = b.acdc_is_ac = true;
    b.freq = 50;
    b.rpm = 1500;
    b.IE = ie;
    b.motor_is_uit_standaard_reeks = true;
    b.motor_heeft_standaard_cos = true;
    s.circuit = 10;
}

// "Default" draws the current of a standard motor whose full-load efficiency is the minimum of
// its IEC 60034-30-1 class (4 poles, 50 Hz), so the correction of a standard motor is 0.
TEST_F(DriveSettings, MotorToolDefaultIsTheStandardMotorOfItsClass)
{
    const struct {
        double kw;
        int ie;
        double iec_efficiency;  // % by IEC 60034-30-1
    } cases[] = {{7.5, 2, 88.7}, {7.5, 3, 90.4}, {11, 3, 91.4}, {55, 3, 94.6}, {7.5, 4, 92.6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kw << " kW IE" << c.ie);
        standard_motor(base, device, c.kw, c.ie);
        base.nom_stroom = 1;
        platform::ModalDriver driver;
        double shown_current = 0;
        driver.expect(QStringLiteral("Edit_motorrendement_plus_al_form"), [&](Form &form) {
            tick(form, "B_default");
            shown_current = services::typed_number(text(form, "E_stroom")).value_or(0);
            EXPECT_EQ(text(form, "E_rendement_plus"), QStringLiteral("0"));
            platform::click(form, QStringLiteral("B_close"));
        });
        do_Tool_motorrendement(1, base, device);
        const double cosphi = engineering::cosinus_standaardmotor(c.kw, c.ie, 1500);
        const double iec_current = c.kw * 1000 / (c.iec_efficiency / 100) / (std::sqrt(3.0) * 400 * cosphi);
        EXPECT_NEAR(shown_current, iec_current, iec_current * 0.002);
        EXPECT_EQ(base.motorrendement_plus, 0);
        EXPECT_NEAR(base.nom_stroom, shown_current, 0.01);
    }
}

// A nameplate current above the standard motor's means a lower efficiency: the correction is the
// measured less the table efficiency in whole percent. A power that is no number is refused with
// the binder's message, shows "-" and changes nothing.
TEST_F(DriveSettings, MotorToolCorrectionFromTheNameplateCurrent)
{
    standard_motor(base, device, 7.5, 3);
    const double cosphi = engineering::cosinus_standaardmotor(7.5, 3, 1500);
    const double standard_current = 7500 / 0.904 / (std::sqrt(3.0) * 400 * cosphi);
    base.nom_stroom = standard_current * 1.05;
    base.motorrendement_plus = 0;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_motorrendement_plus_al_form"), [](Form &form) {
        tick(form, "B_calculate");
        platform::click(form, QStringLiteral("B_close"));
    });
    do_Tool_motorrendement(1, base, device);
    // 0.904 / 1.05 - 0.904 = -0.043: 4 points below the standard motor.
    EXPECT_EQ(base.motorrendement_plus, -4);

    const model::lijst1 before = base;
    driver.expect(QStringLiteral("Edit_motorrendement_plus_al_form"), [this](Form &form) {
        // Typed as a user types: the keys over the selected text.
        QLineEdit *power = form.require<QLineEdit>(QStringLiteral("E_kW"));
        const QString shown_power = power->text();
        power->setFocus();
        power->selectAll();
        for (const QChar c : QStringLiteral("abc"))
            platform::press_key(power, c.unicode(), Qt::NoModifier, QString(c));
        user->answer_message(platform::ResultFirst, QStringLiteral("\"abc\" is not accepted"));
        tick(form, "B_calculate");
        user.verify_done();
        EXPECT_EQ(text(form, "E_rendement_plus"), QStringLiteral("-"));
        EXPECT_EQ(text(form, "E_kW"), shown_power) << "the refused power shows the one kept";
        platform::click(form, QStringLiteral("B_close"));
    });
    do_Tool_motorrendement(1, base, device);
    EXPECT_EQ(base.motorrendement_plus, before.motorrendement_plus);
    EXPECT_DOUBLE_EQ(base.nom_stroom, before.nom_stroom);
    EXPECT_DOUBLE_EQ(base.kW, before.kW);
}

// A power between two ratings of the shipped motor list becomes the next rating at or above it.
TEST_F(DriveSettings, MotorToolRoundsUpToTheListedRating)
{
    standard_motor(base, device, 7, 3);
    base.nom_stroom = 15;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_motorrendement_plus_al_form"), [](Form &form) {
        tick(form, "B_calculate");
        EXPECT_NEAR(services::typed_number(text(form, "E_kW")).value_or(0), 7.5, 0.0001);
        platform::click(form, QStringLiteral("B_cancel"));
    });
    do_Tool_motorrendement(1, base, device);
    EXPECT_DOUBLE_EQ(base.kW, 7) << "cancel keeps the record";
}

} // namespace
} // namespace velmo::dialogs
