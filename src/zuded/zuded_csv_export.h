#pragma once
// The calculated single zuded as a two-line CSV file for a spreadsheet (a header line with the
// 17 column names of the interface language, and one data line), in the CSV settings of the
// project, optionally copied to the clipboard.
#include <QString>
#include <QStringList>

namespace velmo::zuded {

inline constexpr int zuded_csv_columns = 17;

// The column names in `language` (0 Dutch, 1 English, 2 German; any other English).
QStringList zuded_csv_header(int language);
// The 17 values of the single zuded as they show in the interface language; numbers with their
// unit. `starting_method` is the starting method as the window shows it (a motor's column 4).
QStringList zuded_csv_values(const QString &starting_method);

// The two lines into `path` (Windows-1252, CR LF), each field through the CSV field writer; the
// numbers of the values take the decimal sign of the settings, texts stay as they are. False,
// after the message, when the file could not be written.
bool write_zuded_csv(const QString &path, const QStringList &header, const QStringList &values);

// The print popup's "Export CSV": asks from and to where the zuded runs, whether to copy to the
// clipboard too, the file when the project has no name and whether to replace an existing file;
// then writes. The project keeps its name.
void PMNU_export_CSVClick(const QString &starting_method);

} // namespace velmo::zuded
