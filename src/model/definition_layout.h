// The layout of the definition file velmo.def: every line in file order, with its kind, the
// field it fills and what is done after it. The reader and the writer of the file both walk
// this one description.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <span>

namespace velmo::model {

struct DataModel;
struct lijst2;
struct DefinitionGlobals;
struct TypeTables;
struct RecordDescriptor;

enum class DefKind : std::uint8_t {
    Title,      // skipped as a whole
    WholeText,  // the whole line as text (not used)
    Version,    // value line: the file's version text
    Real,
    Integer,
    YesNo,      // the 81st character: J or Y in either case
    Text,       // the rest of the line
    ShortText,  // the rest of the line cut to `limit` characters
    List,       // up to 31 reals
    Reals31,    // exactly 31 reals
    EndMarker,  // value line whose text must be "blank"
};

inline constexpr int def_label_width = 80;

struct DefinitionReadState;
using DefAction = void (*)(DefinitionReadState&);

struct DefLine {
    DefKind kind;
    const char* target = "";  // field path in the block's record ("a.b[2]", "c[*]" all elements); "" not stored
    DefAction after = nullptr;
    int limit = 0;            // ShortText: characters kept
    int language = -1;        // stored only while this is the interface language (SIL texts)
    const char* message = nullptr;  // EndMarker: the message's beginning
    // A line whose value an action takes elsewhere: the name its label and value key show.
    const char* label = nullptr;
};

// One run of lines read into one record.
struct DefBlock {
    const char* name;    // the record it fills, as the labels show it
    const char* layout;  // key of the value table shared by blocks of one layout
    std::span<const DefLine> lines;
    const RecordDescriptor& (*record_type)();
    void* (*record)(DefinitionReadState&);
    DefAction before = nullptr;
    DefAction after = nullptr;
    int progress_before = 0;  // loading-splash steps made before the block
};

// The blocks of the file in file order.
std::span<const DefBlock> definition_file_blocks();

// What the reading works with; the block actions read and change it.
struct DefinitionReadState {
    DataModel& model;
    DefinitionGlobals& globals;
    const TypeTables& types;  // the type tables being read for this New
    int block_number = 0;  // 1-based number of the block within its layout
    int line = 0;          // 1-based number of the line within its block
    void* record = nullptr;
    // The value of the last line, whatever its kind.
    QString text{};
    std::int32_t integer = 0;
    double real = 0;
    bool yes = false;
    int count = 0;  // values on the last list line
    // Spreads a percentage over the zuded's daily load cycle in the ground.
    void (*grond_cyclus)(lijst2& zuded, int percentage) = nullptr;
    // Applies the default network voltage of the user's settings to the model.
    void (*default_voltage)(DataModel& model) = nullptr;
};

struct FieldDescriptor;
struct DefTarget {
    const FieldDescriptor* field;
    void* element;
};
// Every element that `path` names in `object` (a record of type `record`); empty when the
// path names nothing.
QList<DefTarget> resolve_targets(const RecordDescriptor& record, void* object, QStringView path);

}  // namespace velmo::model
