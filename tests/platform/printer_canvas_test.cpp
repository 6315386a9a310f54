#include "platform/recording_canvas.h"
#include "platform/ui/layout_rules.h"
#include "platform/ui/pdf_canvas.h"
#include "platform/ui/system_printer_canvas.h"
#include "support/file_size_limit.h"
#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace velmo::platform;

namespace {

// The text pdftotext reads from one page of a PDF.
QString pdf_page_text(const QString &file, int page)
{
    const velmo::test::ChildOutput tool = velmo::test::run_child(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"), QString::number(page),
         QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-")});
    if (!tool.finished || tool.exit_code != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(tool.out);
}

struct CanvasKind {
    const char *name;
    std::function<std::unique_ptr<PrinterCanvas>(const QString &file)> make;
};

const CanvasKind canvas_kinds[] = {
    {"pdf", [](const QString &file) { return std::make_unique<PdfCanvas>(file); }},
    {"printer to file",
     [](const QString &file) {
         auto canvas = std::make_unique<SystemPrinterCanvas>();
         canvas->set_output_file(file);
         return canvas;
     }},
};

QByteArray pdf_bytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The compressed streams of a PDF unpacked, in the file's order: the pages' drawing and the
// embedded fonts with their character maps.
QList<QByteArray> pdf_streams(const QByteArray &pdf)
{
    QList<QByteArray> streams;
    const QByteArray filter = QByteArrayLiteral("/FlateDecode");
    const QByteArray begin = QByteArrayLiteral("stream\n");
    for (qsizetype at = pdf.indexOf(filter); at >= 0; at = pdf.indexOf(filter, at + 1)) {
        const qsizetype start = pdf.indexOf(begin, at) + begin.size();
        const qsizetype end = pdf.indexOf(QByteArrayLiteral("endstream"), start);
        if (start < begin.size() || end < 0)
            break;
        // qUncompress wants the unpacked size in front; it grows a buffer too small.
        QByteArray framed(4, '\0');
        qToBigEndian<quint32>(quint32(16 * (end - start) + 64), framed.data());
        framed += pdf.mid(start, end - start);
        streams << qUncompress(framed);
    }
    return streams;
}

} // namespace

TEST(PrinterCanvas, AFailedWriteKeepsThePreviousFileAndSaysWhy)
{
    for (const CanvasKind &kind : canvas_kinds) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("report.pdf"));
        auto earlier = kind.make(file);
        ASSERT_TRUE(earlier->begin_document(PageOrientation::Portrait)) << kind.name;
        earlier->draw_text(200, 200, QStringLiteral("vorige afdruk"));
        ASSERT_TRUE(earlier->end_document()) << kind.name;
        const QByteArray previous = pdf_bytes(file);
        ASSERT_GT(previous.size(), 2000) << kind.name;

        auto canvas = kind.make(file);
        ASSERT_TRUE(canvas->begin_document(PageOrientation::Portrait)) << kind.name;
        canvas->draw_text(200, 200, QStringLiteral("Kabel 3×2,5 mm² Zs 0,42 Ω"));
        bool ended = true;
        {
            velmo::test::FileSizeLimit disk_full(2000);
            ended = canvas->end_document();
        }
        EXPECT_FALSE(ended) << kind.name;
        EXPECT_FALSE(canvas->is_printing()) << kind.name;
        EXPECT_TRUE(canvas->error().contains(QStringLiteral("report.pdf"))
                    && canvas->error().contains(QStringLiteral("too large")))
            << kind.name << ": " << canvas->error().toStdString();
        EXPECT_EQ(pdf_bytes(file), previous) << kind.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")})
            << kind.name;
    }
}

TEST(PrinterCanvas, TextReadsBackFromTheRightPage)
{
    const QString first = QStringLiteral("Kabel 3×2,5 mm² Zs 0,42 Ω");
    const QString second = QStringLiteral("Größe Ärger Übung ß");
    const QString box = QStringLiteral("┌──┬──┐ │ab│cd│ └──┴──┘");
    for (const CanvasKind &kind : canvas_kinds) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("report.pdf"));
        auto canvas = kind.make(file);
        ASSERT_TRUE(canvas->begin_document(PageOrientation::Portrait)) << kind.name
                                                                       << canvas->error().toStdString();
        EXPECT_TRUE(canvas->is_printing());
        canvas->draw_text(200, 200, first);
        canvas->new_page();
        canvas->draw_text(200, 200, second);
        canvas->draw_text(200, 200 + canvas->text_height(box), box);
        ASSERT_TRUE(canvas->end_document()) << kind.name;
        EXPECT_FALSE(canvas->is_printing());

        const QString page1 = pdf_page_text(file, 1);
        const QString page2 = pdf_page_text(file, 2);
        EXPECT_TRUE(page1.contains(first)) << kind.name << " page 1: " << page1.toStdString();
        EXPECT_FALSE(page1.contains(second)) << kind.name;
        EXPECT_TRUE(page2.contains(second)) << kind.name << " page 2: " << page2.toStdString();
        EXPECT_TRUE(page2.contains(box)) << kind.name << " page 2: " << page2.toStdString();
    }
}

TEST(PrinterCanvas, PdfPageAndFontPrintAtTrueSize)
{
    QTemporaryDir dir;
    PdfCanvas canvas(dir.filePath(QStringLiteral("size.pdf")), 600);
    ASSERT_TRUE(canvas.begin_document(PageOrientation::Landscape));
    EXPECT_EQ(canvas.resolution_x(), 600);
    EXPECT_EQ(canvas.resolution_y(), 600);
    EXPECT_NEAR(canvas.page_width(), 297 / 25.4 * 600, 5);  // A4 across (whole points)
    EXPECT_NEAR(canvas.page_height(), 210 / 25.4 * 600, 5);

    // 10 points at 600 pixels per inch: a monospaced character is 0.6 em = 50 pixels wide.
    CanvasFont font;
    font.size_points = 10;
    canvas.set_font(font);
    EXPECT_NEAR(canvas.text_width(QStringLiteral("X")), 50, 2);
    EXPECT_EQ(canvas.text_width(QStringLiteral("iiiii")), canvas.text_width(QStringLiteral("WWWWW")));
    EXPECT_GT(canvas.text_height(QStringLiteral("dummy")), 80);

    // A font that is not installed is replaced by the monospaced report font.
    font.name = QStringLiteral("No Such Font Family");
    font.bold = true;
    canvas.set_font(font);
    EXPECT_EQ(canvas.font(), font);
    EXPECT_EQ(canvas.text_width(QStringLiteral("iiiii")), canvas.text_width(QStringLiteral("WWWWW")));
    EXPECT_TRUE(canvas.end_document());
}

// Whether a line fits is answered as its measured width answers it, for every room about that
// width, in the report font and its bold, in a proportional font, and for texts whose characters
// the report font lays out otherwise (a combining mark, a tab, glyphs from another font).
TEST(PrinterCanvas, WhetherATextFitsIsWhatItsWidthSays)
{
    QTemporaryDir dir;
    PdfCanvas canvas(dir.filePath(QStringLiteral("fits.pdf")), 600);
    ASSERT_TRUE(canvas.begin_document(PageOrientation::Portrait));
    const QString texts[] = {
        QStringLiteral("Nominal current (In)                     :                   63   [A]"),
        QStringLiteral("     ═════╧════════════════════════════ MAIN BOARD 400 V"),
        QStringLiteral("  (͡)  (͡)  10 kV"),
        QStringLiteral("Load\tcurrent\t\t12 A"),
        QStringLiteral("I₂ ≤ 1.45 × Iz,  cos φ 0.85,  ≥16 [mm²]  ─►  Ωmm²/m"),
        QStringLiteral("Kabel 電纜 und 🔌 Stecker"),
        QString(89, QLatin1Char('x')),
    };
    CanvasFont regular;
    CanvasFont bold;
    bold.bold = true;
    CanvasFont proportional;
    proportional.name = QStringLiteral("DejaVu Sans");
    for (const CanvasFont &font : {regular, bold, proportional, regular}) {
        canvas.set_font(font);
        for (const QString &text : texts) {
            const int width = canvas.text_width(text);
            ASSERT_GT(width, 0);
            for (int room = width - 120; room <= width + 120; ++room)
                ASSERT_EQ(canvas.text_fits(text, room), width <= room)
                    << text.toStdString() << " in " << font.name.toStdString() << (font.bold ? " bold" : "")
                    << ", width " << width << ", room " << room;
        }
    }
    EXPECT_TRUE(canvas.end_document());
}

namespace {

// The lines drawn by the canvas, font after font, a page per font, and drawn by Qt's shaped
// drawing: the PDFs' unpacked streams, byte for byte.
void expect_drawn_as_shaped(const std::vector<CanvasFont> &fonts, const std::vector<QString> &texts)
{
    const auto place = [](int line) { return QPoint(240 + 37 * (line % 3), 300 + 110 * line); };
    QTemporaryDir dir;
    const QString drawn = dir.filePath(QStringLiteral("drawn.pdf"));
    {
        PdfCanvas canvas(drawn, 600);
        ASSERT_TRUE(canvas.begin_document(PageOrientation::Portrait));
        for (const CanvasFont &font : fonts) {
            canvas.set_font(font);
            int line = 0;
            for (const QString &text : texts) {
                const QPoint at = place(line++);
                canvas.draw_text(at.x(), at.y(), text);
            }
            canvas.new_page();
        }
        ASSERT_TRUE(canvas.end_document());
    }
    const QString shaped = dir.filePath(QStringLiteral("shaped.pdf"));
    {
        QPdfWriter writer(shaped);
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        for (const CanvasFont &font : fonts) {
            QFont qt_font(font.name);
            qt_font.setStyleHint(QFont::Monospace);
            qt_font.setPointSizeF(font.size_points);
            qt_font.setBold(font.bold);
            qt_font.setItalic(font.italic);
            qt_font.setUnderline(font.underline);
            painter.setFont(qt_font);
            painter.setPen(QColor(0, 0, 0));
            const int ascent = painter.fontMetrics().ascent();
            int line = 0;
            for (const QString &text : texts) {
                const QPoint at = place(line++);
                painter.drawText(QPointF(at.x(), at.y() + ascent), text);
            }
            writer.newPage();
        }
    }
    const QList<QByteArray> expected = pdf_streams(pdf_bytes(shaped));
    ASSERT_GE(expected.size(), qsizetype(fonts.size()));
    const QList<QByteArray> streams = pdf_streams(pdf_bytes(drawn));
    ASSERT_EQ(streams.size(), expected.size());
    for (qsizetype i = 0; i < streams.size(); ++i)
        EXPECT_EQ(streams[i].toStdString(), expected[i].toStdString()) << "stream " << i;
}

} // namespace

// The canvas draws most lines of the report font as their glyphs without shaping them: what it
// puts in the PDF is, byte for byte, what Qt's shaped drawing of the same lines puts there, in
// the report font and its bold and italic, underlined, and in a proportional font, for lines a
// report prints and lines the report font lays out otherwise.
TEST(PrinterCanvas, ALineIsDrawnAsDrawingItShapedDrawsIt)
{
    CanvasFont regular;
    CanvasFont bold;
    bold.bold = true;
    CanvasFont italic;
    italic.italic = true;
    CanvasFont underlined;
    underlined.underline = true;
    CanvasFont small_bold = bold;
    small_bold.size_points = 8;
    CanvasFont proportional;
    proportional.name = QStringLiteral("DejaVu Sans");
    expect_drawn_as_shaped(
        {regular, bold, italic, underlined, small_bold, proportional, regular},
        {
            QStringLiteral("Nominal current (In)                     :                   63   [A]"),
            QStringLiteral("     ═════╧════════════════════════════ MAIN BOARD 400 V"),
            QStringLiteral("Kabel 3×2,5 mm² Zs 0,42 Ω  cos φ 0.85  Größe Ärger Übung ß  µ 45 °C"),
            QStringLiteral("Kosten € 12,50  Ik ≥ 6 kA  √3 · U  10³ m³  μ ≤ 1  Coëfficiënt  Ω·m  ±5 %"),
            QStringLiteral("office affine fjord ffl -> <= >= != == www ... \"quoted\" 'x' ~^`|@#$%&*_+={}[]"),
            QStringLiteral("  (͡)  (͡)  10 kV  e\u0301 i\u0308 ı̇ ǰ"),
            QStringLiteral("Load\tcurrent\t\t12 A"),
            QStringLiteral("Kabel 電纜 und 🔌 Stecker"),
            QStringLiteral("Kabel כבל 3×2,5 mm² كابل 400 V"),
            QStringLiteral("x"),
            QString(95, QLatin1Char('_')),
            QStringLiteral("T4   feeder 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31"),
        });
}

// A fixed-pitch font whose rules change glyphs by their neighbours (tests/data/fonts): every line
// draws as shaped, whether its context is a pair, three characters, or a pair met before in
// another context, and whichever line first shows the font's characters.
TEST(PrinterCanvas, AFontThatChangesGlyphsByTheirNeighboursDrawsAsShaped)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(VELMO_TEST_DATA_DIR "/fonts/contextual_mono.ttf"));
    ASSERT_GE(id, 0);
    CanvasFont font;
    font.name = QFontDatabase::applicationFontFamilies(id).value(0);
    ASSERT_TRUE(QFontInfo(QFont(font.name)).fixedPitch());
    expect_drawn_as_shaped({font}, {QStringLiteral("ab ww ba"), QStringLiteral("www"), QStringLiteral("a->b"),
                                    QStringLiteral("ba-"), QStringLiteral("x-b -> b"), QStringLiteral("fi ax"),
                                    QStringLiteral("wwww ab")});
    CanvasFont bold = font;
    bold.bold = true;
    expect_drawn_as_shaped({bold}, {QStringLiteral("a->b"), QStringLiteral("ba-"), QStringLiteral("ww"),
                                    QStringLiteral("www")});
}

// What the layout rules of the installed report font and of the test font can act on.
TEST(PrinterCanvas, TheLayoutRulesActWhereTheFontHasThem)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(VELMO_TEST_DATA_DIR "/fonts/contextual_mono.ttf"));
    ASSERT_GE(id, 0);
    const QString contextual = QFontDatabase::applicationFontFamilies(id).value(0);
    struct Case {
        QString family;
        QString characters;
        bool acts;
    };
    const Case cases[] = {
        // Plain report text: dotless forms only before a combining mark, marks placed only on marks.
        {QString::fromLatin1(report_font_family), QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCXYZ 0123456789 :.,-()[]%/"), false},
        {QString::fromLatin1(report_font_family), QStringLiteral("ëüßÄÖÜ€²³√≥≤±°×·═╧"), false},
        {QString::fromLatin1(report_font_family), QStringLiteral("i\u0301"), true},
        {contextual, QStringLiteral("ab x"), false},
        {contextual, QStringLiteral("-ab"), false},
        {contextual, QStringLiteral("w"), true},
        {contextual, QStringLiteral("ab->"), true},
        {contextual, QStringLiteral("fx"), true},
    };
    for (const Case &c : cases) {
        QFont qt_font(c.family);
        qt_font.setPixelSize(100);
        const QRawFont raw = QRawFont::fromFont(qt_font);
        ASSERT_TRUE(raw.isValid()) << c.family.toStdString();
        const QList<quint32> indexes = raw.glyphIndexesForString(c.characters);
        const std::vector<std::uint32_t> glyphs(indexes.begin(), indexes.end());
        EXPECT_EQ(LayoutRules(raw).may_act_on(glyphs), c.acts) << c.family.toStdString() << " " << c.characters.toStdString();
    }
}

TEST(PrinterCanvas, OutputThatCannotBeOpenedIsAClearError)
{
    const QString file = QStringLiteral("/nonexistent-folder/velmo/report.pdf");
    for (const CanvasKind &kind : canvas_kinds) {
        auto canvas = kind.make(file);
        EXPECT_FALSE(canvas->begin_document(PageOrientation::Portrait)) << kind.name;
        EXPECT_FALSE(canvas->is_printing()) << kind.name;
        EXPECT_TRUE(canvas->error().contains(QStringLiteral("report.pdf")))
            << kind.name << ": " << canvas->error().toStdString();
        // Drawing on a canvas that never started does nothing.
        canvas->draw_text(10, 10, QStringLiteral("x"));
        canvas->new_page();
        EXPECT_FALSE(canvas->end_document()) << kind.name;
    }
}

TEST(PrinterCanvas, PicturesAreMeasuredAndDrawnIntoTheirRectangle)
{
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(logo));

    PdfCanvas canvas(dir.filePath(QStringLiteral("logo.pdf")));
    EXPECT_EQ(canvas.image_size(logo), QSize(30, 20));
    EXPECT_FALSE(canvas.image_size(dir.filePath(QStringLiteral("none.png"))).isValid());
    ASSERT_TRUE(canvas.begin_document(PageOrientation::Portrait));
    EXPECT_TRUE(canvas.draw_image(QRect(100, 100, 300, 200), logo));
    EXPECT_FALSE(canvas.draw_image(QRect(100, 100, 300, 200), dir.filePath(QStringLiteral("none.png"))));
    EXPECT_TRUE(canvas.end_document());
}

TEST(RecordingCanvas, KeepsTextPerPageWithFixedMetrics)
{
    RecordingCanvas canvas(600);
    canvas.add_image(QStringLiteral("logo.jpg"), QSize(300, 100));
    ASSERT_TRUE(canvas.begin_document(PageOrientation::Portrait));
    EXPECT_EQ(canvas.page_width(), 4961);
    EXPECT_EQ(canvas.page_height(), 7016);
    EXPECT_EQ(canvas.text_height(QStringLiteral("dummy")), 100);  // 10 pt × 1.2 at 600 ppi
    EXPECT_EQ(canvas.text_width(QStringLiteral("XX")), 100);

    CanvasFont bold;
    bold.bold = true;
    canvas.set_font(bold);
    canvas.draw_text(240, 110, QStringLiteral("Titel"));
    canvas.new_page();
    canvas.draw_text(240, 110, QStringLiteral("vervolg"));
    EXPECT_TRUE(canvas.draw_image(QRect(0, 0, 10, 10), QStringLiteral("logo.jpg")));
    EXPECT_FALSE(canvas.draw_image(QRect(0, 0, 10, 10), QStringLiteral("other.jpg")));
    EXPECT_TRUE(canvas.end_document());

    EXPECT_EQ(canvas.page_count(), 2);
    EXPECT_EQ(canvas.texts_on_page(1), QStringList{QStringLiteral("Titel")});
    EXPECT_EQ(canvas.texts_on_page(2), QStringList{QStringLiteral("vervolg")});
    EXPECT_TRUE(canvas.texts().at(0).font.bold);
    EXPECT_EQ(canvas.texts().at(0).x, 240);
    ASSERT_EQ(canvas.images().size(), 1);
    EXPECT_EQ(canvas.images().at(0).page, 2);

    canvas.fail_begin_with(QStringLiteral("PDF still open"));
    EXPECT_FALSE(canvas.begin_document(PageOrientation::Landscape));
    EXPECT_EQ(canvas.error(), QStringLiteral("PDF still open"));
    EXPECT_FALSE(canvas.is_printing());
}
