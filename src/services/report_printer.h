#pragma once
// The report line printer as the shared services use it: the printing module installs its
// implementation; without one, nothing is printed.
#include <QString>

namespace velmo::services {

class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;

    virtual QString font_name() const = 0;
    virtual int font_size() const = 0;
    // A black font with the ANSI character set.
    virtual void set_font(const QString &name, int size) = 0;
    virtual void set_bold(bool on) = 0;
    // The line-spacing factor of the printed lines.
    virtual double regelafstand_correctie() const = 0;
    virtual void set_regelafstand_correctie(double factor) = 0;

    // One line at the column, one line lower; starts a new page by itself when the page is
    // full (then true).
    virtual bool writetxtprn(int column, bool flag, const QString &text) = 0;
    virtual void nieuwe_pagina_printer(int column, bool logo) = 0;
    virtual void print_header_volgendepagina(int column, bool portrait) = 0;
    // The page number the next page header shows after this one; a report's first header sets 1.
    virtual void set_paginanummer(int number) { (void)number; }
    // The company logo at the top of a report page.
    virtual void print_logo(bool portrait, bool flag) { (void)portrait; (void)flag; }
    // The lines between begin and end stand on one page: a block that does not fit in what is
    // left of the page begins on the next one. Blocks nest; the outermost decides.
    virtual void begin_kept_block() {}
    virtual void end_kept_block() {}
    // The printed lines the last text took: more than one where it was wrapped to stay inside the
    // page. Callers that count lines for their own page breaks add this.
    virtual int lines_of_last_text() const { return 1; }
    // The next line is a heading in plain type (a sub-title in capitals): like a bold one it
    // waits for the line it heads, so that no page ends with it.
    virtual void next_line_is_heading() {}
    // The lines between begin and end close the report (its footer): they never stand on a page
    // without lines of the report they close.
    virtual void begin_closing_lines() {}
    virtual void end_closing_lines() {}
};

// Keeps the lines printed during its life on one page of the installed printer.
class KeptBlock {
public:
    KeptBlock();
    ~KeptBlock();
    KeptBlock(const KeptBlock &) = delete;
    KeptBlock &operator=(const KeptBlock &) = delete;

private:
    ReportPrinter *m_printer;
};

// The installed printer, or nullptr.
ReportPrinter *report_printer();
// Installs `printer` (not owned) and returns the previous one.
ReportPrinter *install_report_printer(ReportPrinter *printer);

} // namespace velmo::services
