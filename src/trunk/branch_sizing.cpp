// The branch zuded of a trunk sized one by one in one set of working records: the branch's
// device (or the trunk's), the zuded for capacity and voltage drop, and the short circuit at
// its end fed through the trunk segments up to its branch point.
#include "trunk/trunk_run.h"

#include "engineering/circuit_texts.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/veiligheid_range.h"
#include "model/program_state.h"
#include "model/supply_chain.h"
#include "model/supply_choice.h"
#include "services/catalogue.h"
#include "sizing/current_limiting.h"
#include "sizing/device_characteristic.h"
#include "sizing/device_services.h"
#include "sizing/overload_rule.h"
#include "sizing/rating_choice.h"
#include "sizing/short_circuit_protection.h"
#include "sizing/total_drop.h"
#include "sizing/upstream_impedance.h"
#include "sizing/voltage_drop.h"
#include "trunk/trunk_capacity.h"
#include "trunk/trunk_checks.h"
#include "trunk/sub_trunk.h"
#include "trunk/trunk_short_circuit.h"

#include <cmath>

namespace velmo::trunk {

namespace {

// The feed's extra cables as the trunk end meets them, added to the pairs in front of a branch:
// referred to the trunk's side of a step-up by the side the feed gives them, with the
// sub-distributions' breakers rated on the feed device in the smallest current. In the branch
// device's record the engine would take the branch device's rating for them. False when an
// impedance failed.
bool extra_velmos_van_voeding(const StamvelmoRun &run, const engineering::Origin &origin, const lijst1 &BT,
                              const lijst5 &ST, sizing::ExtraImpedances &voor)
{
    if (engineering::er_is_een_extra_velmo(ST) == 0)
        return true;
    // The cables alone: no source in front of them, the step-up's ratio without its impedance,
    // no UPS.
    lijst1 zonder_bron = BT;
    model::set_supply_kind(zonder_bron, model::SupplyKind::voltage_dip);
    lijst5 kabels = ST;
    model::wis_stepup(kabels.stepup, true);
    model::wis_ups(kabels.UPS);
    const lijst2 eind = segment_velmo(run, std::as_const(model::data_model().trunk)[run.v].aantal_aftakkingen);
    for (const bool maximum : {true, false}) {
        double r = 0, x = 0, rx = 0;
        bool rx_standaard = false, stop = false;
        sizing::BovenstroomseSpanningsverliezen du;
        sizing::Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad(origin, zonder_bron,
            eind, kabels, {.maximum = maximum, .station_gekoppeld = false}, {r, x, du, rx_standaard, rx}, stop);
        if (stop)
            return false;
        (maximum ? voor.r_max : voor.r_min) += r;
        (maximum ? voor.x_max : voor.x_min) += x;
    }
    return true;
}

// The drop (%) of segments 1..w, from the trunk's feed to the point of branch w.
double segmenten_tot_punt(const lijst41 &T, int w)
{
    double du = 0;
    for (int i = 1; i <= w && i <= 55; ++i)
        du += T.main_du[i];
    return du;
}

// What lies in front of a sub-trunk's feed (%): the drop from the origin at the main trunk's
// branch point that feeds it; 0 for the main trunk, from the zuded list, or where the main
// trunk gave none.
double voor_substamvelmo(const StamvelmoRun &run)
{
    if (run.v < 1 || run.vanuit_lijst)
        return 0;
    const int punt = zoek_aftakkingnr_bij_substamvelmo(run.v);
    if (punt < 1 || punt > 55)
        return 0;
    return std::as_const(model::data_model().trunk)[0].sub_du_vanaf_oorsprong[punt];
}

// One branch; false when a step failed.
bool een_aftakking(StamvelmoRun &run, int w, bool &stop)
{
    model::DataModel &m = model::data_model();
    const int v = run.v;
    lijst41 &T = m.trunk[v];
    const lijst1 &BT = std::as_const(m.basis_geg_trunk)[v];
    lijst1 &BB = m.basis_geg_branch[v];
    lijst2 &KB = m.zlk_branch[v];
    lijst2 &KB2 = m.zlk_branch_r2[v];
    lijst5 &SB = m.schakeling_branch[v];
    const lijst5 &SB2 = std::as_const(m.schakeling_branch_r2)[v];
    const QString tag = tagnrbranch(w);
    bool f = false;
    run.du_pad_aftakking[w] = 0;

    BB.nom_stroom = T.sub_stroom[w];
    BB.kW = T.sub_kw[w];
    if (!(BT.driefase_velmo_gebruikt_voor_1fasenul_permast || BT.driefase_velmo_gebruikt_voor_1fasefase_permast ||
          BT.driefase_velmo_gebruikt_voor_2fasenul_permast || BT.driefase_velmo_gebruikt_voor_2fasefase_permast))
        SB.circuit = T.sub_circuit[w];
    if (engineering::maak_string_van_aanloop_circuit(SB, false).isEmpty()) {
        T.sub_circuit[w] = 51;
        SB.circuit = 51;
    }
    SB.fuse_plus = T.sub_fuse_plus[w];
    sizing::bepaal_zekering({4, 42, tag}, model::is_motor(SB) || model::is_voeding_kw_met_inschakelstroom(SB),
                            T.sub_stroom[w], SB, BB, KB, SB.stepup.overzet, SB.stepup.bevlgng_is_prim_op_stepup, f);
    if (f)
        return false;
    T.sub_zekering[w] = SB.zekering;
    // Beyond the largest fuse-link of its series the device is several in parallel.
    T.sub_zekering_parallel[w] = model::fuse_parallel_totaal(SB, 67851);
    const double x = sizing::bepaal_I2_div_145(4, 42, tag, KB, SB, BB, 33800, f);
    SB.I2_div_145 = x;
    if (!f)
        SB.I2 = sizing::bereken_ik_veiligheid(4, 42, QString(), SB, BB, {.t = sizing::tijd_overbelasting_I2_tijd(SB),
            .th_index = SB.th_bev, .thermal_shift = true, .result_factor = SB.stepup.overzet,
            .apply_factor = SB2.stepup.bevlgng_is_prim_op_stepup, .e1 = 20011, .e2 = 1, .right = true}, stop);
    T.sub_ik_max[w] = T.sub_ik_min[w] = 0;
    T.sub_kriterium_keuze[w].clear();
    if (T.sub_lengte[w] <= 0.01) {
        T.sub_kriterium_keuze[w] = KB.kriteriumgrens.s_keuze;
        return true;
    }

    KB.doorsnedenr = T.sub_doorsnedenr[w];
    KB.parallel = T.sub_parallel[w];
    const int th_bev = SB.th_bev;
    if (!T.subs_met_beveiliging && !run.vanuit_lijst) {
        // Without devices of their own the branches hang behind the trunk's device; the capacity
        // they need still follows the overload rule of the device chosen for them above.
        SB = std::as_const(m.schakeling_trunk)[0];
    }
    KB.naast_elkaar_ivmparallberekend = KB2.naast_elkaar_ivmparallberekend = 0;
    capaciteit_met_parallel_naast_elkaar(42 + w, x, KB, BB, SB, f);
    SB.th_bev = th_bev;
    if (f)
        return false;
    T.sub_doorsnedenr[w] = KB.doorsnedenr;
    T.sub_parallel[w] = KB.parallel;

    KB.lengte = T.sub_lengte[w];
    // The drop at load of the branch's own zuded, held with the supply path's (step-up, UPS,
    // extra supply cables) and the segments' from the feed to its point to a chosen national
    // standard's total from the origin. The feed's path carries the trunk's whole current: its
    // drops are the feed's, unless the branch's device holds a path of its own.
    const bool pad_van_voeding = !(T.subs_met_beveiliging || run.vanuit_lijst) ||
                                 !(engineering::er_is_een_stepup(SB) || engineering::er_is_een_ups(SB) ||
                                   engineering::er_is_een_extra_velmo(SB) > 0);
    // A sub-trunk's feed is the main trunk's branch point: the main feed's path at the main
    // trunk's current and the main trunk's segments to that point lie in front of it, as its last
    // calculation left them; the path the sub-trunk's feed copied from the main feed is that one.
    const double voor_sub = voor_substamvelmo(run);
    lijst5 zonder_pad = std::as_const(m.schakeling_trunk)[v];
    if (voor_sub > 0) {
        model::wis_stepup(zonder_pad.stepup, true);
        model::wis_ups(zonder_pad.UPS);
        for (int i = 1; i <= 3; ++i)
            zonder_pad.extravelmo[i].lengte = 0;
    }
    bool totaal_gemist = false;
    const sizing::VoltageDropCheck tak_drop{.current = T.sub_stroom[w], .cosphi = run.cosphi_aftakking[w],
        .allowed = run.du_aftakking_max[w], .motor_start = false, .record_level = false, .check_only = false,
        .whole_drop = !run.aftakkingen_eigen_grens, .drop_ahead = voor_sub + segmenten_tot_punt(T, w),
        .path_base = pad_van_voeding ? &BT : nullptr, .path_device = pad_van_voeding ? &zonder_pad : nullptr,
        .total_missed = run.totaal_stil ? &totaal_gemist : nullptr};
    sizing::kontrole_spanningsverlies(4, 42 + w, QString(), BB, KB, KB2, SB, tak_drop, f);
    if (f) {
        if (totaal_gemist)
            run.totaal_gemist = w;
        return false;
    }
    run.du_pad_aftakking[w] = voor_sub + sizing::spanningsverlies_voor_de_zuded(KB);
    T.sub_lengte[w] = KB.lengte;
    T.sub_doorsnedenr[w] = KB.doorsnedenr;
    T.sub_parallel[w] = KB.parallel;
    T.sub_du[w] = KB.du_over_velmo;

    // Held to its own limit alone the branch tells only the drop that limit gives it.
    if (!BB.doeGeenKortsluitberekening && !run.aftakkingen_eigen_grens) {
        // The segments up to the branch point as the engine's upstream pairs: cold and without
        // contacts for the largest current (in a closed ring from both sides), the weakest loop
        // at θe with contacts for the smallest.
        sizing::ExtraImpedances segmenten;
        const sizing::KortsluitLus grootste = grootste_lus_tot_punt(run, w);
        segmenten.r_max = grootste.r;
        segmenten.x_max = grootste.x;
        // In a closed ring the smallest comes from the weaker open state beside the branch point.
        int geopend = 0;
        double punt_kleinste = 0;
        if (run.ring_gesloten) {
            lijst1 punt = BT;
            bool punt_gestopt = false;
            punt_kleinste = kortsluitstroom_na_segment(run, w, false, punt, punt_gestopt, &geopend);
            if (punt_gestopt)
                return false;
        }
        run.ring_geopend[w] = geopend;
        const sizing::KortsluitLus kleinste = kleinste_lus_tot_punt(run, w, geopend);
        segmenten.r_min = kleinste.r;
        segmenten.x_min = kleinste.x;
        // A branch with a device of its own lies behind the feed device and what the feed has
        // in front of it; one without has the feed device, chain and all, as its own. Each kind
        // only where the branch's record holds none of its own, so that none counts twice.
        const bool eigen_beveiliging = T.subs_met_beveiliging || run.vanuit_lijst;
        const lijst5 &ST = std::as_const(m.schakeling_trunk)[v];
        const model::lijst510 eigen_stepup = SB.stepup;
        const model::lijst512 eigen_ups = SB.UPS;
        if (eigen_beveiliging) {
            if (engineering::er_is_een_extra_velmo(SB) == 0 &&
                !extra_velmos_van_voeding(run, {4, 42, tag}, BT, ST, segmenten))
                return false;
            const double overzet = ST.stepup.overzet != 0 ? ST.stepup.overzet : 1.0;
            const double r_voeding = sizing::bereken_weerstand_automaat(4, 42, tag, BT, ST, true);
            segmenten.r_min += ST.stepup.bevlgng_is_prim_op_stepup ? r_voeding / (overzet * overzet) : r_voeding;
            // For the fault step only: the UPS's resistance and limit, the step-up's impedance
            // and the ratio the source is referred by, as the engine takes them from the device.
            const bool ups_van_voeding = !engineering::er_is_een_ups(SB);
            if (ups_van_voeding)
                SB.UPS = ST.UPS;
            if (!engineering::er_is_een_stepup(SB)) {
                SB.stepup = ST.stepup;
                // The branch device, and any limiting it does, on the trunk's side.
                SB.stepup.bevlgng_is_prim_op_stepup = false;
                SB.stepup.voedingsvelmo_is_prim_op_stepup = false;
                SB.stepup.UPS_is_prim_op_stepup = ups_van_voeding && ST.stepup.UPS_is_prim_op_stepup;
            }
        }
        // The branch takes the trunk's supply with the segments in front. Coupled to the station
        // it is a circuit the station feeds, as the segments are: the engine takes the station's
        // sources (its strongest state for the largest currents, its weakest and the generators
        // alone for the smallest) and the station's own limits, never the transformer record's
        // currents as a supply given in kA. Otherwise the trunk's supply as given.
        const bool gekoppeld = model::program_state().trafomodule_verbonden_stamvelmo[v];
        model::set_supply_kind(BB, gekoppeld ? model::SupplyKind::station : model::SupplyKind::currents_in_kA);
        BB.kortsluitvermogen_voeding_max = BT.kortsluitvermogen_voeding_max;
        BB.kortsluitvermogen_voeding_min = BT.kortsluitvermogen_voeding_min;
        BB.kortsluitvermogen_voeding_max_onbegrensd = BT.kortsluitvermogen_voeding_max_onbegrensd;
        BB.kortsluitvermogen_voeding_min_onbegrensd = BT.kortsluitvermogen_voeding_min_onbegrensd;
        BB.kortsluit_spanningsdaling_voeding = BT.kortsluit_spanningsdaling_voeding;
        // One source, split into R and X as the trunk splits it.
        BB.RX = BT.RX;
        BB.RX_is_standaard = BT.RX_is_standaard;
        // A fault at the branch end drives its current through the segments in front as well:
        // their conductors lie in its touch voltage.
        bool aanraak_gestopt = false;
        sizing::AanraakWeerstanden voor = aanraak_voor_punt(run, w, aanraak_gestopt);
        // So do the feed's extra cables in front of a branch with a device of its own, as they lie
        // in its fault loop above.
        if (eigen_beveiliging)
            voor.extravelmos_van = &ST;
        if (aanraak_gestopt) {
            SB.stepup = eigen_stepup;
            SB.UPS = eigen_ups;
            return false;
        }
        sizing::tabel_53({4, 42, tag}, {segmenten, voor}, KB, KB2, SB, BB, gekoppeld, true, f);
        SB.stepup = eigen_stepup;
        SB.UPS = eigen_ups;
        if (f) {
            // The engine named the branch; the ring's state that its current came from is the
            // trunk's to tell.
            if (geopend > 0)
                services::toon_bericht(QStringLiteral("trunk.ring.aftakking_niet_beveiligd"),
                                       {QString::number(w), ring_geopend_tekst(geopend),
                                        QString::number(std::lround(punt_kleinste))});
            return false;
        }
        T.sub_ik_max[w] = BB.kortsluitstroom_max;
        T.sub_ik_min[w] = BB.kortsluitstroom_min;
        if (KB.doorsnedenr != T.sub_doorsnedenr[w] || KB.parallel != T.sub_parallel[w]) {
            // Raised for its short circuit: the drop is that of the zuded it now is, as a single
            // zuded's at the size its sizing reached.
            sizing::VoltageDropCheck bij_maat = tak_drop;
            bij_maat.check_only = true;
            sizing::kontrole_spanningsverlies(4, 42 + w, QString(), BB, KB, KB2, SB, bij_maat, f);
            if (f)
                return false;
            T.sub_du[w] = KB.du_over_velmo;
        }
        T.sub_doorsnedenr[w] = KB.doorsnedenr;
        T.sub_parallel[w] = KB.parallel;
    }
    T.sub_kriterium_keuze[w] = KB.kriteriumgrens.s_keuze;
    return true;
}

} // namespace

void bereken_doorsneden_branch(StamvelmoRun &run, bool &stop)
{
    model::DataModel &m = model::data_model();
    lijst41 &T = m.trunk[run.v];
    const int n = T.aantal_aftakkingen;
    for (int w = 1; w <= n; ++w)
        run.du_aftakking_max[w] = std::as_const(m.zlk_branch)[run.v].dumax;
    run.tak_r_lus_max = run.r_lus_max;
    run.tak_x_lus_max = run.x_lus_max;
    run.tak_r_lus_min = run.r_lus_min;
    run.tak_x_lus_min = run.x_lus_min;
    run.tak_ring_gesloten = run.ring_gesloten;
    for (int w = 1; w <= n; ++w) {
        // A branch that feeds a sub-trunk is sized by that sub-trunk's own calculation.
        if (T.sub_circuit[w] == 66)
            continue;
        if (!een_aftakking(run, w, stop)) {
            for (int i = 1; i <= n; ++i)
                T.sub_doorsnedenr[i] = T.sub_parallel[i] = 0;
            stop = true;
            return;
        }
    }
}

void aftakkingen_op_segmenten_zoals_gedimensioneerd(StamvelmoRun &run, bool &stop)
{
    lijst41 &T = model::data_model().trunk[run.v];
    const int n = T.aantal_aftakkingen;
    const auto zelfde_segment = [&](int w) {
        return run.tak_r_lus_max[w] == run.r_lus_max[w] && run.tak_x_lus_max[w] == run.x_lus_max[w] &&
               run.tak_r_lus_min[w] == run.r_lus_min[w] && run.tak_x_lus_min[w] == run.x_lus_min[w];
    };
    // A closed ring's closing segment lies in every branch's largest current.
    bool zelfde = run.tak_ring_gesloten == run.ring_gesloten && (!run.ring_gesloten || zelfde_segment(56));
    for (int w = 1; w <= n && zelfde; ++w)
        zelfde = zelfde_segment(w);
    if (zelfde)
        return;
    // A size raised on the thinner segments' smaller fault current is no longer needed; the
    // parallel cables the run chose stay.
    for (int w = 1; w <= n; ++w)
        if (T.sub_circuit[w] != 66)
            T.sub_doorsnedenr[w] = 0;
    bereken_doorsneden_branch(run, stop);
}

} // namespace velmo::trunk
