// Files of version 7.5.0, told as their differences from those of version 7.5.1.
#include "files/layout_building.h"
#include "files/older/line_conversions.h"
#include "files/older/older_versions.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

#include <QString>
#include <algorithm>
#include <cstring>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// ---- conversions ----------------------------------------------------------------------------

// The economic optimum on CO2: exactly "TRUE", not a flag in any case.
bool co2_optimum_flag(QStringView text, void* element)
{
    *static_cast<bool*>(element) = text == u"TRUE";
    return true;
}

// The fire-resistance code was a flag: TRUE for 60 minutes, FALSE none, 99 none either.
bool fire_resistance_code(QStringView text, void* element)
{
    // Minutes pass through unchanged, so 60 stays 60; only the code 99 becomes 0.
    const std::int32_t value = fire_resistance_minutes(text);
    *static_cast<std::int32_t*>(element) = value == 99 ? 0 : value;
    return true;
}

// The fire duration's "0" is the reserve line's fill: the usual 60 minutes.
bool fire_duration_minutes(QStringView text, void* element)
{
    *static_cast<std::int32_t*>(element) = text == u"0" ? 60 : leading_whole(text);
    return true;
}

// Runs as the step of the tolerance's reserve line. A stored 0 counts as not given and takes the
// default in the same record, which must be filled by then.
void instantaneous_tolerance_default(void* record)
{
    auto& device = *static_cast<model::lijst5*>(record);
    if (device.automaat_tolerantie_instantaneous == 0)
        device.automaat_tolerantie_instantaneous = device.automaat_tolerantie_instantaneous_default;
}

// An instantaneous code of 1 or more without a setting was the setting itself; then the
// limiting setting as in 7.5.1.
void instantaneous_and_limiting_settings(void* record)
{
    auto& device = *static_cast<model::lijst5*>(record);
    // A setting of at most 0.001 counts as absent. With code 8 and setting 0 the record ends with
    // setting 8 and code 1; with a setting of 5 present both stay.
    if (device.instantaneous >= 1 && device.instantaneous_instelling <= 0.001) {
        device.instantaneous_instelling = device.instantaneous;
        device.instantaneous = 1;
    }
    // Codes 0 and 1 hold no setting here and stay as they are, while code 5 with setting 0 becomes
    // setting 5 and code 2.
    if (device.limiterend >= 2 && device.limiterend_instelling <= 0.001) {
        device.limiterend_instelling = device.limiterend;
        device.limiterend = 2;
    }
}

// ---- the block ------------------------------------------------------------------------------

struct Block750 {
    LineRun energy;
    LineRun route1;
    LineRun route2;
    LineRun circuitry;
    LineRun series;
};

LineRun energy_750(const LineRun& newer)
{
    Lines l = body_of(newer);
    // The lines come out in the order named, which is their order in the reserve, so front() is
    // eco_isopCO2.
    Lines reserve = take_lines(l, {"eco_isopCO2", "derating"});
    reserve.front().steps.convert = co2_optimum_flag;
    l += reserve_region(40, reserve);
    return {"energy parameters", l, newer.record_type};
}

LineRun route1_750(const LineRun& newer)
{
    Lines l = body_of(newer);
    line_of(l, "is_fb").steps.convert = fire_resistance_code;
    insert_after(l, "fb_spanningsverlieshandhaventijdensbrand", ProjectLine{LineForm::Zero});  // a text, dropped
    // The line before `vertind` is the dropped line after `isolatie_extra`.
    const auto vertind = std::find_if(l.begin(), l.end(), [](const ProjectLine& line) {
        return std::strcmp(line.field, "vertind") == 0;
    });
    // Copied before the erase, which shifts the lines and ends the use of the iterator; that is
    // why `vertind` is later taken by name. The body must hold `vertind` with a line before it.
    const ProjectLine dropped = *(vertind - 1);
    l.erase(vertind - 1);
    Lines reserve = take_lines(l, {"legwijze_is_inde_zee", "aanvraagformulier.brandduur", "gebeugeld",
                                   "eenaderig_bundelsopafstand", "eris_altijdwind", "is_IEC60364", "is_NEN1010",
                                   "is_AREI", "is_BS7671", "is_VDE0100", "is_Enorm_is_verlichting",
                                   "is_Enorm_incl_flexibel", "is_NFC15100"});
    // Index 1 is aanvraagformulier.brandduur, second in the list above; a name put in front of it
    // would move the conversion to another line.
    reserve[1].steps.convert = fire_duration_minutes;
    // The dropped line and `vertind` stay neighbours, as numbers 14 and 15 of the values in the
    // reserve.
    reserve.push_back(dropped);
    reserve.push_back(take_line(l, "vertind"));
    l += reserve_region(40, reserve);
    return {"zuded route 1", l, newer.record_type};
}

LineRun route2_750(const LineRun& newer)
{
    Lines l = body_of(newer);
    // Must come before take_lines: the step travels with its line into the reserve and would empty
    // the wizard there.
    line_of(l, "eris_altijdwind").steps.then = nullptr;  // route 2 keeps route 1's wizard
    l += reserve_region(40, take_lines(l, {"legwijze_is_inde_zee", "gebeugeld", "eenaderig_bundelsopafstand",
                                           "eris_altijdwind"}));
    return {"zuded route 2", l, newer.record_type};
}

// Serves both the circuitry and the series device. `last` names the body line that carries the
// limiting step of 7.5.1; left there, it would run before the instantaneous setting, now in the
// reserve, is read.
LineRun device_750(const LineRun& newer, const char* last)
{
    Lines l = body_of(newer);
    line_of(l, last).steps.then = nullptr;  // the limiting setting follows the instantaneous one
    line_of(l, "instantaneous").steps.convert = whole_from_real;  // the release was stored as a real
    Lines reserve = take_lines(l, {"automaat_tolerantie_instantaneous", "instantaneous_instelling"});
    reserve[0].steps.then = instantaneous_tolerance_default;
    // Hung on the later of the two lines, so that both the code from the body and its setting have
    // been read.
    reserve[1].steps.then = instantaneous_and_limiting_settings;
    l += reserve_region(40, reserve);
    return {newer.name, l, newer.record_type};
}

const Block750& block_750()
{
    // Built once on the first call and kept for the program's life, so the addresses that
    // block_layout_750 stores stay valid.
    static const Block750 b = [] {
        const BlockLayout& newer = block_layout_751();
        return Block750{energy_750(*newer.energy), route1_750(*newer.route1), route2_750(*newer.route2),
                        device_750(*newer.circuitry, "extravelmo[3].naam"),
                        device_750(*newer.series, "afwijkende_max_kortsluittijd_doorgebruikeringesteld")};
    }();
    return b;
}

// ---- the file -------------------------------------------------------------------------------

struct File750 {
    LineRun header;
    LineRun window_settings;
    LineRun tool_windows;
    LineRun reserve;
};

LineRun window_settings_750(const LineRun& newer)
{
    Lines l = newer.lines;
    // The result is ignored, so these six lines vanish from this run; rekenmachine_u5_weergegeven
    // comes back in the reserve tail.
    take_lines(l, {"basis_geg_voorbev.nom_stroom", "afgaand_is_in_prim_en_sec_fo", "afgaand_is_in_prim_en_sec_fo_R",
                   "afgaand_is_in_prim_en_sec_fo_Xl", "afgaand_is_in_prim_en_sec_fo_Xc", "rekenmachine_u5_weergegeven"});
    // Seven values no longer kept: two reals, two flags, a text and two flags, read and dropped.
    const ProjectLine real{LineForm::Fixed, "", "1"};
    const ProjectLine any{LineForm::Zero};
    // Each line goes directly behind the same named line and pushes the earlier ones down, so the
    // list is in reverse: the file has the two reals first, then the five others.
    for (const ProjectLine& line : {any, any, any, any, any, real, real})
        insert_after(l, "basis_geg_afgaand.bedrijfs_uren_jaren", line);
    return {newer.name, l};
}

}  // namespace

const BlockLayout& block_layout_750()
{
    const Block750& b = block_750();
    // The series marker and the end are borrowed from the 7.5.1 layout; the other five entries are
    // this version's own.
    static const BlockLayout block{&b.energy,    &b.route1, &b.route2, &b.circuitry, block_layout_751().series_marker,
                                   &b.series, block_layout_751().end};
    return block;
}

std::span<const ProjectSection> project_layout_750()
{
    static const std::vector<ProjectSection> sections = [] {
        // Static because the sections keep the addresses of its runs after this function has
        // returned.
        static File750 file;
        std::vector<ProjectSection> s;
        // Each section is a copy, so changing its pointers leaves the 7.5.1 table as it was.
        for (ProjectSection section : project_layout_751()) {
            if (is_section(section, "converter supply side") || is_section(section, "converter motor side"))
                continue;  // no frequency converter places yet
            if (section.block != nullptr)
                section.block = &block_layout_750();
            if (is_section(section, "header")) {
                Lines l = section.run->lines;
                take_line(l, "printinfo.print_toelichting1");
                file.header = {section.run->name, l};
                section.run = &file.header;
            } else if (is_section(section, "window settings and tool inputs")) {
                file.window_settings = window_settings_750(*section.run);
                section.run = &file.window_settings;
            } else if (is_section(section, "SIL, solar area, load variations, arc flash, calculator")) {
                // The calculator moved into the reserve tail.
                Lines l = section.run->lines;
                Lines calculator;
                for (const ProjectLine& line : l)
                    if (line.scope == Scope::Calculator)
                        calculator.push_back(line);
                std::erase_if(l, [](const ProjectLine& line) { return line.scope == Scope::Calculator; });
                file.tool_windows = {section.run->name, l};
                section.run = &file.tool_windows;
                Lines tail = parse_lines("Bm:printinfo.print_toelichting1 Bd:rekenmachine_u5_weergegeven");
                tail += calculator;
                // The marker is added after the region is made, so it stands behind the 100 lines
                // and not among them.
                tail = reserve_region(100, tail);
                tail.push_back(marker_line("end_of_all_data"));
                file.reserve = {"reserve area", tail};
            } else if (is_section(section, "reserve area")) {
                // The address is enough here: the run itself is filled by the branch above,
                // whichever of the two sections comes first.
                section.run = &file.reserve;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

}  // namespace velmo::files
