#pragma once
// The standard feeder of the zuded window tests, on the records of the shipped New: 50 kW of
// heating at 400 V three-phase and cos φ 0.99 over 50 m of Cu/XLPE on a tray, at the detailed
// display level; and the notices the first calculation of a new project shows.
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "sizing/active_sizes.h"
#include "support/scripted.h"

namespace velmo::zuded::test_support {

inline void zet_standaard_voeding()
{
    model::DataModel &m = model::data_model();
    model::lijst1 &b = m.basis_geg_afgaand;
    model::lijst2 &k = m.zlk_afgaand;
    m.schakeling_afgaand.circuit = 51;
    b.kW = 50;
    b.cosphi = 0.99;
    b.Unet = 400;
    b.fasen_is_3 = true;
    b.acdc_is_ac = true;
    k.velmotype_serienr = 100;
    model::velmotype_serienr_naar_volgnr(1, 0, QString(), k, false);
    k.temp_core_maxbedrijfstemp = model::velmotypen()[k.velmotype_volgnr].velmomaxbedrijfstemp;
    sizing::instellen_actieve_doorsneden(k);
    k.lengte = 50;
    k.legwijze = 5;
    k.configuratie = 2;
    k.temp_amb = 30;
    k.naast_elkaar = 1;
    k.een_aderig = false;
    k.dumax = 5;
    model::program_state().advanced_version_advancedmode = 2;
}

inline void beantwoord_meldingen_eerste_berekening(velmo::test::ScriptedScope &user)
{
    user->answer_message(platform::ResultFirst, QStringLiteral("are set correctly"));
    user->answer_message(platform::ResultFirst, QStringLiteral("limiting function of an upstreams"));
    user->answer_message(platform::ResultFirst, QStringLiteral("thermal is set to 'yes'"));
}

} // namespace velmo::zuded::test_support
