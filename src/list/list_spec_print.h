#pragma once
// The printed specification sheets of the list: which rows are printed, and the contents and
// one page per row of the instrument sheets, on the open report printer in the language `taal`.
#include "list/list_cells.h"
#include "list/list_spec_sheets.h"

#include <QList>
#include <QString>
#include <functional>

namespace velmo::list {

// The boards chosen for a print.
struct SpecKastKeuze {
    bool alle = true;
    bool tweede_laag = false;
    QString kasten[3];  // upper case, empty where none was chosen
};
// The choice the hierarchy holds after kast_kiezen.
SpecKastKeuze spec_kastkeuze_van_hierarchie();

// The rows printed, in list order, with the sheet of each (the first sheet of its tag): complete
// rows of the chosen boards that have a sheet. The walk ends after five incomplete rows in a
// row; rows of other boards are passed over without ending it.
struct SpecPrintRegel {
    int rij;
    int blad;
};
QList<SpecPrintRegel> spec_print_regels(const ListCells &cells, const model::SpecSheets &sheets, const SpecKastKeuze &keuze);

// A printed label in the language `taal` (another language: the English).
QString spec_print_label(const QString &key);

// The contents and the sheets of the instrument specifications; `status` shows each step.
void print_instrument_specificaties(const ListCells &cells, const SpecKastKeuze &keuze,
                                    const std::function<void(const QString &)> &status);

} // namespace velmo::list
