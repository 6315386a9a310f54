#include "print/single_zuded_report.h"

#include "engineering/report_header.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "platform/printer_canvas.h"
#include "print/arc_flash_section.h"
#include "print/cabinet_wiring_section.h"
#include "print/dc_supply_section.h"
#include "print/drive_section.h"
#include "print/earthing_section.h"
#include "print/extra_cables_section.h"
#include "print/fire_class_section.h"
#include "print/fire_retention_section.h"
#include "print/inrush_section.h"
#include "print/life_cycle_section.h"
#include "print/life_time_section.h"
#include "print/load_section.h"
#include "print/motor_section.h"
#include "print/report_lines.h"
#include "print/single_core_arrangements_section.h"
#include "print/single_zuded_figures.h"
#include "print/short_circuit_section.h"
#include "print/single_zuded_protection.h"
#include "print/summary_section.h"
#include "print/supply_schema.h"
#include "print/supply_point_section.h"
#include "print/text_printer.h"
#include "print/ups_stepup_section.h"
#include "print/zuded_section.h"
#include "print/used_norms_section.h"
#include "services/note_pads.h"
#include "sizing/cabinet_wiring.h"

namespace velmo::print {

namespace {

// Rows 1 to 8 of the zuded types are the user's constructions; a list type brings its own size
// series, which its cross-sections are printed in.
void size_series_of_zuded(const model::lijst2 &zuded)
{
    if (zuded.velmotype_volgnr > 8)
        model::instellen_mm2_AWG(zuded.is_awg);
}

// What the circuit feeds: a motor, a load with an inrush current or another load.
void print_load_sections(const model::lijst1 &b, const model::lijst2 &k, const model::lijst5 &s)
{
    const QString empty;
    printen_motor_gegevens(1, 0, empty, b, k, s, true, false);
    printen_statischmetinschakel_gegevens(1, 0, empty, b, k, s, true, false);
    printen_overigevoeding_gegevens(1, 0, empty, b, k, s, true, false);
}

} // namespace

void print_report_single_zuded(ConverterSide side, bool sheet, bool costs, const QStringList &notice)
{
    model::DataModel &dm = model::data_model();
    const model::lijst1 &b = dm.basis_geg_afgaand;
    const model::lijst2 &k = dm.zlk_afgaand;
    const model::lijst2 &k2 = dm.zlk_afgaand_r2;
    const model::lijst5 &s = dm.schakeling_afgaand;
    const QString empty;
    const bool head = side == ConverterSide::whole || side == ConverterSide::supply;
    const bool tail = side == ConverterSide::whole || side == ConverterSide::motor;

    if (head)
        engineering::print_header_velmoberekening(1, true, 1, empty);
    if (!notice.isEmpty()) {
        if (TextPrinter *p = current_text_printer()) {
            p->printer_stylebold(true);
            for (const QString &line : notice)
                p->writetxtprn(1, true, line);
            p->printer_stylebold(false);
            p->writetxtprn(1, true, empty);
        }
    }
    size_series_of_zuded(k);
    if (head) {
        printen_samenvatting({1, 0, empty}, b, k, k2, s);
        printen_voedingspunt(1, 0, empty, b, k, s,
                             titles_of(u"print.single_zuded_report.t_feeding_point"),
                             model::program_state().trafomodule_verbonden_afgaand, true);
        printen_DCvoeding(1, 0, empty, b, k, s,
                          titles_of(u"print.single_zuded_report.t_power_supply_unit"));
        printen_aarding_gegevens_deel1(1, 0, empty, {}, b, k, k2, s);
        if (!sheet) {
            printen_ups_en_stepuptrafo(1, 0, empty, b, s);
            printen_extra_velmos_opgegeven(1, 0, empty, s);
        }
        print_load_sections(b, k, s);
        print_single_zuded_protection(b, k, sheet);
    }
    printen_softstarter(1, 0, empty, s);
    if (side != ConverterSide::supply)
        printen_frequentieomvormer(1, 0, empty, b, k, s, int(side));
    const ZudedLossFigures &losses = single_zuded_loss_figures();
    printen_velmo(1, 0, empty, b, k, k2, s, {.titles = titles_of(u"print.single_zuded_report.t_zuded"),
        .power_loss = losses.power_loss, .energy_loss_text = losses.energy_loss, .co2_text = losses.co2,
        .cost = costs, .results = true, .bold_length = true, .reference = 67698});
    printen_CPR(1, 0, QStringLiteral(" "), k, {});
    printen_functiebehoud_en_ex(1, 0, empty, k, s);
    if (!sheet)
        printen_extra_velmos_berekend({1, 0, empty}, b, k, s, k.du_over_extravelmo,
                                      k.du_over_extravelmo_tijdens_motor_start, k.du_over_extravelmo_tijdens_kortsluiting);
    printen_gegevens_kortsluitstroom({1, 0, empty},
                                     titles_of(u"print.single_zuded_report.t_short_circuit"),
                                     b, k, k2, s, dm.schakeling_afgaand_r2);
    // The motor side of a circuit split at a converter shows its load after the converter.
    if (side == ConverterSide::motor)
        print_load_sections(b, k, s);
    if (side == ConverterSide::whole)
        printen_motor_aanloop_gegevens({1, 0, empty}, b, k, k2, s, k.du_over_extravelmo_tijdens_motor_start);
    printen_vlamboogenergie({1, 0, empty}, b, k, s);
    if (head) {
        // The switchboard wiring is worked out for the report alone, which alone shows it.
        const sizing::CabinetWiring w = sizing::bereken_kastbedrading(b, k, s, dm.schakeling_afgaand_r2);
        printen_kastbedrading(w.duct_drop, w.free_drop, w.duct_text, w.free_text, w.temperature_text,
                              w.unit_text, k, s);
    }
    if (head) {
        printen_levensduur({1, 0, empty}, b, k, true);
        printen_LCA({1, 0, empty}, b, k, true);
    }
    if (tail)
        printen_aarding_gegevens_deel2({1, 0, empty}, true, b, k, s);
    if (tail) {
        printen_used_norms({1, 0, empty}, b, k, s, true);
        printen_eenaderig_configuratie({1, 0, empty}, false, k);
    }
    if (!sheet)
        print_supply_schema(side, b, k, k2, s, dm.schakeling_voorbev);
    if (tail) {
        if (dm.printinfo.print_toelichting1)
            services::print_toelichting1(1, 3, true);
        if (dm.printinfo.print_toelichting2)
            services::print_toelichting2(1, 3, true);
        engineering::print_footer_velmoberekening(1, true, 0, true);
        size_series_of_zuded(k);
    }
}

PrintJobResult print_single_zuded_job(platform::PrinterCanvas &canvas, bool costs)
{
    return print_single_zuded_job(canvas, [costs] { print_report_single_zuded(ConverterSide::whole, false, costs); });
}

PrintJobResult print_single_zuded_job(platform::PrinterCanvas &canvas, const std::function<void()> &body)
{
    test_printer_font_in_registry();
    TextPrinter printer(canvas);
    if (!printer.open_de_printer(true, 10, 1.1, printer_letterfont()))
        return PrintJobResult::not_started;
    body();
    return printer.sluit_de_printer() ? PrintJobResult::printed : PrintJobResult::not_completed;
}

} // namespace velmo::print
