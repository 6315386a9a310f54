#include "platform/canvas_plot_sink.h"

#include <cmath>
#include <numbers>

namespace velmo::platform {

CanvasPlotSink::CanvasPlotSink(PrinterCanvas &canvas, const QRect &target, const CanvasFont &font, int line_width)
    : m_canvas(canvas), m_target(target), m_font(font), m_line_width(line_width)
{
}

int CanvasPlotSink::column(double x) const
{
    return m_target.left() + int(std::lround(x * m_target.width() / 100.0));
}

int CanvasPlotSink::row(double y) const
{
    return m_target.top() + m_target.height() - int(std::lround(y * m_target.height() / 100.0));
}

void CanvasPlotSink::line(double x1, double y1, double x2, double y2, PlotColour colour)
{
    m_canvas.draw_line(column(x1), row(y1), column(x2), row(y2), colour, m_line_width);
}

void CanvasPlotSink::point(double x, double y, PlotColour colour)
{
    const int cx = column(x), cy = row(y);
    m_canvas.draw_line(cx, cy, cx + m_line_width, cy, colour, m_line_width);
}

void CanvasPlotSink::circle(double x, double y, double radius, PlotColour colour)
{
    constexpr int segments = 36;
    const double rx = radius * m_target.width() / 100.0;
    const double ry = radius * m_target.height() / 100.0;
    const int cx = column(x), cy = row(y);
    for (int k = 0; k < segments; ++k) {
        const double a1 = 2 * std::numbers::pi * k / segments;
        const double a2 = 2 * std::numbers::pi * (k + 1) / segments;
        m_canvas.draw_line(cx + int(std::lround(rx * std::cos(a1))), cy + int(std::lround(ry * std::sin(a1))),
                           cx + int(std::lround(rx * std::cos(a2))), cy + int(std::lround(ry * std::sin(a2))), colour,
                           m_line_width);
    }
}

void CanvasPlotSink::draw_text(double x, double y, int, const QString &text, PlotColour colour, bool bold)
{
    CanvasFont font = m_font;
    font.bold = bold;
    font.colour = colour;
    m_canvas.set_font(font);
    m_canvas.draw_text(column(x), row(y), text);
}

} // namespace velmo::platform
