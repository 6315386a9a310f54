#include "sizing/time_current_graph.h"

#include "engineering/motor_starting.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/veiligheid_range.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "services/data_table.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/plot_output.h"
#include "services/unit_conversion.h"
#include "services/words.h"
#include "sizing/device_characteristic.h"
#include "sizing/device_services.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

// Outside any namespace, as the resource initialiser requires.
static void init_graph_texts() { Q_INIT_RESOURCE(graph_texts); }

namespace velmo::sizing {

namespace {

// A word of the graph in the interface language; a language the table has no word for gives
// the English one when `english_fallback`, else nothing (the legend headings are left out).
QString graph_word(const char *key, bool english_fallback = true)
{
    init_graph_texts();
    const QString name = QString::fromLatin1(key);
    for (const QStringList &row : services::resource_table(QStringLiteral(":/sizing/graph_texts.tsv"), 6)) {
        if (row.value(0) != name)
            continue;
        const int language = services::taal;
        const QString text = language >= 0 && language <= 4 ? row.value(1 + language) : QString();
        return text.isEmpty() && english_fallback && language > 2 ? row.value(2) : text;
    }
    return {};
}

void graph_plot_line(double x1, double y1, double x2, double y2, platform::PlotColour colour)
{
    services::plot_line(x1, y1, x2, y2, colour);
}

void graph_text(double x, double y, int size, const QString &text, platform::PlotColour colour)
{
    services::plot_text(x, y, size, text, colour);
}

// One edge of a device's band: the current at which it trips after t seconds.
struct GraphEdge {
    int module;
    int context;
    const QString &text;
    const model::lijst1 &base;
    const model::lijst5 &device;
    int th_index;
    bool thermal_shift;
    double factor;
    bool &stop;

    double operator()(double t, bool right, int place, int sub) const
    {
        return bereken_ik_veiligheid(module, context, text, device, base, {.t = t, .th_index = th_index,
            .thermal_shift = thermal_shift, .result_factor = device.stepup.overzet,
            .apply_factor = device.stepup.bevlgng_is_prim_op_stepup, .e1 = place, .e2 = sub, .left = !right,
            .right = right}, stop) *
               factor;
    }
};

// One curve of a band from t0, sampled every factor 1.06 in time up to 9 999.99 s (the segment
// to the sample at or beyond it still drawn; a start beyond it draws one segment).
void graph_curve_pass(const GraphEdge &edge, bool right, int first_place, int place, int sub, double t0, const GraphAxes &axes,
                platform::PlotColour colour)
{
    if (edge.stop)
        return;
    double t = t0;
    double current = edge(t, right, first_place, sub);
    do {
        if (edge.stop)
            return;
        const double t_next = t * 1.06;
        const double next = edge(t_next, right, place, sub);
        if (edge.stop)
            return;
        graph_line(current, t, next, t_next, axes, colour);
        t = t_next;
        current = next;
    } while (t < 9999.99);
}

// The diagonals of a hatched band: (L(t), t) to (R(2t), 2t), t growing by 1.25.
void graph_hatch(const GraphEdge &edge, double from, const std::function<bool(double)> &go_on, int left_place, int right_place,
           int right_sub, const GraphAxes &axes, platform::PlotColour colour)
{
    for (double t = from; go_on(t) && !edge.stop; t *= 1.25) {
        const double l = edge(t, false, left_place, 2);
        const double r = edge(2 * t, true, right_place, right_sub);
        if (edge.stop)
            return;
        graph_line(l, t, r, 2 * t, axes, colour);
    }
}

QString graph_label(double value) { return services::double_to_label(value, false, false, 0, 0); }

// Degrees in the unit setting, with the unit.
QString graph_temperature(double celsius, double second_celsius, bool two_routes)
{
    const bool c = services::GradenCF_is_C;
    const auto shown = [c](double value) { return graph_label(c ? value : services::CtoF(value)); };
    QString text = shown(celsius);
    if (two_routes)
        text += QLatin1Char('/') + shown(second_celsius);
    return text + (c ? QStringLiteral(" ⁰C") : QStringLiteral(" ⁰F"));
}

// The number of points of the short-circuit progression, kept within the points the record
// holds (the slots from 993 up carry the extremes and the count).
int graph_progression_points(const model::lijst_kortsluitstroom &k)
{
    const double n = std::round(k.stroom[999]);
    return n < 0 ? 0 : n > 992 ? 992 : static_cast<int>(n);
}

QString graph_device_rating(const model::lijst5 &device, int error_number)
{
    const int count = model::fuse_parallel_totaal(device, error_number);
    return QStringLiteral("In :  ") + (count >= 2 ? QString::number(count) + QLatin1Char('x') : QString())
           + graph_label(device.zekering) + QStringLiteral(" A");
}

QString graph_type_description(const model::lijst5 &device)
{
    const int row = device.veiligheidtype_volgnr;
    if (row < 1 || row > model::max_veiligheidtypen)
        return {};
    const int language = services::taal;
    return language >= 0 && language <= 6 ? model::veiligheidtypen()[row].omschr[language] : QString();
}

} // namespace

GraphAxes init_u13() { return {6, 6, -std::log10(0.1) * 90 / 6, -std::log10(0.01) * 90 / 6}; }

bool scale(double current, double time, const GraphAxes &axes, double &x, double &y)
{
    if (!(current > 1e-37) || !(time > 1e-37))
        return false;
    x = std::log10(current) * 90 / axes.decades_current + axes.current_offset + 10;
    y = std::log10(time) * 90 / axes.decades_time + axes.time_offset + 10;
    return true;
}

void graph_line(double i1, double t1, double i2, double t2, const GraphAxes &axes, platform::PlotColour colour)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (scale(i1, t1, axes, x1, y1) && scale(i2, t2, axes, x2, y2))
        graph_plot_line(x1, y1, x2, y2, colour);
}

void plot_x_en_y_as_velmo(const GraphAxes &axes)
{
    const int n = axes.decades_current;
    const int m = axes.decades_time;
    const double dx = 90.0 / n;
    const double dy = 90.0 / m;
    const platform::PlotColour c = graph_blue;

    graph_text(62, 3.8, 0, graph_word("current_axis"), c);
    graph_plot_line(56, 2.6, 61, 2.6, c);
    graph_plot_line(60, 3.6, 61, 2.6, c);
    graph_plot_line(60, 1.6, 61, 2.6, c);

    graph_plot_line(10, 10, 10, 100, c);
    static const char *const current_labels[] = {"0.1", "1", "10", "100", "1000", "10E3", "100E3"};
    const auto current_ticks = [&] {
        for (int i = 0; i <= n; ++i)
            graph_plot_line(10 + i * dx, 9, 10 + i * dx, 11, c);
    };
    current_ticks();
    for (int i = 0; i <= n && i < 7; ++i)
        graph_text(i == n ? 6.5 + i * dx : 9 + i * dx, 6, 0, services::punt_naar_komma(QString::fromLatin1(current_labels[i])), c);
    current_ticks();
    double x = 0, y = 0;
    for (double d = 0.1; d < 1e4 * 1.5; d *= 10)
        for (int k : {2, 4, 6, 8})
            if (scale(k * d, 1, axes, x, y))
                graph_plot_line(x, 9.5, x, 10, c);
    graph_plot_line(10, 10, 100, 10, c);

    const QString time_word = graph_word("time_axis", false);
    const QString time_unit = graph_word("time_unit", false);
    if (!time_word.isEmpty())
        graph_text(1.4, 80, 0, time_word, c);
    if (!time_unit.isEmpty())
        graph_text(1.3, 77, 0, time_unit, c);
    graph_plot_line(2, 63, 2, 73, c);
    graph_plot_line(1.3, 70.3, 2, 73, c);
    graph_plot_line(2.7, 70.3, 2, 73, c);

    static const char *const time_labels[] = {"0.01", "0.1", "1", "10", "100", "1000"};
    const auto time_ticks = [&] {
        for (int j = 0; j <= m; ++j)
            graph_plot_line(9.2, 10 + j * dy, 10.8, 10 + j * dy, c);
    };
    time_ticks();
    for (int j = 0; j <= m; ++j) {
        const QString shown = j == m ? QStringLiteral("1E4") : j < 6 ? QString::fromLatin1(time_labels[j]) : QString();
        graph_text(5.2, j == m ? 10 + j * dy : 11 + j * dy, 0, services::punt_naar_komma(shown), c);
    }
    time_ticks();
    for (double d = 0.01; d < 1e3 * 1.5; d *= 10)
        for (int k : {2, 4, 6, 8})
            if (scale(1, k * d, axes, x, y))
                graph_plot_line(9.5, y, 10, y, c);

    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j)
            services::plot_point(10 + i * dx, 10 + j * dy, graph_green);
}

void plot_aanloopstroom_resp_ontwerpstroom(const model::lijst1 &base, const model::lijst5 &device, const GraphAxes &axes)
{
    const double ib = base.nom_stroom;
    if (ib < 0.11)
        return;
    double x = 0, y = 0;
    if (model::is_motor(device) || model::is_voeding_kw_met_inschakelstroom(device)) {
        const double ia = engineering::motor_aanloopstroom(4070, device, base);
        const double ta = engineering::motor_aanlooptijd(device, base);
        if (ia <= 1)
            return;
        const std::pair<double, double> points[] = {{ia, 0.01},         {ia, 0.5 * ta},        {0.9 * ia, 0.7 * ta},
                                                    {0.7 * ia, ta},     {1.2 * ib, ta},        {1.05 * ib, 1.05 * ta},
                                                    {ib, 1.2 * ta},     {ib, 10000}};
        for (std::size_t k = 1; k < std::size(points); ++k)
            graph_line(points[k - 1].first, points[k - 1].second, points[k].first, points[k].second, axes, graph_green);
        if (scale(ib, 4 * ta, axes, x, y))
            graph_text(x + 1, y, 90, QStringLiteral("Ib"), graph_blue);
        if (scale(engineering::motor_aanloopstroom(4071, device, base), ta / 8, axes, x, y))
            graph_text(x - 2, y, 90, QStringLiteral("Ia"), graph_blue);
        return;
    }
    graph_line(ib, 0.01, ib, 10000, axes, graph_green);
    if (scale(ib, 0.03, axes, x, y))
        graph_text(x - 1.5, y, 90, QStringLiteral("Ib"), graph_blue);
}

double bepaal_begin_tijd(const model::lijst5 &device)
{
    if (model::automaat_is_user_kar(0, 0, QString(), device)) {
        const int row = device.veiligheidtype_volgnr;
        if (row >= 1 && row <= 8)
            return model::veiligheidtypen_user().user_punt_tijd[row][1][1];
    }
    return model::is_zekering(device) ? device.tijd_grafischweergeven_zekering_vanaf
                                      : device.tijd_grafischweergeven_automaat_vanaf;
}

void plot_veiligheid(const engineering::Origin &origin, const model::lijst1 &base, const model::lijst5 &device,
                     const GraphAxes &axes, bool own_device, double current_factor, platform::PlotColour colour, bool &stop)
{
    const double t0 = bepaal_begin_tijd(device);
    if (!stop && (own_device || model::automaat_is_therm_instelbaar(origin.module, origin.context, origin.text, 0, device, true))) {
        const GraphEdge set{origin.module, origin.context, origin.text, base, device, device.th_bev, true, current_factor, stop};
        graph_curve_pass(set, true, 20990, 20991, 1, t0, axes, colour);
        graph_curve_pass(set, false, 20992, 20993, 2, t0, axes, colour);
    }
    if (!stop && !model::automaat_Ik_wordt_berekend_op_stroom_ipv_size(origin.module, origin.context, origin.text, device)) {
        const GraphEdge plain{origin.module, origin.context, origin.text, base, device, 0, false, current_factor, stop};
        graph_curve_pass(plain, true, 20994, 20995, 1, t0, axes, colour);
        graph_curve_pass(plain, false, 20996, 20997, 2, t0, axes, colour);
    }
    if (!stop)
        plotten_instantaneous(origin.module, origin.context, origin.text, base, device, axes, current_factor, colour, stop);
    if (stop || !device.arceren)
        return;
    const GraphEdge hatched{origin.module, origin.context, origin.text, base, device, own_device ? device.th_bev : 0, true, current_factor, stop};
    const double r0 = hatched(t0, true, 20979, 1);
    const double l0 = hatched(t0, false, 20978, 2);
    if (stop)
        return;
    if (l0 > 0 && r0 / l0 > 1.5) {
        const double ts = model::is_zekering(device) ? device.tijd_grafischweergeven_zekering_vanaf
                                                      : device.tijd_grafischweergeven_automaat_vanaf;
        const double l = hatched(ts, false, 20998, 2);
        const double r155 = hatched(1.55 * ts, true, 20999, 1);
        const double r12 = hatched(1.2 * ts, true, 20999, 1);
        if (stop)
            return;
        graph_line(l + 0.28 * (r155 - l), ts, r155, 1.55 * ts, axes, colour);
        graph_line(l + 0.6 * (r12 - l), ts, r12, 1.2 * ts, axes, colour);
    }
    graph_hatch(hatched, t0, [](double t) { return t < 9001; }, 21400, 21401, 1, axes, colour);
}

void plotten_instantaneous(int module, int context, const QString &text, const model::lijst1 &base, const model::lijst5 &device,
                           const GraphAxes &axes, double current_factor, platform::PlotColour colour, bool &stop)
{
    if (stop || !model::is_automaat(device) || model::automaat_is_user_kar(module, context, text, device)
        || device.instantaneous != 1)
        return;
    const GraphEdge edge{module, context, text, base, device, 0, false, current_factor, stop};
    const double ti = device.tijd_instant_vanaf;
    const double tm = device.tijd_magn_vanaf;
    const double l_ti = edge(ti, false, 21403, 2);
    const double r_ti = edge(ti, true, 21404, 1);
    const double l_01 = edge(0.1, false, 21405, 2);
    const double r_001 = edge(0.01, true, 21406, 1);
    const double l_01b = edge(0.1, false, 21407, 2);
    const double r_001b = edge(0.01, true, 21408, 1);
    if (stop)
        return;
    graph_line(l_ti, ti + 0.003, l_ti, tm - 0.005, axes, colour);
    graph_line(r_ti, ti + 0.003, r_ti, tm + 0.005, axes, colour);
    graph_line(l_01, 0.095, r_001, 0.095, axes, colour);
    graph_line(l_01b, 0.105, r_001b, 0.105, axes, colour);
    if (device.arceren) {
        const double until = device.tijd_grafischweergeven_automaat_vanaf / 2;
        graph_hatch(edge, ti, [until](double t) { return t <= until; }, 21409, 21410, 2, axes, colour);
    }
}

void I2_tekenen(const model::lijst1 &base, const model::lijst5 &device, const GraphAxes &axes, platform::PlotColour colour,
                bool &stop)
{
    (void)base;
    (void)stop;
    if (model::data_model().schakeling_afgaand.berekenenopbasisIbipvI2 || device.I2 <= 0.001)
        return;
    const double i2 = device.I2;
    graph_line(0.9 * i2, 3240, 1.1 * i2, 3960, axes, colour);
    graph_line(0.9 * i2, 3960, 1.1 * i2, 3240, axes, colour);
}

void kortsluitstromen_tekenen(const model::lijst1 &base, const model::lijst5 &device, const GraphAxes &axes,
                              platform::PlotColour colour, bool &stop)
{
    (void)device;
    if (base.doeGeenKortsluitberekening)
        return;
    stop = false;
    const model::lijst_kortsluitstroom &k = model::data_model().kortsluitstroom_0_5sec;
    if (std::abs(k.stroom[999] - 999.99) < 0.0001)
        return;
    const int n = graph_progression_points(k);
    if (n >= 2) {
        for (int i = 1; i <= n; ++i)
            graph_line(k.stroom[i - 1], k.tijd[i - 1], k.stroom[i], k.tijd[i], axes, colour);
    } else {
        graph_line(k.stroom[0], 0.013, k.stroom[0], 0.04, axes, colour);
    }
    graph_line(k.stroom[996], 0.013, k.stroom[996], 0.04, axes, colour);
}

void legenda_weergeven(const model::lijst1 &base, const model::lijst2 &zuded, const model::lijst5 &device,
                       const model::lijst5 &series_device, const GraphAxes &axes, bool show_upstream,
                       const QString &selectivity_text, bool transformer_connected, bool &stop)
{
    (void)axes;
    (void)transformer_connected;
    (void)stop;
    const model::DataModel &m = model::data_model();
    const double x = base.nom_stroom > 23 ? 13 : 81;
    double y = 100 - std::round(3.5 / 3);
    const auto write = [&](const QString &text, platform::PlotColour colour, int size, bool heading = false) {
        if (!text.isEmpty())
            graph_text(heading ? x - 1 : x, y, size, text, colour);
        y -= 3.5;
    };
    const auto heading = [&](const char *key, int size) {
        // A language without the heading leaves it out, and its line.
        const QString text = graph_word(key, false);
        if (!text.isEmpty())
            write(text, graph_black, size, true);
    };

    heading("thermal", 0);
    write(QStringLiteral("Ib :  ") + graph_label(base.nom_stroom) + QStringLiteral(" A"), graph_green, 0);
    if (model::is_motor(device))
        write(QStringLiteral("Ia :  ") + graph_label(engineering::motor_aanloopstroom(4072, device, base)) + QStringLiteral(" A"),
              graph_green, 0);
    write(QStringLiteral("I") + services::sub2() + QStringLiteral(" :  ") + graph_label(device.I2) + QStringLiteral(" A"), graph_green, 0);
    write(QStringLiteral("I") + services::sub2() + QStringLiteral(" / ") + tijd_overbelasting_I2_factor_tekst() + QStringLiteral(" :  ")
              + graph_label(device.I2_div_145) + QStringLiteral(" A"), graph_green, 0);
    write(QStringLiteral("Iz :  ") + (zuded.parallel >= 2 ? QString::number(zuded.parallel) + QStringLiteral(" x ") : QString())
              + graph_label(zuded.iz_velmo_tabelA52_config_en_legfaktoren) + QStringLiteral(" A"),
          graph_green, 0);

    heading("short_circuit", 0);
    if (!base.doeGeenKortsluitberekening) {
        const model::lijst_kortsluitstroom &k = m.kortsluitstroom_0_5sec;
        const int n = graph_progression_points(k);
        const bool two_routes = zuded.dubbele_legwijze;
        write(graph_word("begin_temp") + graph_temperature(k.stroom[997], k.stroom[993], two_routes), graph_green, 0);
        write(graph_word("end_temp") + graph_temperature(k.stroom[998], k.stroom[994], two_routes), graph_green, 0);
        write(graph_word("end_time") + graph_label(k.tijd[n]) + QStringLiteral(" sec."), graph_green, 0);
        // The currents of the progression share the unit of the largest.
        const bool in_ka = k.stroom[996] >= 1800;
        const auto ik = [in_ka](double amperes) {
            return in_ka ? graph_label(amperes / 1000) + QStringLiteral(" kA") : graph_label(amperes) + QStringLiteral(" A");
        };
        write(graph_word("ik_max") + ik(k.stroom[996]), graph_red, 0);
        write(graph_word("ik_min") + ik(k.stroom[0]), graph_red, 0);
        write(graph_word("ik_end") + ik(k.stroom[n]), graph_green, 0);
        const double off = device.Ikafschakel;
        write(graph_word("ik_off") + (off >= 1800 ? graph_label(off / 1000) + QStringLiteral(" kA") : graph_label(off) + QStringLiteral(" A")),
              graph_green, 0);
    }

    y -= 1;
    heading("protection", 90);
    write(graph_type_description(device), graph_blue, 90);
    write(graph_device_rating(device, 21411), graph_blue, 90);
    if (device.fuse_in_serie) {
        write(graph_type_description(series_device), graph_cyan, 90);
        write(graph_device_rating(series_device, 21412), graph_cyan, 90);
    }
    const model::lijst5 &upstream = m.schakeling_voorbev;
    if (show_upstream && m.rail.afgaandgraph_voorbev_weergeven && upstream.selektiviteit >= 1) {
        heading("upstream", 90);
        write(graph_type_description(upstream) + QStringLiteral("  ") + tekst_tijd_vertraagd(upstream), graph_magenta, 90);
        write(graph_device_rating(upstream, 21413), graph_magenta, 90);
        heading("discrimination", 0);
        write(selectivity_text, graph_magenta, 0);
    }
    if (model::program_state().trafomodule_verbonden_afgaand && model::project_globals().trafoform_trafo_is_actief == 1
        && m.rail.afgaandgraph_trafo_weergeven) {
        heading("transformer", 90);
        write(graph_type_description(m.schakeling_trafo) + QStringLiteral("  ") + tekst_tijd_vertraagd(m.schakeling_trafo),
              graph_green, 90);
        write(graph_device_rating(m.schakeling_trafo, 21414), graph_green, 90);
    }
    if (engineering::er_is_een_stepup(device)) {
        y -= 4;
        const QString before = graph_word("level_before", false);
        if (!before.isEmpty())
            write(before + QString::number(m.basis_geg_afgaand.Unet) + graph_word("level_after", false), graph_black, 90);
    }
}

QString tekst_tijd_vertraagd(const model::lijst5 &device)
{
    if (services::taal < 0 || services::taal > 2)
        return {};
    switch (device.selektiviteit) {
    case 3:
        return graph_word("delay_3", false);
    case 4:
        return graph_word("delay_4", false);
    case 5:
        return graph_word("delay_5", false);
    default:
        return {};
    }
}

} // namespace velmo::sizing
