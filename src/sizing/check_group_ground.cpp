#include "sizing/check_group_ground.h"

#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/check_pass_context.h"

#include <QLocale>
#include <cmath>

namespace velmo::sizing {

namespace {

constexpr int legwijze_in_de_grond = 6;

// The depth in whole centimetres, halves to even.
double ground_depth_cm(double depth_m) { return std::nearbyint(depth_m * 100); }

// A notice shown while its flag allows, with OK and "niet meer tonen".
void ground_notice(model::NoticeFlag flag, int kind, const CheckPassContext &c, const CheckText &line1,
                   const CheckText &line2, int focus)
{
    model::toon_melding(flag, check_bericht(kind, c.subject(), line1, line2,
                                            u"sizing.captions.OK_niet_meer_tonen", focus));
}

} // namespace

bool check_ground_laying(CheckPassContext &c)
{
    model::lijst2 &k = c.K;
    if (k.legwijze != legwijze_in_de_grond)
        return true;

    if (k.grondwaterwizard.printen && ground_depth_cm(k.grondvelmodiepte) != k.grondwaterwizard.diepte_velmos) {
        const QString depth = services::punt_naar_komma(QString::number(k.grondvelmodiepte, 'g',
                                                                        QLocale::FloatingPointShortest));
        const QString wizard = services::punt_naar_komma(QString::number(k.grondwaterwizard.diepte_velmos, 'g',
                                                                         QLocale::FloatingPointShortest));
        services::toon_bericht(QStringLiteral("sizing.ground.depth_differs_from_form"), {depth, wizard}, c.subject());
    }

    if (k.meerderebuizenindegrond && !k.grondvelmo_is_in_buis)
        ground_notice(model::NoticeFlag::getoond_meerderebuizenindegrond, services::soort_info, c,
                      check_text(QStringLiteral("sizing.ground.tubes_nearby_not_in_tube")),
                      {}, 1);

    if (k.grondweerstand_d < 0.001 || k.grondweerstand_d > 30) {
        services::toon_bericht(QStringLiteral("sizing.ground.thermal_resistance_out_of_range"), {}, c.subject());
        k.grondweerstand_d = 2.5;
    }

    if (k.grondvelmodiepte < -0.001 || k.grondvelmodiepte > 30) {
        services::toon_bericht(QStringLiteral("sizing.ground.depth_out_of_range"), {}, c.subject());
        k.grondvelmodiepte = 0.6;
    }

    if (k.naast_elkaar > 1)
        ground_notice(model::NoticeFlag::getoond_indegrond_naastelkaar_tweeinstelmogelijkheden, services::soort_tip, c,
                      check_text(QStringLiteral("sizing.ground.two_spacing_settings")),
                      {}, 2);

    const double depth = k.grondvelmodiepte;
    if (depth < 0.27 && !(depth > -0.001 && depth < 0.001) && k.grondweerstand_d <= 3.001) {
        const QString cm = QString::number(static_cast<long long>(ground_depth_cm(depth)));
        ground_notice(model::NoticeFlag::getoond_velmo_kleinegrondvelmodiepte_ivm_uitdroging, services::soort_info, c,
                      check_text(QStringLiteral("sizing.ground.depth_small_dries_out"), {cm}),
                      check_text(QStringLiteral("sizing.ground.choose_poorer_conduction")),
                      2);
    }

    if (k.aantalbanen_ernaastonder_welgeenluchtstroom != 0) {
        services::toon_bericht(QStringLiteral("sizing.ground.airflow_turned_off"), {}, c.subject());
        k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
    }

    const auto &types = model::velmotypen();
    if (types.contains(k.velmotype_volgnr) && types[k.velmotype_volgnr].velmomaxbedrijfstemp < k.temp_core_maxbedrijfstemp)
        ground_notice(model::NoticeFlag::getoond_hogerebedrijfstemp_ingesteld_versus_indegrond, services::soort_tip, c,
                      check_text(QStringLiteral("sizing.ground.higher_operating_temperature")),
                      check_text(QStringLiteral("sizing.ground.high_temperature_dries_out")),
                      2);

    if (k.korterelevensduur > 0)
        ground_notice(model::NoticeFlag::getoond_korterelevensduur_ingesteld_versus_indegrond,
                      services::soort_waarschuwing, c,
                      check_text(QStringLiteral("sizing.ground.shorter_service_life")),
                      check_text(QStringLiteral("sizing.ground.temperature_may_dry_out")),
                      2);

    if (k.korterelevensduur > 0 && k.corrigerenvoorhogebedrijfstemp)
        ground_notice(model::NoticeFlag::getoond_korterelevensduur_ingesteld_tegelijkmet_tewarmegrond,
                      services::soort_waarschuwing, c,
                      check_text(QStringLiteral("sizing.ground.shorter_life_with_low_temperature")),
                      check_text(QStringLiteral("sizing.ground.together_too_hot")),
                      2);
    return true;
}

} // namespace velmo::sizing
