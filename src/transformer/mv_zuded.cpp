// The medium-voltage zuded that feeds the transformers: its device holds the transformer inrush
// and is selective with the transformer's low-voltage device; the zuded is sized against the
// network and handed on, referred to the low-voltage side.
#include "transformer/station_cables.h"

#include "engineering/electrical_formulas.h"
#include "engineering/engine_message.h"
#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "engineering/transformer_choice.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/zuded_routes.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/words.h"
#include "sizing/device_characteristic.h"
#include "sizing/device_services.h"
#include "sizing/overload_rule.h"
#include "sizing/rating_choice.h"
#include "sizing/rating_rank.h"
#include "sizing/section_side_checks.h"
#include "sizing/short_circuit_currents.h"
#include "sizing/sizing_loop.h"
#include "transformer/station_impedances.h"
#include "transformer/station_results.h"
#include "transformer/station_zuded_results.h"
#include "transformer/station_zuded_texts.h"
#include "transformer/transformer_selectivity.h"

#include <cmath>

namespace velmo::transformer {

namespace {

constexpr int circuit_voeding = 51;
constexpr int max_selectiviteit_stappen = 100;

QString label(double value) { return services::double_to_label(value, false, false, 0, 0); }

// The criterion texts that have no text of their own in the other languages leave the device's
// criterion as it is there.
void criterium(QString &target, const QString &key)
{
    if (engineering::huidige_taal() <= 2)
        target = station_tekst(key);
}

void fout(const QString &key, const model::lijst5 &s)
{
    const QString type = model::VeiligheidtypeTable::contains(s.veiligheidtype_volgnr)
                             ? model::veiligheidtypen()[s.veiligheidtype_volgnr].omschr[engineering::huidige_taal()]
                             : QString();
    services::toon_bericht(key, {services::automaatzekering(model::is_zekering(s), false), type, label(s.zekering)});
}

// The medium-voltage results once the zuded is sized.
void toon_resultaat(StationWorkingValues &w, MsZudedResultaat &res)
{
    model::DataModel &m = model::data_model();
    model::lijst1 &b = m.basis_geg_MS;
    model::lijst2 &k = m.zlk_MS;
    model::lijst5 &s = m.schakeling_MS;

    res.keuze = k.kriteriumgrens.s_keuze;
    res.du_over_velmo = k.du_over_velmo;
    res.niveau = kriterium_niveau(k);

    // The peak factor of the fault at the zuded's end, from R/X of the whole loop: network and
    // zuded (IEC 60909-0, 4.3.1.1, method B), the zuded's phase as the largest current takes it
    // (20 °C, 50 Hz, a second route in series), which that current was calculated at. The
    // station's largest currents take the same.
    const double ik = b.kortsluitstroom_max;
    bool stop = false;
    const sizing::KortsluitLus koud = sizing::kortsluit_fasegeleider_bovenstrooms(
        {module_trafo, context_ms, QString()}, b, k, m.zlk_MS_r2, s, true, k.zlk_adertemp, stop);
    w.r_msverbinding_koud = koud.r;
    w.x_msverbinding_koud = koud.x;
    const double kappa = engineering::bereken_stootfaktor_uit_R_en_X(module_trafo, context_ms, QString(),
                                                                     w.r_net_max + koud.r, w.x_net_max + koud.x, b);
    res.stootfaktor = kappa;
    res.ik = ik;
    res.ip = kappa * std::sqrt(2.0) * ik;
    res.nom_stroom = b.nom_stroom;

    bool error = false;
    res.doorsnede = engineering::maak_string_van_velmo_doorsnede(module_trafo, context_ms, QString(), 67816, b, k, s,
                                                                 false, error);
    res.doorsnede_hint = velmo_type_hint(k);
    res.zekeringsterkte = engineering::zekering_naar_string_incl_dubbel(s, 1);
    // The neutral earthing's rule of thumb compares with the zuded just sized, not with the
    // one of the run before.
    StationResults &station = station_resultaat();
    if (station.ngr_laadstroom)
        station.ngr_velmo_xc = k.zlk_XC / 3000;
}

} // namespace

void MS_velmo_Berekening(StationWorkingValues &w)
{
    model::DataModel &m = model::data_model();
    model::lijst1 &b = m.basis_geg_MS;
    model::lijst2 &k = m.zlk_MS;
    model::lijst5 &s = m.schakeling_MS;
    const model::lijst1 &bt = m.basis_geg_trafo;
    const model::lijst31 &rail = m.rail;
    MsZudedResultaat &res = station_zuded_resultaat().ms;

    // Full selectivity needs the transformer's fault current, which the first pass does not know.
    if (bt.kortsluitstroom_max < 0.0001 && s.selektiviteit == selectiviteit_volledig) {
        criterium(res.fusekriterium, QStringLiteral("transformer.station_zuded.selectiviteit"));
        w.stop = false;
        return;
    }
    if (model::project_globals().trafoform_MS_is_actief != 1) {
        w.r_msverbinding = w.x_msverbinding = w.r_msverbinding_ls = w.x_msverbinding_ls = 0;
        w.r_msverbinding_koud = w.x_msverbinding_koud = w.r_msverbinding_ls_koud = w.x_msverbinding_ls_koud = 0;
        w.r_msverbinding_kleinste = w.x_msverbinding_kleinste = 0;
        w.r_msverbinding_ls_kleinste = w.x_msverbinding_ls_kleinste = 0;
        k.kontaktweerstand = 0;
        return;
    }

    w.stop = false;
    s.kortsluitvastheid_automaat = 0;
    const double u = sizing::overzetverhouding_trafo();
    if (!(u > 0)) {
        // No ratio without both voltages; the input checks of the run have said so.
        w.stop = true;
        return;
    }
    // The zuded carries the transformers and the external connection the window shows on the
    // medium-voltage busbar. A ring feeds it from both ends; a factor the window never gave means
    // a radial feed.
    const double ring = rail.ms_ring > 0 ? rail.ms_ring : 1.0;
    const double external = engineering::bereken_stroom_uit_kVA_en_U(rail.MVA_external, b.Unet, true, true, false, 2878);
    const double current = (bt.nom_stroom / u + external) * ring;
    b.nom_stroom = current;
    res.stroom_totaal = current;

    if (rail.NGR == 0) {
        k.extraAardedraadweerstand_R = 0;
        k.extraAardedraadweerstand_X = 0;
    }
    k.parallel = 0;
    k.doorsnedenr = k.doorsnedemin_gekozen - 1;
    k.kriteriumgrens.s_keuze.clear();
    criterium(res.fusekriterium, QStringLiteral("transformer.station_zuded.ontwerpstroom"));
    const int saved_plus = s.fuse_plus;
    s.fuse_plus = 0;
    s.circuit = circuit_voeding;

    const auto einde = [&] {
        if (w.stop)
            res.keuze = k.kriteriumgrens.s_keuze;
        s.fuse_plus = saved_plus;
    };
    const auto kies = [&](double i) {
        sizing::bepaal_zekering({module_trafo, context_ms, QString()}, false, i, s, b, k, s.stepup.overzet,
                                s.stepup.bevlgng_is_prim_op_stepup, w.stop);
    };

    kies(current);
    if (w.stop)
        return einde();

    // The device must hold the transformer's inrush at both of its points.
    bool stop_later = false;
    for (;;) {
        const double i1 = sizing::bereken_ik_veiligheid(module_trafo, context_ms, QString(), s, b,
            {.t = b.aanlooptijd, .th_index = s.th_bev, .thermal_shift = true, .e1 = 77320, .e2 = 2, .left = true},
            w.stop);
        bool te_klein = b.aanloopstroom * bt.nom_stroom + 0.0001 > u * i1;
        if (!te_klein) {
            const double i2 = sizing::bereken_ik_veiligheid(module_trafo, context_ms, QString(), s, b,
                {.t = rail.trafo_inschakelduur, .th_index = s.th_bev, .thermal_shift = true, .e1 = 77321, .e2 = 2,
                .left = true}, stop_later);
            te_klein = rail.trafo_inschakelstroom_later * bt.nom_stroom + 0.0001 > u * i2;
        }
        if (!te_klein || w.stop || stop_later)
            break;
        kies(s.zekering + 1.0);
        criterium(res.fusekriterium, QStringLiteral("transformer.station_zuded.inschakelstroom"));
    }
    if (w.stop || stop_later) {
        k.kriteriumgrens.s_keuze = station_tekst(QStringLiteral("transformer.station_zuded.keuze_inschakeling"));
        fout(QStringLiteral("transformer.hv_zuded.size_for_inrush_unknown"), s);
        return einde();
    }

    if (s.selektiviteit >= selectiviteit_thermisch) {
        // Above the low-voltage device by at least 1 A, referred to the low-voltage side.
        int i = 0;
        while (m.schakeling_trafo.zekering + 1.0 > s.zekering * u && i < max_selectiviteit_stappen && !w.stop) {
            ++i;
            s.zekering += u;
            sizing::bepaal_zekering({module_trafo, context_ms, QString()}, model::is_motor(s), s.zekering * u, s, b, k,
                                    u, true, w.stop);
            criterium(res.fusekriterium, QStringLiteral("transformer.station_zuded.trafo_beveiliging"));
        }
        if (w.stop || i >= max_selectiviteit_stappen) {
            k.kriteriumgrens.s_keuze = station_tekst(QStringLiteral("transformer.station_zuded.keuze_selectiviteit"));
            fout(QStringLiteral("transformer.hv_zuded.size_for_selectivity_unknown"), s);
        }
        if (model::VeiligheidtypeTable::contains(s.veiligheidtype_volgnr)
            && model::veiligheidtypen()[s.veiligheidtype_volgnr].soort == 1) {
            int rank = sizing::bepaal_zekering_rang_nummer({module_trafo, context_ms, QString()}, s.veiligheidtype_volgnr,
                                                           s.zekering, k, s, false, true, 17318, w.stop);
            sizing::doe_fusesoort1_ophogen_indien_geselecteerd_niet_bestaat({module_trafo, context_ms, QString()}, rank,
                                                                           0.001, b, k, s, 100033, w.stop);
        }
        QString result;
        const QString key = QStringLiteral("transformer.station_zuded.naam_trafo_beveiliging");
        const BerekeningNaam naam{services::catalogue_text(key, 0), services::catalogue_text(key, 1),
                                  services::catalogue_text(key, 2)};
        // The transformer's device sits at the busbar, where the transformer base's largest
        // current is taken.
        SelectiviteitVoeding up{b, k, s, s.selektiviteit, true};
        const bool raised = controleer_selectiviteit_trafo({module_trafo, context_ms, QString()},
                                                           {bt, m.schakeling_trafo, bt.kortsluitstroom_max, naam}, up,
                                                           result, w.stop);
        if (raised && !result.isEmpty())
            res.fusekriterium = result;
        if (w.stop) {
            fout(QStringLiteral("transformer.hv_zuded.protection_size_for_selectivity_unknown"), s);
            return einde();
        }
    }

    // The user's extra size steps, from the size reached.
    s.fuse_plus = saved_plus;
    const int count = sizing::haal_beveiliging_aantal_uit_range(s);
    int rank = sizing::bepaal_zekering_rang_nummer({module_trafo, context_ms, QString()}, s.veiligheidtype_volgnr,
                                                   s.zekering, k, s, true, true, 17319, w.stop)
               + s.fuse_plus;
    rank = std::clamp(rank, 1, std::max(1, count));
    s.zekering = sizing::haal_zekering_uit_range(rank, s);
    sizing::doe_fusesoort1_ophogen_indien_geselecteerd_niet_bestaat({module_trafo, context_ms, QString()}, rank, 0.001,
                                                                   b, k, s, 100034, w.stop);

    if (!w.stop) {
        res.zekering = s.zekering;
        QString i2;
        if (model::is_zekering(s))
            i2 = QStringLiteral(" I") + services::sub2()
                 + (s.berekenenopbasisIbipvI2 ? QStringLiteral(" = Ib = ") + label(b.nom_stroom)
                                              : QStringLiteral(" = ") + label(s.I2))
                 + QStringLiteral(" A ");
        res.I2_tekst = i2;
    }

    s.I2_div_145 = sizing::bepaal_I2_div_145(module_trafo, context_ms, QString(), k, s, b, 33805, w.stop);
    if (!w.stop)
        s.I2 = sizing::bereken_ik_veiligheid(module_trafo, context_ms, QString(), s, b,
            {.t = sizing::tijd_overbelasting_I2_tijd(s), .th_index = s.th_bev, .thermal_shift = true,
            .result_factor = s.stepup.overzet, .apply_factor = m.schakeling_MS_r2.stepup.bevlgng_is_prim_op_stepup,
            .e1 = 20011, .e2 = 1, .right = true}, w.stop);
    if (w.stop) {
        fout(QStringLiteral("transformer.hv_zuded.size_unknown"), s);
        return einde();
    }

    model::kopieer_zlk_naar_zlk_r2(k, m.zlk_MS_r2);
    model::set_supply_kind(b, model::SupplyKind::within_station);
    // The device sits at the network.
    s.kortsluitvastheid_automaat = grootste_stroom_bij_bevlgng(context_ms, {w.r_net_max, w.x_net_max}, b, s, 0);
    sizing::bepaal_52_53_du({module_trafo, context_ms, QString()}, {.r_max = w.r_net_max, .x_max = w.x_net_max,
        .r_min = w.r_net_min, .x_min = w.x_net_min}, b, k, m.zlk_MS_r2, s, m.schakeling_MS_r2, false, w.stop);
    if (w.stop) {
        reset_ms_resultaat();
    } else {
        w.r_msverbinding = k.zlk_R;
        w.x_msverbinding = k.zlk_XL;
        // The smallest currents take its phase at θe, as a circuit's own fault loop does.
        const sizing::KortsluitLus kleinste = sizing::kortsluit_fasegeleider_bovenstrooms(
            {module_trafo, context_ms, QString()}, b, k, m.zlk_MS_r2, s, false, k.zlk_adertemp, w.stop);
        w.r_msverbinding_kleinste = kleinste.r;
        w.x_msverbinding_kleinste = kleinste.x;
        toon_resultaat(w, res);
    }

    // Referred to the low-voltage side, also after a stopped sizing (with the zuded as it was).
    const double u2 = u * u;
    k.kontaktweerstand = engineering::bereken_kontaktweerstand(module_trafo, context_ms, QString(), k) * 2 / u2;
    w.r_msverbinding_ls = w.r_msverbinding / u2;
    w.x_msverbinding_ls = w.x_msverbinding / u2;
    w.r_msverbinding_ls_koud = w.r_msverbinding_koud / u2;
    w.x_msverbinding_ls_koud = w.x_msverbinding_koud / u2;
    w.r_msverbinding_ls_kleinste = w.r_msverbinding_kleinste / u2;
    w.x_msverbinding_ls_kleinste = w.x_msverbinding_kleinste / u2;
    einde();
}

} // namespace velmo::transformer
