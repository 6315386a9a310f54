#include "print/graph_print_layout.h"

#include <algorithm>
#include <cmath>

namespace velmo::print {

GraphPrintLayout graph_print_layout(QSize graph, QSize header, int printer_dpi_x, int printer_dpi_y, int screen_ppi,
                                    QSize page)
{
    GraphPrintLayout layout;
    if (screen_ppi > 0) {
        layout.fx = std::max(1, printer_dpi_x / screen_ppi);
        layout.fy = std::max(1, printer_dpi_y / screen_ppi);
    }
    const double fx = layout.fx, fy = layout.fy;
    const double W = graph.width(), H = graph.height(), w = header.width(), h = header.height();
    const double left = std::round(0.2 * W * fx);
    const double top = std::round(0.2 * W * fy);
    const double right = std::round(1.2 * W * fx);
    const double bottom = std::round(1.4 * H * fy);
    const double header_top = bottom + std::round(0.2 * w * fy);
    const double header_right = std::round(1.2 * w * fx);
    const double header_bottom = bottom + std::round(1.4 * h * fy);
    // The whole arrangement, made smaller when the page cannot hold it.
    double s = 1;
    const double widest = std::max(right, header_right);
    if (widest > page.width() && widest > 0)
        s = std::min(s, page.width() / widest);
    if (header_bottom > page.height() && header_bottom > 0)
        s = std::min(s, page.height() / header_bottom);
    const auto at = [s](double v) { return int(std::lround(v * s)); };
    layout.graph = QRect(QPoint(at(left), at(top)), QPoint(at(right) - 1, at(bottom) - 1));
    layout.header = QRect(QPoint(at(left), at(header_top)), QPoint(at(header_right) - 1, at(header_bottom) - 1));
    return layout;
}

} // namespace velmo::print
