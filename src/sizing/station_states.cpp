#include "sizing/station_states.h"

#include "engineering/supply_topology.h"
#include "model/lijst1.h"
#include "model/operating_states.h"
#include "model/supply_choice.h"
#include "services/catalogue.h"

namespace velmo::sizing {

const model::OperatingState *generatoren_alleen_toestand(const model::lijst1 &basis)
{
    if (!model::fed_by_station(basis))
        return nullptr;
    const model::OperatingStates &states = model::station_states();
    if (!states.find(model::StateKind::all_units))
        return nullptr;
    return states.find(model::StateKind::generators_alone);
}

const model::OperatingState *eiland_toestand()
{
    const model::OperatingStates &states = model::station_states();
    return states.find(model::StateKind::all_units) ? nullptr : states.find(model::StateKind::generators_alone);
}

QString toestand_naam(const model::OperatingState &toestand, int taal)
{
    switch (toestand.kind) {
    case model::StateKind::all_units:
        return services::catalogue_text(u"sizing.operating_state.all_units", taal);
    case model::StateKind::one_unit_out:
        return services::catalogue_text(
            u"sizing.operating_state.one_unit_out", taal,
            {QString::number(toestand.transformers), QString::number(toestand.transformers_total)});
    case model::StateKind::generators_alone:
        return services::catalogue_text(u"sizing.operating_state.generators_alone", taal,
                                        {engineering::generatorset_tekst(toestand.running)});
    case model::StateKind::own_side:
        return services::catalogue_text(u"sizing.operating_state.own_side", taal,
                                        {engineering::generatorset_tekst({toestand.source})});
    case model::StateKind::ups_bypass:
        return services::catalogue_text(u"sizing.operating_state.ups_bypass", taal);
    case model::StateKind::on_ups:
        return services::catalogue_text(u"sizing.operating_state.on_ups", taal);
    case model::StateKind::ring_closed:
        return services::catalogue_text(u"sizing.operating_state.ring_closed", taal);
    case model::StateKind::ring_opened:
        if (toestand.source == 56)
            return services::catalogue_text(u"sizing.operating_state.ring_opened_closing", taal);
        return services::catalogue_text(u"sizing.operating_state.ring_opened", taal, {QString::number(toestand.source)});
    }
    return {};
}

QString toestand_naam_subtransient(const model::OperatingState &toestand, int taal)
{
    model::OperatingState alle = toestand;
    alle.running = toestand.generators;
    return services::catalogue_text(u"sizing.operating_state.subtransient", taal, {toestand_naam(alle, taal)});
}

} // namespace velmo::sizing
