#include "list/walk/list_cell_corrections.h"

#include "services/number_text.h"

#include <map>
#include <optional>
#include <utility>

namespace velmo::list {

namespace {

// The thread that runs the calculation records and reports; a pool thread's write is refused
// by the cells, so it records nothing either.
thread_local std::map<std::pair<int, int>, CelCorrectie> correcties;

bool andere_waarde(const QString &getypt, const QString &tekst)
{
    // Only a typed number is a typed value: an empty cell or a mark ("-", "=") is none.
    const std::optional<double> oud = services::typed_number(getypt);
    if (!oud)
        return false;
    const std::optional<double> nieuw = services::typed_number(tekst);
    return !nieuw || *nieuw != *oud;
}

}  // namespace

void cel_correcties_wissen() { correcties.clear(); }

void cel_corrigeren(ListCells &cells, int r, int column, const QString &tekst, CelReden reden)
{
    // Most walks meet the cell as an earlier walk left it.
    if (cells.text(r, column) == tekst)
        return;
    const QString getypt = cells.text(r, column);
    cells.set_text(r, column, tekst);
    if (cells.text(r, column) != tekst || !andere_waarde(getypt, tekst))
        return;
    // A row read again in the run keeps what was typed before its first correction.
    const auto [plaats, nieuw] = correcties.try_emplace({r, column}, CelCorrectie{r, column, getypt, tekst, reden});
    if (!nieuw) {
        plaats->second.geschreven = tekst;
        plaats->second.reden = reden;
    }
}

std::vector<CelCorrectie> cel_correcties(const ListCells &cells)
{
    std::vector<CelCorrectie> uit;
    for (const auto &[plaats, c] : correcties)
        if (cells.text(c.rij, c.kolom) == c.geschreven && andere_waarde(c.getypt, c.geschreven))
            uit.push_back(c);
    return uit;
}

}  // namespace velmo::list
