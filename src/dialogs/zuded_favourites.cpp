#include "dialogs/zuded_favourites.h"

#include "model/lijst2.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/settings_access.h"

#include <array>

namespace velmo::dialogs::zuded_favo {

namespace {

QString slot_name(int slot) { return QStringLiteral("favo_velmo_") + QString::number(slot); }

// The serial number a slot holds, 0 when it is free.
int slot_serial(const QString &value)
{
    bool ok = false;
    const int serial = value.trimmed().toInt(&ok);
    return ok && serial > 0 ? serial : 0;
}

using Slots = std::array<int, favourite_slots + 1>;  // [1..40], 0 = free

Slots read_slots()
{
    const services::SettingsOperation operation;
    Slots s{};
    for (int slot = 1; slot <= favourite_slots; ++slot)
        s[slot] = slot_serial(services::read_from_registry(services::keyname_registry_tbv_generalsettings, slot_name(slot)));
    return s;
}

void write_slot(int slot, int serial)
{
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, slot_name(slot),
                                serial > 0 ? QString::number(serial) : QString());
}

// The table row of a serial number; one that no longer exists falls back as a loaded zuded's does.
int row_of(int serial)
{
    model::lijst2 scratch;
    scratch.velmotype_serienr = serial;
    model::velmotype_serienr_naar_volgnr(1, 0, QString(), scratch, false);
    return scratch.velmotype_volgnr;
}

QString name_of(int serial)
{
    const int row = row_of(serial);
    if (!model::VelmotypeTable::contains(row))
        return QString();
    const int language = std::clamp(services::taal, 0, 6);
    return model::velmotypen()[row].omschr[language].text().toUpper();
}

// Ascending by name over the occupied slots; free slots keep their places.
void sort_slots(Slots &s)
{
    for (int i = 1; i < favourite_slots; ++i) {
        if (s[i] == 0)
            continue;
        for (int j = i + 1; j <= favourite_slots; ++j)
            if (s[j] != 0 && name_of(s[i]) > name_of(s[j]))
                std::swap(s[i], s[j]);
    }
}

void all_taken_error()
{
    const QString n = QString::number(favourite_slots);
    services::toon_bericht(QStringLiteral("dialogs.zuded_favourites.all_occupied"), {n});
}

} // namespace

int favourite_location(int serienr)
{
    const Slots s = read_slots();
    int location = 0;
    for (int slot = 1; slot <= favourite_slots; ++slot)
        if (serienr > 0 && s[slot] == serienr)
            location = slot;
    return location;
}

QList<int> favourite_rows()
{
    QList<int> rows;
    const Slots s = read_slots();
    for (int slot = 1; slot <= favourite_slots; ++slot)
        if (s[slot] != 0)
            rows.append(row_of(s[slot]));
    return rows;
}

int toggle_favourite(int serienr, int location)
{
    const services::SettingsOperation operation;
    Slots s = read_slots();
    const Slots before = s;
    if (location < 1 || location > favourite_slots) {
        int free = 0;
        for (int slot = 1; slot <= favourite_slots && free == 0; ++slot)
            if (s[slot] == 0)
                free = slot;
        if (free == 0) {
            all_taken_error();
            return 0;
        }
        s[free] = serienr;
    } else {
        s[location] = 0;
    }
    sort_slots(s);
    for (int slot = 1; slot <= favourite_slots; ++slot)
        if (s[slot] != before[slot])
            write_slot(slot, s[slot]);
    int now = 0;
    for (int slot = 1; slot <= favourite_slots; ++slot)
        if (serienr > 0 && s[slot] == serienr)
            now = slot;
    return location >= 1 && location <= favourite_slots ? 0 : now;
}

} // namespace velmo::dialogs::zuded_favo
