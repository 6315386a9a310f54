// The option boxes and small fields of the single-zuded window driven as a user would: what
// each writes, what it refuses, and Calculate sizing with it.
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/veiligheidtype_lookup.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/unit_conversion.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/velmou1_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QCoreApplication>
#include <functional>
#include <QFocusEvent>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using platform::Form;

class OptionBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        services::GradenCF_is_C = true;
        test::set_heating_feeder();
        // No national installation standard: the window offers every option.
        model::lijst2 &k = model::data_model().zlk_afgaand;
        k.is_AREI = k.is_BS7671 = k.is_IEC60364 = k.is_NEN1010 = k.is_NFC15100 = k.is_OVE8101 = k.is_VDE0100 = k.is_NEC = false;
        window().zet_alles_u1_met_standaardwaarden();
    }
    void TearDown() override
    {
        services::GradenCF_is_C = true;
        release_velmou1_form();
    }
    static Tvelmou1_form &window() { return velmou1_form(); }
    static QCheckBox *box(const char *name) { return window().require<QCheckBox>(QString::fromLatin1(name)); }
    static QComboBox *list(const char *name) { return window().require<QComboBox>(QString::fromLatin1(name)); }
    // The list's items are right-aligned numbers: found by their trimmed text.
    static int find_item(const char *name, const QString &text)
    {
        for (int i = 0; i < list(name)->count(); ++i)
            if (list(name)->itemText(i).trimmed() == text)
                return i;
        return -1;
    }
    static void pick(const char *name, int index)
    {
        QComboBox *l = list(name);
        l->setCurrentIndex(index);
        Q_EMIT l->activated(index);
    }
    // Types `text` key by key over what the control showed, then the focus leaves it.
    static void type_into(QWidget *target, const QString &text)
    {
        QWidget *edit = target;
        if (auto *box = qobject_cast<QComboBox *>(target))
            edit = box->lineEdit();
        if (auto *line = qobject_cast<QLineEdit *>(edit))
            line->selectAll();
        for (const QChar c : text)
            platform::press_key(target, c.unicode(), Qt::NoModifier, QString(c));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
    }
    static void type(const char *name, const QString &text) { type_into(list(name), text); }
    bool calculate()
    {
        test::answer_calculation_notices(*user);
        const bool done = platform::click(window(), QStringLiteral("B_calculate"));
        user.verify_done();
        return done && u1_is_berekend;
    }
    test::ScriptedScope user;
};

// The options that derate the zuded: set, Calculate, and the zuded carries less or grows.
TEST_F(OptionBoxes, SizingOptionsReachCalculate)
{
    // Each case starts from a new project: the records are fetched anew.
    const auto zuded = [] { return model::data_model().zlk_afgaand; };
    const struct {
        const char *name;
        std::function<void()> set;
        std::function<double()> result; // falls with the option
    } cases[] = {
        {"continuous maximum load at 80 %",
         [] {
             model::data_model().zlk_afgaand.kontinuebelasting_enmaximaal_perc = 80;
             box("CB_kontinuebelasting_enmaximaal")->click();
         },
         [zuded] { return zuded().iz_velmo_tabelA52_config_en_legfaktoren / std::max(1, zuded().parallel); }},
        {"30 % harmonics", [] { type("CbB_harmonischen", QStringLiteral("30")); }, [zuded] { return zuded().f_harmonischen; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(calculate());
        const int size_before = zuded().doorsnedenr;
        const double before = c.result();
        c.set();
        EXPECT_FALSE(u1_is_berekend) << "the option makes the results stale";
        ASSERT_TRUE(calculate());
        if (zuded().doorsnedenr == size_before) {
            EXPECT_LT(c.result(), before);
        } else {
            EXPECT_GT(zuded().doorsnedenr, size_before) << "a derating option gives a larger zuded";
        }
    }
}

// A continuous maximum load at its default percentage sizes as without it.
TEST_F(OptionBoxes, ContinuousLoadAtDefaultPercentageKeepsTheSize)
{
    model::lijst2 &k = model::data_model().zlk_afgaand;
    ASSERT_TRUE(calculate());
    const int size = k.doorsnedenr;
    const double iz = k.iz_velmo_tabelA52_config_en_legfaktoren;
    ASSERT_DOUBLE_EQ(k.kontinuebelasting_enmaximaal_perc, 100) << "the shipped definition's percentage";
    box("CB_kontinuebelasting_enmaximaal")->click();
    EXPECT_EQ(k.kontinuebelasting_enmaximaal, 1);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(k.doorsnedenr, size);
    EXPECT_NEAR(k.iz_velmo_tabelA52_config_en_legfaktoren, iz, 1e-9);
}

TEST_F(OptionBoxes, PanelTemperatureOwnAndUpstream)
{
    model::DataModel &d = model::data_model();
    // Notices about the calibration temperature are not the subject here.
    model::niet_meer_tonen(model::NoticeFlag::getoond_lagere_panel_temp_leidt_thermisch_tot_hogere_doorsnede);
    model::niet_meer_tonen(model::NoticeFlag::getoond_hogere_panel_temp_leidt_thermisch_tot_lagere_doorsnede);
    const struct {
        bool celsius;
        const char *item;
        int own;
        int upstream;
    } cases[] = {{true, "Default", 99, 40}, {true, "25", 25, 25}, {false, "50", 10, 10}, {true, "-5", -5, -5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        services::GradenCF_is_C = c.celsius;
        d.schakeling_afgaand.temp_panel = 40;
        d.schakeling_voorbev.temp_panel = 40;
        const int item = find_item("CbB_temp_panel", QString::fromLatin1(c.item));
        ASSERT_GE(item, 0);
        pick("CbB_temp_panel", item);
        EXPECT_EQ(d.schakeling_afgaand.temp_panel, c.own);
        EXPECT_EQ(d.schakeling_voorbev.temp_panel, c.upstream);
        // The refilled box shows the choice in the window's unit.
        window().zet_veiligheid_controls_u1();
        EXPECT_EQ(list("CbB_temp_panel")->currentText().trimmed(), QString::fromLatin1(c.item));
    }
}

// Below and above the device's calibration temperature a notice each; at it none.
TEST_F(OptionBoxes, PanelTemperatureNoticesAroundCalibration)
{
    const int calibration = model::veiligheidtypen()[model::data_model().schakeling_afgaand.veiligheidtype_volgnr].calibratietemp_veiligheid;
    ASSERT_EQ(calibration % 5, 0) << "the list offers the calibration temperature";
    const struct {
        int temperature;
        const char *notice;
    } cases[] = {{calibration, nullptr}, {calibration - 5, "lower temperature"}, {calibration + 5, "higher temperature"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.temperature);
        if (c.notice)
            user->answer_message(platform::ResultFirst, QString::fromLatin1(c.notice));
        const int item = find_item("CbB_temp_panel", QString::number(c.temperature));
        ASSERT_GE(item, 0);
        pick("CbB_temp_panel", item);
        user.verify_done();
    }
}

TEST_F(OptionBoxes, ExZoneRefusedWithDoubleRoute)
{
    model::lijst2 &k = model::data_model().zlk_afgaand;
    k.dubbele_legwijze = true;
    user->answer_message(platform::ResultFirst, QStringLiteral("Ex is unchecked again"));
    box("CB_EX")->click();
    user.verify_done();
    EXPECT_FALSE(k.EX_ja);
    EXPECT_FALSE(box("CB_EX")->isChecked());
}

// A multi-core-only type refuses single-core: the error, and the box follows the type.
TEST_F(OptionBoxes, SingleCoreFollowsTheType)
{
    model::lijst2 &k = model::data_model().zlk_afgaand;
    int multi_core_only = 0;
    for (int row = 1; row <= model::velmotypen_aantal && multi_core_only == 0; ++row)
        if (model::velmotypen()[row].enkeladerig == 0 && model::velmotypen()[row].velmomaxbedrijfstemp > 0)
            multi_core_only = row;
    ASSERT_GT(multi_core_only, 0);
    k.velmotype_volgnr = multi_core_only;
    k.een_aderig = false;
    window().zet_velmo_konstruktie_controls_u1();
    user->answer_message(platform::ResultFirst, QStringLiteral("does not correspond with the type of zuded"));
    pick("CbB_een_aderig", 1);
    user.verify_done();
    EXPECT_FALSE(k.een_aderig);
    EXPECT_EQ(list("CbB_een_aderig")->currentIndex(), 0);
}

// Cascading behind a breaker that does not limit makes it limiting and says so; behind a fuse
// it explains the fuse's limiting and changes nothing upstream.
TEST_F(OptionBoxes, CascadingAndTheUpstreamDevice)
{
    model::DataModel &d = model::data_model();
    model::niet_meer_tonen(model::NoticeFlag::getoond_limiteren_beperktnietdekortsluitlengte);
    const auto &types = model::veiligheidtypen();
    const auto first_row = [&](bool fuse) {
        for (int row = 1; row < 2000; ++row) {
            model::lijst5 probe = d.schakeling_voorbev;
            probe.veiligheidtype_volgnr = row;
            if (types[row].soort >= 1 && (fuse ? model::is_zekering(probe) : (types[row].soort >= 4 && model::is_automaat(probe))))
                return row;
        }
        return 0;
    };
    const struct {
        bool fuse;
        const char *notice;
        int limiting_after;
    } cases[] = {{false, "now set to be limiting", 1}, {true, "therefore short-circuit limiting", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.notice);
        const int row = first_row(c.fuse);
        ASSERT_GT(row, 0);
        d.schakeling_voorbev.veiligheidtype_volgnr = row;
        d.schakeling_voorbev.limiterend = 0;
        d.schakeling_voorbev.selektiviteit = 1;
        d.schakeling_afgaand.filiatie = 0;
        box("CB_filiatie")->setChecked(false);
        user->answer_message(platform::ResultFirst, QString::fromLatin1(c.notice));
        box("CB_filiatie")->click();
        user.verify_done();
        EXPECT_EQ(d.schakeling_afgaand.filiatie, 1);
        EXPECT_EQ(d.schakeling_voorbev.limiterend, c.limiting_after);
    }
}

// Unticking the bow thruster neither makes the results stale nor stores an undo step.
TEST_F(OptionBoxes, BowThrusterUntickKeepsResultsAndUndo)
{
    model::DataModel &d = model::data_model();
    ASSERT_TRUE(calculate());
    d.zlk_afgaand.isboegschroef = true;
    box("CB_isboegschroef")->setChecked(true);
    const int steps = d.undo_u1_aantal;
    box("CB_isboegschroef")->click();
    EXPECT_FALSE(d.zlk_afgaand.isboegschroef);
    EXPECT_TRUE(u1_is_berekend);
    EXPECT_EQ(d.undo_u1_aantal, steps);
}

// The series device of the second route keeps its own instantaneous setting: the box of route
// 2 writes route 2's device and leaves the own and the upstream device alone.
TEST_F(OptionBoxes, SecondRouteInstantaneousWritesItsOwnDevice)
{
    model::DataModel &d = model::data_model();
    d.schakeling_afgaand.instantaneous_instelling = 3;
    d.schakeling_voorbev.instantaneous_instelling = 4;
    type("CbB_instantaneous_r2", QStringLiteral("7,5"));
    EXPECT_DOUBLE_EQ(d.schakeling_afgaand_r2.instantaneous_instelling, 7.5);
    EXPECT_DOUBLE_EQ(d.schakeling_afgaand.instantaneous_instelling, 3);
    EXPECT_DOUBLE_EQ(d.schakeling_voorbev.instantaneous_instelling, 4);
}

TEST_F(OptionBoxes, SmallFieldsWriteTheirFields)
{
    model::DataModel &d = model::data_model();
    pick("CbB_IE", 2);
    EXPECT_EQ(d.basis_geg_afgaand.IE, 3);
    box("CB_vertikaalgelegd")->click();
    EXPECT_TRUE(d.zlk_afgaand.vertikaalgelegd);
    box("CB_parallel_gezamenlijk_beveiligd")->click();
    EXPECT_TRUE(d.schakeling_afgaand.parallel_gezamenlijk_beveiligd);
    const bool stale_before = u1_is_berekend;
    box("CB_kleinerezekeringtoegestaan")->click();
    EXPECT_TRUE(d.schakeling_afgaand.kleinerezekeringtoegestaan);
    EXPECT_EQ(u1_is_berekend, stale_before);
    box("CB_doegeenkortsluitberekening")->click();
    EXPECT_TRUE(d.basis_geg_afgaand.doeGeenKortsluitberekening);
    d.basis_geg_afgaand.keuze_kortsluitvermogen_voeding = 0;
    box("CB_doegeenkortsluitberekening")->click();
    EXPECT_FALSE(d.basis_geg_afgaand.doeGeenKortsluitberekening);
    EXPECT_EQ(d.basis_geg_afgaand.keuze_kortsluitvermogen_voeding, 1) << "the short circuit is calculated from a known capacity again";
}

} // namespace
} // namespace velmo::zuded
