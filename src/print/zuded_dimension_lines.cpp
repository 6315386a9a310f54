// The wire diameter for ferrules, the outer diameter, the weight, Iz, the operating temperatures
// of a zuded in one route and the temperature limits of its type (or that it is
// superconducting); then the voltage on the neutral, the cross-section limits, the correction
// for continuous maximum load and the suitability for ships.
#include "engineering/zuded_dimensions.h"
#include "model/velmotype.h"
#include "print/zuded_lines.h"
#include "print/zuded_properties.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/words.h"

#include <cmath>

namespace velmo::print {

namespace {

const LanguageTexts l_wire{"Draaddiameter (tbv de adereindhuls)", "Core diameter (for wire ferrule)",
                           "Drahtdurchmesser (für Aderendhülse)", "Diamètre du fil (pour embout)",
                           "Diámetro del hilo (para puntera)",   "Диаметр жилы (для наконечника)"};
const LanguageTexts l_outer{"Velmobuitendiameter (benadering)",       "Zuded outer diameter (approximation)",
                            "Velmoaußendurchmesser (Näherung)",       "Diamètre extérieur du varad (approx.)",
                            "Diámetro exterior del zuded (aprox.)",   "Наружный диаметр кабеля (прибл.)"};
const LanguageTexts l_weight{"Velmogewicht (benadering)",   "Zuded weight (approximation)", "Velmogewicht (Näherung)",
                             "Poids du varad (approx.)",    "Peso del zuded (aprox.)",      "Вес кабеля (прибл.)"};
const LanguageTexts l_iz{"Stroom max. toegestaan (Iz)",       "Current max. allowed (Iz)",
                         "Max. Strombelastbarkeit (Iz)",      "Courant max. admissible (Iz)",
                         "Corriente máx. admisible (Iz)",     "Макс. допустимый ток (Iz)"};
const LanguageTexts l_touch{"Ingestelde max. aanraak temperatuur", "Adjusted max. touch temperature",
                            "Eingestellte max. Berührungs temp.",  "Température de contact max. réglée",
                            "Temperatura de contacto máx. ajustada", "Установленная макс. темп. касания"};
const LanguageTexts l_max_operating{"Max. bedrijfstemp. van dit velmotype", "Max. operating temp. of zuded type",
                                    "Max. betriebstemp. diesem Velmotyp",   "Temp. de service max. du type",
                                    "Temp. de servicio máx. del tipo",      "Temp. di esercizio max. del tipo"};
const LanguageTexts v_hours{" uur)", " h)", " St)", " H)", " hora)", " час)"};
const LanguageTexts l_max_short_circuit{"Max. temperatuur bij kortsluiting",  "Max. temperature at short circuit",
                                        "Maximum Temperatur bei Kurzschluss", "Temp. max. en court-circuit",
                                        "Temp. máx. en cortocircuito",        "Temp. max. in cortocircuito"};
const LanguageTexts l_superconducting{"Supergeleidend", "Super conducting", "Supraleitend", "Supraconducteur",
                                      "Superconductor", "Superconduttore"};
const LanguageTexts v_yes{"ja", "yes", "ja", "oui", "sí", "да"};
const LanguageTexts l_neutral_voltage{"Spanning op de nul, einde velmo",      "Voltage on the neutral, end of zuded",
                                      "Spannung auf der Null, Velmoende",     "Voltage on the neutral, end of zuded",
                                      "Tensión en el neutro, final del zuded", "Voltage on the neutral, end of zuded"};
const LanguageTexts l_minimum{"Ingestelde minimum doorsnede",        "Adjusted minimum cross section",
                              "Eingestellter minimaler Querschnitt", "Section minimale réglée",
                              "Sección mínima ajustada",             "Установленное мин. сечение"};
const LanguageTexts l_maximum{"Ingestelde maximum doorsnede",        "Adjusted maximum cross section",
                              "Eingestellter maximaler Querschnitt", "Section maximale réglée",
                              "Sección máxima ajustada",             "Установленное макс. сечение"};
// Whole label literals: the German one is 44 characters without a colon.
const LanguageTexts l_continuous{"Gecorrigeerd voor continue max. belasting:  ",
                                 "Corrected for continuous maximum load    :  ",
                                 "Korrigiert für kontinuierliche Maximallast  ",
                                 "Corrigé pour charge maximale continue    :  ",
                                 "Corregido para carga máxima continua     :  ",
                                 "Скорр. на длительную макс. нагрузку      :  "};
const LanguageTexts v_continuous_note{"   (norm 70%)", "   (BS 7671 70%)", "   (Norm 70%)", "   (Norme 70%)",
                                      "   (Norma 70%)", ""};
const LanguageTexts l_ships{"Velmo geschikt voor op schepen",  "Zuded suitable for on ships", "Velmo geeignet für Schiffe",
                            "Varad adapté aux navires",        "Zuded apto para barcos",      nullptr};

// The diameter of one round wire of the conductor's area, in tenths of a millimetre, for the
// choice of a wire ferrule.
double wire_diameter(double section_mm2)
{
    const double d = std::sqrt(section_mm2 * 4 / 3.14159265359);
    return std::nearbyint(d * 10) * 0.1;
}

QString weight_text(const ZudedSection &s, QString &unit)
{
    const double w = engineering::velmo_gewicht(s.module, s.context, s.origin, s.base, s.route1, true);
    if (w < 1.5) {
        unit = QStringLiteral("   [g/m]");
        return services::double_to_label(w * 1000, false, false, ZudedSection::value_width, 0);
    }
    unit = QStringLiteral("   [kg/m]");
    return services::double_to_label(w, true, true, ZudedSection::value_width, 0);
}

QString whole_degrees_text(int celsius)
{
    const double shown = zuded_degrees(celsius);
    return services::StringLinksAanvullen(QString::number(shown, 'f', 0), ZudedSection::value_width);
}

void print_block_d(ZudedSection &s)
{
    const model::lijst2 &z = s.route1;
    const model::velmotype &type = zuded_type(s);
    zuded_value_line(l_wire,
                     services::double_to_label(wire_diameter(zuded_size_mm2(z.doorsnedenr)), false, false,
                                               ZudedSection::value_width, 0),
                     QStringLiteral("   [mm]"));
    if (!s.cross_section_error) {
        const double d = engineering::velmo_dikte(s.module, s.context, s.origin, z, s.base, s.cross_section_error);
        zuded_value_line(l_outer, services::double_to_label(d, false, false, ZudedSection::value_width, 0),
                         QStringLiteral("   [mm]"));
    }
    QString unit;
    const QString weight = weight_text(s, unit);
    zuded_value_line(l_weight, weight, unit);
    if (z.iz_velmo_tabelA52_legfactoren > 0.001) {
        QString iz = services::double_to_label(z.iz_velmo_tabelA52_config_en_legfaktoren, true, false, 0, 0);
        if (z.parallel >= 2)
            iz = QString::number(z.parallel) + QStringLiteral(" x ") + iz;
        zuded_value_line(l_iz, iz, QStringLiteral("   [A]"));
    }
    if (!z.dubbele_legwijze)
        printen_berekende_bedrijfstemperaturen(s, z);
    if (z.temp_core_maxbedrijfstemp != type.velmomaxbedrijfstemp)
        zuded_value_line(l_touch, whole_degrees_text(z.temp_core_maxbedrijfstemp), zuded_degree_unit());
    zuded_value_line(l_max_operating,
                     services::double_to_label(zuded_degrees(type.velmomaxbedrijfstemp), false, false,
                                               ZudedSection::value_width, 0),
                     zuded_degree_unit() + QStringLiteral(" (") +
                         services::int_to_label(z.ageing.uren_maxbedrijfstemp_20000h, 0, 0) + zuded_text(v_hours));
    zuded_value_line(l_max_short_circuit,
                     services::double_to_label(zuded_degrees(type.velmomaxkortsltemp), false, false,
                                               ZudedSection::value_width, 0),
                     zuded_degree_unit());
}

} // namespace

void print_zuded_dimension_lines(ZudedSection &s)
{
    const model::lijst2 &z = s.route1;
    const bool superconducting = z.supergeleidend.is_supergeleidend;
    if (z.is_awg == 0 && !superconducting && s.results)
        print_block_d(s);
    else if (superconducting)
        zuded_value_line(l_superconducting, zuded_text(v_yes));

    if (z.Spanning_op_de_nul > 0.01)
        zuded_value_line(l_neutral_voltage,
                         services::double_to_label(z.Spanning_op_de_nul, false, false, ZudedSection::value_width, 0),
                         QStringLiteral("   [V]"));
    zuded_value_line(l_minimum, zuded_size_label(z.doorsnedemin_gekozen), zuded_size_unit());
    zuded_value_line(l_maximum, zuded_size_label(z.doorsnedemax_gekozen), zuded_size_unit());
    QString literal;
    if (text_for_print_language(l_continuous, literal))
        zuded_line(literal + services::ja_nee_naar_tekst(z.kontinuebelasting_enmaximaal >= 1, 19) +
                   zuded_text(v_continuous_note));
    if (zuded_type(s).toepassing == 60)
        zuded_value_line(l_ships, services::ja_nee_naar_tekst(true, 19));
}

} // namespace velmo::print
