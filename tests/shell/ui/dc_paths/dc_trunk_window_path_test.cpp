// The DC trunk window through the program's real path: the main window's DC trunk picture opens
// it on the main DC trunk with its example; a user types powers, lengths and load types,
// Calculates and reads each row's sizes; a sub-trunk opens from its branch and closes back; a New
// closes the window and starts the DC trunks anew; Save and Open keep them.
#include "shell/ui/main_menu_fixture.h"

#include "files/csv_fields.h"
#include "files/project_open.h"
#include "files/project_writer.h"
#include "model/conductor_tables.h"
#include "model/ui/record_binding.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "services/help_reference.h"
#include "services/number_text.h"
#include "services/ui/vqmmemo_form.h"
#include "shell/ui/module_openers.h"
#include "trunk/dc_trunk.h"
#include "trunk/ui/trunk_column_editing.h"
#include "trunk/ui/velmou2_form.h"
#include "trunk/ui/velmou41_form.h"
#include "trunk/ui/velmou4_form.h"

#include <QAbstractButton>
#include <QAction>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>

namespace velmo::shell {
namespace {

class DcTrunkWindowPath : public MainMenuCommands {
protected:
    void SetUp() override
    {
        MainMenuCommands::SetUp();
        // The DC trunks outlive a New: each test starts from an empty main DC trunk.
        for (int v = 0; v <= 3; ++v)
            model::data_model().trunk_DC[v] = model::lijst21{};
    }
    void TearDown() override
    {
        trunk::release_velmou2_form();
        trunk::release_velmou41_form();
        trunk::release_velmou4_form();
        MainMenuCommands::TearDown();
    }
    trunk::Tvelmou2_form &open()
    {
        QToolButton *picture = menu_control<QToolButton>("IMG_stamvelmo_DC");
        EXPECT_TRUE(picture->isEnabled());
        picture->click();
        return trunk::velmou2_form();
    }
    template <class T = QLineEdit> static T *control(const QString &name) { return trunk::velmou2_form().require<T>(name); }
    static void type(const QString &name, const QString &text)
    {
        QWidget *target = control<QWidget>(name);
        if (auto *edit = qobject_cast<QLineEdit *>(target))
            edit->selectAll();
        for (const QChar c : text)
            platform::press_key(target, c.unicode(), Qt::NoModifier, QString(c));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(target, &out);
    }
    // Branch 7 of the main trunk chosen as sub-trunk 3, which opens with the main trunk's
    // zuded parameters.
    void couple_sub_trunk_3_at_branch_7()
    {
        user->answer_values(QStringList{QStringLiteral(" 3   ()"), {}, {}, {}}, QStringLiteral("on branch nr 7"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Open trunk zuded nr. 3"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Take over the zuded-parameters"));
        choose(7, 6);
        user.verify_done();
    }
    // The main DC trunk at 220 V with sub-trunk 3 coupled at its branch 7, which has one branch
    // of 2 kW on 5 m behind a 10 m segment; the window is back on the main trunk.
    void sub_trunk_3_at_branch_7_at_220_v(trunk::Tvelmou2_form &window)
    {
        {
            ModalDriver driver;
            driver.expect(QStringLiteral("velmou41_form"), [](Form &form) {
                type_in_box(form, "CbB_Br_secundaire_trafo_spanning", QStringLiteral("220"));
                EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
            });
            ASSERT_TRUE(platform::click(window, QStringLiteral("B_editCabledata")));
            EXPECT_EQ(driver.pending(), 0);
        }
        for (int i = 0; i < model::notice_flag_count(); ++i)
            model::niet_meer_tonen(model::notice_flag_at(i), 1);
        couple_sub_trunk_3_at_branch_7();
        ASSERT_EQ(trunk::dc_stamvelmo_volgnr(), 3);
        type(QStringLiteral("E_kw_sub_1"), QStringLiteral("2"));
        type(QStringLiteral("E_lengte_sub_1"), QStringLiteral("5"));
        type(QStringLiteral("E_lengte_main_1"), QStringLiteral("10"));
        EXPECT_TRUE(platform::click(window, QStringLiteral("BB_Close")));
        ASSERT_EQ(trunk::dc_stamvelmo_volgnr(), 0);
    }
    static void choose(int row, int item)
    {
        auto *box = control<QComboBox>(QStringLiteral("CB_aftakkingIsmotor%1").arg(row));
        box->setCurrentIndex(item);
        Q_EMIT box->activated(item);
    }
    static void calculate()
    {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(trunk::velmou2_form(), QStringLiteral("B_Calculate")));
        platform::install_interaction(scripted);
    }
    // A press of the left mouse button, as a user starts editing a field or clicks a label.
    static void press(const QString &name)
    {
        QWidget *w = control<QWidget>(name);
        const QPointF at(2, 2);
        QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &up);
    }
    static bool shown(const QString &name) { return control<QWidget>(name)->isVisible(); }
    static void mouse_enter(QWidget *w)
    {
        QEnterEvent in(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(w, &in);
    }
    static QString text(const QString &name) { return control(name)->text(); }
    // The branch number's menu of row `n`, and one of its items chosen.
    static void menu_item_of_branch(int n, const char *item)
    {
        press(QStringLiteral("L_branchnr_%1").arg(n));
        auto *menu = trunk::velmou2_form().require<QMenu>(QStringLiteral("PMNU_invoegennieuweaftakking"));
        EXPECT_TRUE(menu->isVisible()) << n;
        auto *action = trunk::velmou2_form().require<QAction>(QString::fromLatin1(item));
        EXPECT_TRUE(menu->actions().contains(action));
        menu->hide();
        action->trigger();
    }
    // Typing into a box of the parameter dialog, as a user does, and leaving it.
    static void type_in_box(Form &form, const char *name, const QString &text)
    {
        auto *box = form.require<QComboBox>(QString::fromLatin1(name));
        box->setFocus();
        box->lineEdit()->selectAll();
        for (const QChar c : text)
            platform::press_key(box->lineEdit(), c.unicode(), Qt::NoModifier, QString(c));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box->lineEdit(), &out);
    }
    // A New from the main window of a project that holds nothing yet, without choosing a module.
    void new_project()
    {
        new_through_the_menu(false);
    }
    static model::lijst21 &dc_edit(int v = 0) { return model::data_model().trunk_DC[v]; }
    static const model::lijst21 &dc(int v = 0) { return std::as_const(model::data_model().trunk_DC)[v]; }
};

TEST_F(DcTrunkWindowPath, ThePictureOpensTheWindowAUserCalculatesAndNewClosesIt)
{
    trunk::Tvelmou2_form &window = open();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("VELMO++,  DC trunk zuded"));
    // The example of a first opening: 15 branches of 5 kW, rows 3, 4 and 9 conditional, 12 a battery.
    EXPECT_EQ(control(QStringLiteral("E_kw_sub_15"))->text(), QStringLiteral(" 5.00"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("CB_aftakkingIsmotor3"))->currentText(), QStringLiteral("Load conditional"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("CB_aftakkingIsmotor12"))->currentText(), QStringLiteral("battery"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("CB_aftakkingIsmotor1"))->count(), 7);
    EXPECT_EQ(window.findChild<QWidget *>(QStringLiteral("CB_restartL123_1")), nullptr) << "a DC trunk has no phases";
    // The branch pictures show: they open the parameter dialog.
    EXPECT_TRUE(control<QWidget>(QStringLiteral("IMG_branchvelmo1"))->isVisibleTo(&window));
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 0);

    // A user's rows: every entry is stored at once and raises the branch count.
    type(QStringLiteral("E_kw_sub_1"), QStringLiteral("10"));
    type(QStringLiteral("E_lengte_sub_1"), QStringLiteral("20"));
    type(QStringLiteral("E_lengte_main_1"), QStringLiteral("12,5"));
    type(QStringLiteral("E_kw_sub_2"), QStringLiteral("2,5"));
    choose(2, 5);
    type(QStringLiteral("E_kw_sub_20"), QStringLiteral("3"));
    EXPECT_EQ(dc().sub_kw[1], 10);
    EXPECT_EQ(dc().main_lengte[1], 12.5);
    EXPECT_EQ(dc().sub_circuit[2], 221);
    EXPECT_EQ(dc().aantal_aftakkingen, 20);
    choose(20, 2);
    EXPECT_EQ(dc().sub_circuit[20], 203);
    // Neither a refill nor coming back to the window writes over what was entered.
    model::data_model().trunk_DC[0].sub_kw[5] = 400.4;
    window.zet_stamvelmo_controls();
    window.FormActivate();
    EXPECT_EQ(dc().sub_kw[5], 400.4);
    EXPECT_EQ(dc().sub_kw[1], 10);
    EXPECT_EQ(dc().sub_circuit[2], 221);
    model::data_model().trunk_DC[0].sub_kw[5] = 5;

    // A New leaves the DC supply without a voltage: Calculate refuses it and sizes nothing.
    ASSERT_EQ(std::as_const(model::data_model().basis_geg_trunk_DC)[0].Unet, 0);
    user->answer_message(platform::ResultFirst, QStringLiteral("The supply voltage of the DC trunk zuded is 0 V"));
    EXPECT_TRUE(platform::click(window, QStringLiteral("B_Calculate")));
    user.verify_done();
    EXPECT_EQ(dc().sub_stroom[1], 0);
    EXPECT_EQ(control(QStringLiteral("E_doorsnede_sub_1"))->text(), QStringLiteral(" -"));

    // The supply voltage as the trunk and branch parameter dialog sets it.
    model::data_model().basis_geg_trunk_DC[0].Unet = 230;
    calculate();
    const double U = 230;
    EXPECT_NEAR(dc().sub_stroom[1], 10000 / U, 1e-9);
    const auto &sizes = model::conductor_tables().sizes.mm2AWG;
    // Each row shows the construction of the size the calculation chose: cores x mm².
    const auto shows = [&sizes](const QString &name, int size) {
        const QString text = control(name)->text();
        EXPECT_TRUE(text.endsWith(QLatin1Char('x') + QString::number(sizes[size]))) << name.toStdString() << ": " << text.toStdString();
    };
    for (int n = 1; n <= 20; ++n) {
        if (dc().sub_kw[n] <= 0)
            continue;
        if (dc().sub_lengte[n] > 0)
            shows(QStringLiteral("E_doorsnede_sub_%1").arg(n), dc().sub_doorsnedenr[n]);
        // Each branch shows the rating of the device chosen for it, at least its current.
        EXPECT_EQ(control(QStringLiteral("E_fuse_sub_%1").arg(n))->text(),
                  services::double_to_label(dc().sub_zekering[n], false, false, 0, 1)) << n;
        EXPECT_GE(dc().sub_zekering[n], dc().sub_stroom[n]) << n;
        shows(QStringLiteral("E_doorsnede_main_%1").arg(n), dc().main_doorsnedenr[1][n]);
    }
    // A DC zuded has its two poles and the earth, not the five cores of the AC trunk's defaults.
    // (Its size is the one `shows` checks above: the branch's breaker is held to its let-through
    // at the branch point's current too.)
    EXPECT_TRUE(control(QStringLiteral("E_doorsnede_sub_1"))->text().startsWith(QStringLiteral("3x"))) << "43.5 A";
    // Segment 1 carries the loads of pass 2: everything but the sometimes-load of row 20.
    EXPECT_NEAR(dc().main_kw[1], 10 + 2.5 + 13 * 5, 1e-9);
    EXPECT_EQ(window.status(1), QStringLiteral(" Calculation done, data on display updated"));
    const QString totals = control<QScrollArea>(QStringLiteral("ScrollBox1"))->toolTip();
    EXPECT_TRUE(totals.contains(QStringLiteral("Total power"))) << totals.toStdString();
    // Its last line is the criterion the window shows (it once ended in " Criterion: " alone).
    EXPECT_EQ(text(QStringLiteral("E_kriterium")), QStringLiteral(" Thermical"));
    EXPECT_TRUE(totals.endsWith(QStringLiteral("\n Criterion:  Thermical"))) << totals.toStdString();
    EXPECT_TRUE(totals.contains(services::double_to_label(10 + 2.5 + 13 * 5 + 3, false, false, 0, 0).trimmed())) << totals.toStdString();

    EXPECT_TRUE(platform::click(window, QStringLiteral("BB_Close")));
    EXPECT_FALSE(window.isVisible());

    // A New closes the window and starts the DC trunk anew: it belongs to the project.
    open();
    ASSERT_TRUE(window.isVisible());
    new_through_the_menu();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(dc().sub_kw[1], 0);
}

// A first user is led by the start-here hints: typing the first row's load follows the hint on
// the rows, a click on any hint puts them all away for good, and so does the first Calculate.
// The opening fits the window once, before it shows it, in the room its show then finds, and the
// show leaves it so; a later show that nothing fitted before (the list's trunk rows show the
// window so) fits it again.
TEST_F(DcTrunkWindowPath, TheOpeningFitsTheWindowAsItsShowWouldAndALaterShowFitsItAgain)
{
    trunk::Tvelmou2_form &window = open();
    QCoreApplication::processEvents();
    const QSize geopend = window.size();
    window.pas_grootte_aan_scherm();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), geopend);

    window.hide();
    window.resize(400, 300);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), geopend);
}

TEST_F(DcTrunkWindowPath, TheStartHereHintsLeadAFirstUserUntilPutAway)
{
    const auto hints_shown = [] {
        std::vector<bool> v;
        for (const char *name : {"P_starthier01", "P_starthier11", "P_starthier31", "P_starthier41"})
            v.push_back(control<QWidget>(QString::fromLatin1(name))->isVisibleTo(&trunk::velmou2_form()));
        return v;
    };
    model::program_state().advanced_version_advancedmode = 0;
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u2, 0);
    trunk::release_velmou2_form();
    open();
    EXPECT_EQ(hints_shown(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(control<QLabel>(QStringLiteral("L_starthier3"))->text(),
              QStringLiteral("3) Now enter the zuded lengths and the size of the loads here"));
    type(QStringLiteral("E_kw_sub_1"), QStringLiteral("7"));
    EXPECT_EQ(hints_shown(), (std::vector<bool>{true, true, false, true})) << "the row hint has been followed";
    // The header above the rows comes back together with the hints' display.
    const auto header_shown = [] {
        std::vector<bool> v;
        for (const char *name : {"P_kop_berekend", "E_kriterium", "E_kortsluitstroom_min", "E_A_totaal", "E_omschr0",
                                 "E_werkelijkebelasting", "E_gelijktijdigheid", "B_imexport"})
            v.push_back(control<QWidget>(QString::fromLatin1(name))->isVisibleTo(&trunk::velmou2_form()));
        return v;
    };
    trunk::bovenste_componenten_not_visible_bij_opstart_u2(trunk::velmou2_form(), false);
    EXPECT_EQ(header_shown(), std::vector<bool>(8, false));
    press(QStringLiteral("L_starthier1"));
    EXPECT_EQ(hints_shown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(header_shown(), std::vector<bool>(8, true));
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_starthint_u2), 1);

    // A new window for a user who never put them away: the first Calculate does.
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u2, 0);
    trunk::release_velmou2_form();
    open();
    EXPECT_EQ(hints_shown(), (std::vector<bool>{true, true, true, true}));
    model::data_model().basis_geg_trunk_DC[0].Unet = 230;
    calculate();
    EXPECT_EQ(hints_shown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_starthint_u2), 1);
    // The most advanced interface shows none.
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u2, 0);
    model::program_state().advanced_version_advancedmode = 2;
    trunk::release_velmou2_form();
    open();
    EXPECT_EQ(hints_shown(), (std::vector<bool>{false, false, false, false}));
    model::program_state().advanced_version_advancedmode = 0;
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u2, 1);
}

// A project saved while the DC window was in use opens in the DC window again, not in the AC
// trunk window; the AC window keeps its own number.
TEST_F(DcTrunkWindowPath, AProjectSavedInTheDcWindowOpensInIt)
{
    trunk::Tvelmou2_form &window = open();
    model::data_model().basis_geg_trunk_DC[0].Unet = 230;
    calculate();
    // The branches' devices the calculation chose show in the rows, and come back with the file.
    ASSERT_TRUE(dc().subs_met_beveiliging);
    const model::lijst21 berekend = dc();
    ASSERT_GT(berekend.sub_zekering[1], 0);
    const QString rij1 = control(QStringLiteral("E_fuse_sub_1"))->text();
    EXPECT_TRUE(control(QStringLiteral("E_fuse_sub_1"))->isVisibleTo(&window));
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, trunk::dc_trunk_venster);
    EXPECT_NE(trunk::dc_trunk_venster, 4);
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("dc")), QStringLiteral(".zlk"), false));
    }
    new_through_the_menu();
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("dc")));
    terug_naar_berekening();
    EXPECT_TRUE(window.isVisible()) << "the project goes on in the window it was saved from";
    const platform::Form *ac = platform::Form::find_form(QStringLiteral("velmou4_form"));
    EXPECT_FALSE(ac && ac->isVisible());
    EXPECT_TRUE(dc().subs_met_beveiliging);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(dc().sub_zekering[n], berekend.sub_zekering[n]) << n;
    // The rows show results only of a Calculate in this session; it gives the same devices.
    calculate();
    EXPECT_EQ(control(QStringLiteral("E_fuse_sub_1"))->text(), rij1);
    EXPECT_TRUE(control(QStringLiteral("E_fuse_sub_1"))->isVisibleTo(&window));
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(dc().sub_zekering[n], berekend.sub_zekering[n]) << n;
}

TEST_F(DcTrunkWindowPath, ASubTrunkOpensFromItsBranchAndTheAcWindowKeepsItsOwnTrunk)
{
    open();
    model::zet_getoond(model::NoticeFlag::getoond_subtrunk_wordt_gesloten, 0);
    for (int i = 0; i < model::notice_flag_count(); ++i)
        if (model::notice_flag_at(i) != model::NoticeFlag::getoond_subtrunk_wordt_gesloten)
            model::niet_meer_tonen(model::notice_flag_at(i), 1);
    couple_sub_trunk_3_at_branch_7();
    EXPECT_EQ(trunk::dc_stamvelmo_volgnr(), 3);
    EXPECT_EQ(dc().sub_circuit[7], 66);
    EXPECT_EQ(control<QPushButton>(QStringLiteral("BB_Close"))->text(), QStringLiteral("&Close sub 3"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("CB_aftakkingIsmotor1"))->count(), 6) << "a sub-trunk has no sub-trunks";
    EXPECT_TRUE(control<QLabel>(QStringLiteral("L_tagnr_netwerklijst"))->text().startsWith(QStringLiteral("Sub trunk zuded nr. 3 connected on branch 7")));
    // A sub-trunk's pictures open the parameter dialog on its own DC records; Edit zuded data is
    // the main trunk's.
    EXPECT_FALSE(shown(QStringLiteral("B_editCabledata")));
    {
        ModalDriver driver;
        driver.expect(QStringLiteral("velmou41_form"), [](Form &form) {
            EXPECT_TRUE(trunk::velmou41_form().plaats().is_dc());
            EXPECT_EQ(trunk::velmou41_form().plaats().nummer, 3);
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
        });
        press(QStringLiteral("IMG_branchvelmo1"));
        EXPECT_EQ(driver.pending(), 0);
    }

    // The AC trunk window shows its own main trunk.
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 0);
    open_trunk();
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 0);
    EXPECT_EQ(trunk::dc_stamvelmo_volgnr(), 3);
    trunk::velmou4_form().hide();

    // Close brings the main DC trunk back after its notice.
    user->answer_message(platform::ResultFirst, QStringLiteral("subtrunk no. 3, connected to junction no. 7"));
    EXPECT_TRUE(platform::click(trunk::velmou2_form(), QStringLiteral("BB_Close")));
    user.verify_done();
    EXPECT_EQ(trunk::dc_stamvelmo_volgnr(), 0);
    EXPECT_TRUE(trunk::velmou2_form().isVisible());
    EXPECT_EQ(control<QPushButton>(QStringLiteral("BB_Close"))->text(), QStringLiteral("&Close"));
}

// A sub-trunk coupled at branch 7 of the main DC trunk: after a longer segment in front of that
// branch, Calculate on the main trunk feeds the sub-trunk from its branch point as now calculated
// and calculates it on that weaker feed.
TEST_F(DcTrunkWindowPath, CalculateOnTheMainTrunkFeedsItsSubTrunkFromTheNewBranchPoint)
{
    open();
    new_project();
    trunk::Tvelmou2_form &window = open();
    ASSERT_NO_FATAL_FAILURE(sub_trunk_3_at_branch_7_at_220_v(window));

    const model::DataModel &m = model::data_model();
    const model::lijst1 &voeding = std::as_const(m.basis_geg_trunk_DC)[3];
    calculate();
    EXPECT_EQ(window.status(1).toStdString(), " Calculation done, data on display updated");
    // The main trunk shows what decided its own segments, not the sub-trunk sized after it (it
    // once showed " -"), and the rows' hint says the same.
    const QString kriterium = text(QStringLiteral("E_kriterium"));
    EXPECT_TRUE(kriterium == QStringLiteral(" Thermical") || kriterium == QStringLiteral(" Voltagedrop")) << kriterium.toStdString();
    EXPECT_TRUE(control<QScrollArea>(QStringLiteral("ScrollBox1"))->toolTip().endsWith(QStringLiteral("\n Criterion: ") + kriterium))
        << control<QScrollArea>(QStringLiteral("ScrollBox1"))->toolTip().toStdString();
    const double ik_voor = voeding.kortsluitvermogen_voeding_max;
    const double eind_voor = voeding.kortsluitstroom_max;
    ASSERT_GT(ik_voor, 0);
    ASSERT_GT(eind_voor, 0) << "the sub-trunk is calculated on its feed";

    type(QStringLiteral("E_lengte_main_3"), QStringLiteral("12"));
    calculate();
    EXPECT_EQ(window.status(1).toStdString(), " Calculation done, data on display updated");
    EXPECT_EQ(voeding.keuze_kortsluitvermogen_voeding, 1);
    EXPECT_DOUBLE_EQ(voeding.kortsluitvermogen_voeding_max, dc().sub_Ik_voedingspunt[7] / 1000);
    EXPECT_DOUBLE_EQ(voeding.kortsluitvermogen_voeding_min, dc().sub_Ik_min_voedingspunt[7] / 1000);
    EXPECT_DOUBLE_EQ(voeding.kortsluitvermogen_voeding_min_onbegrensd, dc().sub_Ik_min_voedingspunt[7] / 1000);
    EXPECT_LT(voeding.kortsluitvermogen_voeding_max, ik_voor) << "7 m more in front of the branch";
    EXPECT_GT(voeding.kortsluitstroom_max, 0);
    EXPECT_LT(voeding.kortsluitstroom_max, eind_voor) << "the sub-trunk's far end on the weaker feed";
}

// The branch number's menu inserts an empty branch at row 3 of the example's 15 and deletes it
// again: the entries move with their sub-trunk link, the moved rows show no result until the
// next Calculate, and an insertion that would push out a used row 55 is refused naming it.
TEST_F(DcTrunkWindowPath, TheBranchNumberMenuInsertsAndDeletesABranchRow)
{
    trunk::Tvelmou2_form &window = open();
    model::data_model().basis_geg_trunk_DC[0].Unet = 230;
    dc_edit().sub_circuit[5] = 66;
    dc_edit().sub_stamvelmonr_aftakking[5] = 2;
    dc_edit().sub_omschr[4] = QStringLiteral("Pomp 4");
    for (int n = 1; n <= 15; ++n)
        dc_edit().sub_lengte[n] = n;
    calculate();
    const model::lijst21 voor = dc();
    ASSERT_NE(text(QStringLiteral("E_doorsnede_sub_2")), QStringLiteral(" -"));
    const QString rij2 = text(QStringLiteral("E_doorsnede_sub_2"));

    menu_item_of_branch(3, "PMNU_Aftakkingtussenvoegen");
    EXPECT_EQ(dc().sub_kw[3], 0);
    EXPECT_EQ(dc().sub_lengte[3], 0);
    EXPECT_TRUE(dc().sub_omschr[3].isEmpty());
    for (int n = 4; n <= 16; ++n) {
        EXPECT_EQ(dc().sub_kw[n], voor.sub_kw[n - 1]) << n;
        EXPECT_EQ(dc().sub_lengte[n], voor.sub_lengte[n - 1]) << n;
        EXPECT_EQ(dc().sub_circuit[n], voor.sub_circuit[n - 1]) << n;
        EXPECT_EQ(dc().main_lengte[n], voor.main_lengte[n - 1]) << n;
    }
    EXPECT_EQ(dc().sub_omschr[5], QStringLiteral("Pomp 4"));
    EXPECT_EQ(dc().sub_stamvelmonr_aftakking[6], 2) << "the sub-trunk link moves with its branch";
    EXPECT_EQ(dc().sub_stamvelmonr_aftakking[5], 0);
    EXPECT_EQ(control<QLabel>(QStringLiteral("L_stamvelmonr_aftakking6"))->text(), QStringLiteral("--> 2"));
    EXPECT_EQ(text(QStringLiteral("E_kw_sub_3")), text(QStringLiteral("E_kw_sub_40")));
    EXPECT_EQ(text(QStringLiteral("E_doorsnede_sub_2")), rij2) << "the rows above keep their results";
    for (int n : {3, 4, 10, 16})
        for (const char *family : {"E_doorsnede_sub_", "E_doorsnede_main_", "E_fuse_sub_"})
            EXPECT_EQ(text(QString::fromLatin1(family) + QString::number(n)), QStringLiteral(" -")) << family << n;

    menu_item_of_branch(3, "PMNU_Aftakkingverwijderen");
    for (int n = 1; n <= 55; ++n) {
        EXPECT_EQ(dc().sub_kw[n], voor.sub_kw[n]) << n;
        EXPECT_EQ(dc().sub_circuit[n], voor.sub_circuit[n]) << n;
        EXPECT_EQ(dc().sub_stamvelmonr_aftakking[n], voor.sub_stamvelmonr_aftakking[n]) << n;
        EXPECT_EQ(dc().sub_omschr[n], voor.sub_omschr[n]) << n;
    }

    // Row 55 in use: nothing moves, and the message names the row.
    dc_edit().sub_kw[55] = 1;
    window.zet_stamvelmo_controls();
    const model::lijst21 vol = dc();
    user->answer_message(platform::ResultFirst, QStringLiteral("branch 55, the last one, holds data"));
    menu_item_of_branch(3, "PMNU_Aftakkingtussenvoegen");
    user.verify_done();
    for (int n = 1; n <= 55; ++n)
        EXPECT_EQ(dc().sub_kw[n], vol.sub_kw[n]) << n;
    EXPECT_TRUE(control<QAction>(QStringLiteral("PMNU_Aftakkingtussenvoegen"))->text().startsWith(QStringLiteral("Insert branch, from incl. branch no. 3")));
}

// The branch number's menu names the row, not the number shown; a sub-trunk label whose link
// lies beyond the sub-trunks opens nothing and says so.
TEST_F(DcTrunkWindowPath, TheBranchMenuNamesItsRowAndABadSubTrunkLinkIsRefused)
{
    trunk::Tvelmou2_form &window = open();
    dc_edit().nummerfirstpole = 10;
    dc_edit().sub_omschr[4] = QStringLiteral("Pomp");
    dc_edit().sub_omschr[5] = QStringLiteral("-");
    window.zet_stamvelmo_controls();
    EXPECT_EQ(control<QLabel>(QStringLiteral("L_branchnr_4"))->text(), QStringLiteral("13"));
    press(QStringLiteral("L_branchnr_4"));
    EXPECT_EQ(control<QAction>(QStringLiteral("PMNU_Aftakkingtussenvoegen"))->text(), QStringLiteral("Insert branch, from incl. branch no. 4   (Pomp)"));
    EXPECT_EQ(control<QAction>(QStringLiteral("PMNU_Aftakkingverwijderen"))->text(), QStringLiteral("Remove branch nr 4"));
    press(QStringLiteral("L_branchnr_5"));
    EXPECT_EQ(control<QAction>(QStringLiteral("PMNU_Aftakkingtussenvoegen"))->text(), QStringLiteral("Insert branch, from incl. branch no. 5"));
    window.require<QMenu>(QStringLiteral("PMNU_invoegennieuweaftakking"))->hide();

    dc_edit().sub_circuit[6] = 66;
    dc_edit().sub_stamvelmonr_aftakking[6] = model::max_stamvelmo + 1;
    const QString fout = QStringLiteral("on branch 6, the trunk zuded number is not correct");
    // The rows' set-up tells of the link once a run, not on every refill.
    user->answer_message(platform::ResultFirst, fout);
    window.zet_stamvelmo_controls();
    window.zet_stamvelmo_controls();
    window.FormActivate();
    user.verify_done();
    ASSERT_TRUE(shown(QStringLiteral("L_stamvelmonr_aftakking6")));
    const model::lijst21 voor = dc();
    // A click on the link is the user's own: it is told each time.
    user->answer_message(platform::ResultFirst, fout);
    press(QStringLiteral("L_stamvelmonr_aftakking6"));
    user.verify_done();
    EXPECT_EQ(trunk::dc_stamvelmo_volgnr(), 0);
    EXPECT_EQ(dc().sub_kw[6], voor.sub_kw[6]);
}

// The column buttons work on the row clicked last, as in the AC trunk window: a copy-down fills
// the column row by row, a description is copied with its number raised, the shifts ask first
// and refuse what would lose a description; the notice's "annuleren" changes nothing.
TEST_F(DcTrunkWindowPath, TheColumnButtonsCopyDownAndShiftFromTheRowClickedLast)
{
    open();
    for (int i = 0; i < model::notice_flag_count(); ++i)
        model::niet_meer_tonen(model::notice_flag_at(i), 1);
    EXPECT_FALSE(shown(QStringLiteral("B_sub_lengte_omlaag")));
    dc_edit().sub_lengte[5] = 17.25;
    const double lengte9 = dc().sub_lengte[9];
    trunk::velmou2_form().zet_stamvelmo_controls();
    press(QStringLiteral("E_lengte_sub_5"));
    ASSERT_TRUE(shown(QStringLiteral("B_sub_lengte_omlaag")));
    EXPECT_FALSE(shown(QStringLiteral("B_copy_omschr_down")));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(platform::click(trunk::velmou2_form(), QStringLiteral("B_sub_lengte_omlaag")));
    for (int n = 6; n <= 8; ++n)
        EXPECT_EQ(dc().sub_lengte[n], 17.25) << n;
    EXPECT_EQ(dc().sub_lengte[9], lengte9);
    EXPECT_EQ(trunk::velmou2_form().kolommen().onthouden(trunk::BewerkKolom::sub_lengte), 8);

    // Powers from row 54 fill row 55 and stop there.
    dc_edit().sub_kw[54] = 2.5;
    trunk::velmou2_form().zet_stamvelmo_controls();
    press(QStringLiteral("E_kw_sub_54"));
    EXPECT_TRUE(platform::click(trunk::velmou2_form(), QStringLiteral("B_sub_kw_omlaag")));
    EXPECT_TRUE(platform::click(trunk::velmou2_form(), QStringLiteral("B_sub_kw_omlaag")));
    EXPECT_EQ(dc().sub_kw[55], 2.5);

    // "annuleren" to the notice leaves the record and the remembered row.
    model::zet_getoond(model::NoticeFlag::getoond_B_copy_mainlengte_omlaag, 0);
    dc_edit().main_lengte[2] = 40;
    const double lengte3 = dc().main_lengte[3];
    trunk::velmou2_form().zet_stamvelmo_controls();
    press(QStringLiteral("E_lengte_main_2"));
    user->answer_message(platform::ResultThird, QStringLiteral("length input field"));
    EXPECT_TRUE(platform::click(trunk::velmou2_form(), QStringLiteral("B_copy_mainlengte_omlaag")));
    user.verify_done();
    EXPECT_EQ(dc().main_lengte[3], lengte3);
    EXPECT_EQ(trunk::velmou2_form().kolommen().onthouden(trunk::BewerkKolom::main_lengte), 2);

    // Descriptions copied down with the number at their end raised.
    dc_edit().sub_omschr[5] = QStringLiteral("Pomp 9");
    trunk::velmou2_form().zet_stamvelmo_controls();
    press(QStringLiteral("E_omschr5"));
    EXPECT_TRUE(platform::click(trunk::velmou2_form(), QStringLiteral("B_copy_omschr_down")));
    EXPECT_TRUE(platform::click(trunk::velmou2_form(), QStringLiteral("B_copy_omschr_down")));
    EXPECT_EQ(dc().sub_omschr[6], QStringLiteral("Pomp 10"));
    EXPECT_EQ(dc().sub_omschr[7], QStringLiteral("Pomp 11"));
    EXPECT_EQ(text(QStringLiteral("E_omschr7")), QStringLiteral("Pomp 11"));
    EXPECT_TRUE(shown(QStringLiteral("B_copy_omschr_down")));
    EXPECT_FALSE(shown(QStringLiteral("B_shift_omschr_up")));

    // A shift down that would push out description 56 is refused naming it; without one it moves.
    dc_edit().ring = 2;
    dc_edit().sub_omschr[56] = QStringLiteral("Terug");
    trunk::velmou2_form().zet_stamvelmo_controls();
    press(QStringLiteral("E_omschr6"));
    user->answer_message(platform::ResultFirst, QStringLiteral("description 56 would be lost"));
    EXPECT_TRUE(platform::click(trunk::velmou2_form(), QStringLiteral("B_shift_omschr_down")));
    user.verify_done();
    EXPECT_EQ(dc().sub_omschr[7], QStringLiteral("Pomp 11"));
    dc_edit().sub_omschr[56].clear();
    trunk::velmou2_form().zet_stamvelmo_controls();
    press(QStringLiteral("E_omschr6"));
    EXPECT_TRUE(platform::click(trunk::velmou2_form(), QStringLiteral("B_shift_omschr_down")));
    EXPECT_TRUE(dc().sub_omschr[6].isEmpty());
    EXPECT_EQ(dc().sub_omschr[7], QStringLiteral("Pomp 10"));
    EXPECT_EQ(dc().sub_omschr[8], QStringLiteral("Pomp 11"));
    // Down from row 56 and up from the trunk's own description are refused.
    for (const auto &[field, button] : {std::pair{"E_omschr56", "B_shift_omschr_down"}, std::pair{"E_omschr0", "B_shift_omschr_up"}}) {
        press(QString::fromLatin1(field));
        const model::lijst21 was = dc();
        user->answer_message(platform::ResultFirst, QStringLiteral("It is not possible to shift"));
        EXPECT_TRUE(platform::click(trunk::velmou2_form(), QString::fromLatin1(button))) << button;
        user.verify_done();
        for (int n = 0; n <= 56; ++n)
            EXPECT_EQ(dc().sub_omschr[n], was.sub_omschr[n]) << field << n;
    }
}

// The simultaneity factor takes digits above 0 up to 1 when the entry ends and belongs to this DC
// trunk alone; anything else is refused with a message and the field shows the stored factor.
TEST_F(DcTrunkWindowPath, TheSimultaneityFactorIsRefusedOutside0To1)
{
    open();
    dc_edit().gelijktijdigheid = 1;
    dc_edit(2).gelijktijdigheid = 1;
    trunk::velmou2_form().zet_stamvelmo_controls();
    const QString getoond = text(QStringLiteral("E_gelijktijdigheid"));
    for (const char *fout : {"0", "-0.2", "1,5", "0,8x"}) {
        user->answer_message(platform::ResultFirst, QStringLiteral("simultaneity factor"));
        type(QStringLiteral("E_gelijktijdigheid"), QString::fromLatin1(fout));
        EXPECT_EQ(dc().gelijktijdigheid, 1) << fout;
        EXPECT_EQ(text(QStringLiteral("E_gelijktijdigheid")), getoond) << fout;
        user.verify_done();
    }
    type(QStringLiteral("E_gelijktijdigheid"), QStringLiteral("0,8"));
    EXPECT_EQ(dc().gelijktijdigheid, 0.8);
    EXPECT_EQ(dc(2).gelijktijdigheid, 1);

    // One notch of the wheel scrolls the rows 12 pixels.
    auto *scroll = control<QScrollArea>(QStringLiteral("ScrollBox1"));
    scroll->verticalScrollBar()->setValue(100);
    ASSERT_EQ(scroll->verticalScrollBar()->value(), 100);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(scroll->viewport(), &wheel);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 88);
}

// The real load is read as every typed number: "1e2" and "80,5" are the loads the DC record keeps
// (as fractions) and the window shows again; a negative load, or one above the branches'
// nameplate load (101 % was taken), is refused and the trunk keeps 100 %.
TEST_F(DcTrunkWindowPath, TheRealLoadStoresAndShowsWhatItTakes)
{
    open();
    const struct {
        const char *typed;
        double percent;
    } taken[] = {{"1e2", 100}, {"80,5", 80.5}, {"+20", 20}};
    for (const auto &c : taken) {
        type(QStringLiteral("E_werkelijkebelasting"), QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(dc().werkelijkebelasting, c.percent / 100) << c.typed;
        trunk::velmou2_form().zet_stamvelmo_controls();
        EXPECT_DOUBLE_EQ(model::read_typed_number(text(QStringLiteral("E_werkelijkebelasting"))).value, c.percent) << c.typed;
        user.verify_done();
    }
    type(QStringLiteral("E_werkelijkebelasting"), QStringLiteral("100"));
    for (const char *typed : {"-1", "101"}) {
        user->answer_message(platform::ResultFirst, QStringLiteral("The field takes a number from 0 to 100 %"));
        type(QStringLiteral("E_werkelijkebelasting"), QString::fromLatin1(typed));
        user.verify_done();
        EXPECT_DOUBLE_EQ(dc().werkelijkebelasting, 1) << typed;
    }
}

// The run's summary in the rows' hint belongs to the trunk calculated: the window opened again
// on the project an Open or a New gives shows the rows' own hint again.
TEST_F(DcTrunkWindowPath, OpenAndNewForgetTheRunSummaryOfTheTrunkBefore)
{
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("plain")), QStringLiteral(".zlk"), false));
    }
    for (int i = 0; i < model::notice_flag_count(); ++i)
        model::niet_meer_tonen(model::notice_flag_at(i), 1);
    enum class Then { open_file, create_new };
    for (const Then then : {Then::open_file, Then::create_new}) {
        SCOPED_TRACE(then == Then::open_file ? "Open" : "New");
        open();
        auto *rows = control<QScrollArea>(QStringLiteral("ScrollBox1"));
        const QString own = rows->toolTip();
        type(QStringLiteral("E_kw_sub_1"), QStringLiteral("2"));
        type(QStringLiteral("E_lengte_sub_1"), QStringLiteral("5"));
        type(QStringLiteral("E_lengte_main_1"), QStringLiteral("10"));
        model::data_model().basis_geg_trunk_DC[0].Unet = 230;  // as the parameter dialog sets it
        calculate();
        ASSERT_TRUE(rows->toolTip().contains(QStringLiteral("Total power"))) << rows->toolTip().toStdString();
        if (then == Then::open_file)
            ASSERT_TRUE(do_open(documents.path(), QStringLiteral("plain")));
        else
            new_through_the_menu();
        open();
        EXPECT_EQ(rows->toolTip().toStdString(), own.toStdString());
        EXPECT_EQ(own, QStringLiteral("Scroll scheme down"));
        trunk::velmou2_form().hide();
    }
}

// The window speaks the interface language, also after a switch from the View menu: its
// captions and the column buttons' hover texts, those it shares with the AC trunk window in the
// AC window's words; the captions the form fixes stay as they are.
TEST_F(DcTrunkWindowPath, ItsCaptionsAndHoverTextsFollowTheInterfaceLanguage)
{
    open();
    const struct {
        const char *control;
        bool hint;
        const char *en, *de;
    } texts[] = {
        {"P_sub_lengte", false, "Length", "Länge"},
        {"P_sub_fuse_plus", false, "Protection", "Schutz"},
        {"B_print", false, "&Print", "&Ausdrucken"},
        {"B_copy_mainlengte_omlaag", true, "Copy the length to the row below", "Länge in die Zeile darunter kopieren"},
        {"B_sub_kw_omlaag", true, "Copy the power to the row below", "Leistung in die Zeile darunter kopieren"},
        {"B_shift_omschr_down", true, "Shift the descriptions down from this row", "Beschreibungen ab dieser Zeile nach unten schieben"},
        {"CB_ring", false, "Ring", "Ring"},
    };
    const auto shown = [](const char *name, bool hint) {
        auto *w = control<QWidget>(QString::fromLatin1(name));
        if (hint)
            return w->toolTip();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            return button->text();
        return qobject_cast<QLabel *>(w)->text();
    };
    for (const auto &t : texts)
        EXPECT_EQ(shown(t.control, t.hint), QString::fromUtf8(t.en)) << t.control;
    // Every row's load type says what it offers, in the AC window's words.
    const QString load_hint = trunk::velmou4_form().find<QWidget>(QStringLiteral("CB_aftakkingIsmotor1"))->toolTip();
    EXPECT_FALSE(load_hint.isEmpty());
    for (int row : {1, 30, 55})
        EXPECT_EQ(control<QWidget>(QStringLiteral("CB_aftakkingIsmotor%1").arg(row))->toolTip(), load_hint) << row;

    user->answer_message(platform::ResultFirst, QStringLiteral("andere Sprache"));
    menu_item("SMNU_taal_de")->trigger();
    ASSERT_EQ(services::taal, 2);
    for (const auto &t : texts)
        EXPECT_EQ(shown(t.control, t.hint), QString::fromUtf8(t.de)) << t.control;
    EXPECT_EQ(trunk::velmou2_form().windowTitle(), QStringLiteral("Velmo++,  DC-Stammvelmo"));
}

// The help each field gives: the family's key on its first rows only, the general trunk topics
// behind most fields with the trunk picture, the fields that set a see-also or a picture of
// their own, and the two that write over the reference the previous field left.
TEST_F(DcTrunkWindowPath, EachFieldGivesItsHelpReference)
{
    open();
    services::lijstinfoHelp &help = services::infoHelp;
    // The mouse enters the control.
    const auto enter = [](const QString &name) {
        QWidget *w = control<QWidget>(name);
        QEnterEvent in(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(w, &in);
    };
    const QString trunk_picture = QStringLiteral("Stamvelmo_en.png");
    const struct {
        const char *control;
        const char *key;  // nullptr: entering it leaves the reference as it was
    } cases[] = {
        {"E_kw_sub_1", "velmou2.E_kw_sub_1"},         {"E_kw_sub_5", "velmou2.E_kw_sub_1"},
        {"E_kw_sub_6", nullptr},                       {"E_lengte_main_6", "velmou2.E_lengte_main_1"},
        {"E_lengte_main_7", nullptr},                  {"E_lengte_sub_3", "velmou2.E_lengte_sub_1"},
        {"E_doorsnede_main_2", "velmou2.E_doorsnede_main_1"}, {"E_doorsnede_sub_5", "velmou2.E_doorsnede_sub_1"},
        {"CB_aftakkingIsmotor5", "velmou2.CB_aftakkingIsmotor1"}, {"CB_aftakkingIsmotor30", nullptr},
        {"E_fuse_sub_9", "velmou2.E_fuse_sub_1"},      {"E_fuse_sub_10", nullptr},
        {"SE_Br_veiligheid_plus1", "velmou1.SPIN_veiligheid_plus"}, {"SE_Br_veiligheid_plus15", "velmou1.SPIN_veiligheid_plus"},
        {"SE_Br_veiligheid_plus16", nullptr},         {"SE_Br_veiligheid_plus54", nullptr},
        {"SE_Br_veiligheid_plus55", "velmou1.SPIN_veiligheid_plus"},
        {"E_omschr0", "velmou2.E_omschr0"},            {"E_omschr30", "velmou2.E_omschr0"},
        {"E_omschr56", "velmou2.E_omschr0"},           {"CB_ring", "velmou2.CB_ring"},
        {"SE_nummerfirstpole", "velmou2.SE_nummerfirstpole"}, {"B_Calculate", "velmou2.B_Calculate"},
        {"B_print", "velmou1.B_print"},               {"BB_Close", "Velmou1.B_close"},
        {"B_copy_mainlengte_omlaag", "velmou2.CB_Grootsteplus1"}, {"ScrollBox1", "general.stamvelmo"},
        {"P_voedingsinfo", "general.stamvelmo"},      {"P_knoppen", "general.stamvelmo"},
        {"P_knoppenlinksboven_boven", ""},           {"IMG_br_fuse_1", "velmou2.IMG_br_fuse_1"},
        {"IMG_br_fuse_2", nullptr},
    };
    for (const auto &c : cases) {
        help.item_tag = QStringLiteral("before");
        enter(QString::fromLatin1(c.control));
        EXPECT_EQ(help.item_tag, c.key ? QString::fromLatin1(c.key) : QStringLiteral("before")) << c.control;
    }
    // The general trunk topics with the trunk picture; a branch device shows its own picture,
    // the first size steps none, step 55 the trunk's.
    enter(QStringLiteral("E_kw_sub_3"));
    EXPECT_EQ(help.image_filenaam[0], trunk_picture);
    EXPECT_EQ(help.zie_ook[1].link, QStringLiteral("general.stamvelmo_ongelijkebelasting"));
    enter(QStringLiteral("E_fuse_sub_4"));
    EXPECT_EQ(help.image_filenaam[0], QStringLiteral("E_fuse_sub_1.jpg"));
    EXPECT_EQ(help.zie_ook[5].link, QStringLiteral("edit_stofwind_al.CB_eris_altijdwind"));
    enter(QStringLiteral("SE_Br_veiligheid_plus7"));
    EXPECT_TRUE(help.image_filenaam[0].isEmpty());
    enter(QStringLiteral("SE_Br_veiligheid_plus55"));
    EXPECT_EQ(help.image_filenaam[0], trunk_picture);
    // The simultaneity points to the load factor, in the interface language.
    enter(QStringLiteral("E_gelijktijdigheid"));
    EXPECT_EQ(help.item_tag, QStringLiteral("velmou2.E_gelijktijdigheid"));
    EXPECT_EQ(help.zie_ook[0].link, QStringLiteral("velmou2.E_werkelijkebelasting"));
    EXPECT_EQ(help.zie_ook[0].visible, QStringLiteral("load factor"));
    EXPECT_EQ(help.zie_ook[1].link, QStringLiteral("general.stamvelmo_ongelijkebelasting"));
    enter(QStringLiteral("E_werkelijkebelasting"));
    EXPECT_EQ(help.zie_ook[0].link, QStringLiteral("velmou2.E_gelijktijdigheid"));
    EXPECT_EQ(help.zie_ook[0].visible, QStringLiteral("simultaneity"));
    // The trunk's device writes its three protection topics over the general ones it finds.
    enter(QStringLiteral("ScrollBox1"));
    enter(QStringLiteral("E_fuse_main"));
    EXPECT_EQ(help.item_tag, QStringLiteral("velmou2.E_fuse_main"));
    EXPECT_EQ(help.zie_ook[0].link, QStringLiteral("velmou1.SPIN_veiligheid_plus"));
    EXPECT_EQ(help.zie_ook[1].link, QStringLiteral("velmou1.CB_subsallestegelijkin"));
    EXPECT_EQ(help.zie_ook[2].link, QStringLiteral("velmou1.CB_Grootsteplus1"));
    EXPECT_EQ(help.zie_ook[3].link, QStringLiteral("general.stamvelmothermisch"));
    EXPECT_EQ(help.image_filenaam[0], trunk_picture);
    // Close gives its key alone.
    enter(QStringLiteral("BB_Close"));
    EXPECT_TRUE(help.zie_ook[0].link.isEmpty());
    EXPECT_TRUE(help.image_filenaam[0].isEmpty());
}

// The DC window's Im/Export menu through the shared CSV menu: the export calculates first, writes
// every input at full precision with a size for every segment and "-" where there is none, and
// the import from row 1 gives every input back exactly, with point or comma decimals, with or
// without quotes; a malformed file is refused naming its line and no row changes.
TEST_F(DcTrunkWindowPath, TheCsvExportAndImportKeepEveryInputOfTheDcTrunk)
{
    trunk::Tvelmou2_form &window = open();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const files::CsvSettings saved = files::csv_settings();
    files::CSV_seperator = QLatin1Char(';');
    // The calculate-first notice was set not to show again.
    for (int i = 0; i < model::notice_flag_count(); ++i)
        model::niet_meer_tonen(model::notice_flag_at(i), 1);
    model::data_model().basis_geg_trunk_DC[0].Unet = 230;
    // The export's calculation needs no fault currents: with the 5 kA smallest supply current the
    // 400 A feed fuse would not clear a fault at the example's far end, and the run would stop.
    model::data_model().basis_geg_trunk_DC[0].doeGeenKortsluitberekening = true;
    dc_edit().sub_kw[2] = 19.999;
    dc_edit().main_lengte[3] = 123.456;
    dc_edit().sub_lengte[4] = 0.3333;
    dc_edit().sub_circuit[5] = 212;
    const QString path = folder.filePath(QStringLiteral("dc.csv"));
    struct Geval {
        bool quotes;
        int decimal_index;
    };
    for (const Geval g : {Geval{false, 0}, Geval{true, 1}}) {
        SCOPED_TRACE(g.quotes);
        files::csv_settings().quotes = g.quotes;
        files::csv_settings().decimal_index = g.decimal_index;
        QFile::remove(path);
        user->answer_message(platform::ResultThird, QStringLiteral("You have not yet saved the calculation"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Is the CSV format correct?"));
        user->answer_file(path);
        user->answer_message(platform::ResultFirst, QStringLiteral("The export list is created in a CSV file"));
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_imexport")));
        control<QAction>(QStringLiteral("PMNU_Export"))->trigger();
        user.verify_done();
        EXPECT_GT(dc().main_doorsnedenr[1][1], 0) << "the export calculated first";
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(written.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1 + 15);
        const QString q = g.quotes ? QStringLiteral("\"") : QString();
        const QString decimal = g.decimal_index == 1 ? QStringLiteral(".") : QStringLiteral(",");
        EXPECT_TRUE(lines[3].startsWith(q + QStringLiteral("123") + decimal + QStringLiteral("456") + q)) << lines[3].toStdString();
        EXPECT_TRUE(lines[2].contains(q + QStringLiteral("19") + decimal + QStringLiteral("999") + q)) << lines[2].toStdString();
        for (int n = 1; n <= 15; ++n) {
            const QStringList fields = lines[n].split(QLatin1Char(';'));
            ASSERT_EQ(fields.size(), 12) << n;
            EXPECT_NE(fields[2], q + QStringLiteral("-") + q) << "segment " << n << " has a size";
            // Each branch is sized behind a device of its own, which the export gives.
            EXPECT_NE(fields[8], q + QStringLiteral("-") + q) << "the branch's device: " << n;
        }

        // Other inputs typed over, then the file read back from row 1.
        const model::lijst21 exported = dc();
        for (int n = 1; n <= 15; ++n) {
            dc_edit().sub_kw[n] = 1;
            dc_edit().main_lengte[n] = 1;
            dc_edit().sub_lengte[n] = 1;
            dc_edit().sub_circuit[n] = 201;
        }
        window.zet_stamvelmo_controls();
        user->answer_values(QStringList{QStringLiteral("1"), {}, {}, {}}, QStringLiteral("Import from which branchnumber"));
        // The import asks about the CSV settings it reads with, and reminds of empty lines.
        user->answer_message(platform::ResultFirst, QStringLiteral("Is the CSV format correct?"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Note: empty lines in the .CSV are not allowed."));
        user->answer_file(path);
        user->answer_message(platform::ResultFirst, QStringLiteral("15 segments and branches imported."));
        control<QAction>(QStringLiteral("PMNU_Import"))->trigger();
        user.verify_done();
        for (int n = 1; n <= 15; ++n) {
            EXPECT_EQ(dc().sub_kw[n], exported.sub_kw[n]) << n;
            EXPECT_EQ(dc().main_lengte[n], exported.main_lengte[n]) << n;
            EXPECT_EQ(dc().sub_lengte[n], exported.sub_lengte[n]) << n;
            EXPECT_EQ(dc().sub_circuit[n], exported.sub_circuit[n]) << n;
        }
        EXPECT_EQ(dc().sub_circuit[5], 212);
    }

    // A line of eleven fields refuses the file: nothing is written.
    {
        QFile bad(path);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write("h;h;h;h;h;h;h;h;h;h;h;h;\r\n5;-;-;1;2;-;-;-;-;-;1;201\r\n5;-;-;1;2;-;-;-;-;-;1\r\n");
    }
    const model::lijst21 before = dc();
    user->answer_values(QStringList{QStringLiteral("1"), {}, {}, {}});
    // The import asks about the CSV settings it reads with, and reminds of empty lines.
    user->answer_message(platform::ResultFirst, QStringLiteral("Is the CSV format correct?"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Note: empty lines in the .CSV are not allowed."));
    user->answer_file(path);
    user->answer_message(platform::ResultFirst, QStringLiteral("Line 3 has 11 fields"));
    control<QAction>(QStringLiteral("PMNU_Import"))->trigger();
    user.verify_done();
    for (int n = 1; n <= 55; ++n) {
        EXPECT_EQ(dc().sub_kw[n], before.sub_kw[n]) << n;
        EXPECT_EQ(dc().main_lengte[n], before.main_lengte[n]) << n;
    }
    files::csv_settings() = saved;
    files::set_CSV_seperator();
}

// After a New the DC supply has no voltage: Edit zuded data opens the parameter dialog on the DC
// records, the user types the voltage, closes, and Calculate sizes every row of the example.
TEST_F(DcTrunkWindowPath, AfterANewTheParameterDialogTakesTheVoltageAndCalculateSizesEveryRow)
{
    open();
    new_project();
    trunk::Tvelmou2_form &window = open();
    ASSERT_EQ(std::as_const(model::data_model().basis_geg_trunk_DC)[0].Unet, 0);
    const model::lijst1 ac = std::as_const(model::data_model().basis_geg_trunk)[0];
    {
        ModalDriver driver;
        driver.expect(QStringLiteral("velmou41_form"), [](Form &form) {
            EXPECT_TRUE(trunk::velmou41_form().plaats().is_dc());
            type_in_box(form, "CbB_Br_secundaire_trafo_spanning", QStringLiteral("220"));
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        });
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_editCabledata")));
        EXPECT_EQ(driver.pending(), 0);
    }
    const model::DataModel &m = model::data_model();
    EXPECT_EQ(std::as_const(m.basis_geg_trunk_DC)[0].Unet, 220);
    EXPECT_EQ(std::as_const(m.basis_geg_trunk)[0].Unet, ac.Unet) << "the AC trunk keeps its own supply";
    EXPECT_FALSE(std::as_const(m.basis_geg_trunk_DC)[0].acdc_is_ac);

    calculate();
    EXPECT_NEAR(dc().sub_stroom[1], 5000.0 / 220, 1e-9);
    EXPECT_NEAR(dc().main_stroom[1], 75000.0 / 220, 1e-9) << "pass 2 counts every load of the example";
    for (int n = 1; n <= 15; ++n) {
        EXPECT_GT(dc().sub_doorsnedenr[n], 0) << n;
        EXPECT_NE(text(QStringLiteral("E_doorsnede_sub_%1").arg(n)), QStringLiteral(" -")) << n;
        EXPECT_NE(text(QStringLiteral("E_doorsnede_main_%1").arg(n)), QStringLiteral(" -")) << n;
    }
    EXPECT_EQ(window.status(1), QStringLiteral(" Calculation done, data on display updated"));
    // The result group: 15 branches of 5 kW, the supply's current and 15 segments of 5 m, the
    // drop over the trunk within its limit (each segment sized for its share), the feed's device
    // and the far end's short-circuit currents.
    EXPECT_EQ(text(QStringLiteral("E_kw_totaal")), services::double_to_label(75, false, false, 0, 1));
    EXPECT_EQ(text(QStringLiteral("E_A_totaal")), services::double_to_label(75000.0 / 220, false, false, 0, 1));
    EXPECT_EQ(text(QStringLiteral("E_m_totaal")), services::double_to_label(75, false, false, 0, 1));
    const trunk::DcTotalen totalen = trunk::dc_totalen(0);
    EXPECT_GT(totalen.du, 0);
    EXPECT_LE(totalen.du, std::as_const(m.zlk_trunk_DC)[0].dumax + 1e-9);
    EXPECT_EQ(text(QStringLiteral("E_dU_totaal")), services::double_to_label(totalen.du, false, false, 0, 1));
    EXPECT_GE(dc().main_zekering, dc().main_stroom[1]);
    EXPECT_EQ(text(QStringLiteral("E_fuse_main")).trimmed(), services::double_to_label(dc().main_zekering, false, false, 0, 1).trimmed());
    ASSERT_TRUE(totalen.ik_max.has_value());
    EXPECT_GT(*totalen.ik_max, *totalen.ik_min);
    // The largest current rounded up at its last figure: the trunk's devices must break it.
    EXPECT_EQ(text(QStringLiteral("E_kortsluitstroom_max")), services::double_to_label_naar_boven(*totalen.ik_max, false, 0, 1));
    // Coming back to the window shows no totals of a calculation the rows no longer show.
    window.FormActivate();
    EXPECT_EQ(text(QStringLiteral("E_kw_totaal")), QStringLiteral(" -"));
}

// A DC trunk is part of the project: a New starts it at full load, simultaneity 1 and rows
// numbered from 1; what a user entered and calculated is saved, gone after a New, and after an
// Open calculates to the same sizes as before.
TEST_F(DcTrunkWindowPath, ADcTrunkSavedThenNewAndOpenCalculatesTheSame)
{
    open();
    new_project();
    trunk::Tvelmou2_form &window = open();
    EXPECT_EQ(text(QStringLiteral("E_werkelijkebelasting")), services::double_to_label(100, true, false, 0, 1));
    EXPECT_EQ(dc().werkelijkebelasting, 1.0);
    EXPECT_EQ(dc().gelijktijdigheid, 1.0);
    EXPECT_EQ(text(QStringLiteral("E_gelijktijdigheid")), services::double_to_label_opgegeven_nauwkeurig(1, 3, 1));
    EXPECT_EQ(control<QLabel>(QStringLiteral("L_branchnr_1"))->text(), QStringLiteral("1"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("L_branchnr_15"))->text(), QStringLiteral("15"));
    {
        ModalDriver driver;
        driver.expect(QStringLiteral("velmou41_form"), [this](Form &form) {
            // The trunk's voltage is the branches': the notice names no phase-system button,
            // which this window does not have.
            user->answer_message(platform::ResultFirst, QStringLiteral("enter the voltage in the branch panel"));
            type_in_box(form, "CbB_Tr_secundaire_trafo_spanning", QStringLiteral("300"));
            type_in_box(form, "CbB_Br_secundaire_trafo_spanning", QStringLiteral("110"));
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        });
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_editCabledata")));
    }
    user.verify_done();
    for (const platform::MessageRequest &message : user->messages())
        EXPECT_FALSE((message.line1 + message.line2).contains(QStringLiteral("Phase system"))) << message.line1.toStdString();
    type(QStringLiteral("E_kw_sub_1"), QStringLiteral("12"));
    type(QStringLiteral("E_lengte_sub_2"), QStringLiteral("40"));
    type(QStringLiteral("E_lengte_main_3"), QStringLiteral("25"));
    type(QStringLiteral("E_omschr4"), QStringLiteral("charger"));
    choose(6, 5);  // a battery
    control<QCheckBox>(QStringLiteral("CB_ring"))->click();
    type(QStringLiteral("E_lengte_main_56"), QStringLiteral("30"));
    // Without the far end's fault: the supply's smallest 5 kA can never clear the feed's gG
    // 800 A fuse within 5 s (5938 A), so with it the run rightly stops. The setting goes
    // through Save and Open with the rest.
    model::data_model().basis_geg_trunk_DC[0].doeGeenKortsluitberekening = true;
    calculate();
    ASSERT_EQ(window.status(1), QStringLiteral(" Calculation done, data on display updated"));
    const auto shown_results = [] {
        QStringList texts;
        for (int n = 1; n <= 16; ++n)
            texts << text(QStringLiteral("E_doorsnede_sub_%1").arg(n)) << text(QStringLiteral("E_doorsnede_main_%1").arg(n));
        texts << text(QStringLiteral("E_doorsnede_main_56")) << text(QStringLiteral("E_A_totaal"))
              << text(QStringLiteral("E_m_totaal")) << text(QStringLiteral("E_kw_totaal"));
        return texts;
    };
    const QStringList before = shown_results();
    EXPECT_NE(text(QStringLiteral("E_doorsnede_main_56")).trimmed(), QStringLiteral("-")) << "the ring's way back is sized";
    const model::lijst21 calculated = dc();
    EXPECT_NEAR(calculated.main_stroom[1], (12 + 14 * 5) * 1000.0 / 110, 1e-9);

    // The window's Save picture, as a user saves a project not saved before.
    user->answer_file(documents.filePath(QStringLiteral("dc plant.zlk")));
    press(QStringLiteral("IMG_save"));
    user.verify_done();
    ASSERT_TRUE(QFileInfo::exists(documents.filePath(QStringLiteral("dc plant.zlk"))));

    new_through_the_menu();
    EXPECT_EQ(dc().sub_kw[1], 0) << "a New starts the DC trunk anew";
    EXPECT_EQ(dc().ring, 1);
    EXPECT_EQ(std::as_const(model::data_model().basis_geg_trunk_DC)[0].Unet, 0);

    user->answer_file(documents.filePath(QStringLiteral("dc plant.zlk")), QStringLiteral("Open"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    menu_item("MNU_Open1")->trigger();
    user.verify_done();
    EXPECT_EQ(std::as_const(model::data_model().basis_geg_trunk_DC)[0].Unet, 110);
    open();
    EXPECT_EQ(text(QStringLiteral("E_kw_sub_1")), QStringLiteral(" 12.00"));
    EXPECT_EQ(text(QStringLiteral("E_omschr4")), QStringLiteral("charger"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("CB_aftakkingIsmotor6"))->currentText(), QStringLiteral("battery"));
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("CB_ring"))->isChecked());
    calculate();
    EXPECT_EQ(window.status(1), QStringLiteral(" Calculation done, data on display updated"));
    EXPECT_EQ(shown_results(), before);
    for (int n = 1; n <= 56; ++n) {
        EXPECT_EQ(dc().main_doorsnedenr[1][n], calculated.main_doorsnedenr[1][n]) << n;
        EXPECT_EQ(dc().main_lengte[n], calculated.main_lengte[n]) << n;
        if (n <= 55) {
            EXPECT_EQ(dc().sub_doorsnedenr[n], calculated.sub_doorsnedenr[n]) << n;
            EXPECT_EQ(dc().sub_circuit[n], calculated.sub_circuit[n]) << n;
        }
    }
}

// Each scheme picture opens the parameter dialog on the DC records with the parts of its page,
// and Cancel puts the records back; the supply's pictures do nothing while the zuded list owns
// the supply, the trunk zuded's always opens.
TEST_F(DcTrunkWindowPath, EachPictureOpensItsPageOnTheDcRecordsAndCancelRestoresThem)
{
    open();
    const QStringList parts{"GB_trunk", "P_Tr_velmo_ligging", "P_Tr_velmo_konstruktie", "P_Tr_basis_geg", "P_Tr_schakeling",
                            "GB_branch", "P_Br_velmo_ligging", "P_Br_velmo_konstruktie", "P_Br_basis_geg", "P_Br_schakeling",
                            "GB_result"};
    struct Page {
        const char *picture;
        QStringList shown;
    };
    const Page pages[] = {
        {"IMG_veiligheid", {"GB_trunk", "P_Tr_schakeling"}},
        {"IMG_stamvelmobovenstestuk", {"GB_trunk", "P_Tr_schakeling"}},
        {"E_fuse_main", {"GB_trunk", "P_Tr_schakeling"}},
        {"IMG_stamvelmo", {"GB_trunk", "P_Tr_velmo_ligging", "P_Tr_velmo_konstruktie"}},
        {"IMG_branchvelmo9", {"GB_branch", "P_Br_velmo_ligging", "P_Br_velmo_konstruktie"}},
        {"IMG_br_fuse_3", {"GB_branch", "P_Br_schakeling"}},
        // The ring's protection and its pieces down from the supply belong to the trunk's
        // protection, its return piece at the bottom to the trunk zuded.
        {"IMG_veiligheid_ring", {"GB_trunk", "P_Tr_schakeling"}},
        {"IMG_stamvelmo0_ring", {"GB_trunk", "P_Tr_schakeling"}},
        {"IMG_stamvelmo1_ring", {"GB_trunk", "P_Tr_schakeling"}},
        {"IMG_stamvelmo2_ring", {"GB_trunk", "P_Tr_velmo_ligging", "P_Tr_velmo_konstruktie"}},
    };
    control<QCheckBox>(QStringLiteral("CB_ring"))->click();
    ASSERT_EQ(dc().ring, 2);
    model::data_model().basis_geg_trunk_DC[0].Unet = 110;
    for (const Page &page : pages) {
        SCOPED_TRACE(page.picture);
        ModalDriver driver;
        driver.expect(QStringLiteral("velmou41_form"), [&](Form &form) {
            EXPECT_TRUE(trunk::velmou41_form().plaats().is_dc());
            EXPECT_EQ(trunk::velmou41_form().plaats().nummer, 0);
            for (const QString &part : parts)
                EXPECT_EQ(form.require<QWidget>(part)->isVisible(), page.shown.contains(part)) << part.toStdString();
            // Neither the trunk nor its branches have a phase or a neutral.
            for (const char *half : {"L_Tr_secundaire_trafo_spanning1", "L_Br_secundaire_trafo_spanning1"})
                EXPECT_EQ(form.require<QLabel>(QString::fromLatin1(half))->text(), QStringLiteral("Voltage (DC)")) << half;
            // What the dialog changed on the DC records goes when the user cancels.
            model::data_model().basis_geg_trunk_DC[0].Unet = 999;
            model::data_model().zlk_branch_DC[0].legwijze = 7;
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
        });
        const std::int32_t legwijze = std::as_const(model::data_model().zlk_branch_DC)[0].legwijze;
        press(QString::fromLatin1(page.picture));
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(std::as_const(model::data_model().basis_geg_trunk_DC)[0].Unet, 110);
        EXPECT_EQ(std::as_const(model::data_model().zlk_branch_DC)[0].legwijze, legwijze);
    }

    model::project_globals().laatste_form_dat_aktief_was = 52;
    {
        ModalDriver driver;
        for (const char *guarded : {"IMG_veiligheid", "IMG_stamvelmobovenstestuk", "E_fuse_main", "IMG_veiligheid_ring",
                                    "IMG_stamvelmo2_ring"})
            press(QString::fromLatin1(guarded));
        EXPECT_TRUE(driver.unexpected().isEmpty());
        for (const char *always : {"IMG_stamvelmo", "IMG_stamvelmo0_ring", "IMG_stamvelmo1_ring"}) {
            SCOPED_TRACE(always);
            driver.expect(QStringLiteral("velmou41_form"), [](Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel"))); });
            press(QString::fromLatin1(always));
            EXPECT_EQ(driver.pending(), 0);
        }
        // A picture that is no command now does not point as one.
        QWidget *device = control<QWidget>(QStringLiteral("IMG_veiligheid"));
        mouse_enter(device);
        EXPECT_EQ(device->cursor().shape(), Qt::ArrowCursor);
        model::project_globals().laatste_form_dat_aktief_was = trunk::dc_trunk_venster;
        mouse_enter(device);
        EXPECT_EQ(device->cursor().shape(), Qt::PointingHandCursor);
        model::project_globals().laatste_form_dat_aktief_was = 52;
    }
    // Coming back to the window makes the DC trunk window the last active calculation again.
    trunk::velmou2_form().FormActivate();
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, trunk::dc_trunk_venster);
    ModalDriver driver;
    driver.expect(QStringLiteral("velmou41_form"), [](Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel"))); });
    press(QStringLiteral("IMG_veiligheid"));
    EXPECT_EQ(driver.pending(), 0);
}

// The ring box closes the trunk into a ring and opens it again; the ring's device, its pieces
// and the closing segment follow at once, the supply's rail only where a supply of known
// short-circuit power gives one; another trunk shows its own setting.
TEST_F(DcTrunkWindowPath, TheRingBoxStoresTheRingAndItsPicturesFollow)
{
    open();
    auto *ring = control<QCheckBox>(QStringLiteral("CB_ring"));
    const QStringList pieces{"IMG_veiligheid_ring", "IMG_stamvelmo0_ring", "IMG_stamvelmo1_ring", "IMG_stamvelmo2_ring",
                             "E_lengte_main_56", "E_doorsnede_main_56", "L_verklaring_laatste_stuk"};
    const auto ring_shown = [&pieces](bool expected) {
        for (const QString &piece : pieces)
            EXPECT_EQ(shown(piece), expected) << piece.toStdString();
    };
    ASSERT_FALSE(ring->isChecked());
    ring_shown(false);
    model::data_model().basis_geg_trunk_DC[0].keuze_kortsluitvermogen_voeding = 0;
    ring->click();
    EXPECT_EQ(dc().ring, 2);
    ring_shown(true);
    EXPECT_FALSE(shown(QStringLiteral("IMG_rail_ring")));
    ring->click();
    EXPECT_EQ(dc().ring, 1);
    ring_shown(false);

    model::data_model().basis_geg_trunk_DC[0].keuze_kortsluitvermogen_voeding = 1;
    ring->click();
    EXPECT_TRUE(shown(QStringLiteral("IMG_rail_ring")));
    // A trunk read with ring 0 shows no ring, as an open one.
    dc_edit().ring = 0;
    trunk::velmou2_form().zet_stamvelmo_controls();
    EXPECT_FALSE(ring->isChecked());
    ring_shown(false);
    EXPECT_FALSE(shown(QStringLiteral("IMG_rail_ring")));
}

// The example DC trunk calculated at 230 V, then refused by its next Calculate (the ring switched
// on without a length of its closing segment, as a user can): the rows, the totals, the rows'
// hints and the records hold no figure of the run before, the inputs stay as typed, and Print,
// whose check is refused in the same way, prints nothing and shows no earlier figure either.
TEST_F(DcTrunkWindowPath, ARefusedCalculateAndItsPrintShowNoFigureOfTheRunBefore)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("dc lane");
    trunk::Tvelmou2_form &window = open();
    model::data_model().basis_geg_trunk_DC[0].Unet = 230;
    calculate();
    ASSERT_EQ(window.status(1).toStdString(), " Calculation done, data on display updated");
    const QStringList results{"E_kw_totaal",      "E_A_totaal",       "E_m_totaal",         "E_dU_totaal",
                              "E_fuse_main",      "E_kriterium",      "E_kortsluitstroom_max", "E_kortsluitstroom_min",
                              "E_doorsnede_sub_1", "E_fuse_sub_1",    "E_doorsnede_main_1", "E_doorsnede_main_15"};
    for (const QString &name : results)
        ASSERT_NE(text(name), QStringLiteral(" -")) << name.toStdString();
    const double stroom = dc().sub_stroom[1];
    ASSERT_NEAR(stroom, 5000.0 / 230, 1e-9);
    ASSERT_GT(dc().sub_ik_max[1], 0);
    const QString stroom_tekst = services::double_to_label(stroom, false, false, 0, 1).trimmed();
    ASSERT_TRUE(control(QStringLiteral("E_doorsnede_sub_1"))->toolTip().contains(stroom_tekst));
    const int size_segment = dc().main_doorsnedenr[1][1], size_tak = dc().sub_doorsnedenr[1];

    control<QCheckBox>(QStringLiteral("CB_ring"))->click();
    ASSERT_EQ(dc().ring, 2);
    const model::lijst21 inputs = dc();
    user->answer_message(platform::ResultFirst, QStringLiteral("\"Back to supplypoint\""));
    EXPECT_TRUE(platform::click(window, QStringLiteral("B_Calculate")));
    user.verify_done();
    EXPECT_EQ(window.status(1).toStdString(), " Calculation stopped because of an error");
    const auto nothing_of_the_run_before = [&](const char *when) {
        SCOPED_TRACE(when);
        for (const QString &name : results)
            EXPECT_EQ(text(name), QStringLiteral(" -")) << name.toStdString();
        EXPECT_FALSE(control(QStringLiteral("E_doorsnede_sub_1"))->toolTip().contains(stroom_tekst));
        for (int i = 1; i <= 15; ++i) {
            EXPECT_EQ(dc().sub_stroom[i], 0) << i;
            EXPECT_EQ(dc().sub_zekering[i], 0) << i;
            EXPECT_EQ(dc().sub_ik_max[i], 0) << i;
            EXPECT_EQ(dc().sub_Ik_voedingspunt[i], 0) << i;
            EXPECT_EQ(dc().main_stroom[i], 0) << i;
        }
        EXPECT_EQ(dc().main_zekering, 0);
        EXPECT_EQ(model::data_model().basis_geg_trunk_DC[0].kortsluitstroom_max, 0);
        // What was typed, and the sizes a Calculate starts from, stay as they were.
        expect_trunk_inputs_kept(dc(), inputs);
        EXPECT_EQ(dc().main_doorsnedenr[1][1], size_segment);
        EXPECT_EQ(dc().sub_doorsnedenr[1], size_tak);
    };
    nothing_of_the_run_before("after the refused Calculate");

    print_refused(window, QStringLiteral("\"Back to supplypoint\""), folder.path());
    nothing_of_the_run_before("after Print");
}

// Enter in the parameter dialog opened from the DC window calculates the DC trunk; Cancel then
// puts back what that calculation wrote.
TEST_F(DcTrunkWindowPath, EnterInTheDialogCalculatesTheDcTrunkAndCancelPutsItBack)
{
    open();
    model::data_model().basis_geg_trunk_DC[0].Unet = 230;
    ModalDriver driver;
    driver.expect(QStringLiteral("velmou41_form"), [](Form &form) {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        platform::press_key(&form, Qt::Key_Return);
        platform::install_interaction(scripted);
        EXPECT_NEAR(dc().sub_stroom[1], 5000.0 / 230, 1e-9);
        EXPECT_GT(dc().sub_doorsnedenr[1], 0);
        EXPECT_TRUE(form.isVisible()) << "Enter stays in the dialog";
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
    });
    press(QStringLiteral("IMG_veiligheid"));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(dc().sub_stroom[1], 0);
    EXPECT_EQ(dc().sub_doorsnedenr[1], 0);
}

// Enter in a field being typed, F9 and the right-click menu's Calculate each run the DC
// calculation on what is shown, the typed entry included.
TEST_F(DcTrunkWindowPath, EnterF9AndTheMenusCalculateRunTheDcCalculation)
{
    trunk::Tvelmou2_form &window = open();
    model::data_model().basis_geg_trunk_DC[0].Unet = 230;
    struct Trigger {
        const char *name;
        std::function<void()> run;
    };
    const Trigger triggers[] = {
        {"Enter", [] { platform::press_key(control(QStringLiteral("E_kw_sub_1")), Qt::Key_Return); }},
        {"F9", [] { platform::press_key(control(QStringLiteral("E_kw_sub_1")), Qt::Key_F9); }},
        {"menu", [] { control<QAction>(QStringLiteral("PMNU_Calculate1"))->trigger(); }},
    };
    // At 230 V the loads draw 22, 43 and 65 A: each well within the branch's MCB series, which
    // ends at 125 A (IEC 60898-1).
    int kw = 5;
    for (const Trigger &trigger : triggers) {
        SCOPED_TRACE(trigger.name);
        QLineEdit *edit = control(QStringLiteral("E_kw_sub_1"));
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : QString::number(kw))
            platform::press_key(edit, c.unicode(), Qt::NoModifier, QString(c));
        window.clear_results(false, true);
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        trigger.run();
        platform::install_interaction(scripted);
        EXPECT_EQ(dc().sub_kw[1], kw);
        EXPECT_NEAR(dc().sub_stroom[1], kw * 1000.0 / 230, 1e-9);
        EXPECT_NE(text(QStringLiteral("E_doorsnede_sub_1")), QStringLiteral(" -"));
        EXPECT_EQ(window.status(1), QStringLiteral(" Calculation done, data on display updated"));
        kw += 5;
    }
    EXPECT_EQ(text(QStringLiteral("E_kw_sub_1")).trimmed(), QStringLiteral("15.00")) << "Enter types no character";
}

// The right-click menu holds the items in their order; its note pad 2, the note picture's menu
// and the save picture do what they say.
TEST_F(DcTrunkWindowPath, TheMenusNotePadsAndSavePictureAct)
{
    trunk::Tvelmou2_form &window = open();
    auto *menu = window.require<QMenu>(QStringLiteral("PopupMenu1"));
    QStringList items;
    for (QAction *item : menu->actions())
        items << (item->isSeparator() ? QStringLiteral("-") : item->text().simplified());
    // In the language set (English here), as the AC trunk window words the same items.
    EXPECT_EQ(items, (QStringList{"Calculate", "-", "Insert, remove branch", "-", "Notepad 1", "Notepad 2", "-",
                                  "Help on current field F1", "Show tips...", "Show remarks..."}));
    model::tips_worden_getoond_in_deze_sessie = false;
    model::meldingen_worden_getoond_in_deze_sessie = true;
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(control<QAction>(QStringLiteral("PMNU_tipsonoff"))->isChecked());
    EXPECT_TRUE(control<QAction>(QStringLiteral("PMNU_meldingenonoff"))->isChecked());
    user->answer_message(platform::ResultFirst, QStringLiteral("red number"));
    control<QAction>(QStringLiteral("PMNU_Aftakkingerbijeraf"))->trigger();
    user.verify_done();

    control<QAction>(QStringLiteral("PMNU_rchtrmuisnotitieblok2"))->trigger();
    EXPECT_TRUE(services::vqmmemo2_form().isVisible());
    services::vqmmemo2_form().hide();
    press(QStringLiteral("IMG_notitie"));
    auto *pads = window.require<QMenu>(QStringLiteral("PMNU_notitieblok12"));
    EXPECT_TRUE(pads->isVisible());
    pads->hide();
    control<QAction>(QStringLiteral("PMNU_notitieblok1"))->trigger();
    EXPECT_TRUE(services::vqmmemo_form().isVisible());
    services::vqmmemo_form().hide();

    const QString path = documents.filePath(QStringLiteral("dc_window_save.zlk"));
    user->answer_file(path);
    press(QStringLiteral("IMG_save"));
    user.verify_done();
    EXPECT_TRUE(QFile::exists(path));
}


// Sub-trunk 3 at branch 7 of the main DC trunk at 220 V, calculated with it; then the main trunk
// changes and one of its branches (9000 kW, 40909 A) cannot be sized: the Calculate stops and
// feeds no sub-trunk. The sub-trunk keeps what the user entered but none of the results of the
// run before, calculated on the branch point as it was then; the next good Calculate feeds and
// sizes it again.
TEST_F(DcTrunkWindowPath, ACalculateThatStopsOnTheMainTrunkLeavesItsSubTrunkNoResultOfTheRunBefore)
{
    open();
    new_project();
    trunk::Tvelmou2_form &window = open();
    ASSERT_NO_FATAL_FAILURE(sub_trunk_3_at_branch_7_at_220_v(window));

    const model::lijst1 &voeding = std::as_const(model::data_model().basis_geg_trunk_DC)[3];
    calculate();
    ASSERT_EQ(window.status(1).toStdString(), " Calculation done, data on display updated");
    EXPECT_NEAR(dc(3).sub_stroom[1], 2000.0 / 220, 1e-9);
    const double ik_eerst = dc(3).sub_ik_max[1];
    ASSERT_GT(ik_eerst, 0);
    ASSERT_GT(voeding.kortsluitstroom_max, 0);

    // 7 m more in front of branch 7, and branch 1 a load that is on only sometimes (its segment
    // carries nothing of it) of 9000 kW: more than 10 of the largest zuded in parallel carry.
    type(QStringLiteral("E_lengte_main_3"), QStringLiteral("12"));
    type(QStringLiteral("E_kw_sub_1"), QStringLiteral("9000"));
    choose(1, 2);
    calculate();
    ASSERT_EQ(window.status(1).toStdString(), " Calculation stopped because of an error");
    // The main trunk that stopped keeps none of its results either: neither the run before's
    // nor the stopped run's own, which would show as those of its inputs.
    for (const char *name : {"E_doorsnede_sub_2", "E_fuse_sub_2", "E_doorsnede_main_1", "E_kw_totaal", "E_kriterium"})
        EXPECT_EQ(text(QString::fromLatin1(name)), QStringLiteral(" -")) << name;
    EXPECT_EQ(dc().sub_stroom[2], 0);
    EXPECT_EQ(dc().main_stroom[1], 0);
    EXPECT_EQ(dc().sub_Ik_voedingspunt[7], 0);
    const model::lijst21 &sub = dc(3);
    EXPECT_EQ(sub.sub_stroom[1], 0);
    EXPECT_EQ(sub.sub_du[1], 0);
    EXPECT_EQ(sub.sub_zekering[1], 0);
    EXPECT_EQ(sub.sub_ik_max[1], 0);
    EXPECT_EQ(sub.sub_ik_min[1], 0);
    EXPECT_EQ(sub.sub_Ik_voedingspunt[1], 0);
    EXPECT_EQ(sub.main_stroom[1], 0);
    EXPECT_EQ(sub.main_zekering, 0);
    EXPECT_EQ(voeding.kortsluitstroom_max, 0);
    EXPECT_EQ(voeding.kortsluitstroom_min, 0);
    EXPECT_TRUE(trunk::dc_totalen(3).kriterium.isEmpty());
    EXPECT_EQ(sub.sub_kw[1], 2);
    EXPECT_EQ(sub.sub_lengte[1], 5);
    EXPECT_EQ(sub.main_lengte[1], 10);

    // Shown from its branch, the sub-trunk's rows and totals tell no current of the run before.
    {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        press(QStringLiteral("L_stamvelmonr_aftakking7"));
        platform::install_interaction(scripted);
    }
    ASSERT_EQ(trunk::dc_stamvelmo_volgnr(), 3);
    const QString hint = control(QStringLiteral("E_doorsnede_sub_1"))->toolTip();
    EXPECT_TRUE(hint.startsWith(QStringLiteral(" Current:  0.0 A\n"))) << hint.toStdString();
    EXPECT_FALSE(hint.contains(services::double_to_label_naar_boven(ik_eerst, false, 0, 1).trimmed())) << hint.toStdString();
    EXPECT_EQ(text(QStringLiteral("E_kortsluitstroom_max")), QStringLiteral(" -"));
    EXPECT_TRUE(platform::click(window, QStringLiteral("BB_Close")));
    ASSERT_EQ(trunk::dc_stamvelmo_volgnr(), 0);

    // Branch 1 back to 2 kW: the sub-trunk is fed at the branch point as now calculated.
    type(QStringLiteral("E_kw_sub_1"), QStringLiteral("2"));
    calculate();
    ASSERT_EQ(window.status(1).toStdString(), " Calculation done, data on display updated");
    EXPECT_DOUBLE_EQ(voeding.kortsluitvermogen_voeding_max, dc().sub_Ik_voedingspunt[7] / 1000);
    EXPECT_NEAR(dc(3).sub_stroom[1], 2000.0 / 220, 1e-9);
    EXPECT_GT(dc(3).sub_ik_max[1], 0);
    EXPECT_LT(dc(3).sub_ik_max[1], ik_eerst) << "the weaker feed behind the longer segment 3";
}

} // namespace
} // namespace velmo::shell
