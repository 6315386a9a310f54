#pragma once
// The Print commands of the calculation windows. Where a printer is installed the print dialog
// offers the system printers with the report's PDF beside the project as its first choice;
// without one the PDF is written straight away. A PDF is, when the user asked for it in the
// settings, opened in the desktop's viewer.
#include <QString>

#include <functional>

class QImage;
class QWidget;

namespace velmo::model {
struct lijst210;
}

namespace velmo::platform {
class PrinterCanvas;
class SystemPrinterCanvas;
}

namespace velmo::print {

struct GraphPrint;

// The print dialog of a report, on a printer canvas whose output file is the report's PDF:
// false when the user cancelled. Empty (the program's own): Qt's print dialog where a printer
// is installed, else none; a test installs its own answer.
using PrinterDialog = std::function<bool(platform::SystemPrinterCanvas &canvas)>;
void set_printer_dialog(PrinterDialog dialog);

// The Print button of the single zuded window. The report is printed in the print language
// `taal_van_de_printer`; the interface language is restored afterwards. Returns the PDF file
// written (the printer's name for a report sent to a printer), or an empty text when nothing
// was printed (the user was told why, or cancelled the print dialog).
QString afdrukken_velmo_afgaand(QWidget *parent);

// The same with the report's body written by the caller onto the open job (for example both
// sides of a circuit split at a converter, each calculated before it is printed). The body
// gets the user's choice to include costs and returns false when it stopped; the job is
// completed either way with what was printed.
using ReportBody = std::function<bool(bool costs)>;
QString afdrukken_velmo_afgaand(QWidget *parent, const ReportBody &body);

// A text report of `rapport_soort` written as a PDF beside the project (or to the printer the user chose
// in the print dialog) in the print language, for
// a print whose body is printed by a calculation run: the page model opened on the file (portrait,
// 10 points, line spacing 1.1, the report font of the settings), `body` printed, the document
// completed. `written` when the file is complete; otherwise `failure` says why, or is empty when
// the page model did not start (the user has been warned).
struct ReportPdf {
    QString file_name;  // empty when the report went to a printer
    QString printer;
    QString failure;
    bool written = false;
};
ReportPdf write_report_pdf(int rapport_soort, const std::function<void()> &body);
// The same in another font size.
ReportPdf write_report_pdf(int rapport_soort, int font_size, const std::function<void()> &body);
// After the print, in the language now current: tells a failure, else opens the PDF or says where
// it went. Returns the file written, or an empty text.
QString finish_report_pdf(const ReportPdf &pdf);

// The time-current graph on one landscape page, after the print-job dialog: the picture fitted
// into the printable area keeping its proportions. `picture` gives the picture once the user
// has chosen to print (the caller writes its footer then). Returns the PDF file written, or an
// empty text when nothing was printed (a failure was told).
QString afdrukken_grafiek_pdf(const std::function<QImage()> &picture);

// The page itself: a document of one landscape page with the report header and the picture below
// it on `canvas`; false when the document could not be made (the canvas's error() says why).
bool print_graph_page(platform::PrinterCanvas &canvas, const QImage &picture);

// The Dutch fire-class dialog's own page: its answers with Dutch labels and the class, after the
// print-job dialog; the print language sets only the conclusion line and yes or no. Returns the
// PDF file written, or an empty text.
QString afdrukken_brandveilig_NL(const model::lijst210 &answers);

// A time-current graph drawn again on a landscape page with its header block, written as a
// PDF beside the project straight away (no print-job dialog). Returns the PDF file written, or
// an empty text when nothing was printed (a failure was told).
QString afdrukken_grafiek_met_kop_pdf(const GraphPrint &graph);

} // namespace velmo::print
