#include "dialogs/user_protection_file.h"

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/text_file_helpers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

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

// A point as the editor reads its text: its leading number. A file holds one a line; a line
// without a number (other than an empty one), with one that is no finite number, or with one
// outside what a characteristic can hold, is damage: the fault names the line and the field.
constexpr double most_current = 1e6;  // multiples of the rating
constexpr double most_time = 1e7;     // s

std::optional<QString> point_fault(const QString &text, int line, int side, int point, bool current)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QString plain = services::komma_naar_punt(text);
    const QRegularExpressionMatch match = number.match(plain);
    const double most = current ? most_current : most_time;
    if (plain.trimmed().isEmpty())
        return std::nullopt;
    if (match.hasMatch()) {
        const double value = match.captured(0).trimmed().toDouble();
        if (std::isfinite(value) && value >= 0 && value <= most)
            return std::nullopt;
    }
    const int language = services::taal;
    const QString side_text = services::catalogue_text(side == 1 ? u"dialogs.user_devices.side_left" : u"dialogs.user_devices.side_right", language);
    const QString field = services::catalogue_text(current ? u"dialogs.user_devices.point_current" : u"dialogs.user_devices.point_time",
                                                   language, {QString::number(point), side_text});
    return services::catalogue_text(u"dialogs.user_devices.bad_point", language,
                                    {QString::number(line), field, text.trimmed().left(40), QStringLiteral("0"),
                                     services::double_to_label(most, false, false, 0, 0)});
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

QString upd_shape_fault(const UserCharacteristicFields &fields)
{
    const int language = services::taal;
    for (int side = 1; side <= 2; ++side) {
        const QString side_text = services::catalogue_text(
            side == 1 ? u"dialogs.user_devices.side_left" : u"dialogs.user_devices.side_right", language);
        const auto points = user_side_points(fields, side);
        bool any = false;
        for (int a = 0; a < user_characteristic_points; ++a) {
            const auto [current, time] = points[std::size_t(a)];
            if ((current > 0) != (time > 0))
                return services::catalogue_text(u"dialogs.user_devices.shape_half_point", language,
                                                {QString::number(a + 1), side_text});
            any = any || current > 0;
            // Every other point at a higher current must trip no later.
            for (int b = 0; b < user_characteristic_points && current > 0; ++b) {
                const auto [other_current, other_time] = points[std::size_t(b)];
                if (other_current > current && other_time > 0 && other_time > time)
                    return services::catalogue_text(u"dialogs.user_devices.shape_rising", language,
                                                    {QString::number(std::min(a, b) + 1),
                                                     QString::number(std::max(a, b) + 1), side_text});
            }
        }
        if (!any)
            return services::catalogue_text(u"dialogs.user_devices.shape_no_points", language, {side_text});
    }
    return QString();
}

std::optional<UserCharacteristicFields> parse_upd(const QStringList &lines, const UserCharacteristicFields &fields,
                                                 QString *fault)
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
            for (const bool current : {true, false}) {
                const QString &text = lines[at];
                if (const std::optional<QString> bad = point_fault(text, at + 1, side, point, current)) {
                    if (fault)
                        *fault = *bad;
                    return std::nullopt;
                }
                (current ? f.current : f.time)[side][point] = text;
                ++at;
            }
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
    QString fault;
    const std::optional<UserCharacteristicFields> read = parse_upd(lines, fields, &fault);
    if (!read) {
        if (!fault.isEmpty())
            services::toon_bericht(QStringLiteral("dialogs.user_devices.file_damaged"), {name, fault});
        else
            services::toon_bericht(QStringLiteral("dialogs.user_devices.file_incomplete"), {name});
        return false;
    }
    // A damaged curve whose values are each in range: told, and loaded only when the user says
    // so (another installation may have drawn it on purpose).
    const QString shape = upd_shape_fault(*read);
    if (!shape.isEmpty()
        && services::toon_bericht(QStringLiteral("dialogs.user_devices.shape_warning"), {name, shape}) != platform::ResultFirst)
        return false;
    fields = *read;
    return true;
}

} // namespace velmo::dialogs
