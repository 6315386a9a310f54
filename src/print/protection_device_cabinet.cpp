// The electronic trip points, the continuous-load line, the conditions in the cabinet and the
// notes for the commissioning engineer.
#include "engineering/circuit_texts.h"
#include "model/program_state.h"
#include "model/veiligheidtype_lookup.h"
#include "print/protection_device_lines.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/words.h"

#include <array>

namespace velmo::print::protection {

namespace {

const LanguageTexts l_point1{u"print.protection_device_cabinet.l_point1"};
const LanguageTexts l_point2{u"print.protection_device_cabinet.l_point2"};
const LanguageTexts l_point3{u"print.protection_device_cabinet.l_point3"};
const LanguageTexts l_point4{u"print.protection_device_cabinet.l_point4"};
const LanguageTexts l_bandwidth{u"print.protection_device_cabinet.l_bandwidth"};
const LanguageTexts l_continuous{u"print.protection_device_cabinet.l_continuous"};
const LanguageTexts l_enclosure{u"print.protection_device_cabinet.l_enclosure"};
const LanguageTexts l_inside_panel{u"print.protection_device_cabinet.l_inside_panel"};
const LanguageTexts l_fuses_against{u"print.protection_device_cabinet.l_fuses_against"};
const LanguageTexts l_breakers_against{u"print.protection_device_cabinet.l_breakers_against"};
const LanguageTexts l_calibration_fuse{u"print.protection_device_cabinet.l_calibration_fuse"};
const LanguageTexts l_compensated{u"print.protection_device_cabinet.l_compensated"};
const LanguageTexts l_compensated_upto{u"print.protection_device_cabinet.l_compensated_upto"};
const LanguageTexts l_calibration_breaker{u"print.protection_device_cabinet.l_calibration_breaker"};
const LanguageTexts l_notes{u"print.protection_device_cabinet.l_notes"};

QString set_point(double time, const QString &current)
{
    return number(time) + QLatin1Char(' ') + services::sec() + QStringLiteral(", ") + current + QStringLiteral(" x In");
}

void temperature_row(const LanguageTexts &labels, const QString &value, const QString &unit)
{
    row(labels, value, QStringLiteral("   ") + unit);
}

bool present(const QString &note) { return note.size() >= 2; }

} // namespace

void print_electronic_trip_lines(const Call &call)
{
    const model::lijst5 &d = call.device;
    if (!model::automaat_is_met_electronictrip(call.module, call.context, call.origin, d))
        return;
    row(l_point1, set_point(d.dt_t1, number(d.dt_i1)));
    row(l_point2, set_point(d.dt_t2, number(d.dt_i2)));
    // Set points 2 and 3 share their current: the record has no third one.
    row(l_point3, set_point(d.dt_t3, number(d.dt_i2)));
    row(l_point4, set_point(d.dt_t4, services::punt_naar_komma(QString::number(d.dt_i4, 'f', 2), services::taal)));
    row(l_bandwidth, number(d.automaat_marge_electrtrip_release, value_width), QStringLiteral("   %"));
}

void print_continuous_load_line(const Call &call)
{
    const double f = call.device.prcnt80_is_nvt;
    const QString percent = f < 1.001     ? QStringLiteral("80")
                            : f < 1.2501  ? QStringLiteral("100")
                            : f < 1.37501 ? QStringLiteral("110")
                                          : QStringLiteral("?");
    row(l_continuous, percent, QStringLiteral("   %"));
}

void print_cabinet_lines(const Call &call)
{
    const model::lijst5 &d = call.device;
    const bool language5 = services::taal == 5;
    QString value, unit;
    if (d.temp_panel != 99) {
        engineering::maak_strings_van_kasttemperatuur_en_CtoF(d, value, unit, value_width);
        if (language5)
            section_line(column, text_of(l_enclosure).leftJustified(40) +
                                     QStringLiteral(":  ") + value + QStringLiteral("   ") + unit);
        else
            temperature_row(l_enclosure, value, unit);
    } else if (d.temp_panel_gecompenseerd == 0) {
        engineering::maak_strings_van_calibratietemperatuur_en_CtoF(d, value, unit, value_width);
        temperature_row(l_inside_panel, value, unit);
    } else if (d.temp_panel_gecompenseerd == 1) {
        row(l_enclosure, services::default_());
    }

    const bool fuse = model::is_zekering(d);
    row(fuse ? l_fuses_against : l_breakers_against,
        yes_no(d.automaten_tegen_elkaar) + QStringLiteral("   (") +
            number(model::program_state().beveiliging_tegen_elkaar_deratingfactor * 100) + QStringLiteral(" %)"));

    engineering::maak_strings_van_calibratietemperatuur_en_CtoF(d, value, unit, value_width);
    if (fuse) {
        temperature_row(l_calibration_fuse, value, unit);
    } else if (model::is_automaat(d)) {
        const bool compensated = d.temp_panel_gecompenseerd == 1;
        row(l_compensated, yes_no(compensated));
        temperature_row(compensated ? l_compensated_upto : l_calibration_breaker, value, unit);
    }
}

void print_commissioning_notes(const Call &call)
{
    std::array<QString, 3> notes{call.device.note1, call.device.note2, call.device.note3};
    const auto move_up = [&](std::size_t to) {
        if (!present(notes[to]) && present(notes[to + 1])) {
            notes[to] = notes[to + 1];
            notes[to + 1].clear();
        }
    };
    move_up(0);
    move_up(1);
    move_up(0);
    if (!present(notes[0]))
        return;
    const bool long_form = notes[0].size() > 40 || notes[1].size() > 40 || notes[2].size() > 40;
    const QString lead = QString(long_form ? 5 : 40, QLatin1Char(' '));
    QString label;
    if (!label_of(l_notes, label))
        return;
    if (long_form) {
        section_line(column, label);
        section_line(column, lead + notes[0]);
    } else {
        section_line(column, label + notes[0]);
    }
    if (present(notes[1])) {
        section_line(column, lead + notes[1]);
        if (present(notes[2]))
            section_line(column, lead + notes[2]);
    }
}

} // namespace velmo::print::protection
