// The station as the main window and the coupling show it after a real start: the main
// window's station summary follows every station Calculate, New and Open, and coupling the
// zuded list takes the list's power into the station with the factors it sets, saying so; the
// generators switched on tell how each set's short circuit is calculated.
#include "shell/ui/main_menu_fixture.h"

#include "list/network/list_transformer_transfer.h"
#include "services/words.h"
#include "transformer/station_results.h"
#include "transformer/transformer_impedance.h"
#include "zuded/ui/velmou1_form.h"

#include <QCheckBox>

#include <cmath>

namespace velmo::shell {
namespace {

class StationSummary : public MainMenuCommands {
protected:
    void TearDown() override
    {
        list::overdrachtswaarden() = {};
        model::program_state().trafomodule_verbonden_afgaand = false;
        model::program_state().trafomodule_verbonden_netwerk = false;
        transformer::release_velmou3_form();
        zuded::release_velmou1_form();
        model::reset_project_globals();
        MainMenuCommands::TearDown();
    }
    QString summary() { return menu_control<QLabel>("L_trafomodule_busbar_Ik")->text(); }
    transformer::Tvelmou3_form &station()
    {
        menu_item("MNU_Trafo_berekening")->trigger();
        return transformer::velmou3_form();
    }
    void calculate_with(double kw)
    {
        transformer::Tvelmou3_form &window = station();
        model::data_model().basis_geg_trafo.kW = kw;
        window.zet_alle_controls();
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
        platform::install_interaction(scripted);
    }
    static void no_tips_question()
    {
        model::zet_getoond(model::NoticeFlag::getoond_general_tips_weertonen_bijnieuwberekening, 1);
    }
};

TEST_F(StationSummary, FollowsEveryStationCalculateNewAndOpen)
{
    no_tips_question();
    model::project_globals().trafoform_trafo_is_actief = 1;
    transformer::Tvelmou3_form &window = station();
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_connect_trafo_met_afgaand")));
    ASSERT_TRUE(model::program_state().trafomodule_verbonden_afgaand);

    calculate_with(640);
    const std::optional<double> big = transformer::station_resultaat().kva_trafo;
    ASSERT_TRUE(big.has_value());
    const QString first = summary();
    EXPECT_TRUE(first.startsWith(QStringLiteral("Ik = "))) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QString::number(*big) + QStringLiteral(" kVA"))) << first.toStdString();

    // A smaller load chooses a smaller transformer: the summary follows at once.
    calculate_with(150);
    const std::optional<double> small = transformer::station_resultaat().kva_trafo;
    ASSERT_TRUE(small.has_value());
    ASSERT_LT(*small, *big);
    EXPECT_EQ(summary(), window.find<QLabel>(QStringLiteral("L_trafomodule_LS_busbar_Ik"))->text() +
                             QStringLiteral("   ") + window.find<QLabel>(QStringLiteral("L_kva_trafo"))->text());
    EXPECT_TRUE(summary().endsWith(QString::number(*small) + QStringLiteral(" kVA"))) << summary().toStdString();
    window.hide();

    // The saved project opened again has not been calculated: no figure of the run before.
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("coupled")), QStringLiteral(".zlk"), false));
    }
    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("coupled")));
    ASSERT_TRUE(model::program_state().trafomodule_verbonden_afgaand);
    EXPECT_EQ(summary(), QStringLiteral(" ? kA    ?"));

    calculate_with(150);
    EXPECT_TRUE(summary().startsWith(QStringLiteral("Ik = "))) << summary().toStdString();
    no_tips_question();
    new_through_the_menu();
    EXPECT_TRUE(summary().isEmpty()) << summary().toStdString();
}

// Switching the generators on in a New tells how the station calculates each set's short
// circuit, and that is how it stands: no set has its short-circuit calculation switched off.
TEST_F(StationSummary, SwitchingTheGeneratorsOnTellsThatEachSetsShortCircuitIsCalculated)
{
    no_tips_question();
    new_through_the_menu(false);
    transformer::Tvelmou3_form &window = station();
    user->answer_message(platform::ResultFirst, QStringLiteral("The station calculates the short circuit of each set"));
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_activeer_generators")));
    user.verify_done();
    ASSERT_EQ(model::project_globals().trafoform_generator_is_actief, 1);
    for (int g = 1; g <= model::max_generator; ++g)
        EXPECT_FALSE(model::data_model().basis_geg_generator[g].doeGeenKortsluitberekening) << g;
    EXPECT_FALSE(window.require<QCheckBox>(QStringLiteral("CB_Generator_noshortcircuitlength"))->isChecked());
}

// The hints of a calculated station tell of its run: the power the transformer is based on
// (742 kW for 640 kW with the shipped factors) and the busbar's 26 kA. After a New, and after
// an Open of the saved station, the window shows again that they wait for a calculation.
TEST_F(StationSummary, ANewOrAnOpenShowsNoHintOfTheRunBefore)
{
    no_tips_question();
    model::project_globals().trafoform_trafo_is_actief = 1;
    calculate_with(640);
    transformer::Tvelmou3_form &window = transformer::velmou3_form();
    const auto hint = [&window](const char *name) { return window.require<QWidget>(QString::fromLatin1(name))->toolTip(); };
    ASSERT_TRUE(hint("E_kw").contains(QStringLiteral("742 kW"))) << hint("E_kw").toStdString();
    ASSERT_TRUE(hint("L_trafomodule_LS_busbar_Ik").contains(QStringLiteral("26 kA"))) << hint("L_trafomodule_LS_busbar_Ik").toStdString();
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("station")), QStringLiteral(".zlk"), false));
    }
    window.hide();
    const QString waiting = services::wachtopberekening();
    no_tips_question();
    new_through_the_menu();
    model::project_globals().trafoform_trafo_is_actief = 1;
    station();
    for (const char *name : {"E_kw", "IMG_trafo1", "L_trafomodule_LS_busbar_Ik"})
        EXPECT_EQ(hint(name), waiting) << "after New: " << name;
    window.hide();
    calculate_with(640);
    window.hide();
    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("station")));
    station();
    for (const char *name : {"E_kw", "IMG_trafo1", "L_trafomodule_LS_busbar_Ik"})
        EXPECT_EQ(hint(name), waiting) << "after Open: " << name;
}

// A New keeps the busbar's settings but none of the currents of the station run before: the
// new project's zuded window, coupled to its station before that has run, shows no
// transformer current at all (it showed the project before's 25 kA beside the busbar's "? kA").
TEST_F(StationSummary, ANewShowsNoBusbarCurrentOfTheProjectBefore)
{
    no_tips_question();
    model::project_globals().trafoform_trafo_is_actief = 1;
    transformer::Tvelmou3_form &window = station();
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_connect_trafo_met_afgaand")));
    calculate_with(640);
    const model::lijst31 before = model::data_model().rail;
    ASSERT_GT(before.Iktrafo, 1000);
    window.hide();

    no_tips_question();
    new_through_the_menu();
    const model::lijst31 &rail = model::data_model().rail;
    for (const double result : {rail.Ik, rail.Ik_min, rail.Iktrafo, rail.Ip, rail.nom_stroom_rail, rail.stootfaktor})
        EXPECT_EQ(result, 0);
    EXPECT_EQ(rail.trafo_R, before.trafo_R) << "a setting the New keeps";

    transformer::Tvelmou3_form &again = station();
    ASSERT_TRUE(platform::click(again, QStringLiteral("B_connect_trafo_met_afgaand")));
    again.hide();
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    zuded_window.zet_images_en_teksten_inschema_linksboven();
    EXPECT_EQ(zuded_window.require<QLabel>(QStringLiteral("L_velmomodule_LS_busbar_Ik"))->text(), QStringLiteral(" ? kA"));
    EXPECT_EQ(zuded_window.require<QLabel>(QStringLiteral("L_ingevoerdekA_of_trafokA"))->text(), QStringLiteral("? kA"));
}

// Coupling the list offers the power of its last run with the factors that go with it (load and
// efficiency 100 %, the station's loss factors divided out) and asks, as the list's run asks;
// without a run the typed power stays with the load and efficiency it was typed with, and the
// notice says so.
TEST_F(StationSummary, CouplingTheListTakesItsPowerWithTheFactorsAndSaysSo)
{
    model::project_globals().trafoform_trafo_is_actief = 1;
    model::DataModel &m = model::data_model();
    const auto couple = [&](int factors) {
        transformer::Tvelmou3_form &window = station();
        m.basis_geg_trafo.kW = 500;
        m.rail.gemiddelde_load_werktuigen = 80;
        m.rail.gemiddeld_rendement_motoren = 90;
        window.zet_alle_controls();
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_connect_trafo_met_netwerk")));
        EXPECT_TRUE(model::program_state().trafomodule_verbonden_netwerk);
        EXPECT_EQ(m.rail.gemiddelde_load_werktuigen, factors == 100 ? 100 : 80);
        EXPECT_EQ(m.rail.gemiddeld_rendement_motoren, factors == 100 ? 100 : 90);
        return window.find<QLineEdit>(QStringLiteral("E_kw"))->text();
    };
    user->set_failure_handler([](const QString &) {});  // the first coupling's own notices

    list::overdrachtswaarden() = {.totaal_kw = 168, .arbeidsfactor = 88, .asymmetrie = 0, .derating = 0,
                                  .harmonischen = 0};
    user->clear_records();
    user->answer_message(platform::ResultFirst, QStringLiteral("(the load of the zuded list's last calculation, 168 kW,"));
    const QString shown = couple(100);
    const double f = transformer::bereken_verliezen_voor_berekening_trafo(m.rail, true);
    ASSERT_GT(f, 0);
    // Whole kW as the field shows them, not below the list's load.
    EXPECT_EQ(m.basis_geg_trafo.kW, std::ceil(168 / f));
    EXPECT_EQ(shown, QString::number(std::ceil(168 / f))) << shown.toStdString();
    EXPECT_DOUBLE_EQ(m.basis_geg_trafo.cosphi, 0.88);
    EXPECT_EQ(user->pending(), 0);

    ASSERT_TRUE(platform::click(station(), QStringLiteral("B_connect_trafo_met_netwerk")));  // uncouple
    list::overdrachtswaarden() = {};
    user->clear_records();
    user->answer_message(platform::ResultFirst, QStringLiteral("stays 500 kW as entered, with the average load (80 %) and the "
                                                               "efficiency (90 %)"));
    EXPECT_EQ(couple(0), QStringLiteral("500"));
    EXPECT_DOUBLE_EQ(m.basis_geg_trafo.kW, 500);
    EXPECT_EQ(user->pending(), 0);
}

}  // namespace
}  // namespace velmo::shell
