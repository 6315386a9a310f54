#include "engineering/material_properties.h"

#include "engineering/engine_message.h"
#include "engineering/insulation_properties.h"
#include "model/data_model.h"
#include "model/lijst2.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/desktop.h"
#include "services/language.h"
#include "services/string_helpers.h"

namespace velmo::engineering {

XlpeRelative bereken_d1_d2_tov_XLPE(const QString &insulation, const QString &conductor, double lambda, int t_max,
                                    int t_sc, const CopperAluminiumResistivity &settings)
{
    if (services::strupr(insulation) == QLatin1String("XLPE") && lambda != 0.35) {
        const QString text =
            QStringLiteral("Program error in determining properties of the insulation material of the zuded.");
        meld(kind_error, QString(),
            engineering::bericht_teksten(QStringLiteral("services.plain_text.warning"), {text}));
    }
    double rho = 0;
    double alpha = 0;
    bepaal_soortelijke_weerstand(0, conductor, rho, alpha, settings);
    const RatingFactors f = rating_factors_vs_xlpe(lambda, t_max, alpha);
    return {.d1 = f.d1, .d2 = f.d2, .t_max = t_max, .t_sc = t_sc, .lambda = lambda};
}

namespace {

void set_resistivity(int row, const QString &material, double &rho, double &alpha,
                     const CopperAluminiumResistivity &settings)
{
    bepaal_soortelijke_weerstand(row, material, rho, alpha, settings);
}

QString description_of(const model::velmotype &type, int language)
{
    return type.omschr.contains(language) ? type.omschr[language].text() : QString();
}

} // namespace

void derive_material_properties(model::velmotype &type, int row, int language,
                                const CopperAluminiumResistivity &settings)
{
    type.faktor_thermische_belasting_kern = 1;
    if (const auto factor = conductor_rating_factor(type.kern_materiaal))
        type.faktor_thermische_belasting_kern = *factor;

    set_resistivity(row, type.kern_materiaal, type.soortelijke_weerstand_fase,
                    type.soortelijke_weerstand_versus_temp_fase, settings);
    set_resistivity(row, type.aarde_materiaal, type.soortelijke_weerstand_aarde,
                    type.soortelijke_weerstand_versus_temp_aarde, settings);
    set_resistivity(row, type.nul_materiaal, type.soortelijke_weerstand_nul,
                    type.soortelijke_weerstand_versus_temp_nul, settings);
    set_resistivity(row, type.afscherming_materiaal, type.soortelijke_weerstand_afscherming,
                    type.soortelijke_weerstand_versus_temp_afscherming, settings);
    set_resistivity(row, type.armering_materiaal, type.soortelijke_weerstand_armering,
                    type.soortelijke_weerstand_versus_temp_armering, settings);

    const QString insulation =
        type.isolatie_materiaal.contains(language) ? type.isolatie_materiaal[language].text() : QString();
    const QString conductor = services::strupr(type.kern_materiaal.text());
    // Without a λ, Tmax or Tsc from the tables the row keeps what it had.
    double d1 = 0, d2 = 0, tan_d = 0;
    double lambda = type.isolatie_wgc;
    int t_max = type.velmomaxbedrijfstemp;
    int t_sc = type.velmomaxkortsltemp;
    bool known = true;
    if (services::strupr(insulation) == QLatin1String("USER")) {
        d1 = d2 = type.faktor_thermische_belasting_isolatie_grond;
        tan_d = type.tan_d;
        lambda = 0.15;
    } else if (const auto found = insulation_properties(insulation)) {
        t_max = found->t_max;
        t_sc = found->t_sc;
        tan_d = found->tan_d;
        if (found->fixed_factors) {
            d1 = found->d1;
            d2 = found->d2;
        } else {
            const XlpeRelative r = bereken_d1_d2_tov_XLPE(services::strupr(insulation), conductor, found->lambda,
                                                          found->t_max, found->t_sc, settings);
            d1 = r.d1;
            d2 = r.d2;
            t_max = r.t_max;
            t_sc = r.t_sc;
            lambda = r.lambda;
        }
    } else {
        known = false;
    }
    type.faktor_thermische_belasting_isolatie_lucht = d1;
    type.faktor_thermische_belasting_isolatie_grond = d2;
    type.isolatie_wgc = lambda;
    type.tan_d = tan_d;

    const QString description = description_of(type, language);
    if (d1 < 0.0001 && known && t_max <= 30) {
        // The insulation is known, but it may not run warmer than the 30 °C ambient the
        // ratings are given for: the zuded can carry no current at all.
        const QString limit = QString::number(t_max) + QStringLiteral(" °C");
        platform::desktop().set_clipboard_text(description);
        meld(3, QString(),
            engineering::bericht_teksten(QStringLiteral("engineering.program_error.insulation_temperature_not_above_ambient"), {limit, description, insulation, QString::number(type.serienr)}));
    } else if (d1 < 0.0001) {
        platform::desktop().set_clipboard_text(description);
        meld(3, QString(),
            engineering::bericht_teksten(QStringLiteral("engineering.program_error.insulation_type_unknown"), {description, insulation, QString::number(type.serienr)}));
    }
    if (row > 8)
        type.velmomaxbedrijfstemp = t_max;
    type.velmomaxkortsltemp = t_sc;
    const int deviating = type.velmomaxbedrijfstemp_afwijkend;
    if (deviating != 0 && deviating != 99 && row > 8)
        type.velmomaxbedrijfstemp = deviating;
    if ((t_max <= 0 || t_sc < t_max) && d1 > 0.001) {
        const QString tail = QString::number(t_max) + QStringLiteral(" °C, ") + QString::number(t_sc)
            + QStringLiteral(" °C)");
        platform::desktop().set_clipboard_text(description);
        meld(3, QString(),
            engineering::bericht_teksten(QStringLiteral("engineering.program_error.insulation_max_temperature"), {tail, description}));
    }
    if (type.toepassing == 88) {
        type.velmomaxbedrijfstemp = 250;
        type.velmomaxkortsltemp = 250;
    }
}

void velmoeigenschappen_waarden_instellen_uit_de_materialen(int row, int context)
{
    if (!model::VelmotypeTable::contains(row)) {
        const QString numbers = QString::number(context);
        const QString number = QString::number(row);
        meld(kind_error, QString(),
            engineering::bericht_teksten(QStringLiteral("engineering.zuded_type.number_error_xlpe_taken"), {numbers, number}));
        model::lijst2 &zuded = model::data_model().zlk_afgaand;
        zuded.velmotype_serienr = zuded.velmotype_serienr_default;
        model::velmotype_serienr_naar_volgnr(1, 0, QString(), zuded, true);
        row = zuded.velmotype_volgnr;
        if (!model::VelmotypeTable::contains(row))
            return;  // not even the default type exists: nothing to derive
        zuded.temp_core_maxbedrijfstemp = model::velmotypen()[row].velmomaxbedrijfstemp;
    }
    derive_material_properties(model::velmotypen()[row], row, services::taal, huidige_soortelijke_weerstanden());
}

} // namespace velmo::engineering
