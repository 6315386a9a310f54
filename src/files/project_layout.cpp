#include "files/project_layout.h"

#include "files/layout_building.h"

#include "files/project_values.h"
#include "model/calculator_state.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/definition_layout.h"
#include "model/field_table.h"
#include "model/list_table.h"
#include "model/new_project.h"
#include "model/project_globals.h"
#include "model/record_fields.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace velmo::files {

namespace layout {

// Names made while the layout is built (the lines keep pointers to them).
const char* kept_name(const std::string& name)
{
    static std::deque<std::string> names;
    return names.emplace_back(name).c_str();
}

ProjectLine marker_line(const char* text) { return {LineForm::Fixed, "", text}; }
ProjectLine dropped_integer() { return {LineForm::Fixed, "", "0"}; }
ProjectLine dropped_real() { return {LineForm::Fixed, "", "1"}; }

Lines parse_lines(const char* list, const std::string& prefix)
{
    Lines lines;
    const QStringList tokens = QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        if (token == u"0") {
            lines.push_back({LineForm::Zero});
            continue;
        }
        const qsizetype colon = token.indexOf(u':');
        QString code = token.left(colon);
        ProjectLine line{LineForm::Integer};
        if (code.startsWith(u"P0")) {
            line.extent = Extent::PointsFromZero;
            code = code.mid(2);
        } else if (code.startsWith(u'P')) {
            line.extent = Extent::Points;
            code = code.mid(1);
        }
        switch (code.isEmpty() ? u'?' : code.front().unicode()) {
        case u'I': line.form = LineForm::Integer; break;
        case u'R': line.form = LineForm::Real; break;
        case u'B': line.form = LineForm::Boolean; break;
        case u'T': line.form = LineForm::Text; break;
        case u'L':
            line.form = LineForm::Text;
            line.extent = Extent::Language;
            break;
        default: std::fprintf(stderr, "project layout: bad line code %s\n", qPrintable(token)); std::abort();
        }
        if (code.size() > 1) {
            switch (code.at(1).unicode()) {
            case u'm': line.scope = Scope::Model; break;
            case u'd': line.scope = Scope::Definition; break;
            case u'g': line.scope = Scope::Globals; break;
            case u'v': line.scope = Scope::Values; break;
            case u'c': line.scope = Scope::Calculator; break;
            case u't': line.scope = Scope::TrunkCircuitry; break;
            case u'b': line.scope = Scope::PlaceBase; break;
            case u'z': line.scope = Scope::PlaceZuded; break;
            case u'r': line.scope = Scope::PlaceRoute2; break;
            case u's': line.scope = Scope::PlaceDevice; break;
            default: std::fprintf(stderr, "project layout: bad scope %s\n", qPrintable(token)); std::abort();
            }
        }
        line.field = kept_name(prefix + token.mid(colon + 1).toStdString());
        lines.push_back(line);
    }
    return lines;
}

Lines& operator+=(Lines& to, const Lines& more)
{
    to.insert(to.end(), more.begin(), more.end());
    return to;
}

Lines reserve_region(int size, Lines fields)
{
    ProjectLine fill{LineForm::Zero};
    fill.fixed = kept_name(std::to_string(size));  // the region's size, checked when bound
    fields.push_back(fill);
    for (ProjectLine& line : fields)
        line.reserve = true;
    return fields;
}

Lines body_of(const LineRun& run)
{
    Lines body;
    for (const ProjectLine& line : run.lines)
        if (!line.reserve && !(line.form == LineForm::Fixed && &line == &run.lines.front()))
            body.push_back(line);
    return body;
}

namespace {

std::vector<ProjectLine>::iterator find_line(Lines& lines, const char* field)
{
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const ProjectLine& line) { return std::strcmp(line.field, field) == 0; });
    if (found == lines.end()) {
        std::fprintf(stderr, "project layout: no line \"%s\" to change\n", field);
        std::abort();
    }
    return found;
}

}  // namespace

ProjectLine take_line(Lines& lines, const char* field)
{
    const auto found = find_line(lines, field);
    const ProjectLine line = *found;
    lines.erase(found);
    return line;
}

ProjectLine& line_of(Lines& lines, const char* field) { return *find_line(lines, field); }

Lines take_lines(Lines& lines, std::initializer_list<const char*> fields)
{
    Lines moved;
    for (const char* field : fields)
        moved.push_back(take_line(lines, field));
    return moved;
}

LineRun without(const LineRun& run, std::initializer_list<const char*> fields)
{
    Lines l = run.lines;
    take_lines(l, fields);
    return {run.name, l, run.record_type};
}

void insert_after(Lines& lines, const char* field, const ProjectLine& line)
{
    lines.insert(find_line(lines, field) + 1, line);
}

bool is_section(const ProjectSection& section, const char* name) { return std::strcmp(section.name, name) == 0; }

}  // namespace layout

using namespace layout;

namespace {

// "[i]": an array element's suffix in a line list. Built by appending, because GCC 12 at -O3
// warns falsely on `"[" + std::to_string(i)`.
std::string element_suffix(int i)
{
    std::string suffix(1, '[');
    suffix += std::to_string(i);
    suffix += ']';
    return suffix;
}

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

template <class R>
const model::RecordDescriptor& record_type() { return model::describe<R>(); }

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
    l += reserve_region(40, parse_lines("B:driefase_velmo_gebruikt_voor_3fase_permast "
                                        "B:driefase_velmo_gebruikt_voor_1of2fase_permast"));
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
    l += reserve_region(40, parse_lines("R:eris_altijdwind_faktor I:eris_zon R:eris_zon_faktor I:eris_laagstof "
                                        "R:eris_laagstof_faktor B:is_OVE8101"));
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
    l += reserve_region(40, parse_lines("R:softst.ss_aanloopstroom"));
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

// ---- program-wide runs ----------------------------------------------------------------------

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
    l = reserve_region(project_reserve_lines, l);
    l.push_back(marker_line("end_of_all_data"));
    return {"reserve area", l};
}

// ---- places --------------------------------------------------------------------------------

#define VELMO_PLACE(name, b, z, z2, s, s2)                                                     \
    CircuitRecords name(model::DataModel& m, int)                                              \
    {                                                                                          \
        return {&m.b, &m.z, &m.z2, &m.s, &m.s2};                                               \
    }
#define VELMO_PLACE_AT(name, b, z, z2, s, s2)                                                  \
    CircuitRecords name(model::DataModel& m, int i)                                            \
    {                                                                                          \
        return {&m.b[i], &m.z[i], &m.z2[i], &m.s[i], &m.s2[i]};                                \
    }
VELMO_PLACE(place_afgaand, basis_geg_afgaand, zlk_afgaand, zlk_afgaand_r2, schakeling_afgaand, schakeling_afgaand_r2)
VELMO_PLACE(place_voorbev, basis_geg_voorbev, zlk_voorbev, zlk_voorbev_r2, schakeling_voorbev, schakeling_voorbev_r2)
VELMO_PLACE(place_prim_fo, basis_geg_afgaand_prim_fo, zlk_afgaand_prim_fo, zlk_afgaand_prim_fo_r2,
            schakeling_afgaand_prim_fo, schakeling_afgaand_prim_fo)
VELMO_PLACE(place_sec_fo, basis_geg_afgaand_sec_fo, zlk_afgaand_sec_fo, zlk_afgaand_sec_fo_r2,
            schakeling_afgaand_sec_fo, schakeling_afgaand_sec_fo)
VELMO_PLACE(place_MS, basis_geg_MS, zlk_MS, zlk_MS_r2, schakeling_MS, schakeling_MS_r2)
VELMO_PLACE(place_trafo, basis_geg_trafo, zlk_trafo, zlk_trafo_r2, schakeling_trafo, schakeling_trafo_r2)
VELMO_PLACE_AT(place_generator, basis_geg_generator, zlk_generator, zlk_generator_r2, schakeling_generator,
               schakeling_generator_r2)
VELMO_PLACE_AT(place_trunk, basis_geg_trunk, zlk_trunk, zlk_trunk_r2, schakeling_trunk, schakeling_trunk_r2)
VELMO_PLACE_AT(place_branch, basis_geg_branch, zlk_branch, zlk_branch_r2, schakeling_branch, schakeling_branch_r2)
VELMO_PLACE_AT(place_trunk_DC, basis_geg_trunk_DC, zlk_trunk_DC, zlk_trunk_DC_r2, schakeling_trunk_DC,
               schakeling_trunk_DC_r2)
VELMO_PLACE_AT(place_branch_DC, basis_geg_branch_DC, zlk_branch_DC, zlk_branch_DC_r2, schakeling_branch_DC,
               schakeling_branch_DC_r2)
VELMO_PLACE_AT(place_paramset, basis_geg_paramset, zlk_paramset, zlk_paramset_r2, schakeling_paramset,
               schakeling_paramset_r2)
VELMO_PLACE(place_supply, basis_geg_supply, zlk_supply, zlk_supply_r2, schakeling_supply, schakeling_supply_r2)
VELMO_PLACE(place_pvarray1, basis_geg_pvarray1, zlk_pvarray1, zlk_pvarray1_r2, schakeling_pvarray1,
            schakeling_pvarray1_r2)
VELMO_PLACE(place_pvarray2, basis_geg_pvarray2, zlk_pvarray2, zlk_pvarray2_r2, schakeling_pvarray2,
            schakeling_pvarray2_r2)
#undef VELMO_PLACE
#undef VELMO_PLACE_AT

// The data model's fields that the file stores outside the circuit blocks.
const model::RecordDescriptor& stored_model_fields()
{
    using M = model::DataModel;
#define F(name) model::field<&M::name>(#name)
    static const model::FieldDescriptor fields[] = {
        F(basis_geg_afgaand), F(basis_geg_voorbev), F(basis_geg_MS), F(zlk_afgaand), F(printinfo), F(rail), F(pompas),
        F(aandrijfrendement), F(debiet), F(verlichting), F(verversdebiet), F(lijst_paneel_berekening), F(kastvent),
        F(transformatorkoeling), F(PVarray), F(sil), F(zonnepaneelopp), F(optimum_belastingsvariaties), F(vlamboog),
        F(stamvelmo_volgnr), F(afgaand_is_in_prim_en_sec_fo), F(afgaand_is_in_prim_en_sec_fo_R),
        F(afgaand_is_in_prim_en_sec_fo_Xl), F(afgaand_is_in_prim_en_sec_fo_Xc), F(tabel_paramsets_omschr),
        // 6.7.2 keeps the generators' step-up power and voltage beside the transformer module,
        // 6.7.0 the extra cables of four places.
        F(basis_geg_generator), F(schakeling_generator), F(schakeling_afgaand), F(schakeling_trafo),
        F(schakeling_supply),
        // 5.4.2 and older hold values of the upstream device in every circuit group, 5.4.1 and
        // older the transformer's power and cos φ in the transformer module.
        F(schakeling_voorbev), F(basis_geg_trafo),
    };
#undef F
    static const model::RecordDescriptor descriptor{"DataModel", sizeof(M), fields};
    return descriptor;
}

void* sample_record(const model::RecordDescriptor& type);

const model::RecordDescriptor& scope_type(Scope scope, const LineRun& run)
{
    switch (scope) {
    case Scope::Record: return run.record_type();
    case Scope::Model: return stored_model_fields();
    case Scope::Definition: return model::describe<model::DefinitionGlobals>();
    case Scope::Globals: return model::describe<model::ProjectGlobals>();
    case Scope::Values: return model::describe<ProjectValues>();
    case Scope::Calculator: return model::describe<model::CalculatorState>();
    case Scope::TrunkCircuitry: return model::describe<model::lijst5>();
    case Scope::PlaceBase: return model::describe<model::lijst1>();
    case Scope::PlaceZuded:
    case Scope::PlaceRoute2: return model::describe<model::lijst2>();
    case Scope::PlaceDevice: return model::describe<model::lijst5>();
    }
    std::abort();
}

void* scope_object(const ProjectSources& s, Scope scope)
{
    switch (scope) {
    case Scope::Record: return nullptr;
    case Scope::Model: return &s.model;
    case Scope::Definition: return &s.definition;
    case Scope::Globals: return &s.globals;
    case Scope::Values: return &s.values;
    case Scope::Calculator: return &s.calculator;
    case Scope::TrunkCircuitry: return sample_record(model::describe<model::lijst5>());
    case Scope::PlaceBase:
    case Scope::PlaceZuded:
    case Scope::PlaceRoute2:
    case Scope::PlaceDevice: return sample_record(scope_type(scope, LineRun{"place", {}}));
    }
    return nullptr;
}

// A record of the run's type to resolve its paths against.
void* sample_record(const model::RecordDescriptor& type)
{
    static model::lijst1 b;
    static model::lijst2 z;
    static model::lijst5 s;
    static model::lijst41 t;
    static model::lijst21 dc;
    if (&type == &model::describe<model::lijst21>())
        return &dc;
    if (&type == &model::describe<model::lijst1>())
        return &b;
    if (&type == &model::describe<model::lijst2>())
        return &z;
    if (&type == &model::describe<model::lijst5>())
        return &s;
    if (&type == &model::describe<model::lijst41>())
        return &t;
    return nullptr;
}

bool form_fits(LineForm form, model::FieldType type)
{
    using model::FieldType;
    switch (form) {
    case LineForm::Integer: return type == FieldType::Integer || type == FieldType::Byte;
    case LineForm::Real: return type == FieldType::Double;
    case LineForm::Boolean: return type == FieldType::Boolean;
    case LineForm::Text: return type == FieldType::Text || type == FieldType::ShortText;
    default: return false;
    }
}

[[noreturn]] void layout_fault(const LineRun& run, const char* what, const char* path)
{
    std::fprintf(stderr, "project layout, %s: %s \"%s\"\n", run.name, what, path);
    std::abort();
}

// The values a whole-number line may hold: its field's range, within a byte for a byte.
IntegerRange bound_range(const LineRun& run, const char* field, model::FieldType type)
{
    const std::optional<IntegerRange> range = integer_range(QString::fromLatin1(field));
    if (!range)
        layout_fault(run, "no range for the whole number", field);
    if (type != model::FieldType::Byte)
        return *range;
    return {std::max(range->least, 0), std::min(range->most, 255)};
}

// The data model's lines "trunk[a-b].field" and "schakeling_trunk[a-b].field": one line per
// trunk, bound within the trunk's record or its circuitry record (those records are created when
// first written, so they have no place in the model).
bool bind_trunk_lines(const LineRun& run, const ProjectLine& line, BoundLine b, std::vector<BoundLine>& bound)
{
    static const QRegularExpression trunk_path(QStringLiteral("^(schakeling_)?trunk\\[(\\d+)-(\\d+)\\]\\.(.+)$"));
    const QRegularExpressionMatch match = trunk_path.match(QString::fromLatin1(line.field));
    if (!match.hasMatch())
        return false;
    const bool circuitry = match.hasCaptured(1) && !match.captured(1).isEmpty();
    if (circuitry)
        b.scope = Scope::TrunkCircuitry;
    const model::RecordDescriptor& type =
        circuitry ? model::describe<model::lijst5>() : model::describe<model::lijst41>();
    void* sample = sample_record(type);
    const QList<model::DefTarget> targets = model::resolve_targets(type, sample, match.captured(4));
    const int first = match.captured(2).toInt();
    const int last = match.captured(3).toInt();
    if (targets.size() != 1 || !form_fits(line.form, targets.front().field->type) || line.extent != Extent::AsNamed ||
        first < 0 || last > model::max_stamvelmo || first > last)
        layout_fault(run, "not one trunk field", line.field);
    b.type = targets.front().field->type;
    b.capacity = targets.front().field->capacity;
    if (line.form == LineForm::Integer)
        b.range = bound_range(run, line.field, b.type);
    b.offset = static_cast<std::size_t>(static_cast<char*>(targets.front().element) - static_cast<char*>(sample));
    for (int t = first; t <= last; ++t) {
        b.trunk = t;
        b.path = QStringLiteral("%1 #%2").arg(QString::fromLatin1(line.field)).arg(t - first + 1);
        bound.push_back(b);
    }
    return true;
}

std::vector<BoundLine> bind(const LineRun& run, const ProjectSources& sources)
{
    std::vector<BoundLine> bound;
    std::size_t region_start = 0;
    bool in_region = false;
    bool faulty = false;
    for (const ProjectLine& line : run.lines) {
        if (line.reserve && !in_region) {
            region_start = bound.size();
            in_region = true;
        }
        BoundLine b{line.form};
        b.scope = line.scope;
        b.extent = line.extent;
        b.reserve = line.reserve;
        b.source = &line;
        const LineSteps& steps = line.steps;
        b.no_steps = steps.when == nullptr && steps.then == nullptr && steps.checked_then == nullptr &&
                     steps.convert == nullptr && steps.after_read == nullptr && steps.text_of == nullptr;
        b.record = run.record_type ? &run.record_type() : nullptr;
        if (line.form == LineForm::Checksum) {
            bound.push_back(b);
            continue;
        }
        if (line.form == LineForm::Zero || line.form == LineForm::Fixed) {
            if (line.form == LineForm::Zero && line.reserve && *line.fixed) {  // the reserve's "0" fill
                const int size = std::atoi(line.fixed);
                const int used = static_cast<int>(bound.size() - region_start);
                if (used > size)
                    layout_fault(run, "more reserve fields than reserve lines", line.fixed);
                b.fixed = QStringLiteral("0");
                for (int i = used; i < size; ++i)
                    bound.push_back(b);
                in_region = false;
                continue;
            }
            b.fixed = line.form == LineForm::Zero ? QStringLiteral("0") : QString::fromLatin1(line.fixed);
            bound.push_back(b);
            continue;
        }
        if (line.scope == Scope::Model && bind_trunk_lines(run, line, b, bound))
            continue;
        const model::RecordDescriptor& type = scope_type(line.scope, run);
        void* object = line.scope == Scope::Record ? sample_record(type) : scope_object(sources, line.scope);
        if (object == nullptr)
            layout_fault(run, "no record for", line.field);
        const QList<model::DefTarget> targets = model::resolve_targets(type, object, QString::fromLatin1(line.field));
        if (targets.isEmpty() || !form_fits(line.form, targets.front().field->type)) {
            std::fprintf(stderr, "project layout, %s: %s \"%s\"\n", run.name,
                         targets.isEmpty() ? "unknown field" : "form does not fit the field", line.field);
            faulty = true;
            continue;
        }
        b.type = targets.front().field->type;
        b.capacity = targets.front().field->capacity;
        if (line.form == LineForm::Integer)
            b.range = bound_range(run, line.field, b.type);
        const auto offset_of = [&](const model::DefTarget& t) {
            return static_cast<std::size_t>(static_cast<char*>(t.element) - static_cast<char*>(object));
        };
        if (line.extent != Extent::AsNamed) {
            const model::FieldDescriptor& f = *targets.front().field;
            b.count = static_cast<int>(targets.size());
            b.low = f.low[f.dimensions() > 1 ? 1 : 0];
            b.offset = offset_of(targets.front());
            b.stride = f.element_size;
            b.path = QString::fromLatin1(line.field);
            bound.push_back(b);
            continue;
        }
        if (line.steps.when != nullptr) {
            // Read as a dropped text line when the condition fails; kept for as long as the bound line.
            static std::deque<BoundLine> otherwise;
            BoundLine& text = otherwise.emplace_back(b);
            text.form = LineForm::Text;
            text.type = model::FieldType::Text;
            text.path = QString::fromLatin1(line.field);
            b.otherwise = &text;
        }
        for (qsizetype i = 0; i < targets.size(); ++i) {
            b.offset = offset_of(targets[i]);
            b.path = targets.size() == 1 ? QString::fromLatin1(line.field)
                                         : QStringLiteral("%1 #%2").arg(QString::fromLatin1(line.field)).arg(i + 1);
            bound.push_back(b);
        }
    }
    if (faulty)
        std::abort();
    for (std::size_t i = bound.size(); i-- > 0;) {
        BoundLine& b = bound[i];
        const bool plain = b.trunk < 0 && b.no_steps && b.scope == Scope::Record && b.extent == Extent::AsNamed &&
                           (b.form == LineForm::Integer || b.form == LineForm::Real || b.form == LineForm::Boolean ||
                            b.form == LineForm::Text || b.form == LineForm::Zero);
        b.plain_run = plain ? 1 + (i + 1 < bound.size() ? bound[i + 1].plain_run : 0) : 0;
    }
    return bound;
}

// ---- the file --------------------------------------------------------------------------------

struct Runs {
    LineRun energy = make_energy_run();
    LineRun route1 = make_route1_run();
    LineRun route2 = make_route2_run();
    LineRun circuitry = make_circuitry_run();
    LineRun series_marker{"circuitry in series", {marker_line("------------- circuitry in series -------------")}};
    LineRun series = make_series_device_run();
    LineRun end{"end of block", {marker_line("end_of_do_load_basis_zlk_circuit_")}};
    LineRun trunk_head{"trunk entry", parse_lines("I:aantal_aftakkingen R:sub_kw[1]"), &record_type<model::lijst41>};
    LineRun trunk_power{"trunk first-branch power", parse_lines("R:sub_kw[1]"), &record_type<model::lijst41>};
    LineRun trunk = make_trunk_entry_run();
    LineRun header = make_header_run();
    LineRun transformer = make_transformer_run();
    LineRun trunk_number{"trunk zuded shown", parse_lines("Im:stamvelmo_volgnr")};
    LineRun tools = make_tools_run();
    LineRun list_supply = make_list_supply_run();
    LineRun list_settings = make_list_settings_run();
    LineRun window_settings = make_window_settings_run();
    LineRun user_protection = make_user_protection_run();
    LineRun user_zuded = make_user_zuded_run();
    LineRun tool_windows = make_tool_windows_run();
    LineRun reserve = make_reserve_run();
    LineRun memo_end{"end of note pads", {marker_line("end_of_all_memos")}};
    LineRun memo_sum{"note pad checksum", {{LineForm::Checksum}}};
    LineRun dc_marker{"DC trunks", {marker_line("DC trunks")}};
    LineRun dc_head{"DC trunk entry", parse_lines("I:aantal_aftakkingen"), &record_type<model::lijst21>};
    LineRun dc_trunk = make_dc_trunk_entry_run();
};

const Runs& runs()
{
    static const Runs r;
    return r;
}

std::vector<ProjectSection> make_sections()
{
    const Runs& r = runs();
    using K = SectionKind;
    std::vector<ProjectSection> s;
    s.push_back({"header", K::Lines, &r.header});
    s.push_back({"single outgoing zuded", K::Block, nullptr, place_afgaand, 1, 0});
    s.push_back({"upstream protection", K::Block, nullptr, place_voorbev, 1, 0});
    s.push_back({"converter supply side", K::Block, nullptr, place_prim_fo, 1, 0});
    s.push_back({"converter motor side", K::Block, nullptr, place_sec_fo, 1, 0});
    s.push_back({"medium-voltage supply", K::Block, nullptr, place_MS, 3, 31});
    s.push_back({"transformer", K::Block, nullptr, place_trafo, 3, 32});
    s.push_back({"generators", K::GeneratorBlocks, nullptr, place_generator, 3, 33});
    s.push_back({"trunk zuded blocks", K::TrunkBlocks, &r.trunk_power, place_trunk, 4, 40});
    s.push_back({"parameter sets", K::ParamsetBlocks, nullptr, place_paramset, 5, 52});
    s.push_back({"list supply zuded", K::Block, nullptr, place_supply, 5, 50});
    s.push_back({"PV array 1", K::Block, nullptr, place_pvarray1, 8, 80});
    s.push_back({"PV array 2", K::Block, nullptr, place_pvarray2, 8, 81});
    s.push_back({"transformer module", K::Lines, &r.transformer});
    s.push_back({"trunk zuded shown", K::Lines, &r.trunk_number});
    s.push_back({"trunk cables", K::TrunkEntries, &r.trunk});
    s.push_back({"tool inputs", K::Lines, &r.tools});
    s.push_back({"list cells", K::ListCells});
    s.push_back({"list column widths", K::ColumnWidths});
    s.push_back({"list supply zuded present", K::Lines, &r.list_supply});
    s.push_back({"list and calculation settings", K::Lines, &r.list_settings});
    s.push_back({"parameter-set descriptions", K::ParamsetNames});
    s.push_back({"instrument specifications", K::SpecSheets, nullptr, nullptr, 0, 0, 0});
    s.push_back({"control specifications", K::SpecSheets, nullptr, nullptr, 0, 0, 1});
    s.push_back({"switchboard specifications", K::SpecSheets, nullptr, nullptr, 0, 0, 2});
    s.push_back({"window settings and tool inputs", K::Lines, &r.window_settings});
    s.push_back({"user protection devices", K::Lines, &r.user_protection});
    s.push_back({"user zuded constructions", K::Lines, &r.user_zuded});
    s.push_back({"SIL, solar area, load variations, arc flash, calculator", K::Lines, &r.tool_windows});
    s.push_back({"reserve area", K::Lines, &r.reserve});
    s.push_back({"note pads", K::NotePads});
    s.push_back({"DC trunks", K::DcTrunks, nullptr, place_trunk_DC, 2, 20});
    // The lines after the reserve area's checksum: the rest of the reserve, the note pads and the
    // DC trunks. Files of earlier builds end without it.
    s.push_back({"note pad checksum", K::Lines, &r.memo_sum});
    s.back().sum_may_be_absent = true;
    s.push_back({"end of note pads", K::Lines, &r.memo_end});
    return s;
}

CircuitRecords branch_records(model::DataModel& m, int t) { return place_branch(m, t); }

}  // namespace

CircuitRecords place_records(model::DataModel& m, PlaceAt at)
{
    switch (at.place) {
    case Place::afgaand: return place_afgaand(m, 0);
    case Place::voorbev: return place_voorbev(m, 0);
    case Place::trafo: return place_trafo(m, 0);
    case Place::generator: return place_generator(m, at.index);
    case Place::MS: return place_MS(m, 0);
    case Place::trunk: return place_trunk(m, at.index);
    case Place::branch: return place_branch(m, at.index);
    case Place::supply: return place_supply(m, 0);
    case Place::paramset: return place_paramset(m, at.index);
    }
    std::abort();
}

namespace {

// ---- walking --------------------------------------------------------------------------------

void visit_trunk_line(const BoundLine& line, ProjectSources& sources, ProjectVisitor& visitor);

// The record of the walked place that a place scope names; null for any other scope.
void* place_record(const ProjectSources& sources, Scope scope)
{
    switch (scope) {
    case Scope::PlaceBase: return sources.place.base;
    case Scope::PlaceZuded: return sources.place.route1;
    case Scope::PlaceRoute2: return sources.place.route2;
    case Scope::PlaceDevice: return sources.place.device;
    default: return nullptr;
    }
}

void walk_run(const LineRun& run, ProjectSources& sources, ProjectVisitor& visitor, void* record, int points = 0)
{
    // By pointer: every line of a file passes here, and the unoptimised test build pays a call for
    // each step of a vector's iterator.
    const std::vector<BoundLine>& lines = bound_lines(run, sources);
    for (const BoundLine *at = lines.data(), *const last = at + lines.size(); at != last; ++at) {
        const BoundLine& line = *at;
        if (line.trunk >= 0) {
            visit_trunk_line(line, sources, visitor);
            if (line.source->steps.then != nullptr)
                line.source->steps.then(&sources.model);
            if (line.source->steps.after_read != nullptr)
                visitor.read_step(line.source->steps.after_read, sources);
            continue;
        }
        if (line.plain_run > 0 && record != nullptr &&
            visitor.record_lines(at, line.plain_run, static_cast<char*>(record))) {
            at += line.plain_run - 1;
            continue;
        }
        // A record's own field, as most lines name: found here without line_element's tests.
        const bool own_field = line.scope == Scope::Record && line.extent == Extent::AsNamed && record != nullptr &&
                               line.form != LineForm::Zero && line.form != LineForm::Fixed &&
                               line.form != LineForm::Checksum;
        if (line.no_steps && (line.extent == Extent::AsNamed || line.extent == Extent::Language)) {
            // The current layout's lines: no step before or after.
            visitor.line(line, own_field ? static_cast<char*>(record) + line.offset
                                         : line_element(sources, line, record,
                                                        line.extent == Extent::Language ? sources.taal : 0));
            continue;
        }
        if (line.extent == Extent::AsNamed || line.extent == Extent::Language) {
            const LineSteps& steps = line.source->steps;
            // A place's line steps over the place's record that holds its field.
            void* own = record != nullptr ? record : place_record(sources, line.scope);
            if (steps.when != nullptr && own != nullptr && !steps.when(own)) {
                visitor.line(*line.otherwise, nullptr);
                continue;
            }
            visitor.line(line, own_field ? static_cast<char*>(record) + line.offset
                                         : line_element(sources, line, record,
                                                        line.extent == Extent::Language ? sources.taal : 0));
            if (steps.then != nullptr && own != nullptr)
                steps.then(own);
            if (steps.checked_then != nullptr && own != nullptr && !steps.checked_then(own))
                visitor.bad_value(line);
            if (steps.after_read != nullptr)
                visitor.read_step(steps.after_read, sources);
            continue;
        }
        for (int i = line.extent == Extent::PointsFromZero ? 0 : 1; i <= points; ++i)
            visitor.line(line, line_element(sources, line, record, i));
    }
}

void walk_block(CircuitRecords r, ProjectSources& sources, ProjectVisitor& visitor, const BlockLayout& block)
{
    walk_run(*block.energy, sources, visitor, r.base);
    walk_run(*block.route1, sources, visitor, r.route1);
    if (block.route1_for_builds != nullptr && block.for_builds(sources.values.versie_string))
        walk_run(*block.route1_for_builds, sources, visitor, r.route1);
    if (block.base_in_route1 != nullptr)
        walk_run(*block.base_in_route1, sources, visitor, r.base);
    if (block.route1_rest != nullptr)
        walk_run(*block.route1_rest, sources, visitor, r.route1);
    if (block.route2_copies_route1)
        visitor.route2_begins(r);
    walk_run(*block.route2, sources, visitor, r.route2);
    walk_run(*block.circuitry, sources, visitor, r.device);
    walk_run(*block.series_marker, sources, visitor, nullptr);
    if (block.has_series && r.device->fuse_in_serie)
        walk_run(*block.series, sources, visitor, r.series);
    walk_run(*block.end, sources, visitor, nullptr);
    if (block.finish != nullptr)
        block.finish(r);
    visitor.block_ends(r);
}

// The number of trunk points written: the branches in use plus one. The trunk window keeps
// the branch count within 1 to 55; a count outside that range is written as the nearest end
// of it, so that the per-point runs stay within the arrays.
template <class Row>
int trunk_points(Row& trunk)
{
    trunk.aantal_aftakkingen = std::clamp(trunk.aantal_aftakkingen, 1, 55);
    return trunk.aantal_aftakkingen + 1;
}


}  // namespace

int trunk_branches_in_use(const model::lijst41& trunk)
{
    for (int i = 55; i >= 1; --i)
        if (trunk.sub_kw[i] > 0.0001)
            return i;
    return 1;
}

const LineRun& energy_parameters_run() { return runs().energy; }
const LineRun& zuded_route1_run() { return runs().route1; }
const LineRun& zuded_route2_run() { return runs().route2; }
const LineRun& circuitry_run() { return runs().circuitry; }
const LineRun& series_marker_run() { return runs().series_marker; }
const LineRun& series_device_run() { return runs().series; }
const LineRun& block_end_run() { return runs().end; }
const LineRun& trunk_entry_run() { return runs().trunk; }
const LineRun& dc_trunk_entry_run() { return runs().dc_trunk; }

const BlockLayout& current_block_layout()
{
    const Runs& r = runs();
    static const BlockLayout block{&r.energy, &r.route1, &r.route2, &r.circuitry, &r.series_marker, &r.series, &r.end};
    return block;
}

std::span<const ProjectSection> project_file_sections()
{
    static const std::vector<ProjectSection> sections = make_sections();
    return sections;
}

const std::vector<BoundLine>& bound_lines(const LineRun& run, const ProjectSources& sources)
{
    // A walk asks for the lines of a few runs again and again (every trunk entry, every block):
    // each thread keeps the last runs it was given beside the shared table, whose entries stay
    // where they are once made.
    struct Seen {
        const LineRun* run = nullptr;
        const std::vector<BoundLine>* lines = nullptr;
    };
    thread_local std::array<Seen, 64> seen{};
    Seen& slot = seen[(reinterpret_cast<std::uintptr_t>(&run) / alignof(LineRun)) % seen.size()];
    if (slot.run == &run)
        return *slot.lines;
    static std::mutex guard;
    static std::map<const LineRun*, std::vector<BoundLine>> cache;
    const std::lock_guard lock(guard);
    auto found = cache.find(&run);
    if (found == cache.end())
        found = cache.emplace(&run, bind(run, sources)).first;
    slot = {&run, &found->second};
    return found->second;
}

namespace {

void* element_in(char* base, const BoundLine& line, int i)
{
    if (base == nullptr)
        return nullptr;
    if (line.extent == Extent::AsNamed)
        return base + line.offset;
    const int index = i - line.low;
    if (index < 0 || index >= line.count)
        return nullptr;
    return base + line.offset + static_cast<std::size_t>(index) * line.stride;
}

}  // namespace

void* line_element(const ProjectSources& sources, const BoundLine& line, void* record, int i)
{
    if (line.form == LineForm::Zero || line.form == LineForm::Fixed || line.form == LineForm::Checksum)
        return nullptr;
    if (line.trunk >= 0 && line.scope == Scope::TrunkCircuitry)
        return element_in(reinterpret_cast<char*>(&sources.model.schakeling_trunk[line.trunk]), line, i);
    if (line.trunk >= 0)
        return element_in(reinterpret_cast<char*>(&sources.model.trunk[line.trunk]), line, i);
    if (line.scope == Scope::TrunkCircuitry)
        return sources.trunk < 0 ? nullptr
                                 : element_in(reinterpret_cast<char*>(&sources.model.schakeling_trunk[sources.trunk]),
                                              line, i);
    switch (line.scope) {
    case Scope::PlaceBase: return element_in(reinterpret_cast<char*>(sources.place.base), line, i);
    case Scope::PlaceZuded: return element_in(reinterpret_cast<char*>(sources.place.route1), line, i);
    case Scope::PlaceRoute2: return element_in(reinterpret_cast<char*>(sources.place.route2), line, i);
    case Scope::PlaceDevice: return element_in(reinterpret_cast<char*>(sources.place.device), line, i);
    default: break;
    }
    return element_in(static_cast<char*>(line.scope == Scope::Record ? record : scope_object(sources, line.scope)),
                      line, i);
}

const void* default_element(const BoundLine& line, int i)
{
    static model::DefinitionGlobals definition;
    static model::ProjectGlobals globals;
    static ProjectValues values;
    static model::CalculatorState calculator;
    void* object = nullptr;
    switch (line.scope) {
    case Scope::Record: object = line.record ? sample_record(*line.record) : nullptr; break;
    case Scope::Model: break;
    case Scope::Definition: object = &definition; break;
    case Scope::Globals: object = &globals; break;
    case Scope::Values: object = &values; break;
    case Scope::Calculator: object = &calculator; break;
    case Scope::TrunkCircuitry: object = sample_record(model::describe<model::lijst5>()); break;
    case Scope::PlaceBase: object = sample_record(model::describe<model::lijst1>()); break;
    case Scope::PlaceZuded:
    case Scope::PlaceRoute2: object = sample_record(model::describe<model::lijst2>()); break;
    case Scope::PlaceDevice: object = sample_record(model::describe<model::lijst5>()); break;
    }
    if (line.form == LineForm::Zero || line.form == LineForm::Fixed || line.form == LineForm::Checksum)
        return nullptr;
    return element_in(static_cast<char*>(object), line, i);
}

namespace {

// Whether the elements that the record lines name hold the same values in records a and b;
// with `copy`, b's values are put into a instead.
bool same_elements(std::span<const BoundLine> lines, void* a, void* b, bool copy)
{
    bool same = true;
    for (const BoundLine& line : lines) {
        if ((line.scope != Scope::Record && line.trunk < 0) || line.form == LineForm::Zero ||
            line.form == LineForm::Fixed || line.form == LineForm::Checksum)
            continue;
        const int first = line.extent == Extent::AsNamed ? 0 : line.low;
        const int last = line.extent == Extent::AsNamed ? 0 : line.low + line.count - 1;
        for (int i = first; i <= last; ++i) {
            void* x = element_in(static_cast<char*>(a), line, i);
            void* y = element_in(static_cast<char*>(b), line, i);
            if (x == nullptr || y == nullptr)
                continue;
            const auto check = [&]<class T>(T* into, const T* from) {
                if (copy)
                    *into = *from;
                else
                    same = same && *into == *from;
            };
            switch (line.form) {
            case LineForm::Integer:
                if (line.type == model::FieldType::Byte)
                    check(static_cast<std::uint8_t*>(x), static_cast<const std::uint8_t*>(y));
                else
                    check(static_cast<std::int32_t*>(x), static_cast<const std::int32_t*>(y));
                break;
            case LineForm::Real:  // bit for bit, so that a NaN counts as a change too
                if (copy)
                    std::memcpy(x, y, sizeof(double));
                else
                    same = same && std::memcmp(x, y, sizeof(double)) == 0;
                break;
            case LineForm::Boolean: check(static_cast<bool*>(x), static_cast<const bool*>(y)); break;
            case LineForm::Text: check(static_cast<QString*>(x), static_cast<const QString*>(y)); break;
            default: break;
            }
        }
    }
    return same;
}

// Every trunk has lines in the file, in use or not. A trunk that was never written is visited
// in a scratch record that starts as the record the unwritten trunks share, so that a walk that
// leaves its lines as they were (a writer; a reader of a trunk not in use) creates no trunk.
template <class Row>
class TrunkRows {
public:
    TrunkRows(model::RowArray<Row>& rows, ProjectSources& sources)
        : rows(rows), sources(sources), scratch(std::as_const(rows).unwritten())
    {
    }

    // The record that the lines of trunk t go to.
    Row& record(int t) { return rows.is_written(t) ? rows[t] : scratch; }

    // After the lines of `run` went to record(t): a scratch that changed becomes trunk t's own.
    void settle(int t, const LineRun& run) { (void)take_if_changed(t, run, false); }

    // Trunk t's own record, taking over what the lines of `run` left in record(t).
    Row& take(int t, const LineRun& run) { return take_if_changed(t, run, true); }

private:
    Row& take_if_changed(int t, const LineRun& run, bool always)
    {
        if (rows.is_written(t))
            return rows[t];
        const std::vector<BoundLine>& lines = bound_lines(run, sources);
        auto* shared = const_cast<Row*>(&std::as_const(rows).unwritten());
        if (!always && same_elements(lines, &scratch, shared, false))
            return scratch;
        Row& own = rows[t] = scratch;
        same_elements(lines, &scratch, shared, true);
        return own;
    }

    model::RowArray<Row>& rows;
    ProjectSources& sources;
    Row scratch;
};

// A data-model line in a trunk record, visited as TrunkRows visits the trunk lines.
template <class Record>
void visit_trunk_line_in(model::RowArray<Record>& rows, const BoundLine& line, ProjectVisitor& visitor)
{
    if (rows.is_written(line.trunk)) {
        visitor.line(line, element_in(reinterpret_cast<char*>(&rows[line.trunk]), line, 0));
        return;
    }
    auto* shared = const_cast<Record*>(&std::as_const(rows).unwritten());
    Record scratch = *shared;
    visitor.line(line, element_in(reinterpret_cast<char*>(&scratch), line, 0));
    if (!same_elements(std::span(&line, 1), &scratch, shared, false))
        rows[line.trunk] = scratch;
}

void visit_trunk_line(const BoundLine& line, ProjectSources& sources, ProjectVisitor& visitor)
{
    if (line.scope == Scope::TrunkCircuitry)
        visit_trunk_line_in(sources.model.schakeling_trunk, line, visitor);
    else
        visit_trunk_line_in(sources.model.trunk, line, visitor);
}

// A file that holds DC trunks holds all of them: the program's are replaced, not added to.
void dc_trunks_anew(ProjectSources& sources) { model::new_project_dc_trunks(sources.model); }

void walk_dc_trunks(const ProjectSection& section, ProjectSources& sources, ProjectVisitor& visitor,
                    const BlockLayout& block)
{
    if (!visitor.section_present())
        return;
    const Runs& r = runs();
    model::DataModel& m = sources.model;
    walk_run(r.dc_marker, sources, visitor, nullptr);
    visitor.read_step(&dc_trunks_anew, sources);
    TrunkRows trunks(m.trunk_DC, sources);
    for (int t = 0; t <= model::max_stamvelmo; ++t) {
        walk_run(r.dc_head, sources, visitor, &trunks.record(t));
        if (trunks.record(t).aantal_aftakkingen < 1) {
            trunks.settle(t, r.dc_head);
            continue;
        }
        model::lijst21& trunk = trunks.take(t, r.dc_head);
        walk_run(r.dc_trunk, sources, visitor, &trunk, trunk_points(trunk));
        walk_block(section.place(m, t), sources, visitor, block);
        walk_block(place_branch_DC(m, t), sources, visitor, block);
    }
}

}  // namespace

void walk_circuit_block(CircuitRecords records, ProjectSources& sources, ProjectVisitor& visitor)
{
    walk_block(records, sources, visitor, current_block_layout());
}

void walk_circuit_block(CircuitRecords records, ProjectSources& sources, ProjectVisitor& visitor,
                        const BlockLayout& block)
{
    walk_block(records, sources, visitor, block);
}

void ProjectVisitor::sheet_texts(model::SpecSheets& sheets)
{
    for (int sheet = 1; sheet <= sheets.sheets(); ++sheet)
        for (int field = 1; field <= sheets.fields(); ++field)
            sheet_text(sheets, sheet, field);
}

std::vector<int> list_row_columns(const ProjectSection& section)
{
    std::vector<int> columns;
    if (!section.row_columns.empty()) {
        columns.assign(section.row_columns.begin(), section.row_columns.end());
        return columns;
    }
    for (int column = 0; column < model::list_columns; ++column)
        if (column != section.absent_column)
            columns.push_back(column);
    return columns;
}

void walk_project_file(ProjectSources& sources, ProjectVisitor& visitor)
{
    walk_project_file(sources, visitor, project_file_sections());
}

void walk_project_file(ProjectSources& sources, ProjectVisitor& visitor, std::span<const ProjectSection> sections)
{
    const Runs& r = runs();
    model::DataModel& m = sources.model;
    for (const ProjectSection& section : sections) {
        visitor.section(section);
        const BlockLayout& block = section.block != nullptr ? *section.block : current_block_layout();
        switch (section.kind) {
        case SectionKind::Lines: walk_run(*section.run, sources, visitor, nullptr); break;
        case SectionKind::Block: walk_block(section.place(m, 0), sources, visitor, block); break;
        case SectionKind::GeneratorBlocks:
            for (int g = 1; g <= (section.generators > 0 ? section.generators : model::max_generator); ++g)
                walk_block(section.place(m, g), sources, visitor, block);
            break;
        case SectionKind::TrunkBlocks: {
            TrunkRows trunks(m.trunk, sources);
            for (int t = 0; t <= (section.trunks > 0 ? section.trunks - 1 : model::max_stamvelmo); ++t) {
                if (section.every_trunk) {
                    walk_block(section.place(m, t), sources, visitor, block);
                    walk_block(branch_records(m, t), sources, visitor, block);
                    continue;
                }
                model::lijst41& trunk = trunks.record(t);
                walk_run(r.trunk_power, sources, visitor, &trunk);
                const bool in_use = trunk.sub_kw[1] > trunk_in_use_kw;
                trunks.settle(t, r.trunk_power);
                if (in_use) {
                    walk_block(section.place(m, t), sources, visitor, block);
                    walk_block(branch_records(m, t), sources, visitor, block);
                }
            }
            break;
        }
        case SectionKind::ParamsetBlocks:
            for (int p = 1; p <= (section.paramsets > 0 ? section.paramsets : model::max_paramset); ++p) {
                if (section.description_chars == 0) {
                    walk_block(section.place(m, p), sources, visitor, block);
                    continue;
                }
                visitor.text(m.tabel_paramsets_omschr[p]);
                if (m.tabel_paramsets_omschr[p].size() >= std::max(1, section.description_chars))
                    walk_block(section.place(m, p), sources, visitor, block);
            }
            break;
        case SectionKind::TrunkEntries: {
            TrunkRows trunks(m.trunk, sources);
            for (int t = 0; t <= (section.trunks > 0 ? section.trunks - 1 : model::max_stamvelmo); ++t) {
                if (section.every_trunk) {
                    // Every trunk whole: a trunk whose lines leave it as it was stays unwritten.
                    sources.trunk = t;
                    walk_run(*section.run, sources, visitor, &trunks.record(t), section.fixed_points);
                    sources.trunk = -1;
                    trunks.settle(t, *section.run);
                    if (m.trunk.is_written(t))
                        m.trunk[t].aantal_aftakkingen = trunk_branches_in_use(m.trunk[t]);
                    continue;
                }
                const LineRun& head = section.trunk_head != nullptr ? *section.trunk_head : r.trunk_head;
                walk_run(head, sources, visitor, &trunks.record(t));
                if (trunks.record(t).sub_kw[1] > trunk_in_use_kw) {
                    model::lijst41& trunk = trunks.take(t, head);
                    const int points = section.fixed_points > 0 ? section.fixed_points
                                       : section.branches_as_read ? trunk.aantal_aftakkingen + 1
                                                                  : trunk_points(trunk);
                    sources.trunk = t;
                    walk_run(*section.run, sources, visitor, &trunk, points);
                    sources.trunk = -1;
                    if (section.fixed_points > 0)
                        trunk.aantal_aftakkingen = trunk_branches_in_use(trunk);
                } else {
                    trunks.settle(t, head);
                }
            }
            break;
        }
        case SectionKind::ListCells: {
            const std::vector<int> columns = list_row_columns(section);
            QString dropped;
            for (int row = 1; row <= (section.list_rows > 0 ? section.list_rows : model::list_rows); ++row)
                for (const int column : columns) {
                    dropped.clear();
                    visitor.list_cell(column >= 0 ? sources.list.cells[row][column] : dropped);
                }
            break;
        }
        case SectionKind::ColumnWidths:
            for (int column = 0; column < (section.columns > 0 ? section.columns : model::list_columns); ++column)
                visitor.column_width(sources.list.column_width[column]);
            break;
        case SectionKind::ParamsetNames:
            for (int p = 1; p <= (section.paramsets > 0 ? section.paramsets : model::max_paramset); ++p)
                visitor.text(m.tabel_paramsets_omschr[p]);
            break;
        case SectionKind::SpecSheets: {
            model::SpecSheets& sheets = section.sheet_kind == 0   ? sources.list.InstrSpecs
                                        : section.sheet_kind == 1 ? sources.list.ControlSpecs
                                                                  : sources.list.SwitchboardSpecs;
            if (section.sheet_rows == 0 && section.sheet_fields.empty()) {
                visitor.sheet_texts(sheets);
                break;
            }
            for (int sheet = 1; sheet <= (section.sheet_rows > 0 ? section.sheet_rows : sheets.sheets()); ++sheet) {
                if (section.sheet_fields.empty()) {
                    for (int field = 1; field <= sheets.fields(); ++field)
                        visitor.sheet_text(sheets, sheet, field);
                    continue;
                }
                for (const std::int16_t field : section.sheet_fields)
                    visitor.sheet_text(sheets, sheet, field);
            }
            break;
        }
        case SectionKind::NotePads:
            if (sources.background)
                break;
            visitor.fixed(QStringLiteral("MEMO1"));
            visitor.note_pad(sources.memo1);
            visitor.fixed(note_pad_end_line.toString());
            visitor.fixed(QStringLiteral("MEMO2"));
            visitor.note_pad(sources.memo2);
            visitor.fixed(note_pad_end_line.toString());
            break;
        case SectionKind::DcTrunks: walk_dc_trunks(section, sources, visitor, block); break;
        case SectionKind::PlacePartRuns:
            for (int k = 0; k < section.place_count; ++k) {
                for (const PlacePart& part : section.place_parts)
                    walk_run(*part.run, sources, visitor, part.record(m, k));
                if (section.place_read != nullptr)
                    visitor.place_ends(section.place_read, m, k);
            }
            break;
        case SectionKind::NotePadToEnd:
            if (section.run != nullptr)
                walk_run(*section.run, sources, visitor, nullptr);
            visitor.fixed(QStringLiteral("MEMO"));
            visitor.note_pad(sources.memo1);
            break;
        case SectionKind::PlaceRuns:
            for (const PlaceAt& at : section.places) {
                sources.place = place_records(m, at);
                walk_run(*section.run, sources, visitor, nullptr);
            }
            sources.place = {};
            break;
        }
    }
}

}  // namespace velmo::files
