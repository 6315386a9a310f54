#include "platform/ui/paged_device_canvas.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <algorithm>
#include <cmath>

namespace velmo::platform {

QColor colour_from_windows(quint32 value)
{
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

PagedDeviceCanvas::~PagedDeviceCanvas()
{
    if (m_painter.isActive())
        m_painter.end();
}

bool PagedDeviceCanvas::begin_document(PageOrientation orientation)
{
    if (m_painter.isActive()) {
        m_error = QStringLiteral("A document is already being printed.");
        return false;
    }
    m_error.clear();
    m_device = prepare_device(orientation, &m_error);
    if (!m_device)
        return false;
    if (!m_painter.begin(m_device)) {
        m_error = begin_failure();
        m_device = nullptr;
        device_closed();
        return false;
    }
    set_font(m_font);
    return true;
}

bool PagedDeviceCanvas::end_document()
{
    if (!m_painter.isActive())
        return false;
    bool ok = m_painter.end();
    if (!ok)
        m_error = QStringLiteral("The document could not be completed.");
    else
        ok = complete_device(&m_error);
    m_device = nullptr;
    device_closed();
    return ok;
}

void PagedDeviceCanvas::new_page()
{
    if (m_painter.isActive())
        m_device->newPage();
}

int PagedDeviceCanvas::resolution_x() const { return m_device ? m_device->logicalDpiX() : 0; }
int PagedDeviceCanvas::resolution_y() const { return m_device ? m_device->logicalDpiY() : 0; }
int PagedDeviceCanvas::page_width() const { return m_device ? m_device->width() : 0; }
int PagedDeviceCanvas::page_height() const { return m_device ? m_device->height() : 0; }

QFont PagedDeviceCanvas::qt_font() const
{
    if (m_qt_font)
        return *m_qt_font;
    if (!m_family || m_family->first != m_font.name) {
        const bool installed = QFontDatabase::hasFamily(m_font.name);
        m_family = std::pair{m_font.name, installed ? m_font.name : QString::fromLatin1(report_font_family)};
    }
    QFont font(m_family->second);
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(m_font.size_points > 0 ? m_font.size_points : 10.0);
    font.setBold(m_font.bold);
    font.setItalic(m_font.italic);
    font.setUnderline(m_font.underline);
    m_qt_font = font;
    return font;
}

void PagedDeviceCanvas::set_font(const CanvasFont &font)
{
    if (!(font == m_font))
        m_qt_font.reset();
    m_font = font;
    if (m_painter.isActive()) {
        m_painter.setFont(qt_font());
        m_painter.setPen(colour_from_windows(font.colour));
    }
}

int PagedDeviceCanvas::text_width(const QString &text) const
{
    if (!m_device)
        return 0;
    return int(std::lround(QFontMetricsF(qt_font(), m_device).horizontalAdvance(text)));
}

int PagedDeviceCanvas::text_height(const QString &) const
{
    if (!m_device)
        return 0;
    return int(std::lround(QFontMetricsF(qt_font(), m_device).height()));
}

void PagedDeviceCanvas::draw_text(int x, int y, const QString &text)
{
    if (!m_painter.isActive() || text.isEmpty())
        return;
    const qreal ascent = m_painter.fontMetrics().ascent();
    m_painter.drawText(QPointF(x, y + ascent), text);
}

// Qt would otherwise try the name with every picture extension appended to it.
static bool is_file(const QString &file_name)
{
    return QFileInfo(file_name).isFile();
}

QSize PagedDeviceCanvas::image_size(const QString &file_name) const
{
    return is_file(file_name) ? QImageReader(file_name).size() : QSize();
}

bool PagedDeviceCanvas::draw_image(const QRect &target, const QString &file_name)
{
    const QImage image = is_file(file_name) ? QImage(file_name) : QImage();
    if (!m_painter.isActive() || image.isNull())
        return false;
    m_painter.drawImage(target, image);
    return true;
}

void PagedDeviceCanvas::draw_line(int x1, int y1, int x2, int y2, quint32 colour, int width)
{
    if (!m_painter.isActive())
        return;
    const QPen text_pen = m_painter.pen();
    m_painter.setPen(QPen(colour_from_windows(colour), std::max(width, 1)));
    m_painter.drawLine(x1, y1, x2, y2);
    m_painter.setPen(text_pen);
}

} // namespace velmo::platform
