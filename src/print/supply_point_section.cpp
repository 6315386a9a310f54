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
#include "print/report_lines.h"
#include "services/number_text.h"
#include "services/words.h"

namespace velmo::print {

namespace {

constexpr int supply_column = 1;

const LanguageTexts l1_voltage{
    "Spanning                                 :  ", "Voltage                                  :  ",
    "Spannung                                 :  ", "Tension                                  :  ",
    "Voltaje                                  :  ", "Tensione                                 :  "};
const LanguageTexts l2_frequency{
    "Frequentie                               :  ", "Frequency                                :  ",
    "Frequenz                                 :  ", "Fréquence                                :  ",
    "Frequency                                :  ", "Frequenza                                :  "};
const LanguageTexts l3_phases{
    "Aantal fasen                             :  ", "Number of phases                         :  ",
    "Phasen-Anzahl                            :  ", "Nombre de phases                         :  ",
    "Number of phases                         :  ", "Numero di fasi                           :  "};
const LanguageTexts l4_calculated{
    "Kortsluitlenge berekend?                 :  ", "Short-circuit length calculated?         :  ",
    "Kurzschlusslänge berechnet?              :  ", "Longueur de court-circuit calculée?      :  ",
    "Longitud de cortocircuito calculada?     :  ", "Calcolo della lunghezza d cortocircuito? :  "};
const LanguageTexts l5_backfeed{
    "Terugwerking en +/-10% V verrekend       :  ", "Motorsbackfeed and +/-10% U inclusive    :  ",
    "Rückspeisung Motoren und +/-10% inklusiv :  ", "Réalimentation moteurs et +/-10% inclus  :  ",
    "Motores regenerativos y +/-10% incluidos :  ", "Motori rigenerativi e +/-10% incluso     :  "};
const LanguageTexts l6_generator_power{
    "Generator vermogen                       :  ", "Generator power                          :  ",
    "Generatorleistung                        :  ", "Générateur Puissance                     :  ",
    "Generator power                          :  ", "Generatore uscita                        :  "};
const LanguageTexts l7_generator_xd{
    "Generator x'd                            :  ", "Generator x'd                            :  ",
    "Generator x'd                            :  ", "Générateur x'd                           :  ",
    "Generator x'd                            :  ", "Generatore x'd                           :  "};
const LanguageTexts l8_pv{
    "Rendement PV inverter                    :  ", "Efficiency PV inverter                   :  ",
    "Wirkungsgrad PV Wechselrichter           :  ", "Efficacité onduleur PV                   :  ",
    "Eficiencia del inversor fotovoltaico     :  ", "Efficienza dell'inverter fotovoltaico    :  "};
const LanguageTexts l9_feed_point{
    "Kortsluitvermogen velmo voedingspunt     :  ", "Short-circuit power zuded feed point     :  ",
    "Kurzschlussstarke Velmo Einspeisepunkt   :  ", "Court-circuit point alimentation du varad:  ",
    "cortocircuito punto alimentación zuded   :  ", "Punto alimentazione cavo alimentazione   :  "};
const LanguageTexts l10_peak{
    "Piek kortsluitvermogen voedingspunt      :  ", "Peak short circuit power feeding point   :  ",
    "Spitz Kurzschlussstarke Einspeisepunkt   :  ", "Pico court-circuit                       :  ",
    "Pico cortocircuito                       :  ", "Picco cortocircuito punto alimentazione  :  "};
const LanguageTexts l11_mains{
    "Kortsluitvermogen hoofdvoeding (max-min) :  ", "Short circuit power mains (max-min)      :  ",
    "Kurzschlussstarke Haupteinsp. (max-min)  :  ", "Court-circuit puissance princip.(max-min):  ",
    "cortocircuito fuerza principal (max-min) :  ", "Cortocircuito forte dell'aliment(max-min):  "};
const LanguageTexts l12_mains_not_calculated{
    "Kortsluitvermogen hoofdvoeding (max-min) :  ", "Short circuit power mains (max-min)      :  ",
    "Kurzschlussstarke Haupteinsp. (max-min)  :  ", "Court-circuit puissance princip.(max-min):  ",
    "cortocircuito fuerza principal (max-min) :  ", "Cortocircuito aliment. princip. (max-min):  "};
const LanguageTexts l13_transformer{
    "Transformator grootte                    :  ", "Transformer size                         :  ",
    "Transformatorgröße                       :  ", "Transformateur taille du Puissance       :  ",
    "Transformador potencia tamaño            :  ", "Trasformatore dimensioni di potenza      :  "};
const LanguageTexts l14_connection_point{
    "Kortsluitvermogen bij velmo aansluitpunt :  ", "Short circuit at zuded connection point  :  ",
    "Kurzschlussstarke bei Velmoanschlusspunkt:  ", "Court-circuit puissance, câbles connexion:  ",
    "Cortocircuito fuerza, conexión del zuded :  ", "Cortocirc. forte punto collegamento cavo :  "};
const LanguageTexts l15_rx_transformer{
    "R/X (transformator voeding)              :  ", "R/X (transformer mains)                  :  ",
    "R/X (Transformator-Einspeisung)          :  ", "R/X (alimentation par transformateur)    :  ",
    "R/X (alimentación por transformador)     :  ", "R/X (trasformatore di rete)              :  "};
const LanguageTexts l16_rx_proposal{
    "R/X hoofdvoeding (programmavoorstel)     :  ", "R/X main supply (program proposal)       :  ",
    "R/X Haupteinspeisung (programmvorschlag) :  ", "R/X principale (proposition de programme):  ",
    "R/X principal (propuesta de programa)    :  ", "R/X principale (proposta di programma)   :  "};
const LanguageTexts l17_rx_user{
    "R/X hoofdvoeding (gebruiker opgave)      :  ", "R/X main supply (user-specified)         :  ",
    "R/X Haupteinspeisung (Benutzer angegeben):  ", "R/X principale (utilisateur spécifié)    :  ",
    "R/X principal(usuario especificado)      :  ", "R/X principale (specifica dell'utente)   :  "};
const LanguageTexts l18_calculated_drop{
    "Berekende spanningsdaling by kortsluiting:  ", "Calculated voltage drop at short circuit :  ",
    "Berechneter Spannungsabfall bei Kurzschl.:  ", "Chute tension calculée lors court-circuit:  ",
    "Caída tensión calculada en cortocircuito :  ", "Caduta tensione calcolata durante cortoc.:  "};
const LanguageTexts l19_motor_start{
    "Spanningsdaling tijdens motor start      :  ", "Voltage drop during motor starting       :  ",
    "Spannungsabfall Motor beim Motorstart    :  ", "Chute de tension au démarrage du moteur  :  ",
    "Caída de tensión durante arranque motor  :  ", "Caduta di tensione all'avvio del motore  :  "};
const LanguageTexts l20_switching_on{
    "Spanningsdaling tijdens inschakelen      :  ", "Voltage drop during switching on         :  ",
    "Spannungsabfall beim Einschalten         :  ", "Chute de tension à mise sous tension     :  ",
    "Caída de tensión en el arranque          :  ", "Caduta di tensione all'accensione        :  "};
const LanguageTexts l21_allowed_drop{
    "Toegestane spanningsdaling bij kortsl.   :  ", "Allowed voltagedrop when shortcut        :  ",
    "Zulässiger Sp.einbruch bei Kurzschl.     :  ", "Chute de tension autorisée pendant cc    :  ",
    "Permitido caída de voltaje cortocirc.    :  ", "Caduta tensione ammissibile a cortocirc. :  "};
const LanguageTexts l22_note{
    "NB: kortsluitlengte is niet op basis kA van de voeding berekend!",
    "Note: short circuit length is not based on the kA of the power supply!",
    "Kurzschlusslänge ist nicht auf Basis kA der Stromversorgung berechnet!",
    "Court-circuit n'est pas calculée sur la base kA de l'alimentation!",
    "Cortocircuito no se calcula en base kA de alimentación!",
    "Nota: la lunghezza del cortocircuito non si basa sui kA dell'alimentatore!"};
const LanguageTexts no_words{"nee", "no", "nein", "non", "no", "no"};

// dtl with width 19 and no flags: no exponent form, no rounding.
QString plain19(double value) { return services::double_to_label(value, false, false, 19, 0); }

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
    if (base.keuze_kortsluitvermogen_voeding == 3)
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
    }
    if (model::is_PV_kw(device))
        print_line(l8_pv, services::double_to_label(base.zonnepaneelomv.rendementomvormer, true, false, 19, 0),
                   percent);

    if (short_circuit_data) {
        bool printed = true;
        QString connection_point;
        if (transformer_connected) {
            if (!generator) {
                print_line(l9_feed_point,
                           services::double_to_label(device.kortsluitvastheid_automaat / 1000.0, false, true, 19, 0),
                           unit_brackets(QStringLiteral("kA")));
                double peak = base.kortsluitstroom_piek / 1000.0;
                if (module == 1) {
                    const double kappa = engineering::bereken_stootfaktor_uit_R_en_X(
                        module, context, origin, device.kortsluitvastheid_automaat_R,
                        device.kortsluitvastheid_automaat_X, base);
                    peak = kappa * 1.4142135623731 * device.kortsluitvastheid_automaat / 1000.0;
                }
                const QString peak_text = services::double_to_label(peak, false, false, 0, 0);
                if (peak_text != QLatin1String("0.0") && peak_text != QLatin1String("0,0"))
                    print_line(l10_peak, peak_text, unit_brackets(QStringLiteral("kAp")));
            }
        } else if (base.keuze_kortsluitvermogen_voeding == 1 && !base.doeGeenKortsluitberekening) {
            const model::lijst5 &outgoing = model::data_model().schakeling_afgaand;
            if (module == 1 && (engineering::er_is_een_extra_velmo(device) >= 1 || engineering::er_is_een_ups(device) ||
                                engineering::er_is_een_stepup(device)))
                connection_point = plain19(outgoing.kortsluitvastheid_automaat / 1000.0);
            print_line(l11_mains,
                       services::double_to_label(base.kortsluitvermogen_voeding_max, false, false, 0, 0) +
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
            if (base.keuze_kortsluitvermogen_voeding == 2 && module == 1)
                print_line(l13_transformer, plain19(model::data_model().rail.kVA_trafo),
                           unit_brackets(QStringLiteral("kVA")));
            if (!connection_point.isEmpty())
                print_line(l14_connection_point, connection_point, unit_brackets(QStringLiteral("kA")));
            if (!base.doeGeenKortsluitberekening) {
                if (base.keuze_kortsluitvermogen_voeding == 2) {
                    // The R/X of the transformer feed needs the busbar reactance of the
                    // transformer calculation, which the program does not keep yet: no line
                    // rather than a made-up ratio.
                } else {
                    print_line(base.RX_is_standaard ? l16_rx_proposal : l17_rx_user, plain19(base.RX));
                }
                if (base.kortsluit_spanningsdaling_voeding > 0.001 && base.keuze_kortsluitvermogen_voeding == 1 &&
                    module == 1)
                    print_line(l18_calculated_drop, plain19(base.kortsluit_spanningsdaling_voeding), percent);
            }
            const bool motor = model::is_motor(device);
            if ((base.keuze_kortsluitvermogen_voeding == 1 || base.keuze_kortsluitvermogen_voeding == 2) &&
                module == 1 && (motor || model::is_voeding_kw_met_inschakelstroom(device)))
                print_line(motor ? l19_motor_start : l20_switching_on, plain19(base.aanloop_sp_daling_in_MCC), percent);
        }
        if ((!printed || generator) && !generator && !base.doeGeenKortsluitberekening)
            print_line(l21_allowed_drop, plain19(base.kortsluit_spanningsdaling_voeding), percent);
    }

    if (base.doeGeenKortsluitberekening ||
        (base.keuze_kortsluitvermogen_voeding == 0 && base.nom_stroom > 16.0001 && !generator))
        print_note_line(supply_column, l22_note);
}

} // namespace velmo::print
