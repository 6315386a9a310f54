#pragma once
// The header block that opens and the footer block that closes every printed calculation
// report: title in the print language, project lines, print date and time; rule, program
// identification and version.
#include <QString>
#include <QTime>

namespace velmo::engineering {

// The project lines of the header as the print-job dialog shows them.
struct ReportProject {
    QString projektnaam;
    QString projektnummer;
    QString engineer;
    QString projektdatum;
    QString checked_by;
};

// The title line of report `kind` in `language`, with the description (most kinds) or the
// text (lists and specifications) after ", "; cut to 77 characters.
QString report_title(int kind, int language, const QString &description, const QString &text);

// "5 Mar 2024/14:05:33": the date and the whole time, filled with blanks to at least 16
// characters (a time cut to "14:0" would tell the reader nothing).
QString print_datum_tijd(const QString &date, const QString &time);
// The time of day in the system's long format without the time zone ("14:05:33").
QString print_tijd(const QTime &time);

// Prints the header through the installed report printer, in the language `taal`, with the
// project of the print-job dialog (the description from `printinfo`), and sets the page number
// to 1. The printer's font and line spacing are restored afterwards.
void print_header_velmoberekening(int column, bool portrait, int kind, const QString &text,
                                  const ReportProject &project);
// The same with the project lines of `printinfo`.
void print_header_velmoberekening(int column, bool portrait, int kind, const QString &text);

// Prints the footer: `empty_lines` empty lines, a rule, the program identification with its
// version and a line of the print language. The flag is not used.
void print_footer_velmoberekening(int column, bool portrait, int empty_lines, bool flag);

// The switchboard codes of levels 1 to 3 joined by "," for list headers and file names; every
// character outside letters, digits and "& ,-<>_" becomes a blank; empty when the first is.
QString kast_naam_voor_header_samenstellen_tbv_lijsten(const QString &first, const QString &second,
                                                        const QString &third);

} // namespace velmo::engineering
