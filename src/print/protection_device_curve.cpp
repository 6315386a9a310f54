// The lines of the device's curve type (trip class, time shift, inverse-time curve), earth-
// leakage detection, internal resistance, parallel cables under one device, the neutral, DC and
// frequency suitability of breakers and the short-circuit times.
#include "engineering/protection_texts.h"
#include "model/program_state.h"
#include "model/veiligheidtype_lookup.h"
#include "print/protection_device_lines.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "sizing/current_limiting.h"

namespace velmo::print::protection {

namespace {

const LanguageTexts l_trip_class{"Trip Class", "Trip Class", "Trip Class", "Trip Class", "Trip Class", "Trip Class"};
const LanguageTexts l_time_shift{"Tijdvertraging Tr", "Timeshift Tr", "Zeitverschoben Tr", "temporisation Tr",
                                 "Timeshift Tr", ""};
const LanguageTexts l_switch_off_6in{"Afschakeltijd bij 6xIn", "Switch-off time at 6xIn", "Abschaltzeit bei 6xIn",
                                     "Temps de coupure à 6xIn", "Tiempo de apagado a las 6xIn", ""};
const LanguageTexts l_inverse_type{"Inverse type", "Invers type", "Inverse Typ", "Type inverse", "Tipo inversa",
                                   "Oбратного типа"};
const LanguageTexts l_time_multiplier{"Tijd multiplier", "Time multiplier", "Zeitmultiplikator",
                                      "Multiplicateur de temps", "Multiplicador de tiempo", "Множитель времени"};
const LanguageTexts l_constant_k{"Constante K", "Constant K", "Konstante K", "Constant K", "Constante K", nullptr};
const LanguageTexts l_earth_leakage{"Aardlek detektie", "Earth leakkage detection", "Erdfehlererkennung",
                                    "Protection de terre", "Detección de leakkage de tierra",
                                    "Обнаружение замыкания на землю"};
const LanguageTexts l_earth_leakage_upstream{"Aardlek detektie", "Earth leakkage detection", "Erdfehlererkennung",
                                             "Protection de terre", "Térmica Detección de leakkage tierra",
                                             "Обнаружение замыкания на землю"};
const LanguageTexts l_resistance{"Inwendige weerstand beveiliging", "Internal resistance protection device",
                                 "Innenwiderstand Schutzeinrichtung", "Résistance interne du dispositif",
                                 "Resistencia interna del dispositivo", "Внутреннее сопротивление"};
const LanguageTexts l_resistance_sum{"Inwendige weerstand beveiligingen   ∑", "Internal resistance protection dev. ∑",
                                     "Innenwiderstand Schutzeinrichtungen  ∑", "Résistance interne des dispositifs ∑",
                                     "Resistencia interna dispositivos    ∑", "Внутренние сопротивления            ∑"};
const LanguageTexts l_parallel_cables{"Parallelvelmos samen 1 beveiliging", "Parallel zuded together 1 protection",
                                      "Parallelvelmo zusammen 1 Auslöser", "parallèle varad une déclencheur",
                                      "Parallel zuded together 1 protection", "параллельные кабели 1 Безопасность"};
const LanguageTexts v_together_yes{"ja", "yes", "ja", "oui", "yes", "да"};
const LanguageTexts v_together_no{"nee of aanvullende zekerheid", "no or additional provision",
                                  "nein oder zusätzliche Versorgung", "non ou supplémentaire alimentation",
                                  "no or additional provision", "нет или дополнительный Поставка"};
const LanguageTexts l_neutral_half{"Automaat bewaakt nul voor 50% (InN=50%)", "Breaker protects neutral against 50%",
                                   "Schutz überwacht Null gegen 50% (InN=50%)", "Disjoncteur surveille neutre pour 50%",
                                   "Disyuntor controla neutro para 50%", nullptr};
const LanguageTexts l_dc{"Automaat is uitgelegd voor DC", "Circuit breaker is made for DC",
                         "Schutzeinrichtung ist geeignet für DC", "Disjoncteur est conçu pour DC",
                         "Disyuntor está diseñado para DC", "автоматический выключатель для DC"};
const LanguageTexts l_frequency{"Automaat is geschikt voor hogere freq", "Circuit b. suitable for higher freq.",
                                "Schutz geeignet für höhere Frequenzen", nullptr,
                                "Disyuntor específico para frec. altas", "автоматический более высоких частот"};
const LanguageTexts l_upstream_limit{"Limiet doet mee in kortsluitlengte", "Limit counts in short circuit length",
                                     "Limit zählt in der Kurzschlusslänge", "Limite compte dans longueur court-circ.",
                                     "Límite cuenta en longitud cortocircuito", "Предел делает в коротком замыкании"};
const LanguageTexts l_max_time{"Max. tijd kortsluiting beveiliging", "Max. short ciruit time protection",
                               "Max. Zeit Kurzschluss Schutz", "Max. sécurité temps court-circuit",
                               "Max. seguridad en el cortocircuito", "Мак. безопасность цепи времени"};
const LanguageTexts l_allowed_time{"Toegestane tijd kortsluiting", "Allowed short ciruit time",
                                   "Zulässige Kurzschlusszeit", "Temps Autorisé court-circuit",
                                   "Tiempo permitido cortocircuito", "Допустимое короткое замыкание"};

// The curve names exist in Dutch, English and German only.
QString inverse_curve_name(int code)
{
    return services::taal <= 2 ? engineering::maak_string_van_inverse_veiligheidtype(code) : QString();
}

} // namespace

void print_curve_and_suitability_lines(const Call &call)
{
    const model::lijst5 &d = call.device;
    const model::lijst1 &b = call.base;
    const int m = call.module, c = call.context;
    const QString &o = call.origin;
    const bool trip_class = model::automaat_is_tripclass(m, c, o, d);
    const bool inverse = model::automaat_is_invers(m, c, o, d);
    if (trip_class)
        row(l_trip_class, services::int_to_label(d.Tripclass, value_width, 0));
    if (!inverse && d.Tr_timeshift > 0)
        row(l_time_shift, number(d.Tr_timeshift, value_width), seconds_unit());
    if (trip_class && d.Tr_timeshift > 0)
        row(l_switch_off_6in, number(d.Tripclass + d.Tr_timeshift, value_width), seconds_unit());
    if (inverse) {
        row(l_inverse_type, inverse_curve_name(d.inversetimetype));
        row(l_time_multiplier, number(d.Tr_timeshift, value_width), QStringLiteral("   x"));
        if (model::automaat_invers_heeft_K(m, c, o, d))
            row(l_constant_k, number(d.inverse_k_waarde, value_width));
    }
    if (call.flags.is_voorbeveiliging)
        row(l_earth_leakage_upstream, not_applicable());
    else
        row(l_earth_leakage, yes_no(model::automaat_is_met_aardlek(m, c, o, d, true)));

    if (call.flags.print_instellingen) {
        const double r = 2 * sizing::bereken_weerstand_automaat(m, c, o, b, d, false);
        const bool several = d.fuse_parallel_ingesteld_door_gebruiker >= 2 || d.fuse_parallel_ivm_met_fuse_out_of_range >= 2;
        row(several ? l_resistance_sum : l_resistance, QStringLiteral("~") + number(r * 1000),
            QStringLiteral("   [mΩ]"));
    }
    if (call.zuded.parallel >= 2 && !call.flags.is_voorbeveiliging)
        row(l_parallel_cables, text_of(d.parallel_gezamenlijk_beveiligd ? v_together_yes : v_together_no));

    const bool breaker = model::is_automaat(d);
    if (breaker && (call.zuded.nul == 2 || d.InN50prcnt))
        row(l_neutral_half, yes_no(d.InN50prcnt));
    if (!b.acdc_is_ac && breaker)
        row(l_dc, yes_no(d.automaat_is_DC_geschikt));
    const model::ProgramState &g = model::program_state();
    if (b.acdc_is_ac && breaker && (b.freq < g.ondergrens_5060Hz || b.freq > g.bovengrens_5060Hz)) {
        if (services::taal == 3)
            section_line(column, QStringLiteral("Disjoncteur spécifique pour freq élevé  ") +
                                     yes_no(d.automaat_is_n50Hz_geschikt));
        else
            row(l_frequency, yes_no(d.automaat_is_n50Hz_geschikt));
    }
    if (m == 1 && call.flags.is_voorbeveiliging)
        row(l_upstream_limit, yes_no(g.voorbev_meetellen_in_kortsluitlengte_afgaand));
    if (d.afwijkende_max_kortsluittijd_doorgebruikeringesteld > 0.0001)
        row(l_max_time, number(d.afwijkende_max_kortsluittijd_doorgebruikeringesteld, value_width), seconds_unit());
    if (b.kortsluitingmaglangerduren)
        row(l_allowed_time, services::int_to_label(int(b.kortsluitingmaglangerduren_tijd), value_width, 0),
            seconds_unit());
}

} // namespace velmo::print::protection
