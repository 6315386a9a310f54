#include "transformer/ui/velmou33_graph.h"

#include "model/data_model.h"
#include "services/ui/vqmprocg_form.h"
#include "transformer/station_graph.h"
#include "transformer/ui/velmou331_form.h"

namespace velmo::transformer {

bool plot_grafiek_u33()
{
    // The graph always shows the trunk window's own trunk.
    model::data_model().stamvelmo_volgnr = 0;
    StationGraphChoice choice = doe_instellen_keuzen_welke_veiligheden_u331();
    if (choice.any_visible()) {
        if (station_graph_asks_choice()) {
            if (!velmou331_form().kies(choice)) {
                services::vqmprocg_form().hide();
                return false;
            }
            store_station_graph_choice(choice);
        } else {
            station_graph_transformer_only();
        }
    }
    services::initieer_grafiek_venster();
    teken_station_grafiek();
    return true;
}

bool do_plot_naar_screen_u3() { return plot_grafiek_u33(); }

} // namespace velmo::transformer
