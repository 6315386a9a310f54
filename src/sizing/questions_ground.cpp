#include "sizing/questions_ground.h"

#include "engineering/circuit_kind.h"
#include "engineering/conductor_sections.h"
#include "engineering/zuded_type_row.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "sizing/questions_support.h"
#include "sizing/questions_temperature.h"

#include <cmath>

namespace velmo::sizing {

using model::NoticeFlag;

int laatste_keer_wizard_velmoindegrond_gekozen = 0;

namespace {

constexpr int laying_in_ground = 6;
constexpr int laying_a2 = 2;

struct InstalledSoilWizards {
    LegwijzeWizard legwijze;
    GrondwaterWizard grondwater;
};
InstalledSoilWizards &soil_wizards()
{
    static InstalledSoilWizards wizards;
    return wizards;
}

// The zuded went into the ground: screen, ground defaults and the two tips.
void ask_after_into_ground(model::lijst2 &k1, const model::lijst5 &device)
{
    if (model::mag_tonen(NoticeFlag::getoond_instelingen_na_keuze_indegrond1) && k1.afgeschermd == 0) {
        const int pressed = model::toon_melding(NoticeFlag::getoond_instelingen_na_keuze_indegrond1,
            services::catalogue_message(QStringLiteral("sizing.ground.into_ground_screened")));
        if (pressed == knop_1)
            engineering::maak_velmo_afgeschermd_ipv_aarde(k1);
    }

    if (engineering::is_vsd_achterfo(device) && k1.afgeschermd < 1)
        engineering::maak_velmo_afgeschermd_ipv_aarde(k1);

    const int defaults = model::toon_melding(NoticeFlag::getoond_instelingen_na_keuze_indegrond2,
        services::catalogue_message(QStringLiteral("sizing.ground.set_defaults")));
    if (defaults == knop_1) {
        k1.temp_amb = k1.temp_amb_ground_velmodef;
        k1.grondweerstand_d = model::definition_globals().grondweerstand_d_default;
        k1.grondvelmodiepte = 0.6;
    }

    model::toon_melding(NoticeFlag::getoond_instelingen_na_keuze_indegrond3,
        services::catalogue_message(QStringLiteral("sizing.ground.related_settings")));

    if (model::mag_tonen(NoticeFlag::getoond_velmo_indegrond_beperkenbedrijfstemperatuur)) {
        const QString t = services::GradenCF_is_C
            ? services::int_to_label(50, 0, 0) + QStringLiteral(" °C")
            : services::double_to_label(services::CtoF(50), false, false, 0, 0) + QStringLiteral(" °F");
        const services::Boodschap tip = services::catalogue_message(QStringLiteral("sizing.ground.soil_dries_lower_temperature"), {t});
        if (boodschap_met_helplus(tip, knop_3, helpsleutel_velmou1(QStringLiteral("CbB_grondweerstand"))) == knop_2)
            model::niet_meer_tonen(NoticeFlag::getoond_velmo_indegrond_beperkenbedrijfstemperatuur);
    }
}

// Route 1 came out of the ground: above-ground defaults and the screen-or-earth question.
void ask_after_out_of_ground(model::lijst2 &k1, model::lijst2 &changed, const model::lijst5 &device)
{
    changed.configuratie = 4;
    k1.temp_amb = k1.temp_amb_velmodef;
    model::toon_melding(NoticeFlag::getoond_instelingen_na_keuze_bovendegrond1,
        services::catalogue_message(QStringLiteral("sizing.ground.ambient_default_above_ground")));

    if (k1.afgeschermd >= 1 && !engineering::is_vsd_achterfo(device)) {
        if (model::toon_melding(NoticeFlag::getoond_instelingen_na_keuze_bovendegrond2,
                services::catalogue_message(QStringLiteral("sizing.ground.out_of_ground_screened"))) == knop_2) {
            k1.afgeschermd = 0;
            k1.aarde = 1;
        }
    }
}

} // namespace

void install_grond_wizards(LegwijzeWizard legwijze, GrondwaterWizard grondwater)
{
    soil_wizards() = {std::move(legwijze), std::move(grondwater)};
}

void doe_zlk_aanpassen_voorindegrond(model::lijst2 &k1, model::lijst2 &k2, const model::lijst5 &device,
                                     bool route2_changed, int index)
{
    k1.legwijze_is_inde_zee = false;
    const bool was_in_ground = k1.legwijze == laying_in_ground
        || (route2_changed && k1.dubbele_legwijze && k2.legwijze == laying_in_ground);
    model::lijst2 &changed = route2_changed ? k2 : k1;
    changed.legwijze = index + 1;

    if (k1.legwijze != laying_in_ground && k1.onderlinge_afstand > 2)
        k1.onderlinge_afstand = 2;
    if (k1.dubbele_legwijze && k2.legwijze != laying_in_ground && k2.onderlinge_afstand > 2)
        k2.onderlinge_afstand = 2;

    const bool in_ground = k1.legwijze == laying_in_ground || (k1.dubbele_legwijze && k2.legwijze == laying_in_ground);
    if (in_ground && !was_in_ground) {
        ask_after_into_ground(k1, device);
    } else if (was_in_ground && k1.legwijze != laying_in_ground
               && !(k2.legwijze == laying_in_ground && k1.dubbele_legwijze
                    && model::program_state().advanced_version_advancedmode == 1)) {
        ask_after_out_of_ground(k1, changed, device);
    }

    if (k1.legwijze == laying_a2)
        changed.configuratie = 1;
}

bool doe_wizards_grondweerstand(int, int, const QString &, const model::lijst1 &base, model::lijst2 &zuded)
{
    int &last = laatste_keer_wizard_velmoindegrond_gekozen;
    if (last <= 0 && zuded.grondwaterwizard.printen)
        last = 2;
    if (last != 1 && last != 2)
        last = 1;

    const int pressed = services::boodschap(
        services::catalogue_message(QStringLiteral("sizing.ground.two_wizards"), {}, QString(), services::soort_vraag, last));
    const model::lijst1 base_copy = base;
    const InstalledSoilWizards &wizards = soil_wizards();
    if (pressed == knop_1) {
        last = 1;
        const int width = int(std::lround(250 * services::schermfaktor));
        return wizards.legwijze && wizards.legwijze(1, 0, QString(), base_copy, zuded, true, true, width);
    }
    if (pressed == knop_2) {
        last = 2;
        return wizards.grondwater && wizards.grondwater(1, 0, QString(), base_copy, zuded);
    }
    return false;
}

void opmerken_dubbele_legwijze_en_correctiehogerebedrijfstempindegrond(const model::lijst2 &k1, const model::lijst2 &k2)
{
    const NoticeFlag flag = NoticeFlag::getoond_opmerken_dubbele_legwijze_en_correctiehogerebedrijfstempindegrond;
    const bool one_in_ground = (k1.legwijze == laying_in_ground) != (k2.legwijze == laying_in_ground);
    if (!model::mag_tonen(flag) || !k1.dubbele_legwijze || !one_in_ground || !k1.corrigerenvoorhogebedrijfstemp)
        return;
    const services::Boodschap tip = services::catalogue_message(QStringLiteral("sizing.ground.double_laying_correction"));
    if (boodschap_met_helplus(tip, knop_3, helpsleutel_velmou1(QStringLiteral("CB_dubbele_legwijze"))) == knop_2)
        model::niet_meer_tonen(flag);
}

void doe_corrigerenvoorhogebedrijfstemp(model::lijst2 &zuded, bool aan)
{
    zuded.corrigerenvoorhogebedrijfstemp = aan;
    const NoticeFlag flag = NoticeFlag::getoond_grondvelmo_hogebedrijfstemp_komtnietveelvoor_indepraktijk;
    if (!aan || !model::mag_tonen(flag))
        return;
    const services::Boodschap tip = services::catalogue_message(QStringLiteral("sizing.ground.average_load_lower"));
    if (boodschap_met_helplus(tip, knop_3, helpsleutel_velmou1(QStringLiteral("CB_corrigerenvoorhogebedrijfstemp"))) == knop_2)
        model::niet_meer_tonen(flag);
}

void doe_verwerken_korterelevensduur(int module, int context, const QString &text, model::lijst2 &zuded,
                                     bool aangevinkt)
{
    if (!aangevinkt) {
        zuded.korterelevensduur = 0;
        return;
    }
    const int pressed = services::toon_bericht(QStringLiteral("sizing.life_span.shorter_or_longer"));
    zuded.korterelevensduur = pressed == knop_1 ? 1 : pressed == knop_2 ? 2 : 0;

    if (zuded.korterelevensduur == 1)
        model::toon_melding(NoticeFlag::getoond_waarschuwinghogetemp_bij_keuzekorterelevensduur,
            services::catalogue_message(QStringLiteral("sizing.operating_temperature.unexpectedly_high")));

    const int type_max = engineering::velmotype_of(zuded).velmomaxbedrijfstemp;
    if (zuded.korterelevensduur == 1 && type_max < zuded.temp_core_maxbedrijfstemp) {
        services::boodschap(services::catalogue_message(QStringLiteral("sizing.life_span.shorter_with_higher_temperature")));
        zuded.temp_core_maxbedrijfstemp = type_max;
    }
    controleren_hogere_bedrijfstemperauur_mogelijk(module, context, text, zuded);
}

} // namespace velmo::sizing
