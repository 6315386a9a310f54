#pragma once
// A printer canvas for tests: it keeps what was drawn, page by page, and measures text with a
// fixed monospaced model (width 0.6 and height 1.2 of the point size), so that line positions
// and page breaks can be checked exactly without a display or a printer.
#include "platform/printer_canvas.h"

#include <QHash>
#include <QList>

namespace velmo::platform {

struct DrawnText {
    int page = 1;
    int x = 0;
    int y = 0;
    QString text;
    CanvasFont font;
};

struct DrawnLine {
    int page = 1;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    quint32 colour = 0;
    int width = 1;
};

struct DrawnImage {
    int page = 1;
    QRect target;
    QString file_name;
};

class RecordingCanvas final : public PrinterCanvas {
public:
    // A4 at the given resolution, printable to the edges.
    explicit RecordingCanvas(int resolution = 600);

    // Makes the next begin_document() fail with this error (an empty text clears it).
    void fail_begin_with(const QString &error) { m_begin_error = error; }
    // Pictures the canvas knows; any other file name reads as missing.
    void add_image(const QString &file_name, QSize size) { m_images.insert(file_name, size); }

    int page_count() const { return m_page; }
    const QList<DrawnText> &texts() const { return m_texts; }
    QStringList texts_on_page(int page) const;
    const QList<DrawnImage> &images() const { return m_images_drawn; }
    const QList<DrawnLine> &lines() const { return m_lines; }
    PageOrientation orientation() const { return m_orientation; }
    int documents_ended() const { return m_ended; }

    bool begin_document(PageOrientation orientation) override;
    bool end_document() override;
    bool is_printing() const override { return m_printing; }
    void new_page() override;
    QString error() const override { return m_error; }
    int resolution_x() const override { return m_resolution; }
    int resolution_y() const override { return m_resolution; }
    int page_width() const override;
    int page_height() const override;
    void set_font(const CanvasFont &font) override { m_font = font; }
    CanvasFont font() const override { return m_font; }
    int text_width(const QString &text) const override;
    int text_height(const QString &text) const override;
    void draw_text(int x, int y, const QString &text) override;
    QSize image_size(const QString &file_name) const override;
    bool draw_image(const QRect &target, const QString &file_name) override;
    void draw_line(int x1, int y1, int x2, int y2, quint32 colour, int width) override;

private:
    int m_resolution;
    PageOrientation m_orientation = PageOrientation::Portrait;
    bool m_printing = false;
    int m_page = 0;
    int m_ended = 0;
    QString m_error;
    QString m_begin_error;
    CanvasFont m_font;
    QList<DrawnText> m_texts;
    QList<DrawnImage> m_images_drawn;
    QList<DrawnLine> m_lines;
    QHash<QString, QSize> m_images;
};

} // namespace velmo::platform
