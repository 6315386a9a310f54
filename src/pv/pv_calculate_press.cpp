#include "pv/pv_calculate_press.h"

#include "engineering/shared_settings.h"
#include "files/calculate_run.h"
#include "model/project_globals.h"
#include "platform/message_run.h"
#include "platform/user_interaction.h"
#include "pv/bereken_pvarray.h"

namespace velmo::pv {

PvBerekenUitkomst bereken_knop_pvarray(const PvBerekenStappen &stappen)
{
    PvBerekenUitkomst uitkomst;
    const files::CalculateRun run;
    if (!run.claimed())
        return uitkomst;
    uitkomst.uitgevoerd = true;
    const platform::MessageRun berichten;
    platform::UserInteraction &ui = platform::interaction();
    ui.set_busy(true);
    if (stappen.knoppen)
        stappen.knoppen(false);
    run.begin();
    engineering::zet_huidigeberekeningstype_actief(pv_module);
    if (stappen.verversen)
        stappen.verversen();
    zet_afgeleide_toestand();
    uitkomst.gelukt = bereken_pvarray(pv_module, 0);
    run.finish(!uitkomst.gelukt);
    model::project_globals().laatste_form_dat_aktief_was = pv_module;
    if (stappen.knoppen)
        stappen.knoppen(true);
    ui.set_busy(false);
    return uitkomst;
}

} // namespace velmo::pv
