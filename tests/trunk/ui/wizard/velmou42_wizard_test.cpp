// The trunk wizard through the AC trunk window: the phase-system button opens the connection-way
// dialog on the current trunk, the user's choices reach the records and, on OK, the window's
// voltage labels and the rows' phase boxes; Cancel leaves every record the dialog can write as
// it was. The feed panel's labels open their dialogs on the current trunk's records.
#include "trunk/trunk_fixture.h"

#include "model/field_descriptor.h"
#include "model/program_state.h"
#include "model/record_fields.h"
#include "platform/ui/modal_driver.h"
#include "trunk/ui/feed_display.h"
#include "trunk/ui/velmou42_form.h"
#include "trunk/ui/velmou4_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QCoreApplication>

namespace velmo::trunk::fixtures {
namespace {

using platform::Form;
using platform::ModalDriver;

class TrunkWizard : public TrunkProject {
protected:
    void TearDown() override
    {
        installeer_extravelmo_dialoog_u4({});
        release_velmou42_form();
        release_velmou4_form();
        TrunkProject::TearDown();
    }
    static Tvelmou4_form &window() { return velmou4_form(); }
    static QString label(const QString &name) { return window().require<QLabel>(name)->text(); }
    // A choice in a list as the user makes it.
    static void kies(Form &form, const QString &name, int index)
    {
        auto *box = form.require<QComboBox>(name);
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }
    // A click on a label of the window.
    static void klik(const QString &name)
    {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(window().require<QWidget>(name), &release);
    }
    static void typ_spanning(Form &form, const QString &text)
    {
        QLineEdit *edit = form.require<QComboBox>(QStringLiteral("CbB_spanning"))->lineEdit();
        edit->setText(text);
        Q_EMIT edit->textEdited(text);
    }
};

TEST_F(TrunkWizard, OneLoadToNeutralSetsTheRecordsAndTheWindowFollows)
{
    branches(4, 1.5, 30, 8);
    start_stamvelmo();
    ModalDriver driver;
    driver.expect(QStringLiteral("velmou42_form"), [](Form &form) {
        // The New's trunk carries three-phase loads: the dialog opens on "3" and shows the
        // voltage phase to phase.
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_aantallampenpermast"))->currentIndex(), 2);
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_spanning"))->currentText(), QStringLiteral(" 400"));
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("CbB_aansluitingtussenwelkefasen"))->isVisibleTo(&form));
        kies(form, QStringLiteral("CbB_aantallampenpermast"), 0);
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("CbB_aansluitingtussenwelkefasen"))->isVisibleTo(&form));
        kies(form, QStringLiteral("CbB_aansluitingtussenwelkefasen"), 0);
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_spanning"))->currentText(), QStringLiteral(" 230"));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("one per branch, are connected between phase and neutral"));
    EXPECT_TRUE(platform::click(window(), QStringLiteral("BB_fase_systeem")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(basis().Unet, 400);
    EXPECT_TRUE(basis().fasen_is_3);
    EXPECT_EQ(takken().Unet, 230);
    EXPECT_FALSE(takken().fasen_is_3);
    EXPECT_EQ(model::data_model().zlk_branch[0].stroomvoerendeaders, 2);
    EXPECT_EQ(model::data_model().zlk_branch[0].nul, 1);
    EXPECT_TRUE(basis().driefase_velmo_gebruikt_voor_1fasenul_permast);
    EXPECT_EQ(label(QStringLiteral("L_Tr_spanningstype2")), QStringLiteral("3x400 VAC"));
    EXPECT_EQ(label(QStringLiteral("L_Br_spanningstype2")), QStringLiteral("1x230 VAC"));
    // Single-phase branches go round the phases: the rows offer their restart box.
    EXPECT_TRUE(window().require<QWidget>(QStringLiteral("CB_restartL123_2"))->isVisibleTo(&window()));
    EXPECT_EQ(window().status(1), QStringLiteral("Phases of the trunk and the branches set."));
}

TEST_F(TrunkWizard, CancelLeavesEveryRecordTheDialogCanWriteAsItWas)
{
    branches(4, 1.5, 30, 8);
    model::DataModel &m = model::data_model();
    m.stamvelmo_volgnr = 0;
    start_stamvelmo();
    struct Kopie {
        model::lijst41 t;
        model::lijst1 b, br;
        model::lijst2 kt, kb;
        model::lijst5 st, sb;
    };
    const Kopie voor{m.trunk[0], m.basis_geg_trunk[0], m.basis_geg_branch[0], m.zlk_trunk[0], m.zlk_branch[0],
                     m.schakeling_trunk[0], m.schakeling_branch[0]};
    ModalDriver driver;
    driver.expect(QStringLiteral("velmou42_form"), [](Form &form) {
        kies(form, QStringLiteral("CbB_aantallampenpermast"), 1);
        kies(form, QStringLiteral("CbB_aansluitingtussenwelkefasen"), 1);
        typ_spanning(form, QStringLiteral("690"));
        form.require<QCheckBox>(QStringLiteral("CB_subs_met_beveiliging"))->click();
        form.require<QCheckBox>(QStringLiteral("CB_eenfase_velmo_gebruikt_voor_1fasenul_permast"))->click();
        typ_spanning(form, QStringLiteral("110"));
        form.require<QCheckBox>(QStringLiteral("CB_aftakkingIsmotor"))->click();
        kies(form, QStringLiteral("CbB_aftakkingIsmotor1"), 1);
        EXPECT_EQ(model::data_model().trunk[0].fase_nul_spanning, 110);
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
    });
    test::ScriptedScope user;
    EXPECT_TRUE(platform::click(window(), QStringLiteral("BB_fase_systeem")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(model::differing_fields(model::describe<model::lijst41>(), &voor.t, &m.trunk[0]), QStringList());
    EXPECT_EQ(model::differing_fields(model::describe<model::lijst1>(), &voor.b, &m.basis_geg_trunk[0]), QStringList());
    EXPECT_EQ(model::differing_fields(model::describe<model::lijst1>(), &voor.br, &m.basis_geg_branch[0]), QStringList());
    EXPECT_EQ(model::differing_fields(model::describe<model::lijst2>(), &voor.kt, &m.zlk_trunk[0]), QStringList());
    EXPECT_EQ(model::differing_fields(model::describe<model::lijst2>(), &voor.kb, &m.zlk_branch[0]), QStringList());
    EXPECT_EQ(model::differing_fields(model::describe<model::lijst5>(), &voor.st, &m.schakeling_trunk[0]), QStringList());
    EXPECT_EQ(model::differing_fields(model::describe<model::lijst5>(), &voor.sb, &m.schakeling_branch[0]), QStringList());
    EXPECT_EQ(label(QStringLiteral("L_Tr_spanningstype2")), QStringLiteral("3x400 VAC"));
}

// The dialog's data panel takes the base-data colour setting, grey with the grey option.
TEST_F(TrunkWizard, TheDataPanelTakesTheColourSetting)
{
    branches(2, 1.5, 30, 8);
    model::ProgramState &g = model::program_state();
    const int basis = g.Kleur_basis_geg, grijs = g.kleur_allgray, tochgrijs = g.advanced_version_tochgrijs;
    g.Kleur_basis_geg = 0x00C0C0;
    g.kleur_allgray = 0x808080;
    start_stamvelmo();
    for (const auto &[optie, verwacht] : {std::pair{0, QColor(0xC0, 0xC0, 0)}, std::pair{1, QColor(0x80, 0x80, 0x80)}}) {
        g.advanced_version_tochgrijs = optie;
        ModalDriver driver;
        QColor getoond;
        driver.expect(QStringLiteral("velmou42_form"), [&getoond](Form &form) {
            QWidget *paneel = form.require<QWidget>(QStringLiteral("P_basis_geg"));
            getoond = paneel->palette().color(paneel->backgroundRole());
            platform::click(form, QStringLiteral("B_cancel"));
        });
        test::ScriptedScope user;
        EXPECT_TRUE(platform::click(window(), QStringLiteral("BB_fase_systeem")));
        EXPECT_EQ(getoond, verwacht) << optie;
    }
    g.Kleur_basis_geg = basis;
    g.kleur_allgray = grijs;
    g.advanced_version_tochgrijs = tochgrijs;
}

TEST_F(TrunkWizard, OneLoadTypeForAllBranchesAndThePhaseToPhaseVoltage)
{
    branches(2, 3, 30, 8);
    start_stamvelmo();
    ModalDriver driver;
    driver.expect(QStringLiteral("velmou42_form"), [](Form &form) {
        // Three-phase loads show and take the voltage phase to phase.
        typ_spanning(form, QStringLiteral("400"));
        form.require<QCheckBox>(QStringLiteral("CB_aftakkingIsmotor"))->click();
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("CbB_aftakkingIsmotor1"))->isVisibleTo(&form));
        kies(form, QStringLiteral("CbB_aftakkingIsmotor1"), 1);
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("three phase connected"));
    EXPECT_TRUE(platform::click(window(), QStringLiteral("BB_fase_systeem")));
    EXPECT_EQ(trunk().fase_nul_spanning, 230);
    EXPECT_EQ(basis().Unet, 400);
    for (int n : {1, 2, 40, 55})
        EXPECT_EQ(trunk().sub_circuit[n], 10) << n;
    // The neutral was set by the loads the dialog saw (static loads), before they became motors.
    EXPECT_EQ(model::data_model().zlk_trunk[0].nul, 1);
}

TEST_F(TrunkWizard, ASinglePhaseDirectCurrentTrunkIsConfirmedAsSuch)
{
    branches(2, 0.1, 30, 8);
    start_stamvelmo();
    ModalDriver driver;
    driver.expect(QStringLiteral("velmou42_form"), [&driver](Form &form) {
        form.require<QCheckBox>(QStringLiteral("CB_eenfase_velmo_gebruikt_voor_1fasenul_permast"))->click();
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("CbB_aantallampenpermast"))->isVisibleTo(&form));
        typ_spanning(form, QStringLiteral("48"));
        // DC opens the DC settings of the trunk; left as they are.
        driver.expect(QStringLiteral("Edit_DCinstellingen_al_form"), [](Form &dc) { EXPECT_TRUE(platform::click(dc, QStringLiteral("B_cancel"))); });
        form.require<QCheckBox>(QStringLiteral("CB_is_DC"))->click();
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    test::ScriptedScope user;
    // The branches have their own breakers: DC asks whether they are made for it.
    user->answer_message(platform::ResultFirst, QStringLiteral("specifically made for DC"));
    user->answer_message(platform::ResultFirst, QStringLiteral("The branches are also single phase, direct current."));
    EXPECT_TRUE(platform::click(window(), QStringLiteral("BB_fase_systeem")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_FALSE(basis().acdc_is_ac);
    EXPECT_FALSE(takken().acdc_is_ac);
    EXPECT_EQ(basis().Unet, 48);
    EXPECT_EQ(takken().Unet, 48);
    EXPECT_EQ(model::data_model().zlk_trunk[0].stroomvoerendeaders, 2);
    EXPECT_EQ(model::data_model().schakeling_trunk[0].circuit, 51);
}

// The feed panel: what it shows follows the trunk's records, its labels open their dialogs on
// the current trunk.
TEST_F(TrunkWizard, TheFeedPanelShowsTheSupplySideOfTheCurrentTrunk)
{
    model::DataModel &m = model::data_model();
    branches(2, 3, 30, 8);
    model::lijst5 &s = m.schakeling_trunk[0];
    s.extravelmo[2].lengte = 40;
    s.extravelmo[2].doorsnedenr = size_nr(95);
    s.stepup.kVA = 100;
    s.stepup.overzet = 400.0 / 690;
    s.UPS.soort = 2;
    m.trunk[0].ring = 2;
    model::program_state().trafomodule_verbonden_stamvelmo[0] = true;
    m.rail.kVA_trafo = 2401;
    start_stamvelmo();
    const auto zichtbaar = [](const char *name) { return window().require<QWidget>(QString::fromLatin1(name))->isVisibleTo(&window()); };
    EXPECT_FALSE(zichtbaar("L_extravelmo_voltagedrop1"));
    EXPECT_TRUE(zichtbaar("L_extravelmo_voltagedrop2"));
    EXPECT_FALSE(zichtbaar("L_extravelmo_voltagedrop3"));
    EXPECT_TRUE(label(QStringLiteral("L_extravelmo_voltagedrop2")).startsWith(QStringLiteral("/─── 40 m")));
    EXPECT_TRUE(zichtbaar("IMG_stepup"));
    EXPECT_TRUE(zichtbaar("IMG_UPS"));
    EXPECT_TRUE(zichtbaar("IMG_trafo1"));
    EXPECT_TRUE(zichtbaar("IMG_rail_ring"));
    EXPECT_EQ(label(QStringLiteral("L_trafokva")), QStringLiteral("2.4 MVA"));
    m.rail.kVA_trafo = 2400;
    window().zet_stamvelmo_controls();
    EXPECT_EQ(label(QStringLiteral("L_trafokva")), QStringLiteral("2400 kVA"));
    // No short-circuit calculation: the supply details go, the busbar and the ring rail stay.
    m.basis_geg_trunk[0].doeGeenKortsluitberekening = true;
    window().zet_stamvelmo_controls();
    for (const char *name : {"L_extravelmo_voltagedrop2", "IMG_stepup", "L_prim_V", "IMG_UPS", "IMG_trafo1", "L_trafokva"})
        EXPECT_FALSE(zichtbaar(name)) << name;
    EXPECT_TRUE(zichtbaar("IMG_rail_trafo"));
    EXPECT_TRUE(zichtbaar("IMG_rail_ring"));
}

TEST_F(TrunkWizard, TheFeedLabelsOpenTheirDialogsOnTheCurrentTrunk)
{
    model::DataModel &m = model::data_model();
    branches(2, 3, 30, 8);
    m.schakeling_trunk[3].extravelmo[1].lengte = 25;
    m.schakeling_trunk[3].extravelmo[1].doorsnedenr = size_nr(16);
    m.trunk[0].sub_circuit[1] = 66;
    m.trunk[0].sub_stamvelmonr_aftakking[1] = 3;
    m.stamvelmo_volgnr = 3;
    m.trunk[3].sub_kw[1] = 2;
    window().zet_stamvelmo_controls();
    window().show();
    int geopend = 0;
    installeer_extravelmo_dialoog_u4([&geopend](model::lijst1 &, model::lijst5 &schakeling, bool, int focus) {
        ++geopend;
        EXPECT_EQ(focus, 1);
        schakeling.extravelmo[1].lengte = 60;
    });
    klik(QStringLiteral("L_extravelmo_voltagedrop1"));
    EXPECT_EQ(geopend, 1);
    EXPECT_EQ(m.schakeling_trunk[3].extravelmo[1].lengte, 60);
    EXPECT_EQ(m.schakeling_trunk[0].extravelmo[1].lengte, 0);
    EXPECT_TRUE(label(QStringLiteral("L_extravelmo_voltagedrop1")).startsWith(QStringLiteral("/─── 60 m"))) << label(QStringLiteral("L_extravelmo_voltagedrop1")).toStdString();

    // The supply strength of trunk 3 reaches its branches, also when the dialog is left as it
    // was, and no other trunk.
    m.basis_geg_trunk[3].kortsluitvermogen_voeding_max = 17;
    m.basis_geg_trunk[3].kortsluitvermogen_voeding_min = 12;
    m.basis_geg_branch[3].kortsluitvermogen_voeding_max = 0;
    const double ander = m.basis_geg_branch[0].kortsluitvermogen_voeding_max;
    ModalDriver driver;
    driver.expect(QStringLiteral("Edit_voedingskracht_al_form"), [](Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel"))); });
    test::ScriptedScope user;
    EXPECT_TRUE(platform::click(window(), QStringLiteral("B_instellen_voedingskracht_u4")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(m.basis_geg_branch[3].kortsluitvermogen_voeding_max, 17);
    EXPECT_EQ(m.basis_geg_branch[3].kortsluitvermogen_voeding_min, 12);
    EXPECT_EQ(m.basis_geg_branch[0].kortsluitvermogen_voeding_max, ander);

    // The step-up question answered "no": the trunk takes the station's voltage.
    m.schakeling_trunk[3].stepup.kVA = 100;
    m.schakeling_trunk[3].stepup.overzet = 400.0 / 690;
    m.basis_geg_trunk[3].Unet = 690;
    m.basis_geg_trafo.Unet = 400;
    window().zet_stamvelmo_controls();
    user->answer_message(platform::ResultSecond, QStringLiteral("Isolation transformer"));
    klik(QStringLiteral("L_sec_v"));
    EXPECT_EQ(m.basis_geg_trunk[3].Unet, 400);
    EXPECT_EQ(m.basis_geg_afgaand.Unet, 400) << "the places sharing the supply take its voltage";
    EXPECT_FALSE(window().require<QWidget>(QStringLiteral("IMG_stepup"))->isVisibleTo(&window()));
    // Cancelled: the step-up stays, the trunk and its single-phase branches keep their voltages.
    m.schakeling_trunk[3].stepup.kVA = 100;
    m.basis_geg_branch[3].Unet = 230;
    user->answer_message(platform::ResultThird, QStringLiteral("Isolation transformer"));
    klik(QStringLiteral("L_prim_V"));
    EXPECT_EQ(m.schakeling_trunk[3].stepup.kVA, 100);
    EXPECT_EQ(m.basis_geg_trunk[3].Unet, 400);
    EXPECT_EQ(m.basis_geg_branch[3].Unet, 230);
    m.stamvelmo_volgnr = 0;
}

} // namespace
} // namespace velmo::trunk::fixtures
