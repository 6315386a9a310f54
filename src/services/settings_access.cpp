#include "services/settings_access.h"

#include "platform/settings_store.h"
#include "platform/state_reset.h"
#include "services/boodschap.h"
#include "services/catalogue.h"

#include <QFileInfo>

#include <atomic>

namespace velmo::services {

using platform::SettingsStatus;
using platform::SettingsStore;

QString keyname_registry_tbv_generalsettings = QStringLiteral("Software\\Velmo");

namespace {

const QString language_name = QStringLiteral("language");
constexpr int language_not_chosen = 99;

// A store that keeps failing is reported once, not once for every value: the message comes
// again only after a write has succeeded in between (a read of a store that does not exist
// yet proves nothing).
std::atomic<bool> failure_shown = false;
std::atomic<int> operations_open = 0;

// The message of a settings key that cannot be opened; true when the store was usable.
bool store_usable(const QString &key, bool written = false)
{
    if (SettingsStore::last_status() == SettingsStatus::Ok) {
        if (written)
            failure_shown = false;
        return true;
    }
    if (failure_shown)
        return false;
    failure_shown = true;
    // Says which file and what of it failed: the settings are there, the file is not usable.
    const QString path = SettingsStore::file_path();
    const QFileInfo file(path);
    const bool readable = !file.exists() || (file.isFile() && file.isReadable());
    const QString where = QStringLiteral(" (") + key + QStringLiteral("): ") + path;
    toon_bericht(readable ? QStringLiteral("services.settings.cannot_write") : QStringLiteral("services.settings.cannot_read"), {where});
    return false;
}

} // namespace

QString read_path_from_registry(const QString &key, const QString &name)
{
    const std::optional<QString> value = SettingsStore::read(key, name);
    if (!store_usable(key))
        return QString();
    return value.value_or(QString());
}

QString read_from_registry(const QString &key, const QString &name)
{
    return read_path_from_registry(key, name).left(max_setting_length);
}

void write_to_registry(const QString &key, const QString &name, const QString &value)
{
    SettingsStore::write(key, name, value);
    store_usable(key, operations_open == 0);   // inside an operation the write comes at its end
}

bool exist_value_in_key_from_registry(const QString &key, const QString &name)
{
    const bool found = SettingsStore::contains(key, name);
    return store_usable(key) && found;
}

SettingsOperation::SettingsOperation() { ++operations_open; }

SettingsOperation::~SettingsOperation()
{
    --operations_open;
    batch.end();
    store_usable(keyname_registry_tbv_generalsettings, batch.wrote());
}

void read_language_from_registry(int &language)
{
    bool ok = false;
    const int value = read_from_registry(keyname_registry_tbv_generalsettings, language_name).toInt(&ok);
    language = ok ? value : language_not_chosen;
}

void write_language_to_registry(int language)
{
    write_to_registry(keyname_registry_tbv_generalsettings, language_name, QString::number(language));
}

namespace {
// As at program start.
const platform::StateReset settings_key_reset([] {
    keyname_registry_tbv_generalsettings = QStringLiteral("Software\\Velmo");
});
} // namespace

} // namespace velmo::services
