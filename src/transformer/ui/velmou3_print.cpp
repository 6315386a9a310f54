// The transformer window's Print: the station report as a PDF.
#include "transformer/ui/velmou3_form.h"

#include "engineering/supply_topology.h"
#include "model/notice_flags.h"
#include "model/ui/record_binding.h"
#include "platform/message_run.h"
#include "platform/ui/busy_cursor.h"
#include "print/ui/Velmoprinterinfo_al_form.h"
#include "print/ui/report_print.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/startup_state.h"
#include "services/taskbar_progress.h"
#include "transformer/bereken_transformator.h"
#include "transformer/station_report.h"

#include "ui_velmou3_form.h"

namespace velmo::transformer {

namespace {

print::PrintJobRequest station_print_request()
{
    print::PrintJobRequest request;
    request.module_nr = 3;
    request.titles = {QStringLiteral("Afdruk instellingen: Transformator"),
                      QStringLiteral("Printing adjustments: Transformer"),
                      QStringLiteral("Drückereinrichtung: Transformator"),
                      QStringLiteral("Paramètres d'impression : Transformateur"),
                      QStringLiteral("Configuración de la impresión: Transformador"),
                      QStringLiteral("Настройки печати: Трансформатор")};
    request.toon_toelichting1 = true;
    request.toon_toelichting2 = true;
    request.toon_kosten = false;
    request.toon_omschrijvingen = false;
    request.toon_omschrijving = true;
    request.toon_projektgegevens = true;
    request.toon_filenaam_knop = true;
    request.toon_pdf_openen = true;
    request.rapport_soort = 3;
    return request;
}

// The station as the window shows it, for the print's checks; false when it stopped.
bool station_calculated() { return bereken_transformator(0, 0, QString(), true, 3, true); }

} // namespace

void Tvelmou3_form::B_printClick()
{
    if (!binder_->finish_pending())
        return;
    // Both station runs of the print, its report and the window's refresh show each message once.
    const platform::MessageRun message_run;
    const platform::BusyCursor busy;
    services::icontaskbar_init(0, 1, 0);
    const int interface_language = services::taal;
    ui_->B_print->setEnabled(false);
    model::zet_getoond(model::NoticeFlag::getoond_trafomoduleverbonden_maartrafoteklein_u11, 0);
    bool failed = false;
    print::ReportPdf pdf;
    if (!engineering::er_is_een_trafo_u3() && engineering::aanwezige_generatoren().empty()) {
        services::toon_bericht(QStringLiteral("transformer.velmou3_print.nothing"));
    } else {
        services::escape_vqm = 0;
        if (!station_calculated() || services::escape_vqm > 0) {
            services::toon_bericht(QStringLiteral("print.report.stopped_by_calculation"));
        } else if (print::Velmoprinterinfo_al_form().open(station_print_request())) {
            StationPrintJob job;
            job.with_calculation_info = print::Velmoprinterinfo_al_form().include_costs();
            job.run = [&pdf](const std::function<void()> &report) {
                pdf = print::write_report_pdf(3, report);
                return pdf.written;
            };
            const PrintTrafo printing(job);
            failed = !station_calculated();
        }
    }
    services::taal = interface_language;
    print::finish_report_pdf(pdf);
    B_calculateClick();
    ui_->B_print->setEnabled(true);
    ui_->B_calculate->setFocus();
    services::icontaskbar_gereed_endaarna_pauzestand(true, failed);
}

} // namespace velmo::transformer
