#include "dialogs/user_protection_file.h"

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/text_file_helpers.h"

namespace velmo::dialogs {

namespace {

// What each version holds around the name and the forty point lines.
struct UpdLayout {
    int version;
    int header;       // lines before the name
    bool all_flags;   // hatch, fuse, instantaneous, limiting, program-determined
    bool hatch_only;  // the hatch flag alone
    int reserve;      // reserve lines after the flags
};
constexpr UpdLayout layouts[] = {
    {751, 1, true, false, 996}, {750, 1, false, true, 1000}, {741, 1, false, true, 1000}, {740, 1, false, true, 999},
    {730, 1, false, true, 999}, {721, 1, false, true, 999},  {711, 1, false, false, 1000}, {710, 2, false, false, 1000},
    {706, 2, false, false, 1000}, {5, 2, false, false, 0},
};

const UpdLayout *layout_of(const QString &first_line)
{
    bool ok = false;
    const int version = first_line.trimmed().toInt(&ok);
    if (!ok)
        return nullptr;
    for (const UpdLayout &l : layouts)
        if (l.version == version)
            return &l;
    return nullptr;
}

QString flag_text(bool on) { return on ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }
bool read_flag(const QString &line) { return line.trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0; }

} // namespace

QStringList upd_lines(const UserCharacteristicFields &f)
{
    QStringList lines{QString::number(upd_version), f.naam};
    for (int side = 1; side <= 2; ++side)
        for (int point = 1; point <= user_characteristic_points; ++point)
            lines << f.current[side][point] << f.time[side][point];
    lines << flag_text(f.arceren) << flag_text(f.iszekering) << flag_text(f.heeftinstantaneous) << flag_text(f.islimiterend)
          << flag_text(f.programmabepaald_limiterend);
    for (int reserve = 0; reserve < 996; ++reserve)
        lines << QStringLiteral("0");
    return lines;
}

bool upd_version_known(const QString &first_line) { return layout_of(first_line) != nullptr; }

std::optional<UserCharacteristicFields> parse_upd(const QStringList &lines, const UserCharacteristicFields &fields)
{
    if (lines.isEmpty())
        return std::nullopt;
    const UpdLayout *layout = layout_of(lines.first());
    if (!layout)
        return std::nullopt;
    // The reserve lines carry nothing: a file cut short inside them is still whole.
    const int flags = layout->all_flags ? 5 : layout->hatch_only ? 1 : 0;
    if (lines.size() < layout->header + 1 + 4 * user_characteristic_points + flags)
        return std::nullopt;
    UserCharacteristicFields f = fields;
    int at = layout->header;
    f.naam = lines[at++];
    for (int side = 1; side <= 2; ++side)
        for (int point = 1; point <= user_characteristic_points; ++point) {
            f.current[side][point] = lines[at++];
            f.time[side][point] = lines[at++];
        }
    if (flags >= 1)
        f.arceren = read_flag(lines[at++]);
    if (flags == 5) {
        f.iszekering = read_flag(lines[at++]);
        f.heeftinstantaneous = read_flag(lines[at++]);
        f.islimiterend = read_flag(lines[at++]);
        f.programmabepaald_limiterend = read_flag(lines[at++]);
    }
    return f;
}

bool write_upd(const QString &name, const UserCharacteristicFields &fields)
{
    platform::TextWriter file;
    if (!services::open_file_write(file, name, false))
        return false;
    for (const QString &line : upd_lines(fields))
        file.write_line(line);
    return services::commit_file_write(file, false);
}

bool import_upd(const QString &name, UserCharacteristicFields &fields)
{
    platform::TextReader file;
    if (!services::open_file_read(file, name, false, 9954))
        return false;
    const QStringList lines = file.read_all_lines();
    file.close();
    const QString first = lines.value(0);
    if (first.trimmed() != QString::number(upd_version)) {
        // The wrong-version report names the file and what its first line holds.
        platform::TextReader again;
        again.open_bytes(first.toUtf8(), platform::TextEncoding::Utf8, name);
        services::test_versie_nr(again, name, upd_version, true);
        if (!upd_version_known(first))
            return false;
        const int pressed = services::toon_bericht(QStringLiteral("dialogs.user_devices.converting_older_file"));
        if (pressed != platform::ResultFirst)
            return false;
    }
    const std::optional<UserCharacteristicFields> read = parse_upd(lines, fields);
    if (!read) {
        services::toon_bericht(QStringLiteral("dialogs.user_devices.file_incomplete"), {name});
        return false;
    }
    fields = *read;
    return true;
}

} // namespace velmo::dialogs
