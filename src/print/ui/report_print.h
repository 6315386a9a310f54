#pragma once
// The Print commands of the calculation windows: the report written as a PDF beside the
// project and, when the user asked for it in the settings, opened in the desktop's viewer.
#include <QString>

class QWidget;

namespace velmo::model {
struct lijst210;
}

namespace velmo::print {

// The Print button of the single zuded window. The report is printed in the print language
// `taal_van_de_printer`; the interface language is restored afterwards. Returns the PDF file
// written, or an empty text when nothing was printed (the user was told why).
QString afdrukken_velmo_afgaand(QWidget *parent);

// The Dutch fire-class dialog's own page: its answers with Dutch labels and the class, after the
// print-job dialog; the print language sets only the conclusion line and yes or no. Returns the
// PDF file written, or an empty text.
QString afdrukken_brandveilig_NL(const model::lijst210 &answers);

// The main menu's print command for a calculating module (1 the single zuded); false for a
// module whose report is not printed yet.
bool print_module_report(int module, QWidget *parent);

} // namespace velmo::print
