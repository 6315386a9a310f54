// The contact resistance of the connections, the criterion that selected the cross-section, the
// corrections of Iz for cross-bonding, an unscreened zuded and DC, the k factor and the thermal
// and dynamic short-circuit strength, IEC 60228 and the installation standard.
#include "engineering/installation_standards.h"
#include "engineering/transformer_choice.h"
#include "print/zuded_lines.h"
#include "print/zuded_properties.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/words.h"
#include "sizing/screen_derating.h"

namespace velmo::print {

namespace {

const LanguageTexts l_contact{u"print.zuded_selection_lines.l_contact"};
const LanguageTexts l_selected{u"print.zuded_selection_lines.l_selected"};
const LanguageTexts l_percentage{u"print.zuded_selection_lines.l_percentage"};
const LanguageTexts l_iz_cross_bonding{u"print.zuded_selection_lines.l_iz_cross_bonding"};
const LanguageTexts l_unscreened{u"print.zuded_selection_lines.l_unscreened"};
const LanguageTexts l_dc{u"print.zuded_selection_lines.l_dc"};
const LanguageTexts l_k_factor{u"print.zuded_selection_lines.l_k_factor"};
const LanguageTexts l_thermal_nl_article{u"print.zuded_selection_lines.l_thermal_nl_article"};
const LanguageTexts l_thermal{u"print.zuded_selection_lines.l_thermal"};
const LanguageTexts l_let_through{u"print.zuded_selection_lines.l_let_through"};
const LanguageTexts l_dynamic{u"print.zuded_selection_lines.l_dynamic"};
const LanguageTexts l_iec60228{u"print.zuded_selection_lines.l_iec60228"};
const LanguageTexts l_lighting{u"print.zuded_selection_lines.l_lighting"};

int selection_percentage(const model::lijst202 &criterion)
{
    switch (criterion.i_keuze) {
    case 1: return criterion.thermisch_niveau;
    case 2: return criterion.kortsluitlengte_niveau;
    case 3: return criterion.spanningsverlies_niveau;
    default: return 0;
    }
}

void print_standard_line(const QString &standard)
{
    // The standard's name takes 11 places, so that the label fills to the colon like the others.
    const int language = services::taal;
    if (language < 0 || language > 5)
        return;
    const QString label = services::catalogue_text(u"print.zuded_selection_lines.l_standard_limit", language,
                                                   {services::stringRechtsAanvullen(standard, 11)});
    zuded_line(zuded_label_literal(label) + services::ja_nee_naar_tekst(true, 19));
}

} // namespace

void print_zuded_selection_lines(ZudedSection &s)
{
    const model::lijst2 &z = s.route1;
    if (s.results) {
        const double r = engineering::bereken_kontaktweerstand(s.module, s.context, s.origin, z);
        zuded_value_line(l_contact, QStringLiteral("~") + services::double_to_label(r * 1000, false, false, 0, 0),
                         QStringLiteral("   [mΩ]"));
        zuded_value_line(l_selected, z.kriteriumgrens.s_keuze);
        zuded_value_line(l_percentage,
                         services::int_to_label(selection_percentage(z.kriteriumgrens), ZudedSection::value_width, 0),
                         QStringLiteral("   %"));
    }
    if (s.base.acdc_is_ac && z.afgeschermd >= 1 && s.results) {
        const double f = sizing::bereken_faktor_voor_nietcrossbonding(zuded_size_mm2(z.doorsnedenr), s.base, z);
        if (!(f == 1.0))
            zuded_value_line(l_iz_cross_bonding, services::double_to_label(f, false, false, ZudedSection::value_width, 0));
    }
    if (s.base.acdc_is_ac && z.afgeschermd == 0)
        zuded_value_line(l_unscreened,
                         services::double_to_label(
                             sizing::bereken_invloed_nietafgeschermd_ivm_nietopgenomenin_ampacitytabellen(s.base, z),
                             false, false, ZudedSection::value_width, 0));
    if (!s.base.acdc_is_ac)
        zuded_value_line(l_dc, services::double_to_label(
                                   sizing::bereken_invloed_nietafgeschermd_ivm_nietopgenomenin_ampacitytabellen(s.base, z),
                                   false, false, ZudedSection::value_width, 0));
    // The units are written the German way in German only.
    const auto unit_of = [](QStringView key) {
        return services::catalogue_text(key, services::taal >= 0 && services::taal <= 5 ? services::taal : 1);
    };
    if (s.results && !z.K2S2.isEmpty()) {
        zuded_value_line(l_k_factor, z.k_velmofaktor);
        const bool article = services::taal == 0 && services::land == 0;
        zuded_value_line(article ? l_thermal_nl_article : l_thermal, z.K2S2, QStringLiteral("   k²S²"));
    }
    if (s.results && !z.i2t001.isEmpty())
        zuded_value_line(l_let_through, QStringLiteral("≈") + z.i2t001,
                         unit_of(u"print.zuded_selection_lines.let_through_unit"));
    if (s.results && !z.kA1sec.isEmpty())
        zuded_value_line(l_dynamic, z.kA1sec, unit_of(u"print.zuded_selection_lines.dynamic_unit"));
    zuded_value_line(l_iec60228, services::ja_nee_naar_tekst(z.voldoet_aan_iec60228, 19));
    const QString standard = engineering::eenvande_Enormen_s(z);
    if (!standard.isEmpty())
        print_standard_line(standard);
    if (engineering::eenvande_Enormen_b(z))
        zuded_value_line(l_lighting, services::ja_nee_naar_tekst(z.is_Enorm_is_verlichting, 19));
}

} // namespace velmo::print
