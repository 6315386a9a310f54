#pragma once
// The time-current (selectivity) graph: a log-log diagram of current against time with the
// load's design or starting current, the tolerance bands of protection devices, the
// conventional tripping current, the short-circuit currents and a legend. The routines own no
// window and no state: everything goes through the plot dispatchers (services/plot_output),
// so the same drawing reaches the graph window, an open DXF drawing or an HPGL plot file. The
// single zuded's graph and the transformer station's graph are both built from them.
//
// Plot units: 0 to 100 on both axes, origin bottom left; the diagram frame runs from 10 to
// 100, the labels stand below and left of 10.
#include "engineering/message_origin.h"
#include "platform/plot_sink.h"

#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::sizing {

// Windows colour values ($00BBGGRR) of the graph.
constexpr platform::PlotColour graph_rgb(int r, int g, int b)
{
    return static_cast<platform::PlotColour>(r | (g << 8) | (b << 16));
}
inline constexpr platform::PlotColour graph_blue = graph_rgb(15, 103, 249);      // axes, own device
inline constexpr platform::PlotColour graph_green = graph_rgb(0, 132, 0);        // grid, Ib, I2, transformer
inline constexpr platform::PlotColour graph_cyan = graph_rgb(0, 251, 251);       // series device (route 2)
inline constexpr platform::PlotColour graph_magenta = graph_rgb(255, 0, 255);    // upstream device
inline constexpr platform::PlotColour graph_purple = graph_rgb(132, 0, 132);     // generators
inline constexpr platform::PlotColour graph_olive = graph_rgb(179, 179, 0);      // generator sub-distribution
inline constexpr platform::PlotColour graph_brown = graph_rgb(119, 60, 60);      // medium voltage
inline constexpr platform::PlotColour graph_red = graph_rgb(251, 0, 0);          // short-circuit currents
inline constexpr platform::PlotColour graph_black = graph_rgb(0, 0, 0);          // legend headings

// Decades on each axis and the offsets that put 0.1 A and 0.01 s on the frame's corner.
struct GraphAxes {
    int decades_current = 6;
    int decades_time = 6;
    double current_offset = 15;
    double time_offset = 30;
};
GraphAxes init_u13();

// A current (A) and a time (s) in plot units: x = lg I · 90 / decades + offset + 10, the same
// for y. False, leaving x and y alone, for a value that is not positive: such a point has no
// place on a logarithmic axis and is not drawn.
bool scale(double current, double time, const GraphAxes &axes, double &x, double &y);

// A line between two (current, time) points; nothing when either has no place on the axes.
void graph_line(double i1, double t1, double i2, double t2, const GraphAxes &axes, platform::PlotColour colour);

// The axes with their ticks, labels in the interface language and the grid dots.
void plot_x_en_y_as_velmo(const GraphAxes &axes);

// The design current as a vertical line, or a motor's (or switch-on load's) starting curve;
// nothing below 0.11 A.
void plot_aanloopstroom_resp_ontwerpstroom(const model::lijst1 &base, const model::lijst5 &device, const GraphAxes &axes);

// The time (s) from which a device's curve is drawn.
double bepaal_begin_tijd(const model::lijst5 &device);

// One device's tolerance band with its instantaneous part and hatching, every current times
// `current_factor`. The characteristic evaluation reports its own failures and sets `stop`;
// the band then ends there.
void plot_veiligheid(const engineering::Origin &origin, const model::lijst1 &base, const model::lijst5 &device,
                     const GraphAxes &axes, bool own_device, double current_factor, platform::PlotColour colour, bool &stop);

// The instantaneous-trip part of a circuit-breaker band.
void plotten_instantaneous(int module, int context, const QString &text, const model::lijst1 &base, const model::lijst5 &device,
                           const GraphAxes &axes, double current_factor, platform::PlotColour colour, bool &stop);

// The cross at (I2, one hour), unless the single zuded is sized on its design current.
void I2_tekenen(const model::lijst1 &base, const model::lijst5 &device, const GraphAxes &axes, platform::PlotColour colour,
                bool &stop);

// The short-circuit progression of the last calculation and the mark of the largest current.
// Clears `stop` (the band that set it is done) unless no short circuit is calculated.
void kortsluitstromen_tekenen(const model::lijst1 &base, const model::lijst5 &device, const GraphAxes &axes,
                              platform::PlotColour colour, bool &stop);

// The legend: thermal data, short-circuit data, the devices shown. Left (x = 13) when the
// design current exceeds 23 A, else right (x = 81).
void legenda_weergeven(const model::lijst1 &base, const model::lijst2 &zuded, const model::lijst5 &device,
                       const model::lijst5 &series_device, const GraphAxes &axes, bool show_upstream,
                       const QString &selectivity_text, bool transformer_connected, bool &stop);

// The time-delay remark of a device's selectivity result ("(Im time delayed)"), or "".
QString tekst_tijd_vertraagd(const model::lijst5 &device);

} // namespace velmo::sizing
