#include "sizing/transformer_limiting.h"

#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "services/catalogue.h"
#include "sizing/current_limiting.h"

#include <algorithm>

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

} // namespace

void check_veiligheid_is_limiting_trafomodule_naar_onderliggendemodulen(int module, int context, const QString &text,
                                                                        double &ik)
{
    model::DataModel &m = model::data_model();
    const bool trafo = engineering::er_is_een_trafo_u3();
    if (trafo && m.rail.aantal_generators == 0) {
        begrens(module, context, text, ik, m.basis_geg_trafo, m.schakeling_trafo, false,
                model::NoticeFlag::getoond_limiterend_van_trafobeveiliging_heeft_Ik_omlaaggebracht);
        return;
    }
    if (m.rail.aantal_generators < 1)
        return;
    // Only the strongest generator counts; the lowest number wins a tie.
    int sterkste = 0;
    double beste = 0;
    const int aantal = std::min(m.rail.aantal_generators, model::max_generator);
    for (int g = 1; g <= aantal; ++g) {
        if (m.basis_geg_generator[g].kortsluitstroom_max > beste) {
            beste = m.basis_geg_generator[g].kortsluitstroom_max;
            sterkste = g;
        }
    }
    // Generators whose currents are not known yet: the station's current is not known either,
    // and the transformer's share alone would understate it. The current stays.
    if (sterkste == 0)
        return;
    double som = 0;
    if (trafo) {
        double i_t = m.basis_geg_trafo.kortsluitstroom_max;
        begrens(module, context, text, i_t, m.basis_geg_trafo, m.schakeling_trafo, false,
                model::NoticeFlag::getoond_limiterend_van_trafobeveiliging_heeft_Ik_omlaaggebracht);
        som += i_t;
    }
    double i_g = beste;
    begrens(module, context, text, i_g, m.basis_geg_generator[sterkste], m.schakeling_generator[sterkste], true,
            model::NoticeFlag::getoond_limiterend_van_generatorbeveiliging_heeft_Ik_omlaaggebracht);
    som += i_g;
    // Never raised.
    if (som > 0 && ik > som)
        ik = som;
}

} // namespace velmo::sizing
