#include "platform/recording_canvas.h"

#include <cmath>

namespace velmo::platform {
namespace {

constexpr double a4_width_mm = 210.0;
constexpr double a4_height_mm = 297.0;

int mm_to_pixels(double mm, int resolution)
{
    return int(std::lround(mm / 25.4 * resolution));
}

} // namespace

RecordingCanvas::RecordingCanvas(int resolution) : m_resolution(resolution) {}

QStringList RecordingCanvas::texts_on_page(int page) const
{
    QStringList result;
    for (const DrawnText &t : m_texts) {
        if (t.page == page)
            result << t.text;
    }
    return result;
}

bool RecordingCanvas::begin_document(PageOrientation orientation)
{
    if (!m_begin_error.isEmpty()) {
        m_error = m_begin_error;
        return false;
    }
    m_error.clear();
    m_orientation = orientation;
    m_printing = true;
    m_page = 1;
    m_texts.clear();
    m_images_drawn.clear();
    m_lines.clear();
    return true;
}

bool RecordingCanvas::end_document()
{
    if (!m_printing)
        return false;
    m_printing = false;
    ++m_ended;
    return true;
}

void RecordingCanvas::new_page()
{
    if (m_printing)
        ++m_page;
}

int RecordingCanvas::page_width() const
{
    const double mm = m_orientation == PageOrientation::Portrait ? a4_width_mm : a4_height_mm;
    return mm_to_pixels(mm, m_resolution);
}

int RecordingCanvas::page_height() const
{
    const double mm = m_orientation == PageOrientation::Portrait ? a4_height_mm : a4_width_mm;
    return mm_to_pixels(mm, m_resolution);
}

int RecordingCanvas::text_width(const QString &text) const
{
    return int(std::lround(text.size() * m_font.size_points * 0.6 * m_resolution / 72.0));
}

int RecordingCanvas::text_height(const QString &) const
{
    return int(std::lround(m_font.size_points * 1.2 * m_resolution / 72.0));
}

void RecordingCanvas::draw_text(int x, int y, const QString &text)
{
    if (m_printing)
        m_texts.append({m_page, x, y, text, m_font});
}

QSize RecordingCanvas::image_size(const QString &file_name) const
{
    return m_images.value(file_name);
}

bool RecordingCanvas::draw_image(const QRect &target, const QString &file_name)
{
    if (!m_printing || !m_images.contains(file_name))
        return false;
    m_images_drawn.append({m_page, target, file_name});
    return true;
}

void RecordingCanvas::draw_line(int x1, int y1, int x2, int y2, quint32 colour, int width)
{
    if (m_printing)
        m_lines.append({m_page, x1, y1, x2, y2, colour, width});
}

} // namespace velmo::platform
