#include "transformer/station_report.h"

#include "engineering/coupling_state.h"
#include "engineering/report_header.h"
#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/module_records.h"
#include "model/project_globals.h"
#include "print/protection_device_section.h"
#include "print/short_circuit_section.h"
#include "print/single_core_arrangements_section.h"
#include "print/station_schema.h"
#include "print/supply_point_section.h"
#include "print/fire_class_section.h"
#include "print/zuded_section.h"
#include "services/note_pads.h"
#include "services/report_printer.h"
#include "transformer/station_report_lines.h"
#include "transformer/station_report_parts.h"
#include "transformer/station_zuded_results.h"

namespace velmo::transformer {

namespace {

const StationPrintJob *current_job = nullptr;

// Single-core cables somewhere in the station's parts in use.
bool single_core_in_use()
{
    const model::DataModel &dm = model::data_model();
    const model::ProjectGlobals &g = model::project_globals();
    if ((dm.zlk_MS.een_aderig && g.trafoform_MS_is_actief == 1) ||
        (dm.zlk_trafo.een_aderig && g.trafoform_trafo_is_actief == 1) ||
        (dm.zlk_gensub.een_aderig && g.trafoform_gensub_is_actief == 1))
        return true;
    // Every generator present, as the generator part prints them.
    for (int k = 1; k <= model::max_generator; ++k)
        if (engineering::er_is_een_generator(k) && dm.zlk_generator[k].een_aderig)
            return true;
    return false;
}

void print_contents()
{
    using namespace report;
    const model::ProjectGlobals &g = model::project_globals();
    bold_line(1, word(u"transformer.station_report.toc_title"));
    const auto entry = [](bool present, const QString &text) {
        line((present ? QStringLiteral("√") : QStringLiteral("-")) + QStringLiteral("  ") + text);
    };
    entry(g.trafoform_MS_is_actief == 1, mv_entry());
    entry(engineering::er_is_een_trafo_u3(), transformer_entry());
    entry(!engineering::aanwezige_generatoren().empty(), generator_entry());
    entry(g.trafoform_gensub_is_actief == 1, sub_distributor_entry());
    if (single_core_in_use()) {
        entry(true, word(u"transformer.station_report.toc_single_core"));
        entry(true, word(u"transformer.station_report.toc_schematic"));
    }
    line();
}

void print_sub_distributor(bool with_info)
{
    using namespace report;
    const model::DataModel &dm = model::data_model();
    const QString empty;
    new_page_unless_just_made();
    line();
    line();
    part_heading(26, sub_distributor_entry());
    print::printen_voedingspunt(3, 35, empty, dm.basis_geg_gensub, dm.zlk_gensub, dm.schakeling_gensub,
                                {QStringLiteral("VOEDINGSPUNT"), QStringLiteral("FEEDING POINT"),
                                 QStringLiteral("EINSPEISUNG"), QStringLiteral("POINT D’ALIMENTATION"),
                                 QStringLiteral("FUENTE DE ALIMENTACIÓN"), QString()},
                                false, true);
    print_part_sections(sub_distributor_sections(), 35, dm.basis_geg_gensub, dm.zlk_gensub, dm.zlk_gensub_r2,
                        dm.schakeling_gensub, dm.schakeling_gensub, with_info);
}

} // namespace

const StationPrintJob *print_trafo() { return current_job; }

PrintTrafo::PrintTrafo(const StationPrintJob &job) { current_job = &job; }

PrintTrafo::~PrintTrafo() { current_job = nullptr; }

void print_station_report(bool with_info)
{
    using namespace report;
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    const model::DataModel &dm = model::data_model();
    const model::ProjectGlobals &g = model::project_globals();
    engineering::print_header_velmoberekening(1, true, 2, QString());
    printer->set_regelafstand_correctie(1.2);
    line();
    print_contents();
    if (engineering::er_is_een_trafo_u3() || g.trafoform_MS_is_actief == 1)
        print_supply_and_transformer_parts(with_info);
    print_generator_part(with_info);
    if (g.trafoform_generator_is_actief == 1 && g.trafoform_gensub_is_actief == 1)
        print_sub_distributor(with_info);
    if (single_core_in_use()) {
        new_page_unless_just_made();
        print::printen_eenaderig_configuratie({3, 32, QString()}, true, dm.zlk_trafo);
        line();
        line();
    }
    new_page_unless_just_made();
    print::print_trafo_schema(0, 2, station_zuded_design_current(), station_zuded_end_current(),
                              engineering::trafomodule_verbonden_een(), dm.basis_geg_trafo, dm.schakeling_trafo);
    print::print_veiligheid_stepup_ups_extravelmos(3, dm.basis_geg_trafo, dm.zlk_trafo, dm.schakeling_trafo,
                                                   dm.schakeling_trafo_r2, false);
    for (int i = 0; i < 14; ++i)
        line();
    if (dm.printinfo.print_toelichting1)
        services::print_toelichting1(1, 3, true);
    engineering::print_footer_velmoberekening(1, true, 0, true);
}

} // namespace velmo::transformer
