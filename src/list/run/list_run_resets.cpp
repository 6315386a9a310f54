// The resets of the list calculation between its levels and walks, and the check of the
// parameter sets that the table uses, once at the start of a run.
#include "list/run/list_zuded_run.h"

#include "list/walk/list_row_reuse.h"
#include "list/walk/list_row_steps.h"
#include "model/data_model.h"
#include "model/list_rows.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "sizing/check_pass.h"

#include <vector>

namespace velmo::list {

namespace {

void paramset_status(QStringView key, const QStringList &arguments = {})
{
    if (services::taal < 0 || services::taal > 2)
        return;
    platform::interaction().set_status(services::catalogue_text(key, services::taal, arguments));
}

void supply_row_reset(int row)
{
    if (row < 1 || row > model::max_stamvelmo)
        return;
    rij_gewijzigd(row);
    model::lijst5 &s = model::data_model().schakeling_grid[row];
    s.zekering = 6.0;
    s.fuse_plus = 0;
}

}  // namespace

void do_reset_protection_and_fuse_plus()
{
    const model::lijst55 &kast = model::data_model().kast;
    for (int i = 1; i <= std::min(kast.coden_1stelaag_aantal, 150); ++i)
        supply_row_reset(kast.coden_1stelaag_gridregel[i]);
    for (int i = 1; i <= std::min(kast.coden_2delaag_aantal, 150); ++i)
        supply_row_reset(kast.coden_2delaag_gridregel[i]);
}

void variabelen_nivo_0_resetten(bool met_totalen)
{
    ListZudedRun &run = list_zuded_run();
    run.hoofdkast_maxima = {};
    if (met_totalen)
        run.totalen = {};
}

void variabelen_nivo_1_resetten(int index, bool met_voedingsregel)
{
    ListZudedRun &run = list_zuded_run();
    if (index >= 0 && index <= 150)
        run.laag_maxima[std::size_t(index)] = {};
    if (!met_voedingsregel)
        return;
    model::DataModel &dm = model::data_model();
    const int n = dm.kast.codenr_1stelaag;
    const int row = n >= 0 && n <= 150 ? dm.kast.coden_1stelaag_gridregel[n] : 0;
    if (row < 1 || row > model::max_stamvelmo)
        return;
    rij_gewijzigd(row);
    model::lijst1 &b = dm.basis_geg_grid[row];
    b.nom_stroom = 0;
    b.kW = 0;
    b.kVA = 0;
}

void variabelen_nivo_2_resetten() { list_zuded_run().walk_maxima = {}; }

void controleer_paramtersets(const ListCells &cells)
{
    paramset_status(u"list.run.paramsets");
    model::DataModel &dm = model::data_model();
    std::vector<bool> gedaan(model::max_paramset + 1, false);
    const int regels = std::min(model::program_state().stringgrid_regels_aantal, model::list_rows);
    for (int r = 1; r <= regels; ++r) {
        if (model::regel_u5_is_ingevuld(cells.table(), r) != 0)
            continue;
        const std::optional<int> n = geheel_getal(cells.text(r, kolom::param));
        // A number outside the sets has been refused by the table checks already.
        if (!n || *n < 1 || *n > model::max_paramset || gedaan[std::size_t(*n)])
            continue;
        gedaan[std::size_t(*n)] = true;
        paramset_status(u"list.run.paramset_fout", {QString::number(*n)});
        // Fed from the network in front of it: the set's own supply data are not checked.
        model::set_supply_kind(dm.basis_geg_paramset[*n], model::SupplyKind::list_supply);
        sizing::do_checks_prior_to_calculate_zuded({module_lijst, 51, QString()}, dm.basis_geg_paramset[*n],
                                                   dm.zlk_paramset[*n], dm.zlk_paramset_r2[*n],
                                                   dm.schakeling_paramset[*n], dm.schakeling_paramset_r2[*n], false,
                                                   false);
        paramset_status(u"list.run.paramsets");
    }
}

}  // namespace velmo::list
