#include "sizing/route_text.h"

#include "model/lijst2.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/settings_access.h"

namespace velmo::sizing {

void routestring(int route, const model::lijst2 &route1, QString &text)
{
    const int lang = services::taal;
    if (lang < 0 || lang > 2)
        return;
    if (route == 1)
        text = route1.dubbele_legwijze ? services::catalogue_text(u"sizing.caption.first_route", lang) : QString();
    else if (route == 2)
        text = services::catalogue_text(u"sizing.caption.second_route", lang);
}

bool check_tips_tonen_8_keer(int &counter)
{
    // Only an explicit "0" switches tips on; a missing or other value keeps them off.
    if (services::read_from_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("getoond_tips"))
        != QStringLiteral("0"))
        counter = 9;
    if (counter < 8)
        ++counter;
    return counter == 8;
}

} // namespace velmo::sizing
