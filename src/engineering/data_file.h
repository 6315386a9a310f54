#pragma once
// Reading the reference data files of the data folders: the whole file as lines, or a table
// parsed from them. Both are kept for the process while the file stays as it was read, so a
// Calculate does not read and parse the same file again; a file changed on disk, or another
// data folder after a New or Open, is read anew. The system's change notices tell whether a
// file changed (platform::watch_file); where they cannot be trusted, the file's size and
// modification time are compared at every use.
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>

namespace velmo::engineering {

// The full path of a file in a data folder.
QString data_pad(const QString &folder, const QString &file_name);

// The lines of a data file (Windows-1252 text, CRLF or LF line ends). When the file cannot
// be opened the user is told, with the caller's context number and the file name, and nothing
// is returned: the caller abandons its command. The program never ends here, so no unsaved
// work is lost over a missing data file.
std::optional<QStringList> lees_data_regels(const QString &path, int context_number);

// As lees_data_regels for a regular file of exactly that name; `afwezig` is set, nothing is
// read and nothing told when there is none (or a DataRegelsEenmaal lives on this thread), so
// the caller looks for the name in another case first and reads with lees_data_regels.
std::optional<QStringList> lees_aanwezige_data_regels(const QString &path, int context_number, bool &afwezig);

// The table `parse` makes of a data file's lines, made once and kept with the lines; null when
// the file cannot be opened (the user is told as above). `parse` must depend on the lines only.
template <class Table>
std::shared_ptr<const Table> lees_data_tabel(const QString &path, int context_number,
                                             Table (*parse)(const QStringList &));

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
    friend struct DataRegelsScope;
    DataRegelsEenmaal *vorige_;
    std::map<QString, std::optional<QStringList>> bestanden_;
};

// Whether a DataRegelsEenmaal lives on this thread (lees_data_regels may then give lines read
// earlier).
bool data_regels_eenmaal_bezig();

namespace detail {
using TableMaker = std::shared_ptr<const void> (*)(const QStringList &, void *parse);
std::shared_ptr<const void> kept_table(const QString &path, int context_number, std::type_index kind,
                                       TableMaker make, void *parse);
}  // namespace detail

template <class Table>
std::shared_ptr<const Table> lees_data_tabel(const QString &path, int context_number,
                                             Table (*parse)(const QStringList &))
{
    const detail::TableMaker make = [](const QStringList &lines, void *p) -> std::shared_ptr<const void> {
        return std::make_shared<const Table>(reinterpret_cast<Table (*)(const QStringList &)>(p)(lines));
    };
    return std::static_pointer_cast<const Table>(
        detail::kept_table(path, context_number, typeid(Table), make, reinterpret_cast<void *>(parse)));
}

} // namespace velmo::engineering
