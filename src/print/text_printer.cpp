#include "print/text_printer.h"

#include "print/report_lines.h"
#include "print/report_logo.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "services/string_helpers.h"

#include <cmath>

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
    open_job = this;
    m_previous = services::install_report_printer(this);
    return true;
}

bool TextPrinter::sluit_de_printer()
{
    if (!m_open)
        return false;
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
    const int h = m_canvas.text_height(QStringLiteral("dummy"));
    m_y = round_half_even(m_y + h * m_spacing);
    if (!text.isEmpty())
        m_canvas.draw_text(column_x(column), m_y, text);
    m_new_page_just_made = false;
    if (m_y <= m_canvas.page_height() - 7 * h)
        return false;
    platform::CanvasFont font = m_canvas.font();
    drop_heading_style(font);
    m_canvas.set_font(font);
    nieuwe_pagina_printer(column, portrait);
    print_header_volgendepagina(column, portrait);
    return true;
}

void TextPrinter::writetxtprn_pos(int column, int position, const QString &text)
{
    const int x = column_x(column) + position * m_canvas.text_width(QStringLiteral("X"));
    m_canvas.draw_text(x, m_y, text);
}

void TextPrinter::writetxtprn_word_wrap(int column, bool portrait, const QString &label, const QString &text,
                                        int label_width, int line_width)
{
    QString lead = services::stringRechtsAanvullen(label, label_width);
    QString rest = text;
    const int piece = line_width - label_width;
    while (piece > 0 && rest.size() + label_width > line_width) {
        writetxtprn(column, portrait, lead + rest.left(piece));
        rest.remove(0, piece);
        lead = QString(label_width, QLatin1Char(' '));
    }
    writetxtprn(column, portrait, lead + rest);
}

void TextPrinter::nieuwe_pagina_printer(int column, bool portrait)
{
    (void)column;
    ++m_page;
    const KeptLayout kept{font_name(), font_size(), m_spacing};
    m_canvas.new_page();
    m_y = 0;
    m_new_page_just_made = true;
    m_spacing = kept.spacing;
    set_font(kept.name, kept.size);
    print_logo(portrait, false);
    m_new_page_just_made = true;
}

void TextPrinter::print_header_volgendepagina(int column, bool portrait)
{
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
}

void TextPrinter::print_logo(bool portrait, bool first_page)
{
    const bool just_made = m_new_page_just_made;
    const LogoSettings logo = read_logo_settings();
    if (logo_file_usable(logo.file_name) && (first_page || logo.repeat)) {
        for (int i = 0; i < 6; ++i)
            writetxtprn(0, portrait, QString());
        const QSize size = m_canvas.image_size(logo.file_name);
        if (size.isValid())
            m_canvas.draw_image(logo_rectangle(logo, size, portrait, m_canvas.resolution_x(), m_canvas.resolution_y()),
                                logo.file_name);
    } else {
        for (int i = 0; i < (logo.empty_lines ? 6 : 3); ++i)
            writetxtprn(0, portrait, QString());
    }
    m_new_page_just_made = just_made;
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
