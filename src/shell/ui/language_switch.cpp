#include "shell/ui/language_switch.h"

#include "files/calculate_run.h"
#include "list/ui/Velmou53_form.h"
#include "list/ui/velmou5_form.h"
#include "list/ui/velmou5_supply_diagram.h"
#include "list/ui/velmou5_tools.h"
#include "model/project_globals.h"
#include "platform/ui/busy_cursor.h"
#include "pv/pv_result.h"
#include "pv/ui/velmou8_form.h"
#include "services/language.h"
#include "services/program_state.h"
#include "shell/ui/coupling_diagram.h"
#include "shell/ui/velmomnu_form.h"
#include "sizing/questions_standard.h"
#include "texts/ui/screen_texts.h"
#include "tools/ui/Edit_rekenmachine_al_form.h"
#include "transformer/station_results.h"
#include "transformer/ui/velmou3_form.h"
#include "trunk/trunk_result.h"
#include "trunk/ui/velmou2_form.h"
#include "trunk/ui/velmou4_form.h"
#include "zuded/ui/Velmou12_form.h"
#include "zuded/ui/velmou1_form.h"

namespace velmo::shell {

void zet_taal(int language)
{
    if (language < 0 || language > 2)
        return;
    // The run on its worker writes its texts and numbers in the language it started with.
    if (files::project_wacht_op_berekening()) {
        velmomnu_form().smnu_taal_checked_instellen();
        return;
    }
    const platform::BusyCursor busy;
    services::taal = language;
    services::taal_van_de_printer = language;
    model::project_globals().taal_van_de_file = language;
    texts::Zet_taal(language, -1);
    Tvelmomnu_form &main = velmomnu_form();
    main.smnu_taal_checked_instellen();
    main.header_form_velmomnu(QString(), services::project_title_name());
    sizing::taal_opslaan_inbestand_melden();
}

namespace {

// The station, the trunks, the PV array and the list's result window wrote their result texts
// (criteria, reasons, report lines, figures with their decimal sign) in the language of their
// run, and only a run words them again: after a change of language they are taken away and
// the module counts as not calculated, as the single zuded does. What the user typed and what
// the project file keeps stay; nothing is calculated again.
void resultaten_van_een_andere_taal_vergeten()
{
    const int taal = services::taal;
    if (const int station = transformer::station_resultaten_taal(); station >= 0 && station != taal) {
        transformer::vergeet_station_resultaten();
        // The main window's coupling diagram sums the station's results up.
        Tonen_trafomodule_verbonden_en_extravelmo_in_velmomnu();
        if (auto *form = qobject_cast<transformer::Tvelmou3_form *>(platform::Form::find_form(QStringLiteral("velmou3_form")));
            form && form->isVisible())
            form->zet_alle_controls();
    }
    if (const int trunk = trunk::stamvelmo_resultaten_taal(); trunk >= 0 && trunk != taal) {
        trunk::vergeet_stamvelmo_teksten();
        if (trunk::Tvelmou4_form *form = trunk::velmou4_form_if_made(); form && form->isVisible()) {
            form->resultaten_verouderd();
            form->zet_stamvelmo_controls();
        }
        if (trunk::Tvelmou2_form *form = trunk::velmou2_form_if_made(); form && form->isVisible()) {
            form->clear_results(false, true);
            form->zet_stamvelmo_controls();
        }
    }
    if (const int pv = pv::pv_resultaat().taal; pv >= 0 && pv != taal) {
        pv::vergeet_pv_resultaat();
        if (pv::TVelmou8_form *form = pv::Velmou8_form_if_made(); form && form->isVisible()) {
            form->zet_componenten();
            form->toon_resultaten();
        }
    }
    // The list window's outputs of that run (its status, the supply diagram's values, the single
    // line) wait for a run in the new language, as after an Open.
    if (list::TVelmou53_form *form = list::Velmou53_form_if_made(); form && form->taal_gewijzigd()) {
        list::vergeet_lijstberekening_u5();
        if (list::Tvelmou5_form *window = list::velmou5_form_if_made(); window && window->isVisible())
            list::activeer_voedingsschema_u5(*window);
    }
}

} // namespace

void texts_renewed_after_language_run()
{
    resultaten_van_een_andere_taal_vergeten();
    zuded::velmou1_texts_renewed();
    zuded::velmou12_texts_renewed();
    list::gereedschap_teksten_vernieuwd_u5();
    tools::rekenmachine_toestand_vernieuwd();
    if (auto *main = qobject_cast<Tvelmomnu_form *>(platform::Form::find_form(QStringLiteral("velmomnu_form"))))
        main->toon_module_bijschriften();
}

} // namespace velmo::shell
