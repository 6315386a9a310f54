#include "services/help_references.h"

#include "services/data_table.h"
#include "services/help_reference.h"
#include "services/language.h"

#include <QHash>
#include <array>
#include <vector>

namespace velmo::services {

namespace {

struct Topic {
    std::array<QString, 3> titles;   // Dutch, English, German
    QString pictures;
};

struct Slot {
    QStringList when;                // all must hold: nl, !nl, motor, !motor, single_core
    QString topic;
    std::array<QString, 3> titles;   // empty: the topic's
    QString pictures;                // empty: the topic's; "-": none
};

struct Reference {
    QString key;
    QString pictures;
    QString base;                    // filled first: its slots stay unless own slots replace them
    std::vector<Slot> slots;
};

struct Table {
    QHash<QString, Topic> topics;    // by key as written
    QHash<QString, Reference> references;
    QStringList names;
};

const Table &table()
{
    static const Table loaded = [] {
        Table t;
        for (const QStringList &row : data_table(QStringLiteral("help_references.tsv"), 8)) {
            const QString &kind = row[0];
            if (kind == QLatin1String("topic")) {
                t.topics.insert(row[1], Topic{{row[2], row[3], row[4]}, row[5]});
            } else if (kind == QLatin1String("ref")) {
                if (!t.references.contains(row[1]))
                    t.names.append(row[1]);
                t.references.insert(row[1], Reference{row[2], row[3], row[4], {}});
            } else if (kind == QLatin1String("slot")) {
                auto found = t.references.find(row[1]);
                if (found == t.references.end())
                    continue;
                found->slots.push_back(Slot{row[2].split(QLatin1Char(' '), Qt::SkipEmptyParts), row[3],
                                            {row[4], row[5], row[6]}, row[7]});
            }
        }
        return t;
    }();
    return loaded;
}

bool holds(const QString &condition, const HelpArguments &arguments)
{
    if (condition == QLatin1String("nl"))
        return taal == 0;
    if (condition == QLatin1String("!nl"))
        return taal != 0;
    if (condition == QLatin1String("motor"))
        return arguments.motor;
    if (condition == QLatin1String("!motor"))
        return !arguments.motor;
    if (condition == QLatin1String("single_core"))
        return arguments.single_core;
    if (condition.startsWith(QLatin1Char('@')))
        return true;   // a place, not a condition
    return false;   // a condition this reader does not know never holds
}

// The pictures of a cell in the current language: ";" between pictures, "nl:" Dutch only,
// "de:" German only, "a|b|c" one per language Dutch|English|German.
std::array<QString, 6> pictures_in_language(const QString &cell)
{
    std::array<QString, 6> out;
    std::size_t n = 0;
    for (const QString &item : cell.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString picture;
        if (item.contains(QLatin1Char('|'))) {
            const QStringList by_language = item.split(QLatin1Char('|'));
            if (taal >= 0 && taal < by_language.size() && taal <= 2)
                picture = by_language[taal];
        } else if (item.startsWith(QLatin1String("nl:"))) {
            if (taal == 0)
                picture = item.mid(3);
        } else if (item.startsWith(QLatin1String("de:"))) {
            if (taal == 2)
                picture = item.mid(3);
        } else {
            picture = item;
        }
        if (!picture.isEmpty() && n < out.size())
            out[n++] = picture;
    }
    return out;
}

} // namespace

namespace {

// Writes the reference's see-also slots from place 1 on; places after its last slot keep
// what they held.
void write_slots(const Table &t, const Reference &reference, const HelpArguments &arguments)
{
    std::size_t n = 0;
    for (const Slot &slot : reference.slots) {
        bool applies = true;
        for (const QString &condition : slot.when)
            applies = applies && holds(condition, arguments);
        // "@N" puts the slot in place N of a base's list, the next ones follow it.
        for (const QString &condition : slot.when)
            if (condition.startsWith(QLatin1Char('@')) && condition.mid(1).toInt() >= 1)
                n = static_cast<std::size_t>(condition.mid(1).toInt() - 1);
        if (!applies || n >= infoHelp.zie_ook.size())
            continue;
        const Topic topic = t.topics.value(slot.topic);
        HelpSeeAlso &entry = infoHelp.zie_ook[n++];
        entry = HelpSeeAlso{};
        entry.link = slot.topic;
        // Titles exist for Dutch, English and German only; elsewhere the viewer lists none.
        if (taal >= 0 && taal <= 2) {
            const QString &own = slot.titles[static_cast<std::size_t>(taal)];
            entry.visible = own.isEmpty() ? topic.titles[static_cast<std::size_t>(taal)] : own;
        }
        const QString pictures = slot.pictures.isEmpty() ? topic.pictures
                                 : slot.pictures == QLatin1String("-") ? QString()
                                                                       : slot.pictures;
        entry.images = pictures_in_language(pictures);
    }
}

bool fill(const QString &name, const HelpArguments &arguments, int depth)
{
    const Table &t = table();
    const auto found = t.references.constFind(name);
    // A base chain is a few references long; a longer one is a loop in the table.
    if (found == t.references.constEnd() || depth > 4) {
        info_help_reset();
        return false;
    }
    const Reference &reference = *found;
    if (reference.base.isEmpty() || !fill(reference.base, arguments, depth + 1)) {
        info_help_reset();
        infoHelp.item_tag = reference.key;
        infoHelp.image_filenaam = pictures_in_language(reference.pictures);
    } else {
        if (!reference.key.isEmpty())
            infoHelp.item_tag = reference.key;
        // Own pictures take the places of the base's first four; its fifth and sixth stay.
        if (!reference.pictures.isEmpty()) {
            const std::array<QString, 6> own = pictures_in_language(
                reference.pictures == QLatin1String("-") ? QString() : reference.pictures);
            for (std::size_t i = 0; i < 4; ++i)
                infoHelp.image_filenaam[i] = own[i];
        }
    }
    write_slots(t, reference, arguments);
    return true;
}

} // namespace

bool fill_help_reference(const QString &name, const HelpArguments &arguments) { return fill(name, arguments, 0); }

void fill_help_for_control_key(const QString &key)
{
    if (!fill_help_reference(key))
        infoHelp = key;
}

void fill_help_reference_for_key(const QString &key)
{
    const Table &t = table();
    for (const QString &name : t.names) {
        if (!key.isEmpty() && t.references.value(name).key == key) {
            fill_help_reference(name);
            return;
        }
    }
    info_help_reset();
    infoHelp.item_tag = key;
}

bool write_help_reference_over(const QString &name, const HelpArguments &arguments)
{
    const Table &t = table();
    const auto found = t.references.constFind(name);
    if (found == t.references.constEnd())
        return false;
    if (!found->key.isEmpty())
        infoHelp.item_tag = found->key;
    const std::array<QString, 6> own = pictures_in_language(found->pictures);
    for (std::size_t i = 0; i < own.size() && !own[i].isEmpty(); ++i)
        infoHelp.image_filenaam[i] = own[i];
    write_slots(t, *found, arguments);
    return true;
}

bool has_help_reference(const QString &name) { return table().references.contains(name); }

QStringList help_reference_names() { return table().names; }

} // namespace velmo::services
