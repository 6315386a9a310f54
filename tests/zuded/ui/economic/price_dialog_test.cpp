// The price parameters behind the zuded cost estimates: Close hands the prices to the program
// and its settings (in the settings' 23-character form) and the clipped flag to the zuded,
// Cancel keeps everything, a text that is no number is refused, the capitalisation hints, the
// notice on the price basis, the chart links, the help, and the three windows that open it.
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "services/ui/help_keys.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/Edit_velmoprijsinfo_al_form.h"
#include "zuded/ui/Velmou15_al_form.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/velmou1_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using platform::Form;

const QString dialog = QStringLiteral("Edit_velmoprijsinfo_al_form");

void type(Form &form, const char *name, const QString &text)
{
    auto *edit = form.require<QLineEdit>(QString::fromLatin1(name));
    edit->setText(text);
    Q_EMIT edit->textEdited(text);
}

QString setting(const char *name)
{
    return services::read_from_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name));
}

class RecordingDesktop : public platform::Desktop {
public:
    platform::OpenResult open(const QString &target) override
    {
        opened << target;
        return {true, {}};
    }
    void set_clipboard_text(const QString &) override {}
    QString clipboard_text() const override { return {}; }
    QStringList opened;
};

class PriceDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        model::ProgramState &g = model::program_state();
        g.currency_symbol = QStringLiteral("EUR");
        g.prijs_kg_cu = 7;
        g.prijskorting = 5;
        g.kapitalisatie_energie = 1;
        model::zet_getoond(model::NoticeFlag::getoond_velmoprijsinfo_idotekorting, 1);
        m = &model::data_model();
        m->basis_geg_afgaand.bedrijfs_uren_jaren = 10;
        m->zlk_afgaand.gebeugeld = false;
    }
    void TearDown() override
    {
        release_Edit_velmoprijsinfo_al_form();
        model::program_state().currency_symbol = QStringLiteral("EUR");
    }
    model::DataModel *m = nullptr;
};

TEST_F(PriceDialog, CloseHandsThePricesToTheProgramTheSettingsAndTheZuded)
{
    test::ScriptedScope user;
    platform::ModalDriver driver;
    driver.expect(dialog, [](Form &form) {
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_prijs_kg_cu2"))->text(), QStringLiteral("€/kg"));
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_prijsmontageuur2"))->text(), QStringLiteral("€/h"));
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_kwh_tarief2"))->text(), QStringLiteral("€/kWh"));
        EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_prijs_kg_cu"))->text().trimmed(), QStringLiteral("7"));
        type(form, "E_prijs_kg_cu", QStringLiteral("8,5"));
        type(form, "E_prijskorting", QStringLiteral("12"));
        type(form, "E_kapitalisatie_energie", QStringLiteral("-0.5"));
        form.require<QCheckBox>(QStringLiteral("CB_gebeugeld"))->click();
        ASSERT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    doe_velmoprijsinfo(1, m->basis_geg_afgaand, m->zlk_afgaand);
    EXPECT_EQ(driver.pending(), 0);
    const model::ProgramState &g = model::program_state();
    EXPECT_EQ(g.prijs_kg_cu, 8.5);
    EXPECT_EQ(g.prijskorting, 12);
    EXPECT_EQ(g.kapitalisatie_energie, -0.5);
    EXPECT_TRUE(m->zlk_afgaand.gebeugeld);
    EXPECT_EQ(setting("prijs_kg_cu"), QStringLiteral(" 8.50000000000000E+0000"));
    EXPECT_EQ(setting("kapitalisatie_energie"), QStringLiteral("-5.00000000000000E-0001"));
    EXPECT_EQ(setting("prijskorting"), QStringLiteral("12"));
    EXPECT_EQ(setting("prijs_kg_cu").size(), 23);
}

TEST_F(PriceDialog, CancelKeepsThePricesTheSettingsAndTheZuded)
{
    model::program_state().currency_symbol = QStringLiteral("eur");
    const QString stored = setting("prijs_kg_cu");
    test::ScriptedScope user;
    platform::ModalDriver driver;
    driver.expect(dialog, [](Form &form) {
        // Only "EUR" exactly stands for the euro sign.
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_prijs_kg_al2"))->text(), QStringLiteral("eur/kg"));
        type(form, "E_prijs_kg_cu", QStringLiteral("99"));
        form.require<QCheckBox>(QStringLiteral("CB_gebeugeld"))->click();
        ASSERT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
    });
    doe_velmoprijsinfo(1, m->basis_geg_afgaand, m->zlk_afgaand);
    EXPECT_EQ(model::program_state().prijs_kg_cu, 7);
    EXPECT_FALSE(m->zlk_afgaand.gebeugeld);
    EXPECT_EQ(setting("prijs_kg_cu"), stored);
}

// A price that is no number is refused with a message when Close is pressed and the dialog stays
// open; a discount is a whole percent.
TEST_F(PriceDialog, ATextThatIsNoNumberIsRefusedAndNothingIsStored)
{
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst);
    user->answer_message(platform::ResultFirst);
    platform::ModalDriver driver;
    driver.expect(dialog, [](Form &form) {
        type(form, "E_prijs_kg_cu", QStringLiteral("2a"));
        ASSERT_TRUE(platform::click(form, QStringLiteral("B_close")));
        EXPECT_TRUE(form.isVisible());
        type(form, "E_prijskorting", QStringLiteral("12,7"));
        ASSERT_TRUE(platform::click(form, QStringLiteral("B_close")));
        EXPECT_TRUE(form.isVisible());
        ASSERT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
    });
    doe_velmoprijsinfo(1, m->basis_geg_afgaand, m->zlk_afgaand);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(model::program_state().prijs_kg_cu, 7);
    EXPECT_EQ(model::program_state().prijskorting, 5);
}

// The growth over the years of operation, counted in whole years (halves to even), while the
// hint names the years as stored.
TEST_F(PriceDialog, TheCapitalisationHintShowsTheGrowthOverTheYears)
{
    const struct {
        double years;
        const char *typed;
        const char *hint;
    } cases[] = {
        {10, "2", " Capitalization over 10 years is 21.899"},
        {0, "2", " Capitalization over 0 years is 0 %. "},
        {2.5, "2", " Capitalization over 2.5 years is 4.04 %. "},
        {10, "2a", " Wait for correctly entered percentage in % "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.years);
        m->basis_geg_afgaand.bedrijfs_uren_jaren = c.years;
        test::ScriptedScope user;
        platform::ModalDriver driver;
        driver.expect(dialog, [&c](Form &form) {
            type(form, "E_kapitalisatie_uurprijs", QString::fromLatin1(c.typed));
            EXPECT_TRUE(form.require<QLineEdit>(QStringLiteral("E_kapitalisatie_uurprijs"))
                            ->toolTip()
                            .startsWith(QString::fromLatin1(c.hint)))
                << form.require<QLineEdit>(QStringLiteral("E_kapitalisatie_uurprijs"))->toolTip().toStdString();
            ASSERT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
        });
        doe_velmoprijsinfo(1, m->basis_geg_afgaand, m->zlk_afgaand);
    }
}

TEST_F(PriceDialog, LayingMethodSixHidesAndClearsTheClippedFlag)
{
    m->zlk_afgaand.legwijze = 6;
    m->zlk_afgaand.gebeugeld = true;
    test::ScriptedScope user;
    platform::ModalDriver driver;
    driver.expect(dialog, [](Form &form) {
        EXPECT_FALSE(form.require<QCheckBox>(QStringLiteral("CB_gebeugeld"))->isVisibleTo(&form));
        ASSERT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    doe_velmoprijsinfo(1, m->basis_geg_afgaand, m->zlk_afgaand);
    EXPECT_FALSE(m->zlk_afgaand.gebeugeld);
}

// Shown at every opening until "niet meer tonen"; the Netherlands remark only for that country.
TEST_F(PriceDialog, TheNoticeOnThePriceBasisUntilNotShownAgain)
{
    model::zet_getoond(model::NoticeFlag::getoond_velmoprijsinfo_idotekorting, 0);
    const int country = services::land;
    services::taal = 0;
    for (const auto &[land, remark] : {std::pair{1, false}, std::pair{0, true}}) {
        services::land = land;
        test::ScriptedScope user;
        user->answer_message(remark ? platform::ResultSecond : platform::ResultFirst,
                             remark ? QStringLiteral("Dit geldt met name voor Nederland!") : QStringLiteral("hooguit 10%"));
        platform::ModalDriver driver;
        driver.expect(dialog, [](Form &form) { ASSERT_TRUE(platform::click(form, QStringLiteral("B_cancel"))); });
        doe_velmoprijsinfo(1, m->basis_geg_afgaand, m->zlk_afgaand);
    }
    services::land = country;
    test::ScriptedScope user;
    platform::ModalDriver driver;
    driver.expect(dialog, [](Form &form) { ASSERT_TRUE(platform::click(form, QStringLiteral("B_cancel"))); });
    doe_velmoprijsinfo(1, m->basis_geg_afgaand, m->zlk_afgaand);
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_velmoprijsinfo_idotekorting), 1);
}

TEST_F(PriceDialog, TheChartButtonsOpenTheirAddressesAndEachInputHasItsHelp)
{
    model::ProgramState &g = model::program_state();
    g.link_koperprijsgrafiek = QStringLiteral("https://example.org/copper");
    g.link_aluminiumprijsgrafiek = QStringLiteral("https://example.org/aluminium");
    RecordingDesktop desktop;
    platform::Desktop *previous = platform::install_desktop(&desktop);
    services::install_help_keys();
    test::ScriptedScope user;
    platform::ModalDriver driver;
    driver.expect(dialog, [](Form &form) {
        ASSERT_TRUE(platform::click(form, QStringLiteral("B_link_koperprijsgrafiek")));
        ASSERT_TRUE(platform::click(form, QStringLiteral("B_link_aluminiumprijsgrafiek")));
        for (const auto &[control, key] : {std::pair{"E_prijs_kg_cu", "Edit_velmoprijsinfo_al.E_prijs_kg_cu"},
                                           std::pair{"E_kapitalisatie_velmoprijs", "Edit_velmoprijsinfo_al.E_kwh_tarief"},
                                           std::pair{"CB_gebeugeld", "Edit_velmoprijsinfo_al.CB_gebeugeld"}}) {
            ASSERT_TRUE(platform::mouse_enter(form, QString::fromLatin1(control)));
            EXPECT_EQ(services::infoHelp.item_tag, QString::fromLatin1(key));
            EXPECT_EQ(services::infoHelp.zie_ook[0].link, QStringLiteral("velmou1.E_resultaat_netto_prijs"));
        }
        ASSERT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
    });
    doe_velmoprijsinfo(1, m->basis_geg_afgaand, m->zlk_afgaand);
    platform::install_desktop(previous);
    EXPECT_EQ(desktop.opened, (QStringList{g.link_koperprijsgrafiek, g.link_aluminiumprijsgrafiek}));
}

// The zuded window's button: new prices leave the calculated results behind. The economic chart
// offers the same dialog while it sweeps money, not carbon.
TEST_F(PriceDialog, TheZudedWindowAndTheEconomicChartOpenIt)
{
    test::set_heating_feeder();
    m->schakeling_afgaand.th_bev = 0;
    model::program_state().dumax_eco = 1.5;
    for (auto flag : {model::NoticeFlag::getoond_controle_land_tegen_taal, model::NoticeFlag::getoond_let_op_limitingfunctie_automaat})
        model::zet_getoond(flag, 1);
    velmou1_form().zet_alles_u1();
    {
        test::ScriptedScope user;
        ASSERT_TRUE(platform::click(velmou1_form(), QStringLiteral("B_calculate")));
        ASSERT_TRUE(u1_is_berekend);
        platform::ModalDriver driver;
        driver.expect(dialog, [](Form &form) {
            type(form, "E_prijs_kg_cu", QStringLiteral("9"));
            ASSERT_TRUE(platform::click(form, QStringLiteral("B_close")));
        });
        ASSERT_TRUE(platform::click(velmou1_form(), QStringLiteral("B_editvelmoprijsinfo")));
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(model::program_state().prijs_kg_cu, 9);
        EXPECT_FALSE(u1_is_berekend);
    }
    {
        test::ScriptedScope user;
        ASSERT_TRUE(platform::click(velmou1_form(), QStringLiteral("B_calculate")));
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Velmou15_al_form"), [&driver](Form &chart) {
            EXPECT_TRUE(chart.require<QWidget>(QStringLiteral("B_editvelmoprijsinfo"))->isVisibleTo(&chart));
            ASSERT_TRUE(platform::click(chart, QStringLiteral("B_editvelmoprijsinfo")));
            EXPECT_EQ(driver.pending(), 0);
            chart.reject();
        });
        driver.expect(dialog, [](Form &form) { ASSERT_TRUE(platform::click(form, QStringLiteral("B_cancel"))); });
        ASSERT_TRUE(platform::click(velmou1_form(), QStringLiteral("B_calculate_eco")));
        EXPECT_EQ(driver.pending(), 0);
    }
    model::program_state().dumax_eco = 0;
    release_Velmou15_al_form();
    release_velmou1_form();
}

} // namespace
} // namespace velmo::zuded
