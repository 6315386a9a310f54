// The DC trunk window's Print: one check calculation, the print-job dialog, the two warnings, then
// one PDF with the contents page (when sub-trunks are linked), the report of the DC trunk shown,
// each linked sub-trunk on a new page, calculated from the feed at its branch, note pad 1 and the
// footer. The interface language, the buttons and the rows are as before afterwards.
#include "trunk/ui/velmou2_form.h"

#include "engineering/report_header.h"
#include "model/data_model.h"
#include "model/supply_choice.h"
#include "model/ui/record_binding.h"
#include "services/catalogue.h"
#include "services/language.h"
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

// The document: each part is the DC report of its trunk; a sub-trunk is calculated on the feed
// copied in from its branch first, so its part shows results that belong to that feed. The DC
// calculation gives no voltage drop at a branch point: the contents page prints "-" for it, not
// zero.
void dc_pdf_body(int n, const TrunkPrintRijen &rijen)
{
    model::DataModel &m = model::data_model();
    bool sub_gestopt = false;
    print_trunk_document(
        n, std::as_const(m.trunk_DC), m.basis_geg_trunk_DC[n], rijen,
        [n, &sub_gestopt](int s, int N) {
            overnemen_dc_fromtrunk_to_trunk(n, s, N, false);
            zet_dc_substamvelmo_vermogens(s);
            const DcStop stop = bereken_dc_segmenten_en_takken(s);
            sub_gestopt = stop.tak || stop.trunk;
            // As after a Calculate, a sub-trunk that could not be sized keeps none of its results.
            if (sub_gestopt)
                wis_dc_resultaten(s);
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
    model::DataModel &m = model::data_model();
    const int n = dc_stamvelmo_volgnr();
    TrunkPrintVenster venster;
    venster.knoppen = [this](bool aan) {
        for (QWidget *knop : {static_cast<QWidget *>(ui_->B_Calculate), static_cast<QWidget *>(ui_->B_print),
                              static_cast<QWidget *>(ui_->BB_Close)})
            knop->setEnabled(aan);
        if (aan)
            ui_->B_Calculate->setFocus();
    };
    venster.status = [this](QStringView key) { zet_status(1, services::interface_text(key)); };
    venster.schema_tonen = [this](bool zichtbaar) {
        ui_->P_voedingsinfo->setVisible(zichtbaar);
        ui_->ScrollBox1->setVisible(zichtbaar);
    };
    // The check runs as Calculate does; its steps switch the buttons on again.
    venster.controle = [this, &venster] {
        const DcBerekenUitkomst check = bereken_met_venster();
        venster.knoppen(false);
        return check.uitgevoerd && !check.gestopt;
    };
    venster.opdracht = [&m, n] {
        return trunk_print_request(m.basis_geg_trunk_DC[n].tag_nr, m.basis_geg_branch_DC[n].kast_naam, dc_trunk_rapport);
    };
    venster.rapport_soort = dc_trunk_rapport;
    venster.vensterkoppen = velmou2_shell().vensterkoppen_vernieuwen;
    venster.rijen = [&m, n] { return trunk_print_rijen(std::as_const(m.trunk_DC)[n]); };
    venster.waarschuwingen = [&m, n](const TrunkPrintRijen &rijen) {
        trunk_print_waarschuwingen(rijen, m.zlk_trunk_DC[n].dumax, m.zlk_branch_DC[n].dumax,
                                   model::supply_kind(m.basis_geg_trunk_DC[n]));
    };
    venster.document = [n](const TrunkPrintRijen &rijen, bool) { dc_pdf_body(n, rijen); };
    venster.na_afloop = [this, n](bool subs) {
        dc_stamvelmo_volgnr() = n;
        if (subs)
            zet_stamvelmo_controls();
    };
    venster.branchomschr = &dc_print_branchomschr;
    print_trunk_venster(venster);
}

} // namespace velmo::trunk
