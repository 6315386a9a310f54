#include "print/motor_section.h"

#include "engineering/circuit_texts.h"
#include "engineering/load_entry.h"
#include "engineering/motor_starting.h"
#include "engineering/nameplate_efficiency.h"
#include "model/circuit_codes.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/supply_choice.h"
#include "print/report_lines.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "sizing/star_delta_cables.h"

#include <algorithm>
#include <cmath>

namespace velmo::print {

namespace {

constexpr int motor_column = 1;

const LanguageTexts t_motor_data{u"print.motor_section.t_motor_data"};
const LanguageTexts t_start_up{u"print.motor_section.t_start_up"};

const LanguageTexts l_shaft_power{u"print.motor_section.l_shaft_power"};
const LanguageTexts l_rated_current{u"print.motor_section.l_rated_current"};
const LanguageTexts l_power_factor{u"print.motor_section.l_power_factor"};
const LanguageTexts l_efficiency{u"print.motor_section.l_efficiency"};
const LanguageTexts l_way_of_starting{u"print.motor_section.l_way_of_starting"};
const LanguageTexts l_starting_ratio{u"print.motor_section.l_starting_ratio"};
const LanguageTexts l_starting_time{u"print.motor_section.l_starting_time"};
const LanguageTexts l_speed{u"print.motor_section.l_speed"};
const LanguageTexts u_speed{u"print.motor_section.u_speed"};
const LanguageTexts l_starting_current{u"print.motor_section.l_starting_current"};
const LanguageTexts l_drop_feeding_point{u"print.motor_section.l_drop_feeding_point"};
const LanguageTexts l_drop_extra_cables{u"print.motor_section.l_drop_extra_cables"};
const LanguageTexts l_drop_zuded{u"print.motor_section.l_drop_zuded"};
const LanguageTexts n_star_start{u"print.motor_section.n_star_start"};

// The message the starting current raises below the lowest design current: one per print
// language for the motor data, one for the start-up block.
constexpr int starting_current_message_base = 4000;
constexpr int start_up_starting_current_message = 4012;

QString motor_number_exp(double value) { return services::double_to_label(value, true, false, 19, 0); }
QString motor_number(double value) { return services::double_to_label(value, false, false, 19, 0); }

const QString start_percent = QStringLiteral("   %");

void motor_title(const LanguageTexts &titles)
{
    QString text;
    text_for_print_language(titles, text);
    section_title(motor_column, text);
}

QString motor_unit(const LanguageTexts &units)
{
    QString unit;
    text_for_print_language(units, unit);
    return unit;
}

const LanguageTexts u_pf_typed{u"print.motor_section.u_pf_typed"};
const LanguageTexts u_pf_converter{u"print.motor_section.u_pf_converter"};
const LanguageTexts u_pf_standard{u"print.motor_section.u_pf_standard"};
const LanguageTexts u_efficiency_nameplate{u"print.motor_section.u_efficiency_nameplate"};
const LanguageTexts u_efficiency_dc{u"print.motor_section.u_efficiency_dc"};
const LanguageTexts u_efficiency_table{u"print.motor_section.u_efficiency_table"};

// The unit and source of a value in the print language, with its class.
QString source_text(const LanguageTexts &texts, int ie_class = 0)
{
    if (services::taal < 0 || services::taal > 5)
        return {};
    return services::catalogue_text(texts.key(), services::taal, {QString::number(std::clamp(ie_class, 1, 4))});
}

// Where the power factor comes from: as typed, or the standard motor's of its class (its
// converter's beside the motor), so that two circuits of one motor that differ by it say why.
QString power_factor_source(const model::lijst1 &base, const model::lijst5 &device, bool typed)
{
    if (typed)
        return source_text(u_pf_typed);
    if (model::is_vsd_naastmotor(device))
        return source_text(u_pf_converter);
    return source_text(u_pf_standard, base.IE);
}

// The efficiency the motor's current starts from, and whether its nameplate or its class's table
// gives it (with the user's correction of a table's figure); nothing where neither holds one, nor
// behind a shared drive or starter, whose feeder carries the losses.
void print_efficiency(const model::lijst1 &base, const model::lijst5 &device)
{
    if (model::is_vsd_achtergezamfo(device) || model::is_ss_achtergezamss(device))
        return;
    const std::optional<engineering::MotorRendementBron> eta = engineering::motorrendement_bron(base.kW, base, device);
    if (!eta)
        return;
    QString source;
    if (eta->typeplaat)
        source = source_text(u_efficiency_nameplate);
    else if (!base.acdc_is_ac)
        source = source_text(u_efficiency_dc);
    else
        source = source_text(u_efficiency_table, base.IE);
    if (!eta->typeplaat && base.motorrendement_plus != 0)
        source += (base.motorrendement_plus > 0 ? QStringLiteral(" +") : QStringLiteral(" ")) + QString::number(base.motorrendement_plus)
                  + QStringLiteral(" %");
    print_value_line(motor_column, l_efficiency,
                     services::StringLinksAanvullen(services::input_number_text(std::round(eta->eta * 1000) / 10), 19), source);
}

} // namespace

void printen_motor_gegevens(int module, int context, const QString &origin, const model::lijst1 &base,
                            const model::lijst2 &zuded, const model::lijst5 &device, bool full, bool own_check)
{
    (void)context;
    (void)origin;
    (void)zuded;
    if (!model::is_motor(device) && (own_check || module != 5))
        return;
    motor_title(t_motor_data);
    if (full) {
        // The shaft power is entered; current and a standard motor's power factor are derived.
        print_value_line(motor_column, l_shaft_power, value_as_entered_or_result(base.kW, true), QStringLiteral("   [kW]"));
        print_bold_value_line(motor_column, l_rated_current, motor_number_exp(base.nom_stroom) + QStringLiteral("   [A]"));
        if (base.acdc_is_ac) {
            const bool typed = engineering::cosphi_entered(base, device);
            print_value_line(motor_column, l_power_factor, value_as_entered_or_result(base.cosphi, typed),
                             power_factor_source(base, device, typed));
        }
        print_efficiency(base, device);
        print_value_line(motor_column, l_way_of_starting,
                         services::StringLinksAanvullen(engineering::maak_string_van_aanloop_circuit(device, true), 19));
        const double starting = engineering::motor_aanloopstroom(starting_current_message_base + services::taal,
                                                                 device, base);
        print_value_line(motor_column, l_starting_ratio, motor_number_exp(starting / base.nom_stroom),
                         QStringLiteral("   (Ia/In)"));
    }
    print_value_line(motor_column, l_starting_time, motor_number(engineering::motor_aanlooptijd(device, base)),
                     seconds_unit());
    print_value_line(motor_column, l_speed, QString::number(base.rpm), motor_unit(u_speed));
}

void printen_motor_aanloop_gegevens(const engineering::Origin &origin, const model::lijst1 &base,
                                    const model::lijst2 &zuded, const model::lijst2 &route2,
                                    const model::lijst5 &device, double drop_over_extra_cables)
{
    (void)origin.context;
    (void)origin.text;
    if (!model::is_motor(device))
        return;
    motor_title(t_start_up);
    print_value_line(motor_column, l_starting_current,
                     motor_number_exp(engineering::motor_aanloopstroom(start_up_starting_current_message, device, base)),
                     QStringLiteral("   [A]"));
    if (model::supply_point_current_known(base) && origin.module == 1)
        print_value_line(motor_column, l_drop_feeding_point, motor_number(base.aanloop_sp_daling_in_MCC), start_percent);
    if (base.fasen_is_3 && drop_over_extra_cables > 0.0001)
        print_value_line(motor_column, l_drop_extra_cables,
                         motor_number_exp(drop_over_extra_cables), start_percent);
    print_value_line(motor_column, l_drop_zuded, motor_number_exp(engineering::du_over_velmo_tijdens_motor_start(zuded, route2)),
                     start_percent);
    if (sizing::twee_kabels_ster_driehoek(device, base))
        print_note_line(motor_column, n_star_start);
}

} // namespace velmo::print
