#include "sizing/transformer_limiting.h"

#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "services/catalogue.h"
#include "sizing/current_limiting.h"
#include "sizing/station_sources.h"

#include <vector>

namespace velmo::sizing {

namespace {

// Runs the limiting of `device` on `current` with the one-time notice of `flag`.
void begrens(int module, int context, const QString &text, double &current, const model::lijst1 &base,
             const model::lijst5 &device, bool generator, model::NoticeFlag flag)
{
    const QStringView key = generator ? u"sizing.limiting.generator_protection_reduced" : u"sizing.limiting.transformer_protection_reduced";
    int shown = model::getoond(flag);
    check_veiligheid_is_limiting({module, context, text}, current, base, device, true, services::catalogue_text(key, 0),
                                 services::catalogue_text(key, 1), services::catalogue_text(key, 2), shown);
    model::zet_getoond(flag, shown);
}

// The transformers' current through their devices: each unit's on its own part where every unit
// has its own zuded and device.
void begrens_trafo(int module, int context, const QString &text, double &current)
{
    const model::DataModel &m = model::data_model();
    const int delen = trafo_delen();
    double deel = current / delen;
    begrens(module, context, text, deel, m.basis_geg_trafo, m.schakeling_trafo, false,
            model::NoticeFlag::getoond_limiterend_van_trafobeveiliging_heeft_Ik_omlaaggebracht);
    current = deel * delen;
}

} // namespace

void check_veiligheid_is_limiting_trafomodule_naar_onderliggendemodulen(int module, int context, const QString &text,
                                                                        double &ik)
{
    model::DataModel &m = model::data_model();
    const bool trafo = engineering::er_is_een_trafo_u3();
    const std::vector<int> generatoren = engineering::aanwezige_generatoren();
    if (trafo && generatoren.empty()) {
        begrens_trafo(module, context, text, ik);
        return;
    }
    // Generators whose currents are not known yet: the station's current is not known either,
    // and the shares known would understate it. The current stays.
    if (generatoren.empty() || !generatorstromen_samen(generatoren))
        return;
    // Every source the station counts feeds the fault, each through its own device.
    double som = 0;
    if (trafo) {
        double i_t = m.basis_geg_trafo.kortsluitstroom_max;
        begrens_trafo(module, context, text, i_t);
        som += i_t;
    }
    for (const int g : generatoren) {
        double i_g = m.basis_geg_generator[g].kortsluitstroom_max;
        begrens(module, context, text, i_g, m.basis_geg_generator[g], m.schakeling_generator[g], true,
                model::NoticeFlag::getoond_limiterend_van_generatorbeveiliging_heeft_Ik_omlaaggebracht);
        som += i_g;
    }
    // Never raised.
    if (som > 0 && ik > som)
        ik = som;
}

} // namespace velmo::sizing
