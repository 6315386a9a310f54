#include "model/list_rows.h"

#include "model/list_table.h"
#include "model/program_state.h"

#include <QStringList>

namespace velmo::model {

namespace {

constexpr int column_tag = 0;
constexpr int column_description = 1;
constexpr int column_power = 4;
constexpr int column_panel = 9;
constexpr int column_param = 15;
constexpr int column_options = 21;
// Options from this value on link the row to a trunk zuded, which needs no power of its own.
constexpr int trunk_link_options = 10000;


bool blank_cell(const QString& text)
{
    return text.isEmpty() || text == QLatin1String("-") || text == QLatin1String(" ") || text == QLatin1String("  ");
}


bool row_power_filled(const ListTable& table, int row)
{
    const auto& cells = table.cells[row];
    const QString& power = cells[column_power];
    static const QStringList zero = {QStringLiteral("0"), QStringLiteral("0,0"), QStringLiteral("0.0"),
                                     QStringLiteral("o"), QStringLiteral("o,o"), QStringLiteral("O")};
    return (!blank_cell(power) && !zero.contains(power)) || lijst_geheel_getal(cells[column_options]) >= trunk_link_options;
}

}  // namespace

int lijst_geheel_getal(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t.at(end) == QLatin1Char('-') || t.at(end) == QLatin1Char('+')))
        ++end;
    while (end < t.size() && t.at(end).isDigit())
        ++end;
    bool ok = false;
    const int value = t.left(end).toInt(&ok);
    return ok ? value : 0;
}

int regel_u5_is_ingevuld(int row) { return regel_u5_is_ingevuld(list_table(), row); }

int regel_u5_is_ingevuld(const ListTable& table, int row)
{
    if (row < 1 || row > list_rows)
        return -1;
    const auto& cells = table.cells[row];
    const bool tag = !blank_cell(cells[column_tag]);
    const bool power = row_power_filled(table, row);
    const bool description = !blank_cell(cells[column_description]);
    const bool panel = !blank_cell(cells[column_panel]);
    if (tag)
        return power && panel ? 0 : 1;
    if (power)
        return panel ? 2 : 3;
    if (description && !panel)
        return 5;
    return -1;
}

int bepaal_aantal_regels_in_de_tabel()
{
    int run = 0;
    int row = 0;
    do {
        ++row;
        run = regel_u5_is_ingevuld(row) == 0 ? 0 : run + 1;
    } while (run < 5 && row < list_rows);
    program_state().stringgrid_regels_aantal = row - run;
    return row - run;
}

int paramset_nr_van_regel(int row)
{
    bool ok = false;
    const int value = list_table().cells[row][column_param].trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool regel_is_leeg(int row)
{
    for (const QString& text : list_table().cells[row])
        if (!text.isEmpty())
            return false;
    return true;
}

}  // namespace velmo::model
