// One run of the PV array calculation: checks, string voltages and currents, the two settings a
// PV calculation needs, the devices of both levels, every trunk segment and string zuded sized
// by the engine, then the totals, losses and yield.
#include "pv/bereken_pvarray.h"

#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/definition_steps.h"
#include "model/size_series.h"
#include "model/tool_records.h"
#include "model/veiligheid_range.h"
#include "model/zuded_routes.h"
#include "platform/state_reset.h"
#include "pv/pv_result.h"
#include "pv/pv_strings.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/taskbar_progress.h"
#include "sizing/rating_choice.h"
#include "sizing/sizing_loop.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace velmo::pv {

namespace {

PvResultaat resultaat;
const platform::StateReset resultaat_reset{[] { resultaat = PvResultaat{}; }};

// One level's working records: reused for every segment or string in turn.
struct Niveau {
    model::lijst1 &B;
    model::lijst2 &K;
    model::lijst2 &K2;
    model::lijst5 &S;
    model::lijst5 &S2;
};

Niveau niveau(int n)
{
    model::DataModel &m = model::data_model();
    if (n == 1)
        return {m.basis_geg_pvarray1, m.zlk_pvarray1, m.zlk_pvarray1_r2, m.schakeling_pvarray1, m.schakeling_pvarray1_r2};
    return {m.basis_geg_pvarray2, m.zlk_pvarray2, m.zlk_pvarray2_r2, m.schakeling_pvarray2, m.schakeling_pvarray2_r2};
}

QString label(double v, bool rounding, int leading) { return services::double_to_label(v, false, rounding, 0, leading); }

void tel_lca(LcaTotalen &t, const model::lijst280 &l)
{
    t.gewicht_kern += l.gewicht_kern;
    t.gewicht_isolatie += l.gewicht_isolatie;
    t.gewicht_mantel += l.gewicht_mantel;
    t.aanslag_materiaal_kern += l.aanslag_materiaal_kern;
    t.aanslag_materiaal_isolatie += l.aanslag_materiaal_isolatie;
    t.aanslag_materiaal_afscherming += l.aanslag_materiaal_afscherming;
    t.aanslag_materiaal_mantel += l.aanslag_materiaal_mantel;
    t.emissie_transport += l.emissie_transport;
    t.emissie_energieverlies += l.emissie_energieverlies;
}

QString doorsnede_caption(int nr) { return model::conductor_tables().sizes.mm2AWG_s[std::clamp(nr, 1, model::max_size_nr)]; }

// Sizes one zuded of `n` carrying `stroom` in operation and sized for `ontwerp` (at least as
// large). The engine judges the voltage drop at the sizing current, so the allowed drop is
// raised by the same ratio and the drop found is taken back to the operating current: the drop
// is proportional to the current, and the engine's conductor temperature at the higher current
// keeps the figure on the safe side.
struct Gemeten {
    double du = 0;
    int doorsnedenr = 0;
    int parallel = 1;
};
Gemeten meet(const Niveau &r, int context, const QString &tekst, int unet, double stroom, double ontwerp,
             double lengte, double dumax, bool &stop)
{
    const double factor = stroom > 0 ? ontwerp / stroom : 1.0;
    r.B.Unet = unet;
    r.B.nom_stroom = ontwerp;
    r.S.I2_div_145 = r.S.I2 = ontwerp;
    r.K.lengte = lengte;
    r.K.dumax = dumax * factor;
    sizing::bepaal_52_53_du({pv_module, context, tekst}, {}, r.B, r.K, r.K2, r.S, r.S2, false, stop);
    r.K.dumax = dumax;
    r.B.nom_stroom = stroom;
    return {r.K.du_over_velmo / factor, r.K.doorsnedenr, r.K.parallel};
}

void totalen(const model::lijst800 &pv, const model::PArray<int, 1, 36> &U, PvResultaat &res)
{
    const int n = strengen(pv);
    const int k = combinerbox_stringnr(pv);
    // The drop of the route that loses most: each string's zuded and the trunk beyond its joint.
    const double dU = grootste_route(pv, [&res](int niveau, int i) { return res.du_berekend[niveau][i]; });
    double V = 0;
    if (!pv.elke_streng_eigenvoedingsvelmo) {
        // One string behind a combiner box has no segment: its string zuded is the whole route.
        for (int i = 2; i <= n; ++i)
            if (k == 0 || k == i)
                V += res.du_berekend[1][i] / 100 * U[i] * res.I_berekend[1][i];
    }
    // Each string zuded loses its drop times the current it carries (with micro inverters that
    // of all its panels).
    for (int i = 1; i <= n; ++i)
        V += res.du_berekend[2][i] / 100 * U[i] * res.I_berekend[2][i];

    double P = 0;
    for (int i = 1; i <= n; ++i)
        P += pv.aantal_panelenperstreng[i] * (pv.Umpp * pv.Impp / pv.Kfaktor);

    res.langste_route = langste_route(pv);
    res.du_langste_route = dU;
    res.piekvermogen = P;
    res.verlies = V;
    res.langsteafstand = label(res.langste_route, false, 1);
    res.du_langstevelmo = label(dU, false, 1);
    res.kWtotaal = label(P / 1000, false, 1);
    if (n >= 1 && U[1] * pv.Impp / pv.Kfaktor > 0.001) {
        const VerliesTekst t = verlies_teksten(V, P);
        res.verlies_eenheid = t.eenheid;
        res.verlies_tekst = t.tekst;
        res.kWopbrengst = P * model::data_model().basis_geg_pvarray1.zonnepaneelomv.rendementomvormer - V;
        res.paneelvermogen_opbrengst = pv.Umpp * pv.Impp;
        // To three figures, as every tool result: 9.34 kW is no "9 kW".
        res.opbrengst_tekst = label(res.kWopbrengst / 1000, false, 0) + QStringLiteral(" kW");
    } else {
        res.verlies_eenheid.clear();
        res.verlies_tekst.clear();
        res.opbrengst_tekst.clear();
    }
    res.totalen_bereikt = true;
}

bool run(int module, int context, PvResultaat &res)
{
    model::DataModel &m = model::data_model();
    model::lijst800 &pv = m.PVarray;
    res.lca = LcaTotalen{};
    // A segment this run does not size (one that no combiner box feeds) holds no drop or current
    // of an earlier run: the report adds a string's segment drop to its own.
    for (int niveau_nr = 1; niveau_nr <= 2; ++niveau_nr)
        for (int i = 1; i <= 36; ++i) {
            res.doorsnede[niveau_nr][i].clear();
            res.du_berekend[niveau_nr][i] = 0;
            res.I_berekend[niveau_nr][i] = 0;
            res.I_ontwerp[niveau_nr][i] = 0;
        }
    res.spanning.fill(0);
    // Nor do the totals: a run that stops shows none of the run before beside its empty sizes.
    // The yield and its panel power stay together for the yield tool (see pv_result.h).
    res.string_zekering = 0;
    res.langste_route = res.du_langste_route = res.piekvermogen = res.verlies = 0;
    for (QString *tekst : {&res.spanning_totaal, &res.stroom_totaal, &res.langsteafstand, &res.du_langstevelmo, &res.kWtotaal,
                           &res.verlies_eenheid, &res.verlies_tekst, &res.opbrengst_tekst})
        tekst->clear();

    if (!controleer_pvarray())
        return false;

    // Every string voltage divides by the K factor: one that is no number above 0 is refused
    // here, before any voltage is formed.
    if (!(pv.Kfaktor > 0) || !std::isfinite(pv.Kfaktor)) {
        services::toon_bericht(u"pv.kfaktor_fout");
        pv.Kfaktor = 1.0;
    }

    const int n = strengen(pv);
    model::PArray<int, 1, 36> U{};
    for (int i = 1; i <= n; ++i) {
        // With micro inverters each panel feeds the zuded on its own: the string has one panel's voltage.
        const int spanning = pv.ismetmicroomvormers ? pv.Umpp : pv.Umpp * pv.aantal_panelenperstreng[i];
        U[i] = model::round_half_even(spanning / pv.Kfaktor);
        res.spanning[i] = U[i];
    }

    const Niveau stam = niveau(1), string = niveau(2);
    if (stam.S.th_bev < 1 || string.S.th_bev < 1) {
        services::toon_bericht(u"pv.th_bev_hersteld");
        stam.S.th_bev = string.S.th_bev = 1;
    }
    if (!stam.B.doeGeenKortsluitberekening || !string.B.doeGeenKortsluitberekening) {
        services::toon_bericht(u"pv.kortsluiting_hersteld");
        stam.B.doeGeenKortsluitberekening = string.B.doeGeenKortsluitberekening = true;
    }

    // The devices: each chosen for the current its zuded is sized for. The one string device
    // serves every string, so it is chosen for the largest string (with own cables and micro
    // inverters the strings may differ). A trunk device only where the strings share a trunk.
    bool stop = false;
    const auto kies_apparaat = [&](const Niveau &r, double stroom) {
        r.B.nom_stroom = stroom;
        sizing::bepaal_zekering({module, context, QString()}, false, stroom, r.S, r.B, r.K, 1.0, true, stop);
        return !stop;
    };
    // Strings in parallel that need fuses get gPV fuses rated within 1.5 to 2.4 x Isc and the
    // panels' maximum series fuse rating; a string zuded carries at least that rating, so that
    // its fuse protects it (gPV: I2 = 1.45 In, IEC 60269-6). No such rating stops the run.
    const auto getal = [](double v) { return services::double_to_label(v, false, false, 0, 0).trimmed(); };
    double string_zekering = 0;
    res.string_zekering = 0;
    if (string_zekeringen_nodig(pv)) {
        string_zekering = string_zekering_gpv(pv);
        if (string_zekering <= 0) {
            services::toon_bericht(u"pv.geen_gpv_zekering", {QString::number(n), getal((n - 1) * isc_max(pv)),
                                   getal(pv.retour_stroom), getal(1.5 * pv.Isc), getal(2.4 * pv.Isc)});
            return false;
        }
    }
    const auto ontwerp_string = [&](int i) { return std::max(ontwerpstroom_string(pv, i), string_zekering); };
    res.string_zekering = string_zekering;
    double grootste_string = 0;
    for (int i = 1; i <= n; ++i)
        grootste_string = std::max(grootste_string, ontwerp_string(i));
    if (!pv.elke_streng_eigenvoedingsvelmo && !kies_apparaat(stam, ontwerpstroom_segment(pv, n)))
        return false;
    if (!kies_apparaat(string, grootste_string))
        return false;
    // The devices come a rating step above the current, and a DC zuded below its device's
    // rating is not protected by it (Iz >= In, IEC 62548): every string zuded carries at least
    // the string device's rating, the segment that reaches the inverter the trunk device's.
    // Micro inverters make them AC cables, which keep their current.
    const auto nominaal = [&](const Niveau &r) {
        return pv.ismetmicroomvormers ? 0.0 : model::fuse_parallel_totaal(r.S, 8201) * r.S.zekering;
    };
    const double string_apparaat = nominaal(string);
    const double stam_apparaat = pv.elke_streng_eigenvoedingsvelmo ? 0.0 : nominaal(stam);
    // The string device's type and settings (its ratings, the 80 % rule, extra steps, a minimum)
    // may take it above what the panels allow behind a string fuse: then it does not protect them.
    if (string_zekering > 0 && string_apparaat > string_zekering_hoogste(pv) + 1e-9) {
        services::toon_bericht(u"pv.string_zekering_te_hoog", {getal(string_apparaat), getal(string_zekering),
                               getal(string_zekering_hoogste(pv))});
        return false;
    }
    const auto ontwerp_stringzuded = [&](int i) { return std::max(ontwerp_string(i), string_apparaat); };
    const auto ontwerp_segment = [&](int i) {
        return i == n ? std::max(ontwerpstroom_segment(pv, i), stam_apparaat) : ontwerpstroom_segment(pv, i);
    };

    int hoogste = 0, laagste = INT_MAX;
    for (int i = 1; i <= n; ++i) {
        hoogste = std::max(hoogste, U[i]);
        laagste = std::min(laagste, U[i]);
    }
    res.spanning_totaal = n < 1 ? QString()
                          : hoogste == laagste
                              ? services::int_to_label(laagste, 0, 1)
                              : services::int_to_label(laagste, 0, 1) + QStringLiteral("-") + services::int_to_label(hoogste, 0, 1);
    double stroom_totaal = 0;
    if (pv.elke_streng_eigenvoedingsvelmo) {
        stroom_totaal = bereken_stroom_door_string(pv, 1);
    } else {
        for (int i = 1; i <= n; ++i)
            stroom_totaal += bereken_stroom_door_string(pv, i);
    }
    // A current shows one figure more than other results: 34.5 A must not read " 34".
    res.stroom_totaal = services::double_to_label_extra_nauwkeurig(stroom_totaal, 0, 1);

    services::icontaskbarprograss_update(10);
    const int k = combinerbox_stringnr(pv);
    stam.K.lengte = 0;
    // The trunk record prints as the trunk zuded: where this run sizes no segment (one string,
    // or every segment 1 mm or shorter) it keeps no result of a run that did.
    stam.K.Spanning_op_de_nul = 0;
    if (!pv.elke_streng_eigenvoedingsvelmo) {
        double segmentstroom = bereken_stroom_door_string(pv, 1);
        for (int i = 2; i <= n; ++i) {
            segmentstroom += bereken_stroom_door_string(pv, i);
            if (k > 0 && i != k)
                continue;
            stop = false;
            stam.K.max_afstand = 0;
            if (pv.lengte[1][i] <= 0.001) {
                res.du_berekend[1][i] = 0;
                res.doorsnede[1][i] = QStringLiteral(" -");
                continue;
            }
            const Gemeten g = meet(stam, pv_context_stam, QString(), U[i], segmentstroom, ontwerp_segment(i),
                                   pv.lengte[1][i], pv.dumax[1][i], stop);
            if (stop)
                return false;
            res.du_berekend[1][i] = g.du;
            res.I_berekend[1][i] = segmentstroom;
            res.I_ontwerp[1][i] = ontwerp_segment(i);
            tel_lca(res.lca, stam.K.LCA_CO2);
            int nr = g.doorsnedenr;
            if (!model::check_doorsnedenr(pv_module, pv_context_stam, QString(), 0, 4534, 1322, nr, true)) {
                stam.K.doorsnedenr = nr;
                return false;
            }
            res.doorsnede[1][i] = g.parallel <= 1 ? QStringLiteral(" ") + doorsnede_caption(nr)
                                                  : QStringLiteral(" %1x").arg(g.parallel) + doorsnede_caption(nr);
        }
    }
    services::icontaskbarprograss_update(50);

    stop = false;
    string.K.max_afstand = 0;
    for (int i = 1; i <= n; ++i) {
        const double stroom = bereken_stroom_door_string(pv, i);
        const Gemeten g = meet(string, pv_context_string, QStringLiteral("PV array"), U[i], stroom,
                               ontwerp_stringzuded(i), pv.lengte[2][i], pv.dumax[2][i], stop);
        if (stop)
            return false;
        res.du_berekend[2][i] = g.du;
        res.I_berekend[2][i] = stroom;
        res.I_ontwerp[2][i] = ontwerp_stringzuded(i);
        tel_lca(res.lca, string.K.LCA_CO2);
        if (!model::check_doorsnedenr(pv_module, pv_context_string, QString(), 0, 4534, 1323, string.K.doorsnedenr, true))
            return false;
        const QString tekst = QStringLiteral(" ") + doorsnede_caption(string.K.doorsnedenr);
        res.doorsnede[2][i] = g.parallel > 1 ? QStringLiteral("%1 x").arg(g.parallel) + tekst : tekst;
    }
    services::icontaskbarprograss_update(90);

    totalen(pv, U, res);
    return true;
}

} // namespace

VerliesTekst verlies_teksten(double V, double P)
{
    // To three figures, as the yield beside them (234 W is no 230).
    const QString aandeel = QStringLiteral(" / ") + label(P > 0 ? V / P * 100 : 0.0, false, 0);
    if (V < 1099)
        return {services::interface_text(u"pv.eenheid_w"), label(V, false, 1) + aandeel};
    return {services::interface_text(u"pv.eenheid_kw"), label(V / 1000, false, 1) + aandeel};
}

PvResultaat &pv_resultaat() { return resultaat; }

void vergeet_pv_resultaat() { resultaat = PvResultaat{}; }

void zet_afgeleide_toestand()
{
    model::DataModel &m = model::data_model();
    const bool ac = m.PVarray.ismetmicroomvormers;
    for (model::lijst1 *b : {&m.basis_geg_pvarray1, &m.basis_geg_pvarray2}) {
        b->acdc_is_ac = ac;
        if (!ac)
            b->fasen_is_3 = false;
    }
    model::kopieer_zlk_naar_zlk_r2(m.zlk_pvarray1, m.zlk_pvarray1_r2);
    model::kopieer_zlk_naar_zlk_r2(m.zlk_pvarray2, m.zlk_pvarray2_r2);
}

bool bereken_pvarray(int module, int context)
{
    services::icontaskbar_init(0, 1, 0);
    services::icontaskbarprograss_update(5);
    resultaat.taal = services::taal;
    const bool ok = run(module, context, resultaat);
    services::icontaskbarprograss_update(100);
    return ok;
}

} // namespace velmo::pv
