#pragma once
// A time-current graph printed on a landscape page with its header block: the drawing is made
// again on the printer canvas by the same plot calls as on screen, so the page carries lines
// and text at the printer's resolution instead of a stretched screen picture.
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QImage;

namespace velmo::platform {
class PrinterCanvas;
}

namespace velmo::print {

struct GraphPrint {
    QSize graph_pixels;            // the graph window's picture, which the page layout follows
    int screen_ppi = 96;           // the window's pixels per inch
    QStringList header_lines;      // the header block, one line under the other
    QString header_font;           // its font family (the report font when not installed)
    std::function<void()> draw;    // the drawing, through the plot dispatchers
};

// The size of the header picture the layout places below the graph, in screen pixels.
QSize graph_header_pixels(QSize graph_pixels);

// One landscape page with the graph and its header; false when the document could not be
// made (the canvas's error() says why).
bool print_graph_with_header(platform::PrinterCanvas &canvas, const GraphPrint &graph);

// One landscape page with the report header of every calculation report (title, project,
// date, engineer) in the print language and the graph picture below it, as large as the rest
// of the page allows; false when the document could not be made.
bool print_graph_picture_with_report_header(platform::PrinterCanvas &canvas, const QImage &picture);

} // namespace velmo::print
