// The runs of the project file that hold program-wide values.

#include "files/layout_runs.h"

#include "files/line_forms.h"
#include "model/data_model.h"
#include "model/record_fields.h"
#include "model/supply_choice.h"

#include <string>

namespace velmo::files::layout {

LineRun make_header_run()
{
    return {"header",
            parse_lines("Iv:versie_nummer Tv:versie_string Tg:company Ig:taal_van_de_file Iv:taal_van_de_printer "
                        "Iv:land Tm:printinfo.omschrijving Tm:printinfo.projektnaam Tm:printinfo.projektnummer "
                        "Tm:printinfo.engineer Tm:printinfo.checked_by Tm:printinfo.datum "
                        "Bm:printinfo.print_toelichting1 Bg:usertypen_gebruikt")};
}

LineRun make_transformer_run()
{
    Lines l = parse_lines("Im:netvermogen_mva_max Im:netvermogen_mva_min Bm:far_from Im:doorsnedenr_HS_velmo "
                          "Rm:MVA_external",
                          "rail.");
    l.push_back({LineForm::Fixed, "", "0.0"});
    l += parse_lines(
        "Rm:kVA_trafo Bm:opgegevenVermogenipvTrafovermogen Rm:Uk_trafo Rm:Nullastverlies_trafo "
        "Rm:Kortsluitverlies_trafo Im:NGR Im:kVA_generator[1-6] Bm:Generator_is_pv[1-6] Im:k_faktor_trafo "
        "Bm:Generator_noshortcircuit Bm:GeneratorsConnectedToMS Bm:generator_is_emergency[1-6] Im:aantal_trafos "
        "Bm:trafovelmo_berekenen_per_een_trafo Bm:trafoimpedantie_door_programma_berekend Rm:trafo_R Rm:trafo_X "
        "Im:aantal_generators Rm:Uk_generator Im:type_trafo Im:trafo_plus Rm:inrushcurrent_trafo Im:max_trafo_load "
        "Im:rail_lengte Rm:cosphi_installatie Rm:verliezen_motorvelmos Rm:verliezen_tgv_hogere_harmonischen "
        "Rm:verliezen_frequentie_omvormer_zelf_en_motor Rm:verliezen_schakelkast Im:gemiddelde_load_werktuigen "
        "Im:gemiddeld_rendement_motoren Rm:ms_ring Rm:railgeleiderafstand_ivmkrachtberekening "
        "Rm:raillengte_ivmkrachtberekening",
        "rail.");
    return {"transformer module", l};
}

LineRun make_tools_run()
{
    Lines l = parse_lines("Rm:flow Rm:statische_opvoerhoogte Im:pomprendement Im:produkt_soort Rm:tank_lengte "
                          "Rm:tank_breedte Rm:inpeil Rm:uitpeil Im:leidinglengte Im:doorsnede Im:leiding_soort "
                          "Im:appendage_aantal Im:produkttemperatuur Im:sluittijd",
                          "pompas.");
    l += parse_lines("Im:motor_schakeling Rm:kw_nom Rm:kw_real Im:IE Rm:velmo_V_loss Rm:tandwielkast_rendement "
                     "Rm:werktuig_rendement Im:rpm_nom Im:rpm_real",
                     "aandrijfrendement.");
    l += parse_lines("Rm:flow Rm:diameter", "debiet.");
    l += parse_lines("Tm:omschrijving Im:lengte Im:breedte Im:hoogtevloerplafond Im:hoogtewerkvlak Im:ophangafstand "
                     "Im:gewenstelux Rm:lampvermogen Im:LichtstroomperWatt Rm:verouderingsfaktor "
                     "Rm:armatuurrendement Bm:goedereflectie Bm:slechtereflectie Im:lichtspreiding "
                     "Tm:omschrijving_armatuur",
                     "verlichting.");
    l += parse_lines("Im:ventilatievoud Im:hoogte Im:breedte Im:lengte", "verversdebiet.");
    l += parse_lines("Rg:r_MS_trafo_generator_MCC_max Ig:laatste_form_dat_aktief_was "
                     "Ig:laatste_wizard_bedrading_gekozen");
    return {"tool inputs", l};
}

LineRun make_list_supply_run() { return {"list supply zuded", parse_lines("Bg:lijst_supplyvelmo_aanwezig")}; }

LineRun make_list_settings_run()
{
    Lines l;
    for (const char* kind : {"motor", "voeding"})
        for (int i = 1; i <= 4; ++i)
            l += parse_lines(("Ig:lijst_batch_aangepassing_beveiliging" + std::string(kind) + "_index_" +
                              std::to_string(i)).c_str());
    l += parse_lines("Bd:show_info_mains_cables_in_list Bd:calculate_mainspower_of_subdistributors "
                     "Bd:afgaande_voorbev_is_trafo_beveiliging Bd:voorbev_meetellen_in_kortsluitlengte_afgaand "
                     "Bm:zlk_afgaand.brandklassen.printen Rv:elektrische_weerstand_coeff_Cu "
                     "Rv:elektrische_weerstand_coeff_Cu_tempafh Rv:elektrische_weerstand_coeff_Al "
                     "Rv:elektrische_weerstand_coeff_Al_tempafh");
    return {"list and calculation settings", l};
}

LineRun make_window_settings_run()
{
    Lines l = parse_lines(
        "Im:lijst_paneel_berekening.keuzeUittrekbaar Bm:lijst_paneel_berekening.zwenkraam "
        "Rm:basis_geg_voorbev.nom_stroom Im:afgaand_is_in_prim_en_sec_fo Rm:afgaand_is_in_prim_en_sec_fo_R "
        "Rm:afgaand_is_in_prim_en_sec_fo_Xl Rm:afgaand_is_in_prim_en_sec_fo_Xc Bd:lichtaanwezig_transformator "
        "Bd:lichtaanwezig_generatordiesel Bd:lichtaanwezig_generatorturbo Bd:UPS_mag_in_overload_tijdens_start "
        "Rd:kwh_tarief Rm:basis_geg_afgaand.bedrijfs_uren Rm:basis_geg_afgaand.werkelijke_werktuig_belasting "
        "Rm:basis_geg_afgaand.bedrijfs_uren_jaren Iv:advanced_version_advancedmode Ig:trafoform_MS_is_actief "
        "Ig:trafoform_trafo_is_actief Ig:trafoform_generator_is_actief Id:kortsluiting_is_driefasen_ipv_fasefase "
        "Id:velmo_parallel_max");
    l.push_back({LineForm::Fixed, "", "1"});
    l += parse_lines(
        "Rd:Imax_bij_magnvertraagd Id:aanloopstroom_voor_terug_werking Bv:trafomodule_verbonden_afgaand "
        "Bv:trafomodule_verbonden_stamvelmo_0 Bv:trafomodule_verbonden_netwerk Bd:berekenen_incl_prijsinformatie "
        "Bd:rekenmachine_u5_weergegeven Bd:reserve_is_code_in_singleline Bd:hierarchie_tonen_na_berekening "
        "Bd:omrekeningstool_u5_weergegeven Rd:omrekeningstool_u5_cosinus Bd:incl_werkschakelaar "
        "Bd:incl_velmovooranderezijdefo Bd:incl_voedingsvelmo_analyser Bv:GradenCF_is_C");
    l += parse_lines(
        "Rm:diepte Rm:lengte Rm:hoogte Im:kasttemp Im:schakelruimtetemp Im:buitentemp Bm:luchtdirectvanbuiten "
        "Im:aantal_computer Im:aantal_ACsupply Im:amp_ACsupply Im:ACsupply Im:aantal_DCsupply Im:amp_DCsupply "
        "Im:DCsupply Im:aantal_contactor3w Im:aantal_contactor6w Im:aantal_contactor10w Im:aantal_contactor16w "
        "Im:aantal_FO1 Im:aantal_FO2 Im:aantal_FO3 Im:aantal_FO4 Rm:kWas_FO1 Rm:kWas_FO2 Rm:kWas_FO3 Rm:kWas_FO4 "
        "Bm:signaallamp Bm:zonneinstraling Im:aantal_hulprelais Im:aantal_stuurstroomautomaten_1f "
        "Im:aantal_stuurstroomautomaten_3f Im:apartberekend Im:gelijktijdig Bm:voorkant Bm:achterkant "
        "Bm:linkerkant Bm:rechterkant Bm:bovenkant Bm:onderkant Im:materiaal Im:hoogtebovenzee Bm:interneflow "
        "Bm:externeflow Im:kleurdiepte Im:werkelijkeflow",
        "kastvent.");
    l += parse_lines("Im:kVA_benodigd Im:type_trafo Im:U_prim Im:afstand Im:roosterrendement Im:luchttemp Im:maxtemp "
                     "Rm:glasopp Rm:muuropp Rm:platdak",
                     "transformatorkoeling.");
    l += parse_lines("Im:Umpp Rm:Impp Rm:Isc Rm:retour_stroom Rm:lengte[1][*] Rm:lengte[2][*] Rm:dumax[1][*] "
                     "Rm:dumax[2][*] Bm:elke_streng_eigenvoedingsvelmo Bm:ismetoptimizers Bm:ismetmicroomvormers "
                     "Bm:eris_een_combinerbox_stamvelmo Rm:Kfaktor Im:aantal_panelenperstreng[*] Im:strengen_aantal "
                     "Im:bliksemaantal Im:omgeving Bm:afstand_tot_bliksem_is05 Rm:max_spanningsverlies_stamvelmo",
                     "PVarray.");
    return {"window settings and tool inputs", l};
}

LineRun make_user_protection_run()
{
    Lines l;
    for (int r = 1; r <= 8; ++r)
        l += parse_lines("Tv:omschr[0-5] Rv:user_punt_stroom[1][*] Rv:user_punt_tijd[1][*] Rv:user_punt_stroom[2][*] "
                         "Rv:user_punt_tijd[2][*] Iv:user_soort Iv:limiterend Iv:instantaneous Iv:arceren",
                         "user_protection[" + std::to_string(r) + "].");
    return {"user protection devices", l};
}

LineRun make_user_zuded_run()
{
    Lines l;
    for (int r = 1; r <= 8; ++r)
        l += parse_lines(
            "Tv:omschr[0-5] Iv:doorsneden_max Iv:toepassing Tv:kern_materiaal Rv:kern_doorsnede[*] "
            "Tv:isolatie_materiaal[0-5] Iv:isolatie_extra Iv:aarde_aanwezig Tv:aarde_materiaal Rv:aarde_doorsnede[*] "
            "Iv:nul_aanwezig Tv:nul_materiaal Rv:nul_doorsnede[*] Iv:enkeladerig Iv:afscherming_aanwezig "
            "Tv:afscherming_materiaal Rv:afscherming_doorsnede[*] Tv:mantelmateriaal[0-5] Iv:functiebehoud "
            "Rv:buitendiameter[*] Rv:gewicht[*] Rv:prijs[*] Iv:bron_warmtegeleidingscoefficient "
            "Rv:warmtegeleidingscoefficient Rv:warmtegeleiding_relatievedikte",
            "user_zuded[" + std::to_string(r) + "].");
    return {"user zuded constructions", l};
}

LineRun make_tool_windows_run()
{
    Lines l = parse_lines("Im:c Im:f Im:p Im:w", "sil.");
    for (const char* c : {"1", "11", "2", "21", "3", "31", "4", "41", "5", "51", "6", "61", "7", "71", "8", "81"})
        l += parse_lines((std::string("Tm:sil.component") + c).c_str());
    for (const char* c : {"1", "11", "2", "21", "3", "31", "4", "41", "5", "51", "6", "61", "7", "71", "8", "81"})
        l += parse_lines((std::string("Rm:sil.fk") + c).c_str());
    l += parse_lines("Bm:simpel Im:redundant", "sil.");
    l += parse_lines("Rm:zon_gewenste_vermogen Rm:zon_opbrengstperjaar Bm:zon_met_accu Rm:zon_zonuren_perdag "
                     "Rm:zon_bedrijfsurenafnemers Rm:zon_slechtweerfaktor Rm:zon_opstelling Rm:zon_omvormer_rendement "
                     "Rm:zon_accurendement Rm:zon_paneel_rendement Rm:zon_aardelocatie Rm:zon_Piekvermogenperpaneel",
                     "zonnepaneelopp.");
    for (int i = 1; i <= 12; ++i) {
        const std::string n = element_suffix(i);
        l += parse_lines(("Rm:kw" + n + " Im:h" + n).c_str(), "optimum_belastingsvariaties.");
    }
    l += parse_lines("Im:vlamboog[1].Werkafstand Bm:vlamboog[1].printen Im:vlamboog[2].Werkafstand");
    l += parse_lines(
        "Tc:E_rekenmachine11 Tc:E_rekenmachine12 Tc:E_rekenmachine2 Tc:E_rekenmachine3 Tc:E_rekenmachine4 "
        "Tc:E_rekenmachine5 Ic:CbB_operator1 Ic:CbB_operator2 Ic:CbB_operator3 Ic:CbB_operator4 Ic:CbB_operator5 "
        "Ic:CbB_achterdekomma Ic:CbB_wiskundigefunktie11 Ic:CbB_wiskundigefunktie12 Ic:CbB_wiskundigefunktie2 "
        "Ic:CbB_wiskundigefunktie3 Ic:CbB_wiskundigefunktie4 Ic:CbB_wiskundigefunktie5 Ic:CbB_specialsymbol11 "
        "Ic:CbB_specialsymbol12 Ic:CbB_specialsymbol2 Ic:CbB_specialsymbol3 Ic:CbB_specialsymbol4 "
        "Ic:CbB_specialsymbol5 Tc:E_notitie Ic:Top Ic:Left Bc:CB_gebruiker_heeft_info_ingetypt Bc:CB_haakjes1 "
        "Bc:CB_haakjes2 Tc:E_rekenmachine6 Ic:CbB_operator6 Ic:CbB_wiskundigefunktie6 Ic:CbB_specialsymbol6 "
        "Bc:CB_haakjes3 Tc:L_info11 Tc:L_info12 Tc:L_info2 Tc:L_info3 Tc:L_info4 Tc:L_info5 Tc:L_info6 "
        "Tc:L_inforesult1 Tc:L_inforesult2 Tc:L_inforesult3 Tc:L_inforesult4 Tc:L_inforesult5 Tc:L_inforesult6 "
        "Tc:L_inforesult7 Tc:E_rekenmachine7 Ic:CbB_operator7 Ic:CbB_wiskundigefunktie7 Ic:CbB_specialsymbol7 "
        "Tc:L_info7 Ic:RG_grad_rad Bc:RG_grad_rad_visible");
    l += parse_lines("Iv:doorsneden_aantal");
    return {"SIL, solar area, load variations, arc flash, calculator", l};
}

namespace {

// The single zuded's supply kind where it is a list row handed over, which its block's line holds
// as a supply given in kA; "0" for every other kind, as an older file holds.
QString handed_row_kind_line(const void* element)
{
    const std::int32_t kind = *static_cast<const std::int32_t*>(element);
    return kind == std::int32_t(model::SupplyKind::list_board) ? integer_line(kind) : QStringLiteral("0");
}

bool handed_row_kind(QStringView text, void* element)
{
    const QStringView kind = text.trimmed();
    if (kind == u"0")
        return true;  // the block's line holds the kind
    if (kind != QString::number(int(model::SupplyKind::list_board)))
        return false;
    *static_cast<std::int32_t*>(element) = std::int32_t(model::SupplyKind::list_board);
    return true;
}

}  // namespace

LineRun make_reserve_run()
{
    Lines l = parse_lines(
        "Bm:printinfo.print_omschrijvingen Bm:trunk[1-20].subsallestegelijkin Bm:rail.impedantiekorrektie "
        "Rv:user_zuded[1-8].tan_d Bv:weerstandcorrigerenvooriec60228 Ig:trafoform_gensub_is_actief Rd:prijs_kg_cu "
        "Rd:prijs_kg_al Rd:prijs_kg_P Rd:prijsmontageuur Id:prijskorting Rd:kwh_tarief Rd:kapitalisatie_velmoprijs "
        "Rd:kapitalisatie_uurprijs Rd:kapitalisatie_energie Rm:rail.verliezen_frequentie_omvormer_zelf_en_motor "
        "Rm:rail.verliezen_motorvelmos Rm:rail.verliezen_schakelkast Rm:rail.verliezen_tgv_hogere_harmonischen "
        "Im:rail.gemiddeld_rendement_motoren_default");
    l += parse_lines("Bm:trafograph_ms_weergeven Bm:trafograph_trafo_weergeven", "rail.");
    for (int g = 1; g <= 6; ++g)
        l += parse_lines(("Bm:trafograph_generator" + std::to_string(g) + "_weergeven").c_str(), "rail.");
    l += parse_lines("Bm:trafograph_gensub_weergeven Bm:trafograph_afgaand_weergeven Bm:trafograph_voorbev_weergeven "
                     "Bm:trafograph_stamvelmo_weergeven Bm:trafograph_netwerk_weergeven",
                     "rail.");
    l += parse_lines("Bd:hierarchie_tonen_na_berekening Iv:aardenul_enkeladerig_werkelijkhalvedoorsnede");
    // The checksum of every line before it. A reader that knows fewer fields passes over it
    // as over the reserve's "0" lines; an older file holds "0" here. The lines after it have a
    // checksum of their own after the note pads.
    l.push_back({LineForm::Checksum});
    // The trunk window's own trunk keeps its all-switched-on option and its ring's closing
    // segment here: the trunk lines above hold the option for trunks 1 to 20 only and the
    // segments up to the last branch's. After the checksum, so that a reader that knows fewer
    // fields passes over them as over the "0" lines, and an older file's "0" reads as off and 0 m.
    l += parse_lines("Bm:trunk[0-0].subsallestegelijkin Rm:trunk[0-0].main_lengte[56]");
    // Whether the station may run on fewer transformers; an older file's "0" is "not stated".
    l += parse_lines("Im:rail.bedrijf_met_minder_trafos");
    // A list row in the single zuded: the path in front of its board as the list took it, and
    // whether its Calculate checks the list's size; an older file's "0" is a zuded of its own.
    l += parse_lines("Rm:afgaand_lijstbron.r_max Rm:afgaand_lijstbron.x_max Rm:afgaand_lijstbron.r_min "
                     "Rm:afgaand_lijstbron.x_min Bm:afgaand_lijstbron.gen_bekend Rm:afgaand_lijstbron.gen_r "
                     "Rm:afgaand_lijstbron.gen_x Rm:afgaand_lijstbron.du_voor Bm:afgaand_lijstbron.gekoppeld "
                     "Im:afgaand_lijstbron.doorsnedenr Im:afgaand_lijstbron.parallel Rm:afgaand_lijstbron.zekering "
                     "Bm:afgaand_maat_van_de_lijst");
    // The list's nameplate-efficiency column, which the list section's 28 cells a row leave out;
    // an older file's "0" fills no cell.
    l += parse_lines("Tv:lijst_typeplaat_kolom Iv:lijst_typeplaat_kolombreedte");
    // The single zuded's supply kind of a list row handed over, which its block holds as a
    // supply in kA for the releases before this kind; an older file's "0" leaves the block's.
    Lines kind = parse_lines("Im:basis_geg_afgaand.keuze_kortsluitvermogen_voeding");
    kind[0].steps.text_of = handed_row_kind_line;
    kind[0].steps.convert = handed_row_kind;
    l += kind;
    // The handed list row's motors: whether its board's pair holds them, and those at its far end
    // (a feeder's board); an older file's "0" is a pair without motors and none at the end.
    l += parse_lines("Bm:afgaand_lijstbron.motoren_in_paar Rm:afgaand_lijstbron.motoren_u "
                     "Rm:afgaand_lijstbron.motoren_y_r Rm:afgaand_lijstbron.motoren_y_x "
                     "Rm:afgaand_lijstbron.motoren_s_rm");
    // The motors the list's last network run found at its origin, which the station counts at
    // its busbar; an older file's "0" holds none.
    l += parse_lines("Rg:lijst_motoren_u Rg:lijst_motoren_y_r Rg:lijst_motoren_y_x Rg:lijst_motoren_s_rm");
    l = reserve_region(project_reserve_lines, l);
    l.push_back(marker_line("end_of_all_data"));
    return {"reserve area", l};
}

}  // namespace velmo::files::layout
