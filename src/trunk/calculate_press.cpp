#include "trunk/calculate_press.h"

#include "files/calculate_run.h"
#include "model/project_globals.h"
#include "platform/message_run.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/taskbar_progress.h"
#include "trunk/trunk_status.h"

namespace velmo::trunk {

namespace {

// A trunk window opened from a row of the zuded list keeps that as the last active window.
constexpr int knop_vanuit_lijst = 52;

} // namespace

StamvelmoBerekenUitkomst bereken_knop_verloop(const StamvelmoBerekenStappen &stappen, const BerekenKnopSoort &soort,
                                              const std::function<bool()> &passen,
                                              const std::function<QString()> &samenvatting)
{
    StamvelmoBerekenUitkomst uitkomst;
    const files::CalculateRun run;
    if (!run.claimed())
        return uitkomst;
    uitkomst.uitgevoerd = true;
    const platform::MessageRun berichten;
    run.begin();
    platform::UserInteraction &ui = platform::interaction();
    ui.set_busy(true);
    doe_stap(stappen.bezig, true);
    model::zet_getoond(soort.starthint, 1);
    doe_stap(stappen.starthint_verbergen);
    if (soort.weer_melden)
        model::zet_getoond(*soort.weer_melden, 0);
    zet_status(services::interface_text(u"trunk.status.voorbereiden"));
    doe_stap(stappen.knoppen, false);
    services::icontaskbar_init(0, 1, 0);

    const bool stop = passen();

    doe_stap(stappen.rijen_zetten);
    zet_status(services::interface_text(stop ? u"trunk.status.gestopt" : u"trunk.status.klaar"));
    model::ProjectGlobals &g = model::project_globals();
    if (g.laatste_form_dat_aktief_was != knop_vanuit_lijst)
        g.laatste_form_dat_aktief_was = soort.venster;
    doe_stap(stappen.knoppen, true);
    uitkomst.samenvatting = samenvatting();
    uitkomst.gestopt = stop;
    run.finish(stop);
    doe_stap(stappen.bezig, false);
    ui.set_busy(false);
    return uitkomst;
}

} // namespace velmo::trunk
