// The trunk's sizing run: from the far end to the feed, each point's branch load and current,
// the power, current and power factor each segment carries; then the feed device, the
// segments and branches, the options that change them, and the short-circuit length loop.
#include "trunk/trunk_run.h"

#include "engineering/circuit_kind.h"
#include "engineering/conductor_sections.h"
#include "engineering/electrical_formulas.h"
#include "engineering/engine_message.h"
#include "engineering/design_load.h"
#include "engineering/input_guards.h"
#include "engineering/motor_starting.h"
#include "engineering/motor_tables.h"
#include "engineering/nameplate_efficiency.h"
#include "engineering/protection_texts.h"
#include "engineering/supply_topology.h"
#include "engineering/zuded_predicates.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/program_state.h"
#include "model/size_indexed.h"
#include "model/conductor_tables.h"
#include "model/veiligheid_range.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "sizing/cabinet_derating.h"
#include "sizing/device_characteristic.h"
#include "sizing/rating_choice.h"
#include "sizing/rating_rank.h"
#include "sizing/sizing_loop.h"
#include "sizing/station_states.h"
#include "sizing/total_drop.h"
#include "sizing/upstream_impedance.h"
#include "trunk/bereken_stamvelmo.h"
#include "trunk/trunk_capacity.h"
#include "trunk/trunk_result.h"
#include "trunk/trunk_short_circuit.h"
#include "trunk/trunk_status.h"
#include "trunk/trunk_totals.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmo::trunk {

namespace {

QString getal(double waarde) { return services::double_to_label(waarde, false, false, 0, 0).trimmed(); }

// Parallel cables thinner than 50 mm² copper or 70 mm² aluminium are not worth it.
bool te_dun_voor_parallel(int size, int parallel, int velmotype)
{
    if (parallel <= 1 || size < 1 || size > model::max_size_nr)
        return false;
    const double s = model::conductor_tables().sizes.mm2AWG[size];
    return engineering::is_koper(velmotype) ? s < 49.999 : s < 69.999;
}

// Step C of one pass: the points from the far end back to the feed. False when a power factor
// is out of range or a load cannot be formed.
bool punten(StamvelmoRun &run, double &i_start)
{
    model::DataModel &m = model::data_model();
    lijst41 &T = m.trunk[run.v];
    lijst1 &BT = m.basis_geg_trunk[run.v];
    lijst1 &BB = m.basis_geg_branch[run.v];
    lijst2 &KB = m.zlk_branch[run.v];
    lijst5 &SB = m.schakeling_branch[run.v];
    const int n = T.aantal_aftakkingen;
    const double factor = belastingsfactor(T);
    for (int w = n; w >= 1; --w) {
        if (w < n && !engineering::check_arbeidsfactor(4, 42, T.sub_cos_ingestelde_waarde, branch_power_factor_error))
            return false;
        BB.kW = T.sub_kw[w];
        BB.cosphi = T.sub_cos_ingestelde_waarde;
        SB.circuit = T.sub_circuit[w];
        SB.fuse_plus = T.sub_fuse_plus[w];
        double kw = BB.kW, elektrisch_kw = BB.kW;
        if (model::is_motor(SB) || model::is_generator_kw(SB) || model::is_UPS_kw(SB) || model::is_PV_kw(SB)) {
            engineering::kies_belasting(4, 42 + w, QString(), kw, elektrisch_kw, BB, KB, SB, run.stop);
            if (!run.stop && !run.typeplaat_gemeld)
                run.typeplaat_gemeld = engineering::meld_afwijkend_typeplaatrendement({4, 42 + w, QString()}, BB, SB);
            run.cosphi_aftakking[w] = BB.cosphi;
            T.sub_stroom[w] = BB.nom_stroom;
            T.sub_kw[w] = kw;
        } else {
            run.cosphi_aftakking[w] = BB.cosphi;
            engineering::kies_belasting(4, 42 + w, QString(), kw, elektrisch_kw, BB, KB, SB, run.stop);
            elektrisch_kw = kw = T.sub_kw[w];
            T.sub_stroom[w] = BB.nom_stroom;
        }
        if (run.stop)
            return false;
        if (w < n && !engineering::check_arbeidsfactor(4, 42, run.cosphi_aftakking[w], 12870))
            return false;
        const bool sub = T.sub_circuit[w] == 66;
        if (!sub)
            T.sub_stroom[w] *= factor;
        const double aandeel = sub ? elektrisch_kw : elektrisch_kw * factor * T.gelijktijdigheid;
        T.main_kw[w] = w == n ? aandeel : T.main_kw[w + 1] + aandeel;

        if (w == n)
            i_start = 0;
        if (T.subsallestegelijkin) {
            if (model::is_motor(SB) || model::is_schakelbare_voeding(SB))
                i_start += engineering::cosinus_tijdens_aanloop(T.main_kw[w], false, BT.acdc_is_ac) *
                           engineering::motor_aanloopstroom(w == n ? 4075 : 4077, SB, BB);
            else
                i_start += BB.nom_stroom;
        }

        const double c = sub ? T.sub_stroom[w] : T.sub_stroom[w] * T.gelijktijdigheid;
        const double verder = w == n ? 0 : T.main_stroom[w + 1];
        if (BT.driefase_velmo_gebruikt_voor_1fasenul_permast)
            T.main_stroom[w] = verder + c / 3;
        else if (BT.driefase_velmo_gebruikt_voor_1fasefase_permast)
            T.main_stroom[w] = verder + c / engineering::wortel3;
        else if (BT.driefase_velmo_gebruikt_voor_2fasenul_permast)
            T.main_stroom[w] = verder + c / 3;
        else
            T.main_stroom[w] = verder + c;

        // A segment that carries nothing at no voltage has no power factor: the notice says
        // which is taken, after this point's share is in the segment.
        const bool nul = T.main_stroom[w] < 0.0001 && BB.Unet < 1;
        if (nul)
            services::toon_bericht(u"trunk.stroom_nul",
                                   {services::double_to_label(T.main_stroom[w], false, false, 0, 0),
                                    services::double_to_label(BB.Unet, false, false, 0, 0),
                                    services::int_to_label(w, 0, 0)});
        if (T.main_stroom[w] > 0.0001) {
            run.cosphi_segment[w] = T.main_kw[w] * 1000 / BT.Unet / T.main_stroom[w];
            if (BT.fasen_is_3)
                run.cosphi_segment[w] /= engineering::wortel3;
        } else {
            run.cosphi_segment[w] = nul ? 0.85 : 0.99;
        }
        if (BT.acdc_is_ac &&
            !(w == n ? engineering::check_arbeidsfactor(4, 42 + w, run.cosphi_segment[w], 87568)
                     : engineering::check_arbeidsfactor(4, 41, run.cosphi_segment[w], 87569)))
            return false;
        if (BT.driefase_velmo_gebruikt_voor_2fasenul_permast)
            T.sub_stroom[w] = T.sub_kw[w] / 2 / BB.Unet / BB.cosphi * 1000;
    }
    // The power factors above are the segments' own; the currents are those of their phases.
    if (!fasen_gelijk_of_gemeld(T, BT))
        return false;
    zet_fase_stromen(run, T, BT);
    return true;
}

// Step E3: with every branch switched on together the device must hold the start current.
void alle_tegelijk_in(StamvelmoRun &run, double i_start)
{
    model::DataModel &m = model::data_model();
    lijst41 &T = m.trunk[run.v];
    lijst1 &BT = m.basis_geg_trunk[run.v];
    lijst2 &KT = m.zlk_trunk[run.v];
    lijst5 &ST = m.schakeling_trunk[run.v];
    const int aantal = model::haal_beveiliging_aantal_uit_range(ST);
    double t = m.basis_geg_branch[run.v].aanlooptijd;
    if (t < 0.0001)
        t = 3;
    int r = 0;
    while (true) {
        const double i_af = sizing::bereken_ik_veiligheid(4, 41, QString(), ST, BT, {.t = t, .e1 = 454534, .e2 = 2,
            .left = true}, run.stop);
        if (i_start <= i_af)
            return;
        r = sizing::bepaal_zekering_rang_nummer({4, 41, QString()}, ST.veiligheidtype_volgnr,
                                                T.main_zekering / sizing::do_corr_voor_kasttemp(4, 41, QString(), ST, true),
                                                KT, ST, false, false, 17314, run.stop) +
            1;
        ST.zekering = model::haal_zekering_uit_range(r, ST);
        T.main_zekering = ST.zekering;
        if (r > aantal || run.stop)
            return;
    }
}

// Step E5: the feed device one step above the largest branch device. A device of fuse-links in
// parallel counts as what they carry together.
void grootste_plus_een(StamvelmoRun &run)
{
    model::DataModel &m = model::data_model();
    lijst41 &T = m.trunk[run.v];
    lijst5 &ST = m.schakeling_trunk[run.v];
    const int f0 = ST.fuse_plus;
    const bool inschakel = model::is_motor(ST) || model::is_voeding_kw_met_inschakelstroom(ST);
    const auto tak = [&T](int w) { return T.sub_zekering[w] * std::max(1, T.sub_zekering_parallel[w]); };
    const auto voeding = [&T, &ST] { return T.main_zekering * model::fuse_parallel_totaal(ST, 67853); };
    for (int w = 1; w <= T.aantal_aftakkingen && !run.stop; ++w)
        while (tak(w) >= voeding() && ST.fuse_plus <= 7 && !run.stop) {
            ++ST.fuse_plus;
            sizing::bepaal_zekering({4, 41, QString()}, inschakel, T.main_stroom[1], ST, m.basis_geg_trunk[run.v],
                                    m.zlk_trunk[run.v], ST.stepup.overzet, ST.stepup.bevlgng_is_prim_op_stepup,
                                    run.stop);
            T.main_zekering = ST.zekering;
        }
    ST.fuse_plus = f0;
}

// Step F: the feed device into the results.
void toon_beveiliging(const StamvelmoRun &run)
{
    const model::DataModel &m = model::data_model();
    const lijst41 &T = std::as_const(m.trunk)[run.v];
    const lijst5 &ST = std::as_const(m.schakeling_trunk)[run.v];
    const bool van_hoofdtrunk = run.v >= 1 && !T.subs_met_beveiliging;
    const lijst5 &apparaat = van_hoofdtrunk ? std::as_const(m.schakeling_trunk)[0] : ST;
    const double rating = van_hoofdtrunk ? apparaat.zekering : T.main_zekering;
    // Fuse-links in parallel are named with their count, as the device's report block names them.
    const QString tekst = engineering::parallel_voorvoegsel(model::fuse_parallel_totaal(apparaat, 67854)) + getal(rating);
    StamvelmoResultaat &r = stamvelmo_resultaat();
    r.fuse_main = QLatin1Char(' ') + tekst;
    const int type = ST.veiligheidtype_volgnr;
    r.fuse_main_hint = type >= 1 && type <= model::max_veiligheidtypen
                           ? model::veiligheidtypen()[type].omschr[std::clamp(services::taal, 0, 6)]
                           : QString();
    if (model::program_state().trafomodule_verbonden_stamvelmo[run.v])
        r.zekering_trunk = tekst;
    r.zekeringsterkte = T.main_zekering;
    r.zekering_parallel = model::fuse_parallel_totaal(ST, 67857);
    r.nom_stroom = T.main_stroom[1];
    r.kw = T.main_kw[1];
}

// Step G: the segments near the feed one size smaller.
void kleiner_bij_voeding(StamvelmoRun &run, int p)
{
    model::DataModel &m = model::data_model();
    lijst41 &T = m.trunk[run.v];
    const int n = T.aantal_aftakkingen;
    auto &size = T.main_doorsnedenr[p];
    auto &par = T.main_parallel[p];
    if (!((size[1] - size[n] >= 1 || par[1] - par[n] >= 1) && n > 3))
        return;
    const int c = std::min(T.mag_kleiner_aantal, n - 1);
    int k = 0;
    for (int w = 1; w <= c; ++w)
        if (size[w] - size[n] >= 1 || par[w] - par[n] >= 1) {
            ++k;
            run.segment_verkleind[w] = true;
            --size[w];
        }
    if (k >= 1)
        bereken_doorsneden_trunk(run, p, run.stop, m.zlk_trunk[run.v].dumax, 9002);
}

// Step H: parallel trunk cables.
void parallelle_segmenten(StamvelmoRun &run, int p)
{
    model::DataModel &m = model::data_model();
    lijst41 &T = m.trunk[run.v];
    const lijst2 &KT = m.zlk_trunk[run.v];
    const int n = T.aantal_aftakkingen;
    const int max_parallel = model::definition_globals().velmo_parallel_max;
    for (int herhaling = 1; herhaling <= KT.parallel_plus && !run.stop; ++herhaling) {
        for (int w = 1; w <= n; ++w) {
            if (T.main_parallel[p][w] < max_parallel)
                ++T.main_parallel[p][w];
            T.main_doorsnedenr[p][w] = 0;
        }
        for (int code : {9003, 9004}) {
            bereken_doorsneden_trunk(run, p, run.stop, KT.dumax, code);
            if (run.stop)
                return;
        }
        bool teruggezet = false;
        for (int w = 1; w <= n; ++w)
            if (te_dun_voor_parallel(T.main_doorsnedenr[p][w], T.main_parallel[p][w], KT.velmotype_volgnr)) {
                --T.main_parallel[p][w];
                teruggezet = true;
            }
        if (teruggezet) {
            for (int w = 1; w <= n; ++w)
                T.main_doorsnedenr[p][w] = 0;
            bereken_doorsneden_trunk(run, p, run.stop, KT.dumax, 9005);
        }
    }
}

// Step I: parallel branch cables (first pass only).
void parallelle_aftakkingen(StamvelmoRun &run, int p)
{
    model::DataModel &m = model::data_model();
    lijst41 &T = m.trunk[run.v];
    const lijst2 &KB = m.zlk_branch[run.v];
    const int n = T.aantal_aftakkingen;
    const int max_parallel = model::definition_globals().velmo_parallel_max;
    for (int herhaling = 1; herhaling <= KB.parallel_plus && !run.stop; ++herhaling) {
        for (int w = 1; w <= n; ++w)
            if (T.sub_lengte[w] >= 0.01) {
                if (T.sub_parallel[w] < max_parallel)
                    ++T.sub_parallel[w];
                T.sub_doorsnedenr[w] = 0;
            }
        for (int keer = 0; keer < 2 && !run.stop; ++keer)
            bereken_doorsneden_branch(run, run.stop);
        if (run.stop)
            return;
        bool teruggezet = false;
        for (int w = 1; w <= n; ++w)
            if (T.sub_lengte[w] >= 0.01 &&
                te_dun_voor_parallel(T.sub_doorsnedenr[w], T.sub_parallel[w], KB.velmotype_volgnr)) {
                --T.sub_parallel[w];
                teruggezet = true;
            }
        if (teruggezet) {
            for (int w = 1; w <= n; ++w) {
                T.main_doorsnedenr[p][w] = 0;
                T.sub_doorsnedenr[w] = 0;
            }
            bereken_doorsneden_branch(run, run.stop);
            if (!run.stop)
                bereken_doorsneden_trunk(run, p, run.stop, m.zlk_trunk[run.v].dumax, 9006);
        }
    }
}

// The most cables any segment has.
int meeste_parallel(const lijst41 &T, int p)
{
    int q = 0;
    for (int w = 1; w <= T.aantal_aftakkingen; ++w)
        q = std::max(q, T.main_parallel[p][w]);
    return q;
}

// True when even with every segment at the largest size and count the series allows the smallest
// current at the trunk end (`ik`) stays below what the feed device needs: a fixed neutral keeps it
// there whatever the phases, and so do the station's generators alone, which give no more than
// they sustain (`op_generatoren`: they decided that current).
bool vaste_nul_haalt_het_nooit(const StamvelmoRun &run, double &ik, bool &stop, bool *op_generatoren = nullptr)
{
    model::DataModel &m = model::data_model();
    const lijst41 &T = std::as_const(m.trunk)[run.v];
    const lijst2 &KT = m.zlk_trunk[run.v];
    const auto &mm2 = model::conductor_tables().sizes.mm2AWG;
    int grootste = std::clamp(KT.doorsnedemax_gekozen, 1, model::max_size_nr);
    while (grootste > 1 && !(mm2[grootste] > 0))
        --grootste;
    StamvelmoRun proef = run;
    // Its own loops: the run's stored ones stay those of the sizes it has.
    proef.lussen_bewaard.reset();
    for (int w = 1; w <= T.aantal_aftakkingen; ++w) {
        proef.segment_doorsnedenr[w] = grootste;
        proef.segment_parallel[w] = model::definition_globals().velmo_parallel_max;
    }
    bewaar_lussen_van_segmenten(proef, T.aantal_aftakkingen, stop);
    if (stop)
        return false;
    lijst1 basis = m.basis_geg_trunk[run.v];
    ik = kortsluitstroom_na_segment(proef, T.aantal_aftakkingen, false, basis, stop);
    if (op_generatoren)
        *op_generatoren = basis.kortsluitstroom_min_generatoren > 0
            && basis.kortsluitstroom_min_generatoren <= basis.kortsluitstroom_min_trafozijde;
    return !stop && run.ik_afschakel_nodig > 0 && ik + 0.0001 <= run.ik_afschakel_nodig;
}

// The run stops where on the station's generators alone no size lets the feed device clear a
// fault at the trunk end, naming the generators and the current they give there.
void generatoren_beperken(const StamvelmoRun &run, double ik)
{
    const model::DataModel &m = model::data_model();
    const lijst5 &ST = m.schakeling_trunk[run.v];
    QStringList namen;
    for (const int g : engineering::aanwezige_generatoren())
        namen << QStringLiteral("G%1 %2 kVA").arg(g).arg(getal(std::as_const(m.rail).kVA_generator[g]));
    engineering::zet_voortgang_fout();
    // Currents are told rounded up, never down; the current the sets give too.
    services::toon_bericht(u"trunk.kortsluitlengte.generatoren",
                           {namen.join(QStringLiteral(", ")), QString::number(std::ceil(ik), 'f', 0), getal(ST.zekering),
                            QString::number(std::ceil(run.ik_afschakel_nodig), 'f', 0), getal(run.afschakeltijd_nodig)});
}

// The run stops on a fixed neutral that no size of the phases lets the feed device clear in time.
void vaste_nul_beperkt(const StamvelmoRun &run, double ik)
{
    model::DataModel &m = model::data_model();
    const lijst2 &KT = m.zlk_trunk[run.v];
    const lijst5 &ST = m.schakeling_trunk[run.v];
    const auto &mm2 = model::conductor_tables().sizes.mm2AWG;
    const double nul = mm2[std::clamp(KT.nulvastedoorsnedenr, 1, model::max_size_nr)];
    engineering::zet_voortgang_fout();
    // Currents are told rounded up, never down.
    services::toon_bericht(u"trunk.kortsluitlengte.vaste_nul",
                           {QString::number(nul), QString::number(std::ceil(ik), 'f', 0), getal(ST.zekering),
                            QString::number(std::ceil(run.ik_afschakel_nodig), 'f', 0), getal(run.afschakeltijd_nodig)});
}

// Step J: a fault at the trunk end that the feed device does not clear in any allowed time
// makes the segments thicker, by a smaller voltage-drop limit, down to a floor of 0.05 %.
// With a fixed neutral the phase-neutral loop is mostly that neutral, which only more cables
// lower: where the smaller limit has given a segment another cable, the limit starts again from
// the trunk's own with every segment at that count, as a single zuded takes its sizes again from
// the smallest with one cable more. Where nothing holds the run stops, naming the neutral.
void kortsluitlengte(StamvelmoRun &run, int p)
{
    model::DataModel &m = model::data_model();
    lijst41 &T = m.trunk[run.v];
    lijst2 &KT = m.zlk_trunk[run.v];
    zet_status(services::interface_text(u"trunk.status.kortsluitlengte"));
    const double d0 = KT.dumax;
    const bool vaste_nul = KT.nul == 5;
    double grens = 0;
    if (vaste_nul && run.afschakeling_niet_gehaald && !run.stop && vaste_nul_haalt_het_nooit(run, grens, run.stop)) {
        vaste_nul_beperkt(run, grens);
        run.stop = true;
    }
    // Thicker segments cannot raise a current the generators alone bound: grown to the largest
    // for nothing, the trunk would end unprotected on them with only its criterion to say so.
    bool op_generatoren = false;
    if (!run.stop && run.afschakeling_niet_gehaald && model::program_state().trafomodule_verbonden_stamvelmo[run.v]
        && sizing::generatoren_alleen_toestand(m.basis_geg_trunk[run.v])
        && vaste_nul_haalt_het_nooit(run, grens, run.stop, &op_generatoren) && op_generatoren) {
        generatoren_beperken(run, grens);
        run.stop = true;
    }
    int teller = 0;
    int kabels = meeste_parallel(T, p);
    while (run.afschakeling_niet_gehaald && KT.dumax >= 0.05 && !run.stop) {
        KT.dumax -= 0.01;
        if (teller == 20) {
            teller = 0;
            zet_status(services::interface_text(u"trunk.status.kortsluitlengte_grens", {getal(KT.dumax)}));
        } else {
            ++teller;
        }
        bereken_doorsneden_trunk(run, p, run.stop, d0, 9007);
        ++run.aantal_kortsluitlengte;
        if (!vaste_nul || run.stop || !run.afschakeling_niet_gehaald)
            continue;
        const int meer = meeste_parallel(T, p);
        if (meer <= kabels)
            continue;
        kabels = meer;
        for (int w = 1; w <= T.aantal_aftakkingen; ++w)
            T.main_parallel[p][w] = kabels;
        KT.dumax = d0;
        bereken_doorsneden_trunk(run, p, run.stop, d0, 9007);
        ++run.aantal_kortsluitlengte;
    }
    KT.dumax = d0;
}

// The smallest limit the segments are shared below, as the short-circuit length loop's floor.
constexpr double segmentgrens_ondergrens = 0.05;

// The trunk's limit (%) for its segments that leaves every branch whose drop from the origin
// misses the total `grens` on its own size (`eigen`, the drop its own limit gives it, behind the
// path `pad` in front of the trunk) what that size takes: the segments up to a branch's point
// take the limit's share of current times length up to there, so the limit is the room over
// that share. Where a branch's own size does not fit even without segments, half the room is
// theirs. None where no limit above the floor and below `dumax` leaves every such branch that.
std::optional<double> segmentgrens_voor_de_oorsprong(const lijst41 &T, double grens, const model::PArray<double, 1, 56> &pad,
                                                     const model::PArray<double, 1, 56> &eigen, double dumax)
{
    const int n = T.aantal_aftakkingen;
    double moment = 0;
    for (int i = 1; i <= n; ++i)
        moment += T.main_lengte[i] * T.main_stroom[i];
    double moment_tot_punt = 0, segmenten = 0;
    std::optional<double> limiet;
    for (int w = 1; w <= n; ++w) {
        moment_tot_punt += T.main_lengte[w] * T.main_stroom[w];
        segmenten += T.main_du[w];
        if (T.sub_circuit[w] == 66 || T.sub_lengte[w] <= 0.01 || pad[w] + segmenten + eigen[w] <= grens)
            continue;
        const double ruimte = grens - pad[w];
        double doel = ruimte - eigen[w];
        if (doel < segmentgrens_ondergrens)
            doel = ruimte / 2;
        if (doel < segmentgrens_ondergrens || moment_tot_punt <= 0.0001)
            return std::nullopt;
        const double deze = std::max(doel * moment / moment_tot_punt, segmentgrens_ondergrens);
        limiet = std::min(limiet.value_or(deze), deze);
    }
    if (!limiet || *limiet >= dumax - 1e-9)
        return std::nullopt;
    return limiet;
}

// The branches on pass 1's segments. Where a branch's drop from the origin misses a chosen
// national standard's total on every size of its own, the segments are raised first: the trunk's
// limit lowered (for this pass) until the segments leave each branch the drop its own limit gives
// it. Only where that cannot help is the miss told, with its figures.
void aftakkingen_met_segmenten_voor_de_oorsprong(StamvelmoRun &run, int p)
{
    model::DataModel &m = model::data_model();
    lijst2 &KT = m.zlk_trunk[run.v];
    const lijst41 &T = std::as_const(m.trunk)[run.v];
    const double d_lim = KT.dumax;
    // Each round lowers the limit; a trunk of n branches needs at most one a branch.
    for (int ronde = 0; ronde <= T.aantal_aftakkingen; ++ronde) {
        run.totaal_stil = true;
        run.totaal_gemist = 0;
        bereken_doorsneden_branch(run, run.stop);
        run.totaal_stil = false;
        if (!run.stop || run.totaal_gemist == 0)
            return;
        run.stop = false;
        // What each branch's own limit gives it, found without a word to the user.
        model::PArray<double, 1, 56> eigen{}, pad{};
        bool eigen_gestopt = false;
        {
            const platform::SilentScope stil;
            run.aftakkingen_eigen_grens = true;
            bereken_doorsneden_branch(run, eigen_gestopt);
            run.aftakkingen_eigen_grens = false;
        }
        for (int w = 1; w <= T.aantal_aftakkingen; ++w) {
            eigen[w] = T.sub_du[w];
            pad[w] = run.du_pad_aftakking[w];
            // The branches start from no size again, as after a stop.
            m.trunk[run.v].sub_doorsnedenr[w] = m.trunk[run.v].sub_parallel[w] = 0;
        }
        const std::optional<double> grens =
            eigen_gestopt ? std::nullopt
                          : segmentgrens_voor_de_oorsprong(T, sizing::totale_spanningsverlies_grens(m.zlk_branch[run.v]).value_or(0),
                                                           pad, eigen, KT.dumax);
        if (!grens)
            break;
        // Tried without a word first: segments that cannot take so little stay as they were, and
        // the branch's miss is told.
        const double vorige = KT.dumax;
        KT.dumax = *grens;
        bool te_weinig = false;
        {
            const platform::SilentScope stil;
            bereken_doorsneden_trunk(run, p, te_weinig, d_lim, 9001);
        }
        if (te_weinig)
            KT.dumax = vorige;
        bereken_doorsneden_trunk(run, p, run.stop, d_lim, 9001);
        if (run.stop)
            return;
        if (te_weinig)
            break;
    }
    run.totaal_gemist = 0;
    bereken_doorsneden_branch(run, run.stop);
}

// One pass: steps B to J. False when the run ends early.
bool een_pass(StamvelmoRun &run, int p)
{
    model::DataModel &m = model::data_model();
    lijst41 &T = m.trunk[run.v];
    lijst1 &BT = m.basis_geg_trunk[run.v];
    lijst2 &KT = m.zlk_trunk[run.v];
    lijst5 &ST = m.schakeling_trunk[run.v];
    const int n = T.aantal_aftakkingen;
    StamvelmoResultaat &resultaat = stamvelmo_resultaat();
    // A limit lowered for the branches' drop from the origin holds for this pass; the trunk
    // keeps the user's.
    const double eigen_grens = KT.dumax;
    const auto grens_terug = qScopeGuard([&] { KT.dumax = eigen_grens; });

    resultaat.lengte_main = services::interface_text(u"trunk.totale_lengte", {getal(bereken_totale_lengte_stamvelmo(false))});
    for (int w = n + 1; w <= 55; ++w) {
        T.main_kw[w] = T.main_L1_kw[w] = T.main_L2_kw[w] = T.main_L3_kw[w] = 0;
        T.main_stroom[w] = T.main_lengte[w] = 0;
        run.du_segment_max[w] = 0;
        T.main_doorsnedenr[p][w] = T.main_parallel[p][w] = 0;
        T.sub_kw[w] = T.sub_L1_kw[w] = T.sub_L2_kw[w] = T.sub_L3_kw[w] = 0;
        T.sub_stroom[w] = T.sub_zekering[w] = 0;
        T.sub_fuse_plus[w] = 0;
        run.du_aftakking_max[w] = 0;
        T.sub_doorsnedenr[w] = T.sub_parallel[w] = 0;
        T.sub_lengte[w] = 0;
    }
    run.aftakkingen_met_lengte = false;
    for (int w = 1; w <= n; ++w) {
        T.main_doorsnedenr[p][w] = T.main_parallel[p][w] = 0;
        if (p == 1)
            T.sub_doorsnedenr[w] = T.sub_parallel[w] = 0, T.sub_zekering[w] = 0;
        run.aftakkingen_met_lengte = run.aftakkingen_met_lengte || T.sub_lengte[w] > 0.01;
    }
    run.rapport_kolombreedte = 19;
    T.main_stroom[n] = 0;

    double i_start = 0;
    // A power factor out of range stops the run: the results of a half-done run are no results.
    if (!punten(run, i_start)) {
        run.stop = true;
        return false;
    }

    // The trunk's power factor over its branches' rated powers, for the feed device. Segment 1
    // keeps its own for its drop: the branches' rated kVA summed without their simultaneity or
    // efficiency can put that factor above the one of the load the segment carries, and its
    // drop below IEC 60364-5-52 Annex G's.
    double cosphi_voeding = run.cosphi_segment[1];
    if (p == 1) {
        double P = 0, S = 0;
        for (int w = 1; w <= n; ++w) {
            P += T.sub_kw[w];
            S += T.sub_kw[w] / run.cosphi_aftakking[w];
        }
        if (S < 0.0001) {
            statusbar_berekeningsfout();
            services::toon_bericht(u"trunk.vermogen_optelling");
            run.stop = true;
            return false;
        }
        cosphi_voeding = P / S;
        if (!engineering::check_arbeidsfactor(4, 42, cosphi_voeding, 12871)) {
            run.stop = true;
            return false;
        }
    }

    BT.kW = T.main_kw[1];
    BT.nom_stroom = T.main_stroom[1];
    BT.cosphi = cosphi_voeding;
    sizing::bepaal_zekering({4, 41, QString()}, false, T.main_stroom[1], ST, BT, KT, ST.stepup.overzet,
                            ST.stepup.bevlgng_is_prim_op_stepup, run.stop);
    T.main_zekering = ST.zekering;
    if (run.stop)
        return false;
    if (T.subsallestegelijkin)
        alle_tegelijk_in(run, i_start);
    if (run.stop)
        return false;

    for (int w = 1; w <= 56; ++w)
        run.segment_verkleind[w] = false;
    bereken_doorsneden_trunk(run, p, run.stop, KT.dumax, 9000);
    if (run.stop)
        return false;
    if (p == 1) {
        aftakkingen_met_segmenten_voor_de_oorsprong(run, p);
        if (run.stop)
            return false;
    }
    if (T.grootsteplus1 && T.subs_met_beveiliging)
        grootste_plus_een(run);
    if (run.stop)
        return false;

    toon_beveiliging(run);

    if (T.mag_kleiner_check)
        kleiner_bij_voeding(run, p);
    if (run.stop)
        return false;
    parallelle_segmenten(run, p);
    if (run.stop)
        return false;
    if (p == 1)
        parallelle_aftakkingen(run, p);
    if (run.stop)
        return false;

    kortsluitlengte(run, p);
    if (run.stop)
        return false;
    segmenten_tegen_doorlaatenergie(run, p, run.stop);
    if (run.stop)
        return false;
    // Steps G to J and the let-through may have thickened segments after the branches were sized
    // on them.
    if (p == 1)
        aftakkingen_op_segmenten_zoals_gedimensioneerd(run, run.stop);
    if (run.stop)
        return false;
    if (BT.doeGeenKortsluitberekening) {
        resultaat.kortsluitstroom_max.reset();
        resultaat.kortsluitstroom_min.reset();
    } else {
        resultaat.kortsluitstroom_max = BT.kortsluitstroom_max / 1000;
        resultaat.kortsluitstroom_min = BT.kortsluitstroom_min / 1000;
    }
    return true;
}

// The merge gives a ring's segment the larger size of its two passes: the trunk end and the
// branch ends are worked out again on the segments as merged (at pass 1's running temperatures,
// which a thicker segment does not reach), and with the closing segment as pass 2 sized it at
// `sluitstuk_adertemp` the ring is closed: each point's largest current comes from both sides.
void na_samenvoegen(StamvelmoRun &run, double sluitstuk_adertemp)
{
    model::DataModel &m = model::data_model();
    const lijst41 &T = std::as_const(m.trunk)[run.v];
    lijst1 &BT = m.basis_geg_trunk[run.v];
    lijst5 &ST = m.schakeling_trunk[run.v];
    const int n = T.aantal_aftakkingen;
    bool anders = false;
    for (int w = 1; w <= n; ++w) {
        if (run.segment_doorsnedenr[w] != T.main_doorsnedenr[1][w] || run.segment_parallel[w] != T.main_parallel[1][w]) {
            anders = true;
            // Thickened by the merge: its drop, under pass 1's current, is that of the size it ends
            // with; its loops keep pass 1's temperature.
            const double adertemp = run.segment_adertemp[w], du_was = T.main_du[w], stroom = BT.nom_stroom;
            BT.nom_stroom = T.main_stroom[w];
            bool f = false;
            const double du = segment_doorrekenen(run, w, T.main_doorsnedenr[1][w], T.main_parallel[1][w], f, run.stop);
            run.segment_adertemp[w] = adertemp;
            BT.nom_stroom = stroom;
            if (f)
                run.stop = true;
            if (run.stop)
                return;
            run.du_stamvelmo += du - du_was;
        }
        run.segment_doorsnedenr[w] = T.main_doorsnedenr[1][w];
        run.segment_parallel[w] = T.main_parallel[1][w];
    }
    if (model::is_PV_kw(ST) || model::is_generator_kw(ST) || model::is_UPS_kw(ST) || BT.doeGeenKortsluitberekening)
        return;
    BT.nom_stroom = T.main_stroom[1];
    ST.zekering = T.main_zekering;
    bool gestopt = false;
    run.segment_doorsnedenr[56] = T.main_doorsnedenr[1][56];
    run.segment_parallel[56] = T.main_parallel[1][56];
    run.segment_adertemp[56] = sluitstuk_adertemp;
    if (run.segment_doorsnedenr[56] >= 1 && run.segment_parallel[56] >= 1) {
        bewaar_segment_lussen(run, 56, gestopt);
        run.ring_gesloten = !gestopt;
    }
    if (gestopt) {
        run.stop = true;
        return;
    }
    if (!anders && !run.ring_gesloten)
        return;
    if (run.ring_gesloten) {
        // The closed ring's end may run opened beside it as well: the feed device must clear its
        // smallest fault there too, which no size of the segments the passes chose changes now.
        const bool niet_gehaald_was = run.afschakeling_niet_gehaald;
        if (!kortsluiting_en_afschakeling_aan_trunk_eind(run, gestopt) || gestopt) {
            run.stop = true;
            return;
        }
        if (run.afschakeling_niet_gehaald && !niet_gehaald_was) {
            const int n = T.aantal_aftakkingen;
            services::toon_bericht(QStringLiteral("trunk.ring.eind_niet_beveiligd"),
                                   {QString::number(n), ring_geopend_tekst(run.ring_geopend[n]),
                                    QString::number(std::lround(BT.kortsluitstroom_min)),
                                    QString::number(std::lround(run.ik_afschakel_nodig))});
            run.stop = true;
            return;
        }
        // The other open state's far end, point 1 with the ring opened at segment 1: where the
        // end holds, so must it. An end the device does not clear is already told as such.
        double ik = 0, nodig = 0;
        const bool rondom = ring_rondom_eind_afgeschakeld(run, ik, nodig, gestopt);
        if (gestopt) {
            run.stop = true;
            return;
        }
        if (!rondom && !run.afschakeling_niet_gehaald) {
            services::toon_bericht(QStringLiteral("trunk.ring.eind_niet_beveiligd"),
                                   {QStringLiteral("1"), ring_geopend_tekst(ring_open_voor_rondom(1)),
                                    QString::number(std::lround(ik)), QString::number(std::lround(nodig))});
            run.stop = true;
            return;
        }
    } else {
        kortsluiting_aan_trunk_eind(run, gestopt);
    }
    if (gestopt) {
        run.stop = true;
        return;
    }
    // The passes held the segments to the let-through at their one-sided currents. Closed, each
    // point meets the larger current from both sides, and a raised segment lowers the ring's
    // impedance for every point: again until none is raised.
    for (bool verhoogd = run.ring_gesloten; verhoogd;) {
        const auto size = T.main_doorsnedenr[1];
        const auto par = T.main_parallel[1];
        segmenten_tegen_doorlaatenergie(run, 1, run.stop);
        if (run.stop)
            return;
        verhoogd = !(T.main_doorsnedenr[1] == size && T.main_parallel[1] == par);
    }
    run.ik_min_stamvelmo = BT.kortsluitstroom_min;
    StamvelmoResultaat &resultaat = stamvelmo_resultaat();
    resultaat.kortsluitstroom_max = BT.kortsluitstroom_max / 1000;
    resultaat.kortsluitstroom_min = BT.kortsluitstroom_min / 1000;
    aftakkingen_op_segmenten_zoals_gedimensioneerd(run, run.stop);
}

// The trunk sized once with the neutral as chosen: one pass, and for a ring the second and the
// merge.
void een_dimensionering(StamvelmoRun &run)
{
    platform::interaction().set_busy(true);
    model::DataModel &m = model::data_model();
    // An open trunk is sized in one pass; a ring a second time from its other end.
    const bool ring = std::as_const(m.trunk)[run.v].ring == 2;
    double sluitstuk_adertemp = 0;
    model::PArray<QString, 1, 60> kriterium_pass2;
    if (!een_pass(run, 1)) {
        zet_status(QString());
        return;
    }
    if (ring) {
        // The second pass only gives the sizes of the segments fed from the other end (row 2):
        // the loads, currents, branches and short circuit of the trunk are those of pass 1.
        const lijst41 pass1 = m.trunk[run.v];
        const lijst1 basis1 = m.basis_geg_trunk[run.v];
        const StamvelmoResultaat resultaat1 = stamvelmo_resultaat();
        const StamvelmoRun run1 = run;
        switch_ring(run.v);
        const bool verder = een_pass(run, 2);
        switch_ring(run.v);
        // Pass 2's first segment is the closing one.
        sluitstuk_adertemp = run.segment_adertemp[1];
        lijst41 &T = m.trunk[run.v];
        const auto rij2_size = T.main_doorsnedenr[2];
        const auto rij2_par = T.main_parallel[2];
        kriterium_pass2 = T.main_kriterium_keuze;
        const bool stop = run.stop;
        const int spanningsverlies = run.aantal_spanningsverlies, kortsluitlengte = run.aantal_kortsluitlengte;
        T = pass1;
        T.main_doorsnedenr[2] = rij2_size;
        T.main_parallel[2] = rij2_par;
        lijst1 &BT = m.basis_geg_trunk[run.v];
        BT.kortsluitstroom_min = basis1.kortsluitstroom_min;
        BT.kortsluitstroom_max = basis1.kortsluitstroom_max;
        stamvelmo_resultaat() = resultaat1;
        run = run1;
        run.stop = stop;
        run.aantal_spanningsverlies = spanningsverlies;
        run.aantal_kortsluitlengte = kortsluitlengte;
        if (!verder) {
            zet_status(QString());
            return;
        }
    }
    zet_status(QString());
    if (ring) {
        ring_samenvoegen(m.trunk[run.v], &kriterium_pass2);
        na_samenvoegen(run, sluitstuk_adertemp);
    }
}

// One zuded of the trunk as sized: `size` × `par` carrying `current` (A), and the neutral current
// that loads leaving the phases unbalanced put on it beside the engine's own (A).
struct GedimensioneerdStuk {
    int size = 0;
    int par = 0;
    double current = 0;
    double nulstroom = 0;
};

// Whether the reduced neutral of one zuded of the trunk holds as sized (the engine's rule,
// which tells the user where it does not); false also where it is no reduced neutral or
// nothing was sized.
bool nul_naar_fasedoorsnede(const engineering::Origin &herkomst, int context, const GedimensioneerdStuk &stuk,
                            lijst1 &b, lijst2 &k, const lijst5 &s, bool &stop)
{
    if (stuk.size < 1 || stuk.par < 1 || !(stuk.current > 0))
        return false;
    const double stroom_was = b.nom_stroom;
    const int size_was = k.doorsnedenr, par_was = k.parallel;
    b.nom_stroom = stuk.current;
    const double iz = capaciteit_per_velmo(context, stuk.size, stuk.par, k, b, s, stop);
    k.doorsnedenr = stuk.size;
    k.parallel = stuk.par;
    const bool naar_fase =
        !stop && sizing::reduced_neutral_to_phase_size(herkomst, b, k, s, stuk.current, iz, stop, stuk.nulstroom);
    k.doorsnedenr = size_was;
    k.parallel = par_was;
    b.nom_stroom = stroom_was;
    return naar_fase;
}

// A fixed neutral under more than 15 % third harmonics (IEC 60364-5-52 524.2.3 allows no neutral
// smaller than the phases there).
bool vaste_nul_onder_harmonischen(const lijst2 &k) { return k.nul == 5 && k.harmonischen > 15; }

// The fixed neutral of `k` beside `size` × `par` as sized: smaller than the phases.
bool vaste_nul_dunner(const lijst2 &k, int size, int par)
{
    const auto &area = model::conductor_tables().sizes.mm2AWG;
    if (size < 1 || size > model::max_size_nr || par < 1 || k.nulvastedoorsnedenr < 1 || k.nulvastedoorsnedenr > model::max_size_nr)
        return false;
    const int count = engineering::aantal_geleiders_van_keuze(k, 5, par);
    return area[k.nulvastedoorsnedenr] * count < area[size] * par - 1e-9;
}

// The harmonics rule's message for a fixed neutral made the phase size, named at `context`.
void vaste_nul_naar_fase_gemeld(const lijst2 &k, int context)
{
    const auto &sizes = model::conductor_tables().sizes;
    const QString neutral = services::double_to_label(sizes.mm2AWG[k.nulvastedoorsnedenr], false, false, 0, 0)
                            + QStringLiteral(" ") + sizes.mm2AWG_caption;
    services::toon_bericht(QStringLiteral("sizing.neutral.reduced_with_harmonics_15"),
                           {QString::number(k.harmonischen), neutral},
                           engineering::maak_string_vanafmodule(4, context, QString()));
}

// The first segment (or branch) whose phases the fixed neutral of `k` is thinner than, as sized;
// 0 where none is.
int eerste_dunner_dan_vaste_nul(const lijst41 &T, const lijst2 &k, bool tak)
{
    for (int w = 1; w <= T.aantal_aftakkingen; ++w) {
        if (tak && !(T.sub_lengte[w] > 0.01 && T.sub_circuit[w] != 66))
            continue;
        if (tak ? vaste_nul_dunner(k, T.sub_doorsnedenr[w], T.sub_parallel[w])
                : vaste_nul_dunner(k, T.main_doorsnedenr[1][w], T.main_parallel[1][w]))
            return w;
    }
    if (!tak && T.ring == 2 && vaste_nul_dunner(k, T.main_doorsnedenr[1][56], T.main_parallel[1][56]))
        return 1;
    return 0;
}

// A run that stopped with a fixed neutral thinner than the phases sized so far: that neutral is
// in the fault loop of every point behind it, which the stop may come from, and is named.
void vaste_nul_bij_stop_gemeld(const StamvelmoRun &run)
{
    const model::DataModel &m = model::data_model();
    const lijst41 &T = m.trunk[run.v];
    const auto &area = model::conductor_tables().sizes.mm2AWG;
    const auto tell = [&](const lijst2 &k, bool tak) {
        if (k.nul != 5 || eerste_dunner_dan_vaste_nul(T, k, tak) == 0)
            return;
        services::toon_bericht(QStringLiteral("trunk.fixed_neutral.may_have_stopped"),
                               {services::double_to_label(area[k.nulvastedoorsnedenr], false, false, 0, 0),
                                services::interface_text(tak ? u"trunk.fixed_neutral.of_branches" : u"trunk.fixed_neutral.of_trunk")});
    };
    tell(m.zlk_trunk[run.v], false);
    tell(m.zlk_branch[run.v], true);
}

} // namespace

void bereken_trunk_en_branch_velmos_incl_spanningsverlies_en_kortsluitstroom(StamvelmoRun &run)
{
    const StamvelmoRun begin = run;
    bool gedimensioneerd = false;
    // A fixed neutral under more than 15 % third harmonics is sized as the phase size from the
    // start: a thin one (1.5 or 2.5 mm²) would otherwise set the fault loops of the first sizing
    // and stop it before the neutral step below is reached. Where the phases as sized are not
    // thicker than the fixed neutral, it is kept and the trunk sized again with it.
    {
        model::DataModel &m = model::data_model();
        lijst2 kt = m.zlk_trunk[run.v], kb = m.zlk_branch[run.v];
        const bool vast_trunk = vaste_nul_onder_harmonischen(kt), vast_tak = vaste_nul_onder_harmonischen(kb);
        if (vast_trunk || vast_tak) {
            if (vast_trunk)
                m.zlk_trunk[run.v].nul = m.zlk_trunk_r2[run.v].nul = 1;
            if (vast_tak)
                m.zlk_branch[run.v].nul = m.zlk_branch_r2[run.v].nul = 1;
            een_dimensionering(run);
            if (run.stop)
                return;
            const lijst41 &T = std::as_const(m.trunk)[run.v];
            const int segment = vast_trunk ? eerste_dunner_dan_vaste_nul(T, kt, false) : 0;
            const int tak = vast_tak ? eerste_dunner_dan_vaste_nul(T, kb, true) : 0;
            if (segment > 0)
                vaste_nul_naar_fase_gemeld(kt, 410 + segment);
            if (tak > 0)
                vaste_nul_naar_fase_gemeld(kb, 42 + tak);
            const bool terug_trunk = vast_trunk && segment == 0, terug_tak = vast_tak && tak == 0;
            if (terug_trunk)
                m.zlk_trunk[run.v].nul = m.zlk_trunk_r2[run.v].nul = 5;
            if (terug_tak)
                m.zlk_branch[run.v].nul = m.zlk_branch_r2[run.v].nul = 5;
            gedimensioneerd = !(terug_trunk || terug_tak);
            if (!gedimensioneerd)
                run = begin;
        }
    }
    if (!gedimensioneerd)
        een_dimensionering(run);
    if (run.stop) {
        vaste_nul_bij_stop_gemeld(run);
        return;
    }
    // IEC 60364-5-52 524.2.3 on every segment and branch zuded as sized: a reduced neutral that
    // does not carry its current, or lies under more than 15 % third harmonics, is made the
    // phase size (told for the first segment and the first branch that fail), and the trunk is
    // sized again with it, its fault loops changed.
    model::DataModel &m = model::data_model();
    const int v = run.v;
    const lijst41 &T = std::as_const(m.trunk)[v];
    const int n = T.aantal_aftakkingen;
    bool segmenten = false, takken = false;
    // Single-phase loads rotated over the phases leave each segment's neutral the phases'
    // unbalance to carry, |I1 + a·I2 + a²·I3| for loads of one power factor.
    const bool geroteerd = m.basis_geg_trunk[v].driefase_velmo_gebruikt_voor_1fasenul_permast;
    const SegmentFaseStromen fasen = geroteerd ? fase_stromen_per_segment(T, m.basis_geg_trunk[v]) : SegmentFaseStromen{};
    const auto onbalans = [&](int w) {
        if (!geroteerd)
            return 0.0;
        const double i1 = fasen.fase[1][w], i2 = fasen.fase[2][w], i3 = fasen.fase[3][w];
        return std::sqrt(std::max(0.0, i1 * i1 + i2 * i2 + i3 * i3 - i1 * i2 - i2 * i3 - i3 * i1));
    };
    for (int w = 1; w <= n && !segmenten && !run.stop; ++w)
        segmenten = nul_naar_fasedoorsnede({4, 410 + w, QString()}, 41,
                                           {T.main_doorsnedenr[1][w], T.main_parallel[1][w], T.main_stroom[w], onbalans(w)},
                                           m.basis_geg_trunk[v], m.zlk_trunk[v], std::as_const(m.schakeling_trunk)[v],
                                           run.stop);
    // A ring's closing segment carries the trunk's whole current when its other end feeds it.
    if (!segmenten && !run.stop && T.ring == 2)
        segmenten = nul_naar_fasedoorsnede({4, 41, QString()}, 41,
                                           {T.main_doorsnedenr[1][56], T.main_parallel[1][56], T.main_stroom[1], onbalans(1)},
                                           m.basis_geg_trunk[v], m.zlk_trunk[v], std::as_const(m.schakeling_trunk)[v],
                                           run.stop);
    for (int w = 1; w <= n && !takken && !run.stop; ++w)
        if (T.sub_lengte[w] > 0.01 && T.sub_circuit[w] != 66)
            takken = nul_naar_fasedoorsnede({4, 42 + w, QString()}, 42 + w,
                                            {T.sub_doorsnedenr[w], T.sub_parallel[w], T.sub_stroom[w]},
                                            m.basis_geg_branch[v], m.zlk_branch[v], std::as_const(m.schakeling_branch)[v],
                                            run.stop);
    if (run.stop || !(segmenten || takken))
        return;
    if (segmenten)
        m.zlk_trunk[v].nul = m.zlk_trunk_r2[v].nul = 1;
    if (takken)
        m.zlk_branch[v].nul = m.zlk_branch_r2[v].nul = 1;
    run = begin;
    een_dimensionering(run);
}

void wis_stamvelmo_resultaten(int v)
{
    if (v < 0 || v > model::max_stamvelmo)
        return;
    model::DataModel &m = model::data_model();
    lijst41 &T = m.trunk[v];
    for (int i = 1; i <= 55; ++i) {
        T.sub_stroom[i] = T.sub_zekering[i] = T.sub_du[i] = 0;
        T.sub_zekering_parallel[i] = 0;
        T.sub_ik_max[i] = T.sub_ik_min[i] = T.sub_Ik_voedingspunt[i] = T.sub_Ik_min_voedingspunt[i] = 0;
        T.sub_du_vanaf_oorsprong[i] = 0;
        T.sub_kriterium_keuze[i].clear();
    }
    for (int i = 0; i <= 55; ++i)
        T.sub_dU_voedingspunt[i] = 0;
    for (int i = 1; i <= 56; ++i) {
        T.main_kw[i] = T.main_L1_kw[i] = T.main_L2_kw[i] = T.main_L3_kw[i] = 0;
        T.main_stroom[i] = T.main_du[i] = 0;
        T.main_kriterium_keuze[i].clear();
    }
    T.main_zekering = 0;
    lijst1 &BT = m.basis_geg_trunk[v];
    BT.kortsluitstroom_max = BT.kortsluitstroom_min = 0;
}

} // namespace velmo::trunk
