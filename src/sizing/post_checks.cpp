#include "sizing/post_checks.h"

#include "engineering/conductor_sections.h"
#include "engineering/engine_message.h"
#include "engineering/harmonics.h"
#include "engineering/installation_standards.h"
#include "engineering/k_factor.h"
#include "engineering/message_origin.h"
#include "engineering/motor_starting.h"
#include "engineering/supply_topology.h"
#include "engineering/zuded_dimensions.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "services/words.h"
#include "sizing/questions_support.h"
#include "sizing/total_drop.h"

#include <algorithm>
#include <cmath>

namespace velmo::sizing {

namespace {

using model::NoticeFlag;


QString post_number(double value)
{
    return services::double_to_label(value, false, false, 0, 0);
}

services::Boodschap post_message(int kind, const QString &origin)
{
    services::Boodschap m;
    m.kind = kind;
    m.context = origin;
    return m;
}

// A notice with "open help" as its third button opens the help of the setting it is about
// (`control`) and shows again afterwards.
void post_with_help(NoticeFlag flag, const services::Boodschap &m, const QString &control)
{
    while (model::toon_melding(flag, m) == 2) {
        services::infoHelp = control;
        services::load_help_text(Qt::Key_F1);
    }
}

bool post_ship_thickness_unknown(int module, int context, const QString &text, const model::lijst1 &b,
                                 const model::lijst2 &k, const QString &origin, bool ship, bool &stop)
{
    bool failed = false;
    engineering::velmo_dikte(module, context, text, k, b, failed);
    if (!failed)
        return false;
    services::Boodschap m = post_message(services::soort_fout, origin);
    if (ship)
        m.set_texts(QStringLiteral("sizing.intermittent.ship_thickness_unknown"));
    else
        m.set_texts(QStringLiteral("sizing.short_operation.thickness_unknown"));
    services::boodschap(m);
    stop = true;
    return true;
}

} // namespace

bool vaste_doorsnede_te_klein(double s, double sx, double s16, double s35, bool tn)
{
    if (s <= s16)
        return true;
    if (s <= s35)
        return sx < s16 && tn;
    return sx < s / 2 - 0.001 && tn;
}

void do_checks_after_calculate_zuded(int module, int context, const QString &text, const model::lijst1 &b,
                                     const model::lijst2 &k, const model::lijst2 &k2, const model::lijst5 &s,
                                     const model::lijst5 &, bool &stop)
{
    // A notice whose flag keeps it away is not composed: these checks run for every row of every
    // walk of a list calculation, and nearly all of their notices were put away long before.
    const QString origin = engineering::maak_string_vanafmodule(module, context, text);
    const auto &sizes = model::conductor_tables().sizes;
    const auto area = [&](int nr) { return sizes.mm2AWG[std::clamp(nr, 1, 31)]; };
    const QString unit = QStringLiteral(" ") + sizes.mm2AWG_caption;
    const double phase = area(k.doorsnedenr);
    const model::velmotype &type = model::velmotypen()[k.velmotype_volgnr];
    const double k_cu = engineering::bereken_k_faktor_vande_velmo(module, context, text, k, QStringLiteral("CU"), false);
    const double k_scr = engineering::bereken_k_faktor_vande_velmo(module, context, text, k,
                                                                   QString(type.afscherming_materiaal), false);
    const double ratio = k_scr > 1e-9 ? k_cu / k_scr : 1;
    const double s16 = 16 * ratio, s35 = 35 * ratio;
    const bool tn = model::is_TN(b);
    // The Dutch texts name the rule of the country's standard.
    const int rule = services::land_is_NL() ? 0 : services::land_is_BE() ? 1 : 2;
    static constexpr const char16_t *screen_keys[3] = {u"sizing.screen.too_small_nen1010", u"sizing.screen.too_small_arei",
                                                       u"sizing.screen.too_small_iec"};
    static constexpr const char16_t *earth_keys[3] = {u"sizing.earth.too_small_nen1010", u"sizing.earth.too_small_arei",
                                                      u"sizing.earth.too_small_iec"};
    const auto versus = [&](int fixed, double line = 0) {
        return post_number(area(fixed)) + unit + QStringLiteral(" versus ") + post_number(line > 0 ? line : phase) + unit
            + QStringLiteral(".");
    };

    // 1-3. Fixed screen, earth and neutral sizes.
    if (k.afgeschermd == 40 && k.afgeschermdvastedoorsnedenr < k.doorsnedenr
        && model::mag_tonen(NoticeFlag::getoond_afgeschermdvastedoorsnede_teklein)
        && vaste_doorsnede_te_klein(phase, area(k.afgeschermdvastedoorsnedenr), s16, s35, tn)) {
        model::toon_melding(NoticeFlag::getoond_afgeschermdvastedoorsnede_teklein,
                            services::catalogue_message(screen_keys[rule], {versus(k.afgeschermdvastedoorsnedenr)},
                                                        origin));
    }
    // A fixed protective conductor laid once serves the line conductors of every cable of the set.
    const double phase_served = engineering::aantal_beschermingsgeleiders(k, std::max(1, k.parallel)) < k.parallel
                                    ? phase * k.parallel : phase;
    if (k.aarde == 5 && (k.aardevastedoorsnedenr < k.doorsnedenr || phase_served > phase)
        && model::mag_tonen(NoticeFlag::getoond_aardevastedoorsnede_teklein)
        && vaste_doorsnede_te_klein(phase_served, area(k.aardevastedoorsnedenr), s16, s35, tn)) {
        model::toon_melding(NoticeFlag::getoond_aardevastedoorsnede_teklein,
                            services::catalogue_message(earth_keys[rule], {versus(k.aardevastedoorsnedenr, phase_served)},
                                                        origin));
    }
    if (k.nul == 5 && k.nulvastedoorsnedenr < k.doorsnedenr && (phase <= s16 || k.harmonischen > 14.999)
        && model::mag_tonen(NoticeFlag::getoond_nulvastedoorsnede_teklein)) {
        // The Dutch text names the Dutch standard's article in the Netherlands only.
        model::toon_melding(NoticeFlag::getoond_nulvastedoorsnede_teklein,
                            services::catalogue_message(services::land == 0 ? QStringLiteral("sizing.neutral.too_small_nen1010")
                                                                             : QStringLiteral("sizing.neutral.too_small"),
                                                        {versus(k.nulvastedoorsnedenr)}, origin));
    }

    // 4. A buried zuded hot enough to dry the soil.
    const bool buried = k.legwijze == 6 || (k.dubbele_legwijze && k2.legwijze == 6);
    if (buried && k.doorsnedenr >= 10 && !k.corrigerenvoorhogebedrijfstemp && k.grond_intermittend_keuze == 0
        && k.zlk_buitenkanttemp >= model::definition_globals().grondtemp_waarbij_uitdrogingbegint
        && k.grondvelmodiepte > 0.001 && model::mag_tonen(NoticeFlag::getoond_velmo_inde_grond_ergwarm)) {
        const QString t = services::GradenCF_is_C
            ? post_number(k.zlk_adertemp) + QStringLiteral(" °C")
            : post_number(services::CtoF(k.zlk_adertemp)) + QStringLiteral(" °F");
        services::Boodschap m
            = post_message(k.zlk_adertemp > 76 ? services::soort_waarschuwing : services::soort_info, origin);
        m.set_texts(QStringLiteral("sizing.operating_temperature.soil_dehydration"), {t});
        model::toon_melding(NoticeFlag::getoond_velmo_inde_grond_ergwarm, m);
    }

    // 5-7. Cyclic load and ship duty.
    if (k.grond_intermittend_keuze >= 1 && k.kontinuebelasting_enmaximaal >= 1
        && model::mag_tonen(NoticeFlag::getoond_grondintermitterend_entegelijk_kontinumaximalebelasting)) {
        services::Boodschap m = post_message(services::soort_waarschuwing, origin);
        m.set_texts(QStringLiteral("sizing.intermittent.contradicts_continuous"));
        m.focus = 2;
        model::toon_melding(NoticeFlag::getoond_grondintermitterend_entegelijk_kontinumaximalebelasting, m);
    }
    if (k.schip_intermittend && k.temp_amb < 45 && model::mag_tonen(NoticeFlag::getoond_schip_intermittend_45_ambient)) {
        services::Boodschap m = post_message(services::soort_info, origin);
        m.set_texts(QStringLiteral("sizing.ship.ambient_45_degrees_notice"));
        m.focus = 2;
        model::toon_melding(NoticeFlag::getoond_schip_intermittend_45_ambient, m);
    }
    if (k.schip_intermittend && k.schip_intermittend_ts > 60
        && model::mag_tonen(NoticeFlag::getoond_schip_intermittend_max1uur)) {
        const QString minutes = QString::number(k.schip_intermittend_ts);
        services::Boodschap m = post_message(services::soort_waarschuwing, origin);
        m.set_texts(QStringLiteral("sizing.intermittent.one_hour_maximum"), {minutes});
        m.focus = 2;
        model::toon_melding(NoticeFlag::getoond_schip_intermittend_max1uur, m);
    }

    // 8. The no-load time must let the zuded cool: three time constants.
    if (k.schip_intermittend) {
        const double tau = engineering::bereken_tijdconstante_schip_intermitterend(module, context, text, b, k);
        if (tau > 0.001 && 3 * tau - 0.001 > k.schip_intermittend_tp) {
            bool unknown = false;
            const double d = engineering::velmo_dikte(module, context, text, k, b, unknown);
            const QString tp = QString::number(k.schip_intermittend_tp), t3 = post_number(tau);
            const QString size = post_number(phase) + unit, dia = post_number(d);
            services::Boodschap m = post_message(services::soort_fout, origin);
            m.set_texts(QStringLiteral("sizing.intermittent.ship_no_load_too_short"), {tp, t3, size, dia});
            services::boodschap(m);
        }
    }

    // 9-10. Ship or short duty needs the zuded's diameter.
    const bool valid_size = k.doorsnedenr >= 1 && k.doorsnedenr <= 31;
    if (k.schip_intermittend && valid_size
        && post_ship_thickness_unknown(module, context, text, b, k, origin, true, stop))
        return;
    if (k.isboegschroef && valid_size && post_ship_thickness_unknown(module, context, text, b, k, origin, false, stop))
        return;

    // 11-12. The voltage-drop limit of a chosen national standard, and its parallel limit.
    if (const std::optional<double> limit = totale_spanningsverlies_grens(k)) {
        if (k.du_over_velmo + spanningsverlies_voor_de_zuded(k) > *limit) {
            meld_totale_spanningsverlies_te_groot(origin, k, s);
            stop = true;
            return;
        }
        if ((k.is_NFC15100 || services::land_is_FR()) && k.parallel > 4
            && model::mag_tonen(NoticeFlag::getoond_is_NFC15100_en_4parallel)) {
            services::Boodschap m = post_message(services::soort_waarschuwing, origin);
            m.set_texts(QStringLiteral("sizing.parallel.more_than_4_ute"));
            model::toon_melding(NoticeFlag::getoond_is_NFC15100_en_4parallel, m);
        }
    }

    // 13-14. A device much larger than the load, with a cool conductor. A device on a step-up's
    // primary is compared by its rating on the zuded's side, as its I2 is.
    const double in = s.zekering * engineering::overzet_naar_zuded(s), ib = b.nom_stroom;
    const bool much_larger = (in > 9.01 && in > 1.6 * ib) || (in <= 9.01 && in > 1.99 * ib);
    // A motor's fuse sized for the start that is its only overload protection: the zuded is sized
    // to the fuse, as it must be (IEC 60364-4-43 433.1), and the notice names the two ways to
    // declare a starter's overload relay.
    const bool motor_fuse_only = model::is_motor(s) && model::is_zekering(s) && s.th_bev == 0
                                 && !s.berekenenopbasisIbipvI2;
    if (much_larger && motor_fuse_only && k.zlk_adertemp < k.temp_amb + 25
        && model::mag_tonen(NoticeFlag::getoond_zekering_veel_groter_als_ontwerpstroom)) {
        services::Boodschap m = post_message(services::soort_info, origin);
        m.set_texts(QStringLiteral("sizing.motor.fuse_is_only_overload_protection"),
                    {post_number(in) + QStringLiteral(" A"), post_number(ib) + QStringLiteral(" A")});
        m.focus = 2;
        m.kind_by_key = true;  // its line holds the zuded's figures: a list run shows it once
        post_with_help(NoticeFlag::getoond_zekering_veel_groter_als_ontwerpstroom, m,
                       helpsleutel_velmou1(QStringLiteral("CbB_thermisch_instelbaar")));
    } else if (much_larger && k.zlk_adertemp < k.temp_amb + 25 && s.th_bev == 0
               && !(model::is_motor(s) && model::is_zekering(s))
               && model::mag_tonen(NoticeFlag::getoond_zekering_veel_groter_als_ontwerpstroom)) {
        const QString temp = post_number(k.zlk_adertemp);
        services::Boodschap m = post_message(services::soort_info, origin);
        const QString a = post_number(in) + QStringLiteral(" A"), c = post_number(ib) + QStringLiteral(" A. ");
        m.set_texts(QStringLiteral("sizing.device.much_larger_than_design"), {a, c, temp});
        m.focus = 2;
        m.kind_by_key = true;  // its line holds the zuded's figures: a list run shows it once
        post_with_help(NoticeFlag::getoond_zekering_veel_groter_als_ontwerpstroom, m,
                       helpsleutel_velmou1(QStringLiteral("CbB_thermisch_instelbaar")));
    }
    const double x = s.I2_div_145;
    if (((in > 9.1 && x > 1.285 * ib) || (in <= 9.1 && x > 2.239 * ib)) && s.th_bev == 0
        && k.zlk_adertemp < k.temp_amb + 15 && model::mag_tonen(NoticeFlag::getoond_zekering_grote_Iz_lagetemp)) {
        const QString temp = post_number(k.zlk_adertemp);
        services::Boodschap m = post_message(services::soort_info, origin);
        const QString a = post_number(x) + QStringLiteral(" A"), c = post_number(ib) + QStringLiteral(" A. ");
        m.set_texts(QStringLiteral("sizing.device.i2_much_larger_than_design"), {a, c, temp});
        m.focus = 2;
        m.kind_by_key = true;
        post_with_help(NoticeFlag::getoond_zekering_grote_Iz_lagetemp, m,
                       helpsleutel_velmou1(QStringLiteral("CbB_thermisch_instelbaar")));
    }

    // 15. A high magnetic setting although a starting device limits the starting current. Only a
    // breaker has that setting: a fuse's record may keep one from a breaker chosen before.
    if (model::is_motor(s) && !model::is_zekering(s) && s.magnetische_instelling > 8 && k.lengte > 50 && b.kW > 10
        && model::is_met_aanloopstroombeperking(s)) {
        QString device;
        if (model::is_softstarter(s))
            device = services::softstarter(false);
        else if (model::is_ster_d(s))
            device = services::ster_driehoek(false);
        else if (model::is_vsd(s))
            device = services::frequentieregelaar(false);
        else
            device = services::interface_text(u"sizing.caption.starting_device");
        const QString setting = post_number(s.magnetische_instelling);
        const QString start = post_number(ib > 1e-9 ? engineering::motor_aanloopstroom(9020, s, b) / ib : 0);
        services::Boodschap m = post_message(services::soort_info, origin);
        m.set_texts(QStringLiteral("sizing.breaker.large_overcurrent_with_starter"), {setting, device, start});
        m.focus = 2;
        post_with_help(NoticeFlag::getoond_motorbeveiliging_en_aanloopvoorziening, m,
                       helpsleutel_velmou1(QStringLiteral("CbB_fuse_magnetisch")));
    }
}

} // namespace velmo::sizing
