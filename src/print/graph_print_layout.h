#pragma once
// Where the graph and its header block stand on a printed landscape page. The graph window's
// picture (W × H screen pixels) and the header picture (w × h) are placed as on the established
// print: the printer's dots per screen pixel taken as whole numbers (fx, fy), the graph from
// (0.2 W fx, 0.2 W fy) to (1.2 W fx, 1.4 H fy), the header below it from 0.2 w fy under the
// graph to 1.4 h fy under it, right edge 1.2 w fx. A page too small for that is filled with
// the same arrangement made smaller, so that nothing runs off the paper.
#include <QRect>
#include <QSize>

namespace velmo::print {

struct GraphPrintLayout {
    int fx = 1;
    int fy = 1;
    QRect graph;
    QRect header;
};

// `printer_dpi_*` the printer's dots per inch, `screen_ppi` the window's pixels per inch, `page`
// the printable area in dots. A factor below 1 (a printer coarser than the screen) counts as 1.
GraphPrintLayout graph_print_layout(QSize graph, QSize header, int printer_dpi_x, int printer_dpi_y, int screen_ppi,
                                    QSize page);

} // namespace velmo::print
