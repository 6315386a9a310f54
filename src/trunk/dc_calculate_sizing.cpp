// The DC trunk's sizing: plain DC currents from the supply voltage, a protection device for the
// feed and for every branch from the device type's ratings, each zuded sized by the engine's
// overload rule, capacity table and voltage drop (2·I·R/U at the conductor's running
// temperature), and the short circuit at the trunk's far end, at every branch point and at every
// branch end where the supply gives its strength.
#include "trunk/dc_trunk.h"
#include "trunk/dc_sizing_steps.h"
#include "trunk/ring_states.h"

#include "engineering/engine_message.h"
#include "engineering/message_origin.h"
#include "model/data_model.h"
#include "model/veiligheid_range.h"
#include "model/notice_flags.h"
#include "model/supply_choice.h"
#include "services/catalogue.h"
#include "sizing/capacity.h"
#include "sizing/conductor_temperature.h"
#include "sizing/device_characteristic.h"
#include "sizing/device_services.h"
#include "sizing/impedance.h"
#include "sizing/let_through_rule.h"
#include "sizing/overload_rule.h"
#include "sizing/rating_choice.h"
#include "sizing/short_circuit_currents.h"
#include "sizing/short_circuit_protection.h"
#include "sizing/upstream_impedance.h"
#include "sizing/two_wire_return.h"
#include "sizing/voltage_drop.h"
#include "trunk/trunk_drop_share.h"
#include "trunk/trunk_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace velmo::trunk {

namespace {

// The device for `stroom` from its type's ratings, its conventional tripping current I2 (which
// the report prints) and the current-carrying capacity the zuded behind it needs by the
// overload rule (I2 / 1.45, at least the rating for a device without a setting); false when a
// step failed.
bool dc_beveiliging(int context, double stroom, model::lijst1 &basis, model::lijst2 &zuded, model::lijst5 &beveiliging,
                    int foutnummer, double &benodigd)
{
    bool f = false;
    basis.nom_stroom = stroom;
    sizing::bepaal_zekering({dc_module, context, QString()}, false, stroom, beveiliging, basis, zuded,
                            beveiliging.stepup.overzet, beveiliging.stepup.bevlgng_is_prim_op_stepup, f);
    if (f)
        return false;
    benodigd = sizing::bepaal_I2_div_145(dc_module, context, QString(), zuded, beveiliging, basis, foutnummer, f);
    beveiliging.I2_div_145 = benodigd;
    if (f)
        return false;
    beveiliging.I2 = sizing::bereken_ik_veiligheid(dc_module, context, QString(), beveiliging, basis,
        sizing::rechterkant_bij(beveiliging, beveiliging, sizing::tijd_overbelasting_I2_tijd(beveiliging), 20011, 1), f);
    return !f;
}

// Sizes `zuded` for the capacity `benodigd` from the size and count it holds, then raises it
// until the drop at `stroom` over `lengte` (none without a length) stays within `toegestaan` %;
// false when it failed.
bool dc_maat(int context, double stroom, double benodigd, double lengte, double toegestaan, model::lijst2 &zuded,
             model::lijst2 &zuded_r2, model::lijst1 &basis, model::lijst5 &beveiliging)
{
    bool f = false;
    zuded.lengte = lengte;
    zuded.naast_elkaar_ivmparallberekend = zuded_r2.naast_elkaar_ivmparallberekend = 0;
    sizing::tabel_52(dc_module, context, QString(), benodigd, zuded, basis, beveiliging, 0.0, f);
    zuded.du_over_velmo = 0;
    // A zuded of no length has no drop (a branch that is only a device, a segment not laid).
    if (f || lengte <= 0.01)
        return !f;
    // The drop at the conductor's temperature under the design current, as in the AC trunk.
    basis.nom_stroom = stroom;
    sizing::kontrole_spanningsverlies(dc_module, context, QString(), basis, zuded, zuded_r2, beveiliging,
        {.current = stroom, .cosphi = 1, .allowed = toegestaan, .motor_start = false, .record_level = false,
         .check_only = false}, f);
    return !f;
}

// The drop (%) under `stroom` of `zuded` at the size and count it holds, over `lengte`: that of
// a zuded raised after its drop was checked, which shows the drop of the size it ends with.
double dc_drop_op_maat(int context, double stroom, double lengte, const model::lijst2 &zuded,
                       const model::lijst2 &zuded_r2, const model::lijst1 &basis, const model::lijst5 &beveiliging,
                       bool &f)
{
    model::lijst2 k = zuded, k2 = zuded_r2;
    k.lengte = lengte;
    model::lijst1 b = basis;
    b.nom_stroom = stroom;
    sizing::kontrole_spanningsverlies(dc_module, context, QString(), b, k, k2, beveiliging,
        {.current = stroom, .cosphi = 1, .allowed = 100, .check_only = true}, f);
    return k.du_over_velmo;
}

// Segment w of the last pass as a zuded of the trunk's type, at its running temperature under
// its design current.
model::lijst2 dc_segment_velmo(int w, const model::lijst21 &T, const DcTrunkRecords &trunk, bool &stop)
{
    model::lijst2 k = trunk.zuded;
    k.doorsnedenr = T.main_doorsnedenr[1][w];
    k.parallel = T.main_parallel[1][w];
    k.lengte = T.main_lengte[w];
    model::lijst1 b = trunk.basis;
    b.nom_stroom = T.main_stroom[w];
    double oppervlak = 0;
    k.zlk_adertemp = sizing::bepaal_ader_temp(dc_module, dc_segment_context + w, QString(), k, trunk.beveiliging, b,
        {.size = k.doorsnedenr, .parallel = k.parallel, .current = b.nom_stroom, .code1 = 22359, .code2 = 40013},
        oppervlak, stop);
    return k;
}

} // namespace

// The resistance (Ω) of one pole of a segment at the temperature of the largest or the
// smallest fault current; its two contacts count in the smallest only (IEC 60909-0), as the
// engine counts a zuded's own.
double dc_pool_weerstand(int w, const model::lijst21 &T, const DcTrunkRecords &trunk, bool grootste, bool &stop)
{
    const model::lijst2 k = dc_segment_velmo(w, T, trunk, stop);
    model::lijst1 b = trunk.basis;
    b.nom_stroom = T.main_stroom[w];
    double r = 0, xl = 0, xc = 0, verlies = 0;
    sizing::bepaal_impedantie({dc_module, dc_segment_context + w, QString()}, sizing::geleider_fase, k, b,
        {.size = k.doorsnedenr, .parallel = k.parallel, .length = k.lengte,
         .temperature = sizing::kortsluit_temperatuur(k, grootste, k.zlk_adertemp), .error_number = 97740,
         .fundamental = true},
        {r, xl, xc, verlies}, stop);
    return grootste ? r : r + sizing::kontaktweerstand_halve_lus({dc_module, dc_segment_context + w, QString()}, k);
}

namespace {

// What lies in front of the point behind segment w: the laid segments before it, each pole's
// resistance in series with the supply.
sizing::ExtraImpedances dc_voor_segment(int w, const model::lijst21 &T, const DcTrunkRecords &trunk, bool &stop)
{
    sizing::ExtraImpedances voor;
    for (int j = 1; j < w && !stop; ++j) {
        if (T.main_lengte[j] <= 0.01)
            continue;
        voor.r_max += dc_pool_weerstand(j, T, trunk, true, stop);
        voor.r_min += dc_pool_weerstand(j, T, trunk, false, stop);
    }
    return voor;
}

} // namespace

// The largest or smallest short-circuit current (A) where branch w leaves the trunk: the far end
// of segment w through the engine's fault calculation, the segments before it in front, behind
// the feed device, as the trunk's far end takes its currents.
double dc_kortsluitstroom_op(int w, const sizing::ExtraImpedances &voor, bool grootste, const model::lijst21 &T,
                             const DcTrunkRecords &trunk, bool &stop)
{
    const model::lijst2 seg = dc_segment_velmo(w, T, trunk, stop);
    if (stop)
        return 0;
    model::lijst1 b = trunk.basis;
    b.nom_stroom = T.main_stroom[w];
    model::lijst5 s = trunk.beveiliging;
    s.zekering = T.main_zekering;
    sizing::KortsluitContext c{dc_module, dc_segment_context + w, QString(), b, seg, seg, s};
    c.r_extra_max = voor.r_max;
    c.x_extra_max = voor.x_max;
    c.r_extra_min = voor.r_min;
    c.x_extra_min = voor.x_min;
    const double ik = sizing::bereken_kortsluitstroom(c, grootste, seg.doorsnedenr, seg.parallel, seg.zlk_adertemp,
                                                      seg.zlk_adertemp, s.tijd_magn_vanaf);
    if (c.stop)
        stop = true;
    return ik;
}

namespace {

double dc_kortsluitstroom_na_segment(int w, bool grootste, const model::lijst21 &T, const DcTrunkRecords &trunk,
                                     bool &stop)
{
    const sizing::ExtraImpedances voor = dc_voor_segment(w, T, trunk, stop);
    return dc_kortsluitstroom_op(w, voor, grootste, T, trunk, stop);
}

} // namespace

// The largest or smallest short-circuit current (A) where the trunk starts, behind the feed device.
double dc_kortsluitstroom_aan_begin(bool grootste, const DcTrunkRecords &trunk, bool &stop)
{
    model::lijst1 b = trunk.basis;
    model::lijst5 s = trunk.beveiliging;
    sizing::KortsluitContext c{dc_module, dc_segment_context + 1, QString(), b, trunk.zuded, trunk.zuded, s};
    const double ik = sizing::kortsluitstroom_aan_begin(c, grootste, s.tijd_magn_vanaf);
    if (c.stop)
        stop = true;
    return ik;
}

namespace {

// The branch records that the short-circuit step works in.
struct DcBranchRecords {
    model::lijst1 &basis;
    model::lijst2 &zuded;
    model::lijst2 &zuded_r2;
    model::lijst5 &beveiliging;
};

// The short circuit at the end of branch i as the AC trunk takes its branch ends: the branch
// zuded behind its own device, the laid segments up to its branch point in front as the
// engine's upstream pairs, fed by the trunk's supply; the engine's short-circuit step may raise
// the branch zuded. A sub-trunk's branch or one of no length has no end of its own here. In a
// closed ring (`ring_n` its branch count, 0 for an open trunk) the point's way in front is the
// ring's: both sides for the largest, the state `geopend` for the smallest.
void dc_tak_eind(int i, model::lijst21 &T, const DcTrunkRecords &trunk, const DcBranchRecords &tak, bool &f,
                 int ring_n = 0, int geopend = 0)
{
    const model::lijst1 &BT = trunk.basis;
    model::lijst1 &BB = tak.basis;
    model::lijst2 &KB = tak.zuded;
    model::lijst2 &KB2 = tak.zuded_r2;
    model::lijst5 &SB = tak.beveiliging;
    if (BB.doeGeenKortsluitberekening || T.sub_lengte[i] <= 0.01 || T.sub_circuit[i] == 66 || T.sub_zekering[i] <= 0)
        return;
    const sizing::ExtraImpedances voor = ring_n > 0 ? dc_ring_voor_punt(i, ring_n, geopend, T, trunk, f)
                                                    : dc_voor_segment(i + 1, T, trunk, f);
    if (f)
        return;
    double benodigd = 0;
    KB.doorsnedenr = T.sub_doorsnedenr[i];
    KB.parallel = T.sub_parallel[i];
    // The branch's own device again: the record holds the last branch sized.
    SB.fuse_plus = T.sub_fuse_plus[i];
    if (!dc_beveiliging(dc_tak_context + i, T.sub_stroom[i], BB, KB, SB, 33802, benodigd)) {
        f = true;
        return;
    }
    KB.doorsnedenr = T.sub_doorsnedenr[i];
    KB.parallel = T.sub_parallel[i];
    KB.lengte = T.sub_lengte[i];
    model::set_supply_kind(BB, model::supply_kind(BT));
    BB.kortsluitvermogen_voeding_max = BT.kortsluitvermogen_voeding_max;
    BB.kortsluitvermogen_voeding_min = BT.kortsluitvermogen_voeding_min;
    BB.kortsluitvermogen_voeding_max_onbegrensd = BT.kortsluitvermogen_voeding_max_onbegrensd;
    BB.kortsluitvermogen_voeding_min_onbegrensd = BT.kortsluitvermogen_voeding_min_onbegrensd;
    BB.kortsluit_spanningsdaling_voeding = BT.kortsluit_spanningsdaling_voeding;
    BB.DCvoeding = BT.DCvoeding;
    BB.nom_stroom = T.sub_stroom[i];
    sizing::tabel_53({dc_module, dc_tak_context + i, QString()}, voor, KB, KB2, SB, BB, false, true, f);
    if (f)
        return;
    T.sub_ik_max[i] = BB.kortsluitstroom_max;
    T.sub_ik_min[i] = BB.kortsluitstroom_min;
    if (KB.doorsnedenr != T.sub_doorsnedenr[i] || KB.parallel != T.sub_parallel[i]) {
        T.sub_du[i] = dc_drop_op_maat(dc_tak_context + i, T.sub_stroom[i], T.sub_lengte[i], KB, KB2, BB, SB, f);
        if (f)
            return;
        T.sub_kriterium_keuze[i] = KB.kriteriumgrens.s_keuze;
    }
    T.sub_doorsnedenr[i] = KB.doorsnedenr;
    T.sub_parallel[i] = KB.parallel;
}

} // namespace

// Segment i held to what the feed device of `doorlaat` lets through for a fault at its start,
// `begin` the largest current there and `eind_i` the one at its far end on the sizes T holds, with
// the far end's smallest current and its clearing time in `eind_basis`; true when it was raised.
// A segment no size holds is reported and sets `f`.
bool dc_segment_tegen_doorlaat(int i, double begin, const std::function<double()> &eind_i, model::lijst21 &T,
                               const DcTrunkRecords &doorlaat, const model::lijst1 &eind_basis, bool &f)
{
    const model::lijst1 &BT = doorlaat.basis;
    const model::lijst2 &KT = doorlaat.zuded;
    const model::lijst5 &s = doorlaat.beveiliging;
    const double kleinste = eind_basis.kortsluitstroom_min, t = eind_basis.kortsluitstroom_afschakeltijd;
    const int was_s = T.main_doorsnedenr[1][i], was_p = T.main_parallel[1][i];
    const model::lijst2 seg = dc_segment_velmo(i, T, doorlaat, f);
    int maat = was_s, q = was_p;
    const auto prospectief = [&](int kandidaat_s, int kandidaat_p) {
        T.main_doorsnedenr[1][i] = kandidaat_s;
        T.main_parallel[1][i] = kandidaat_p;
        return sizing::doorlaat_prospectief(s, BT, begin, eind_i());
    };
    sizing::DoorlaatToets toets;
    const bool past = !f && sizing::kleinste_die_doorlaat_houdt({{dc_module, dc_segment_context + i, QString()}, seg, s, BT, t},
                                                                 maat, q, prospectief, kleinste, toets, f);
    if (f)
        return false;
    if (!past) {
        engineering::zet_voortgang_fout();
        sizing::meld_doorlaat_te_groot(engineering::maak_string_vanafmodule(dc_module, dc_segment_context + i, QString()),
                                       s, maat, q, toets);
        f = true;
        return false;
    }
    T.main_doorsnedenr[1][i] = maat;
    T.main_parallel[1][i] = q;
    if (maat == was_s && q == was_p)
        return false;
    model::lijst2 k = KT;
    k.doorsnedenr = maat;
    k.parallel = q;
    T.main_du[i] = dc_drop_op_maat(dc_segment_context + i, T.main_stroom[i], T.main_lengte[i], k, doorlaat.zuded_r2, BT, s,
                                   f);
    T.main_kriterium_keuze[i] = services::interface_text(u"sizing.caption.short_circuit_length");
    return true;
}

// The feed device as the let-through is looked up: at the prospective current, which a
// current-limiting device would lower in the fault calculation.
model::lijst5 dc_doorlaat_beveiliging(const model::lijst21 &T, const model::lijst5 &beveiliging)
{
    model::lijst5 s = beveiliging;
    s.zekering = T.main_zekering;
    s.limiterend = 0;
    return s;
}

namespace {

// Every laid segment of `weg` before its far end (whose own check is the short-circuit step's)
// held to what the feed device lets through for a fault at its start (IEC 60364-4-43 434.5.2),
// with the far end's smallest current and clearing time in `eind_basis`, which every segment of
// the way carries; true when one was raised. A segment no size holds is reported and sets `f`.
bool dc_segmenten_tegen_doorlaatenergie(const DcWeg &weg, model::lijst21 &T, const DcTrunkRecords &trunk,
                                        const model::lijst1 &eind_basis, bool &f)
{
    const model::lijst5 s = dc_doorlaat_beveiliging(T, trunk.beveiliging);
    const DcTrunkRecords doorlaat = trunk.achter(s);
    bool verhoogd = false;
    double begin = dc_kortsluitstroom_aan_begin(true, doorlaat, f);
    const int eind = dc_laatste_gelegd(weg, T);
    for (int k = 0; k < eind && !f; ++k) {
        const int i = weg[std::size_t(k)];
        if (T.main_lengte[i] <= 0.01)
            continue;
        const DcWeg tot_hier(weg.begin(), weg.begin() + k + 1);
        const auto eind_i = [&] { return dc_kortsluitstroom_langs(tot_hier, true, T, doorlaat, f); };
        verhoogd = dc_segment_tegen_doorlaat(i, begin, eind_i, T, doorlaat, eind_basis, f) || verhoogd;
        begin = eind_i();
    }
    return verhoogd;
}

// The records of one DC trunk that its sizing writes: its base data, zuded (route 1 and 2) and
// feed device.
struct DcTrunkPlace {
    model::lijst1 &basis;
    model::lijst2 &zuded;
    model::lijst2 &zuded_r2;
    model::lijst5 &beveiliging;
    DcTrunkRecords records() const { return {basis, zuded, zuded_r2, beveiliging}; }
};

// The far end of `weg` checked by the engine's short-circuit step on its last laid segment, the
// laid segments before it in front (which may raise it), then every segment before it held to
// the feed device's let-through; again while one is raised. The trunk's base data gets the far
// end's currents; true when a segment was raised.
bool dc_eind_van_weg(const DcWeg &weg, model::lijst21 &T, const DcTrunkPlace &trunk, bool &f)
{
    model::lijst1 &basis = trunk.basis;
    model::lijst2 &KT = trunk.zuded;
    model::lijst5 &ST = trunk.beveiliging;
    const int k = dc_laatste_gelegd(weg, T);
    if (k < 0)
        return false;
    const int eind = weg[std::size_t(k)];
    bool ooit = false;
    for (bool verhoogd = true; verhoogd && !f;) {
        const sizing::ExtraImpedances voor = dc_voor_op_weg(weg, k, T, trunk.records(), f);
        if (f)
            break;
        KT.doorsnedenr = T.main_doorsnedenr[1][eind];
        KT.parallel = T.main_parallel[1][eind];
        KT.lengte = T.main_lengte[eind];
        basis.nom_stroom = T.main_stroom[eind];
        ST.zekering = T.main_zekering;
        sizing::tabel_53({dc_module, dc_segment_context + eind, QString()}, voor, KT, trunk.zuded_r2, ST, basis, false,
                         true, f);
        if (!f && (KT.doorsnedenr != T.main_doorsnedenr[1][eind] || KT.parallel != T.main_parallel[1][eind])) {
            ooit = true;
            T.main_du[eind] = dc_drop_op_maat(dc_segment_context + eind, T.main_stroom[eind], T.main_lengte[eind], KT,
                                              trunk.zuded_r2, basis, ST, f);
            T.main_kriterium_keuze[eind] = KT.kriteriumgrens.s_keuze;
        }
        T.main_doorsnedenr[1][eind] = KT.doorsnedenr;
        T.main_parallel[1][eind] = KT.parallel;
        verhoogd = !f && dc_segmenten_tegen_doorlaatenergie(weg, T, trunk.records(), basis, f);
        ooit = ooit || verhoogd;
    }
    return ooit;
}

// Each DC cable returns its whole current: a thinner return (a file, a set) is sized, shown and
// printed at the line's size, and the user is told.
void dc_retour_op_lijnmaat(const DcTrunkPlace &trunk, const DcBranchRecords &tak)
{
    bool terug_trunk = false, terug_tak = false;
    for (model::lijst2 *k : {&trunk.zuded, &trunk.zuded_r2})
        terug_trunk = sizing::terugleider_op_lijnmaat(*k) || terug_trunk;
    for (model::lijst2 *k : {&tak.zuded, &tak.zuded_r2})
        terug_tak = sizing::terugleider_op_lijnmaat(*k) || terug_tak;
    if (terug_trunk || terug_tak)
        model::toon_melding(model::NoticeFlag::getoond_nul_als_1fase,
                            services::catalogue_message(u"sizing.neutral.two_wire_return_set_to_line", {},
                                engineering::maak_string_vanafmodule(dc_module, terug_trunk ? dc_voeding_context : dc_tak_context, QString())));
}

// Branches 1..n at U: each behind its own device, its drop within the branch zuded's own limit.
// The record says so, so that the rows, the report and the export show the device chosen and
// the user's size step for it.
void dc_takken_maten(model::lijst21 &T, int n, double U, const DcBranchRecords &tak, DcStop &stop)
{
    model::lijst1 &BB = tak.basis;
    model::lijst2 &KB = tak.zuded;
    model::lijst5 &SB = tak.beveiliging;
    T.subs_met_beveiliging = true;
    for (int i = n; i >= 1; --i) {
        SB.fuse_plus = T.sub_fuse_plus[i];
        T.sub_stroom[i] = T.sub_kw[i] * 1000 / U;
        T.sub_zekering[i] = 0;
        T.sub_du[i] = 0;
        // Every calculation starts from the smallest size: a lowered load gets the smaller zuded.
        KB.doorsnedenr = 0;
        KB.parallel = 0;
        double benodigd = 0;
        const bool gelukt = dc_beveiliging(dc_tak_context + i, T.sub_stroom[i], BB, KB, SB, 33802, benodigd)
                            && dc_maat(dc_tak_context + i, T.sub_stroom[i], benodigd, T.sub_lengte[i], KB.dumax, KB,
                                       tak.zuded_r2, BB, SB);
        stop.tak = stop.tak || !gelukt;
        T.sub_zekering[i] = gelukt ? SB.zekering : 0;
        T.sub_zekering_parallel[i] = gelukt ? model::fuse_parallel_totaal(SB, 67852) : 0;
        T.sub_doorsnedenr[i] = KB.doorsnedenr;
        T.sub_parallel[i] = KB.parallel;
        T.sub_du[i] = gelukt ? KB.du_over_velmo : 0;
        T.sub_kriterium_keuze[i] = KB.kriteriumgrens.s_keuze;
    }
}

// Segments 1..n at U in the two passes of the load codes: each pass sizes every segment with
// what it counts behind it, behind the one feed device chosen for the pass's current at the
// supply; pass 2 starts from pass 1's sizes, so each segment carries the larger of the two. The
// trunk's drop limit is shared over the segments by current times length, as in the AC trunk.
// `door_spanningsverlies` marks the segments the drop raised.
void dc_segmenten_in_passes(model::lijst21 &T, int n, double U, const DcTrunkPlace &trunk,
                            std::array<bool, 57> &door_spanningsverlies, DcStop &stop)
{
    model::lijst1 &BT = trunk.basis;
    model::lijst2 &KT = trunk.zuded;
    model::lijst5 &ST = trunk.beveiliging;
    for (int i = 1; i <= n; ++i) {
        T.main_doorsnedenr[1][i] = T.main_parallel[1][i] = 0;
        T.main_du[i] = 0;
    }
    T.main_zekering = 0;
    for (int pass = 1; pass <= 2 && !stop.trunk; ++pass) {
        double kw = 0;
        for (int i = n; i >= 1; --i) {
            if (dc_telt_in_pass(T.sub_circuit[i], pass))
                kw += T.sub_kw[i];
            T.main_kw[i] = kw;
            T.main_stroom[i] = kw * 1000 / U;
        }
        double benodigd = 0;
        if (!dc_beveiliging(dc_voeding_context, T.main_stroom[1], BT, KT, ST, 33803, benodigd)) {
            stop.trunk = true;
            break;
        }
        T.main_zekering = ST.zekering;
        model::PArray<double, 1, 56> deel{};
        deel_spanningsverlies_over_segmenten(T.main_lengte, T.main_stroom, n, KT.dumax, deel);
        for (int w = 1; w <= n; ++w) {
            KT.doorsnedenr = T.main_doorsnedenr[1][w];
            KT.parallel = T.main_parallel[1][w];
            KT.kriteriumgrens.i_keuze = 0;
            if (!dc_maat(dc_segment_context + w, T.main_stroom[w], benodigd, T.main_lengte[w], deel[w], KT,
                         trunk.zuded_r2, BT, ST)) {
                stop.trunk = true;
                T.main_doorsnedenr[1][w] = KT.doorsnedenr;
                T.main_parallel[1][w] = KT.parallel;
                break;
            }
            // The drop step marks a segment it raised; a larger current of pass 2 may take that over.
            if (KT.kriteriumgrens.i_keuze == 3)
                door_spanningsverlies[w] = true;
            else if (KT.doorsnedenr != T.main_doorsnedenr[1][w] || KT.parallel != T.main_parallel[1][w])
                door_spanningsverlies[w] = false;
            T.main_doorsnedenr[1][w] = KT.doorsnedenr;
            T.main_parallel[1][w] = KT.parallel;
            T.main_du[w] = KT.du_over_velmo;
            T.main_kriterium_keuze[w] = KT.kriteriumgrens.s_keuze;
            geef_rest_spanningsverlies_door(deel, w, n, T.main_du[w]);
        }
    }
}

// A ring fed from its other end, through the closing segment: the mirrored trunk's segments
// into row 2, merged with pass 1's as the AC ring's are. The currents, drops and feed device
// stay those fed through segment 1; the closing segment carries the whole current.
void dc_ring_van_de_andere_kant(model::lijst21 &T, int n, double U, const DcTrunkPlace &trunk,
                                std::array<bool, 57> &door_spanningsverlies, DcStop &stop)
{
    const model::lijst21 pass1 = T;
    switch_ring_rijen(T);
    std::array<bool, 57> door2{};
    dc_segmenten_in_passes(T, n, U, trunk, door2, stop);
    const auto rij2_size = T.main_doorsnedenr[1];
    const auto rij2_par = T.main_parallel[1];
    const model::PArray<QString, 1, 60> kriterium2 = T.main_kriterium_keuze;
    const double sluit_kw = T.main_kw[1], sluit_stroom = T.main_stroom[1], sluit_du = T.main_du[1];
    switch_ring_rijen(T);
    T = pass1;
    T.main_doorsnedenr[2] = rij2_size;
    T.main_parallel[2] = rij2_par;
    ring_samenvoegen(T, &kriterium2);
    T.main_kw[56] = sluit_kw;
    T.main_stroom[56] = sluit_stroom;
    T.main_du[56] = sluit_du;
    door_spanningsverlies[56] = door2[1];
    for (int i = 1; i <= n && !stop.trunk; ++i) {
        if (T.main_doorsnedenr[1][i] == pass1.main_doorsnedenr[1][i] && T.main_parallel[1][i] == pass1.main_parallel[1][i])
            continue;
        // Thickened by pass 2: its drop under pass 1's current is that of the size it ends with.
        door_spanningsverlies[i] = i >= 2 && door2[std::size_t(n + 2 - i)];
        model::lijst2 k = trunk.zuded;
        k.doorsnedenr = T.main_doorsnedenr[1][i];
        k.parallel = T.main_parallel[1][i];
        bool f = false;
        T.main_du[i] = dc_drop_op_maat(dc_segment_context + i, T.main_stroom[i], T.main_lengte[i], k, trunk.zuded_r2,
                                       trunk.basis, trunk.beveiliging, f);
        stop.trunk = f;
    }
}

// The far end's check, then the segments before it held to the feed device's let-through; a
// segment raised there raises the far end's currents, which are checked again. `eind` is the
// last segment laid.
void dc_verste_eind(model::lijst21 &T, int n, int eind, bool ring, const DcTrunkPlace &trunk, bool &f)
{
    if (!ring) {
        dc_eind_van_weg(dc_weg_heen(eind), T, trunk, f);
        return;
    }
    // A ring runs opened beside any point. Each open state's weakest point is its far end:
    // point n with the ring opened at its closing segment, fed through segment 1, and point 1
    // opened at segment 1, fed round; every other point of either state lies nearer its feed. A
    // segment raised for one far end changes the other's way: again until neither raises one.
    // Closed, each segment then meets the larger current both sides give at its ends.
    model::lijst1 &BT = trunk.basis;
    for (bool verhoogd = true; verhoogd && !f;) {
        dc_eind_van_weg(dc_weg_heen(n), T, trunk, f);
        if (f) {
            dc_ring_punt_gestopt(n, ring_open_voor_heen(n, n));
            break;
        }
        model::lijst1 rond = BT;
        verhoogd = dc_eind_van_weg(dc_weg_rond(1, n), T, {rond, trunk.zuded, trunk.zuded_r2, trunk.beveiliging}, f);
        if (f) {
            dc_ring_punt_gestopt(1, ring_open_voor_rondom(1));
            break;
        }
        const model::lijst1 &zwakste = rond.kortsluitstroom_min < BT.kortsluitstroom_min ? rond : BT;
        verhoogd = dc_ring_tegen_doorlaatenergie(n, T, trunk.records(), zwakste, f) || verhoogd;
    }
}

// The branch points on the sizes the far end's check left, each the far end of its segment;
// behind a segment that is not laid the point before it. In a closed ring the largest current
// comes from both sides, the smallest from the weaker open state beside the point (the segment
// opened for it in `ring_geopend`).
void dc_aftakpunten(model::lijst21 &T, int n, bool ring, const DcTrunkPlace &trunk, std::array<int, 56> &ring_geopend,
                    bool &f)
{
    trunk.beveiliging.zekering = T.main_zekering;
    const DcTrunkRecords records = trunk.records();
    for (int i = 1; i <= n && !f; ++i) {
        if (ring) {
            T.sub_Ik_voedingspunt[i] = dc_ring_grootste(i, n, T, records, f);
            if (!f)
                T.sub_Ik_min_voedingspunt[i] = dc_ring_kleinste(i, n, T, records, ring_geopend[std::size_t(i)], f);
            continue;
        }
        if (T.main_lengte[i] <= 0.01) {
            T.sub_Ik_voedingspunt[i] = i > 1 ? T.sub_Ik_voedingspunt[i - 1] : dc_kortsluitstroom_aan_begin(true, records, f);
            T.sub_Ik_min_voedingspunt[i] =
                i > 1 ? T.sub_Ik_min_voedingspunt[i - 1] : dc_kortsluitstroom_aan_begin(false, records, f);
            continue;
        }
        T.sub_Ik_voedingspunt[i] = dc_kortsluitstroom_na_segment(i, true, T, records, f);
        if (!f)
            T.sub_Ik_min_voedingspunt[i] = dc_kortsluitstroom_na_segment(i, false, T, records, f);
    }
    if (ring && !f) {
        // The ring's end is point n: closed, fed from both sides; its smallest that of the
        // weaker state beside it, never above what the far end's check found.
        model::lijst1 &BT = trunk.basis;
        BT.kortsluitstroom_max = std::max(BT.kortsluitstroom_max, T.sub_Ik_voedingspunt[n]);
        BT.kortsluitstroom_min = std::min(BT.kortsluitstroom_min, T.sub_Ik_min_voedingspunt[n]);
    }
}

// The short circuit where the supply gives its strength: at the trunk's far end (the segments
// before the last as resistance in series with the supply, the last one and the feed device as
// the engine's short-circuit step sees a zuded, which may raise it), at every branch point and at
// every branch end. A step that stops leaves no current of this run.
void dc_kortsluiting(model::lijst21 &T, int n, bool ring, const DcTrunkPlace &trunk, const DcBranchRecords &tak,
                     std::array<int, 56> &ring_geopend, DcStop &stop)
{
    model::lijst1 &BT = trunk.basis;
    BT.kortsluitstroom_max = BT.kortsluitstroom_min = 0;
    // The supply gives its strength as its currents in kA, or as a regulated DC supply's currents.
    const bool sterkte = (model::given_in_kA(BT) && BT.kortsluitvermogen_voeding_max_onbegrensd > 0.0001
                          && BT.kortsluitvermogen_voeding_min_onbegrensd > 0.0001)
                         || (model::fed_by_dc_unit(BT) && BT.DCvoeding.stroom_nom > 0.0001);
    // The far end is the last segment that is laid; one of no length adds nothing.
    int eind = n;
    while (eind >= 1 && T.main_lengte[eind] <= 0.01)
        --eind;
    for (int i = 1; i <= 55; ++i)
        T.sub_Ik_voedingspunt[i] = T.sub_Ik_min_voedingspunt[i] = T.sub_ik_max[i] = T.sub_ik_min[i] = 0;
    if (stop.trunk || BT.doeGeenKortsluitberekening || !sterkte || eind < 1)
        return;
    bool f = false;
    dc_verste_eind(T, n, eind, ring, trunk, f);
    dc_aftakpunten(T, n, ring, trunk, ring_geopend, f);
    for (int i = 1; i <= n && !f && !stop.tak; ++i) {
        dc_tak_eind(i, T, trunk.records(), tak, f, ring ? n : 0, ring_geopend[std::size_t(i)]);
        // The engine named the branch; the ring's state its current came from is the trunk's to tell.
        if (f && ring)
            services::toon_bericht(QStringLiteral("trunk.ring.aftakking_niet_beveiligd"),
                                   {QString::number(i), ring_geopend_tekst(ring_geopend[std::size_t(i)]),
                                    QString::number(std::lround(T.sub_Ik_min_voedingspunt[i]))});
    }
    if (f) {
        stop.trunk = true;
        ring_geopend = {};
        BT.kortsluitstroom_max = BT.kortsluitstroom_min = 0;
        for (int i = 1; i <= 55; ++i)
            T.sub_Ik_voedingspunt[i] = T.sub_Ik_min_voedingspunt[i] = T.sub_ik_max[i] = T.sub_ik_min[i] = 0;
    }
}

} // namespace

double dc_grootste_stroom_aan_begin(const model::lijst1 &basis, const model::lijst2 &zuded, const model::lijst5 &beveiliging)
{
    bool stop = false;
    // Where the trunk starts no route 2 counts.
    const double ik = dc_kortsluitstroom_aan_begin(true, {basis, zuded, zuded, beveiliging}, stop);
    return stop ? 0 : ik;
}

DcStop bereken_dc_segmenten_en_takken(int v)
{
    DcStop stop;
    if (v < 0 || v > model::max_stamvelmo)
        return stop;
    model::DataModel &m = model::data_model();
    model::lijst21 &T = m.trunk_DC[v];
    const DcTrunkPlace trunk{m.basis_geg_trunk_DC[v], m.zlk_trunk_DC[v], m.zlk_trunk_DC_r2[v], m.schakeling_trunk_DC[v]};
    const DcBranchRecords tak{m.basis_geg_branch_DC[v], m.zlk_branch_DC[v], m.zlk_branch_DC_r2[v],
                              m.schakeling_branch_DC[v]};
    const double U = trunk.basis.Unet;
    if (U <= 0)
        return {true, true};
    if (!dc_ring_gesloten(v))
        return {false, true};
    zet_dc_basis_op_dc(v);
    dc_retour_op_lijnmaat(trunk, tak);
    // The branches hang at the trunk's supply voltage, whatever their own record held.
    tak.basis.Unet = trunk.basis.Unet;
    const int n = std::clamp(int(T.aantal_aftakkingen), 1, 55);
    const bool ring = T.ring == 2;

    dc_takken_maten(T, n, U, tak, stop);
    std::array<bool, 57> door_spanningsverlies{};
    dc_segmenten_in_passes(T, n, U, trunk, door_spanningsverlies, stop);
    if (ring && !stop.trunk)
        dc_ring_van_de_andere_kant(T, n, U, trunk, door_spanningsverlies, stop);
    stop.spanningsverlies = int(std::count(door_spanningsverlies.begin(), door_spanningsverlies.end(), true));

    // The sizes as the capacity and the drop left them: a segment the short-circuit steps raise
    // beyond them was decided by the short circuit.
    const auto size_voor_kortsluiting = T.main_doorsnedenr[1];
    const auto parallel_voor_kortsluiting = T.main_parallel[1];
    // A closed ring: per point the segment opened for its smallest current (56 the closing one).
    std::array<int, 56> ring_geopend{};
    dc_kortsluiting(T, n, ring, trunk, tak, ring_geopend, stop);
    for (int i = 1; i <= 56; ++i)
        if ((i <= n || (ring && i == 56))
            && (T.main_doorsnedenr[1][i] != size_voor_kortsluiting[i] || T.main_parallel[1][i] != parallel_voor_kortsluiting[i]))
            ++stop.kortsluitlengte;
    onthoud_dc_kriterium(v, stop.spanningsverlies, stop.kortsluitlengte, ring_geopend);
    return stop;
}

void wis_dc_resultaten(int v)
{
    if (v < 0 || v > model::max_stamvelmo)
        return;
    model::DataModel &m = model::data_model();
    model::lijst21 &T = m.trunk_DC[v];
    for (int i = 1; i <= 55; ++i) {
        T.sub_stroom[i] = T.sub_zekering[i] = T.sub_du[i] = 0;
        T.sub_zekering_parallel[i] = 0;
        T.sub_ik_max[i] = T.sub_ik_min[i] = T.sub_Ik_voedingspunt[i] = T.sub_Ik_min_voedingspunt[i] = 0;
        T.sub_kriterium_keuze[i].clear();
    }
    for (int i = 1; i <= 56; ++i) {
        T.main_kw[i] = T.main_stroom[i] = T.main_du[i] = 0;
        T.main_kriterium_keuze[i].clear();
    }
    T.main_zekering = 0;
    model::lijst1 &BT = m.basis_geg_trunk_DC[v];
    BT.kortsluitstroom_max = BT.kortsluitstroom_min = 0;
    vergeet_dc_kriterium(v);
}

} // namespace velmo::trunk
