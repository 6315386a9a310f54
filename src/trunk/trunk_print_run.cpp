#include "trunk/trunk_print_run.h"

#include "print/text_printer.h"

#include "engineering/report_header.h"
#include "model/supply_choice.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/note_pads.h"
#include "services/report_printer.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "trunk/sub_trunk.h"
#include "trunk/trunk_report_lines.h"

namespace velmo::trunk {

template <typename Trunk>
TrunkPrintRijen trunk_print_rijen(const Trunk &T)
{
    TrunkPrintRijen rijen;
    for (int N = 1; N <= 55 && !rijen.branchomschr; ++N)
        rijen.branchomschr = T.main_lengte[N] > 0.01 && T.sub_omschr[N].size() > 1;
    for (int N = 1; N <= T.aantal_aftakkingen && N <= 55; ++N) {
        rijen.subs = rijen.subs || gekoppelde_substamvelmo(T, N) > 0;
        rijen.lengte = rijen.lengte || T.sub_lengte[N] >= 0.0001;
    }
    return rijen;
}

void trunk_print_waarschuwingen(const TrunkPrintRijen &rijen, double dumax_trunk, double dumax_branch,
                                model::SupplyKind voeding)
{
    const double d = dumax_trunk + dumax_branch;
    if ((rijen.lengte && d > 5.001) || (rijen.subs && 2 * d > 5.001))
        services::toon_bericht(u"trunk.print.du_waarschuwing");
    if (!model::given_in_kA_or_by_station(voeding))
        services::toon_bericht(u"trunk.print.geen_kortsluitvermogen");
}

template <typename Trunk>
print::ReportContents trunk_inhoud(const Trunk &T, const model::lijst1 &B, const model::RowArray<Trunk> &trunks,
                                   bool branchomschr, bool voedingswaarden)
{
    const auto waarde = [voedingswaarden](double value) {
        return voedingswaarden ? services::double_to_label(value, false, false, 0, 0) : QStringLiteral("-");
    };
    // The branch point's currents wherever the calculation gave them, the DC trunk's too: the
    // largest rounded up, the smallest at the nearest figure.
    const auto ka_max = [](double ampere) { return services::double_to_label_naar_boven(ampere / 1000, false, 0, 0); };
    const auto ka = [](double ampere) { return services::double_to_label(ampere / 1000, false, false, 0, 0); };
    using rapport::tekst;
    print::ReportContents c;
    c.report_kind = 14;
    c.header_text = std::as_const(model::data_model()).printinfo.omschrijving;
    c.title = tekst(u"trunk.inhoud.titel");
    c.main_lines = {tekst(u"trunk.inhoud.hoofd1") + T.sub_omschr[0], tekst(u"trunk.inhoud.hoofd2"),
                    tekst(u"trunk.inhoud.hoofd3"), tekst(u"trunk.inhoud.hoofd4")};
    for (int N = 1; N <= T.aantal_aftakkingen && N <= 55; ++N) {
        const int s = gekoppelde_substamvelmo(T, N);
        if (s == 0)
            continue;
        QString F = QStringLiteral(",  (");
        if (model::given_in_kA(B))
            F += tekst(u"trunk.inhoud.voeding") +
                 (T.sub_Ik_voedingspunt[N] > 0
                      ? QStringLiteral(" Ik max/min = ") + ka_max(T.sub_Ik_voedingspunt[N]) + QLatin1Char('/') + ka(T.sub_Ik_min_voedingspunt[N])
                      : QStringLiteral(" Ik = -")) +
                 QStringLiteral(" kA, ");
        const QString D = waarde(T.sub_dU_voedingspunt[N]);
        const QString &omschr = trunks[s].sub_omschr[0];
        print::ContentsPart part;
        if (omschr.size() > 1 && branchomschr)
            part.line = tekst(u"trunk.inhoud.sub_omschr") + QLatin1Char(' ') + services::stringRechtsAfbreken(omschr, 20);
        else
            part.line = tekst(u"trunk.inhoud.sub_nr") + QString::number(s);
        part.line += F + QStringLiteral("dU = ") + D + QStringLiteral(" %)");
        part.items = {tekst(u"trunk.inhoud.sub1"), tekst(u"trunk.inhoud.sub2"), tekst(u"trunk.inhoud.sub3"),
                      tekst(u"trunk.inhoud.sub4")};
        c.parts.push_back(part);
    }
    if (!model::given_in_kA_or_by_station(B))
        c.note = tekst(u"trunk.inhoud.noot").split(QLatin1Char('\n'));
    return c;
}

QString trunk_hoofd_titel(bool subs)
{
    return subs ? rapport::tekst(u"trunk.print.kop_hoofd") : std::as_const(model::data_model()).printinfo.omschrijving;
}

QString trunk_sub_titel(int s, const QString &omschrijving, bool branchomschr)
{
    QString kop = rapport::tekst(u"trunk.print.kop_sub") + QString::number(s);
    if (branchomschr)
        kop += QStringLiteral("  (") + omschrijving + QLatin1Char(')');
    return kop;
}

template <typename Trunk>
void print_trunk_document(int n, const model::RowArray<Trunk> &trunks, const model::lijst1 &B, const TrunkPrintRijen &rijen,
                          const std::function<void(int s, int N)> &voeding,
                          const std::function<void(int v, const QString &titel)> &deel, bool voedingswaarden)
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    const Trunk &T = trunks[n];
    if (rijen.subs)
        print::print_report_contents(trunk_inhoud(T, B, trunks, rijen.branchomschr, voedingswaarden));
    deel(n, trunk_hoofd_titel(rijen.subs));
    if (rijen.subs) {
        for (int N = 1; N <= T.aantal_aftakkingen && N <= 55; ++N) {
            const int s = gekoppelde_substamvelmo(T, N);
            if (s == 0)
                continue;
            // Each sub-trunk on a page of its own: a new one unless the page just began.
            if (const print::TextPrinter *pagina = print::current_text_printer(); !pagina || !pagina->nieuwe_pagina_zojuist_gemaakt())
                printer->nieuwe_pagina_printer(0, true);
            voeding(s, N);
            deel(s, trunk_sub_titel(s, trunks[s].sub_omschr[0], rijen.branchomschr));
        }
    }
    if (std::as_const(model::data_model()).printinfo.print_toelichting1)
        services::print_toelichting1(1, 3, true);
    engineering::print_footer_velmoberekening(1, true, 0, true);
}

template TrunkPrintRijen trunk_print_rijen(const model::lijst41 &);
template TrunkPrintRijen trunk_print_rijen(const model::lijst21 &);
template print::ReportContents trunk_inhoud(const model::lijst41 &, const model::lijst1 &, const model::RowArray<model::lijst41> &, bool, bool);
template print::ReportContents trunk_inhoud(const model::lijst21 &, const model::lijst1 &, const model::RowArray<model::lijst21> &, bool, bool);
template void print_trunk_document(int, const model::RowArray<model::lijst41> &, const model::lijst1 &, const TrunkPrintRijen &,
                                   const std::function<void(int, int)> &, const std::function<void(int, const QString &)> &, bool);
template void print_trunk_document(int, const model::RowArray<model::lijst21> &, const model::lijst1 &, const TrunkPrintRijen &,
                                   const std::function<void(int, int)> &, const std::function<void(int, const QString &)> &, bool);

} // namespace velmo::trunk
