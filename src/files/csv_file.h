#pragma once
// A CSV file as the table imports read it: UTF-8 when it begins with a byte order mark or its
// bytes are valid UTF-8 (a spreadsheet's "CSV UTF-8"), else Windows-1252 (the program's own
// export); split into the fields of its lines as CsvFieldReader splits them, but only up to
// the rows the table can hold: the lines after those are counted, never split, so a file far
// longer than the table costs no more memory than the rows kept. A Ctrl-Z with text after it,
// a quote that is never closed and a first line without the separator in force end the reading
// with a fault that names the line; the lines before it are kept. (A Ctrl-Z followed by nothing
// but line ends is an old editor's end of file.)
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

namespace velmo::files {

struct CsvFileRows {
    std::vector<QStringList> lines;  // the first line (the titles), then at most the rows asked for
    std::vector<int> line_numbers;   // the file line each of them begins on
    int lines_after = 0;             // lines after those that hold anything, not read
    int fault_line = 0;              // the line of the fault that ended the reading, 0 for none
    QString fault;                   // its text, naming the line
};

// Reads `file` from where it stands: the first line and at most `rows` lines after it. A field
// that the export wrote with an apostrophe before a formula-like text ("'-Q1") is given back
// without it. `columns` is the fields a line of the table holds: a first line of one field
// when more are expected means the separator of the CSV settings matches nothing.
CsvFileRows read_csv_rows(QIODevice &file, int rows, int columns);
CsvFileRows read_csv_rows(const QByteArray &bytes, int rows, int columns);

// The text of an export field read back: "'" before a formula-like text taken off.
QString csv_field_as_read(const QString &field);

// Writes an export's `text` to `path` in UTF-8 with a byte order mark, which keeps every
// character the table holds (a spreadsheet and the imports read it as UTF-8); the previous file
// is replaced only when the whole text was written. A fault has been shown when false.
bool write_csv_file(const QString &path, const QString &text);

} // namespace velmo::files
