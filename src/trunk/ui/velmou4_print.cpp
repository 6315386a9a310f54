// The trunk window's Print: one check calculation, the print-job dialog, the two warnings, then
// one PDF with the contents page (when sub-trunks are coupled), the report of the trunk shown,
// each coupled sub-trunk on a new page from the feed at its branch, note pad 1 and the footer;
// afterwards the trunk is calculated again in the interface language.
#include "trunk/ui/velmou4_form.h"
#include "trunk/ui/velmou4_intern.h"

#include "engineering/report_header.h"
#include "model/data_model.h"
#include "model/ui/record_binding.h"
#include "platform/message_run.h"
#include "platform/ui/busy_cursor.h"
#include "print/report_contents.h"
#include "print/ui/Velmoprinterinfo_al_form.h"
#include "print/ui/report_print.h"
#include "services/boodschap.h"
#include "services/note_pads.h"
#include "services/number_text.h"
#include "services/report_printer.h"
#include "services/startup_state.h"
#include "services/string_helpers.h"
#include "services/taskbar_progress.h"
#include "trunk/bereken_stamvelmo.h"
#include "trunk/sub_trunk.h"
#include "trunk/trunk_print.h"
#include "trunk/trunk_report_lines.h"

#include "ui_velmou4_form.h"

#include <QScrollArea>

namespace velmo::trunk {

namespace {

// Whether the branches' descriptions are printed; decided by every print from the rows.
bool print_trunk_branchomschr_printen = false;

print::PrintJobRequest trunk_print_request(model::DataModel &m, int n)
{
    print::PrintJobRequest request;
    request.module_nr = 4;
    request.tagnaam = &m.basis_geg_trunk[n].tag_nr;
    request.kastnaam = &m.basis_geg_branch[n].kast_naam;
    for (int l = 0; l < 6; ++l)
        request.titles[std::size_t(l)] = services::catalogue_text(u"trunk.print.dialoog_titel", l);
    request.toon_kosten = true;
    request.toon_omschrijvingen = true;
    request.rapport_soort = 4;
    request.talen = {true, true, true, false, false, false};
    return request;
}

void print_pass(const QString &pass, const QString &kop, bool &stop)
{
    bereken_stamvelmo(pass, true, kop, false, true, false, stop);
}

// The contents page: the main trunk and each coupled sub-trunk with its feed.
print::ReportContents inhoud(const model::lijst41 &T, const model::lijst1 &B)
{
    using rapport::tekst;
    const model::DataModel &m = model::data_model();
    print::ReportContents c;
    c.report_kind = 14;
    c.header_text = m.printinfo.omschrijving;
    c.title = tekst(u"trunk.inhoud.titel");
    c.main_lines = {tekst(u"trunk.inhoud.hoofd1") + T.sub_omschr[0], tekst(u"trunk.inhoud.hoofd2"),
                    tekst(u"trunk.inhoud.hoofd3"), tekst(u"trunk.inhoud.hoofd4")};
    for (int N = 1; N <= T.aantal_aftakkingen && N <= 55; ++N) {
        const int s = gekoppelde_substamvelmo(T, N);
        if (s == 0)
            continue;
        QString F = QStringLiteral(",  (");
        if (B.keuze_kortsluitvermogen_voeding == 1)
            F += tekst(u"trunk.inhoud.voeding") + QStringLiteral(" Ik = ") +
                services::double_to_label(T.sub_Ik_voedingspunt[N] / 1000, false, false, 0, 0) + QStringLiteral(" kA, ");
        const QString D = services::double_to_label(T.sub_dU_voedingspunt[N], false, false, 0, 0);
        const QString &omschr = m.trunk[s].sub_omschr[0];
        print::ContentsPart part;
        if (omschr.size() > 1 && print_trunk_branchomschr_printen)
            part.line = tekst(u"trunk.inhoud.sub_omschr") + QLatin1Char(' ') + services::stringRechtsAfbreken(omschr, 20);
        else
            part.line = tekst(u"trunk.inhoud.sub_nr") + QString::number(s);
        part.line += F + QStringLiteral("dU = ") + D + QStringLiteral(" %)");
        part.items = {tekst(u"trunk.inhoud.sub1"), tekst(u"trunk.inhoud.sub2"), tekst(u"trunk.inhoud.sub3"),
                      tekst(u"trunk.inhoud.sub4")};
        c.parts.push_back(part);
    }
    if (B.keuze_kortsluitvermogen_voeding != 1 && B.keuze_kortsluitvermogen_voeding != 2)
        c.note = tekst(u"trunk.inhoud.noot").split(QLatin1Char('\n'));
    return c;
}

// The body of the PDF: contents, the trunk shown, its coupled sub-trunks, note pad 1, footer.
void trunk_pdf_body(int n, bool subs)
{
    model::DataModel &m = model::data_model();
    const model::lijst41 &T = std::as_const(m).trunk[n];
    if (subs)
        print::print_report_contents(inhoud(T, m.basis_geg_trunk[n]));
    bool stop = false;
    print_pass(QStringLiteral("2/4"), subs ? rapport::tekst(u"trunk.print.kop_hoofd") : m.printinfo.omschrijving, stop);
    if (subs) {
        for (int N = 1; N <= T.aantal_aftakkingen && N <= 55; ++N) {
            const int s = gekoppelde_substamvelmo(T, N);
            if (s == 0)
                continue;
            services::report_printer()->nieuwe_pagina_printer(0, true);
            overnemen_fromtrunk_to_trunk(n, s, N, false);
            m.stamvelmo_volgnr = s;
            QString kop = rapport::tekst(u"trunk.print.kop_sub") + QString::number(s);
            if (print_trunk_branchomschr_printen)
                kop += QStringLiteral("  (") + std::as_const(m).trunk[s].sub_omschr[0] + QLatin1Char(')');
            print_pass(QStringLiteral("3/4"), kop, stop);
            // A sub-trunk whose calculation stopped still has the page its contents line names.
            if (stop) {
                engineering::print_header_velmoberekening(1, true, 14, kop);
                kopje_subvelmo_nr_of_omschrijving(s);
                rapport::regel(rapport::tekst(u"trunk.print.sub_gestopt"));
            }
            m.stamvelmo_volgnr = n;
        }
    }
    if (m.printinfo.print_toelichting1)
        services::print_toelichting1(1, 3, true);
    engineering::print_footer_velmoberekening(1, true, 0, true);
}

} // namespace

void Tvelmou4_form::B_printClick()
{
    if (!binder_->finish_pending())
        return;
    const platform::MessageRun message_run;
    const platform::BusyCursor busy;
    services::icontaskbar_init(0, 1, 0);
    const int interface_taal = services::taal;
    enable_bereken_knoppen_u4(*this, false);
    zet_status(1, velmou4_tekst(u"trunk.print.afdrukken"));
    model::DataModel &m = model::data_model();
    const int n = m.stamvelmo_volgnr;
    bool subs = false;
    print::ReportPdf pdf;
    services::escape_vqm = 0;
    bool stop = false;
    print_pass(QStringLiteral("1/4"), QString(), stop);
    // A check that stopped leaves incomplete results: nothing is printed on them.
    if (stop || services::escape_vqm > 0) {
        services::toon_bericht(u"transformer.velmou3_graph.2");
    } else {
        m.printinfo.print_omschrijvingen = print_trunk_branchomschr_printen;
        print::TVelmoprinterinfo_al_form &dialoog = print::Velmoprinterinfo_al_form();
        if (dialoog.open(trunk_print_request(m, n))) {
            if (const auto &vernieuwen = velmou4_shell().vensterkoppen_vernieuwen)
                vernieuwen();
            const model::lijst41 &T = std::as_const(m).trunk[n];
            print_trunk_branchomschr_printen = false;
            for (int N = 1; N <= 55 && !print_trunk_branchomschr_printen; ++N)
                print_trunk_branchomschr_printen = T.main_lengte[N] > 0.01 && T.sub_omschr[N].size() > 1;
            bool lengte = false;
            for (int N = 1; N <= T.aantal_aftakkingen && N <= 55; ++N) {
                subs = subs || gekoppelde_substamvelmo(T, N) > 0;
                lengte = lengte || T.sub_lengte[N] >= 0.0001;
            }
            const double S = m.zlk_trunk[n].dumax + m.zlk_branch[n].dumax;
            if ((lengte && S > 5.001) || (subs && 2 * S > 5.001))
                services::toon_bericht(u"trunk.print.du_waarschuwing");
            const int keuze = m.basis_geg_trunk[n].keuze_kortsluitvermogen_voeding;
            if (keuze != 1 && keuze != 2)
                services::toon_bericht(u"trunk.print.geen_kortsluitvermogen");
            StamvelmoPrintOpdracht opdracht;
            opdracht.kosten = dialoog.include_costs();
            opdracht.branchomschr = print_trunk_branchomschr_printen;
            ui_->P_voedingsinfo->hide();
            ui_->ScrollBox1->hide();
            const PrintTrunk printing(opdracht);
            pdf = print::write_report_pdf(4, [n, subs] { trunk_pdf_body(n, subs); });
            m.stamvelmo_volgnr = n;
        }
    }
    services::taal = interface_taal;
    print::finish_report_pdf(pdf);
    print_pass(QStringLiteral("1/4"), QString(), stop);
    if (subs)
        zet_stamvelmo_controls();
    bool fout = stop;
    schermbijwerken_metberekendegegevens_u4(fout);
    zet_totalen();
    ui_->P_voedingsinfo->show();
    ui_->ScrollBox1->show();
    enable_bereken_knoppen_u4(*this, true);
    ui_->B_Calculate->setFocus();
    zet_status(1, velmou4_tekst(u"trunk.print.gereed"));
    services::icontaskbar_gereed_endaarna_pauzestand(true, !pdf.failure.isEmpty());
}

} // namespace velmo::trunk
