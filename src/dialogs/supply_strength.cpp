#include "dialogs/supply_strength.h"

#include "engineering/engine_message.h"
#include "engineering/message_origin.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/supply_choice.h"

namespace velmo::dialogs {

namespace {

// Two values closer than this count as equal, so a minimum typed as the maximum stays put.
constexpr double marge = 0.0001;

} // namespace

void global_variables_to_local(int module, model::lijst1 &working)
{
    model::DataModel &m = model::data_model();
    const model::lijst1 *source = nullptr;
    switch (module) {
    case 0:
        engineering::meld(engineering::kind_error, QString(),
                          engineering::bericht_teksten(QStringLiteral("dialogs.program_error.supply_strength")));
        return;
    case 1: source = &m.basis_geg_afgaand; break;
    case 3: source = &m.basis_geg_trafo; break;
    case 4: source = &m.basis_geg_trunk[m.stamvelmo_volgnr]; break;
    case 5: source = &m.basis_geg_supply; break;
    case 8: source = &m.basis_geg_pvarray1; break;
    default: return;
    }
    model::set_supply_kind(working, model::supply_kind(*source));
    working.kortsluitvermogen_voeding_max = source->kortsluitvermogen_voeding_max;
    working.kortsluitvermogen_voeding_min = source->kortsluitvermogen_voeding_min;
    working.kortsluitvermogen_voeding_max_onbegrensd = source->kortsluitvermogen_voeding_max;
    working.kortsluitvermogen_voeding_min_onbegrensd = source->kortsluitvermogen_voeding_min;
    if (module != 3)
        working.kortsluit_spanningsdaling_voeding = source->kortsluit_spanningsdaling_voeding;
}

bool zet_eerste_veld(model::lijst1 &working, double value)
{
    switch (model::supply_kind(working)) {
    case model::SupplyKind::voltage_dip:
        working.kortsluit_spanningsdaling_voeding = value;
        return true;
    case model::SupplyKind::currents_in_kA:
        working.kortsluitvermogen_voeding_max = value;
        working.kortsluitvermogen_voeding_max_onbegrensd = value;
        return true;
    case model::SupplyKind::station:
    case model::SupplyKind::dc_unit:
    case model::SupplyKind::list_supply:
    case model::SupplyKind::within_station:
    case model::SupplyKind::list_board:
        return false;
    }
    return false;
}

bool zet_minimum_veld(model::lijst1 &working, double value)
{
    if (!model::given_in_kA(working))
        return false;
    working.kortsluitvermogen_voeding_min = value;
    working.kortsluitvermogen_voeding_min_onbegrensd = value;
    return true;
}

bool minimum_verlaten(model::lijst1 &working)
{
    if (!model::given_in_kA(working)
        || working.kortsluitvermogen_voeding_min <= working.kortsluitvermogen_voeding_max - marge)
        return false;
    working.kortsluitvermogen_voeding_max = working.kortsluitvermogen_voeding_min;
    working.kortsluitvermogen_voeding_max_onbegrensd = working.kortsluitvermogen_voeding_min;
    return true;
}

bool maximum_verlaten(model::lijst1 &working)
{
    if (!model::given_in_kA(working)
        || working.kortsluitvermogen_voeding_min <= working.kortsluitvermogen_voeding_max - marge)
        return false;
    working.kortsluitvermogen_voeding_min = working.kortsluitvermogen_voeding_max;
    working.kortsluitvermogen_voeding_min_onbegrensd = working.kortsluitvermogen_voeding_max;
    return true;
}

} // namespace velmo::dialogs
