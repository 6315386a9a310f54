#pragma once
// The program's persistent settings: named string values under a key path such as
// "Software\Velmo", kept in an INI file in the user's configuration folder (the layout QSettings
// reads and writes: the first part of the key path is the section). Names are matched without
// regard to case, as the values were always looked up.
//
// The parsed file stays in memory; outside a SettingsBatch every call looks whether the file
// changed since (its time, size and inode) and reads it again only then, and every change is
// written at once, so a value written by a second copy of the program is seen by this one.
// Inside a batch the file is not looked at again and is written once, when the outermost batch
// ends: one operation that touches many values (the recent-files list, the first-start
// defaults) costs one write. The file is replaced through a temporary file beside it, so a
// failed write leaves the old settings whole; the values of the session stay in memory.
//
// A line that is no UTF-8 (edited in the Windows code page) is read in that code page, and its
// value is written back byte for byte as long as the program does not change it.
//
// Calls may come from any thread, one at a time; last_status() is that of the calling thread's
// last call.
//
// A value is read as the text that stands in the file: a value edited by hand without quotes
// ("C:\proj,old") keeps its commas and backslashes; quoted values and the escapes the store
// writes itself ("\\", "\"", "\t", "\n", "\r", "\xHH") are decoded.
#include <QString>
#include <optional>

namespace velmo::platform {

enum class SettingsStatus { Ok, AccessError, FormatError };

class SettingsStore {
public:
    // The INI file in use. Tests point it at a temporary folder.
    static QString file_path();
    static void set_file_path(const QString &path);

    // A first start is one where the store does not exist yet.
    static bool exists();

    // The value, or nothing when the key holds no value of that name (or the store cannot be read).
    static std::optional<QString> read(const QString &key, const QString &name);
    // Inside a batch the change is kept in memory and Ok is returned; the batch's end writes it.
    static SettingsStatus write(const QString &key, const QString &name, const QString &value);
    static bool contains(const QString &key, const QString &name);
    static SettingsStatus remove(const QString &key, const QString &name);

    // The state of the store after the last call: Ok, or why it could not be read or written.
    static SettingsStatus last_status();

    // How often the file has been written (or a write tried) since the program started; each
    // write is the whole file, which a long value makes slow.
    static int files_written();
};

// Groups the calls of one operation: the file is read at the first call and written (when
// anything changed) when the outermost batch ends. Batches nest.
class SettingsBatch {
public:
    SettingsBatch();
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch &) = delete;
    SettingsBatch &operator=(const SettingsBatch &) = delete;

    // Ends the batch now (once); the status of the write, Ok when nothing had to be written or
    // an outer batch is still open.
    SettingsStatus end();
    // Whether end() wrote the file (and so proved the store writable).
    bool wrote() const { return saved; }

private:
    bool open = true;
    bool saved = false;
};

} // namespace velmo::platform
