#pragma once
// A Save writes the project, and the copy of the file it replaces (".bak"), beside its file under
// a temporary name and renames it over the file only when it is complete; a Save that was killed
// can leave that temporary file behind.
#include <QString>

namespace velmo::files {

// Removes what interrupted Saves of `path` left: the regular files named as the temporary
// files of a Save of it ("<file name>.XXXXXX", six letters or digits) that no writer holds
// (platform::write_hold), so that a Save going on in another program is never touched; where
// the file system keeps no locks, those nothing has written for a minute. Returns how many were
// removed.
int remove_stale_save_temporaries(const QString &path);

}  // namespace velmo::files
