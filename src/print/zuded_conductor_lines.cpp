// The protective conductor (PE or PEN), the neutral, an external protective conductor and the
// longest length the calculation allows.
#include "engineering/conductor_sections.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "print/zuded_lines.h"
#include "print/zuded_properties.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"

#include <cmath>

namespace velmo::print {

namespace {

const LanguageTexts l_pen{u"print.zuded_conductor_lines.l_pen"};
const LanguageTexts l_pe{u"print.zuded_conductor_lines.l_pe"};
const LanguageTexts l_neutral{u"print.zuded_conductor_lines.l_neutral"};
const LanguageTexts l_external{u"print.zuded_conductor_lines.l_external"};
const LanguageTexts l_max_distance{u"print.zuded_conductor_lines.l_max_distance"};
const LanguageTexts l_max_length{u"print.zuded_conductor_lines.l_max_length"};
const LanguageTexts v_or{u"print.zuded_conductor_lines.v_or"};

enum class Conductor { protective, neutral };

// The text of the protective conductor or the neutral by its rule code; see the code list of the
// zuded dialog: 0 none, 1 phase size, 2 half, 3 16/25, 4 by three, 5 fixed.
QString conductor_text(ZudedSection &s, Conductor which)
{
    const model::lijst2 &z = s.route1;
    const int code = which == Conductor::protective ? z.aarde : z.nul;
    const int fixed = which == Conductor::protective ? z.aardevastedoorsnedenr : z.nulvastedoorsnedenr;
    const QString size_label = zuded_size_label(z.doorsnedenr);
    const int p = z.parallel;
    const bool copper = engineering::is_koper(z.velmotype_volgnr);
    const auto count_form = [p](const QString &text) {
        return p >= 2 ? services::int_to_label(p, 0, 0) + QLatin1Char('x') + text : text;
    };
    const auto size_of = [&](int rule, int &count) {
        return which == Conductor::protective
                   ? engineering::bepaal_aarde_doorsnede_bij_fasedoorsnede({s.module, s.context, s.origin}, rule,
                                                                           z.velmotype_volgnr, z.doorsnedenr, fixed,
                                                                           count, copper, s.cross_section_error)
                   : engineering::bepaal_nul_doorsnede_bij_fasedoorsnede({s.module, s.context, s.origin}, rule,
                                                                         z.velmotype_volgnr, z.doorsnedenr, fixed,
                                                                         count, copper, s.cross_section_error);
    };

    switch (code) {
    case 1:
        return count_form(size_label);
    case 2: {
        QString alternative;
        if (p == 2)
            alternative = QStringLiteral("1x") + size_label;
        else if (p >= 3)
            alternative = services::int_to_label(int(std::ceil(p / 2.0)), 0, 1) + QLatin1Char('x') + size_label;
        int count = p;
        QString reduced = services::double_to_label(size_of(2, count), false, false, 0, 0);
        if (count >= 2)
            reduced = services::int_to_label(count, 0, 0) + QLatin1Char('x') + reduced;
        if (count <= 1)
            return reduced;
        return reduced + zuded_text(v_or) + services::punt_naar_komma(alternative);
    }
    case 3: {
        // Laid once beside a set of single-core cables, a core of each multi-core cable: counted
        // as the calculation counts it.
        const int laid = engineering::aantal_geleiders_van_keuze(z, code, p);
        QString count_text = laid == 1 ? QStringLiteral(" 1") : services::int_to_label(laid, 0, 0);
        QString size = size_label;
        const double phase = zuded_size_mm2(z.doorsnedenr);
        if ((phase >= 16 && copper) || (phase >= 25 && !copper)) {
            // The size the calculation took from the smallest-size table: 16 (25) up to 35 mm²
            // (50), larger above; a fixed 16 would be less copper than was calculated.
            int count = p;
            size = (laid == 1 ? QStringLiteral(" ") : QString()) + services::input_number_text(size_of(3, count));
        }
        return services::punt_naar_komma(p >= 2 ? count_text + QLatin1Char('x') + size : size);
    }
    case 4: {
        int count = p;
        const double size = size_of(4, count);
        return services::punt_naar_komma(
            count_form(QStringLiteral("3x") + services::double_to_label(size / 3, false, false, 0, 0)));
    }
    case 5: {
        int count = p;
        const QString size = services::double_to_label(size_of(5, count), false, false, 0, 0);
        // A protective conductor of a fixed size is the one conductor beside the set.
        if (which == Conductor::protective && engineering::aantal_beschermingsgeleiders(z, p) < p)
            return services::punt_naar_komma(size);
        return services::punt_naar_komma(count_form(size));
    }
    default:
        return QStringLiteral("-");
    }
}

QString conductor_unit(int code)
{
    return code >= 1 && code <= 5 ? zuded_size_unit() : QString();
}

} // namespace

void print_zuded_conductor_lines(ZudedSection &s)
{
    const model::lijst2 &z = s.route1;
    const bool three_phase = s.base.fasen_is_3;
    zuded_value_line(three_phase && z.nul == 0 ? l_pen : l_pe, conductor_text(s, Conductor::protective),
                     conductor_unit(z.aarde));
    if (three_phase && (z.nul != 0 || z.aarde < 1))
        zuded_value_line(l_neutral, conductor_text(s, Conductor::neutral), conductor_unit(z.nul));
    if (z.aarde_buitenlangs_velmo >= 1)
        zuded_value_line(l_external, engineering::maak_string_van_aarde_buitenlangs_velmo(z.aarde_buitenlangs_velmo));
    if (z.max_afstand >= 2) {
        double length = z.max_afstand;
        if (z.dubbele_legwijze)
            length += s.route2.lengte;
        if (!services::GradenCF_is_C)
            length = services::m_to_ft(length);
        zuded_value_line(z.parallel != 1 ? l_max_distance : l_max_length,
                         services::double_to_label(length, false, false, ZudedSection::value_width, 0),
                         zuded_length_unit());
    }
}

} // namespace velmo::print
