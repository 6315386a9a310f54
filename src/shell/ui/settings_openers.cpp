#include "shell/ui/settings_openers.h"

#include "services/boodschap.h"
#include "services/catalogue.h"
#include "shell/ui/Instellingen_algemeen_al_form.h"
#include "shell/ui/Instellingen_berekening_al_form.h"

namespace velmo::shell {

void meld_nog_niet_beschikbaar()
{
    services::toon_bericht(u"services.not_yet_available");
}

bool open_general_settings() { return do_mnu_instellingen_algemeen(); }

void open_calculation_settings() { do_mnu_instellingen_berekening(); }

} // namespace velmo::shell
