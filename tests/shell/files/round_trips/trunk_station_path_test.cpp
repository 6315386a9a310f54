// A project with a trunk coupled to the transformer station, saved and opened again, then the
// transformer window's Calculate: the station's run calculates the trunk (before any trunk
// window exists), its segment sizes are written and the diagram shows segment 1's size and
// the trunk device's rating.
#include "transformer/station_fixture.h"

#include "engineering/transformer_coupling.h"
#include "files/project_open.h"
#include "files/project_writer.h"
#include "model/conductor_tables.h"
#include "platform/ui/controls.h"
#include "platform/user_interaction.h"
#include "services/number_text.h"
#include "services/startup_state.h"
#include "transformer/station_hooks.h"
#include "transformer/station_results.h"
#include "transformer/ui/velmou3_form.h"
#include "trunk/station_coupling.h"
#include "trunk/trunk_result.h"
#include "zuded/station_supply.h"

#include <QLabel>
#include <QTemporaryDir>

namespace velmo::transformer::fixtures {
namespace {

class TrunkOnTheStation : public StationProject {
protected:
    void TearDown() override
    {
        release_velmou3_form();
        StationProject::TearDown();
    }
};

TEST_F(TrunkOnTheStation, CalculateInTheTransformerWindowSizesTheCoupledTrunk)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::versie_string = QStringLiteral("7.6.1-64");
    // As the program's start installs them.
    zuded::installeer_station_als_voeding();
    trunk::installeer_stamvelmo_bij_station();
    station({630, 6, 6300}, 10000, 300, 150);
    model::project_globals().trafoform_trafo_is_actief = 1;
    model::DataModel &m = model::data_model();
    m.stamvelmo_volgnr = 0;
    model::lijst41 &t = m.trunk[0];
    for (int i = 1; i <= 3; ++i) {
        t.sub_kw[i] = 20;
        t.main_lengte[i] = 40;
        t.sub_lengte[i] = 10;
        t.sub_circuit[i] = 51;
    }
    t.aantal_aftakkingen = 3;  // as the trunk window counts its rows
    t.werkelijkebelasting = 100;
    t.gelijktijdigheid = 1;
    t.ring = 1;
    engineering::do_verbonden_aanzetten(4, 0);
    geen_eenmalige_meldingen();
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("trunk")), QStringLiteral(".zlk"), false));
    }
    ASSERT_TRUE(test::make_shipped_new_project());
    EXPECT_FALSE(model::program_state().trafomodule_verbonden_stamvelmo[0]);
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::do_load(folder.path(), QStringLiteral("trunk"), 0));
    }
    ASSERT_TRUE(model::program_state().trafomodule_verbonden_stamvelmo[0]);
    geen_eenmalige_meldingen();
    const model::lijst41 &geopend = std::as_const(model::data_model().trunk)[0];
    ASSERT_EQ(geopend.main_doorsnedenr[1][1], 0);

    start_trafo(true, false);
    Tvelmou3_form &window = velmou3_form();
    // The station's own notices are not what is looked at here.
    platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
    EXPECT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    platform::install_interaction(scripted);

    const model::lijst41 &berekend = std::as_const(model::data_model().trunk)[0];
    for (int i = 1; i <= 3; ++i)
        EXPECT_GE(berekend.main_doorsnedenr[1][i], 1) << "segment " << i;
    // The branches see the station's busbar as their supply.
    EXPECT_GT(berekend.sub_Ik_voedingspunt[1], 1000);
    const QString segment1 = model::conductor_tables().sizes.mm2AWG_s[berekend.main_doorsnedenr[1][1]].trimmed();
    EXPECT_TRUE(window.require<QLabel>(QStringLiteral("L_doorsnede_velmo_u4"))->text().contains(segment1))
        << window.require<QLabel>(QStringLiteral("L_doorsnede_velmo_u4"))->text().toStdString();
    ASSERT_TRUE(trunk::stamvelmo_resultaat().zekering_trunk.has_value());
    EXPECT_GT(berekend.main_zekering, 0);
    EXPECT_EQ(window.require<QLabel>(QStringLiteral("L_zekering_trunk"))->text(),
              services::double_to_label(berekend.main_zekering, false, false, 0, 0).trimmed() + QStringLiteral(" A"));
}

// The coupled trunk calculated by the transformer window's Calculate, then switched to a ring
// without a length of its closing segment: the station's next Calculate runs the trunk, which is
// refused. The trunk's records hold no figure of the run before (its currents, its device, the
// branch points' fault currents), which the trunk window and its print would show as results,
// nor does the station's diagram give that run's trunk device; what was entered and the sizes
// stay.
TEST_F(TrunkOnTheStation, ATrunkTheStationsCalculateRefusesKeepsNoResultOfTheRunBefore)
{
    zuded::installeer_station_als_voeding();
    trunk::installeer_stamvelmo_bij_station();
    station({630, 6, 6300}, 10000, 300, 150);
    model::project_globals().trafoform_trafo_is_actief = 1;
    model::DataModel &m = model::data_model();
    m.stamvelmo_volgnr = 0;
    model::lijst41 &t = m.trunk[0];
    for (int i = 1; i <= 3; ++i) {
        t.sub_kw[i] = 20;
        t.main_lengte[i] = 40;
        t.sub_lengte[i] = 10;
        t.sub_circuit[i] = 51;
    }
    t.aantal_aftakkingen = 3;
    t.werkelijkebelasting = 100;
    t.gelijktijdigheid = 1;
    t.ring = 1;
    engineering::do_verbonden_aanzetten(4, 0);
    geen_eenmalige_meldingen();
    start_trafo(true, false);
    Tvelmou3_form &window = velmou3_form();
    const auto calculate = [&window] {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
        platform::install_interaction(scripted);
    };
    calculate();
    ASSERT_GT(t.main_zekering, 0);
    ASSERT_GT(t.main_stroom[1], 0);
    ASSERT_GT(t.sub_Ik_voedingspunt[1], 1000);
    ASSERT_TRUE(trunk::stamvelmo_resultaat().zekering_trunk.has_value());
    const QString device = services::double_to_label(t.main_zekering, false, false, 0, 0).trimmed() + QStringLiteral(" A");
    ASSERT_EQ(window.require<QLabel>(QStringLiteral("L_zekering_trunk"))->text(), device);
    const int segment = t.main_doorsnedenr[1][1], branch = t.sub_doorsnedenr[1];

    t.ring = 2;
    ASSERT_EQ(t.main_lengte[56], 0);
    calculate();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        for (double v : {t.main_stroom[i], t.main_du[i], t.main_kw[i], t.sub_stroom[i], t.sub_zekering[i], t.sub_ik_max[i],
                         t.sub_ik_min[i], t.sub_Ik_voedingspunt[i], t.sub_Ik_min_voedingspunt[i]})
            EXPECT_EQ(v, 0);
    }
    EXPECT_EQ(t.main_zekering, 0);
    EXPECT_EQ(m.basis_geg_trunk[0].kortsluitstroom_max, 0);
    EXPECT_FALSE(trunk::stamvelmo_resultaat().zekering_trunk.has_value());
    EXPECT_NE(window.require<QLabel>(QStringLiteral("L_zekering_trunk"))->text(), device);
    EXPECT_EQ(t.sub_kw[1], 20);
    EXPECT_EQ(t.main_lengte[1], 40);
    EXPECT_EQ(t.main_doorsnedenr[1][1], segment);
    EXPECT_EQ(t.sub_doorsnedenr[1], branch);
}

} // namespace
} // namespace velmo::transformer::fixtures
