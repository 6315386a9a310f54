// The energy balance from the list window as a user starts it: Energy, the options dialog, the
// result window as an energy balance, and the transformer button taking the balance's power.
#include "list/energy/energy_balance_fixture.h"

#include "files/project_open.h"
#include "files/project_writer.h"
#include "list/calculation/list_calculation.h"
#include "list/network/list_transformer_transfer.h"
#include "list/ui/Velmou53_form.h"
#include "list/ui/velmou5_form.h"
#include "model/notice_flags.h"
#include "platform/ui/modal_driver.h"
#include "services/startup_state.h"
#include "support/user_input.h"
#include "transformer/transformer_impedance.h"
#include "transformer/ui/velmou3_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace velmo::list {
namespace {

using fixtures::EnergyBalance;
using platform::Form;
using platform::ModalDriver;

class EnergyWindow : public EnergyBalance {
protected:
    void SetUp() override
    {
        EnergyBalance::SetUp();
        row(1, "P-1", "DOL", "15");
        row(2, "P-2", "DOL", "30");
    }
    void TearDown() override
    {
        delete Velmou53_form_if_made();
        delete velmou5_form_if_made();
        transformer::release_velmou3_form();
        EnergyBalance::TearDown();
    }
    static void energy() { velmou5_form().require<QPushButton>(QStringLiteral("B_bereken_energiebalans"))->click(); }
};

TEST_F(EnergyWindow, EnergyShowsTheBalanceAndTheTransformerTakesItsPower)
{
    velmou5_form().bereken_knoppen_visible_u5(false, false, true, true, true, true);
    ASSERT_TRUE(velmou5_form().require<QPushButton>(QStringLiteral("B_bereken_energiebalans"))->isEnabled());
    ModalDriver driver;
    driver.expect(QStringLiteral("energiebalans_opties_form"), [](Form &form) {
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_motorlade"))->currentText(), QStringLiteral("Neutral"));
        test::tick_box(form, "CB_zwenkraam", true);
        test::type_into(form, "E_prijsmontageuur", QStringLiteral("62,5"));
        platform::click(form, QStringLiteral("B_close"));
    });
    test::ScriptedScope user;
    energy();
    EXPECT_EQ(driver.pending(), 0);
    // The options are the project's now.
    EXPECT_DOUBLE_EQ(model::program_state().prijsmontageuur, 62.5);
    EXPECT_TRUE(model::data_model().lijst_paneel_berekening.zwenkraam);

    TVelmou53_form &result = Velmou53_form();
    EXPECT_EQ(result.modus(), 52);
    EXPECT_TRUE(result.getoonde_regels().contains(QStringLiteral("           ROOM LAYOUT:")));
    EXPECT_TRUE(result.getoonde_regels().contains(QStringLiteral("             . PLC is assumed mounted in swerve frame.")));
    ASSERT_TRUE(result.require<QPushButton>(QStringLiteral("B_ToTrafo"))->isVisibleTo(&result));

    // 15 / 0.921 + 30 / 0.936 at load 0.8 (IE3 four-pole efficiencies).
    const int P = int(std::ceil((15 / 0.921 + 30 / 0.936) * 0.8));
    EXPECT_EQ(overdrachtswaarden().totaal_kw, P);
    // Cancel leaves the station as it was; "Doorgaan" takes the balance's power to it.
    model::DataModel &dm = model::data_model();
    const double kw = dm.basis_geg_trafo.kW, cosphi = dm.rail.cosphi_installatie;
    user->answer_message(platform::ResultSecond, QStringLiteral("kW"));
    result.require<QPushButton>(QStringLiteral("B_ToTrafo"))->click();
    user.verify_done();
    EXPECT_EQ(dm.basis_geg_trafo.kW, kw);
    EXPECT_EQ(dm.rail.cosphi_installatie, cosphi);
    model::niet_meer_tonen(model::NoticeFlag::getoond_in_u3_gemiddeldebelasting_nietwijzigen);
    user->answer_message(platform::ResultFirst, QStringLiteral("kW"));
    ModalDriver station;
    station.expect(QStringLiteral("velmou3_form"), [](Form &form) { form.reject(); });
    result.require<QPushButton>(QStringLiteral("B_ToTrafo"))->click();
    EXPECT_EQ(station.pending(), 0);
    user.verify_done();
    const double f = transformer::bereken_verliezen_voor_berekening_trafo(dm.rail, true);
    EXPECT_EQ(dm.basis_geg_trafo.kW, std::ceil(P / f - 1e-9));
    EXPECT_DOUBLE_EQ(dm.rail.cosphi_installatie, overdrachtswaarden().arbeidsfactor / 100.0);
}

// The options and the list are the project's: after Save, New and Open the same Energy gives the
// same text, the options dialog showing what was confirmed before.
// A balance stopped at a row has begun to rewrite the export rows and the rows' records: the
// result window of the list calculation before it no longer stands for them, and its print
// would give that run's figures beside them.
TEST_F(EnergyWindow, AStoppedBalanceLeavesNoResultOfTheRunBeforeToPrint)
{
    for (int f = 0; f < model::notice_flag_count(); ++f)
        model::zet_getoond(model::notice_flag_at(f), 1);
    model::program_state().hierarchie_tonen_na_berekening = false;
    velmou5_form();
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral("(2 filled lines)"));
        bereken_velmolijst(true, false);
    }
    TVelmou53_form &result = Velmou53_form();
    ASSERT_TRUE(result.isVisible());
    ASSERT_FALSE(result.resultaat_regels().isEmpty());
    cell(2, kolom::kw) = QStringLiteral("9000");
    ModalDriver driver;
    driver.expect(QStringLiteral("energiebalans_opties_form"), [](Form &form) { platform::click(form, QStringLiteral("B_close")); });
    test::ScriptedScope user;
    user->answer_message(platform::ResultThird, QStringLiteral("Overrun in calculation of MCC-dimensions"));
    energy();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_FALSE(result.isVisible());
    EXPECT_TRUE(result.resultaat_regels().isEmpty()) << result.resultaat_regels().join(QLatin1Char('|')).toStdString();
    // Nor do the outputs read the records the stopped balance left: the list is not calculated.
    EXPECT_FALSE(velmou5_form().velmolijst_is_berekend());
    EXPECT_FALSE(velmou5_form().menus().PMNU_Inspectielijst->isEnabled());
    EXPECT_TRUE(velmou5_form().findChild<QWidget *>(QStringLiteral("B_wijzig_regel"))->isEnabled());
}

// The balance reads the rows as a run does and corrects the same cells: a power factor typed as
// exactly 1 is calculated as 0.99, and the balance names that cell at its end in the run's one
// notice, with what was typed and what the table holds now.
TEST_F(EnergyWindow, TheBalanceNamesTheCellsItCorrects)
{
    cell(2, kolom::cos) = QStringLiteral("1");
    ModalDriver driver;
    driver.expect(QStringLiteral("energiebalans_opties_form"), [](Form &form) { platform::click(form, QStringLiteral("B_close")); });
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    energy();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(cell(2, kolom::cos), QStringLiteral("0.99"));
    const auto naming = [&user] {
        std::vector<platform::MessageRequest> found;
        for (const platform::MessageRequest &m : user->messages())
            if (m.line1.contains(QStringLiteral("changed cells as entered")))
                found.push_back(m);
        return found;
    };
    const std::vector<platform::MessageRequest> named = naming();
    ASSERT_EQ(named.size(), 1u);
    EXPECT_TRUE(named.front().line1.contains(QStringLiteral("(1)")));
    EXPECT_TRUE(named.front().line2.contains(QStringLiteral("Line 2, tagnr. 'P-2'"))) << named.front().line2.toStdString();
    EXPECT_TRUE(named.front().line2.contains(QStringLiteral(": 1 → 0.99 (a cos φ of exactly 1 is calculated as 0.99)")))
        << named.front().line2.toStdString();
    // A second balance of the corrected table has nothing to name.
    user->clear_records();
    driver.expect(QStringLiteral("energiebalans_opties_form"), [](Form &form) { platform::click(form, QStringLiteral("B_close")); });
    energy();
    EXPECT_TRUE(naming().empty());
}

TEST_F(EnergyWindow, SaveNewOpenGivesTheSameBalance)
{
    QTemporaryDir folder;
    services::versie_string = QStringLiteral("7.6.1-64");
    ModalDriver driver;
    driver.expect(QStringLiteral("energiebalans_opties_form"), [](Form &form) {
        test::tick_box(form, "CB_zwenkraam", true);
        test::tick_box(form, "CB_prijsinformatie", true);
        test::type_into(form, "E_prijsmontageuur", QStringLiteral("62,5"));
        platform::click(form, QStringLiteral("B_close"));
    });
    QStringList before;
    {
        test::ScriptedScope user;
        energy();
        before = energie_run().regels;
        ASSERT_FALSE(before.isEmpty());
        ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("balance")), QStringLiteral(".zlk"), false));
    }
    delete Velmou53_form_if_made();
    delete velmou5_form_if_made();
    ASSERT_TRUE(test::make_shipped_new_project());
    services::taal = 1;
    EXPECT_FALSE(model::data_model().lijst_paneel_berekening.zwenkraam);
    {
        test::ScriptedScope quiet;
        quiet->set_failure_handler([](const QString &) {});
        ASSERT_TRUE(files::do_load(folder.path(), QStringLiteral("balance"), 0));
        quiet->clear_script();
    }
    EXPECT_TRUE(model::data_model().lijst_paneel_berekening.zwenkraam);
    EXPECT_DOUBLE_EQ(model::program_state().prijsmontageuur, 62.5);
    velmou5_form().bereken_knoppen_visible_u5(false, false, true, true, true, true);
    driver.expect(QStringLiteral("energiebalans_opties_form"), [](Form &form) {
        EXPECT_TRUE(form.require<QCheckBox>(QStringLiteral("CB_zwenkraam"))->isChecked());
        EXPECT_TRUE(form.require<QCheckBox>(QStringLiteral("CB_prijsinformatie"))->isChecked());
        platform::click(form, QStringLiteral("B_close"));
    });
    test::ScriptedScope user;
    energy();
    EXPECT_EQ(energie_run().regels, before);
}

// An hourly cost that is no number is refused with a message when the entry ends; the box shows
// the cost it had again, and that cost is the one the balance keeps.
TEST_F(EnergyWindow, AnHourlyCostThatIsNoNumberIsRefused)
{
    velmou5_form().bereken_knoppen_visible_u5(false, false, true, true, true, true);
    ModalDriver driver;
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("abc"));
    driver.expect(QStringLiteral("energiebalans_opties_form"), [](Form &form) {
        test::type_into(form, "E_prijsmontageuur", QStringLiteral("abc"));
        EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_prijsmontageuur"))->text(), QStringLiteral("50"));
        platform::click(form, QStringLiteral("B_close"));
    });
    energy();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_DOUBLE_EQ(model::program_state().prijsmontageuur, 50);
}

}  // namespace
}  // namespace velmo::list
