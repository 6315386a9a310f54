#include "engineering/data_file.h"

#include "platform/text_reader.h"
#include "services/text_file_helpers.h"

#include <QDir>

namespace velmo::engineering {

QString data_pad(const QString &folder, const QString &file_name)
{
    return QDir(folder).filePath(file_name);
}

namespace {

DataRegelsEenmaal *&huidige_scope()
{
    thread_local DataRegelsEenmaal *scope = nullptr;
    return scope;
}

std::optional<QStringList> lees_uit_bestand(const QString &path, int context_number)
{
    platform::TextReader reader;
    if (!services::open_file_read(reader, path, false, context_number))
        return std::nullopt;
    return reader.read_all_lines();
}

}  // namespace

DataRegelsEenmaal::DataRegelsEenmaal() : vorige_(huidige_scope()) { huidige_scope() = this; }

DataRegelsEenmaal::~DataRegelsEenmaal() { huidige_scope() = vorige_; }

bool data_regels_eenmaal_bezig() { return huidige_scope() != nullptr; }

std::optional<QStringList> lees_data_regels(const QString &path, int context_number)
{
    DataRegelsEenmaal *scope = huidige_scope();
    if (scope == nullptr)
        return lees_uit_bestand(path, context_number);
    const auto found = scope->bestanden_.find(path);
    if (found != scope->bestanden_.end())
        return found->second;
    return scope->bestanden_.emplace(path, lees_uit_bestand(path, context_number)).first->second;
}

} // namespace velmo::engineering
