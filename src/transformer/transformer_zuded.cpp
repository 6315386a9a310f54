// The zuded from the transformers to the main board: the transformer's low-voltage device, made
// selective with the devices of the calculations the station feeds, and the zuded sized against
// the source upstream of it.
#include "transformer/station_cables.h"
#include "transformer/station_hooks.h"
#include "transformer/generator_calculation.h"

#include "engineering/coupling_state.h"
#include "engineering/engine_message.h"
#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/list_rows.h"
#include "model/list_table.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/size_indexed.h"
#include "model/supply_choice.h"
#include "model/zuded_routes.h"
#include "platform/message_run.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/device_characteristic.h"
#include "sizing/device_services.h"
#include "sizing/overload_rule.h"
#include "sizing/rating_choice.h"
#include "sizing/rating_rank.h"
#include "sizing/short_circuit_currents.h"
#include "sizing/sizing_loop.h"
#include "sizing/upstream_impedance.h"
#include "transformer/station_impedances.h"
#include "transformer/station_motors.h"
#include "transformer/station_results.h"
#include "transformer/station_single_zuded.h"
#include "transformer/station_zuded_results.h"
#include "transformer/station_zuded_texts.h"
#include "transformer/station_list_selectivity.h"
#include "transformer/transformer_selectivity.h"

#include <QLatin1String>
#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>

namespace velmo::transformer {

namespace {

// The user's extra size steps are left out while the device is chosen and made selective, and
// are back in the record however the calculation ends.
class ExtraStappen {
public:
    explicit ExtraStappen(model::lijst5 &device) : device_(device), saved_(device.fuse_plus) { device.fuse_plus = 0; }
    ~ExtraStappen() { device_.fuse_plus = saved_; }
    ExtraStappen(const ExtraStappen &) = delete;
    ExtraStappen &operator=(const ExtraStappen &) = delete;
    void terug() { device_.fuse_plus = saved_; }

private:
    model::lijst5 &device_;
    int saved_;
};

BerekeningNaam naam(const QString &k, const QString &code = QString()) { return station_naam(k, code); }

struct Selectiviteit : StationSelectiviteit {
    // `ik`: the largest prospective current where the downstream device sits.
    bool check(const engineering::Origin &origin, const model::lijst1 &base, const model::lijst5 &device,
               double ik, const BerekeningNaam &name)
    {
        QString result;
        SelectiviteitVoeding up{b, k, s, s.selektiviteit, false};
        const bool raised = controleer_selectiviteit_trafo(origin, {base, device, ik, name}, up, result, w.stop);
        if (raised && !result.isEmpty())
            fusekriterium = result;
        return !w.stop;
    }
};

// Step 5: the transformer device against every calculation the station feeds.
bool selectief_met_gekoppelden(Selectiviteit &sel)
{
    model::DataModel &m = model::data_model();
    const model::ProgramState &g = model::program_state();
    const BerekeningNaam zuded_naam = naam(QStringLiteral("transformer.station_zuded.naam_velmo"));

    if (g.trafomodule_verbonden_afgaand) {
        // On a list run's thread the run's copy of the zuded, taken at the click.
        const EnkeleVelmoVoorStation z = enkele_velmo_voor_station();
        model::lijst5 &sa = z.schakeling;
        const bool inrush = model::is_motor(sa) || model::is_voeding_kw_met_inschakelstroom(sa);
        {
            // The zuded's device sized again only to judge the transformer's against it, on the
            // load the zuded last had: what the sizing notices is the zuded's own run's to tell.
            const platform::UnaskedRecalculation recalculation(platform::UnaskedRecalculation::Notices::None);
            const platform::CircuitMessages circuit(coupled_single_zuded);
            sizing::bepaal_zekering({1, 0, QString()}, inrush, z.basis.nom_stroom, sa, z.basis, z.zlk,
                                    sa.stepup.overzet, sa.stepup.bevlgng_is_prim_op_stepup, sel.w.stop);
        }
        if (sel.w.stop)
            return false;
        // Both the zuded's device and its upstream device are judged at the zuded's supply end.
        const double ik = kortsluitstroom_bij_apparaat(z.basis, z.zlk, z.zlk_r2, sa);
        if (!sel.check({1, 0, QString()}, z.basis, sa, ik, zuded_naam))
            return false;
        // An upstream device the single zuded has not sized yet (0 A) has nothing to be selective
        // with; checking it would stop the station on the zuded's first calculation.
        if (!z.voorbev_is_trafo_beveiliging && z.voorbev.selektiviteit != 0 && z.voorbev.zekering > 0.0001
            && !sel.check({1, 0, QString()}, z.basis, z.voorbev, ik, zuded_naam))
            return false;
    }

    if (m.stamvelmo_volgnr == 0 && g.trafomodule_verbonden_stamvelmo[0]) {
        const model::lijst41 &trunk = std::as_const(m.trunk)[0];
        const model::lijst5 &device = std::as_const(m.schakeling_trunk)[0];
        if (trunk.main_lengte[1] >= 1.0 && device.zekering > 0.0001
            && !sel.check({module_trafo, 41, QString()}, std::as_const(m.basis_geg_trunk)[0], device,
                          kortsluitstroom_bij_apparaat(std::as_const(m.basis_geg_trunk)[0],
                                                       std::as_const(m.zlk_trunk)[0], std::as_const(m.zlk_trunk_r2)[0],
                                                       device),
                          naam(QStringLiteral("transformer.station_zuded.naam_stamvelmo"))))
            return false;
    }

    if (engineering::netwerk_verbonden()) {
        const model::lijst55 &kast = m.kast;
        if (model::project_globals().lijst_supplyvelmo_aanwezig) {
            // A supply zuded the list has not sized yet (0 A) has nothing to be selective with.
            if (m.schakeling_supply.zekering > 0.0001
                && !sel.check({module_trafo, 50, QString()}, m.basis_geg_supply, m.schakeling_supply,
                              kortsluitstroom_bij_apparaat(m.basis_geg_supply, m.zlk_supply, m.zlk_supply_r2,
                                                           m.schakeling_supply),
                              naam(QStringLiteral("transformer.station_zuded.naam_lijst_voeding"))))
                return false;
        } else if (kast.allekasten && !kast.er_is_een_tweede_laag && kast.coden_1stelaag_aantal == 0
                   && kast.coden_2delaag_aantal >= 1) {
            if (!lijst_kasten(sel, kast.coden_2delaag, kast.coden_2delaag_gridregel, kast.coden_2delaag_aantal,
                              sel.s.zekering, true, sel.w.origin_text))
                return false;
        } else if (kast.allekasten && kast.er_is_een_tweede_laag) {
            if (!lijst_kasten(sel, kast.coden_1stelaag, kast.coden_1stelaag_gridregel, kast.coden_1stelaag_aantal, 0,
                              false, QString()))
                return false;
        }
    }
    return true;
}

// The device as the transformer window shows it.
void copy_zekering_gegevens_naar_form(TrafoZudedResultaat &res)
{
    const model::DataModel &m = model::data_model();
    const model::lijst5 &s = m.schakeling_trafo;
    res.zekering_tekst = engineering::zekering_naar_string_incl_dubbel(s, 0);
    QString hint = station_tekst(QStringLiteral("transformer.station_zuded.beveiliging_hint"),
                                 {services::double_to_label(m.rail.nom_stroom_rail, false, false, 0, 0)});
    if (engineering::trafomodule_verbonden_een())
        hint += QLatin1Char('\r') + station_tekst(QStringLiteral("transformer.station_zuded.beveiliging_hint_gekoppeld"));
    res.zekering_hint = hint;
    res.hoofdschakelaar = s.fuse_parallel_ingesteld_door_gebruiker == 1;
}

} // namespace

bool trafo_velmo_berekening(StationWorkingValues &w)
{
    if (!engineering::er_is_een_trafo_u3())
        return true;
    model::DataModel &m = model::data_model();
    model::lijst5 &s = m.schakeling_trafo;
    model::lijst1 &b = m.basis_geg_trafo;
    model::lijst2 &k = m.zlk_trafo;
    TrafoZudedResultaat &res = station_zuded_resultaat().trafo;

    k.parallel = 0;
    k.doorsnedenr = k.doorsnedemin_gekozen - 1;
    k.kriteriumgrens.s_keuze.clear();
    s.kortsluitvastheid_automaat = 0;
    ExtraStappen extra(s);

    sizing::bepaal_zekering({module_trafo, context_trafo, QString()}, false, b.nom_stroom, s, b, k, s.stepup.overzet,
                            s.stepup.bevlgng_is_prim_op_stepup, w.stop);
    if (w.stop) {
        services::toon_bericht(QStringLiteral("transformer.protection.overflow"));
        res.fusekriterium = k.kriteriumgrens.s_keuze;
        return false;
    }
    res.fusekriterium = station_tekst(QStringLiteral("transformer.station_zuded.trafostroom"));

    if (engineering::trafomodule_verbonden_een() && s.selektiviteit >= selectiviteit_thermisch && w.connected_selectivity) {
        Selectiviteit sel{{w, s, b, k, res.fusekriterium}};
        if (!selectief_met_gekoppelden(sel))
            return false;
    }

    // The user's extra size steps, from the selective size.
    extra.terug();
    const int count = sizing::haal_beveiliging_aantal_uit_range(s);
    int rank = sizing::bepaal_zekering_rang_nummer({module_trafo, context_trafo, QString()}, s.veiligheidtype_volgnr,
                                                   s.zekering, k, s, true, true, 17320, w.stop)
               + s.fuse_plus;
    rank = std::clamp(rank, 1, std::max(1, count));
    s.zekering = sizing::haal_zekering_uit_range(rank, s);
    sizing::doe_fusesoort1_ophogen_indien_geselecteerd_niet_bestaat({module_trafo, context_trafo, QString()}, rank,
                                                                   0.001, b, k, s, 100035, w.stop);
    if (w.stop)
        return false;
    s.zekering = sizing::haal_zekering_uit_range(std::clamp(rank, 1, std::max(1, count)), s);

    copy_zekering_gegevens_naar_form(res);

    s.I2_div_145 = sizing::bepaal_I2_div_145(module_trafo, context_trafo, QString(), k, s, b, 33806, w.stop);
    if (w.stop)
        return false;
    s.I2 = sizing::bereken_ik_veiligheid(module_trafo, context_trafo, QString(), s, b,
        {.t = sizing::tijd_overbelasting_I2_tijd(s), .th_index = s.th_bev, .thermal_shift = true,
        .result_factor = s.stepup.overzet, .apply_factor = m.schakeling_trafo_r2.stepup.bevlgng_is_prim_op_stepup,
        .e1 = 20011, .e2 = 1, .right = true}, w.stop);
    if (w.stop)
        return false;

    // The zuded against everything upstream of it: network, medium-voltage zuded, transformer
    // and busbar. A fault at its end to earth sees the transformer's zero-sequence impedance
    // and not the network's, which lies behind the transformer's delta. The largest current
    // leaves the medium-voltage zuded's contacts out.
    model::kopieer_zlk_naar_zlk_r2(k, m.zlk_trafo_r2);
    model::set_supply_kind(b, model::SupplyKind::within_station);
    const double contact = m.zlk_MS.kontaktweerstand;
    // The largest current through the zuded (IEC 60909-0, every source that may feed it): one
    // zuded common to the units carries the current of all of them into a fault at the busbar;
    // a unit's own zuded that of its unit. Into a fault at the zuded's transformer end the busbar
    // feeds back: the other units when each has its own zuded, and the generators. Their zudeds
    // (this one's equals and not yet sized, the generators' not yet sized either) are left out,
    // on the safe side. The larger of the two is the zuded's. The busbar is left out of the
    // largest current as it is at the busbar: its per-metre values by current are a smallest
    // current's.
    using Z = std::complex<double>;
    const int units = std::max(1, m.rail.aantal_trafos);
    const bool eigen = m.rail.trafovelmo_berekenen_per_een_trafo;
    const Z net{w.r_net_max_ls + w.r_msverbinding_ls_koud, w.x_net_max_ls + w.x_msverbinding_ls_koud};
    const Z trafo{w.r_trafo, w.x_trafo};
    const Z vooruit = net + trafo / double(eigen ? 1 : units);
    const Z andere_units = eigen && units >= 2 ? net + trafo / double(units - 1) : Z{open_zijde, 0};
    const Z terug = parallel_zijden(andere_units, generatoren_aan_rail_zonder_zudeds(w.u_trafo_c));
    const Z grootste = std::abs(terug) < std::abs(vooruit) ? terug : vooruit;
    const double r_max = grootste.real();
    const double x_max = grootste.imag();
    // The device sits at the zuded's transformer end; a fault on its line side draws the busbar's
    // back-feed through it, the motors' with it.
    s.kortsluitvastheid_automaat = grootste_stroom_bij_bevlgng(context_trafo, grootste, b, s, motor_terugwerking(m),
                                                             station_motoren(m));
    const std::complex<double> z1_min{contact + w.r_net_min_ls + w.r_msverbinding_ls_kleinste + w.r_trafo + w.r_rail,
                                      w.x_net_min_ls + w.x_msverbinding_ls_kleinste + w.x_trafo + w.x_rail};
    const std::complex<double> z0{w.r_trafo + 4 * w.r_rail, w.x_trafo + 4 * w.x_rail};
    const std::complex<double> min = halve_lus_kleinste(z1_min, z0);
    sizing::bepaal_52_53_du({module_trafo, context_trafo, QString()}, {.r_max = r_max, .x_max = x_max,
        .r_min = min.real(), .x_min = min.imag()}, b, k, m.zlk_trafo_r2, s, m.schakeling_trafo_r2, false, w.stop);
    if (w.stop) {
        reset_trafo_resultaat();
        return false;
    }

    // The route from the transformer to the busbar, for the busbar's short circuit: for the
    // smallest currents with its contacts and device, the extra supply cables and the zuded's
    // phase at θe, for the largest without contacts and device and at 20 °C, as a circuit's own
    // fault loop takes its conductors (at 50 Hz, a second route in series).
    w.r_trafoverbinding = w.x_trafoverbinding = 0;
    w.r_trafoverbinding_koud = w.x_trafoverbinding_koud = 0;
    sizing::BovenstroomseSpanningsverliezen du;
    sizing::Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({module_trafo, 2, QString()}, b, k, s, {.maximum = true, .voedingsautomaat = true, .contact_en_automaat = true,
        .extravelmos_kleinste = true}, {w.r_trafoverbinding, w.x_trafoverbinding, du, b.RX_is_standaard, b.RX}, w.stop);
    if (w.stop)
        return false;
    m.rail.dU_trafovelmo_plus_extra_velmos_plus_ups = du.extravelmo + du.stepup + du.ups;
    sizing::Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({module_trafo, 2, QString()}, b, k, s, {.maximum = true},
        {w.r_trafoverbinding_koud, w.x_trafoverbinding_koud, du, b.RX_is_standaard, b.RX}, w.stop);
    const engineering::Origin origin{module_trafo, context_trafo, QString()};
    const sizing::KortsluitLus koud =
        sizing::kortsluit_fasegeleider_bovenstrooms(origin, b, k, m.zlk_trafo_r2, s, true, k.zlk_adertemp, w.stop);
    const sizing::KortsluitLus warm =
        sizing::kortsluit_fasegeleider_bovenstrooms(origin, b, k, m.zlk_trafo_r2, s, false, k.zlk_adertemp, w.stop);
    if (w.stop)
        return false;
    w.r_trafoverbinding += warm.r;
    w.x_trafoverbinding += warm.x;
    w.r_trafoverbinding_koud += koud.r;
    w.x_trafoverbinding_koud += koud.x;
    res.r_route = w.r_trafoverbinding;
    res.x_route = w.x_trafoverbinding;
    res.r_route_koud = w.r_trafoverbinding_koud;
    res.x_route_koud = w.x_trafoverbinding_koud;

    res.keuze = k.kriteriumgrens.s_keuze;
    res.niveau = kriterium_niveau(k);
    bool error = false;
    res.doorsnede = engineering::maak_string_van_velmo_doorsnede(module_trafo, context_trafo, QString(), 67818, b, k, s,
                                                                 false, error);
    // The short-circuit currents this run's sizing found, not those of the run before.
    res.stroom = stroom_en_kortsluitstromen(b);
    const EnkeleVelmoVoorStation afgaand = enkele_velmo_voor_station();
    const model::lijst2 &ka = afgaand.zlk;
    if (model::program_state().trafomodule_verbonden_afgaand && ka.doorsnedenr >= 1 && ka.doorsnedenr <= model::max_size_nr) {
        bool u1_error = false;
        res.doorsnede_afgaand = engineering::maak_string_van_velmo_doorsnede(1, 0, QString(), 67809, afgaand.basis,
                                                                             ka, afgaand.schakeling, false, u1_error);
    }
    return true;
}

} // namespace velmo::transformer
