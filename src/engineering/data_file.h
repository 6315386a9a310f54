#pragma once
// Reading the reference data files of the data folders: the whole file as lines.
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace velmo::engineering {

// The full path of a file in a data folder.
QString data_pad(const QString &folder, const QString &file_name);

// The lines of a data file (Windows-1252 text, CRLF or LF line ends). When the file cannot
// be opened the user is told, with the caller's context number and the file name, and nothing
// is returned: the caller abandons its command. The program never ends here, so no unsaved
// work is lost over a missing data file.
std::optional<QStringList> lees_data_regels(const QString &path, int context_number);

// While one lives on a thread, lees_data_regels reads each file once on that thread: a run that
// looks up the same table for every row of a list reads it at its first use, and a file that
// cannot be opened is reported once. The scopes nest; the innermost one keeps the files.
class DataRegelsEenmaal {
public:
    DataRegelsEenmaal();
    ~DataRegelsEenmaal();
    DataRegelsEenmaal(const DataRegelsEenmaal &) = delete;
    DataRegelsEenmaal &operator=(const DataRegelsEenmaal &) = delete;

private:
    friend std::optional<QStringList> lees_data_regels(const QString &path, int context_number);
    DataRegelsEenmaal *vorige_;
    std::map<QString, std::optional<QStringList>> bestanden_;
};

// Whether a DataRegelsEenmaal lives on this thread (lees_data_regels may then give lines read
// earlier).
bool data_regels_eenmaal_bezig();

} // namespace velmo::engineering
