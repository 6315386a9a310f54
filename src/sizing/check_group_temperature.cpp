#include "sizing/check_group_temperature.h"

#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "sizing/check_pass_context.h"
#include "sizing/questions_temperature.h"

namespace velmo::sizing {

namespace {

constexpr int manteluitvoering_hogere_belastbaarheid = 2;
constexpr int mantelkleur_zwart = 4;

void temperature_notice(model::NoticeFlag flag, int kind, const CheckPassContext &c, const CheckText &line1,
                        const CheckText &line2)
{
    model::toon_melding(flag, check_bericht(kind, c.subject(), line1, line2,
                                            u"sizing.captions.OK_niet_meer_tonen", 2));
}

} // namespace

bool check_operating_temperature_and_sheath(CheckPassContext &c)
{
    const model::lijst2 &k = c.K;
    controleren_hogere_bedrijfstemperauur_mogelijk(c.module, c.context, c.origin, k);

    const model::NoticeFlag shorter = model::NoticeFlag::getoond_waarschuwinghogetemp_bij_keuzekorterelevensduur;
    if (model::mag_tonen(shorter) && k.korterelevensduur > 0)
        check_notice_with_help(
            shorter, services::soort_info, c.subject(),
            check_text(QStringLiteral("sizing.life_span.shorter_temperature_high")),
            check_text(QStringLiteral("sizing.operating_temperature.shown_in_hint")),
            QStringLiteral("CB_korterelevensduur"), 2);

    const auto &types = model::velmotypen();
    const bool raised = types.contains(k.velmotype_volgnr)
                        && types[k.velmotype_volgnr].velmomaxbedrijfstemp < k.temp_core_maxbedrijfstemp;
    if (raised)
        temperature_notice(model::NoticeFlag::getoond_hogerbedrijfstemp_versus_levensduur, services::soort_info, c,
                           check_text(QStringLiteral("sizing.operating_temperature.higher_shortens_life")),
                           check_text(QStringLiteral("sizing.notice.in_case_overlooked")));
    if (raised && k.kontinuebelasting_enmaximaal > 0)
        temperature_notice(model::NoticeFlag::getoond_kontinue_maximalebelasting_tegelijkmet_hogebedrijfstemp,
                           services::soort_waarschuwing, c,
                           check_text(QStringLiteral("sizing.operating_temperature.higher_with_continuous_load")),
                           check_text(u"sizing.notice.not_practical_setting"));

    const model::NoticeFlag sheath = model::NoticeFlag::getoond_mantel_lagethermischeweerstand_niet_in_norm_u11;
    if (k.manteleigenschappen.manteluitvoering == manteluitvoering_hogere_belastbaarheid && model::mag_tonen(sheath)
        && model::mag_tonen(model::NoticeFlag::getoond_mantel_lagethermischeweerstand_niet_in_norm_u1))
        check_notice_with_help(
            sheath, services::soort_info, c.subject(),
            check_text(QStringLiteral("sizing.sheath.higher_capacity")),
            {}, QStringLiteral("CbB_manteluitvoering"), 2);

    if (k.eris_zon == 1 && k.manteleigenschappen.mantelkleur == mantelkleur_zwart)
        temperature_notice(model::NoticeFlag::getoond_eris_zon_en_mantelligtinde_zon, services::soort_info, c,
                           check_text(QStringLiteral("sizing.sun.black_and_irradiation_double")),
                           {});
    return true;
}

} // namespace velmo::sizing
