#include "platform/recording_canvas.h"
#include "print/text_printer.h"
#include "services/language.h"
#include "services/report_printer.h"
#include "support/scripted.h"

#include <gtest/gtest.h>

namespace velmo::print {
namespace {

// A4 at 600 pixels per inch: a 10-point line is 100 pixels high, the page 7016 pixels, so a line
// whose top lies beyond 7016 - 7 x 100 = 6316 closes the page.
constexpr int page_limit = 6316;

struct OpenJob {
    platform::RecordingCanvas canvas{600};
    TextPrinter printer{canvas};
    OpenJob()
    {
        services::taal = 1;
        EXPECT_TRUE(printer.open_de_printer(true, 10, 1.0, QStringLiteral("Courier New")));
    }
    // Lines of 100 pixels up to y = 6300, the last line before the limit.
    void fill_to_6300()
    {
        for (int i = 1; i <= 63; ++i)
            EXPECT_FALSE(printer.writetxtprn(1, true, QStringLiteral("line %1").arg(i)));
        EXPECT_EQ(printer.vertikal_afstand(), 6300);
    }
    // Lines enough for a next page to stand as it is: a page that a report ended on with fewer
    // of its lines would take lines from the page before.
    void more_lines()
    {
        for (int i = 1; i <= 3; ++i)
            printer.writetxtprn(1, true, QStringLiteral("after %1").arg(i));
    }
    const platform::DrawnText *first_on_page(int page) const
    {
        for (const platform::DrawnText &t : canvas.texts())
            if (t.page == page)
                return &t;
        return nullptr;
    }
};

TEST(PageModel, JobSetsMarginInstallsItselfAndEndsTheDocument)
{
    OpenJob job;
    EXPECT_EQ(job.printer.linkermarge(), 240);  // 600 / 25.4 = 23.6 -> 24 pixels per mm, 10 mm
    EXPECT_EQ(services::report_printer(), &job.printer);
    job.printer.writetxtprn(1, true, QStringLiteral("first"));
    ASSERT_EQ(job.canvas.texts().size(), 1);
    EXPECT_EQ(job.canvas.texts()[0].x, 480);  // column 1 is two margin steps in
    EXPECT_EQ(job.canvas.texts()[0].y, 100);  // one spaced line below the top
    EXPECT_TRUE(job.printer.sluit_de_printer());
    EXPECT_EQ(job.canvas.documents_ended(), 1);
    EXPECT_EQ(services::report_printer(), nullptr);
}

TEST(PageModel, LineExactlyAtTheLimitStaysOnThePageOneBeyondBreaks)
{
    OpenJob job;
    job.fill_to_6300();
    job.printer.set_regelafstand_correctie(0.16);  // 16 pixels: exactly the limit
    EXPECT_FALSE(job.printer.writetxtprn(1, true, QStringLiteral("at the limit")));
    EXPECT_EQ(job.printer.vertikal_afstand(), page_limit);
    EXPECT_EQ(job.canvas.page_count(), 1);
    job.printer.set_regelafstand_correctie(0.01);
    EXPECT_TRUE(job.printer.writetxtprn(1, true, QStringLiteral("beyond")));
    EXPECT_EQ(job.printer.paginanummer(), 2);
    EXPECT_TRUE(job.printer.nieuwe_pagina_zojuist_gemaakt());
    // The next page waits for its lines; the line that crossed the limit stands on the old page.
    job.printer.set_regelafstand_correctie(1.0);
    job.more_lines();
    EXPECT_EQ(job.canvas.page_count(), 2);
    EXPECT_EQ(job.canvas.texts_on_page(1).last(), QStringLiteral("beyond"));
}

TEST(PageModel, ContinuationPageBeginsWithLogoAreaPageNumberAndRule)
{
    OpenJob job;
    job.fill_to_6300();
    job.printer.writetxtprn(1, true, QStringLiteral("line 64"));
    // The caller's next line clears the new-page flag.
    job.printer.writetxtprn(1, true, QStringLiteral("next"));
    EXPECT_FALSE(job.printer.nieuwe_pagina_zojuist_gemaakt());
    job.more_lines();
    const QStringList page2 = job.canvas.texts_on_page(2);
    ASSERT_GE(page2.size(), 3);
    EXPECT_EQ(page2[0], QString(63, QLatin1Char(' ')) + QStringLiteral("     page 2"));
    EXPECT_EQ(page2[1], QString(78, QLatin1Char('_')));
    EXPECT_EQ(page2[2], QStringLiteral("next"));
    // Three empty lines of the logo area (no logo set) come first, then the number line; the
    // caller's next line follows after two empty lines.
    EXPECT_EQ(job.first_on_page(2)->y, 400);
    for (const platform::DrawnText &t : job.canvas.texts()) {
        if (t.text == QStringLiteral("next")) {
            EXPECT_EQ(t.y, 800);
        }
    }
}

TEST(PageModel, PageWordFollowsThePrintLanguageAndColumn)
{
    struct Case {
        int language;
        int column;
        QString number_line;  // empty: not printed
        int rule;
    };
    const Case cases[] = {
        {0, 1, QString(63, QLatin1Char(' ')) + QStringLiteral("     pag. 2"), 78},
        {5, 1, QString(63, QLatin1Char(' ')) + QStringLiteral("   Страница 2"), 78},
        {1, 10, QStringLiteral("     page 2"), 15},
        {7, 1, QString(), 78},
    };
    for (const Case &c : cases) {
        OpenJob job;
        services::taal = c.language;
        job.printer.nieuwe_pagina_printer(c.column, true);
        job.printer.print_header_volgendepagina(c.column, true);
        const QStringList page2 = job.canvas.texts_on_page(2);
        const QStringList expected = c.number_line.isEmpty()
                                         ? QStringList{QString(c.rule, QLatin1Char('_'))}
                                         : QStringList{c.number_line, QString(c.rule, QLatin1Char('_'))};
        EXPECT_EQ(page2, expected) << c.language << " " << c.column;
    }
}

// A line that crosses the page's foot takes the break after it; the next page does not start
// bold or underlined, and keeps italic. A heading is never the last line of a page: a title that
// would end it opens the next page, above the line it heads.
TEST(PageModel, PageBreakDropsBoldAndUnderlineButKeepsItalicStyles)
{
    struct Case {
        bool bold, italic, underline;
        bool bold_after, italic_after, underline_after;
    };
    const Case cases[] = {
        {true, false, false, false, false, false},
        {true, false, true, false, false, false},
        {false, false, true, false, false, false},
        {true, true, false, true, true, false},
        {false, true, false, false, true, false},
    };
    for (const Case &c : cases) {
        OpenJob job;
        job.fill_to_6300();
        job.printer.printer_stylebold(c.bold);
        job.printer.printer_styleitalic(c.italic);
        job.printer.printer_styleunderline(c.underline);
        job.printer.writetxtprn(1, true, QStringLiteral("TITLE"));
        job.printer.printer_stylebold(false);
        job.printer.printer_styleitalic(false);
        job.printer.printer_styleunderline(false);
        job.printer.writetxtprn(1, true, QStringLiteral("what it heads"));
        job.more_lines();
        job.printer.draw_held_lines();
        const platform::DrawnText *number_line = job.first_on_page(2);
        ASSERT_NE(number_line, nullptr);
        EXPECT_EQ(number_line->font.bold, c.bold_after);
        EXPECT_EQ(number_line->font.italic, c.italic_after);
        EXPECT_EQ(number_line->font.underline, c.underline_after);
        const QStringList page2 = job.canvas.texts_on_page(2);
        const bool heading = c.bold || c.underline;
        EXPECT_EQ(job.canvas.texts_on_page(1).last(), heading ? QStringLiteral("line 63") : QStringLiteral("TITLE"));
        if (heading) {
            ASSERT_GE(page2.size(), 4);
            EXPECT_EQ(page2[2], QStringLiteral("TITLE"));
            EXPECT_EQ(page2[3], QStringLiteral("what it heads"));
        }
    }
}

// The lines of a kept block stand on one page: a device block whose type line would end a page
// and whose rating would open the next begins on the next page, whole. Lines before it stay.
TEST(PageModel, AKeptBlockThatDoesNotFitBeginsOnTheNextPage)
{
    {
        OpenJob job;
        for (int i = 1; i <= 62; ++i)
            job.printer.writetxtprn(1, true, QStringLiteral("line %1").arg(i));
        {
            const services::KeptBlock kept;
            job.printer.writetxtprn(1, true, QStringLiteral("Type                  :  Knife fuse gG"));
            job.printer.writetxtprn(1, true, QStringLiteral("Nominal current (In)  :  63 [A]"));
            job.printer.writetxtprn(1, true, QStringLiteral("Breaking capacity     :  >=20 [kA]"));
            job.printer.writetxtprn_pos(1, 40, QStringLiteral("placed"));
            EXPECT_EQ(job.canvas.page_count(), 1) << "nothing is drawn before the block is whole";
        }
        const QStringList page1 = job.canvas.texts_on_page(1);
        const QStringList page2 = job.canvas.texts_on_page(2);
        EXPECT_EQ(page1.last(), QStringLiteral("line 62"));
        ASSERT_EQ(page2.size(), 6);
        EXPECT_TRUE(page2[2].startsWith(QStringLiteral("Type")));
        EXPECT_TRUE(page2[4].startsWith(QStringLiteral("Breaking capacity")));
        // A positioned text stays on its own line.
        const QList<platform::DrawnText> drawn = job.canvas.texts();
        EXPECT_EQ(drawn.last().text, QStringLiteral("placed"));
        EXPECT_EQ(drawn.last().y, drawn[drawn.size() - 2].y);
    }
    // A block whose last line closes the page: the figure placed on that line stands beside it
    // on the page, not at the next page's top.
    {
        OpenJob foot;
        foot.fill_to_6300();
        {
            const services::KeptBlock kept;
            foot.printer.writetxtprn(1, true, QStringLiteral("Breaking capacity (Ics)"));
            foot.printer.writetxtprn_pos(1, 44, QStringLiteral(">= 25 [kA]"));
        }
        foot.more_lines();
        const QStringList page1 = foot.canvas.texts_on_page(1);
        ASSERT_GE(page1.size(), 2);
        EXPECT_EQ(page1[page1.size() - 2], QStringLiteral("Breaking capacity (Ics)"));
        EXPECT_EQ(page1.last(), QStringLiteral(">= 25 [kA]"));
        EXPECT_FALSE(foot.canvas.texts_on_page(2).contains(QStringLiteral(">= 25 [kA]")));
    }
    // One that fits stays where it is.
    OpenJob fits;
    {
        const services::KeptBlock kept;
        fits.printer.writetxtprn(1, true, QStringLiteral("a"));
        fits.printer.writetxtprn(1, true, QStringLiteral("b"));
    }
    EXPECT_EQ(fits.canvas.texts_on_page(1), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// A block longer than a page flows over its pages (a page break before it would gain nothing),
// a label that ends in ":" or a line marked as a heading stays with the figure under it, and the
// landscape lists, which repeat their column heads after a break themselves, take each line as it
// comes.
TEST(PageModel, ALongBlockFlowsAndALabelStaysWithItsFigure)
{
    {
        OpenJob job;
        for (int i = 1; i <= 30; ++i)
            job.printer.writetxtprn(1, true, QStringLiteral("line %1").arg(i));
        {
            const services::KeptBlock kept;
            for (int i = 1; i <= 80; ++i)
                job.printer.writetxtprn(1, true, QStringLiteral("long %1").arg(i));
        }
        EXPECT_EQ(job.canvas.texts_on_page(1).value(30), QStringLiteral("long 1"));
    }
    {
        OpenJob label;
        label.fill_to_6300();
        label.printer.writetxtprn(1, true, QStringLiteral("Branch 1:"));
        label.printer.writetxtprn(1, true, QStringLiteral("Shaft power   :  11 [kW]"));
        label.printer.draw_held_lines();
        EXPECT_EQ(label.canvas.texts_on_page(1).last(), QStringLiteral("line 63"));
        EXPECT_EQ(label.canvas.texts_on_page(2).mid(2),
                  (QStringList{QStringLiteral("Branch 1:"), QStringLiteral("Shaft power   :  11 [kW]")}));
    }
    {
        // A sub-title in plain capitals that its caller marks as a heading: the route's title
        // ended a trunk report's page; unmarked, the same line stays where it falls.
        for (const bool marked : {true, false}) {
            OpenJob route;
            route.fill_to_6300();
            if (marked)
                route.printer.next_line_is_heading();
            route.printer.writetxtprn(1, true, QStringLiteral("ROUTE"));
            route.printer.writetxtprn(1, true, QStringLiteral("Raceway   :  C) open tray"));
            route.more_lines();
            route.printer.draw_held_lines();
            EXPECT_EQ(route.canvas.texts_on_page(1).last(), marked ? QStringLiteral("line 63") : QStringLiteral("ROUTE"));
            EXPECT_EQ(route.canvas.texts_on_page(2).value(2), marked ? QStringLiteral("ROUTE") : QStringLiteral("Raceway   :  C) open tray"));
        }
    }
    OpenJob list;
    list.printer.writetxtprn(1, false, QStringLiteral("Heads:"));
    EXPECT_EQ(list.canvas.texts().size(), 1);
}

// A heading ends no page with fewer than two of its lines: where only its first line would
// follow it on the page, it opens the next page with them; where two follow it, it stays. A
// heading that a second one follows after one line waits with it. Lines are 100 pixels apart,
// and the line below 6316 is a page's last.
TEST(PageModel, AHeadingStandsWithTwoOfItsLinesAtAPagesFoot)
{
    const QString h1 = QStringLiteral("STANDARDS");
    const QString h2 = QStringLiteral("EARTHING");
    const QString a = QStringLiteral("Norm   :  NEN 1010");
    const QString b = QStringLiteral("Ampacity   :  52.B.5");
    const QString c = QStringLiteral("Derating   :  52.E.1");
    struct Case {
        int before;       // lines before the heading
        bool second_heading; // the second heading after the first one's line
        QStringList foot; // page 1's last lines
        QStringList top;  // page 2's first lines after its header
    };
    const Case cases[] = {
        {61, false, {h1, a, b}, {c}},
        {62, false, {QStringLiteral("line 62")}, {h1, a, b, c}},
        {63, false, {QStringLiteral("line 63")}, {h1, a, b, c}},
        {60, true, {QStringLiteral("line 60")}, {h1, a, h2, b, c}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.before);
        OpenJob job;
        for (int i = 1; i <= k.before; ++i)
            job.printer.writetxtprn(1, true, QStringLiteral("line %1").arg(i));
        const auto heading = [&](const QString &text) {
            job.printer.printer_stylebold(true);
            job.printer.writetxtprn(1, true, text);
            job.printer.printer_stylebold(false);
        };
        heading(h1);
        job.printer.writetxtprn(1, true, a);
        if (k.second_heading)
            heading(h2);
        job.printer.writetxtprn(1, true, b);
        job.printer.writetxtprn(1, true, c);
        job.more_lines();
        job.printer.sluit_de_printer();
        const QStringList page1 = job.canvas.texts_on_page(1);
        const QStringList page2 = job.canvas.texts_on_page(2);
        EXPECT_EQ(page1.mid(page1.size() - k.foot.size()), k.foot);
        EXPECT_EQ(page2.mid(2, k.top.size()), k.top);
    }
}

// A page that the report, or a part of it that asks for a page of its own after it, ends on
// holds more than a block's last lines: a block that ends on it goes over whole from the page
// before, with its heading; a block longer than the lines a page's foot keeps back gives as many
// of its last lines as make three; the report's closing lines never stand alone; and a page that
// would hold only blank lines and its page number is not begun.
TEST(PageModel, APageAReportEndsOnHoldsMoreThanABlocksLastLines)
{
    const QString title = QStringLiteral("EARTHING CROSS SECTIONS");
    {
        // Lines at 100 pixels: the eighth line of the block below the title crosses the limit.
        OpenJob job;
        for (int i = 1; i <= 55; ++i)
            job.printer.writetxtprn(1, true, QStringLiteral("line %1").arg(i));
        job.printer.writetxtprn(1, true, QString());
        job.printer.printer_stylebold(true);
        job.printer.writetxtprn(1, true, title);
        job.printer.printer_stylebold(false);
        for (int i = 1; i <= 8; ++i)
            job.printer.writetxtprn(1, true, QStringLiteral("earth %1").arg(i));
        job.printer.nieuwe_pagina_printer(1, true);
        job.printer.writetxtprn(1, true, QStringLiteral("next part"));
        job.printer.sluit_de_printer();
        ASSERT_EQ(job.canvas.page_count(), 3);
        EXPECT_EQ(job.canvas.texts_on_page(1).last(), QStringLiteral("line 55"));
        const QStringList page2 = job.canvas.texts_on_page(2);
        ASSERT_EQ(page2.size(), 11);
        EXPECT_EQ(page2[2], title);
        EXPECT_EQ(page2.last(), QStringLiteral("earth 8"));
        EXPECT_EQ(job.first_on_page(3)->text, QStringLiteral("next part"));
    }
    {
        OpenJob job;
        job.fill_to_6300();
        job.printer.writetxtprn(1, true, QStringLiteral("line 64"));
        job.printer.writetxtprn(1, true, QStringLiteral("line 65"));
        job.printer.sluit_de_printer();
        EXPECT_EQ(job.canvas.texts_on_page(1).last(), QStringLiteral("line 62"));
        EXPECT_EQ(job.canvas.texts_on_page(2).mid(2),
                  (QStringList{QStringLiteral("line 63"), QStringLiteral("line 64"), QStringLiteral("line 65")}));
    }
    {
        OpenJob job;
        job.fill_to_6300();
        job.printer.writetxtprn(1, true, QStringLiteral("last line"));
        job.printer.begin_closing_lines();
        job.printer.writetxtprn(1, true, QString(80, QLatin1Char('_')));
        job.printer.writetxtprn(1, true, QStringLiteral("Velmo++"));
        job.printer.end_closing_lines();
        job.printer.sluit_de_printer();
        EXPECT_EQ(job.canvas.texts_on_page(2).mid(2),
                  (QStringList{QStringLiteral("line 62"), QStringLiteral("line 63"), QStringLiteral("last line"),
                               QString(80, QLatin1Char('_')), QStringLiteral("Velmo++")}));
    }
    for (const bool next_report : {true, false}) {
        OpenJob job;
        job.fill_to_6300();
        job.printer.writetxtprn(1, true, QStringLiteral("line 64"));
        for (int i = 0; i < 3; ++i)
            job.printer.writetxtprn(1, true, QString());
        if (next_report) {
            job.printer.nieuwe_pagina_printer(1, true);
            job.printer.print_header_volgendepagina(1, true);
            job.printer.writetxtprn(1, true, QStringLiteral("next report"));
        }
        job.printer.sluit_de_printer();
        ASSERT_EQ(job.canvas.page_count(), next_report ? 2 : 1);
        EXPECT_EQ(job.canvas.texts_on_page(1).last(), QStringLiteral("line 64"));
        if (next_report) {
            EXPECT_EQ(job.canvas.texts_on_page(2),
                      (QStringList{QString(63, QLatin1Char(' ')) + QStringLiteral("     page 2"), QString(78, QLatin1Char('_')),
                                   QStringLiteral("next report")}));
        }
    }
}

TEST(PageModel, WordWrapCutsAtTheLineWidth)
{
    const QString fifty(50, QLatin1Char('a'));
    {
        OpenJob job;
        job.printer.writetxtprn_word_wrap(1, true, QStringLiteral("Label"), fifty, 25, 75);
        ASSERT_EQ(job.canvas.texts().size(), 1);
        EXPECT_EQ(job.canvas.texts()[0].text, QStringLiteral("Label") + QString(20, QLatin1Char(' ')) + fifty);
    }

    OpenJob longer;
    longer.printer.writetxtprn_word_wrap(1, true, QStringLiteral("Label"), fifty + QStringLiteral("b"), 25, 75);
    ASSERT_EQ(longer.canvas.texts().size(), 2);
    EXPECT_EQ(longer.canvas.texts()[0].text.size(), 75);
    EXPECT_EQ(longer.canvas.texts()[1].text, QString(25, QLatin1Char(' ')) + QStringLiteral("b"));
}

// A line that would not end 5 mm short of the paper's right edge, where a printer may print no
// more, is wrapped at its blanks, the rest under the label's value, and its pieces stand on one
// page: the criterion that lost its size, "… of 1.5 mm²", and the harmonics line that lost its
// last bands. 87 characters fit at column 1 (A4 at 600 ppi: 4961 - 119 - 480 pixels of 50);
// trailing blanks print nothing.
TEST(PageModel, ALineTooLongForThePageIsWrappedUnderItsValue)
{
    const QString criterion = QStringLiteral("Criterion").leftJustified(41) + QStringLiteral(":  ") +
                              QStringLiteral("Shortcut length: 2 in parallel for the protective conductor of 1.5 mm²");
    const QString label = QStringLiteral("Harmonics factor on Iz").leftJustified(41) + QStringLiteral(":  ");
    const QString harmonics =
        label + QStringLiteral("0.64 (bands 16-33 % 0.86, 34-45 % 0.64, above 45 % 0.33; at most that of E.52.1)");
    OpenJob job;
    job.printer.writetxtprn(1, true, QString(87, QLatin1Char('x')) + QStringLiteral("   "));
    job.printer.writetxtprn(1, true, QString(88, QLatin1Char('x')));
    job.printer.writetxtprn(1, true, criterion);
    job.printer.writetxtprn(1, true, harmonics);
    const QStringList lines = job.canvas.texts_on_page(1);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QString(87, QLatin1Char('x')) + QStringLiteral("   ")) << "what fits stays one line";
    EXPECT_EQ(lines[1], QString(87, QLatin1Char('x'))) << "one character more goes on";
    EXPECT_EQ(lines[2], QStringLiteral("  x"));
    EXPECT_EQ(lines[3], QStringLiteral("Criterion").leftJustified(41) + QStringLiteral(":  Shortcut length: 2 in parallel for the"));
    EXPECT_EQ(lines[4], QString(44, QLatin1Char(' ')) + QStringLiteral("protective conductor of 1.5 mm²"));
    const QStringList pieces = lines.mid(5);
    for (const QString &piece : pieces)
        EXPECT_LE(piece.size(), 87) << piece.toStdString();
    ASSERT_GE(pieces.size(), 2);
    EXPECT_TRUE(pieces[0].startsWith(label + QStringLiteral("0.64 (bands")));
    for (qsizetype i = 1; i < pieces.size(); ++i)
        EXPECT_TRUE(pieces[i].startsWith(QString(44, QLatin1Char(' ')))) << pieces[i].toStdString();
    QString joined = pieces[0];
    for (qsizetype i = 1; i < pieces.size(); ++i)
        joined += QLatin1Char(' ') + pieces[i].trimmed();
    EXPECT_EQ(joined, harmonics) << "nothing lost, nothing added";

    // At a page's foot the pieces go to the next page together.
    job.printer.sluit_de_printer();
    OpenJob foot;
    foot.fill_to_6300();
    foot.printer.writetxtprn(1, true, harmonics);
    EXPECT_EQ(foot.canvas.texts_on_page(1).last(), QStringLiteral("line 63"));
    EXPECT_TRUE(foot.canvas.texts_on_page(2).value(2).startsWith(label));
}

TEST(PageModel, PositionedTextStaysOnTheCurrentLine)
{
    OpenJob job;
    job.printer.writetxtprn(1, true, QStringLiteral("Label"));
    job.printer.writetxtprn_pos(1, 10, QStringLiteral("value"));
    ASSERT_EQ(job.canvas.texts().size(), 2);
    EXPECT_EQ(job.canvas.texts()[1].y, job.canvas.texts()[0].y);
    EXPECT_EQ(job.canvas.texts()[1].x, 480 + 10 * job.canvas.text_width(QStringLiteral("X")));
}

TEST(PageModel, JobThatDoesNotStartWarnsAndPrintsNothing)
{
    platform::RecordingCanvas canvas;
    canvas.fail_begin_with(QStringLiteral("file in use"));
    TextPrinter printer(canvas);
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("Printing stopped"));
    services::taal = 1;
    EXPECT_FALSE(printer.open_de_printer(true, 10, 1.1, QStringLiteral("Courier New")));
    EXPECT_FALSE(printer.is_open());
    EXPECT_EQ(services::report_printer(), nullptr);
}

TEST(PageModel, IndentTexts)
{
    EXPECT_EQ(marge_kantlijn(0), QString());
    EXPECT_EQ(marge_kantlijn(1), QString(4, QLatin1Char(' ')));
    EXPECT_EQ(marge_kantlijn(2), QString(11, QLatin1Char(' ')));
    EXPECT_EQ(marge_kantlijn(3), QString(16, QLatin1Char(' ')));
    EXPECT_EQ(marge_kantlijn(4), QString());
}

} // namespace
} // namespace velmo::print
