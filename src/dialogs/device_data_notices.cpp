/*
 * Shows the messages and questions of the protection device data dialog and carries the answers,
 * or the settings that go with a message, into the records. Texts come from the catalogue by key,
 * with the caller's values filled in. The functions keep no state of their own: which notices are
 * silenced is held in the model's notice flags, and the device type is looked up through the type
 * number in the working record. That number must therefore be set before a function that looks at
 * the type is called. Results worked out elsewhere, such as a `DeviceCheck` or a
 * `RangeCorrection`, are only turned into messages here.
 */
#include "dialogs/device_data_notices.h"

#include "dialogs/device_data.h"
#include "model/circuit_codes.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/words.h"
#include "sizing/questions_support.h"

namespace velmo::dialogs {

namespace {

using model::NoticeFlag;

// A notice under its flag: the second button ("niet meer tonen") sets the flag; with a help
// key the third button opens the help and shows the notice again.
void device_notice_once(NoticeFlag flag, const services::Boodschap &b, const QString &help_key = {})
{
    // The flag is tested before anything is shown, so a silenced notice costs the user no click
    // and its help is not offered either.
    if (!model::mag_tonen(flag))
        return;
    const int pressed = help_key.isEmpty() ? services::boodschap(b) : sizing::boodschap_met_helplus(b, platform::ResultThird, help_key);
    // Any other button leaves the flag alone, and the notice comes back at the next occasion.
    if (pressed == platform::ResultSecond)
        model::zet_getoond(flag, 1);
}

// The type number is used directly as the index, so it has to name an existing type.
const model::veiligheidtype &notice_type(const model::lijst5 &work) { return model::veiligheidtypen()[work.veiligheidtype_volgnr]; }

// The numbers in the read-back messages all pass through here, so that a limit and the value taken
// are written alike in one sentence.
QString notice_number(double value) { return services::double_to_label(value, false, true, 0, 0); }

} // namespace

// Both notices get the same name filled in and open the same help page, but each has its own flag:
// silencing the first still leaves the second to be shown.
void switch_or_terminal_notices()
{
    const QString s = services::sub2();
    const QString help = QStringLiteral("general.aansluitklem");
    device_notice_once(NoticeFlag::getoond_is_schakelaar_of_aansluitklem1,
                services::catalogue_message(QStringLiteral("dialogs.device.switch_no_protection"), {s}),
                help);
    device_notice_once(NoticeFlag::getoond_is_schakelaar_of_aansluitklem2,
                services::catalogue_message(QStringLiteral("dialogs.device.switch_two_settings_done"), {s}),
                help);
}

// The tests are independent, so one type can bring up several notices in a row. The record changes
// in one case only, the di/dt release, which is why `work` is not const.
void opening_notices(model::lijst5 &work)
{
    const model::veiligheidtype &t = notice_type(work);
    if (model::automaat_is_tripclass(1, 0, QString(), work))
        device_notice_once(NoticeFlag::getoond_istripclass_kijkindehelp,
                    services::catalogue_message(QStringLiteral("dialogs.device.trip_class_choose")),
                    QStringLiteral("Edit_veiligheidgegevens_al.CbB_tripclass"));
    // The first notice is for each inverse type; the two below depend on the curve code. Their
    // codes do not overlap, so at most two of the three appear: code 22 gives the first and
    // second, code 7 with `soort` 10 the first and third, code 7 with another `soort` only the
    // first.
    if (model::automaat_is_invers(1, 0, QString(), work)) {
        const QString help = QStringLiteral("Edit_veiligheidgegevens_al.CbB_inversetimetype");
        device_notice_once(NoticeFlag::getoond_inversetimetype_is_I2t_or_inverse_and_warningKTr_differs,
                    services::catalogue_message(QStringLiteral("dialogs.device.inverse_tr_k_differ")),
                    help);
        if (t.inversetimetype == 22 || t.inversetimetype == 98)
            device_notice_once(NoticeFlag::getoond_inversetimetype_K_Tr_implementatiewijze,
                        services::catalogue_message(QStringLiteral("dialogs.device.i2t_tr_k_specific")),
                        help);
        if (t.soort == 10 && t.inversetimetype >= 1 && t.inversetimetype <= 15)
            device_notice_once(NoticeFlag::getoond_gekozen_veiligheid_is_inverse,
                        services::catalogue_message(QStringLiteral("dialogs.device.inverse_time_multiplier")));
    }
    // No flag here: the message belongs to a change in the record, so it is shown each time, and
    // the magnetic setting becomes 1000 whatever button is pressed.
    if (model::automaat_is_dIdt(work)) {
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.no_magnetic_di_dt")));
        work.magnetische_instelling = 1000;
    }
    if (t.soort == 1)
        device_notice_once(NoticeFlag::getoond_uitgebreide_zekering_karakteristiek,
                    services::catalogue_message(QStringLiteral("dialogs.fuse.not_all_sizes")));
    // Tested apart from `soort` 1 above, so a type that meets both conditions gets both notices.
    if (model::is_zekering(work))
        device_notice_once(NoticeFlag::getoond_zekering_beveiligdslechter,
                    services::catalogue_message(QStringLiteral("dialogs.fuse.protects_worse_than_breaker")),
                    QStringLiteral("Edit_veiligheidgegevens_al.CbB_thermisch_instelbaar"));
}

void high_voltage_fuse_notice()
{
    services::boodschap(services::catalogue_message(QStringLiteral("dialogs.fuse.high_voltage_at_low_voltage")));
}

// Returns true only when the third button of the second message is pressed. False covers the rest:
// the second message not needed, silenced earlier, or closed with another button.
bool simocode_notices(bool other_than_fuse_kind)
{
    device_notice_once(NoticeFlag::getoond_simocode_heeft_fuse_nodig,
                services::catalogue_message(QStringLiteral("dialogs.simocode.pre_fused")));
    // The flag is handled by hand because the caller needs to know about the third button, which
    // `device_notice_once` does not report. Once the flag silences this message, the function can
    // no longer return true.
    if (!other_than_fuse_kind || !model::mag_tonen(NoticeFlag::getoond_simocode_erzou_kortsluitbev_ervoor_gekozen))
        return false;
    const int pressed = services::boodschap(services::catalogue_message(QStringLiteral("dialogs.simocode.no_overcurrent_protection")));
    if (pressed == platform::ResultSecond)
        model::zet_getoond(NoticeFlag::getoond_simocode_erzou_kortsluitbev_ervoor_gekozen, 1);
    return pressed == platform::ResultThird;
}

void switch_with_fuse_space_notice()
{
    services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.thermal_with_fuse_space")));
}

// Only the second button means edit; any other result counts as selecting.
bool user_characteristic_edit_asked()
{
    return services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.own_characteristic_select_or_edit"))) ==
           platform::ResultSecond;
}

// The entry is shown as the text it was given, not reformatted as a number, so the user recognises
// what was refused.
void user_limiting_refused(const QString &entered)
{
    services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.limiting_value_wrong"), {entered}));
}

// Both proposals share one flag: silencing the magnetic notice silences the instantaneous one too.
// `Proposal::none` shows nothing.
void proposal_notice(Proposal proposal)
{
    if (proposal == Proposal::magnetic)
        device_notice_once(NoticeFlag::getoond_magnetischeinstelling_default_hangtafvanstroom,
                    services::catalogue_message(QStringLiteral("dialogs.device.magnetic_best_fit_default")));
    else if (proposal == Proposal::instantaneous)
        device_notice_once(NoticeFlag::getoond_magnetischeinstelling_default_hangtafvanstroom,
                    services::catalogue_message(QStringLiteral("dialogs.device.instantaneous_best_fit_default")));
}

void dc_device_notice(const QString &d)
{
    device_notice_once(NoticeFlag::getoond_beveiligingstoestel_speciaalgeschikt_voorDC,
                services::catalogue_message(QStringLiteral("dialogs.device.designed_for_dc"), {d}));
}

// `value` is filled in only for the limit below the magnetic setting; the other cases ignore it.
void check_message(DeviceCheck check, const QString &value)
{
    switch (check) {
    case DeviceCheck::choices_open:
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.choice.several_still_to_make")));
        break;
    case DeviceCheck::choice_open:
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.choice.one_still_to_make")));
        break;
    case DeviceCheck::magnetic_setting:
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.magnetic_set_wrong")));
        break;
    case DeviceCheck::instantaneous_open:
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.instantaneous_not_chosen")));
        break;
    case DeviceCheck::instantaneous_setting:
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.instantaneous_set_wrong")));
        break;
    case DeviceCheck::k_missing:
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.k_factor_not_set")));
        break;
    case DeviceCheck::limit_below_magnetic:
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.limit_below_magnetic"), {value}));
        break;
    case DeviceCheck::time_shift_missing:
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.time_delay_not_set")));
        break;
    // `passed` ends up here and shows nothing, so a check result can be handed over without
    // testing it first. A new `DeviceCheck` value also stays silent until it gets a case.
    default: break;
    }
}

// Only the first button is a yes; the third is given to the help. There is no flag, so the
// question returns on each call, and putting the yes into the controls is left to the caller.
bool fuse_limiting_question()
{
    const services::Boodschap b = services::catalogue_message(QStringLiteral("dialogs.fuse.limiting_not_set"));
    return sizing::boodschap_met_helplus(b, platform::ResultThird, QStringLiteral("velmou1.CbB_limiterend")) == platform::ResultFirst;
}

void heading_row_message()
{
    services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.title_chosen")));
}

// Reports what the read-back found and leaves the record as it is. The messages are independent,
// so several can follow each other.
void read_back_messages(const model::lijst5 &work, bool instantaneous_below_magnetic, const RangeCorrection &time_shift,
                        const RangeCorrection &inverse_k, int language)
{
    const model::veiligheidtype &t = notice_type(work);
    if (t.serienr == 811)
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.hager_bandwidth")));
    if (instantaneous_below_magnetic) {
        // Both values are read from the record, so it must still hold the settings that were
        // compared.
        const QString i = notice_number(work.instantaneous_instelling), m = notice_number(work.magnetische_instelling);
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.instantaneous_below_magnetic"), {i, m}));
    }
    if (time_shift.corrected) {
        const QString lo = notice_number(time_shift.low), hi = notice_number(time_shift.high), v = notice_number(time_shift.taken);
        // The same correction is worded in two ways: for an inverse type the time shift is a
        // factor, for other types it is in seconds.
        const bool inverse = model::automaat_is_invers(1, 0, QString(), work);
        services::boodschap(services::catalogue_message(inverse ? QStringLiteral("dialogs.device.time_delay_factor_out_of_range")
                                                                : QStringLiteral("dialogs.device.time_delay_seconds_out_of_range"),
                                                        {lo, hi, v}));
    }
    if (inverse_k.corrected) {
        const QString lo = notice_number(inverse_k.low), hi = notice_number(inverse_k.high), v = notice_number(inverse_k.taken);
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.k_out_of_range"), {lo, hi, v}));
    }
    // This fuse is recognised by its description in the given language, with surrounding spaces
    // ignored. `language` must be a valid index of the descriptions, and a change to that text in
    // the type data stops the message.
    if (t.soort == 2 && QString(t.omschr[language]).trimmed() == QStringLiteral("aM (IEC-269)"))
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.fuse.partial_melting_range")));
}

// Writes fixed settings into the working record and into the caller's own base record. Only the
// magnetic setting, circuit, starting current and short-circuit time depend on the serial number.
// The rest is set for whatever type is passed, so the caller must call this for the special
// breakers only.
void special_breaker(model::lijst1 &caller_base, model::lijst5 &work)
{
    const int serial = notice_type(work).serienr;
    if (serial == 852) {
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.not_touch_safe_magnetic_2x")));
        work.magnetische_instelling = 2;
        // Circuits 50, 51 and 54 are kept; any other becomes 54. Circuit 51 stays 51, for example,
        // while 10 turns into 54.
        if (work.circuit != 50 && work.circuit != 51 && work.circuit != 54)
            work.circuit = 54;
        caller_base.aanloopstroom = 1.5;
        caller_base.kortsluitingmaglangerduren = false;
    } else if (serial == 854) {
        services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.not_touch_safe_magnetic_20x")));
        work.magnetische_instelling = 20;
        caller_base.kortsluitingmaglangerduren = true;
        // The time is set only along with the permission for a longer short circuit; the branch
        // above withdraws the permission and leaves the time as it was.
        caller_base.kortsluitingmaglangerduren_tijd = 5;
    }
    caller_base.aanraak_veilig = 0;
    work.aardlek = true;
    work.th_bev = 1;
    work.is_eindgroep = 0;
    // Marks both notices as already shown without showing them, so they do not question the
    // thermal release that was just switched on.
    model::zet_getoond(NoticeFlag::getoond_kleine_groep_nietthermischeinstelbaar1, 1);
    model::zet_getoond(NoticeFlag::getoond_kleine_groep_nietthermischeinstelbaar2, 1);
}

// The thermal and earth-fault questions can each switch a protection off in the record; the other
// messages change nothing in it.
void final_questions(const FinalQuestions &context, model::lijst5 &work)
{
    const model::veiligheidtype &t = notice_type(work);
    if (model::is_zekering_uitgebreid(work) && model::mag_tonen(NoticeFlag::getoond_foutmogelijk_inuitgebreidezekering)) {
        services::Boodschap b = services::catalogue_message(QStringLiteral("dialogs.fuse.check_characteristic_graph"));
        device_notice_once(NoticeFlag::getoond_foutmogelijk_inuitgebreidezekering, b);
    }
    // Neither question is asked for a call marked `upstream` or `route2`; the protections then
    // stay as they are.
    const bool own_device = !context.upstream && !context.route2;
    const bool converter = model::is_vsd_achterfo(work);
    // Asked when the thermal release is on although the type has no adjustable one. A converter
    // behind the device is left out because `finish_thermal` keeps the release on in that case,
    // and a switch-off would not last.
    if (!model::automaat_is_therm_instelbaar(1, 0, QString(), 0, work, false) && work.th_bev >= 1 && !converter &&
        !model::automaat_is_invers(1, 0, QString(), work) && own_device && !model::is_motor(work) && context.module != 8 &&
        model::mag_tonen(NoticeFlag::getoond_standaard_automaat_heeft_geen_thermische_instelling)) {
        const int pressed = services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.thermal_still_active")));
        // The first button switches the release off, the third keeps it on and stops the question.
        // The second keeps it on and lets the question return, unlike in `device_notice_once`,
        // where the second button silences.
        if (pressed == platform::ResultFirst)
            work.th_bev = 0;
        else if (pressed == platform::ResultThird)
            model::zet_getoond(NoticeFlag::getoond_standaard_automaat_heeft_geen_thermische_instelling, 1);
    }
    if (!model::automaat_is_met_aardlek(1, 0, QString(), work, false) && t.aardlek != 99 && work.aardlek && own_device &&
        model::mag_tonen(NoticeFlag::getoond_standaard_automaat_heeft_geen_aardlek)) {
        const int pressed = services::boodschap(services::catalogue_message(QStringLiteral("dialogs.device.earth_fault_still_active")));
        // Here any answer but the first keeps the earth-fault protection and also silences the
        // question from then on.
        if (pressed == platform::ResultFirst)
            work.aardlek = false;
        else
            model::zet_getoond(NoticeFlag::getoond_standaard_automaat_heeft_geen_aardlek, 1);
    }
    // Meant for a device with no fast release at all: no magnetic one, no instantaneous one
    // chosen, and not a fuse. The di/dt type is left out; `opening_notices` has its own message
    // for it.
    if (t.magnetisch == 0 && !model::is_zekering(work) && work.instantaneous == 0 && !model::automaat_is_dIdt(work))
        device_notice_once(NoticeFlag::getoond_geenmagn_aanwezig_engeenfuse,
                    services::catalogue_message(QStringLiteral("dialogs.device.no_magnetic_short_circuit_length")));
    if (model::automaat_is_met_electronictrip(1, 0, QString(), work)) {
        device_notice_once(NoticeFlag::getoond_info_electronische_trip_instelling,
                    services::catalogue_message(QStringLiteral("dialogs.device.electronic_trip_adjust_next")));
    }
}

} // namespace velmo::dialogs
