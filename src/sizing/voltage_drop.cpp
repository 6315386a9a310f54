/*
 * Computes the voltage drop over a zuded as a percentage of the circuit's voltage, and raises the
 * zuded's size or parallel count until that drop is within the limit. For each candidate the
 * conductor temperature comes first, then the impedance at that temperature, then the drop. The
 * sizing check first writes the drops of the supply path into the record, since these can tighten
 * the limit, and only then starts its search. The search keeps its candidate in local variables
 * while the drops and temperatures go straight into the record; size and parallel count are stored
 * after it ends. Failures travel through the shared `stop` flag, which callers must test before
 * they use the results.
 */
#include "sizing/voltage_drop.h"
#include "sizing/total_drop.h"

#include "sizing/conductor_temperature.h"
#include "sizing/impedance.h"
#include "sizing/section_side_checks.h"
#include "sizing/star_delta_cables.h"
#include "sizing/upstream_impedance.h"

#include "engineering/circuit_kind.h"
#include "engineering/circuit_texts.h"
#include "engineering/engine_message.h"
#include "engineering/input_guards.h"
#include "engineering/message_origin.h"
#include "engineering/supply_topology.h"
#include "engineering/zuded_dimensions.h"
#include "engineering/zuded_predicates.h"
#include "model/conductor_tables.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/size_series.h"
#include "services/catalogue.h"
#include "services/number_text.h"

#include <algorithm>
#include <cmath>

namespace velmo::sizing {

namespace {

// Both routes of a zuded with a second route take the larger parallel count, or at equal
// counts the larger size.
void equalise_routes_for_voltage_drop(model::lijst2 &route1, model::lijst2 &route2)
{
    // Without a second route there is nothing to equalise, and the second record is left
    // untouched.
    if (!route1.dubbele_legwijze)
        return;
    // The parallel count decides first, so a smaller size can replace a larger one: size 10 with 1
    // in parallel against size 6 with 2 gives both routes size 6 with 2.
    const auto takes_from = [](model::lijst2 &to, const model::lijst2 &from) {
        if (from.parallel > to.parallel || (from.parallel == to.parallel && from.doorsnedenr > to.doorsnedenr)) {
            to.doorsnedenr = from.doorsnedenr;
            to.parallel = from.parallel;
        }
    };
    // After the first call route 1 holds the winning pair, so the second call can only copy that
    // pair to route 2 or do nothing.
    takes_from(route1, route2);
    takes_from(route2, route1);
}

QString label(double value)
{
    return services::double_to_label(value, false, false, 0, 0);
}

// Reached only when the caller's own limit was exceeded, not the tighter one from the total drop,
// so `allowed` in the text is the limit the caller asked for.
void report_no_size_for_drop(int module, int context, const QString &origin, double allowed,
                             const model::lijst1 &base, const model::lijst2 &zuded)
{
    engineering::zet_voortgang_fout();
    const QString voltage = engineering::maak_string_van_spanning(base);
    const QString a = label(allowed);
    const QString i = label(base.nom_stroom);
    const QString l = label(zuded.lengte);
    // Its first line holds the zuded's figures: a list run shows it once for all its rows.
    engineering::MessageTexts texts =
        engineering::bericht_teksten(QStringLiteral("sizing.voltage_loss.no_cross_section"), {a, i, l, voltage});
    texts.kind_by_key = true;
    engineering::meld(engineering::kind_error, engineering::maak_string_vanafmodule(module, context, origin), texts);
    if (module == 4 && (context == 41 || context > 410))
        engineering::meld(engineering::kind_information, QString(),
            engineering::bericht_teksten(QStringLiteral("sizing.voltage_loss.trunk_section_too_high")));
}

// The criterion texts exist in Dutch, English and German; other languages keep the old text.
bool criterion_text(bool motor_start, bool fire, bool extra_cable, QString &text)
{
    // Outside languages 0 to 2 `text` is not written, and the false result makes callers leave the
    // criterion text in the record as it is.
    const int language = engineering::huidige_taal_ruw();
    if (language < 0 || language > 2)
        return false;
    // The suffixes are appended in a fixed order, fire before extra cable, so both can appear in
    // one text.
    text = services::catalogue_text(motor_start ? u"sizing.caption.voltage_drop_motor_start" : u"sizing.caption.voltage_drop_over_zuded", language);
    if (fire)
        text += services::catalogue_text(u"sizing.caption.during_fire_suffix", language);
    if (extra_cable)
        text += services::catalogue_text(u"sizing.caption.incl_extra_zuded_suffix", language);
    return true;
}

} // namespace

// Gives the drop in percent of `Unet` for the impedance of the whole length. Example: three-phase,
// 100 A, cos φ 0.8, r 0.05 Ω, xl 0.01 Ω, with a negligible 1/xc, gives 173.2 × (0.8 × 0.05 + 0.6 ×
// 0.01) = 7.97 V, which is 1.99 % of 400 V.
double spanningsverlies_du(const engineering::Origin &origin, const model::lijst1 &base, double current,
                           double cosphi, double r, double xl, double xc, int, int error_number)
{
    // Lambdas, so that these strings are built only when a message is really given; the sizing
    // loop comes through here for every candidate.
    const auto subject = [&] { return engineering::maak_string_vanafmodule(origin.module, origin.context, origin.text); };
    const auto number = [&] { return QString::number(error_number); };
    if (base.acdc_is_ac)
        engineering::check_arbeidsfactor(origin.module, origin.context, cosphi, error_number);
    // Information only: the calculation goes on with this resistance, and the drop then has hardly
    // any resistive part.
    if (r < 1e-9)
        engineering::meld(engineering::kind_information, subject(),
            engineering::bericht_teksten(QStringLiteral("sizing.voltage_loss.resistance_not_calculated"), {number()}));
    // A value near zero would make 1/xc huge or divide by zero. Replaced by 1e22, the capacitive
    // term vanishes from the sum and the drop still has a usable value.
    if (xc < 1e-4) {
        engineering::meld(engineering::kind_information, subject(),
            engineering::bericht_teksten(QStringLiteral("sizing.voltage_loss.capacitive_not_calculated"), {number()}));
        xc = 1e22;
    }
    // The lower bound of 0 keeps the root real when cos φ is above 1; cos φ 0.8 gives 0.6.
    const double sine = std::sqrt(std::max(0.0, 1 - cosphi * cosphi));
    double du = 0;
    // Three-phase takes √3 times the drop of one conductor. Single-phase and direct current count
    // the way out and back, hence the factor 2, and direct current uses neither cos φ nor the
    // reactances.
    if (base.fasen_is_3)
        du = current * 1.73205080756888 * (cosphi * r + sine * (xl + 1 / xc));
    else if (base.acdc_is_ac)
        du = current * 2 * (cosphi * r + sine * (xl + 1 / xc));
    else
        du = current * 2 * r;
    int unet = base.Unet;
    // The subject's texts are looked up only when the voltage is refused.
    engineering::check_spanning_delen_door_nul(99216, error_number, unet, u"sizing.program_error.voltage_loss_voltage");
    return du * 100 / unet;
}

// Size and parallel count come from the query, not from `zuded`, so a candidate can be tried
// before the record is changed. The result is a percentage, with the star-delta factors already
// applied.
double bepaal_du_over_velmo(int module, int context, const QString &origin, const model::lijst1 &base,
                            model::lijst2 &zuded, const model::lijst5 &device, const VoltageDropQuery &query,
                            bool &stop)
{
    const int size = query.size;
    const int parallel = query.parallel;
    const double length = query.length;
    const double current = query.current;
    const double cosphi = query.cosphi;
    const bool temperature_from_load = query.temperature_from_load;
    const double temperature = query.temperature;
    const int error_number = query.error_number;
    double t = temperature;
    // A motor start's drop too at the running temperature of the candidate: the one its final
    // drop is told at, and a start may follow a run (the warmer, safer of the two).
    if (temperature_from_load) {
        double surface = 0;
        // The current that heats the conductor may differ from the one that causes the drop: a
        // positive `temperature_current` is used, otherwise the circuit's nominal current.
        const bool own_current = query.temperature_current > 0;
        t = bepaal_ader_temp(module, context, origin, zuded, device, base, {.size = size, .parallel = parallel,
            .current = own_current ? query.temperature_current : base.nom_stroom, .use_current = own_current,
            .code1 = error_number, .code2 = 11028}, surface, stop);
    }
    // Optional output, filled for a given temperature as well as for a calculated one.
    if (query.temperature_used)
        *query.temperature_used = t;
    double r = 0, xl = 0, xc = 0, loss = 0;
    bepaal_impedantie({module, context, origin}, geleider_fase, zuded, base, {.size = size, .parallel = parallel,
        .length = length, .temperature = t, .error_number = 92160}, {r, xl, xc, loss}, stop);
    const double du = spanningsverlies_du({module, context, origin}, base, current, cosphi, r, xl, xc, zuded.harmonischen, 92161);
    // A star-delta motor runs with each winding's current, half the pair's, out through one cable
    // and back through the other: 2·I·Z over the line voltage, not √3·I·Z. It starts with the
    // line current through both cables in series.
    if (query.motor_start)
        return du * ster_aanloop_factor(device, base, parallel);
    // A motor start has already returned above with its own factor, so the two star-delta factors
    // are never multiplied together.
    if (twee_kabels_ster_driehoek(device, base))
        return du * ster_driehoek_factor;
    return du;
}

// With `check_only` the size in the record is judged once and kept. Otherwise the search starts at
// the recorded size and parallel count, tries larger sizes first and then more cables in parallel.
// `stop` is set when the limit stays exceeded or a calculation on the way fails.
void kontrole_spanningsverlies(int module, int context, const QString &origin, const model::lijst1 &base,
                               model::lijst2 &k, model::lijst2 &k2, const model::lijst5 &device,
                               const VoltageDropCheck &check, bool &stop)
{
    const double r_extra = check.r_extra;
    const double x_extra = check.x_extra;
    const double current = check.current;
    const double cosphi = check.cosphi;
    double allowed = check.allowed;
    const bool motor_start = check.motor_start;
    const bool record_level = check.record_level;
    const bool check_only = check.check_only;
    // Default level, replaced at the end only if the search moved past at least one candidate and
    // the drop changed with it.
    if (record_level && !check_only)
        k.kriteriumgrens.spanningsverlies_niveau = 100;
    // The drops at load over the entered extra impedance and the extra supply cables, the
    // step-up transformer and the UPS the records hold. The supply path's impedance and any R/X
    // it derives stay here; its check of the drop during a motor start is made on the whole
    // supply once the zuded is sized.
    k.du_over_stepup = 0;
    k.du_over_ups = 0;
    k.du_over_extravelmo = 0;
    // The supply path may belong to another device or base than the zuded being sized; a null
    // pointer means the zuded's own.
    const model::lijst5 &path_device = check.path_device ? *check.path_device : device;
    {
        model::lijst1 supply = check.path_base ? *check.path_base : base;
        // The impedance summed here is dropped at the end of the block; just the percentages in
        // `upstream` are used.
        double r = 0, x = 0;
        bool rx_standard = supply.RX_is_standaard;
        double rx = supply.RX;
        BovenstroomseSpanningsverliezen upstream;
        bool supply_stop = false;  // the supply path starts its own flag afresh
        Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({module, context, origin},
            supply, k, path_device, {.r_extra = r_extra, .x_extra = x_extra}, {r, x, upstream, rx_standard, rx},
            supply_stop);
        if (supply_stop) {
            stop = true;
            return;
        }
        // These fields must be filled before the room for the zuded is determined below, because
        // that step is handed `k`.
        k.du_over_stepup = upstream.stepup;
        k.du_over_ups = upstream.ups;
        k.du_over_extravelmo = upstream.extravelmo + check.du_voor;
    }
    // The national standard's total: the zuded is sized for what the supply path leaves it, and
    // only where no size meets that does the run stop, with the total's figures.
    bool total_binds = false;
    // The room counts only when it is tighter than the caller's limit: with 5 % allowed, a room of
    // 3.2 % lowers the limit to 3.2 %, while a room of 6 % changes nothing. `total_binds`
    // remembers which limit applied, for the report afterwards.
    if (check.whole_drop && !motor_start)
        if (const std::optional<double> room = ruimte_voor_de_zuded(k, check.drop_ahead); room && *room < allowed) {
            allowed = *room;
            total_binds = true;
        }
    // During a start the extra supply cables' drop of these cables now, as the check after the
    // sizing takes it, not the one an earlier calculation left in the record. That check is
    // made there on the whole supply: here it stays off.
    double extra_cables_at_start = 0;
    if (motor_start && engineering::er_is_een_extra_velmo(device) >= 1) {
        model::lijst1 supply = base;
        model::lijst2 zuded = k;
        // Set on a copy, so the record keeps its own setting for the later check on the whole
        // supply.
        zuded.doeGeen_dumax_motor_start = true;
        double r = 0, x = 0;
        bool rx_standard = supply.RX_is_standaard;
        double rx = supply.RX;
        BovenstroomseSpanningsverliezen upstream;
        bool supply_stop = false;
        // The entered extra impedance is not passed and stays 0, so the drop taken from this call
        // is that of the extra cables.
        Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({module, context, origin},
            supply, zuded, device, {.motorstart = true, .maximum = true}, {r, x, upstream, rx_standard, rx},
            supply_stop);
        if (supply_stop) {
            stop = true;
            return;
        }
        extra_cables_at_start = upstream.extravelmo_start;
    }
    // Cleared before the search because the loop copies this field into `previous`; a first
    // candidate must find 0 there.
    k.du_over_velmo = 0;
    k.du_over_velmo1 = 0;
    k.du_over_velmo2 = 0;
    // The starting size is kept for the final check against the protective device, as the record
    // may be overwritten by then.
    const int d0 = k.doorsnedenr;
    const int p0 = k.parallel;
    const int parallel_max = std::max(model::definition_globals().velmo_parallel_max, 1);
    const bool fire = engineering::check_is_fb(k);

    // One below the recorded count because the loop raises it before use: a record with 2 in
    // parallel starts at 1 and first tries 2.
    int p = check_only ? k.parallel : std::max(k.parallel - 1, 0);
    int d = 0;
    double previous = 0;
    for (;;) {
        if (!check_only)
            ++p;
        // At the recorded parallel count the search begins with the recorded size itself, as `d`
        // is raised before use. With more in parallel a smaller size may do, so the start is
        // determined anew for that count.
        if (check_only)
            d = k.doorsnedenr;
        else if (p > k.parallel)
            d = doorsnede_juistminderdande_helft_incl_dec(p, k, device, 0);
        else
            d = k.doorsnedenr - 1;
        bool next_parallel = false;
        for (;;) {
            if (!check_only)
                ++d;
            // Holds the drop of the candidate before this one, needed afterwards to place the
            // limit between the last two.
            previous = k.du_over_velmo;
            // The conductor temperatures the drop is taken at, told with the drop at load.
            double t_route1 = 0, t_route2 = 0, t_fire = 0;
            // Also at a motor start, and for a length of at most 1, the whole length is taken at
            // the temperature that follows from the load, without a separate fire part.
            if (!fire || motor_start || k.lengte <= 1) {
                k.du_over_velmo1 = bepaal_du_over_velmo(module, context, origin, base, k, device, {.size = d,
                    .parallel = p, .length = k.lengte, .current = current, .cosphi = cosphi,
                    .motor_start = motor_start, .temperature_from_load = true, .temperature = 0,
                    .temperature_current = check.temperature_current, .error_number = 110010,
                    .temperature_used = &t_route1}, stop);
                // The second route is tried at the same size and parallel count but with its own
                // length. The routes lie in series, so their drops are added.
                k.du_over_velmo2 = k.dubbele_legwijze
                                       ? bepaal_du_over_velmo(module, context, origin, base, k2, device, {.size = d,
                                           .parallel = p, .length = k2.lengte, .current = current, .cosphi = cosphi,
                                           .motor_start = motor_start, .temperature_from_load = true,
                                           .temperature = 0, .temperature_current = check.temperature_current,
                                           .error_number = 110011, .temperature_used = &t_route2}, stop)
                                       : 0;
                k.du_over_velmo = k.du_over_velmo1 + k.du_over_velmo2;
            } else {
                // The length is split by temperature: with `fb_deel` 30 and a length of 50, 15 is
                // taken at the fire temperature and 35 at the temperature from the load.
                const double fire_temperature = engineering::omgevingstemp_bij_brandduur(k);
                const double share = k.fb_deel / 100.0;
                k.du_over_velmo1 = bepaal_du_over_velmo(module, context, origin, base, k, device, {.size = d,
                    .parallel = p, .length = share * k.lengte, .current = current, .cosphi = cosphi,
                    .motor_start = motor_start, .temperature_from_load = false, .temperature = fire_temperature,
                    .error_number = 110012, .temperature_used = &t_fire}, stop);
                // A remainder that rounds to 0 is skipped: with `fb_deel` 99 and a length of 40
                // the remaining 0.4 adds no drop, and `t_route1` stays 0.
                if (std::nearbyint((1 - share) * k.lengte) >= 1)
                    k.du_over_velmo1 += bepaal_du_over_velmo(module, context, origin, base, k, device, {.size = d,
                        .parallel = p, .length = (1 - share) * k.lengte, .current = current, .cosphi = cosphi,
                        .motor_start = motor_start, .temperature_from_load = true, .temperature = 0,
                        .temperature_current = check.temperature_current, .error_number = 110013,
                        .temperature_used = &t_route1}, stop);
                k.du_over_velmo2 = 0;
                k.du_over_velmo = k.du_over_velmo1;
            }
            // At a start the limit covers the extra supply cables too, so their drop joins before
            // the comparison. The stored temperatures belong to the drop at load and are left
            // alone.
            if (motor_start) {
                k.du_over_velmo += extra_cables_at_start;
            } else {
                k.du_adertemp = t_route1;
                k.du_adertemp_r2 = t_route2;
                k.du_adertemp_brand = t_fire;
            }
            if (!check_only)
                equalise_routes_for_voltage_drop(k, k2);
            if (stop)
                return;
            // A drop equal to the limit is accepted. Sizes run up to both the chosen maximum and
            // the end of the size series; only then is a cable added in parallel, up to
            // `parallel_max`.
            if (k.du_over_velmo > allowed && !check_only) {
                if (d < k.doorsnedemax_gekozen && d < model::max_size_nr)
                    continue;
                next_parallel = p < parallel_max;
            }
            break;
        }
        if (!next_parallel)
            break;
    }

    const bool too_large = k.du_over_velmo > allowed;
    if (too_large) {
        // A caller that passes `total_missed` gets the flag instead of a message and can report it
        // itself; `stop` is set either way.
        if (total_binds && check.total_missed)
            *check.total_missed = true;
        else if (total_binds)
            meld_totale_spanningsverlies_te_groot(engineering::maak_string_vanafmodule(module, context, origin), k,
                                                 path_device, check.drop_ahead);
        else
            report_no_size_for_drop(module, context, origin, allowed, base, k);
        stop = true;
    }
    if (check_only)
        return;

    const bool fire_text = fire && k.fb_spanningsverlieshandhaventijdensbrand;
    QString text;
    if (!motor_start) {
        // The record keeps its old size when no candidate meets the limit at load, yet the voltage
        // drop is still noted as the deciding criterion.
        if (too_large) {
            if (criterion_text(false, fire_text, false, text))
                k.kriteriumgrens.s_keuze = text;
            k.kriteriumgrens.i_keuze = 3;
            return;
        }
        // Either value may have grown: going from size 12 with 1 in parallel to size 8 with 2 is
        // an increase although the size number falls.
        if (d > k.doorsnedenr || p > k.parallel) {
            k.doorsnedenr = d;
            k.parallel = p;
            equalise_routes_for_voltage_drop(k, k2);
            if (criterion_text(false, fire_text, false, text))
                k.kriteriumgrens.s_keuze = text;
            k.kriteriumgrens.i_keuze = 3;
        }
    } else {
        // Unlike at load, the last candidate is stored here even when it exceeded the limit;
        // `stop` then tells the caller.
        if (d > k.doorsnedenr || p > k.parallel) {
            k.doorsnedenr = d;
            k.parallel = p;
            equalise_routes_for_voltage_drop(k, k2);
        }
        bool extra_cable = false;
        // One extra cable with a length above 0 is enough for the suffix in the criterion text.
        for (const model::lijst514 &extra : device.extravelmo)
            extra_cable = extra_cable || extra.lengte > 0;
        if (criterion_text(true, fire, extra_cable, text))
            k.kriteriumgrens.s_keuze = text;
    }
    // Tells how far the limit lies between the last two candidates' drops: previous 6 %, final 4 %
    // and allowed 5 % give (5 − 6) / (4 − 6) × 100 = 50. A previous drop of 0 means the first
    // candidate was accepted, and two equal drops would divide by zero; both keep the 100 set at
    // the start.
    if (record_level && std::abs(previous) > 1e-12 && std::abs(k.du_over_velmo - previous) > 1e-12)
        k.kriteriumgrens.spanningsverlies_niveau =
            int(std::nearbyint((allowed - previous) / (k.du_over_velmo - previous) * 100));
    check_doorsnede_voordezekerheid(k, d0, p0, u"sizing.caption.voltage_loss");
}

} // namespace velmo::sizing
