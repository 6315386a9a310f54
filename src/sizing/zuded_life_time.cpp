#include "sizing/zuded_life_time.h"

#include "engineering/engine_message.h"
#include "engineering/max_operating_temperature.h"
#include "engineering/message_origin.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/velmotypen.h"

#include <algorithm>
#include <cmath>

namespace velmo::sizing {

int bereken_levensduur(int module, int context, const QString &origin_text, const model::lijst1 &basis,
                       const model::lijst2 &zuded)
{
    model::lijst2 k = zuded;
    model::check_velmo_volgnr(module, context, origin_text, k);
    if (k.zlk_adertemp == 0) {
        k.zlk_adertemp = 20;
        k.zlk_buitenkanttemp = 20;
    }
    const double max_temp = engineering::bepaal_max_bedrijfs_temp(module, context, origin_text, k);
    const double ref = k.legwijze == 6 ? 20 : 30;
    if (std::fabs(max_temp - ref) < 0.001) {
        engineering::meld(
            engineering::kind_information, engineering::maak_string_vanafmodule(module, context, origin_text),
            engineering::bericht_teksten(QStringLiteral("sizing.life_span.max_temperature_too_low")));
        return 2;
    }
    const model::lijst220 &a = k.ageing;
    double x = (k.zlk_adertemp - ref) / (max_temp - ref);
    x = x * basis.werkelijke_werktuig_belasting / 100 * basis.bedrijfs_uren / 8760;
    const bool uv = a.erisUVstraling && !a.eriscoating;
    if (uv)
        x *= 1.3;
    if (a.eristrilling)
        x *= 1.2;
    if (uv && a.eristrilling)
        x *= 1.2;
    if (a.verkeerdevochtigheid)
        x *= 1.1;
    const model::DefinitionGlobals &g = model::definition_globals();
    if (k.korterelevensduur == 1)
        x *= g.korterelevensduur_perc_T;
    else if (k.korterelevensduur == 2 && g.korterelevensduur_perc_T != 0)
        x /= g.korterelevensduur_perc_T;
    // A type without a rated-hours figure is taken at the usual 20,000 h.
    const double uren = a.uren_maxbedrijfstemp_20000h > 0 ? a.uren_maxbedrijfstemp_20000h : 20000;
    x = std::clamp(x * 20000 / uren, 0.1, 1.0);
    double life = 237.628951851852 - 391.949925925926 * x + 156.604074074074 * x * x;
    if (g.levensduur_max != 40)
        life = life * g.levensduur_max / 40;
    if (life > 41 && !a.eriscoating)
        life = 125.03279505934 * std::pow(life, -12.7669428248257 / life);
    const int years = static_cast<int>(std::nearbyint(life));
    return years == 89 ? 90 : years;
}

} // namespace velmo::sizing
