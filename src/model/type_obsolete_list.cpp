#include "model/type_obsolete_list.h"

#include "model/type_list_lines.h"
#include "services/boodschap.h"
#include "services/catalogue.h"


namespace velmo::model {

int TypeObsoleteList::entry_of(std::int32_t serial) const
{
    const int count = aantal < max_obsolete_types ? aantal : max_obsolete_types;
    for (int j = 1; j <= count; ++j) {
        if (serienr[j] == serial)
            return j;
    }
    return 0;
}

bool lees_obsolete_lijst(const QString &folder, const QString &file_name, TypeObsoleteList &list,
                        const ObsoleteEntryFault &fault)
{
    TypeListLines lines;
    QString used_path;
    if (!open_type_list(folder, file_name, lines, used_path))
        return false;
    lines.skip(7);
    list.aantal = 0;
    int n = 0;
    do {
        const QString first = lines.read();
        if (is_end_line(first))
            break;
        ++n;
        if (!is_marker_line(first)) {
            const QString number = QString::number(n);
            const QString shown = fault.full_stop_after_line ? first + QLatin1Char('.') : first;
            services::boodschap(services::catalogue_message(fault.key, {number, shown}, QString(),
                                                            services::soort_info, 1));
        }
        list.serienr[n] = whole_number(lines.read());
        lines.skip(1);
        for (int language = 0; language <= 5; ++language)
            list.omschr[n][language] = lines.read();
        for (int language = 0; language <= 5; ++language)
            list.suggestie[n][language] = lines.read();
        list.aantal = n;
    } while (!is_end_line(lines.last()) && lines.lines_remain() && n < max_obsolete_types);
    return true;
}

bool check_obsolete_getoond_geweest(TypeObsoleteList &list, std::int32_t serial)
{
    for (int j = 1; j <= list.getoond_geweest_aantal; ++j) {
        if (list.getoond_geweest[j] == serial)
            return true;
    }
    if (list.getoond_geweest_aantal < max_obsolete_types) {
        ++list.getoond_geweest_aantal;
        list.getoond_geweest[list.getoond_geweest_aantal] = serial;
    }
    return false;
}

QString obsolete_suggestie_tekst(const TypeObsoleteList &list, int entry, int language)
{
    if (entry < 1 || entry > list.aantal || language < 0 || language > 6)
        return {};
    const QString suggestion = list.suggestie[entry][std::size_t(language)];
    if (suggestion.size() <= 2)
        return {};
    const QString quoted = QLatin1Char('"') + suggestion + QStringLiteral("\".");
    if (language > 2)
        return suggestion;
    return services::catalogue_text(u"model.type_obsolete_list.suggestion", language, {quoted});
}

} // namespace velmo::model
