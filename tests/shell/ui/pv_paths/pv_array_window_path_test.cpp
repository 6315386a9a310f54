// The PV array window through the program's real path: the main window's PV array item and
// picture and the module chooser's row open it; a user types the array, Calculates and reads the
// cross-sections and totals; the scheme follows the array; a project saved from it reopens in it
// with the same array, settings and results.
#include "shell/ui/main_menu_fixture.h"

#include "files/project_open.h"
#include "model/project_globals.h"
#include "model/tool_records.h"
#include "pv/pv_report.h"
#include "pv/pv_result.h"
#include "engineering/shared_settings.h"
#include "pv/ui/velmou81_form.h"
#include "pv/ui/velmou84_form.h"
#include "pv/ui/velmou8_form.h"
#include "services/help_reference.h"
#include "shell/ui/module_openers.h"
#include "platform/ui/controls.h"
#include "support/user_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <QDir>
#include <QFileInfo>

namespace velmo::shell {
namespace {

class PvArrayWindowPath : public MainMenuCommands {
protected:
    void SetUp() override
    {
        MainMenuCommands::SetUp();
        for (int i = 0; i < model::notice_flag_count(); ++i)
            model::niet_meer_tonen(model::notice_flag_at(i));
    }
    void TearDown() override
    {
        pv::release_velmou81_form();
        pv::release_velmou84_form();
        pv::release_Velmou8_form();
        MainMenuCommands::TearDown();
    }
    static pv::TVelmou8_form &window() { return pv::Velmou8_form(); }
    template <class T = QLineEdit> static T *pv_control(const QString &name) { return window().require<T>(name); }
    static void pv_type(const QString &name, const QString &text)
    {
        test::type_into(window(), name.toLatin1().constData(), text);
    }
    static bool pv_shown(const QString &name) { return pv_control<QWidget>(name)->isVisibleTo(&window()); }
    static QStringList pv_calculate()
    {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
        platform::install_interaction(scripted);
        QStringList shown;
        for (const char *name : {"E_spanning_totaal", "E_stroom_totaal", "E_langsteafstand", "E_du_langstevelmo", "E_kWtotaal",
                                 "E_kWtotaalvelmos"})
            shown << pv_control(QString::fromLatin1(name))->text();
        shown << pv_control<QLabel>(QStringLiteral("L_kwopbrengst"))->text();
        for (int n = 1; n <= 4; ++n)
            shown << pv_control(QStringLiteral("E_doorsnede1%1").arg(n))->text()
                  << pv_control(QStringLiteral("E_doorsnede2%1").arg(n))->text();
        return shown;
    }
    static model::lijst800 &pv() { return model::data_model().PVarray; }
};

TEST_F(PvArrayWindowPath, MenuPictureAndChooserOpenTheWindow)
{
    ASSERT_TRUE(menu_item("MNU_PVarray")->isEnabled());
    menu_item("MNU_PVarray")->trigger();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("PV array calculation"));
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 8);
    window().hide();
    ASSERT_TRUE(menu_control<QToolButton>("IMG_pv_array")->isEnabled());
    menu_control<QToolButton>("IMG_pv_array")->click();
    EXPECT_TRUE(window().isVisible());
    window().hide();
    ModalDriver driver;
    driver.expect(QStringLiteral("Kiesmodule_form"), [](Form &form) {
        EXPECT_TRUE(form.find<QToolButton>(QStringLiteral("IMG_pv_array"))->isEnabled());
        EXPECT_TRUE(platform::click(form, QStringLiteral("L_PV_array")));
    });
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    menu_item("MNU_New1")->trigger();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(window().isVisible());
    // The New's array has own string cables: the string row's change button opens the zuded
    // parameter dialog (the trunk row and its button show on a shared trunk); the yield button
    // waits for a calculation.
    EXPECT_FALSE(pv_shown(QStringLiteral("B_wijzigen1")));
    ModalDriver dialog;
    dialog.expect(QStringLiteral("velmou81_form"), [](Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel"))); });
    EXPECT_TRUE(platform::click(window(), QStringLiteral("B_wijzigen2")));
    EXPECT_EQ(dialog.pending(), 0);
    EXPECT_FALSE(pv_shown(QStringLiteral("B_opbrengst")));
}

// The inverter is drawn with its cooling stripes; with micro inverters the AC cables end in a
// junction box, drawn with its four screws in its own colour.
TEST_F(PvArrayWindowPath, TheInverterOrTheJunctionBoxIsDrawnAsTheArrayHasIt)
{
    menu_item("MNU_PVarray")->trigger();
    ASSERT_TRUE(window().isVisible());
    const auto drawn = [](const char *family) {
        QList<bool> v;
        for (int k = 1; k <= 4; ++k)
            v << pv_shown(QString::fromLatin1(family) + QString::number(k));
        return v;
    };
    const auto colour = [] { return platform::colour(pv_control<QWidget>(QStringLiteral("P_omvormer"))); };
    pv::TVelmou8_form &form = window();
    model::data_model().PVarray.ismetmicroomvormers = false;
    form.zet_componenten();
    EXPECT_EQ(drawn("P_omvormerstreep"), (QList<bool>{true, true, true, true}));
    EXPECT_EQ(drawn("S_schroef"), (QList<bool>{false, false, false, false}));
    EXPECT_EQ(colour(), 13816530);
    EXPECT_EQ(pv_control<QFrame>(QStringLiteral("P_omvormer"))->frameShadow(), QFrame::Raised) << "the inverter's raised edge";
    pv_control<QCheckBox>(QStringLiteral("CB_ismetmicroomvormers"))->click();
    ASSERT_TRUE(model::data_model().PVarray.ismetmicroomvormers);
    EXPECT_EQ(drawn("P_omvormerstreep"), (QList<bool>{false, false, false, false}));
    EXPECT_EQ(drawn("S_schroef"), (QList<bool>{true, true, true, true}));
    EXPECT_EQ(colour(), 13358035);
    EXPECT_EQ(pv_control<QLabel>(QStringLiteral("L_DC"))->text(), QStringLiteral("AC"));
    window().hide();
}

// The wiring drawing: each shown string's wire joins the two conductors of its lane; with own
// cables string N lies in lane (N - 1) mod 6 + 1 and the lanes of as many strings show, without
// them every wire lies in lane 1, the only lane shown.
TEST_F(PvArrayWindowPath, EachStringsWireLiesInItsLane)
{
    menu_item("MNU_PVarray")->trigger();
    ASSERT_TRUE(window().isVisible());
    model::lijst800 &a = model::data_model().PVarray;
    a.strengen_aantal = 8;
    for (int i = 1; i <= 8; ++i)
        a.aantal_panelenperstreng[i] = 4;
    for (const bool eigen : {true, false}) {
        SCOPED_TRACE(eigen);
        a.elke_streng_eigenvoedingsvelmo = eigen;
        window().zet_componenten();
        QList<bool> banen;
        for (int k = 1; k <= 6; ++k)
            banen << pv_shown(QStringLiteral("P_strang6%1a").arg(k));
        EXPECT_EQ(banen, eigen ? (QList<bool>{true, true, true, true, true, true})
                               : (QList<bool>{true, false, false, false, false, false}));
        for (int i = 1; i <= 9; ++i) {
            SCOPED_TRACE(i);
            QWidget *draad = pv_control<QWidget>(QStringLiteral("P_strang2%1").arg(i));
            EXPECT_EQ(draad->isVisibleTo(&window()), i <= 8);
            const int baan = eigen ? (i - 1) % 6 + 1 : 1;
            const QWidget *boven = pv_control<QWidget>(QStringLiteral("P_strang6%1a").arg(baan));
            const QWidget *onder = pv_control<QWidget>(QStringLiteral("P_strang7%1a").arg(baan));
            EXPECT_EQ(draad->y(), boven->y());
            EXPECT_EQ(draad->height(), onder->y() - boven->y());
            EXPECT_GT(draad->height(), 0);
            EXPECT_NEAR(draad->geometry().center().x(),
                        pv_control<QWidget>(QStringLiteral("L_stringnr%1").arg(i))->geometry().center().x(), 2);
        }
        // Each shown lane runs on out of the scheme to its lead and into the inverter's side;
        // a lower lane's lead stands further out and enters lower.
        QCoreApplication::processEvents();
        QWidget *boven = pv_control<QWidget>(QStringLiteral("P_boven"));
        QWidget *omvormer = pv_control<QWidget>(QStringLiteral("P_omvormer"));
        const int zijkant = omvormer->mapTo(boven, QPoint(0, 0)).x();
        const int schema_rand = pv_control<QWidget>(QStringLiteral("ScrollBox1"))->geometry().right();
        int vorige_lead = schema_rand, vorige_in = -1;
        for (int k = 1; k <= (eigen ? 6 : 1); ++k) {
            SCOPED_TRACE(k);
            const QRect b = pv_control<QWidget>(QStringLiteral("P_strang6%1b").arg(k))->geometry();
            const QRect lead = pv_control<QWidget>(QStringLiteral("P_strang3%1").arg(k))->geometry();
            const QRect in = pv_control<QWidget>(QStringLiteral("P_strang3%1_in").arg(k))->geometry();
            ASSERT_TRUE(pv_shown(QStringLiteral("P_strang3%1_in").arg(k)));
            EXPECT_LE(b.left(), schema_rand) << "it leaves the scheme";
            EXPECT_EQ(b.right(), lead.right());
            EXPECT_GT(lead.left(), vorige_lead);
            EXPECT_TRUE(lead.top() <= in.top() && lead.bottom() >= in.bottom());
            EXPECT_EQ(in.right() + 1, zijkant) << "it ends at the inverter";
            EXPECT_GT(in.top(), vorige_in);
            vorige_lead = lead.left();
            vorige_in = in.top();
        }
        if (!eigen) {
            EXPECT_FALSE(pv_shown(QStringLiteral("P_strang3%1_in").arg(2)));
        }
    }
    window().hide();
}

// A New's array calculates as it stands: both strings of the definition file have its 12 panels
// (the second had none, and Calculate stopped on it).
TEST_F(PvArrayWindowPath, ANewsArrayCalculatesAsItStands)
{
    menu_item("MNU_PVarray")->trigger();
    ASSERT_TRUE(window().isVisible());
    ASSERT_EQ(pv().strengen_aantal, 2);
    EXPECT_EQ(pv().aantal_panelenperstreng[1], 12);
    EXPECT_EQ(pv().aantal_panelenperstreng[2], 12);
    const QStringList shown = pv_calculate();
    EXPECT_EQ(shown[0], QStringLiteral(" 408")) << "12 panels of 34 V";
    EXPECT_FALSE(shown[8].trimmed().isEmpty()) << "string 1's zuded is sized";
    EXPECT_FALSE(shown[10].trimmed().isEmpty()) << "string 2's zuded is sized";
}

// A New's array (2 strings of 12 panels of 34 V on own cables) typed into three strings on a
// shared trunk, calculated; Save, New and Open give the same array and the same results.
TEST_F(PvArrayWindowPath, ATypedArrayCalculatesAndComesBackAfterSaveNewOpen)
{
    menu_item("MNU_PVarray")->trigger();
    ASSERT_TRUE(window().isVisible());
    EXPECT_DOUBLE_EQ(model::data_model().basis_geg_pvarray1.zonnepaneelomv.rendementomvormer, 0.97);
    pv_control<QCheckBox>(QStringLiteral("CB_elke_streng_eigenvoedingsvelmo"))->click();
    EXPECT_FALSE(pv().elke_streng_eigenvoedingsvelmo);
    pv_type(QStringLiteral("E_strengen_aantal"), QStringLiteral("3"));
    EXPECT_EQ(pv().strengen_aantal, 3);
    pv_type(QStringLiteral("E_velmo_lengte22"), QStringLiteral("7,5"));
    pv_type(QStringLiteral("E_velmo_lengte13"), QStringLiteral("30"));
    pv_type(QStringLiteral("E_dumax13"), QStringLiteral("0,8"));
    pv_type(QStringLiteral("E_Impp"), QStringLiteral("11,5"));
    EXPECT_EQ(pv().lengte[2][2], 7.5);
    EXPECT_EQ(pv().lengte[1][3], 30);
    EXPECT_EQ(pv().dumax[1][3], 0.8);
    EXPECT_EQ(pv().Impp, 11.5);
    // Only the sized segments show: string 1 has none.
    EXPECT_FALSE(pv_shown(QStringLiteral("E_velmo_lengte11")));
    EXPECT_TRUE(pv_shown(QStringLiteral("E_velmo_lengte12")));
    EXPECT_TRUE(pv_shown(QStringLiteral("E_velmo_lengte13")));
    EXPECT_FALSE(pv_shown(QStringLiteral("E_velmo_lengte14")));
    EXPECT_FALSE(pv_shown(QStringLiteral("E_aantal_panelenperstreng1")));

    const QStringList before = pv_calculate();
    EXPECT_EQ(before[0], QStringLiteral(" 408"));
    EXPECT_EQ(before[1], QStringLiteral(" 34.50"));
    EXPECT_TRUE(before[7].isEmpty()) << "string 1 has no segment";
    EXPECT_FALSE(before[9].isEmpty());
    EXPECT_FALSE(before[8].isEmpty());
    EXPECT_TRUE(pv_control<QPushButton>(QStringLiteral("B_opbrengst"))->isVisibleTo(&window()));
    EXPECT_NEAR(pv::pv_resultaat().kWopbrengst, pv::pv_resultaat().piekvermogen * 0.97 - pv::pv_resultaat().verlies, 1e-6);
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("pv")), QStringLiteral(".zlk"), false));
    }

    new_through_the_menu();
    EXPECT_FALSE(window().isVisible()) << "no PV window shows the project New replaced";
    EXPECT_EQ(pv().strengen_aantal, 2);

    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("pv")));
    terug_naar_berekening();
    EXPECT_TRUE(window().isVisible()) << "the project goes on in the window it was saved from";
    EXPECT_FALSE(pv_shown(QStringLiteral("B_opbrengst"))) << "no yield to hand on before a Calculate";
    EXPECT_EQ(pv().strengen_aantal, 3);
    EXPECT_EQ(pv().lengte[2][2], 7.5);
    EXPECT_EQ(pv().Impp, 11.5);
    EXPECT_FALSE(pv().elke_streng_eigenvoedingsvelmo);
    EXPECT_EQ(pv_control(QStringLiteral("E_velmo_lengte13"))->text(), QStringLiteral(" 30"));
    EXPECT_EQ(pv_calculate(), before);
}

// The yield button of a calculated array and the main window's PV-size picture open the yield
// tool: from the array with its panel, its yearly energy and its inverter, from the picture as
// the calculation in use; the tool's inputs go with the project through Save, New and Open.
TEST_F(PvArrayWindowPath, TheYieldToolOpensFromTheArrayAndFromTheMainWindow)
{
    menu_item("MNU_PVarray")->trigger();
    pv_control<QCheckBox>(QStringLiteral("CB_elke_streng_eigenvoedingsvelmo"))->click();
    pv_type(QStringLiteral("E_strengen_aantal"), QStringLiteral("3"));
    pv_type(QStringLiteral("E_velmo_lengte22"), QStringLiteral("7,5"));
    pv_type(QStringLiteral("E_velmo_lengte13"), QStringLiteral("30"));
    pv_calculate();
    ASSERT_TRUE(pv_shown(QStringLiteral("B_opbrengst")));
    const model::lijst77 before = model::data_model().zonnepaneelopp;
    EXPECT_TRUE(platform::click(window(), QStringLiteral("B_opbrengst")));
    pv::Tvelmou84_form &tool = pv::velmou84_form();
    EXPECT_TRUE(tool.isVisible());
    const model::lijst77 &z = model::data_model().zonnepaneelopp;
    EXPECT_DOUBLE_EQ(z.zon_Piekvermogenperpaneel, pv().Umpp * pv().Impp);
    EXPECT_NEAR(z.zon_opbrengstperjaar,
                pv::pv_resultaat().kWopbrengst * before.zon_opstelling * before.zon_slechtweerfaktor * before.zon_aardelocatie * 365
                    * before.zon_zonuren_perdag,
                1e-6);
    EXPECT_FALSE(tool.require<QLineEdit>(QStringLiteral("E_zon_opp"))->text().isEmpty());
    tool.hide();

    menu_control<QToolButton>("IMG_pv_size")->click();
    EXPECT_TRUE(tool.isVisible());
    EXPECT_TRUE(engineering::velmou_is_aktief(84));
    test::type_into(tool, "E_zon_opbrengstperjaar", QStringLiteral("4200"));
    test::type_into(tool, "E_zon_Piekvermogenperpaneel", QStringLiteral("425"));
    EXPECT_TRUE(platform::click(tool, QStringLiteral("B_calculate_solar")));
    const QString panels = tool.require<QLineEdit>(QStringLiteral("E_zon_Aantalpanelen"))->text();
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("zon")), QStringLiteral(".zlk"), false));
    }
    // The yield tool is no calculation New asks about.
    new_through_the_menu(false);
    EXPECT_NE(model::data_model().zonnepaneelopp.zon_opbrengstperjaar, 4200e3);
    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("zon")));
    EXPECT_DOUBLE_EQ(model::data_model().zonnepaneelopp.zon_opbrengstperjaar, 4200e3);
    EXPECT_DOUBLE_EQ(model::data_model().zonnepaneelopp.zon_Piekvermogenperpaneel, 425);
    menu_control<QToolButton>("IMG_pv_size")->click();
    EXPECT_EQ(tool.require<QLineEdit>(QStringLiteral("E_zon_Aantalpanelen"))->text(), panels);
    EXPECT_EQ(tool.require<QLineEdit>(QStringLiteral("E_zon_opbrengstperjaar"))->text(), QStringLiteral("4200"));
}

// Typed text that is no number, or a number outside what the field takes, is refused with a
// message and stores nothing; the string count stays within 1 to 36.
TEST_F(PvArrayWindowPath, BadEntriesAreRefusedAndStoreNothing)
{
    menu_item("MNU_PVarray")->trigger();
    const int strings = pv().strengen_aantal;
    for (const char *typed : {"40", "0", "-5", "5x"}) {
        SCOPED_TRACE(typed);
        user->answer_message(platform::ResultFirst);
        pv_type(QStringLiteral("E_strengen_aantal"), QString::fromLatin1(typed));
        user.verify_done();
        EXPECT_EQ(pv().strengen_aantal, strings);
    }
    user->answer_message(platform::ResultFirst);
    pv_type(QStringLiteral("E_Kfaktor"), QStringLiteral("0"));
    user.verify_done();
    EXPECT_EQ(pv().Kfaktor, 1);
    // The surroundings are a pick list of their three items.
    auto *surroundings = pv_control<QComboBox>(QStringLiteral("CbB_omgeving"));
    EXPECT_FALSE(surroundings->isEditable());
    EXPECT_EQ(surroundings->count(), 3);
}

// The scheme as the array asks: a table of arrays and what the window shows of them.
TEST_F(PvArrayWindowPath, TheSchemeFollowsTheArray)
{
    menu_item("MNU_PVarray")->trigger();
    struct Case {
        const char *name;
        int n;
        bool eigen, combiner, optimizers, micro;
        int panels2;
        int strikes;
        double string_m;
        // expected
        bool trunk2, trunk_n, combiner_n, counts_shown, fuses, surge, trunk_caption;
    } cases[] = {
        {"one string", 1, false, false, false, false, 12, 5, 5, false, false, false, false, false, false, false},
        {"shared trunk of 4 strings: fuses", 4, false, false, false, false, 12, 0, 5, true, true, false, false, true, false, true},
        {"3 strings: fuses", 3, false, false, false, false, 12, 0, 5, true, true, false, false, true, false, true},
        {"2 strings: no fuses", 2, false, false, false, false, 12, 0, 5, true, true, false, false, false, false, true},
        {"combiner box", 5, false, true, false, false, 12, 0, 5, false, true, true, false, true, false, false},
        {"own cables", 4, true, true, false, false, 2, 0, 5, false, false, false, true, true, false, false},
        {"optimizers: no fuses", 4, false, false, true, false, 12, 0, 5, true, true, false, false, false, false, true},
        {"micro inverters: no fuses", 4, true, false, false, true, 12, 0, 5, false, false, false, true, false, false, false},
        {"house, 5 strikes, 23.1 m own cable", 2, true, false, false, false, 12, 5, 23.1, false, false, false, true, false, true, false},
        {"house, 5 strikes, 23 m own cable", 2, true, false, false, false, 12, 5, 23, false, false, false, true, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model::lijst800 &a = pv();
        a.strengen_aantal = c.n;
        a.elke_streng_eigenvoedingsvelmo = c.eigen;
        a.eris_een_combinerbox_stamvelmo = c.combiner;
        a.ismetoptimizers = c.optimizers;
        a.ismetmicroomvormers = c.micro;
        a.Isc = 12.5;
        a.retour_stroom = 20;
        a.bliksemaantal = c.strikes;
        a.omgeving = 0;
        a.afstand_tot_bliksem_is05 = false;
        for (int i = 1; i <= 36; ++i) {
            a.aantal_panelenperstreng[i] = 12;
            a.lengte[1][i] = 20;
            a.lengte[2][i] = c.string_m;
        }
        a.aantal_panelenperstreng[2] = c.panels2;
        window().zet_componenten();
        const QString n = QString::number(c.n);
        EXPECT_EQ(pv_shown(QStringLiteral("E_velmo_lengte12")), c.trunk2);
        EXPECT_EQ(pv_shown(QStringLiteral("E_velmo_lengte1") + n), c.trunk_n);
        EXPECT_FALSE(pv_shown(QStringLiteral("E_velmo_lengte11")));
        EXPECT_EQ(pv_shown(QStringLiteral("P_combinerbox") + n), c.combiner_n);
        EXPECT_EQ(pv_shown(QStringLiteral("E_aantal_panelenperstreng1")), c.counts_shown);
        EXPECT_TRUE(pv_shown(QStringLiteral("E_velmo_lengte2") + n));
        EXPECT_EQ(pv_shown(QStringLiteral("E_velmo_lengte2%1").arg(c.n + 1)), false);
        EXPECT_EQ(pv_shown(QStringLiteral("P_veiligheid1")), c.fuses);
        EXPECT_EQ(pv_shown(QStringLiteral("L_overspanning")), c.surge);
        EXPECT_EQ(pv_shown(QStringLiteral("P_oversp1")), c.surge);
        EXPECT_EQ(pv_shown(QStringLiteral("P_oversp2")), c.surge && c.eigen && c.n >= 2);
        EXPECT_FALSE(pv_shown(QStringLiteral("P_oversp3")));
        EXPECT_EQ(pv_shown(QStringLiteral("L_stamvelmo")), c.trunk_caption);
        EXPECT_EQ(pv_shown(QStringLiteral("CB_Eris_een_combinerbox_stamvelmo")), !c.eigen);
        // Panel symbols: string 2 shows as many as it has panels, up to three.
        if (c.n >= 2) {
            EXPECT_TRUE(pv_shown(QStringLiteral("P_22")));
            EXPECT_EQ(pv_shown(QStringLiteral("P_32")), c.panels2 >= 3);
        }
        EXPECT_EQ(pv_control(QStringLiteral("E_Isc"))->isEnabled(), !c.optimizers && !c.micro);
        EXPECT_EQ(pv_control<QLabel>(QStringLiteral("L_DC"))->text(), c.micro ? QStringLiteral("AC") : QStringLiteral("DC"));
        EXPECT_EQ(model::data_model().basis_geg_pvarray2.acdc_is_ac, c.micro);
        if (c.fuses) {
            // gPV within 1.5 x 12.5 = 18.75 A and the panels' 20 A.
            EXPECT_EQ(pv_control<QLabel>(QStringLiteral("L_veiligheid"))->text(), QStringLiteral("gPV 20 A"));
        }
        if (c.trunk_caption) {
            EXPECT_EQ(pv_control<QLabel>(QStringLiteral("L_stamvelmo"))->text(),
                      QStringLiteral("Trunk zuded, %1 segments").arg(c.n - 1));
        }
    }
    // Optimizers and micro inverters exclude each other.
    pv().ismetmicroomvormers = true;
    pv().ismetoptimizers = false;
    window().zet_componenten();
    pv_control<QCheckBox>(QStringLiteral("CB_ismetoptimizers"))->click();
    EXPECT_TRUE(pv().ismetoptimizers);
    EXPECT_FALSE(pv().ismetmicroomvormers);
    EXPECT_FALSE(pv_control<QCheckBox>(QStringLiteral("CB_ismetmicroomvormers"))->isChecked());
}

// The common panel count: with own cables it asks, "nee" keeps the counts, "ja" sets all 36.
TEST_F(PvArrayWindowPath, TheCommonPanelCountAsksWithOwnCables)
{
    menu_item("MNU_PVarray")->trigger();
    pv().elke_streng_eigenvoedingsvelmo = true;
    pv().aantal_panelenperstreng.fill(12);
    window().zet_componenten();
    user->answer_message(platform::ResultSecond, QStringLiteral("Set the number of panels of 10"));
    pv_type(QStringLiteral("E_aantal_panelenperstreng"), QStringLiteral("10"));
    user.verify_done();
    EXPECT_EQ(pv().aantal_panelenperstreng[36], 12);
    user->answer_message(platform::ResultFirst, QStringLiteral("Set the number of panels of 10"));
    pv_type(QStringLiteral("E_aantal_panelenperstreng"), QStringLiteral("10"));
    user.verify_done();
    EXPECT_EQ(pv().aantal_panelenperstreng[36], 10);
    EXPECT_EQ(pv_control(QStringLiteral("E_aantal_panelenperstreng2"))->text(), QStringLiteral(" 10"));
}

// Each control's help reference: its key and pictures; F1 opens the viewer on it.
TEST_F(PvArrayWindowPath, ControlsGiveTheirHelpReference)
{
    menu_item("MNU_PVarray")->trigger();
    struct Case {
        const char *control;
        const char *key;
        const char *picture;
    } cases[] = {
        {"E_Impp", "velmou8.E_Impp", "mpp-grafiek.png"},
        {"E_dumax23", "velmou8.E_dumax2", ""},
        {"E_aantal_panelenperstreng7", "velmou8.E_dumax2", ""},
        {"E_doorsnede14", "velmou8.E_doorsnede11", "H1Z2Z2-K.jpg"},
        {"E_Kfaktor", "Wizard_PVkeuze_al.E_K_factor_ivm_Unet", ""},
        {"E_bliksemaantal", "velmou8.E_bliksemaantal", "E_bliksemaantal3.png"},
        {"ScrollBox1", "general.pv", "PV_omvormerschema.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        ASSERT_TRUE(window().give_help(pv_control<QWidget>(QString::fromLatin1(c.control)), false));
        EXPECT_EQ(services::infoHelp.item_tag, QString::fromLatin1(c.key));
        if (*c.picture) {
            EXPECT_EQ(services::infoHelp.image_filenaam[0], QString::fromLatin1(c.picture));
        }
    }
    // Entering a panel count of strings 1 to 5 changes only the key.
    ASSERT_TRUE(window().give_help(pv_control<QWidget>(QStringLiteral("E_Impp")), false));
    ASSERT_TRUE(window().give_help(pv_control<QWidget>(QStringLiteral("E_aantal_panelenperstreng3")), false));
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("velmou8.E_aantal_panelenperstreng1"));
    EXPECT_EQ(services::infoHelp.image_filenaam[0], QStringLiteral("mpp-grafiek.png"));
}


// F9 calculates as the button does; the wheel over the scheme scrolls it sideways by a tenth of
// the turn, never beyond its ends.
TEST_F(PvArrayWindowPath, F9CalculatesAndTheWheelScrollsTheSchemeSideways)
{
    model::lijst800 &a = pv();
    a.strengen_aantal = 36;
    a.elke_streng_eigenvoedingsvelmo = true;
    a.aantal_panelenperstreng.fill(12);
    menu_item("MNU_PVarray")->trigger();
    window().resize(900, 700);
    EXPECT_TRUE(pv_control(QStringLiteral("E_doorsnede236"))->text().isEmpty());
    {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        platform::press_key(window(), Qt::Key_F9);
        platform::install_interaction(scripted);
    }
    EXPECT_FALSE(pv_control(QStringLiteral("E_doorsnede236"))->text().isEmpty());

    auto *scroll = pv_control<QScrollArea>(QStringLiteral("ScrollBox1"));
    QScrollBar *bar = scroll->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 24);
    const auto wheel = [scroll](int delta) {
        const QPointF at(5, 5);
        QWheelEvent event(at, scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scroll->viewport(), &event);
    };
    bar->setValue(0);
    wheel(120);
    EXPECT_EQ(bar->value(), 0);
    wheel(-120);
    EXPECT_EQ(bar->value(), 12);
    wheel(120);
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(bar->maximum());
    wheel(-120);
    EXPECT_EQ(bar->value(), bar->maximum());
}


// A new string count on a shared trunk reminds once that the trunk's drop may need setting
// again; never with own cables, never again after "niet meer tonen".
TEST_F(PvArrayWindowPath, TheStringCountNoticeComesOnceOnASharedTrunk)
{
    menu_item("MNU_PVarray")->trigger();
    model::zet_getoond(model::NoticeFlag::getoond_E_strengen_aantalChange, 0);
    pv().elke_streng_eigenvoedingsvelmo = true;
    window().zet_componenten();
    pv_type(QStringLiteral("E_strengen_aantal"), QStringLiteral("3"));
    EXPECT_TRUE(user->messages().empty());
    pv().elke_streng_eigenvoedingsvelmo = false;
    window().zet_componenten();
    user->answer_message(platform::ResultSecond, QStringLiteral("Note that you may need to reset the permitted voltage drop"));   // "niet meer tonen"
    pv_type(QStringLiteral("E_strengen_aantal"), QStringLiteral("4"));
    user.verify_done();
    EXPECT_EQ(pv().strengen_aantal, 4);
    EXPECT_NE(model::getoond(model::NoticeFlag::getoond_E_strengen_aantalChange), 0);
    user->clear_records();
    pv_type(QStringLiteral("E_strengen_aantal"), QStringLiteral("5"));
    EXPECT_TRUE(user->messages().empty());
}

// Strings added by raising the count take the panels of the string before them, so that the
// array calculates and prints at once; a string the user gave its own count keeps it.
TEST_F(PvArrayWindowPath, StringsAddedByTheCountTakeThePanelsOfTheStringBefore)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("added");
    menu_item("MNU_PVarray")->trigger();
    ASSERT_TRUE(window().isVisible());
    ASSERT_EQ(pv().strengen_aantal, 2);
    const int panels = 12;
    pv().aantal_panelenperstreng[1] = pv().aantal_panelenperstreng[2] = panels;
    for (int k = 3; k <= 36; ++k)
        pv().aantal_panelenperstreng[k] = 0;
    pv().aantal_panelenperstreng[4] = panels + 3;
    pv_type(QStringLiteral("E_strengen_aantal"), QStringLiteral("5"));
    ASSERT_EQ(pv().strengen_aantal, 5);
    EXPECT_EQ(pv().aantal_panelenperstreng[3], panels);
    EXPECT_EQ(pv().aantal_panelenperstreng[4], panels + 3) << "a count of its own stays";
    EXPECT_EQ(pv().aantal_panelenperstreng[5], panels + 3);
    EXPECT_EQ(pv().aantal_panelenperstreng[6], 0) << "beyond the count nothing changes";

    const QStringList shown = pv_calculate();
    EXPECT_FALSE(shown[0].trimmed().isEmpty()) << "the array's voltage is calculated";
    EXPECT_FALSE(shown[12].trimmed().isEmpty()) << "the added string 3 has its string zuded sized";
    ModalDriver driver;
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [](Form &form) { platform::click(form, QStringLiteral("B_next")); });
    user->set_failure_handler([](const QString &) {});
    for (int i = 0; i < 10; ++i)
        user->answer_message(platform::ResultFirst);
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("added_pvarray.pdf"))));
    user->clear_script();
}

// The window's Print and the main window's PV print item (offered while the PV window is the
// active one) each write the array's report beside the project; the interface language is the
// same afterwards.
TEST_F(PvArrayWindowPath, PrintAndTheMainWindowsPvItemWriteTheReport)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("roof");
    for (int i = 1; i <= 36; ++i) {
        pv().aantal_panelenperstreng[i] = 12;
        pv().lengte[1][i] = 20;
        pv().lengte[2][i] = 10;
        pv().dumax[1][i] = pv().dumax[2][i] = 1;
    }
    menu_item("MNU_PVarray")->trigger();
    ASSERT_TRUE(window().isVisible());
    user->set_failure_handler([](const QString &) {});
    window().FormActivate();
    ASSERT_TRUE(menu_item("MNU_PrintPVarray")->isEnabled());
    const int language = services::taal;
    const QString pdf = folder.filePath(QStringLiteral("roof_pvarray.pdf"));
    for (const bool from_menu : {false, true}) {
        SCOPED_TRACE(from_menu);
        QFile::remove(pdf);
        velmomnu_form().setWindowTitle(QStringLiteral("stale title"));
        ModalDriver driver;
        driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [](Form &form) {
            form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(2);
            platform::click(form, QStringLiteral("B_next"));
        });
        for (int i = 0; i < 10; ++i)
            user->answer_message(platform::ResultFirst);
        if (from_menu)
            menu_item("MNU_PrintPVarray")->trigger();
        else
            ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
        EXPECT_EQ(driver.pending(), 0);
        QStringList shown;
        for (const auto &message : user->messages())
            shown << message.line1;
        EXPECT_TRUE(QFileInfo::exists(pdf)) << shown.join(u'|').toStdString();
        EXPECT_EQ(services::taal, language);
        // The main window's title is made anew from the project after the print-job dialog.
        EXPECT_TRUE(velmomnu_form().windowTitle().endsWith(QStringLiteral("roof]"))) << velmomnu_form().windowTitle().toStdString();
        user->clear_script();
    }
    for (const auto &message : user->messages())
        EXPECT_FALSE(message.line1.contains(QStringLiteral("not available"))) << message.line1.toStdString();
}

// Both levels' zuded parameters set in the dialog come back after Save, New and Open, and the
// reopened array calculates and reports as before.
TEST_F(PvArrayWindowPath, DialogEditsOfBothLevelsComeBackAfterSaveNewOpen)
{
    for (int i = 1; i <= 36; ++i) {
        pv().aantal_panelenperstreng[i] = 12;
        pv().lengte[1][i] = 20;
        pv().lengte[2][i] = 10;
        pv().dumax[1][i] = pv().dumax[2][i] = 1;
    }
    pv().elke_streng_eigenvoedingsvelmo = false;
    pv().strengen_aantal = 3;
    menu_item("MNU_PVarray")->trigger();
    ASSERT_TRUE(window().isVisible());
    user->set_failure_handler([](const QString &) {});
    const struct {
        const char *button;
        int side_by_side;
        const char *ambient;
    } levels[] = {{"B_wijzigen1", 4, "45"}, {"B_wijzigen2", 7, "55"}};
    for (const auto &level : levels) {
        ModalDriver dialog;
        dialog.expect(QStringLiteral("velmou81_form"), [&level](Form &form) {
            test::choose_item(form, "CbB_velmo_naast_elkaar", level.side_by_side - 1);
            test::type_into(form, "CbB_omg_temp", QString::fromLatin1(level.ambient));
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        });
        ASSERT_TRUE(platform::click(window(), QString::fromLatin1(level.button)));
        EXPECT_EQ(dialog.pending(), 0);
    }
    // New and Open replace the model: it is fetched anew each time.
    const auto m = []() -> model::DataModel & { return model::data_model(); };
    EXPECT_EQ(m().zlk_pvarray1.naast_elkaar, 4);
    EXPECT_EQ(m().zlk_pvarray2.temp_amb, 55);
    // The dialog's steps are the level's history now.
    EXPECT_GE(m().undo_pvarray1_aantal, 3);
    EXPECT_GE(m().undo_pvarray2_aantal, 3);
    EXPECT_EQ(m().zlk_pvarray2_undo[1].temp_amb, 55);
    const QStringList before = pv_calculate();
    const auto report = [] {
        QStringList lines;
        for (const pv::RapportRegels &part : {pv::pv_rapport_kop_regels(), pv::pv_rapport_string_regels()})
            for (const pv::RapportRegel &l : part)
                lines << l.tekst + l.vet_waarde;
        return lines;
    };
    const QStringList report_before = report();
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("pvlevels")), QStringLiteral(".zlk"), false));
    }
    new_through_the_menu();
    EXPECT_NE(m().zlk_pvarray2.temp_amb, 55);
    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("pvlevels")));
    terug_naar_berekening();
    EXPECT_EQ(m().zlk_pvarray1.naast_elkaar, 4);
    EXPECT_EQ(m().zlk_pvarray1.temp_amb, 45);
    EXPECT_EQ(m().zlk_pvarray2.naast_elkaar, 7);
    EXPECT_EQ(m().zlk_pvarray2.temp_amb, 55);
    // The project file holds no undo history: Open starts every window's afresh.
    EXPECT_EQ(m().undo_pvarray1_aantal, 0);
    EXPECT_EQ(m().undo_pvarray2_aantal, 0);
    EXPECT_EQ(pv_calculate(), before);
    EXPECT_EQ(report(), report_before);
}

} // namespace
} // namespace velmo::shell
