// The files of versions 5.7.3 to 5.8.1: one line a value, found by position only, the sections
// grouped by kind of record (every place's base data, then every place's zuded, then every
// place's circuitry), without markers. Shared by the layouts of the seven versions.
#pragma once

#include "files/layout_building.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace velmo::files::flat {

// A boolean line of these versions: "TRUE" in any case is true, any other text false.
bool flag_of(QStringView text);
// A whole-number line: the first word after blanks, a sign and digits or a hexadecimal form
// ($1F, x1F, 0x1F), within 32 bits; the rest of the line after a blank is not looked at.
bool whole_number_of(QStringView text, std::int32_t& value);
// A real line: the first word after blanks, the point as decimal sign.
bool real_number_of(QStringView text, double& value);

// The one line of a compact code ("I:Unet").
ProjectLine line_from(const char* code);

// The conversions of the flat files' lines (a line's convert and write).
bool protection_row_line(QStringView text, void* element);  // 5.7.4 and older: a heading row means the next
bool largest_size_line(QStringView text, void* element);    // TRUE: size number 20, else unchanged
bool megavolt_amperes_line(QStringView text, void* element);
QString megavolt_amperes_text(const void* element);
bool transformer_selectivity_line(QStringView text, void* element);  // exactly "TRUE": 3, else 2
QString transformer_selectivity_text(const void* element);
bool drive_class_line(QStringView text, void* element);  // the drive's class, a byte
QString drive_class_text(const void* element);
ProjectLine drive_class_flag_line();
// A flag that selects one of two numbers; the writer gives TRUE for the first.
template <std::int32_t on, std::int32_t off>
bool choice_line(QStringView text, void* element)
{
    *static_cast<std::int32_t*>(element) = flag_of(text) ? on : off;
    return true;
}
template <std::int32_t on>
QString choice_text(const void* element)
{
    return *static_cast<const std::int32_t*>(element) == on ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}
// `line` with its convert and write.
ProjectLine converted_line(ProjectLine line, bool (*convert)(QStringView, void*), QString (*write)(const void*) = nullptr);
// A real kept in a whole-number field, rounded (a half to the even).
ProjectLine rounded_line(const char* code);

// The neutral as two flags (files before 5.6.8): the first gives a neutral of the phase size (1)
// or none, the second, when true, one of half the size (2).
bool neutral_line(QStringView text, void* element);
QString neutral_text(const void* element);
bool half_neutral_line(QStringView text, void* element);
QString half_neutral_text(const void* element);
// A list row's cos φ cell (column 8): 0.85 beside a power (column 4), empty beside none.
void cos_beside_power(ProjectSources& read);

// Before 5.7.6 the outgoing circuit's extra cables were those of trunk 0 and the supply too.
void outgoing_extra_cables_to_trunk_and_supply(ProjectSources& read);

// Every boolean line of `lines` read as flag_of.
void read_flags_leniently(layout::Lines& lines);
// parse_lines with its boolean lines read as flag_of.
layout::Lines lenient_lines(const char* list);

// The sections of the layouts, by version (573, 574, 575, 576, 577, 580, 581).
layout::Lines header_lines(int version);
// The 25 lines of a place's base data, the zuded block and the circuitry block of the version,
// each walked over every place of its section.
std::span<const ProjectSection> block_sections(int version);
// The transformer module (42 lines before 5.7.6, 50 from it) and trunk 0's table.
layout::Lines transformer_lines(int version);
layout::Lines trunk_table_lines(int version);
// The pump, drive, flow, lighting and air-refresh inputs, then the busbar resistance and the
// last window (46 lines).
layout::Lines tool_lines();
// The three extra cables of the outgoing circuit, copied into trunk 0 and the supply (before
// 5.7.6), and the five groups of three from 5.7.6 on.
layout::Lines outgoing_extra_cable_lines();
layout::Lines extra_cable_groups(int version);
// 5.7.5 near its end: four groups (the first dropped).
layout::Lines extra_cable_groups_575();
// The settings and prices after the list (23 lines before 5.7.6, 24 from it).
layout::Lines settings_lines(int version);
// The cabinet and transformer-room cooling (50 lines).
layout::Lines ventilation_lines();
// Eight user protection characteristics of 41 lines.
layout::Lines user_characteristic_lines();
layout::Lines sil_lines();
layout::Lines solar_area_lines();
layout::Lines load_variation_lines();
// 5.7.5's transformer supplement; 5.8.1's step-up powers.
layout::Lines transformer_supplement_575();
layout::Lines stepup_power_lines_581();
// 5.7.5's selectivity section and 5.8.0's definite-time trip section, over their places.
std::span<const ProjectSection> selectivity_sections_575();
std::span<const ProjectSection> trip_sections_580();

}  // namespace velmo::files::flat
