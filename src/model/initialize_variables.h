// Starting a project: the whole data model to its defaults from the definition file.
#pragma once

#include "model/definition_file.h"
#include "velmo_version.h"

#include <QString>
#include <functional>

namespace velmo::model {

struct DefinitionGlobals;
struct RatingSeries;
struct TypeTables;
struct velmotype;

// What a New needs of the engineering library, which lies above the model: the engineering
// library installs them at program start (engineering/new_project_steps.h).
struct InitializeHooks {
    // Completes a zuded type row (row number `row`) from its materials, with the resistivities
    // and other constants of `values` (the definition file just read).
    void (*derive_velmotype)(velmotype& type, int row, const DefinitionGlobals& values) = nullptr;
    // Reads the standard rating series of fuses, transformer fuses and breakers; false (after
    // its message) when a series file cannot be read, which stops the New or Open.
    bool (*load_rating_series)(RatingSeries& fuses, RatingSeries& transformer_fuses, RatingSeries& breakers) = nullptr;
    // Spreads the definition file's ground load percentage over a zuded's daily cycle.
    void (*grond_cyclus)(lijst2& zuded, int percentage) = nullptr;
    // Checks the default network voltage of the user's settings and spreads it over the places.
    void (*default_voltage)(DataModel& model) = nullptr;
};

void install_initialize_hooks(const InitializeHooks& hooks);

struct InitializeOptions {
    DefinitionReadOptions definition;  // version, command-line hint and so on
    int closing_pause_ms = 500;        // the splash stays this long while the user interface runs
    InitializeHooks hooks;
    QString splash_text;  // what the loading splash says; empty: the New's own text
    // Runs on the new project before it is made the program's (an Open reads its file into
    // it; `types` are the new project's type tables, as the New gives them); false keeps the
    // previous project, its tables and values as they were. It advances the loading splash
    // through `splash_step`, `fill_steps` times at most.
    std::function<bool(DataModel& model, DefinitionGlobals& values, const TypeTables& types,
                       const std::function<void()>& splash_step)>
        fill_before_install;
    int fill_steps = 0;
    // An Open starts from nothing of the project in use: what its file does not hold (the DC
    // trunks of a file before they were saved, the arc-flash records of one before them) is the
    // New's at program start, never the previous project's. A New keeps the records a new
    // project keeps.
    bool opening_a_file = false;
};

// The options of the running program: its version text, whether it got a project file on its
// command line, its executable's name, and the installed hooks.
InitializeOptions program_initialize_options();

// Puts the whole data model into its default state for a New or an Open: type tables, size
// series and tables, then every record and program-wide value from `deffile` (the definition
// file velmo.def), with the loading splash advancing from `fraction` (0 to 1). Everything is
// built beside what is in use (a fresh model, type tables, tables and values) and replaces it
// only when all succeeded; on a fault (the file missing, of another version, damaged or cut
// short, a table that cannot be read) the message has been shown, false is returned and the
// previous project, its type tables and settings are untouched. The records that a new
// project keeps (the switchboard hierarchy, ...) are carried into the new model.
bool initialize_variables(const QString& deffile, double fraction);
bool initialize_variables(const QString& deffile, double fraction, const InitializeOptions& options);

struct ProgramState;

// The project settings of the program state that a New sets afresh (the coupling to the
// transformer module, the resistance corrections on, the single-core earth and neutral rule);
// an Open of a file whose layout lacks one of them keeps it so.
void set_new_project_settings(ProgramState& state);

}  // namespace velmo::model
