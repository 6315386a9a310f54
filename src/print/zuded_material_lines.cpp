// The materials of conductor, insulation, screen and sheath, the sheath's design, colour and
// surface, the conductor's resistivity, flexibility, tinning, extra insulation, the fire class
// and the Milliken conductor.
#include "engineering/fire_class.h"
#include "engineering/resistance_corrections.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "print/zuded_lines.h"
#include "print/zuded_properties.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"

namespace velmo::print {

namespace {

const LanguageTexts l_conductor{u"print.zuded_material_lines.l_conductor"};
const LanguageTexts l_insulation{u"print.zuded_material_lines.l_insulation"};
const LanguageTexts l_screen_material{u"print.zuded_material_lines.l_screen_material"};
const LanguageTexts l_sheath{u"print.zuded_material_lines.l_sheath"};
const LanguageTexts l_insulation_coefficient{u"print.zuded_material_lines.l_insulation_coefficient"};
const LanguageTexts l_sheath_property{u"print.zuded_material_lines.l_sheath_property"};
const LanguageTexts l_sheath_colour{u"print.zuded_material_lines.l_sheath_colour"};
const LanguageTexts l_ribbed{u"print.zuded_material_lines.l_ribbed"};
const LanguageTexts v_yes_ribbed{u"services.word.ja"};
const LanguageTexts l_resistivity{u"print.zuded_material_lines.l_resistivity"};
const LanguageTexts l_flexible{u"print.zuded_material_lines.l_flexible"};
const LanguageTexts l_tinned{u"print.zuded_material_lines.l_tinned"};
const LanguageTexts l_extra_insulation{u"print.zuded_material_lines.l_extra_insulation"};
const LanguageTexts l_fire_class{u"print.zuded_material_lines.l_fire_class"};
const LanguageTexts t_cpr{u"print.zuded_material_lines.t_cpr"};
const LanguageTexts l_fire_class_derived{u"print.zuded_material_lines.l_fire_class_derived"};
const LanguageTexts l_halogen_free{u"print.zuded_material_lines.l_halogen_free"};
const LanguageTexts l_milliken{u"print.zuded_material_lines.l_milliken"};
const LanguageTexts l_no_milliken{u"print.zuded_material_lines.l_no_milliken"};

// "-", a single blank and the empty text stand for no material.
bool is_material(const QString &text)
{
    return !text.isEmpty() && text != QLatin1String("-") && text != QLatin1String(" ");
}

QString language_slot(const auto &texts, int first, int last)
{
    const int language = services::taal;
    return language >= first && language <= last ? QString(texts[language]) : QString();
}

// The conductor's resistivity at 20 °C; for a calculated zuded with the corrections the
// calculation applies (IEC 60228, flexible, tinned).
QString resistivity_text(const ZudedSection &s, bool copper)
{
    const model::ProgramState &state = model::program_state();
    double rho = copper ? state.elektrische_weerstand_coeff_Cu : state.elektrische_weerstand_coeff_Al;
    if (s.results) {
        const double section = zuded_size_mm2(s.route1.doorsnedenr);
        rho = engineering::doe_weerstandcorrigerenvoor_IEC60228(s.route1, section, 0, rho);
        rho = engineering::doe_weerstandcorrigerenvoor_flexible(s.route1, section, 0, rho);
        rho = engineering::doe_weerstandcorrigerenvoor_vertind(s.route1, section, 0, rho);
    }
    return services::punt_naar_komma(QString::number(rho, 'f', 5));
}

void print_fire_class_lines(const ZudedSection &s)
{
    const model::lijst210 &classes = s.route1.brandklassen;
    if (classes.is_vast_ingesteld != 0) {
        zuded_value_line(l_fire_class, classes.ingestelde_klasse);
        return;
    }
    zuded_text_line(t_cpr);
    zuded_value_line(l_fire_class_derived, engineering::bereken_brand_en_rookklasse_algemeen(classes, services::taal));
    zuded_value_line(l_halogen_free, services::ja_nee_naar_tekst(classes.halogeenvrij, 19));
}

} // namespace

void print_zuded_material_lines(ZudedSection &s)
{
    const model::lijst2 &z = s.route1;
    const model::velmotype &type = zuded_type(s);
    if (is_material(type.kern_materiaal))
        zuded_value_line(l_conductor, type.kern_materiaal);
    const QString insulation = language_slot(type.isolatie_materiaal, 0, 5);
    if (is_material(insulation))
        zuded_value_line(l_insulation, insulation);
    if (engineering::is_afgeschermd(z) && is_material(type.afscherming_materiaal))
        zuded_value_line(l_screen_material, z.afgeschermd == 40 ? z.afgeschermdvastedoorsnedemateriaal
                                                       : QString(type.afscherming_materiaal));
    zuded_value_line(l_sheath, language_slot(type.mantelmateriaal, 0, 5));
    zuded_value_line(l_insulation_coefficient,
                     services::double_to_label(type.isolatie_wgc, false, false, ZudedSection::value_width, 0),
                     QStringLiteral("   [K•m/W]"));
    const model::lijst270 &sheath = z.manteleigenschappen;
    if (sheath.manteluitvoering >= 1)
        zuded_value_line(l_sheath_property, engineering::manteluitvoering_nr_to_text(sheath.manteluitvoering, true));
    if (sheath.mantelkleur >= 1)
        zuded_value_line(l_sheath_colour, engineering::mantelkleur_nr_to_text(sheath.mantelkleur, false));
    if (sheath.mantelgeribbeldoppervlak == 1)
        zuded_value_line(l_ribbed, zuded_text(v_yes_ribbed));
    const bool copper = engineering::is_koper(z.velmotype_volgnr);
    if (copper || engineering::is_aluminium(z))
        zuded_value_line(l_resistivity, resistivity_text(s, copper), QStringLiteral("   [Ωmm²/m]"));
    zuded_value_line(l_flexible, engineering::flexible_naar_tekst(z.flexibel, false));
    if (copper && z.vertind == 1)
        zuded_value_line(l_tinned, services::ja_nee_naar_tekst(true, 0));
    if (z.isolatie_extra)
        zuded_value_line(l_extra_insulation, zuded_text(v_yes_ribbed));
    if (z.brandklassen.printen)
        print_fire_class_lines(s);
    if (z.millikencompensatie)
        zuded_value_line(l_milliken,
                         services::double_to_label(z.millikencompensatie_Ks, false, false, ZudedSection::value_width, 0));
    else if (s.base.freq > 61 && s.base.acdc_is_ac) {
        QString literal;
        if (zuded_label(l_no_milliken, literal))
            zuded_line(literal);
    }
}

} // namespace velmo::print
