#include "sizing/check_group_device_thermal.h"

#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "sizing/check_pass_context.h"
#include "sizing/questions_support.h"

namespace velmo::sizing {

namespace {

using ThermalFlag = model::NoticeFlag;

// A notice with two buttons whose second is "Niet meer tonen".
int thermal_notice(ThermalFlag flag, int kind, const QString &subject, const CheckText &line1, const CheckText &line2,
                   QStringView captions, int focus)
{
    return model::toon_melding(flag, check_bericht(kind, subject, line1, line2, captions, focus));
}

// A question whose buttons are "Ja", "Nee" and "Niet meer tonen" (in the zuded list "OK" and
// "Niet meer tonen"); true when the first button was pressed.
bool thermal_question(ThermalFlag flag, const CheckPassContext &c, const CheckText &line1, const CheckText &line2)
{
    const bool list = c.module == 5;
    const QStringView buttons =
        list ? u"sizing.captions.OK_leeg_Niet_meer_tonen" : u"sizing.captions.Ja_Nee_Niet_meer_tonen";
    // Enter answers "Nee" (the list's notice: "OK"), never "Niet meer tonen".
    const int pressed = services::boodschap(check_bericht(services::soort_tip, c.subject(), line1, line2, buttons, list ? 1 : 2));
    if (pressed == knop_3)
        model::niet_meer_tonen(flag);
    return pressed == knop_1;
}

CheckText small_feeder_line(const model::lijst5 &s)
{
    return check_text(u"sizing.thermal.small_feeder_not_adjustable", {services::double_to_label(s.zekering, false, false, 0, 0)});
}

void end_group_checks(CheckPassContext &c)
{
    model::lijst5 &s = c.S;
    const double current = c.B.nom_stroom;
    const bool all_options = model::program_state().advanced_version_advancedmode == 2;
    const bool end_group = (s.is_eindgroep >= 1 && current < 32.0001) || (s.is_eindgroep >= 2 && current < 63.0001);
    // A list row its load made a final circuit: nobody set it, so nothing is to be unset, and the
    // tips on what a user set are not the row's.
    const bool set_by_user = !(c.module == 5 && c.context == 52) || s.is_eindgroep_opgegeven;
    if (end_group && set_by_user && !model::is_motor(s) && !services::land_is_BE() && c.module != 4 && c.module != 8
        && (c.module != 1 || all_options) && afwisselend_aan_de_beurt(ThermalFlag::getoond_eindgroep_uit_omdat_distributie)) {
        // The list offers no third button.
        const QString own = c.module != 5 ? services::interface_text(u"sizing.caption.no_end_terminal") : QString();
        const int pressed = services::toon_bericht(QStringLiteral("sizing.terminal_group.distribution_better_not"), {own},
                                                   c.subject());
        if (pressed == knop_2)
            model::niet_meer_tonen(ThermalFlag::getoond_eindgroep_uit_omdat_distributie);
        else if (pressed == knop_3 && c.module != 5)
            s.is_eindgroep = 0;
    }

    if (c.module == 4 && c.context == 41 && s.is_eindgroep > 0)
        thermal_notice(ThermalFlag::getoond_trunkvelmo_is_ingesteld_al_eindgroep, services::soort_tip, c.subject(),
                       check_text(QStringLiteral("sizing.terminal_group.trunk_not_needed")),
                       {}, u"sizing.captions.OK_Niet_meer_tonen", 2);

    if (engineering::er_is_een_stepup(s) && !model::is_IT(c.B) && c.module != 3 && c.module != 8)
        thermal_notice(ThermalFlag::getoond_er_is_stepup_en_niet_IT, services::soort_tip, c.subject(),
                       check_text(QStringLiteral("sizing.stepup.secondary_it_system")),
                       {}, u"sizing.captions.Ok_Niet_meer_tonen", 2);

    const ThermalFlag counter = ThermalFlag::getoond_eindgroep_voor_leken_20A;
    if (model::getoond(counter) < 8 && set_by_user && !model::automaat_is_met_aardlek(c.module, c.context, c.origin, s, true)
        && current <= 20.00001 && s.is_eindgroep > 0 && !model::is_motor(s) && c.module != 3 && c.module != 8
        && check_pass_tip_due(counter))
        check_pass_show_tip(counter,
                            services::catalogue_message(QStringLiteral("sizing.earth_fault.household_terminal_groups"), {}, c.subject()));
}

} // namespace

bool check_device_thermal(CheckPassContext &c)
{
    model::lijst5 &s = c.S;
    const auto &types = model::veiligheidtypen();
    const model::veiligheidtype *type = types.contains(s.veiligheidtype_volgnr) ? &types[s.veiligheidtype_volgnr]
                                                                               : nullptr;

    if (type && s.temp_panel != type->calibratietemp_veiligheid && s.temp_panel != 99 && s.temp_panel_gecompenseerd == 0)
        thermal_notice(ThermalFlag::getoond_beveiligingstoestel_is_niet_temp_gecompenseerd, services::soort_tip, c.subject(),
                       check_text(QStringLiteral("sizing.device.not_temperature_compensated")),
                       check_text(QStringLiteral("sizing.panel_temperature.characteristic_corrected")),
                       u"sizing.captions.bedankt_Niet_meer_tonen", 2);

    const bool breaker = model::is_automaat(s);
    if (s.fuse_plus_automatisch_verhoogd && breaker && s.fuse_plus > 1)
        services::toon_bericht(QStringLiteral("sizing.fuse.doubled_still_correct"), {}, c.subject());
    if (breaker)
        s.fuse_plus_automatisch_verhoogd = false;

    end_group_checks(c);

    // A motor's fuse with thermal on: the starter's overload relay protects the zuded; a note.
    if (s.th_bev > 0 && model::is_zekering(s) && model::is_motor(s) && !model::is_vsd_inkast(s)
        && !model::is_vsd_naastmotor(s) && c.module != 8 && model::mag_tonen(ThermalFlag::getoond_letop_zekering_enook_th_bev)) {
        thermal_notice(ThermalFlag::getoond_letop_zekering_enook_th_bev, services::soort_info, c.subject(),
                       check_text(QStringLiteral("sizing.motor.starter_relay_declared")), {}, u"sizing.captions.Ok_Niet_meer_tonen", 1);
        s.th_bev = 1;
    }
    // Any other fuse or fixed-trip breaker has no thermal setting: the zuded is sized on its
    // rating and its own I2 (IEC 60364-4-43 433.1), so a setting in the record, from an older
    // project or typed in, is put back to "no". A fuse's user hears it once.
    if (s.th_bev > 0 && !model::thermal_setting_counts(s)) {
        if (model::is_zekering(s) && c.module != 8 && model::mag_tonen(ThermalFlag::getoond_letop_zekering_enook_th_bev))
            thermal_notice(ThermalFlag::getoond_letop_zekering_enook_th_bev, services::soort_info, c.subject(),
                           check_text(QStringLiteral("sizing.fuse.thermal_set_yes")),
                           check_text(QStringLiteral("sizing.thermal.fuse_sized_on_rating")),
                           u"sizing.captions.Ok_Niet_meer_tonen", 1);
        s.th_bev = 0;
    }

    if (s.th_bev < 1 && model::is_vsd_achterfo(s) && model::mag_tonen(ThermalFlag::getoond_vsd_is_altijd_th_bev)) {
        thermal_notice(ThermalFlag::getoond_vsd_is_altijd_th_bev, services::soort_waarschuwing, c.subject(),
                       check_text(QStringLiteral("sizing.converter.thermal_set_present")),
                       {}, u"sizing.captions.Ok_Niet_meer_tonen", 1);
        s.th_bev = 1;
    }

    const ThermalFlag inverse = ThermalFlag::getoond_inverse_berekend_op_ontwerpstroom;
    if (model::mag_tonen(inverse) && model::automaat_is_invers(c.module, c.context, c.origin, s) && s.th_bev != 1) {
        const int pressed = services::boodschap(
            services::catalogue_message(QStringLiteral("sizing.inverse_time.thermal_setting_yes"), {}, c.subject()));
        if (pressed == knop_1)
            s.th_bev = 1;
        else if (pressed == knop_2)
            model::niet_meer_tonen(inverse);
    }

    if (c.module != 1 || model::program_state().advanced_version_advancedmode != 0) {
        const bool adjustable = model::automaat_is_therm_instelbaar(c.module, c.context, c.origin, 0, s, false);
        const bool list = c.module == 5;
        const double current = c.B.nom_stroom;
        bool small_feeders = true;
        // The questions below concern a setting; a device without one has nothing to ask.
        const bool has_setting = model::thermal_setting_counts(s);
        if (model::is_motor(s) && breaker && !model::is_vsd(s) && has_setting) {
            if (!(adjustable || s.th_bev != 0 || !model::mag_tonen(ThermalFlag::getoond_alsmotor_danook_thermisch)
                  || !c.second_flag)) {
                small_feeders = false;
                const QString r = QStringLiteral("\r");
                if (thermal_question(
                        ThermalFlag::getoond_alsmotor_danook_thermisch, c,
                        check_text(QStringLiteral("sizing.motor.thermal_release_normal")),
                        list ? CheckText{r, r, r} : check_text(u"sizing.thermal.activate_question")))
                    s.th_bev = 1;
            }
        }
        if (small_feeders) {
            const ThermalFlag adjustable_flag = ThermalFlag::getoond_kleine_groep_nietthermischeinstelbaar1;
            const ThermalFlag fixed_flag = ThermalFlag::getoond_kleine_groep_nietthermischeinstelbaar2;
            if (model::mag_tonen(adjustable_flag) && s.th_bev > 0 && !model::is_motor(s) && current < 16.001
                && adjustable && !model::is_vsd_achterfo(s) && !model::automaat_is_dIdt(s) && c.module != 3
                && c.module != 8 && c.second_flag) {
                const QString r = QStringLiteral("\r");
                thermal_notice(adjustable_flag, services::soort_tip, c.subject(), small_feeder_line(s),
                               check_text(QStringLiteral("sizing.device.check_chosen_protection"), {r}),
                               u"sizing.captions.Ok_Niet_meer_tonen", 2);
            } else if (model::mag_tonen(fixed_flag) && !model::is_motor(s) && current < 16.001 && !adjustable && has_setting
                       && s.th_bev > 0 && !model::is_vsd_achterfo(s) && !(c.module == 3 && c.context == 31)
                       && c.module != 8 && c.second_flag) {
                const QString r = QStringLiteral("\r");
                if (thermal_question(fixed_flag, c, small_feeder_line(s),
                                     list ? CheckText{r, r, r}
                                          : check_text(u"sizing.thermal.deactivate_question")))
                    s.th_bev = 0;
            }
        }
    }

    if (((type && type->thermisch == 1) || model::is_vsd_achterfo(s)) && s.th_bev == 0)
        s.th_bev = 1;
    return true;
}

} // namespace velmo::sizing
