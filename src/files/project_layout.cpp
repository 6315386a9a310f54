/*
 * Lays out a project file as an ordered table of sections and walks that table, handing each line
 * and the model field behind it to a ProjectVisitor. Reader and writer share the walk, so both
 * meet the lines in the same order. Control runs from walk_project_file through walk_block or a
 * trunk walker down to walk_run, which resolves fields through ProjectSources. That object is
 * shared state: its trunk and place members are set around a run and reset afterwards. Values met
 * early steer what follows, such as a trunk's power deciding whether its blocks exist, so the
 * order of the steps matters.
 */
#include "files/project_layout.h"

#include "files/held_rows.h"
#include "files/layout_building.h"
#include "files/layout_runs.h"
#include "files/line_binding.h"
#include "files/project_values.h"
#include "files/project_writer.h"
#include "model/calculator_state.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/definition_layout.h"
#include "model/field_table.h"
#include "model/list_table.h"
#include "model/new_project.h"
#include "model/project_globals.h"
#include "model/record_fields.h"
#include "services/language.h"
#include "services/note_pads.h"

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

using namespace layout;

namespace {

// ---- places --------------------------------------------------------------------------------

#define VELMO_PLACE(name, b, z, z2, s, s2)                                                     \
    CircuitRecords name(model::DataModel& m, int)                                              \
    {                                                                                          \
        return {&m.b, &m.z, &m.z2, &m.s, &m.s2};                                               \
    }
// The indexed form serves places that the model keeps as arrays. The index is used as given, so
// the caller must keep it within the array. Both macros produce the same signature, with the index
// ignored for single places, so that a section can store either kind in one function pointer and
// the walker can call both alike.
#define VELMO_PLACE_AT(name, b, z, z2, s, s2)                                                  \
    CircuitRecords name(model::DataModel& m, int i)                                            \
    {                                                                                          \
        return {&m.b[i], &m.z[i], &m.z2[i], &m.s[i], &m.s2[i]};                                \
    }
// Each use lists the records in the order base, route 1, route 2, device, series. The two _fo
// places pass one schakeling record twice, so for them the device and series pointers are equal.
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


// ---- the file --------------------------------------------------------------------------------

struct Runs {
    LineRun energy = make_energy_run();
    LineRun route1 = make_route1_run();
    LineRun route2 = make_route2_run();
    LineRun circuitry = make_circuitry_run();
    // A run without a record type holds lines that belong to no record; the walker passes null as
    // its record. This marker is visited in every block, whether or not a series device follows
    // it.
    LineRun series_marker{"circuitry in series", {marker_line("------------- circuitry in series -------------")}};
    LineRun series = make_series_device_run();
    LineRun end{"end of block", {marker_line("end_of_do_load_basis_zlk_circuit_")}};
    // The head is walked before the rest of a trunk entry because sub_kw[1] decides whether that
    // rest is in the file. A trunk at or below trunk_in_use_kw therefore takes up just these head
    // lines.
    LineRun trunk_head{"trunk entry", parse_lines("I:aantal_aftakkingen R:sub_kw[1]"), &record_type<model::lijst41>};
    // The trunk blocks stand earlier in the file than the trunk entries, so sub_kw[1] is also
    // given ahead of each trunk's blocks. Without it a reader could not tell at that point whether
    // the blocks follow.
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
    // For a DC trunk the branch count itself is the test: a count below 1 means that neither an
    // entry nor blocks follow.
    LineRun dc_head{"DC trunk entry", parse_lines("I:aantal_aftakkingen"), &record_type<model::lijst21>};
    LineRun dc_trunk = make_dc_trunk_entry_run();
};

// The runs are built on the first call and live until the program ends. Sections and block layouts
// keep bare pointers into this object, so it must stay a single static instance and not be
// returned by value.
const Runs& runs()
{
    static const Runs r;
    return r;
}

// The order of the pushes is the order of the lines in the file, so moving, adding or removing an
// entry changes the format. A Lines section needs a run and a block section needs a place
// function; the walker uses them without a null test.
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
    // The list's cells as the engineer typed them, each decimal sign as typed: the program takes
    // on the file's language, which reads either sign.
    ProjectSection cells{"list cells", K::ListCells};
    cells.cells_as_read = true;
    s.push_back(cells);
    s.push_back({"list column widths", K::ColumnWidths});
    s.push_back({"list supply zuded present", K::Lines, &r.list_supply});
    s.push_back({"list and calculation settings", K::Lines, &r.list_settings});
    s.push_back({"parameter-set descriptions", K::ParamsetNames});
    // For these three sections the last number selects the table in the list: 0 gives InstrSpecs,
    // 1 gives ControlSpecs and any other value gives SwitchboardSpecs.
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
    // The flag goes to the section pushed just above, so no other push may come between the two
    // statements.
    s.back().sum_may_be_absent = true;
    s.push_back({"end of note pads", K::Lines, &r.memo_end});
    return s;
}

CircuitRecords branch_records(model::DataModel& m, int t) { return place_branch(m, t); }

}  // namespace

// Turns a place named by value into its five record pointers. The index matters for generator,
// trunk, branch and paramset and is ignored for the others. The switch has no default, so a
// compiler that warns about unhandled enumerators can point at a new Place; a value outside the
// listed cases ends in abort.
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

// The highest generator whose base record a line of the plain sections names (0 for none).
int generator_bases_in_lines(std::span<const ProjectSection> layout, model::DataModel& m)
{
    int highest = 0;
    // Only the lines' places in the model count, which no value changes: the program's records
    // with values of their own, not gathered for a file (that walks the whole list table).
    ProjectValues values;
    // The const_cast is there because ProjectSources takes a changeable reference, while this
    // function writes nothing through it and uses the bound lines for their offsets.
    ProjectSources sources{m,
                           const_cast<model::DefinitionGlobals&>(model::definition_globals()),
                           model::project_globals(),
                           values,
                           model::calculator_state(),
                           model::list_table(),
                           services::notitieblok1(),
                           services::notitieblok2(),
                           services::taal,
                           false};
    for (const ProjectSection& section : layout) {
        if (section.kind != SectionKind::Lines || section.run == nullptr)
            continue;
        for (const BoundLine& line : bound_lines(*section.run, sources)) {
            // What remains after this test is a line naming one field directly in the data model,
            // for which offset counts from the start of m. Trunk lines lie in separately kept
            // rows, and zero, fixed and checksum lines have no field of their own.
            if (line.scope != Scope::Model || line.extent != Extent::AsNamed || line.trunk >= 0 ||
                line.form == LineForm::Zero || line.form == LineForm::Fixed || line.form == LineForm::Checksum)
                continue;
            const char* element = reinterpret_cast<const char*>(&m) + line.offset;
            for (int g = 1; g <= model::max_generator; ++g) {
                const char* base = reinterpret_cast<const char*>(&m.basis_geg_generator[g]);
                // The range is half open, so the first byte after one generator's record is not
                // counted as that generator's. A field 8 bytes into the record of generator 3
                // gives 3, and a later line naming generator 1 leaves the result at 3.
                if (element >= base && element < base + sizeof(model::lijst1))
                    highest = std::max(highest, g);
            }
        }
    }
    return highest;
}

// Works out from the layout alone which places a file of that layout carries, without looking at a
// file. Block sections and place runs are matched by comparing record addresses, while a
// GeneratorBlocks section states its number directly. Flags are only ever raised and counts only
// grow, so the order of the sections has no influence.
HeldPlaces held_places(std::span<const ProjectSection> layout, model::DataModel& m)
{
    HeldPlaces held{0, 0, false, false, false, false};
    // A place is held when a section walks one of its records.
    const auto take = [&](const void* record) {
        const auto of = [record](const CircuitRecords& place) {
            return record != nullptr && (record == place.base || record == place.route1 || record == place.route2 ||
                                         record == place.device || record == place.series);
        };
        for (int g = 1; g <= model::max_generator; ++g)
            if (of(place_generator(m, g)))
                held.generators = std::max(held.generators, g);
        held.pv_arrays = held.pv_arrays || of(place_pvarray1(m, 0)) || of(place_pvarray2(m, 0));
        held.supply = held.supply || of(place_supply(m, 0));
        held.upstream = held.upstream || of(place_voorbev(m, 0));
        held.medium_voltage = held.medium_voltage || of(place_MS(m, 0));
    };
    for (const ProjectSection& section : layout) {
        switch (section.kind) {
        case SectionKind::GeneratorBlocks:
            // A count of 0 in a section stands for the model's own maximum, the same rule that the
            // walker applies to this section kind.
            held.generators = std::max(held.generators, section.generators > 0 ? section.generators : model::max_generator);
            break;
        case SectionKind::Block:
            if (section.place)
                take(section.place(m, 0).base);
            break;
        case SectionKind::PlaceRuns:
            for (const PlaceAt& at : section.places)
                take(place_records(m, at).base);
            break;
        case SectionKind::PlacePartRuns:
            for (int k = 0; k < section.place_count; ++k)
                for (const PlacePart& part : section.place_parts)
                    if (part.record)
                        take(part.record(m, k));
            break;
        default: break;
        }
    }
    // This needs the final generator count, so it comes after the loop. A generator with a full
    // block has its base held as well, hence the maximum: blocks for 2 generators plus a plain
    // line naming the base of generator 4 give generators 2 and generator_bases 4.
    held.generator_bases = std::max(held.generators, generator_bases_in_lines(layout, m));
    return held;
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

// Visits the lines of one run in order. The record is what record-scoped lines are offset from and
// may be null for runs that name model fields or fixed text. The points argument is the last index
// for lines repeated per trunk point; at its default of 0, a line starting at point 1 is visited
// zero times and one starting at point 0 once.
void walk_run(const LineRun& run, ProjectSources& sources, ProjectVisitor& visitor, void* record, int points = 0)
{
    // By pointer: every line of a file passes here, and the unoptimised test build pays a call for
    // each step of a vector's iterator.
    const std::vector<BoundLine>& lines = bound_lines(run, sources);
    for (const BoundLine *at = lines.data(), *const last = at + lines.size(); at != last; ++at) {
        const BoundLine& line = *at;
        // Trunk lines are handled first because their row may not exist yet and must not be
        // created merely by being visited. Their then step gets the whole model, unlike the steps
        // further down, which get the record.
        if (line.trunk >= 0) {
            visit_trunk_line(line, sources, visitor);
            if (line.source->steps.then != nullptr)
                line.source->steps.then(&sources.model);
            if (line.source->steps.after_read != nullptr)
                visitor.read_step(line.source->steps.after_read, sources);
            continue;
        }
        // The visitor may take a stretch of plain lines in one call. If it declines by returning
        // false, the same lines go through the loop singly. On success the pointer moves by one
        // less than the stretch because the loop adds the last step: 5 lines taken from position
        // 10 leave it at 14, and the next line is 15.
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
            // When the condition fails, the substitute line is visited with no element, so the
            // file keeps its line count while the record keeps its value. The steps after the line
            // are skipped too. A line with a when step must therefore have its otherwise line set.
            if (steps.when != nullptr && own != nullptr && !steps.when(own)) {
                visitor.line(*line.otherwise, nullptr);
                continue;
            }
            visitor.line(line, own_field ? static_cast<char*>(record) + line.offset
                                         : line_element(sources, line, record,
                                                        line.extent == Extent::Language ? sources.taal : 0));
            // These steps follow the visit because on reading the field has its new value only
            // then. The then and checked_then steps run for every visitor, a writer included,
            // whereas after_read is handed over for the visitor to act on. A false result from
            // checked_then is reported as a bad value and the walk goes on.
            if (steps.then != nullptr && own != nullptr)
                steps.then(own);
            if (steps.checked_then != nullptr && own != nullptr && !steps.checked_then(own))
                visitor.bad_value(line);
            if (steps.after_read != nullptr)
                visitor.read_step(steps.after_read, sources);
            continue;
        }
        // Repeated lines run up to and including points. With points at 13, a line that starts
        // from zero is visited 14 times and one that starts from one 13 times. The when and then
        // steps are not applied here.
        for (int i = line.extent == Extent::PointsFromZero ? 0 : 1; i <= points; ++i)
            visitor.line(line, line_element(sources, line, record, i));
    }
}

// Visits one circuit's lines in file order. A layout may split route 1 into pieces with base
// fields between them, which is why the walk returns to r.route1 and r.base. Each optional run is
// skipped when its pointer is null; the others must be set.
void walk_block(CircuitRecords r, ProjectSources& sources, ProjectVisitor& visitor, const BlockLayout& block)
{
    walk_run(*block.energy, sources, visitor, r.base);
    walk_run(*block.route1, sources, visitor, r.route1);
    // The extra route 1 lines depend on the version string held in sources.values at this moment,
    // so that string must be known before the first block is walked. A layout that sets
    // route1_for_builds must also set for_builds.
    if (block.route1_for_builds != nullptr && block.for_builds(sources.values.versie_string))
        walk_run(*block.route1_for_builds, sources, visitor, r.route1);
    if (block.base_in_route1 != nullptr)
        walk_run(*block.base_in_route1, sources, visitor, r.base);
    if (block.route1_rest != nullptr)
        walk_run(*block.route1_rest, sources, visitor, r.route1);
    // The visitor is told here, after the last route 1 line and before the first route 2 line, so
    // that a copy of route 1 is complete and the route 2 lines can still overwrite it.
    if (block.route2_copies_route1)
        visitor.route2_begins(r);
    walk_run(*block.route2, sources, visitor, r.route2);
    walk_run(*block.circuitry, sources, visitor, r.device);
    walk_run(*block.series_marker, sources, visitor, nullptr);
    // fuse_in_serie is a field of the device record, so the circuitry run has to come first: on
    // reading, the value just read decides whether series lines follow.
    if (block.has_series && r.device->fuse_in_serie)
        walk_run(*block.series, sources, visitor, r.series);
    walk_run(*block.end, sources, visitor, nullptr);
    // The layout's finish step works on the records before block_ends, so the visitor is told of
    // the block's end with the finished values in place.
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
    // The clamped count is stored back in the trunk, so walking for writing can change the model
    // too. A count of 0 becomes 1 and gives 2 points; a count of 80 becomes 55 and gives 56.
    trunk.aantal_aftakkingen = std::clamp(trunk.aantal_aftakkingen, 1, 55);
    return trunk.aantal_aftakkingen + 1;
}


}  // namespace

// Searches from the highest branch down, so gaps below it do not shorten the result: power on
// branches 1 and 4 alone gives 4. A trunk without power above the threshold gives 1, the lowest
// count that trunk_points accepts.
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

// Built once and kept, so the returned span and the run pointers in its sections stay valid for
// the rest of the program.
std::span<const ProjectSection> project_file_sections()
{
    static const std::vector<ProjectSection> sections = make_sections();
    return sections;
}

namespace {

// Whether the elements that the record lines name hold the same values in records a and b;
// with `copy`, b's values are put into a instead.
bool same_elements(std::span<const BoundLine> lines, void* a, void* b, bool copy)
{
    // In copy mode nothing is compared and the result stays true, so it is worth using only after
    // a comparison. Fields that the lines do not name are neither compared nor copied, which makes
    // the choice of lines part of the meaning of "same".
    bool same = true;
    for (const BoundLine& line : lines) {
        if ((line.scope != Scope::Record && line.trunk < 0) || line.form == LineForm::Zero ||
            line.form == LineForm::Fixed || line.form == LineForm::Checksum)
            continue;
        // A line naming one element is checked once, at index 0. A repeated line covers its full
        // range whatever number of points was walked: low 1 with count 56 runs from 1 to 56.
        // Indexes for which element_in gives null are passed over.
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
                // A Byte field takes up one byte in the record. Handling it as a 32-bit integer
                // would compare, or in copy mode overwrite, the fields next to it.
                if (line.type == model::FieldType::Byte)
                    check(static_cast<std::uint8_t*>(x), static_cast<const std::uint8_t*>(y));
                else
                    check(static_cast<std::int32_t*>(x), static_cast<const std::int32_t*>(y));
                break;
            // The bitwise test also tells 0.0 from -0.0, which == would treat as equal.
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
    // The const access reaches the shared record without making a row. The scratch is a full copy
    // of it, taken at construction, so anything that resets the trunks has to happen before a
    // TrunkRows is made.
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
    // Covers three cases: a row that exists already received the lines directly and is returned;
    // an unchanged scratch is returned as it is unless the caller insists; otherwise the scratch
    // becomes the trunk's row. The run passed in must be the one walked into record(t), because it
    // determines both what is compared and what is put back.
    Row& take_if_changed(int t, const LineRun& run, bool always)
    {
        if (rows.is_written(t))
            return rows[t];
        const std::vector<BoundLine>& lines = bound_lines(run, sources);
        auto* shared = const_cast<Row*>(&std::as_const(rows).unwritten());
        if (!always && same_elements(lines, &scratch, shared, false))
            return scratch;
        Row& own = rows[t] = scratch;
        // Puts the shared values back into the scratch so that the next unwritten trunk does not
        // inherit this one's. Only the fields of the run are restored, so a field changed outside
        // the run would carry over to later trunks.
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
    // The scratch lives for this one line, so nothing needs restoring. Once a line has changed it,
    // the trunk gets its own row and later lines for the same trunk take the direct path above.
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

// Unlike the other trunks, whose blocks and entries stand in separate sections, a DC trunk has its
// head, entry, trunk block and branch block together. The visitor is asked first whether the
// section exists; if not, neither the lines nor the existing DC trunks are touched.
void walk_dc_trunks(const ProjectSection& section, ProjectSources& sources, ProjectVisitor& visitor,
                    const BlockLayout& block)
{
    if (!visitor.section_present())
        return;
    const Runs& r = runs();
    model::DataModel& m = sources.model;
    walk_run(r.dc_marker, sources, visitor, nullptr);
    // The reset waits until the marker line has been visited and is passed as a read step. It must
    // precede the TrunkRows below, whose scratch copies the shared record as it stands at that
    // moment.
    visitor.read_step(&dc_trunks_anew, sources);
    TrunkRows trunks(m.trunk_DC, sources);
    for (int t = 0; t <= model::max_stamvelmo; ++t) {
        walk_run(r.dc_head, sources, visitor, &trunks.record(t));
        if (trunks.record(t).aantal_aftakkingen < 1) {
            trunks.settle(t, r.dc_head);
            continue;
        }
        // take gives the trunk its own row even if the head left it unchanged. The longer run that
        // follows then writes straight into the model, and trunk_points clamps the count in that
        // row.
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

// An explicit column list is used as it stands and may hold negative numbers for cells that the
// file has but the list does not keep. Without one, the stored columns are taken in rising order,
// leaving out absent_column: with 5 stored columns and column 2 absent, the result is 0, 1, 3, 4.
std::vector<int> list_row_columns(const ProjectSection& section)
{
    std::vector<int> columns;
    if (!section.row_columns.empty()) {
        columns.assign(section.row_columns.begin(), section.row_columns.end());
        return columns;
    }
    for (int column = 0; column < model::stored_list_columns; ++column)
        if (column != section.absent_column)
            columns.push_back(column);
    return columns;
}

void walk_project_file(ProjectSources& sources, ProjectVisitor& visitor)
{
    walk_project_file(sources, visitor, project_file_sections());
}

// Announces each section to the visitor before its lines. A count of 0 in a section means the
// current model's limit, and a null block pointer means the current block layout, so a layout for
// another format only states where it differs.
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
            // A trunk count includes trunk 0, so a section with 10 trunks covers 0 to 9, while the
            // default runs up to and including max_stamvelmo.
            for (int t = 0; t <= (section.trunks > 0 ? section.trunks - 1 : model::max_stamvelmo); ++t) {
                if (section.every_trunk) {
                    walk_block(section.place(m, t), sources, visitor, block);
                    walk_block(branch_records(m, t), sources, visitor, block);
                    continue;
                }
                model::lijst41& trunk = trunks.record(t);
                walk_run(r.trunk_power, sources, visitor, &trunk);
                // The test has to be made before settle. For an unwritten trunk the reference
                // points at the scratch, and settle may move its values to a new row and put the
                // shared values back, after which sub_kw[1] would no longer be the value just
                // visited.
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
                // The description visited just above decides whether a block follows. With
                // description_chars at 3, "ab" has no block and "abc" has one; a negative setting
                // still asks for at least one character. The default of 0 takes the branch above
                // and has a block for every set.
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
                    // The trunk number is set only for the duration of the run. Setting it back to
                    // -1 keeps later runs from being resolved against this trunk.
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
                    // Three rules give the last point: a fixed number for layouts that store the
                    // same points for every trunk, the count as it was read plus one, or the
                    // clamped count plus one. A count of 12 gives 13 by either of the last two,
                    // but only trunk_points may alter the stored count.
                    const int points = section.fixed_points > 0 ? section.fixed_points
                                       : section.branches_as_read ? trunk.aantal_aftakkingen + 1
                                                                  : trunk_points(trunk);
                    sources.trunk = t;
                    walk_run(*section.run, sources, visitor, &trunk, points);
                    sources.trunk = -1;
                    // With fixed points the number of lines says nothing about the branches in
                    // use, so the count is derived from the powers, which are complete only after
                    // the run.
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
                    // The string is shared by all cells without a column. Clearing it each time
                    // hands the visitor an empty text instead of what an earlier cell left behind.
                    dropped.clear();
                    visitor.list_cell(column >= 0 ? sources.list.cells[row][column] : dropped);
                }
            break;
        }
        case SectionKind::ColumnWidths:
            for (int column = 0; column < (section.columns > 0 ? section.columns : model::stored_list_columns); ++column)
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
            // When a section sets no limits, the whole table goes to the visitor in one call,
            // which by default breaks it down into single fields. With a row count or a field list
            // the walk is done here, with listed fields in the order of the list.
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
            // A background walk visits neither the pads nor the fixed lines around them and goes
            // straight on to the next section.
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
                // Passed on after the last part of place k, so that the step finds the place's
                // records complete before the next place begins.
                if (section.place_read != nullptr)
                    visitor.place_ends(section.place_read, m, k);
            }
            break;
        case SectionKind::NotePadToEnd:
            if (section.run != nullptr)
                walk_run(*section.run, sources, visitor, nullptr);
            // This form has one pad, which goes to memo1, and no end line is visited after it, in
            // contrast to the NotePads section.
            visitor.fixed(QStringLiteral("MEMO"));
            visitor.note_pad(sources.memo1);
            break;
        case SectionKind::PlaceRuns:
            for (const PlaceAt& at : section.places) {
                // The run gets no record here; its lines find their fields through sources.place,
                // so the same run can serve several places in turn. The member is cleared after
                // the loop so that place-scoped lines in later sections do not resolve to the last
                // place.
                sources.place = place_records(m, at);
                walk_run(*section.run, sources, visitor, nullptr);
            }
            sources.place = {};
            break;
        }
    }
}

}  // namespace velmo::files
