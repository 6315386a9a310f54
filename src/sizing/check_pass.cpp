#include "sizing/check_pass.h"

#include "sizing/route_text.h"

#include "engineering/message_origin.h"
#include "model/notice_flags.h"
#include "platform/user_interaction.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "sizing/check_group_conductor.h"
#include "sizing/check_group_construction.h"
#include "sizing/check_group_device_ranges.h"
#include "sizing/check_group_device_thermal.h"
#include "sizing/check_group_device_type.h"
#include "sizing/check_group_end_group.h"
#include "sizing/check_group_ground.h"
#include "sizing/check_group_language.h"
#include "sizing/check_group_laying.h"
#include "sizing/check_group_ranges.h"
#include "sizing/check_group_screen.h"
#include "sizing/check_group_second_route.h"
#include "sizing/check_group_single_core.h"
#include "sizing/check_group_supply.h"
#include "sizing/check_group_temperature.h"
#include "sizing/check_group_voltage_level.h"
#include "sizing/check_pass_context.h"
#include "sizing/questions_support.h"

namespace velmo::sizing {

CheckText check_text(QStringView key, const QStringList &arguments)
{
    const auto text = [&](int language) { return services::catalogue_text(key, language, arguments); };
    return {text(0), text(1), text(2), text(3), text(4), text(5)};
}

QString CheckPassContext::subject() const { return engineering::maak_string_vanafmodule(module, context, origin); }

services::Boodschap check_bericht(int kind, const QString &subject, const CheckText &line1, const CheckText &line2,
                                  QStringView captions, int focus)
{
    services::Boodschap message;
    message.kind = kind;
    message.context = subject;
    message.set_lines(0, line1.nl, line2.nl)
        .set_lines(1, line1.en, line2.en)
        .set_lines(2, line1.de, line2.de)
        .set_lines(3, line1.fr, line2.fr)
        .set_lines(4, line1.es, line2.es)
        .set_lines(5, line1.it, line2.it);
    if (!captions.isEmpty())
        message.set_texts(captions);
    message.focus = focus;
    return message;
}

int check_melding(int kind, const CheckPassContext &c, const CheckText &line1, const CheckText &line2)
{
    return services::boodschap(check_bericht(kind, c.subject(), line1, line2));
}

int check_notice_with_help(model::NoticeFlag flag, int kind, const QString &subject, const CheckText &line1,
                           const CheckText &line2, const QString &control, int focus)
{
    const services::Boodschap message =
        check_bericht(kind, subject, line1, line2,
                      u"sizing.captions.OK_niet_meer_tonen_open_help", focus);
    const int pressed = boodschap_met_helplus(message, knop_3, helpsleutel_velmou1(control));
    if (pressed == knop_2)
        model::niet_meer_tonen(flag);
    return pressed;
}

bool afwisselend_aan_de_beurt(model::NoticeFlag flag)
{
    switch (model::getoond(flag)) {
    case 0:
        model::zet_getoond(flag, 2);
        return true;
    case 2:
        model::zet_getoond(flag, 0);
        return false;
    default:
        return false;
    }
}

bool check_pass_tip_due(model::NoticeFlag counter)
{
    int value = model::getoond(counter);
    const bool due = check_tips_tonen_8_keer(value);
    model::zet_getoond(counter, value);
    return due;
}

void check_pass_show_tip(model::NoticeFlag counter, const services::Boodschap &tip)
{
    if (services::boodschap(tip) != knop_2)
        model::zet_getoond(counter, 0);
}

QString check_pass_route_text(int route, const model::lijst2 &K)
{
    // The pass's route text starts empty; a language without route words leaves it so.
    QString text;
    routestring(route, K, text);
    return text;
}

void check_programmafout_stand() { platform::interaction().set_progress(100, platform::ProgressState::Error); }

namespace {

// Circuit codes without a device of their own.
constexpr int circuit_reserve = 56;
constexpr int circuit_verzameling = 57;

// A group answers false when it stopped the calculation.
using CheckGroup = bool (*)(CheckPassContext &);

// The base data first; an invalid asymmetry ends the pass after them.
const CheckGroup base_data_groups[] = {
    check_language_against_country,  // 1
    check_primary_voltage,           // 2
    check_standard_against_voltage,  // 3
    check_missing_frequency,         // 4
    check_short_circuit_setting,     // 5
    check_supply_current_limits,     // 6
    check_power_factor,              // 7
    check_base_ranges_and_asymmetry, // 8
};

const CheckGroup zuded_groups[] = {
    check_end_group_and_motor,              // 9
    check_touch_safety,                     // 10
    tip_short_circuit_length_off,           // 11
    tip_supply_as_short_circuit_power,      // 12
    check_smallest_section,                 // 13
    check_standard_against_country,         // 14
    check_screen_earth_neutral_choices,     // 15
    check_neutral_conductor,                // 16
    check_single_core,                      // 17
    check_single_core_screen,               // 18
    check_high_voltage_insulation,          // 19
    check_ground_laying,                    // 20
    check_operating_temperature_and_sheath, // 21
    check_laying_and_configuration,         // 22
    check_second_route,                     // 23
    check_parallel_spacing,                 // 24
    check_control_cables,                   // 25
    check_fire_retention,                   // 26
    check_type_size_limits,                 // 27
    check_busbars,                          // 28
    check_magnetic_against_start,           // 29
    check_zuded_construction,               // 30
    check_voltage_level_and_type,           // 31
};

// Not for a spare or a collection circuit, which have no device of their own.
const CheckGroup device_groups[] = {
    check_device_type,                       // 32
    check_device_thermal,                    // 33
    check_high_voltage_dc_and_device_ranges, // 34
};

template <size_t N>
bool run_check_groups(const CheckGroup (&groups)[N], CheckPassContext &c)
{
    for (CheckGroup group : groups)
        if (!group(c))
            return false;
    return true;
}

} // namespace

bool do_checks_prior_to_calculate_zuded(const engineering::Origin &origin, model::lijst1 &B,
                                        model::lijst2 &K, model::lijst2 &K2, model::lijst5 &S,
                                        model::lijst5 &S2, bool first_flag, bool second_flag)
{
    CheckPassContext c{origin.module, origin.context, origin.text, B, K, K2, S, S2, first_flag, second_flag};
    if (!run_check_groups(base_data_groups, c) || !run_check_groups(zuded_groups, c))
        return false;
    if (S.circuit != circuit_reserve && S.circuit != circuit_verzameling && !run_check_groups(device_groups, c))
        return false;
    return check_stepup_and_ups(c);
}

} // namespace velmo::sizing
