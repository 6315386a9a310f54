// The medium-voltage and transformer parts of the station report.
#include "engineering/circuit_texts.h"
#include "engineering/coupling_state.h"
#include "engineering/electrical_formulas.h"
#include "engineering/supply_topology.h"
#include "engineering/transformer_choice.h"
#include "model/data_model.h"
#include "model/module_records.h"
#include "model/project_globals.h"
#include "print/earthing_section.h"
#include "print/extra_cables_section.h"
#include "print/fire_class_section.h"
#include "print/ngr_section.h"
#include "print/protection_device_section.h"
#include "print/report_lines.h"
#include "print/short_circuit_section.h"
#include "print/zuded_section.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "transformer/station_report_lines.h"
#include "transformer/station_report_parts.h"
#include "transformer/station_results.h"
#include "transformer/station_zuded_results.h"
#include "transformer/transformer_impedance.h"

#include <cmath>

namespace velmo::transformer::report {

namespace {

constexpr double rx_given = 0.00001;

const PartSections &mv_sections()
{
    static const PartSections sections{
        {QStringLiteral("VEILIGHEID"), QStringLiteral("PROTECTION DEVICE"), QStringLiteral("SCHUTZEINRICHTUNG"),
         QStringLiteral("DÉCLENCHEUR"), QStringLiteral("SEGURIDAD"), QString()},
        true,
        {QStringLiteral("VELMO"), QStringLiteral("ZUDED"), QStringLiteral("VELMO"), QStringLiteral("VARAD"),
         QStringLiteral("ZUDED"), QString()},
        345635,
        {},
        {QStringLiteral("VELMO GEGEVENS KORTSLUITING"), QStringLiteral("ZUDED SHORTCIRCUIT DATA"),
         QStringLiteral("VELMO KURZSCHLUSS DATEN"), QStringLiteral("DÉDONNEES DE COURT-CIRCUIT HAUTE TENSION DE ZUDED"),
         QStringLiteral("ZUDED DATOS DEL CIRCUITO CORTO"), QString()},
    };
    return sections;
}

PartSections transformer_sections()
{
    return {{QStringLiteral("VEILIGHEID SECUNDAIR"), QStringLiteral("PROTECTION DEVICE SECONDARY"),
             QStringLiteral("SCHUTZEINRICHTUNG SEKUNDÄR"), QStringLiteral("DÉCLENCHEUR SECONDAIRE"),
             QStringLiteral("PROTECTION SECUNDARIO"), QString()},
            engineering::trafomodule_verbonden_een(),
            {QStringLiteral("VELMO SECUNDAIR, "), QStringLiteral("ZUDED SECONDARY, "), QStringLiteral("VELMO SEKUNDÄR, "),
             QStringLiteral("VARAD SECONDAIRE, "), QStringLiteral("ZUDED SECUNDARIO, "), QString()},
            798708,
            {QStringLiteral("TRANSFORMATORVELMO, "), QStringLiteral("TRANSFORMER ZUDED, "),
             QStringLiteral("TRANSFORMATORVELMO, "), QStringLiteral("TRANSFORMATEUR VARAD, "),
             QStringLiteral("TRANSFORMADOR ZUDED, "), QString()},
            {QStringLiteral("GEGEVENS KORTSLUITING"), QStringLiteral("SHORTCIRCUIT DATA"),
             QStringLiteral("KURZSCHLUSS DATEN"), QStringLiteral("DATES COURT-CIRCUIT"),
             QStringLiteral("DATOS CORRIENTE DEL CIRCUITO"), QString()}};
}

// The network, its load and the medium-voltage zuded's currents.
void print_network_lines()
{
    const model::DataModel &dm = model::data_model();
    const model::lijst31 &rail = dm.rail;
    const model::lijst1 &ms = dm.basis_geg_MS;
    const bool mv_part = model::project_globals().trafoform_MS_is_actief == 1;
    value_line(u"transformer.station_report.grid_power",
               left_filled(services::int_to_label(rail.netvermogen_mva_max, 0, 0) + QStringLiteral(" - ") +
                           services::int_to_label(rail.netvermogen_mva_min, 0, 0)),
               QStringLiteral("   [MVA]"));
    if (ms.RX > rx_given) {
        value_line(ms.RX_is_standaard ? u"transformer.station_report.rx_default" : u"transformer.station_report.rx_given",
                   display(ms.RX));
        value_line(u"transformer.station_report.impact_factor", display_er(rail.stootfaktor));
    }
    value_line(u"engineering.calculator.preset.caption.voltage", whole(ms.Unet / 1000.0), QStringLiteral("   [kV]"));
    if (mv_part && rail.MVA_external > 0.0001) {
        value_line(u"transformer.station_report.external_load", display_e(rail.MVA_external / 1000000.0),
                   QStringLiteral("   [MVA]"));
        const int n = rail.aantal_trafos;
        const double p = n >= 2 ? rail.kVA_benodigd * n : rail.kVA_benodigd;
        const double total = rail.MVA_external / 1000000.0 + p / 1000.0;
        QString label;
        if (word(u"transformer.station_report.total_load", {engineering::spanning_naar_text(ms.Unet, true, true)},
                 label))
            value_line_with_label(label, display_e(total), QStringLiteral("   [MVA]"));
    }
    if (!mv_part)
        return;
    // The current the zuded is sized for, in whole amperes as the window shows it: coarsely
    // rounded, 72.7 A printed as 70 A.
    value_line(u"transformer.station_report.mv_current", whole(station_zuded_design_current()), QStringLiteral("   [A]"));
    if (ms.doeGeenKortsluitberekening)
        value_line(u"transformer.station_report.mv_short_circuit", left_filled(services::nvt()));
    else
        value_line(u"transformer.station_report.mv_short_circuit", fault_current(station_zuded_end_current() / 1000.0),
                   QStringLiteral("   [kA]"));
}

void print_mv_sections(bool with_info)
{
    model::DataModel &dm = model::data_model();
    const QString empty;
    print::printen_aarding_gegevens_deel1(3, 32, empty, {}, dm.basis_geg_MS, dm.zlk_MS, dm.zlk_MS_r2,
                                          dm.schakeling_MS);
    print::printen_NGR({3, 31, empty}, dm.zlk_MS, dm.rail);
    print_part_sections(mv_sections(), 31, dm.basis_geg_MS, dm.zlk_MS, dm.zlk_MS_r2, dm.schakeling_MS,
                        dm.schakeling_MS_r2, with_info);
    print::printen_aarding_gegevens_deel2({3, 31, empty}, true, dm.basis_geg_MS, dm.zlk_MS, dm.schakeling_MS);
    new_page_unless_just_made();
}

void print_installation_lines()
{
    const model::DataModel &dm = model::data_model();
    const model::lijst31 &rail = dm.rail;
    const model::lijst1 &trafo = dm.basis_geg_trafo;
    const int n = rail.aantal_trafos;
    const double losses = bereken_verliezen_voor_berekening_trafo(rail, true);
    const double sizing = bereken_trafo_derating_en_max_load(trafo, rail);
    value_line(u"transformer.station_report.entered_load", display_e(trafo.kW), QStringLiteral("   [kW]"));
    value_line(u"transformer.station_report.load_with_losses", display(trafo.kW * losses), QStringLiteral("   [kW]"));
    value_line(u"transformer.station_report.load_with_derating", display(trafo.kW * losses * sizing),
               QStringLiteral("   [kW]"));
    // What each transformer must carry, a least rating: never printed below it.
    value_line(u"transformer.station_report.transformer_load",
               left_filled((n >= 2 ? QString::number(n) + QLatin1Char('x') : QString()) +
                           services::double_to_label_naar_boven(rail.kVA_benodigd, false, 0, 0)),
               QStringLiteral("   [kVA]"));
    // Its row holds the label with its filling, as the one word of the label is another text's too.
    QString voltage_label;
    if (word(u"print.dc_supply_section.l_dc_voltage", voltage_label))
        value_line_with_label(voltage_label, left_filled(QStringLiteral("3x") + QString::number(trafo.Unet)),
                              QStringLiteral("   [VAC]"));
    value_line(u"transformer.station_report.installation_cosphi", display_e(rail.cosphi_installatie),
               QStringLiteral("   -"));
    value_line(u"transformer.station_report.desired_cosphi", display_e(trafo.cosphi), QStringLiteral("   -"));
    value_line(u"transformer.station_report.max_load", integer(rail.max_trafo_load), QStringLiteral("   %"));
    if (rail.opgegevenVermogenipvTrafovermogen)
        value_line(u"transformer.station_report.basis_label_specified",
                   left_filled(word(u"transformer.station_report.basis_entered_kw")));
    else
        value_line(u"transformer.station_report.basis_label_power",
                   left_filled(word(u"transformer.station_report.basis_transfo_power")));
    QString note;
    if (word(u"transformer.station_report.factors_note", note))
        line(note);
    if (rail.gemiddeld_rendement_motoren != 100)
        value_line(u"transformer.station_report.motor_efficiency", integer(rail.gemiddeld_rendement_motoren),
                   QStringLiteral("   %"));
    if (rail.gemiddelde_load_werktuigen != 100)
        value_line(u"transformer.station_report.equipment_load", integer(rail.gemiddelde_load_werktuigen),
                   QStringLiteral("   %"));
    value_line(u"transformer.station_report.several_losses", display(engineering::station_diverse_verliezen_procent(rail)),
               QStringLiteral("   %"));
    if (n < 2)
        return;
    if (rail.trafovelmo_berekenen_per_een_trafo)
        value_line(u"transformer.station_report.per_label_one",
                   left_filled(word(u"transformer.station_report.per_transformer")));
    else
        value_line(u"transformer.station_report.per_label_parallel",
                   left_filled(word(u"transformer.station_report.transfos_parallel")));
}

void print_capacitor_battery()
{
    const std::optional<double> kvar = station_resultaat().condensator_kvar;
    if (!kvar || *kvar <= 0.0001)
        return;
    print::section_line(2, QString());
    QString title;
    if (word(u"transformer.station_report.capacitor_title", title))
        bold_line(1, title);
    // What the battery must deliver, a least rating: never printed below it, as the window shows it.
    value_line(u"transformer.station_report.reactive_power",
               left_filled(services::double_to_label_naar_boven(*kvar, false, 0, 0)), QStringLiteral("   [kVar]"));
}

void print_transformer_data()
{
    model::DataModel &dm = model::data_model();
    const model::lijst31 &rail = dm.rail;
    const model::lijst1 &trafo = dm.basis_geg_trafo;
    line();
    QString title;
    if (word(u"transformer.station_report.transformer_data", title))
        bold_line(1, title);
    value_line(u"transformer.station_report.chosen_transformer", whole(rail.kVA_trafo), QStringLiteral("   [kVA]"));
    value_line(u"transformer.station_report.transformer_count", left_filled(QString::number(rail.aantal_trafos)));
    value_line(u"transformer.station_report.transformer_type",
               left_filled(word(rail.type_trafo == 1 ? u"transformer.station_report.oil_filled"
                                                     : u"transformer.station_report.cast_resin")));
    value_line(u"transformer.station_report.primary_voltage",
               left_filled(QString::number(qint64(std::nearbyint(dm.basis_geg_MS.Unet / 1000.0)))),
               QStringLiteral("   [kV]"));
    const double correction = engineering::bereken_trafo_impedantiecorrectie();
    value_line(u"transformer.station_report.secondary_no_load",
               display(correction != 0 ? trafo.Unet / correction : double(trafo.Unet)), QStringLiteral("   [V]"));
    value_line(u"transformer.station_report.no_load_loss", whole(rail.Nullastverlies_trafo), QStringLiteral("   [W]"));
    value_line(u"transformer.station_report.short_circuit_loss", whole(rail.Kortsluitverlies_trafo),
               QStringLiteral("   [W]"));
    value_line(u"transformer.station_report.k_factor", integer(rail.k_faktor_trafo));
    value_line(u"transformer.station_report.derating", display(trafo.derating), QStringLiteral("   %"));
    value_line(u"transformer.station_report.uk", display_e(rail.Uk_trafo), QStringLiteral("   %"));
    const QString suffix = QStringLiteral(", ") + engineering::spanning_naar_text(trafo.Unet, true, true);
    const QString empty;
    print::printen_aarding_gegevens_deel1(3, 32, empty, {suffix, suffix, suffix, suffix, suffix, suffix}, trafo,
                                          dm.zlk_trafo, dm.zlk_trafo_r2, dm.schakeling_trafo);
    print::printen_extra_velmos_opgegeven(3, 32, empty, dm.schakeling_trafo);
    print::printen_extra_velmos_berekend({3, 32, empty}, trafo, dm.zlk_trafo, dm.schakeling_trafo,
                                         rail.dU_trafovelmo_plus_extra_velmos_plus_ups, 0, 0);
}

void print_secondary_currents()
{
    const model::DataModel &dm = model::data_model();
    const model::lijst31 &rail = dm.rail;
    const StationResults &res = station_resultaat();
    line();
    bold_line(1, word(u"transformer.station_report.secondary_currents"));
    value_line(u"transformer.station_report.transformer_zuded_current", whole(dm.basis_geg_trafo.nom_stroom),
               QStringLiteral("   [A]"));
    value_line(u"transformer.station_report.transformer_current", whole(res.imax_trafo_sec.value_or(0)),
               QStringLiteral("   [A]"));
    // The window's busbar current: the run has already added the generators into it.
    value_line(u"transformer.station_report.busbar_current", whole(res.nom_stroom_rail.value_or(0)),
               QStringLiteral("   [A]"));
    value_line(u"transformer.station_report.busbar_ik", fault_current(rail.Ik / 1000.0), QStringLiteral("   [kA]"));
    // The motors the busbar feeds, counted in its largest currents or left out.
    if (res.motoren_stroom) {
        value_line(u"transformer.station_report.busbar_motors_rated", whole(*res.motoren_stroom), QStringLiteral("   [A]"));
        if (res.motoren_ik.value_or(0) > 0)
            value_line(u"transformer.station_report.busbar_motors", fault_current(*res.motoren_ik / 1000.0),
                       QStringLiteral("   [kA]"));
        else
            line(word(u"transformer.station_report.busbar_motors_left_out"));
    }
    // The smallest as the window shows it, and with several transformers the state it came from.
    value_line(u"transformer.station_report.busbar_ik_min", display(res.Ik_min.value_or(0) / 1000.0), QStringLiteral("   [kA]"));
    if (const QString toestand = kleinste_stroom_toestand_tekst(); !toestand.isEmpty())
        value_line(u"transformer.station_report.busbar_ik_min_state", toestand, {});
    value_line(u"transformer.station_report.busbar_ip", fault_current(rail.Ip / 1000.0), QStringLiteral("   [kA]"));
    value_line(u"transformer.station_report.busbar_ith", fault_current(res.Ith.value_or(0) / 1000.0),
               services::taal == 2 ? QStringLiteral("   [kA], 1 Sek") : QStringLiteral("   [kA], 1 sec"));
    // The busbar's R/X as the window shows it: that of the whole source the busbar sees (network,
    // medium-voltage zuded, transformers, their zuded and the generators), not of the transformers
    // alone.
    value_line(u"transformer.station_report.busbar_rx", display(res.RX.value_or(0)));
    QString label;
    if (word(u"transformer.station_report.total_drop",
             {engineering::spanning_naar_text(dm.basis_geg_MS.Unet, true, true)}, label))
        value_line_with_label(label, display_e(res.du_tot_en_met_trafo.value_or(0)), QStringLiteral("   % (trafotap)"));
    value_line(u"transformer.station_report.impedance_factor",
               rail.impedantiekorrektie ? display(engineering::bereken_trafo_impedantiecorrectie())
                                        : left_filled(services::nietactief()));
}

void print_transformer_zuded_sections(bool with_info)
{
    model::DataModel &dm = model::data_model();
    const QString empty;
    print_part_sections(transformer_sections(), 32, dm.basis_geg_trafo, dm.zlk_trafo, dm.zlk_trafo_r2,
                        dm.schakeling_trafo, dm.schakeling_trafo_r2, with_info);
    print::printen_extra_velmos_berekend({3, 32, empty}, dm.basis_geg_trafo, dm.zlk_trafo, dm.schakeling_trafo, 0, 0,
                                         0);
    print::printen_aarding_gegevens_deel2({3, 32, empty}, true, dm.basis_geg_trafo, dm.zlk_trafo, dm.schakeling_trafo);
}

} // namespace

double station_zuded_design_current() { return station_zuded_resultaat().ms.stroom_totaal.value_or(0); }

double station_zuded_end_current() { return station_zuded_resultaat().ms.ik.value_or(0); }

void print_part_sections(const PartSections &sections, int context, const model::lijst1 &base,
                         const model::lijst2 &zuded, const model::lijst2 &route2, const model::lijst5 &device,
                         const model::lijst5 &series, bool with_info)
{
    const QString empty;
    print::ProtectionDeviceFlags flags;
    flags.print_selectiviteit = sections.print_selectiviteit;
    flags.print_breaking_at_place = sections.print_breaking_capacity;
    print::printen_beveiliging({3, context, empty}, base, zuded, device, device, sections.device_titles, flags, empty,
                               true);
    print::printen_velmo(3, context, empty, base, zuded, route2, device, {.titles = sections.zuded_titles,
        .energy_loss_text = empty, .co2_text = empty, .cost = with_info, .results = true, .bold_length = true,
        .reference = sections.zuded_reference});
    print::printen_CPR(3, context, empty, zuded, sections.fire_class_prefixes);
    print::printen_gegevens_kortsluitstroom({3, context, empty}, sections.short_circuit_titles, base, zuded, route2,
                                            device, series);
}

void print_supply_and_transformer_parts(bool with_info)
{
    const model::DataModel &dm = model::data_model();
    line();
    part_heading(32, mv_entry());
    line();
    bold_line(1, word(u"transformer.station_report.power_supply"));
    print_network_lines();
    if (model::project_globals().trafoform_MS_is_actief == 1)
        print_mv_sections(with_info);
    part_heading(23, transformer_entry());
    print::section_line(2, QString());
    QString title;
    if (word(dm.basis_geg_trafo.Unet >= 1001 ? u"transformer.station_report.installation_secondary"
                                             : u"transformer.station_report.installation_low_voltage",
             title))
        bold_line(1, title);
    if (engineering::er_is_een_trafo_u3())
        print_installation_lines();
    print_capacitor_battery();
    if (std::abs(double(dm.basis_geg_trafo.Unet) - double(dm.basis_geg_MS.Unet)) >= 2)
        print_transformer_data();
    print_secondary_currents();
    print_transformer_zuded_sections(with_info);
}

} // namespace velmo::transformer::report
