#include "pv/pvkeuze.h"

#include "engineering/electrical_formulas.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/tool_records.h"
#include "pv/pv_strings.h"
#include "sizing/max_operating_temperature_rule.h"

#include <algorithm>
#include <cmath>

namespace velmo::pv {

namespace {

// Whole volts and degrees round to the nearest, a half to the even neighbour.
int pvkeuze_heel(double value) { return static_cast<int>(std::nearbyint(value)); }

int pvkeuze_tmax(const model::lijst2 &zlk)
{
    const int row = zlk.velmotype_volgnr;
    return row >= 1 && row <= model::velmotypen_aantal ? model::velmotypen()[row].velmomaxbedrijfstemp : zlk.temp_core_maxbedrijfstemp;
}

void pvkeuze_beveiligingstype(model::lijst5 &schakeling, int serienr)
{
    schakeling.veiligheidtype_serienr = serienr;
    model::veiligheidtype_serienr_naar_volgnr(8, 0, QString(), schakeling, true);
}

} // namespace

double pvkeuze_dc_ontwerpstroom(double piekstroom, double isc, int strengen)
{
    model::lijst800 array{};
    array.strengen_aantal = std::max(strengen, 1);
    array.Impp = piekstroom / array.strengen_aantal;
    array.Isc = isc;
    return std::max(1.25 * piekstroom, ontwerpstroom_segment(array, array.strengen_aantal));
}

double pvkeuze_dc_bedrijfsstroom(double piek, double spanning, bool vermogen, bool ontwerpstroom)
{
    if (!vermogen)
        return ontwerpstroom ? piek / 1.25 : piek;
    return spanning > 0 ? piek * 1000 / spanning : 0;
}

bool pvkeuze_dc_isc_past(double bedrijfsstroom, double isc, int strengen) { return isc * std::max(strengen, 1) >= bedrijfsstroom; }

int pvkeuze_verhoogde_temperatuur(int t, int tmax)
{
    if (t <= 64)
        return tmax + 10;
    if (t <= 99)
        return tmax + 20;
    if (t <= 109)
        return tmax + 15;
    return tmax + 10;
}

void pvkeuze_energie_invoer(model::lijst5 &schakeling)
{
    if (schakeling.circuit != pv_circuit_stroom)
        schakeling.circuit = pv_circuit_vermogen;
}

void pvkeuze_dc_standaard(PVkeuzeRecords &r)
{
    model::lijst1 &b = r.basis;
    // The DC side sees the panels' voltage: one phase, at the peak of the AC voltage it had.
    if (b.fasen_is_3) {
        b.Unet = engineering::omrekenen_3_naar_1fase_spanning(b.Unet);
        b.fasen_is_3 = false;
    }
    if (b.acdc_is_ac) {
        b.acdc_is_ac = false;
        b.Unet = pvkeuze_heel(std::sqrt(2.0) * b.Unet);
    }
    b.stelsel = 1;
    b.doeGeenKortsluitberekening = true;
    model::lijst2 &k = r.zlk;
    k.temp_amb = 50;
    k.een_aderig = true;
    k.aarde = 1;
    k.nul = 0;
    k.dumax = 3.0;
    k.legwijze = 5;
    k.configuratie = 1;
    k.isolatie_extra = false;
    k.dubbele_legwijze = false;
    k.harmonischen = 0;
    r.zlk_r2.legwijze = 5;
    r.zlk_r2.configuratie = 5;
    model::lijst5 &s = r.schakeling;
    s.is_eindgroep = 0;
    pvkeuze_beveiligingstype(s, 200);
    s.th_bev = 1;
    s.temp_panel = 30;
    s.automaat_is_DC_geschikt = true;
}

void pvkeuze_velmotype(model::lijst2 &zlk, int serienr, int context)
{
    zlk.velmotype_serienr = serienr;
    model::velmotype_serienr_naar_volgnr(8, context, QString(), zlk, true);
    zlk.temp_core_maxbedrijfstemp = pvkeuze_tmax(zlk);
}

void pvkeuze_ac_standaard(PVkeuzeRecords &r, int kind)
{
    model::lijst1 &b = r.basis;
    b.acdc_is_ac = true;
    b.stelsel = 1;
    b.cosphi = 0.95;
    b.zonnepaneelomv.cosphi = 0.95;
    b.doeGeenKortsluitberekening = false;
    model::lijst2 &k = r.zlk;
    k.temp_amb = 30;
    k.een_aderig = false;
    k.aarde = 1;
    k.nul = b.fasen_is_3 ? 0 : 1;
    k.dumax = 1.0;
    k.harmonischen = 10;
    k.isolatie_extra = false;
    pvkeuze_velmotype(k, 100, 0);
    model::lijst5 &s = r.schakeling;
    s.is_eindgroep = 0;
    pvkeuze_beveiligingstype(s, 201);
    s.th_bev = 0;
    s.temp_panel = 30;
    s.automaat_is_DC_geschikt = false;
    if (kind == pvkeuze_stand_alone) {
        b.doeGeenKortsluitberekening = true;
        s.th_bev = 1;
    }
}

void pvkeuze_ac_zijde(PVkeuzeRecords &r, const PVnet &net, bool ontwerpstroom)
{
    model::lijst1 &b = r.basis;
    model::lijst78 &pv = b.zonnepaneelomv;
    const double k = pv.K_factor_ivm_Unet > 0 ? pv.K_factor_ivm_Unet : 1;
    const double panelen_kw = r.schakeling.circuit == pv_circuit_vermogen
                                  ? b.kW
                                  : b.Unet / k * pvkeuze_dc_bedrijfsstroom(b.nom_stroom, b.Unet / k, false, ontwerpstroom) / 1000;
    const double rendement = pv.rendementomvormer >= 0.1 && pv.rendementomvormer <= 1.000001 ? pv.rendementomvormer : 0.96;
    b.kW = panelen_kw * rendement;
    r.schakeling.circuit = pv_circuit_vermogen;
    b.Unet = net.Unet;
    b.fasen_is_3 = net.fasen_is_3;
    // K corrects the panels' voltage; the grid's is taken as it is.
    pv.K_factor_ivm_Unet = 1;
}

void pvkeuze_gedeelde_instellingen(int kind)
{
    model::data_model().schakeling_voorbev.selektiviteit = 0;
    if (kind == pvkeuze_dc || kind == pvkeuze_stand_alone) {
        model::zet_getoond(model::NoticeFlag::getoond_kleine_groep_nietthermischeinstelbaar1, 1);
        model::zet_getoond(model::NoticeFlag::getoond_kleine_groep_nietthermischeinstelbaar2, 1);
    }
}

int pvkeuze_spanning_bij_fasen(int spanning, bool drie_fasen, int net_spanning)
{
    // The grid's own pair first, then IEC 60038's 230/400 V; a voltage of neither is the user's.
    for (const int lijn : {net_spanning, 400}) {
        const int fase = engineering::omrekenen_3_naar_1fase_spanning(lijn);
        if (spanning == lijn || spanning == fase)
            return drie_fasen ? lijn : fase;
    }
    return spanning;
}

double pvkeuze_vermogen_uit_stroom(double stroom, double spanning, double cosphi, bool fasen_is_3, bool ac)
{
    if (!ac)
        return spanning * stroom / 1000;
    return (fasen_is_3 ? std::sqrt(3.0) : 1.0) * spanning * stroom * cosphi / 1000;
}

double pvkeuze_stroom_uit_vermogen(double kW, int spanning, double cosphi, bool fasen_is_3, bool ac)
{
    if (spanning <= 1 || cosphi <= 0.001)
        return 0;
    return engineering::bereken_stroom_uit_kW_en_U(kW * 1000, spanning, cosphi, fasen_is_3, ac, true, 978861);
}

PVkeuzeOvername pvkeuze_overnemen(PVkeuzeRecords &r, const PVkeuzeInvoer &invoer)
{
    PVkeuzeOvername uit;
    model::lijst1 &b = r.basis;
    model::lijst78 &pv = b.zonnepaneelomv;
    pv.PVkeuze = invoer.keuze;
    if (pv.rendementomvormer < 0.1 || pv.rendementomvormer > 1.000001)
        pv.rendementomvormer = 0.96;
    if (pv.werkelijkeopbrengst < 0.1 || pv.werkelijkeopbrengst > 1.000001)
        pv.werkelijkeopbrengst = 1;
    b.cosphi = invoer.cosphi;
    pv.cosphi = invoer.cosphi;
    const bool ac = invoer.keuze == pvkeuze_net || invoer.keuze == pvkeuze_stand_alone;
    // K raises the panels' voltage for the cold; the grid behind the inverter keeps its own.
    double k = ac ? 1.0 : invoer.k_factor;
    if (k < 0.6 || k > 1.9) {
        uit.k_factor_fout = true;
        k = 1.0;
    }
    pv.K_factor_ivm_Unet = k;
    b.fasen_is_3 = ac && invoer.fasen_is_3;
    b.acdc_is_ac = ac;
    b.Unet = pvkeuze_heel(invoer.spanning * k);
    uit.ingevoerd = invoer.piek;
    uit.overgenomen = invoer.piek;
    if (ac) {
        // Three-phase output needs no neutral, a single-phase one does.
        r.zlk.nul = b.fasen_is_3 ? 0 : 1;
    } else {
        pv.Isc = invoer.isc;
        pv.strangen_aantal = std::max(invoer.strengen, 1);
        // A power gives its current at the voltage as typed: K raises it for the cold, when the
        // panels deliver no more current.
        const int u = invoer.spanning > 0 ? invoer.spanning : b.Unet;
        const double piekstroom = pvkeuze_dc_bedrijfsstroom(invoer.piek, u, r.schakeling.circuit == pv_circuit_vermogen, invoer.piek_is_ontwerpstroom);
        // The DC zuded is sized on a current: the panels' short-circuit current under strong light.
        uit.overgenomen = pvkeuze_dc_ontwerpstroom(piekstroom, pv.Isc, pv.strangen_aantal);
        r.schakeling.circuit = pv_circuit_stroom;
    }
    if (r.schakeling.circuit == pv_circuit_vermogen)
        b.kW = uit.overgenomen;
    else
        b.nom_stroom = uit.overgenomen;
    r.schakeling.berekenenopbasisIbipvI2 = invoer.berekenenopbasisIbipvI2;
    r.schakeling.automaat_is_DC_geschikt = invoer.automaat_is_DC_geschikt;
    sizing::check_max_velmo_bedrijfs_temperatuur(1, 0, QString(), r.zlk);
    pv.eerste_keer = false;
    return uit;
}

} // namespace velmo::pv
