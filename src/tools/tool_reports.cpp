#include "tools/tool_reports.h"

#include "services/catalogue.h"
#include "services/report_printer.h"
#include "services/string_helpers.h"

namespace velmo::tools {

namespace {

void report_line(const QString &text)
{
    if (services::ReportPrinter *printer = services::report_printer())
        printer->writetxtprn(1, true, text);
}

void report_heading(const QString &text)
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    printer->set_bold(true);
    printer->writetxtprn(1, true, text);
    printer->set_bold(false);
}

QString report_text(const char16_t *key, int taal, const QStringList &arguments = {})
{
    return services::catalogue_text(key, taal, arguments);
}

// "Component 1 … : ": the words filled to 47 characters and ": ".
QString sil_label(const char16_t *key, int taal, int position)
{
    return services::stringRechtsAanvullen(report_text(key, taal, {QString::number(position)}), 47) + QStringLiteral(": ");
}

// "Lengte … [cm] : ": the words and the unit to 32 characters, then " : " (a value) or
// " :   " (a text).
QString lighting_label(const char16_t *key, int taal, const QString &unit, bool text_line = false)
{
    const QString words = report_text(key, taal);
    const int room = std::max(int(32 - unit.size()), int(words.size()));
    return services::stringRechtsAanvullen(words, room) + unit + (text_line ? QStringLiteral(" :   ") : QStringLiteral(" : "));
}

} // namespace

void print_sil_report_body(const SilReportPage &page, int taal)
{
    const bool eigen_taal = taal >= 0 && taal <= 2;
    report_line(QString());
    report_line(QString());
    if (eigen_taal)
        report_heading(report_text(u"tools.sil_report.omgeving", taal));
    for (std::size_t n = 0; n < 4; ++n)
        report_line(services::stringRechtsAanvullen(services::stringRechtsAfbreken(page.parameter_caption[n], 46), 46) +
                    QStringLiteral(" : ") + page.parameter_item[n]);
    report_line(QString());
    report_line(page.nodig);
    if (!eigen_taal)
        return;
    report_line(QString());
    report_heading(report_text(u"tools.sil_report.installatie", taal));
    const QString procent = QStringLiteral(" %");
    for (int k = 1; k <= 8; ++k) {
        const std::size_t i = std::size_t(k - 1);
        report_line(sil_label(u"tools.sil_report.component", taal, k) + page.component[i]);
        report_line(sil_label(u"tools.sil_report.component_sff", taal, k) + page.sff[i] + procent);
        // A parallel component without a description is not printed (it still counts).
        if (page.parallel[i].isEmpty())
            continue;
        report_line(sil_label(u"tools.sil_report.parallel", taal, k) + page.parallel[i]);
        report_line(sil_label(k == 1 ? u"tools.sil_report.parallel_sff_1" : u"tools.sil_report.parallel_sff", taal, k) +
                    page.parallel_sff[i] + procent);
    }
    report_line(QString());
    report_line(page.bereikt);
    for (int n = 0; n < 3; ++n)
        report_line(QString());
    report_heading(report_text(u"tools.sil_report.resultaat", taal));
    report_line(page.resultaat[std::size_t(taal)] + report_text(u"tools.sil_report.volgens", taal));
}

void print_lighting_report_body(const LightingReportPage &page, int taal)
{
    if (taal < 0 || taal > 2)
        return;
    report_line(QString());
    report_heading(report_text(u"tools.lighting_report.titel", taal));
    report_line(QString());
    report_line(page.omschrijving);
    report_line(QString());
    report_line(QString());
    report_heading(report_text(u"tools.lighting_report.ruimte", taal));
    const char16_t *const ruimte[] = {u"print.zuded_route_block.l_length", u"tools.lighting_report.breedte",
                                      u"tools.lighting_report.vloer_plafond", u"tools.lighting_report.werkvlak",
                                      u"tools.lighting_report.plafond_armatuur"};
    for (std::size_t n = 0; n < 5; ++n)
        report_line(lighting_label(ruimte[n], taal, QStringLiteral("[cm]")) + page.ruimte[n]);
    report_line(QString());
    report_heading(report_text(u"tools.lighting_report.licht", taal));
    report_line(lighting_label(u"tools.lighting_report.fabrikaat", taal, QString(), true) + page.armatuur);
    const std::pair<const char16_t *, const char *> licht[] = {{u"tools.lighting_report.lux", "[lux]"},
                                                               {u"tools.lighting_report.lampvermogen", "[W]"},
                                                               {u"tools.lighting_report.lm_per_w", "[Lum/W]"},
                                                               {u"tools.lighting_report.veroudering", ""},
                                                               {u"tools.lighting_report.armatuurrendement", ""}};
    for (std::size_t n = 0; n < 5; ++n)
        report_line(lighting_label(licht[n].first, taal, QString::fromLatin1(licht[n].second)) + page.licht[n]);
    // Very bad wins when a file sets both flags.
    const char16_t *const reflectie = page.slechtereflectie ? u"tools.lighting_report.zeer_slecht"
                                      : page.goedereflectie ? u"tools.lighting_report.goed"
                                                            : u"tools.lighting_report.slecht";
    report_line(lighting_label(u"tools.lighting_report.reflectie", taal, QString(), true) + report_text(reflectie, taal));
    const char16_t *const verdeling[] = {u"tools.lighting_report.direct", u"tools.lighting_report.direct_gelijkmatig",
                                         u"tools.lighting_report.gelijkmatig", u"tools.lighting_report.indirect"};
    const QString spreiding = page.lichtspreiding >= 0 && page.lichtspreiding < 4
                                  ? report_text(verdeling[page.lichtspreiding], taal)
                                  : QString();
    report_line(lighting_label(u"tools.lighting_report.verdeling", taal, QString(), true) + spreiding);
    report_line(QString());
    report_heading(report_text(u"tools.lighting_report.berekend", taal));
    const std::pair<const char16_t *, const char *> resultaat[] = {{u"tools.lighting_report.lichtstroom", "[Lum]"},
                                                                   {u"tools.lighting_report.ruimte_index", ""},
                                                                   {u"tools.lighting_report.vertrekrendement", ""},
                                                                   {u"tools.lighting_report.aantal", ""}};
    for (std::size_t n = 0; n < 4; ++n)
        report_line(lighting_label(resultaat[n].first, taal, QString::fromLatin1(resultaat[n].second)) + page.resultaat[n]);
}

} // namespace velmo::tools
