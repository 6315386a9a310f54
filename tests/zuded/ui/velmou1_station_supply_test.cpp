// The single zuded coupled to the transformer station, calculated from the window's Calculate
// as a user would: the station runs first and the zuded is sized on the station's source
// impedance; the extra-cables window shows the station's busbar.
#include "engineering/generator_impedance.h"
#include "engineering/transformer_coupling.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "platform/ui/controls.h"
#include "platform/scripted_interaction.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "transformer/station_zuded_results.h"
#include "services/number_text.h"
#include "zuded/afgaand_display.h"
#include "zuded/station_supply.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/Velmou14_al_form.h"
#include "zuded/ui/velmou1_form.h"

#include <QLabel>

#include <algorithm>
#include <optional>
#include <vector>
#include <cmath>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

constexpr double sqrt3 = 1.7320508075688772;

class StationSupply : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        test::set_heating_feeder();
        model::DataModel &m = model::data_model();
        // The shipped station: one 630 kVA, 4 % unit at 10 kV/400 V, as given (no standard choice).
        m.rail.trafoimpedantie_door_programma_berekend = false;
        m.basis_geg_trafo.Unet = 400;
        m.schakeling_trafo.limiterend = 0;
        model::niet_meer_tonen(model::NoticeFlag::getoond_controle_land_tegen_taal);
        model::niet_meer_tonen(model::NoticeFlag::getoond_parallelgroterdan2_en_naastelkaaris1);
        window().zet_alles_u1_met_standaardwaarden();
        installeer_station_als_voeding();
    }
    void TearDown() override
    {
        model::program_state().trafomodule_verbonden_afgaand = false;
        model::reset_project_globals();
        release_velmou1_form();
        release_Velmou14_al_form();
    }
    static Tvelmou1_form &window() { return velmou1_form(); }
    // The check pass's notices: each once per Calculate, however many sizing passes show them.
    bool calculate(int notices)
    {
        for (int i = 0; i < notices; ++i) {
            user->answer_message(platform::ResultFirst, QStringLiteral("limiting function of an upstreams"));
            user->answer_message(platform::ResultSecond, QStringLiteral("thermal is set to 'yes'"));
        }
        const bool done = platform::click(window(), QStringLiteral("B_calculate"));
        user.verify_done();
        return done;
    }
    test::ScriptedScope user;
};

// Coupled, the zuded takes the station's impedance: the cable end's largest current lies on
// the same feeder fed by a supply of the busbar's kA (only the source's R/X differs), and the
// station's busbar values are what the station calculation gives for its 630 kVA unit.
TEST_F(StationSupply, CoupledZudedIsSizedOnTheStation)
{
    model::DataModel &m = model::data_model();
    engineering::do_verbonden_aanzetten(1, 0);
    ASSERT_EQ(m.basis_geg_afgaand.keuze_kortsluitvermogen_voeding, 2);
    // Coupled, the zuded is sized in three passes with the station in between; the user sees
    // their notices once.
    ASSERT_TRUE(calculate(1));

    // The station by hand: the unit with IEC 60909-0's K_T (the shipped correction is on),
    // 5 m of busbar for 909 A (0.06 and 0.2 mΩ/m) and the transformer zuded.
    const model::ProjectGlobals &g = model::project_globals();
    const double s = 630e3, z_t = 0.04 * 400 * 400 / s, r_t = 4600 * 400.0 * 400 / (s * s);
    const double x_t = std::sqrt(z_t * z_t - r_t * r_t);
    const double k_t = 0.95 * 1.05 / (1 + 0.6 * x_t * s / (400.0 * 400));
    // The sized transformer zuded lies in series with them.
    const transformer::TrafoZudedResultaat &route = transformer::station_zuded_resultaat().trafo;
    ASSERT_TRUE(route.r_route && route.x_route);
    const double r_k = r_t * k_t + 5 * 0.06e-3 + *route.r_route, x_k = x_t * k_t + 5 * 0.2e-3 + *route.x_route;
    ASSERT_TRUE(m.rail.impedantiekorrektie);
    ASSERT_EQ(m.rail.rail_lengte, 5);
    EXPECT_NEAR(g.r_MS_trafo_generator_MCC_min, r_k, 1e-9);
    EXPECT_NEAR(g.x_MS_trafo_generator_MCC_min, x_k, 1e-9);
    EXPECT_GT(g.x_MS_trafo_generator_MCC_max, g.x_MS_trafo_generator_MCC_min) << "the network at its smallest power";
    EXPECT_NEAR(m.rail.Ik, 1.05 * 400 / (sqrt3 * std::hypot(r_k, x_k)) + m.rail.nom_stroom_rail, 1e-6)
        << "the shipped back-feed: once the busbar current";
    const double ik_end = m.basis_geg_afgaand.kortsluitstroom_max;
    const double ik_end_min = m.basis_geg_afgaand.kortsluitstroom_min;
    ASSERT_GT(ik_end, 0);
    ASSERT_GT(ik_end_min, 0);
    EXPECT_LT(ik_end, m.rail.Ik);
    // By hand: Z_source + Z_zuded of the sized zuded (its R at the temperature the zuded
    // calculation gives it) for the three-phase current at cmax, and for the phase-to-neutral
    // loop (twice the impedance) at cmin from the larger source impedance.
    const double r_z = m.zlk_afgaand.zlk_R, x_z = m.zlk_afgaand.zlk_XL;
    const double hand_max = 1.05 * 400 / (sqrt3 * std::hypot(r_k + r_z, x_k + x_z));
    const double hand_min = 0.95 * 400 / (sqrt3 * 2 *
                                         std::hypot(g.r_MS_trafo_generator_MCC_max + r_z, g.x_MS_trafo_generator_MCC_max + x_z));
    // The device's and contacts' resistances and the engine's conductor temperatures for each
    // current make up the rest.
    EXPECT_NEAR(ik_end / hand_max, 1, 0.05);
    EXPECT_NEAR(ik_end_min / hand_min, 1, 0.05);

    // The extra-cables window repeats the busbar's current and short-circuit currents.
    const AfgaandDisplay &display = afgaand_display();
    EXPECT_EQ(display.text_of(Venster::velmou14, QStringLiteral("L_MCC_dudaling_kortsluitstroom1")),
              QStringLiteral("In = ") + services::double_to_label(m.rail.nom_stroom_rail, false, false, 0, 0) +
                  QStringLiteral(" A"));
    EXPECT_EQ(display.text_of(Venster::velmou14, QStringLiteral("L_MCC_dudaling_kortsluitstroom2")),
              QStringLiteral("Ik = ") + services::double_to_label(m.rail.Ik / 1000, false, false, 0, 0) +
                  QStringLiteral(" / ") + services::double_to_label(m.rail.Ik_min / 1000, false, false, 0, 0) +
                  QStringLiteral(" kA"));

    // The same feeder on its own supply of the busbar's largest current.
    engineering::do_verbonden_afzetten(1, 1, 0);
    model::lijst1 &b = m.basis_geg_afgaand;
    b.kortsluitvermogen_voeding_max = b.kortsluitvermogen_voeding_max_onbegrensd = m.rail.Ik / 1000;
    b.kortsluitvermogen_voeding_min = b.kortsluitvermogen_voeding_min_onbegrensd = m.rail.Ik / 1000;
    window().zet_alles_u1_met_standaardwaarden();
    ASSERT_TRUE(calculate(1));
    const double ik_end_own = m.basis_geg_afgaand.kortsluitstroom_max;
    EXPECT_NEAR(ik_end / ik_end_own, 1, 0.03);
}


// A large motor on the coupled zuded feeds a fault at the busbar as IEC 60909-0's low-voltage
// motor group (I_LR/I_rM = 5): five times its rated current at cmax, in place of the busbar's
// rated current that the station counts while it knows no motors. The same power as a heater
// leaves the station's count as it was.
TEST_F(StationSupply, LargeMotorOnTheCoupledZudedFeedsTheBusbar)
{
    model::DataModel &m = model::data_model();
    const model::ProjectGlobals &g = model::project_globals();
    // The passes' notices (a motor start among them) are not the subject here.
    user->set_failure_handler([](const QString &) {});
    engineering::do_verbonden_aanzetten(1, 0);
    const auto network_ik = [&] {
        return 1.05 * 400 / (sqrt3 * std::hypot(g.r_MS_trafo_generator_MCC_min, g.x_MS_trafo_generator_MCC_min));
    };
    for (const int circuit : {51, 30}) { // a feeder, a motor with a soft starter
        SCOPED_TRACE(circuit);
        m.schakeling_afgaand.circuit = circuit;
        m.basis_geg_afgaand.kW = 160;
        window().zet_alles_u1_met_standaardwaarden();
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
        ASSERT_EQ(m.schakeling_afgaand.circuit, circuit);
        const double i_rm = m.basis_geg_afgaand.nom_stroom;
        ASSERT_GT(1.05 * 5 * i_rm, m.rail.nom_stroom_rail) << "the motor is large for the 630 kVA unit";
        const double back_feed = circuit == 30 ? 1.05 * 5 * i_rm : m.rail.nom_stroom_rail;
        EXPECT_NEAR(m.rail.Ik, network_ik() + back_feed, 1e-6);
    }
}

// Coupled to a station with generators, the zuded's source is the transformer side in parallel
// with the generators; with two generators the breaking capacity its device must have is the
// transformer's current plus that of the stronger generator, which lies below the busbar's.
// Without the transformer the source is the generators alone.
TEST_F(StationSupply, CoupledZudedFedByGenerators)
{
    model::DataModel &m = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    g.trafoform_generator_is_actief = 1;
    // The shipped data fill every slot with an emergency set; two generators of our own.
    for (int i = 1; i <= model::max_generator; ++i) {
        m.rail.kVA_generator[i] = 0;
        m.rail.generator_is_emergency[i] = false;
    }
    for (const int i : {1, 2}) {
        m.rail.kVA_generator[i] = 500;
        model::lijst1 &b = m.basis_geg_generator[i];
        b.kW = 400;
        b.generatorXd_door_programma_berekend = false;
        b.generatorXd = engineering::bereken_Xd_ohm_uit_xd_perc(400, 500, 12);
        m.zlk_generator[i].lengte = 10;
        m.schakeling_generator[i].magnetische_instelling = 2;
    }
    engineering::do_verbonden_aanzetten(1, 0);
    // The passes' notices are not the subject here.
    user->set_failure_handler([](const QString &) {});
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));

    const double i_t = m.basis_geg_trafo.kortsluitstroom_max;
    const double i_g = std::max(m.basis_geg_generator[1].kortsluitstroom_max, m.basis_geg_generator[2].kortsluitstroom_max);
    ASSERT_GT(i_t, 0);
    ASSERT_GT(i_g, 0);
    EXPECT_LT(i_t + i_g, m.rail.Ik);
    EXPECT_NEAR(m.schakeling_afgaand.kortsluitvastheid_automaat, i_t + i_g, 1e-6);

    g.trafoform_trafo_is_actief = 0;
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    const double z_gen = std::hypot(g.r_MS_trafo_generator_MCC_min, g.x_MS_trafo_generator_MCC_min);
    ASSERT_LT(z_gen, 1);
    EXPECT_NEAR(m.rail.Ik, 1.05 * 400 / (sqrt3 * z_gen) + m.rail.nom_stroom_rail, 1e-6)
        << "the shipped back-feed: once the busbar current";
    EXPECT_GT(m.basis_geg_afgaand.kortsluitstroom_max, 0);
    EXPECT_LT(m.basis_geg_afgaand.kortsluitstroom_max, m.rail.Ik);
}

// A user who answers every box with its first button, and what the boxes said.
class FirstButtonUser final : public platform::UserInteraction {
public:
    int show_message(const platform::MessageRequest &request) override
    {
        shown.push_back(request);
        return platform::ResultFirst;
    }
    std::optional<QString> choose_file(const platform::FileChoice &) override { return std::nullopt; }
    void set_progress(int, platform::ProgressState) override {}
    void set_busy(bool) override {}
    void set_status(const QString &) override {}
    std::vector<platform::MessageRequest> shown;
};

// One Calculate of a zuded coupled to the station runs the station and the zuded's sizing
// passes three times, each with the check pass of the station's medium-voltage zuded at 10 kV
// and of the zuded: every notice they raise is shown once, and none is kept away (each is
// shown, not skipped for good).
TEST_F(StationSupply, EachNoticeOnceInACoupledCalculate)
{
    model::DataModel &m = model::data_model();
    // The station with its medium-voltage zuded, which the station's passes size each time.
    model::project_globals().trafoform_MS_is_actief = 1;
    engineering::do_verbonden_aanzetten(1, 0);
    ASSERT_EQ(m.basis_geg_MS.Unet, 10000);
    ASSERT_FALSE(m.zlk_MS.isolatie_extra);
    FirstButtonUser first;
    platform::UserInteraction *scripted = platform::install_interaction(&first);
    const bool calculated = window().B_calculateClick();
    platform::install_interaction(scripted);
    ASSERT_TRUE(calculated);

    const auto shown_once = [](const std::vector<platform::MessageRequest> &shown) {
        QStringList seen;
        for (const platform::MessageRequest &r : shown) {
            const QString text = r.context + QLatin1Char('|') + r.line1 + QLatin1Char('|') + r.line2;
            EXPECT_FALSE(seen.contains(text)) << "shown twice: " << platform::describe_message(r).toStdString();
            seen << text;
        }
        return seen;
    };
    const QStringList seen = shown_once(first.shown);
    const auto shown_with = [&seen](const QString &part) {
        return std::count_if(seen.begin(), seen.end(), [&part](const QString &t) { return t.contains(part); });
    };
    EXPECT_EQ(shown_with(QStringLiteral("You have set a high voltage (10000 VAC)")), 1);
    EXPECT_EQ(shown_with(QStringLiteral("thermal is set to 'yes'")), 1);
    // A second Calculate is a new run: notices come again, each once.
    first.shown.clear();
    platform::install_interaction(&first);
    ASSERT_TRUE(window().B_calculateClick());
    platform::install_interaction(scripted);
    EXPECT_FALSE(shown_once(first.shown).isEmpty());
}

} // namespace
} // namespace velmo::zuded
