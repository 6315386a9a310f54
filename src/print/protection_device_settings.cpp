// The rating and trip values of the device, its thermal, magnetic and instantaneous settings,
// its current limiting and its breaking capacity.
#include "engineering/protection_texts.h"
#include "engineering/motor_starting.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/supply_choice.h"
#include "model/veiligheid_voorstellen.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "print/protection_device_lines.h"
#include "print/text_printer.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/words.h"
#include "sizing/device_services.h"
#include "sizing/short_circuit_protection.h"
#include "sizing/star_delta_cables.h"

#include <algorithm>
#include <cmath>

namespace velmo::print::protection {

namespace {

const QString amp = QStringLiteral("   [A]");
const QString kiloamp = QStringLiteral("   [kA]");
const QString times_in = QStringLiteral("   x In");
const QString times_ir = QStringLiteral("   x Ir");

const LanguageTexts l_device_count{u"print.protection_device_settings.l_device_count"};
const LanguageTexts l_rating{u"print.protection_device_settings.l_rating"};
const LanguageTexts l_design_current{u"print.protection_device_settings.l_design_current"};
const LanguageTexts l_overload_lead{u"print.protection_device_settings.l_overload_lead"};
const LanguageTexts l_overload_145_lead{u"print.protection_device_settings.l_overload_145_lead"};
const LanguageTexts l_short_circuit_trip{u"print.protection_device_settings.l_short_circuit_trip"};
const LanguageTexts l_thermal_adjustable{u"print.protection_device_settings.l_thermal_adjustable"};
const LanguageTexts l_thermal_adjustable_off{u"print.protection_device_settings.l_thermal_adjustable_off"};
const LanguageTexts v_no{u"services.word.nee"};
const LanguageTexts l_thermal_set{u"print.protection_device_settings.l_thermal_set"};
const LanguageTexts l_check_lead{u"print.protection_device_settings.l_check_lead"};
// The Italian lead says which of the two the check was made on.
const LanguageTexts l_check_lead_it{u"print.protection_device_settings.l_check_lead_it"};
const LanguageTexts l_check_lead_it_on_ib{u"print.protection_device_settings.l_check_lead_it_on_ib"};
const LanguageTexts l_magnetic_set{u"print.protection_device_settings.l_magnetic_set"};
const LanguageTexts v_no_protection{u"print.protection_device_settings.v_no_protection"};
const LanguageTexts l_instantaneous{u"print.protection_device_settings.l_instantaneous"};
const LanguageTexts l_limiting{u"print.protection_device_settings.l_limiting"};
const LanguageTexts l_limiting_estimated{u"print.protection_device_settings.l_limiting_estimated"};
const LanguageTexts l_limiting_set{u"print.protection_device_settings.l_limiting_set"};
const LanguageTexts l_breaking_entered{u"print.protection_device_settings.l_breaking_entered"};
const LanguageTexts v_cascading{u"print.protection_device_settings.v_cascading"};
const LanguageTexts l_breaking_required{u"print.protection_device_settings.l_breaking_required"};
const LanguageTexts v_not_selective{u"print.protection_device_settings.v_not_selective"};
const LanguageTexts l_overload_relay{u"print.protection_device_settings.l_overload_relay"};
const LanguageTexts v_overload_relay{u"print.protection_device_settings.v_overload_relay"};
const LanguageTexts v_overload_fuse{u"print.protection_device_settings.v_overload_fuse"};
const LanguageTexts v_overload_relay_star_delta{u"print.protection_device_settings.v_overload_relay_star_delta"};
const LanguageTexts v_overload_fuse_star_delta{u"print.protection_device_settings.v_overload_fuse_star_delta"};
const LanguageTexts l_start_for_fuse{u"print.protection_device_settings.l_start_for_fuse"};
const LanguageTexts v_start_set{u"print.protection_device_settings.v_start_set"};
const LanguageTexts v_start_default{u"print.protection_device_settings.v_start_default"};
const LanguageTexts v_start_star_default{u"print.protection_device_settings.v_start_star_default"};
const LanguageTexts v_start_star_set{u"print.protection_device_settings.v_start_star_set"};
const LanguageTexts v_time_definition{u"print.protection_device_settings.v_time_definition"};
const LanguageTexts v_time_entered{u"print.protection_device_settings.v_time_entered"};
const LanguageTexts v_fuse_margin{u"print.protection_device_settings.v_fuse_margin"};

bool is_switch_or_terminal(const model::lijst5 &device)
{
    return model::is_schakelaar(device) || model::is_aansluitklem(device);
}

QString with_index_mark(const LanguageTexts &lead, const QString &after = QString())
{
    QString text;
    if (!text_for_print_language(lead, text))
        return QString();
    return text + services::sub2() + after;
}

void print_rating_value(const Call &call, bool rating_bold)
{
    QString label;
    if (!label_of(l_rating, label))
        return;
    section_line(column, label);
    QString value = engineering::maak_string_van_veiligheidgrootte_ivm_dubbel(call.device, 0).trimmed();
    if (call.flags.is_voorbeveiliging && call.device.fuse_plus == 0)
        value = QStringLiteral("≥ ") + value;
    value = services::StringLinksAanvullen(value, 21) + amp;
    // An upstream search that found no selective size prints so, not a size of 0 A.
    if (call.flags.is_voorbeveiliging && call.device.zekering < 0.0001 && text_for_print_language(v_not_selective, value))
        value = services::StringLinksAanvullen(value, 21);
    TextPrinter *printer = current_text_printer();
    if (!printer)
        return;
    if (rating_bold)
        printer->printer_stylebold(true);
    printer->writetxtprn_pos(column, 42, value);
    if (rating_bold)
        printer->printer_stylebold(false);
}

void print_parallel_devices(const Call &call)
{
    // A count of 0 is one device, as the rating's text takes it.
    const int n = std::max(1, call.device.fuse_parallel_ivm_met_fuse_out_of_range) *
                  std::max(1, call.device.fuse_parallel_ingesteld_door_gebruiker);
    if (n < 2)
        return;
    const QString words = services::aantal(true) + QLatin1Char(' ') +
                          model::zekeringautomaat_naar_tekst(call.device, true, false) + QLatin1Char(' ') +
                          services::parallel();
    section_line(column, words.leftJustified(45) + QStringLiteral(":  ") + services::int_to_label(n, value_width, 0));
}

// A label text that names the overload rule's factor (1.45, or 1.25 in Japan and the USA).
QString factor_text(QStringView key)
{
    return services::catalogue_text(key, services::taal, {sizing::tijd_overbelasting_I2_factor_tekst()});
}

void print_overload_check(const Call &call)
{
    const bool on_ib = call.device.berekenenopbasisIbipvI2;
    QString lead;
    if (services::taal == 5)
        lead = text_of(on_ib ? l_check_lead_it_on_ib : l_check_lead_it);
    else if (!text_for_print_language(l_check_lead, lead))
        return;
    const QString label = filled_label(lead + services::sub2() + factor_text(u"print.protection_device_settings.l_check_tail"));
    if (!on_ib) {
        section_line(column, label + yes_no(false));
        return;
    }
    section_line(column, label);
    if (TextPrinter *printer = current_text_printer()) {
        printer->printer_stylebold(true);
        printer->writetxtprn_pos(column, 44, yes_no(true));
        printer->printer_stylebold(false);
    }
}

// The tripping value in the short-circuit range. A breaker whose magnetic setting the section
// prints shows what that setting trips at when the smallest fault at the zuded's end stays
// below it: the check then finds the device clearing that fault on its delayed range, at a
// current lower than the setting, which beside "Im =" reads as a contradiction. Otherwise the
// check's current is the setting's.
double short_circuit_trip_value(const Call &call)
{
    const model::lijst5 &d = call.device;
    const double smallest_fault = call.base.kortsluitstroom_min;
    if (d.Ikafschakel <= 0 || smallest_fault <= 0 ||
        !model::automaat_is_magn_instelbaar(call.module, call.context, call.origin, d) ||
        model::veiligheidtypen()[d.veiligheidtype_volgnr].magnetisch == 0)
        return d.Ikafschakel;
    const double setting = sizing::kortsluit_afschakelstroom(call.module, call.context, d, call.base);
    return smallest_fault < setting ? std::max(d.Ikafschakel, setting) : d.Ikafschakel;
}

} // namespace

bool print_rating_block(const Call &call, bool rating_bold)
{
    const model::lijst5 &d = call.device;
    const bool switch_or_terminal = is_switch_or_terminal(d);
    // The station's medium-voltage and transformer blocks stand for every unit; a generator's
    // block, and the generators' sub-distributor's, for one device.
    const bool per_unit = call.module == 3 && (call.context == 31 || call.context == 32);
    if (per_unit && model::data_model().rail.aantal_trafos >= 2 && !switch_or_terminal)
        row(l_device_count, services::int_to_label(model::data_model().rail.aantal_trafos, value_width, 0));
    print_rating_value(call, rating_bold);
    if (!call.flags.print_selectiviteit)
        row(l_design_current, number(call.base.nom_stroom, value_width), amp);
    if (switch_or_terminal)
        return false;
    // The figures a run works out for the device print only where it did: a parameter set's
    // device, a run without its short circuit or an upstream device has none of its own, and a
    // 0.0 would read as one.
    const QString overload = with_index_mark(l_overload_lead);
    if (!overload.isEmpty() && d.I2 > 0)
        section_line(column, filled_label(overload) + number(d.I2, value_width) + amp);
    // The line's label is I2 over the overload rule's factor (1.45, or 1.25 in Japan and the USA):
    // it follows the I2 above it. The record's I2_div_145 is the capacity the zuded needs, never
    // below the rating, and holds that quotient only where no I2 is known.
    const double i2_div_145 = d.I2 > 0 ? d.I2 / sizing::tijd_overbelasting_I2_factor() : d.I2_div_145;
    const QString overload_145 =
        with_index_mark(l_overload_145_lead, factor_text(u"print.protection_device_settings.u_div_145"));
    if (!overload_145.isEmpty() && i2_div_145 > 0)
        section_line(column, filled_label(overload_145) + number(i2_div_145, value_width, true) + amp);
    const double trip = short_circuit_trip_value(call);
    if (trip > 0) {
        if (trip < 1800)
            row(l_short_circuit_trip, number(trip, value_width), amp);
        else
            row(l_short_circuit_trip, number(trip / 1000, value_width), kiloamp);
    }
    print_parallel_devices(call);
    return true;
}

namespace {

// A label and its text, the text wrapped at words in the value column so that the lines stay
// on the page; the lines after the first have blanks where the label stands.
void label_and_wrapped_text(const QString &label, const QString &text)
{
    const QStringList lines = wrapped_at_words(text, line_chars(column) - int(label.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        section_line(column, (i == 0 ? label : QString(label.size(), QLatin1Char(' '))) + lines[i]);
}

} // namespace

// A motor behind a fuse: the start the fuse was chosen for, and which device guards the zuded
// against overload: the fuse itself (the zuded sized to it), or the starter's overload relay the
// user declared (thermal setting "yes" or sizing on Ib), which must be set at most at Iz.
void print_motor_fuse_lines(const Call &call)
{
    const model::lijst5 &d = call.device;
    // The single zuded's report; a motor without a current has no start to tell.
    if (call.module != 1 || !model::is_motor(d) || !model::is_zekering(d) || call.base.nom_stroom < 0.1)
        return;
    QString label;
    if (label_of(l_start_for_fuse, label)) {
        const double start = engineering::motor_aanloopstroom(4061, d, call.base);
        const double time = engineering::motor_aanlooptijd(d, call.base);
        const double factor = call.base.nom_stroom > 0 ? start / call.base.nom_stroom : 0;
        // Where the multiple and the time come from: a multiple of 0 takes the program's default
        // for the motor (motor_aanloopstroom), a time left as read is the definition file's. A
        // star-delta motor's start is a third of the direct-on-line multiple, set or default.
        const bool star = model::is_ster_d(d) && call.base.acdc_is_ac;
        const bool set = call.base.aanloopstroom >= 0.0001;
        const QString multiple = text_of(star ? (set ? v_start_star_set : v_start_star_default)
                                              : (set ? v_start_set : v_start_default));
        const bool own_time = call.base.aanlooptijd >= 0.0001
                              && std::abs(call.base.aanlooptijd - call.base.aanlooptijd_default) > 1e-9;
        label_and_wrapped_text(label, number(start) + QStringLiteral(" A, ") + number(time) + QStringLiteral(" s (")
                                          + number(factor) + QStringLiteral(" x Ib, ") + multiple + QStringLiteral("; ")
                                          + text_of(own_time ? v_time_entered : v_time_definition) + QLatin1Char(')'));
        label_and_wrapped_text(QString(label.size(), QLatin1Char(' ')), text_of(v_fuse_margin));
    }
    if (!label_of(l_overload_relay, label))
        return;
    const bool relay = d.th_bev > 0 || d.berekenenopbasisIbipvI2;
    // A star-delta motor's relay sits in the windings' circuit, whose current each cable of the
    // pair carries; the line fuse loads each cable with its current over √3.
    const bool star_delta = sizing::twee_kabels_ster_driehoek(d, call.base);
    const int cables = star_delta ? sizing::fasegeleiders_in_fout(d, call.base, call.zuded.parallel)
                                  : std::max(1, call.zuded.parallel);
    const double iz = call.zuded.iz_velmo_tabelA52_config_en_legfaktoren * cables;
    if (relay)
        label_and_wrapped_text(label, text_of(star_delta ? v_overload_relay_star_delta : v_overload_relay)
                                          + QLatin1Char(' ') + number(iz) + QStringLiteral(" A"));
    else
        label_and_wrapped_text(label, text_of(star_delta ? v_overload_fuse_star_delta : v_overload_fuse));
}

void print_thermal_lines(const Call &call)
{
    const model::lijst5 &d = call.device;
    if (call.flags.is_voorbeveiliging) {
        row(l_thermal_adjustable, not_applicable());
        return;
    }
    print_motor_fuse_lines(call);
    if (!call.flags.print_instellingen) {
        row(l_thermal_adjustable,
            yes_no(model::automaat_is_therm_instelbaar(call.module, call.context, call.origin, 0, d, true)));
        return;
    }
    // A fuse or a fixed-trip breaker works on its rating, whatever setting its record holds.
    if (!model::thermal_setting_in_use(d)) {
        QString no;
        if (text_for_print_language(v_no, no))
            row(l_thermal_adjustable_off, no);
    } else {
        double x = sizing::indexth_bev_naar_Ampinstelling(d, true) * call.base.nom_stroom;
        if (x > 0.001) {
            if (d.stepup.bevlgng_is_prim_op_stepup)
                x /= d.stepup.overzet;
            row(l_thermal_set, number(x, value_width), amp);
            const QString per_rating = number(x / d.zekering);
            indented_row(QStringLiteral("I> = ") + number(x), amp);
            indented_row(QStringLiteral("Ir = ") + per_rating, times_in);
            indented_row(QStringLiteral("I> = ") + per_rating, times_in);
        }
    }
    print_overload_check(call);
}

void print_magnetic_lines(const Call &call)
{
    const model::lijst5 &d = call.device;
    if (!model::automaat_is_magn_instelbaar(call.module, call.context, call.origin, d))
        return;
    const double type_magnetic = model::veiligheidtypen()[d.veiligheidtype_volgnr].magnetisch;
    // Every magnetic setting is a multiple of the rating on the device's own side of a step-up
    // transformer.
    const double m = d.magnetische_instelling / d.stepup.overzet;
    if (type_magnetic == 0) {
        row(l_magnetic_set, text_of(v_no_protection));
        return;
    }
    QString label;
    if (label_of(l_magnetic_set, label))
        section_line(column, label + number(m, value_width, true) + times_in + QStringLiteral(" (+/-") +
                                 QString::number(std::lround(double(d.automaat_tolerantie_magnetisch))) +
                                 QStringLiteral("%)"));
    if (!(d.zekering > 32.001 || call.base.Unet > 1000.01))
        return;
    const double in = d.zekering, ib = call.base.nom_stroom;
    if (!call.flags.is_voorbeveiliging)
        indented_row(QStringLiteral("Isd = ") + services::double_to_label_extra_nauwkeurig(m * in / ib, 0, 0), times_ir);
    indented_row(QStringLiteral("Im = ") + services::double_to_label_extra_nauwkeurig(m, 0, 0), times_in);
    const double pick_up = m * in;
    if (pick_up < 8888)
        indented_row(QStringLiteral("Im = ") + number(pick_up), amp);
    else
        indented_row(QStringLiteral("Im = ") + number(pick_up / 1000), kiloamp);
    indented_row(QStringLiteral("I>> = ") + number(m * in / ib), times_ir);
}

void print_instantaneous_line(const Call &call)
{
    const model::lijst5 &d = call.device;
    if (model::is_zekering(d) || d.instantaneous < 1)
        return;
    row(l_instantaneous, number(d.instantaneous_instelling / d.stepup.overzet, value_width), times_in);
}

void print_limiting_lines(const Call &call)
{
    const model::lijst5 &d = call.device;
    row(l_limiting, yes_no(d.limiterend >= 1));
    if (d.limiterend == 1)
        row(l_limiting_estimated, yes_no(true), QStringLiteral("   !"));
    else if (d.limiterend >= 2)
        row(l_limiting_set, number(d.limiterend_instelling, value_width), times_in);
}

void print_breaking_capacity_lines(const Call &call, const QString &icu_text)
{
    const model::lijst5 &d = call.device;
    // The single zuded's device breaks what its own path gives at its place: a supply given in kA,
    // or the list's path to the board a row handed over is installed at.
    if (model::supply_point_by_own_path(call.base) && call.module == 1 && !icu_text.isEmpty()) {
        const QString cascading = d.filiatie == 1 ? text_of(v_cascading) : QString();
        row(l_breaking_entered, QStringLiteral(">=") + icu_text, QStringLiteral("   [kA] ") + cascading);
    }
    if ((call.flags.trafomodule_verbonden || call.flags.print_breaking_at_place) && d.kortsluitvastheid_automaat > 0.001
        && !call.flags.is_voorbeveiliging)
        row(l_breaking_required,
            QStringLiteral(">=") + services::double_to_label_naar_boven(d.kortsluitvastheid_automaat / 1000, true, 3, 0),
            kiloamp);
}

} // namespace velmo::print::protection
