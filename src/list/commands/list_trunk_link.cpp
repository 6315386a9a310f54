#include "list/commands/list_trunk_link.h"

#include "engineering/input_guards.h"
#include "list/cells/list_cell_helpers.h"
#include "model/data_model.h"
#include "model/trunk_records.h"
#include "model/list_rows.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype_lookup.h"

#include <algorithm>

namespace velmo::list {

QList<int> andere_gekoppelde_stamvelmos(const ListCells &cells, int huidige)
{
    QList<int> nummers;
    const int laatste = std::clamp(model::program_state().stringgrid_regels_aantal, 1, model::list_rows);
    for (int r = 1; r <= laatste && nummers.size() < model::max_stamvelmo; ++r) {
        if (r == huidige || cells.text(r, kolom::tag).isEmpty())
            continue;
        if (const int n = rij_is_stamvelmo(cells, r); n >= 1)
            nummers.append(n);
    }
    return nummers;
}

bool rij_naar_stamvelmo(const ListCells &cells, const StamvelmoOvername &o)
{
    const int n = o.stamvelmo;
    if (n < 1 || n > model::max_stamvelmo)
        return false;
    const int set = lijst_geheel_getal(cells.text(o.rij, kolom::param));
    if (!engineering::check_parameternummer(set, cells.text(o.rij, kolom::tag)))
        return false;
    model::DataModel &m = model::data_model();
    model::lijst2 &zuded = m.zlk_trunk[n];
    model::lijst5 &device = m.schakeling_trunk[n];
    zuded = std::as_const(m.zlk_paramset)[set];
    device = std::as_const(m.schakeling_paramset)[set];

    // The protection step is the units digit of the Options value; 9 asks for at least 16 A.
    int opties = lijst_geheel_getal(cells.text(o.rij, kolom::opties));
    extract_stamvelmovolgnr_uit_opties(opties);
    const int eenheden = opties_ontleden(opties).eenheden;
    device.fuse_plus = eenheden == 9 ? 116 : eenheden;

    device.veiligheidtype_serienr = o.beveiliging_serienr;
    model::veiligheidtype_serienr_naar_volgnr(5, 0, cells.text(o.rij, kolom::tag), device, false);
    if (o.magnetisch)
        device.magnetische_instelling = *o.magnetisch;
    if (o.th_bev)
        device.th_bev = *o.th_bev;
    if (o.aardlek)
        device.aardlek = *o.aardlek;

    model::lijst41 &trunk = m.trunk[n];
    trunk.main_lengte[1] = o.lengte;
    zuded.afgeschermd = o.afscherming;
    trunk.subs_met_beveiliging_is_wijzigbaar = true;

    model::lijst1 &voeding = m.basis_geg_trunk[n];
    model::set_supply_kind(voeding, model::SupplyKind::currents_in_kA);
    if (voeding.kortsluitvermogen_voeding_max < 1)
        voeding.kortsluitvermogen_voeding_max = 10;
    voeding.kortsluitvermogen_voeding_min = voeding.kortsluitvermogen_voeding_max;
    voeding.kortsluitvermogen_voeding_max_onbegrensd = voeding.kortsluitvermogen_voeding_max;
    voeding.kortsluitvermogen_voeding_min_onbegrensd = voeding.kortsluitvermogen_voeding_max;
    return true;
}

} // namespace velmo::list
