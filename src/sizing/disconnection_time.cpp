#include "sizing/disconnection_time.h"

#include "engineering/conductor_sections.h"
#include "engineering/electrical_formulas.h"
#include "engineering/supply_topology.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_type_row.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/supply_choice.h"
#include "model/velmotype.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "sizing/short_circuit_extremes.h"
#include "sizing/supply_path_services.h"
#include "sizing/upstream_impedance.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace velmo::sizing {

namespace {

// A curve: from each touch voltage (V) on, the permitted time (s); the first row also covers
// everything below the second.
struct AanraakCurvePunt {
    double from;
    double t;
};

// The touch-voltage/time curves: A for a system without equipotential bonding, B with it (dry
// body), C and D for a wet and an immersed body.
constexpr AanraakCurvePunt curve_a_ac[] = {{0, 5}, {50, 0.3}, {120, 0.2}, {230, 0.07}, {400, 0.04}};
constexpr AanraakCurvePunt curve_a_dc[] = {{0, 5}, {120, 0.4}, {230, 0.2}, {400, 0.1}};
constexpr AanraakCurvePunt curve_b_ac[] = {{0, 5},      {53, 3.5},   {56, 2},     {66, 1},     {76, 0.72},
                                     {101, 0.45}, {126, 0.36}, {201, 0.28}, {221, 0.2},  {251, 0.17},
                                     {301, 0.13}, {351, 0.0999}, {401, 0.08}, {501, 0.05}, {601, 0.02}};
constexpr AanraakCurvePunt curve_b_dc[] = {{0, 5},     {126, 3.5},  {131, 2},   {141, 1},      {161, 0.5},
                                     {176, 0.36}, {221, 0.2}, {251, 0.17}, {301, 0.13}, {351, 0.0999},
                                     {401, 0.08}, {501, 0.05}, {601, 0.02}};
constexpr AanraakCurvePunt curve_c_ac[] = {{0, 5},    {51, 1},     {73, 0.5},   {88, 0.2},  {208, 0.1},
                                     {341, 0.05}, {466, 0.03}, {521, 0.02}, {544, 0.01}};
constexpr AanraakCurvePunt curve_c_dc[] = {{0, 5},     {121, 1},    {156, 0.5},  {188, 0.2}, {277, 0.1},
                                     {341, 0.05}, {466, 0.03}, {521, 0.02}, {544, 0.01}};
constexpr AanraakCurvePunt curve_d_ac[] = {{0, 5},     {26, 1},     {44, 0.5},   {51, 0.2}, {110, 0.1},
                                     {171, 0.05}, {228, 0.03}, {254, 0.02}, {264, 0.01}};
constexpr AanraakCurvePunt curve_d_dc[] = {{0, 5},     {61, 1},     {90, 0.5},   {106, 0.2}, {148, 0.1},
                                     {176, 0.05}, {228, 0.03}, {254, 0.02}, {264, 0.01}};

double aanraak_curve_tijd(std::span<const AanraakCurvePunt> curve, double ut)
{
    double t = curve.front().t;
    for (const AanraakCurvePunt &p : curve)
        if (ut >= p.from)
            t = p.t;
    return t;
}

// The impedance service at one conductor, its reactance not needed here.
double aanraak_weerstand(KortsluitContext &c, int geleider, int s, int p, double lengte, double temp,
                        const model::lijst2 &zuded)
{
    double r = 0, x = 0;
    supply_path_services().bepaal_impedantie(
        {c.module, c.context, c.origin_text}, geleider, zuded, c.basis,
        {.size = s, .parallel = p, .length = lengte, .temperature = temp, .error_number = 97710, .fundamental = true},
        r, x, c.stop);
    return r;
}

} // namespace

bool eigen_tijd_onder_magneettijd(const model::lijst5 &dev)
{
    if (model::is_zekering(dev))
        return true;
    // Electronic trip units (5), inverse-time relays (10) and definite-time relays (16, 17).
    if (!model::VeiligheidtypeTable::contains(dev.veiligheidtype_volgnr))
        return false;
    const int kind = model::veiligheidtypen()[dev.veiligheidtype_volgnr].soort;
    return kind == 5 || kind == 10 || kind == 16 || kind == 17;
}

double kortste_toegestane_tijd(const model::lijst5 &dev)
{
    return eigen_tijd_onder_magneettijd(dev) ? 0.0 : dev.tijd_magn_vanaf;
}

double eerste_afschakeltijd(const model::lijst5 &dev, double toegestaan)
{
    return eigen_tijd_onder_magneettijd(dev) ? std::min(dev.tijd_magn_vanaf, toegestaan) : dev.tijd_magn_vanaf;
}

double max_afschakeltijd_eindgroep(bool ac, bool tn_tijden, double u0)
{
    // IEC 60364-4-41 Table 41.1 by the U0 rows above 50, 120, 230 and 400 V; an AC U0 up to 5 %
    // above a row's bound is that row's nominal voltage (400 V three-phase gives 230.9 V), as the
    // table's note on the tolerance of the nominal voltage allows. A DC U0 is the nominal voltage
    // itself and takes its row by the bounds as they stand: 125 V DC is a nominal voltage of its
    // own above 120 V, not 120 V within its tolerance. Extra-low voltage, and DC up to 120 V, have
    // no time for protection against electric shock.
    constexpr double geen_grens = 1e9;
    const double marge = ac ? 1.05 : 1.0;
    if (u0 <= 50 * marge)
        return geen_grens;
    struct Rij {
        double tot_u0, tn_ac, tn_dc, tt_ac, tt_dc;
    };
    constexpr Rij rijen[] = {{120, 0.8, geen_grens, 0.3, geen_grens},
                             {230, 0.4, 5, 0.2, 0.4},
                             {400, 0.2, 0.4, 0.07, 0.2},
                             {geen_grens, 0.1, 0.1, 0.04, 0.1}};
    for (const Rij &r : rijen) {
        if (u0 <= r.tot_u0 * marge)
            return tn_tijden ? (ac ? r.tn_ac : r.tn_dc) : (ac ? r.tt_ac : r.tt_dc);
    }
    return geen_grens;
}

double toegestane_tijd_bij_aanraakspanning(int lichaamsvochtigheid, bool ac, bool zonder_vereffening, double ut,
                                           double geen_tabel)
{
    switch (lichaamsvochtigheid) {
    case 0:
        return zonder_vereffening ? aanraak_curve_tijd(ac ? std::span<const AanraakCurvePunt>(curve_a_ac) : curve_a_dc, ut)
                                  : aanraak_curve_tijd(ac ? std::span<const AanraakCurvePunt>(curve_b_ac) : curve_b_dc, ut);
    case 1:
        return aanraak_curve_tijd(ac ? std::span<const AanraakCurvePunt>(curve_c_ac) : curve_c_dc, ut);
    case 2:
        return aanraak_curve_tijd(ac ? std::span<const AanraakCurvePunt>(curve_d_ac) : curve_d_dc, ut);
    case 3:
        return ut <= (ac ? 11.99 : 29.9) ? 5 : 0.05;
    default:
        return geen_tabel;
    }
}

AanraakWeerstanden aanraak_weerstanden_van_velmo(KortsluitContext &c, const model::lijst2 &k, int s, int p,
                                                 double temperatuur)
{
    AanraakWeerstanden r;
    r.fase = aanraak_weerstand(c, geleider_fase, s, p, k.lengte, temperatuur, k);
    r.terug = r.fase;
    if (engineering::is_afgeschermd(k))
        r.terug = std::max(r.terug, aanraak_weerstand(c, geleider_afscherming, s, p, k.lengte, temperatuur, k));
    if (k.nul > 0)
        r.terug = std::max(r.terug, aanraak_weerstand(c, geleider_nul, s, p, k.lengte, temperatuur, k));
    // The return over the protective conductors as they are laid (`aantal_beschermingsgeleiders`).
    if (k.aarde > 0)
        r.terug = std::max(r.terug, aanraak_weerstand(c, geleider_aarde, s, engineering::aantal_beschermingsgeleiders(k, p),
                                                      k.lengte, temperatuur, k));
    return r;
}

void berekenen_aanraak_spanning_binnenfunction_bepaal_max_afschakeltijd(KortsluitContext &c, int s, int p,
                                                                        double temperatuur)
{
    const model::lijst2 &k = c.zuded;
    const model::lijst1 &b = c.basis;
    model::lijst5 &dev = c.schakeling;
    const AanraakWeerstanden eigen = aanraak_weerstanden_van_velmo(c, k, s, p, temperatuur);
    double r_ph = eigen.fase;
    double r_ret = eigen.terug;
    if (engineering::is_TT(b))
        r_ret += k.aardverspreidingsweerstand;
    r_ret += k.extraAardedraadweerstand_R;

    // Extra supply cables lie in both the phase and the return path; on the primary side of a
    // step-up they are referred to the zuded's side, as in the short-circuit path. Without cables
    // of its own the zuded may have those of a feed in front of it, with that feed's step-up.
    const model::lijst5 &kabels = engineering::er_is_een_extra_velmo(dev) == 0 && c.aanraak_voor.extravelmos_van
                                      ? *c.aanraak_voor.extravelmos_van : dev;
    const double ratio = kabels.stepup.overzet != 0 ? kabels.stepup.overzet : 1.0;
    const bool primair = kabels.stepup.voedingsvelmo_is_prim_op_stepup;
    const model::lijst2 *laatste = nullptr;
    model::lijst2 kw;
    for (int i = 1; i <= 3; ++i) {
        const model::lijst514 &ev = kabels.extravelmo[i];
        if (ev.lengte <= 0)
            continue;
        kw = k;
        kw.lengte = ev.lengte;
        kw.doorsnedenr = ev.doorsnedenr;
        kw.parallel = ev.parallel;
        kw.nul = ev.nul;
        kw.afgeschermd = ev.afscherming;
        kw.flexibel = ev.flexibel;
        kw.velmotype_volgnr = extravelmo_type(ev.cu_ipv_al);
        kw.temp_core_maxbedrijfstemp = engineering::velmotype_row(kw.velmotype_volgnr).velmomaxbedrijfstemp;
        double fase = aanraak_weerstand(c, geleider_fase, ev.doorsnedenr, ev.parallel, ev.lengte, ev.adertemp, kw);
        double terug = fase;
        if (ev.nul > 1)
            terug = std::max(terug, aanraak_weerstand(c, geleider_nul, ev.doorsnedenr, ev.parallel, ev.lengte, ev.adertemp, kw));
        if (ev.afscherming >= 1)
            terug = std::max(terug, aanraak_weerstand(c, geleider_afscherming, ev.doorsnedenr, ev.parallel, ev.lengte,
                                                     ev.adertemp, kw));
        if (primair) {
            fase /= ratio * ratio;
            terug /= ratio * ratio;
        }
        r_ph += fase;
        r_ret += terug;
        laatste = &kw;
    }
    // A screen carrying part of the fault current beside an earth conductor along the cable.
    if (laatste) {
        const double f = model::definition_globals().invoed_afscherming_op_faseaardedraad_bij_kortsluiting;
        if (laatste->aarde_buitenlangs_velmo >= 1 && laatste->afgeschermd >= 1) {
            if (laatste->aarde_buitenlangs_velmo == 1) {
                r_ph *= 7.0;
                r_ret *= 2.5;
            }
            r_ph *= 1 + f / 100;
            r_ret *= 1 - f / 100;
        }
        if (laatste->afgeschermd >= 1 && laatste->aarde >= 1) {
            r_ph *= 1 + f / 100;
            r_ret *= 1 - f / 100;
        }
    }
    // The conductors in front of the zuded in its fault loop (a trunk's segments) carry the fault
    // current too: the touch voltage divides over the whole loop from the supply.
    r_ph += c.aanraak_voor.fase;
    r_ret += c.aanraak_voor.terug;
    double ut = r_ph + r_ret > 0 ? r_ret / (r_ph + r_ret) * b.Unet : 0;
    // The touch voltage takes the factor for a supply given by its voltage dip only: the time is
    // read by voltage, and a factor on a voltage near U0 would move it into the next row.
    if (model::given_as_voltage_dip(b))
        ut = nauwkeurigheidnetspanningverrekenen(true, b, ut);
    // Rounded up to the volt: a lower voltage would read a longer permitted time off the curve
    // than the exact one gives. The small margin keeps a whole volt from rounding noise.
    if (b.fasen_is_3 && b.acdc_is_ac)
        ut /= engineering::wortel3;
    ut = std::ceil(ut - 1e-9);
    dev.aanraak_veilig_spanning_berekend = ut;
}

double bepaal_max_afschakeltijd(KortsluitContext &c, int s, int p, double temp_r1, double temp_r2)
{
    const model::lijst1 &b = c.basis;
    const model::lijst2 &k = c.zuded;
    model::lijst5 &dev = c.schakeling;
    dev.aanraak_veilig_spanning_berekend = 0;
    double t = dev.tijd_magn_vanaf;
    dev.aanraak_veilig_afschakeltijd_berekend = t;
    double temp = temp_r1;
    if (k.dubbele_legwijze && k.lengte + c.zuded_r2.lengte > 0)
        temp = (temp_r1 * k.lengte + temp_r2 * c.zuded_r2.lengte) / (k.lengte + c.zuded_r2.lengte);

    if (b.kortsluitingmaglangerduren) {
        t = b.kortsluitingmaglangerduren_tijd;
    } else if (k.EX_ja || b.medisch) {
        t = dev.tijd_magn_vanaf;
    } else if (engineering::vijf_sec_toegestaan_bij_kortsluiting(b, k, dev)) {
        t = 5;
    } else if (engineering::een_sec_toegestaan_bij_kortsluiting(b, k, dev)) {
        t = 1;
    } else {
        berekenen_aanraak_spanning_binnenfunction_bepaal_max_afschakeltijd(c, s, p, temp);
        // With the extraneous-conductive-parts bonded, TT and IT take the curve and the final
        // circuits' times of TN (Table 41.1's note for TT, whose conditions IT with separately
        // earthed exposed parts takes); their distribution circuits keep TT's 1 s below.
        const bool vereffend = engineering::is_TN(b) ||
                               ((engineering::is_IT(b) || engineering::is_TT(b)) && b.TT_IT_vreemde_delengeaard);
        t = toegestane_tijd_bij_aanraakspanning(b.lichaamsvochtigheid, b.acdc_is_ac, !vereffend,
                                                dev.aanraak_veilig_spanning_berekend, dev.tijd_magn_vanaf);
        // A final circuit is held to the installation standard's time for its system and U0
        // whatever its touch voltage: the touch-voltage curve may only shorten it. TT and IT with
        // earthed extraneous parts may take the TN times.
        if (dev.is_eindgroep == 1 || dev.is_eindgroep == 2) {
            const double u0 = (b.fasen_is_3 && b.acdc_is_ac) ? b.Unet / engineering::wortel3 : b.Unet;
            t = std::min(t, max_afschakeltijd_eindgroep(b.acdc_is_ac, vereffend, u0));
        }
    }
    if (engineering::tt_voorwaarden(b) && t > 1 && (!b.kortsluitingmaglangerduren || b.kortsluitingmaglangerduren_tijd < 1))
        t = 1;
    t = std::max(t, kortste_toegestane_tijd(dev));
    if (dev.afwijkende_max_kortsluittijd_doorgebruikeringesteld > 1e-6 && !b.kortsluitingmaglangerduren &&
        dev.afwijkende_max_kortsluittijd_doorgebruikeringesteld < t)
        t = dev.afwijkende_max_kortsluittijd_doorgebruikeringesteld;
    dev.aanraak_veilig_toegestanetijd_berekend = t;
    return t;
}

} // namespace velmo::sizing
