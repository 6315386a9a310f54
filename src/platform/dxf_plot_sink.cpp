#include "platform/dxf_plot_sink.h"

#include "platform/code_page.h"
#include "platform/text_writer.h"

#include <algorithm>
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

void DxfBox::add(double x, double y)
{
    if (empty) {
        min_x = max_x = x;
        min_y = max_y = y;
        empty = false;
        return;
    }
    min_x = std::min(min_x, x);
    max_x = std::max(max_x, x);
    min_y = std::min(min_y, y);
    max_y = std::max(max_y, y);
}

void DxfBox::add(const DxfBox &other, double dx, double dy)
{
    if (other.empty)
        return;
    add(other.min_x + dx, other.min_y + dy);
    add(other.max_x + dx, other.max_y + dy);
}

namespace {

// The box of a horizontal text at its insertion point: each character taken as wide as the
// text is high (wider than CAD fonts draw it) and room for descenders below the base line.
DxfBox dxf_text_box(double x, double y, double height, qsizetype characters)
{
    DxfBox box;
    box.add(x, y - 0.35 * height);
    box.add(x + height * double(characters), y + height);
    return box;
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
    extent.add(map_x(x1), map_y(y1));
    extent.add(map_x(x2), map_y(y2));
    begin("LINE", "AcDbLine");
    point_pair(x1, y1);
    pair(" 11", dxf_number(map_x(x2)));
    pair(" 21", dxf_number(map_y(y2)));
}

void DxfPlotSink::point(double x, double y, PlotColour)
{
    extent.add(map_x(x), map_y(y));
    begin("POINT", "AcDbPoint");
    point_pair(x, y);
}

void DxfPlotSink::circle(double x, double y, double radius, PlotColour)
{
    const double r = radius * std::hypot(mapping.x_scale, mapping.y_scale);
    extent.add(map_x(x) - r, map_y(y) - r);
    extent.add(map_x(x) + r, map_y(y) + r);
    begin("CIRCLE", "AcDbCircle");
    point_pair(x, y);
    pair(" 30", QStringLiteral("0.0"));
    pair(" 40", dxf_number(r));
}

void DxfPlotSink::text_with_height(double x, double y, double height, const QString &text)
{
    extent.add(dxf_text_box(map_x(x), map_y(y), height, text.toUcs4().size()), 0, 0);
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
    const double ix = map_x(x), iy = map_y(y);
    extent.add(ix, iy);
    if (block_boxes) {
        const auto box = block_boxes->constFind(name);
        if (box != block_boxes->constEnd())
            extent.add(*box, ix, iy);
    }
    begin("INSERT", "AcDbBlockReference");
    pair("  2", one_line(name));
    point_pair(x, y);
}

} // namespace velmo::platform
