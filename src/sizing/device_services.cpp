#include "sizing/device_services.h"

#include "engineering/engine_message.h"
#include "engineering/message_origin.h"
#include "model/definition_globals.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/veiligheid_range.h"
#include "model/veiligheidtype_lookup.h"
#include "services/language.h"
#include "services/number_text.h"

#include <algorithm>

namespace velmo::sizing {

using engineering::getal_tekst;
using engineering::kind_error;
using engineering::meld;

double tijd_overbelasting_I2_tijd()
{
    return services::land_is_JP() || services::land_is_US() ? 10000.0 : 3600.0;
}

double tijd_overbelasting_I2_tijd(const model::lijst5 &device)
{
    const double t = tijd_overbelasting_I2_tijd();
    if (t < 7200 && model::is_installatieautomaat(device) && device.zekering > 63.0001)
        return 7200;
    return t;
}

double tijd_overbelasting_I2_factor()
{
    return services::land_is_JP() || services::land_is_US() ? 1.25 : 1.45;
}

QString tijd_overbelasting_I2_factor_tekst()
{
    return services::punt_naar_komma(tijd_overbelasting_I2_factor() < 1.3 ? QStringLiteral("1.25") : QStringLiteral("1.45"));
}

double indexth_bev_naar_Ampinstelling(int th_bev, bool exact)
{
    switch (th_bev) {
    case 0:
        meld(kind_error, QString(),
             engineering::bericht_teksten(QStringLiteral("sizing.breaker.thermal_setting_wrong")));
        return 1.0;
    case 1: case 2: case 3: return exact ? 1.0 : 1.05;
    case 4: return 1.1;
    case 5: return 1.2;
    case 6: return 1.3;
    case 7: return 1.4;
    case 8: return 1.5;
    case 9: return 1.7;
    case 10: return 2.0;
    case 11: return 2.5;
    case 12: return 3.0;
    case 13: return 4.0;
    case 14: return 5.0;
    default: return 1.0;
    }
}

double indexth_bev_naar_Ampinstelling(const model::lijst5 &device, bool exact)
{
    return indexth_bev_naar_Ampinstelling(device.th_bev, exact);
}

void integer_ophogen_met_check(int module, int context, const QString &text, int &value, int step, int maximum,
                               bool &raised, bool &stop)
{
    // The origin is composed only for a message; the search word is set as composing it would.
    const engineering::Origin from{module, context, text};
    engineering::zet_zoekwoord_vanafmodule(from);
    const auto origin = [&] { return engineering::vanafmodule_tekst(from); };
    if (value + step > maximum) {
        engineering::zet_voortgang_fout();
        meld(kind_error, origin(),
             engineering::bericht_teksten(QStringLiteral("sizing.device.cannot_be_increased")));
        return;
    }
    value += step;
    if (step > 0)
        raised = true;
    if (value < 0)
        meld(kind_error, origin(),
             engineering::bericht_teksten(QStringLiteral("sizing.program_error.device_negative_index")));
    if (value < 1) {
        value = 1;
        stop = true;
    } else if (value > maximum) {
        value = maximum;
        stop = true;
    }
}

} // namespace velmo::sizing
