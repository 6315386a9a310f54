#include "sizing/sizing_step.h"

#include "services/catalogue.h"
#include "sizing/capacity.h"
#include "sizing/laying_factors.h"
#include "sizing/table_current.h"
#include "sizing/conductor_temperature.h"
#include "sizing/short_circuit_protection.h"
#include "sizing/star_delta_cables.h"
#include "sizing/temperature_checks.h"
#include "sizing/voltage_drop.h"

#include "engineering/conductor_sections.h"
#include "engineering/electrical_formulas.h"
#include "engineering/engine_message.h"
#include "engineering/k_factor.h"
#include "engineering/life_cycle_emissions.h"
#include "engineering/message_origin.h"
#include "engineering/motor_starting.h"
#include "engineering/zuded_predicates.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/boodschap.h"
#include "services/guarded_math.h"
#include "services/language.h"
#include "services/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmo::sizing {

namespace {

// The base record with the motor's own design current where its star-delta pair is sized on
// more; none where the record's current is the motor's.
std::optional<model::lijst1> motor_met_eigen_stroom(const SizingContext &ctx)
{
    if (!(ctx.motorstroom > 0))
        return std::nullopt;
    model::lijst1 motor = *ctx.base;
    motor.nom_stroom = ctx.motorstroom;
    return motor;
}

} // namespace

double aanloopstroom_van_motor(const SizingContext &ctx, int error_number)
{
    const std::optional<model::lijst1> motor = motor_met_eigen_stroom(ctx);
    return engineering::motor_aanloopstroom(error_number, *ctx.device, motor ? *motor : *ctx.base);
}

namespace {

// The reference letters of a laying method, as the criterion text names the route.
QString step_laying_letters(int legwijze)
{
    switch (legwijze) {
    case 1: return QStringLiteral("A1");
    case 2: return QStringLiteral("A2");
    case 3: return QStringLiteral("B1");
    case 4: return QStringLiteral("B2");
    case 5: return QStringLiteral("C");
    case 6: return QStringLiteral("D");
    case 7:
    case 20: return QStringLiteral("EF");
    default: return QString::number(legwijze);
    }
}

QString step_route_suffix(int legwijze)
{
    return QStringLiteral(" (") + step_laying_letters(legwijze) + QStringLiteral(")");
}

QString step_label(double value, bool exponent = false)
{
    return services::double_to_label(value, exponent, false, 0, 0);
}

// What the zuded withstands is never shown above it, nor the energy a fault lets through below it.
QString sterkte_label(double value, bool exponent = false)
{
    return services::double_to_label_naar_beneden(value, exponent, 0, 0);
}
QString doorlaat_label(double value) { return services::double_to_label_naar_boven(value, false, 0, 0); }

// Where the life-cycle figures of the zuded are filled once its life-time calculation is part
// of the engine; until then the pass leaves them as they are.
void step_levenscyclus(int module, int context, const QString &text, const model::lijst1 &b, model::lijst2 &k,
                       const model::lijst2 &k2, const model::lijst5 &s)
{
    engineering::bereken_LCA(module, context, text, b, k, k2, s);
}

void step_notice_grouping_limit(int module, int context, const QString &text, const model::lijst2 &zuded)
{
    services::Boodschap message;
    message.kind = services::soort_info;
    message.context = engineering::maak_string_vanafmodule(module, context, text);
    const QString count = QString::number(zuded.naast_elkaar);
    message.set_texts(QStringLiteral("sizing.parallel.not_calculated_automatically"), {count});
    message.focus = 2;
    model::toon_melding(model::NoticeFlag::getoond_nietmeerautoparallel_minus4, message);
}

} // namespace

SizingContext maak_sizing_context(model::lijst2 &route1, model::lijst2 &route2, model::lijst5 &device,
                                  model::lijst5 &device2, model::lijst1 &base)
{
    SizingContext ctx;
    ctx.route1 = &route1;
    ctx.route2 = &route2;
    ctx.device = &device;
    ctx.device2 = &device2;
    ctx.base = &base;
    ctx.kept_group1 = route1.naast_elkaar;
    ctx.kept_group2 = route2.naast_elkaar;
    return ctx;
}

void reset_doorsnede_op_startwaarde(SizingContext &ctx, bool reset_count)
{
    const int start = model::is_instrument(*ctx.device) ? 1 : ctx.route1->doorsnedemin_gekozen;
    const bool gekozen = ctx.gekozen.gekozen();
    const int size = gekozen ? std::max(start - 1, ctx.gekozen.doorsnedenr) : start - 1;
    ctx.route1->doorsnedenr = size;
    ctx.route2->doorsnedenr = size;
    if (reset_count) {
        ctx.route1->parallel = gekozen ? ctx.gekozen.parallel : 1;
        ctx.route2->parallel = gekozen ? ctx.gekozen.parallel : 1;
    }
}

void ophogen_grondweerstand_bij_hoge_bedrijfstemp(double &resistance, double t)
{
    double x = 0;
    int overflow = 0;
    if (t > 40 && t < 121)
        x = 191.94159667217 * services::Power_(t, -83.021691962634 / t, overflow);
    else if (t > 120)
        x = 191.94159667217 * services::Power_(t, -0.69184743302195, overflow);
    else
        return;
    resistance += x * (1.04835164835165 - 0.162637362637363 * resistance);
}

void doe_bereken_bepaal_ader_temp_incl_r2(SizingContext &ctx, int module, int context, const QString &text,
                                          int error_number)
{
    if (ctx.stop)
        return;
    model::lijst2 &k = *ctx.route1;
    model::lijst2 &k2 = *ctx.route2;
    double surface = 0;
    k.zlk_adertemp = bepaal_ader_temp(module, context, text, k, *ctx.device, *ctx.base, {.size = k.doorsnedenr,
        .parallel = k.parallel, .current = ctx.base->nom_stroom, .code1 = error_number, .code2 = 11029}, surface,
        ctx.stop);
    k.zlk_buitenkanttemp = surface;
    if (!k.dubbele_legwijze || ctx.stop)
        return;
    if (k.doorsnedenr != k2.doorsnedenr) {
        const QString nr = QString::number(error_number);
        const QString one = QString::number(k.doorsnedenr), two = QString::number(k2.doorsnedenr);
        engineering::meld(engineering::kind_error, engineering::maak_string_vanafmodule(module, context, text),
                          engineering::bericht_teksten(QStringLiteral("sizing.program_error.sizing_step"), {nr, one, two}));
    }
    k2.zlk_adertemp = bepaal_ader_temp(module, context, text, k2, *ctx.device, *ctx.base, {.size = k.doorsnedenr,
        .parallel = k.parallel, .current = ctx.base->nom_stroom, .code1 = error_number, .code2 = 11030}, surface,
        ctx.stop);
    k2.zlk_buitenkanttemp = surface;
}

// The routes' own parallel cables counted in their grouping, as the capacity step counts them,
// for the parallel count the pass ended with; none when the user counts them out.
void regroup_added_parallels(SizingContext &ctx, int module, int context, const QString &text)
{
    model::lijst2 &k = *ctx.route1;
    model::lijst2 &k2 = *ctx.route2;
    const model::lijst5 &s = *ctx.device;
    const model::lijst1 &b = *ctx.base;
    const bool two = k.dubbele_legwijze;
    if (k.naast_elkaar_ivmparallmeetellen < 1 || ctx.kept_group1 >= 19)
        return;
    const int parallel_max = std::max(model::definition_globals().velmo_parallel_max, 1);
    for (int round = 0; round < parallel_max && !ctx.stop; ++round) {
        const int counted =
            k.naast_elkaar_ivmparallberekend >= 1 ? k.naast_elkaar_ivmparallberekend - ctx.kept_group1 + 1 : 1;
        if (k.parallel <= counted || ctx.kept_group1 + k.parallel - 1 >= 23)
            return;
        const int size = k.doorsnedenr, count = k.parallel;
        const QString criterion = k.kriteriumgrens.s_keuze;
        const int criterion_kind = k.kriteriumgrens.i_keuze;
        const auto regroup = [&](model::lijst2 &route, int kept) {
            route.naast_elkaar_ivmparallberekend = kept + count - 1;
            tabel_52(module, context, text, s.I2_div_145, route, b, s, 0, ctx.stop);
            // The search starts from the smallest size: what it gives is a floor, never less than
            // the other steps reached.
            route.doorsnedenr = std::max(route.doorsnedenr, size);
            route.parallel = std::max(route.parallel, count);
            if (ctx.stop)
                return;
            // The search leaves the capacity of the size it found; the route keeps its own.
            const int kept_group = route.naast_elkaar;
            route.naast_elkaar = route.naast_elkaar_ivmparallberekend;
            double laying = 0;
            route.iz_velmo_tabelA52_config_en_legfaktoren =
                zoek_stroom_in_tabel_52_op(module, context, text, route.doorsnedenr, b, route, s, 63116)
                * bepaal_configuratie_factor(module, context, text, route.doorsnedenr, laying, b, route, ctx.stop);
            route.naast_elkaar = kept_group;
        };
        regroup(k, ctx.kept_group1);
        if (two && !ctx.stop) {
            regroup(k2, ctx.kept_group2);
            const int n = std::max(k.doorsnedenr, k2.doorsnedenr), p = std::max(k.parallel, k2.parallel);
            k.doorsnedenr = k2.doorsnedenr = n;
            k.parallel = k2.parallel = p;
        }
        if (k.doorsnedenr == size && k.parallel == count) {
            k.kriteriumgrens.s_keuze = criterion;
            k.kriteriumgrens.i_keuze = criterion_kind;
        }
        doe_bereken_bepaal_ader_temp_incl_r2(ctx, module, context, text, 89794);
        if (k.parallel == count)
            return;
    }
}

namespace {

// The upstream impedances the sizing call was given, as the protection check takes them.
ExtraImpedances upstream_pairs(const SizingContext &ctx)
{
    return {.r_max = ctx.r_extra_max, .x_max = ctx.x_extra_max, .r_min = ctx.r_extra_min, .x_min = ctx.x_extra_min,
            .gen_min = ctx.extra_gen_min, .du_voor = ctx.du_voor, .motoren_in_paar = ctx.motoren_in_paar,
            .motoren_eind = ctx.motoren_eind, .motorstroom = ctx.motorstroom};
}

// The protection check of one device at the size reached, raising nothing.
void protection_at_size(SizingContext &ctx, int module, int context, const QString &text, model::lijst5 &dev)
{
    model::lijst2 &k = *ctx.route1;
    model::lijst2 &k2 = *ctx.route2;
    model::lijst1 &b = *ctx.base;
    if (ctx.kortsluitbron)
        kortsluitbeveiliging_bij_maat({module, context, text}, k, k2, dev, b, ctx.coupled, *ctx.kortsluitbron);
    else
        kortsluitbeveiliging_bij_maat({module, context, text}, upstream_pairs(ctx), k, k2, dev, b, ctx.coupled);
}

// The same for the device that did not decide: only its own record takes the result; the fault
// currents, times, the curve and the criterion stay those of the device that decided.
void other_protection_at_size(SizingContext &ctx, int module, int context, const QString &text, model::lijst5 &dev)
{
    model::lijst1 &b = *ctx.base;
    const model::lijst1 kept_base = b;
    const auto kept_curve = model::kortsluitstroom_werkcurve();
    const auto kept_criterion = ctx.route1->kriteriumgrens;
    protection_at_size(ctx, module, context, text, dev);
    b = kept_base;
    model::kortsluitstroom_werkcurve() = kept_curve;
    ctx.route1->kriteriumgrens = kept_criterion;
}

} // namespace

VoltageDropCheck spanningsverlies_bij_belasting(const model::lijst2 &k, const model::lijst1 &b)
{
    const double current = k.spanningsverlies_bij_stroom_iz ? k.parallel * k.iz_velmo_tabelA52_config_en_legfaktoren
                                                            : b.nom_stroom;
    return {.current = current, .cosphi = b.cosphi, .allowed = k.dumax, .motor_start = false, .record_level = true,
            .check_only = false, .temperature_current = k.spanningsverlies_bij_stroom_iz ? current : 0,
            .whole_drop = true};
}

void spanningsverlies_bij_bereikte_maat(SizingContext &ctx, int module, int context, const QString &text,
                                        VoltageDropCheck check)
{
    check.check_only = true;
    check.du_voor = ctx.du_voor;
    kontrole_spanningsverlies(module, context, text, *ctx.base, *ctx.route1, *ctx.route2, *ctx.device, check,
                              ctx.stop);
}

void kortsluitcijfers_bij_bereikte_maat(SizingContext &ctx, int module, int context, const QString &text)
{
    model::lijst2 &k = *ctx.route1;
    if (ctx.protection_size < 0 || (k.doorsnedenr == ctx.protection_size && k.parallel == ctx.protection_count))
        return;
    const bool series = ctx.device->fuse_in_serie && ctx.device2;
    model::lijst5 &decided = series && ctx.protection_by_device2 ? *ctx.device2 : *ctx.device;
    const auto kept_criterion = k.kriteriumgrens;
    protection_at_size(ctx, module, context, text, decided);
    k.kriteriumgrens = kept_criterion;
    if (series)
        other_protection_at_size(ctx, module, context, text, ctx.protection_by_device2 ? *ctx.device : *ctx.device2);
    ctx.protection_size = k.doorsnedenr;
    ctx.protection_count = k.parallel;
}

void zuded_sterkte_bij_maat(SizingContext &ctx, int module, int context, const QString &text)
{
    model::lijst2 &k = *ctx.route1;
    model::lijst2 &k2 = *ctx.route2;
    model::lijst1 &b = *ctx.base;
    bool &stop = ctx.stop;
    // 20-23. k factor, K²S² of the smallest conductor and the let-through I²t.
    const int type_row = k.velmotype_volgnr;
    const QString material = model::velmotypen()[type_row].kern_materiaal;
    const auto &area = model::conductor_tables().sizes.mm2AWG;
    // The k of IEC 60364-4-43 Table 43A the let-through rule holds the zuded to: from the highest
    // temperature it may run at to its short-circuit temperature, not from the conductor's present
    // temperature (which would give a larger k, 129 instead of 115 for PVC at 50 °C).
    const model::velmotype &own_type = model::velmotypen()[type_row];
    const double k_value = engineering::tabel_43a_k(own_type, material, area[std::clamp(k.doorsnedenr, 1, 31)],
                                                    toegestane_adertemp(k));
    k.k_velmofaktor = step_label(k_value);
    double a = area[std::clamp(k.doorsnedenr, 1, 31)];
    // A star-delta motor's fault flows through one cable of each pair.
    int count = fasegeleiders_in_fout(*ctx.device, b, k.parallel);
    const bool copper = engineering::is_koper(type_row);
    // The smallest conductor is the one of the least copper over all cables: a halved earth of
    // full-size cores lies in fewer of them than the phases.
    if (k.aarde >= 1) {
        int earth_count = k.parallel;
        const double e = engineering::bepaal_aarde_doorsnede_bij_fasedoorsnede(
            {module, context, text}, k.aarde, type_row, k.doorsnedenr, k.aardevastedoorsnedenr, earth_count, copper, stop);
        earth_count = engineering::aantal_beschermingsgeleiders(k, earth_count);
        if (count * a > earth_count * e) {
            a = e;
            count = earth_count;
        }
    }
    if (k.nul >= 1) {
        int neutral_count = k.parallel;
        const double e = engineering::bepaal_nul_doorsnede_bij_fasedoorsnede(
            {module, context, text}, k.nul, type_row, k.doorsnedenr, k.nulvastedoorsnedenr, neutral_count, copper, stop);
        neutral_count = engineering::aantal_geleiders_van_keuze(k, k.nul, neutral_count);
        if (count * a > neutral_count * e) {
            a = e;
            count = neutral_count;
        }
    }
    const double k2s2 = k_value * k_value * (count * a) * (count * a);
    k.K2S2 = k2s2 > 0.001 ? sterkte_label(k2s2, true) : QString();
    // Without a short-circuit calculation there is no fault current to let through.
    if (!k.K2S2.isEmpty() && !b.doeGeenKortsluitberekening) {
        const double peak = engineering::bereken_stootfaktor_uit_R_gedeeldoor_X(1, 0, b.RX);
        double w = std::pow(peak * b.kortsluitstroom_max, 2);
        // The voltage of the fault loop: phase to neutral in a three-phase AC circuit. The
        // factor's growth with the voltage is a fit over low-voltage circuits; at 10 kV it would
        // multiply the energy by some 70,000, so a higher voltage counts as 1000 V, where the
        // energy is about that of the first half-cycle of a fully offset current (3·Ik²·t).
        const int u_net = std::min(b.Unet, std::int32_t{1000});
        const int u = b.fasen_is_3 && b.acdc_is_ac ? engineering::omrekenen_3_naar_1fase_spanning(u_net) : u_net;
        w *= 0.246055832932684 * std::pow(1.00218103861129, u);
        // A²s to the kA²s the report prints.
        k.i2t01 = doorlaat_label(w * 0.1 / 1e6);
        k.i2t001 = doorlaat_label(w * 0.01 / 1e6);
    }

    // 24. The current the zuded withstands for one second, k·S (from k²S² at t = 1 s), and the
    // life-cycle figures. The report prints it as the zuded's short-time strength, so it must
    // not be the supply's fault current, which a thin zuded may well not withstand.
    k.kA1sec = k2s2 > 0.001 ? sterkte_label(std::sqrt(k2s2) / 1000) : QString();
    step_levenscyclus(module, context, text, b, k, k2, *ctx.device);
    ctx.sterkte_size = k.doorsnedenr;
    ctx.sterkte_count = k.parallel;
}

void controle(SizingContext &ctx, int module, int context, const QString &text)
{
    model::lijst2 &k = *ctx.route1;
    model::lijst2 &k2 = *ctx.route2;
    model::lijst5 &s = *ctx.device;
    model::lijst1 &b = *ctx.base;
    bool &stop = ctx.stop;
    const bool two = k.dubbele_legwijze;
    const int parallel_max = model::definition_globals().velmo_parallel_max;

    const auto capacity = [&](model::lijst2 &route, double factor) {
        tabel_52(module, context, text, s.I2_div_145, route, b, s, factor, stop);
    };
    // Route 2 decides when it needs a larger size at route 1's count, or more cables.
    const auto route2_decides = [&](int n, int p) {
        if ((k2.doorsnedenr > n && k2.parallel == p) || k2.parallel > p) {
            k.dubbele_legwijze_route_is_2 = true;
            k.doorsnedenr = k2.doorsnedenr;
            k.parallel = k2.parallel;
            k.kriteriumgrens.s_keuze = k2.kriteriumgrens.s_keuze + step_route_suffix(k2.legwijze);
            return true;
        }
        k.dubbele_legwijze_route_is_2 = false;
        return false;
    };
    const auto equalise = [&](int error_number) {
        maak_zlk_en_zlk_r2_doorsneden_gelijk(module, context, text, b, k, k2, s, stop);
        doe_bereken_bepaal_ader_temp_incl_r2(ctx, module, context, text, error_number);
    };
    const auto restore_grouping = [&] {
        k.naast_elkaar = ctx.kept_group1;
        k2.naast_elkaar = ctx.kept_group2;
    };
    const auto raise_grouping = [](model::lijst2 &route, int kept, int parallel) {
        if (kept + parallel - 1 < 23)
            route.naast_elkaar = kept + parallel - 1;
        route.naast_elkaar_ivmparallberekend = route.naast_elkaar;
    };

    // 1. Results of an earlier pass go.
    k.K2S2.clear();
    k.i2t01.clear();
    k.i2t001.clear();
    k.kA1sec.clear();
    k.k_velmofaktor.clear();
    k.naast_elkaar_ivmparallberekend = 0;
    k2.naast_elkaar_ivmparallberekend = 0;
    k.dubbele_legwijze_route_is_2 = false;
    int p2 = 0;

    // 2, 3. Current-carrying capacity of each route.
    capacity(k, 0);
    if (stop)
        return restore_grouping();
    const int p1 = k.parallel;
    k.thermisch_min_nodig_doorsnedenr = k.doorsnedenr;
    k.thermisch_min_nodig_parallel = k.parallel;
    if (two) {
        const int n = k.doorsnedenr, p = k.parallel;
        capacity(k2, 0);
        if (stop)
            return restore_grouping();
        p2 = k2.parallel;
        if (!route2_decides(n, p))
            k.kriteriumgrens.s_keuze += step_route_suffix(k.legwijze);
        k2.thermisch_min_nodig_doorsnedenr = k2.doorsnedenr;
        k2.thermisch_min_nodig_parallel = k2.parallel;
    }
    equalise(8979);

    // 5. No automatic grouping beyond 19 cables side by side.
    if (k.naast_elkaar >= 19 && k.parallel >= 2 && k.naast_elkaar_ivmparallmeetellen >= 1)
        step_notice_grouping_limit(module, context, text, k);

    // 6. The circuit's own parallel cables counted once in the grouping.
    if (k.naast_elkaar_ivmparallmeetellen == 1 && k.parallel >= 2 && k.naast_elkaar < 19) {
        k.parallel = p1;
        raise_grouping(k, k.naast_elkaar, k.parallel);
        capacity(k, 0);
        if (stop)
            return restore_grouping();
        if (two) {
            const int n = k.doorsnedenr, p = k.parallel;
            k2.parallel = p2;
            raise_grouping(k2, k2.naast_elkaar, k.parallel);
            capacity(k2, 0);
            if (stop)
                return restore_grouping();
            route2_decides(n, p);
        }
        restore_grouping();
    }
    equalise(89791);

    // 8. ... or counted until the parallel count no longer changes.
    if (k.naast_elkaar_ivmparallmeetellen == 2 && k.parallel >= 2 && k.naast_elkaar < 19) {
        int q = k.parallel;
        k.parallel = p1;
        k2.parallel = p2;
        bool stable = false;
        do {
            raise_grouping(k, ctx.kept_group1, k.parallel);
            capacity(k, 0);
            if (stop)
                return restore_grouping();
            if (two) {
                const int n = k.doorsnedenr, p = k.parallel;
                raise_grouping(k2, ctx.kept_group2, k.parallel);
                capacity(k2, 0);
                if (stop)
                    return restore_grouping();
                route2_decides(n, p);
            }
            stable = q == k.parallel;
            q = k.parallel;
            restore_grouping();
        } while (!stable && k.parallel <= parallel_max);
    }
    equalise(89792);

    // Keeps the pair unless the step made the zuded larger.
    const auto keep_unless_grown = [](model::lijst2 &route, int size, int count) {
        const bool grown = route.doorsnedenr > size || route.parallel > count;
        if (!grown) {
            route.doorsnedenr = size;
            route.parallel = count;
        }
        return grown;
    };

    // 10. A lower thermal resistance at low temperature does not hold for a warm conductor.
    if (k.correctieRth_bij_lagetemp && (k.zlk_adertemp > 40 || k2.zlk_adertemp > 40)) {
        const int size = k.doorsnedenr, count = k.parallel;
        capacity(k, 0.001429 * k.zlk_adertemp + 0.97142);
        keep_unless_grown(k, size, count);
        if (two && k2.zlk_adertemp > 40) {
            const int size2 = k2.doorsnedenr, count2 = k2.parallel;
            capacity(k2, 0.001429 * k2.zlk_adertemp + 0.97142);
            if (keep_unless_grown(k2, size2, count2))
                k.kriteriumgrens.s_keuze = k2.kriteriumgrens.s_keuze + step_route_suffix(k2.legwijze);
        }
    }

    // 11-13. Soil around a hot buried zuded dries out and conducts heat worse.
    k.grondweerstand_d_verhoogd = k.grondweerstand_d;
    k2.grondweerstand_d_verhoogd = k2.grondweerstand_d;
    const double drying = model::definition_globals().grondtemp_waarbij_uitdrogingbegint;
    const auto drying_soil = [&](model::lijst2 &route) {
        if (route.legwijze != 6 || !route.corrigerenvoorhogebedrijfstemp || route.zlk_buitenkanttemp <= drying)
            return false;
        route.grondweerstand_zlk_adertemp_org = int(std::nearbyint(route.zlk_adertemp));
        route.grondweerstand_zlk_buitenkanttemp_org = int(std::nearbyint(route.zlk_buitenkanttemp));
        const double kept = route.grondweerstand_d;
        ophogen_grondweerstand_bij_hoge_bedrijfstemp(route.grondweerstand_d, route.zlk_adertemp);
        route.grondweerstand_d_verhoogd = route.grondweerstand_d;
        const int size = route.doorsnedenr, count = route.parallel;
        capacity(route, 0);
        const bool grown = keep_unless_grown(route, size, count);
        route.grondweerstand_d = kept;
        return grown;
    };
    drying_soil(k);
    if (two && drying_soil(k2))
        k.kriteriumgrens.s_keuze = k2.kriteriumgrens.s_keuze + step_route_suffix(k2.legwijze);
    equalise(89793);

    // 15. Voltage drop.
    VoltageDropCheck at_load = spanningsverlies_bij_belasting(k, b);
    at_load.du_voor = ctx.du_voor;
    if (!stop)
        kontrole_spanningsverlies(module, context, text, b, k, k2, s, at_load, stop);
    doe_bereken_bepaal_ader_temp_incl_r2(ctx, module, context, text, 89793);

    // 16. Protection against short circuit; with a device in series the less demanding one.
    ctx.protection_size = ctx.protection_count = -1;
    ctx.protection_by_device2 = false;
    if (!stop && !b.doeGeenKortsluitberekening) {
        const bool series = s.fuse_in_serie && ctx.device2;
        const int i0 = k.doorsnedenr, c0 = k.parallel;
        // Route 2 is the same zuded: it goes back and forth with route 1.
        const int route2_i0 = k2.doorsnedenr, route2_c0 = k2.parallel;
        const auto g0 = k.kriteriumgrens;
        const auto protection = [&](model::lijst5 &dev, bool messages) {
            if (ctx.kortsluitbron)
                tabel_53({module, context, text}, k, k2, dev, b, ctx.coupled, messages, stop, *ctx.kortsluitbron);
            else
                tabel_53({module, context, text}, upstream_pairs(ctx), k, k2, dev, b, ctx.coupled, messages, stop);
        };
        // A switch or a terminal protects against nothing: with the other device it is not the
        // less demanding one, the other alone is checked.
        const bool own_protects = !model::is_schakelaar_of_aansluitklem(s);
        const bool one_protects = series && own_protects != !model::is_schakelaar_of_aansluitklem(*ctx.device2);
        if (one_protects)
            protection(own_protects ? s : *ctx.device2, true);
        else
            protection(s, !series);
        if (one_protects) {
            ctx.protection_by_device2 = !own_protects;
        } else if (series) {
            auto &curve = model::kortsluitstroom_werkcurve();
            const model::lijst_kortsluitstroom c1 = curve;
            const auto g1 = k.kriteriumgrens;
            const bool f1 = stop;
            const int i1 = k.doorsnedenr, n1 = k.parallel;
            // The fault currents and times the first device's check left, at its own size.
            const model::lijst1 b1 = b;
            const int route2_i1 = k2.doorsnedenr, route2_n1 = k2.parallel;
            stop = false;
            k.doorsnedenr = i0;
            k.parallel = c0;
            k2.doorsnedenr = route2_i0;
            k2.parallel = route2_c0;
            protection(*ctx.device2, f1);
            const bool f2 = stop;
            const int i2 = k.doorsnedenr, n2 = k.parallel;
            const bool first_decides = (!f2 && !f1 && i1 < k.doorsnedenr && n1 <= k.parallel) || (f2 && !f1);
            if (first_decides) {
                k.doorsnedenr = i1;
                k.parallel = n1;
                k2.doorsnedenr = route2_i1;
                k2.parallel = route2_n1;
                k.kriteriumgrens = g1;
                curve = c1;
                b = b1;
            } else if (c1.stroom[0] < curve.stroom[0]) {
                curve = c1;
            }
            stop = f1 && f2;
            if (k.doorsnedenr <= i0 || (k.parallel < c0 && !stop))
                k.kriteriumgrens = g0;
            // The other device was checked at the size it needed itself: its figures (tripping
            // current, times, temperature, touch voltage) are taken again at the size chosen.
            if (!stop) {
                const bool other_failed = first_decides ? f2 : f1;
                const int other_size = first_decides ? i2 : i1, other_count = first_decides ? n2 : n1;
                if (other_failed || other_size != k.doorsnedenr || other_count != k.parallel)
                    other_protection_at_size(ctx, module, context, text, first_decides ? *ctx.device2 : s);
            }
            ctx.protection_by_device2 = !first_decides;
        }
        if (!stop) {
            ctx.protection_size = k.doorsnedenr;
            ctx.protection_count = k.parallel;
        }
    }

    // 17. Voltage drop while a motor starts; the normal drops stay the results.
    if (model::is_motor(s) && !stop && !k.doeGeen_dumax_motor_start) {
        const int size = k.doorsnedenr, count = k.parallel;
        const QString criterion = k.kriteriumgrens.s_keuze;
        const double du = k.du_over_velmo, du1 = k.du_over_velmo1, du2 = k.du_over_velmo2;
        // The start is the motor's own, never the 1.16 In its star-delta pair is sized on; the
        // conductors stay as warm as that current makes them.
        const std::optional<model::lijst1> motor = motor_met_eigen_stroom(ctx);
        const model::lijst1 &mb = motor ? *motor : b;
        kontrole_spanningsverlies(module, context, text, mb, k, k2, s, {.r_extra = ctx.r_extra_min,
            .x_extra = ctx.x_extra_min, .current = engineering::motor_aanloopstroom(4064, s, mb),
            .cosphi = engineering::cosinus_bij_aanloop(s, mb),
            .allowed = k.dumax_motor_start, .motor_start = true, .record_level = false, .check_only = false,
            .temperature_current = motor ? b.nom_stroom : 0}, stop);
        k.du_over_velmo = du;
        k.du_over_velmo1 = du1;
        k.du_over_velmo2 = du2;
        if (k.doorsnedenr > size || k.parallel > count || stop) {
            // The limit as entered: a rounded one names a limit the size was not checked against.
            k.kriteriumgrens.s_keuze = services::interface_text(
                u"sizing.motor_start.du_above",
                {QStringLiteral("%1").arg(services::input_number_text(k.dumax_motor_start), 2)});
            k.kriteriumgrens.i_keuze = 3;
        } else {
            k.kriteriumgrens.s_keuze = criterion;
        }
    }

    // A later step (drop, short circuit, motor start) that added cables in parallel leaves them
    // out of the grouping that the capacity counted: the grouping is counted again with them,
    // and the size must still carry I2/1.45 (so In) at the new factor; it only grows, so the
    // checks above still hold.
    if (!stop)
        regroup_added_parallels(ctx, module, context, text);
    if (stop)
        return restore_grouping();
    kortsluitcijfers_bij_bereikte_maat(ctx, module, context, text);

    // 18. The drop at the size reached, without raising it.
    if (!stop)
        spanningsverlies_bij_bereikte_maat(ctx, module, context, text, at_load);
    if (stop)
        return restore_grouping();

    // 19. Operating temperatures of the result.
    doe_bereken_bepaal_ader_temp_incl_r2(ctx, module, context, text, 5658);
    check_zlk_adertemp(module, context, text, b, k, u"sizing.caption.after_calculation");

    zuded_sterkte_bij_maat(ctx, module, context, text);
    restore_grouping();
}

} // namespace velmo::sizing
