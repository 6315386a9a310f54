#include "print/schema_text.h"

#include "platform/printer_canvas.h"
#include "print/text_printer.h"
#include "services/number_text.h"
#include "services/report_printer.h"

#include <cmath>

namespace velmo::print {

QString display_text(double value) { return services::double_to_label(value, false, false, 0, 0); }

QString largest_text(double value) { return services::double_to_label_naar_boven(value, false, 0, 0); }

QString exponent_text(double value) { return services::double_to_label(value, true, false, 0, 0); }

QString whole_text(double value) { return QString::number(qint64(std::nearbyint(value))); }

namespace {

// The characters the drawings are made of all take the width of a blank.
bool draws_in_columns(platform::PrinterCanvas &canvas)
{
    const int blank = canvas.text_width(QStringLiteral(" "));
    for (const QString &c : {QStringLiteral("─"), QStringLiteral("│"), QStringLiteral("┼"), QStringLiteral("═"),
                             QStringLiteral("╧"), QStringLiteral("X")})
        if (canvas.text_width(c) != blank)
            return false;
    return blank > 0;
}

} // namespace

SchemaFont::SchemaFont(double spacing)
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    m_name = printer->font_name();
    m_size = printer->font_size();
    m_spacing = printer->regelafstand_correctie();
    printer->set_regelafstand_correctie(spacing);
    printer->set_font(printer_letterfont(), 10);
    TextPrinter *page_model = current_text_printer();
    if (page_model && page_model == printer && !draws_in_columns(page_model->canvas()))
        printer->set_font(QString::fromLatin1(platform::report_font_family), 10);
}

SchemaFont::~SchemaFont()
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    printer->set_regelafstand_correctie(m_spacing);
    printer->set_font(m_name, m_size);
}

} // namespace velmo::print
