#include "trunk/connection_way.h"

#include "engineering/electrical_formulas.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "services/number_text.h"

namespace velmo::trunk {

AansluitRecords ac_aansluit_records(model::DataModel &m, int n)
{
    model::lijst41 &t = m.trunk[n];
    return {m.basis_geg_trunk[n], m.basis_geg_branch[n], m.zlk_trunk[n],   m.zlk_branch[n],        m.schakeling_trunk[n],
            m.schakeling_branch[n], t.fase_nul_spanning, t.subs_met_beveiliging, std::as_const(t).sub_circuit};
}

Aansluitwijze aansluitwijze_uit_keuze(bool eenfase, int aantal, int tussen)
{
    if (eenfase)
        return Aansluitwijze::eenfase;
    if (aantal == 0)
        return tussen == 1 ? Aansluitwijze::fasefase_1 : Aansluitwijze::fasenul_1;
    if (aantal == 1)
        return tussen == 1 ? Aansluitwijze::fasefase_2 : Aansluitwijze::fasenul_2;
    return Aansluitwijze::driefase;
}

Aansluitwijze aansluitwijze_van_trunk(const model::lijst1 &b)
{
    if (b.eenfase_velmo_gebruikt_voor_1fasenul_permast)
        return Aansluitwijze::eenfase;
    // At most one of the four is set; should a damaged file set more, the first counts.
    if (b.driefase_velmo_gebruikt_voor_1fasenul_permast)
        return Aansluitwijze::fasenul_1;
    if (b.driefase_velmo_gebruikt_voor_1fasefase_permast)
        return Aansluitwijze::fasefase_1;
    if (b.driefase_velmo_gebruikt_voor_2fasenul_permast)
        return Aansluitwijze::fasenul_2;
    if (b.driefase_velmo_gebruikt_voor_2fasefase_permast)
        return Aansluitwijze::fasefase_2;
    return Aansluitwijze::driefase;
}

namespace {

void wis_driefase_vlaggen(model::lijst1 &b)
{
    b.driefase_velmo_gebruikt_voor_1fasenul_permast = false;
    b.driefase_velmo_gebruikt_voor_1fasefase_permast = false;
    b.driefase_velmo_gebruikt_voor_2fasenul_permast = false;
    b.driefase_velmo_gebruikt_voor_2fasefase_permast = false;
}

struct Rij {
    bool trunk_U3, branch_U3, branch_3fasen;
    int aders_trunk, aders_branch, nul; // nul -1: by the branches' load types
    bool circuit_voeding;
};

Rij rij_van(Aansluitwijze wijze)
{
    switch (wijze) {
    case Aansluitwijze::fasenul_1: return {true, false, false, 3, 2, 1, false};
    case Aansluitwijze::fasefase_1: return {true, true, false, 3, 3, 0, false};
    case Aansluitwijze::fasenul_2: return {true, false, false, 3, 4, 1, false};
    case Aansluitwijze::fasefase_2: return {true, true, true, 3, 3, 0, false};
    case Aansluitwijze::driefase: return {true, true, true, 3, 3, -1, true};
    case Aansluitwijze::eenfase: break;
    }
    return {false, false, false, 2, 2, 1, true};
}

} // namespace

void set_phases_and_voltages_trunk_branch_na_wizard(const AansluitRecords &r, Aansluitwijze wijze)
{
    model::lijst1 &B = r.basis_trunk;
    model::lijst1 &Br = r.basis_branch;
    const bool eenfase = wijze == Aansluitwijze::eenfase;
    B.eenfase_velmo_gebruikt_voor_1fasenul_permast = eenfase;
    wis_driefase_vlaggen(B);
    B.driefase_velmo_gebruikt_voor_1fasenul_permast = wijze == Aansluitwijze::fasenul_1;
    B.driefase_velmo_gebruikt_voor_1fasefase_permast = wijze == Aansluitwijze::fasefase_1;
    B.driefase_velmo_gebruikt_voor_2fasenul_permast = wijze == Aansluitwijze::fasenul_2;
    B.driefase_velmo_gebruikt_voor_2fasefase_permast = wijze == Aansluitwijze::fasefase_2;
    B.driefase_velmo_gebruikt_voor_3fase_permast = wijze == Aansluitwijze::driefase;
    B.driefase_velmo_gebruikt_voor_1of2fase_permast = !eenfase && wijze != Aansluitwijze::driefase;

    const int V = r.fase_nul_spanning;
    const int V3 = engineering::omrekenen_1_naar_3fase_spanning(V);
    const Rij rij = rij_van(wijze);
    B.Unet = rij.trunk_U3 ? V3 : V;
    Br.Unet = rij.branch_U3 ? V3 : V;
    B.fasen_is_3 = !eenfase;
    Br.fasen_is_3 = rij.branch_3fasen;
    r.zlk_trunk.stroomvoerendeaders = rij.aders_trunk;
    r.zlk_branch.stroomvoerendeaders = rij.aders_branch;
    int nul = rij.nul;
    if (nul < 0) {
        // Three-phase loads need a neutral as soon as one branch is not a motor. The shared
        // branch device record is the test object and keeps the last branch's code, as the
        // branch sizing sets it again per branch.
        nul = 0;
        for (int n = 1; n <= 55; ++n) {
            r.schakeling_branch.circuit = r.sub_circuit[n];
            if (!model::is_motor(r.schakeling_branch))
                nul = 1;
        }
    }
    r.zlk_trunk.nul = nul;
    r.zlk_branch.nul = nul;
    if (rij.circuit_voeding)
        r.schakeling_trunk.circuit = 51;
    // Direct current is possible only for a single-phase trunk.
    if (!eenfase) {
        B.acdc_is_ac = true;
        Br.acdc_is_ac = true;
    }
    Br.eenfase_velmo_gebruikt_voor_1fasenul_permast = eenfase;
    wis_driefase_vlaggen(Br);
}

void set_phases_and_voltages_trunk_branch(const AansluitRecords &r)
{
    set_phases_and_voltages_trunk_branch_na_wizard(r, aansluitwijze_van_trunk(r.basis_trunk));
}

bool presentatie_spanning_is_fasefase(const model::lijst1 &b)
{
    return b.driefase_velmo_gebruikt_voor_1fasefase_permast || b.driefase_velmo_gebruikt_voor_3fase_permast;
}

int spanning_uit_tekst(const QString &text)
{
    const QString getal = services::komma_naar_punt(text).trimmed();
    qsizetype eind = 0;
    while (eind < getal.size() && getal[eind].isDigit())
        ++eind;
    bool ok = false;
    const int v = getal.left(eind).toInt(&ok);
    return ok ? v : 0;
}

void spanning_ingevoerd(const AansluitRecords &r, int volt)
{
    if (presentatie_spanning_is_fasefase(r.basis_trunk)) {
        r.fase_nul_spanning = engineering::omrekenen_3_naar_1fase_spanning(volt);
        r.basis_trunk.Unet = volt;
        r.basis_branch.Unet = volt;
        return;
    }
    r.fase_nul_spanning = volt;
    const int v3 = engineering::omrekenen_1_naar_3fase_spanning(volt);
    r.basis_trunk.Unet = r.basis_trunk.fasen_is_3 ? v3 : volt;
    r.basis_branch.Unet = r.basis_branch.fasen_is_3 ? v3 : volt;
}

int branch_fasen_weergave(const model::lijst1 &b)
{
    int p = 3;
    if (b.driefase_velmo_gebruikt_voor_1fasenul_permast)
        p = 1;
    if (b.driefase_velmo_gebruikt_voor_1fasefase_permast)
        p = 2;
    if (b.driefase_velmo_gebruikt_voor_2fasenul_permast)
        p = 2;
    if (b.driefase_velmo_gebruikt_voor_2fasefase_permast)
        p = 3;
    return p;
}

} // namespace velmo::trunk
