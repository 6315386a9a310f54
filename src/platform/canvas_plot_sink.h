#pragma once
// Drawings on a printed page: plot units mapped into a rectangle of a printer canvas, drawn
// with the canvas's own lines and text rather than a screen picture stretched onto the page,
// so a graph prints as sharply as the printer allows.
#include "platform/plot_sink.h"
#include "platform/printer_canvas.h"

#include <QRect>

namespace velmo::platform {

class CanvasPlotSink final : public PlotSink {
public:
    // Draws on `canvas` (not owned, printing) into `target`; texts in `font` (its size in
    // points, its colour replaced by each text's own).
    CanvasPlotSink(PrinterCanvas &canvas, const QRect &target, const CanvasFont &font, int line_width);

    int column(double x) const;
    int row(double y) const;

    void line(double x1, double y1, double x2, double y2, PlotColour colour) override;
    void point(double x, double y, PlotColour colour) override;
    void circle(double x, double y, double radius, PlotColour colour) override;

protected:
    void draw_text(double x, double y, int size, const QString &text, PlotColour colour, bool bold) override;

private:
    PrinterCanvas &m_canvas;
    QRect m_target;
    CanvasFont m_font;
    int m_line_width;
};

} // namespace velmo::platform
