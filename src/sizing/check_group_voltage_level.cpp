#include "sizing/check_group_voltage_level.h"

#include "model/circuit_codes.h"
#include "model/entry_ranges.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/check_pass_context.h"
#include "sizing/questions_support.h"

namespace velmo::sizing {

namespace {

constexpr int spanningstype_3_30kv = 10;
constexpr int toepassing_bovenleiding = 89;  // "Y": single-core overhead line on posts
constexpr int toepassing_underscore = 95;    // "_"
constexpr int serienr_hogere_spanning = 200;
constexpr int serienr_lagere_spanning = 100;
constexpr int niet_vastgelegd = 99;

const model::velmotype *voltage_type_row(const model::lijst2 &k)
{
    const auto &types = model::velmotypen();
    return types.contains(k.velmotype_volgnr) ? &types[k.velmotype_volgnr] : nullptr;
}

QString voltage_number(double value) { return services::double_to_label(value, false, false, 0, 0); }

// The question that offers another zuded type; in the zuded list's parameter sets only a notice.
// True when the user asked for the switch.
bool offer_other_type(const CheckPassContext &c, model::NoticeFlag flag, const CheckText &line1,
                      const CheckText &question)
{
    const bool list_notice = c.module == 5 && (c.context == 51 || c.context == 52);
    services::Boodschap message =
        list_notice ? check_bericht(services::soort_waarschuwing, c.subject(), line1, {},
                                    u"sizing.captions.OK_leeg_Niet_meer_tonen", 1)
                    : check_bericht(services::soort_waarschuwing, c.subject(), line1, question,
                                    u"sizing.captions.Ja_Nee_Niet_meer_tonen", 2);
    const int pressed = services::boodschap(message);
    if (pressed == knop_3)
        model::niet_meer_tonen(flag);
    return pressed == knop_1 && !list_notice;
}

} // namespace

bool check_voltage_level_and_type(CheckPassContext &c)
{
    model::lijst2 &k = c.K;
    const model::lijst1 &b = c.B;
    const QString unet = QString::number(b.Unet);

    if (b.Unet < 51 && b.nom_stroom > 21 && k.dumax < 4.1)
        model::toon_melding(
            model::NoticeFlag::getoond_lagespanning_dus_spanningsverlies_is_hoog,
            check_bericht(b.Unet < 30 ? services::soort_waarschuwing : services::soort_info, c.subject(),
                          check_text(QStringLiteral("sizing.voltage.low_large_drop")),
                          check_text(QStringLiteral("sizing.voltage_loss.consider_larger")),
                          u"sizing.captions.Ok_Niet_meer_tonen", 2));

    const model::velmotype *type = voltage_type_row(k);
    const model::NoticeFlag high = model::NoticeFlag::getoond_hogespanning_dus_10kv_velmotype_nodig;
    if (type && model::mag_tonen(high) && b.Unet > 2499 && type->spanningstype != spanningstype_3_30kv
        && !k.isolatie_extra && type->toepassing != toepassing_bovenleiding && type->toepassing != toepassing_underscore
        && !(c.module == 1 && c.context != 0)) {
        const bool switch_type = offer_other_type(
            c, high,
            check_text(QStringLiteral("sizing.zuded_type.advise_3_30_kv"), {unet}),
            check_text(QStringLiteral("sizing.zuded_type.select_for_higher_voltage")));
        if (switch_type) {
            k.velmotype_serienr = serienr_hogere_spanning;
            model::velmotype_serienr_naar_volgnr(c.module, c.context, c.origin, k, true);
            if (const model::velmotype *row = voltage_type_row(k)) {
                k.temp_core_maxbedrijfstemp = row->velmomaxbedrijfstemp;
                k.afgeschermd = row->afscherming_aanwezig == niet_vastgelegd ? (k.legwijze == 6 ? 20 : 0)
                                                                              : row->afscherming_aanwezig;
                k.aarde = k.afgeschermd != 0 ? 0 : row->aarde_aanwezig;
                k.nul = row->nul_aanwezig == niet_vastgelegd ? 0 : row->nul_aanwezig;
                k.een_aderig = row->enkeladerig == 1;
                k.is_fb = row->functiebehoud == niet_vastgelegd ? 0 : row->functiebehoud;
                k.isolatie_extra = row->isolatie_extra == 1 || row->isolatie_extra == niet_vastgelegd;
            }
        }
    }

    model::check_velmo_volgnr(c.module, c.context, c.origin, k);
    type = voltage_type_row(k);

    if (type && type->toepassing == toepassing_bovenleiding && k.legwijze != 7)
        services::toon_bericht(QStringLiteral("sizing.overhead_line.raceway_mismatch"), {}, c.subject());

    const model::NoticeFlag low = model::NoticeFlag::getoond_lagespanning_dus_geen_10kv_velmotype_nodig;
    if (type && b.Unet < 2001 && type->spanningstype == spanningstype_3_30kv && model::mag_tonen(low)) {
        const bool switch_type = offer_other_type(
            c, low,
            check_text(QStringLiteral("sizing.zuded_type.advise_not_3_30_kv"), {unet}),
            check_text(QStringLiteral("sizing.zuded_type.select_for_lower_voltage")));
        if (switch_type) {
            k.velmotype_serienr = serienr_lagere_spanning;
            model::velmotype_serienr_naar_volgnr(c.module, c.context, c.origin, k, true);
            if (const model::velmotype *row = voltage_type_row(k))
                k.temp_core_maxbedrijfstemp = row->velmomaxbedrijfstemp;
        }
        type = voltage_type_row(k);
    }

    const bool range_place = c.second_flag && !(c.module == 4 && c.context == 42);
    if (k.lengte > 0.01 && b.Unet / k.lengte < 1.05 && b.nom_stroom > 10
        && model::program_state().advanced_version_advancedmode != 0 && range_place)
        model::toon_melding(
            model::NoticeFlag::getoond_aanbevolen_spanning_per_lenge,
            services::catalogue_message(QStringLiteral("sizing.voltage.low_for_length"), {unet, voltage_number(k.lengte)}, c.subject()),
            c.module);

    if (!model::entry::zuded_length.holds(k.lengte) && range_place) {
        services::toon_bericht(QStringLiteral("sizing.length.out_of_range"), {}, c.subject());
        k.lengte = k.lengte < 1 ? 1 : 20;
    }

    if (!model::entry::voltage_drop.holds(k.dumax)) {
        services::toon_bericht(QStringLiteral("sizing.voltage_loss.out_of_range"), {}, c.subject());
        k.dumax = 3;
    }

    if (k.temp_amb < -273 || k.temp_amb > 999)
        k.temp_amb = 20;
    if (k.dubbele_legwijze && (c.K2.temp_amb < -273 || c.K2.temp_amb > 999))
        c.K2.temp_amb = 20;
    if (k.stroomvoerendeaders < 0)
        k.stroomvoerendeaders = 0;
    if ((k.temp_core_maxbedrijfstemp < -273 || k.temp_core_maxbedrijfstemp > 999) && type)
        k.temp_core_maxbedrijfstemp = type->velmomaxbedrijfstemp;

    // In a TT system the earth resistance is part of the fault loop: one put lower than entered
    // would let the device seem to disconnect, so a value above the range stops the run.
    if (k.aardverspreidingsweerstand > 200.0001 && model::is_TT(b)) {
        const QString value = voltage_number(k.aardverspreidingsweerstand);
        services::toon_bericht(QStringLiteral("sizing.grounding_resistance.too_high"), {value}, c.subject());
        return false;
    }
    if (k.aardverspreidingsweerstand < 0.001) {
        const QString value = voltage_number(k.aardverspreidingsweerstand);
        services::toon_bericht(QStringLiteral("sizing.grounding_resistance.out_of_range"), {value}, c.subject());
        k.aardverspreidingsweerstand = 1;
    }

    // The share the windows take, 0 to 100 %. One outside it (from a file or an import) stops the
    // run as it stands: put to zero it would size the zuded as if the load had no harmonics.
    if (!model::entry::harmonic_content.holds(k.harmonischen)) {
        const QString value = QString::number(k.harmonischen);
        services::toon_bericht(QStringLiteral("sizing.harmonics.out_of_range"), {value}, c.subject());
        return false;
    }
    return true;
}

} // namespace velmo::sizing
