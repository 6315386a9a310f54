// The lighting and SIL reports' lines as a reviewed text: the labels at their widths (49
// characters for the SIL report, 35 and 37 for the lighting report), the parallel lines only
// with a description, and nothing but the parameter lines in a language without a body.
#include "services/report_printer.h"
#include "tools/tool_reports.h"

#include <gtest/gtest.h>

namespace velmo::tools {
namespace {

class ToolReportLines final : public services::ReportPrinter {
public:
    QString font_name() const override { return QStringLiteral("Courier New"); }
    int font_size() const override { return 10; }
    void set_font(const QString &, int) override {}
    void set_bold(bool on) override { bold = on; }
    double regelafstand_correctie() const override { return 1.2; }
    void set_regelafstand_correctie(double) override {}
    bool writetxtprn(int, bool, const QString &text) override
    {
        lines << (bold ? QStringLiteral("**") + text : text);
        return true;
    }
    void nieuwe_pagina_printer(int, bool) override {}
    void print_header_volgendepagina(int, bool) override {}
    QStringList lines;
    bool bold = false;
};

class ToolReports : public ::testing::Test {
protected:
    void SetUp() override { previous = services::install_report_printer(&printer); }
    void TearDown() override { services::install_report_printer(previous); }
    ToolReportLines printer;
    services::ReportPrinter *previous = nullptr;
};

SilReportPage sil_page()
{
    SilReportPage page;
    page.parameter_caption = {QStringLiteral("extent of injury"), QStringLiteral("Portion of time of exposure"),
                              QStringLiteral("Possibility to avoid"), QStringLiteral("Probability or frequency of exposure")};
    page.parameter_item = {QStringLiteral("many death"), QStringLiteral(" -"), QStringLiteral(" -"), QStringLiteral("high   (>1x per year)")};
    page.nodig = QStringLiteral("SIL=>4");
    page.bereikt = QStringLiteral("SIL=3");
    for (std::size_t i = 0; i < 8; ++i) {
        page.component[i] = QStringLiteral("C%1").arg(i + 1);
        page.sff[i] = QStringLiteral("0");
        page.parallel_sff[i] = QStringLiteral("0");
    }
    page.sff[0] = QStringLiteral("90,5");
    page.parallel[0] = QStringLiteral("Sensor B");
    page.parallel_sff[0] = QStringLiteral("60");
    page.parallel[1] = QStringLiteral("Card B");
    page.parallel_sff[2] = QStringLiteral("99");  // counts, but has no description
    page.resultaat = {QStringLiteral("Uw installatie is niet betrouwbaar genoeg"),
                      QStringLiteral("Your installation is not reliable enough"),
                      QStringLiteral("Ihre Anlage ist nicht zuverlässig genug")};
    return page;
}

TEST_F(ToolReports, TheSilReportInEnglish)
{
    print_sil_report_body(sil_page(), 1);
    const QStringList expected = {
        QString(), QString(), QStringLiteral("**SIL AMBIENT:"),
        QStringLiteral("extent of injury                               : many death"),
        QStringLiteral("Portion of time of exposure                    :  -"),
        QStringLiteral("Possibility to avoid                           :  -"),
        QStringLiteral("Probability or frequency of exposure           : high   (>1x per year)"),
        QString(), QStringLiteral("SIL=>4"), QString(), QStringLiteral("**SIL INSTALLATION:"),
        QStringLiteral("Component 1                                    : C1"),
        QStringLiteral("Component 1, failure detectionrate             : 90,5 %"),
        QStringLiteral("Component parallel on 1                        : Sensor B"),
        QStringLiteral("Component parallel on 1, failure rate          : 60 %"),
        QStringLiteral("Component 2                                    : C2"),
        QStringLiteral("Component 2, failure detectionrate             : 0 %"),
        QStringLiteral("Component parallel on 2                        : Card B"),
        QStringLiteral("Component parallel on 2, failure detectionrate : 0 %"),
        QStringLiteral("Component 3                                    : C3"),
        QStringLiteral("Component 3, failure detectionrate             : 0 %")};
    ASSERT_GE(printer.lines.size(), expected.size());
    for (qsizetype n = 0; n < expected.size(); ++n)
        EXPECT_EQ(printer.lines[n], expected[n]) << n;
    EXPECT_EQ(printer.lines[expected.size()], QStringLiteral("Component 4                                    : C4"))
        << "no parallel lines without a description";
    const QStringList tail = printer.lines.mid(printer.lines.size() - 7);
    EXPECT_EQ(tail, (QStringList{QString(), QStringLiteral("SIL=3"), QString(), QString(), QString(), QStringLiteral("**RESULT:"),
                                 QStringLiteral("Your installation is not reliable enough  (ACCORDING IEC 61511)")}));
    for (const QString &line : printer.lines) {
        if (line.startsWith(QLatin1String("Component"))) {
            EXPECT_EQ(line.indexOf(QLatin1String(": ")), 47) << line.toStdString();
        }
    }
}

TEST_F(ToolReports, TheSilReportsDutchAndGermanLabelsAndOtherLanguages)
{
    print_sil_report_body(sil_page(), 0);
    EXPECT_TRUE(printer.lines.contains(QStringLiteral("Component parallel aan 1, foutdetektie         : 60 %")));
    EXPECT_TRUE(printer.lines.contains(QStringLiteral("Uw installatie is niet betrouwbaar genoeg  (VOLGENS IEC 61511)")));
    printer.lines.clear();
    print_sil_report_body(sil_page(), 2);
    EXPECT_TRUE(printer.lines.contains(QStringLiteral("Komponente 1                                   : C1")));
    EXPECT_TRUE(printer.lines.contains(QStringLiteral("Komponente parallel zu 2, Fehlerdetektion      : 0 %")));
    EXPECT_TRUE(printer.lines.contains(QString::fromUtf8("Ihre Anlage ist nicht zuverlässig genug  (GEMÄß IEC 61511)")));
    printer.lines.clear();
    print_sil_report_body(sil_page(), 3);
    EXPECT_EQ(printer.lines.size(), 8) << "two blanks, four parameters, a blank and the required level";
    EXPECT_EQ(printer.lines.last(), QStringLiteral("SIL=>4"));
}

TEST_F(ToolReports, TheLightingReport)
{
    LightingReportPage page;
    page.omschrijving = QStringLiteral("Office 2.14");
    page.ruimte = {QStringLiteral("1000"), QStringLiteral("40"), QStringLiteral("300"), QStringLiteral("80"), QStringLiteral("0")};
    page.armatuur = QStringLiteral("LED 36 W");
    page.licht = {QStringLiteral("500"), QStringLiteral("36"), QStringLiteral("100"), QStringLiteral("0,8"), QStringLiteral("0,7")};
    page.goedereflectie = true;
    page.slechtereflectie = true;
    page.lichtspreiding = 2;
    page.resultaat = {QStringLiteral(" 3600"), QStringLiteral(" 1.5"), QStringLiteral(" 0.92"), QStringLiteral(" 14.5")};
    print_lighting_report_body(page, 1);
    const QStringList expected = {
        QString(), QStringLiteral("**LIGHTCALCULATION"), QString(), QStringLiteral("Office 2.14"), QString(), QString(),
        QStringLiteral("**ROOM INFORMATION:"),
        QStringLiteral("Length                      [cm] : 1000"),
        QStringLiteral("width                       [cm] : 40"),
        QStringLiteral("Distance floor-ceiling      [cm] : 300"),
        QStringLiteral("Height workheight           [cm] : 80"),
        QStringLiteral("Distance ceiling-armatuur   [cm] : 0"),
        QString(), QStringLiteral("**LIGHT INFORMATION:"),
        QStringLiteral("Manufacturer/type                :   LED 36 W"),
        QStringLiteral("Wanted amount of light     [lux] : 500"),
        QStringLiteral("Lamp power                   [W] : 36"),
        QStringLiteral("Lightflow per Watt       [Lum/W] : 100"),
        QStringLiteral("Aging factor                     : 0,8"),
        QStringLiteral("Armature efficiency              : 0,7"),
        QStringLiteral("Reflection walls                 :   very bad"),
        QStringLiteral("Lightspreading                   :   Equal"),
        QString(), QStringLiteral("**CALCULATED:"),
        QStringLiteral("Lightflow                  [Lum] :  3600"),
        QStringLiteral("Room index                       :  1.5"),
        QStringLiteral("Room efficiency                  :  0.92"),
        QStringLiteral("Number of armatures              :  14.5")};
    EXPECT_EQ(printer.lines, expected);
    printer.lines.clear();
    page.slechtereflectie = false;
    page.lichtspreiding = 3;
    print_lighting_report_body(page, 2);
    EXPECT_TRUE(printer.lines.contains(QString::fromUtf8("Länge                       [cm] : 1000")));
    EXPECT_TRUE(printer.lines.contains(QString::fromUtf8("Reflektion Wände                 :   gut")));
    EXPECT_TRUE(printer.lines.contains(QString::fromUtf8("Beleuchtungsförmigkeit           :   Indirekt")));
    printer.lines.clear();
    print_lighting_report_body(page, 4);
    EXPECT_TRUE(printer.lines.isEmpty()) << "no body in other print languages";
}

} // namespace
} // namespace velmo::tools
