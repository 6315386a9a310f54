// The zuded construction, laying and parameter panels and the two protection panels.
#include "zuded/ui/velmou1_form.h"

#include "dialogs/device_favourites.h"
#include "dialogs/zuded_favourites.h"
#include "engineering/circuit_kind.h"
#include "engineering/installation_standards.h"
#include "engineering/laying_flags.h"
#include "engineering/soil_factors.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "model/combo_fillers.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/notice_flags.h"
#include "platform/ui/busy_cursor.h"
#include "services/catalogue.h"
#include "services/unit_conversion.h"
#include "services/boodschap.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "sizing/questions_general.h"
#include "sizing/table_current.h"
#include "zuded/ui/velmou1_fire_class.h"
#include "zuded/hidden_inputs.h"
#include "zuded/ui/velmou1_lists.h"
#include "model/ui/record_binding.h"

#include "zuded/ui/velmou1_controls.h"

#include <cmath>

#include <QComboBox>
#include <QSpinBox>

namespace velmo::zuded {

namespace {

constexpr int laying_in_ground = 6;

struct DisplayLevel {
    bool m1;
    bool m2;
};

DisplayLevel display_level()
{
    const int level = model::program_state().advanced_version_advancedmode;
    return {level >= 1, level >= 2};
}

} // namespace

void Tvelmou1_form::zet_velmo_konstruktie_controls_u1()
{
    platform::BusyCursor busy;
    if (corrects_records_)
        pas_verborgen_invoer_toe(Paneel::konstruktie);
    const AfgaandInvoerKopie invoer = getoonde_invoer(Paneel::konstruktie);
    const model::lijst2 &k = invoer.zuded;
    const auto [m1, m2] = display_level();
    const bool restricted = engineering::eenvande_Enormen_b(k);

    set_index("CbB_type_velmo", k.velmotype_volgnr);
    vis("B_type_velmo", m1);
    vis("B_type_velmo_wizard", m1);
    vis("B_type_velmo_vorig", m2);
    vis("IMG_is_favoriet_velmo", m1 && !dialogs::zuded_favo::favourite_rows().isEmpty());

    vis("L_afscherming", m1);
    vis("CbB_afscherming", m1);
    vis("B_afscherming_info", m2);
    set_index("CbB_afscherming", engineering::omzetten_afgeschermd_naar_CbB_afscherming(k.afgeschermd));
    const QString &size_caption = model::conductor_tables().sizes.mm2AWG_caption;
    const auto fixed_size = [&size_caption](int index) {
        return model::conductor_tables().sizes.mm2AWG_s[index] + QLatin1Char(' ') + size_caption;
    };
    const bool screen_fixed = k.afgeschermd == 40 && k.afgeschermdvastedoorsnedenr >= 1 && k.afgeschermdvastedoorsnedenr <= 31 && m2;
    vis("L_afscherming_vast", screen_fixed);
    if (screen_fixed)
        set_text("L_afscherming_vast", fixed_size(k.afgeschermdvastedoorsnedenr));

    vis("L_beschermingsader", m1);
    vis("CbB_aarde", m1);
    set_index("CbB_aarde", k.aarde);
    const bool earth_fixed = k.aarde == 5 && k.aardevastedoorsnedenr >= 1 && k.aardevastedoorsnedenr <= 31 && m2;
    vis("L_aarde_vast", earth_fixed);
    if (earth_fixed)
        set_text("L_aarde_vast", fixed_size(k.aardevastedoorsnedenr));
    const QString earth = k.nul > 0 || invoer.schakeling.is_eindgroep != 0
                              ? kies_tekst(u"zuded.velmou1_panels.3")
                              : kies_tekst(u"zuded.velmou1_panels.4");
    if (!earth.isNull())
        set_text("L_beschermingsader", earth);

    vis("L_nulader", m1);
    vis("CbB_nul", m1);
    set_index("CbB_nul", k.nul);
    const bool neutral_fixed = k.nul == 5 && k.nulvastedoorsnedenr >= 1 && k.nulvastedoorsnedenr <= 31 && m2;
    vis("L_nul_vast", neutral_fixed);
    if (neutral_fixed)
        set_text("L_nul_vast", fixed_size(k.nulvastedoorsnedenr));

    vis("L_een_aderig", m1);
    vis("CbB_een_aderig", m1);
    vis("B_wizard_enkeladerig", k.een_aderig && m2);
    set_index("CbB_een_aderig", k.een_aderig ? 1 : 0);
    vis("IMG_een_aderig", false);

    const bool flexible_shown = m1 && !(restricted && !k.is_Enorm_incl_flexibel);
    vis("CB_flexibel", flexible_shown);
    set_checked("CB_flexibel", k.flexibel == 5 || k.flexibel == 6);
    const bool extra_shown = (m2 && !restricted) || (m1 && invoer.basis.Unet >= 2499);
    vis("CB_isolatie_extra", extra_shown);
    set_checked("CB_isolatie_extra", k.isolatie_extra);
    const bool fb_shown = m2 && !restricted;
    vis("CB_is_fb", fb_shown);
    set_checked("CB_is_fb", k.is_fb != 0);
    const bool milliken_shown = m2 && milliken_aangeboden(invoer.basis, k, model::program_state());
    vis("CB_millikencompensatie", milliken_shown);
    set_checked("CB_millikencompensatie", k.millikencompensatie && k.millikencompensatie_Ks < 0.99999);
    const bool sheath_shown = m2 && engineering::velmoheeftmantel(k);
    vis("CB_mantelparameters", sheath_shown);

    const bool table_type = k.velmotype_volgnr > model::user_type_count;
    const bool awg_shown = table_type && m2 && !restricted;
    vis("L_awg", awg_shown);
    vis("CbB_AWG", awg_shown);
    if (table_type)
        model::instellen_mm2_AWG(k.is_awg);
    set_index("CbB_AWG", k.is_awg);
    set_text("L_mm2", model::conductor_tables().sizes.mm2AWG_caption);

    for (const char *name : {"L_brand_en_rookklasse1", "L_brand_en_rookklasse2", "L_brand_en_rookklasse3", "CbB_brand_en_rookklasse"})
        vis(name, m2);
    zet_brandklasse_u1(*this);

    const int type_temp = model::velmotypen()[std::clamp(int(k.velmotype_volgnr), 0, 2000)].velmomaxbedrijfstemp;
    for (const char *name : {"L_max_core_temp1", "L_max_core_temp2", "CbB_max_core_temp"})
        vis(name, m2);
    if (k.temp_core_maxbedrijfstemp == type_temp)
        ui_->CbB_max_core_temp->setCurrentIndex(0);
    else
        set_text("CbB_max_core_temp",
                 services::int_to_label(int(std::lround(model::to_shown_unit(model::Unit::temperature, k.temp_core_maxbedrijfstemp))), 0, 1));
    set_text("L_max_core_temp2", QString::fromUtf8(services::GradenCF_is_C ? "°C" : "°F"));
}

void Tvelmou1_form::zet_velmo_ligging_controls_u1()
{
    platform::BusyCursor busy;
    if (corrects_records_)
        pas_verborgen_invoer_toe(Paneel::ligging);
    const AfgaandInvoerKopie invoer = getoonde_invoer(Paneel::ligging);
    const model::lijst2 &k = invoer.zuded;
    const model::lijst2 &k2 = invoer.zuded_r2;
    const auto [m1, m2] = display_level();
    const bool restricted = engineering::eenvande_Enormen_b(k);
    const bool superconducting = k.supergeleidend.is_supergeleidend;
    const bool g1 = k.legwijze == laying_in_ground;
    const bool n1 = !g1;
    const bool n2 = k2.legwijze != laying_in_ground && !superconducting;

    vis("L_legwijze", !superconducting);
    vis("CbB_velmo_legwijze", !superconducting);
    vis("B_velmo_legwijze_wizard", m1);
    set_index("CbB_velmo_legwijze", std::max(0, int(k.legwijze) - 1));
    const bool route2 = k.dubbele_legwijze && m2;
    for (const char *name : {"CbB_velmo_legwijze_r2", "L_ligging1", "L_ligging2"})
        vis(name, route2);
    set_index("CbB_velmo_legwijze_r2", std::max(0, int(k2.legwijze) - 1));

    const bool config_shown = !g1 && !superconducting;
    vis("L_velmo_configuratie", config_shown);
    vis("CbB_velmo_configuratie", config_shown);
    set_index("CbB_velmo_configuratie", std::max(0, int(k.configuratie) - 1));
    vis("L_velmo_configuratie1", route2 && config_shown);
    vis("L_velmo_configuratie2", route2 && n2);
    vis("CbB_velmo_configuratie_r2", route2 && n2);
    set_index("CbB_velmo_configuratie_r2", std::max(0, int(k2.configuratie) - 1));

    vis("CB_dubbele_legwijze", m2);
    set_checked("CB_dubbele_legwijze", k.dubbele_legwijze);
    QString route_caption = kies_tekst(u"zuded.velmou1_panels.5");
    if (!route_caption.isNull()) {
        if (k.dubbele_legwijze)
            route_caption += QStringLiteral(" (%1+%2 = %3 m)")
                                 .arg(services::double_to_label(k.lengte, false, false, 0, 0),
                                      services::double_to_label(k2.lengte, false, false, 0, 0),
                                      services::double_to_label(k.lengte + k2.lengte, false, false, 0, 0));
        set_text("CB_dubbele_legwijze", route_caption);
    }
    vis("B_dubbele_legwijze", k.dubbele_legwijze);
    const QString length_caption = k.dubbele_legwijze ? kies_tekst(u"zuded.velmou1_panels.6")
                                                      : kies_tekst(u"zuded.velmou1_panels.7");
    if (!length_caption.isNull())
        set_text("L_velmo_lengte1", length_caption);
    const bool metric = services::GradenCF_is_C;
    binder().fill(ui().CbB_velmo_lengte);
    set_text("L_velmo_lengte2", metric ? QStringLiteral("m") : QStringLiteral("ft"));

    const bool alone = k.parallel <= 1 && k.naast_elkaar <= 1 && !k.een_aderig;
    const bool spacing_shown = m1 && !superconducting && !alone;
    vis("L_onderlinge_afstand", spacing_shown);
    vis("CbB_onderlinge_afstand", spacing_shown);
    set_items("CbB_onderlinge_afstand", model::toekennen_items_CbB_onderlinge_afstand(k));
    set_index("CbB_onderlinge_afstand", k.onderlinge_afstand);

    vis("B_naast_elkaar_wizard", m2 && !(restricted && !k.is_AREI));
    vis("L_naast_elkaar", !superconducting);
    vis("CbB_velmo_naast_elkaar", !superconducting);
    binder().fill(ui().CbB_velmo_naast_elkaar);

    const bool temp_shown = m1 && !superconducting;
    for (const char *name : {"L_omgevingstemp1", "L_omgevingstemp2", "CbB_omg_temp"})
        vis(name, temp_shown);
    binder().fill(ui().CbB_omg_temp);
    set_text("L_omgevingstemp2", QString::fromUtf8(metric ? "°C" : "°F"));
    set_text("L_omgevingstemp1", engineering::omgevingstemperatuur_ofgrondtemperatuur_naartekst(k));

    const bool vertical_shown = m2 && (n1 || (k.dubbele_legwijze && n2) || k.een_aderig);
    vis("CB_vertikaalgelegd", vertical_shown);
    set_checked("CB_vertikaalgelegd", k.vertikaalgelegd);
    const bool flat_shown = k.een_aderig && m1 &&
                            (sizing::eenaderig_tabel52B12kolom5to8(k) || engineering::is_HD620(invoer.basis, k) ||
                             invoer.basis.Unet > 69999);
    vis("CB_platvlakgelegd", flat_shown);
    vis("IMG_platvlakgelegd", flat_shown);
    set_checked("CB_platvlakgelegd", k.platvlakgelegd);
    const bool bundles_shown = m1 && sizing::bundelsopafstand_visible(k);
    vis("CB_eenaderig_bundelsopafstand", bundles_shown);
    vis("IMG_eenaderig_bundelsopafstand", bundles_shown);
    set_checked("CB_eenaderig_bundelsopafstand", k.eenaderig_bundelsopafstand > 0);
    const bool trays_shown = m2 && !restricted;
    vis("CB_aantalbanen_ernaastonder", trays_shown);
    set_checked("CB_aantalbanen_ernaastonder", k.aantalbanen_eronder > 0 || k.aantalbanen_ernaast > 0);
    const bool ex_shown = m2 && n1;
    vis("CB_EX", ex_shown);
    set_checked("CB_EX", k.EX_ja);
    const bool weather_shown = m1 && !g1 && !restricted;
    vis("CB_eris_windzonstof", weather_shown);
    set_checked("CB_eris_windzonstof", k.eris_altijdwind == 1 || k.eris_zon == 1 || k.eris_laagstof == 1);
    const bool colour_shown = m2 && !g1 && !restricted;
    vis("CbB_mantelkleur", colour_shown);
    vis("L_mantelkleur", colour_shown);
    set_index("CbB_mantelkleur", k.manteleigenschappen.mantelkleur);
    const bool ground_options = m2 && g1 && !restricted;
    vis("CB_corrigerenvoorhogebedrijfstemp", ground_options);
    vis("CB_meerderebuizenindegrond", ground_options);
    set_checked("CB_corrigerenvoorhogebedrijfstemp", k.corrigerenvoorhogebedrijfstemp);
    set_checked("CB_meerderebuizenindegrond", k.meerderebuizenindegrond);

    vis("P_ground1", g1 && m1);
    vis("P_ground2", g1 && m1);
    for (const char *name : {"L_grondweerstand1", "L_grondweerstand2", "CbB_grondweerstand"})
        vis(name, g1);
    vis("B_grondweerstand_wizard", g1 && m2);
    binder().fill(ui().CbB_grondweerstand);
    vis("L_grondvelmodiepte1", g1 && m1);
    vis("CbB_grondvelmodiepte", g1 && m1);
    vis("L_grondvelmodiepte2", g1 && m1 && k.grondvelmodiepte > 0.001);
    set_text("L_grondvelmodiepte2", metric ? QStringLiteral("m") : QStringLiteral("ft"));
    binder().fill(ui().CbB_grondvelmodiepte);
    if (g1) {
        const QString depth_hint = kies_tekst(
            u"zuded.velmou1_panels.8",
            {services::double_to_label(engineering::gronddiepte_naar_factor(1, 0, QString(), k.grondvelmodiepte), false, false, 0, 0)});
        if (!depth_hint.isNull())
            ui_->CbB_grondvelmodiepte->setToolTip(depth_hint);
    }
    const bool duct_shown = g1 && m1;
    vis("CB_grondvelmo_is_in_buis", duct_shown);
    set_checked("CB_grondvelmo_is_in_buis", k.grondvelmo_is_in_buis);
    if (duct_shown) {
        double rho = k.grondweerstand_d;
        const double in_duct = engineering::grondweerstand_inbuis_naar_factor(1, 0, QString(), rho);
        if (in_duct > 0) {
            const QString duct_hint = kies_tekst(
                u"zuded.velmou1_panels.9",
                {services::double_to_label(engineering::grondweerstand_naar_factor(1, 0, QString(), rho) / in_duct, false, false, 0, 0)});
            if (!duct_hint.isNull())
                ui_->CB_grondvelmo_is_in_buis->setToolTip(duct_hint);
        }
    }
    for (const char *name : {"L_velmoofBedrading", "B_wizard_toepassing", "L_PVinfo", "B_wizardPV"})
        vis(name, m2);
}

void Tvelmou1_form::zet_velmo_params_controls_u1()
{
    platform::BusyCursor busy;
    if (corrects_records_)
        pas_verborgen_invoer_toe(Paneel::parameters);
    const AfgaandInvoerKopie invoer = getoonde_invoer(Paneel::parameters);
    const model::lijst2 &k = invoer.zuded;
    const auto [m1, m2] = display_level();
    const bool restricted = engineering::eenvande_Enormen_b(k);
    const bool superconducting = k.supergeleidend.is_supergeleidend;
    const bool n1 = k.legwijze != laying_in_ground;
    const bool n2 = !(k.dubbele_legwijze && invoer.zuded_r2.legwijze == laying_in_ground);
    const bool g = !n1 || !n2;

    const bool cores_shown = m2 && !k.een_aderig && !superconducting;
    vis("L_stroomvoerendeaders", cores_shown);
    vis("CbB_stroomvoerendeaders", cores_shown);
    set_index("CbB_stroomvoerendeaders", k.stroomvoerendeaders);
    vis("CB_MS_afgeschermd_nietcrossbonding", invoer.basis.Unet > 2999 && k.afgeschermd > 0 && m2);
    set_checked("CB_MS_afgeschermd_nietcrossbonding", k.MS_afgeschermd_nietcrossbonding);
    vis("CB_supergeleidend", m2 && !restricted);
    set_checked("CB_supergeleidend", superconducting);

    const bool harmonics_shown = m1 && (k.nul > 0 || !restricted);
    for (const char *name : {"L_harmonische1", "L_harmonische2", "CbB_harmonischen"})
        vis(name, harmonics_shown);
    set_text("CbB_harmonischen", services::int_to_label(int(k.harmonischen), 0, 1));

    // Never offered in this window.
    vis("L_aarde_buitenlangs_velmo", false);
    vis("CbB_aarde_buitenlangs_velmo", false);
    vis("CB_spanningsverlies_bij_stroom_iz", false);

    vis("B_naar_max_afstand", m2);
    binder().fill(ui().CbB_maxspanningsverlies);

    const QStringList sizes = model::toekennen_items_CbB_maxvelmodoorsnedenr(k);
    set_items("CbB_maxvelmodoorsnedenr", sizes);
    set_items("CbB_minvelmodoorsnedenr", sizes);
    for (const char *name : {"CbB_maxvelmodoorsnedenr", "CbB_minvelmodoorsnedenr", "L_maxvelmodoorsnedenr", "L_maxvelmodoorsnedenr2",
                             "L_minvelmodoorsnedenr", "L_minvelmodoorsnedenr2"})
        vis(name, m2);
    set_index("CbB_maxvelmodoorsnedenr", std::max(0, int(k.doorsnedemax_gekozen) - 1));
    set_index("CbB_minvelmodoorsnedenr", std::max(0, int(k.doorsnedemin_gekozen) - 1));
    set_text("L_maxvelmodoorsnedenr2", model::conductor_tables().sizes.mm2AWG_caption);
    set_text("L_minvelmodoorsnedenr2", model::conductor_tables().sizes.mm2AWG_caption);

    const int type_temp = model::velmotypen()[std::clamp(int(k.velmotype_volgnr), 0, 2000)].velmomaxbedrijfstemp;
    const bool options = m2 && !restricted;
    const bool motor_start_shown = m2 && model::is_motor(invoer.schakeling);
    vis("CB_doeGeen_dumax_motor_start", motor_start_shown);
    set_checked("CB_doeGeen_dumax_motor_start", k.doeGeen_dumax_motor_start);
    const bool life_shown = options && k.temp_core_maxbedrijfstemp == type_temp;
    vis("CB_korterelevensduur", life_shown);
    set_checked("CB_korterelevensduur", k.korterelevensduur > 0);
    vis("CB_kontinuebelasting_enmaximaal", options);
    set_checked("CB_kontinuebelasting_enmaximaal", k.kontinuebelasting_enmaximaal > 0);
    const bool parallel_shown = m1 && !restricted;
    vis("CB_naast_elkaar_ivmparallmeetellen", parallel_shown);
    set_checked("CB_naast_elkaar_ivmparallmeetellen", k.naast_elkaar_ivmparallmeetellen == 1 || k.naast_elkaar_ivmparallmeetellen == 2 ||
                                                          k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
    const bool intermittent_shown = g && options;
    vis("CB_grond_intermittend", intermittent_shown);
    set_checked("CB_grond_intermittend", k.grond_intermittend_keuze >= 1);
    double intermittent = 1;
    if (k.grond_intermittend_keuze == 1)
        intermittent = model::program_state().grond_intermittend_default;
    else if (k.grond_intermittend_keuze == 2)
        engineering::bereken_tonen_en_doe_limiteren_grond_intermitterend_bedrijf(k, intermittent, false);
    const QString intermittent_hint =
        kies_tekst(u"zuded.velmou1_panels.10", {services::double_to_label(intermittent, false, false, 0, 0)});
    if (!intermittent_hint.isNull())
        ui_->CB_grond_intermittend->setToolTip(intermittent_hint);
    vis("CB_isboegschroef", options);
    set_checked("CB_isboegschroef", k.isboegschroef);
    const bool ship_shown = !g && options && k.legwijze != 2 && !(k.dubbele_legwijze && invoer.zuded_r2.legwijze == 2);
    vis("CB_schip_intermittend", ship_shown);
    set_checked("CB_schip_intermittend", k.schip_intermittend);
    const bool cold_shown = n1 && n2 && options;
    vis("CB_correctieRth_bij_lagetemp", cold_shown);
    set_checked("CB_correctieRth_bij_lagetemp", k.correctieRth_bij_lagetemp);

    vis("L_parallel_plus", m1);
    vis("CbB_parallel_plus", m1);
    set_index("CbB_parallel_plus", k.parallel_plus);
    vis("P_parameterslevensduur1", options);
    vis("P_parameterslevensduur2", options);
}

void Tvelmou1_form::zet_veiligheid_controls_u1()
{
    platform::BusyCursor busy;
    if (corrects_records_)
        pas_verborgen_invoer_toe(Paneel::beveiliging);
    // A device row outside the table shows nothing until the rules above have replaced it.
    if (!model::VeiligheidtypeTable::contains(model::data_model().schakeling_afgaand.veiligheidtype_volgnr))
        return;
    const AfgaandInvoerKopie invoer = getoonde_invoer(Paneel::beveiliging);
    const model::lijst5 &s = invoer.schakeling;
    const model::lijst5 &s2 = invoer.schakeling_r2;
    const model::lijst1 &b = invoer.basis;
    const auto [m1, m2] = display_level();
    const QString text = QStringLiteral("velmou1");
    const bool not_switch = !model::is_schakelaar_of_aansluitklem(s);

    set_index("CbB_type_veiligheid", s.veiligheidtype_volgnr);
    vis("IMG_is_favoriet_veiligheid", m1 && dialogs::device_favo::any_favourite());
    vis("B_type_veiligheid_wizard", m2);
    vis("B_type_veiligheid", m1);
    vis("B_type_veiligheid_vorig", m2);
    vis("B_electronictrip", not_switch && model::automaat_is_met_electronictrip(1, 0, text, s));

    const bool plus_shown = m1 && not_switch;
    vis("SPIN_veiligheid_plus", plus_shown);
    vis("L_veiligheid_plus", plus_shown);
    ui_->SPIN_veiligheid_plus->setValue(s.fuse_plus);
    const bool parallel_shown = m2 && not_switch;
    vis("SPIN_veiligheid_parallel_ingesteld_door_gebruiker", parallel_shown);
    vis("L_veiligheid_parallel_ingesteld_door_gebruiker", parallel_shown);
    ui_->SPIN_veiligheid_parallel_ingesteld_door_gebruiker->setValue(s.fuse_parallel_ingesteld_door_gebruiker);
    const bool thermal_shown = m1 && not_switch;
    vis("CbB_thermisch_instelbaar", thermal_shown);
    vis("L_thermisch_instelbaar", thermal_shown);
    set_index("CbB_thermisch_instelbaar", s.th_bev);

    const bool magnetic = not_switch && model::automaat_is_magn_instelbaar(1, 0, text, s);
    for (const char *name : {"CbB_fuse_magnetisch", "L_magnInstelbaar1", "L_magnInstelbaar2"})
        vis(name, magnetic);
    if (magnetic) {
        const bool fixed_trip = model::automaat_is_tripclass(1, 0, text, s) &&
                                model::veiligheidtypen()[s.veiligheidtype_volgnr].magnetisch == 99;
        set_enabled("CbB_fuse_magnetisch", !fixed_trip);
        set_text("CbB_fuse_magnetisch", s.magnetische_instelling == 1000 ? QStringLiteral("-")
                                                                         : services::double_to_label(s.magnetische_instelling, true, true, 0, 1));
    }
    const bool instantaneous = model::automaat_is_instantaneous_instelbaar(1, 0, text, s);
    const bool series = s.fuse_in_serie;
    vis("L_instantaneous", m2 && (instantaneous || (series && model::automaat_is_instantaneous_instelbaar(1, 0, text, s2))));
    vis("CbB_instantaneous", m2 && instantaneous);
    set_enabled("CbB_instantaneous", m2 && instantaneous);
    // The setting, or the list's first item ("none") without an instantaneous release.
    const auto show_instantaneous = [](QComboBox *list, const model::lijst5 &device) {
        if (device.instantaneous != 0)
            list->setEditText(services::double_to_label(device.instantaneous_instelling, false, true, 0, 1));
        else if (list->count() > 0)
            list->setEditText(list->itemText(0));
    };
    show_instantaneous(ui_->CbB_instantaneous, s);

    vis("L_aarddet", not_switch && !model::automaat_is_met_aardlek(1, 0, text, s, true) && !model::is_vsd_achterfo(s));
    vis("CbB_met_aardlek", !ui_->L_aarddet->isHidden());
    set_index("CbB_met_aardlek", s.aardlek ? 1 : 0);

    const struct {
        const char *box;
        bool shown;
    } boxes[] = {
        {"CB_limiterend", m2 && not_switch},
        {"CB_veiligheid_in_serie", m2 && not_switch},
        {"CB_parallel_gezamenlijk_beveiligd",
         m2 && not_switch && (b.nom_stroom > 200 || invoer.zuded.parallel > 1 || invoer.zuded.doorsnedemin_gekozen > 18)},
        {"CB_automaat_is_DC_geschikt", m2 && !b.acdc_is_ac && not_switch},
        {"CB_automaat_is_n50Hz_geschikt", m2 && b.acdc_is_ac && not_switch &&
                                              (b.freq < model::program_state().ondergrens_5060Hz || b.freq > model::program_state().bovengrens_5060Hz)},
        {"CB_automaten_tegen_elkaar", m2 && not_switch},
        {"CB_berekenenopbasisIbipvI2", m1},
        {"CB_kleinerezekeringtoegestaan", m2 && model::is_zekering_uitgebreid(s) && b.Unet >= 2500 && !model::is_motor(s)},
        {"CB_filiatie", m2 && invoer.voorbev.selektiviteit > 0},
        {"CB_prcnt80_is_nvt", m2 && not_switch},
    };
    for (const auto &box : boxes)
        vis(box.box, box.shown);
    set_checked("CB_limiterend", s.limiterend > 0);
    set_checked("CB_veiligheid_in_serie", s.fuse_in_serie);
    set_checked("CB_parallel_gezamenlijk_beveiligd", s.parallel_gezamenlijk_beveiligd);
    set_checked("CB_automaat_is_DC_geschikt", s.automaat_is_DC_geschikt);
    set_checked("CB_automaat_is_n50Hz_geschikt", s.automaat_is_n50Hz_geschikt);
    set_checked("CB_automaten_tegen_elkaar", s.automaten_tegen_elkaar);
    set_checked("CB_berekenenopbasisIbipvI2", s.berekenenopbasisIbipvI2);
    set_checked("CB_kleinerezekeringtoegestaan", s.kleinerezekeringtoegestaan);
    set_checked("CB_filiatie", s.filiatie == 1);
    set_checked("CB_prcnt80_is_nvt", s.prcnt80_is_nvt > 1.001);

    const bool series_shown = s.fuse_in_serie && m2;
    for (const char *name : {"CbB_type_veiligheid_r2", "L_type_veiligheid_r2", "B_type_veiligheid_r2", "E_zekeringsterkte_r2", "L_zekeringsterkte_r2",
                             "SPIN_veiligheid_plus_r2", "SPIN_veiligheid_parallel_ingesteld_door_gebruiker_r2", "P_afscheiding_veiligheid_r2"})
        vis(name, series_shown);
    if (series_shown)
        set_index("CbB_type_veiligheid_r2", s2.veiligheidtype_volgnr);
    const bool magnetic2 = series_shown && model::automaat_is_magn_instelbaar(1, 0, text, s2);
    if (magnetic2)
        vis("L_magnInstelbaar1", true);
    vis("CbB_fuse_magnetisch_r2", magnetic2);
    if (magnetic2)
        set_text("CbB_fuse_magnetisch_r2", s2.magnetische_instelling == 1000 ? QStringLiteral("-")
                                                                             : services::double_to_label(s2.magnetische_instelling, true, true, 0, 1));
    vis("CbB_instantaneous_r2", series_shown && model::automaat_is_instantaneous_instelbaar(1, 0, text, s2));
    show_instantaneous(ui_->CbB_instantaneous_r2, s2);
    ui_->SPIN_veiligheid_plus_r2->setValue(s2.fuse_plus);
    ui_->SPIN_veiligheid_parallel_ingesteld_door_gebruiker_r2->setValue(s2.fuse_parallel_ingesteld_door_gebruiker);

    const bool panel_temp = m2 && not_switch;
    for (const char *name : {"L_temp_panel1", "L_temp_panel2", "CbB_temp_panel"})
        vis(name, panel_temp);
    if (s.temp_panel == 99)
        ui_->CbB_temp_panel->setCurrentIndex(0);
    else
        set_text("CbB_temp_panel", services::int_to_label(int(std::lround(model::to_shown_unit(model::Unit::temperature, s.temp_panel))), 0, 1));
    for (const char *name : {"L_veiligheid_ik1", "L_veiligheid_ik2", "E_veiligheid_Icu"})
        vis(name, m2);
    const bool symbol2 = shown("IMG_veiligheid") && s.fuse_in_serie && m2;
    vis("IMG_veiligheid_r2", symbol2);
    vis("L_veiligheid_inschema_r2", symbol2);
}

void Tvelmou1_form::zet_voorbev_veiligheid_controls()
{
    platform::BusyCursor busy;
    if (corrects_records_)
        pas_verborgen_invoer_toe(Paneel::voorbeveiliging);
    const AfgaandInvoerKopie invoer = getoonde_invoer(Paneel::voorbeveiliging);
    const model::ProgramState &ps = model::program_state();
    const model::lijst5 &v = invoer.voorbev;
    const model::lijst1 &b = invoer.basis;
    const auto [m1, m2] = display_level();
    const QString text = QStringLiteral("velmou1");

    const bool after_converter = invoer.fo_zijde == 2;
    const bool panel = m2 && !b.doeGeenKortsluitberekening && !after_converter;
    vis("P_voorbeveiliging", panel);
    const bool shown_upstream = v.selektiviteit != 0;
    const bool editable = !(ps.trafomodule_verbonden_afgaand && ps.afgaande_voorbev_is_trafo_beveiliging);
    set_enabled("CbB_selektiviteit", editable);
    set_index("CbB_selektiviteit", v.selektiviteit);
    vis("B_selektiviteit_thermische_vanaftijd", shown_upstream);
    for (const char *name : {"L_typebeveiliging_voorbev", "CbB_type_veiligheid_voorbev", "B_type_veiligheid_voorbev", "L_selektiviteit_stroom",
                             "L_selektiviteit_stroom2", "E_selektiviteit_stroom", "L_veiligheid_voorbev", "L_veiligheid_voorbev2",
                             "E_zekeringsterkte_voorbev", "L_veiligheid_plus_voorbev", "SPIN_veiligheid_plus_voorbev", "B_type_veiligheid_voorbev_vorig"})
        vis(name, shown_upstream);
    vis("IMG_is_favoriet_veiligheid_voorbev", shown_upstream && model::program_state().advanced_version_advancedmode >= 1 && dialogs::device_favo::any_favourite());
    set_enabled("CbB_type_veiligheid_voorbev", editable);
    set_index("CbB_type_veiligheid_voorbev", v.veiligheidtype_volgnr);
    set_enabled("E_selektiviteit_stroom", editable);
    set_text("E_selektiviteit_stroom", services::double_to_label(model::data_model().basis_geg_voorbev.nom_stroom, false, true, 0, 1));
    const bool out_of_range = shown_upstream && v.fuse_parallel_ivm_met_fuse_out_of_range > 1;
    vis("L_veiligheid_parallel_ivm_met_fuse_out_of_range", out_of_range);
    vis("E_veiligheid_parallel_ivm_met_fuse_out_of_range", out_of_range);
    set_enabled("SPIN_veiligheid_plus_voorbev", editable);
    ui_->SPIN_veiligheid_plus_voorbev->setValue(v.fuse_plus);
    const bool own_not_switch = !model::is_schakelaar_of_aansluitklem(invoer.schakeling);
    const bool inst = shown_upstream && model::is_automaat(v) && m2 && own_not_switch;
    vis("L_instantaneous_voorbev", inst);
    vis("CbB_instantaneous_voorbev", inst);
    set_enabled("CbB_instantaneous_voorbev", inst);
    if (inst) {
        auto *list = ui_->CbB_instantaneous_voorbev;
        if (v.instantaneous != 0)
            list->setEditText(services::double_to_label(v.instantaneous_instelling, false, true, 0, 1));
        else if (list->count() > 0)
            list->setEditText(list->itemText(0));
    }
    vis("CB_limiterend_voorbev", shown_upstream && m2 && b.keuze_kortsluitvermogen_voeding > 0 && own_not_switch);
    set_checked("CB_limiterend_voorbev", v.limiterend > 0);
    vis("L_thermisch_instelbaar_voorbev", false);
    vis("CbB_thermisch_instelbaar_voorbev", false);
    set_enabled("CbB_thermisch_instelbaar_voorbev", editable);
    set_index("CbB_thermisch_instelbaar_voorbev", v.th_bev);
    const bool magnetic = shown_upstream && model::automaat_is_magn_instelbaar(1, 0, text, v);
    for (const char *name : {"CbB_fuse_magnetisch_voorbev", "L_magnInstelbaar1_voorbev", "L_magnInstelbaar2_voorbev"})
        vis(name, magnetic);
    set_enabled("CbB_fuse_magnetisch_voorbev", editable);
    set_text("CbB_fuse_magnetisch_voorbev", services::double_to_label(v.magnetische_instelling, true, true, 0, 1));
    vis("CB_afgaande_voorbev_is_trafo_beveiliging", shown_upstream && ps.trafomodule_verbonden_afgaand);
    set_checked("CB_afgaande_voorbev_is_trafo_beveiliging", ps.afgaande_voorbev_is_trafo_beveiliging);
    vis("CB_voorbev_meetellen_in_kortsluitlengte_afgaand", shown_upstream && m2);
    set_checked("CB_voorbev_meetellen_in_kortsluitlengte_afgaand", invoer.voorbev_meetellen);
}

} // namespace velmo::zuded
