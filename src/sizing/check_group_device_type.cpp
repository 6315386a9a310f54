#include "sizing/check_group_device_type.h"

#include "engineering/message_origin.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "sizing/check_pass_context.h"
#include "sizing/device_characteristic.h"
#include "sizing/questions_support.h"

#include <cmath>
#include <optional>

namespace velmo::sizing {

namespace {

QString device_number(double value) { return services::double_to_label(value, false, false, 0, 0); }

// The device's trip current after its magnetic trip time; the second error number tells the
// two call sites apart.
double dc_unit_trip_current(const CheckPassContext &c, int second_error)
{
    bool stop = false;
    return bereken_ik_veiligheid(c.module, c.context, c.origin, c.S, c.B, {.t = c.S.tijd_magn_vanaf,
        .converter_limit = true, .result_factor = c.S.stepup.overzet,
        .apply_factor = c.S.stepup.bevlgng_is_prim_op_stepup, .e1 = 93534, .e2 = second_error, .right = true}, stop);
}

// The flag of the place the pass comes from for the time-delay notice; none for other places.
std::optional<model::NoticeFlag> selectivity_place_flag(int module, int context)
{
    using F = model::NoticeFlag;
    if (module == 1)
        return F::getoond_volledigeselektiviteit_andtijdvertraagd_1;
    struct Place { int module, context; F flag; };
    static const Place places[] = {
        {3, 31, F::getoond_volledigeselektiviteit_andtijdvertraagd_31},
        {3, 32, F::getoond_volledigeselektiviteit_andtijdvertraagd_32},
        {3, 33, F::getoond_volledigeselektiviteit_andtijdvertraagd_33},
        {4, 41, F::getoond_volledigeselektiviteit_andtijdvertraagd_41},
        {4, 42, F::getoond_volledigeselektiviteit_andtijdvertraagd_42},
        {5, 50, F::getoond_volledigeselektiviteit_andtijdvertraagd_50},
        {5, 51, F::getoond_volledigeselektiviteit_andtijdvertraagd_51},
        {5, 52, F::getoond_volledigeselektiviteit_andtijdvertraagd_52},
    };
    for (const Place &p : places)
        if (p.module == module && p.context == context)
            return p.flag;
    return std::nullopt;
}

void dc_power_supply_checks(const CheckPassContext &c)
{
    const model::lijst1 &b = c.B;
    const model::lijst105 &unit = b.DCvoeding;
    const model::NoticeFlag current_flag = model::NoticeFlag::getoond_DCvoeding_kortsluitstroomteklein;
    if (c.second_flag && model::mag_tonen(current_flag) && model::fed_by_dc_unit(b)
        && dc_unit_trip_current(c, 91235) > unit.stroom_short * unit.stroom_nom) {
        const QString time_short = device_number(unit.time_short);
        const QString delivered = device_number(unit.stroom_short * unit.stroom_nom);
        const QString trip = device_number(dc_unit_trip_current(c, 91236));
        const QString from = device_number(c.S.tijd_magn_vanaf);
        model::toon_melding(
            current_flag,
            services::catalogue_message(QStringLiteral("sizing.supply_device.current_too_low"), {time_short, delivered, trip, from}));
    }

    const model::NoticeFlag time_flag = model::NoticeFlag::getoond_DCvoeding_kortsluittijdklein;
    if (model::mag_tonen(time_flag) && model::fed_by_dc_unit(b)
        && c.S.tijd_magn_vanaf > unit.time_veryshort && c.second_flag) {
        const QString msec = device_number(unit.time_veryshort * 1000);
        QString line2;
        if (model::is_automaat(c.S))
            line2 = services::interface_text(u"sizing.supply_device.response_time_assumed",
                                             {device_number(c.S.tijd_magn_vanaf)});
        model::toon_melding(
            time_flag,
            services::catalogue_message(QStringLiteral("sizing.supply_device.current_too_short"), {msec, line2}));
    }
}

// The subject line of the calculation place built without the caller's text.
QString engineering_subject_without_text(const CheckPassContext &c)
{
    return engineering::maak_string_vanafmodule(c.module, c.context, QString());
}

void limiting_notices(const CheckPassContext &c)
{
    const model::NoticeFlag upstream = model::NoticeFlag::getoond_let_op_limitingfunctie_automaat;
    if (model::mag_tonen(upstream) && c.module == 1 && !model::given_as_voltage_dip(c.B)) {
        const services::Boodschap tip =
            services::catalogue_message(QStringLiteral("sizing.filiation.upstream_limiting"), {}, engineering_subject_without_text(c));
        services::info_help_reset();
        if (boodschap_met_helplus(tip, knop_3, QStringLiteral("general.filiatie")) == knop_2)
            model::niet_meer_tonen(upstream);
    }

    const model::NoticeFlag inaccurate = model::NoticeFlag::getoond_info_limiterend_automaat_is_onnauwkeurig;
    if (model::mag_tonen(inaccurate) && c.S.limiterend >= 2 && model::is_automaat(c.S) && c.module != 8)
        check_notice_with_help(
            inaccurate, services::soort_tip, c.subject(),
            check_text(QStringLiteral("sizing.limiting.cut_off_determined")),
            check_text(QStringLiteral("sizing.limiting.check_against_specs")),
            QStringLiteral("CB_limiterend"), 2);
}

} // namespace

bool check_device_type(CheckPassContext &c)
{
    model::lijst5 &s = c.S;
    if (!model::check_veiligheidtype_volgnr(c.module, c.context, c.origin, s, 3534547, 0))
        return false;

    dc_power_supply_checks(c);

    if (s.selektiviteit == 2 && s.magnvertraagd) {
        if (const auto flag = selectivity_place_flag(c.module, c.context); flag && model::mag_tonen(*flag))
            check_notice_with_help(
                *flag, services::soort_info, c.subject(),
                check_text(QStringLiteral("sizing.selectivity.time_delayed_not_full")),
                {}, QStringLiteral("CbB_magnvertraagd"), 2);
    }

    limiting_notices(c);

    if (s.instantaneous >= 1 && s.magnetische_instelling > s.instantaneous_instelling
        && model::automaat_is_magn_instelbaar(c.module, c.context, c.origin, s) && c.module != 8) {
        const QString instantaneous =
            services::punt_naar_komma(QString::number(s.instantaneous_instelling, 'g', 15));
        const auto &types = model::veiligheidtypen();
        const int language = services::taal >= 0 && services::taal <= 6 ? services::taal : 1;
        const QString type = types.contains(s.veiligheidtype_volgnr) ? types[s.veiligheidtype_volgnr].omschr[language]
                                                                     : QString();
        const QString magnetic = device_number(s.magnetische_instelling);
        services::toon_bericht(QStringLiteral("sizing.instantaneous.below_magnetic"), {instantaneous, type, magnetic}, c.subject());
        s.instantaneous_instelling = std::nearbyint(2 * s.magnetische_instelling);
    }

    if (model::automaat_is_invers(c.module, c.context, c.origin, s)) {
        if (s.Tr_timeshift < 0.0001) {
            services::toon_bericht(QStringLiteral("sizing.time_shift.zero_taken_as_one"), {}, c.subject());
            s.Tr_timeshift = 1;
        }
        if (s.inversetimetype < 1 || s.inversetimetype > 24) {
            services::toon_bericht(QStringLiteral("sizing.inverse_time.wrong_choice"), {}, c.subject());
            s.inversetimetype = 1;
        }
    }
    return true;
}

} // namespace velmo::sizing
