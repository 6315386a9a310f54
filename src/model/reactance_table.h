#pragma once
// The reactance of a low-voltage zuded by phase cross-section, read from Zuded_reactance.dat.
#include <QString>

#include <vector>

namespace velmo::model {

struct ReactanceRow {
    double mm2 = 0;
    double ohm_per_km = 0;
};

struct ReactanceTable {
    std::vector<ReactanceRow> rows; // ascending cross-section

    // Ω/km of the first row whose cross-section is not below `mm2` (a size between two rows
    // takes the larger one's), the last row's above the table; 0 while nothing was read.
    double ohm_per_km(double mm2) const;
};

// "<dir>/Zuded_reactance.dat"
QString reactance_file_name(const QString &dir_data_alg);

// Reads the table: four header lines, then one row per cross-section holding its mm² and
// Ω/km (anything after the two numbers is a comment), cross-sections ascending, values
// positive. On failure the user is told, `table` keeps what it held and the result is false.
bool read_reactance_table(const QString &file_name, ReactanceTable &table);

} // namespace velmo::model
