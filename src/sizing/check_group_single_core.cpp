#include "sizing/check_group_single_core.h"

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/check_pass_context.h"

namespace velmo::sizing {

namespace {

// The zuded type row of K, or nullptr for an index outside the table.
const model::velmotype *single_core_type_row(const model::lijst2 &k)
{
    const auto &types = model::velmotypen();
    return types.contains(k.velmotype_volgnr) ? &types[k.velmotype_volgnr] : nullptr;
}

CheckText single_core_mismatch() { return check_text(QStringLiteral("sizing.single_core.does_not_match_type")); }

void single_core_tip(model::NoticeFlag flag, const CheckPassContext &c, const CheckText &text)
{
    model::toon_melding(flag, check_bericht(services::soort_tip, c.subject(), text, {},
                                            u"sizing.captions.OK_niet_meer_tonen", 2));
}

// The voltage as the insulation notices name it.
QString insulation_voltage(const model::lijst1 &b)
{
    return services::int_to_label(b.Unet, 0, 0) + (b.acdc_is_ac ? QStringLiteral(" VAC") : QStringLiteral(" VDC"));
}

} // namespace

bool check_single_core(CheckPassContext &c)
{
    model::lijst2 &k = c.K;
    if (k.een_aderig && k.naast_elkaar == 1 && k.legwijze == 7)
        single_core_tip(model::NoticeFlag::getoond_enkeladerig_ook_afstandnaastelkaar_vanbelang, c,
                        check_text(QStringLiteral("sizing.single_core.spacing_applies_anyway")));
    if (k.een_aderig && k.legwijze == 4)
        single_core_tip(model::NoticeFlag::getoond_enkeladerig_enB2_dankan_B1, c,
                        check_text(QStringLiteral("sizing.single_core.b1_instead_of_b2")));

    const model::velmotype *type = single_core_type_row(k);
    if (type && type->enkeladerig == 0 && k.een_aderig) {
        check_melding(services::soort_waarschuwing, c, single_core_mismatch(),
                      check_text(QStringLiteral("sizing.single_core.setting_reset")));
        k.een_aderig = false;
    } else if (type && type->enkeladerig == 1 && !k.een_aderig) {
        check_melding(services::soort_waarschuwing, c, single_core_mismatch(),
                      check_text(QStringLiteral("sizing.single_core.setting_set")));
        k.een_aderig = true;
    }
    return true;
}

bool check_high_voltage_insulation(CheckPassContext &c)
{
    const model::lijst2 &k = c.K;
    const model::lijst1 &b = c.B;
    const QString voltage = insulation_voltage(b);

    const model::NoticeFlag cross_bonding = model::NoticeFlag::getoond_hogespanning_engeen_crossbonding;
    if (model::mag_tonen(cross_bonding) && b.Unet > 2999 && k.afgeschermd > 0 && k.MS_afgeschermd_nietcrossbonding)
        check_notice_with_help(
            cross_bonding, services::soort_waarschuwing, c.subject(),
            check_text(QStringLiteral("sizing.cross_bonding.not_chosen_at_high_voltage"), {voltage}),
            check_text(QStringLiteral("sizing.cross_bonding.large_sections_thicker")),
            QStringLiteral("CB_MS_afgeschermd_nietcrossbonding"), 2);

    const model::velmotype *type = single_core_type_row(k);
    const int application = type ? type->toepassing : 0;
    const bool insulated_kind = application != 78 && application != 89 && application != 90 && application != 95;
    const model::NoticeFlag high = model::NoticeFlag::getoond_hogespanning_engeen_extraisolatie;
    if (model::mag_tonen(high) && b.Unet > 2499 && !k.isolatie_extra && insulated_kind)
        check_notice_with_help(
            high, services::soort_waarschuwing, c.subject(),
            check_text(QStringLiteral("sizing.insulation.extra_not_chosen_at_high_voltage"), {voltage}),
            {}, QStringLiteral("CB_isolatie_extra"), 1);

    const model::NoticeFlag low = model::NoticeFlag::getoond_lagespanning_enwel_extraisolatie;
    if (model::mag_tonen(low) && b.Unet < 2499 && k.isolatie_extra)
        check_notice_with_help(
            low, services::soort_waarschuwing, c.subject(),
            check_text(QStringLiteral("sizing.insulation.extra_at_low_voltage"), {voltage}),
            {}, QStringLiteral("CB_isolatie_extra"), 1);
    return true;
}

} // namespace velmo::sizing
