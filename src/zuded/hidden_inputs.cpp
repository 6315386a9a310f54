#include "zuded/hidden_inputs.h"

#include "engineering/installation_standards.h"
#include "engineering/supply_topology.h"
#include "engineering/zuded_predicates.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/grouping_factors.h"
#include "model/notice_flags.h"
#include "model/conductor_tables.h"
#include "model/program_state.h"
#include "model/smallest_section.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/zuded_routes.h"
#include "services/boodschap.h"
#include "sizing/questions_general.h"
#include "sizing/table_current.h"

#include <QString>

#include <algorithm>
#include <array>

namespace velmo::zuded {

namespace {

using Stand = VerborgenInvoerStand;

constexpr int in_de_grond = 6;
constexpr int circuit_dol = 10;
constexpr int circuit_voeding_kw = 51;
constexpr int circuit_fo_gezamenlijk = 44;

bool motor(const Stand &t) { return model::is_motor(t.r.schakeling); }
bool beperkt(const Stand &t) { return engineering::eenvande_Enormen_b(t.r.zuded); }
bool geen_schakelaar(const Stand &t) { return !model::is_schakelaar_of_aansluitklem(t.r.schakeling); }
bool met_inschakelstroom(const Stand &t) { return model::is_voeding_kw_met_inschakelstroom(t.r.schakeling); }
bool supergeleidend(const Stand &t) { return t.r.zuded.supergeleidend.is_supergeleidend; }
bool route1_in_grond(const Stand &t) { return t.r.zuded.legwijze == in_de_grond; }
// Route 2 as the laying panel sees it: not in the ground (a superconducting zuded has none).
bool route2_niet_in_grond_ligging(const Stand &t) { return t.r.zuded_r2.legwijze != in_de_grond && !supergeleidend(t); }
// Route 2 as the parameter panel sees it: only a second route that is there lies anywhere.
bool route2_niet_in_grond(const Stand &t) { return !(t.r.zuded.dubbele_legwijze && t.r.zuded_r2.legwijze == in_de_grond); }
int type_temperatuur(const Stand &t)
{
    return model::velmotypen()[std::clamp(int(t.r.zuded.velmotype_volgnr), 0, 2000)].velmomaxbedrijfstemp;
}
bool typerij_buiten_tabel(const Stand &t) { return t.r.zuded.velmotype_volgnr < 1 || t.r.zuded.velmotype_volgnr > 2000; }

// A zuded type row outside the table is a program fault: it is reported and row 10 is taken.
void typerij_herstellen(Stand &t, int error_number)
{
    if (t.schrijft) {
        services::Boodschap message;
        message.kind = services::soort_fout;
        message.set_texts(QStringLiteral("zuded.program_error.zuded_type"),
                          {QString::number(error_number), QString::number(t.r.zuded.velmotype_volgnr)});
        services::boodschap(message);
    }
    t.r.zuded.velmotype_volgnr = 10;
}

bool apparaat_buiten_tabel(const Stand &t)
{
    return !model::VeiligheidtypeTable::contains(t.r.schakeling.veiligheidtype_volgnr);
}
// Reports the fault and puts the device on the general circuit breaker (a copy for display is
// left alone: its panel shows nothing of the device).
void apparaat_herstellen(Stand &t, int error_number)
{
    if (t.schrijft)
        model::check_veiligheidtype_volgnr(1, 0, QStringLiteral("velmou1"), t.r.schakeling, error_number, false);
}

bool start_code_bekend(int c) { return c == 10 || c == 20 || c == 30 || c == 40 || c == 42 || c == 13; }

bool kast_paneel_getoond(const Stand &t) { return t.m2 && geen_schakelaar(t); }

// The upstream panel shows while the short-circuit calculation is on, unless the window shows
// the zuded after a converter (whose upstream device is the converter's).
bool na_omvormer(const Stand &t) { return t.r.fo_zijde == 2; }

const VerborgenInvoerRegel regels[] = {
    // Base data, load and supply.
    {Paneel::basis, "schakeling_afgaand.circuit (44 becomes 51)",
     [](const Stand &t) { return t.r.schakeling.circuit == circuit_fo_gezamenlijk; },
     [](Stand &t) { t.r.schakeling.circuit = circuit_voeding_kw; }},
    {Paneel::basis, "schakeling_afgaand.circuit (a load the window does not offer becomes 51)",
     [](const Stand &t) {
         const model::lijst5 &s = t.r.schakeling;
         return !(model::is_PV_kw(s) || model::is_generator_kw(s) || model::is_voeding_kw_met_harmonischen(s) ||
                  model::is_voeding_kw_met_inschakelstroom(s) || model::is_voeding_kW(s) || model::is_voeding_I(s) ||
                  model::is_motor(s));
     },
     [](Stand &t) { t.r.schakeling.circuit = circuit_voeding_kw; }},
    {Paneel::basis, "schakeling_afgaand.circuit (a motor start the window does not offer becomes 10)",
     [](const Stand &t) { return motor(t) && t.r.fo_zijde == 0 && !start_code_bekend(t.r.schakeling.circuit); },
     [](Stand &t) {
         if (t.schrijft) {
             services::Boodschap message;
             message.kind = services::soort_info;
             message.set_texts(QStringLiteral("zuded.motor_start.circuit_set_to_dol"));
             services::boodschap(message);
         }
         t.r.schakeling.circuit = circuit_dol;
     }},
    {Paneel::basis, "basis_geg_afgaand.freq", [](const Stand &t) { return !(t.r.basis.acdc_is_ac && t.m2); },
     [](Stand &t) { t.r.basis.freq = 50; }},
    // Hidden, a motor starts for 3 s; a load with an inrush (lamps) takes the definition's own
    // pulse (0: `lamps.licht_inschakeltijd`), not a motor's start.
    {Paneel::basis, "basis_geg_afgaand.aanlooptijd",
     [](const Stand &t) { return !(t.m1 && (motor(t) || met_inschakelstroom(t))); },
     [](Stand &t) { t.r.basis.aanlooptijd = met_inschakelstroom(t) && !motor(t) ? 0 : 3; }},
    {Paneel::basis, "basis_geg_afgaand.aanloopstroom",
     [](const Stand &t) {
         return !(t.m1 && (motor(t) || met_inschakelstroom(t) ||
                           (model::is_generator_kw(t.r.schakeling) && t.r.basis.generatorXd_door_programma_berekend)));
     },
     [](Stand &t) { t.r.basis.aanloopstroom = 0; }},
    {Paneel::basis, "basis_geg_afgaand.rpm", [](const Stand &t) { return !(motor(t) && t.m1); },
     [](Stand &t) { t.r.basis.rpm = 1500; }},
    {Paneel::basis, "basis_geg_afgaand.IE", [](const Stand &t) { return !(motor(t) && t.m2); },
     [](Stand &t) { t.r.basis.IE = 3; }},
    {Paneel::basis, "basis_geg_afgaand.motorrendement_plus", [](const Stand &t) { return !(motor(t) && t.m1); },
     [](Stand &t) { t.r.basis.motorrendement_plus = 0; }},
    {Paneel::basis, "basis_geg_afgaand.motor_is_uit_standaard_reeks", [](const Stand &t) { return !(motor(t) && t.m2); },
     [](Stand &t) { t.r.basis.motor_is_uit_standaard_reeks = true; }},
    {Paneel::basis, "basis_geg_afgaand.motor_heeft_standaard_cos",
     [](const Stand &t) { return !(motor(t) && t.m2 && t.r.basis.acdc_is_ac); },
     [](Stand &t) { t.r.basis.motor_heeft_standaard_cos = true; }},
    {Paneel::basis, "basis_geg_afgaand.asymmetrie",
     [](const Stand &t) {
         const model::lijst5 &s = t.r.schakeling;
         const bool shown = t.r.zuded.nul > 0 && t.r.basis.fasen_is_3 && t.r.basis.acdc_is_ac && t.m2 && !motor(t) &&
                            !model::is_generator_kw(s) && !model::is_PV_kw(s);
         return !shown;
     },
     [](Stand &t) { t.r.basis.asymmetrie = 0; }},
    {Paneel::basis, "basis_geg_afgaand.stelsel", [](const Stand &t) { return !t.m1; }, [](Stand &t) { t.r.basis.stelsel = 1; }},
    {Paneel::basis, "basis_geg_afgaand.aanraak_veilig", [](const Stand &t) { return !t.m1; },
     [](Stand &t) { t.r.basis.aanraak_veilig = 2; }},
    {Paneel::basis, "schakeling_afgaand.is_eindgroep", [](const Stand &t) { return !(t.m1 && t.r.basis.aanraak_veilig == 2); },
     [](Stand &t) { t.r.schakeling.is_eindgroep = 1; }},
    {Paneel::basis, "afgaand_is_in_prim_en_sec_fo",
     [](const Stand &t) { return !(t.r.fo_zijde >= 1 && t.m2 && model::is_vsd(t.r.schakeling)); },
     [](Stand &t) { t.r.fo_zijde = 0; }},
    {Paneel::basis, "basis_geg_afgaand.keuze_kortsluitvermogen_voeding", [](const Stand &t) { return !t.m1; },
     [](Stand &t) { model::set_supply_kind(t.r.basis, model::SupplyKind::voltage_dip); }},
    {Paneel::basis, "basis_geg_afgaand.doeGeenKortsluitberekening", [](const Stand &t) { return !(t.m2 && !beperkt(t)); },
     [](Stand &t) { t.r.basis.doeGeenKortsluitberekening = false; }},
    {Paneel::basis, "basis_geg_afgaand.kortsluitingmaglangerduren",
     [](const Stand &t) { return !(t.m2 && !beperkt(t) && !t.r.basis.doeGeenKortsluitberekening); },
     [](Stand &t) { t.r.basis.kortsluitingmaglangerduren = false; }},
    {Paneel::basis, "basis_geg_afgaand.incl_terugwerking_en_nauwkeurigheidspanning",
     [](const Stand &t) { return !(t.m2 && !t.r.basis.doeGeenKortsluitberekening); },
     [](Stand &t) { t.r.basis.incl_terugwerking_en_nauwkeurigheidspanning = false; }},

    // Zuded construction.
    {Paneel::konstruktie, "zlk_afgaand.velmotype_volgnr (a row outside the table becomes 10)", typerij_buiten_tabel,
     [](Stand &t) { typerij_herstellen(t, 8981); }},
    {Paneel::konstruktie, "zlk_afgaand.afgeschermd, nul, aarde, een_aderig, is_fb (a type of the user's own decides)",
     [](const Stand &t) { return t.schrijft && t.r.zuded.velmotype_volgnr <= model::user_type_count; },
     [](Stand &t) {
         model::lijst2 &k = t.r.zuded;
         const model::velmotype &own = model::velmotypen()[k.velmotype_volgnr];
         const bool single = own.enkeladerig == 1;
         const bool differed = k.afgeschermd != own.afscherming_aanwezig || k.nul != own.nul_aanwezig ||
                               k.aarde != own.aarde_aanwezig || k.een_aderig != single || k.is_fb != own.functiebehoud;
         k.afgeschermd = own.afscherming_aanwezig;
         k.nul = own.nul_aanwezig;
         k.aarde = own.aarde_aanwezig;
         k.een_aderig = single;
         k.is_fb = own.functiebehoud;
         if (differed) {
             services::Boodschap message;
             message.kind = services::soort_info;
             message.set_texts(QStringLiteral("zuded.own_type.conductor_count_corrected"));
             model::toon_melding(model::NoticeFlag::getoond_nulaardeafscherming_andersingestelddan_uservelmo, message);
         }
     }},
    {Paneel::konstruktie, "zlk_afgaand.afgeschermd", [](const Stand &t) { return !t.m1; }, [](Stand &t) { t.r.zuded.afgeschermd = 0; }},
    {Paneel::konstruktie, "zlk_afgaand.aarde", [](const Stand &t) { return !t.m1; }, [](Stand &t) { t.r.zuded.aarde = 1; }},
    {Paneel::konstruktie, "zlk_afgaand.nul", [](const Stand &t) { return !t.m1 && motor(t); }, [](Stand &t) { t.r.zuded.nul = 1; }},
    {Paneel::konstruktie, "zlk_afgaand.een_aderig", [](const Stand &t) { return !t.m1; },
     [](Stand &t) { t.r.zuded.een_aderig = false; }},
    {Paneel::konstruktie, "zlk_afgaand.stroomvoerendeaders (single-core)", [](const Stand &t) { return t.r.zuded.een_aderig; },
     [](Stand &t) { t.r.zuded.stroomvoerendeaders = 0; }},
    {Paneel::konstruktie, "zlk_afgaand.flexibel",
     [](const Stand &t) { return !(t.m1 && !(beperkt(t) && !t.r.zuded.is_Enorm_incl_flexibel)); },
     [](Stand &t) { t.r.zuded.flexibel = 2; }},
    {Paneel::konstruktie, "zlk_afgaand.isolatie_extra",
     [](const Stand &t) { return !((t.m2 && !beperkt(t)) || (t.m1 && t.r.basis.Unet >= 2499)); },
     [](Stand &t) { t.r.zuded.isolatie_extra = false; }},
    {Paneel::konstruktie, "zlk_afgaand.is_fb", [](const Stand &t) { return !(t.m2 && !beperkt(t)); },
     [](Stand &t) { t.r.zuded.is_fb = 0; }},
    {Paneel::konstruktie, "zlk_afgaand.millikencompensatie",
     [](const Stand &t) { return !(t.m2 && milliken_aangeboden(t.r.basis, t.r.zuded, t.ps)); },
     [](Stand &t) { t.r.zuded.millikencompensatie = false; }},
    {Paneel::konstruktie, "zlk_afgaand.manteleigenschappen",
     [](const Stand &t) { return !(t.m2 && engineering::velmoheeftmantel(t.r.zuded)); },
     [](Stand &t) { t.r.zuded.manteleigenschappen = {}; }},
    {Paneel::konstruktie, "zlk_afgaand.is_awg",
     [](const Stand &t) { return !(t.r.zuded.velmotype_volgnr > model::user_type_count && t.m2 && !beperkt(t)); },
     [](Stand &t) { t.r.zuded.is_awg = 0; }},
    {Paneel::konstruktie, "zlk_afgaand.temp_core_maxbedrijfstemp", [](const Stand &t) { return !t.m2; },
     [](Stand &t) { t.r.zuded.temp_core_maxbedrijfstemp = type_temperatuur(t); }},

    // Laying.
    {Paneel::ligging, "zlk_afgaand.velmotype_volgnr (a row outside the table becomes 10)", typerij_buiten_tabel,
     [](Stand &t) { typerij_herstellen(t, 8991); }},
    {Paneel::ligging, "zlk_afgaand.dubbele_legwijze, temp_amb (superconducting)", supergeleidend,
     [](Stand &t) {
         model::lijst2 &k = t.r.zuded;
         k.dubbele_legwijze = false;
         k.temp_amb = k.legwijze == in_de_grond ? k.temp_amb_ground_velmodef : k.temp_amb_velmodef;
     }},
    {Paneel::ligging, "zlk_afgaand.dubbele_legwijze", [](const Stand &t) { return !t.m2; },
     [](Stand &t) { t.r.zuded.dubbele_legwijze = false; }},
    {Paneel::ligging, "zlk_afgaand.onderlinge_afstand", [](const Stand &t) { return !t.m1; },
     [](Stand &t) { t.r.zuded.onderlinge_afstand = 0; }},
    {Paneel::ligging, "zlk_afgaand.onderlinge_afstand (above 2 outside the ground)",
     [](const Stand &t) { return !route1_in_grond(t) && t.r.zuded.onderlinge_afstand > 2; },
     [](Stand &t) { t.r.zuded.onderlinge_afstand = 2; }},
    {Paneel::ligging, "zlk_afgaand.vertikaalgelegd",
     [](const Stand &t) {
         return !(t.m2 && (!route1_in_grond(t) || (t.r.zuded.dubbele_legwijze && route2_niet_in_grond_ligging(t)) ||
                           t.r.zuded.een_aderig));
     },
     [](Stand &t) { t.r.zuded.vertikaalgelegd = false; }},
    {Paneel::ligging, "zlk_afgaand.platvlakgelegd",
     [](const Stand &t) {
         const model::lijst2 &k = t.r.zuded;
         return !(k.een_aderig && t.m1 &&
                  (sizing::eenaderig_tabel52B12kolom5to8(k) || engineering::is_HD620(t.r.basis, k) || t.r.basis.Unet > 69999));
     },
     [](Stand &t) { t.r.zuded.platvlakgelegd = false; }},
    {Paneel::ligging, "zlk_afgaand.eenaderig_bundelsopafstand",
     [](const Stand &t) { return !(t.m1 && sizing::bundelsopafstand_visible(t.r.zuded)); },
     [](Stand &t) { t.r.zuded.eenaderig_bundelsopafstand = 0; }},
    {Paneel::ligging, "zlk_afgaand.aantalbanen_eronder, aantalbanen_ernaast", [](const Stand &t) { return !(t.m2 && !beperkt(t)); },
     [](Stand &t) { t.r.zuded.aantalbanen_eronder = t.r.zuded.aantalbanen_ernaast = 0; }},
    {Paneel::ligging, "zlk_afgaand.EX_ja", [](const Stand &t) { return !(t.m2 && !route1_in_grond(t)); },
     [](Stand &t) { t.r.zuded.EX_ja = false; }},
    {Paneel::ligging, "zlk_afgaand.eris_altijdwind, eris_zon, eris_laagstof",
     [](const Stand &t) { return !(t.m1 && !route1_in_grond(t) && !beperkt(t)); },
     [](Stand &t) { t.r.zuded.eris_altijdwind = t.r.zuded.eris_zon = t.r.zuded.eris_laagstof = 0; }},
    {Paneel::ligging, "zlk_afgaand.manteleigenschappen.mantelkleur",
     [](const Stand &t) { return !(t.m2 && !route1_in_grond(t) && !beperkt(t)); },
     [](Stand &t) { t.r.zuded.manteleigenschappen.mantelkleur = 0; }},
    {Paneel::ligging, "zlk_afgaand.corrigerenvoorhogebedrijfstemp",
     [](const Stand &t) { return !(t.m2 && route1_in_grond(t) && !beperkt(t)); },
     [](Stand &t) { t.r.zuded.corrigerenvoorhogebedrijfstemp = false; }},
    {Paneel::ligging, "zlk_afgaand.meerderebuizenindegrond",
     [](const Stand &t) { return !(t.m2 && route1_in_grond(t) && !beperkt(t)); },
     [](Stand &t) { t.r.zuded.meerderebuizenindegrond = false; }},
    {Paneel::ligging, "zlk_afgaand.grondvelmo_is_in_buis", [](const Stand &t) { return !(route1_in_grond(t) && t.m1); },
     [](Stand &t) { t.r.zuded.grondvelmo_is_in_buis = false; }},

    // Zuded parameters.
    {Paneel::parameters, "zlk_afgaand.velmotype_volgnr (a row outside the table becomes 10)", typerij_buiten_tabel,
     [](Stand &t) { typerij_herstellen(t, 8992); }},
    {Paneel::parameters, "zlk_afgaand.stroomvoerendeaders",
     [](const Stand &t) { return !(t.m2 && !t.r.zuded.een_aderig && !supergeleidend(t)); },
     [](Stand &t) { t.r.zuded.stroomvoerendeaders = 0; }},
    {Paneel::parameters, "zlk_afgaand.harmonischen",
     [](const Stand &t) { return !(t.m1 && (t.r.zuded.nul > 0 || !beperkt(t))) && !model::is_vsd(t.r.schakeling); },
     [](Stand &t) { t.r.zuded.harmonischen = 0; }},
    // Never offered in the window.
    {Paneel::parameters, "zlk_afgaand.aarde_buitenlangs_velmo", [](const Stand &) { return true; },
     [](Stand &t) { t.r.zuded.aarde_buitenlangs_velmo = 0; }},
    {Paneel::parameters, "zlk_afgaand.spanningsverlies_bij_stroom_iz", [](const Stand &) { return true; },
     [](Stand &t) { t.r.zuded.spanningsverlies_bij_stroom_iz = false; }},
    {Paneel::parameters, "zlk_afgaand.doorsnedemax_gekozen", [](const Stand &t) { return !t.m2; },
     [](Stand &t) { t.r.zuded.doorsnedemax_gekozen = t.r.zuded.doorsnedemax_gekozen_default; }},
    // Every load of this window is a power circuit: not shown, the smallest size IEC allows for
    // it; shown, the user's choice, but never below that.
    {Paneel::parameters, "zlk_afgaand.doorsnedemin_gekozen", [](const Stand &) { return true; },
     [](Stand &t) {
         model::lijst2 &k = t.r.zuded;
         const int minimum = model::doorsnedenr_van_mm2(model::kleinste_doorsnede_mm2(engineering::is_aluminium(k), false), k);
         if (minimum >= 1 && (!t.m2 || k.doorsnedemin_gekozen < minimum))
             k.doorsnedemin_gekozen = minimum;
     }},
    {Paneel::parameters, "zlk_afgaand.doeGeen_dumax_motor_start", [](const Stand &t) { return !(t.m2 && motor(t)); },
     [](Stand &t) { t.r.zuded.doeGeen_dumax_motor_start = false; }},
    {Paneel::parameters, "zlk_afgaand.korterelevensduur",
     [](const Stand &t) { return !(t.m2 && !beperkt(t) && t.r.zuded.temp_core_maxbedrijfstemp == type_temperatuur(t)); },
     [](Stand &t) { t.r.zuded.korterelevensduur = 0; }},
    {Paneel::parameters, "zlk_afgaand.kontinuebelasting_enmaximaal", [](const Stand &t) { return !(t.m2 && !beperkt(t)); },
     [](Stand &t) { t.r.zuded.kontinuebelasting_enmaximaal = 0; }},
    {Paneel::parameters, "zlk_afgaand.naast_elkaar_ivmparallmeetellen (its default)",
     [](const Stand &t) { return !(t.m1 && !beperkt(t)); },
     [](Stand &t) { model::naast_elkaar_ivmparallmeetellen_instellenopdefault(t.r.zuded); }},
    {Paneel::parameters, "zlk_afgaand.grond_intermittend_keuze",
     [](const Stand &t) {
         const bool in_grond = !(!route1_in_grond(t) && route2_niet_in_grond(t));
         return !(in_grond && t.m2 && !beperkt(t));
     },
     [](Stand &t) { t.r.zuded.grond_intermittend_keuze = 0; }},
    {Paneel::parameters, "zlk_afgaand.isboegschroef", [](const Stand &t) { return !(t.m2 && !beperkt(t)); },
     [](Stand &t) { t.r.zuded.isboegschroef = false; }},
    {Paneel::parameters, "zlk_afgaand.schip_intermittend",
     [](const Stand &t) {
         const model::lijst2 &k = t.r.zuded;
         const bool in_grond = !(!route1_in_grond(t) && route2_niet_in_grond(t));
         return !(!in_grond && t.m2 && !beperkt(t) && k.legwijze != 2 && !(k.dubbele_legwijze && t.r.zuded_r2.legwijze == 2));
     },
     [](Stand &t) { t.r.zuded.schip_intermittend = false; }},
    {Paneel::parameters, "zlk_afgaand.correctieRth_bij_lagetemp",
     [](const Stand &t) { return !(!route1_in_grond(t) && route2_niet_in_grond(t) && t.m2 && !beperkt(t)); },
     [](Stand &t) { t.r.zuded.correctieRth_bij_lagetemp = false; }},
    {Paneel::parameters, "zlk_afgaand.parallel_plus", [](const Stand &t) { return !t.m1; },
     [](Stand &t) { t.r.zuded.parallel_plus = 0; }},

    // The zuded's own protection device. A type row outside the table is reported and nothing
    // else of the panel is set.
    {Paneel::beveiliging, "schakeling_afgaand.veiligheidtype_volgnr (a row outside the table)",
     apparaat_buiten_tabel, [](Stand &t) { apparaat_herstellen(t, 66365); }, true},
    {Paneel::beveiliging, "schakeling_afgaand.fuse_plus", [](const Stand &t) { return !(t.m1 && geen_schakelaar(t)); },
     [](Stand &t) { t.r.schakeling.fuse_plus = 0; }},
    {Paneel::beveiliging, "schakeling_afgaand.fuse_parallel_ingesteld_door_gebruiker",
     [](const Stand &t) { return !kast_paneel_getoond(t); },
     [](Stand &t) { t.r.schakeling.fuse_parallel_ingesteld_door_gebruiker = 1; }},
    {Paneel::beveiliging, "schakeling_afgaand.th_bev", [](const Stand &t) { return !((t.m1 || motor(t)) && geen_schakelaar(t)); },
     [](Stand &t) {
         t.r.schakeling.th_bev =
             model::automaat_is_therm_instelbaar(1, 578867, QStringLiteral("velmou1"), 0, t.r.schakeling, true) ? 1 : 0;
     }},
    {Paneel::beveiliging, "schakeling_afgaand.filiatie (no short-circuit calculation)",
     [](const Stand &t) { return t.r.basis.doeGeenKortsluitberekening; }, [](Stand &t) { t.r.schakeling.filiatie = 0; }},
    {Paneel::beveiliging, "schakeling_afgaand.limiterend", [](const Stand &t) { return !kast_paneel_getoond(t); },
     [](Stand &t) { t.r.schakeling.limiterend = 0; }},
    {Paneel::beveiliging, "schakeling_afgaand.parallel_gezamenlijk_beveiligd",
     [](const Stand &t) {
         const model::lijst1 &b = t.r.basis;
         return !(kast_paneel_getoond(t) &&
                  (b.nom_stroom > 200 || t.r.zuded.parallel > 1 || t.r.zuded.doorsnedemin_gekozen > 18));
     },
     [](Stand &t) { t.r.schakeling.parallel_gezamenlijk_beveiligd = false; }},
    {Paneel::beveiliging, "schakeling_afgaand.automaten_tegen_elkaar", [](const Stand &t) { return !kast_paneel_getoond(t); },
     [](Stand &t) { t.r.schakeling.automaten_tegen_elkaar = false; }},
    {Paneel::beveiliging, "schakeling_afgaand.berekenenopbasisIbipvI2", [](const Stand &t) { return !(t.m1 || motor(t)); },
     [](Stand &t) { t.r.schakeling.berekenenopbasisIbipvI2 = false; }},
    {Paneel::beveiliging, "schakeling_afgaand.kleinerezekeringtoegestaan",
     [](const Stand &t) {
         return !(t.m2 && model::is_zekering_uitgebreid(t.r.schakeling) && t.r.basis.Unet >= 2500 && !motor(t));
     },
     [](Stand &t) { t.r.schakeling.kleinerezekeringtoegestaan = false; }},
    {Paneel::beveiliging, "schakeling_afgaand.filiatie", [](const Stand &t) { return !(t.m2 && t.r.voorbev.selektiviteit > 0); },
     [](Stand &t) { t.r.schakeling.filiatie = 0; }},
    {Paneel::beveiliging, "schakeling_afgaand.prcnt80_is_nvt", [](const Stand &t) { return !kast_paneel_getoond(t); },
     [](Stand &t) { t.r.schakeling.prcnt80_is_nvt = 1; }},
    {Paneel::beveiliging, "schakeling_afgaand.fuse_in_serie", [](const Stand &t) { return !kast_paneel_getoond(t); },
     [](Stand &t) { t.r.schakeling.fuse_in_serie = false; }},
    {Paneel::beveiliging, "schakeling_afgaand.automaat_is_DC_geschikt (the device's own)", [](const Stand &) { return true; },
     [](Stand &t) { model::check_DCgeschikt_als_automaat_is_DCgeschikt(t.r.basis, t.r.schakeling); }},
    {Paneel::beveiliging, "schakeling_afgaand.automaat_is_DC_geschikt, automaat_is_n50Hz_geschikt",
     [](const Stand &t) { return !t.m2; },
     [](Stand &t) {
         t.r.schakeling.automaat_is_DC_geschikt = false;
         t.r.schakeling.automaat_is_n50Hz_geschikt = false;
     }},
    {Paneel::beveiliging, "schakeling_afgaand.temp_panel", [](const Stand &t) { return !kast_paneel_getoond(t); },
     [](Stand &t) { t.r.schakeling.temp_panel = 99; }},

    // The upstream device.
    {Paneel::voorbeveiliging, "schakeling_afgaand.veiligheidtype_volgnr (a row outside the table)", apparaat_buiten_tabel,
     [](Stand &t) { apparaat_herstellen(t, 33365); }},
    {Paneel::voorbeveiliging, "schakeling_voorbev.selektiviteit",
     [](const Stand &t) { return !(t.m2 && !t.r.basis.doeGeenKortsluitberekening) && !na_omvormer(t); },
     [](Stand &t) { t.r.voorbev.selektiviteit = 0; }},
    {Paneel::voorbeveiliging, "schakeling_voorbev.selektiviteit (a fuse has no delayed stages)",
     [](const Stand &t) { return model::is_zekering(t.r.voorbev) && t.r.voorbev.selektiviteit >= 3 && t.r.voorbev.selektiviteit <= 5; },
     [](Stand &t) { t.r.voorbev.selektiviteit = 2; }},
    {Paneel::voorbeveiliging, "voorbev_meetellen_in_kortsluitlengte_afgaand",
     [](const Stand &t) { return !(t.r.voorbev.selektiviteit != 0 && t.m2); }, [](Stand &t) { t.r.voorbev_meetellen = false; }},

    // What lies between the supply and the zuded: offered at level 2 only.
    {Paneel::voeding, "schakeling_afgaand.stepup", [](const Stand &t) { return !t.m2; },
     [](Stand &t) { engineering::do_clear_stepup(false, t.r.schakeling); }},
    {Paneel::voeding, "schakeling_afgaand.ups", [](const Stand &t) { return !t.m2; },
     [](Stand &t) { engineering::do_clear_ups(t.r.schakeling); }},
    {Paneel::voeding, "schakeling_afgaand.extravelmo",
     [](const Stand &t) { return !t.m2 || t.r.basis.doeGeenKortsluitberekening; },
     [](Stand &t) { engineering::do_clear_extravelmo(t.r.schakeling); }},
    {Paneel::voeding, "schakeling_afgaand.extravelmo[].doorsnedenr (outside the size table becomes 1)",
     [](const Stand &t) {
         for (int i = 1; i <= 3; ++i)
             if (t.r.schakeling.extravelmo[i].doorsnedenr < 1 || t.r.schakeling.extravelmo[i].doorsnedenr > 31)
                 return true;
         return false;
     },
     [](Stand &t) {
         for (int i = 1; i <= 3; ++i)
             if (t.r.schakeling.extravelmo[i].doorsnedenr < 1 || t.r.schakeling.extravelmo[i].doorsnedenr > 31)
                 t.r.schakeling.extravelmo[i].doorsnedenr = 1;
     }},
};

} // namespace

AfgaandInvoer AfgaandInvoer::van(model::DataModel &m, model::ProgramState &ps)
{
    return {m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2, m.schakeling_afgaand, m.schakeling_afgaand_r2,
            m.schakeling_voorbev, m.afgaand_is_in_prim_en_sec_fo, ps.voorbev_meetellen_in_kortsluitlengte_afgaand};
}

AfgaandInvoerKopie AfgaandInvoerKopie::van(const model::DataModel &m, const model::ProgramState &ps)
{
    return {m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2, m.schakeling_afgaand, m.schakeling_afgaand_r2,
            m.schakeling_voorbev, m.afgaand_is_in_prim_en_sec_fo, ps.voorbev_meetellen_in_kortsluitlengte_afgaand};
}

AfgaandInvoer AfgaandInvoerKopie::invoer()
{
    return {basis, zuded, zuded_r2, schakeling, schakeling_r2, voorbev, fo_zijde, voorbev_meetellen};
}

std::span<const VerborgenInvoerRegel> verborgen_invoer_regels() { return regels; }

bool milliken_aangeboden(const model::lijst1 &basis, const model::lijst2 &zuded, const model::ProgramState &ps)
{
    const int milliken_size = model::doorsnedenr_voor_milliken(zuded.is_awg);
    return (basis.acdc_is_ac && basis.freq > ps.bovengrens_5060Hz)
           || (milliken_size > 0 && zuded.doorsnedemax_gekozen >= milliken_size);
}

void pas_verborgen_invoer_toe(AfgaandInvoer r, const model::ProgramState &ps, VerborgenInvoerBereik bereik, bool schrijft)
{
    const int niveau = ps.advanced_version_advancedmode;
    Stand stand{r, ps, niveau, niveau >= 1, niveau >= 2, schrijft};
    // A list row keeps every input the list sized it with; only a type row outside its table is
    // put right.
    const bool lijstregel = model::fed_by_list_board(r.basis);
    bool paneel_klaar = false;
    Paneel huidig = Paneel::basis;
    for (const VerborgenInvoerRegel &regel : regels) {
        if (regel.paneel < bereik.vanaf || regel.paneel > bereik.tot)
            continue;
        if (lijstregel && regel.geldt != typerij_buiten_tabel && regel.geldt != apparaat_buiten_tabel)
            continue;
        if (regel.paneel != huidig) {
            huidig = regel.paneel;
            paneel_klaar = false;
        }
        if (paneel_klaar || !regel.geldt(stand))
            continue;
        regel.zet(stand);
        paneel_klaar = regel.einde_paneel;
    }
}

void pas_verborgen_invoer_toe()
{
    model::DataModel &m = model::data_model();
    model::ProgramState &ps = model::program_state();
    // With a second route, route 1's construction holds for route 2 (which keeps its laying).
    model::kopieer_zlk_naar_zlk_r2(m.zlk_afgaand, m.zlk_afgaand_r2);
    pas_verborgen_invoer_toe(AfgaandInvoer::van(m, ps), ps, {}, true);
}

void pas_verborgen_invoer_toe(Paneel paneel)
{
    model::ProgramState &ps = model::program_state();
    pas_verborgen_invoer_toe(AfgaandInvoer::van(model::data_model(), ps), ps, {paneel, paneel}, true);
}

void pas_verborgen_invoer_van_eerste_start_toe()
{
    model::ProgramState &ps = model::program_state();
    const int niveau = ps.advanced_version_advancedmode;
    ps.advanced_version_advancedmode = 0;
    pas_verborgen_invoer_toe();
    ps.advanced_version_advancedmode = niveau;
}

AfgaandInvoerKopie getoonde_invoer(Paneel tot)
{
    const model::DataModel &m = model::data_model();
    const model::ProgramState &ps = model::program_state();
    AfgaandInvoerKopie kopie = AfgaandInvoerKopie::van(m, ps);
    model::kopieer_zlk_naar_zlk_r2(kopie.zuded, kopie.zuded_r2);
    pas_verborgen_invoer_toe(kopie.invoer(), ps, {Paneel::basis, tot}, false);
    return kopie;
}

} // namespace velmo::zuded
