#include "platform/ui/paged_device_canvas.h"

#include "platform/ui/layout_rules.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QPagedPaintDevice>
#include <QRawFont>
#include <QTextLayout>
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

namespace {

// Characters below this are looked up once per font; the rest are rare in a report and measured.
constexpr char16_t first_unchecked = 0x3000;
// Fonts kept per canvas; a print that uses more (a graph's sizes) starts the list again.
constexpr std::size_t kept_fonts = 32;
// Characters a fixed-pitch font's exact advances are kept for; a text with others is measured.
constexpr int kept_characters = 256;

} // namespace

// Which characters of a fixed-pitch font stand at exactly its advance beside each other: each
// character, and each pair of them a text holds, is shaped once for the program's run (kerning
// and ligatures act on neighbours). A text of such characters is as wide as its count of
// advances, without being shaped; where shaping also gives each its own glyph, unmoved, the text
// is drawn as those glyphs, which is what drawing it shaped puts on the page.
class PagedDeviceCanvas::ExactAdvances {
public:
    explicit ExactAdvances(qreal advance)
        : m_advance(advance), m_pairs(kept_characters * kept_characters, 0),
          m_drawn_pairs(kept_characters * kept_characters, 0)
    {
    }

    std::optional<qreal> width(const QString &text, const QFontMetricsF &metrics)
    {
        const QMutexLocker lock(&m_mutex);
        int before = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const int at = index_of(text[i], metrics);
            if (at < 0)
                return std::nullopt;
            if (before >= 0 && !exact_pair(before, at, text, i, metrics))
                return std::nullopt;
            before = at;
        }
        return qreal(text.size()) * m_advance;
    }

    // The glyphs of `font` (as the painter holds it) that shaping the text gives, each at the
    // next multiple of the advance on one baseline, in `glyphs`; false where that is not known
    // to hold for every character and pair of the text. A text with a character or pair not met
    // before is shaped whole to find out.
    bool glyphs(const QString &text, const QFontMetricsF &metrics, const QFont &font, QPaintDevice *device,
                std::vector<quint32> &glyphs)
    {
        const QMutexLocker lock(&m_mutex);
        if (m_shaped_otherwise)
            return false;
        glyphs.resize(std::size_t(text.size()));
        bool unknown = false;
        int before = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const int at = index_of(text[i], metrics);
            if (at < 0 || !drawable(at, text[i]))
                return false;
            unknown = unknown || m_glyph[std::size_t(at)] == not_shaped;
            if (before >= 0) {
                const quint8 pair = m_drawn_pairs[pair_index(before, at)];
                if (pair == other)
                    return false;
                unknown = unknown || pair == not_shaped_yet;
            }
            glyphs[std::size_t(i)] = m_glyph[std::size_t(at)];
            before = at;
        }
        return !unknown || learn(text, metrics, font, device, glyphs);
    }

private:
    static constexpr qint16 not_looked_up = -2;
    static constexpr quint32 not_shaped = 0xffffffffu;
    static constexpr quint32 no_glyph = 0;
    static constexpr quint8 not_shaped_yet = 0;
    static constexpr quint8 own_glyphs = 1;
    static constexpr quint8 other = 2;

    static std::size_t pair_index(int before, int at) { return std::size_t(before * kept_characters + at); }

    // Only left-to-right characters of the Latin and common scripts: a text of other scripts or
    // directions is drawn in runs of its own.
    bool drawable(int at, QChar c)
    {
        quint32 &glyph = m_glyph[std::size_t(at)];
        if (glyph == not_shaped) {
            const QChar::Script script = c.script();
            const QChar::Direction direction = c.direction();
            const bool left_to_right = direction == QChar::DirL || direction == QChar::DirEN ||
                                       direction == QChar::DirES || direction == QChar::DirET ||
                                       direction == QChar::DirCS || direction == QChar::DirON ||
                                       direction == QChar::DirWS;
            if (!left_to_right || (script != QChar::Script_Common && script != QChar::Script_Latin))
                glyph = no_glyph;
        }
        return glyph != no_glyph;
    }

    // The text's pairs not known yet, shaped in one sample: each such pair, and the pairs where
    // one such stretch of the text meets the next, beside each other. Where each character takes
    // one glyph, the same for the same character, each an advance after the one before on one
    // baseline, the sample's characters and pairs are known from then on, and `glyphs` holds the
    // text's. Otherwise the sample's pairs are shaped one by one; where each of those takes its
    // own glyphs, the sample is laid out otherwise by a wider context than a pair, and no text of
    // the font is drawn as glyphs.
    bool learn(const QString &text, const QFontMetricsF &metrics, const QFont &font, QPaintDevice *device,
               std::vector<quint32> &glyphs)
    {
        QString sample;
        if (text.size() == 1)
            sample = text;
        qsizetype last = -2; // the text's place of the sample's last character
        for (qsizetype i = 1; i < text.size(); ++i) {
            if (m_drawn_pairs[pair_index(index_of(text[i - 1], metrics), index_of(text[i], metrics))] != not_shaped_yet)
                continue;
            if (last != i - 1)
                sample += text[i - 1];
            sample += text[i];
            last = i;
        }
        std::vector<int> at(std::size_t(sample.size()));
        for (qsizetype i = 0; i < sample.size(); ++i)
            at[std::size_t(i)] = index_of(sample[i], metrics);
        if (sample.isEmpty())
            return false;
        // Each character's glyph is the one it takes alone. A font whose rules could change a
        // line of the glyphs met so far (ligatures, contextual forms, over any stretch of
        // neighbours) is drawn shaped from then on: pairs cannot show what a longer context does.
        bool each_alone = true;
        for (qsizetype i = 0; i < sample.size(); ++i)
            each_alone = alone_as_advance(at[std::size_t(i)], sample[i], font, device) && each_alone;
        if (m_rule_glyphs.size() != m_rule_glyphs_checked) {
            m_rule_glyphs_checked = m_rule_glyphs.size();
            if (rules(font).may_act_on(m_rule_glyphs)) {
                m_shaped_otherwise = true;
                return false;
            }
        }
        if (!each_alone)
            return false;
        std::vector<quint32> shaped_glyphs(std::size_t(sample.size()));
        const std::vector<QPointF> placed = shaped(sample, font, device, shaped_glyphs.data());
        bool as_advances = placed.size() == std::size_t(sample.size());
        for (qsizetype i = 0; as_advances && i < sample.size(); ++i)
            as_advances = shaped_glyphs[std::size_t(i)] == m_glyph[std::size_t(at[std::size_t(i)])] &&
                          placed[std::size_t(i)].y() == placed[0].y() &&
                          placed[std::size_t(i)].x() - placed[0].x() == qreal(i) * m_advance;
        if (as_advances) {
            for (std::size_t i = 1; i < at.size(); ++i)
                m_drawn_pairs[pair_index(at[i - 1], at[i])] = own_glyphs;
            for (qsizetype i = 0; i < text.size(); ++i)
                glyphs[std::size_t(i)] = m_glyph[std::size_t(index_of(text[i], metrics))];
            return true;
        }
        bool a_pair_differs = false;
        for (qsizetype i = 0; i < sample.size(); ++i) {
            if (!alone_as_advance(at[std::size_t(i)], sample[i], font, device))
                a_pair_differs = true;
            else if (i > 0 && !pair_as_advances(at[std::size_t(i - 1)], at[std::size_t(i)], sample, i, font, device))
                a_pair_differs = true;
        }
        if (!a_pair_differs)
            m_shaped_otherwise = true;
        return false;
    }

    const LayoutRules &rules(const QFont &font)
    {
        if (!m_rules)
            m_rules.emplace(QRawFont::fromFont(font));
        return *m_rules;
    }

    // Whether the character shaped alone takes one glyph, a base glyph; its glyph is kept.
    bool alone_as_advance(int at, QChar c, const QFont &font, QPaintDevice *device)
    {
        quint32 &glyph = m_glyph[std::size_t(at)];
        if (glyph == not_shaped) {
            quint32 alone = no_glyph;
            glyph = shaped(QString(c), font, device, &alone).size() == 1 && rules(font).is_base(alone) ? alone : no_glyph;
            if (glyph != no_glyph)
                m_rule_glyphs.push_back(glyph);
        }
        return glyph != no_glyph;
    }

    // Whether the two characters shaped take their own glyphs, the second an advance after the
    // first on its baseline.
    bool pair_as_advances(int before, int at, const QString &text, qsizetype i, const QFont &font,
                          QPaintDevice *device)
    {
        quint8 &pair = m_drawn_pairs[pair_index(before, at)];
        if (pair == not_shaped_yet) {
            quint32 two[2] = {};
            const std::vector<QPointF> placed = shaped(text.mid(i - 1, 2), font, device, two);
            pair = placed.size() == 2 && two[0] == m_glyph[std::size_t(before)] && two[1] == m_glyph[std::size_t(at)] &&
                           placed[1].y() == placed[0].y() && placed[1].x() - placed[0].x() == m_advance
                       ? own_glyphs
                       : other;
        }
        return pair == own_glyphs;
    }

    // The character's place among the kept ones; -1 where it does not stand at the advance.
    int index_of(QChar c, const QFontMetricsF &metrics)
    {
        const char16_t u = c.unicode();
        if (u < first_unchecked) {
            qint16 &known = m_index_below[u];
            if (known == not_looked_up)
                known = qint16(look_up(c, metrics));
            return known;
        }
        const auto known = m_index.constFind(u);
        if (known != m_index.constEnd())
            return *known;
        const int at = look_up(c, metrics);
        m_index.insert(u, at);
        return at;
    }

    int look_up(QChar c, const QFontMetricsF &metrics)
    {
        // Tabs, other blanks, format characters and marks are laid out by rules of their own.
        const bool plain = c == QLatin1Char(' ') ||
                           (c.isPrint() && !c.isSpace() && !c.isMark() && !c.isSurrogate());
        int at = -1;
        if (plain && m_count < kept_characters && metrics.inFont(c) &&
            metrics.horizontalAdvance(QString(c)) == m_advance) {
            at = m_count++;
            m_glyph.push_back(not_shaped);
        }
        return at;
    }

    bool exact_pair(int before, int at, const QString &text, qsizetype i, const QFontMetricsF &metrics)
    {
        quint8 &pair = m_pairs[pair_index(before, at)];
        if (pair == 0)
            pair = metrics.horizontalAdvance(text.mid(i - 1, 2)) == 2 * m_advance ? 1 : 2;
        return pair == 1;
    }

    // The glyphs and places shaping gives the text in one run of the font's own glyphs; nothing
    // where it gives more runs or the glyphs of another font.
    static std::vector<QPointF> shaped(const QString &text, const QFont &font, QPaintDevice *device, quint32 *glyphs)
    {
        QTextLayout layout(text, font, device);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.size() != 1 || !(runs.first().rawFont() == QRawFont::fromFont(font)))
            return {};
        const QList<quint32> indexes = runs.first().glyphIndexes();
        const QList<QPointF> positions = runs.first().positions();
        if (indexes.size() != text.size() || positions.size() != text.size())
            return {};
        for (qsizetype i = 0; i < indexes.size(); ++i)
            glyphs[i] = indexes[i];
        return {positions.begin(), positions.end()};
    }

    const qreal m_advance;
    std::vector<qint16> m_index_below = std::vector<qint16>(first_unchecked, not_looked_up);
    QHash<char16_t, int> m_index; // characters from first_unchecked on
    int m_count = 0;
    std::vector<quint8> m_pairs;       // 0 not shaped yet, 1 two advances, 2 any other width
    std::vector<quint32> m_glyph;      // per kept character: its glyph, no_glyph or not_shaped
    std::vector<quint8> m_drawn_pairs; // not_shaped_yet, own_glyphs (an advance apart) or other
    bool m_shaped_otherwise = false;   // a text was laid out otherwise than its pairs
    std::optional<LayoutRules> m_rules;  // the font's layout rules, read when first needed
    std::vector<quint32> m_rule_glyphs;  // the glyphs of the characters met
    std::size_t m_rule_glyphs_checked = 0; // how many of them the rules were asked about
    QMutex m_mutex;
};

namespace {

// One table per font and resolution for the program's run.
std::shared_ptr<PagedDeviceCanvas::ExactAdvances> exact_advances_of(const QFont &font, QPaintDevice *device,
                                                                    qreal advance)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<PagedDeviceCanvas::ExactAdvances>> tables;
    const QString key = QFont(font, device).key() + QLatin1Char('@') + QString::number(device->logicalDpiX()) +
                        QLatin1Char('@') + QString::number(advance, 'g', 17);
    const QMutexLocker lock(&mutex);
    std::shared_ptr<PagedDeviceCanvas::ExactAdvances> &table = tables[key];
    if (!table)
        table = std::make_shared<PagedDeviceCanvas::ExactAdvances>(advance);
    return table;
}

} // namespace

PagedDeviceCanvas::Measures::Measures(const QFont &font, QPaintDevice *device)
    : metrics(font, device), height(int(std::lround(metrics.height())))
{
    if (QFontInfo(QFont(font, device)).fixedPitch())
        advance = metrics.horizontalAdvance(QLatin1Char('X'));
    if (advance > 0) {
        own.assign(first_unchecked, 0);
        exact = exact_advances_of(font, device, advance);
    }
}

bool PagedDeviceCanvas::Measures::only_own_characters(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= first_unchecked)
            return false;
        quint8 &known = own[u];
        if (known == 0) {
            // Tabs, other blanks and format characters are laid out by rules of their own.
            const bool plain = u == u' ' || (c.isPrint() && !c.isSpace());
            known = plain && metrics.inFont(c) && metrics.horizontalAdvance(c) <= advance ? 1 : 2;
        }
        if (known != 1)
            return false;
    }
    return true;
}

PagedDeviceCanvas::FontEntry &PagedDeviceCanvas::entry() const
{
    if (m_current < m_fonts.size() && m_fonts[m_current].key == m_font)
        return m_fonts[m_current];
    for (std::size_t i = 0; i < m_fonts.size(); ++i)
        if (m_fonts[i].key == m_font) {
            m_current = i;
            return m_fonts[i];
        }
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
    if (m_fonts.size() >= kept_fonts)
        m_fonts.clear();
    m_fonts.push_back({m_font, font, nullptr});
    m_current = m_fonts.size() - 1;
    return m_fonts.back();
}

PagedDeviceCanvas::Measures &PagedDeviceCanvas::measures() const
{
    FontEntry &e = entry();
    if (!e.measures)
        e.measures = std::make_unique<Measures>(e.font, m_device);
    return *e.measures;
}

bool PagedDeviceCanvas::begin_document(PageOrientation orientation)
{
    if (m_painter.isActive()) {
        m_error = QStringLiteral("A document is already being printed.");
        return false;
    }
    m_error.clear();
    // Measures belong to the device they were taken on.
    for (FontEntry &e : m_fonts)
        e.measures.reset();
    m_device = prepare_device(orientation, &m_error);
    if (!m_device)
        return false;
    if (!m_painter.begin(m_device)) {
        m_error = begin_failure();
        m_device = nullptr;
        device_closed();
        return false;
    }
    m_painter_has_font = false;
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
    m_painter_has_font = false;
    for (FontEntry &e : m_fonts)
        e.measures.reset();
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

void PagedDeviceCanvas::set_font(const CanvasFont &font)
{
    // The page model sets each held line's font as it draws it, mostly the one already set.
    if (font == m_font && m_painter_has_font)
        return;
    m_font = font;
    m_painter_has_font = m_painter.isActive();
    if (m_painter_has_font) {
        m_painter.setFont(qt_font());
        m_painter.setPen(colour_from_windows(font.colour));
    }
}

int PagedDeviceCanvas::text_width(const QString &text) const
{
    if (!m_device)
        return 0;
    return int(std::lround(measures().metrics.horizontalAdvance(text)));
}

bool PagedDeviceCanvas::text_fits(const QString &text, int room) const
{
    if (!m_device)
        return room >= 0;
    // No glyph of a fixed-pitch font is wider than its advance: a text of the font's own
    // characters with one character's width to spare fits without being shaped. Only a text
    // that can reach `room` is measured.
    Measures &m = measures();
    if (m.advance > 0) {
        if (qreal(text.size() + 1) * m.advance <= room && m.only_own_characters(text))
            return true;
        // Near the room: a text of characters at exactly the advance beside each other is as
        // wide as text_width would shape it.
        if (const std::optional<qreal> width = m.exact->width(text, m.metrics))
            return int(std::lround(*width)) <= room;
    }
    return text_width(text) <= room;
}

qsizetype PagedDeviceCanvas::characters_that_surely_fit(int room) const
{
    if (!m_device)
        return 0;
    // The n of text_fits's (n + 1) advances within the room.
    const qreal advance = measures().advance;
    return advance > 0 && room > 0 ? std::max<qsizetype>(0, qsizetype(std::floor(room / advance)) - 1) : 0;
}

int PagedDeviceCanvas::text_height(const QString &) const
{
    if (!m_device)
        return 0;
    return measures().height;
}

void PagedDeviceCanvas::draw_text(int x, int y, const QString &text)
{
    if (!m_painter.isActive() || text.isEmpty())
        return;
    Measures &m = measures();
    if (!m.ascent)
        m.ascent = m_painter.fontMetrics().ascent();
    const QPointF at(x, y + *m.ascent);
    // A line of the fixed-pitch font's own glyphs at its advance is drawn as those glyphs
    // without shaping it again: shaping was most of a report's drawing. An underline is drawn
    // by the shaped path.
    if (m.advance > 0 && !m_font.underline && m.exact->glyphs(text, m.metrics, m_painter.font(), m_device, m_glyphs)) {
        if (!m.run) {
            m.run.emplace();
            m.run->setRawFont(QRawFont::fromFont(m_painter.font()));
        }
        while (m.positions.size() < m_glyphs.size())
            m.positions.emplace_back(qreal(m.positions.size()) * m.advance, 0);
        m.run->setRawData(m_glyphs.data(), m.positions.data(), int(m_glyphs.size()));
        m_painter.drawGlyphRun(at, *m.run);
        return;
    }
    m_painter.drawText(at, text);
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
