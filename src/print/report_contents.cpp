#include "print/report_contents.h"

#include "engineering/report_header.h"
#include "services/report_printer.h"

namespace velmo::print {

void print_report_contents(const ReportContents &contents)
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    const auto line = [printer](const QString &text) { printer->writetxtprn(1, true, text); };
    engineering::print_header_velmoberekening(1, true, contents.report_kind, contents.header_text);
    for (int i = 0; i < 3; ++i)
        line(QString());
    printer->set_bold(true);
    line(contents.title);
    printer->set_bold(false);
    line(QString());
    for (const QString &text : contents.main_lines)
        line(text);
    for (const ContentsPart &part : contents.parts) {
        line(QString());
        line(part.line);
        for (const QString &item : part.items)
            line(item);
    }
    if (!contents.note.isEmpty()) {
        for (int i = 0; i < 6; ++i)
            line(QString());
        for (const QString &text : contents.note)
            line(text);
    }
    printer->nieuwe_pagina_printer(0, true);
}

} // namespace velmo::print
