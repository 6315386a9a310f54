#pragma once
// The printed SIL and lighting estimates: line by line onto the report printer that is open,
// in the print language, with the texts the window shows (the reports never calculate).
#include <QString>

#include <array>

namespace velmo::tools {

struct SilReportPage {
    // The four risk-graph groups: caption and chosen item (" -" without a choice).
    std::array<QString, 4> parameter_caption;
    std::array<QString, 4> parameter_item;
    QString nodig;  // the required-SIL label
    std::array<QString, 8> component, sff, parallel, parallel_sff;
    QString bereikt;  // the achieved-SIL label
    std::array<QString, 3> resultaat;  // the verdict in Dutch, English and German
};
// The body of the SIL report in print language `taal`.
void print_sil_report_body(const SilReportPage &page, int taal);

struct LightingReportPage {
    QString omschrijving;  // the print-job dialog's description
    std::array<QString, 5> ruimte;  // length, width, floor to ceiling, working plane, ceiling to luminaire
    QString armatuur;
    std::array<QString, 5> licht;  // illuminance, lamp power, efficacy, ageing, luminaire efficiency
    bool goedereflectie = false;
    bool slechtereflectie = false;
    int lichtspreiding = 0;  // the chosen item
    std::array<QString, 4> resultaat;  // flux, room index, room efficiency, number of luminaires
};
// The body of the lighting report in print language `taal`.
void print_lighting_report_body(const LightingReportPage &page, int taal);

} // namespace velmo::tools
