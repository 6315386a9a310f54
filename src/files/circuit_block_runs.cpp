// The runs of one circuit block and of the trunk entries in the project file.

#include "files/layout_runs.h"

#include "files/line_forms.h"
#include "model/data_model.h"
#include "model/record_fields.h"
#include "model/supply_choice.h"

#include <string>

namespace velmo::files::layout {

namespace {

// The neighbouring-zuded wizard's 23 rows of five lines.
Lines wizard_rows()
{
    Lines lines;
    for (int i = 1; i <= 23; ++i) {
        const std::string n = element_suffix(i);
        lines += parse_lines(("I:belasting" + n + " I:gelijktijdig" + n + " I:lengte" + n + " I:dikte" + n +
                              " B:ernaastcorrectberekend" + n).c_str(),
                             "wizard_naast_elkaar.");
    }
    return lines;
}

// A list row handed to the single zuded is written as a supply given in kA, the board's strength
// on the lines after it: a release that knows the kinds 0 to 5 only opens the file and calculates
// the row on its board. The project's reserve area gives the kind back (`make_reserve_run`), and a
// parameter set of such a row is a zuded fed at its board's strength.
QString supply_kind_line(const void* element)
{
    const std::int32_t kind = *static_cast<const std::int32_t*>(element);
    return integer_line(kind == std::int32_t(model::SupplyKind::list_board) ? std::int32_t(model::SupplyKind::currents_in_kA)
                                                                            : kind);
}

}  // namespace

LineRun make_energy_run()
{
    Lines l{marker_line("------------- energy parameters -------------")};
    l += parse_lines(
        "T:tag_nr T:kast_naam R:RX B:RX_is_standaard I:Unet R:kW I:L123 B:motor_is_uit_standaard_reeks "
        "B:motor_heeft_standaard_cos I:derating R:nom_stroom I:freq B:fasen_is_3 B:acdc_is_ac R:bedrijfs_uren "
        "R:bedrijfs_uren_jaren R:werkelijke_werktuig_belasting B:eco_isopCO2 "
        "B:driefase_velmo_gebruikt_voor_1fasenul_permast B:driefase_velmo_gebruikt_voor_1fasefase_permast "
        "B:driefase_velmo_gebruikt_voor_2fasenul_permast B:driefase_velmo_gebruikt_voor_2fasefase_permast "
        "B:eenfase_velmo_gebruikt_voor_1fasenul_permast I:IE I:motorrendement_plus R:cosphi I:rpm R:aanlooptijd "
        "R:aanloopstroom I:stelsel I:aanraak_veilig I:lichaamsvochtigheid B:TT_IT_vreemde_delengeaard B:medisch "
        "R:generatorXd B:generatorXd_door_programma_berekend B:doeGeenKortsluitberekening "
        "B:doetnietmeeinselectiviteitnaarboven B:incl_terugwerking_en_nauwkeurigheidspanning "
        "B:kortsluitingmaglangerduren I:kortsluitingmaglangerduren_tijd I:keuze_kortsluitvermogen_voeding "
        "R:kortsluitvermogen_voeding_max R:kortsluitvermogen_voeding_min R:kortsluitvermogen_voeding_max_onbegrensd "
        "R:kortsluitvermogen_voeding_min_onbegrensd R:kortsluit_spanningsdaling_voeding R:aanloop_sp_daling_in_MCC "
        "I:zonnepaneelomv.PVkeuze R:zonnepaneelomv.rendementomvormer R:zonnepaneelomv.werkelijkeopbrengst "
        "R:zonnepaneelomv.K_factor_ivm_Unet I:zonnepaneelomv.strangen_aantal B:zonnepaneelomv.PV_geg_afdrukken "
        "I:asymmetrie");
    line_of(l, "keuze_kortsluitvermogen_voeding").steps.text_of = supply_kind_line;
    l += reserve_region(40, parse_lines("B:driefase_velmo_gebruikt_voor_3fase_permast "
                                        "B:driefase_velmo_gebruikt_voor_1of2fase_permast R:zonnepaneelomv.Isc "
                                        "R:generator_lambda B:generator_bekrachtigingssteun B:generator_bekrachtiging_opgegeven "
                                        "R:generator_xd_sat B:generator_netparallel B:generator_in_kleinste_set "
                                        "R:motorrendement_typeplaat"));
    return {"energy parameters", l, &record_type<model::lijst1>};
}

LineRun make_route1_run()
{
    Lines l{marker_line("------------- zuded route 1 -------------")};
    l += parse_lines(
        "I:velmotype_serienr T:DoPnr R:lengte I:doorsnedenr I:doorsnedemax_gekozen I:doorsnedemin_gekozen "
        "I:parallel I:parallel_plus R:aardverspreidingsweerstand R:dumax R:dumax_motor_start "
        "B:doeGeen_dumax_motor_start B:spanningsverlies_bij_stroom_iz I:temp_amb I:temp_core_maxbedrijfstemp "
        "I:korterelevensduur I:kontinuebelasting_enmaximaal I:naast_elkaar I:naast_elkaar_ivmparallmeetellen "
        "B:naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren I:stroomvoerendeaders B:vertikaalgelegd "
        "B:platvlakgelegd I:eenaderig_bundelsopafstand I:aantalbanen_eronder I:aantalbanen_ernaast "
        "I:aantalbanen_eronder_afstandmeerminder I:aantalbanen_ernaast_afstandmeerminder "
        "I:aantalbanen_ernaastonder_welgeenluchtstroom I:onderlinge_afstand R:grondweerstand_d R:grondvelmodiepte "
        "I:grond_intermittend_keuze I:grond_intermittend_array[*] B:grondvelmo_is_in_buis "
        "B:corrigerenvoorhogebedrijfstemp B:meerderebuizenindegrond I:legwijze I:configuratie "
        "T:dubbele_legwijze_omschr B:legwijze_is_inde_zee B:dubbele_legwijze B:isboegschroef R:isboegschroef_tijd "
        "B:schip_intermittend I:schip_intermittend_tp I:schip_intermittend_ts I:nul I:nulvastedoorsnedenr I:aarde "
        "I:aardevastedoorsnedenr I:aarde_buitenlangs_velmo I:afgeschermd I:afgeschermdvastedoorsnedenr "
        "T:afgeschermdvastedoorsnedemateriaal I:flexibel I:gearmeerd B:MS_afgeschermd_nietcrossbonding "
        "R:kontaktweerstand R:extraAardedraadweerstand_R R:extraAardedraadweerstand_X B:een_aderig I:is_awg "
        "I:harmonischen I:is_fb B:fb_spanningsverlieshandhaventijdensbrand I:fb_deel B:isolatie_extra 0 I:vertind "
        "B:millikencompensatie R:millikencompensatie_Ks I:manteleigenschappen.manteluitvoering "
        "I:manteleigenschappen.mantelkleur I:manteleigenschappen.mantelgeribbeldoppervlak B:EX_ja I:EX_Tnr "
        "I:eris_altijdwind B:correctieRth_bij_lagetemp");
    l += parse_lines("I:gebruikers I:bouwkundig I:bezetting I:brandgevaar I:aantalvelmos I:vluchtweg B:printen I:land "
                     "I:bron I:Bouwklasse I:Sonderbauten I:Weitere_Zuordnung I:Gebruiksfunctie I:Grenswaarden "
                     "I:Vrijgesteld I:is_vast_ingesteld T:ingestelde_klasse",
                     "brandklassen.");
    l += parse_lines("B:erisUVstraling B:eristrilling B:verkeerdevochtigheid B:eriscoating B:afdrukken", "ageing.");
    l += parse_lines("I:transportafstand B:ismetmantel B:afdrukken I:kernrecyclebaar I:isolatierecyclebaar "
                     "I:afschermingrecyclebaar I:mantelrecyclebaar B:ishergebruik",
                     "LCA_CO2.");
    l += parse_lines("B:supergeleidend.is_supergeleidend R:supergeleidend.faktor_load "
                     "R:supergeleidend.faktor_impedantie");
    l += parse_lines("R:diepte_funicu_capillair R:diepte_grondwater R:diepte_velmos I:regenval I:grondsoort_pendulair "
                     "I:grondsoort_funicu_capillair I:grondsoort_grondwater I:grondsoort_backfill B:eris_backfill "
                     "B:printen",
                     "grondwaterwizard.");
    l += parse_lines("I:aantal_keuzen I:aantal_ingevoerd", "wizard_naast_elkaar.");
    l += wizard_rows();
    l += parse_lines("B:mantelsgeleidenwarmtegoed B:eenaderiggeenmantels I:meerderelagennietgebundeld "
                     "I:berekend_aantal B:printen",
                     "wizard_naast_elkaar.");
    l += parse_lines("I:uv I:water I:indegrond I:chemisch T:chemischestoffen I:mechbelasting I:trilling I:dieren "
                     "I:buigstraal T:materiaalarmering T:materiaalmantel B:is_tbv_motor B:is_tbv_instrument "
                     "I:brandduur L:kleur3fasen L:kleur1fase L:kleurnul L:kleuraarde L:kleurschakel L:kleurmantel "
                     "T:leverdatum T:leveradres T:nadereinfo1 T:nadereinfo2",
                     "aanvraagformulier.");
    l += parse_lines("B:is_IEC60364 B:is_NEN1010 B:is_AREI B:is_BS7671 B:is_VDE0100 B:is_NEC B:is_Enorm_is_verlichting "
                     "B:is_Enorm_incl_flexibel B:is_NFC15100 I:overdimensionering B:gebeugeld");
    // The Dutch fire class's halogen-free answer has no line of its own: an older file's "0"
    // there is no halogen-free zuded.
    l += reserve_region(40, parse_lines("R:eris_altijdwind_faktor I:eris_zon R:eris_zon_faktor I:eris_laagstof "
                                        "R:eris_laagstof_faktor B:is_OVE8101 B:brandklassen.halogeenvrij"));
    return {"zuded route 1", l, &record_type<model::lijst2>};
}

LineRun make_route2_run()
{
    Lines l{marker_line("------------- zuded route 2 -------------")};
    l += parse_lines("R:lengte I:legwijze I:configuratie T:dubbele_legwijze_omschr B:legwijze_is_inde_zee "
                     "I:naast_elkaar I:onderlinge_afstand R:grondweerstand_d I:temp_amb B:grondvelmo_is_in_buis "
                     "R:grondvelmodiepte B:meerderebuizenindegrond B:gebeugeld I:eenaderig_bundelsopafstand "
                     "I:eris_altijdwind B:platvlakgelegd I:aantalbanen_eronder I:aantalbanen_ernaast "
                     "I:aantalbanen_eronder_afstandmeerminder I:aantalbanen_ernaast_afstandmeerminder "
                     "I:aantalbanen_ernaastonder_welgeenluchtstroom I:wizard_naast_elkaar.aantal_keuzen "
                     "I:wizard_naast_elkaar.aantal_ingevoerd");
    l += wizard_rows();
    l += parse_lines("B:mantelsgeleidenwarmtegoed B:eenaderiggeenmantels I:meerderelagennietgebundeld "
                     "I:berekend_aantal B:printen",
                     "wizard_naast_elkaar.");
    l += reserve_region(40, parse_lines("R:eris_altijdwind_faktor I:eris_zon R:eris_zon_faktor I:eris_laagstof "
                                        "R:eris_laagstof_faktor"));
    return {"zuded route 2", l, &record_type<model::lijst2>};
}

// The device fields shared by the device and the series device; the series device has no

namespace {

// The device fields shared by the device and the series device; the series device has no
// `filiatie`.
Lines device_lines(bool with_filiatie)
{
    return parse_lines(
        with_filiatie
            ? "I:circuit R:zekering I:veiligheidtype_serienr B:fuse_in_serie I:fuse_plus "
              "I:fuse_parallel_ingesteld_door_gebruiker I:automaat_tolerantie_thermisch R:magnetische_instelling "
              "I:instantaneous I:automaat_tolerantie_instantaneous R:instantaneous_instelling "
              "I:automaat_tolerantie_magnetisch I:th_bev R:dt_t4 R:dt_t3 R:dt_t2 R:dt_t1 R:dt_i4 R:dt_i2 R:dt_i1 "
              "R:automaat_marge_electrtrip_release T:note1 T:note2 T:note3 R:inverse_k_waarde I:inversetimetype "
              "R:Tr_timeshift I:Tripclass B:aardlek I:selektiviteit I:filiatie B:parallel_gezamenlijk_beveiligd "
              "I:limiterend R:limiterend_instelling R:prcnt80_is_nvt B:InN50prcnt B:automaat_is_DC_geschikt "
              "B:automaat_is_n50Hz_geschikt R:userinstelling_correctie_automaat_DC_voor_therm "
              "R:userinstelling_correctie_automaat_DC_voor_magn R:userinstelling_correctie_automaat_n50Hz_voor_therm "
              "R:userinstelling_correctie_automaat_n50Hz_voor_magn B:magnvertraagd R:tijd_magn_vanaf "
              "R:tijd_thermisch_vanaf 0 R:tijd_grafischweergeven_automaat_vanaf "
              "R:tijd_grafischweergeven_zekering_vanaf R:tijd_selectiviteitstroomdoorlaat_zekering I:temp_panel "
              "I:temp_panel_gecompenseerd B:automaten_tegen_elkaar B:automaten_extendedrange I:is_eindgroep "
              "R:afwijkende_max_kortsluittijd_doorgebruikeringesteld B:berekenenopbasisIbipvI2"
            : "I:circuit R:zekering I:veiligheidtype_serienr B:fuse_in_serie I:fuse_plus "
              "I:fuse_parallel_ingesteld_door_gebruiker I:automaat_tolerantie_thermisch R:magnetische_instelling "
              "I:instantaneous I:automaat_tolerantie_instantaneous R:instantaneous_instelling "
              "I:automaat_tolerantie_magnetisch I:th_bev R:dt_t4 R:dt_t3 R:dt_t2 R:dt_t1 R:dt_i4 R:dt_i2 R:dt_i1 "
              "R:automaat_marge_electrtrip_release T:note1 T:note2 T:note3 R:inverse_k_waarde I:inversetimetype "
              "R:Tr_timeshift I:Tripclass B:aardlek I:selektiviteit B:parallel_gezamenlijk_beveiligd "
              "I:limiterend R:limiterend_instelling R:prcnt80_is_nvt B:InN50prcnt B:automaat_is_DC_geschikt "
              "B:automaat_is_n50Hz_geschikt R:userinstelling_correctie_automaat_DC_voor_therm "
              "R:userinstelling_correctie_automaat_DC_voor_magn R:userinstelling_correctie_automaat_n50Hz_voor_therm "
              "R:userinstelling_correctie_automaat_n50Hz_voor_magn B:magnvertraagd R:tijd_magn_vanaf "
              "R:tijd_thermisch_vanaf 0 R:tijd_grafischweergeven_automaat_vanaf "
              "R:tijd_grafischweergeven_zekering_vanaf R:tijd_selectiviteitstroomdoorlaat_zekering I:temp_panel "
              "I:temp_panel_gecompenseerd B:automaten_tegen_elkaar B:automaten_extendedrange I:is_eindgroep "
              "R:afwijkende_max_kortsluittijd_doorgebruikeringesteld B:berekenenopbasisIbipvI2");
}

}  // namespace

LineRun make_circuitry_run()
{
    Lines l{marker_line("------------- circuitry -------------")};
    l += device_lines(true);
    l += parse_lines("R:kVA R:overzet B:bevlgng_is_prim_op_stepup B:voedingsvelmo_is_prim_op_stepup "
                     "B:UPS_is_prim_op_stepup B:keuze_RX_berekenen_uitUK I:type_stepuptrafo R:R_stepup R:X_stepup "
                     "R:uk R:kortsluitverlies B:keuze_RX_opgegeven",
                     "stepup.");
    l += parse_lines("I:UPS.soort I:UPS.Inom R:UPS.Ik R:freqomv.fo_kortsl_begrenzing R:freqomv.fo_arbeidsfactor "
                     "I:freqomv.fo_ingangsharmonischen I:freqomv.fo_uitgangsharmonischen "
                     "B:freqomv.fo_ingangsfilteraanwezig B:freqomv.fo_ingangsactieffilteraanwezig "
                     "B:freqomv.fo_ingang12diodes B:freqomv.fo_uitgangsfilteraanwezig");
    for (int k = 1; k <= 3; ++k)
        l += parse_lines("I:lengte I:doorsnedenr I:parallel I:nul I:nulvastedoorsnedenr I:afscherming "
                         "I:afgeschermdvastedoorsnedenr I:flexibel R:adertemp B:cu_ipv_al T:naam",
                         "extravelmo[" + std::to_string(k) + "].");
    l += reserve_region(40, parse_lines("R:softst.ss_aanloopstroom R:freqomv.fo_aanloopstroom I:stepup.schakelgroep "
                                        "R:stepup.Z0_stepup B:is_eindgroep_opgegeven"));
    return {"circuitry", l, &record_type<model::lijst5>};
}

LineRun make_series_device_run()
{
    Lines l = device_lines(false);
    l += reserve_region(40, {});
    return {"circuitry in series, device", l, &record_type<model::lijst5>};
}

LineRun make_trunk_entry_run()
{
    Lines l = parse_lines(
        "R:werkelijkebelasting R:gelijktijdigheid PR:main_kw PR:main_stroom PR:main_lengte PR:sub_kw "
        "PB:sub_restartL123 R:sub_cos_ingestelde_waarde PI:sub_circuit PR:sub_stroom PR:sub_zekering "
        "PI:sub_fuse_plus PR:sub_lengte P0T:sub_omschr PI:sub_stamvelmonr_aftakking R:main_zekering "
        "PI:main_doorsnedenr[1] PI:sub_doorsnedenr PI:main_parallel[1] PI:sub_parallel I:mag_kleiner_aantal "
        "B:mag_kleiner_check B:met_ondersteunende_aarde I:fase_nul_spanning B:grootsteplus1 I:ring "
        "I:nummerfirstpole B:subs_met_beveiliging B:subs_met_beveiliging_is_wijzigbaar");
    return {"trunk", l, &record_type<model::lijst41>};
}

// A DC trunk with branches: its inputs, its results and the ring's closing segment (point 56,
// which a trunk of fewer branches has beyond its points).
LineRun make_dc_trunk_entry_run()
{
    Lines l = parse_lines(
        "R:werkelijkebelasting R:gelijktijdigheid PR:main_kw PR:main_stroom PR:main_lengte PR:sub_kw PI:sub_circuit "
        "PR:sub_stroom PR:sub_zekering PI:sub_fuse_plus PR:sub_lengte P0T:sub_omschr PI:sub_stamvelmonr_aftakking "
        "R:main_zekering PI:main_doorsnedenr[1] PI:sub_doorsnedenr PI:main_parallel[1] PI:sub_parallel "
        "B:grootsteplus1 B:subsallestegelijkin I:fase_nul_spanning I:ring I:nummerfirstpole B:subs_met_beveiliging "
        "B:subs_met_beveiliging_is_wijzigbaar R:main_lengte[56] I:main_doorsnedenr[1][56] I:main_parallel[1][56] "
        "T:sub_omschr[56]");
    return {"DC trunk", l, &record_type<model::lijst21>};
}

}  // namespace velmo::files::layout
