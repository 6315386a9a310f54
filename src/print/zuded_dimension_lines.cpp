// The wire diameter for ferrules, the outer diameter, the weight, Iz, the operating temperatures
// of a zuded in one route and the temperature limits of its type (or that it is
// superconducting); then the voltage on the neutral, the cross-section limits, the correction
// for continuous maximum load and the suitability for ships.
#include "engineering/zuded_dimensions.h"
#include "model/velmotype.h"
#include "print/zuded_lines.h"
#include "print/zuded_properties.h"
#include "services/guarded_math.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/words.h"

#include <cmath>

namespace velmo::print {

namespace {

const LanguageTexts l_wire{u"print.zuded_dimension_lines.l_wire"};
const LanguageTexts l_outer{u"print.zuded_dimension_lines.l_outer"};
const LanguageTexts l_weight{u"print.zuded_dimension_lines.l_weight"};
const LanguageTexts l_iz{u"print.zuded_dimension_lines.l_iz"};
const LanguageTexts l_touch{u"print.zuded_dimension_lines.l_touch"};
const LanguageTexts l_max_operating{u"print.zuded_dimension_lines.l_max_operating"};
const LanguageTexts v_hours{u"print.zuded_dimension_lines.v_hours"};
const LanguageTexts l_max_short_circuit{u"print.zuded_dimension_lines.l_max_short_circuit"};
const LanguageTexts l_superconducting{u"print.zuded_dimension_lines.l_superconducting"};
const LanguageTexts v_yes{u"services.word.ja"};
const LanguageTexts l_neutral_voltage_at_end{u"print.zuded_dimension_lines.l_neutral_voltage"};
const LanguageTexts l_minimum{u"print.zuded_dimension_lines.l_minimum"};
const LanguageTexts l_maximum{u"print.zuded_dimension_lines.l_maximum"};
// Whole label literals: the German one is 44 characters without a colon.
const LanguageTexts l_continuous_correction{u"print.zuded_dimension_lines.l_continuous"};
const LanguageTexts v_continuous_note{u"print.zuded_dimension_lines.v_continuous_note"};
const LanguageTexts l_ships{u"print.zuded_dimension_lines.l_ships"};

// The diameter of one round wire of the conductor's area, in tenths of a millimetre, for the
// choice of a wire ferrule.
double wire_diameter(double section_mm2)
{
    const double d = std::sqrt(section_mm2 * 4 / services::pi);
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
        zuded_value_line(l_neutral_voltage_at_end,
                         services::double_to_label(z.Spanning_op_de_nul, false, false, ZudedSection::value_width, 0),
                         QStringLiteral("   [V]"));
    zuded_value_line(l_minimum, zuded_size_label(z.doorsnedemin_gekozen), zuded_size_unit());
    zuded_value_line(l_maximum, zuded_size_label(z.doorsnedemax_gekozen), zuded_size_unit());
    QString literal;
    if (text_for_print_language(l_continuous_correction, literal))
        zuded_line(literal + services::ja_nee_naar_tekst(z.kontinuebelasting_enmaximaal >= 1, 19) +
                   zuded_text(v_continuous_note));
    if (zuded_type(s).toepassing == 60)
        zuded_value_line(l_ships, services::ja_nee_naar_tekst(true, 19));
}

} // namespace velmo::print
