#pragma once
// Opening the program's text files with a report that names the file, the version line of a
// data file, and reading a whole file into a list of lines.
#include <QString>
#include <QStringList>

class QFile;

namespace velmo::platform {
class TextReader;
class TextWriter;
struct ReadableText;
}

namespace velmo::services {

// Opens `name` for reading. On failure the name goes to the clipboard and the error is shown
// with `place_number`, the caller's own number for this reading place; with `halt_on_error`
// the program then ends with exit code 3.
bool open_file_read(platform::TextReader &file, const QString &name, bool halt_on_error, int place_number);
// The same for a file read in pieces from its device (a table import, which may be far longer
// than the rows it can take).
bool open_file_read(QFile &file, const QString &name, bool halt_on_error, int place_number);
// Opens `name` for writing (the file is replaced when the writer commits). Failures as above.
bool open_file_write(platform::TextWriter &file, const QString &name, bool halt_on_error);
// Completes a file opened with open_file_write; a failure is reported as one there.
bool commit_file_write(platform::TextWriter &file, bool halt_on_error);
// The message of a write that failed with `code` (for writes done away from the user
// interface, reported when they are back).
void report_file_write_error(const QString &name, int code);

// Reads the next line as the file's version number: true when it is exactly `expected`;
// otherwise the file is closed (and, with `report`, the wrong version shown).
bool test_versie_nr(platform::TextReader &file, const QString &name, int expected, bool report);
// One line as a flag: "TRUE" in any case is true, anything else false.
void read_b(platform::TextReader &file, bool &flag);
// Skips `count` characters of the current line.
void get_io_characters(platform::TextReader &file, int count);

// True when `text` (the bytes of file `name` as platform::readable_text found them) can be read;
// otherwise the cause is shown (empty, no text, UTF-16 without its mark, in neither UTF-8 nor
// Windows-1252), with the line that shows it, and false given.
bool readable_or_told(const platform::ReadableText &text, const QString &name);

// All lines of `name` into `lines`, `index` at -1 (before the first line). A missing or empty
// file is reported and gives false.
bool open_filestream_read(QStringList &lines, const QString &name, int &index);
// The next line (index + 1); an empty text past the last line.
void readln_filestrings(const QStringList &lines, QString &line, int &index);
bool close_filestream_read(QStringList &lines);

} // namespace velmo::services
