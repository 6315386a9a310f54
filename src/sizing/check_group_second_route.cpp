#include "sizing/check_group_second_route.h"

#include "engineering/zuded_predicates.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/check_pass_context.h"
#include "sizing/questions_support.h"
#include "sizing/temperature_checks.h"

namespace velmo::sizing {

namespace {

QString route_length(double metres) { return services::double_to_label(metres, false, false, 0, 0); }

} // namespace

bool check_second_route(CheckPassContext &c)
{
    model::lijst2 &k = c.K;
    const bool fire_retention = engineering::check_is_fb(k);
    if (k.supergeleidend.is_supergeleidend && (k.dubbele_legwijze || fire_retention))
        model::toon_melding(
            model::NoticeFlag::getoond_supergeleidend_en_fb_or_dubbellelegwijze,
            services::catalogue_message(QStringLiteral("sizing.superconducting.not_with_double_laying"), {}, c.subject()));

    if (functiebehoud_gelijk_met_dubbeleroute_gekozen(1, 0, QString(), fire_retention, k.dubbele_legwijze, true))
        k.dubbele_legwijze = false;

    if (k.dubbele_legwijze) {
        const QString first = route_length(k.lengte);
        const QString second = route_length(c.K2.lengte);
        const QString total = route_length(k.lengte + c.K2.lengte);
        model::toon_melding(
            model::NoticeFlag::getoond_dubbele_legwijze_aanwezig,
            services::catalogue_message(QStringLiteral("sizing.second_route.length_in_voltage_loss"), {first, second, total}, c.subject()));
    }
    return true;
}

bool check_fire_retention(CheckPassContext &c)
{
    const model::lijst2 &k = c.K;
    const bool fire_retention = engineering::check_is_fb(k);
    const auto &types = model::velmotypen();
    const bool retaining_type = types.contains(k.velmotype_volgnr) && types[k.velmotype_volgnr].functiebehoud == 1;

    const model::NoticeFlag remark = model::NoticeFlag::getoond_niet_fb_gekozen_wel_fb_velmo;
    if (!fire_retention && retaining_type && afwisselend_aan_de_beurt(remark)) {
        const int pressed = services::boodschap(
            services::catalogue_message(QStringLiteral("sizing.preservation.type_still_preserving")));
        if (pressed == knop_2)
            model::niet_meer_tonen(remark);
    }

    const model::NoticeFlag cpr = model::NoticeFlag::getoond_FB_tegelijk_met_CPR;
    if (k.brandklassen.brandklasse_volgnr < 12 && fire_retention && model::getoond(cpr) == 0) {
        services::boodschap(services::catalogue_message(QStringLiteral("sizing.preservation.not_in_cpr")));
        model::zet_getoond(cpr, 1);
    }
    return true;
}

} // namespace velmo::sizing
