#include "print/life_cycle_section.h"

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "print/report_lines.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"

#include <cmath>

namespace velmo::print {

namespace {

constexpr int lca_column = 1;

const LanguageTexts lca_t_title{u"print.life_cycle_section.lca_t_title"};
const LanguageTexts lca_l_conductor_weight{u"print.life_cycle_section.lca_l_conductor_weight"};
const LanguageTexts lca_l_conductor_material{u"print.life_cycle_section.lca_l_conductor_material"};
const LanguageTexts lca_l_conductor_recyclable{u"print.life_cycle_section.lca_l_conductor_recyclable"};
const LanguageTexts lca_l_insulation_weight{u"print.life_cycle_section.lca_l_insulation_weight"};
const LanguageTexts lca_l_insulation_material{u"print.life_cycle_section.lca_l_insulation_material"};
const LanguageTexts lca_l_insulation_recyclable{u"print.life_cycle_section.lca_l_insulation_recyclable"};
const LanguageTexts lca_l_screen_weight{u"print.life_cycle_section.lca_l_screen_weight"};
const LanguageTexts lca_l_screen_material{u"print.life_cycle_section.lca_l_screen_material"};
const LanguageTexts lca_l_screen_recyclable{u"print.life_cycle_section.lca_l_screen_recyclable"};
const LanguageTexts lca_l_sheath_weight{u"print.life_cycle_section.lca_l_sheath_weight"};
const LanguageTexts lca_l_sheath_material{u"print.life_cycle_section.lca_l_sheath_material"};
const LanguageTexts lca_l_sheath_recyclable{u"print.life_cycle_section.lca_l_sheath_recyclable"};
const LanguageTexts lca_l_reuse{u"print.life_cycle_section.lca_l_reuse"};
const LanguageTexts lca_l_material_co2{u"print.life_cycle_section.lca_l_material_co2"};
const LanguageTexts lca_l_transport_co2{u"print.life_cycle_section.lca_l_transport_co2"};
const LanguageTexts lca_l_energy_co2{u"print.life_cycle_section.lca_l_energy_co2"};
const LanguageTexts lca_l_energy_basis{u"print.life_cycle_section.lca_l_energy_basis"};
const LanguageTexts lca_w_hours{u"print.life_cycle_section.lca_w_hours"};
const LanguageTexts lca_w_years{u"print.life_cycle_section.lca_w_years"};

void lca_line(const LanguageTexts &labels, const QString &value, const QString &unit = QString(),
              const QString &prefix = QString())
{
    QString label;
    if (text_for_print_language(labels, label))
        section_line(lca_column, (prefix + label).leftJustified(41) + QStringLiteral(":  ") + value.rightJustified(19) +
                                     unit);
}

// A material text of "-", empty or a single blank has no line.
void lca_material_line(const LanguageTexts &labels, const QString &material)
{
    if (material != QStringLiteral("-") && !material.isEmpty() && material != QStringLiteral(" "))
        lca_line(labels, material);
}

QString lca_whole(double value) { return QString::number(std::nearbyint(value), 'f', 0); }

QString lca_text_of(const LanguageTexts &texts)
{
    QString text;
    text_for_print_language(texts, text);
    return text;
}

QString lca_general(double value) { return QString::number(value, 'g', 15); }

} // namespace

QString lca_weight_text(double kg)
{
    if (kg < 1.5)
        return (QStringLiteral("~") + lca_whole(services::afronden(kg * 1000))).rightJustified(19) + QStringLiteral("   [g]");
    if (kg > 2900)
        return (QStringLiteral("~") + lca_whole(services::afronden(kg / 1000))).rightJustified(19) + QStringLiteral("   [ton]");
    return (QStringLiteral("~") + lca_whole(services::afronden(kg))).rightJustified(19) + QStringLiteral("   [kg]");
}

QString lca_co2_text(double kg, const QString &co2)
{
    const double e = services::afronden(kg);
    double n;
    QString unit;
    if (e > 9000000) {
        n = std::nearbyint(e / 1000000);
        unit = QStringLiteral("   [kton") + co2 + QStringLiteral("]");
    } else if (e > 9000) {
        n = std::nearbyint(e / 1000);
        unit = QStringLiteral("   [ton") + co2 + QStringLiteral("]");
    } else {
        n = std::nearbyint(e);
        unit = QStringLiteral("   [kg") + co2 + QStringLiteral("]");
    }
    return (QStringLiteral("~") + services::double_to_label(n, false, false, 0, 0)).rightJustified(19) + unit;
}

void printen_LCA(const engineering::Origin &origin, const model::lijst1 &base, const model::lijst2 &zuded,
                 bool weights_and_emissions)
{
    (void)origin;
    const model::lijst280 &lca = zuded.LCA_CO2;
    if (!lca.afdrukken)
        return;
    section_title(lca_column, lca_text_of(lca_t_title));
    const int language = services::taal;
    const bool known_type = zuded.velmotype_volgnr >= 1 && zuded.velmotype_volgnr <= model::max_velmotypen;
    const bool in_range = language >= 0 && language <= 5;
    const model::velmotype *type = known_type ? &model::velmotypen()[zuded.velmotype_volgnr] : nullptr;
    const auto recyclable = [](int share) { return services::int_to_label(share, 19, 0); };
    const QString percent = QStringLiteral("   %");

    if (weights_and_emissions)
        lca_line(lca_l_conductor_weight, lca_weight_text(lca.gewicht_kern));
    if (type)
        lca_material_line(lca_l_conductor_material, type->kern_materiaal.text());
    lca_line(lca_l_conductor_recyclable, recyclable(lca.kernrecyclebaar), percent);
    if (weights_and_emissions)
        lca_line(lca_l_insulation_weight, lca_weight_text(lca.gewicht_isolatie));
    if (type && in_range)
        lca_material_line(lca_l_insulation_material, type->isolatie_materiaal[language].text());
    lca_line(lca_l_insulation_recyclable, recyclable(lca.isolatierecyclebaar), percent);
    if (weights_and_emissions)
        lca_line(lca_l_screen_weight, lca_weight_text(lca.gewicht_afscherming));
    if (type)
        lca_material_line(lca_l_screen_material, type->afscherming_materiaal.text());
    lca_line(lca_l_screen_recyclable, recyclable(lca.afschermingrecyclebaar), percent);
    if (lca.ismetmantel) {
        if (weights_and_emissions)
            lca_line(lca_l_sheath_weight, lca_weight_text(lca.gewicht_mantel));
        if (type && in_range)
            lca_material_line(lca_l_sheath_material, type->mantelmateriaal[language].text());
        lca_line(lca_l_sheath_recyclable, recyclable(lca.mantelrecyclebaar), percent);
    }
    lca_line(lca_l_reuse, services::ja_nee_naar_tekst(lca.ishergebruik, 0));
    if (!weights_and_emissions)
        return;
    const QString co2 = QStringLiteral("CO") + services::sub2();
    lca_line(lca_l_material_co2, lca_co2_text(lca.emissie_materiaal, QStringLiteral("CO2")), QString(), co2);
    lca_line(lca_l_transport_co2, lca_co2_text(lca.emissie_transport, co2), QString(), co2);
    const double loss = lca.emissie_energieverlies;
    if (loss <= 0.001)
        return;
    lca_line(lca_l_energy_co2, services::double_to_label(loss / 1000, false, false, 19, 0),
             QStringLiteral("   [ton") + co2 + QStringLiteral("]"), co2);
    lca_line(lca_l_energy_basis, lca_general(base.bedrijfs_uren) + lca_text_of(lca_w_hours) + lca_general(base.werkelijke_werktuig_belasting) +
                                 QStringLiteral("%/") + lca_general(base.bedrijfs_uren_jaren) + lca_text_of(lca_w_years));
}

} // namespace velmo::print
