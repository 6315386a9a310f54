// The layout of the project file: every line in file order, bound to the field it holds. The
// writer and the reader walk this one description (walk_project_file with their own visitor),
// so that the two cannot drift apart.
#pragma once

#include "files/integer_ranges.h"
#include "model/entry_ranges.h"
#include "model/field_descriptor.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace velmo::model {
struct DataModel;
struct lijst1;
struct lijst2;
struct lijst5;
struct lijst41;
struct DefinitionGlobals;
struct ProjectGlobals;
struct CalculatorState;
struct ListTable;
class SpecSheets;
}  // namespace velmo::model

namespace velmo::services {
class NotePad;
}

namespace velmo::files {

struct ProjectValues;
struct ProjectSources;

inline constexpr int project_file_version = 761;
inline constexpr int project_reserve_lines = 1000;
inline constexpr double trunk_in_use_kw = 0.0001;
// No project file is larger: every AC and DC trunk with 55 branches, every parameter set, all
// 2000 list rows and every specification sheet in use make 88 MB with empty texts and 143 MB
// with texts of 80 characters in every list cell, description and sheet field; the rest leaves
// room for long note pads. A larger file is no project and is refused before it is read.
inline constexpr qint64 largest_project_file_bytes = qint64(256) << 20;
inline constexpr QStringView note_pad_end_line = u"-#-#-#-#-#-#-#-#-#-";  // the line after each note pad  // a trunk whose first branch exceeds this is stored whole

enum class LineForm : std::uint8_t {
    Integer,
    Real,
    Boolean,
    Text,
    Zero,      // the line "0", no field
    Fixed,     // a fixed text, no field (markers, "0.0", "1")
    Checksum,  // the checksum of the lines after the previous checksum line (from the file's first), no field
};

// Where a line's field lives.
enum class Scope : std::uint8_t {
    Record,      // the record the run is walked over
    Model,       // the data model (its single records and companions)
    Definition,  // the program-wide values of the definition file
    Globals,     // model::project_globals()
    Values,      // the program-wide values gathered for the file (ProjectValues)
    Calculator,  // the calculator window's state
    TrunkCircuitry,  // the circuitry record of the trunk whose entry is walked
    // The records of the calculation place a PlaceRuns section walks (older files that hold
    // their places as runs of lines per section rather than as circuit blocks).
    PlaceBase,    // its base data (lijst1)
    PlaceZuded,   // its zuded (lijst2)
    PlaceRoute2,  // its second route (lijst2)
    PlaceDevice,  // its device (lijst5)
};

// How many lines a field path gives.
enum class Extent : std::uint8_t {
    AsNamed,         // one line per element the path names
    Points,          // elements 1 to n of a trunk array (n = branches + 1)
    PointsFromZero,  // elements 0 to n
    Language,        // the element of the interface language
};

// What a line of an older layout does beyond holding its field; all null in the current
// layout. Each is a small named function of its layout.
struct LineSteps {
    // The line holds its field only when this is true of the record (before the line); else it
    // is read as a text line and dropped.
    bool (*when)(const void* record) = nullptr;
    // After the line: a conversion of the record (a value taken into another field, a code).
    void (*then)(void* record) = nullptr;
    // After the line: a conversion of the record that finds the line's value bad (false) when
    // what it needs lies outside its table; a reader refuses the file at the line.
    bool (*checked_then)(void* record) = nullptr;
    // The line is a text converted into the field; false when the text names no value.
    bool (*convert)(QStringView text, void* element) = nullptr;
    // After the line, when a file is read: a step over what was read so far (a value put in
    // by one read before it, a table read earlier). The writer does not run it.
    void (*after_read)(ProjectSources& read) = nullptr;
    // With `convert`: the text the line holds for the field's value, as a writer writes it.
    QString (*text_of)(const void* element) = nullptr;
};

struct ProjectLine {
    LineForm form;
    const char* field = "";  // path in its scope ("a.b[2]", "c[1-6]", "d[*]"); "" for Zero and Fixed
    const char* fixed = "";  // Fixed: the line's text
    Scope scope = Scope::Record;
    Extent extent = Extent::AsNamed;
    bool reserve = false;  // in a reserve region: older files hold "0" here
    LineSteps steps{};
};

// The lines of one record (or of the program-wide scopes), in file order.
struct LineRun {
    const char* name;
    std::vector<ProjectLine> lines;
    const model::RecordDescriptor& (*record_type)() = nullptr;  // for Scope::Record
};

// One line resolved to its field: the element lies `offset` bytes into the scope's object.
struct BoundLine {
    LineForm form;
    model::FieldType type = model::FieldType::Integer;
    Scope scope = Scope::Record;
    Extent extent = Extent::AsNamed;
    bool reserve = false;
    bool no_steps = false;  // bound knowing that the source line has no step (LineSteps all null)
    int count = 1;    // Points/Language: elements of the array
    int low = 0;      // Points/Language: index of the first element
    int capacity = 0; // characters of a short text, else 0
    IntegerRange range{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};  // Integer
    // A real reserve line: the bounds a window takes for its field (model/entry_ranges), where
    // one does. A value beyond them reads as an older file's "0", which the field takes as not
    // given.
    std::optional<model::EntryRange> reserve_range{};
    std::size_t offset = 0;
    std::size_t stride = 0;
    const ProjectLine* source = nullptr;
    const BoundLine* otherwise = nullptr;  // a line with a condition: the text line read when it fails
    const model::RecordDescriptor* record = nullptr;  // the run's record type (Scope::Record)
    int trunk = -1;  // a data-model line in a trunk record: the trunk (`offset` lies in its record)
    // Lines from this one on that are the record's own numbers, flags, texts or "0" lines with
    // no step (0 for any other line): a visitor may take them in one go (record_lines).
    int plain_run = 0;
    QString fixed{};
    QString path{};  // the element's path, for messages ("zlk.lengte", "rail.kVA_generator[2]")
};

// A real reserve line's value beyond its field's bounds (an older file's "0" is none).
inline bool beyond_reserve_bounds(const BoundLine& line, double value)
{
    return line.reserve_range && value != 0 && !line.reserve_range->holds(value);
}

// The five records of a circuit block.
struct CircuitRecords {
    model::lijst1* base;
    model::lijst2* route1;
    model::lijst2* route2;
    model::lijst5* device;
    model::lijst5* series;
};

enum class SectionKind : std::uint8_t {
    Lines,           // a run over the program-wide scopes
    Block,           // one circuit block of a calculation place
    GeneratorBlocks, // the six generator blocks
    TrunkBlocks,     // per trunk 0..2000: first-branch power, then two blocks when in use
    ParamsetBlocks,  // per set 1..2000: description, then its block when not empty
    TrunkEntries,    // per trunk 0..2000: the trunk record
    ListCells,       // the list table's cells, rows 1..2000, columns 0..27
    ColumnWidths,    // the 28 column widths at 96 pixels per inch
    ParamsetNames,   // the 2000 parameter-set descriptions
    SpecSheets,      // the specification sheets of one kind
    NotePads,        // "MEMO1", pad 1, separator, "MEMO2", pad 2, separator (not in a backup)
    NotePadToEnd,    // older files: "MEMO", then pad 1 up to the end of the file
    PlaceRuns,       // older files: one run of lines per place of `places`, over its records
    PlacePartRuns,   // files before 5.9.0: each place in turn, the runs of its parts over its records
    // The DC trunks, after the note pads: a marker, then per DC trunk 0..2000 its branch count and,
    // when it has branches, its record and the blocks of its trunk zuded and branch cables. A file
    // without the marker holds none, and the program's DC trunks stay as they are.
    DcTrunks,
};

// The calculation places an older file's PlaceRuns sections visit.
enum class Place : std::uint8_t { afgaand, voorbev, trafo, generator, MS, trunk, branch, supply, paramset };
struct PlaceAt {
    Place place;
    int index = 0;  // the element of an array place
};
// The records of a place.
CircuitRecords place_records(model::DataModel& m, PlaceAt at);

// The runs of a circuit block of one file version, in block order.
struct BlockLayout {
    const LineRun* energy;
    const LineRun* route1;
    const LineRun* route2;
    const LineRun* circuitry;
    const LineRun* series_marker;
    const LineRun* series;
    const LineRun* end;
    // Zuded route 1 of a version whose files of some builds hold more lines: after `route1`,
    // `route1_for_builds` when the file's build is one of them, then `route1_rest`.
    const LineRun* route1_for_builds = nullptr;
    bool (*for_builds)(QStringView build) = nullptr;
    const LineRun* route1_rest = nullptr;
    // After the block's end line: a step over its records (a value one section read for another).
    void (*finish)(CircuitRecords) = nullptr;
    // Route 2 starts as a copy of route 1 (from 7.1.1 on); otherwise its other fields keep their values.
    bool route2_copies_route1 = true;
    // Blocks before 7.0.2 hold no series device, whatever the device's `fuse_in_serie` says.
    bool has_series = true;
    // Lines of the energy parameters that a version holds among route 1's, before `route1_rest`.
    const LineRun* base_in_route1 = nullptr;
};

// A run of a PlaceRuns section and the record of place k it is walked over.
struct PlacePart {
    const LineRun* run;
    void* (*record)(model::DataModel&, int k);
};

struct ProjectSection {
    const char* name;
    SectionKind kind;
    const LineRun* run = nullptr;
    CircuitRecords (*place)(model::DataModel&, int index) = nullptr;  // Block and the block kinds
    int module = 0;  // the module and sub numbers of the place, for the block reader's notices
    int sub = 0;
    int sheet_kind = 0;  // SpecSheets: 0 instrument, 1 control, 2 switchboard
    const BlockLayout* block = nullptr;  // the block kinds: the version's block (null: the current)
    int absent_column = -1;  // ListCells: a column the version's file does not hold
    int columns = 0;         // ColumnWidths: the widths the file holds (0: every column)
    // TrunkEntries: the branch count as the file holds it (0 to 55, refused otherwise by its
    // line) sizes the entry; the current layout keeps it within 1 to 55.
    bool branches_as_read = false;
    const LineRun* trunk_head = nullptr;  // TrunkEntries: the lines before the test (null: the current)
    int fixed_points = 0;                 // TrunkEntries: points of every entry (0: from the branch count)
    // NotePadToEnd: the number told for a wrong "MEMO" line (0: none; below 0: the line is the
    // file's only end-of-data marker, and a wrong one is refused).
    int marker_error = 0;
    // ColumnWidths: the widths of files before 7.5.0, scaled by 0.89 of a screen factor above
    // 1.001, a width below 10 taken as 20.
    bool scaled_widths = false;
    // ColumnWidths: the whole pixels of files before 6.1.0, a width below 10 taken as 20, not scaled.
    bool whole_widths = false;
    // ColumnWidths: whole pixels kept as read (files before 5.6.1); a negative width is damage.
    bool widths_as_read = false;
    int generators = 0;  // GeneratorBlocks: the generator places the file holds (0: all six)
    // ListCells: the column of each line of a row, in file order, -1 for a line read and dropped
    // (empty: every column but `absent_column`).
    std::span<const std::int8_t> row_columns{};
    // ParamsetBlocks: the characters a description needs for its set's block to follow; 0: no
    // description line, every set's block follows (files before 6.7.2). ParamsetNames: 0 when
    // these are the file's only copy of the descriptions.
    int description_chars = 1;
    int paramsets = 0;  // ParamsetBlocks: the sets the file holds (0: all 2000)
    // TrunkBlocks and TrunkEntries: every trunk is held whole, with no first-branch power before
    // it (6.7.1).
    bool every_trunk = false;
    int trunks = 0;  // TrunkBlocks and TrunkEntries: trunks 0 to trunks - 1 (0: all 2001)
    std::span<const PlaceAt> places{};  // PlaceRuns: the places, in file order
    int list_rows = 0;                  // ListCells: rows 1 to list_rows (0: all)
    int sheet_rows = 0;                 // SpecSheets: rows 1 to sheet_rows (0: all)
    // SpecSheets: the field of each line of a row, in file order (empty: every field in order).
    std::span<const std::int16_t> sheet_fields{};
    // PlacePartRuns: for each place k (0 to place_count - 1), each part's run over the record the
    // part gives for k.
    std::span<const PlacePart> place_parts{};
    int place_count = 0;
    // PlacePartRuns: a step over place k's records after its lines, when a file is read.
    void (*place_read)(model::DataModel&, int k) = nullptr;
    bool cells_as_read = false; // ListCells: the number cells are kept as the file holds them
    bool any_marker = false;  // NotePadToEnd: the marker line may hold any text (not compared)
    // The oldest files have no end marker and may end before the runs near their end: whether
    // the file may end before the section (it is then passed over and its fields keep their
    // values; an end inside it is a cut file) or anywhere in it (the lines after the end are
    // passed over: the lines before the notes, and the notes).
    enum class FileEnd : std::uint8_t { Cut, BeforeSection, Anywhere };
    FileEnd file_end = FileEnd::Cut;
    // NotePadToEnd: `run` holds the lines before a marker that is searched for, "MEMO" in any
    // case (4.1): the run's first line is not used, each later line before the marker goes
    // through the run's second line.
    bool marker_search = false;
    // Lines: the file may lack the section (files of earlier builds of this version): it is
    // absent where the file ends or "end_of_all_memos" follows.
    bool sum_may_be_absent = false;
    // The loading splash's steps before the section, for the layouts built section by section
    // (files before 6.5.0; loading_steps.h gives them for the later ones).
    int splash_before = 0;
};

// The column of each line of a list row in a file of `section`'s layout (-1: read and dropped).
std::vector<int> list_row_columns(const ProjectSection& section);

// The runs of a circuit block, in block order.
const LineRun& energy_parameters_run();
const LineRun& zuded_route1_run();
const LineRun& zuded_route2_run();
const LineRun& circuitry_run();
const LineRun& series_marker_run();
const LineRun& series_device_run();
const LineRun& block_end_run();
const LineRun& trunk_entry_run();  // a trunk record in use (after the branch count and first power)
const LineRun& dc_trunk_entry_run();  // a DC trunk record with branches (after its branch count)
inline constexpr QStringView dc_trunks_marker = u"DC trunks";  // the first line of the DC trunks

// The branches of a trunk held without a branch count: the highest branch with a load (at least
// one), so that a Save keeps every loaded branch.
int trunk_branches_in_use(const model::lijst41& trunk);

// The file's sections in order.
std::span<const ProjectSection> project_file_sections();

struct HeldPlaces;
// The generators and PV arrays whose records the sections of `layout` hold, found on `m`'s
// records (any model: only the records' places are compared).
HeldPlaces held_places(std::span<const ProjectSection> layout, model::DataModel& m);

// The block of the current version.
const BlockLayout& current_block_layout();

// What a walk reads and writes.
struct ProjectSources {
    model::DataModel& model;
    model::DefinitionGlobals& definition;
    model::ProjectGlobals& globals;
    ProjectValues& values;
    model::CalculatorState& calculator;
    model::ListTable& list;
    services::NotePad& memo1;
    services::NotePad& memo2;
    int taal = 0;             // the interface language: which colour texts are stored
    bool background = false;  // a backup file: no note pads
    int trunk = -1;           // the trunk whose entry is walked (Scope::TrunkCircuitry)
    CircuitRecords place{};   // the place a PlaceRuns section walks (the Place scopes)
};

// Receives every line of a walk in file order.
class ProjectVisitor {
public:
    virtual ~ProjectVisitor() = default;
    virtual void section(const ProjectSection&) {}
    // A line of a run; `element` is the field's element, or null for Zero and Fixed lines and
    // for a point beyond the end of its array (a trunk of 55 branches has 56 points). The
    // element may live no longer than the call: a trunk that was never written is visited in a
    // scratch record, which becomes the trunk's own only when the visit changed it.
    virtual void line(const BoundLine& line, void* element) = 0;
    // The `count` lines from `first` on, a stretch of `plain_run` lines of `record`, in one go:
    // true when taken as line() would take them one by one, false to have line() take each.
    virtual bool record_lines(const BoundLine* /*first*/, int /*count*/, char* /*record*/) { return false; }
    virtual void text(QString& value) = 0;  // a text line outside the records (descriptions)
    virtual void list_cell(QString& cell) = 0;
    virtual void column_width(int& pixels) = 0;
    virtual void sheet_text(model::SpecSheets& sheets, int sheet, int field) = 0;
    // All texts of one kind of sheets, sheet by sheet and field by field (most of the lines of
    // a project file); by default each through sheet_text.
    virtual void sheet_texts(model::SpecSheets& sheets);
    virtual void fixed(const QString& text) = 0;  // section markers of the note pads
    virtual void note_pad(services::NotePad& pad) = 0;
    // A circuit block: before its route-2 lines, and after its end marker.
    virtual void route2_begins(CircuitRecords) {}
    virtual void block_ends(CircuitRecords) {}
    // A line's `after_read` step: a reader runs it on what it reads into.
    virtual void read_step(void (*)(ProjectSources&), ProjectSources&) {}
    // A PlaceRuns section's step after the lines of place k: a reader runs it.
    virtual void place_ends(void (*)(model::DataModel&, int), model::DataModel&, int) {}
    // The line just visited holds a value its `checked_then` step finds bad.
    virtual void bad_value(const BoundLine&) {}
    // Whether the section just begun is in the file (a reader of a file without it: false).
    virtual bool section_present() const { return true; }
};

// Walks the whole file in order. The block conditions (series device, trunk in use, set with
// a description) and the branch count of a trunk are taken after the visitor saw their line,
// so a reader that fills them goes on exactly as the file was written.
void walk_project_file(ProjectSources& sources, ProjectVisitor& visitor);
// The same over the sections of another file version.
void walk_project_file(ProjectSources& sources, ProjectVisitor& visitor, std::span<const ProjectSection> sections);

// The element of `line` in `record` (Scope::Record) or in its program-wide scope; element `i`
// for the arrays of Points/Language lines. Null when `i` lies outside the array.
void* line_element(const ProjectSources& sources, const BoundLine& line, void* record, int i = 0);

// The element of `line` in an object of its scope that holds the initial values; null for the
// data model's records (whose reals all start at 0) and outside the array.
const void* default_element(const BoundLine& line, int i = 0);

// One circuit block over the five records, as the project file holds it.
void walk_circuit_block(CircuitRecords records, ProjectSources& sources, ProjectVisitor& visitor);
void walk_circuit_block(CircuitRecords records, ProjectSources& sources, ProjectVisitor& visitor,
                        const BlockLayout& block);

// The resolved lines of a run (checked when first built: an unknown path or a form that
// does not match the field's type stops the program with the run's name and the path).
const std::vector<BoundLine>& bound_lines(const LineRun& run, const ProjectSources& sources);

}  // namespace velmo::files
