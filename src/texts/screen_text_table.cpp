#include "texts/screen_text_table.h"

#include <QRegularExpression>

#include "texts/text_columns.h"

#include <QDir>
#include <QFile>
#include <map>
#include <mutex>
#include <optional>

// Outside any namespace, as the resource initialiser requires.
static void init_screen_text_resources() { Q_INIT_RESOURCE(screen_texts); }

namespace velmo::texts {

namespace {

QString read_resource(const QString &path, bool *found)
{
    init_screen_text_resources();
    QFile file(path);
    *found = file.open(QIODevice::ReadOnly);
    return *found ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

QString language_folder(int language)
{
    switch (language) {
    case 0: return QStringLiteral("nl");
    case 1: return QStringLiteral("en");
    case 2: return QStringLiteral("de");
    default: return {};
    }
}

namespace {

// The rows of one language of a table in columns.
ScreenTextTable rows_of_language(const TextColumns &columns, const QString &folder)
{
    ScreenTextTable table;
    table.errors = columns.errors;
    for (const TextColumnsRow &row : columns.rows) {
        const std::optional<QStringList> values = columns.values(row, folder);
        if (!values)
            continue;
        // "family{a..b}.property" stands for the controls family<a> to family<b>, one row each:
        // a family of like row controls has one row in the table.
        static const QRegularExpression family(QStringLiteral("^([^.{}]+)\\{(\\d+)\\.\\.(\\d+)\\}(\\..*)$"));
        const QRegularExpressionMatch members = family.match(row.key);
        const QString key = members.hasMatch() ? members.captured(1) + members.captured(4) : row.key;
        // control.property, and the row's number where a control's property has more rows.
        const QStringList parts = key.split(QLatin1Char('.'));
        bool sequence_ok = true;
        if (parts.size() == 3)
            sequence_ok = parts[2].toInt() >= 2;
        if (parts.size() < 2 || parts.size() > 3 || parts[1].isEmpty() || !sequence_ok) {
            table.errors.append(QStringLiteral("line %1: key \"%2\" is not control.property").arg(row.line).arg(row.key));
            continue;
        }
        if (members.hasMatch()) {
            const int first = members.captured(2).toInt(), last = members.captured(3).toInt();
            if (first > last || last - first > 1000) {
                table.errors.append(QStringLiteral("line %1: family \"%2\" has no numbers").arg(row.line).arg(row.key));
                continue;
            }
            for (int n = first; n <= last; ++n)
                table.rows.append({parts[0] + QString::number(n), parts[1], *values, row.line});
            continue;
        }
        table.rows.append({parts[0], parts[1], *values, row.line});
    }
    return table;
}

// A compiled-in table, read once: a run and the copies from windows not made yet read the same
// tables many times. Null for a table that is not there.
const TextColumns *compiled_table(const QString &path, const QString &kind)
{
    static std::mutex guard;
    static std::map<QString, std::optional<TextColumns>> tables;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = tables.find(path);
    if (found == tables.end()) {
        bool present = false;
        const QString text = read_resource(path, &present);
        found = tables.emplace(path, present ? std::optional(parse_text_columns(text, kind)) : std::nullopt).first;
    }
    return found->second ? &*found->second : nullptr;
}

// The rows of one language of a compiled-in table, gathered once: every window made, every
// list word looked up and every copy from a window not made yet asks for them again, and the
// tables never change during a run.
ScreenTextTable compiled_rows(const QString &path, const QString &kind, const QString &folder, const QString &missing)
{
    static std::mutex guard;
    static std::map<std::pair<QString, QString>, ScreenTextTable> gathered; // (path, language)
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (const auto found = gathered.find({path, folder}); found != gathered.end())
            return found->second;
    }
    ScreenTextTable rows;
    if (const TextColumns *columns = compiled_table(path, kind))
        rows = rows_of_language(*columns, folder);
    else
        rows.errors.append(missing);
    const std::lock_guard<std::mutex> lock(guard);
    return gathered.emplace(std::pair(path, folder), std::move(rows)).first->second;
}

} // namespace

ScreenTextTable parse_screen_text_table(const QString &text, const QString &folder, const QString &kind)
{
    return rows_of_language(parse_text_columns(text, kind), folder);
}

ScreenTextTable screen_text_table(const QString &folder, const QString &table)
{
    return compiled_rows(QStringLiteral(":/texts/tables/%1.tsv").arg(table), QStringLiteral("screen"), folder,
                         QStringLiteral("no table %1").arg(table));
}

ScreenTextTable list_text_table(const QString &folder, const QString &table)
{
    return compiled_rows(QStringLiteral(":/texts/lists/%1.tsv").arg(table), QStringLiteral("list"), folder,
                         QStringLiteral("no list table %1").arg(table));
}

namespace {

struct ReadRun {
    QList<RunStep> steps;
    QStringList errors;
};

ReadRun read_run()
{
    bool found = false;
    const QString text = read_resource(QStringLiteral(":/texts/tables/run.tsv"), &found);
    ReadRun read;
    QList<RunStep> &run = read.steps;
    QStringList *errors = &read.errors;
    if (!found)
        errors->append(QStringLiteral("no run table"));
    for (const auto &[number, line] : table_data_lines(text)) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        RunStep step;
        if (cells[0] == QLatin1String("block") && cells.size() == 3 && !cells[1].isEmpty() && !cells[2].isEmpty()) {
            step.kind = RunStep::Kind::Block;
            step.window = cells[1];
            step.table = cells[2];
        } else if (cells.size() == 1 && cells[0] == QLatin1String("buttons")) {
            step.kind = RunStep::Kind::Buttons;
        } else if (cells.size() == 1 && cells[0] == QLatin1String("help")) {
            step.kind = RunStep::Kind::Help;
        } else if (cells.size() == 1 && cells[0] == QLatin1String("step")) {
            step.kind = RunStep::Kind::Step;
        } else {
            errors->append(QStringLiteral("run table line %1: unknown step").arg(number));
            continue;
        }
        run.append(step);
    }
    return read;
}

} // namespace

QList<RunStep> screen_text_run(QStringList *errors)
{
    // The compiled-in run table is read once; each window made on first use walks it.
    static const ReadRun run = read_run();
    if (errors)
        *errors += run.errors;
    return run.steps;
}

QList<QPair<QString, QString>> shared_texts(const QString &folder)
{
    QList<QPair<QString, QString>> texts;
    if (const TextColumns *columns = compiled_table(QStringLiteral(":/texts/tables/shared.tsv"), QStringLiteral("screen")))
        for (const TextColumnsRow &row : columns->rows)
            if (const std::optional<QStringList> values = columns->values(row, folder))
                texts.append({row.key, values->join(QString())});
    return texts;
}

QStringList table_names()
{
    init_screen_text_resources();
    QStringList names;
    for (const QString &file : QDir(QStringLiteral(":/texts/tables")).entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
        if (file != QLatin1String("shared.tsv") && file != QLatin1String("run.tsv"))
            names.append(file.chopped(4));
    return names;
}

} // namespace velmo::texts
