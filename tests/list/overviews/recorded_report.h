// A report body printed on a recording canvas and read back line by line, empty lines included
// (the page model draws no text for them, so they are found from the line positions), with the
// style each line was drawn in.
#pragma once

#include "platform/recording_canvas.h"
#include "print/text_printer.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace velmo::list::fixtures {

struct PrintedLine {
    int page = 0;
    QString text;
    bool bold = false, italic = false;
};

struct RecordedReport {
    std::vector<PrintedLine> lines;
    int pages = 0;

    QStringList texts() const
    {
        QStringList all;
        for (const PrintedLine &l : lines)
            all << l.text;
        return all;
    }
    // The index of the first line from `from` on that holds `fragment`, -1 when none does.
    int find(const QString &fragment, int from = 0) const
    {
        for (int i = std::max(from, 0); i < int(lines.size()); ++i)
            if (lines[std::size_t(i)].text.contains(fragment))
                return i;
        return -1;
    }
    int count(const QString &fragment) const
    {
        int n = 0;
        for (const PrintedLine &l : lines)
            n += l.text.contains(fragment) ? 1 : 0;
        return n;
    }
    const PrintedLine &at(int i) const { return lines.at(std::size_t(i)); }
};

// Runs `body` in an open job (font 9, spacing 1.1, as the list report opens it) and reads back
// what it printed.
inline RecordedReport record_report(const std::function<void()> &body)
{
    platform::RecordingCanvas canvas;
    print::TextPrinter printer(canvas);
    EXPECT_TRUE(printer.open_de_printer(true, 9, 1.1, QStringLiteral("Courier New")));
    const int advance = int(std::lround(canvas.text_height(QStringLiteral("dummy")) * 1.1));
    body();
    EXPECT_TRUE(printer.sluit_de_printer());

    RecordedReport report;
    report.pages = canvas.page_count();
    // A line drawn in two goes (a label, then its value in bold at a position) is read as one.
    const int char_width = canvas.text_width(QStringLiteral("X"));
    std::map<std::pair<int, int>, PrintedLine> by_position;
    std::map<std::pair<int, int>, int> line_start;
    for (const platform::DrawnText &t : canvas.texts()) {
        const std::pair<int, int> at{t.page, t.y / advance};
        auto found = by_position.find(at);
        if (found == by_position.end()) {
            by_position[at] = {t.page, t.text, t.font.bold, t.font.italic};
            line_start[at] = t.x;
            continue;
        }
        const int column = (t.x - line_start[at]) / char_width;
        QString &text = found->second.text;
        text = text.leftJustified(column, QLatin1Char(' '), true) + t.text;
        found->second.bold = found->second.bold || t.font.bold;
    }
    int page = 0, index = 0;
    for (const auto &[position, line] : by_position) {
        if (position.first != page) {
            page = position.first;
            index = 0;
        }
        for (; index + 1 < position.second; ++index)
            report.lines.push_back({page, QString()});
        report.lines.push_back(line);
        index = position.second;
    }
    return report;
}

}  // namespace velmo::list::fixtures
