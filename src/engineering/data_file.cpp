#include "engineering/data_file.h"

#include "platform/file_stamp.h"
#include "platform/file_watch.h"
#include "platform/text_reader.h"
#include "services/text_file_helpers.h"

#include <QDir>

#include <mutex>
#include <unordered_map>

namespace velmo::engineering {

QString data_pad(const QString &folder, const QString &file_name)
{
    // Every Calculate asks for a few data files of one folder: its QDir is made once.
    thread_local QString laatste_map;
    thread_local QDir map(laatste_map);
    if (folder != laatste_map || folder.isNull() != laatste_map.isNull()) {
        laatste_map = folder;
        map = QDir(folder);
    }
    return map.filePath(file_name);
}

namespace {

DataRegelsEenmaal *&huidige_scope()
{
    thread_local DataRegelsEenmaal *scope = nullptr;
    return scope;
}

struct Bewaard {
    platform::FileStamp stempel;
    // Tells of a change without a look at the file; null where the file is looked at each time.
    std::shared_ptr<platform::FileWatch> wacht;
    QStringList regels;
    std::map<std::pair<std::type_index, void *>, std::shared_ptr<const void>> tabellen;
};

// The files read in this process; the list's worker threads read them too.
std::mutex bewaard_slot;
std::unordered_map<QString, Bewaard> &bewaard()
{
    static std::unordered_map<QString, Bewaard> files;
    return files;
}

std::optional<QStringList> lees_uit_bestand(const QString &path, int context_number)
{
    platform::TextReader reader;
    if (!services::open_file_read(reader, path, false, context_number))
        return std::nullopt;
    return reader.read_all_lines();
}

// Whether a kept entry is still the file as it is: asked of its watch, or of the file's stamp
// where it has none or its times or rights were set.
bool ongewijzigd(Bewaard &entry, const QString &path)
{
    if (entry.wacht) {
        switch (platform::file_change(*entry.wacht)) {
        case platform::FileChange::none:
            return true;
        case platform::FileChange::changed:
            return false;
        case platform::FileChange::attributes:
            break;
        }
    }
    const std::optional<platform::FileStamp> stempel = platform::file_stamp(path);
    return stempel && *stempel == entry.stempel;
}

// The file read anew and kept; null when it cannot be read (then the user is told, and nothing
// is kept, so the next command tells again).
Bewaard *lees_en_bewaar(const QString &path, int context_number)
{
    // Watch and stamp are taken before the read: a file written while it is read is read
    // again next time. The new watch comes before the old one goes, so the folders' watches
    // they share stay.
    std::shared_ptr<platform::FileWatch> wacht = platform::watch_file(path);
    bewaard().erase(path);
    const std::optional<platform::FileStamp> stempel = platform::file_stamp(path);
    std::optional<QStringList> lines = lees_uit_bestand(path, context_number);
    if (!lines)
        return nullptr;
    if (!stempel)
        wacht.reset();
    Bewaard entry{stempel.value_or(platform::FileStamp{-1, 0, 0}), std::move(wacht), std::move(*lines), {}};
    return &bewaard().insert_or_assign(path, std::move(entry)).first->second;
}

// The kept entry of a file, read anew when it changed.
Bewaard *bewaarde_regels(const QString &path, int context_number)
{
    const auto found = bewaard().find(path);
    if (found != bewaard().end() && ongewijzigd(found->second, path))
        return &found->second;
    return lees_en_bewaar(path, context_number);
}

std::optional<QStringList> gedeelde_regels(const QString &path, int context_number)
{
    const std::lock_guard lock(bewaard_slot);
    const Bewaard *entry = bewaarde_regels(path, context_number);
    if (entry == nullptr)
        return std::nullopt;
    return entry->regels;
}

}  // namespace

// A run's scope: a file that could not be read is told once in it.
struct DataRegelsScope {
    static bool eerder_mislukt(const QString &path)
    {
        const DataRegelsEenmaal *scope = huidige_scope();
        if (scope == nullptr)
            return false;
        const auto found = scope->bestanden_.find(path);
        return found != scope->bestanden_.end() && !found->second;
    }
    static void mislukt(const QString &path)
    {
        if (DataRegelsEenmaal *scope = huidige_scope())
            scope->bestanden_.emplace(path, std::nullopt);
    }
};

DataRegelsEenmaal::DataRegelsEenmaal() : vorige_(huidige_scope()) { huidige_scope() = this; }

DataRegelsEenmaal::~DataRegelsEenmaal() { huidige_scope() = vorige_; }

bool data_regels_eenmaal_bezig() { return huidige_scope() != nullptr; }

std::optional<QStringList> lees_data_regels(const QString &path, int context_number)
{
    DataRegelsEenmaal *scope = huidige_scope();
    if (scope == nullptr)
        return gedeelde_regels(path, context_number);
    const auto found = scope->bestanden_.find(path);
    if (found != scope->bestanden_.end())
        return found->second;
    return scope->bestanden_.emplace(path, gedeelde_regels(path, context_number)).first->second;
}

std::optional<QStringList> lees_aanwezige_data_regels(const QString &path, int context_number, bool &afwezig)
{
    afwezig = true;
    if (huidige_scope() != nullptr)
        return std::nullopt;
    const std::lock_guard lock(bewaard_slot);
    // A kept file is there as a regular file while it is unchanged; else the stamp tells.
    const auto found = bewaard().find(path);
    if (found != bewaard().end() && ongewijzigd(found->second, path)) {
        afwezig = false;
        return found->second.regels;
    }
    if (!platform::file_stamp(path))
        return std::nullopt;
    afwezig = false;
    const Bewaard *entry = lees_en_bewaar(path, context_number);
    if (entry == nullptr)
        return std::nullopt;
    return entry->regels;
}

namespace detail {

std::shared_ptr<const void> kept_table(const QString &path, int context_number, std::type_index kind,
                                       TableMaker make, void *parse)
{
    if (DataRegelsScope::eerder_mislukt(path))
        return nullptr;
    const std::lock_guard lock(bewaard_slot);
    Bewaard *entry = bewaarde_regels(path, context_number);
    if (entry == nullptr) {
        DataRegelsScope::mislukt(path);
        return nullptr;
    }
    std::shared_ptr<const void> &table = entry->tabellen[{kind, parse}];
    if (!table)
        table = make(entry->regels, parse);
    return table;
}

}  // namespace detail

} // namespace velmo::engineering
