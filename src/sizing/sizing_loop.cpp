#include "sizing/sizing_loop.h"

#include "services/catalogue.h"
#include "sizing/active_sizes.h"
#include "sizing/check_pass.h"
#include "sizing/conductor_temperature.h"
#include "sizing/impedance.h"
#include "sizing/laying_factors.h"
#include "sizing/device_characteristic.h"
#include "sizing/device_services.h"
#include "sizing/max_length.h"
#include "sizing/overload_rule.h"
#include "sizing/post_checks.h"
#include "sizing/record_copies.h"
#include "sizing/short_circuit_protection.h"
#include "sizing/sizing_step.h"
#include "sizing/star_delta_cables.h"
#include "sizing/table_current.h"
#include "sizing/voltage_drop.h"

#include "engineering/conductor_sections.h"
#include "engineering/engine_message.h"
#include "engineering/harmonics.h"
#include "engineering/message_origin.h"
#include "engineering/motor_starting.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "platform/message_run.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype_lookup.h"
#include "services/boodschap.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/taskbar_progress.h"

#include <algorithm>
#include <cmath>

namespace velmo::sizing {

namespace {

// Motor on a 12-pulse frequency converter: its cables come in pairs.
constexpr int circuit_motor_12_pulse = 43;

double loop_area(int size)
{
    return model::conductor_tables().sizes.mm2AWG[std::clamp(size, 1, 31)];
}

// One more pass from the start size with the counts as they are.
bool loop_pass(SizingContext &ctx, int module, int context, const QString &text)
{
    reset_doorsnede_op_startwaarde(ctx, false);
    controle(ctx, module, context, text);
    return !ctx.stop;
}

void loop_notice_taskbar()
{
    services::Boodschap message;
    message.kind = services::soort_info;
    message.set_texts(QStringLiteral("sizing.program_error.taskbar_icon"));
    services::boodschap(message);
}

void loop_check_belgian_table(int module, int context, const QString &text, const model::lijst1 &b,
                              const model::lijst2 &k, const model::lijst5 &s)
{
    using model::NoticeFlag;
    if (!services::land_is_BE() || !model::mag_tonen(NoticeFlag::getoond_tabel411areihuishoudelijk_kaliber)
        || s.is_eindgroep < 1)
        return;
    const bool fuse = model::is_zekering(s);
    if (!fuse && !model::is_automaat(s))
        return;
    if (voldoet_aan_arei_tabel_4_11(loop_area(k.doorsnedenr), b.nom_stroom, fuse))
        return;
    services::Boodschap message;
    message.kind = services::soort_waarschuwing;
    message.context = engineering::maak_string_vanafmodule(module, context, text);
    message.set_texts(QStringLiteral("sizing.current.not_arei_table"));
    message.focus = 2;
    model::toon_melding(NoticeFlag::getoond_tabel411areihuishoudelijk_kaliber, message);
}

// The user's extra sizes; past the largest allowed size the parallel count rises and the size
// drops first. A design changed that way is sized again from that size, so that what is
// stored is a checked design. True when the sizes were added without a pass.
bool loop_extra_sizes(SizingContext &ctx, int module, int context, const QString &text)
{
    model::lijst2 &k = *ctx.route1;
    model::lijst2 &k2 = *ctx.route2;
    if (k.doorsnedenr_plus < 1)
        return false;
    if (k.doorsnedenr + k.doorsnedenr_plus <= k.doorsnedemax_gekozen) {
        k.doorsnedenr += k.doorsnedenr_plus;
        // Both routes are one zuded: route 2 takes the larger size too.
        bool stop = false;
        maak_zlk_en_zlk_r2_doorsneden_gelijk(module, context, text, *ctx.base, k, k2, *ctx.device, stop);
        return true;
    }
    const int parallel_max = model::definition_globals().velmo_parallel_max;
    int target = k.doorsnedenr;
    if (k.parallel < parallel_max) {
        const int drop = k.parallel == 1 ? 3 : k.parallel == 2 ? 2 : 1;
        ++k.parallel;
        k2.parallel = std::max(k2.parallel + 1, k.parallel);
        target = std::max(target - drop, k.doorsnedemin_gekozen);
    }
    target = std::min(target + k.doorsnedenr_plus, k.doorsnedemax_gekozen);
    // The pass starts one below the chosen minimum; from the target it only raises.
    const int kept_min = k.doorsnedemin_gekozen;
    k.doorsnedemin_gekozen = std::max(target, kept_min);
    loop_pass(ctx, module, context, text);
    k.doorsnedemin_gekozen = kept_min;
    return false;
}

// The error numbers of one route's final values; 0 where the route has no such call.
struct FinalValueSites {
    int table_with_configuration, table_with_laying;
    int temperature_code, temperature, temperature_after_grouping;
    int impedance, drop;
    int overload_code, overload;
    int motor_start, short_circuit;
    int drop_again;
};
constexpr FinalValueSites route1_sites{63112, 63113, 22350, 11032, 11033, 92162, 110014, 22351, 11034, 98981, 98982, 0};
constexpr FinalValueSites route2_sites{63114, 63115, 22352, 11035, 0, 92163, 110015, 22352, 11037, 98983, 98984, 110016};

// The results of route `k` at its final size. For route 2 `first` is route 1, whose final values
// are already set: route 2's drops at motor start and short circuit then hold the totals over
// both routes (the short circuit at the maximum current), and its impedance takes the cable
// data of route 1's record. Route 1 passes nullptr.
void loop_final_values(int module, int context, const QString &text, model::lijst1 &b, model::lijst2 &k,
                       const model::lijst2 *first, model::lijst5 &s, const FinalValueSites &site, bool &stop)
{
    const int kept = k.naast_elkaar;
    if (k.naast_elkaar_ivmparallberekend >= 1)
        k.naast_elkaar = k.naast_elkaar_ivmparallberekend;
    double laying = 0;
    k.iz_velmo_tabelA52_config_en_legfaktoren
        = zoek_stroom_in_tabel_52_op(module, context, text, k.doorsnedenr, b, k, s, site.table_with_configuration)
        * bepaal_configuratie_factor(module, context, text, k.doorsnedenr, laying, b, k, stop);
    k.zlk_adertemp = bepaal_ader_temp(module, context, text, k, s, b, {.size = k.doorsnedenr, .parallel = k.parallel,
        .current = b.nom_stroom, .code1 = site.temperature_code, .code2 = site.temperature}, k.zlk_buitenkanttemp,
        stop);
    k.naast_elkaar = kept;
    k.iz_velmo_tabelA52_legfactoren
        = zoek_stroom_in_tabel_52_op(module, context, text, k.doorsnedenr, b, k, s, site.table_with_laying) * laying;
    if (site.temperature_after_grouping != 0)
        k.zlk_adertemp = bepaal_ader_temp(module, context, text, k, s, b, {.size = k.doorsnedenr,
            .parallel = k.parallel, .current = b.nom_stroom, .code1 = site.temperature_code,
            .code2 = site.temperature_after_grouping}, k.zlk_buitenkanttemp, stop);
    bepaal_impedantie_heen_en_terug({module, context, text}, first ? *first : k, b, {.size = k.doorsnedenr,
        .parallel = k.parallel, .length = k.lengte, .temperature = k.zlk_adertemp, .error_number = site.impedance},
        {k.zlk_R, k.zlk_Rnul, k.zlk_Raarde, k.zlk_XL, k.zlk_XC, k.zlk_diLoss}, stop);
    k.du_over_velmo1 = bepaal_du_over_velmo(module, context, text, b, k, s, {.size = k.doorsnedenr,
        .parallel = k.parallel, .length = k.lengte, .current = b.nom_stroom, .cosphi = b.cosphi, .motor_start = false,
        .temperature_from_load = true, .temperature = 0, .error_number = site.drop}, stop);
    double surface = 0;
    k.zlk_adertemp_bij_overbelasting = bepaal_ader_temp(module, context, text, k, s, b, {.size = k.doorsnedenr,
        .parallel = k.parallel, .current = s.I2_div_145, .use_current = true, .code1 = site.overload_code,
        .code2 = site.overload}, surface, stop);
    // Route 1's at the smallest current, which a star-delta motor's fault drives through one
    // cable of each pair; route 2's own at the largest, through all conductors.
    const double fault_path = !first && twee_kabels_ster_driehoek(s, b)
                                  ? double(std::max(1, k.parallel)) / fasegeleiders_in_fout(s, b, k.parallel)
                                  : 1.0;
    k.du_over_velmo_tijdens_kortsluiting = (first ? first->du_over_velmo_tijdens_kortsluiting : 0)
        + fault_path * spanningsverlies_du({module, context, text}, b, first ? b.kortsluitstroom_max
                                           : b.kortsluitstroom_min, 0.999, k.zlk_R, k.zlk_XL, k.zlk_XC, 0, site.short_circuit);
    if (site.drop_again != 0)
        k.du_over_velmo1 = bepaal_du_over_velmo(module, context, text, b, k, s, {.size = k.doorsnedenr,
            .parallel = k.parallel, .length = k.lengte, .current = b.nom_stroom, .cosphi = b.cosphi,
            .motor_start = false, .temperature_from_load = true, .temperature = 0, .error_number = site.drop_again},
            stop);
}

// The drop over route `k` at its final size while the motor starts with `start` A; route 2's (with
// `first`, route 1) holds the total over both routes. A star-delta motor's start runs through
// both cables of each pair in series.
void loop_final_start_drop(const engineering::Origin &origin, const model::lijst1 &b, const model::lijst5 &s,
                           double start, model::lijst2 &k, const model::lijst2 *first, int error_number)
{
    k.du_over_velmo_tijdens_motor_start = 0;
    if (!model::is_motor(s))
        return;
    k.du_over_velmo_tijdens_motor_start = (first ? first->du_over_velmo_tijdens_motor_start : 0)
        + ster_aanloop_factor(s, b, k.parallel) * spanningsverlies_du(origin, b, start,
              engineering::cosinus_bij_aanloop(s, b), k.zlk_R, k.zlk_XL, k.zlk_XC, k.harmonischen, error_number);
}

void loop_notices(int module, int context, const QString &text, const model::lijst1 &b, const model::lijst2 &k)
{
    using model::NoticeFlag;
    const QString origin = engineering::maak_string_vanafmodule(module, context, text);
    if (model::mag_tonen(NoticeFlag::getoond_dikke_velmo_dus_niet_meer_velmos_naast_elkaar) && k.doorsnedenr >= 1
        && k.naast_elkaar > 1 && loop_area(k.doorsnedenr) > 90 && k.kriteriumgrens.i_keuze == 1) {
        const QString n = QString::number(k.naast_elkaar);
        const QString method = engineering::legwijze_nr_naar_text(k.legwijze, 1, false);
        services::Boodschap tip;
        tip.kind = services::soort_tip;
        tip.context = origin;
        tip.set_texts(QStringLiteral("sizing.bunched.spread_zudeds"), {n, method});
        tip.focus = 2;
        model::toon_melding(NoticeFlag::getoond_dikke_velmo_dus_niet_meer_velmos_naast_elkaar, tip);
    }
    if (b.asymmetrie > 10 && k.parallel > 1 && b.kW > 50 && model::mag_tonen(NoticeFlag::getoond_asymmetrie_en_parallel)) {
        services::Boodschap info;
        info.kind = services::soort_info;
        info.context = origin;
        info.set_texts(QStringLiteral("sizing.asymmetry.parallel_use_busbar"));
        info.focus = 2;
        model::toon_melding(NoticeFlag::getoond_asymmetrie_en_parallel, info);
    }
}

} // namespace

// A reduced neutral made the phase size carries its current: up to 33 % third harmonics its
// current is below the phases', above it the phases are sized on it (Annex E).
bool reduced_neutral_to_phase_size(const engineering::Origin &origin, const model::lijst1 &b, model::lijst2 &k,
                                   const model::lijst5 &s, double current, double phase_capacity, bool &stop,
                                   double neutral_current_at_least)
{
    if (!b.acdc_is_ac || !b.fasen_is_3 || k.nul < 2 || k.doorsnedenr < 1 || k.doorsnedenr > 31)
        return false;
    const auto &area = model::conductor_tables().sizes.mm2AWG;
    const bool copper = engineering::is_koper(k.velmotype_volgnr);
    int neutral_count = k.parallel;
    const double neutral = engineering::bepaal_nul_doorsnede_bij_fasedoorsnede(
        origin, k.nul, k.velmotype_volgnr, k.doorsnedenr, k.nulvastedoorsnedenr, neutral_count, copper, stop);
    // One neutral reduced to the smallest size beside a set of single-core cables carries the
    // whole neutral current alone.
    neutral_count = engineering::aantal_geleiders_van_keuze(k, k.nul, neutral_count);
    const double phase = area[k.doorsnedenr];
    if (stop || !(neutral > 0) || neutral * neutral_count >= phase * k.parallel - 1e-9)
        return false;
    const QString subject = engineering::maak_string_vanafmodule(origin.module, origin.context, origin.text);
    const auto number = [](double v) { return services::double_to_label(v, false, false, 0, 0); };
    const QString neutral_text = number(neutral) + QStringLiteral(" ") + model::conductor_tables().sizes.mm2AWG_caption;
    if (k.harmonischen > 15) {
        services::toon_bericht(QStringLiteral("sizing.neutral.reduced_with_harmonics_15"),
                               {QString::number(k.harmonischen), neutral_text}, subject);
        return true;
    }
    // The neutral's own capacity: the phase's at its size, in the ratio of the table currents of
    // the two sizes (the same cable, laying and factors); a section between two sizes counts as
    // the smaller one.
    int neutral_size = 0;
    for (int i = 1; i <= 31; ++i)
        if (area[i] > 0 && area[i] <= neutral + 1e-9)
            neutral_size = i;
    const double carried = std::max(engineering::stroom_door_de_nul(b, k, current), neutral_current_at_least);
    if (neutral_size < 1 || !(carried > 0))
        return false;
    const double phase_table = zoek_stroom_in_tabel_52_op(origin.module, origin.context, origin.text, k.doorsnedenr, b, k, s, 63117);
    const double neutral_table = zoek_stroom_in_tabel_52_op(origin.module, origin.context, origin.text, neutral_size, b, k, s, 63118);
    if (!(phase_table > 0))
        return false;
    const double capacity = neutral_count * phase_capacity * neutral_table / phase_table;
    if (carried <= capacity)
        return false;
    services::toon_bericht(QStringLiteral("sizing.neutral.reduced_over_its_capacity"),
                           {number(carried), number(capacity), neutral_text}, subject);
    return true;
}

bool voldoet_aan_arei_tabel_4_11(double mm2, double current, bool fuse)
{
    static constexpr double bound[] = {1.5001, 2.5001, 4.001, 6.001, 10.001, 16.001, 25.001, 35.001};
    static constexpr double fuse_max[] = {10.001, 16.001, 20.001, 32.001, 50.001, 63.001, 80.001, 100.001};
    static constexpr double breaker_max[] = {16.001, 20.001, 25.001, 40.001, 63.001, 80.001, 100.001, 125.001};
    for (int i = 0; i < 8; ++i)
        if (mm2 < bound[i] && current > (fuse ? fuse_max[i] : breaker_max[i]))
            return false;
    return true;
}

void bepaal_52_53_du(const engineering::Origin &origin, const ExtraImpedances &extra, model::lijst1 &B,
                     model::lijst2 &K, model::lijst2 &K2, model::lijst5 &S, model::lijst5 &S2, bool coupled, bool &stop)
{
    bepaal_52_53_du({.origin = origin, .extra = extra, .coupled = coupled}, B, K, K2, S, S2, stop);
}

void bepaal_52_53_du(const SizingOproep &oproep, model::lijst1 &B, model::lijst2 &K, model::lijst2 &K2,
                     model::lijst5 &S, model::lijst5 &S2, bool &stop)
{
    const engineering::Origin &origin = oproep.origin;
    const ExtraImpedances &extra = oproep.extra;
    const bool coupled = oproep.coupled;
    const GekozenMaat &gekozen = oproep.gekozen;
    const double r_extra_max = extra.r_max;
    const double x_extra_max = extra.x_max;
    const double r_extra_min = extra.r_min;
    const double x_extra_min = extra.x_min;
    // Its checks run again for every pass; each of their messages is shown once.
    const platform::MessageRun message_run;
    // 1. The grouping counts and the design current are back at their entry values on return.
    const int kept_group1 = K.naast_elkaar, kept_group2 = K2.naast_elkaar;
    double kept_current = 0;
    bool current_raised = false;
    const bool star_delta = model::is_ster_d(S);

    // Without a short-circuit calculation nothing in the run sets the fault currents: those of an
    // earlier run would otherwise be printed as this run's.
    if (B.doeGeenKortsluitberekening) {
        for (double *ik : {&B.kortsluitstroom_max, &B.kortsluitstroom_min, &B.kortsluitstroom_foutstroom,
                           &B.kortsluitstroom_max_onbegrensd, &B.kortsluitstroom_min_onbegrensd,
                           &B.kortsluitstroom_piek, &B.kortsluitstroom_piek_onbegrensd,
                           &B.kortsluitstroom_max_asymmetrisch_1, &B.kortsluitstroom_max_asymmetrisch_2,
                           &B.kortsluitstroom_max_symmetrisch})
            *ik = 0;
        // Nor the current the device was found to clear the smallest fault with.
        S.Ikafschakel = S2.Ikafschakel = 0;
    }

    SizingContext ctx = maak_sizing_context(K, K2, S, S2, B);
    ctx.r_extra_min = r_extra_min;
    ctx.x_extra_min = x_extra_min;
    ctx.r_extra_max = r_extra_max;
    ctx.x_extra_max = x_extra_max;
    ctx.extra_gen_min = extra.gen_min;
    ctx.du_voor = extra.du_voor;
    ctx.motoren_in_paar = extra.motoren_in_paar;
    ctx.motoren_eind = extra.motoren_eind;
    ctx.coupled = coupled;
    ctx.gekozen = gekozen;

    const auto run = [&] {
        // 2-4. Checks, a DC breaker's suitability, the size series of this zuded type. A check
        // that switched the device's thermal setting changes the current the zuded is sized on.
        const int th_bev_before = S.th_bev;
        if (!do_checks_prior_to_calculate_zuded(origin, B, K, K2, S, S2, coupled, true)) {
            stop = true;
            return;
        }
        if (S.th_bev != th_bev_before) {
            S.I2_div_145 = bepaal_I2_div_145(origin.module, origin.context, origin.text, K, S, B, 22353, stop);
            if (stop)
                return;
            S.I2 = bereken_ik_veiligheid(origin.module, origin.context, origin.text, S, B,
                {.t = tijd_overbelasting_I2_tijd(S), .th_index = S.th_bev, .thermal_shift = true,
                .result_factor = S.stepup.overzet,
                .apply_factor = S.stepup.bevlgng_is_prim_op_stepup, .e1 = 22354, .e2 = 1, .right = true}, stop);
            if (stop)
                return;
        }
        model::check_DCgeschikt_als_automaat_is_DCgeschikt(B, S);
        instellen_actieve_doorsneden(K);
        ctx.kept_group1 = K.naast_elkaar;
        ctx.kept_group2 = K2.naast_elkaar;

        // 5-7. Start position, route 2 and the series device in line with the first; the
        // cables of a motor started star-delta are sized for 1.16 times its design current.
        reset_doorsnede_op_startwaarde(ctx, true);
        kopieer_zlk_naar_zlk_r2(K, K2);
        kopieer_schakeling_naar_schakeling_r2(S, S2);
        if (star_delta) {
            kept_current = B.nom_stroom;
            current_raised = true;
            B.nom_stroom *= 1.16;
            ctx.motorstroom = kept_current;
        }

        // 8. Maximum length.
        if (K.max_afstand >= 1)
            zoek_maximale_velmo_afstand(ctx, origin.module, origin.context, origin.text);

        // 9. The search.
        K.kriteriumgrens.s_keuze.clear();
        reset_doorsnede_op_startwaarde(ctx, true);
        controle(ctx, origin.module, origin.context, origin.text);
        if (ctx.stop)
            return;

        // 10. Extra parallel cables.
        const int parallel_max = model::definition_globals().velmo_parallel_max;
        for (int i = 0; i < (gekozen.gekozen() ? 0 : K.parallel_plus); ++i) {
            if (K.parallel >= parallel_max)
                continue;
            ++K.parallel;
            K2.parallel = std::max(K2.parallel + 1, K.parallel);
            if (!loop_pass(ctx, origin.module, origin.context, origin.text))
                return;
            if (services::icontaskbar_stap_in_u11 == 0) {
                loop_notice_taskbar();
                services::icontaskbar_stap_in_u11 = 1;
            }
        }

        // 11. Pairs of cables for star-delta and 12-pulse drives.
        if ((star_delta || S.circuit == circuit_motor_12_pulse) && K.parallel % 2 == 1) {
            ++K.parallel;
            ++K2.parallel;
            if (!loop_pass(ctx, origin.module, origin.context, origin.text))
                return;
        }

        // 12-13.
        loop_check_belgian_table(origin.module, origin.context, origin.text, B, K, S);
        const bool sizes_added = !gekozen.gekozen() && loop_extra_sizes(ctx, origin.module, origin.context, origin.text);
        if (ctx.stop)
            return;
        // The extra sizes lower the fault loop's impedance: the protection figures, and the
        // zuded's strength and let-through, are those of the size stored.
        kortsluitcijfers_bij_bereikte_maat(ctx, origin.module, origin.context, origin.text);
        if (!ctx.stop && (K.doorsnedenr != ctx.sterkte_size || K.parallel != ctx.sterkte_count))
            zuded_sterkte_bij_maat(ctx, origin.module, origin.context, origin.text);

        // 14-16. Results at the final size.
        bool failed = false;
        loop_final_values(origin.module, origin.context, origin.text, B, K, nullptr, S, route1_sites, failed);
        const double start = model::is_motor(S) ? aanloopstroom_van_motor(ctx, 4065) : 0;
        loop_final_start_drop(origin, B, S, start, K, nullptr, route1_sites.motor_start);
        if (K.dubbele_legwijze) {
            loop_final_values(origin.module, origin.context, origin.text, B, K2, &K, S, route2_sites, failed);
            loop_final_start_drop(origin, B, S, start, K2, &K, route2_sites.motor_start);
        }
        // The drop the last pass left is that of the smaller size: taken again at the size stored,
        // over both routes and with the grouping and capacity the pass took it with. Route 1's own
        // drop stays its final value, as after a pass.
        if (sizes_added && !failed) {
            const double route1_drop = K.du_over_velmo1;
            const auto grouping_of_the_pass = [](model::lijst2 &route) {
                if (route.naast_elkaar_ivmparallberekend >= 1)
                    route.naast_elkaar = route.naast_elkaar_ivmparallberekend;
            };
            grouping_of_the_pass(K);
            grouping_of_the_pass(K2);
            spanningsverlies_bij_bereikte_maat(ctx, origin.module, origin.context, origin.text,
                                               spanningsverlies_bij_belasting(K, B));
            K.naast_elkaar = ctx.kept_group1;
            K2.naast_elkaar = ctx.kept_group2;
            K.du_over_velmo1 = route1_drop;
            if (ctx.stop)
                return;
        }
        K.Spanning_op_de_nul = engineering::bereken_spanning_over_de_nul(B, K, B.nom_stroom, K.zlk_R + r_extra_max,
                                                                         K.zlk_XL + x_extra_max, false);
        K.Stroom_door_de_nul = engineering::stroom_door_de_nul(B, K, B.nom_stroom);
        if (failed)
            ctx.stop = true;

        // 17-18.
        loop_notices(origin.module, origin.context, origin.text, B, K);
        if (!ctx.stop)
            do_checks_after_calculate_zuded(origin.module, origin.context, origin.text, B, K, K2, S, S2, ctx.stop);
    };
    run();
    // A reduced neutral the results show not to carry its current is taken at the phase size,
    // and the zuded sized again with it (its fault loops change).
    if (!stop && !ctx.stop
        && reduced_neutral_to_phase_size(origin, B, K, S, B.nom_stroom, K.iz_velmo_tabelA52_config_en_legfaktoren,
                                         ctx.stop)) {
        K.nul = K2.nul = 1;
        if (current_raised) {
            B.nom_stroom = kept_current;
            current_raised = false;
            ctx.motorstroom = 0;
        }
        run();
    }

    // 19.
    if (ctx.stop)
        stop = true;
    if (current_raised)
        B.nom_stroom = kept_current;
    K.naast_elkaar = kept_group1;
    K2.naast_elkaar = kept_group2;
    if (stop)
        engineering::zet_voortgang_fout();
}

} // namespace velmo::sizing
