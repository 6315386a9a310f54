#include "sizing/check_group_end_group.h"

#include "model/circuit_codes.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "sizing/check_pass_context.h"
#include "sizing/questions_support.h"

namespace velmo::sizing {

namespace {

QString end_group_help_key() { return helpsleutel_velmou1(QStringLiteral("CbB_is_eindgroep")); }

// A notice with OK, "niet meer tonen" and "open help" on the end-group field.
void end_group_notice(model::NoticeFlag flag, int kind, const CheckPassContext &c, const CheckText &line1)
{
    const services::Boodschap message =
        check_bericht(kind, c.subject(), line1, {},
                      u"sizing.captions.OK_niet_meer_tonen_open_help", 2);
    if (boodschap_met_helplus(message, knop_3, end_group_help_key()) == knop_2)
        model::niet_meer_tonen(flag);
}

} // namespace

bool check_end_group_and_motor(CheckPassContext &c)
{
    const bool motor = model::is_motor(c.S) && c.B.aanraak_veilig != 1;
    const model::NoticeFlag not_end_group = model::NoticeFlag::getoond_geeneindgroep_ingesteld_bij_wel_motor;
    if (motor && model::mag_tonen(not_end_group) && c.S.is_eindgroep == 0 && c.B.kW < 18)
        end_group_notice(not_end_group, services::soort_info, c,
                         check_text(QStringLiteral("sizing.terminal_group.motor_is_one")));

    const model::NoticeFlag loose = model::NoticeFlag::getoond_motormaartoch_losopgesteld;
    if (motor && c.S.is_eindgroep == 2 && model::mag_tonen(loose)) {
        const int pressed = services::boodschap(
            services::catalogue_message(QStringLiteral("sizing.terminal_group.motor_fixed_mounted"), {}, c.subject()));
        if (pressed == knop_1)
            c.S.is_eindgroep = 1;
        else if (pressed == knop_3)
            model::niet_meer_tonen(loose);
    }
    return true;
}

bool check_touch_safety(CheckPassContext &c)
{
    model::lijst1 &b = c.B;
    const model::NoticeFlag distribution =
        model::NoticeFlag::getoond_aanraakveilig_staat_op_1_bij_groot_vermogen_ofwel_waarschijnlijk_distributie;
    if (model::mag_tonen(distribution) && !services::land_is_BE() && b.aanraak_veilig == 1 && b.kW >= 30)
        end_group_notice(distribution, services::soort_tip, c,
                         check_text(QStringLiteral("sizing.touch_safe.not_for_distribution")));

    const model::NoticeFlag belgium = model::NoticeFlag::getoond_aanraakveilig_op_1_in_Belgie;
    if (model::mag_tonen(belgium) && services::land_is_BE() && b.aanraak_veilig != 1) {
        const int pressed =
            services::toon_bericht(QStringLiteral("sizing.touch_safe.required_by_arei"), {}, c.subject());
        if (pressed == knop_1)
            b.aanraak_veilig = 1;
        else if (pressed == knop_2)
            b.aanraak_veilig = 2;
        else
            model::niet_meer_tonen(belgium);
    }

    const model::NoticeFlag without_short_circuit =
        model::NoticeFlag::getoond_doeGeenKortsluitberekening_en_aanraakveiligingesteld;
    if (b.aanraak_veilig == 1 && b.doeGeenKortsluitberekening && model::mag_tonen(without_short_circuit)) {
        const bool list = c.module == 5;
        services::boodschap(check_bericht(
            services::soort_waarschuwing, c.subject(),
            check_text(QStringLiteral("sizing.touch_safe.without_short_circuit")),
            list ? CheckText{} :
                   check_text(QStringLiteral("sizing.touch_safe.set_to_standard"))));
        b.aanraak_veilig = 2;
    }

    if (b.aanraak_veilig == 1 && b.kortsluitingmaglangerduren) {
        services::toon_bericht(QStringLiteral("sizing.touch_safe.with_longer_short_circuit"), {}, c.subject());
        b.aanraak_veilig = 2;
    }
    return true;
}

bool tip_short_circuit_length_off(CheckPassContext &c)
{
    const model::NoticeFlag counter = model::NoticeFlag::getoond_kortsluitlengteberekening_niet_actief;
    if (!c.B.doeGeenKortsluitberekening || model::getoond(counter) >= 8 || c.module == 8
        || !check_pass_tip_due(counter))
        return true;
    check_pass_show_tip(counter,
                        services::catalogue_message(QStringLiteral("sizing.short_circuit_length.calculation_off"), {}, c.subject()));
    return true;
}

} // namespace velmo::sizing
