#pragma once
// The file dialogs the program opens: each is titled by what it does and offers its kind of
// file, in the interface language. Their texts have this one home, so that no caller titles a
// dialog "Open" or "Save as" in English only.
#include "platform/user_interaction.h"

namespace velmo::services {

enum class FileDialog {
    project_open,
    project_save_as,
    parameter_set_export,
    parameter_sets_export,   // every set of the window in one file
    parameter_set_import,
    parameter_sets_import,
    settings_backup,
    settings_restore,
    calculations_folder,     // a folder chosen by clicking any file in it
    setup_save,
    print_logo,
    user_construction_export,
    user_construction_import,
    user_protection_export,
    user_protection_import,
    zuded_csv_export,
    list_csv_export,
    list_csv_import,
    network_result_csv_export,
    trunk_csv_export,
    trunk_csv_import,
};

// The choice of `which`: whether it saves, its title and its filter, in the interface language
// (Dutch, German, or English for any other). The caller adds the folder and a proposed name.
platform::FileChoice file_dialog(FileDialog which);

} // namespace velmo::services
