#include "transformer/generator_subdistributor.h"

#include "engineering/electrical_formulas.h"
#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "services/number_text.h"
#include "sizing/device_characteristic.h"
#include "sizing/device_services.h"
#include "sizing/overload_rule.h"
#include "sizing/rating_choice.h"
#include "sizing/short_circuit_currents.h"
#include "sizing/sizing_loop.h"
#include "transformer/station_results.h"
#include "transformer/station_zuded_texts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmo::transformer {

namespace {

constexpr int circuit_gensub = 51;

QString getal_gensub(double value) { return services::double_to_label(value, false, false, 0, 1); }

// The zuded's supply: the transformer side's currents, or none without a transformer.
void gensub_voeding(model::DataModel &m, GensubResultaat &res)
{
    model::lijst1 &b = m.basis_geg_gensub;
    const QString u = getal_gensub(b.Unet);
    if (model::project_globals().trafoform_trafo_is_actief != 1) {
        b.doeGeenKortsluitberekening = true;
        res.ik_rail = QStringLiteral("U=") + u + QStringLiteral(" V");
        return;
    }
    b.doeGeenKortsluitberekening = false;
    model::set_supply_kind(b, model::SupplyKind::currents_in_kA);
    b.kortsluitingmaglangerduren = false;
    const bool op_ms = m.rail.GeneratorsConnectedToMS;
    const model::lijst1 &t = op_ms ? m.basis_geg_MS : m.basis_geg_trafo;
    // The supply fields hold kA, the currents are in A.
    b.kortsluitvermogen_voeding_max = b.kortsluitvermogen_voeding_max_onbegrensd = t.kortsluitstroom_max / 1000;
    b.kortsluitvermogen_voeding_min = b.kortsluitvermogen_voeding_min_onbegrensd = t.kortsluitstroom_min / 1000;
    if (op_ms)
        res.ik_rail.clear();
    else
        // Ik max is what the devices must break: rounded up, never down; Ik min keeps the nearest figure.
        res.ik_rail = QStringLiteral("U = ") + u + QStringLiteral(" V   Ik = ")
                      + services::double_to_label_naar_boven(t.kortsluitstroom_max / 1000, false, 0, 1)
                      + QStringLiteral(" / ") + getal_gensub(t.kortsluitstroom_min / 1000) + QStringLiteral(" kA");
}

// A device in series whose overload value is lower governs the zuded's overload rule, where
// both devices protect.
bool gensub_serie(model::DataModel &m, bool inrush, bool &stop)
{
    model::lijst1 &b = m.basis_geg_gensub;
    model::lijst5 &s = m.schakeling_gensub;
    model::lijst5 &s2 = m.schakeling_gensub_r2;
    sizing::bepaal_zekering({1, 0, QString()}, inrush, b.nom_stroom, s2, b, m.zlk_gensub, s.stepup.overzet,
                            s.stepup.bevlgng_is_prim_op_stepup, stop);
    if (stop)
        return false;
    const double v = sizing::bepaal_I2_div_145(1, 0, QString(), m.zlk_gensub, s2, b, 33812, stop);
    if (stop)
        return false;
    s.I2_div_145 = sizing::I2_div_145_met_serie(s, s.I2_div_145, s2, v);
    s2.I2 = sizing::bereken_ik_veiligheid(1, 0, QString(), s2, b,
                                          sizing::rechterkant_bij(s2, s, sizing::tijd_overbelasting_I2_tijd(s2), 20011, 1), stop);
    return !stop;
}

} // namespace

bool gensub_in_gebruik()
{
    const model::ProjectGlobals &g = model::project_globals();
    return g.trafoform_gensub_is_actief == 1 && g.trafoform_generator_is_actief == 1
           && model::data_model().rail.aantal_generators >= 2;
}

bool bereken_gensub(StationWorkingValues &w)
{
    if (!gensub_in_gebruik())
        return !w.stop;
    model::DataModel &m = model::data_model();
    model::lijst1 &b = m.basis_geg_gensub;
    model::lijst2 &k = m.zlk_gensub;
    model::lijst5 &s = m.schakeling_gensub;
    GensubResultaat &res = station_resultaat().gensub;
    res.stroom = res.automaat = res.doorsnede = QStringLiteral(" -");

    const std::vector<int> generatoren = engineering::aanwezige_generatoren();
    if (generatoren.empty())
        return !w.stop;
    double stroom = 0;
    for (const int i : generatoren)
        if (!m.rail.generator_is_emergency[i])
            stroom += m.basis_geg_generator[i].nom_stroom;
    b.nom_stroom = stroom;
    // The first present generator's supply; the sub-distributor is in use with two or more.
    const model::lijst1 &g1 = m.basis_geg_generator[generatoren.front()];
    b.cosphi = g1.cosphi;
    b.Unet = g1.Unet;
    b.acdc_is_ac = g1.acdc_is_ac;
    b.fasen_is_3 = g1.fasen_is_3;
    res.stroom = getal_gensub(stroom) + QStringLiteral(" A");
    if (!b.acdc_is_ac)
        b.kW = b.Unet * stroom / 1000;
    else if (b.fasen_is_3)
        b.kW = b.Unet * engineering::wortel3 * stroom * b.cosphi / 1000;
    else
        b.kW = b.Unet * stroom * b.cosphi / 1000;

    gensub_voeding(m, res);
    b.RX = m.basis_geg_trafo.RX;
    s.circuit = circuit_gensub;
    s.selektiviteit = 0;

    const bool inrush = model::is_motor(s) || model::is_voeding_kw_met_inschakelstroom(s);
    sizing::bepaal_zekering({module_trafo, context_gensub, QString()}, inrush, b.nom_stroom, s, b, k, s.stepup.overzet,
                            s.stepup.bevlgng_is_prim_op_stepup, w.stop);
    res.automaat = engineering::zekering_naar_string_incl_dubbel(s, 0) + QStringLiteral(" A");
    s.I2_div_145 = sizing::bepaal_I2_div_145(module_trafo, context_gensub, QString(), k, s, b, 35001, w.stop);
    if (w.stop)
        return false;
    if (s.fuse_in_serie && !gensub_serie(m, inrush, w.stop))
        return false;

    sizing::bepaal_52_53_du({module_trafo, context_gensub, QString()}, {}, b, k, m.zlk_gensub_r2, s,
        m.schakeling_gensub_r2, false, w.stop);
    if (w.stop)
        return false;

    bool fout = false;
    res.doorsnede = engineering::maak_string_van_velmo_doorsnede(module_trafo, context_gensub, QString(), 35002, b, k,
                                                                 s, false, fout)
                    + QStringLiteral(" ") + model::conductor_tables().sizes.mm2AWG_caption;
    // The engine's drop of route 1 is already that of both routes; route 2's record only holds the
    // copy of an earlier run's total.
    res.du = getal_gensub(k.du_over_velmo) + QStringLiteral(" %");
    w.r_gensub = k.zlk_R;
    w.x_gensub = k.zlk_XL;
    // Its phase at 20 °C for the generators' largest currents and at θe for their smallest, as a
    // circuit's own fault loop takes it (IEC 60909-0).
    const engineering::Origin origin{module_trafo, context_gensub, QString()};
    const sizing::KortsluitLus koud =
        sizing::kortsluit_fasegeleider_bovenstrooms(origin, b, k, m.zlk_gensub_r2, s, true, k.zlk_adertemp, w.stop);
    const sizing::KortsluitLus kleinste =
        sizing::kortsluit_fasegeleider_bovenstrooms(origin, b, k, m.zlk_gensub_r2, s, false, k.zlk_adertemp, w.stop);
    w.r_gensub_koud = koud.r;
    w.x_gensub_koud = koud.x;
    w.r_gensub_kleinste = kleinste.r;
    w.x_gensub_kleinste = kleinste.x;
    return !w.stop;
}

} // namespace velmo::transformer
