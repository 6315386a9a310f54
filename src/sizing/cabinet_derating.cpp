#include "sizing/cabinet_derating.h"

#include "model/definition_globals.h"
#include "model/lijst5.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"

#include <memory>

namespace velmo::sizing {

double do_corr_voor_kasttemp(int module, int context, const QString &text, const model::lijst5 &device, bool apply)
{
    const model::lijst5 *s = &device;
    // A record of its own (on the heap) only for an unknown type row; every rating lookup
    // comes here.
    std::unique_ptr<model::lijst5> replaced;
    if (!model::VeiligheidtypeTable::contains(device.veiligheidtype_volgnr)) {
        replaced = std::make_unique<model::lijst5>(device);
        model::check_veiligheidtype_volgnr(module, context, text, *replaced, 43365, 0);
        s = &*replaced;
    }
    if (!apply)
        return 1.0;
    const QString none;
    // Their curves are set or entered for the place where they are mounted.
    if (model::automaat_is_user_kar(module, context, none, *s) || model::automaat_is_met_electronictrip(module, context, none, *s)
        || model::automaat_is_DT_niet_magnetisch(module, context, none, *s))
        return 1.0;
    const model::DefinitionGlobals &g = model::definition_globals();
    const int t = s->temp_panel;
    const int tc = model::veiligheidtypen()[s->veiligheidtype_volgnr].calibratietemp_veiligheid;
    const double gradient = g.beveiliging_temp_panel_temperatuurgradient;
    double f = 1.0;
    if (t != 99 && (s->temp_panel_gecompenseerd == 0 || model::is_zekering(*s)))
        f = 1.0 - gradient / 100.0 * (t - tc);
    else if (t != 99 && t > tc && s->temp_panel_gecompenseerd == 1)
        f = 1.0 - gradient / 100.0 * (t - tc);
    if (s->automaten_tegen_elkaar && s->temp_panel_gecompenseerd != 1)
        f *= g.beveiliging_tegen_elkaar_deratingfactor;
    return f;
}

} // namespace velmo::sizing
