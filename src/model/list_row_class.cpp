#include "model/list_row_class.h"

#include "model/list_table.h"

#include <QString>
#include <utility>

namespace velmo::model {

namespace {

constexpr int kolom_tag = 0;
constexpr int kolom_omschrijving = 1;
constexpr int kolom_vermogen = 4;
constexpr int kolom_kast = 9;
constexpr int kolom_opties = 21;
// Options of this value and above link the row to a trunk zuded instead of a power.
constexpr int opties_stamvelmo = 10000;

bool leeg(const QString &cell)
{
    return cell.isEmpty() || cell == QLatin1String("-") || cell == QLatin1String(" ") || cell == QLatin1String("  ");
}

} // namespace

int regel_u5_is_ingevuld(int row)
{
    if (row < 1 || row > list_rows)
        return -1;
    const auto &cells = std::as_const(list_table()).cells[row];
    const QString &vermogen = cells[kolom_vermogen];
    bool heeft_vermogen = !leeg(vermogen);
    for (const char *nul : {"0", "0,0", "0.0", "o", "o,o", "O"})
        if (vermogen == QLatin1String(nul))
            heeft_vermogen = false;
    bool is_getal = false;
    const double opties = QString(cells[kolom_opties]).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&is_getal);
    if (is_getal && opties >= opties_stamvelmo)
        heeft_vermogen = true;
    const bool tag = !leeg(cells[kolom_tag]);
    const bool kast = !leeg(cells[kolom_kast]);
    if (tag && heeft_vermogen && kast)
        return 0;
    if (tag)
        return 1;
    if (heeft_vermogen && kast)
        return 2;
    if (heeft_vermogen)
        return 3;
    if (!leeg(cells[kolom_omschrijving]))
        return 5;
    return -1;
}

} // namespace velmo::model
