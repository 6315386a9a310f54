#pragma once
// The time-current graph of the single outgoing zuded: its own device, the series device on
// route 2, the upstream device and, when the transformer module feeds the zuded, the devices
// of the station the user chose. Drawn through the plot dispatchers onto whatever is prepared
// (the graph window, a drawing file).
#include <QString>

#include <array>

namespace velmo::zuded {

// The devices the graph may show, in the order of the choice dialog's boxes.
enum class GraphDevice {
    transformer, ms, generator1, generator2, generator3, generator4, generator5, generator6, gensub, afgaand, voorbev
};
inline constexpr int graph_device_count = 11;

// Which devices the choice offers (they exist) and which are ticked.
struct GraphDeviceChoice {
    std::array<bool, graph_device_count> offered{};
    std::array<bool, graph_device_count> ticked{};
    bool &offer(GraphDevice d) { return offered[static_cast<int>(d)]; }
    bool &tick(GraphDevice d) { return ticked[static_cast<int>(d)]; }
    bool shown(GraphDevice d) const { return ticked[static_cast<int>(d)]; }
    bool any_offered() const;
};

// The check marks from the station record's flags and the devices that exist.
GraphDeviceChoice doe_instellen_keuzen_welke_veiligheden_u131();

// The start of a graph: the own and the upstream device ticked (the station graph then shows
// them too); `ask` tells whether the user chooses the station devices first (the transformer
// module feeds the zuded, its transformer part is active and something can be chosen).
GraphDeviceChoice begin_zuded_graph(bool &ask);

// Keeps a choice the user made: each flag is set when its box is ticked and offered.
void store_graph_device_choice(const GraphDeviceChoice &choice);

// Draws the graph on the prepared output: axes, design current, the devices chosen, the
// short-circuit currents, I2 and the legend with `selectivity_text` (the window's selectivity
// choice). A device whose characteristic fails ends the drawing there.
void plot_velmo_grafiek(const GraphDeviceChoice &choice, const QString &selectivity_text);

} // namespace velmo::zuded
