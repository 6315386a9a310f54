// The trunk window's Print: one check calculation, the print-job dialog, the two warnings, then
// one PDF with the contents page (when sub-trunks are coupled), the report of the trunk shown,
// each coupled sub-trunk on a new page from the feed at its branch, note pad 1 and the footer;
// afterwards the trunk is calculated again in the interface language.
#include "trunk/ui/velmou4_form.h"
#include "trunk/ui/velmou4_intern.h"

#include "engineering/report_header.h"
#include "model/data_model.h"
#include "model/supply_choice.h"
#include "model/ui/record_binding.h"
#include "services/report_printer.h"
#include "trunk/bereken_stamvelmo.h"
#include "trunk/sub_trunk.h"
#include "trunk/trunk_print.h"
#include "trunk/trunk_print_run.h"
#include "trunk/trunk_report_lines.h"
#include "trunk/ui/trunk_print_job.h"

#include "ui_velmou4_form.h"

#include <QScrollArea>

namespace velmo::trunk {

namespace {

// Whether the branches' descriptions are printed; decided by every print from the rows.
bool print_trunk_branchomschr_printen = false;

void print_pass(const QString &pass, const QString &kop, bool &stop)
{
    bereken_stamvelmo(pass, true, kop, false, true, false, stop);
}

// The body of the PDF: each trunk's part is the calculation's report in print mode.
void trunk_pdf_body(int n, const TrunkPrintRijen &rijen)
{
    model::DataModel &m = model::data_model();
    print_trunk_document(
        n, std::as_const(m).trunk, m.basis_geg_trunk[n], rijen, [n](int s, int N) { overnemen_fromtrunk_to_trunk(n, s, N, false); },
        [n, &m](int v, const QString &kop) {
            bool stop = false;
            m.stamvelmo_volgnr = v;
            print_pass(v == n ? QStringLiteral("2/4") : QStringLiteral("3/4"), kop, stop);
            // A sub-trunk whose calculation stopped still has the page its contents line names.
            if (stop && v != n) {
                engineering::print_header_velmoberekening(1, true, 14, kop);
                kopje_subvelmo_nr_of_omschrijving(v);
                rapport::regel(rapport::tekst(u"trunk.print.sub_gestopt"));
            }
            m.stamvelmo_volgnr = n;
        });
}

} // namespace

void Tvelmou4_form::B_printClick()
{
    if (!binder_->finish_pending())
        return;
    model::DataModel &m = model::data_model();
    const int n = m.stamvelmo_volgnr;
    bool stop = false;
    TrunkPrintVenster venster;
    venster.knoppen = [this](bool aan) {
        enable_bereken_knoppen_u4(*this, aan);
        if (aan)
            ui_->B_Calculate->setFocus();
    };
    venster.status = [this](QStringView key) { zet_status(1, velmou4_tekst(key)); };
    venster.schema_tonen = [this](bool zichtbaar) {
        ui_->P_voedingsinfo->setVisible(zichtbaar);
        ui_->ScrollBox1->setVisible(zichtbaar);
    };
    venster.controle = [&stop] {
        print_pass(QStringLiteral("1/4"), QString(), stop);
        return !stop;
    };
    venster.opdracht = [&m, n] { return trunk_print_request(m.basis_geg_trunk[n].tag_nr, m.basis_geg_branch[n].kast_naam); };
    venster.vensterkoppen = velmou4_shell().vensterkoppen_vernieuwen;
    venster.rijen = [&m, n] { return trunk_print_rijen(std::as_const(m).trunk[n]); };
    venster.waarschuwingen = [&m, n](const TrunkPrintRijen &rijen) {
        trunk_print_waarschuwingen(rijen, m.zlk_trunk[n].dumax, m.zlk_branch[n].dumax,
                                   model::supply_kind(m.basis_geg_trunk[n]));
    };
    venster.document = [n](const TrunkPrintRijen &rijen, bool kosten) {
        StamvelmoPrintOpdracht opdracht;
        opdracht.kosten = kosten;
        opdracht.branchomschr = rijen.branchomschr;
        const PrintTrunk printing(opdracht);
        trunk_pdf_body(n, rijen);
    };
    // The trunk calculated again in the interface language shows its screen results.
    venster.na_afloop = [this, &m, n, &stop](bool subs) {
        m.stamvelmo_volgnr = n;
        print_pass(QStringLiteral("1/4"), QString(), stop);
        // A run that stopped took its results away: the rows' hints follow.
        if (subs || stop)
            zet_stamvelmo_controls();
        toon_uitkomst(stop);
    };
    venster.branchomschr = &print_trunk_branchomschr_printen;
    print_trunk_venster(venster);
}

} // namespace velmo::trunk
