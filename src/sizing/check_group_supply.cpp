#include "sizing/check_group_supply.h"

#include "engineering/input_guards.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/supply_choice.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/check_pass_context.h"
#include "sizing/questions_support.h"

#include <cmath>

namespace velmo::sizing {

bool check_primary_voltage(CheckPassContext &)
{
    engineering::check_HS_spanning_primair(model::data_model().basis_geg_MS.Unet);
    return true;
}

bool check_short_circuit_setting(CheckPassContext &c)
{
    if (c.module == 3 || c.B.doeGeenKortsluitberekening)
        return true;
    // A kind this calculation has no source for is refused, never taken as a source of none.
    if (!engineering::check_voeding_berekenbaar(c.module, c.context, c.origin, c.B))
        return false;
    // The list's rows and a row handed to the single zuded have their strength from the list.
    if ((c.module == 5 && model::fed_by_list_supply(c.B)) || (c.module == 1 && model::fed_by_list_board(c.B)))
        return true;
    const bool unchanged = engineering::check_instelling_kortsluitvermogen(c.module, c.context, c.origin, 82342, c.B);
    if (unchanged || c.module != 5 || c.context == 50)
        return true;
    const CheckText question = check_text(QStringLiteral("sizing.supply.feeding_without_short_circuit"));
    const int pressed = services::boodschap(check_bericht(services::soort_vraag, QString(), question, {},
                                                          u"sizing.captions.doorgaan_Stop", 2));
    return pressed != knop_2;
}

namespace {

QString supply_ka(double value) { return services::double_to_label(value, false, false, 0, 0); }

void supply_program_error(const CheckPassContext &c, const CheckText &line1, const CheckText &line2)
{
    check_programmafout_stand();
    check_melding(services::soort_fout, c, line1, line2);
}

CheckText maximum_error_line(double max, double unlimited)
{
    return check_text(u"sizing.program_error.maximum_mains_short_circuit", {supply_ka(max), supply_ka(unlimited)});
}

CheckText minimum_error_line(const QString &error, double min, double unlimited)
{
    return check_text(u"sizing.program_error.minimum_mains_short_circuit", {error, supply_ka(min), supply_ka(unlimited)});
}

CheckText corrected_now() { return check_text(QStringLiteral("sizing.supply.corrected")); }

} // namespace

bool check_supply_current_limits(CheckPassContext &c)
{
    model::lijst1 &b = c.B;
    if (!model::given_in_kA(b) || c.context == 42)
        return true;
    double &max = b.kortsluitvermogen_voeding_max;
    double &min = b.kortsluitvermogen_voeding_min;
    double &max_unlimited = b.kortsluitvermogen_voeding_max_onbegrensd;
    double &min_unlimited = b.kortsluitvermogen_voeding_min_onbegrensd;
    if (max > max_unlimited) {
        supply_program_error(c, maximum_error_line(max, max_unlimited),
                             check_text(QStringLiteral("sizing.supply.corrected_to_ka"), {supply_ka(max)}));
        max_unlimited = max;
    }
    if (min > min_unlimited) {
        supply_program_error(c, minimum_error_line(QString(), min, min_unlimited), corrected_now());
        min_unlimited = min;
    }
    if (c.module == 1 && std::fabs(max_unlimited - max) > 0.001) {
        supply_program_error(c, maximum_error_line(max, max_unlimited), corrected_now());
        max_unlimited = max;
    }
    if (c.module == 1 && std::fabs(min_unlimited - min) > 0.001) {
        supply_program_error(c, minimum_error_line(QStringLiteral(" 35452"), min, min_unlimited), corrected_now());
        min_unlimited = min;
    }

    const model::NoticeFlag flag = model::NoticeFlag::getoond_kortsluitvermogen_wschlk_nietopgegeven;
    const double factor = c.K.lengte < 40 ? 15 : 17;
    if (!model::mag_tonen(flag) || max * 1000 >= factor * b.nom_stroom || c.context == 51 || c.context == 32)
        return true;
    const QString current = services::double_to_label(b.nom_stroom, false, false, 0, 0);
    const CheckText line1 = check_text(QStringLiteral("sizing.supply.short_circuit_power_too_low"), {supply_ka(max), current});
    const CheckText line2 = check_text(QStringLiteral("sizing.supply.use_voltage_drop_20_percent"));
    model::toon_melding(flag, check_bericht(services::soort_waarschuwing, c.subject(), line1, line2,
                                            u"sizing.captions.OK_niet_meer_tonen", 1));
    max_unlimited = max;
    return true;
}

bool tip_supply_as_short_circuit_power(CheckPassContext &c)
{
    const model::NoticeFlag flag = model::NoticeFlag::getoond_voeding_nietop_kA_welgrotestroomafgaand;
    const double length = c.K.lengte;
    const double current = c.B.nom_stroom;
    if (!model::mag_tonen(flag) || c.module != 1 || !model::given_as_voltage_dip(c.B)
        || !((length > 40 && current > 99) || (length > 20 && current > 199)))
        return true;
    const CheckText tip = check_text(QStringLiteral("sizing.supply.use_short_circuit_power"));
    const services::Boodschap message =
        check_bericht(services::soort_tip, c.subject(), tip, {},
                      u"sizing.captions.OK_niet_meer_tonen_open_help", 2);
    const int pressed = boodschap_met_helplus(
        message, knop_3, QStringLiteral("Edit_voedingskracht_al.CbB_keuze_kortsluitvermogen_voeding"));
    if (pressed == knop_2)
        model::niet_meer_tonen(flag);
    return true;
}

} // namespace velmo::sizing
