#pragma once
// The contents page of a report made of several parts (a main trunk and its sub-trunks): the
// report header, the title in bold, the main part's lines, each further part with its own line
// and item lines, an optional closing note, then a new page. The caller chooses the texts in the
// print language.
#include <QString>
#include <QStringList>

#include <vector>

namespace velmo::print {

struct ContentsPart {
    QString line;          // the part itself
    QStringList items;     // what the part holds, one line each
};

struct ReportContents {
    int report_kind = 0;          // the report header's kind
    QString header_text;          // shown after the report's title
    QString title;                // "CONTENT"
    QStringList main_lines;       // the main part's lines
    std::vector<ContentsPart> parts;
    QStringList note;             // printed after six empty lines; none when empty
};

// Prints the page on the installed report printer (column 1, portrait) and ends it with a new
// page.
void print_report_contents(const ReportContents &contents);

} // namespace velmo::print
