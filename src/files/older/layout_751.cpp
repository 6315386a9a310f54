// Files of version 7.5.1, told as their differences from those of version 7.6.0.
#include "files/layout_building.h"
#include "files/older/line_conversions.h"
#include "files/older/older_versions.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

#include <QString>
#include <cstring>
#include <utility>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// ---- conversions ----------------------------------------------------------------------------

void body_humidity_not_negative(void* record)
{
    auto& base = *static_cast<model::lijst1*>(record);
    if (base.lichaamsvochtigheid < 0)
        base.lichaamsvochtigheid = 0;
}

// Route 2 had no neighbouring-zuded wizard of its own: it starts empty (the count the wizard
// worked out stays route 1's).
void route2_wizard_empty(void* record)
{
    model::lijst240& wizard = static_cast<model::lijst2*>(record)->wizard_naast_elkaar;
    // Saved first, because the next line replaces the whole wizard, this count included.
    const std::int32_t worked_out = wizard.berekend_aantal;
    wizard = model::lijst240{};
    wizard.aantal_keuzen = 1;
    wizard.aantal_ingevoerd = 1;
    wizard.berekend_aantal = worked_out;
}

// A stored 0 counts as not given and takes the record's own default, which must be filled before
// this step runs.
void thermal_tolerance_default(void* record)
{
    auto& device = *static_cast<model::lijst5*>(record);
    if (device.automaat_tolerantie_thermisch == 0)
        device.automaat_tolerantie_thermisch = device.automaat_tolerantie_thermisch_default;
}

// A whole number of a tail line whose 0 stands for a value not yet stored then.
bool whole_or(QStringView text, void* element, std::int32_t for_zero)
{
    // Text that is no whole number returns false and leaves the element untouched; spaces around
    // the number are allowed. With for_zero 85, "0" gives 85 and "70" gives 70.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    *static_cast<std::int32_t*>(element) = value == 0 ? for_zero : value;
    return true;
}
// A convert step takes only the text and the element, so each fallback value needs a function of
// its own.
bool transformer_load_or_100(QStringView text, void* element) { return whole_or(text, element, 100); }
bool machine_load_or_85(QStringView text, void* element) { return whole_or(text, element, 85); }
bool motor_efficiency_or_92(QStringView text, void* element) { return whole_or(text, element, 92); }

// One simultaneity for every trunk, read into trunk 0's: the others take it, written or not.
void simultaneity_of_every_trunk(void* object)
{
    auto& m = *static_cast<model::DataModel*>(object);
    // std::as_const picks the const subscript for this read. The value is copied out because the
    // loop below assigns to the rows.
    const double value = std::as_const(m.trunk)[0].gelijktijdigheid;
    m.trunk.for_each_row([value](model::lijst41& trunk) { trunk.gelijktijdigheid = value; });
}

// ---- the block ------------------------------------------------------------------------------

struct Block751 {
    LineRun energy;
    LineRun route1;
    LineRun route2;
    LineRun circuitry;
    LineRun series;
};

LineRun energy_751(const LineRun& newer)
{
    Lines l = body_of(newer);
    line_of(l, "lichaamsvochtigheid").steps.then = body_humidity_not_negative;
    // No value moves here, but the file still has its 40 reserve lines, and they have to be read
    // past.
    l += reserve_region(40, {});
    return {"energy parameters", l, newer.record_type};
}

LineRun route1_751(const LineRun& newer)
{
    Lines l = body_of(newer);
    l += reserve_region(40, take_lines(l, {"wizard_naast_elkaar.berekend_aantal"}));
    return {"zuded route 1", l, newer.record_type};
}

LineRun route2_751(const LineRun& newer)
{
    Lines l = body_of(newer);
    const Lines reserve = take_lines(l, {"platvlakgelegd", "aantalbanen_eronder", "aantalbanen_ernaast",
                                    "aantalbanen_eronder_afstandmeerminder",
                                    "aantalbanen_ernaastonder_welgeenluchtstroom"});
    // 20 is the length of the prefix with its dot, so each field inside the wizard loses its line
    // in route 2's body.
    std::erase_if(l, [](const ProjectLine& line) {
        return std::strncmp(line.field, "wizard_naast_elkaar.", 20) == 0;
    });
    // With the wizard's own lines gone, no later line of this run writes to the wizard, so the
    // values set by the step stand.
    line_of(l, "eris_altijdwind").steps.then = route2_wizard_empty;  // the last line before the reserve
    l += reserve_region(40, reserve);
    return {"zuded route 2", l, newer.record_type};
}

// The circuitry and the series device: three lines moved to the reserve, the limiting setting
// taken from its code where the body ends.
LineRun device_751(const LineRun& newer, const char* last, bool series)
{
    Lines l = body_of(newer);
    // The line is taken out and not kept: the series device has no such line in this version.
    if (series)
        take_line(l, "prcnt80_is_nvt");
    Lines reserve = take_lines(l, {"berekenenopbasisIbipvI2", "InN50prcnt", "automaat_tolerantie_thermisch"});
    // back() is automaat_tolerantie_thermisch, the last name in the list; a name added behind it
    // would take over this step.
    reserve.back().steps.then = thermal_tolerance_default;
    // The two devices end their bodies on different fields, hence the parameter; it must name a
    // line still in the body. The 7.5.0 layout clears this step again, because there the limiting
    // setting waits for the instantaneous one.
    line_of(l, last).steps.then = limiting_setting_from_code;
    l += reserve_region(40, reserve);
    return {series ? "circuitry in series, device" : "circuitry", l, newer.record_type};
}

const Block751& block_751()
{
    // The block layout stores addresses into this object, so it is built once and stays in place.
    static const Block751 b = [] {
        const BlockLayout& newer = block_layout_760();
        return Block751{energy_751(*newer.energy), route1_751(*newer.route1), route2_751(*newer.route2),
                        device_751(*newer.circuitry, "extravelmo[3].naam", false),
                        device_751(*newer.series, "afwijkende_max_kortsluittijd_doorgebruikeringesteld", true)};
    }();
    return b;
}

// ---- the file -------------------------------------------------------------------------------

Lines trunk_entry_751()
{
    // Written out in full, not derived from the newer run. The order is that of the file, so a
    // line added or moved here shifts the values read after it.
    Lines l = parse_lines("PR:main_kw PR:main_stroom PR:main_lengte PR:sub_kw R:sub_cos_ingestelde_waarde "
                          "PI:sub_circuit PR:sub_stroom PR:sub_zekering PR:sub_lengte P0T:sub_omschr "
                          "PI:sub_stamvelmonr_aftakking R:main_zekering PI:main_doorsnedenr[1] PI:sub_doorsnedenr "
                          "PI:main_parallel[1] PI:sub_parallel I:mag_kleiner_aantal B:mag_kleiner_check "
                          "B:met_ondersteunende_aarde I:fase_nul_spanning B:grootsteplus1 R:werkelijkebelasting");
    // These 55 lines only keep the count right; without them `ring` would be read from the first
    // of them.
    for (int i = 0; i < 55; ++i)
        l.push_back({LineForm::Fixed, "", "1"});  // a real read and dropped
    l += parse_lines("I:ring I:nummerfirstpole B:subs_met_beveiliging B:subs_met_beveiliging_is_wijzigbaar "
                     "Bt:berekenenopbasisIbipvI2");
    return l;
}

struct File751 {
    LineRun transformer;
    // The head and the trunk run are ready as soon as the object is made, and both take the record
    // type of the current trunk entry; the other runs are filled while the sections are walked.
    LineRun trunk_head{"trunk entry", parse_lines("R:sub_kw[1]"), trunk_entry_run().record_type};
    LineRun trunk{"trunk", trunk_entry_751(), trunk_entry_run().record_type};
    LineRun window_settings;
    LineRun user_protection;
    LineRun reserve;
};

LineRun user_protection_751(const LineRun& newer)
{
    Lines l = newer.lines;
    // Three lines for each of eight devices, 24 in all, leave this run and come back in the
    // reserve area.
    for (int t = 1; t <= 8; ++t)
        for (const char* field : {"user_soort", "limiterend", "instantaneous"})
            take_line(l, kept_name("user_protection[" + std::to_string(t) + "]." + field));
    return {newer.name, l};
}

LineRun reserve_751()
{
    // These five come first, then three for each of eight devices, then the simultaneity: 30
    // values in a region of 100.
    Lines l = parse_lines("Im:rail.max_trafo_load Im:rail.gemiddelde_load_werktuigen Im:rail.gemiddeld_rendement_motoren "
                          "Bd:hierarchie_tonen_na_berekening Rd:omrekeningstool_u5_cosinus");
    // A "0" on one of these three lines becomes 100, 85 or 92; other whole numbers are kept.
    line_of(l, "rail.max_trafo_load").steps.convert = transformer_load_or_100;
    line_of(l, "rail.gemiddelde_load_werktuigen").steps.convert = machine_load_or_85;
    line_of(l, "rail.gemiddeld_rendement_motoren").steps.convert = motor_efficiency_or_92;
    for (int t = 1; t <= 8; ++t)
        l += parse_lines("Iv:user_soort Iv:limiterend Iv:instantaneous", "user_protection[" + std::to_string(t) + "].");
    l += parse_lines("Rm:trunk[0-0].gelijktijdigheid");
    // Has to be set before reserve_region is called, while back() is still the simultaneity line.
    l.back().steps.then = simultaneity_of_every_trunk;
    l = reserve_region(100, l);
    l.push_back(marker_line("end_of_all_data"));
    return {"reserve area", l};
}

}  // namespace

const BlockLayout& block_layout_751()
{
    const Block751& b = block_751();
    static const BlockLayout block{&b.energy,    &b.route1, &b.route2, &b.circuitry, block_layout_760().series_marker,
                                   &b.series, block_layout_760().end};
    return block;
}

std::span<const ProjectSection> project_layout_751()
{
    static const std::vector<ProjectSection> sections = [] {
        // Static, since the sections point at its runs for as long as the table is used.
        static File751 file;
        std::vector<ProjectSection> s;
        for (ProjectSection section : project_layout_760()) {
            if (section.block != nullptr)
                section.block = &block_layout_751();
            if (is_section(section, "transformer module")) {
                file.transformer = without(*section.run, {"rail.max_trafo_load", "rail.gemiddelde_load_werktuigen",
                                                          "rail.gemiddeld_rendement_motoren"});
                section.run = &file.transformer;
            } else if (section.kind == SectionKind::TrunkEntries) {
                section.run = &file.trunk;
                section.trunk_head = &file.trunk_head;
                section.fixed_points = 56;
                // The 7.6.0 table sets this to true, so it has to be put back here.
                section.branches_as_read = false;
            } else if (is_section(section, "window settings and tool inputs")) {
                // Two of these three return in the reserve area; reserve_is_code_in_singleline
                // gets no line there.
                file.window_settings = without(*section.run, {"reserve_is_code_in_singleline",
                                                              "hierarchie_tonen_na_berekening",
                                                              "omrekeningstool_u5_cosinus"});
                section.run = &file.window_settings;
            } else if (is_section(section, "user protection devices")) {
                file.user_protection = user_protection_751(*section.run);
                section.run = &file.user_protection;
            } else if (is_section(section, "reserve area")) {
                file.reserve = reserve_751();
                section.run = &file.reserve;
            } else if (section.kind == SectionKind::NotePadToEnd) {
                // The kind was already set in the 7.6.0 table; only the error number differs,
                // 31439 in place of 31441.
                section.marker_error = 31439;
            }
            s.push_back(section);
        }
        return s;
    }();
    // The span looks into the static vector, so a caller may keep it.
    return sections;
}

}  // namespace velmo::files
