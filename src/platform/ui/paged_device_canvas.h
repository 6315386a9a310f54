#pragma once
// The part of a printer canvas that is the same for every paged Qt device (PDF writer,
// printer): a painter over the device, fonts with true point sizes and text placed by its top.
#include "platform/printer_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>

#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <QPainter>

class QPagedPaintDevice;

namespace velmo::platform {

class PagedDeviceCanvas : public PrinterCanvas {
public:
    ~PagedDeviceCanvas() override;

    bool begin_document(PageOrientation orientation) override;
    bool end_document() override;
    bool is_printing() const override { return m_painter.isActive(); }
    void new_page() override;
    QString error() const override { return m_error; }
    int resolution_x() const override;
    int resolution_y() const override;
    int page_width() const override;
    int page_height() const override;
    void set_font(const CanvasFont &font) override;
    CanvasFont font() const override { return m_font; }
    int text_width(const QString &text) const override;
    bool text_fits(const QString &text, int room) const override;
    qsizetype characters_that_surely_fit(int room) const override;
    int text_height(const QString &text) const override;
    void draw_text(int x, int y, const QString &text) override;

    class ExactAdvances;
    QSize image_size(const QString &file_name) const override;
    bool draw_image(const QRect &target, const QString &file_name) override;
    void draw_line(int x1, int y1, int x2, int y2, quint32 colour, int width) override;

protected:
    // The device for a new document in the given orientation, or nullptr with the reason.
    virtual QPagedPaintDevice *prepare_device(PageOrientation orientation, QString *error) = 0;
    // Why the painter could not start on the prepared device.
    virtual QString begin_failure() const = 0;
    // After the painter has ended the document: puts the output in place; false with the reason.
    virtual bool complete_device(QString *error) { return true; }
    // The device is no longer used (after a document, or after a failed start).
    virtual void device_closed() {}

private:
    // What a font measures on the open document, found once per font: a report measures every
    // line it prints, switches between a few fonts all the time, and shaping a line costs more
    // than laying out the rest of the report.
    struct Measures {
        explicit Measures(const QFont &font, QPaintDevice *device);
        QFontMetricsF metrics;
        int height;
        // A fixed-pitch font's advance, 0 for any other font.
        qreal advance = 0;
        // Per character below first_unchecked: 0 not looked up yet, 1 one of the font's own of
        // at most its advance, 2 any other.
        std::vector<quint8> own;
        std::optional<qreal> ascent; // as the painter places text, once it has drawn in the font
        std::shared_ptr<ExactAdvances> exact; // a fixed-pitch font's, shared by every canvas
        // A line drawn as the font's glyphs: the painter's font as glyphs, and the glyphs' places
        // at multiples of the advance, as long as the longest line drawn.
        std::optional<QGlyphRun> run;
        std::vector<QPointF> positions;
        // Whether every character of the text is one of the font's own, of at most its advance.
        bool only_own_characters(const QString &text);
    };
    struct FontEntry {
        CanvasFont key;
        QFont font;
        std::unique_ptr<Measures> measures; // while a document is open
    };
    FontEntry &entry() const;
    Measures &measures() const;
    QFont qt_font() const { return entry().font; }

    QPagedPaintDevice *m_device = nullptr;
    QPainter m_painter;
    CanvasFont m_font;
    bool m_painter_has_font = false; // the painter draws in m_font and its colour
    // The Qt fonts of the fonts used, made once each, and the family a name resolves to, looked
    // up once per name: the font database lookup would otherwise run for every line a report of
    // thousands of lines measures and every switch to bold.
    mutable std::vector<FontEntry> m_fonts;
    mutable std::size_t m_current = 0; // m_fonts' entry of m_font, where m_fonts holds it
    mutable std::optional<std::pair<QString, QString>> m_family;  // name, family used
    std::vector<quint32> m_glyphs; // the glyphs of the line being drawn
    QString m_error;
};

// QColor of a Windows colour value $00BBGGRR.
QColor colour_from_windows(quint32 value);

} // namespace velmo::platform
