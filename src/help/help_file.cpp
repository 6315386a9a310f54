#include "help/help_file.h"

#include "services/catalogue.h"
#include "services/startup_state.h"

#include <QSet>

namespace velmo::help {

namespace {

bool is_topic_line(const QString &line) { return line.size() > 2 && line.startsWith(QLatin1Char('@')); }

// Upper case as the program's own comparison makes it: Latin letters and the accented ones.
QString key_form(const QString &key) { return key.toUpper(); }

} // namespace

HelpTopic find_help_topic(const QStringList &file_lines, const QString &key)
{
    HelpTopic topic;
    const QString wanted = key_form(key);
    const qsizetype last = file_lines.size() - 1;
    qsizetype i = 0;
    for (; i < last; ++i)
        if (is_topic_line(file_lines[i]) && key_form(file_lines[i].mid(1)) == wanted)
            break;
    if (i >= last)
        return topic;
    topic.found = true;
    for (++i; i < last; ++i) {
        const QString &line = file_lines[i];
        if (line.isEmpty() || line.startsWith(QLatin1Char('@')))
            break;
        topic.lines.append(line);
    }
    return topic;
}

QStringList help_topic_keys(const QStringList &file_lines)
{
    QStringList keys;
    QSet<QString> seen;
    for (qsizetype i = 0; i + 1 < file_lines.size(); ++i)
        if (is_topic_line(file_lines[i]) && !seen.contains(key_form(file_lines[i].mid(1)))) {
            seen.insert(key_form(file_lines[i].mid(1)));
            keys.append(file_lines[i].mid(1));
        }
    return keys;
}

QStringList all_topics_lines(const QStringList &file_lines)
{
    QStringList lines;
    const QString separator(74, QChar(0x2550));
    for (qsizetype i = 6; i < file_lines.size(); ++i) {
        const QString &line = file_lines[i];
        lines.append(line.size() >= 2 && line.startsWith(QLatin1Char('@')) ? separator : line);
    }
    return lines;
}

QStringList abbreviation_lines(const QStringList &file_lines) { return file_lines.mid(1); }

QString help_file_path(int language)
{
    return services::dir_help + QStringLiteral("/help_%1.dat").arg(language);
}

QString abbreviations_file_path() { return services::dir_help + QStringLiteral("/abbreviations.dat"); }

QStringList no_topic_lines(int language, const QString &key)
{
    const QString shown = key.isEmpty() ? QStringLiteral("-") : key;
    const int shown_language = language == 0 || language == 2 ? language : 1;
    const auto line = [shown_language](QStringView key, const QStringList &arguments = {}) {
        return services::catalogue_text(key, shown_language, arguments);
    };
    return {line(u"help.help_file.no_topic"), QStringLiteral(" "), line(u"help.help_file.no_topic_all"),
            QStringLiteral(" "), line(u"help.help_file.no_topic_key", {shown})};
}

} // namespace velmo::help
