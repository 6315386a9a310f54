#include "transformer/station_list_selectivity.h"

#include "model/data_model.h"
#include "model/list_rows.h"
#include "model/list_table.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "transformer/station_zuded_texts.h"

#include <algorithm>
#include <utility>

namespace velmo::transformer {

namespace {

constexpr int list_board_column = 9;

// The rows of the list table whose board column names the top board, complete rows only.
bool lijst_voedt_hoofdkast()
{
    const QString top = model::data_model().kast.coden_0delaag.toUpper();
    const model::ListTable &table = std::as_const(model::list_table());
    for (int row = 1; row <= model::list_rows; ++row)
        if (table.cells[row][list_board_column].toUpper() == top && model::regel_u5_is_ingevuld(row) == 0)
            return true;
    return false;
}

} // namespace

BerekeningNaam station_naam(const QString &key, const QString &code)
{
    return {services::catalogue_text(key, 0, {code}), services::catalogue_text(key, 1, {code}),
            services::catalogue_text(key, 2, {code})};
}

bool lijst_kasten(StationSelectiviteit &sel, const model::PArray<QString, 0, 150> &codes,
                  const model::PArray<std::int32_t, 0, 150> &rows, int count, double grootste, bool onderverdelers,
                  const QString &tekst)
{
    model::DataModel &m = model::data_model();
    sel.fusekriterium.clear();
    if (!lijst_voedt_hoofdkast())
        return true;
    for (int i = 1; i <= std::min(count, 150); ++i) {
        const int r = rows[i];
        if (r < 0 || r > model::max_stamvelmo)
            continue;
        const QString &code = codes[i];
        const BerekeningNaam name =
            station_naam(onderverdelers ? QStringLiteral("transformer.station_zuded.naam_onderverdeler")
                                        : QStringLiteral("transformer.station_zuded.naam_hoofdverdeler"),
                         code);
        QString result;
        const model::lijst1 &base = std::as_const(m.basis_geg_grid)[r];
        const model::lijst5 &device = std::as_const(m.schakeling_grid)[r];
        // A board whose supply row the list has not sized yet (0 A) has nothing to be selective
        // with, as the list's own supply zuded.
        if (device.zekering <= 0.0001)
            continue;
        // The board's device sits at the supply end of its row's zuded.
        const double ik = kortsluitstroom_bij_apparaat(base, std::as_const(m.zlk_grid)[r],
                                                       std::as_const(m.zlk_grid_r2)[r], device);
        SelectiviteitVoeding up{sel.b, sel.k, sel.s, sel.s.selektiviteit, false};
        up.plafond = sel.plafond;
        controleer_selectiviteit_trafo({module_trafo, 52, tekst}, {base, device, ik, name}, up, result, sel.w.stop);
        if (sel.w.stop)
            return false;
        if (up.niet_selectief)
            sel.niet_selectief_met << (services::taal == 0 ? name.nl : services::taal == 2 ? name.de : name.en);
        if (sel.s.zekering > grootste) {
            grootste = sel.s.zekering;
            sel.fusekriterium = result;
        }
    }
    if (onderverdelers)
        sel.s.zekering = grootste;
    return true;
}

} // namespace velmo::transformer
