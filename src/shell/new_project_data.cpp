#include "shell/new_project_data.h"

#include "model/data_folders.h"
#include "model/initialize_variables.h"
#include "model/program_state.h"
#include "platform/file_paths.h"
#include "services/dxf_drawing.h"
#include "services/startup_state.h"

namespace velmo::shell {

void set_data_folders(const QString &program_folder)
{
    model::dir_data_alg = platform::join_path(program_folder, QStringLiteral("DataAlg"));
    model::dir_veiligheidtypen = platform::join_path(program_folder, QStringLiteral("Protectiontypes"));
    services::dir_pictures = platform::join_path(program_folder, QStringLiteral("Pictures"));
    services::dir_dxf = platform::join_path(program_folder, QStringLiteral("DXF"));
}

namespace {
int new_project_pause_ms = 500;
} // namespace

void set_new_project_pause(int milliseconds) { new_project_pause_ms = milliseconds; }

bool initialize_new_project_data(double fraction)
{
    model::InitializeOptions options = model::program_initialize_options();
    options.closing_pause_ms = new_project_pause_ms;
    // Start-up decides what a missing definition file means; the reader only reports it.
    options.definition.halt_when_missing = false;
    return model::initialize_variables(platform::join_path(model::dir_data_alg, QStringLiteral("velmo.def")), fraction,
                                       options);
}

} // namespace velmo::shell
