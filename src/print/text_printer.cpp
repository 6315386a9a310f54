#include "print/text_printer.h"

#include "print/report_lines.h"
#include "print/report_logo.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "services/string_helpers.h"

#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace velmo::print {

namespace {

TextPrinter *open_job = nullptr;

// Whole printer pixels, halves to even, as the layout has always rounded.
int round_half_even(double value)
{
    return int(std::nearbyint(value));
}

// The style bits a page break takes off a heading so that the next page does not start bold.
void drop_heading_style(platform::CanvasFont &font)
{
    if (font.italic)
        return;
    if (font.bold || font.underline) {
        font.bold = false;
        font.underline = false;
    }
}

// The lines of its own a heading waits for before it is drawn: no page ends with a heading and
// fewer than two of its lines.
constexpr int lines_kept_with_a_heading = 2;

// The report's lines a page holds at least where the report, or a part that asks for a page of
// its own after it, ends on that page: no page holds only the last lines of a block, or the
// report's closing lines alone.
constexpr int report_lines_on_a_closing_page = 3;

// The last lines of a page wait before they are drawn, as many as the page may hand on to the
// next one: a block of the report that would end there alone goes over whole.
constexpr int waiting_foot_lines = 20;

// The paper a printed line keeps free on the right, in millimetres: what a printer that cannot
// print to the paper's edge needs.
constexpr double right_margin_mm = 5;

// A text without its trailing blanks, which print nothing.
QString visible(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    return text.left(n);
}

// Font name, size and line spacing kept over a block that changes them.
struct KeptLayout {
    QString name;
    int size;
    double spacing;
};

} // namespace

TextPrinter *current_text_printer() { return open_job; }

TextPrinter::TextPrinter(platform::PrinterCanvas &canvas) : m_canvas(canvas) {}

TextPrinter::~TextPrinter()
{
    if (m_open)
        sluit_de_printer();
}

bool TextPrinter::open_de_printer(bool portrait, int font_size, double spacing, const QString &font_name)
{
    if (m_open || open_job)
        return false;
    if (!m_canvas.begin_document(portrait ? platform::PageOrientation::Portrait
                                          : platform::PageOrientation::Landscape) ||
        !m_canvas.is_printing()) {
        services::toon_bericht(QStringLiteral("print.pdf.printing_stopped_pdf_open"), {m_canvas.error()});
        return false;
    }
    m_open = true;
    m_page = 1;
    m_new_page_just_made = false;
    platform::CanvasFont font;
    font.name = font_name;
    font.size_points = font_size;
    m_canvas.set_font(font);
    m_margin = round_half_even(m_canvas.resolution_x() / 25.4) * 10;
    m_spacing = spacing;
    m_y = 0;
    m_foot.clear();
    m_next.clear();
    m_next_images.clear();
    m_page_full = false;
    m_closing = 0;
    m_group = 0;
    open_job = this;
    m_previous = services::install_report_printer(this);
    return true;
}

bool TextPrinter::sluit_de_printer()
{
    if (!m_open)
        return false;
    flush_held();
    settle_page(true);
    m_block_depth = 0;
    m_open = false;
    if (open_job == this)
        open_job = nullptr;
    services::install_report_printer(m_previous);
    m_previous = nullptr;
    return m_canvas.end_document();
}

QString TextPrinter::font_name() const { return m_canvas.font().name; }

int TextPrinter::font_size() const { return int(std::lround(m_canvas.font().size_points)); }

void TextPrinter::set_font(const QString &name, int size)
{
    platform::CanvasFont font = m_canvas.font();
    font.name = name;
    font.size_points = size;
    font.colour = 0;
    m_canvas.set_font(font);
}

bool TextPrinter::writetxtprn(int column, bool portrait, const QString &text)
{
    m_last_line_count = 1;
    // Trailing blanks print nothing: only what is seen has to fit.
    if (m_direct == 0 && !text.isEmpty() && !m_canvas.text_fits(visible(text), right_limit() - column_x(column)))
        return write_wrapped(column, portrait, text);
    return write_line(column, portrait, text);
}

bool TextPrinter::write_line(int column, bool portrait, const QString &text)
{
    // Portrait reports keep their blocks and headings with what follows them; the landscape
    // lists print line by line and repeat their column heads themselves after a break.
    const bool keep = portrait && m_direct == 0;
    const bool marked = std::exchange(m_next_is_heading, false);
    const bool heading = is_heading(text) || (marked && !text.trimmed().isEmpty());
    if (!keep || (m_held.isEmpty() && m_block_depth == 0 && !heading))
        return draw_line({column, portrait, text, m_canvas.font(), m_spacing, {}, false});
    m_held.append({column, portrait, text, m_canvas.font(), m_spacing, {}, heading});
    // A heading waits for two of its lines; blank lines after it stay with it.
    if (heading)
        m_lines_owed = lines_kept_with_a_heading;
    else if (m_lines_owed > 0 && !text.trimmed().isEmpty())
        --m_lines_owed;
    if (m_block_depth == 0 && m_lines_owed == 0)
        return flush_held();
    return false;
}

int TextPrinter::right_margin() const
{
    return int(std::ceil(m_canvas.resolution_x() * right_margin_mm / 25.4));
}

int TextPrinter::right_limit() const
{
    // A line ends inside the margin a printer needs: none loses its last characters.
    return m_canvas.page_width() - right_margin();
}

QStringList TextPrinter::wrapped(int column, const QString &text) const
{
    const int room = right_limit() - column_x(column);
    const auto fits = [&](const QString &piece) { return m_canvas.text_fits(visible(piece), room); };
    // The pieces continue under the value of a label line ("label  :  value"), else under the
    // line's own indent and two more; where that leaves too little room, at the line's indent.
    qsizetype lead = 0;
    while (lead < text.size() && text[lead] == QLatin1Char(' '))
        ++lead;
    // A label's value, or a row's second column ("T4   feeder …").
    const qsizetype colon = text.indexOf(QStringLiteral(":  "));
    static const QRegularExpression column_gap(QStringLiteral("\\S {2,}(?=\\S)"));
    const QRegularExpressionMatch gap = column_gap.match(text, lead);
    qsizetype indent = colon >= 0 && colon < 50                         ? colon + 3
                       : gap.hasMatch() && gap.capturedEnd() < 50 ? gap.capturedEnd()
                                                                      : lead + 2;
    if (!fits(QString(indent + 20, QLatin1Char('x'))))
        indent = lead;
    const qsizetype min_cut = indent + 1; // a cut leaves something after the indent
    // As many characters as surely fit where the canvas can tell: the cut lies just above.
    const qsizetype surely = m_canvas.characters_that_surely_fit(room);
    QStringList pieces;
    QString line = text;
    // The whole text is known not to fit: only the rest after a cut is asked again.
    for (bool first = true; first || !fits(line); first = false) {
        // The longest piece that fits, cut at its last blank or after its last comma past the
        // indent. A longer piece is never narrower: the longest is found by stepping up from
        // what surely fits, else by halving, with a few pieces measured instead of one for
        // every character the line is too long.
        qsizetype n = std::min(min_cut, line.size());
        qsizetype longest = line.size() - 1;
        int steps_up = 0;
        if (surely > n && surely <= longest && fits(line.left(surely))) {
            n = surely;
            steps_up = 3;
        }
        while (n < longest) {
            const qsizetype mid = steps_up-- > 0 ? n + 1 : n + (longest - n + 1) / 2;
            if (fits(line.left(mid))) {
                n = mid;
            } else {
                longest = mid - 1;
            }
        }
        const qsizetype blank = line.left(n + 1).lastIndexOf(QLatin1Char(' '));
        const qsizetype comma = line.left(n).lastIndexOf(QLatin1Char(',')) + 1;
        qsizetype cut = std::max(blank, comma);
        if (cut < min_cut)
            cut = n;
        QString piece = line.left(cut);
        while (piece.endsWith(QLatin1Char(' ')))
            piece.chop(1);
        pieces << piece;
        const QString rest = line.mid(cut).trimmed();
        line = rest.isEmpty() ? QString() : QString(indent, QLatin1Char(' ')) + rest;
        if (line.isEmpty())
            break;
    }
    if (!line.isEmpty())
        pieces << line;
    return pieces;
}

bool TextPrinter::write_wrapped(int column, bool portrait, const QString &text)
{
    const QStringList pieces = wrapped(column, text);
    m_last_line_count = int(pieces.size());
    // One line of text stays on one page: its pieces are a kept block.
    ++m_block_depth;
    bool broke = false;
    for (const QString &piece : pieces)
        broke = write_line(column, portrait, piece) || broke;
    --m_block_depth;
    if (m_block_depth == 0 && m_lines_owed == 0)
        broke = flush_held() || broke;
    return broke;
}

bool TextPrinter::is_heading(const QString &text) const
{
    const platform::CanvasFont &font = m_canvas.font();
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    return font.bold || font.underline || t.endsWith(QLatin1Char(':'));
}

bool TextPrinter::draw_line(const HeldLine &line)
{
    // The landscape lists are drawn as they come: they repeat their column heads after a break.
    if (!line.portrait && (m_page_full || !m_foot.isEmpty()))
        settle_page(false);
    const int h = m_canvas.text_height(QStringLiteral("dummy"));
    m_y = round_half_even(m_y + h * line.spacing);
    m_new_page_just_made = false;
    const int limit = m_canvas.page_height() - 7 * h;
    const bool fills = m_y > limit;
    const bool blank = line.text.trimmed().isEmpty() && line.placed.isEmpty();
    const LineKind kind = m_page_lines ? LineKind::page
                          : m_closing > 0 ? LineKind::closing
                          : blank ? LineKind::blank
                                  : LineKind::report;
    const PageLine placed{line, m_y, m_group > 0 && !m_page_lines ? m_group : ++m_groups, kind};
    if (!line.portrait) {
        draw_page_line(placed);
    } else if (m_page_full) {
        m_next.append(placed);
        const auto report = std::count_if(m_next.cbegin(), m_next.cend(),
                                           [](const PageLine &l) { return l.kind == LineKind::report; });
        if (report >= report_lines_on_a_closing_page || fills)
            settle_page(false);
    } else if (!m_foot.isEmpty() || m_y > limit - waiting_foot_lines * round_half_even(h * line.spacing)) {
        m_foot.append(placed);
    } else {
        draw_page_line(placed);
    }
    if (!fills)
        return false;
    platform::CanvasFont font = m_canvas.font();
    drop_heading_style(font);
    m_canvas.set_font(font);
    // The next page of a portrait report waits with its lines until it holds enough of the report.
    m_y_full = m_y;
    start_page(line.portrait, line.portrait);
    print_header_volgendepagina(line.column, line.portrait);
    return true;
}

void TextPrinter::draw_page_line(const PageLine &line)
{
    const platform::CanvasFont before = m_canvas.font();
    const bool other_font = !(before == line.line.font);
    if (other_font)
        m_canvas.set_font(line.line.font);
    const int x = column_x(line.line.column);
    if (!line.line.text.isEmpty())
        m_canvas.draw_text(x, line.y, line.line.text);
    // A figure placed on a label's line stands beside it, also where the line closes the page.
    for (const Placed &p : line.line.placed) {
        m_canvas.set_font(p.font);
        m_canvas.draw_text(x + p.position * m_canvas.text_width(QStringLiteral("X")), line.y, p.text);
    }
    if (other_font || !line.line.placed.isEmpty())
        m_canvas.set_font(before);
}

void TextPrinter::draw_or_hold_image(const QRect &target, const QString &file_name)
{
    if (m_page_full)
        m_next_images.append({target, file_name});
    else
        m_canvas.draw_image(target, file_name);
}

void TextPrinter::settle_page(bool report_ends)
{
    if (!m_page_full) {
        for (const PageLine &l : std::as_const(m_foot))
            draw_page_line(l);
        m_foot.clear();
        return;
    }
    const QList<PageLine> foot = std::exchange(m_foot, {});
    const QList<PageLine> next = std::exchange(m_next, {});
    const QList<std::pair<QRect, QString>> images = std::exchange(m_next_images, {});
    m_page_full = false;
    int report = 0;
    int closing = 0;
    for (const PageLine &l : next) {
        report += l.kind == LineKind::report ? 1 : 0;
        closing += l.kind == LineKind::closing ? 1 : 0;
    }
    if (report_ends && report == 0 && closing == 0) {
        // Blank lines and its page number alone: the next page is not begun.
        for (const PageLine &l : foot)
            draw_page_line(l);
        --m_page;
        m_y = m_y_full;
        return;
    }
    const qsizetype cut = report_ends && report < report_lines_on_a_closing_page ? page_cut(foot, report) : foot.size();
    for (qsizetype i = 0; i < cut; ++i)
        draw_page_line(foot[i]);
    m_canvas.new_page();
    for (const auto &[target, file_name] : images)
        m_canvas.draw_image(target, file_name);
    // The page's own lines stand where they were placed; the lines it takes over follow them.
    qsizetype i = 0;
    int y = 0;
    for (; i < next.size() && next[i].kind == LineKind::page; ++i) {
        draw_page_line(next[i]);
        y = next[i].y;
    }
    if (cut == foot.size()) {
        for (; i < next.size(); ++i)
            draw_page_line(next[i]);
        return;
    }
    const platform::CanvasFont after = m_canvas.font();
    QList<PageLine> rest = foot.mid(cut) + next.mid(i);
    for (PageLine &l : rest) {
        m_canvas.set_font(l.line.font);
        y = round_half_even(y + m_canvas.text_height(QStringLiteral("dummy")) * l.line.spacing);
        l.y = y;
        draw_page_line(l);
    }
    m_canvas.set_font(after);
    m_y = y;
}

qsizetype TextPrinter::page_cut(const QList<PageLine> &foot, int report_on_next) const
{
    // The blank and closing lines after the page's last line of the report go over with it.
    qsizetype end = foot.size();
    while (end > 0 && foot[end - 1].kind != LineKind::report)
        --end;
    qsizetype cut = end;
    while (cut > 0 && foot[cut - 1].kind == LineKind::report)
        --cut;
    if (cut == 0 || end == 0) {
        // A block longer than the waiting lines: as many of its last lines as make the next
        // page hold enough.
        cut = end;
        for (int need = report_lines_on_a_closing_page - report_on_next; cut > 0 && need > 0; --cut)
            need -= foot[cut - 1].kind == LineKind::report ? 1 : 0;
    }
    for (;;) {
        // Never inside a kept block, nor after a heading with fewer than two of its lines.
        while (cut > 0 && cut < foot.size() && foot[cut - 1].group == foot[cut].group)
            --cut;
        qsizetype heading = -1;
        int seen = 0;
        for (qsizetype k = cut; k > 0 && seen < lines_kept_with_a_heading;) {
            --k;
            if (foot[k].kind != LineKind::report)
                continue;
            ++seen;
            if (foot[k].line.heading)
                heading = k;
        }
        if (heading < 0)
            return cut;
        cut = heading;
    }
}

bool TextPrinter::flush_held()
{
    if (m_held.isEmpty() || m_flushing)
        return false;
    const QList<HeldLine> lines = std::exchange(m_held, {});
    m_lines_owed = 0;
    m_flushing = true;
    ++m_direct;
    const platform::CanvasFont after = m_canvas.font();
    const double spacing_after = m_spacing;
    bool broke = false;
    // Where each line would land on this page; the break comes after the first line below the limit.
    int y = m_y;
    bool fits = true;
    int height = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        m_canvas.set_font(lines[i].font);
        const int h = m_canvas.text_height(QStringLiteral("dummy"));
        const int step = round_half_even(h * lines[i].spacing);
        y = round_half_even(y + h * lines[i].spacing);
        height += step;
        if (i + 1 < lines.size() && y > m_canvas.page_height() - 7 * h)
            fits = false;
    }
    // Only where the next page holds the whole block: a longer one flows over its pages.
    m_canvas.set_font(lines.first().font);
    const int h = m_canvas.text_height(QStringLiteral("dummy"));
    const int fresh_page = m_canvas.page_height() - 7 * h - round_half_even(12 * h * lines.first().spacing);
    if (!fits && !m_new_page_just_made && height <= fresh_page) {
        platform::CanvasFont font = lines.first().font;
        drop_heading_style(font);
        m_canvas.set_font(font);
        nieuwe_pagina_printer(lines.first().column, lines.first().portrait);
        print_header_volgendepagina(lines.first().column, lines.first().portrait);
        broke = true;
    }
    // The lines drawn together are one kept block: a page that hands on its last lines never
    // cuts through them.
    m_group = ++m_groups;
    for (const HeldLine &line : lines) {
        m_canvas.set_font(line.font);
        m_spacing = line.spacing;
        broke = draw_line(line) || broke;
    }
    m_group = 0;
    m_canvas.set_font(after);
    m_spacing = spacing_after;
    --m_direct;
    m_flushing = false;
    return broke;
}

void TextPrinter::begin_kept_block() { ++m_block_depth; }

void TextPrinter::end_kept_block()
{
    if (m_block_depth > 0 && --m_block_depth == 0 && m_lines_owed == 0)
        flush_held();
}

void TextPrinter::writetxtprn_pos(int column, int position, const QString &text)
{
    if (!m_held.isEmpty()) {
        m_held.last().placed.append({position, text, m_canvas.font()});
        return;
    }
    // A line that waits for its page takes its figure along: the line that filled the page
    // while the next one has only its own lines.
    QList<PageLine> &waiting = m_page_full && !m_next.isEmpty() && m_next.last().kind != LineKind::page ? m_next : m_foot;
    if (!waiting.isEmpty()) {
        PageLine &line = waiting.last();
        line.line.placed.append({position, text, m_canvas.font()});
        if (line.kind == LineKind::blank)
            line.kind = LineKind::report;
        return;
    }
    const int x = column_x(column) + position * m_canvas.text_width(QStringLiteral("X"));
    m_canvas.draw_text(x, m_y, text);
}

void TextPrinter::writetxtprn_word_wrap(int column, bool portrait, const QString &label, const QString &text,
                                        int label_width, int line_width)
{
    QString lead = services::stringRechtsAanvullen(label, label_width);
    QString rest = text;
    const int piece = line_width - label_width;
    // A label's text stays on its page: the pieces are a kept block.
    begin_kept_block();
    while (piece > 0 && rest.size() + label_width > line_width) {
        writetxtprn(column, portrait, lead + rest.left(piece));
        rest.remove(0, piece);
        lead = QString(label_width, QLatin1Char(' '));
    }
    writetxtprn(column, portrait, lead + rest);
    end_kept_block();
}

void TextPrinter::nieuwe_pagina_printer(int column, bool portrait)
{
    (void)column;
    flush_held();
    settle_page(true);
    start_page(portrait, false);
}

void TextPrinter::start_page(bool portrait, bool waits)
{
    // The page's own lines (logo area, page number, rule) are drawn as they come.
    ++m_direct;
    ++m_page;
    const KeptLayout kept{font_name(), font_size(), m_spacing};
    if (waits)
        m_page_full = true;
    else
        m_canvas.new_page();
    m_y = 0;
    m_new_page_just_made = true;
    m_spacing = kept.spacing;
    set_font(kept.name, kept.size);
    print_logo(portrait, false);
    m_new_page_just_made = true;
    --m_direct;
}

void TextPrinter::print_header_volgendepagina(int column, bool portrait)
{
    flush_held();
    ++m_direct;
    const bool page_lines = std::exchange(m_page_lines, true);
    const bool just_made = m_new_page_just_made;
    const KeptLayout kept{font_name(), font_size(), m_spacing};
    const int n = std::max(0, (portrait ? 82 : 125) - 7 * column - 12);
    static const LanguageTexts page_words{u"print.text_printer.page_words"};
    const int language = services::taal;
    if (language >= 0 && language <= 5)
        writetxtprn(column, portrait, QString(n, QLatin1Char(' ')) + QString::fromUtf8(page_words[language]) +
                                          QString::number(m_page));
    writetxtprn(column, portrait, QString(n + 15, QLatin1Char('_')));
    writetxtprn(column, portrait, QString());
    writetxtprn(column, portrait, QString());
    m_spacing = kept.spacing;
    set_font(kept.name, kept.size);
    m_new_page_just_made = just_made;
    m_page_lines = page_lines;
    --m_direct;
}

void TextPrinter::print_logo(bool portrait, bool first_page)
{
    flush_held();
    ++m_direct;
    const bool page_lines = std::exchange(m_page_lines, true);
    const bool just_made = m_new_page_just_made;
    const LogoSettings logo = read_logo_settings();
    if (logo_file_usable(logo.file_name) && (first_page || logo.repeat)) {
        for (int i = 0; i < 6; ++i)
            writetxtprn(0, portrait, QString());
        const QSize size = m_canvas.image_size(logo.file_name);
        if (size.isValid())
            draw_or_hold_image(logo_rectangle(logo, size, portrait, m_canvas.resolution_x(), m_canvas.resolution_y()),
                               logo.file_name);
    } else {
        for (int i = 0; i < (logo.empty_lines ? 6 : 3); ++i)
            writetxtprn(0, portrait, QString());
    }
    m_page_lines = page_lines;
    m_new_page_just_made = just_made;
    --m_direct;
}

void TextPrinter::printer_stylebold(bool on)
{
    platform::CanvasFont font = m_canvas.font();
    font.bold = on;
    m_canvas.set_font(font);
}

void TextPrinter::printer_styleitalic(bool on)
{
    platform::CanvasFont font = m_canvas.font();
    font.italic = on;
    m_canvas.set_font(font);
}

void TextPrinter::printer_styleunderline(bool on)
{
    platform::CanvasFont font = m_canvas.font();
    font.underline = on;
    m_canvas.set_font(font);
}

QString marge_kantlijn(int level)
{
    switch (level) {
    case 1: return QString(4, QLatin1Char(' '));
    case 2: return QString(11, QLatin1Char(' '));
    case 3: return QString(16, QLatin1Char(' '));
    default: return QString();
    }
}

QString printer_letterfont()
{
    return services::read_from_registry(services::keyname_registry_tbv_generalsettings,
                                        QStringLiteral("printerletterfont"));
}

void test_printer_font_in_registry()
{
    if (!printer_letterfont().isEmpty())
        return;
    if (services::font_printer_default.isEmpty()) {
        services::toon_bericht(QStringLiteral("print.program_error.printer_font"));
        return;
    }
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("printerletterfont"),
                                services::font_printer_default);
}

} // namespace velmo::print
