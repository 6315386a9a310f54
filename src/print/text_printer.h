#pragma once
// The page model every printed report is laid out on: plain text line by line on a printer
// canvas, a left margin in column steps of about 10 mm, a spaced line advance, an automatic page
// break that opens the next page with the logo area and a continuation header, bold and italic,
// positioned and wrapped text. One print job at a time: the job installs itself as the report
// printer of the shared services for as long as it is open.
#include "platform/printer_canvas.h"
#include "services/report_printer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace velmo::print {

class TextPrinter final : public services::ReportPrinter {
public:
    explicit TextPrinter(platform::PrinterCanvas &canvas);
    ~TextPrinter() override;
    TextPrinter(const TextPrinter &) = delete;
    TextPrinter &operator=(const TextPrinter &) = delete;

    // Starts the job; false after the warning when the canvas does not start printing.
    bool open_de_printer(bool portrait, int font_size, double spacing, const QString &font_name);
    // Ends the job, which completes the document; false with the canvas's reason.
    bool sluit_de_printer();
    bool is_open() const { return m_open; }
    // The canvas the job draws on; lines held for their page, and a page's last lines that wait
    // for the next page to be settled, are not on it yet.
    platform::PrinterCanvas &canvas() { return m_canvas; }
    // Draws the lines held for their page now, on the next page first where they do not fit on
    // this one, and settles the page as where a report ends; true when a page was started. A
    // caller that places something below the last line it printed calls this first.
    bool draw_held_lines()
    {
        const bool broke = flush_held();
        settle_page(true);
        return broke;
    }

    // services::ReportPrinter
    QString font_name() const override;
    int font_size() const override;
    void set_font(const QString &name, int size) override;
    void set_bold(bool on) override { printer_stylebold(on); }
    double regelafstand_correctie() const override { return m_spacing; }
    void set_regelafstand_correctie(double factor) override { m_spacing = factor; }
    bool writetxtprn(int column, bool portrait, const QString &text) override;
    void nieuwe_pagina_printer(int column, bool portrait) override;
    void print_header_volgendepagina(int column, bool portrait) override;
    void set_paginanummer(int number) override { m_page = number; }
    void print_logo(bool portrait, bool first_page) override;
    void begin_kept_block() override;
    void end_kept_block() override;
    int lines_of_last_text() const override { return m_last_line_count; }
    void next_line_is_heading() override { m_next_is_heading = true; }
    void begin_closing_lines() override { ++m_closing; }
    void end_closing_lines() override
    {
        if (m_closing > 0)
            --m_closing;
    }

    // Text on the current line at `position` characters ("X" widths) after the column.
    void writetxtprn_pos(int column, int position, const QString &text);
    // A label padded to `label_width` and the text cut into pieces of line width minus label
    // width characters, the label replaced by blanks on the following lines.
    void writetxtprn_word_wrap(int column, bool portrait, const QString &label, const QString &text,
                               int label_width, int line_width);
    void printer_stylebold(bool on);
    void printer_styleitalic(bool on);
    void printer_styleunderline(bool on);

    int paginanummer() const { return m_page; }
    // False while lines wait for this page: they will stand on it.
    bool nieuwe_pagina_zojuist_gemaakt() const { return m_new_page_just_made && m_held.isEmpty(); }
    int linkermarge() const { return m_margin; }
    // The position of the last line placed on its page (drawn or waiting for its page to be
    // settled); lines held for their page are not counted.
    int vertikal_afstand() const { return m_y; }
    // The room a printed line keeps from the paper's right edge: a printer that cannot print to
    // the edge loses nothing.
    int right_margin() const;

private:
    // A text placed on a line by writetxtprn_pos, in its own font.
    struct Placed {
        int position;
        QString text;
        platform::CanvasFont font;
    };
    // A line held back until its page is decided: a line of a kept block, or a heading (bold or
    // underlined, a label ending in ":", or marked by its caller) that waits for two lines it heads.
    struct HeldLine {
        int column;
        bool portrait;
        QString text;
        platform::CanvasFont font;
        double spacing;
        QList<Placed> placed; // writetxtprn_pos texts on this line, in their own fonts
        bool heading = false;
    };
    // What a line on a page is to the rule that no page holds too little of its report: the
    // page's own lines (logo area, page number, rule), the report's closing lines, blank lines
    // and the report's lines.
    enum class LineKind { report, blank, page, closing };
    // A line placed on its page and not yet drawn: the last lines of a page and, once the page
    // is full, the first lines of the next, until the next page is known to hold enough of the
    // report (`settle_page`).
    struct PageLine {
        HeldLine line;
        int y;
        int group; // a kept block's lines share it: a page is never cut inside one
        LineKind kind;
    };
    int column_x(int column) const { return (column + 1) * m_margin; }
    // Places a line and the texts on it below the last one; a portrait page that it fills opens
    // the next page, whose lines wait until it is known to hold enough of the report (true then).
    bool draw_line(const HeldLine &line);
    // A line as it comes, held or drawn; `writetxtprn` wraps what would pass the right margin first.
    bool write_line(int column, bool portrait, const QString &text);
    // The right end of a printed line: the page's width less the right margin.
    int right_limit() const;
    // A line too long for the page, wrapped at blanks into pieces that stay on one page.
    bool write_wrapped(int column, bool portrait, const QString &text);
    QStringList wrapped(int column, const QString &text) const;
    bool is_heading(const QString &text) const;
    // Draws the held lines, on the next page first when they do not fit on this one; true
    // when a page was started.
    bool flush_held();
    // The page's lines that wait, drawn, and the next page begun on the canvas with its own when
    // the page is full. At a page the report asks for, or at the job's end (`report_ends`), a
    // next page that would hold fewer than three of the report's lines takes the block it ends
    // in from the full page (or as many lines as make three), and one that would hold none of
    // them (blank lines, its page number) is not begun.
    void settle_page(bool report_ends);
    void draw_page_line(const PageLine &line);
    void start_page(bool portrait, bool waits);
    // Where the full page is cut so that the next one holds enough of the report.
    qsizetype page_cut(const QList<PageLine> &foot, int report_lines_on_next) const;
    void draw_or_hold_image(const QRect &target, const QString &file_name);

    platform::PrinterCanvas &m_canvas;
    services::ReportPrinter *m_previous = nullptr;
    bool m_open = false;
    int m_margin = 0;
    int m_y = 0;
    double m_spacing = 1.1;
    int m_page = 1;
    bool m_new_page_just_made = false;
    QList<HeldLine> m_held;
    int m_block_depth = 0;
    int m_lines_owed = 0; // lines of its own the last held heading still waits for
    bool m_next_is_heading = false; // the next line heads what follows it
    bool m_flushing = false;
    int m_direct = 0; // above 0 while lines are drawn as they come
    int m_last_line_count = 1;
    int m_closing = 0;         // above 0 while the report's closing lines are printed
    bool m_page_lines = false; // the page's own lines (logo area, header) are printed
    int m_group = 0;           // the kept block being drawn, 0 for none
    int m_groups = 0;
    QList<PageLine> m_foot;    // the last lines of the page, not drawn yet
    bool m_page_full = false;  // the page is full: `m_next` holds the next page's lines
    QList<PageLine> m_next;
    QList<std::pair<QRect, QString>> m_next_images; // the next page's logo
    int m_y_full = 0;          // the last line's position on the full page
};

// The printer that the open job installed, or nullptr outside a job.
TextPrinter *current_text_printer();

// Indent texts of nested report lines: level 1 four blanks, 2 eleven, 3 sixteen, else none.
QString marge_kantlijn(int level);

// Makes sure a report font name is stored in the settings ("printerletterfont").
void test_printer_font_in_registry();
// The stored report font name.
QString printer_letterfont();

} // namespace velmo::print
