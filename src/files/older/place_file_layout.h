// The files of versions 6.3.1 to 6.4.2 hold no circuit blocks: each of their sections holds one
// run of lines per calculation place, the places in a fixed order. A file is described by the
// runs of its sections (PlaceFile); 6.3.1 in full, each later version as its edits of the one
// before it, and the sections are made from the runs when a file of the version is opened.
#pragma once

#include "files/layout_building.h"
#include "files/project_layout.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmo::files::place_file {

using layout::Lines;

// A stretch of the end section: a run over places, or over the program-wide scopes.
struct Trailing {
    LineRun run;
    std::span<const PlaceAt> places{};  // empty: a run of program-wide lines
};

struct PlaceFile {
    LineRun header, base;
    LineRun base_head;  // when it holds lines: the base data of the first two single places (6.0.3)
    LineRun zuded_single, zuded_others, zuded_sets;  // the single outgoing zuded keeps its spacing flag
    LineRun sets_route2;                              // the parameter sets' second routes (from 6.4.1)
    LineRun devices, devices_sets;
    LineRun busbar, trunk;
    LineRun tools, cables_single, cables_dropped, cables_trafo, cables_rest;
    LineRun step_up_single, step_up_dropped, step_up_rest;
    LineRun list_flag, list_head, list_tail;
    LineRun protection, zuded_types, tool_data;
    std::vector<Trailing> trailing;
    int reserve_lines = 0;  // the end section's reserve: 3000 lines less the trailing values
    int list_rows = 1000;
    std::span<const std::int16_t> instrument_fields{};  // empty: line c of a row is field c
    // The places of the base-data, zuded and device sections: the single places (the single
    // zuded first; the devices with the upstream protection second), the parameter sets, and
    // the places after the sets (empty: the seven, the eight, sets 1 to 100, none).
    std::span<const PlaceAt> single_places{}, device_places{}, set_places{}, after_sets{};
    bool descriptions = true;  // the parameter-set descriptions after the list settings
    int sheet_kinds = 3;       // instrument, control and switchboard sheets, the first n of them
    bool whole_widths = false; // the list's widths as whole pixels, not scaled
    // The grid column of each line of a list row (-1: a line not kept; empty: the 25 lines of
    // 6.0.2 to 6.4.2), and the number of width lines after the rows.
    std::span<const std::int8_t> row_columns{};
    int width_columns = 25;
};

// The places of the sections, in file order.
std::span<const PlaceAt> seven_places();        // single zuded, transformer, generator 1, MV, trunk 0, branch 0, supply
std::span<const PlaceAt> six_places();          // the seven without the single zuded
std::span<const PlaceAt> eight_device_places();  // the seven with the upstream protection second
std::span<const PlaceAt> sets_1_to(int last);    // parameter sets 1 to last (at most 100)
std::span<const PlaceAt> place_of(Place place);  // a single place

// The sections of a file (`file` must outlive them).
std::vector<ProjectSection> sections_of(const PlaceFile& file);

// The runs of a 6.3.1 file.
PlaceFile file_631();
// Trunk 0's table of `points` points of each array; with the load and the 41 reals after it.
LineRun trunk_table(int points, bool with_load);
const PlaceFile& file_632();
const PlaceFile& file_633();
const PlaceFile& file_640();
const PlaceFile& file_641();
const PlaceFile& file_603();
const PlaceFile& file_600();

// ---- conversions of the lines of these files -------------------------------------------------

// A flag into a code: "TRUE" in any letter case is 1, any other line 0 (spacing, soil cycle,
// limiting, final circuit).
bool flag_one_else_zero(QStringView text, void* element);
QString flag_text_of_code(const void* element);
// The touch-safety flag: "TRUE" in any letter case is 2, any other line 1.
bool touch_safety_from_flag(QStringView text, void* element);
QString touch_safety_flag_text(const void* element);
// The efficiency class as a text, compared exactly: "TRUE" or "3" is 3, "2" and "1" their
// classes; any other text leaves the class.
bool efficiency_class_of_text(QStringView text, void* element);
QString efficiency_class_text_of(const void* element);
// The same for the drive efficiency tool's class (a byte).
bool drive_efficiency_of_text(QStringView text, void* element);
QString drive_efficiency_text_of(const void* element);
// The fire retention as a text: TRUE (any case) 60 minutes, FALSE none, else the whole number it
// starts with; a number beyond 32 bits is a bad value.
bool fire_retention_of_text(QStringView text, void* element);
QString whole_number_text(const void* element);
// Reals stored rounded (a half to the even) in whole-number fields, within the field's range:
// the network power, the discount and the transformer's first extra zuded length.
bool rounded_network_power(QStringView text, void* element);
bool rounded_discount(QStringView text, void* element);
bool rounded_cable_length(QStringView text, void* element);
// Short texts of at most 45, 20 and 16 characters; the rest of the line is dropped.
bool short_text_45(QStringView text, void* element);
bool short_text_20(QStringView text, void* element);
bool short_text_16(QStringView text, void* element);
QString text_as_is(const void* element);

// After the list options: a supply zuded need not be as large as its outgoing zuded (these
// files' last word on the option, whatever they held for it).
void supply_zuded_minimum_off(ProjectSources& read);

// "before" i "after", built by appending (GCC 12 at -O3 warns falsely on `"[" + std::to_string(i)`).
std::string with_index(const char* before, int i, const char* after = "");
// Appends a stretch of the end section to `file`.
void add_trailing(PlaceFile& file, const char* name, Lines lines, std::span<const PlaceAt> places = {});

// Shorthands for lines of the forms above.
ProjectLine coded(ProjectLine line, bool (*convert)(QStringView, void*), QString (*text_of)(const void*));
ProjectLine cut_at(bool (*cut)(QStringView, void*), ProjectLine line);
Lines dropped_reals(int n);
Lines dropped_integers(int n);
Lines skipped_lines(int n);  // text or flag lines whose content is not kept

}  // namespace velmo::files::place_file
