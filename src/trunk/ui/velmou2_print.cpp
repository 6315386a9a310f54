// The DC trunk window's Print: one check calculation, the print-job dialog, the two warnings, then
// one PDF with the contents page (when sub-trunks are linked), the report of the DC trunk shown,
// each linked sub-trunk on a new page, calculated from the feed at its branch, note pad 1 and the
// footer. The interface language, the buttons and the rows are as before afterwards.
#include "trunk/ui/velmou2_form.h"

#include "engineering/report_header.h"
#include "model/data_model.h"
#include "model/ui/record_binding.h"
#include "platform/message_run.h"
#include "platform/ui/busy_cursor.h"
#include "print/ui/report_print.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/startup_state.h"
#include "services/taskbar_progress.h"
#include "trunk/dc_trunk.h"
#include "trunk/trunk_print.h"
#include "trunk/trunk_print_run.h"
#include "trunk/trunk_report_lines.h"
#include "trunk/ui/trunk_print_job.h"

#include "ui_velmou2_form.h"

#include <QScrollArea>

namespace velmo::trunk {

namespace {

// Whether the branches' descriptions are printed; decided by every print from the rows, and
// the next print-job dialog starts from it.
bool dc_print_branchomschr = false;

void enable_bereken_knoppen_u2(Ui::velmou2_form &ui, bool aan)
{
    for (QWidget *knop : {static_cast<QWidget *>(ui.B_Calculate), static_cast<QWidget *>(ui.B_print),
                          static_cast<QWidget *>(ui.BB_Close)})
        knop->setEnabled(aan);
}

// The document: each part is the DC report of its trunk; a sub-trunk is calculated on the feed
// copied in from its branch first, so its part shows results that belong to that feed. The DC
// calculation gives no short-circuit current or voltage drop at a branch point: the contents
// page prints "-" for them, not zeros.
void dc_pdf_body(int n, const TrunkPrintRijen &rijen)
{
    model::DataModel &m = model::data_model();
    bool sub_gestopt = false;
    print_trunk_document(
        n, std::as_const(m.trunk_DC), m.basis_geg_trunk_DC[n], rijen,
        [n, &sub_gestopt](int s, int) {
            overnemen_dc_fromtrunk_to_trunk(n, s, false);
            zet_dc_substamvelmo_vermogens(s);
            const DcStop stop = bereken_dc_segmenten_en_takken(s);
            sub_gestopt = stop.tak || stop.trunk;
        },
        [n, &sub_gestopt, &rijen](int v, const QString &titel) {
            dc_stamvelmo_volgnr() = v;
            if (v != n && sub_gestopt) {
                // A sub-trunk that could not be sized still has the page its contents line names.
                engineering::print_header_velmoberekening(1, true, 14, titel);
                kopje_subvelmo_nr_of_omschrijving(v, std::as_const(model::data_model().trunk_DC)[v].sub_omschr[0]);
                rapport::regel(rapport::tekst(u"trunk.print.sub_gestopt"));
            } else {
                print_dc_stamvelmo_rapport(v, titel, rijen.branchomschr);
            }
            dc_stamvelmo_volgnr() = n;
        },
        false);
}

} // namespace

void Tvelmou2_form::B_printClick()
{
    if (!binder_->finish_pending())
        return;
    const platform::MessageRun message_run;
    const platform::BusyCursor busy;
    services::icontaskbar_init(0, 1, 0);
    const int interface_taal = services::taal;
    enable_bereken_knoppen_u2(*ui_, false);
    zet_status(1, services::interface_text(u"trunk.print.afdrukken"));
    model::DataModel &m = model::data_model();
    const int n = dc_stamvelmo_volgnr();
    TrunkPrintRijen rijen;
    print::ReportPdf pdf;
    services::escape_vqm = 0;
    const DcBerekenUitkomst check = bereken_met_venster();
    enable_bereken_knoppen_u2(*ui_, false);
    // A check that did not run or stopped leaves no results to print.
    if (!check.uitgevoerd || check.gestopt || services::escape_vqm > 0) {
        services::toon_bericht(u"transformer.velmou3_graph.2");
    } else {
        m.printinfo.print_omschrijvingen = dc_print_branchomschr;
        print::TVelmoprinterinfo_al_form &dialoog = print::Velmoprinterinfo_al_form();
        if (dialoog.open(trunk_print_request(m.basis_geg_trunk_DC[n].tag_nr, m.basis_geg_branch_DC[n].kast_naam))) {
            if (const auto &vernieuwen = velmou2_shell().vensterkoppen_vernieuwen)
                vernieuwen();
            rijen = trunk_print_rijen(std::as_const(m.trunk_DC)[n]);
            dc_print_branchomschr = rijen.branchomschr;
            trunk_print_waarschuwingen(rijen, m.zlk_trunk_DC[n].dumax, m.zlk_branch_DC[n].dumax,
                                       m.basis_geg_trunk_DC[n].keuze_kortsluitvermogen_voeding);
            ui_->P_voedingsinfo->hide();
            ui_->ScrollBox1->hide();
            pdf = print::write_report_pdf(4, [n, rijen] { dc_pdf_body(n, rijen); });
            dc_stamvelmo_volgnr() = n;
        }
    }
    services::taal = interface_taal;
    print::finish_report_pdf(pdf);
    if (rijen.subs)
        zet_stamvelmo_controls();
    ui_->P_voedingsinfo->show();
    ui_->ScrollBox1->show();
    enable_bereken_knoppen_u2(*ui_, true);
    ui_->B_Calculate->setFocus();
    zet_status(1, services::interface_text(u"trunk.print.gereed"));
    services::icontaskbar_gereed_endaarna_pauzestand(true, !pdf.failure.isEmpty());
}

} // namespace velmo::trunk
