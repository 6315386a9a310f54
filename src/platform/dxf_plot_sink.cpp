#include "platform/dxf_plot_sink.h"

#include "platform/code_page.h"
#include "platform/text_writer.h"

#include <cmath>

namespace velmo::platform {
namespace {

// A text value on one line: line breaks and other control characters would split the
// group pair and corrupt the file, so they become blanks.
QString one_line(const QString &text)
{
    QString clean = text;
    for (QChar &c : clean)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return clean;
}

// A text as DXF stores it in a Windows-1252 file: characters the code page cannot hold are
// written as the "\U+XXXX" escapes that DXF readers turn back into the character (outside
// the 16-bit range there is no escape, and such a character stays a '?').
QString dxf_text_value(const QString &text)
{
    QString out;
    const QString clean = one_line(text);
    out.reserve(clean.size());
    for (qsizetype i = 0; i < clean.size(); ++i) {
        const QChar c = clean[i];
        if (c.isHighSurrogate() && i + 1 < clean.size() && clean[i + 1].isLowSurrogate()) {
            out += QLatin1Char('?');
            ++i;
            continue;
        }
        const QByteArray encoded = encode_1252(QStringView(&c, 1));
        if (c == QLatin1Char('?') || encoded != "?")
            out += c;
        else
            out += QStringLiteral("\\U+") + QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

} // namespace

QString dxf_number(double value)
{
    QString text = QString::number(value, 'f', 1);   // QString::number ignores the locale
    if (text == QLatin1String("-0.0"))
        text = QStringLiteral("0.0");
    return text;
}

void DxfPlotSink::pair(const char *code, const QString &value)
{
    out.write_line(QString::fromLatin1(code));
    out.write_line(value);
}

void DxfPlotSink::begin(const char *type, const char *subclass)
{
    ++handle_nr;
    pair("  0", QLatin1String(type));
    pair("  5", QStringLiteral("ABC%1").arg(handle_nr));
    pair("100", QStringLiteral("AcDbEntity"));
    pair("  8", QStringLiteral("0"));
    pair("100", QLatin1String(subclass));
}

void DxfPlotSink::point_pair(double x, double y)
{
    pair(" 10", dxf_number(map_x(x)));
    pair(" 20", dxf_number(map_y(y)));
}

void DxfPlotSink::line(double x1, double y1, double x2, double y2, PlotColour)
{
    begin("LINE", "AcDbLine");
    point_pair(x1, y1);
    pair(" 11", dxf_number(map_x(x2)));
    pair(" 21", dxf_number(map_y(y2)));
}

void DxfPlotSink::point(double x, double y, PlotColour)
{
    begin("POINT", "AcDbPoint");
    point_pair(x, y);
}

void DxfPlotSink::circle(double x, double y, double radius, PlotColour)
{
    begin("CIRCLE", "AcDbCircle");
    point_pair(x, y);
    pair(" 30", QStringLiteral("0.0"));
    pair(" 40", dxf_number(radius * std::hypot(mapping.x_scale, mapping.y_scale)));
}

void DxfPlotSink::text_with_height(double x, double y, double height, const QString &text)
{
    begin("TEXT", "AcDbText");
    point_pair(x, y);
    pair(" 30", QStringLiteral("0.0"));
    pair(" 40", dxf_number(height));
    pair(" 50", QStringLiteral("0.0"));
    pair("  1", dxf_text_value(text));
    pair("100", QStringLiteral("AcDbText"));
}

void DxfPlotSink::draw_text(double x, double y, int size, const QString &text, PlotColour, bool)
{
    text_with_height(x, y, size, text);
}

void DxfPlotSink::insert_block(const QString &name, double x, double y)
{
    begin("INSERT", "AcDbBlockReference");
    pair("  2", one_line(name));
    point_pair(x, y);
}

} // namespace velmo::platform
