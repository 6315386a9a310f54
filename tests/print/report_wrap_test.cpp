// Lines too long for the page wrapped on the PDF canvas, in the report font: every piece stands
// within the right margin, and each is the longest that does: the next word would not have fit
// on it. The canvas answers most of the fits unmeasured, so the cut is proven here against the
// widths the PDF's own font gives.
#include "platform/ui/pdf_canvas.h"
#include "print/text_printer.h"
#include "services/language.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::print {
namespace {

// The PDF canvas with the texts it is asked to draw kept in order.
class KeptTextsCanvas final : public platform::PrinterCanvas {
public:
    explicit KeptTextsCanvas(const QString &file) : m_pdf(file, 600) {}
    bool begin_document(platform::PageOrientation o) override { return m_pdf.begin_document(o); }
    bool end_document() override { return m_pdf.end_document(); }
    bool is_printing() const override { return m_pdf.is_printing(); }
    void new_page() override { m_pdf.new_page(); }
    QString error() const override { return m_pdf.error(); }
    int resolution_x() const override { return m_pdf.resolution_x(); }
    int resolution_y() const override { return m_pdf.resolution_y(); }
    int page_width() const override { return m_pdf.page_width(); }
    int page_height() const override { return m_pdf.page_height(); }
    void set_font(const platform::CanvasFont &font) override { m_pdf.set_font(font); }
    platform::CanvasFont font() const override { return m_pdf.font(); }
    int text_width(const QString &text) const override { return m_pdf.text_width(text); }
    bool text_fits(const QString &text, int room) const override { return m_pdf.text_fits(text, room); }
    qsizetype characters_that_surely_fit(int room) const override { return m_pdf.characters_that_surely_fit(room); }
    int text_height(const QString &text) const override { return m_pdf.text_height(text); }
    void draw_text(int x, int y, const QString &text) override
    {
        drawn << text;
        m_pdf.draw_text(x, y, text);
    }
    QSize image_size(const QString &file) const override { return m_pdf.image_size(file); }
    bool draw_image(const QRect &target, const QString &file) override { return m_pdf.draw_image(target, file); }
    void draw_line(int x1, int y1, int x2, int y2, quint32 colour, int width) override
    {
        m_pdf.draw_line(x1, y1, x2, y2, colour, width);
    }

    QStringList drawn;

private:
    platform::PdfCanvas m_pdf;
};

QString without_trailing_blanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

TEST(ReportWrap, EveryPieceIsTheLongestThatStandsWithinTheMargin)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    KeptTextsCanvas canvas(folder.filePath(QStringLiteral("wrap.pdf")));
    TextPrinter printer(canvas);
    services::taal = 1;
    ASSERT_TRUE(printer.open_de_printer(true, 10, 1.1, QStringLiteral("DejaVu Sans Mono")));
    const int room = canvas.page_width() - printer.right_margin() - 2 * printer.linkermarge();
    const QString words = QStringLiteral(
        "the smallest fault current at the far end of the zuded trips the device within the time the "
        "earthing system allows and the conductors stay below their end temperature I₂ ≤ 1.45 × Iz");
    QStringList texts;
    for (int lead : {0, 41})
        for (int length = 60; length <= words.size(); length += 7) {
            const QString label = lead == 0 ? QString() : QStringLiteral("Criterion").leftJustified(lead) + QStringLiteral(":  ");
            texts << label + words.left(length).trimmed();
        }
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        canvas.drawn.clear();
        printer.writetxtprn(1, true, text);
        printer.draw_held_lines();
        const QStringList pieces = canvas.drawn;
        ASSERT_FALSE(pieces.isEmpty());
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const QString piece = without_trailing_blanks(pieces[i]);
            EXPECT_LE(canvas.text_width(piece), room) << piece.toStdString();
            if (i + 1 == pieces.size())
                continue;
            // The next piece's first word on this line would have run into the margin.
            const QString next = pieces[i + 1].trimmed().section(QLatin1Char(' '), 0, 0);
            EXPECT_GT(canvas.text_width(piece + QLatin1Char(' ') + next), room) << piece.toStdString() << " | " << next.toStdString();
        }
    }
    EXPECT_TRUE(printer.sluit_de_printer());
}

} // namespace
} // namespace velmo::print
