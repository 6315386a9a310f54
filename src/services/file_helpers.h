#pragma once
// The small file services every module uses: folders, existence, read-only, size, date and
// extension tests, copying and deleting with optional reports. Reports go through boodschap
// in Dutch, English and German; results are success flags, never exceptions.
#include <QString>

#include <functional>

class QFileDevice;

namespace velmo::services {

// The TEMP environment value as it stands; without it the system's temporary folder.
QString GetTempDir();
// The user's documents folder without trailing separator: the alternative of the settings
// when "mydocs_alternatief_janee" is "ja", else the desktop's documents folder, made when it
// does not exist (the home folder when it cannot be made).
QString GetMydocsDir();

// True when `name` is not empty and the file can be opened for reading.
bool file_exist(const QString &name);
// True when nobody may write the file by its permissions (the read-only attribute), or when
// it does not exist.
bool fileisreadonly(const QString &name);
// Size in bytes of the first file or folder matching `name` (wildcards * and ? in the file
// part allowed); -1 when nothing matches.
int GetfileSize(const QString &name);
// Last-write date of the first match as "yyyymmdd"; "00000000" when nothing matches.
QString GetFileDate(const QString &name);
// Whether `name` ends in "." + the three-letter extension (any case); on a match `strip`
// removes it, without one `add` appends "." + the extension in capitals. Names shorter than
// 5 characters never match and stay as they are.
bool test_op_fileextensie(QString &name, const QString &extension, bool strip, bool add);

// Copies `source` to `target`. An existing target is replaced only with `replace` (after
// asking, with `ask`); otherwise nothing is copied and the result is false. The result is
// true only when the copy was made and the target can be read. The copy goes to a temporary
// file beside the target that replaces it only when whole, so a failed copy keeps the old
// target. `report` shows why it failed;
// `halt_on_error` then ends the program with exit code 3.
bool Copy_File(const QString &source, const QString &target, bool replace, bool ask,
               bool halt_on_error, bool report);
// For tests: called by Copy_File once every byte is in the copy's temporary file, before it
// replaces the target; false stops the copy there as if the program ended (what the hook leaves
// beside the target stays). None by default.
using CopyInterruption = std::function<bool(QFileDevice &temporary)>;
void set_copy_interruption(CopyInterruption interruption);
// Deletes the file (clearing its read-only attribute first when asked); true on success.
bool delete_file(const QString &name, bool report, bool clear_read_only);
// Sets or clears the read-only attribute; true for a name that does not exist. A failure is
// always reported.
bool zetfilereadonly(const QString &name, bool read_only);

// An existing file is replaced only when the user says so (a file that does not exist yet:
// true without asking).
bool vraag_bestand_vervangen(const QString &path);

// Ends the program at once with exit code 3, after a reported start-up file error.
[[noreturn]] void halt_program();

} // namespace velmo::services
