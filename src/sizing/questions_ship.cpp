#include "sizing/questions_ship.h"

#include "engineering/message_origin.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/questions_support.h"
#include "sizing/questions_temperature.h"

namespace velmo::sizing {

using model::NoticeFlag;

namespace {

constexpr int ship_ambient = 45;
constexpr int longest_service_minutes = 60;

} // namespace

void opvragen_factor_isboegschroef(int module, int context, const QString &text, const model::lijst1 &,
                                   model::lijst2 &zuded)
{
    if (model::mag_tonen(NoticeFlag::getoond_zekerweten_boegschroeftype)) {
        const services::Boodschap notice =
            services::catalogue_message(QStringLiteral("sizing.ship.short_operation_only"), {}, engineering::maak_string_vanafmodule(module, context, text));
        const int pressed = boodschap_met_helplus(notice, knop_3, helpsleutel_velmou1(QStringLiteral("CB_isboegschroef")));
        if (pressed == knop_2) {
            zuded.isboegschroef = false;
            return;
        }
        model::niet_meer_tonen(NoticeFlag::getoond_zekerweten_boegschroeftype);
    }

    const int pressed = services::toon_bericht(QStringLiteral("sizing.ship.short_operating_times"));
    zuded.isboegschroef_tijd = pressed == knop_1 ? 5.0 : pressed == knop_2 ? 30.0 : 60.0;

    controleren_hogere_bedrijfstemperauur_mogelijk(module, context, text, zuded);
}

bool opvragen_factor_schip_intermittend(int module, int context, const QString &text, const model::lijst1 &,
                                        model::lijst2 &zuded)
{
    zuded.schip_intermittend = false;

    services::WaardeOpvragen query = nieuwe_waardevraag(module, 23);
    query.set_title(QStringLiteral("sizing.caption.request_service_time"));
    query.help_key = QStringLiteral("schip_intermittend");
    services::WaardeRij &waiting = query.rows[1];
    waiting.shown = true;
    waiting.set_left_label(QStringLiteral("sizing.caption.waiting_time"));
    waiting.set_right_label(QStringLiteral("sizing.caption.minutes"));
    waiting.text = services::int_to_label(zuded.schip_intermittend_tp, 0, 1);
    services::WaardeRij &service = query.rows[2];
    service.shown = true;
    service.set_left_label(QStringLiteral("sizing.caption.service_time"));
    service.set_right_label(QStringLiteral("sizing.caption.minutes"));
    service.text = services::int_to_label(zuded.schip_intermittend_ts, 0, 1);

    if (services::do_vqmwaardeopvragen(query)) {
        const ReadNumber tp = lees_geheel_getal_uit_tekst(waiting.text);
        zuded.schip_intermittend_tp = int(tp.value);
        if (tp.ok) {
            const ReadNumber ts = lees_geheel_getal_uit_tekst(service.text);
            if (ts.ok) {
                zuded.schip_intermittend_ts = int(ts.value);
                zuded.schip_intermittend = true;
                if (zuded.schip_intermittend_ts > longest_service_minutes) {
                    const QString minutes = QString::number(zuded.schip_intermittend_ts);
                    services::boodschap(
                        services::catalogue_message(QStringLiteral("sizing.ship.load_time_one_hour"), {minutes}));
                }
            }
        }
    }

    if (zuded.schip_intermittend && zuded.temp_amb < ship_ambient
        && model::mag_tonen(NoticeFlag::getoond_schip_intermittend_45_ambient)) {
        services::Boodschap question =
            services::catalogue_message(QStringLiteral("sizing.ship.ambient_45_degrees"), {}, engineering::maak_string_vanafmodule(module, context, text));
        if (model::toon_melding(NoticeFlag::getoond_schip_intermittend_45_ambient, question) == knop_3)
            zuded.temp_amb = ship_ambient;
    }
    return zuded.schip_intermittend;
}

} // namespace velmo::sizing
