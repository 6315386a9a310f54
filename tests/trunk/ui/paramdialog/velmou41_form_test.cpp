// The trunk and branch parameter dialog through the AC trunk window's Edit zuded data button, as
// a user drives it: the two halves are the circuit panels placed over the trunk's and the
// branches' records under their established names; what is typed reaches the records of its half,
// Close keeps it and Calculate sizes on it, Cancel puts back every record the dialog changed,
// Enter calculates, a half's parameter set goes out to a .pmt file and comes back, a damaged file
// is refused, and every input gives its help.
#include "trunk/trunk_fixture.h"

#include "engineering/electrical_formulas.h"
#include "engineering/transformer_coupling.h"
#include "model/project_globals.h"
#include "model/field_descriptor.h"
#include "model/record_fields.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/modal_driver.h"
#include "services/help_reference.h"
#include "texts/screen_text_table.h"
#include "texts/ui/window_texts.h"
#include "transformer/station_results.h"
#include "trunk/connection_way.h"
#include "trunk/trunk_result.h"
#include "trunk/ui/velmou41_form.h"
#include "trunk/ui/velmou41_half.h"
#include "trunk/ui/velmou4_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

namespace velmo::trunk::fixtures {
namespace {

using platform::Form;

class ParameterDialog : public TrunkProject {
protected:
    void SetUp() override
    {
        TrunkProject::SetUp();
        // Five lamp posts of 2 kW, 20 m apart, each on a branch of 10 m: one load per branch to
        // neutral on a three-phase trunk of 230/400 V.
        branches(5, 2, 20, 10);
        model::DataModel &m = model::data_model();
        m.trunk[0].fase_nul_spanning = 230;
        set_phases_and_voltages_trunk_branch_na_wizard(ac_aansluit_records(m, 0), Aansluitwijze::fasenul_1);
    }
    void TearDown() override
    {
        release_velmou41_form();
        release_velmou4_form();
        TrunkProject::TearDown();
    }
    static model::DataModel &m() { return model::data_model(); }

    // Edit zuded data in the trunk window the program opens; `step` is what the user does in the
    // dialog (ending with Close or Cancel).
    static void open_dialog(const std::function<void(Form &)> &step)
    {
        start_stamvelmo();
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou41_form"), step);
        ASSERT_TRUE(platform::click(velmou4_form(), QStringLiteral("B_editCabledata")));
        EXPECT_EQ(driver.pending(), 0);
    }
    // Types `text` over what a box or edit showed, key by key, and leaves it.
    static void type(Form &form, const char *name, const QString &text)
    {
        QWidget *target = form.require<QWidget>(QString::fromLatin1(name));
        ASSERT_FALSE(target->isHidden()) << name;
        QLineEdit *edit = qobject_cast<QLineEdit *>(target);
        if (auto *box = qobject_cast<QComboBox *>(target))
            edit = box->lineEdit();
        ASSERT_NE(edit, nullptr) << name;
        target->setFocus();
        edit->selectAll();
        for (const QChar c : text)
            platform::press_key(edit, c.unicode(), Qt::NoModifier, QString(c));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
    }
    static void choose(Form &form, const char *name, int item)
    {
        auto *box = form.require<QComboBox>(QString::fromLatin1(name));
        ASSERT_FALSE(box->isHidden()) << name;
        box->setCurrentIndex(item);
        Q_EMIT box->activated(item);
    }
    static QString text(Form &form, const char *name) { return form.require<QLineEdit>(QString::fromLatin1(name))->text(); }
    // What the trunk window shows of the sizes after its Calculate.
    static QStringList calculate_in_window()
    {
        platform::UserInteraction *shown = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(velmou4_form(), QStringLiteral("B_Calculate")));
        platform::install_interaction(shown);
        QStringList sizes;
        for (int n = 1; n <= 5; ++n)
            sizes << velmou4_form().require<QLineEdit>(QStringLiteral("E_doorsnede_main_%1").arg(n))->text()
                  << velmou4_form().require<QLineEdit>(QStringLiteral("E_doorsnede_sub_%1").arg(n))->text();
        return sizes;
    }
};

// The dialog of trunk 0 shows every part; its controls are the placed panels' own, named after
// their half.
TEST_F(ParameterDialog, EditZudedDataOpensBothHalvesOfPlacedPanelsUnderTheirPartNames)
{
    open_dialog([](Form &form) {
        auto &dialog = static_cast<Tvelmou41_form &>(form);
        for (const char *part : {"GB_trunk", "P_Tr_velmo_ligging", "P_Tr_velmo_konstruktie", "P_Tr_basis_geg", "P_Tr_schakeling",
                                 "P_Tr_imexport", "L_trunk", "GB_branch", "P_Br_velmo_ligging", "P_Br_velmo_konstruktie",
                                 "P_Br_basis_geg", "P_Br_schakeling", "P_Br_imexport", "L_branch", "GB_result"})
            EXPECT_FALSE(form.require<QWidget>(QString::fromLatin1(part))->isHidden()) << part;
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_Tr_velmo_legwijze")), dialog.helft(Helft::trunk).ligging().CbB_velmo_legwijze);
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_Br_velmo_legwijze")), dialog.helft(Helft::branch).ligging().CbB_velmo_legwijze);
        EXPECT_EQ(form.require<QCheckBox>(QStringLiteral("Cb_Tr_platvlak")), dialog.helft(Helft::trunk).ligging().CB_platvlakgelegd);
        // The established names that differ between the halves.
        EXPECT_NO_THROW(form.require<QCheckBox>(QStringLiteral("CB_Tr_doegeenkortsluitberekening")));
        EXPECT_NO_THROW(form.require<QCheckBox>(QStringLiteral("CB_Br_doeGeenKortsluitberekening")));
        EXPECT_NO_THROW(form.require<QPushButton>(QStringLiteral("B_motor_is_uit_standaard_reeks")));
        // The trunk's voltage runs phase to phase, the branches' box holds the one entered.
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_Tr_secundaire_trafo_spanning"))->currentText().trimmed(), QStringLiteral("400"));
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_Br_secundaire_trafo_spanning"))->currentText().trimmed(), QStringLiteral("230"));
        // Hidden in the design and shown by no routine.
        for (const char *hidden : {"B_calculate", "IMG_undo", "Panel4", "SPIN_Tr_veiligheid_plus", "CbB_Tr_IE", "E_Br_zekeringsterkte"})
            EXPECT_TRUE(form.require<QWidget>(QString::fromLatin1(hidden))->isHidden()) << hidden;
        EXPECT_TRUE(form.require<QLineEdit>(QStringLiteral("E_Tr_cosinus"))->isReadOnly()) << "the trunk's power factor is a result";
        platform::click(form, QStringLiteral("B_cancel"));
    });
}

// On a sub-trunk only the laying and construction of trunk and branches can be edited.
TEST_F(ParameterDialog, ASubTrunkShowsOnlyLayingAndConstruction)
{
    m().trunk[0].sub_circuit[2] = 66;
    m().trunk[0].sub_stamvelmonr_aftakking[2] = 4;
    m().trunk[4].sub_kw[1] = 3;
    m().trunk[4].main_lengte[1] = 20;
    start_stamvelmo();
    m().stamvelmo_volgnr = 4;
    velmou4_form().zet_stamvelmo_controls();
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou41_form"), [](Form &form) {
        for (const char *shown : {"GB_trunk", "P_Tr_velmo_ligging", "P_Tr_velmo_konstruktie", "L_trunk", "GB_branch",
                                  "P_Br_velmo_ligging", "P_Br_velmo_konstruktie"})
            EXPECT_FALSE(form.require<QWidget>(QString::fromLatin1(shown))->isHidden()) << shown;
        for (const char *hidden : {"P_Tr_basis_geg", "P_Tr_schakeling", "P_Tr_imexport", "P_Br_basis_geg", "P_Br_schakeling",
                                   "P_Br_imexport", "L_branch", "GB_result"})
            EXPECT_TRUE(form.require<QWidget>(QString::fromLatin1(hidden))->isHidden()) << hidden;
        type(form, "CbB_Br_omg_temp", QStringLiteral("35"));
        platform::click(form, QStringLiteral("B_close"));
    });
    ASSERT_TRUE(platform::click(velmou4_form(), QStringLiteral("B_editCabledata")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(m().zlk_branch[4].temp_amb, 35) << "the sub-trunk's own branch records";
    EXPECT_NE(m().zlk_branch[0].temp_amb, 35);
}

// A branch picture of the trunk window opens the dialog on the branch zuded's laying and
// construction only; afterwards the dialog shows every part again.
TEST_F(ParameterDialog, ABranchPictureOpensTheDialogOnItsPartsOnly)
{
    start_stamvelmo();
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou41_form"), [](Form &form) {
        for (const char *shown : {"GB_branch", "P_Br_velmo_ligging", "P_Br_velmo_konstruktie"})
            EXPECT_FALSE(form.require<QWidget>(QString::fromLatin1(shown))->isHidden()) << shown;
        for (const char *hidden : {"GB_trunk", "P_Br_schakeling", "P_Br_basis_geg", "P_Br_imexport", "GB_result"})
            EXPECT_TRUE(form.require<QWidget>(QString::fromLatin1(hidden))->isHidden()) << hidden;
        platform::click(form, QStringLiteral("B_close"));
    });
    QWidget *picture = velmou4_form().require<QWidget>(QStringLiteral("IMG_branchvelmo3"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), picture->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), picture->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &press);
    QCoreApplication::sendEvent(picture, &release);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_FALSE(velmou41_form().require<QWidget>(QStringLiteral("P_Tr_schakeling"))->isHidden());
    EXPECT_FALSE(velmou41_form().require<QWidget>(QStringLiteral("GB_trunk"))->isHidden());
}

// Typing into both halves writes the records of each half at once; Close keeps them and the
// trunk window's Calculate sizes the trunk and its branches on them.
TEST_F(ParameterDialog, WhatIsTypedInBothHalvesIsKeptByCloseAndSizedByCalculate)
{
    start_stamvelmo();
    const QStringList before = calculate_in_window();
    ASSERT_NE(before[0], QStringLiteral(" -"));
    open_dialog([](Form &form) {
        type(form, "CbB_Tr_maxspanningsverlies", QStringLiteral("0,5"));
        type(form, "CbB_Br_maxspanningsverlies", QStringLiteral("0,25"));
        type(form, "CbB_Br_omg_temp", QStringLiteral("40"));
        type(form, "CbB_Tr_harmonischen", QStringLiteral("20"));
        choose(form, "CbB_Br_velmo_naast_elkaar", 2);
        platform::click(form, QStringLiteral("CB_Tr_doegeenkortsluitberekening"));
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_DOUBLE_EQ(m().zlk_trunk[0].dumax, 0.5);
    EXPECT_DOUBLE_EQ(m().zlk_branch[0].dumax, 0.25);
    EXPECT_EQ(m().zlk_branch[0].temp_amb, 40);
    EXPECT_EQ(m().zlk_trunk[0].harmonischen, 20);
    EXPECT_EQ(m().zlk_branch[0].naast_elkaar, 3);
    EXPECT_TRUE(m().basis_geg_trunk[0].doeGeenKortsluitberekening);
    EXPECT_FALSE(m().basis_geg_branch[0].doeGeenKortsluitberekening);
    const QStringList after = calculate_in_window();
    // A tighter voltage loss takes larger segments and branch cables ("5x4": five cores of 4 mm²).
    const auto mm2 = [](const QString &shown) { return model::read_typed_number(shown.section(QLatin1Char('x'), 1)).value; };
    for (int i = 0; i < after.size(); ++i) {
        EXPECT_GE(mm2(after[i]), mm2(before[i])) << i << " " << before[i].toStdString() << " -> " << after[i].toStdString();
        EXPECT_GT(mm2(after[i]), 0) << i;
    }
    EXPECT_GT(mm2(after[0]), mm2(before[0])) << "the first segment";
    EXPECT_GT(mm2(after[1]), mm2(before[1])) << "the first branch";
}

// Cancel puts back every record the dialog changed: the ten records, the trunk record's voltage
// and power factor, the frequency of all trunks and the voltages the branch voltage gave.
TEST_F(ParameterDialog, CancelPutsBackEverythingTheDialogChanged)
{
    m().basis_geg_trunk[7].freq = 50;
    m().basis_geg_trunk[0].aanraak_veilig = 1;
    const model::lijst1 trunk_basis = m().basis_geg_trunk[0];
    const model::lijst1 branch_basis = m().basis_geg_branch[0];
    const model::lijst2 trunk_zuded = m().zlk_trunk[0];
    const model::lijst5 branch_device = m().schakeling_branch[0];
    const model::lijst41 trunk_record = m().trunk[0];
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("touch"));
    open_dialog([](Form &form) {
        type(form, "CbB_Tr_maxspanningsverlies", QStringLiteral("1,5"));
        type(form, "CbB_Tr_freq", QStringLiteral("60"));
        type(form, "CbB_Br_secundaire_trafo_spanning", QStringLiteral("400"));
        type(form, "E_Br_cosinus", QStringLiteral("0,6"));
        choose(form, "CbB_Br_met_aardlek", 1);
        platform::click(form, QStringLiteral("B_cancel"));
    });
    user.verify_done();
    EXPECT_EQ(m().basis_geg_trunk[0].Unet, trunk_basis.Unet);
    EXPECT_EQ(m().basis_geg_trunk[0].freq, trunk_basis.freq);
    EXPECT_EQ(m().basis_geg_trunk[0].aanraak_veilig, trunk_basis.aanraak_veilig);
    EXPECT_EQ(m().basis_geg_branch[0].Unet, branch_basis.Unet);
    EXPECT_EQ(m().basis_geg_branch[0].freq, branch_basis.freq);
    EXPECT_DOUBLE_EQ(m().zlk_trunk[0].dumax, trunk_zuded.dumax);
    EXPECT_EQ(m().schakeling_branch[0].aardlek, branch_device.aardlek);
    EXPECT_EQ(m().trunk[0].fase_nul_spanning, trunk_record.fase_nul_spanning);
    EXPECT_DOUBLE_EQ(m().trunk[0].sub_cos_ingestelde_waarde, trunk_record.sub_cos_ingestelde_waarde);
    EXPECT_EQ(m().basis_geg_trunk[7].freq, 50) << "the frequency the dialog gave all trunks";
    EXPECT_EQ(m().basis_geg_branch[7].freq, std::as_const(m().basis_geg_branch)[8].freq);
}

// The panels take the colour settings of their topic, all grey with the grey option; the
// parameter-set and result panels the button colour.
TEST_F(ParameterDialog, ThePanelsTakeTheColourSettings)
{
    model::ProgramState &g = model::program_state();
    const model::ProgramState saved = g;
    g.Kleur_schakeling = 0x0000C0;
    g.kleur_zlk_constructie = 0x00C000;
    g.kleur_zlk_ligging = 0xC00000;
    g.Kleur_basis_geg = 0x00C0C0;
    g.kleur_allgray = 0x808080;
    g.kleur_knoppen_panel = 0xC0C000;
    const auto kleur = [](int windows) { return QColor(windows & 0xFF, (windows >> 8) & 0xFF, (windows >> 16) & 0xFF); };
    const auto getoond = [](Form &form, const char *name) {
        QWidget *w = form.require<QWidget>(QString::fromLatin1(name));
        return w->palette().color(w->backgroundRole());
    };
    for (const int grijs : {0, 1}) {
        SCOPED_TRACE(grijs);
        g.advanced_version_tochgrijs = grijs;
        const auto onderwerp = [&](int eigen) { return kleur(grijs ? g.kleur_allgray : eigen); };
        open_dialog([&](Form &form) {
            for (const char *helft : {"Tr", "Br"}) {
                const auto naam = [helft](const char *deel) { return QStringLiteral("P_%1_%2").arg(QLatin1String(helft), QLatin1String(deel)); };
                const std::pair<QString, QColor> panelen[] = {
                    {naam("schakeling"), onderwerp(g.Kleur_schakeling)},
                    {naam("velmo_konstruktie"), onderwerp(g.kleur_zlk_constructie)},
                    {naam("velmo_ligging"), onderwerp(g.kleur_zlk_ligging)},
                    {naam("basis_geg"), onderwerp(g.Kleur_basis_geg)},
                    {naam("imexport"), kleur(g.kleur_knoppen_panel)},
                };
                for (const auto &[paneel, verwacht] : panelen)
                    EXPECT_EQ(getoond(form, paneel.toLatin1().constData()), verwacht) << paneel.toStdString();
            }
            EXPECT_EQ(getoond(form, "GB_result"), kleur(g.kleur_knoppen_panel));
            platform::click(form, QStringLiteral("B_close"));
        });
    }
    g = saved;
}

// On a trunk the station feeds, Enter calculates the station before and after the trunk; Cancel
// puts the station back as it was too: its records, the busbar's source impedance, its results
// and the coupling.
TEST_F(ParameterDialog, CancelAfterEnterPutsTheStationBackOnACoupledTrunk)
{
    model::lijst31 &rail = m().rail;
    rail.trafoimpedantie_door_programma_berekend = false;
    rail.kVA_trafo = 630;
    rail.Uk_trafo = 6;
    rail.Kortsluitverlies_trafo = 6300;
    rail.aantal_trafos = 1;
    rail.netvermogen_mva_max = 300;
    rail.netvermogen_mva_min = 150;
    rail.max_trafo_load = 100;
    m().basis_geg_MS.Unet = 10000;
    m().basis_geg_trafo.Unet = 400;
    m().basis_geg_trafo.kW = 0.8 * 630 * m().basis_geg_trafo.cosphi;
    model::project_globals().trafoform_trafo_is_actief = 1;
    engineering::do_verbonden_aanzetten(4, 0);
    ASSERT_TRUE(model::program_state().trafomodule_verbonden_stamvelmo[0]);
    const model::lijst31 rail_voor = rail;
    const model::lijst1 trafo_voor = m().basis_geg_trafo;
    const model::lijst2 trafo_zuded_voor = m().zlk_trafo;
    const model::lijst5 trafo_device_voor = m().schakeling_trafo;
    const double r_bron = model::project_globals().r_MS_trafo_generator_MCC_max;
    const std::optional<double> ik_getoond = transformer::station_resultaat().Ik;
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    open_dialog([&](Form &form) {
        type(form, "CbB_Tr_maxspanningsverlies", QStringLiteral("1,5"));
        form.require<QWidget>(QStringLiteral("CbB_Tr_maxspanningsverlies"))->setFocus();
        platform::press_key(form, Qt::Key_Return);
        // The run reached the station: what Cancel must undo is there to undo.
        EXPECT_NE(m().rail.Ik, rail_voor.Ik);
        EXPECT_NE(transformer::station_resultaat().Ik, ik_getoond);
        platform::click(form, QStringLiteral("B_cancel"));
    });
    EXPECT_EQ(model::differing_fields(model::describe<model::lijst31>(), &rail_voor, &m().rail), QStringList());
    EXPECT_EQ(model::differing_fields(model::describe<model::lijst1>(), &trafo_voor, &m().basis_geg_trafo), QStringList());
    EXPECT_EQ(model::differing_fields(model::describe<model::lijst2>(), &trafo_zuded_voor, &m().zlk_trafo), QStringList());
    EXPECT_EQ(model::differing_fields(model::describe<model::lijst5>(), &trafo_device_voor, &m().schakeling_trafo),
              QStringList());
    EXPECT_EQ(model::project_globals().r_MS_trafo_generator_MCC_max, r_bron);
    EXPECT_EQ(transformer::station_resultaat().Ik, ik_getoond);
    EXPECT_TRUE(model::program_state().trafomodule_verbonden_stamvelmo[0]);
    model::reset_project_globals();
}

// The same entries kept by Close: the frequency goes to every trunk, the branch voltage gives
// trunk and branches their voltages by the trunk's own connection way.
TEST_F(ParameterDialog, CloseKeepsTheFrequencyOfAllTrunksAndTheVoltagesOfTheConnectionWay)
{
    test::ScriptedScope user;
    open_dialog([](Form &form) {
        type(form, "CbB_Tr_freq", QStringLiteral("60"));
        type(form, "CbB_Br_secundaire_trafo_spanning", QStringLiteral("127"));
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_Tr_secundaire_trafo_spanning"))->currentText().trimmed(),
                  QString::number(engineering::omrekenen_1_naar_3fase_spanning(127)));
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_EQ(m().trunk[0].fase_nul_spanning, 127);
    EXPECT_EQ(m().basis_geg_trunk[0].Unet, engineering::omrekenen_1_naar_3fase_spanning(127));
    EXPECT_EQ(m().basis_geg_branch[0].Unet, 127);
    EXPECT_TRUE(m().basis_geg_trunk[0].fasen_is_3);
    EXPECT_FALSE(m().basis_geg_branch[0].fasen_is_3);
    EXPECT_EQ(m().zlk_branch[0].stroomvoerendeaders, 2);
    for (int n : {0, 7, 2000})
        EXPECT_EQ(std::as_const(m().basis_geg_trunk)[n].freq, 60) << n;
    EXPECT_EQ(std::as_const(m().basis_geg_branch)[3].freq, 60);
}

// A branch voltage typed in the dialog keeps the connection way the trunk has: single-phase lamps
// stay single-phase, whatever a connection-way dialog last showed.
TEST_F(ParameterDialog, ABranchVoltageKeepsTheTrunksOwnConnectionWay)
{
    set_phases_and_voltages_trunk_branch_na_wizard(ac_aansluit_records(m(), 0), Aansluitwijze::eenfase);
    m().schakeling_trunk[0].circuit = 51;
    test::ScriptedScope user;
    open_dialog([](Form &form) {
        type(form, "CbB_Br_secundaire_trafo_spanning", QStringLiteral("220"));
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_EQ(m().trunk[0].fase_nul_spanning, 220);
    EXPECT_FALSE(m().basis_geg_trunk[0].fasen_is_3);
    EXPECT_FALSE(m().basis_geg_branch[0].fasen_is_3);
    EXPECT_EQ(m().basis_geg_trunk[0].Unet, 220);
    EXPECT_EQ(m().basis_geg_branch[0].Unet, 220);
    EXPECT_EQ(m().zlk_trunk[0].stroomvoerendeaders, 2);
    EXPECT_EQ(m().schakeling_trunk[0].circuit, 51);
    EXPECT_TRUE(m().basis_geg_trunk[0].eenfase_velmo_gebruikt_voor_1fasenul_permast);
}

// The touch-safety rule of the branch voltage: only a higher voltage from below 456 V clears
// touch safety, once the entry is finished.
TEST_F(ParameterDialog, OnlyAHigherBranchVoltageClearsTouchSafety)
{
    const struct {
        const char *typed;
        int aanraak_veilig;
    } cases[] = {{"230", 1}, {"400", 0}, {"120", 1}};
    for (const auto &c : cases) {
        m().basis_geg_trunk[0].aanraak_veilig = 1;
        m().trunk[0].fase_nul_spanning = 230;
        test::ScriptedScope user;
        if (c.aanraak_veilig == 0)
            user->answer_message(platform::ResultFirst, QStringLiteral("touch safe"));
        open_dialog([&c](Form &form) {
            type(form, "CbB_Br_secundaire_trafo_spanning", QString::fromLatin1(c.typed));
            platform::click(form, QStringLiteral("B_close"));
        });
        EXPECT_EQ(m().basis_geg_trunk[0].aanraak_veilig, c.aanraak_veilig) << c.typed;
        EXPECT_EQ(int(user->messages().size()), c.aanraak_veilig == 0 ? 1 : 0) << c.typed << " gives the notice once";
    }
}

// Handlers that do more than store: the speed set, the standard panel temperature, the magnetic
// "-", the earth leakage list, unticking the load cycle, the trunk's voltage that is not typed here.
TEST_F(ParameterDialog, HandlersStoreWhatThePartsSay)
{
    m().zlk_branch[0].legwijze = 6;
    m().zlk_branch[0].grond_intermittend_keuze = 1;
    m().schakeling_branch[0].temp_panel = 30;
    const int trunk_unet = m().basis_geg_trunk[0].Unet;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("Phase system"));
    open_dialog([](Form &form) {
        type(form, "CbB_Br_rpm", QStringLiteral("600"));
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_Br_rpm"))->currentText(), QStringLiteral("1500"));
        choose(form, "CbB_Br_temp_panel", 0);
        choose(form, "CbB_Br_met_aardlek", 1);
        ASSERT_FALSE(form.require<QCheckBox>(QStringLiteral("CB_Br_grond_intermittend"))->isHidden());
        EXPECT_TRUE(form.require<QCheckBox>(QStringLiteral("CB_Br_grond_intermittend"))->isChecked());
        platform::click(form, QStringLiteral("CB_Br_grond_intermittend"));
        type(form, "CbB_Tr_secundaire_trafo_spanning", QStringLiteral("500"));
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_Tr_secundaire_trafo_spanning"))->currentText(), QStringLiteral(" -"));
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_EQ(m().basis_geg_branch[0].rpm, 1500);
    EXPECT_EQ(m().schakeling_branch[0].temp_panel, 99);
    EXPECT_TRUE(m().schakeling_branch[0].aardlek);
    EXPECT_EQ(m().zlk_branch[0].grond_intermittend_keuze, 0) << "unticking switches the load cycle off";
    EXPECT_EQ(m().basis_geg_trunk[0].Unet, trunk_unet) << "the trunk's voltage is not entered in the dialog";
}

// The options of the placed panels, in either half: each reaches its own half's record and no
// other, Close keeps it and Cancel puts it back; a panel temperature that is no number is refused
// and the record keeps its value.
TEST_F(ParameterDialog, PanelOptionsReachTheirHalfCloseKeepsThemCancelPutsThemBack)
{
    m().schakeling_trunk[0].temp_panel = 30;
    m().schakeling_branch[0].temp_panel = 30;
    const auto click = [](const char *name) { return [name](Form &form) { ASSERT_TRUE(platform::click(form, QString::fromLatin1(name))) << name; }; };
    const struct {
        const char *control;
        std::function<void(Form &)> act;
        std::function<double()> own;   // the field of the half the control belongs to
        std::function<double()> other; // the same field of the other half
        double expected;
        const char *question = nullptr; // the module's question the change asks, answered "yes"
    } cases[] = {
        {"CbB_Br_onderlinge_afstand", [](Form &form) { choose(form, "CbB_Br_onderlinge_afstand", 1); },
         [] { return m().zlk_branch[0].onderlinge_afstand; }, [] { return m().zlk_trunk[0].onderlinge_afstand; }, 1},
        {"CbB_Tr_temp_panel", [](Form &form) { type(form, "CbB_Tr_temp_panel", QStringLiteral("45")); },
         [] { return m().schakeling_trunk[0].temp_panel; }, [] { return m().schakeling_branch[0].temp_panel; }, 45},
        {"CB_Br_berekenenopbasisIbipvI2", click("CB_Br_berekenenopbasisIbipvI2"),
         [] { return m().schakeling_branch[0].berekenenopbasisIbipvI2; }, [] { return m().schakeling_trunk[0].berekenenopbasisIbipvI2; },
         double(!m().schakeling_branch[0].berekenenopbasisIbipvI2)},
        {"CbB_Tr_nul", [](Form &form) { choose(form, "CbB_Tr_nul", 2); }, [] { return m().zlk_trunk[0].nul; },
         [] { return m().zlk_branch[0].nul; }, 2},
        {"CB_Tr_limiterend", click("CB_Tr_limiterend"), [] { return m().schakeling_trunk[0].limiterend >= 1; },
         [] { return m().schakeling_branch[0].limiterend >= 1; }, 1, "Do you want the program to determine the let-through current"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.control);
        const double own_before = c.own(), other_before = c.other();
        ASSERT_NE(own_before, c.expected);
        for (const char *end : {"B_cancel", "B_close"}) {
            SCOPED_TRACE(end);
            test::ScriptedScope user;
            if (c.question)
                user->answer_message(platform::ResultFirst, QString::fromLatin1(c.question));
            open_dialog([&](Form &form) {
                c.act(form);
                EXPECT_EQ(c.own(), c.expected) << "the record of the half at once";
                platform::click(form, QString::fromLatin1(end));
            });
            EXPECT_EQ(c.own(), QLatin1String(end) == QLatin1String("B_close") ? c.expected : own_before);
            EXPECT_EQ(c.other(), other_before);
        }
    }

    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("\"warm\" is not accepted"));
    open_dialog([](Form &form) {
        type(form, "CbB_Tr_temp_panel", QStringLiteral("warm"));
        EXPECT_EQ(m().schakeling_trunk[0].temp_panel, 45);
        platform::click(form, QStringLiteral("B_close"));
    });
    user.verify_done();
    EXPECT_EQ(m().schakeling_trunk[0].temp_panel, 45) << "a text that is no temperature is refused";
}

// Single core on a multi-core zuded type: the notice, and both the record and the list go back to
// multi-core.
TEST_F(ParameterDialog, SingleCoreOnAMultiCoreTypeIsSetBack)
{
    ASSERT_EQ(model::velmotypen()[m().zlk_branch[0].velmotype_volgnr].enkeladerig, 0);
    ASSERT_FALSE(m().zlk_branch[0].een_aderig);
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("does not correspond with the type of zuded"));
    open_dialog([](Form &form) {
        choose(form, "CbB_Br_een_aderig", 1);
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_Br_een_aderig"))->currentIndex(), 0);
        EXPECT_FALSE(m().zlk_branch[0].een_aderig);
        platform::click(form, QStringLiteral("B_close"));
    });
    user.verify_done();
    EXPECT_FALSE(m().zlk_branch[0].een_aderig);
}

// A largest size below the smallest is set back with a notice: the record and both lists show the
// size kept.
TEST_F(ParameterDialog, ALargestSizeBelowTheSmallestIsSetBackInRecordAndList)
{
    const int smallest = m().zlk_trunk[0].doorsnedemin_gekozen;
    ASSERT_GE(smallest, 3);
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("minimum cross section is larger than the chosen maximum"));
    open_dialog([smallest](Form &form) {
        choose(form, "CbB_Tr_maxvelmodoorsnedenr", smallest - 3);
        EXPECT_EQ(m().zlk_trunk[0].doorsnedemax_gekozen, smallest + 1);
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_Tr_maxvelmodoorsnedenr"))->currentIndex(), smallest);
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_Tr_minvelmodoorsnedenr"))->currentIndex(), smallest - 1);
        platform::click(form, QStringLiteral("B_close"));
    });
    user.verify_done();
    EXPECT_EQ(m().zlk_trunk[0].doorsnedemax_gekozen, smallest + 1);
}

// The size series chosen on the trunk's panel is the one the trunk window's Calculate sizes in.
TEST_F(ParameterDialog, TheSizeSeriesOfThePanelIsTheOneCalculateSizesIn)
{
    start_stamvelmo();
    const QStringList metric = calculate_in_window();
    ASSERT_NE(metric[0], QStringLiteral(" -"));
    test::ScriptedScope user;
    open_dialog([](Form &form) {
        choose(form, "CbB_Tr_AWG", 1);
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_EQ(m().zlk_trunk[0].is_awg, 1);
    const QStringList awg = calculate_in_window();
    // AWG sizes show as gauge numbers in brackets ("5x(10)"), metric ones as mm² ("5x2.5").
    for (int i = 0; i < awg.size(); ++i) {
        EXPECT_FALSE(metric[i].contains(QLatin1Char('('))) << metric[i].toStdString();
        EXPECT_TRUE(awg[i].startsWith(metric[i].section(QLatin1Char('x'), 0, 0) + QStringLiteral("x("))) << awg[i].toStdString();
    }
}

// Enter calculates the trunk and shows the results; the dialog stays open.
TEST_F(ParameterDialog, EnterCalculatesAndShowsTheResults)
{
    open_dialog([](Form &form) {
        EXPECT_EQ(text(form, "E_nom_stroom"), QStringLiteral(" -"));
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        form.require<QWidget>(QStringLiteral("CbB_Tr_maxspanningsverlies"))->setFocus();
        platform::press_key(form, Qt::Key_Return);

        EXPECT_TRUE(form.isVisible());
        EXPECT_GT(model::read_typed_number(text(form, "E_nom_stroom")).value, 10);
        EXPECT_GT(model::read_typed_number(text(form, "E_kw")).value, 9);
        EXPECT_GT(model::read_typed_number(text(form, "E_Tr_zekeringsterkte")).value, 10);
        EXPECT_GT(model::read_typed_number(text(form, "E_spanningsverlies_stamvelmo")).value, 0);
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_EQ(stamvelmo_resultaat().stamvelmo, 0);
}

// A half's set goes to a .pmt file and comes back into the other half of another trunk without a
// question, keeping that half's voltage, power, frequency and power factor.
TEST_F(ParameterDialog, AHalfsSetRoundTripsThroughAPmtFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("takken.pmt"));
    m().zlk_branch[3] = m().zlk_branch[0];
    m().zlk_branch[3].dumax = 1.75;
    m().zlk_branch[3].legwijze = 6;
    m().zlk_branch[3].harmonischen = 33;
    m().basis_geg_branch[3].Unet = 120;
    m().basis_geg_branch[3].freq = 60;
    test::ScriptedScope user;
    {
        // Trunk 3 as a caller hands it to the dialog (the window's button shows its parameter-set
        // panels on trunk 0 only).
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou41_form"), [&](Form &form) {
            form.require<QLineEdit>(QStringLiteral("E_Br_trajectomschrijving"))->setText(QStringLiteral("lamp posts"));
            user->answer_file(file);
            platform::click(form, QStringLiteral("B_Br_export"));
            platform::click(form, QStringLiteral("B_cancel"));
        });
        velmou41_form().toon_delen(Tvelmou41_form::Delen::alle);
        EXPECT_EQ(open_velmou41(Velmou41Plaats::ac(3)), platform::modal_cancel);
        EXPECT_EQ(driver.pending(), 0);
    }
    ASSERT_TRUE(QFile::exists(file));
    const int unet = m().basis_geg_trunk[0].Unet;
    const int freq = m().basis_geg_trunk[0].freq;
    const double cosphi = m().basis_geg_trunk[0].cosphi;
    open_dialog([&](Form &form) {
        user->answer_file(file);
        platform::click(form, QStringLiteral("B_Tr_import"));
        EXPECT_EQ(text(form, "E_Tr_trajectomschrijving"), QStringLiteral("lamp posts"));
        EXPECT_EQ(model::read_typed_number(form.require<QComboBox>(QStringLiteral("CbB_Tr_maxspanningsverlies"))->currentText()).value, 1.75);
        platform::click(form, QStringLiteral("B_close"));
    });
    user.verify_done();
    EXPECT_TRUE(user->messages().empty()) << "a set of the trunk dialog imports without a question";
    EXPECT_DOUBLE_EQ(m().zlk_trunk[0].dumax, 1.75);
    EXPECT_EQ(m().zlk_trunk[0].legwijze, 6);
    EXPECT_EQ(m().zlk_trunk[0].harmonischen, 33);
    EXPECT_EQ(m().basis_geg_trunk[0].Unet, unet);
    EXPECT_EQ(m().basis_geg_trunk[0].freq, freq);
    EXPECT_DOUBLE_EQ(m().basis_geg_trunk[0].cosphi, cosphi);
}

// A damaged .pmt is refused with a message and changes nothing.
TEST_F(ParameterDialog, ADamagedPmtIsRefusedAndChangesNothing)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kapot.pmt"));
    test::ScriptedScope user;
    open_dialog([&](Form &form) {
        user->answer_file(file);
        platform::click(form, QStringLiteral("B_Tr_export"));
        platform::click(form, QStringLiteral("B_cancel"));
    });
    // A number of the circuit block that is no number any more.
    {
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = in.readAll().split('\n');
        in.close();
        ASSERT_GT(lines.size(), 40);
        lines[20] = "geen getal\r";
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(lines.join('\n'));
    }
    m().zlk_branch[0].dumax = 2.25;
    m().zlk_branch[0].legwijze = 6;
    const model::lijst2 before = m().zlk_branch[0];
    const model::lijst1 basis_before = m().basis_geg_branch[0];
    open_dialog([&](Form &form) {
        user->answer_file(file);
        user->answer_message(platform::ResultFirst);
        platform::click(form, QStringLiteral("B_Br_import"));
        EXPECT_EQ(text(form, "E_Br_trajectomschrijving"), QString());
        platform::click(form, QStringLiteral("B_close"));
    });
    user.verify_done();
    ASSERT_EQ(int(user->messages().size()), 1) << "the damaged line is reported";
    EXPECT_DOUBLE_EQ(m().zlk_branch[0].dumax, before.dumax);
    EXPECT_EQ(m().zlk_branch[0].legwijze, before.legwijze);
    EXPECT_EQ(m().zlk_branch[0].velmotype_volgnr, before.velmotype_volgnr);
    EXPECT_EQ(m().basis_geg_branch[0].Unet, basis_before.Unet);
    EXPECT_EQ(m().basis_geg_branch[0].stelsel, basis_before.stelsel);
}

// A new zuded or device type opens its data dialog; cancelling it puts the old type and record
// back.
TEST_F(ParameterDialog, ATypeWhoseDataDialogIsCancelledKeepsTheOldTypeAndRecord)
{
    const model::lijst2 zuded_before = m().zlk_branch[0];
    const model::lijst5 device_before = m().schakeling_trunk[0];
    // Types of the shipped tables (below 9 lie the user's own constructions).
    const int other_zuded = zuded_before.velmotype_volgnr + 1;
    const int other_device = m().schakeling_branch[0].veiligheidtype_volgnr;
    ASSERT_GE(other_zuded, 9);
    ASSERT_NE(other_device, device_before.veiligheidtype_volgnr);
    open_dialog([&](Form &form) {
        platform::ModalDriver inner;
        inner.expect(QStringLiteral("Edit_velmogegevens_al_form"), [](Form &data) { platform::click(data, QStringLiteral("B_cancel")); });
        choose(form, "CbB_Br_type_velmo", other_zuded);
        EXPECT_EQ(inner.pending(), 0);
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_Br_type_velmo"))->currentIndex(), zuded_before.velmotype_volgnr);
        inner.expect(QStringLiteral("Edit_veiligheidgegevens_al_form"), [](Form &data) { platform::click(data, QStringLiteral("B_cancel")); });
        choose(form, "CbB_Tr_type_veiligheid", other_device);
        EXPECT_EQ(inner.pending(), 0);
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_Tr_type_veiligheid"))->currentIndex(), device_before.veiligheidtype_volgnr);
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_EQ(m().zlk_branch[0].velmotype_volgnr, zuded_before.velmotype_volgnr);
    EXPECT_EQ(m().zlk_branch[0].afgeschermd, zuded_before.afgeschermd);
    EXPECT_EQ(m().schakeling_trunk[0].veiligheidtype_volgnr, device_before.veiligheidtype_volgnr);
}

// The calculation's check on a full three-phase system with single-phase branches: "Set
// branching" opens the dialog on the branches' base data only; three phases chosen there let the
// calculation go on, and the dialog shows all its parts again afterwards.
TEST_F(ParameterDialog, SetBranchingOfTheCalculationOpensTheBranchesBaseDataOnly)
{
    set_phases_and_voltages_trunk_branch_na_wizard(ac_aansluit_records(m(), 0), Aansluitwijze::driefase);
    m().basis_geg_branch[0].fasen_is_3 = false;
    start_stamvelmo();
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    user->answer_message(platform::ResultThird, QStringLiteral("full 3 phase system"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou41_form"), [](Form &form) {
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("GB_trunk"))->isHidden());
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("GB_result"))->isHidden());
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("P_Br_basis_geg"))->isHidden());
        for (const char *hidden : {"P_Br_velmo_ligging", "P_Br_velmo_konstruktie", "P_Br_schakeling", "P_Br_imexport", "L_branch"})
            EXPECT_TRUE(form.require<QWidget>(QString::fromLatin1(hidden))->isHidden()) << hidden;
        choose(form, "CbB_Br_aantalfasen", 1);
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(platform::click(velmou4_form(), QStringLiteral("B_Calculate")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(m().basis_geg_branch[0].fasen_is_3);
    EXPECT_FALSE(velmou41_form().require<QWidget>(QStringLiteral("GB_trunk"))->isHidden());
    EXPECT_FALSE(velmou41_form().require<QWidget>(QStringLiteral("P_Br_schakeling"))->isHidden());
}

// Every input of the dialog gives its help; some pairs with a key of their own.
TEST_F(ParameterDialog, EveryInputGivesItsHelp)
{
    open_dialog([](Form &form) {
        for (QWidget *control : form.findChildren<QWidget *>()) {
            const bool input = qobject_cast<QComboBox *>(control) || qobject_cast<QCheckBox *>(control) ||
                               qobject_cast<QSpinBox *>(control) || (qobject_cast<QLineEdit *>(control) && !qobject_cast<QComboBox *>(control->parentWidget())) ||
                               qobject_cast<QPushButton *>(control);
            if (!input || !control->isVisibleTo(&form) || control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
                continue;
            if (control->objectName() == QLatin1String("B_cancel") || control->objectName().contains(QLatin1String("port")) ||
                control->objectName().contains(QLatin1String("legwijze_wizard")) || control->objectName() == QLatin1String("B_motor_is_uit_standaard_reeks") ||
                control->objectName().contains(QLatin1String("kortsluitingmaglangerduren")) || control->objectName() == QLatin1String("CB_Br_doeGeenKortsluitberekening"))
                continue;  // these give no help of their own
            services::info_help_reset();
            EXPECT_TRUE(form.give_help(control, false)) << control->objectName().toStdString();
            EXPECT_FALSE(services::infoHelp.item_tag.isEmpty()) << control->objectName().toStdString();
        }
        const struct {
            const char *control;
            const char *key;
        } keys[] = {{"CbB_Tr_aantalfasen", "velmou41.CbB_Tr_aantalfasen"},
                    {"CbB_Br_aantalfasen", "velmou1.CbB_aantalfasen"},
                    {"CbB_Br_maxspanningsverlies", "velmou41.CbB_Br_maxspanningsverlies"},
                    {"CbB_Tr_maxspanningsverlies", "velmou1.CbB_maxspanningsverlies"},
                    {"E_Tr_cosinus", "velmou41.E_Tr_cosinus"},
                    {"E_nom_stroom", "velmou41.E_nom_stroom"},
                    {"CB_Tr_doegeenkortsluitberekening", "velmou1.CB_doegeenkortsluitberekening"},
                    {"CbB_Tr_type_veiligheid", "velmou1.CbB_type_veiligheid"},
                    {"Cb_Br_platvlak", "velmou1.CB_platvlakgelegd"},
                    {"B_close", "Velmou1.B_close"}};
        for (const auto &k : keys) {
            ASSERT_TRUE(platform::mouse_enter(form, QString::fromLatin1(k.control))) << k.control;
            EXPECT_EQ(services::infoHelp.item_tag, QString::fromLatin1(k.key)) << k.control;
        }
        platform::click(form, QStringLiteral("B_cancel"));
    });
}

// The screen texts of every language apply to the dialog without a row left out, and the rows
// that copy the zuded window's texts show that window's words.
TEST_F(ParameterDialog, TheScreenTextsApplyInEveryLanguageAndCopyTheZudedWindow)
{
    Tvelmou41_form &form = velmou41_form();
    for (int language : {0, 1, 2}) {
        services::taal = language;
        const texts::ScreenTextReport report = texts::zet_teksten_van_venster(QStringLiteral("velmou41_form"));
        EXPECT_TRUE(report.problems.isEmpty()) << language << ": " << report.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_GT(report.rows_applied, 100);
        const QString folder = texts::language_folder(language);
        const auto zuded_text = [&folder](const QString &key) {
            for (const QString &table : {QStringLiteral("velmou1_form_al"), QStringLiteral("velmou1_form")})
                for (const texts::ScreenTextRow &row : texts::screen_text_table(folder, table).rows)
                    if (row.control + QLatin1Char('.') + row.property == key)
                        return row.values.value(0);
            return QString();
        };
        for (const auto &[ours, theirs] : {std::pair{"L_Tr_aantalfasen", "L_aantalfasen"}, std::pair{"L_Br_legwijze", "L_legwijze"},
                                           std::pair{"L_Br_cosinus", "L_cosinus1"}, std::pair{"L_Tr_velmotype", "L_velmotype"}}) {
            EXPECT_EQ(form.require<QLabel>(QString::fromLatin1(ours))->text(), zuded_text(QString::fromLatin1(theirs) + QStringLiteral(".Caption")))
                << language << " " << ours;
        }
        EXPECT_EQ(form.require<QCheckBox>(QStringLiteral("CB_Br_doeGeenKortsluitberekening"))->text(),
                  zuded_text(QStringLiteral("CB_doegeenkortsluitberekening.Caption")));
    }
    services::taal = 1;
}

} // namespace
} // namespace velmo::trunk::fixtures
