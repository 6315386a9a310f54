#pragma once
// The numbers an imported list row may hold: what the list window's cells and the zuded
// window's fields take when typed, so that a file cannot give the calculation a cos φ of 2, an
// efficiency correction of 500 points or a voltage of 0 that nobody could have typed.
#include <QString>
#include <QStringList>

#include <optional>

namespace velmo::list {

struct CsvWaardeFout {
    int kolom = 0;       // the table column
    QString waarde;      // the field as the file holds it
    QString grenzen;     // the range it is outside, as the message shows it
};

// The first field of `velden` (a file line, table column order) outside its column's range;
// empty fields, markers the column takes ("o", "-", "?") and texts that are no number are left
// to the list's reader, which names them when it calculates.
std::optional<CsvWaardeFout> csv_rij_buiten_grenzen(const QStringList &velden);

} // namespace velmo::list
