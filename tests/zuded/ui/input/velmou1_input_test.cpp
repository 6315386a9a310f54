// The single-zuded window as the engineer uses it: what is typed and chosen in the controls,
// key by key, reaches the circuit records, and Calculate sizes what was entered.
#include "dialogs/device_favourites.h"
#include "model/data_model.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/field_descriptor.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/record_fields.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/ui/record_binding.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "services/language.h"
#include "services/ui/vqmlistbox_form.h"
#include "services/unit_conversion.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/velmou1_state.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSpinBox>

#include <cmath>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

class ZudedInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        set_metric(true);
        test::set_heating_feeder();
        window().zet_alles_u1();
    }
    void TearDown() override
    {
        set_metric(true);
        release_velmou1_form();
    }

    static void set_metric(bool metric)
    {
        services::GradenCF_is_C = metric;
        services::GradenCF_is_C = metric;
    }
    static Tvelmou1_form &window() { return velmou1_form(); }
    static model::DataModel &records() { return model::data_model(); }
    template <class T = QWidget>
    static T *control(const char *name)
    {
        return window().require<T>(QString::fromLatin1(name));
    }

    // Types `text` key by key into the control, over what it showed.
    static void type(const char *name, const QString &text)
    {
        QWidget *target = control(name);
        if (auto *box = qobject_cast<QComboBox *>(target))
            box->lineEdit()->selectAll();
        else if (auto *edit = qobject_cast<QLineEdit *>(target))
            edit->selectAll();
        else if (auto *spin = qobject_cast<QSpinBox *>(target))
            spin->selectAll();
        for (const QChar c : text)
            platform::press_key(target, c.unicode(), Qt::NoModifier, QString(c));
        leave(target);
    }
    // The focus leaves the control: the entry is finished.
    static void leave(QWidget *target)
    {
        QWidget *edit = target;
        if (auto *box = qobject_cast<QComboBox *>(target))
            edit = box->lineEdit();
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
    }
    static void choose(const char *name, int index)
    {
        auto *box = control<QComboBox>(name);
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }
    // Chooses type row `row` in the type box; the zuded data dialog that opens takes the usual
    // settings for what the type leaves open and is confirmed, or is cancelled.
    static void choose_type(int row, bool confirm = true)
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_velmogegevens_al_form"), [confirm](platform::Form &form) {
            if (confirm)
                platform::click(form, QStringLiteral("B_default_settings"));
            platform::click(form, confirm ? QStringLiteral("B_close") : QStringLiteral("B_cancel"));
        });
        choose("CbB_type_velmo", row);
        EXPECT_EQ(driver.pending(), 0);
    }
    static bool calculate()
    {
        test::ScriptedScope user;
        test::answer_calculation_notices(*user);
        return window().B_calculateClick();
    }
};

// What is typed reaches its record field in the record's unit; malformed texts follow the
// field's rule.
TEST_F(ZudedInput, TypedValuesReachTheRecords)
{
    const struct Case {
        const char *name;
        const char *control;
        const char *text;
        std::function<double()> field;
        double expected;
        bool metric = true;
    } cases[] = {
        {"power", "CbB_kw", "10", [] { return records().basis_geg_afgaand.kW; }, 10},
        {"power with decimal comma", "CbB_kw", "12,5", [] { return records().basis_geg_afgaand.kW; }, 12.5},
        {"cos phi", "E_cosinus", "0,85", [] { return records().basis_geg_afgaand.cosphi; }, 0.85},
        {"length in m", "CbB_velmo_lengte", "200", [] { return records().zlk_afgaand.lengte; }, 200},
        {"length in ft", "CbB_velmo_lengte", "100", [] { return records().zlk_afgaand.lengte; }, 100 / 3.2808, false},
        {"voltage", "CbB_secundaire_trafo_spanning", "230", [] { return double(records().basis_geg_afgaand.Unet); }, 230},
        {"ambient in C", "CbB_omg_temp", "35", [] { return double(records().zlk_afgaand.temp_amb); }, 35},
        {"ambient in F", "CbB_omg_temp", "95", [] { return double(records().zlk_afgaand.temp_amb); }, 35, false},
        {"depth in m", "CbB_grondvelmodiepte", "0,8", [] { return records().zlk_afgaand.grondvelmodiepte; }, 0.8},
        {"depth in ft", "CbB_grondvelmodiepte", "3", [] { return records().zlk_afgaand.grondvelmodiepte; }, 0.9144, false},
        {"soil resistance", "CbB_grondweerstand", "1,5", [] { return records().zlk_afgaand.grondweerstand_d; }, 1.5},
        {"maximum voltage drop", "CbB_maxspanningsverlies", "3", [] { return records().zlk_afgaand.dumax; }, 3},
        {"magnetic setting none", "CbB_fuse_magnetisch", "-", [] { return records().schakeling_afgaand.magnetische_instelling; }, 1000},
        {"magnetic setting", "CbB_fuse_magnetisch", "7,5", [] { return records().schakeling_afgaand.magnetische_instelling; }, 7.5},
        {"asymmetry", "E_asymmetrie", "40", [] { return double(records().basis_geg_afgaand.asymmetrie); }, 40},
        {"selectivity current", "E_selektiviteit_stroom", "250", [] { return records().basis_geg_voorbev.nom_stroom; }, 250},
        {"upstream magnetic", "CbB_fuse_magnetisch_voorbev", "12", [] { return records().schakeling_voorbev.magnetische_instelling; }, 12},
        {"side by side", "CbB_velmo_naast_elkaar", "3", [] { return double(records().zlk_afgaand.naast_elkaar); }, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        set_metric(c.metric);
        window().zet_alles_u1();
        type(c.control, QString::fromLatin1(c.text));
        EXPECT_NEAR(c.field(), c.expected, 1e-3);
        set_metric(true);
    }
}

// The ambient temperature box shows the stored temperature, not a coarse rounding of it, so
// that leaving the box keeps what the record holds (35 °C once showed " 40" and became 40).
// A nameplate efficiency the window holds (a list row handed it over; the window has no field
// for it) belongs to that motor: another class, speed or power drops it, and the motor is
// worked out from its class's table again.
TEST_F(ZudedInput, AnotherMotorDropsTheNameplateEfficiency)
{
    model::lijst1 &b = records().basis_geg_afgaand;
    records().schakeling_afgaand.circuit = 10;
    b.freq = 50;
    b.IE = 3;
    b.rpm = 1500;
    window().zet_alles_u1();
    const struct {
        const char *what;
        std::function<void()> change;
    } cases[] = {
        {"class", [] { choose("CbB_IE", 1); }},
        {"speed", [] { type("CbB_rpm", QStringLiteral("3000")); }},
        {"power", [] { type("CbB_kw", QStringLiteral("7.5")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        b.motorrendement_typeplaat = 84.7;
        c.change();
        EXPECT_EQ(b.motorrendement_typeplaat, 0);
    }
    // The voltage is no other motor: the nameplate stays.
    b.motorrendement_typeplaat = 84.7;
    type("CbB_secundaire_trafo_spanning", QStringLiteral("415"));
    EXPECT_DOUBLE_EQ(b.motorrendement_typeplaat, 84.7);
}

TEST_F(ZudedInput, AmbientTemperatureShowsAndKeepsItsValue)
{
    for (const double stored : {35.0, 45.0, 27.0}) {
        SCOPED_TRACE(stored);
        records().zlk_afgaand.temp_amb = stored;
        window().zet_alles_u1();
        auto *box = control<QComboBox>("CbB_omg_temp");
        EXPECT_EQ(box->currentText().trimmed(), QString::number(stored));
        leave(box);
        EXPECT_EQ(records().zlk_afgaand.temp_amb, stored);
    }
}

// The power box holds what was typed: its list of motor powers completes nothing.
TEST_F(ZudedInput, PowerBoxKeepsWhatIsTyped)
{
    type("CbB_kw", QStringLiteral("10"));
    EXPECT_EQ(control<QComboBox>("CbB_kw")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(records().basis_geg_afgaand.kW, 10);
}

// A text that is no number the field takes is refused where it is typed: when the entry ends,
// a message names the field, what was typed and what the field takes; the record keeps the
// value it had before the entry (numbers on the way, "1e3" of "1e308", are not kept) and the
// box shows it again. Sign, exponent and decimal comma are read, never dropped.
TEST_F(ZudedInput, MalformedEntriesAreRefused)
{
    const struct Case {
        const char *name;
        const char *control;
        const char *label;
        const char *text;
        std::function<double()> field;
    } cases[] = {
        {"length beyond any zuded", "CbB_velmo_lengte", "L_velmo_lengte1", "1e308", [] { return records().zlk_afgaand.lengte; }},
        {"negative length", "CbB_velmo_lengte", "L_velmo_lengte1", "-5", [] { return records().zlk_afgaand.lengte; }},
        {"length with a letter", "CbB_velmo_lengte", "L_velmo_lengte1", "1x2", [] { return records().zlk_afgaand.lengte; }},
        {"length with two commas", "CbB_velmo_lengte", "L_velmo_lengte1", "1,2,3", [] { return records().zlk_afgaand.lengte; }},
        {"power beyond any load", "CbB_kw", "L_vermogen1", "1e308", [] { return records().basis_geg_afgaand.kW; }},
        {"negative power", "CbB_kw", "L_vermogen1", "-5", [] { return records().basis_geg_afgaand.kW; }},
        {"power with its unit", "CbB_kw", "L_vermogen1", "3,68kW", [] { return records().basis_geg_afgaand.kW; }},
        {"cos phi with a letter", "E_cosinus", "L_cosinus1", "0,8x", [] { return records().basis_geg_afgaand.cosphi; }},
        {"cos phi above 1", "E_cosinus", "L_cosinus1", "1,5", [] { return records().basis_geg_afgaand.cosphi; }},
        {"negative cos phi", "E_cosinus", "L_cosinus1", "-0,8", [] { return records().basis_geg_afgaand.cosphi; }},
        {"voltage with decimals", "CbB_secundaire_trafo_spanning", "L_secundaire_trafo_spanning1", "400,5",
         [] { return double(records().basis_geg_afgaand.Unet); }},
        {"voltage below 1 V", "CbB_secundaire_trafo_spanning", "L_secundaire_trafo_spanning1", "0,5",
         [] { return double(records().basis_geg_afgaand.Unet); }},
        {"negative voltage", "CbB_secundaire_trafo_spanning", "L_secundaire_trafo_spanning1", "-400",
         [] { return double(records().basis_geg_afgaand.Unet); }},
        {"voltage beyond a whole number", "CbB_secundaire_trafo_spanning", "L_secundaire_trafo_spanning1", "4e9",
         [] { return double(records().basis_geg_afgaand.Unet); }},
        {"frequency with two points", "CbB_freq", "L_freq1", "6.0.", [] { return double(records().basis_geg_afgaand.freq); }},
        {"asymmetry above 100", "E_asymmetrie", "L_asymmetrie1", "150", [] { return double(records().basis_geg_afgaand.asymmetrie); }},
        {"harmonics above 100", "CbB_harmonischen", "L_harmonische1", "101", [] { return double(records().zlk_afgaand.harmonischen); }},
        {"panel temperature that is a word", "CbB_temp_panel", "L_temp_panel1", "warm",
         [] { return double(records().schakeling_afgaand.temp_panel); }},
        // A project holding it would no longer open.
        {"maximum core temperature beyond any zuded", "CbB_max_core_temp", "L_max_core_temp1", "20000",
         [] { return double(records().zlk_afgaand.temp_core_maxbedrijfstemp); }},
        {"side by side beyond what a project file holds", "CbB_velmo_naast_elkaar", "L_naast_elkaar", "100000001",
         [] { return double(records().zlk_afgaand.naast_elkaar); }},
        // The record keeps whole degrees: 90.5 would be stored as 91.
        {"maximum core temperature with a part of a degree", "CbB_max_core_temp", "L_max_core_temp1", "90,5",
         [] { return double(records().zlk_afgaand.temp_core_maxbedrijfstemp); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window().zet_alles_u1();
        const double before = c.field();
        QWidget *box = control(c.control);
        const auto shown = [box] {
            auto *combo = qobject_cast<QComboBox *>(box);
            return combo ? combo->currentText() : static_cast<QLineEdit *>(box)->text();
        };
        const QString shown_before = shown();
        const QString typed = QString::fromLatin1(c.text);
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("\"%1\" is not accepted").arg(typed));
        type(c.control, typed);
        user.verify_done();
        ASSERT_EQ(user->messages().size(), 1u);
        const platform::MessageRequest &refusal = user->messages().front();
        // The field by the name its label gives it, and what it takes.
        QString name = control<QLabel>(c.label)->text().remove(QLatin1Char('&')).simplified();
        while (name.endsWith(QLatin1Char(':')))
            name.chop(1);
        EXPECT_TRUE(refusal.line1.startsWith(name.trimmed() + QLatin1Char(':'))) << refusal.line1.toStdString();
        EXPECT_TRUE(refusal.line2.contains(QStringLiteral("The field takes"))) << refusal.line2.toStdString();
        EXPECT_EQ(c.field(), before);
        EXPECT_EQ(shown(), shown_before);
    }

    // What the fields take is read as typed: the sign, the exponent and the decimal comma.
    const struct Accepted {
        const char *control;
        const char *text;
        std::function<double()> field;
        double expected;
    } accepted[] = {
        {"CbB_velmo_lengte", "1e3", [] { return records().zlk_afgaand.lengte; }, 1000},
        {"CbB_velmo_lengte", "2,5E+1", [] { return records().zlk_afgaand.lengte; }, 25},
        {"CbB_kw", "+3,68", [] { return records().basis_geg_afgaand.kW; }, 3.68},
        {"E_cosinus", "8e-1", [] { return records().basis_geg_afgaand.cosphi; }, 0.8},
        {"CbB_secundaire_trafo_spanning", "4e2", [] { return double(records().basis_geg_afgaand.Unet); }, 400},
        {"CbB_omg_temp", "-5", [] { return double(records().zlk_afgaand.temp_amb); }, -5},
    };
    for (const Accepted &a : accepted) {
        SCOPED_TRACE(a.text);
        test::ScriptedScope user;
        type(a.control, QString::fromLatin1(a.text));
        EXPECT_DOUBLE_EQ(a.field(), a.expected);
    }
}

// A Calculate with an entry that is refused calculates nothing: the refusal comes first.
TEST_F(ZudedInput, CalculateStopsAtARefusedEntry)
{
    const double length = records().zlk_afgaand.lengte;
    auto *box = control<QComboBox>("CbB_velmo_lengte");
    box->lineEdit()->selectAll();
    for (const QChar c : QStringLiteral("-5"))
        platform::press_key(box, c.unicode(), Qt::NoModifier, QString(c));
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("\"-5\" is not accepted"));
    EXPECT_FALSE(window().B_calculateClick());
    EXPECT_EQ(records().zlk_afgaand.lengte, length);
}

// Choices: phases and AC/DC with the neutral they imply, touch safety, earth leakage, speed
// corrected to the frequency, parallel devices at least 1, the size bounds kept in order.
TEST_F(ZudedInput, ChoicesWriteTheirFields)
{
    model::lijst1 &b = records().basis_geg_afgaand;
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("number of phases has changed"));
        choose("CbB_aantalfasen", 0);
    }
    EXPECT_FALSE(b.fasen_is_3);
    EXPECT_TRUE(b.acdc_is_ac);
    EXPECT_EQ(records().zlk_afgaand.nul, 1);

    choose("CbB_met_aardlek", 1);
    EXPECT_TRUE(records().schakeling_afgaand.aardlek);

    records().schakeling_afgaand.circuit = 10;
    b.freq = 60;
    window().zet_alles_u1();
    type("CbB_rpm", QStringLiteral("1500"));
    EXPECT_EQ(b.rpm, 1800) << "60 Hz has no 1500 rev/min";
    b.freq = 50;
    window().zet_alles_u1();
    type("CbB_rpm", QStringLiteral("300"));
    EXPECT_EQ(b.rpm, 300);

    type("SPIN_veiligheid_parallel_ingesteld_door_gebruiker", QStringLiteral("2"));
    EXPECT_EQ(records().schakeling_afgaand.fuse_parallel_ingesteld_door_gebruiker, 2);
    type("SPIN_veiligheid_parallel_ingesteld_door_gebruiker", QStringLiteral("0"));
    EXPECT_EQ(records().schakeling_afgaand.fuse_parallel_ingesteld_door_gebruiker, 1);

    model::lijst2 &k = records().zlk_afgaand;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("cross section"));
    choose("CbB_minvelmodoorsnedenr", 10);
    choose("CbB_maxvelmodoorsnedenr", 4);
    EXPECT_LT(k.doorsnedemin_gekozen, k.doorsnedemax_gekozen);
    EXPECT_EQ(control<QComboBox>("CbB_minvelmodoorsnedenr")->currentIndex(), k.doorsnedemin_gekozen - 1);
}

// A type chosen from a list takes that type's row and serial number; the zuded before the
// choice is kept for the back button.
TEST_F(ZudedInput, TypeChoicesTakeTheChosenType)
{
    model::lijst2 &k = records().zlk_afgaand;
    const int old_row = k.velmotype_volgnr;
    const int row = old_row == 20 ? 21 : 20;
    choose_type(row);
    EXPECT_EQ(k.velmotype_volgnr, row);
    EXPECT_EQ(k.velmotype_serienr, model::velmotypen()[row].serienr);
    EXPECT_EQ(records().zlk_afgaand_vorig.velmotype_volgnr, old_row);
    EXPECT_EQ(control<QComboBox>("CbB_type_velmo")->currentIndex(), row);

    model::lijst5 &s = records().schakeling_afgaand;
    const int device_row = s.veiligheidtype_volgnr == 3 ? 4 : 3;
    {
        // A user characteristic is taken from its row once the user selects it.
        test::ScriptedScope user;
        user->answer_message(1, QStringLiteral("a fuse protects the zuded worse"));
        user->answer_message(1, QStringLiteral("self specified characteristic"));
        choose("CbB_type_veiligheid", device_row);
    }
    EXPECT_EQ(s.veiligheidtype_volgnr, device_row);
    EXPECT_EQ(s.veiligheidtype_serienr, model::veiligheidtypen()[device_row].serienr);

    // A D-curve breaker brings its own instantaneous band (10 to 20 In), not the record's.
    int d_row = 0;
    for (int row = 1; row <= model::veiligheidtypen_aantal && d_row == 0; ++row)
        if (model::veiligheidtypen()[row].magnetisch == 15)
            d_row = row;
    ASSERT_NE(d_row, 0) << "the shipped list has a D-curve breaker";
    s.magnetische_instelling = 10;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_veiligheidgegevens_al_form"), [](platform::Form &form) { platform::click(form, QStringLiteral("B_close")); });
    choose("CbB_type_veiligheid", d_row);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(s.veiligheidtype_volgnr, d_row);
    EXPECT_DOUBLE_EQ(s.magnetische_instelling, 15);
    EXPECT_EQ(s.automaat_tolerantie_magnetisch, model::veiligheidtypen()[d_row].magnetisch_tolerantie);
}

// The zuded data dialog's temperature line shows the limits the zuded is sized with, not a
// rounding to tens: the shipped PP type runs at 105 °C (it showed 100), the silicone fire
// retaining one short-circuits up to 205 °C (it showed 200).
TEST_F(ZudedInput, DataDialogShowsTheTypesOwnTemperatures)
{
    const struct {
        const char *insulation;
        int serial;
        const char *operating;
        const char *short_circuit;
    } cases[] = {{"PP", 14981, "105 °C", "/ 150 °C"}, {"SILICON", 148, "90 °C", "/ 205 °C"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.insulation);
        int row = 0;
        for (int r = 9; r <= model::velmotypen_aantal && row == 0; ++r)
            if (model::velmotypen()[r].serienr == c.serial)
                row = r;
        ASSERT_NE(row, 0) << "the shipped list has the type";
        ASSERT_EQ(model::velmotypen()[row].isolatie_materiaal[0].text(), QString::fromLatin1(c.insulation));
        platform::ModalDriver driver;
        QString shown;
        driver.expect(QStringLiteral("Edit_velmogegevens_al_form"), [&shown](platform::Form &form) {
            shown = form.require<QLabel>(QStringLiteral("L_maxtemps2"))->text();
            platform::click(form, QStringLiteral("B_default_settings"));
            platform::click(form, QStringLiteral("B_close"));
        });
        choose("CbB_type_velmo", row);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.operating))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QString::fromUtf8(c.short_circuit))) << shown.toStdString();
        EXPECT_EQ(records().zlk_afgaand.velmotype_volgnr, row);
        EXPECT_EQ(records().zlk_afgaand.temp_core_maxbedrijfstemp, model::velmotypen()[row].velmomaxbedrijfstemp);
    }
}

// What the zuded data dialog shows is what the zuded takes on OK: a type whose screen is a fixed
// size makes the user choose that size and material, and the zuded gets them (it kept size 11
// and the material it had); a superconducting zuded has no fire retention, also after "Standard
// settings" on a fire-retaining type (the box showed E90, the zuded took none).
TEST_F(ZudedInput, DataDialogBoxesAreWhatTheZudedTakes)
{
    const auto row_of = [](int serial) {
        for (int r = 9; r <= model::velmotypen_aantal; ++r)
            if (model::velmotypen()[r].serienr == serial)
                return r;
        return 0;
    };
    model::lijst2 &k = records().zlk_afgaand;

    const int screened = row_of(140);  // Cu XLPE screened multi-core
    ASSERT_NE(screened, 0);
    model::velmotype &type = model::velmotypen()[screened];
    const model::velmotype kept = type;
    type.afscherming_aanwezig = 40;
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_velmogegevens_al_form"), [](platform::Form &form) {
            platform::click(form, QStringLiteral("B_default_settings"));
            const std::pair<const char *, int> chosen[] = {{"CbB_afgeschermdvastedoorsnede", 15},
                                                           {"CbB_afgeschermdvastedoorsnedemateriaal", 2}};
            for (const auto &[name, index] : chosen) {
                auto *box = form.require<QComboBox>(QString::fromLatin1(name));
                EXPECT_TRUE(box->isVisibleTo(&form)) << name;
                box->setCurrentIndex(index);
                Q_EMIT box->activated(index);
            }
            platform::click(form, QStringLiteral("B_close"));
        });
        choose("CbB_type_velmo", screened);
        EXPECT_EQ(driver.pending(), 0);
    }
    type = kept;
    EXPECT_EQ(k.velmotype_volgnr, screened);
    EXPECT_EQ(k.afgeschermd, 40);
    EXPECT_EQ(k.afgeschermdvastedoorsnedenr, 16);
    EXPECT_EQ(k.afgeschermdvastedoorsnedemateriaal, QStringLiteral("Al"));

    const int fire_retaining = row_of(148);  // Cu FE180 90 min multi-core
    ASSERT_NE(fire_retaining, 0);
    k.supergeleidend.is_supergeleidend = true;
    platform::ModalDriver driver;
    int shown = -1;
    driver.expect(QStringLiteral("Edit_velmogegevens_al_form"), [&shown](platform::Form &form) {
        platform::click(form, QStringLiteral("B_default_settings"));
        shown = form.require<QComboBox>(QStringLiteral("CbB_is_fb"))->currentIndex();
        platform::click(form, QStringLiteral("B_close"));
    });
    choose("CbB_type_velmo", fire_retaining);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(k.velmotype_volgnr, fire_retaining);
    EXPECT_EQ(shown, 1) << "no fire retention";
    EXPECT_EQ(k.is_fb, 0);
}

// Ticking Milliken asks for Ks with the present factor filled in: a factor of the offered list,
// 0.435, is shown and kept as it is (it showed 0.43, which OK then stored).
TEST_F(ZudedInput, MillikenQueryKeepsThePresentFactor)
{
    model::program_state().advanced_version_advancedmode = 2;
    model::lijst2 &k = records().zlk_afgaand;
    k.doorsnedemax_gekozen = model::doorsnedenr_voor_milliken(k.is_awg);
    k.millikencompensatie = false;
    k.millikencompensatie_Ks = 0.435;
    window().zet_alles_u1();
    test::ScriptedScope user;
    user->answer_values(std::nullopt, QStringLiteral("Milliken"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("CB_millikencompensatie")));
    user.verify_done();
    ASSERT_EQ(user->value_queries().size(), 1u);
    EXPECT_EQ(user->value_queries()[0].rows[1].text.trimmed(), QStringLiteral("0.435"));
    EXPECT_TRUE(k.millikencompensatie);
    EXPECT_DOUBLE_EQ(k.millikencompensatie_Ks, 0.435);
}

// A device type whose data dialog is cancelled: the record and the list keep the type they had.
TEST_F(ZudedInput, ACancelledDeviceTypeKeepsTheOldTypeInRecordAndList)
{
    model::lijst5 &s = records().schakeling_afgaand;
    window().zet_alles_u1();
    const int before = s.veiligheidtype_volgnr;
    int other = 0;
    for (int row = 9; row <= model::veiligheidtypen_aantal && other == 0; ++row)
        if (row != before && model::veiligheidtypen()[row].magnetisch == 15)
            other = row;
    ASSERT_NE(other, 0);
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_veiligheidgegevens_al_form"), [](platform::Form &form) { platform::click(form, QStringLiteral("B_cancel")); });
    choose("CbB_type_veiligheid", other);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(s.veiligheidtype_volgnr, before);
    EXPECT_EQ(control<QComboBox>("CbB_type_veiligheid")->currentIndex(), before);
}

// The frequency's notices come once the entry is finished: none within the usual range, the
// breaker notice outside it, the skin-effect notice above it as well.
TEST_F(ZudedInput, FrequencyNoticesWhenTheEntryIsFinished)
{
    const struct {
        const char *text;
        bool skin, breaker;
    } cases[] = {{"60", false, false}, {"16", false, true}, {"400", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        model::zet_getoond(model::NoticeFlag::getoond_hogerefreq_en_skineffekt, 0);
        model::zet_getoond(model::NoticeFlag::getoond_anderefreq_wijzigtautomaat_karakteristiek1, 0);
        test::ScriptedScope user;
        if (c.skin)
            user->answer_message(platform::ResultFirst, QStringLiteral("skin effect increases"));
        if (c.breaker)
            user->answer_message(platform::ResultFirst, QStringLiteral("special made for ") + QString::fromLatin1(c.text) + QStringLiteral(" Hz"));
        type("CbB_freq", QString::fromLatin1(c.text));
        EXPECT_EQ(records().basis_geg_afgaand.freq, QString::fromLatin1(c.text).toInt());
    }
}

// In Belgium touch safety other than "yes" is warned about; "weer op ja zetten" puts it back.
TEST_F(ZudedInput, TouchSafetyWarningInBelgium)
{
    services::land = 11;
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("AREI art. 4.2.3.4"));
    choose("CbB_aanraakveilig", 2);
    EXPECT_EQ(records().basis_geg_afgaand.aanraak_veilig, 1);
}

// A construction of the user's own brings its cores and screen when it is chosen, and a refill
// that only shows raises no correction.
TEST_F(ZudedInput, OwnConstructionBringsItsCores)
{
    model::velmotype &own = model::velmotypen()[1];
    own.afscherming_aanwezig = 0;
    own.nul_aanwezig = 0;
    own.aarde_aanwezig = 1;
    own.enkeladerig = 1;
    own.functiebehoud = 0;
    {
        test::ScriptedScope user;
        user->answer_message(1, QStringLiteral("self specified zuded constructions"));
        choose("CbB_type_velmo", 1);
    }
    const model::lijst2 &k = records().zlk_afgaand;
    EXPECT_EQ(k.velmotype_volgnr, 1);
    EXPECT_EQ(k.nul, 0);
    EXPECT_EQ(k.aarde, 1);
    EXPECT_TRUE(k.een_aderig);
    own.nul_aanwezig = 1;  // the table changed under the record: only the refill before a run corrects
    window().zet_alles_u1();
    EXPECT_EQ(k.nul, 0);
}

// A refill from the records is no input: it changes no record and stores no undo step.
TEST_F(ZudedInput, ProgramRefillChangesNoRecord)
{
    // Settings the fast level hides: only the refill before a calculation resets them.
    model::program_state().advanced_version_advancedmode = 1;
    records().basis_geg_afgaand.freq = 60;
    records().zlk_afgaand.dubbele_legwijze = true;
    const model::lijst1 base = records().basis_geg_afgaand;
    const model::lijst2 zuded = records().zlk_afgaand;
    const model::lijst5 device = records().schakeling_afgaand;
    const int undo_steps = records().undo_u1_aantal;
    const bool calculated = u1_is_berekend;
    window().zet_alles_u1();
    window().binder().fill_all();
    EXPECT_TRUE(model::differing_fields(model::describe<model::lijst1>(), &base, &records().basis_geg_afgaand).isEmpty());
    EXPECT_TRUE(model::differing_fields(model::describe<model::lijst2>(), &zuded, &records().zlk_afgaand).isEmpty());
    EXPECT_TRUE(model::differing_fields(model::describe<model::lijst5>(), &device, &records().schakeling_afgaand).isEmpty());
    EXPECT_EQ(records().undo_u1_aantal, undo_steps);
    EXPECT_EQ(u1_is_berekend, calculated);

    window().zet_alles_u1_met_standaardwaarden();
    EXPECT_EQ(records().basis_geg_afgaand.freq, 50);
    EXPECT_FALSE(records().zlk_afgaand.dubbele_legwijze);

    // One typed key: one undo step and the results are stale.
    type("CbB_velmo_lengte", QStringLiteral("6"));
    EXPECT_EQ(records().undo_u1_aantal, std::min(undo_steps + 1, 29));
    EXPECT_FALSE(u1_is_berekend);
}

} // namespace
} // namespace velmo::zuded

namespace velmo::zuded {
namespace {

// A calculated result field as a number.
double result_number(const char *name)
{
    return velmou1_form().require<QLineEdit>(QString::fromLatin1(name))->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}
QString result_text(const char *name) { return velmou1_form().require<QLineEdit>(QString::fromLatin1(name))->text().trimmed(); }

// The heating feeder with 100 kW typed instead of 50 takes 100000 / (√3 × 400 × 0.99) = 145.8 A:
// a 160 A gG fuse. A fuse has no thermal setting, so the zuded must carry
// I2 / 1.45 = 1.6 × 160 / 1.45 = 176.6 A: 50 mm² Cu/XLPE on a tray (IEC 60364-5-52 Table B.52.5,
// method C, three loaded conductors: 35 mm² 148 A, 50 mm² 180 A), also when the user chose
// "thermal yes" (a note, and the choice goes back to "no"). The calculation reads the fuse's I2
// from its characteristic at one hour, which for 160 A lies above 1.6 × In, so it may choose a
// size above the hand calculation's, never below.
TEST_F(ZudedInput, CalculateSizesWhatWasTyped)
{
    const struct {
        int thermal_item;
        const char *notice;
    } cases[] = {{0, nullptr}, {1, "thermal is set to 'yes'"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.thermal_item);
        choose("CbB_thermisch_instelbaar", c.thermal_item);
        type("CbB_kw", QStringLiteral("100"));
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("are set correctly"));
        user->answer_message(platform::ResultFirst, QStringLiteral("limiting function of an upstreams"));
        if (c.notice)
            user->answer_message(platform::ResultFirst, QString::fromLatin1(c.notice));
        ASSERT_TRUE(window().B_calculateClick());
        EXPECT_EQ(records().schakeling_afgaand.th_bev, 0);
        EXPECT_NEAR(records().basis_geg_afgaand.nom_stroom, 145.8, 0.1);
        EXPECT_EQ(result_text("E_zekeringsterkte"), QStringLiteral("160"));
        const QString section = result_text("E_doorsnede");
        const int size = section.mid(section.indexOf(QLatin1Char('x')) + 1).toInt();
        EXPECT_GE(size, 50) << section.toStdString();
        EXPECT_EQ(control<QComboBox>("CbB_kw")->currentText().trimmed(), QStringLiteral("100"));
    }
}

// At 50 kW the drop over 50 m is 2.1 %; typed 100 m (16 mm² stays within 5 %) it is twice
// that: the same current over twice the conductor.
TEST_F(ZudedInput, VoltageDropFollowsTheTypedLength)
{
    ASSERT_TRUE(calculate());
    const double drop_50 = result_number("E_resultaat_du_velmo");
    EXPECT_NEAR(drop_50, 2.1, 0.1);
    type("CbB_velmo_lengte", QStringLiteral("100"));
    ASSERT_TRUE(calculate());
    EXPECT_EQ(result_text("E_doorsnede"), QStringLiteral("5x16"));
    EXPECT_NEAR(result_number("E_resultaat_du_velmo") / drop_50, 2, 0.06);
}

// Over-dimensioning asks before the run; "Nee, corrigeren" sets it back to 0.
TEST_F(ZudedInput, OverDimensioningIsConfirmed)
{
    records().zlk_afgaand.overdimensionering = 10;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("overdimensioned with 10 %"));
    test::answer_calculation_notices(*user);
    EXPECT_TRUE(window().B_calculateClick());
    EXPECT_EQ(records().zlk_afgaand.overdimensionering, 0);
    EXPECT_TRUE(u1_is_berekend);
}

// The longest zuded of the calculated size: at the length found it still passes with 16 mm²,
// a few metres longer it does not; the next Calculate shows the entered 50 m again.
TEST_F(ZudedInput, MaximumLengthSearch)
{
    ASSERT_TRUE(calculate());
    {
        test::ScriptedScope user;
        // Its two calculations are one run: their notices come once.
        user->answer_message(platform::ResultFirst, QStringLiteral("searches for the maximum zuded length"));
        test::answer_calculation_notices(*user);
        window().B_naar_max_afstandClick();
    }
    const double found = control<QComboBox>("CbB_velmo_lengte")->currentText().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    EXPECT_GT(found, 50);
    EXPECT_EQ(records().zlk_afgaand.lengte, 50) << "the search keeps the entered length";
    EXPECT_EQ(records().zlk_afgaand.max_afstand, -1);

    ASSERT_TRUE(calculate());
    EXPECT_EQ(control<QComboBox>("CbB_velmo_lengte")->currentText().trimmed(), QStringLiteral("50"));

    type("CbB_velmo_lengte", QString::number(found));
    ASSERT_TRUE(calculate());
    EXPECT_EQ(result_text("E_doorsnede"), QStringLiteral("5x16")) << "at " << found << " m";
    type("CbB_velmo_lengte", QString::number(found + 5));
    ASSERT_TRUE(calculate());
    EXPECT_NE(result_text("E_doorsnede"), QStringLiteral("5x16")) << "at " << found + 5 << " m";
}

// A generator in kW is not calculated with the transformer module coupled: the refusal leaves
// the window not calculated with its buttons on again. The maximum length needs a result first.
TEST_F(ZudedInput, RefusedCalculationsLeaveTheWindowNotCalculated)
{
    records().schakeling_afgaand.circuit = 62;
    model::program_state().trafomodule_verbonden_afgaand = true;
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("also the transformer is coupled"));
        user->answer_message(platform::ResultFirst, QStringLiteral("generator zuded here together with the transformer"));
        EXPECT_FALSE(window().B_calculateClick());
    }
    model::program_state().trafomodule_verbonden_afgaand = false;
    EXPECT_FALSE(u1_is_berekend);
    EXPECT_TRUE(control("B_calculate")->isEnabled());
    EXPECT_FALSE(control("B_print")->isEnabled());

    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("must first be calculated"));
    const double length = records().zlk_afgaand.lengte;
    window().B_naar_max_afstandClick();
    EXPECT_EQ(records().zlk_afgaand.lengte, length);
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_velmomoetberekendzijn_alvoor_naarmaxlengte), 1);
}

// The type chosen in the window reaches the sizing through the zuded data dialog. At 58 kW the
// feeder draws 84.6 A behind a 100 A gG fuse, whose I2 / 1.45 = 160 / 1.45 = 110.3 A the zuded
// must carry: 25 mm² XLPE on the tray carries 119 A in copper (16 mm² 96 A is too little), in
// aluminium the cells of IEC 60364-5-52 Table B.52.5 (method C), so aluminium takes 35 mm²
// (112 A; 25 mm² 90 A is too little). Cancel in the dialog leaves the zuded and the type box as
// they were.
TEST_F(ZudedInput, ChosenTypeIsTheOneSized)
{
    model::lijst2 &k = records().zlk_afgaand;
    const int copper = k.velmotype_volgnr;
    const model::velmotype &cu = model::velmotypen()[copper];
    int aluminium = 0;
    for (int row = model::user_type_count + 1; row <= model::velmotypen_aantal && aluminium == 0; ++row) {
        const model::velmotype &t = model::velmotypen()[row];
        if (QString(t.kern_materiaal).trimmed().toUpper() == QStringLiteral("AL") && t.toepassing == cu.toepassing &&
            QString(t.isolatie_materiaal[1]) == QString(cu.isolatie_materiaal[1]) && t.velmomaxbedrijfstemp == cu.velmomaxbedrijfstemp &&
            t.enkeladerig != 1 && !QString(t.omschr[1]).startsWith(QLatin1Char(';')))
            aluminium = row;
    }
    ASSERT_GT(aluminium, 0) << "an aluminium type like the copper one";

    records().basis_geg_afgaand.kW = 58;
    const model::lijst2 before = k;
    choose_type(aluminium, false);
    EXPECT_TRUE(model::differing_fields(model::describe<model::lijst2>(), &before, &k).isEmpty());
    EXPECT_EQ(control<QComboBox>("CbB_type_velmo")->currentIndex(), copper);

    const struct {
        int row;
        const char *size;
        double capacity;
    } cases[] = {{copper, "5x25", 119}, {aluminium, "5x35", 112}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        choose_type(c.row);
        EXPECT_EQ(k.velmotype_volgnr, c.row);
        ASSERT_TRUE(calculate());
        EXPECT_EQ(result_text("E_doorsnede"), QString::fromLatin1(c.size));
        EXPECT_NEAR(k.iz_velmo_tabelA52_config_en_legfaktoren, c.capacity, 0.01);
    }
}

// An adjustable breaker chosen in the type box opens the device data dialog; the magnetic
// setting typed there is what Calculate sizes with (the rating from the load, the tripping
// current from the setting), and a Cancel leaves the device as it was.
TEST_F(ZudedInput, AdjustableBreakerSettingReachesTheCalculation)
{
    model::lijst5 &s = records().schakeling_afgaand;
    int row = 0;
    for (int r = 1; r <= model::veiligheidtypen_aantal && row == 0; ++r)
        if (model::veiligheidtypen()[r].serienr == 240)
            row = r;
    ASSERT_NE(row, 0) << "the shipped list has an adjustable breaker";
    model::zet_getoond(model::NoticeFlag::getoond_magnetischeinstelling_default_hangtafvanstroom, 1);

    const model::lijst5 before = s;
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_veiligheidgegevens_al_form"), [](platform::Form &form) {
            form.require<QComboBox>(QStringLiteral("CbB_fuse_magnetisch"))->setEditText(QStringLiteral("3"));
            platform::click(form, QStringLiteral("B_cancel"));
        });
        choose("CbB_type_veiligheid", row);
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_TRUE(model::differing_fields(model::describe<model::lijst5>(), &before, &s).isEmpty());

    // A fault just behind the breaker, at the New's 25 kA, trips it magnetically at either
    // setting, so its let-through there is held to k²S² (IEC 60364-4-43 434.5.2): without a
    // published let-through it is bounded as Ik² over half a cycle, 25 000² × 0.01 = 6.25e6 A²s,
    // above 16 mm²'s 143² × 16² = 5.2e6 A²s (XLPE copper, Table 43A), within 25 mm²'s 12.8e6.
    // That holds too at 10 In, where the breaker's delayed part clears the far-end fault after
    // 0.1 s: a higher setting never leaves the zuded's start less protected.
    const struct {
        const char *setting;
        double magnetic;
        const char *size;
    } cases[] = {{"10", 10, "5x25"}, {"5,5", 5.5, "5x25"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_veiligheidgegevens_al_form"), [&c](platform::Form &form) {
            auto *instantaneous = form.require<QComboBox>(QStringLiteral("CbB_instantaneous"));
            instantaneous->setCurrentIndex(1);
            Q_EMIT instantaneous->activated(1);
            form.require<QComboBox>(QStringLiteral("CbB_fuse_magnetisch"))->setEditText(QString::fromLatin1(c.setting));
            platform::click(form, QStringLiteral("B_close"));
        });
        control<QComboBox>("CbB_type_veiligheid")->setCurrentIndex(0);
        choose("CbB_type_veiligheid", row);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(s.veiligheidtype_serienr, 240);
        EXPECT_DOUBLE_EQ(s.magnetische_instelling, c.magnetic);
        {
            // The breaker's own thermal release is on: no question about it.
            test::ScriptedScope user;
            user->answer_message(platform::ResultFirst, QStringLiteral("are set correctly"));
            user->answer_message(platform::ResultFirst, QStringLiteral("limiting function of an upstreams"));
            ASSERT_TRUE(window().B_calculateClick());
        }
        EXPECT_DOUBLE_EQ(s.magnetische_instelling, c.magnetic);
        // 72 A of heating: the next breaker size up and the section that carries it.
        EXPECT_EQ(result_text("E_zekeringsterkte"), QStringLiteral("80"));
        EXPECT_EQ(result_text("E_doorsnede"), QString::fromLatin1(c.size));
        EXPECT_GE(s.I2_div_145, records().basis_geg_afgaand.nom_stroom);
        // The current that trips within the required time: the upper edge of the magnetic band
        // where the far-end fault (at θe) reaches it, as it does at 5.5 In; at 10 In it does not,
        // and the breaker's time-delayed part clears it at a smaller current.
        const double edge = s.zekering * c.magnetic * (1 + s.automaat_tolerantie_magnetisch / 100.0);
        if (c.magnetic < 6) {
            ASSERT_GE(records().basis_geg_afgaand.kortsluitstroom_min, edge);
        }
        if (records().basis_geg_afgaand.kortsluitstroom_min >= edge) {
            EXPECT_NEAR(s.Ikafschakel, edge, 0.01);
        } else {
            EXPECT_LT(s.Ikafschakel, edge);
        }
    }
}

// The favourite picture shows from the fast display level once a type is starred, and opens
// the favourites: the starred type chosen there goes through the device data dialog.
TEST_F(ZudedInput, FavouritePictureOpensTheFavourites)
{
    model::lijst5 &s = records().schakeling_afgaand;
    int row = 0;
    for (int r = 1; r <= model::veiligheidtypen_aantal && row == 0; ++r)
        if (model::veiligheidtypen()[r].serienr == 201)
            row = r;
    ASSERT_NE(row, 0) << "the shipped list has a C breaker";
    model::program_state().advanced_version_advancedmode = 1;
    window().zet_veiligheid_controls_u1();
    EXPECT_FALSE(control("IMG_is_favoriet_veiligheid")->isVisibleTo(&window()));
    ASSERT_NE(dialogs::device_favo::toggle_favourite(row, 0), 0);
    window().zet_veiligheid_controls_u1();
    QWidget *star = control("IMG_is_favoriet_veiligheid");
    ASSERT_TRUE(star->isVisibleTo(&window()));

    platform::ModalDriver driver;
    driver.expect(QStringLiteral("vqmlistbox_form"), [](platform::Form &form) {
        auto &picker = static_cast<services::Tvqmlistbox_form &>(form);
        ASSERT_EQ(picker.list()->count(), 1);
        picker.list()->setCurrentRow(0);
        platform::click(form, QStringLiteral("B_close"));
    });
    driver.expect(QStringLiteral("Edit_veiligheidgegevens_al_form"), [](platform::Form &form) { platform::click(form, QStringLiteral("B_close")); });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), star->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), star->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(star, &press);
    QCoreApplication::sendEvent(star, &release);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(s.veiligheidtype_serienr, 201);
    EXPECT_DOUBLE_EQ(s.magnetische_instelling, 7.5);
}

} // namespace
} // namespace velmo::zuded

namespace velmo::zuded {
namespace {

// The supply button opens the supply-strength dialog after its one-time word, and the window
// keeps what the dialog ended with; Calculate then sizes on it. The earthing box opens the
// earthing dialog with the system chosen.
TEST_F(ZudedInput, SupplyButtonAndEarthingBoxOpenTheirDialogs)
{
    model::lijst1 &b = records().basis_geg_afgaand;
    b.keuze_kortsluitvermogen_voeding = 1;
    window().zet_alles_u1();
    ASSERT_TRUE(calculate());
    const double end_current_before = b.kortsluitstroom_max;
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("short circuit strength of your supply point"));
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_voedingskracht_al_form"), [](platform::Form &form) {
            for (const auto &[name, text] : {std::pair{"E_kortsluitvermogen_voeding_max_envoedingsdaling", "6"},
                                             std::pair{"E_kortsluitvermogen_voeding_min", "3"}}) {
                auto *edit = form.require<QLineEdit>(QString::fromLatin1(name));
                edit->setText(QString::fromLatin1(text));
                Q_EMIT edit->textEdited(edit->text());
                Q_EMIT edit->editingFinished();
            }
            platform::click(form, QStringLiteral("B_close"));
        });
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_instellen_voedingskracht")));
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_DOUBLE_EQ(b.kortsluitvermogen_voeding_max, 6);
    EXPECT_DOUBLE_EQ(b.kortsluitvermogen_voeding_min, 3);
    EXPECT_FALSE(u1_is_berekend);
    ASSERT_TRUE(calculate());
    EXPECT_LE(b.kortsluitstroom_max, 6000 * 1.05) << "the cable end (A) sees at most the supply's 6 kA";
    EXPECT_LT(b.kortsluitstroom_max, end_current_before) << "a weaker supply than the New's";

    // Once told, the button opens the dialog at once; Cancel keeps the supply.
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_voedingskracht_al_form"),
                      [](platform::Form &form) { platform::click(form, QStringLiteral("B_cancel")); });
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_instellen_voedingskracht")));
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_DOUBLE_EQ(b.kortsluitvermogen_voeding_max, 6);

    // TT in the earthing box: the dialog opens on TT and the record keeps it.
    {
        test::ScriptedScope user;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_spanningsstelsel_al_form"), [](platform::Form &form) {
            EXPECT_EQ(form.require<platform::RadioGroup>(QStringLiteral("RG_spanningsstelsel"))->item_index(), 1);
            platform::click(form, QStringLiteral("B_close"));
        });
        choose("CbB_stroomstelsel", 1);
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_TRUE(model::is_TT(b));
    EXPECT_EQ(control<QComboBox>("CbB_stroomstelsel")->currentText(), QStringLiteral(" TT"));
}

} // namespace
} // namespace velmo::zuded
