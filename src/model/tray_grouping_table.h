#pragma once
// The reduction factor of multi-core zudeds on several trays by tray system, spacing, number of
// trays and zudeds per tray, read from Tray_grouping.dat.
#include <QString>

#include <array>
#include <vector>

namespace velmo::model {

enum class TraySystem { perforated, vertical, unperforated, ladder };

struct TrayGroupingRow {
    TraySystem system = TraySystem::perforated;
    bool spaced = false;
    int trays = 1;
    // For 1, 2, 3, 4, 6 and 9 zudeds per tray; below 0 where the table has no value.
    std::array<double, 6> factors{};
};

struct TrayGroupingTable {
    std::vector<TrayGroupingRow> rows;

    // The factor for `trays` trays of `per_tray` zudeds each: the row of the smallest tabled
    // tray count not below `trays` (else the largest), the column of the smallest tabled count
    // not below `per_tray` (else 9). A spaced group without a value takes the touching one. 0
    // when the table holds nothing for the system.
    double factor(TraySystem system, bool spaced, int trays, int per_tray) const;
};

// "<dir>/Tray_grouping.dat"
QString tray_grouping_file_name(const QString &dir_data_alg);

// Reads the table: four header lines, then one row per tray system, spacing and tray count.
// On failure the user is told, `table` keeps what it held and the result is false.
bool read_tray_grouping_table(const QString &file_name, TrayGroupingTable &table);

} // namespace velmo::model
