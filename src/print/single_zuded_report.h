#pragma once
// The printed report of the single outgoing zuded: header, the report sections in their fixed
// order, the supply schema as text, the note pads and the footer, from the records as the last
// calculation left them.
#include <QString>
#include <QStringList>

#include <functional>

namespace velmo::platform {
class PrinterCanvas;
}

namespace velmo::print {

// Which part of a circuit split at a frequency converter is printed: the whole circuit, the
// supply side up to the converter, or the motor side after it.
enum class ConverterSide { whole = 0, supply = 1, motor = 2 };

// Prints the report onto the open print job in the print language `taal`. `sheet` is the
// one-sheet-per-zuded print of the zuded list, which leaves out the supply path and the schema.
// `costs`: the user asked for the price indication. `notice`: lines printed in bold right
// under the header, before every section.
void print_report_single_zuded(ConverterSide side, bool sheet, bool costs = false, const QStringList &notice = {});

enum class PrintJobResult {
    printed,
    not_started,    // the user has been warned by the page model
    not_completed,  // the document could not be completed: the canvas's error() says why
};

// A whole print job of the single zuded's report on `canvas` (portrait, 10 points, line spacing
// 1.1, the report font of the settings).
PrintJobResult print_single_zuded_job(platform::PrinterCanvas &canvas, bool costs = false);
// The same job with the body printed by `body` (sections through print_report_single_zuded).
PrintJobResult print_single_zuded_job(platform::PrinterCanvas &canvas, const std::function<void()> &body);

} // namespace velmo::print
