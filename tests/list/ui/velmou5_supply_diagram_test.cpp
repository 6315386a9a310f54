// The list's supply diagram repeats the transformer zuded's length and size from the station's
// records and last run: also when the transformer window was never made.
#include "list/reader/list_fixture.h"

#include "list/ui/velmou5_form.h"
#include "list/ui/velmou5_supply_diagram.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "platform/ui/form.h"
#include "services/language.h"
#include "transformer/station_zuded_results.h"

#include <QLabel>

namespace velmo::list {
namespace {

class ListSupplyDiagramStation : public fixtures::ListProject {
protected:
    void TearDown() override
    {
        transformer::station_zuded_resultaat() = {};
        if (Tvelmou5_form *window = velmou5_form_if_made())
            delete window;
    }
};

TEST_F(ListSupplyDiagramStation, TransformerZudedIsTheStationsOwnWithoutItsWindow)
{
    services::taal = 1;
    model::DataModel &m = model::data_model();
    model::program_state().trafomodule_verbonden_netwerk = true;
    model::project_globals().trafoform_trafo_is_actief = 1;
    m.basis_geg_trafo.kW = 630;
    m.basis_geg_trafo.cosphi = 0.9;
    m.rail.aantal_trafos = 1;
    m.rail.kVA_trafo = 630;
    m.zlk_trafo.lengte = 37.4;
    ASSERT_EQ(platform::Form::find_form(QStringLiteral("velmou3_form")), nullptr);

    const auto shown = [] {
        Tvelmou5_form &window = velmou5_form();
        zet_schema(window);
        return window.require<QLabel>(QStringLiteral("L_doorsnede_trafovelmo"))->text();
    };
    // No station run: the length, and no size.
    EXPECT_TRUE(shown().startsWith(QStringLiteral("37 m / "))) << shown().toStdString();
    EXPECT_FALSE(shown().contains(QStringLiteral("240")));
    // After a run: its size too.
    transformer::station_zuded_resultaat().trafo.doorsnede = QStringLiteral(" 2x(4x240) ");
    EXPECT_TRUE(shown().startsWith(QStringLiteral("37 m / 2x(4x240) "))) << shown().toStdString();
    EXPECT_EQ(platform::Form::find_form(QStringLiteral("velmou3_form")), nullptr);
}

} // namespace
} // namespace velmo::list
