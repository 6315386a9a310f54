#include "services/program_state.h"

#include "platform/state_reset.h"

namespace velmo::services {

QString dir_program;
QString dir_mijndocs;
QString projekt_filepath;
QString projekt_filenaam;
bool project_from_backup = false;
bool OudereVersie_ingeladen_ivm_u4 = false;

QString project_title_name()
{
    return project_from_backup ? projekt_filenaam + QStringLiteral(".bak") : projekt_filenaam;
}

namespace {
// As at program start.
const platform::StateReset program_folders_reset([] {
    dir_program.clear();
    dir_mijndocs.clear();
    projekt_filepath.clear();
    projekt_filenaam.clear();
    project_from_backup = false;
    OudereVersie_ingeladen_ivm_u4 = false;
});
} // namespace

} // namespace velmo::services
