#include "shell/ui/grey_panels.h"

#include "engineering/rating_series.h"
#include "files/calculate_run.h"
#include "list/ui/velmou5_panel_colours.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/ui/form.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "zuded/ui/VelmoColorconvention_form.h"
#include "zuded/ui/velmou1_form.h"

namespace velmo::shell {

void zet_panelen_tochgrijs()
{
    // A list run's questions take their colours from the option on the worker.
    if (files::project_wacht_op_berekening())
        return;
    model::ProgramState &g = model::program_state();
    const int grey = g.advanced_version_tochgrijs == 1 ? 0 : 1;
    engineering::advanced_version_advancedmode_naar_registry_en_instellen(g.advanced_version_advancedmode, grey);
    if (auto *zuded_window = qobject_cast<zuded::Tvelmou1_form *>(platform::Form::find_form(QStringLiteral("velmou1_form"))))
        zuded_window->set_kleuren_vande_panelen_u1();
    list::set_kleuren_vande_panelen_u5();
    if (grey == 0)
        return;
    using model::NoticeFlag;
    model::toon_melding(NoticeFlag::getoond_keuze_grijs1, services::catalogue_message(u"shell.grey.windows_11_colours_remain"));
    // The colours meant something: the user may look at what they stood for, and is asked again.
    while (model::mag_tonen(NoticeFlag::getoond_keuze_grijs2)) {
        const int answer = services::boodschap(services::catalogue_message(u"shell.grey.without_colours"));
        if (answer == platform::ResultSecond) {
            engineering::advanced_version_advancedmode_naar_registry_en_instellen(g.advanced_version_advancedmode,
                                                                                  g.advanced_version_tochgrijs);
            model::niet_meer_tonen(NoticeFlag::getoond_keuze_grijs2);
        } else if (answer == platform::ResultThird) {
            zuded::do_VelmoColorconvention();
            continue;
        }
        break;
    }
}

} // namespace velmo::shell
