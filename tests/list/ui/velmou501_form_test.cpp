// The list options dialog as the list window opens it: every entry writes its setting at once
// within its bounds (a refused entry leaves the setting as it was), the supply voltage reaches
// the places sharing the supply, the CO2 option copies the supply's life-cycle figures into
// every parameter set, the tool boxes show or hide the floating panels on close, and the
// options come back after Save, New and Open.
#include "list/reader/list_fixture.h"

#include "files/project_open.h"
#include "files/project_writer.h"
#include "list/ui/Velmou501_form.h"
#include "list/ui/velmou5_form.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/ui/modal_driver.h"
#include "platform/user_interaction.h"
#include "services/help_reference.h"
#include "services/ui/help_keys.h"
#include "services/language.h"
#include "services/startup_state.h"
#include "support/scripted.h"
#include "support/user_input.h"
#include "texts/ui/window_texts.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace velmo::list {
namespace {

using platform::Form;

class ListOptions : public fixtures::ListProject {
protected:
    void TearDown() override
    {
        release_Velmou501_form();
        if (Tvelmou5_form *window = velmou5_form_if_made())
            delete window;
        installeer_velmou5_shell({});
    }
    static model::DataModel &m() { return model::data_model(); }
    static model::ProgramState &p() { return model::program_state(); }

    // The options button of the list window, with `edit` done in the dialog, which is then closed.
    static void options(const std::function<void(Form &)> &edit)
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Velmou501_form"), [&edit](Form &form) {
            edit(form);
            platform::click(form, QStringLiteral("B_sluiten"));
        });
        velmou5_form().require<QPushButton>(QStringLiteral("B_diverse_opties"))->click();
        EXPECT_EQ(driver.pending(), 0) << "the options button opened the dialog";
    }
};

TEST_F(ListOptions, EntriesWriteTheirSettingWithinTheirBounds)
{
    struct Case {
        const char *control;
        const char *typed;
        double expected;
        bool refused;
        std::function<double()> stored;
    };
    const auto oversizing = [] { return double(m().zlk_supply.overdimensionering); };
    const auto harmonics = [] { return m().rail.verliezen_tgv_hogere_harmonischen; };
    const auto cabinet = [] { return m().rail.verliezen_schakelkast; };
    const auto motor_cables = [] { return m().rail.verliezen_motorvelmos; };
    const auto converter = [] { return m().rail.verliezen_frequentie_omvormer_zelf_en_motor; };
    const auto efficiency = [] { return double(m().rail.gemiddeld_rendement_motoren_default); };
    const Case cases[] = {
        {"E_overdimensionering", "15", 15, false, oversizing},
        {"E_overdimensionering", "150", 10, true, oversizing},
        {"E_overdimensionering", "-5", 10, true, oversizing},
        {"E_overdimensionering", "1.5", 10, true, oversizing},
        // The losses are factors shown times 100: "101" is 1 % losses.
        {"E_verliezen_tgv_hogere_harmonischen", "103,5", 1.035, false, harmonics},
        {"E_verliezen_tgv_hogere_harmonischen", "3", 1.02, true, harmonics},
        {"E_verliezen_schakelkast", "100", 1, false, cabinet},
        {"E_verliezen_schakelkast", "250", 2.5, false, cabinet},
        {"E_verliezen_motorvelmos", "103.68", 1.0368, false, motor_cables},
        {"E_verliezen_motorvelmos", "-1", 1.02, true, motor_cables},
        {"E_verliezen_frequentie_omvormer_zelf_en_motor", "250", 2.5, false, converter},
        {"E_verliezen_frequentie_omvormer_zelf_en_motor", "99", 1.02, true, converter},
        {"E_gemiddeld_rendement_motoren_default", "95", 95, false, efficiency},
        {"E_gemiddeld_rendement_motoren_default", "120", 90, true, efficiency},
        {"E_gemiddeld_rendement_motoren_default", "9x", 90, true, efficiency},
        // Open reads the default from 1 % up: 0 would not come back.
        {"E_gemiddeld_rendement_motoren_default", "0", 90, true, efficiency},
        {"E_gemiddeld_rendement_motoren_default", "1", 1, false, efficiency},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " <- " + c.typed);
        m().zlk_supply.overdimensionering = 10;
        m().rail.verliezen_tgv_hogere_harmonischen = m().rail.verliezen_schakelkast = m().rail.verliezen_motorvelmos =
            m().rail.verliezen_frequentie_omvormer_zelf_en_motor = 1.02;
        m().rail.gemiddeld_rendement_motoren_default = 90;
        test::ScriptedScope user;
        if (c.refused)
            user->answer_message(platform::ResultFirst, QString::fromLatin1(c.typed));
        options([&c](Form &form) { test::type_into(form, c.control, QString::fromLatin1(c.typed)); });
        EXPECT_NEAR(c.stored(), c.expected, 1e-12);
    }
}

TEST_F(ListOptions, FillShowsTheSettingsAndLossesInPerCent)
{
    m().zlk_supply.overdimensionering = 12;
    m().rail.verliezen_motorvelmos = 1.0368;
    m().zlk_supply.max_afstand = 25;
    p().incl_werkschakelaar = true;
    options([](Form &form) {
        EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_overdimensionering"))->text().trimmed(), QStringLiteral("12"));
        EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_verliezen_motorvelmos"))->text().trimmed(), QStringLiteral("103.68"));
        EXPECT_TRUE(form.require<QCheckBox>(QStringLiteral("CB_max_afstand"))->isChecked());
        EXPECT_TRUE(form.require<QCheckBox>(QStringLiteral("CB_incl_werkschak"))->isChecked());
        EXPECT_FALSE(form.require<QPushButton>(QStringLiteral("B_LCA_CO2"))->isVisibleTo(&form));
    });
    // A stored oversizing the sizing cannot use is no oversizing after the dialog.
    m().zlk_supply.overdimensionering = 150;
    options([](Form &) {});
    EXPECT_EQ(m().zlk_supply.overdimensionering, 0);
}

// The supply voltage a circuit can have, 1 V up to 500 kV: 0 V (once kept without a word) is
// refused where it is typed, with the range, and nothing changes.
TEST_F(ListOptions, SupplyVoltageReachesThePlacesSharingTheSupplyWithinItsRange)
{
    struct Case {
        const char *typed;
        int stored;
        int single_zuded;
        bool refused;
    } cases[] = {
        {"400", 400, 400, false},
        {"1", 1, 1, false},
        {"0", 230, 230, true},
        {"500001", 230, 230, true},
        {"40a", 230, 230, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        m().basis_geg_supply.Unet = 230;
        m().basis_geg_afgaand.Unet = 230;
        test::ScriptedScope user;
        if (c.refused)
            user->answer_message(platform::ResultFirst, QStringLiteral("The field takes a whole number from 1 to 500000"));
        options([&c](Form &form) { test::type_into(form, "E_supplyUnet", QString::fromLatin1(c.typed)); });
        EXPECT_EQ(m().basis_geg_supply.Unet, c.stored);
        EXPECT_EQ(m().basis_geg_afgaand.Unet, c.single_zuded);
    }
}

TEST_F(ListOptions, BoxesSetTheirFlagsAndToolPanelsFollowOnClose)
{
    services::schermfaktor = 1.5;
    options([](Form &form) {
        for (const char *box : {"CB_berekenen_incl_prijsinfo", "CB_incl_velmovooranderezijdefo", "CB_reserve_is_code_in_singleline",
                                "CB_max_afstand", "CB_weergeven_tool"})
            test::tick_box(form, box, true);
    });
    EXPECT_TRUE(p().berekenen_incl_prijsinformatie);
    EXPECT_TRUE(p().incl_velmovooranderezijdefo);
    EXPECT_TRUE(p().reserve_is_code_in_singleline);
    EXPECT_FALSE(p().incl_werkschakelaar);
    EXPECT_EQ(m().zlk_supply.max_afstand, 1);
    Tvelmou5_form &window = velmou5_form();
    QWidget *converter = window.require<QGroupBox>(QStringLiteral("GB_omrekeningstool"));
    QWidget *calculator = window.require<QGroupBox>(QStringLiteral("GB_rekenmachine"));
    EXPECT_TRUE(converter->isVisibleTo(&window));
    EXPECT_EQ(converter->x(), 450);
    EXPECT_FALSE(calculator->isVisibleTo(&window));

    options([](Form &form) {
        test::tick_box(form, "CB_max_afstand", false);
        test::tick_box(form, "CB_weergeven_tool", false);
        test::tick_box(form, "CB_weergeven_rekenmachine", true);
    });
    EXPECT_EQ(m().zlk_supply.max_afstand, -1);
    EXPECT_FALSE(p().omrekeningstool_u5_weergegeven);
    EXPECT_FALSE(converter->isVisibleTo(&window));
    EXPECT_TRUE(calculator->isVisibleTo(&window));
    EXPECT_EQ(calculator->x(), 750);
    services::schermfaktor = 1;
}

TEST_F(ListOptions, MaterialNoticeComesAtEveryClickUntilDeclined)
{
    model::zet_getoond(model::NoticeFlag::getoond_voedingsvelmominimaalzogrootalsafgaandevelmo1, 0);
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("PVC"));
    user->answer_message(platform::ResultSecond, QStringLiteral("PVC"));
    options([](Form &form) {
        test::tick_box(form, "CB_voedingsvelmominimaalzogrootalsafgaandevelmo", true);
        EXPECT_TRUE(model::program_state().voedingsvelmominimaalzogrootalsafgaandevelmo);
        test::tick_box(form, "CB_voedingsvelmominimaalzogrootalsafgaandevelmo", false);
        // Declined: no notice any more.
        test::tick_box(form, "CB_voedingsvelmominimaalzogrootalsafgaandevelmo", true);
    });
    EXPECT_TRUE(p().voedingsvelmominimaalzogrootalsafgaandevelmo);
}

TEST_F(ListOptions, CarbonOptionCopiesTheSupplyLifeCycleIntoEverySet)
{
    int dialogs = 0;
    Velmou5Shell shell;
    shell.levenscyclus_voeding = [&dialogs] {
        ++dialogs;
        m().basis_geg_supply.bedrijfs_uren = 6000;
        m().basis_geg_supply.bedrijfs_uren_jaren = 25;
        m().basis_geg_supply.werkelijke_werktuig_belasting = 0.7;
        m().zlk_supply.LCA_CO2.transportafstand = 120;
        m().zlk_supply.LCA_CO2.ishergebruik = true;
        m().zlk_supply_r2.LCA_CO2.transportafstand = 80;
    };
    installeer_velmou5_shell(std::move(shell));
    m().zlk_paramset[7].LCA_CO2.transportafstand = 5;  // a set written before
    options([](Form &form) {
        test::tick_box(form, "CB_LCA_CO2", true);
        EXPECT_TRUE(form.require<QPushButton>(QStringLiteral("B_LCA_CO2"))->isVisibleTo(&form));
    });
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(m().zlk_supply.LCA_CO2.afdrukken);
    for (int set : {1, 7, model::max_paramset}) {
        SCOPED_TRACE(set);
        EXPECT_EQ(std::as_const(m().basis_geg_paramset)[set].bedrijfs_uren, 6000);
        EXPECT_EQ(std::as_const(m().basis_geg_paramset)[set].bedrijfs_uren_jaren, 25);
        EXPECT_EQ(std::as_const(m().basis_geg_paramset)[set].werkelijke_werktuig_belasting, 0.7);
        EXPECT_EQ(std::as_const(m().zlk_paramset)[set].LCA_CO2.transportafstand, 120);
        EXPECT_TRUE(std::as_const(m().zlk_paramset)[set].LCA_CO2.ishergebruik);
        EXPECT_EQ(std::as_const(m().zlk_paramset_r2)[set].LCA_CO2.transportafstand, 80);
    }
    // Unticked: only the print flag goes; the sets keep what they have.
    options([](Form &form) { test::tick_box(form, "CB_LCA_CO2", false); });
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(m().zlk_supply.LCA_CO2.afdrukken);
    EXPECT_EQ(std::as_const(m().zlk_paramset)[3].LCA_CO2.transportafstand, 120);
}

TEST_F(ListOptions, FieldsCarryTheirHelpKeys)
{
    services::install_help_keys();
    options([](Form &form) {
        const struct {
            const char *control, *key;
        } cases[] = {
            {"E_supplyUnet", "velmou501.E_supplyUnet"},
            {"CB_LCA_CO2", "velmou501.CB_LCA_CO2"},
            // The calculator's box shares the converter's topic.
            {"CB_weergeven_rekenmachine", "velmou501.CB_weergeven_tool"},
        };
        for (const auto &c : cases) {
            services::info_help_reset();
            ASSERT_TRUE(platform::mouse_enter(form, QString::fromLatin1(c.control)));
            EXPECT_EQ(services::infoHelp.item_tag, QString::fromLatin1(c.key)) << c.control;
        }
    });
}

TEST_F(ListOptions, SupplyLabelsShowTheOptionsAndOpenTheDialogOnTheirField)
{
    services::taal = 1;
    m().basis_geg_supply.Unet = 400;
    m().basis_geg_supply.acdc_is_ac = true;
    m().zlk_supply.overdimensionering = 0;
    Tvelmou5_form &window = velmou5_form();
    window.FormActivate();
    auto *voltage = window.require<QLabel>(QStringLiteral("L_supplyvoltage"));
    auto *oversizing = window.require<QLabel>(QStringLiteral("L_overdimensionering"));
    EXPECT_EQ(voltage->text(), QStringLiteral("400 VAC"));
    EXPECT_EQ(oversizing->text(), QString());
    // A click on the voltage opens the dialog on its field; what is typed shows on close.
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Velmou501_form"), [](Form &form) {
            EXPECT_EQ(form.focusWidget(), form.require<QLineEdit>(QStringLiteral("E_supplyUnet")));
            test::type_into(form, "E_overdimensionering", QStringLiteral("10"));
            platform::click(form, QStringLiteral("B_sluiten"));
        });
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), voltage->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(voltage, &release);
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_EQ(oversizing->text(), QStringLiteral("Overdimensioning: 10 %"));
}

TEST_F(ListOptions, PopupItemOpensTheDialogToo)
{
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Velmou501_form"), [](Form &form) { platform::click(form, QStringLiteral("B_sluiten")); });
    QAction *item = velmou5_form().require<QAction>(QStringLiteral("PMNU_Diverseopties"));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(ListOptions, SaveNewOpenKeepsTheOptions)
{
    options([](Form &form) {
        test::type_into(form, "E_overdimensionering", QStringLiteral("20"));
        test::type_into(form, "E_verliezen_schakelkast", QStringLiteral("104"));
        test::type_into(form, "E_gemiddeld_rendement_motoren_default", QStringLiteral("93"));
        for (const char *box : {"CB_show_info_mains_cables_in_list", "CB_calculate_mainspower_of_subdistributors",
                                "CB_hierarchie_tonen_na_berekening", "CB_incl_voeding_analysermeetinstrument",
                                "CB_max_afstand"})
            test::tick_box(form, box, true);
    });
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::versie_string = QStringLiteral("7.6.1-64");
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("options")), QStringLiteral(".zlk"), false));
    }
    // Saving keeps the maximum-length choice for the session; the file holds no line for it.
    EXPECT_EQ(m().zlk_supply.max_afstand, 1);
    ASSERT_TRUE(test::make_shipped_new_project());
    EXPECT_EQ(m().zlk_supply.max_afstand, -1) << "a New starts without the maximum length";
    p().show_info_mains_cables_in_list = p().calculate_mainspower_of_subdistributors = false;
    p().hierarchie_tonen_na_berekening = p().incl_voedingsvelmo_analyser = false;
    ASSERT_NE(m().zlk_supply.overdimensionering, 20);
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::do_load(folder.path(), QStringLiteral("options"), 0));
    }
    EXPECT_EQ(m().zlk_supply.overdimensionering, 20);
    EXPECT_NEAR(m().rail.verliezen_schakelkast, 1.04, 1e-12);
    EXPECT_EQ(m().rail.gemiddeld_rendement_motoren_default, 93);
    EXPECT_TRUE(p().show_info_mains_cables_in_list);
    EXPECT_TRUE(p().calculate_mainspower_of_subdistributors);
    EXPECT_TRUE(p().hierarchie_tonen_na_berekening);
    EXPECT_TRUE(p().incl_voedingsvelmo_analyser);
    // As the README says: after Open the maximum length is off again, and the dialog shows so.
    EXPECT_EQ(m().zlk_supply.max_afstand, -1);
    options([](Form &form) { EXPECT_FALSE(form.require<QCheckBox>(QStringLiteral("CB_max_afstand"))->isChecked()); });
}

TEST_F(ListOptions, TextsInEveryLanguage)
{
    struct Case {
        int language;
        const char *close;
    } cases[] = {{0, "&Sluiten"}, {1, "&Close"}, {2, "&Schließen"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        services::taal = c.language;
        TVelmou501_form &form = Velmou501_form();
        texts::zet_teksten_van_venster(form.objectName());
        const QString co2 = form.require<QCheckBox>(QStringLiteral("CB_LCA_CO2"))->text();
        ASSERT_GE(co2.size(), 3);
        EXPECT_EQ(co2.left(2), QStringLiteral("CO"));
        // CO₂ with a subscript two, never the Armenian letter that once stood for it.
        EXPECT_EQ(co2.at(2), QChar(char16_t(0x2082)));
        EXPECT_FALSE(co2.contains(QChar(char16_t(0x0577))));
        EXPECT_EQ(form.require<QPushButton>(QStringLiteral("B_sluiten"))->text(), QString::fromUtf8(c.close));
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_algemeneverliezeninschakelkast2"))->text().split(QRegularExpression(QStringLiteral("[\r\n]"))).size(), 3);
    }
    services::taal = 1;
}

} // namespace
} // namespace velmo::list
