#include "print/supply_schema.h"

#include "engineering/load_entry.h"
#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/module_records.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "print/report_lines.h"
#include "print/schema_text.h"
#include "print/station_schema.h"
#include "print/text_printer.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/report_printer.h"

#include <cmath>

namespace velmo::print {

namespace {

constexpr int schema_column = 2;

void schema_line(const QString &text) { section_line(schema_column, text); }
void schema_lines(const QString &text, int count)
{
    for (int i = 0; i < count; ++i)
        schema_line(text);
}

// Numbers of the schema: no exponent, no rounding, no width.
QString schema_number(double value) { return services::double_to_label(value, false, false, 0, 0); }

const QString wire = QStringLiteral("     │");

void print_upstream_device(const model::lijst5 &upstream)
{
    if (upstream.selektiviteit < 1) {
        schema_lines(wire, 3);
        return;
    }
    QString label;
    if (upstream.zekering > 0.0001) {
        label = QStringLiteral(">=") + schema_number(upstream.zekering) + QStringLiteral("A  (") +
                engineering::maak_string_van_selektiviteit(upstream.selektiviteit, true, false) + QLatin1Char(')');
    } else {
        static const LanguageTexts not_calculated{u"print.supply_schema.not_calculated"};
        text_for_print_language(not_calculated, label);
    }
    if (model::is_zekering(upstream)) {
        schema_line(wire);
        schema_line(QStringLiteral("    ┌┴┐"));
        schema_line(QStringLiteral("   ─┼─┼─ ") + label);
        schema_line(QStringLiteral("    └┬┘   ───── "));
    } else {
        schema_line(wire);
        schema_line(QStringLiteral("     X   "));
        schema_line(QStringLiteral("    \\   ") + label);
    }
    schema_lines(wire, 3);
}

void print_busbar(const model::lijst1 &base, const model::lijst5 &device)
{
    double volts = base.Unet;
    if (engineering::er_is_een_stepup(device))
        volts = std::nearbyint(base.Unet * device.stepup.overzet);
    const QString voltage = volts < 2901 ? QString::number(qint64(volts)) + QStringLiteral(" V")
                                         : schema_number(volts / 1000.0) + QStringLiteral(" kV");
    // The rated breaking capacity of the device after the voltage belongs to the detail window,
    // which the report does not reach yet.
    schema_line(QStringLiteral("═════╧═════════════════════════ ") + voltage);
}

void print_zuded(const model::lijst1 &base, const model::lijst2 &zuded, const model::lijst2 &route2,
                 const model::lijst5 &device, int trailing_wires)
{
    bool error = false;
    QString type;
    const int language = services::taal;
    if (zuded.velmotype_volgnr >= 1 && zuded.velmotype_volgnr <= model::velmotypen_aantal && language >= 0 &&
        language <= 5)
        type = model::velmotypen()[zuded.velmotype_volgnr].omschr[language];
    const QString construction =
        engineering::maak_string_van_velmo_doorsnede(1, 0, QString(), 67810, base, zuded, device, false, error) +
        QLatin1Char(' ') + model::conductor_tables().sizes.mm2AWG_caption + QStringLiteral("  (") + type +
        QLatin1Char(')');
    schema_line(QStringLiteral("         /──── ") + construction);
    QString length = services::entered_number_text(zuded.lengte);
    if (zuded.dubbele_legwijze)
        length += QStringLiteral(" + ") + services::entered_number_text(route2.lengte);
    schema_line(QStringLiteral("         │     ") + length + QStringLiteral(" m"));
    const double drop = model::data_model().grafische_info.du_over_velmo;
    if (drop > 0.0001)
        schema_line(QStringLiteral("         │     dU=") + schema_number(drop) + QLatin1Char('%'));
    schema_lines(QStringLiteral("         │"), trailing_wires);
}

void print_starter(const model::lijst5 &device)
{
    const bool motor = model::is_motor(device);
    if (motor)
        schema_line(QStringLiteral("       ┌─┴─┐"));
    if (model::is_ster_d(device))
        schema_line(QStringLiteral("       │S-d│"));
    else if (model::is_softstarter(device))
        schema_line(QStringLiteral("       │ SS│"));
    else if (model::is_vsd_achterfo(device))
        schema_line(QStringLiteral("       │VSD│"));
    else if (motor)
        schema_line(QStringLiteral("       │   │"));
    if (motor)
        schema_line(QStringLiteral("       └─┬─┘"));
    schema_lines(QStringLiteral("         │"), 3);
}

} // namespace

void print_supply_schema(ConverterSide side, const model::lijst1 &base, const model::lijst2 &zuded,
                         const model::lijst2 &route2, const model::lijst5 &device, const model::lijst5 &upstream)
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    const TextPrinter *page_model = current_text_printer();
    if (!page_model || !page_model->nieuwe_pagina_zojuist_gemaakt()) {
        printer->nieuwe_pagina_printer(1, true);
        printer->print_header_volgendepagina(1, true);
    }
    section_line(1, QString());

    const bool supply_part = side == ConverterSide::whole || side == ConverterSide::supply;
    const bool load_part = side == ConverterSide::whole || side == ConverterSide::motor;
    if (model::program_state().trafomodule_verbonden_afgaand) {
        // Fed by the station: the station above the main board takes the place of the mains.
        print_trafo_schema(1, 2, 0.0, 0.0, true, base, device);
    } else if (supply_part) {
        static const LanguageTexts title{u"print.supply_schema.title"};
        QString text;
        text_for_print_language(title, text);
        printer->set_bold(true);
        section_line(1, text);
        printer->set_bold(false);
        section_line(1, QString());
        section_line(1, QString());
        if (model::given_in_kA(base)) {
            schema_line(QStringLiteral("   ") + schema_number(base.kortsluitvermogen_voeding_max) + QStringLiteral(" kA"));
            schema_line(QString());
        }
        print_upstream_device(upstream);
        print_busbar(base, device);
    }
    if (supply_part)
        print_veiligheid_stepup_ups_extravelmos(1, base, zuded, device, model::data_model().schakeling_afgaand_r2,
                                                true);
    if (side == ConverterSide::supply)
        print_zuded(base, zuded, route2, device, 1);
    if (load_part) {
        print_starter(device);
        print_zuded(base, zuded, route2, device, 2);
    }
    schema_line(QStringLiteral("         │  ") +
                (!model::given_as_voltage_dip(base) && !base.doeGeenKortsluitberekening
                     ? QStringLiteral("Ik max = ") + largest_text(base.kortsluitstroom_max / 1000.0) + QStringLiteral(" kA")
                     : QString()));
    if (load_part) {
        if (model::is_motor(device)) {
            schema_line(QStringLiteral("        (M)"));
        } else {
            schema_line(QStringLiteral("        ┌┴┐"));
            schema_line(QStringLiteral("        └─┘"));
        }
        schema_line(QStringLiteral("       ") +
                    (engineering::kw_entered(device) ? services::entered_number_text(base.kW)
                                                     : services::double_to_label(base.kW, true, false, 0, 0)) +
                    QStringLiteral("[kW]"));
    }
    schema_lines(QString(), 5);
}

} // namespace velmo::print
