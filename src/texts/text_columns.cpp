#include "texts/text_columns.h"

#include <QSet>

namespace velmo::texts {

namespace {

const QString absent = QStringLiteral("\\-");

// The values of one cell into `values`; false for an unknown escape. A plain list and a flag,
// not an optional: GCC 12 at -O3 cannot follow a disengaged optional list through the row's
// list and warned that its members may be read uninitialised.
bool read_cell(const QString &cell, QStringList &values)
{
    values = QStringList{QStringLiteral("")};   // an empty text, not a missing one
    for (qsizetype i = 0; i < cell.size(); ++i) {
        if (cell[i] != QLatin1Char('\\')) {
            values.last().append(cell[i]);
            continue;
        }
        if (++i == cell.size())
            return false;
        switch (cell[i].unicode()) {
        case '\\': values.last().append(QLatin1Char('\\')); break;
        case 'r': values.last().append(QLatin1Char('\r')); break;
        case 'n': values.last().append(QLatin1Char('\n')); break;
        case 't': values.last().append(QLatin1Char('\t')); break;
        case '|': values.append(QStringLiteral("")); break;
        default: return false;
        }
    }
    return true;
}

} // namespace

QList<QPair<int, QString>> table_data_lines(const QString &text)
{
    QList<QPair<int, QString>> lines;
    int number = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        ++number;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines.append({number, line});
    }
    return lines;
}

std::optional<QStringList> TextColumns::values(const TextColumnsRow &row, const QString &language) const
{
    const qsizetype column = languages.indexOf(language);
    return column < 0 ? std::nullopt : row.cells.value(column);
}

TextColumns parse_text_columns(const QString &text, const QString &kind)
{
    TextColumns table;
    bool header_seen = false;
    QSet<QString> keys;
    for (const auto &[number, line] : table_data_lines(text)) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (!header_seen) {
            header_seen = true;
            if (cells.size() < 3 || cells[0] != QLatin1String("key") || cells[1] != QLatin1String("kind"))
                table.errors.append(QStringLiteral("line %1: the first row is not the header").arg(number));
            else
                table.languages = cells.mid(2);
            continue;
        }
        if (cells.size() != table.languages.size() + 2) {
            table.errors.append(QStringLiteral("line %1: %2 cells instead of %3").arg(number).arg(cells.size()).arg(table.languages.size() + 2));
            continue;
        }
        if (cells[1] != kind) {
            table.errors.append(QStringLiteral("line %1: kind \"%2\" instead of %3").arg(number).arg(cells[1], kind));
            continue;
        }
        if (cells[0].isEmpty() || keys.contains(cells[0])) {
            table.errors.append(QStringLiteral("line %1: key \"%2\" is empty or not unique").arg(number).arg(cells[0]));
            continue;
        }
        TextColumnsRow row;
        row.key = cells[0];
        row.line = number;
        bool cells_ok = true;
        for (qsizetype i = 2; i < cells.size() && cells_ok; ++i) {
            if (cells[i] == absent) {
                row.cells.emplaceBack();
                continue;
            }
            QStringList values;
            cells_ok = read_cell(cells[i], values);
            row.cells.emplaceBack(std::move(values));
        }
        if (!cells_ok) {
            table.errors.append(QStringLiteral("line %1: a language cell of %2 is malformed").arg(number).arg(row.key));
            continue;
        }
        keys.insert(row.key);
        table.rows.append(row);
    }
    if (!header_seen)
        table.errors.append(QStringLiteral("no header"));
    return table;
}

} // namespace velmo::texts
