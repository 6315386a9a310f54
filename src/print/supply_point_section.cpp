#include "print/supply_point_section.h"

#include "engineering/circuit_texts.h"
#include "engineering/electrical_formulas.h"
#include "engineering/generator_impedance.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/module_records.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "print/report_lines.h"
#include "services/language.h"
#include "print/single_zuded_figures.h"
#include "services/number_text.h"
#include "services/words.h"
#include "sizing/station_sources.h"

namespace velmo::print {

namespace {

constexpr int supply_column = 1;

const LanguageTexts l1_voltage{u"print.dc_supply_section.l_dc_voltage"};
const LanguageTexts l2_frequency{u"print.supply_point_section.l2_frequency"};
const LanguageTexts l3_phases{u"print.supply_point_section.l3_phases"};
const LanguageTexts l4_calculated{u"print.supply_point_section.l4_calculated"};
const LanguageTexts l5_backfeed{u"print.supply_point_section.l5_backfeed"};
const LanguageTexts l6_generator_power{u"print.supply_point_section.l6_generator_power"};
const LanguageTexts l7_generator_xd{u"print.supply_point_section.l7_generator_xd"};
const LanguageTexts l7_generator_lambda{u"print.supply_point_section.l7_generator_lambda"};
const LanguageTexts l7_lambda_own{u"print.supply_point_section.l7_lambda_own"};
const LanguageTexts l8_pv{u"print.supply_point_section.l8_pv"};
const LanguageTexts l9_feed_point{u"print.supply_point_section.l9_feed_point"};
const LanguageTexts l10_peak{u"print.supply_point_section.l10_peak"};
const LanguageTexts l11_mains{u"print.supply_point_section.l11_mains"};
const LanguageTexts l11_board{u"print.supply_point_section.l11_board"};
const LanguageTexts l12_mains_not_calculated{u"print.supply_point_section.l12_mains_not_calculated"};
const LanguageTexts l13_transformer{u"print.supply_point_section.l13_transformer"};
const LanguageTexts l14_connection_point{u"print.supply_point_section.l14_connection_point"};
const LanguageTexts l15_rx_transformer{u"print.supply_point_section.l15_rx_transformer"};
const LanguageTexts l15_rx_board{u"print.supply_point_section.l15_rx_board"};
const LanguageTexts l16_rx_proposal{u"print.supply_point_section.l16_rx_proposal"};
const LanguageTexts l17_rx_user{u"print.supply_point_section.l17_rx_user"};
const LanguageTexts l18_calculated_drop{u"print.supply_point_section.l18_calculated_drop"};
const LanguageTexts l19_motor_start{u"print.supply_point_section.l19_motor_start"};
const LanguageTexts l20_switching_on{u"print.supply_point_section.l20_switching_on"};
const LanguageTexts l19_on_transformers{u"print.supply_point_section.l19_on_transformers"};
const LanguageTexts l19_on_generators{u"print.supply_point_section.l19_on_generators"};
const LanguageTexts l21_allowed_drop{u"print.supply_point_section.l21_allowed_drop"};
const LanguageTexts l22_note{u"print.supply_point_section.l22_note"};
const LanguageTexts no_words{u"services.word.nee"};

// dtl with width 19 and no flags: no exponent form, no rounding.
QString plain19(double value) { return services::double_to_label(value, false, false, 19, 0); }
// A largest fault current or its peak: the devices must break it, so rounded up, never down.
QString largest19(double value) { return services::double_to_label_naar_boven(value, false, 19, 0); }

const QString percent = QStringLiteral("   %");

// x'd in % of the generator's rating from its reactance in ohm; 0 without a voltage (a report
// tells no program error).
double xd_percent_from_ohm(int unet, double kva, double xd_ohm)
{
    return unet > 0 ? engineering::bereken_xd_perc_uit_Xd_ohm(unet, kva, xd_ohm) : 0.0;
}

void print_line(const LanguageTexts &label, const QString &value, const QString &unit = QString())
{
    print_value_line(supply_column, label, value, unit);
}

} // namespace

void printen_voedingspunt(int module, int context, const QString &origin, const model::lijst1 &base,
                          const model::lijst2 &, const model::lijst5 &device, const std::array<QString, 6> &titles,
                          bool transformer_connected, bool short_circuit_data)
{
    if (model::fed_by_dc_unit(base))
        return;
    section_title(supply_column, title_of_print_language(titles));

    if (context != 52) {
        print_line(l1_voltage, engineering::maak_string_van_spanning_ivm_3of1_fase(base, 3, false, false, false, false),
                   unit_brackets(base.acdc_is_ac ? QStringLiteral("VAC") : QStringLiteral("VDC")));
        if (base.acdc_is_ac) {
            print_line(l2_frequency, QString::number(base.freq), unit_brackets(QStringLiteral("Hz")));
            print_line(l3_phases, QString::number(base.fasen_is_3 ? 3 : 1));
        }
    }
    if (base.doeGeenKortsluitberekening) {
        QString no;
        text_for_print_language(no_words, no);
        print_line(l4_calculated, no);
    } else {
        print_line(l5_backfeed, services::ja_nee_naar_tekst(base.incl_terugwerking_en_nauwkeurigheidspanning, 19));
    }

    const bool generator = model::is_generator_kw(device);
    if (generator) {
        print_line(l6_generator_power, services::double_to_label(base.kVA, true, false, 19, 0),
                   unit_brackets(QStringLiteral("kVA")));
        print_line(l7_generator_xd,
                   services::double_to_label(xd_percent_from_ohm(base.Unet, base.kVA, base.generatorXd), true,
                                             false, 0, 0),
                   percent);
        // The sustained current its smallest fault currents are checked on, λ·IrG.
        QString unit;
        if (text_for_print_language(l7_lambda_own, unit))
            unit += QStringLiteral(", ") + engineering::generator_lambda_herkomst(base, services::taal);
        print_line(l7_generator_lambda, plain19(engineering::generator_lambda_van(base)), unit);
    }
    if (model::is_PV_kw(device))
        print_line(l8_pv, services::double_to_label(base.zonnepaneelomv.rendementomvormer, true, false, 19, 0),
                   percent);

    if (short_circuit_data) {
        bool printed = true;
        QString connection_point;
        if (transformer_connected) {
            if (!generator) {
                // The busbar's fault current as the station window shows it, rounded up, never down.
                print_line(l9_feed_point, largest19(device.kortsluitvastheid_automaat / 1000.0),
                           unit_brackets(QStringLiteral("kA")));
                // The peak at the feeding point from the loop the device sees there; a trunk's
                // record holds the peak at its far end.
                // On the busbar it is the busbar's peak as the station prints it.
                double peak = base.kortsluitstroom_piek / 1000.0;
                if (module == 1 || module == 4)
                    peak = sizing::piek_gekoppeld(module, context, base, device) / 1000.0;
                const QString peak_text = services::double_to_label_naar_boven(peak, false, 0, 0);
                if (peak_text != QLatin1String("0.0") && peak_text != QLatin1String("0,0"))
                    print_line(l10_peak, peak_text, unit_brackets(QStringLiteral("kAp")));
            }
        } else if (model::given_in_kA(base) && !base.doeGeenKortsluitberekening) {
            const model::lijst5 &outgoing = model::data_model().schakeling_afgaand;
            if (module == 1 && (engineering::er_is_een_extra_velmo(device) >= 1 || engineering::er_is_een_ups(device) ||
                                engineering::er_is_een_stepup(device)))
                connection_point = largest19(outgoing.kortsluitvastheid_automaat / 1000.0);
            print_line(l11_mains,
                       services::double_to_label(base.kortsluitvermogen_voeding_max, false, false, 0, 0) +
                           QStringLiteral(" - ") +
                           services::double_to_label(base.kortsluitvermogen_voeding_min, false, false, 0, 0),
                       unit_brackets(QStringLiteral("kA")));
        } else if (model::fed_by_list_board(base) && !base.doeGeenKortsluitberekening) {
            // A list row handed over: its device sits at its board, whose currents the list's path
            // gives (the largest where the device is installed, as its breaking duty).
            if (module == 1)
                connection_point = largest19(model::data_model().schakeling_afgaand.kortsluitvastheid_automaat / 1000.0);
            print_line(l11_board,
                       services::double_to_label_naar_boven(base.kortsluitvermogen_voeding_max, false, 0, 0) +
                           QStringLiteral(" - ") +
                           services::double_to_label(base.kortsluitvermogen_voeding_min, false, false, 0, 0),
                       unit_brackets(QStringLiteral("kA")));
        } else {
            printed = false;
        }
        if (base.doeGeenKortsluitberekening) {
            printed = true;
            print_line(l12_mains_not_calculated, services::nvt());
        }
        if (printed && !generator) {
            if (model::fed_by_station(base) && module == 1)
                print_line(l13_transformer, plain19(model::data_model().rail.kVA_trafo),
                           unit_brackets(QStringLiteral("kVA")));
            if (!connection_point.isEmpty())
                print_line(l14_connection_point, connection_point, unit_brackets(QStringLiteral("kA")));
            if (!base.doeGeenKortsluitberekening) {
                if (model::fed_by_station(base)) {
                    // The station's source at its busbar; a station without reactance has no ratio.
                    const model::ProjectGlobals &g = model::project_globals();
                    if (g.x_MS_trafo_generator_MCC_max > 0)
                        print_line(l15_rx_transformer, plain19(g.r_MS_trafo_generator_MCC_max / g.x_MS_trafo_generator_MCC_max));
                } else if (model::fed_by_list_board(base)) {
                    // The list's path in front of the board, at the largest current.
                    const model::lijst_regelbron &pad = model::data_model().afgaand_lijstbron;
                    if (pad.x_max > 0)
                        print_line(l15_rx_board, plain19(pad.r_max / pad.x_max));
                } else {
                    print_line(base.RX_is_standaard ? l16_rx_proposal : l17_rx_user, plain19(base.RX));
                }
                // The single zuded's calculated dip; its record keeps the dip the user typed.
                const double calculated_dip = single_zuded_supply_dip();
                if (calculated_dip > 0.001 && model::supply_point_by_own_path(base) && module == 1)
                    print_line(l18_calculated_drop, plain19(calculated_dip), percent);
            }
            const bool motor = model::is_motor(device);
            if (model::supply_point_current_known(base) && module == 1
                && (motor || model::is_voeding_kw_met_inschakelstroom(device))) {
                print_line(motor ? l19_motor_start : l20_switching_on, plain19(base.aanloop_sp_daling_in_MCC), percent);
                // Both operations where the station's generators can feed alone: the larger above.
                const StartDips &dips = single_zuded_start_dips();
                if (motor && dips.generatoren > 0) {
                    print_line(l19_on_transformers, plain19(dips.transformatoren), percent);
                    print_line(l19_on_generators, plain19(dips.generatoren), percent);
                }
            }
        }
        if ((!printed || generator) && !generator && !base.doeGeenKortsluitberekening)
            print_line(l21_allowed_drop, plain19(base.kortsluit_spanningsdaling_voeding), percent);
    }

    if (base.doeGeenKortsluitberekening ||
        (model::given_as_voltage_dip(base) && base.nom_stroom > 16.0001 && !generator))
        print_note_line(supply_column, l22_note);
}

} // namespace velmo::print
