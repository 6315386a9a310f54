// The program-wide sections of the 5.7.3 to 5.8.1 files: header, transformer module, trunk 0's
// table, the tool inputs, the extra cables, the settings after the list, the cooling tools, the
// user protection characteristics and the later tool windows.
#include "files/older/layout_57x_58x.h"

#include "files/older/legacy_conversions.h"
#include "files/older/line_conversions.h"
#include "model/data_model.h"
#include "model/lijst5.h"

#include <QString>
#include <string>

namespace velmo::files::flat {

using namespace layout;

// The external network's power, held in MVA.
bool megavolt_amperes_line(QStringView text, void* element)
{
    // The element is written only after the text has parsed, so a line that is no number returns
    // false and leaves the stored power as it was.
    double mva = 0;
    if (!real_number_of(text, mva))
        return false;
    *static_cast<double*>(element) = mva * 1'000'000;
    return true;
}
// The inverse of megavolt_amperes_line: a stored 250'000'000 is written as "250". Seventeen
// significant digits are enough for a double to survive the trip through text.
QString megavolt_amperes_text(const void* element)
{
    return QString::number(*static_cast<const double*>(element) / 1'000'000, 'g', 17);
}

// The transformer's selectivity: exactly "TRUE" (no other case, no blanks) is code 3, else 2.
bool transformer_selectivity_line(QStringView text, void* element)
{
    *static_cast<std::int32_t*>(element) = text == u"TRUE" ? 3 : 2;
    // No text is refused: an empty or misspelt line also succeeds and gives code 2.
    return true;
}
QString transformer_selectivity_text(const void* element)
{
    // Codes other than 3 all become FALSE, so a code that is neither 2 nor 3 comes back as 2 after
    // writing and reading.
    return *static_cast<const std::int32_t*>(element) == 3 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// The drive's efficiency class (a byte) as a flag: TRUE is IE3, else IE2.
bool drive_class_line(QStringView text, void* element)
{
    *static_cast<std::uint8_t*>(element) = flag_of(text) ? 3 : 2;
    // The pointer is taken as a single byte, so this converter fits only a field of that width,
    // unlike the 32-bit selectivity above.
    return true;
}
QString drive_class_text(const void* element)
{
    return *static_cast<const std::uint8_t*>(element) == 3 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

namespace {

// The count must be zero or more, since the cast would turn a negative one into an enormous size.
Lines repeated_57x(const ProjectLine& line, int count) { return Lines(std::size_t(count), line); }

// Built piece by piece: GCC 12 at -O3 warns about a bound on "[" + std::to_string(i) that cannot occur.
std::string index_57x(int i)
{
    std::string text("[");
    text += std::to_string(i);
    text += ']';
    return text;
}

// Works on its own copy and reaches only the lines already in it, so builders call it last, once
// their list is complete.
Lines lenient_57x(Lines l)
{
    read_flags_leniently(l);
    return l;
}

// A group of three extra cables of circuitry `prefix` ("schakeling_afgaand.", or
// "schakeling_trunk[0-0]." for trunk 0's); `real_length(k)` tells whether zuded k's length is a
// rounded real line. An empty prefix: the group is read and dropped.
template <class RealLength>
Lines cable_group(const std::string& prefix, RealLength real_length)
{
    // Both branches give six lines per cable, 18 per group, so a dropped group takes up as many
    // places in the file as a kept one.
    Lines l;
    for (int k = 1; k <= 3; ++k) {
        if (prefix.empty()) {
            l.push_back(real_length(k) ? dropped_real() : dropped_integer());
            // The kinds follow the kept fields below in order: doorsnedenr, parallel, adertemp,
            // nul and cu_ipv_al. A change to one list needs the same change in the other, or the
            // later lines are read into the wrong fields.
            l += {dropped_integer(), dropped_integer(), dropped_real(), dropped_integer(), ProjectLine{LineForm::Zero}};
            continue;
        }
        const std::string cable = prefix + "extravelmo" + index_57x(k) + ".";
        // With prefix "schakeling_trafo." and k = 2 this gives
        // "Im:schakeling_trafo.extravelmo[2].lengte".
        const std::string length = "Im:" + cable + "lengte";
        l.push_back(real_length(k) ? rounded_line(kept_name(length)) : line_from(kept_name(length)));
        l += parse_lines(("Im:" + cable + "doorsnedenr Im:" + cable + "parallel Rm:" + cable + "adertemp Im:" + cable +
                          "nul Bm:" + cable + "cu_ipv_al")
                             .c_str());
    }
    return lenient_57x(l);
}

}  // namespace

// Overwrites the extra cables of trunk 0 and the supply with the outgoing ones. It has to run
// after the whole outgoing group has been read, or it would copy cables that are not filled yet;
// outgoing_extra_cable_lines hangs it on the group's last line for that reason.
void outgoing_extra_cables_to_trunk_and_supply(ProjectSources& read)
{
    model::DataModel& m = read.model;
    m.schakeling_trunk[0].extravelmo = m.schakeling_afgaand.extravelmo;
    m.schakeling_supply.extravelmo = m.schakeling_afgaand.extravelmo;
}

// For a field held as a whole number whose line in the file is a real. Only the reading step is
// replaced; writing stays as line_from set it up.
ProjectLine rounded_line(const char* code)
{
    ProjectLine line = line_from(code);
    line.steps.convert = whole_from_real;
    return line;
}

Lines lenient_lines(const char* list) { return lenient_57x(parse_lines(list)); }

Lines header_lines(int version)
{
    const char* texts = "Tm:printinfo.omschrijving Tm:printinfo.projektnaam Tm:printinfo.projektnummer "
                        "Tm:printinfo.engineer";
    // Up to 576 the four texts come first and the header has six lines. From 577 the language
    // lines lead and checked_by is added before the date, which makes eight.
    if (version <= 576) {
        Lines l = parse_lines(texts);
        l += parse_lines("Tm:printinfo.datum Ig:taal_van_de_file");
        return l;
    }
    Lines l = parse_lines("Ig:taal_van_de_file Iv:taal_van_de_printer");
    l += parse_lines(texts);
    l += parse_lines("Tm:printinfo.checked_by Tm:printinfo.datum");
    return l;
}

// Gives 42 lines before 576 and 50 from 576 on. Version 576 itself meets both kinds of test below:
// it still has the older second line (<= 576) and already has the added lines (>= 576).
Lines transformer_lines(int version)
{
    Lines l{rounded_line("Im:rail.netvermogen_mva_max")};
    // Either way one line is added, so the lines after it keep their positions.
    l.push_back(version <= 576 ? dropped_integer() : line_from("Bm:rail.far_from"));
    l += parse_lines("Im:rail.doorsnedenr_HS_velmo");
    ProjectLine external = line_from("Rm:rail.MVA_external");
    // Both directions are replaced together; with only one of them, a value written and read again
    // would be off by a factor of a million.
    external.steps.convert = megavolt_amperes_line;
    external.steps.text_of = megavolt_amperes_text;
    l.push_back(external);
    l += parse_lines("Rm:kVA_trafo Rm:Uk_trafo Rm:Nullastverlies_trafo Rm:Kortsluitverlies_trafo Im:kVA_generator[1] "
                     "Im:kVA_generator[2] Im:kVA_generator[3] Im:kVA_generator[4]",
                     "rail.");
    // Dropped lines have no field in the model but must stay in the list, as they hold the places
    // of values that are in the file.
    l += repeated_57x(dropped_real(), 8);
    for (int g = 1; g <= 4; ++g)
        l += parse_lines(kept_name("Rm:schakeling_generator" + index_57x(g) + ".stepup.kVA"));
    for (int g = 1; g <= 4; ++g)
        l += parse_lines(kept_name("Im:basis_geg_generator" + index_57x(g) + ".Unet"));
    // These five lines and the three dropped reals at the end are absent before 576;
    // transformer_supplement_575 lists the same eight as a block of their own.
    if (version >= 576) {
        l += parse_lines("Im:rail.k_faktor_trafo");
        l += repeated_57x(dropped_integer(), 4);
    }
    l += parse_lines("Bm:GeneratorsConnectedToMS Im:aantal_trafos Im:aantal_generators Im:type_trafo", "rail.");
    l.push_back(rounded_line("Im:rail.trafo_plus"));
    l += parse_lines("Im:rail.rail_lengte Rm:rail.cosphi_installatie");
    l.push_back(dropped_real());
    l += parse_lines("Id:aanloopstroom_voor_terug_werking");
    l += parse_lines("Rm:verliezen_motorvelmos Rm:verliezen_tgv_hogere_harmonischen "
                     "Rm:verliezen_frequentie_omvormer_zelf_en_motor Rm:verliezen_schakelkast Rm:ms_ring",
                     "rail.");
    if (version >= 576)
        l += repeated_57x(dropped_real(), 3);
    return lenient_57x(l);
}

// The table is stored column by column: n lines of one field, then n lines of the next. There are
// twelve such columns, one single line among them and seven or eight single lines at the end, so
// 577 gives 12 * 15 + 8 = 188 lines.
Lines trunk_table_lines(int version)
{
    // The number of rows is 20 up to 576, 15 for 577 alone and 16 from 578.
    const int n = version <= 576 ? 20 : version == 577 ? 15 : 16;
    // Appends the subscripts 1 to n to one code: "Rm:trunk[0-0].main_kw" becomes
    // "Rm:trunk[0-0].main_kw[1]", then "[2]" and so on.
    const auto run = [&](const char* code) {
        Lines l;
        for (int i = 1; i <= n; ++i)
            l += parse_lines(kept_name(std::string(code) + index_57x(i)), "");
        return l;
    };
    const auto trunk = [](const char* form, const char* field) {
        return std::string(form) + ":trunk[0-0]." + field;
    };
    Lines l;
    for (const char* f : {"main_kw", "main_stroom", "sub_kw"})
        l += run(kept_name(trunk("Rm", f)));
    l += run(kept_name(trunk("Im", "sub_circuit")));
    for (const char* f : {"sub_stroom", "sub_zekering", "main_lengte", "sub_lengte"})
        l += run(kept_name(trunk("Rm", f)));
    // A single value for the trunk, not a column; it stands between the columns, which is why they
    // are not all made in one loop.
    l += parse_lines("Rm:trunk[0-0].main_zekering");
    // The row subscript is added behind the fixed one, giving main_doorsnedenr[1][1],
    // main_doorsnedenr[1][2] and onwards.
    l += run(kept_name(trunk("Im", "main_doorsnedenr[1]")));
    l += run(kept_name(trunk("Im", "sub_doorsnedenr")));
    l += run(kept_name(trunk("Im", "main_parallel[1]")));
    l += run(kept_name(trunk("Im", "sub_parallel")));
    l += parse_lines("Im:trunk[0-0].mag_kleiner_aantal Bm:trunk[0-0].mag_kleiner_check "
                     "Bm:trunk[0-0].met_ondersteunende_aarde Im:trunk[0-0].fase_nul_spanning "
                     "Bm:trunk[0-0].keuze_belasting_is_lantaarnpaal Bm:trunk[0-0].keuze_belasting_is_bronpomp "
                     "Bm:trunk[0-0].grootsteplus1");
    if (version >= 580)
        l += parse_lines("Im:trunk[0-0].ring");
    // The step belongs on whichever line is last, ring from 580 and grootsteplus1 before that, so
    // it must be set after the version test. A line added below this one would be read only after
    // the step had run.
    l.back().steps.after_read = trunk_0_branches_from_loads;
    return lenient_57x(l);
}

// The code names a whole number, but the file holds a flag, so reading and writing are both
// replaced: TRUE is stored as 3, and 3 is written as TRUE.
ProjectLine drive_class_flag_line()
{
    ProjectLine drive_class = line_from("Im:aandrijfrendement.IE");
    drive_class.steps.convert = drive_class_line;
    drive_class.steps.text_of = drive_class_text;
    return drive_class;
}

Lines tool_lines()
{
    Lines l = parse_lines("Rm:flow Rm:statische_opvoerhoogte Im:pomprendement Im:produkt_soort Rm:tank_lengte "
                          "Rm:tank_breedte Rm:inpeil Rm:uitpeil Im:leidinglengte Im:doorsnede Im:leiding_soort "
                          "Im:appendage_aantal Im:produkttemperatuur Im:sluittijd",
                          "pompas.");
    l += parse_lines("Im:motor_schakeling Rm:kw_nom Rm:kw_real", "aandrijfrendement.");
    // The class stands between kw_real and velmo_V_loss in the file, which splits the
    // aandrijfrendement names into two lists.
    l.push_back(drive_class_flag_line());
    l += parse_lines("Rm:velmo_V_loss Rm:tandwielkast_rendement Rm:werktuig_rendement Im:rpm_nom Im:rpm_real",
                     "aandrijfrendement.");
    l += parse_lines("Rm:flow Rm:diameter", "debiet.");
    l += parse_lines("Tm:omschrijving Im:lengte Im:breedte Im:hoogtevloerplafond Im:hoogtewerkvlak Im:ophangafstand "
                     "Im:gewenstelux Rm:lampvermogen Im:LichtstroomperWatt Rm:verouderingsfaktor "
                     "Rm:armatuurrendement Bm:goedereflectie Bm:slechtereflectie Im:lichtspreiding "
                     "Tm:omschrijving_armatuur",
                     "verlichting.");
    l += parse_lines("Im:ventilatievoud Im:hoogte Im:breedte Im:lengte", "verversdebiet.");
    l += parse_lines("Rg:r_MS_trafo_generator_MCC_max Ig:laatste_form_dat_aktief_was");
    return lenient_57x(l);
}

Lines outgoing_extra_cable_lines()
{
    // All three lengths are whole numbers here, so none goes through rounding.
    Lines l = cable_group("schakeling_afgaand.", [](int) { return false; });
    l.back().steps.after_read = outgoing_extra_cables_to_trunk_and_supply;
    return l;
}

// Five groups of 18 lines, the second of them dropped. Lengths are reals in 576 only, except for
// the first transformer cable.
Lines extra_cable_groups(int version)
{
    const bool reals = version == 576;
    const auto all = [&](int) { return reals; };
    Lines l = cable_group("schakeling_afgaand.", all);
    l += cable_group("", all);
    // Cable 1 is a real in every version: for 577, k = 1 is rounded while k = 2 and k = 3 are read
    // as whole numbers.
    l += cable_group("schakeling_trafo.", [&](int k) { return reals || k == 1; });
    l += cable_group("schakeling_trunk[0-0].", all);
    l += cable_group("schakeling_supply.", all);
    return l;
}

// Four groups instead of five, with every length a real. The dropped group comes first, and there
// is none for schakeling_afgaand.
Lines extra_cable_groups_575()
{
    const auto real = [](int) { return true; };
    Lines l = cable_group("", real);
    l += cable_group("schakeling_trafo.", real);
    l += cable_group("schakeling_trunk[0-0].", real);
    l += cable_group("schakeling_supply.", real);
    return l;
}

// Gives 22 lines before 576 and 23 from 576 on.
Lines settings_lines(int version)
{
    Lines l = parse_lines("Im:lijst_paneel_berekening.keuzeUittrekbaar Bm:lijst_paneel_berekening.zwenkraam "
                          "Bd:lichtaanwezig_transformator Bd:lichtaanwezig_generatordiesel "
                          "Bd:lichtaanwezig_generatorturbo Rd:kwh_tarief Rm:basis_geg_afgaand.bedrijfs_uren "
                          "Rm:basis_geg_afgaand.werkelijke_werktuig_belasting Rm:basis_geg_afgaand.bedrijfs_uren_jaren "
                          "Rd:prijsmontageuur");
    l.push_back(rounded_line("Id:prijskorting"));
    l += repeated_57x(ProjectLine{LineForm::Zero}, 2);
    // Up to 576 this place holds the selectivity flag, where TRUE becomes code 3. Later it is a
    // Zero line, which keeps the count equal so that the settings below do not shift.
    if (version <= 576) {
        ProjectLine selectivity = line_from("Im:schakeling_trafo.selektiviteit");
        selectivity.steps.convert = transformer_selectivity_line;
        selectivity.steps.text_of = transformer_selectivity_text;
        l.push_back(selectivity);
    } else {
        l.push_back(ProjectLine{LineForm::Zero});
    }
    l += repeated_57x(ProjectLine{LineForm::Zero}, 2);
    l += parse_lines("Iv:advanced_version_advancedmode Ig:trafoform_MS_is_actief");
    // Before 576 this flag is not among the settings; transformer_supplement_575 has it as its
    // first line.
    if (version >= 576)
        l += parse_lines("Ig:trafoform_generator_is_actief");
    l += parse_lines("Id:kortsluiting_is_driefasen_ipv_fasefase Rm:zlk_afgaand.kontaktweerstand");
    l.push_back(dropped_real());
    l += parse_lines("Rd:Imax_bij_magnvertraagd");
    return lenient_57x(l);
}

Lines ventilation_lines()
{
    Lines l = parse_lines(
        "Rm:diepte Rm:lengte Rm:hoogte Im:kasttemp Im:schakelruimtetemp Im:buitentemp Bm:luchtdirectvanbuiten "
        "Im:aantal_computer Im:aantal_ACsupply Im:amp_ACsupply Im:ACsupply Im:aantal_DCsupply Im:amp_DCsupply "
        "Im:DCsupply Im:aantal_contactor3w Im:aantal_contactor6w Im:aantal_contactor10w Im:aantal_contactor16w "
        "Im:aantal_FO1 Im:aantal_FO2 Im:aantal_FO3 Im:aantal_FO4 Rm:kWas_FO1 Rm:kWas_FO2 Rm:kWas_FO3 Rm:kWas_FO4 "
        "Bm:signaallamp Im:aantal_hulprelais Im:apartberekend Bm:voorkant Bm:achterkant Bm:linkerkant "
        "Bm:rechterkant Bm:bovenkant Bm:onderkant Im:materiaal Bm:interneflow Bm:externeflow Im:kleurdiepte "
        "Im:werkelijkeflow",
        "kastvent.");
    l += parse_lines("Im:kVA_benodigd Im:type_trafo Im:U_prim Im:afstand Im:roosterrendement Im:luchttemp Im:maxtemp "
                     "Rm:glasopp Rm:muuropp Rm:platdak",
                     "transformatorkoeling.");
    // One pass at the end covers the flags of both the cabinet and the transformer cooling lists.
    return lenient_57x(l);
}

Lines user_characteristic_lines()
{
    // The sets follow one another whole: the five lines of user_protection[1], then the five of
    // user_protection[2], up to 8.
    Lines l;
    for (int r = 1; r <= 8; ++r)
        l += parse_lines("Lv:omschr Rv:user_punt_stroom[1][*] Rv:user_punt_tijd[1][*] Rv:user_punt_stroom[2][*] "
                         "Rv:user_punt_tijd[2][*]",
                         "user_protection" + index_57x(r) + ".");
    return l;
}

Lines sil_lines()
{
    Lines l = parse_lines("Im:c Im:f Im:p Im:w", "sil.");
    // The suffixes are parts of separate field names, not subscripts, so they are spelt out in
    // file order: 1, 11, 2, 21. All sixteen components come before the first fk, so the two loops
    // cannot be merged.
    for (const char* c : {"1", "11", "2", "21", "3", "31", "4", "41", "5", "51", "6", "61", "7", "71", "8", "81"})
        l += parse_lines(kept_name(std::string("Tm:sil.component") + c));
    for (const char* c : {"1", "11", "2", "21", "3", "31", "4", "41", "5", "51", "6", "61", "7", "71", "8", "81"})
        l += parse_lines(kept_name(std::string("Rm:sil.fk") + c));
    l += parse_lines("Bm:simpel Im:redundant", "sil.");
    return lenient_57x(l);
}

Lines solar_area_lines()
{
    return lenient_57x(parse_lines("Rm:zon_gewenste_vermogen Rm:zon_opbrengstperjaar Bm:zon_met_accu Rm:zon_zonuren_perdag "
                               "Rm:zon_bedrijfsurenafnemers Rm:zon_slechtweerfaktor Rm:zon_opstelling "
                               "Rm:zon_omvormer_rendement Rm:zon_accurendement Rm:zon_paneel_rendement "
                               "Rm:zon_aardelocatie",
                               "zonnepaneelopp."));
}

// Here the two fields alternate, kw[1], h[1], kw[2], h[2], for 24 lines in all, unlike the columns
// of trunk_table_lines.
Lines load_variation_lines()
{
    Lines l;
    for (int i = 1; i <= 12; ++i)
        l += parse_lines(kept_name("Rm:kw" + index_57x(i) + " Im:h" + index_57x(i)), "optimum_belastingsvariaties.");
    return l;
}

// Nine lines that the later versions spread over two sections: the flag is in settings_lines, the
// other eight are in transformer_lines.
Lines transformer_supplement_575()
{
    Lines l = parse_lines("Ig:trafoform_generator_is_actief Im:rail.k_faktor_trafo");
    l += repeated_57x(dropped_integer(), 4);
    l += repeated_57x(dropped_real(), 3);
    return l;
}

Lines stepup_power_lines_581()
{
    Lines l = parse_lines("Rm:schakeling_afgaand.stepup.kVA");
    // Holds the second of five places, the same position at which extra_cable_groups drops a
    // group; without it the three powers below would each take the value of the line before.
    l.push_back(dropped_real());
    l += parse_lines("Rm:schakeling_trafo.stepup.kVA Rm:schakeling_trunk[0-0].stepup.kVA Rm:schakeling_supply.stepup.kVA");
    return l;
}

}  // namespace velmo::files::flat
