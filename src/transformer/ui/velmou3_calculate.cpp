// Calculate of the transformer window: the station's run with what every Calculate does around
// it (save offer, backup, taskbar, one run at a time) and the station's own tips.
#include "engineering/message_origin.h"
#include "engineering/supply_topology.h"
#include "files/calculate_run.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "model/ui/record_binding.h"
#include "platform/message_run.h"
#include "platform/ui/busy_cursor.h"
#include "services/catalogue.h"
#include "services/taskbar_progress.h"
#include "sizing/section_side_checks.h"
#include "transformer/bereken_transformator.h"
#include "transformer/ui/velmou3_form.h"
#include "transformer/ui/velmou3_handlers.h"

#include "ui_velmou3_form.h"

namespace velmo::transformer {

namespace {

// The commands that change or use the station wait while it is calculated.
void enable_bereken_knoppen(Ui::velmou3_form &ui, bool enabled)
{
    for (QWidget *button : {static_cast<QWidget *>(ui.B_activeer_hv), static_cast<QWidget *>(ui.B_edit_MS_paramset),
                            static_cast<QWidget *>(ui.B_resultaat_ms), static_cast<QWidget *>(ui.B_activeer_trafo),
                            static_cast<QWidget *>(ui.B_edit_trafo_paramset), static_cast<QWidget *>(ui.B_resultaat_trafo),
                            static_cast<QWidget *>(ui.B_edit_Generator_paramset),
                            static_cast<QWidget *>(ui.B_resultaat_generator), static_cast<QWidget *>(ui.B_calculate),
                            static_cast<QWidget *>(ui.B_print), static_cast<QWidget *>(ui.B_show_graphic),
                            static_cast<QWidget *>(ui.B_print_graphic), static_cast<QWidget *>(ui.B_close)})
        button->setEnabled(enabled);
}

} // namespace

void Tvelmou3_form::B_calculateClick()
{
    // A refused entry leaves nothing to calculate on what was typed.
    if (!binder_->finish_pending())
        return;
    const files::CalculateRun run;
    if (!run.claimed())
        return;
    const platform::MessageRun message_run;
    run.begin();
    bool failed = false, calculated = false;
    {
        const platform::BusyCursor busy;
        enable_bereken_knoppen(*ui_, false);
        zet_hints(false);
        services::icontaskbar_init(0, 1, 10);
        start_hints_gezien_u3();
        model::zet_getoond(model::NoticeFlag::getoond_trafomoduleverbonden_maartrafoteklein_u11, 0);
        station_wordt_actief_bij_berekenen();
        const model::ProjectGlobals &g = model::project_globals();
        const bool transformer = engineering::er_is_een_trafo_u3();
        if (transformer)
            sizing::tonen_beter_beter_twee_trafosparallel_ivmrendement(3);
        zet_trafo_controls_in_form();
        if (g.trafoform_MS_is_actief == 1)
            zet_MS_controls_in_form();
        if (g.trafoform_generator_is_actief == 1)
            zet_generator_controls_in_form();
        if (transformer || g.trafoform_MS_is_actief == 1 || g.trafoform_generator_is_actief == 1) {
            calculated = bereken_transformator(3, 0, QString(), true, 3, true);
            failed = !calculated;
        } else {
            services::toon_bericht(QStringLiteral("transformer.velmou3_calculate.nothing"), {},
                                   engineering::maak_string_vanafmodule(3, 0, QString()));
        }
        enable_bereken_knoppen(*ui_, true);
        zet_alle_controls();
        if (calculated)
            zet_hints(true);
        // The main window's station summary shows this run's results (or that there are none).
        if (const KoppelingGevolgen &g = koppeling_gevolgen(); g.toon_in_hoofdvenster)
            g.toon_in_hoofdvenster();
    }
    run.finish(failed);
}

} // namespace velmo::transformer
