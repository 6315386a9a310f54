// The time-current graph of the single zuded as drawn through the plot dispatchers onto a
// recording sink: the axis mapping, the design-current line, the device band from the
// characteristic evaluation, the I2 mark, the short-circuit legend and the legend's place, and
// the same lines in a DXF drawing.
#include "zuded/feeder_fixture.h"

#include "engineering/motor_starting.h"
#include "model/lijst1.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/veiligheidtype_lookup.h"
#include "platform/recording_plot_sink.h"
#include "services/dxf_drawing.h"
#include "services/number_text.h"
#include "services/plot_output.h"
#include "sizing/device_characteristic.h"
#include "sizing/time_current_graph.h"
#include "zuded/zuded_graph.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace velmo::zuded {
namespace {

using platform::PlotPrimitive;
using sizing::GraphAxes;

// The graph's output while a test draws: every primitive recorded.
class RecordedGraph : public SizedFeeder {
protected:
    void SetUp() override
    {
        SizedFeeder::SetUp();
        services::set_screen_plot_sink(&sink);
    }
    void TearDown() override
    {
        services::set_screen_plot_sink(nullptr);
        SizedFeeder::TearDown();
    }

    QList<PlotPrimitive> lines(platform::PlotColour colour) const
    {
        QList<PlotPrimitive> found;
        for (const PlotPrimitive &p : sink.primitives())
            if (p.kind == PlotPrimitive::Line && p.colour == colour)
                found.append(p);
        return found;
    }
    QList<PlotPrimitive> texts() const
    {
        QList<PlotPrimitive> found;
        for (const PlotPrimitive &p : sink.primitives())
            if (p.kind == PlotPrimitive::Text)
                found.append(p);
        return found;
    }
    const PlotPrimitive *text_starting(const QString &start) const
    {
        for (const PlotPrimitive &p : sink.primitives())
            if (p.kind == PlotPrimitive::Text && p.text.startsWith(start))
                return &p;
        return nullptr;
    }
    static double x_of(double amperes) { return 15 * std::log10(amperes) + 25; }
    static double y_of(double seconds) { return 15 * std::log10(seconds) + 40; }
    static bool has_line(const QList<PlotPrimitive> &lines, double x1, double y1, double x2, double y2)
    {
        for (const PlotPrimitive &p : lines)
            if (std::abs(p.x1 - x1) < 1e-9 && std::abs(p.y1 - y1) < 1e-9 && std::abs(p.x2 - x2) < 1e-9
                && std::abs(p.y2 - y2) < 1e-9)
                return true;
        return false;
    }
    void draw_whole_graph()
    {
        bool ask = true;
        const GraphDeviceChoice choice = begin_zuded_graph(ask);
        EXPECT_FALSE(ask);  // no transformer module: no device choice
        plot_velmo_grafiek(choice, QStringLiteral("thermal"));
    }

    platform::RecordingPlotSink sink;
};

TEST_F(RecordedGraph, AxesMapCurrentAndTimeOnSixDecadesAndLeaveOutWhatHasNoLogarithm)
{
    const GraphAxes axes = sizing::init_u13();
    const struct {
        double amperes, seconds;
        bool placed;
        double x, y;
    } cases[] = {
        {0.1, 0.01, true, 10, 10},   {100000, 10000, true, 100, 100}, {1, 1, true, 25, 40},
        {72.9, 3600, true, x_of(72.9), y_of(3600)},
        {0, 1, false, 0, 0},         {1, 0, false, 0, 0},             {1e-38, 1, false, 0, 0}, {-5, 1, false, 0, 0},
    };
    for (const auto &c : cases) {
        double x = -1, y = -1;
        EXPECT_EQ(sizing::scale(c.amperes, c.seconds, axes, x, y), c.placed) << c.amperes << " A " << c.seconds << " s";
        if (c.placed) {
            EXPECT_NEAR(x, c.x, 1e-9) << c.amperes;
            EXPECT_NEAR(y, c.y, 1e-9) << c.seconds;
        }
    }
    // A line to a point without a place is not drawn at all (not at 1 A or 1 s).
    sizing::graph_line(0, 1, 10, 1, axes, sizing::graph_red);
    sizing::graph_line(10, 1, 10, 0, axes, sizing::graph_red);
    EXPECT_TRUE(sink.primitives().isEmpty());
}

TEST_F(RecordedGraph, FuseFeederShowsItsDesignCurrentBandI2AndLegend)
{
    const model::DataModel &m = model::data_model();
    const model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst5 &s = m.schakeling_afgaand;
    ASSERT_NEAR(b.nom_stroom, 72.9, 0.05);
    ASSERT_TRUE(model::is_zekering(s));
    ASSERT_GT(s.I2, 80);
    draw_whole_graph();

    // The design current: a green vertical over the whole frame, labelled "Ib".
    const QList<PlotPrimitive> green = lines(sizing::graph_green);
    EXPECT_TRUE(has_line(green, x_of(b.nom_stroom), 10, x_of(b.nom_stroom), 100));
    // The I2 cross at one hour.
    EXPECT_TRUE(has_line(green, x_of(0.9 * s.I2), y_of(3240), x_of(1.1 * s.I2), y_of(3960)));
    EXPECT_TRUE(has_line(green, x_of(0.9 * s.I2), y_of(3960), x_of(1.1 * s.I2), y_of(3240)));

    // The fuse's band: each edge sampled from its start time on, the points where the
    // characteristic evaluation puts them.
    const QList<PlotPrimitive> band = lines(sizing::graph_blue);
    const double t0 = sizing::bepaal_begin_tijd(s);
    ASSERT_GT(t0, 0);
    for (const bool right : {true, false}) {
        for (const int step : {0, 1, 10, 50}) {
            const double t = t0 * std::pow(1.06, step);
            const double t_next = t * 1.06;
            bool stop = false;
            const auto edge = [&](double at) {
                return sizing::bereken_ik_veiligheid(1, 0, QString(), s, b, {.t = at,
                    .result_factor = s.stepup.overzet, .apply_factor = s.stepup.bevlgng_is_prim_op_stepup, .e1 = 1,
                    .e2 = 1, .left = !right, .right = right}, stop);
            };
            const double i = edge(t), i_next = edge(t_next);
            ASSERT_FALSE(stop);
            bool found = false;
            for (const PlotPrimitive &p : band)
                found = found || (std::abs(p.x1 - x_of(i)) < 1e-6 && std::abs(p.y1 - y_of(t)) < 1e-6
                                  && std::abs(p.x2 - x_of(i_next)) < 1e-6 && std::abs(p.y2 - y_of(t_next)) < 1e-6);
            EXPECT_TRUE(found) << (right ? "right" : "left") << " edge, sample " << step;
        }
    }
    // The last sample of a pass lies at or beyond 9 999.99 s.
    double top = 0;
    for (const PlotPrimitive &p : band)
        top = std::max(top, p.y2);
    EXPECT_GE(top, y_of(9999.99));
    EXPECT_LT(top, y_of(9999.99 * 1.06) + 1e-9);

    // The legend stands on the left for a design current above 23 A.
    const PlotPrimitive *ib = text_starting(QStringLiteral("Ib :  "));
    ASSERT_NE(ib, nullptr);
    EXPECT_EQ(ib->x1, 13);
    EXPECT_EQ(ib->y1, 99 - 3.5);
    EXPECT_NE(text_starting(QStringLiteral("Shortcircuit data:")), nullptr);
    EXPECT_NE(text_starting(QStringLiteral("In :  80 A")), nullptr);
}

TEST_F(RecordedGraph, DesignCurrentLineStartsAtOneTenthOfAnAmpereAndAHalf)
{
    const GraphAxes axes = sizing::init_u13();
    model::lijst1 b = model::data_model().basis_geg_afgaand;
    const model::lijst5 &s = model::data_model().schakeling_afgaand;
    const struct {
        double amperes;
        bool drawn;
    } cases[] = {{0.1, false}, {0.109, false}, {0.11, true}, {23, true}};
    for (const auto &c : cases) {
        sink.clear();
        b.nom_stroom = c.amperes;
        sizing::plot_aanloopstroom_resp_ontwerpstroom(b, s, axes);
        const QList<PlotPrimitive> green = lines(sizing::graph_green);
        EXPECT_EQ(green.size(), c.drawn ? 1 : 0) << c.amperes;
        if (c.drawn && !green.isEmpty()) {
            EXPECT_NEAR(green.front().x1, x_of(c.amperes), 1e-9);
        }
    }
    EXPECT_NEAR(x_of(0.11), 10.62, 0.01);
}

TEST_F(RecordedGraph, DirectOnLineMotorShowsItsStartingCurve)
{
    const GraphAxes axes = sizing::init_u13();
    model::lijst1 b = model::data_model().basis_geg_afgaand;
    model::lijst5 s = model::data_model().schakeling_afgaand;
    s.circuit = 10;
    b.nom_stroom = 28.5;
    const double ia = engineering::motor_aanloopstroom(4070, s, b);
    const double ta = engineering::motor_aanlooptijd(s, b);
    ASSERT_GT(ia, 1);
    ASSERT_GT(ta, 0);
    sizing::plot_aanloopstroom_resp_ontwerpstroom(b, s, axes);
    const double ib = b.nom_stroom;
    const double points[][2] = {{ia, 0.01},   {ia, 0.5 * ta},       {0.9 * ia, 0.7 * ta}, {0.7 * ia, ta},
                                {1.2 * ib, ta}, {1.05 * ib, 1.05 * ta}, {ib, 1.2 * ta},      {ib, 10000}};
    const QList<PlotPrimitive> green = lines(sizing::graph_green);
    ASSERT_EQ(green.size(), 7);
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(has_line(green, x_of(points[k][0]), y_of(points[k][1]), x_of(points[k + 1][0]), y_of(points[k + 1][1])))
            << "segment " << k;
    const PlotPrimitive *label = text_starting(QStringLiteral("Ia"));
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->y1, y_of(ta / 8), 1e-9);
    EXPECT_EQ(label->size, 90);
}

TEST_F(RecordedGraph, CircuitBreakerBandHasItsInstantaneousPart)
{
    model::DataModel &m = model::data_model();
    model::lijst5 breaker = m.schakeling_afgaand;
    breaker.veiligheidtype_serienr = 201;  // C MCB
    model::veiligheidtype_serienr_naar_volgnr(1, 0, QString(), breaker, false);
    breaker.zekering = 80;
    breaker.instantaneous = 1;
    breaker.tijd_instant_vanaf = 0.01;
    breaker.tijd_magn_vanaf = 0.1;
    breaker.arceren = false;
    ASSERT_TRUE(model::is_automaat(breaker));
    const GraphAxes axes = sizing::init_u13();
    const model::lijst1 &b = m.basis_geg_afgaand;

    bool stop = false;
    sizing::plotten_instantaneous(1, 0, QString(), b, breaker, axes, 1, sizing::graph_cyan, stop);
    ASSERT_FALSE(stop);
    const QList<PlotPrimitive> drawn = lines(sizing::graph_cyan);
    ASSERT_EQ(drawn.size(), 4);
    const auto edge = [&](double t, bool right) {
        bool failed = false;
        return sizing::bereken_ik_veiligheid(1, 0, QString(), breaker, b, {.t = t,
            .result_factor = breaker.stepup.overzet, .apply_factor = breaker.stepup.bevlgng_is_prim_op_stepup,
            .e1 = 1, .e2 = 1, .left = !right, .right = right}, failed);
    };
    EXPECT_TRUE(has_line(drawn, x_of(edge(0.01, false)), y_of(0.013), x_of(edge(0.01, false)), y_of(0.095)));
    EXPECT_TRUE(has_line(drawn, x_of(edge(0.01, true)), y_of(0.013), x_of(edge(0.01, true)), y_of(0.105)));
    EXPECT_TRUE(has_line(drawn, x_of(edge(0.1, false)), y_of(0.095), x_of(edge(0.01, true)), y_of(0.095)));

    // Without the instantaneous release, nothing.
    sink.clear();
    breaker.instantaneous = 0;
    sizing::plotten_instantaneous(1, 0, QString(), b, breaker, axes, 1, sizing::graph_cyan, stop);
    EXPECT_TRUE(sink.primitives().isEmpty());
}

TEST_F(RecordedGraph, ShortCircuitCurrentsTakeTheUnitOfTheLargest)
{
    model::DataModel &m = model::data_model();
    model::lijst_kortsluitstroom &k = m.kortsluitstroom_0_5sec;
    const struct {
        double ik_max, ik_min;
        const char *max_text, *min_text;
    } cases[] = {
        {1799, 450, "Ik max       : 1799 A", "Ik min        : 450 A"},
        {1800, 450, "Ik max       : 1,8 kA", "Ik min        : 0,45 kA"},
    };
    services::taal = 1;
    for (const auto &c : cases) {
        sink.clear();
        k.stroom[996] = c.ik_max;
        k.stroom[0] = c.ik_min;
        bool stop = false;
        sizing::legenda_weergeven(m.basis_geg_afgaand, m.zlk_afgaand, m.schakeling_afgaand, m.schakeling_afgaand_r2,
                                  sizing::init_u13(), true, QString(), false, stop);
        const PlotPrimitive *max = text_starting(QStringLiteral("Ik max"));
        const PlotPrimitive *min = text_starting(QStringLiteral("Ik min"));
        ASSERT_NE(max, nullptr);
        ASSERT_NE(min, nullptr);
        EXPECT_EQ(max->text, services::punt_naar_komma(QString::fromUtf8(c.max_text), 1)) << c.ik_max;
        EXPECT_EQ(min->text, services::punt_naar_komma(QString::fromUtf8(c.min_text), 1)) << c.ik_max;
        EXPECT_EQ(max->colour, sizing::graph_red);
    }
}

TEST_F(RecordedGraph, LegendStandsRightForSmallCurrents)
{
    model::DataModel &m = model::data_model();
    model::lijst1 b = m.basis_geg_afgaand;
    const struct {
        double amperes;
        double x;
    } cases[] = {{23, 81}, {23.01, 13}, {5, 81}};
    for (const auto &c : cases) {
        sink.clear();
        b.nom_stroom = c.amperes;
        bool stop = false;
        sizing::legenda_weergeven(b, m.zlk_afgaand, m.schakeling_afgaand, m.schakeling_afgaand_r2, sizing::init_u13(), true,
                                  QString(), false, stop);
        const PlotPrimitive *heading = text_starting(QStringLiteral("Thermal:"));
        const PlotPrimitive *ib = text_starting(QStringLiteral("Ib :  "));
        ASSERT_NE(heading, nullptr);
        ASSERT_NE(ib, nullptr);
        EXPECT_EQ(ib->x1, c.x) << c.amperes;
        EXPECT_EQ(heading->x1, c.x - 1) << c.amperes;
    }
}

// A medium-voltage device is drawn at the low-voltage side: its currents times the voltage
// ratio, so 400 A at 10 kV over 400 V stands where 10 000 A would.
TEST_F(RecordedGraph, CurrentFactorMovesTheWholeBand)
{
    const model::DataModel &m = model::data_model();
    const GraphAxes axes = sizing::init_u13();
    QList<PlotPrimitive> bands[2];
    const double factors[] = {1, 10000.0 / 400};
    for (int f = 0; f < 2; ++f) {
        sink.clear();
        bool stop = false;
        sizing::plot_veiligheid({1, 13, QString()}, m.basis_geg_afgaand, m.schakeling_afgaand, axes, false, factors[f],
                                sizing::graph_brown, stop);
        ASSERT_FALSE(stop);
        bands[f] = lines(sizing::graph_brown);
    }
    ASSERT_EQ(bands[0].size(), bands[1].size());
    ASSERT_GT(bands[0].size(), 100);
    for (qsizetype i = 0; i < bands[0].size(); i += 37) {
        EXPECT_NEAR(bands[1][i].x1 - bands[0][i].x1, 15 * std::log10(25.0), 1e-9);
        EXPECT_NEAR(bands[1][i].y1, bands[0][i].y1, 1e-12);
    }
}

// The device choice is asked only when the transformer module feeds the zuded with its
// transformer part active; a choice keeps only the devices that were offered.
TEST_F(RecordedGraph, DeviceChoiceIsAskedWithTheTransformerModuleAndKeepsWhatWasOffered)
{
    model::DataModel &m = model::data_model();
    model::ProgramState &ps = model::program_state();
    model::ProjectGlobals &pg = model::project_globals();
    const struct {
        bool coupled;
        int transformer_part;
        bool asked;
    } cases[] = {{false, 1, false}, {true, 1, true}, {true, 0, false}};
    for (const auto &c : cases) {
        ps.trafomodule_verbonden_afgaand = c.coupled;
        pg.trafoform_trafo_is_actief = c.transformer_part;
        bool ask = !c.asked;
        const GraphDeviceChoice choice = begin_zuded_graph(ask);
        EXPECT_EQ(ask, c.asked) << c.coupled << c.transformer_part;
        EXPECT_TRUE(choice.shown(GraphDevice::afgaand));
        EXPECT_TRUE(choice.shown(GraphDevice::voorbev));
        EXPECT_TRUE(m.rail.trafograph_afgaand_weergeven);
    }
    GraphDeviceChoice chosen = doe_instellen_keuzen_welke_veiligheden_u131();
    EXPECT_TRUE(chosen.offered[static_cast<int>(GraphDevice::afgaand)]);
    chosen.tick(GraphDevice::afgaand) = true;
    chosen.tick(GraphDevice::generator3) = true;  // no generator: not offered, not kept
    store_graph_device_choice(chosen);
    EXPECT_TRUE(m.rail.afgaandgraph_afgaand_weergeven);
    EXPECT_FALSE(m.rail.afgaandgraph_generator3_weergeven);
    ps.trafomodule_verbonden_afgaand = false;
}

// The lines in a DXF drawing are those the screen gets, in the drawing's own units.
TEST_F(RecordedGraph, DrawingFileReceivesTheSameLines)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString settings = folder.filePath(QStringLiteral("unit.cfg"));
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("plot units as drawing units\r\n1\r\n1\r\n0\r\n0\r\n1\r\n1\r\n9\r\n2.5\r\n");
    }
    const QString saved_folder = services::dir_dxf;
    services::dir_dxf = QStringLiteral(VELMO_SOURCE_DATA_DIR "/DXF");
    const auto drawing = [&](const QString &name, bool with_graph) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(services::dxf_header(settings, path, {}));
        if (with_graph)
            draw_whole_graph();
        EXPECT_TRUE(services::dxf_footer());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLatin1(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    const QString empty = drawing(QStringLiteral("empty.dxf"), false);
    const QString graph = drawing(QStringLiteral("graph.dxf"), true);
    services::dir_dxf = saved_folder;

    qsizetype recorded = 0;
    for (const PlotPrimitive &p : sink.primitives())
        recorded += p.kind == PlotPrimitive::Line;
    ASSERT_GT(recorded, 100);
    EXPECT_EQ(graph.count(QStringLiteral("\nLINE\n")) - empty.count(QStringLiteral("\nLINE\n")), recorded);
    // The current axis runs from (10, 10) to (100, 10).
    EXPECT_TRUE(graph.contains(QStringLiteral(" 10\n10.0\n 20\n10.0\n 11\n100.0\n 21\n10.0\n")))
        << graph.mid(graph.indexOf(QStringLiteral("\nLINE\n"), empty.size() - 2000), 400).toStdString();
}

} // namespace
} // namespace velmo::zuded
