// The conductor temperatures, the length field and the voltage drops of the single zuded.
#include "zuded/ui/velmou1_hints.h"

#include "engineering/motor_starting.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/controls.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "services/words.h"
#include "zuded/ui/velmou1_hint_fragments.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_form.h"

#include <QWidget>
#include <cmath>

namespace velmo::zuded {

namespace temperature_hints {

QString tx(const char *key)
{
    return hint::stuk("temperature", key);
}

// The languages that have this table: the others leave the hints as they are.
bool has_hint_texts() { return !tx("maximum").isNull(); }

QString unit_text() { return services::GradenCF_is_C ? QStringLiteral(" °C.  ") : QStringLiteral(" °F.  "); }

// The type's maximum operating temperature as a whole number in the unit of the settings.
QString maximum_temperature(const model::lijst2 &zuded)
{
    const int celsius = model::VelmotypeTable::contains(zuded.velmotype_volgnr)
                            ? model::velmotypen()[zuded.velmotype_volgnr].velmomaxbedrijfstemp
                            : 0;
    return hint::whole(services::GradenCF_is_C ? celsius : int(std::lround(services::CtoF(celsius))));
}

// A calculated temperature in the unit of the settings, not rounded.
double shown_temperature(double celsius) { return services::GradenCF_is_C ? celsius : services::CtoF(celsius); }

// A length with one leading blank and a thousands separator; never in exponent form, which
// would show a maximum length of 3500 m as 3.5E+3. A length of 0 leaves the text empty.
QString length_text(double metres)
{
    const double value = services::GradenCF_is_C ? metres : services::m_to_ft(metres);
    return services::duizendteken_toevoegen_double(value, services::double_to_label(value, false, false, 0, 1), 1);
}

// The conductor, overload and sheath lines of one route.
struct RouteLines {
    QString conductor, overload, sheath;
};

RouteLines route_lines(const model::lijst2 &route)
{
    const QString unit = unit_text();
    const double sheath = shown_temperature(route.zlk_buitenkanttemp);
    // A sheath value of exactly 0 (as shown) was not calculated.
    return {tx("conductor").arg(hint::plain(shown_temperature(route.zlk_adertemp)) + unit),
            tx("overload").arg(hint::plain(shown_temperature(route.zlk_adertemp_bij_overbelasting)) + unit),
            tx("sheath").arg(sheath == 0 ? QStringLiteral("?") : hint::plain(sheath) + unit)};
}

void build_zet_P_bargraaf(Tvelmou1_form &form, bool calculated)
{
    if (!has_hint_texts())
        return;
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    QString hint;
    if (calculated && k.zlk_adertemp >= 0.00001) {
        const QString value = services::GradenCF_is_C ? hint::plain(k.zlk_adertemp)
                                                      : hint::whole(int(std::lround(services::CtoF(k.zlk_adertemp))));
        hint = tx("bar_calculated").arg(value, unit_text());
    } else {
        hint = tx("bar_maximum").arg(maximum_temperature(k), unit_text());
    }
    platform::set_hint(form.ui().P_bargraaf, hint);
}

void build_zet_CbB_max_core_temp(Tvelmou1_form &form, bool calculated)
{
    const model::DataModel &m = model::data_model();
    const model::lijst2 &k = m.zlk_afgaand;
    QWidget *box = form.ui().CbB_max_core_temp;
    const bool temperatures = calculated && k.zlk_adertemp >= 0.00001;
    // The calculated hint is rebuilt from empty, also in a language without its texts.
    if (temperatures)
        platform::set_hint(box, QString());
    if (!has_hint_texts())
        return;
    const QString maximum = tx("maximum").arg(maximum_temperature(k) + unit_text());
    if (!temperatures) {
        platform::set_hint(box, maximum + QStringLiteral("\r\r") + tx("maximum_not_calculated"));
        return;
    }
    const QString partial_load_2 = tx("partial_load_2").arg(hint::whole(model::program_state().dTemp_bij_80pctload));
    const QStringList notes{QStringLiteral("  "), tx("note_1"), tx("note_2"), tx("note_3")};
    const RouteLines first = route_lines(k);
    QStringList lines{maximum, QString()};
    if (k.dubbele_legwijze) {
        const RouteLines second = route_lines(m.zlk_afgaand_r2);
        lines << tx("route_1") << first.overload << first.conductor << first.sheath << tx("partial_load_1") << partial_load_2
              << QStringLiteral("  ") << tx("route_2") << second.overload << second.conductor << second.sheath;
    } else {
        lines << first.conductor << first.sheath << tx("partial_load_1") << partial_load_2 << first.overload;
    }
    lines << notes;
    platform::set_hint(box, lines.join(QLatin1Char('\r')));
}

void build_zet_CbB_omg_temp(Tvelmou1_form &form)
{
    platform::set_hint(form.ui().CbB_omg_temp, platform::hint(form.ui().CbB_max_core_temp));
}

void build_zet_CbB_velmo_lengte(Tvelmou1_form &form, bool show_maximum)
{
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    const model::ProgramState &g = model::program_state();
    form.set_text(form.ui().L_velmo_lengte2, services::m_ft_string());
    QWidget *box = form.ui().CbB_velmo_lengte;
    // The maximum length stands in the result colours until the next refresh.
    const bool maximum = show_maximum && k.max_afstand > 1;
    // A length the user is typing is not written over: the stale marking after each key runs
    // this setter too.
    if (maximum || !box->hasFocus())
        form.set_text(form.ui().CbB_velmo_lengte, length_text(maximum ? k.max_afstand : k.lengte));
    platform::set_colour(box, maximum ? g.Kleur_resultaat_edit : g.Kleur_edit);
    platform::set_font_colour(box, maximum ? g.Kleur_resultaat_edit_font : g.Kleur_edit_font);
}

void build_zet_CbB_maxspanningsverlies(Tvelmou1_form &form, bool calculated)
{
    const model::DataModel &m = model::data_model();
    const model::lijst2 &k = m.zlk_afgaand;
    const model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst5 &s = m.schakeling_afgaand;
    QWidget *box = form.ui().CbB_maxspanningsverlies;
    const bool texts = has_hint_texts();
    const bool motor = model::is_motor(s);
    if (!calculated) {
        const model::ProgramState &g = model::program_state();
        platform::set_colour(box, g.Kleur_edit);
        platform::set_font_colour(box, g.Kleur_edit_font);
    }
    if (!calculated || k.du_over_velmo <= 0.000001) {
        platform::set_hint(box, services::wachtopberekening());
    } else if (!texts) {
        platform::set_hint(box, QString());
    } else {
        QString hint;
        if (k.dubbele_legwijze) {
            const QString unit = services::m_ft_string();
            const auto length = [](double metres) { return hint::plain(services::GradenCF_is_C ? metres : services::m_to_ft(metres)); };
            hint = QLatin1Char('\r') + tx("drop_two_routes").arg(hint::plain(k.du_over_velmo)) + QLatin1Char('\r') +
                   tx("drop_route_1").arg(length(k.lengte), unit, hint::plain(k.du_over_velmo1)) + QLatin1Char('\r') +
                   tx("drop_route_2").arg(length(m.zlk_afgaand_r2.lengte), unit, hint::plain(k.du_over_velmo2));
        } else {
            hint = tx("drop_one_route").arg(hint::plain(k.du_over_velmo));
        }
        if (motor)
            hint += QStringLiteral("\r\r") + tx("drop_motor_start").arg(hint::plain(engineering::du_over_velmo_tijdens_motor_start(k, m.zlk_afgaand_r2)));
        platform::set_hint(box, hint);
    }
    if (texts) {
        QString hint = platform::hint(box);
        if (engineering::er_is_een_extra_velmo(s) >= 1) {
            hint += QStringLiteral("\r\r") + tx("drop_extra").arg(hint::plain(k.du_over_extravelmo));
            if (motor && b.fasen_is_3 && k.du_over_extravelmo_tijdens_motor_start > 0.0001)
                hint += QLatin1Char('\r') +
                        tx("drop_extra_motor_start").arg(hint::both(k.du_over_extravelmo_tijdens_motor_start));
        }
        if (motor && b.fasen_is_3 && !b.doeGeenKortsluitberekening && model::supply_point_by_own_path(b))
            hint += QStringLiteral("\r\r") + tx("drop_feeding_point").arg(hint::plain(b.aanloop_sp_daling_in_MCC));
        platform::set_hint(box, hint);
    }
    platform::set_hint(form.ui().CbB_velmo_lengte, platform::hint(box));
}

} // namespace temperature_hints

void zet_P_bargraaf(Tvelmou1_form &form, bool calculated) { temperature_hints::build_zet_P_bargraaf(form, calculated); }
void zet_CbB_max_core_temp(Tvelmou1_form &form, bool calculated)
{
    temperature_hints::build_zet_CbB_max_core_temp(form, calculated);
}
void zet_CbB_omg_temp(Tvelmou1_form &form) { temperature_hints::build_zet_CbB_omg_temp(form); }
void zet_CbB_velmo_lengte(Tvelmou1_form &form, bool show_maximum)
{
    temperature_hints::build_zet_CbB_velmo_lengte(form, show_maximum);
}
void zet_CbB_maxspanningsverlies(Tvelmou1_form &form, bool calculated)
{
    temperature_hints::build_zet_CbB_maxspanningsverlies(form, calculated);
}

} // namespace velmo::zuded
