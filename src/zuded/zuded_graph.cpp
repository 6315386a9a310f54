#include "zuded/zuded_graph.h"

#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "sizing/device_characteristic.h"
#include "sizing/time_current_graph.h"

#include <algorithm>

namespace velmo::zuded {

namespace {

using GD = GraphDevice;

// The rail flag of each device of the choice.
bool &graph_rail_flag(model::lijst31 &rail, GraphDevice device)
{
    switch (device) {
    case GD::transformer: return rail.afgaandgraph_trafo_weergeven;
    case GD::ms: return rail.afgaandgraph_ms_weergeven;
    case GD::generator1: return rail.afgaandgraph_generator1_weergeven;
    case GD::generator2: return rail.afgaandgraph_generator2_weergeven;
    case GD::generator3: return rail.afgaandgraph_generator3_weergeven;
    case GD::generator4: return rail.afgaandgraph_generator4_weergeven;
    case GD::generator5: return rail.afgaandgraph_generator5_weergeven;
    case GD::generator6: return rail.afgaandgraph_generator6_weergeven;
    case GD::gensub: return rail.afgaandgraph_gensub_weergeven;
    case GD::afgaand: return rail.afgaandgraph_afgaand_weergeven;
    case GD::voorbev: break;
    }
    return rail.afgaandgraph_voorbev_weergeven;
}

GraphDevice graph_generator(int i) { return static_cast<GraphDevice>(static_cast<int>(GD::generator1) + i - 1); }

// A station device is drawn only when its curve starts below 100 kA on the zuded's side.
bool graph_in_range(const model::lijst1 &base, const model::lijst5 &device)
{
    const model::lijst5 &own = model::data_model().schakeling_afgaand;
    bool stop = false;
    const double current = sizing::bereken_ik_veiligheid(1, 13, QString(), device, base,
        {.t = device.tijd_grafischweergeven_automaat_vanaf, .result_factor = own.stepup.overzet, .apply_factor = true,
        .e1 = 28798, .e2 = 1, .right = true}, stop);
    return !stop && current < 100000;
}

} // namespace

bool GraphDeviceChoice::any_offered() const { return std::ranges::any_of(offered, [](bool b) { return b; }); }

GraphDeviceChoice doe_instellen_keuzen_welke_veiligheden_u131()
{
    model::DataModel &m = model::data_model();
    const model::ProjectGlobals &pg = model::project_globals();
    GraphDeviceChoice choice;
    for (int d = 0; d < graph_device_count; ++d)
        choice.ticked[d] = graph_rail_flag(m.rail, static_cast<GraphDevice>(d));
    choice.offer(GD::transformer) = engineering::er_is_een_trafo_u3();
    choice.offer(GD::ms) = pg.trafoform_MS_is_actief == 1 && m.schakeling_MS.zekering > 0.001;
    for (int i = 1; i <= 6; ++i)
        choice.offer(graph_generator(i)) = engineering::er_is_een_generator(i) && m.basis_geg_generator[i].kW > 1
                                     && m.schakeling_generator[i].zekering > 0.001;
    choice.offer(GD::gensub) = choice.offer(GD::generator1) && pg.trafoform_gensub_is_actief == 1;
    choice.offer(GD::afgaand) = model::program_state().trafomodule_verbonden_afgaand;
    choice.offer(GD::voorbev) = m.schakeling_voorbev.selektiviteit != 0 && !model::program_state().afgaande_voorbev_is_trafo_beveiliging;
    return choice;
}

GraphDeviceChoice begin_zuded_graph(bool &ask)
{
    model::DataModel &m = model::data_model();
    m.rail.trafograph_afgaand_weergeven = true;
    m.rail.trafograph_voorbev_weergeven = true;
    GraphDeviceChoice choice = doe_instellen_keuzen_welke_veiligheden_u131();
    choice.tick(GD::afgaand) = true;
    choice.tick(GD::voorbev) = true;
    ask = model::program_state().trafomodule_verbonden_afgaand && model::project_globals().trafoform_trafo_is_actief == 1
          && choice.any_offered();
    return choice;
}

void store_graph_device_choice(const GraphDeviceChoice &choice)
{
    model::lijst31 &rail = model::data_model().rail;
    for (int d = 0; d < graph_device_count; ++d)
        graph_rail_flag(rail, static_cast<GraphDevice>(d)) = choice.ticked[d] && choice.offered[d];
}

void plot_velmo_grafiek(const GraphDeviceChoice &choice, const QString &selectivity_text)
{
    model::DataModel &m = model::data_model();
    const model::ProjectGlobals &pg = model::project_globals();
    const bool coupled = model::program_state().trafomodule_verbonden_afgaand;
    const sizing::GraphAxes axes = sizing::init_u13();
    bool stop = false;
    sizing::plot_x_en_y_as_velmo(axes);
    sizing::plot_aanloopstroom_resp_ontwerpstroom(m.basis_geg_afgaand, m.schakeling_afgaand, axes);

    const auto draw = [&](const model::lijst1 &base, const model::lijst5 &device, int context, bool own, double factor,
                          platform::PlotColour colour) {
        sizing::plot_veiligheid({1, context, QString()}, base, device, axes, own, factor, colour, stop);
        return !stop;
    };
    if (choice.shown(GD::afgaand)) {
        if (!draw(m.basis_geg_afgaand, m.schakeling_afgaand, 0, true, 1, sizing::graph_blue))
            return;
        if (m.schakeling_afgaand.fuse_in_serie && !draw(m.basis_geg_afgaand, m.schakeling_afgaand_r2, 0, false, 1, sizing::graph_cyan))
            return;
    }
    const model::lijst5 &upstream = m.schakeling_voorbev;
    if (choice.shown(GD::voorbev) && upstream.zekering > 0.0001 && upstream.selektiviteit >= 1
        && graph_in_range(m.basis_geg_trafo, upstream)) {
        // The upstream band is drawn with the design current at its own rating.
        model::lijst1 base = m.basis_geg_afgaand;
        base.nom_stroom = upstream.zekering;
        if (!draw(base, upstream, 11, false, 1, sizing::graph_magenta))
            return;
    }
    if (coupled) {
        if (choice.shown(GD::transformer) && pg.trafoform_trafo_is_actief == 1 && m.schakeling_trafo.zekering > 0.0001
            && graph_in_range(m.basis_geg_trafo, m.schakeling_trafo)
            && !draw(m.basis_geg_trafo, m.schakeling_trafo, 13, false, 1, sizing::graph_green))
            return;
        for (int i = 1; i <= 6; ++i)
            if (choice.shown(graph_generator(i)) && pg.trafoform_generator_is_actief == 1 && m.schakeling_generator[i].zekering > 0.0001
                && graph_in_range(m.basis_geg_generator[i], m.schakeling_generator[i])
                && !draw(m.basis_geg_generator[i], m.schakeling_generator[i], 13, false, 1, sizing::graph_purple))
                return;
        if (choice.shown(GD::gensub) && pg.trafoform_generator_is_actief == 1 && m.schakeling_gensub.zekering > 0.0001
            && graph_in_range(m.basis_geg_gensub, m.schakeling_gensub)
            && !draw(m.basis_geg_gensub, m.schakeling_gensub, 13, false, 1, sizing::graph_olive))
            return;
        // The medium-voltage device is drawn at the low-voltage side.
        if (choice.shown(GD::ms) && pg.trafoform_MS_is_actief == 1 && m.schakeling_MS.zekering > 0.0001
            && m.basis_geg_trafo.Unet > 0 && graph_in_range(m.basis_geg_MS, m.schakeling_MS)
            && !draw(m.basis_geg_MS, m.schakeling_MS, 13, false, double(m.basis_geg_MS.Unet) / m.basis_geg_trafo.Unet,
                     sizing::graph_brown))
            return;
    }
    sizing::kortsluitstromen_tekenen(m.basis_geg_afgaand, m.schakeling_afgaand, axes, sizing::graph_red, stop);
    sizing::I2_tekenen(m.basis_geg_afgaand, m.schakeling_afgaand, axes, sizing::graph_green, stop);
    sizing::legenda_weergeven(m.basis_geg_afgaand, m.zlk_afgaand, m.schakeling_afgaand, m.schakeling_afgaand_r2, axes, true,
                              selectivity_text, coupled, stop);
}

} // namespace velmo::zuded
