#pragma once
// The lines of a PDF with their places on the page, as poppler's pdftotext -bbox-layout reads
// them, and the faults a reader meets in a printed report: a line that runs into the margin a
// printer needs or off the page, a page that ends with a label or a heading whose figures stand
// on the next page, and a page that holds none of the report's lines or only a block's last ones.
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/child_process.h"

namespace velmo::test {

struct PdfWord {
    double x_min = 0;
    QString text;
};

struct PdfLine {
    int page = 0;
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    QString text;
    QList<PdfWord> words; // left to right, with where each begins
};

struct PdfPage {
    double width = 0, height = 0;
    QList<PdfLine> lines; // the printed rows, top to bottom
};

inline QList<PdfPage> pdf_layout(const QString &file)
{
    const ChildOutput tool =
        run_child(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), file, QStringLiteral("-")}, 60000);
    EXPECT_TRUE(tool.finished);
    QList<PdfPage> pages;
    QXmlStreamReader xml(tool.out);
    PdfLine line;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto a = xml.attributes();
            const auto n = [&](const char *name) { return a.value(QLatin1String(name)).toDouble(); };
            if (xml.name() == QLatin1String("page")) {
                pages.append({n("width"), n("height"), {}});
            } else if (xml.name() == QLatin1String("line") && !pages.isEmpty()) {
                line = {int(pages.size()), n("xMin"), n("xMax"), n("yMin"), n("yMax"), {}, {}};
            } else if (xml.name() == QLatin1String("word")) {
                const double x = n("xMin");
                const QString word = xml.readElementText();
                line.text += (line.text.isEmpty() ? QString() : QStringLiteral(" ")) + word;
                line.words.append({x, word});
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("line") && !pages.isEmpty()) {
            pages.last().lines.append(line);
        }
    }
    // pdftotext gives the lines per block, a printed row often in pieces: the pieces at one height
    // make one row, left to right, and the rows go top to bottom.
    for (PdfPage &p : pages) {
        std::stable_sort(p.lines.begin(), p.lines.end(), [](const PdfLine &l, const PdfLine &r) {
            return std::abs(l.y_min - r.y_min) > 2 ? l.y_min < r.y_min : l.x_min < r.x_min;
        });
        QList<PdfLine> rows;
        for (const PdfLine &l : std::as_const(p.lines)) {
            if (!rows.isEmpty() && std::abs(rows.last().y_min - l.y_min) <= 2) {
                PdfLine &row = rows.last();
                row.text += QLatin1Char(' ') + l.text;
                row.words += l.words;
                row.x_min = std::min(row.x_min, l.x_min);
                row.x_max = std::max(row.x_max, l.x_max);
                row.y_max = std::max(row.y_max, l.y_max);
            } else {
                rows.append(l);
            }
        }
        p.lines = rows;
    }
    return pages;
}

// A heading: a line in capitals without figures, or a label that ends in ":" and waits for what
// it heads. A row of a table in capitals names figures ("P-202 DB1 DOL C MCB 35").
inline bool pdf_line_is_heading(const QString &text)
{
    const QString t = text.trimmed();
    if (t.endsWith(QLatin1Char(':')))
        return true;
    int letters = 0;
    for (const QChar c : t) {
        if (c.isLower() || c.isDigit())
            return false;
        letters += c.isLetter() ? 1 : 0;
    }
    return letters >= 4;
}

// A page's own lines, which hold nothing of the report: the page number of a following page
// and the rules, and the report's closing identification.
inline bool pdf_line_is_page_furniture(const QString &text)
{
    static const QRegularExpression page_number(
        QStringLiteral("^(pag\\.|page|Seite|Page|Página|Страница) \\d+$"));
    static const QRegularExpression rule(QStringLiteral("^_+$"));
    static const QRegularExpression closing(
        QStringLiteral("Velmo\\+\\+ engineering software|^(Berekend met|Calculated with|Berechnet mit|Calculé avec|"
                       "Calculado con) Velmo\\+\\+$"));
    const QString t = text.trimmed();
    return page_number.match(t).hasMatch() || rule.match(t).hasMatch() || closing.match(t).hasMatch();
}

// The faults of a printed report, each naming its page and line: lines closer than `margin_mm`
// to an edge of the paper or beyond it (a printer that cannot print there loses their ends), a
// page whose foot holds a heading with fewer than two of its lines under it (the next page's
// first lines are its figures), and a page after the first that holds none of the report's
// lines, or, after a full page, fewer than three of them that begin with no heading: the last
// lines of a block, left alone on a page. The last page ends the report and may end as it likes.
// The paper a printer may not print on, at each edge: every printed line stands inside it.
inline constexpr double printer_margin_mm = 5;

// The lines of `pages` that come closer than `margin_mm` to an edge of the paper or run off it.
inline QStringList pdf_margin_faults(const QList<PdfPage> &pages, double margin_mm = printer_margin_mm)
{
    QStringList faults;
    const double margin = margin_mm / 25.4 * 72;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const PdfPage &page = pages[p];
        for (const PdfLine &l : page.lines)
            if (l.x_max > page.width - margin || l.x_min < margin || l.y_min < margin || l.y_max > page.height - margin)
                faults << QStringLiteral("page %1: outside the %2 mm margin: %3").arg(p + 1).arg(margin_mm).arg(l.text);
    }
    return faults;
}

inline QStringList pdf_layout_faults(const QString &file, double margin_mm = printer_margin_mm)
{
    const QList<PdfPage> pages = pdf_layout(file);
    EXPECT_FALSE(pages.isEmpty()) << file.toStdString();
    QStringList faults = pdf_margin_faults(pages, margin_mm);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const PdfPage &page = pages[p];
        if (p > 0) {
            QStringList report;
            for (const PdfLine &l : page.lines)
                if (!pdf_line_is_page_furniture(l.text))
                    report << l.text;
            // The page before ended full: a block it broke goes on here (a page the report asks
            // for ends where its part ends).
            const QList<PdfLine> &before = pages[p - 1].lines;
            const bool after_a_full_page =
                !before.isEmpty() &&
                before.last().y_min > pages[p - 1].height - 7 * (before.last().y_max - before.last().y_min);
            if (report.isEmpty())
                faults << QStringLiteral("page %1: holds none of the report's lines").arg(p + 1);
            else if (after_a_full_page && report.size() < 3 && !pdf_line_is_heading(report.first()))
                faults << QStringLiteral("page %1: holds only a block's last lines: %2")
                              .arg(p + 1)
                              .arg(report.join(QStringLiteral(" / ")));
        }
        if (p + 1 == pages.size())
            continue;
        const qsizetype n = page.lines.size();
        for (qsizetype i = std::max<qsizetype>(0, n - 2); i < n; ++i)
            if (pdf_line_is_heading(page.lines[i].text))
                faults << QStringLiteral("page %1: ends with a heading and %2 of its lines: %3")
                              .arg(p + 1)
                              .arg(n - 1 - i)
                              .arg(page.lines[i].text);
    }
    return faults;
}

} // namespace velmo::test
