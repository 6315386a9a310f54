#include "shell/ui/language_switch.h"

#include "files/calculate_run.h"
#include "list/ui/velmou5_tools.h"
#include "model/project_globals.h"
#include "platform/ui/busy_cursor.h"
#include "services/language.h"
#include "services/program_state.h"
#include "shell/ui/velmomnu_form.h"
#include "sizing/questions_standard.h"
#include "texts/ui/screen_texts.h"
#include "tools/ui/Edit_rekenmachine_al_form.h"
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

void texts_renewed_after_language_run()
{
    zuded::velmou1_texts_renewed();
    zuded::velmou12_texts_renewed();
    list::gereedschap_teksten_vernieuwd_u5();
    tools::rekenmachine_toestand_vernieuwd();
    if (auto *main = qobject_cast<Tvelmomnu_form *>(platform::Form::find_form(QStringLiteral("velmomnu_form"))))
        main->toon_module_bijschriften();
}

} // namespace velmo::shell
