#include "sizing/short_circuit_currents.h"

#include "engineering/circuit_kind.h"
#include "engineering/conductor_sections.h"
#include "engineering/k_factor.h"
#include "engineering/electrical_formulas.h"
#include "engineering/supply_topology.h"
#include "engineering/zuded_dimensions.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_type_row.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "platform/message_run.h"
#include "sizing/device_characteristic.h"
#include "sizing/short_circuit_extremes.h"
#include "sizing/star_delta_cables.h"
#include "sizing/station_sources.h"
#include "sizing/station_states.h"
#include "sizing/supply_path_services.h"
#include "sizing/upstream_impedance.h"
#include "sizing/ups_states.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace velmo::sizing {

namespace {

struct KortsluitLusDeel {
    double r = 0, x = 0;
};

bool kortsluit_met_aardlek(const KortsluitContext &c)
{
    return model::automaat_is_met_aardlek(c.module, c.context, c.origin_text, c.schakeling, true);
}

// One conductor over the zuded: the fire part at the fire temperature and the rest at the
// route temperature, or route 1 and route 2 in series. The largest current takes the whole
// length at 20 °C, a fire being no part of it.
KortsluitLusDeel kortsluit_geleider_impedantie(KortsluitContext &c, bool maximum, int geleider, int s, int p,
                                               double temp_r1, double temp_r2)
{
    const model::lijst2 &k = c.zuded;
    SupplyPathServices &svc = supply_path_services();
    KortsluitLusDeel part;
    auto add = [&](const model::lijst2 &zuded, double lengte, double temp) {
        double r = 0, x = 0;
        svc.bepaal_impedantie({c.module, c.context, c.origin_text}, geleider, zuded, c.basis,
                              {.size = s, .parallel = p, .length = lengte, .temperature = temp, .error_number = 97720,
                               .fundamental = true, .alpha_min = maximum ? 0.0 : alpha_kortsluiting},
                              r, x, c.stop);
        part.r += r;
        part.x += x;
    };
    temp_r1 = kortsluit_temperatuur(k, maximum, temp_r1, s);
    temp_r2 = kortsluit_temperatuur(c.zuded_r2, maximum, temp_r2, s);
    if (!maximum && engineering::check_is_fb(k) && k.lengte > 1) {
        const double in_fire = std::nearbyint(k.fb_deel / 100.0 * k.lengte);
        const double rest = std::nearbyint((1 - k.fb_deel / 100.0) * k.lengte);
        if (in_fire >= 1)
            add(k, in_fire, engineering::omgevingstemp_bij_brandduur(k));
        if (rest >= 1)
            add(k, rest, temp_r1);
        return part;
    }
    add(k, k.lengte, temp_r1);
    if (k.dubbele_legwijze)
        add(c.zuded_r2, c.zuded_r2.lengte, temp_r2);
    return part;
}

// A user's own construction whose cable carries the conductor; only a conductor the zuded
// connects makes a loop (one it leaves unconnected has no impedance to take).
bool kortsluit_type_heeft(const model::lijst2 &k, bool neutral)
{
    if (k.velmotype_volgnr < 1 || k.velmotype_volgnr > 8 || (neutral ? k.nul : k.aarde) < 1)
        return false;
    const model::velmotype &t = engineering::velmotype_row(k.velmotype_volgnr);
    return (neutral ? t.nul_aanwezig : t.aarde_aanwezig) >= 1;
}

} // namespace

namespace {

// IEC 60909-0 takes the smallest current with the conductors at θe, their temperature at the end
// of the fault: the insulation's short-circuit limit at this size. A type without one keeps its
// maximum operating temperature, as a fault may follow the full load.
double kortsluit_vloer(const model::lijst2 &zuded, int size)
{
    const model::velmotype &type = engineering::velmotype_of(zuded);
    if (size < 1)
        size = zuded.doorsnedenr;
    const double mm2 = model::conductor_tables().sizes.mm2AWG[std::clamp(size, 1, model::max_size_nr)];
    const double theta_e = engineering::kortsluit_eindtemperatuur(type, mm2);
    return std::max(double(type.velmomaxbedrijfstemp), theta_e);
}

} // namespace

double kortsluit_temperatuur(const model::lijst2 &zuded, bool maximum, double temp, int size)
{
    if (maximum)
        return 20;
    return std::max(temp, kortsluit_vloer(zuded, size));
}

void add_aard_weerstand(const KortsluitContext &c, double &r_terug, double &x_terug)
{
    const bool rcd = kortsluit_met_aardlek(c);
    if (!engineering::is_IT(c.basis) && !rcd) {
        r_terug += c.zuded.extraAardedraadweerstand_R;
        x_terug += c.zuded.extraAardedraadweerstand_R / 6;
    }
    if (engineering::is_TT(c.basis) && !rcd && !engineering::is_vsd_achterfo(c.schakeling))
        r_terug += c.zuded.aardverspreidingsweerstand;
}

namespace {

// The loop of the conductors `heen` and `terug` at the most onerous point, `f` times the far
// end's; the earth path of the return (an extra earth conductor, the earth electrode) lies
// beside the parallel conductors and stays as it is. At f = 1 the sums are those of the far end.
KortsluitLus lus_op_zwaarste_punt(const KortsluitContext &c, const KortsluitLusDeel &heen, KortsluitLusDeel terug,
                                  bool aarde_erbij, double f)
{
    KortsluitLusDeel aarde;
    if (aarde_erbij)
        add_aard_weerstand(c, aarde.r, aarde.x);
    if (aarde.r == 0 && aarde.x == 0)
        return {(heen.r + terug.r) * f, (heen.x + terug.x) * f};
    terug.r *= f;
    terug.x *= f;
    add_aard_weerstand(c, terug.r, terug.x);
    return {heen.r * f + terug.r, heen.x * f + terug.x};
}

// The phase conductors of the zuded that carry the fault. A star-delta motor's smallest fault
// flows through one cable of each pair, the protective conductors of both cables joined at the
// motor and at the board; its largest, across both cables' terminals at the motor, through both.
KortsluitLusDeel kortsluit_fase(KortsluitContext &c, bool maximum, int s, int p, double temp_r1, double temp_r2)
{
    const int p_fase = maximum && !c.een_kabel_van_paar ? p : fasegeleiders_in_fout(c.schakeling, c.basis, p);
    return kortsluit_geleider_impedantie(c, maximum, geleider_fase, s, p_fase, temp_r1, temp_r2);
}

} // namespace

KortsluitLus kortsluit_lus_velmo(KortsluitContext &c, bool maximum, int s, int p, double temp_r1, double temp_r2,
                                  double zwaarste_punt)
{
    const model::lijst1 &b = c.basis;
    const model::lijst2 &k = c.zuded;
    const model::lijst5 &dev = c.schakeling;
    double lus_r = 1e-30, lus_x = 1e-30;

    const KortsluitLusDeel fase = kortsluit_fase(c, maximum, s, p, temp_r1, temp_r2);
    if (c.stop)
        return {};
    // The protective and neutral conductors of the set: one reduced to the smallest size lies
    // once beside single-core cables, a protective conductor of a fixed size once beside any.
    const int p_aarde = engineering::aantal_beschermingsgeleiders(k, p);
    const int p_nul = engineering::aantal_geleiders_van_keuze(k, k.nul, p);
    if (!maximum) {
        if (b.fasen_is_3 && engineering::is_IT(b)) {
            // A second fault (IEC 60364-4-41 411.6.4): the loop of the protective conductor with
            // the phase, or with the neutral where the circuit distributes one; without a
            // protective conductor of its own the return is taken as a phase conductor.
            const bool pe = k.aarde > 0 || kortsluit_type_heeft(k, false);
            const KortsluitLusDeel terug =
                pe ? kortsluit_geleider_impedantie(c, false, geleider_aarde, s, p_aarde, temp_r1, temp_r2)
                   : fase;
            const KortsluitLusDeel heen =
                k.nul > 0 ? kortsluit_geleider_impedantie(c, false, geleider_nul, s, p_nul, temp_r1, temp_r2)
                          : fase;
            lus_r = (heen.r + terug.r) * zwaarste_punt;
            lus_x = (heen.x + terug.x) * zwaarste_punt;
        } else if (b.fasen_is_3) {
            int loops = 0;
            auto evaluate = [&](int geleider, int p_terug, bool aarde_erbij, bool altijd) {
                const KortsluitLusDeel terug = geleider == geleider_fase ? fase
                                                           : kortsluit_geleider_impedantie(c, false, geleider, s, p_terug,
                                                                                           temp_r1, temp_r2);
                ++loops;
                const KortsluitLus lus = lus_op_zwaarste_punt(c, fase, terug, aarde_erbij, zwaarste_punt);
                const double r = lus.r, x = lus.x;
                // The smallest current flows in the loop of the largest impedance: a thinner
                // return may have a reactance a hair below a thicker one's (IEC 60909-0).
                if (altijd || std::hypot(r, x) > std::hypot(lus_r, lus_x)) {
                    lus_r = r;
                    lus_x = x;
                }
            };
            const bool rcd = kortsluit_met_aardlek(c);
            if (engineering::is_afgeschermd(k) && !rcd && !engineering::is_vsd_achterfo(dev))
                evaluate(geleider_afscherming, p, true, false);
            const bool nul_aarde = k.aarde == 0 && k.nul > 0;
            const bool gereduceerd = (k.nul >= 2 && !(k.nul == 2 && dev.InN50prcnt)) ||
                                     ((k.nul < 2 || (k.nul == 2 && dev.InN50prcnt)) && kortsluit_type_heeft(k, true));
            if (gereduceerd)
                evaluate(geleider_nul, p_nul, nul_aarde, false);
            if ((k.aarde >= 2 && k.aarde > k.nul) || k.aarde > 0 || kortsluit_type_heeft(k, false))
                evaluate(geleider_aarde, p_aarde, true, false);
            if (k.nul == 1)
                evaluate(geleider_nul, p, nul_aarde, false);
            if (loops == 0)
                evaluate(geleider_fase, p, true, true);
        } else {
            // One loop: back over the second conductor, as large as the phase, or over the
            // protective conductor where that is the weaker one (an earth fault), the earth
            // resistances in it either way.
            KortsluitLusDeel terug = fase;
            if (k.aarde > 0) {
                const KortsluitLusDeel pe =
                    kortsluit_geleider_impedantie(c, false, geleider_aarde, s, p_aarde, temp_r1, temp_r2);
                if (c.stop)
                    return {};
                if (pe.r > terug.r)
                    terug = pe;
            }
            const KortsluitLus lus = lus_op_zwaarste_punt(c, fase, terug, true, zwaarste_punt);
            if (lus.r > lus_r) {
                lus_r = lus.r;
                lus_x = lus.x;
            }
        }
    } else {
        lus_r = 2 * fase.r;
        lus_x = 2 * fase.x;
    }
    return {lus_r, lus_x};
}

KortsluitLus kortsluit_halve_lus_bovenstrooms(const engineering::Origin &origin, const model::lijst1 &basis,
                                              const model::lijst2 &zuded, const model::lijst2 &zuded_r2,
                                              const model::lijst5 &schakeling, bool maximum, bool &stop)
{
    if (zuded.doorsnedenr < 1 || zuded.parallel < 1 || zuded.lengte <= 0)
        return {};
    // The loop reads the base data and the device and writes neither (the context's references
    // are writable for bereken_kortsluitstroom's results): no copies of the records, which a
    // trunk asks for every segment of every sizing step.
    KortsluitContext c{origin.module, origin.context, origin.text, const_cast<model::lijst1 &>(basis), zuded, zuded_r2,
                       const_cast<model::lijst5 &>(schakeling)};
    const KortsluitLus lus = kortsluit_lus_velmo(c, maximum, zuded.doorsnedenr, zuded.parallel, zuded.zlk_adertemp,
                                                 zuded_r2.zlk_adertemp);
    if (c.stop) {
        stop = true;
        return {};
    }
    return {lus.r / 2, lus.x / 2};
}

KortsluitLus kortsluit_fasegeleider_bovenstrooms(const engineering::Origin &origin, const model::lijst1 &basis,
                                                 const model::lijst2 &zuded, const model::lijst2 &zuded_r2,
                                                 const model::lijst5 &schakeling, bool maximum, double temp_r1,
                                                 bool &stop)
{
    if (zuded.doorsnedenr < 1 || zuded.parallel < 1 || zuded.lengte <= 0)
        return {};
    // Only read, as in `kortsluit_halve_lus_bovenstrooms`.
    KortsluitContext c{origin.module, origin.context, origin.text, const_cast<model::lijst1 &>(basis), zuded, zuded_r2,
                       const_cast<model::lijst5 &>(schakeling)};
    const KortsluitLusDeel fase =
        kortsluit_fase(c, maximum, zuded.doorsnedenr, zuded.parallel, temp_r1, zuded_r2.zlk_adertemp);
    if (c.stop) {
        stop = true;
        return {};
    }
    return {fase.r, fase.x};
}

namespace {

KleinsteFout kleinste_fout(const KortsluitContext &c, bool maximum)
{
    if (maximum || !engineering::is_IT(c.basis))
        return KleinsteFout::gewoon;
    return c.basis.fasen_is_3 && c.zuded.nul > 0 ? KleinsteFout::it_met_nul : KleinsteFout::it_zonder_nul;
}

// The station's current-limiting device bounds the current of a circuit it feeds.
bool station_begrenst(const KortsluitContext &c)
{
    return (c.module == 1 || c.module == 4 || c.module == 5) && c.gekoppeld && trafobeveiliging_limiteert();
}

// A current-limiting device in front of the fault, the station's or the circuit's own.
bool begrenzing_gevraagd(const KortsluitContext &c) { return station_begrenst(c) || c.schakeling.limiterend >= 1; }

// The fault is cleared within the circuit device's magnetic-trip time: the record keeps the
// current before the supply's power bound as the unlimited one.
bool binnen_magneettijd(const KortsluitContext &c, double t) { return t <= c.schakeling.tijd_magn_vanaf + 0.01; }

// The output limit (A) of a regulated DC supply unit for a fault that has lasted `t` s: its
// very-short current, then its short-time one, then its long-term one (IEC 61660-1).
double dc_limiet(const model::lijst105 &dc, double t)
{
    const double factor = t <= dc.time_veryshort ? dc.stroom_veryshort
                          : t <= dc.time_short   ? dc.stroom_short
                                                 : dc.stroom_long;
    return factor * dc.stroom_nom;
}

// Until when the unit holds its limit of time `t`; its long-term limit holds for good.
std::optional<double> dc_limiet_tot(const model::lijst105 &dc, double t)
{
    if (t <= dc.time_veryshort)
        return dc.time_veryshort;
    if (t <= dc.time_short)
        return dc.time_short;
    return std::nullopt;
}

// The limit a DC supply unit holds while the circuit's device clears a fault of `stroom` A
// first flowing at `t`: a limit the unit drops before the device has cleared at it does not
// count (IEC 60364-4-41: the disconnection needs the current that flows for the time the device
// takes). The device is asked as the short-circuit check asks it; one sharing `p` parallel
// cables sees the share of one. A switch or a dI/dt release has no time of its own.
double dc_limiet_bij_afschakeling(KortsluitContext &c, double stroom, double t, int p)
{
    const model::lijst105 &dc = c.basis.DCvoeding;
    const model::lijst5 &dev = c.schakeling;
    double tijd = t;
    if (model::is_schakelaar_of_aansluitklem(dev) || model::automaat_is_dIdt(dev))
        return dc_limiet(dc, tijd);
    for (auto tot = dc_limiet_tot(dc, tijd); tot; tot = dc_limiet_tot(dc, tijd)) {
        double i = std::min(stroom, dc_limiet(dc, tijd));
        if (dev.parallel_gezamenlijk_beveiligd)
            i /= std::max(1, p);
        const double nodig = bereken_ik_veiligheid(c.module, c.context, c.origin_text, dev, c.basis,
                                                   rechterkant_bij(dev, dev, *tot, 77328, 2), c.stop);
        if (c.stop || nodig <= i)
            break;
        tijd = std::nextafter(*tot, std::numeric_limits<double>::infinity());
    }
    return dc_limiet(dc, tijd);
}

// The record's unlimited currents are never below the current found.
void onbegrensd_ophogen(model::lijst1 &b, double stroom)
{
    if (stroom > b.kortsluitstroom_max_onbegrensd)
        b.kortsluitstroom_max_onbegrensd = stroom;
    if (stroom > b.kortsluitstroom_min_onbegrensd)
        b.kortsluitstroom_min_onbegrensd = stroom;
}

// A coupled circuit's smallest current on the station's generators alone: the loop with the
// generators' source in front of the zuded, its current and earth-fault current. The station's
// transformer devices lie outside it; the circuit's own limiting device and UPS bound it as the
// transformers' current. A circuit fed from a board of the list's network has the path in front
// of it on the generators alone handed down with its supply (`extra_gen_min`), the cables in
// front in it as they are in the transformers' path; the supply's strength in kA, the
// transformers', is then no part of it.
bool op_generatoren_te_bewijzen(const KortsluitContext &c)
{
    return c.extra_gen_min.bekend || generatoren_alleen_toestand(c.basis);
}

struct GeneratorenAlleen {
    double stroom = 0, foutstroom = 0, lus_r = 0, lus_x = 0;
};
GeneratorenAlleen op_generatoren_alleen(KortsluitContext &c, KortsluitLus zuded_lus, int s, int p)
{
    model::lijst1 &b = c.basis;
    model::lijst5 &dev = c.schakeling;
    double r_up = 0, x_up = 0;
    if (c.bovenstrooms_vast && c.bovenstrooms_gen_bekend) {
        r_up = c.bovenstrooms_gen_r;
        x_up = c.bovenstrooms_gen_x;
    } else {
        BovenstroomseSpanningsverliezen du;
        const bool doorgegeven = c.extra_gen_min.bekend;
        Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({c.module, c.context,
            c.origin_text}, b, c.zuded, dev, {.r_extra = doorgegeven ? c.extra_gen_min.r : c.r_extra_min,
            .x_extra = doorgegeven ? c.extra_gen_min.x : c.x_extra_min, .maximum = false,
            .voedingsautomaat = !doorgegeven, .contact_en_automaat = true,
            .toestand = generatoren_alleen_toestand(b), .zonder_voeding = doorgegeven, .zonder_kontakt = true},
            {r_up, x_up, du, b.RX_is_standaard, b.RX}, c.stop);
        if (c.stop)
            return {};
        if (c.bovenstrooms_vast) {
            c.bovenstrooms_gen_bekend = true;
            c.bovenstrooms_gen_r = r_up;
            c.bovenstrooms_gen_x = x_up;
        }
    }
    r_up += kontaktweerstand_halve_lus(c.zuded, s, p);
    GeneratorenAlleen g;
    g.lus_r = zuded_lus.r + 2 * r_up;
    g.lus_x = zuded_lus.x + 2 * x_up;
    const double foutstroom = b.kortsluitstroom_foutstroom;
    g.stroom = Bereken_grootste_kleinste_kortsluitstroom({c.module, c.context, c.origin_text}, g.lus_r / 2,
        g.lus_x / 2, b, dev, {.grootste = false, .terugwerking_stroom = b.nom_stroom,
        .deelstromen = b.incl_terugwerking_en_nauwkeurigheidspanning, .foutnummer = 333126,
        .fout = kleinste_fout(c, false)});
    g.foutstroom = b.kortsluitstroom_foutstroom;
    b.kortsluitstroom_foutstroom = foutstroom;
    const model::OperatingStates ups = ups_toestanden(dev);
    if (const model::OperatingState *op_ups = ups_toestand(ups, false, false)) {
        g.stroom = std::min(g.stroom, op_ups->ik_smallest);
        g.foutstroom = std::min(g.foutstroom, op_ups->ik_smallest);
    }
    if (dev.limiterend >= 1)
        supply_path_services().check_veiligheid_is_limiting(c.module, c.context, c.origin_text, g.stroom, b, dev);
    return g;
}

// The current (A) of a fault loop whose part in the zuded is `zuded_lus`, with the supply path in
// front of the zuded, the voltage factor and the limits of the supply and the devices. With
// `leeg_is_nul` a loop of no impedance at all gives 0, without a word. `onbegrensd` takes the
// current the record keeps as the unlimited one: before the supply's power bound and the
// limiting devices.
double kortsluitstroom_van_lus(KortsluitContext &c, bool maximum, KortsluitLus zuded_lus, double t, int s, int p,
                               bool leeg_is_nul, double *onbegrensd = nullptr)
{
    model::lijst1 &b = c.basis;
    const model::lijst2 &k = c.zuded;
    model::lijst5 &dev = c.schakeling;
    double lus_r = zuded_lus.r, lus_x = zuded_lus.x;
    const double lus_r_zuded = lus_r;
    double r_up = 0, x_up = 0;
    if (!maximum && c.bovenstrooms_vast && c.bovenstrooms_bekend) {
        r_up = c.bovenstrooms_r;
        x_up = c.bovenstrooms_x;
    } else {
        BovenstroomseSpanningsverliezen du;
        // The largest current leaves the devices' and contacts' resistances out (IEC 60909-0);
        // the smallest keeps them.
        Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({c.module, c.context, c.origin_text}, b, k, dev, {.r_extra = maximum ? c.r_extra_max : c.r_extra_min,
            .x_extra = maximum ? c.x_extra_max : c.x_extra_min, .maximum = maximum, .voedingsautomaat = !maximum,
            .contact_en_automaat = !maximum, .zonder_kontakt = true}, {r_up, x_up, du, b.RX_is_standaard, b.RX}, c.stop);
        if (c.stop)
            return 0;
        if (!maximum && c.voeding_eenmaal && model::given_in_kA(b)) {
            // The path without the supply's own impedance: the loop below takes the rest out and
            // back and the supply once, (with + without) / 2 twice.
            double r_zonder = 0, x_zonder = 0;
            bool rx_standaard = b.RX_is_standaard;
            double rx = b.RX;
            Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({c.module, c.context, c.origin_text}, b, k, dev,
                {.r_extra = c.r_extra_min, .x_extra = c.x_extra_min, .voedingsautomaat = true, .contact_en_automaat = true,
                 .zonder_voeding = true}, {r_zonder, x_zonder, du, rx_standaard, rx}, c.stop);
            if (c.stop)
                return 0;
            r_up = (r_up + r_zonder) / 2;
            x_up = (x_up + x_zonder) / 2;
        }
        if (!maximum && c.bovenstrooms_vast) {
            c.bovenstrooms_bekend = true;
            c.bovenstrooms_r = r_up;
            c.bovenstrooms_x = x_up;
        }
    }
    // The zuded's own connections at the size tried: every size has its own, which the path in
    // front kept for the sizes does not hold.
    if (!maximum)
        r_up += kontaktweerstand_halve_lus(k, s, p);
    lus_r += 2 * r_up;
    lus_x += 2 * x_up;
    if (leeg_is_nul && std::hypot(lus_r, lus_x) < 2e-5)
        return 0;

    double stroom = Bereken_grootste_kleinste_kortsluitstroom({c.module, c.context, c.origin_text}, lus_r / 2,
        lus_x / 2, b, dev, {.grootste = maximum, .terugwerking_stroom = b.nom_stroom,
        .deelstromen = b.incl_terugwerking_en_nauwkeurigheidspanning, .foutnummer = maximum ? 333123 : 333124,
        .fout = kleinste_fout(c, maximum), .motoren = maximum ? c.motoren : Motoren{}});
    // TT behind a residual-current device: the device's loop above stays for the overcurrent
    // check, but an earth fault returns through the earth electrode RA; the earth-fault
    // current shown and printed is that one (a copy of the record takes the rest).
    if (!maximum && engineering::is_TT(b) && kortsluit_met_aardlek(c) && !engineering::is_vsd_achterfo(dev)
        && k.aardverspreidingsweerstand > 0) {
        model::lijst1 copy = b;
        Bereken_grootste_kleinste_kortsluitstroom({c.module, c.context, c.origin_text},
            (lus_r + k.aardverspreidingsweerstand) / 2, lus_x / 2, copy, dev, {.grootste = false,
            .terugwerking_stroom = b.nom_stroom, .deelstromen = b.incl_terugwerking_en_nauwkeurigheidspanning,
            .foutnummer = 333125});
        b.kortsluitstroom_foutstroom = copy.kortsluitstroom_foutstroom;
    }

    // The UPS's own short-circuit current bounds the current of its state, the smallest: the
    // largest comes from the mains through its bypass.
    const model::OperatingStates ups = ups_toestanden(dev);
    if (const model::OperatingState *staat = ups_toestand(ups, maximum, false);
        staat && staat->kind == model::StateKind::on_ups) {
        stroom = std::min(stroom, staat->ik_smallest);
        // An earth fault draws on the same UPS: no more than it gives.
        b.kortsluitstroom_foutstroom = std::min(b.kortsluitstroom_foutstroom, staat->ik_smallest);
    }
    if (model::fed_by_dc_unit(b)) {
        // The largest current is the most the unit gives, at the fault's first instant, whatever
        // the device's time (breaking capacity, let-through); the smallest the one it still gives
        // when the device clears.
        const model::lijst105 &dc = b.DCvoeding;
        const double limiet = maximum
            ? std::max({dc.stroom_veryshort, dc.stroom_short, dc.stroom_long}) * dc.stroom_nom
            : dc_limiet_bij_afschakeling(c, stroom, t, p);
        if (c.stop)
            return 0;
        stroom = std::min(stroom, limiet);
        if (!maximum)
            b.kortsluitstroom_foutstroom = std::min(b.kortsluitstroom_foutstroom, limiet);
    }
    if (onbegrensd)
        *onbegrensd = stroom;
    if (binnen_magneettijd(c, t))
        (maximum ? b.kortsluitstroom_max_onbegrensd : b.kortsluitstroom_min_onbegrensd) = stroom;
    double kappa = 0, terug = 0;
    if (maximum) {
        kappa = engineering::bereken_stootfaktor_uit_R_en_X(c.module, maximum ? 11923 : 11924, c.origin_text, lus_r,
                                                            lus_x, b);
        terug = b.nom_stroom * 3 * model::definition_globals().aanloopstroom_voor_terug_werking * 0.84852813742386 / 2;
        b.kortsluitstroom_piek_onbegrensd = kappa * 1.4142135623731 * b.kortsluitstroom_max_onbegrensd + terug;
    }
    const bool van_een_bord = c.module == 4 || (c.module == 5 && (c.context == 50 || c.context == 51 || c.context == 52))
                              || model::fed_by_list_board(b);
    if (van_een_bord && !c.gekoppeld && b.kortsluitvermogen_voeding_max > 0.1) {
        // The feeding board's strength is a current at the board's voltage: behind a step-down
        // transformer the zuded carries up to its ratio times that. Behind a step-up the board's
        // own figure stays the bound, the larger one.
        const double ratio = engineering::er_is_een_stepup(dev) ? std::max(1.0, dev.stepup.overzet) : 1.0;
        stroom = std::min(stroom, b.kortsluitvermogen_voeding_max * 1000 * ratio);
    }
    if (station_begrenst(c))
        door_trafobeveiliging_begrensd(c.module, c.context, c.origin_text, maximum, stroom);
    if (dev.limiterend >= 1)
        supply_path_services().check_veiligheid_is_limiting(c.module, c.context, c.origin_text, stroom, b, dev);
    if (!maximum && op_generatoren_te_bewijzen(c)) {
        const GeneratorenAlleen g = op_generatoren_alleen(c, zuded_lus, s, p);
        if (c.stop)
            return 0;
        if (!leeg_is_nul) {
            b.kortsluitstroom_min_trafozijde = stroom;
            b.kortsluitstroom_min_generatoren = g.stroom;
        }
        if (g.stroom < stroom) {
            stroom = g.stroom;
            lus_r = g.lus_r;
            lus_x = g.lus_x;
            // A least current too: a TT earth fault through the electrode stays the smaller.
            b.kortsluitstroom_foutstroom = std::min(b.kortsluitstroom_foutstroom, g.foutstroom);
            if (onbegrensd)
                *onbegrensd = stroom;
            if (binnen_magneettijd(c, t))
                b.kortsluitstroom_min_onbegrensd = stroom;
        }
    } else if (!maximum && !leeg_is_nul) {
        b.kortsluitstroom_min_trafozijde = b.kortsluitstroom_min_generatoren = 0;
    }
    onbegrensd_ophogen(b, stroom);
    if (maximum) {
        // The peak of this current, the one the caller stores as the largest: the record still
        // holds the previous call's, which would make the peak depend on what was sized before.
        b.kortsluitstroom_piek = kappa * 1.4142135623731 * stroom + terug;
        c.lus_r = c.lus_x = c.lus_r_zuded = 0;
    } else {
        c.lus_r = lus_r;
        c.lus_x = lus_x;
        c.lus_r_zuded = lus_r_zuded;
    }
    return stroom;
}

bool zelfde_bits(double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); }

// `kortsluit_lus_velmo` for the smallest current of a fixed candidate, taken once for each step
// (`KandidaatStap`). Only a loop that neither stopped nor raised a message is kept, so that a
// step taking it leaves what calculating it would.
KortsluitLus zuded_lus_van(KortsluitContext &c, const KandidaatStap &stap, double temp_r1, double temp_r2)
{
    if (c.zuded_lus_bekend && c.zuded_lus_stap.zelfde_als(stap))
        return {c.zuded_lus_r, c.zuded_lus_x};
    const quint64 meldingen = platform::messages_on_this_thread();
    // The smallest current at the most onerous point of one of `p` conductors in parallel
    // (IEC 60364-4-43 434.4).
    const KortsluitLus lus = kortsluit_lus_velmo(c, false, stap.s, stap.p, temp_r1, temp_r2, zwaarste_punt_factor(stap.p));
    c.zuded_lus_bekend = !c.stop && platform::messages_on_this_thread() == meldingen;
    c.zuded_lus_stap = stap;
    c.zuded_lus_r = lus.r;
    c.zuded_lus_x = lus.x;
    return lus;
}

// The smallest current of a step of a fixed candidate, taken once for the same key as the loop.
// What a calculation leaves in the record is set again as it would set it: the fault current,
// the current before the supply's limit within the magnetic-trip time, and the unlimited
// currents raised to it. Only a current that neither stopped nor raised a message is kept, where
// no regulated DC supply or limiting device bounds it.
double kleinste_van_kandidaat(KortsluitContext &c, int s, int p, double temp_r1, double temp_r2, double t)
{
    model::lijst1 &b = c.basis;
    // The key as the loop reads it, with the floors kept for the candidate's size.
    if (c.vloer_s != s) {
        c.vloer_s = s;
        c.vloer_t1 = kortsluit_vloer(c.zuded, s);
        c.vloer_t2 = kortsluit_vloer(c.zuded_r2, s);
    }
    const KandidaatStap stap{s, p, std::max(temp_r1, c.vloer_t1), std::max(temp_r2, c.vloer_t2)};
    if (c.kleinste_bekend && c.kleinste_stap.zelfde_als(stap)) {
        const double stroom = c.kleinste_stroom;
        b.kortsluitstroom_foutstroom = c.kleinste_foutstroom;
        if (binnen_magneettijd(c, t))
            b.kortsluitstroom_min_onbegrensd = c.kleinste_onbegrensd;
        onbegrensd_ophogen(b, stroom);
        c.lus_r = c.kleinste_lus_r;
        c.lus_x = c.kleinste_lus_x;
        c.lus_r_zuded = c.kleinste_lus_r_zuded;
        b.kortsluitstroom_min_trafozijde = c.kleinste_trafozijde;
        b.kortsluitstroom_min_generatoren = c.kleinste_generatoren;
        return stroom;
    }
    c.kleinste_bekend = false;
    const quint64 meldingen = platform::messages_on_this_thread();
    const KortsluitLus zuded_lus = zuded_lus_van(c, stap, temp_r1, temp_r2);
    if (c.stop)
        return 0;
    double onbegrensd = 0;
    const double stroom = kortsluitstroom_van_lus(c, false, zuded_lus, t, s, p, false, &onbegrensd);
    c.kleinste_bekend = !c.stop && platform::messages_on_this_thread() == meldingen
        && !model::fed_by_dc_unit(b) && !begrenzing_gevraagd(c);
    c.kleinste_stap = stap;
    c.kleinste_onbegrensd = onbegrensd;
    c.kleinste_stroom = stroom;
    c.kleinste_foutstroom = b.kortsluitstroom_foutstroom;
    c.kleinste_lus_r = c.lus_r;
    c.kleinste_lus_x = c.lus_x;
    c.kleinste_lus_r_zuded = c.lus_r_zuded;
    c.kleinste_trafozijde = b.kortsluitstroom_min_trafozijde;
    c.kleinste_generatoren = b.kortsluitstroom_min_generatoren;
    return stroom;
}

} // namespace

bool KandidaatStap::zelfde_als(const KandidaatStap &o) const
{
    return s == o.s && p == o.p && zelfde_bits(t1, o.t1) && zelfde_bits(t2, o.t2);
}

double bereken_kortsluitstroom(KortsluitContext &c, bool maximum, int s, int p, double temp_r1, double temp_r2,
                               double t)
{
    c.lus_r = c.lus_x = 1e-30;
    c.lus_r_zuded = 0;
    if (!maximum && c.bovenstrooms_vast)
        return kleinste_van_kandidaat(c, s, p, temp_r1, temp_r2, t);
    const KortsluitLus zuded_lus =
        kortsluit_lus_velmo(c, maximum, s, p, temp_r1, temp_r2, maximum ? 1.0 : zwaarste_punt_factor(p));
    if (c.stop)
        return 0;
    return kortsluitstroom_van_lus(c, maximum, zuded_lus, t, s, p, false);
}

double zwaarste_punt_factor(int p)
{
    // A fault at x of the length of one of p conductors joined at both ends is fed from its start
    // and round through the others: a loop of x·(p − (p − 1)·x)/p of one conductor's, largest at
    // x = p/(2·(p − 1)), p²/(4·(p − 1)) times the far end's 1/p. Two have it at the far end.
    return p >= 3 ? double(p) * p / (4.0 * (p - 1)) : 1.0;
}

double zwaarste_punt_plaats(int p) { return p >= 3 ? double(p) / (2.0 * (p - 1)) : 1.0; }

double kortsluitstroom_aan_begin(KortsluitContext &c, bool maximum, double t)
{
    c.lus_r = c.lus_x = 1e-30;
    c.lus_r_zuded = 0;
    return kortsluitstroom_van_lus(c, maximum, {}, t, c.zuded.doorsnedenr, c.zuded.parallel, true);
}

} // namespace velmo::sizing
