#include "list/ui/velmou53_print.h"

#include "list/report/list_report.h"
#include "list/run/list_zuded_run.h"
#include "list/ui/Velmou53_form.h"
#include "list/ui/velmou53_buttons_off.h"
#include "print/ui/Velmoprinterinfo_al_form.h"
#include "print/ui/report_print.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/report_printer.h"
#include "files/calculate_run.h"

#include "ui_Velmou53_form.h"

#include <QAction>

namespace velmo::list {

namespace {

print::PrintJobRequest rapport_verzoek(int modus)
{
    print::PrintJobRequest request;
    request.module_nr = 5;
    for (int l = 0; l < 3; ++l)
        request.titles[std::size_t(l)] = services::catalogue_text(u"list.rapport.dialoog_titel", l, {rapport_woord(modus, l)});
    request.toon_kosten = false;
    request.toon_omschrijvingen = false;
    request.toon_omschrijving = false;
    request.rapport_soort = modus;
    // The report prints in the interface language: no language is offered.
    request.talen = {false, false, false, false, false, false};
    return request;
}

}  // namespace

QString Afdrukken_velmolijst(TVelmou53_form &form, bool uitgebreid)
{
    const Velmou53KnoppenUit uit(form);
    const int taal = services::taal;
    services::taal_van_de_printer = taal;
    print::ReportPdf pdf;
    if (print::Velmoprinterinfo_al_form().open(rapport_verzoek(form.modus()))) {
        services::taal = taal;
        services::taal_van_de_printer = taal;
        const ListZudedRun &run = list_zuded_run();
        VelmolijstRapport rapport{.uitgebreid = uitgebreid,
                                  .modus = form.modus(),
                                  .resultaat = form.resultaat_regels(),
                                  .r_voeding_stepup_ups_min = run.R_voeding_stepup_UPS_min,
                                  .x_voeding_stepup_ups_min = run.X_voeding_stepup_UPS_min};
        pdf = print::write_report_pdf(form.modus(), [&rapport] {
            if (services::ReportPrinter *printer = services::report_printer())
                printer->set_font(printer->font_name(), 9);
            bool stop = false;
            afdrukken_velmolijst_rapport(rapport, ListCells(), stop);
        });
    }
    services::taal = taal;
    return print::finish_report_pdf(pdf);
}

void verbind_afdrukken_u53(TVelmou53_form &form)
{
    for (const auto &[item, uitgebreid] : {std::pair{form.PMNU_velmolijstprinten_uitgebreid(), true},
                                           std::pair{form.PMNU_velmolijstprinten_beperkt(), false}})
        QObject::connect(item, &QAction::triggered, &form, [&form, uitgebreid = uitgebreid] {
            // A run going on rewrites the result, and the dialog switches the language it reads.
            if (!files::project_wacht_op_berekening())
                Afdrukken_velmolijst(form, uitgebreid);
        });
}

}  // namespace velmo::list
