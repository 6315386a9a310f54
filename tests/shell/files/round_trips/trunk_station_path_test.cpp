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

} // namespace
} // namespace velmo::transformer::fixtures
