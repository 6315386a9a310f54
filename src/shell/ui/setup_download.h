#pragma once
// The download of a newer setup from the update window: after two warnings the user chooses
// where to keep it; the setup comes from the update server of the settings (over https, see
// services/internet_download.h), is written there only when it came whole, and its size is
// checked against the version file. Nothing downloaded is ever started: the user installs it.
#include <QString>

namespace velmo::shell {

enum class SetupDownload {
    declined,    // the user stopped at a warning or the file choice
    failed,      // no version file, no setup, or no file written; the user was told
    too_short,   // fewer bytes than the version file gives; the user was told, the file stays
    downloaded,  // the user was told where it is
    quit,        // downloaded, and the user chose to end the program
};

// The address of the setup on the update server ("velmo_setup.exe" in its folder).
QString update_setup_file_address();

// `online_version` names the file proposed to the user ("velmo_" + version + "_setup.exe").
SetupDownload download_new_setup(const QString &online_version);

} // namespace velmo::shell
