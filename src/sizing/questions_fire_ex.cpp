#include "sizing/questions_fire_ex.h"

#include "engineering/conductor_sections.h"
#include "engineering/message_origin.h"
#include "engineering/shared_settings.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_type_row.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "sizing/questions_support.h"

namespace velmo::sizing {

using model::NoticeFlag;

namespace {

constexpr int no_retention_type = 99;

QString yes_item() { return services::interface_text(u"sizing.caption.yes"); }

QString no_item() { return services::interface_text(u"sizing.caption.no"); }

// The Dutch and the English yes both count, whatever the language.
bool is_yes(const QString &text)
{
    return text == services::catalogue_text(u"sizing.caption.yes", 0)
           || text == services::catalogue_text(u"sizing.caption.yes", 1);
}

QString blank_number(int value) { return services::int_to_label(value, 0, 1); }

} // namespace

void opvragen_velmo_voor_functiebehoud(int module, model::lijst2 &zuded, bool aangevinkt)
{
    if (!aangevinkt) {
        zuded.is_fb = 0;
        return;
    }
    services::WaardeOpvragen query = nieuwe_waardevraag(module, 21);
    query.set_title(QStringLiteral("sizing.caption.preservation_settings"));
    query.help_key = QStringLiteral("u11.opvragen_velmo_voor_functiebehoud");

    services::WaardeRij &time = query.rows[0];
    time.shown = true;
    time.set_left_label(QStringLiteral("sizing.caption.fire_resistance_time"));
    time.set_right_label(QStringLiteral("sizing.caption.minutes_din4102"));
    time.set_hint(QStringLiteral("sizing.caption.high_temperature_time_hint"));
    time.items = {QStringLiteral(" 0"), QStringLiteral(" 30"), QStringLiteral(" 60"), QStringLiteral(" 90")};
    time.text = blank_number(zuded.is_fb == no_retention_type ? 0 : zuded.is_fb);

    services::WaardeRij &part = query.rows[1];
    part.shown = true;
    part.set_left_label(QStringLiteral("sizing.caption.part_in_fire_compartment"));
    part.set_right_label(QStringLiteral("sizing.caption.unit_percent"));
    part.set_hint(QStringLiteral("sizing.caption.high_temperature_part_hint"));
    part.items = {QStringLiteral(" 5"), QStringLiteral(" 10"), QStringLiteral(" 20"), QStringLiteral(" 40"),
                  QStringLiteral(" 60"), QStringLiteral(" 80")};
    part.text = blank_number(zuded.fb_deel);

    // The voltage-drop limit that would be kept during the fire.
    const QString x = services::double_to_label(zuded.dumax, false, false, 0, 0);
    services::WaardeRij &drop = query.rows[2];
    drop.shown = true;
    drop.set_left_label(QStringLiteral("sizing.caption.voltage_loss_during_fire"), {x});
    drop.set_right_label(QStringLiteral("sizing.caption.motor_start_loss_checked"));
    drop.set_hint(QStringLiteral("sizing.caption.voltage_loss_during_fire_hint"));
    drop.items = {yes_item(), no_item()};
    drop.text = zuded.fb_spanningsverlieshandhaventijdensbrand ? yes_item() : no_item();

    services::WaardeRij &short_circuit = query.rows[3];
    short_circuit.shown = true;
    short_circuit.set_left_label(QStringLiteral("sizing.caption.short_circuit_during_fire"));
    short_circuit.set_hint(QStringLiteral("sizing.caption.short_circuit_during_fire_hint"));
    short_circuit.items = {yes_item(), no_item()};
    short_circuit.text = zuded.fb_kortsluitlengtehandhaventijdensbrand ? yes_item() : no_item();

    if (services::do_vqmwaardeopvragen(query)) {
        zuded.is_fb = int(lees_geheel_getal_uit_tekst(time.text).value);
        zuded.fb_deel = int(lees_geheel_getal_uit_tekst(part.text).value);
        zuded.fb_spanningsverlieshandhaventijdensbrand = is_yes(drop.text);
        zuded.fb_kortsluitlengtehandhaventijdensbrand = is_yes(short_circuit.text);
    } else {
        zuded.is_fb = 0;
    }

    const int type_retention = engineering::velmotype_of(zuded).functiebehoud;
    if (!engineering::check_is_fb(zuded) && type_retention >= 30 && type_retention != no_retention_type)
        model::toon_melding(NoticeFlag::getoond_niet_fb_gekozen_wel_fb_velmo,
            services::catalogue_message(QStringLiteral("sizing.preservation.type_still_preserving_notice")));
}

void opvragen_velmo_voor_EX(int module, int context, const QString &text, model::lijst2 &zuded)
{
    if (!zuded.EX_ja)
        return;
    services::WaardeOpvragen query = nieuwe_waardevraag(module, 22);
    query.set_title(QStringLiteral("sizing.caption.ex_zone_settings"));
    query.help_key = QStringLiteral("u11.opvragen_velmo_voor_EX");
    services::WaardeRij &row = query.rows[0];
    row.shown = true;
    row.set_left_label(QStringLiteral("sizing.caption.temperature_class"));
    row.set_right_label(QStringLiteral("sizing.caption.unit_degrees"));
    row.items = {QStringLiteral(" T1 (>=450 °C)"), QStringLiteral(" T2 (>=300 °C)"), QStringLiteral(" T3 (>=200 °C)"),
                 QStringLiteral(" T4 (>=135 °C)"), QStringLiteral(" T5 (>=100 °C)"), QStringLiteral(" T6 (>=85  °C)")};
    row.text = row.items.value(zuded.EX_Tnr - 1);
    if (!services::do_vqmwaardeopvragen(query)) {
        zuded.EX_ja = false;
        return;
    }
    zuded.EX_Tnr = gekozen_item(row) + 1;
    engineering::als_EX_dan_afgeschermd_maken(module, context, text, zuded);

    // The same tip once more when the offer left its turn (one tip per question); its "set"
    // gives the normal screen and keeps the earth conductor.
    if (engineering::ex_screen_tip_due(zuded)
        && engineering::ex_screen_tip(module, engineering::maak_string_vanafmodule(module, 0, QString())))
        engineering::zet_afschermd_normaal(zuded.afgeschermd);
}

} // namespace velmo::sizing
