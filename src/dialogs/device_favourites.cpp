#include "dialogs/device_favourites.h"

#include "model/lijst5.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/settings_access.h"

namespace velmo::dialogs::device_favo {

namespace {

QString favourite_name(int slot) { return QStringLiteral("favo_veiligheid_") + QString::number(slot); }

void write_favourite(int slot, const QString &value)
{
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, favourite_name(slot), value);
}

bool favourite_is_free(const QString &value) { return value.trimmed().isEmpty() || value.trimmed() == QStringLiteral("0"); }

// The table row of a stored serial number, without messages.
int favourite_row_of(const QString &value)
{
    model::lijst5 device;
    device.veiligheidtype_serienr = value.trimmed().toInt();
    model::veiligheidtype_serienr_naar_volgnr(1, 0, QString(), device, false);
    return device.veiligheidtype_volgnr;
}

QString favourite_sort_key(const QString &value)
{
    const int row = favourite_row_of(value);
    if (row < 1 || row > model::veiligheidtypen_aantal)
        return QString();
    return QString(model::veiligheidtypen()[row].omschr[services::taal]).trimmed().toUpper();
}

} // namespace

QString favourite_value(int slot) { return services::read_from_registry(services::keyname_registry_tbv_generalsettings, favourite_name(slot)); }

int favourite_slot(int serial)
{
    int found = 0;
    for (int slot = 1; slot <= favourite_slots; ++slot) {
        const QString value = favourite_value(slot).trimmed();
        if (!value.isEmpty() && value == QString::number(serial))
            found = slot;
    }
    return found;
}

void sort_favourites()
{
    for (int i = 1; i < favourite_slots; ++i) {
        if (favourite_value(i).trimmed().isEmpty())
            continue;
        for (int j = i + 1; j <= favourite_slots; ++j) {
            const QString a = favourite_value(i), b = favourite_value(j);
            if (b.trimmed().isEmpty())
                continue;
            if (favourite_sort_key(a) > favourite_sort_key(b)) {
                write_favourite(i, b);
                write_favourite(j, a);
            }
        }
    }
}

int toggle_favourite(int row, int slot)
{
    if (row < 1 || row > model::veiligheidtypen_aantal)
        return slot;
    const int serial = model::veiligheidtypen()[row].serienr;
    if (slot == 0) {
        int free = 0;
        for (int s = 1; s <= favourite_slots && free == 0; ++s)
            if (favourite_is_free(favourite_value(s)))
                free = s;
        if (free == 0) {
            const QString n = QString::number(favourite_slots);
            services::toon_bericht(QStringLiteral("dialogs.device_favourites.all_occupied"), {n});
            return 0;
        }
        write_favourite(free, QString::number(serial));
    } else {
        write_favourite(slot, QString());
    }
    sort_favourites();
    return slot == 0 ? favourite_slot(serial) : 0;
}

bool any_favourite()
{
    for (int slot = 1; slot <= favourite_slots; ++slot)
        if (favourite_value(slot).trimmed().toInt() > 0)
            return true;
    return false;
}

std::vector<int> favourite_rows()
{
    std::vector<int> rows;
    for (int slot = 1; slot <= favourite_slots; ++slot) {
        const QString value = favourite_value(slot);
        if (!value.trimmed().isEmpty())
            rows.push_back(favourite_row_of(value));
    }
    return rows;
}

} // namespace velmo::dialogs::device_favo
