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
#include "files/calculate_run.h"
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
#include "model/supply_choice.h"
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
#include "zuded/list_row_supply.h"
#include "zuded/ui/velmou1_lists.h"
#include "model/ui/record_binding.h"

#include "zuded/ui/velmou1_controls.h"

#include <cmath>

#include <QComboBox>
#include <QSpinBox>

namespace velmo::zuded {

namespace {

// The legwijze code for a route in the ground, which the laying and parameter panels test for both
// routes. The codes start at 1 and the list entries at 0, so this one is entry 5 of the laying
// lists.
constexpr int laying_in_ground = 6;

// The two steps of detail a panel can show. m2 implies m1, so a control that tests m2 has no need
// to test m1 too; with both false only the basic inputs are left.
struct DisplayLevel {
    bool m1;
    bool m2;
};

// Read again at each refill, so a changed display level reaches a panel with its next refill and
// not before. Level 0 gives false and false, level 1 true and false, level 2 and above true and
// true.
DisplayLevel display_level()
{
    const int level = model::program_state().advanced_version_advancedmode;
    return {level >= 1, level >= 2};
}

} // namespace

// The refills of the five panels share one course: correct the records where this form may do so,
// take the input to show, then set visibility, ticks and texts from it. Hidden controls mostly get
// their value as well, so they are right when a later refill shows them again.
void Tvelmou1_form::zet_velmo_konstruktie_controls_u1()
{
    platform::BusyCursor busy;
    // Has to come before the input is taken below: the rules for hidden inputs can change the
    // records, and the panel would otherwise show the values from before the correction. A form
    // without corrects_records_ skips this step.
    if (corrects_records_)
        pas_verborgen_invoer_toe(Paneel::konstruktie);
    // Held by value for the whole method, because k and the other references point into it. A
    // change made to the records after this line does not show until the next refill.
    const AfgaandInvoerKopie invoer = getoonde_invoer(Paneel::konstruktie);
    const model::lijst2 &k = invoer.zuded;
    const auto [m1, m2] = display_level();
    // True for a circuit held to one of the standards that leave out certain options. Most of the
    // extra boxes are hidden then, but a few have their own exception, as the flexible box has
    // with is_Enorm_incl_flexibel.
    const bool restricted = engineering::eenvande_Enormen_b(k);

    set_index(ui_->CbB_type_velmo, k.velmotype_volgnr);
    ui_->B_type_velmo->setVisible(m1);
    ui_->B_type_velmo_wizard->setVisible(m1);
    ui_->B_type_velmo_vorig->setVisible(m2);
    // The favourite mark needs at least one favourite row; with an empty list it stays hidden at
    // every display level.
    ui_->IMG_is_favoriet_velmo->setVisible(m1 && !dialogs::zuded_favo::favourite_rows().isEmpty());

    ui_->L_afscherming->setVisible(m1);
    ui_->CbB_afscherming->setVisible(m1);
    ui_->B_afscherming_info->setVisible(m2);
    // afgeschermd holds codes, such as the 40 tested below, and not list positions, so it is
    // translated before it selects an entry. aarde and nul further down are list positions already
    // and are used as they are.
    set_index(ui_->CbB_afscherming, engineering::omzetten_afgeschermd_naar_CbB_afscherming(k.afgeschermd));
    const QString &size_caption = model::conductor_tables().sizes.mm2AWG_caption;
    // Gives the size from the table, a space and the caption of the size system. The index goes
    // into the table unchecked, so each caller first makes sure that it lies between 1 and 31.
    const auto fixed_size = [&size_caption](int index) {
        return model::conductor_tables().sizes.mm2AWG_s[index] + QLatin1Char(' ') + size_caption;
    };
    // A screen with a fixed size has code 40 and a size number from 1 to 31. With code 40 and
    // number 0 the label is hidden and the size table is not touched, since the text is written
    // only when this is true.
    const bool screen_fixed = k.afgeschermd == 40 && k.afgeschermdvastedoorsnedenr >= 1 && k.afgeschermdvastedoorsnedenr <= 31 && m2;
    ui_->L_afscherming_vast->setVisible(screen_fixed);
    if (screen_fixed)
        set_text(ui_->L_afscherming_vast, fixed_size(k.afgeschermdvastedoorsnedenr));

    ui_->L_beschermingsader->setVisible(m1);
    ui_->CbB_aarde->setVisible(m1);
    set_index(ui_->CbB_aarde, k.aarde);
    // The same test as for the screen, but here code 5 means the fixed size. The neutral below
    // follows this pattern with its own code 5 and its own size number.
    const bool earth_fixed = k.aarde == 5 && k.aardevastedoorsnedenr >= 1 && k.aardevastedoorsnedenr <= 31 && m2;
    ui_->L_aarde_vast->setVisible(earth_fixed);
    if (earth_fixed)
        set_text(ui_->L_aarde_vast, fixed_size(k.aardevastedoorsnedenr));
    // A PEN core is earth and neutral in one, so that caption is used only when nul is 0 and
    // is_eindgroep is 0 as well. A separate neutral, or a non-zero is_eindgroep, gives the plain
    // earth caption.
    const QString earth = k.nul > 0 || invoer.schakeling.is_eindgroep != 0
                              ? kies_tekst(u"zuded.caption.earth_core")
                              : kies_tekst(u"zuded.caption.earth_core_pen");
    // A null text means there is no caption to show; the label then keeps the one it has instead
    // of going blank. The other captions taken from kies_tekst are guarded in the same way.
    if (!earth.isNull())
        set_text(ui_->L_beschermingsader, earth);

    ui_->L_nulader->setVisible(m1);
    ui_->CbB_nul->setVisible(m1);
    set_index(ui_->CbB_nul, k.nul);
    const bool neutral_fixed = k.nul == 5 && k.nulvastedoorsnedenr >= 1 && k.nulvastedoorsnedenr <= 31 && m2;
    ui_->L_nul_vast->setVisible(neutral_fixed);
    if (neutral_fixed)
        set_text(ui_->L_nul_vast, fixed_size(k.nulvastedoorsnedenr));

    ui_->L_een_aderig->setVisible(m1);
    ui_->CbB_een_aderig->setVisible(m1);
    ui_->B_wizard_enkeladerig->setVisible(k.een_aderig && m2);
    set_index(ui_->CbB_een_aderig, k.een_aderig ? 1 : 0);
    ui_->IMG_een_aderig->setVisible(false);

    // A restricted circuit loses this box unless its standard includes flexible types.
    // Unrestricted circuits have it from display level 1.
    const bool flexible_shown = m1 && !(restricted && !k.is_Enorm_incl_flexibel);
    ui_->CB_flexibel->setVisible(flexible_shown);
    // The tick is coarser than the record: both 5 and 6 set it, and any other value clears it.
    // Which of the two is stored cannot be seen from the box.
    ui_->CB_flexibel->setChecked(k.flexibel == 5 || k.flexibel == 6);
    // There are two ways to this box: level 2 without a restricting standard, or level 1 with a
    // Unet of 2499 or more, where the standard no longer matters. At level 1, Unet 10000 shows it
    // and Unet 400 does not.
    const bool extra_shown = (m2 && !restricted) || (m1 && invoer.basis.Unet >= 2499);
    ui_->CB_isolatie_extra->setVisible(extra_shown);
    ui_->CB_isolatie_extra->setChecked(k.isolatie_extra);
    const bool fb_shown = m2 && !restricted;
    ui_->CB_is_fb->setVisible(fb_shown);
    ui_->CB_is_fb->setChecked(k.is_fb != 0);
    const bool milliken_shown = m2 && milliken_aangeboden(invoer.basis, k, model::program_state());
    ui_->CB_millikencompensatie->setVisible(milliken_shown);
    // The flag alone is not enough, because a Ks of 1 compensates nothing. The limit just under 1
    // leaves room for rounding: Ks 0.8 with the flag set gives a tick, Ks 1 does not.
    ui_->CB_millikencompensatie->setChecked(k.millikencompensatie && k.millikencompensatie_Ks < 0.99999);
    const bool sheath_shown = m2 && engineering::velmoheeftmantel(k);
    ui_->CB_mantelparameters->setVisible(sheath_shown);

    // Type numbers up to user_type_count are the user's own types, and the numbers above it come
    // from the table. Only for the latter is the size system offered here and set from is_awg.
    const bool table_type = k.velmotype_volgnr > model::user_type_count;
    const bool awg_shown = table_type && m2 && !restricted;
    ui_->L_awg->setVisible(awg_shown);
    ui_->CbB_AWG->setVisible(awg_shown);
    // A list run on its worker reads the places' size system and the active series, which no
    // command changes meanwhile: the refill leaves them as they are then.
    if (table_type && !files::berekening_elders_bezig())
        model::instellen_mm2_AWG(k.is_awg);
    set_index(ui_->CbB_AWG, k.is_awg);
    // Taken after the size system has been set above, so the caption belongs to the sizes now in
    // use.
    set_text(ui_->L_mm2, model::conductor_tables().sizes.mm2AWG_caption);

    show_together({ui_->L_brand_en_rookklasse1, ui_->L_brand_en_rookklasse2, ui_->L_brand_en_rookklasse3,
                   ui_->CbB_brand_en_rookklasse}, m2);
    zet_brandklasse_u1(*this);

    // The clamp keeps a type number outside the table from reading past its ends: a negative
    // number reads row 0 and 2500 reads row 2000.
    const int type_temp = model::velmotypen()[std::clamp(int(k.velmotype_volgnr), 0, 2000)].velmomaxbedrijfstemp;
    show_together({ui_->L_max_core_temp1, ui_->L_max_core_temp2, ui_->CbB_max_core_temp}, m2);
    // Entry 0 stands for the maximum of the type itself. With a type maximum of 90, a stored 90
    // selects entry 0, while a stored 70 is written as a number, converted to the shown unit and
    // rounded to whole degrees.
    if (k.temp_core_maxbedrijfstemp == type_temp)
        ui_->CbB_max_core_temp->setCurrentIndex(0);
    else
        set_text(ui_->CbB_max_core_temp, services::int_to_label(int(std::lround(model::to_shown_unit(model::Unit::temperature, k.temp_core_maxbedrijfstemp))), 0, 1));
    set_text(ui_->L_max_core_temp2, services::Cls_frht_string());
}

// Shows both routes: k is the first and k2 the second. The values of the second route are written
// even without double laying, but they become visible only with it. Much of the panel turns on
// whether a route lies in the ground, so a change of legwijze needs this refill.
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
    // Says nothing about whether there is a second route: k2 has a legwijze without double laying
    // too. Each use below therefore combines it with route2 or dubbele_legwijze. It is also false
    // for a superconducting type, unlike n1.
    const bool n2 = k2.legwijze != laying_in_ground && !superconducting;

    ui_->L_legwijze->setVisible(!superconducting);
    ui_->CbB_velmo_legwijze->setVisible(!superconducting);
    ui_->B_velmo_legwijze_wizard->setVisible(m1);
    // Codes from 1 become entries from 0, so code 6 selects entry 5. A code of 0 would give -1,
    // which selects nothing in a combo box; the lower limit makes it the first entry.
    set_index(ui_->CbB_velmo_legwijze, std::max(0, int(k.legwijze) - 1));
    // The lists of the second route need display level 2. Below that level a circuit with double
    // laying shows the lists of its first route only.
    const bool route2 = k.dubbele_legwijze && m2;
    show_together({ui_->CbB_velmo_legwijze_r2, ui_->L_ligging1, ui_->L_ligging2}, route2);
    set_index(ui_->CbB_velmo_legwijze_r2, std::max(0, int(k2.legwijze) - 1));

    // The configuration is asked per route, and only for a route outside the ground. With the
    // first route in the ground and the second in air, this list is hidden and the one of the
    // second route is shown.
    const bool config_shown = !g1 && !superconducting;
    ui_->L_velmo_configuratie->setVisible(config_shown);
    ui_->CbB_velmo_configuratie->setVisible(config_shown);
    set_index(ui_->CbB_velmo_configuratie, std::max(0, int(k.configuratie) - 1));
    ui_->L_velmo_configuratie1->setVisible(route2 && config_shown);
    ui_->L_velmo_configuratie2->setVisible(route2 && n2);
    ui_->CbB_velmo_configuratie_r2->setVisible(route2 && n2);
    set_index(ui_->CbB_velmo_configuratie_r2, std::max(0, int(k2.configuratie) - 1));

    ui_->CB_dubbele_legwijze->setVisible(m2);
    ui_->CB_dubbele_legwijze->setChecked(k.dubbele_legwijze);
    QString route_caption = kies_tekst(u"zuded.caption.second_route_added");
    if (!route_caption.isNull()) {
        // Adds the two lengths and their sum to the caption, for instance " (30+20 = 50 m)" for
        // routes of 30 and 20. Without double laying the caption stays as it was fetched, because
        // the length of k2 does not count then.
        if (k.dubbele_legwijze)
            route_caption += QStringLiteral(" (%1+%2 = %3 m)")
                                 .arg(services::double_to_label(k.lengte, false, false, 0, 0),
                                      services::double_to_label(k2.lengte, false, false, 0, 0),
                                      services::double_to_label(k.lengte + k2.lengte, false, false, 0, 0));
        set_text(ui_->CB_dubbele_legwijze, route_caption);
    }
    // Follows the record and not the display level, so a second route that is already set can
    // still be opened at a level that hides the check box.
    ui_->B_dubbele_legwijze->setVisible(k.dubbele_legwijze);
    const QString length_caption = k.dubbele_legwijze ? kies_tekst(u"zuded.caption.length_route_1")
                                                      : kies_tekst(u"zuded.caption.length");
    if (!length_caption.isNull())
        set_text(ui_->L_velmo_lengte1, length_caption);
    binder().fill(ui().CbB_velmo_lengte);
    set_text(ui_->L_velmo_lengte2, services::m_ft_string());

    // Spacing has a meaning only between neighbours. One circuit with nothing beside it has none,
    // unless it is single-core, because then its own cores lie next to each other. Counts of 0 are
    // treated like 1.
    const bool alone = k.parallel <= 1 && k.naast_elkaar <= 1 && !k.een_aderig;
    const bool spacing_shown = m1 && !superconducting && !alone;
    ui_->L_onderlinge_afstand->setVisible(spacing_shown);
    ui_->CbB_onderlinge_afstand->setVisible(spacing_shown);
    // The entries depend on the record, so they have to be replaced before the index is set; the
    // other way round the index would pick from the old list.
    set_items(ui_->CbB_onderlinge_afstand, model::toekennen_items_CbB_onderlinge_afstand(k));
    set_index(ui_->CbB_onderlinge_afstand, k.onderlinge_afstand);

    ui_->B_naast_elkaar_wizard->setVisible(m2 && !(restricted && !k.is_AREI));
    ui_->L_naast_elkaar->setVisible(!superconducting);
    ui_->CbB_velmo_naast_elkaar->setVisible(!superconducting);
    binder().fill(ui().CbB_velmo_naast_elkaar);

    const bool temp_shown = m1 && !superconducting;
    show_together({ui_->L_omgevingstemp1, ui_->L_omgevingstemp2, ui_->CbB_omg_temp}, temp_shown);
    binder().fill(ui().CbB_omg_temp);
    set_text(ui_->L_omgevingstemp2, services::Cls_frht_string());
    // The caption is taken from the record because the same field holds the temperature of the
    // surroundings or of the ground.
    set_text(ui_->L_omgevingstemp1, engineering::omgevingstemperatuur_ofgrondtemperatuur_naartekst(k));

    // Needs a route outside the ground or single-core laying. The test of dubbele_legwijze keeps
    // the stored laying of an unused second route from showing the box: with the first route in
    // the ground and no second one, only single-core laying shows it.
    const bool vertical_shown = m2 && (n1 || (k.dubbele_legwijze && n2) || k.een_aderig);
    ui_->CB_vertikaalgelegd->setVisible(vertical_shown);
    ui_->CB_vertikaalgelegd->setChecked(k.vertikaalgelegd);
    // Only for single-core laying, and then one of three grounds is enough: the table columns, the
    // HD 620 type, or a Unet above 69999.
    const bool flat_shown = k.een_aderig && m1 &&
                            (sizing::eenaderig_tabel52B12kolom5to8(k) || engineering::is_HD620(invoer.basis, k) ||
                             invoer.basis.Unet > 69999);
    ui_->CB_platvlakgelegd->setVisible(flat_shown);
    ui_->IMG_platvlakgelegd->setVisible(flat_shown);
    ui_->CB_platvlakgelegd->setChecked(k.platvlakgelegd);
    const bool bundles_shown = m1 && sizing::bundelsopafstand_visible(k);
    ui_->CB_eenaderig_bundelsopafstand->setVisible(bundles_shown);
    ui_->IMG_eenaderig_bundelsopafstand->setVisible(bundles_shown);
    ui_->CB_eenaderig_bundelsopafstand->setChecked(k.eenaderig_bundelsopafstand > 0);
    // A list row keeps what the list sized it with, also where a standard it is held to hides
    // the input: the window shows it then.
    const bool list_row = afgaand_is_lijstregel();
    // The same test sets the tick after the trays dialog in option_field_step, so the two have to
    // be changed together.
    const bool trays = k.aantalbanen_eronder > 0 || k.aantalbanen_ernaast > 0;
    // A restricted circuit with two trays beside it hides the box in ordinary use, but shows it as
    // a list row because the trays counted in its sizing. Display level 2 is needed in both cases.
    const bool trays_shown = m2 && (!restricted || (list_row && trays));
    ui_->CB_aantalbanen_ernaastonder->setVisible(trays_shown);
    ui_->CB_aantalbanen_ernaastonder->setChecked(trays);
    const bool ex_shown = m2 && n1;
    ui_->CB_EX->setVisible(ex_shown);
    ui_->CB_EX->setChecked(k.EX_ja);
    // One box stands for three settings, and one of them at 1 is enough for the tick. Which one it
    // is shows only in the dialog behind the box.
    const bool weather = k.eris_altijdwind == 1 || k.eris_zon == 1 || k.eris_laagstof == 1;
    const bool weather_shown = m1 && !g1 && (!restricted || (list_row && weather));
    ui_->CB_eris_windzonstof->setVisible(weather_shown);
    ui_->CB_eris_windzonstof->setChecked(weather);
    const bool colour_shown = m2 && !g1 && (!restricted || (list_row && k.manteleigenschappen.mantelkleur != 0));
    ui_->CbB_mantelkleur->setVisible(colour_shown);
    ui_->L_mantelkleur->setVisible(colour_shown);
    set_index(ui_->CbB_mantelkleur, k.manteleigenschappen.mantelkleur);
    // Looks at the first route only: with just the second route in the ground these two
    // corrections stay hidden.
    const bool ground_options = m2 && g1 && !restricted;
    ui_->CB_corrigerenvoorhogebedrijfstemp->setVisible(ground_options);
    ui_->CB_meerderebuizenindegrond->setVisible(ground_options);
    ui_->CB_corrigerenvoorhogebedrijfstemp->setChecked(k.corrigerenvoorhogebedrijfstemp);
    ui_->CB_meerderebuizenindegrond->setChecked(k.meerderebuizenindegrond);

    ui_->P_ground1->setVisible(g1 && m1);
    ui_->P_ground2->setVisible(g1 && m1);
    show_together({ui_->L_grondweerstand1, ui_->L_grondweerstand2, ui_->CbB_grondweerstand}, g1);
    ui_->B_grondweerstand_wizard->setVisible(g1 && m2);
    binder().fill(ui().CbB_grondweerstand);
    ui_->L_grondvelmodiepte1->setVisible(g1 && m1);
    ui_->CbB_grondvelmodiepte->setVisible(g1 && m1);
    // The unit goes with a depth that has been entered: at 0.001 or less it is hidden, while the
    // depth field itself stays.
    ui_->L_grondvelmodiepte2->setVisible(g1 && m1 && k.grondvelmodiepte > 0.001);
    set_text(ui_->L_grondvelmodiepte2, services::m_ft_string());
    binder().fill(ui().CbB_grondvelmodiepte);
    // The factor has a meaning only in the ground. Elsewhere the old hint may stay, because the
    // field that carries it is hidden then.
    if (g1) {
        const QString depth_hint = kies_tekst(
            u"zuded.caption.depth_factor",
            {services::double_to_label(engineering::gronddiepte_naar_factor(1, 0, QString(), k.grondvelmodiepte), false, false, 0, 0)});
        if (!depth_hint.isNull())
            ui_->CbB_grondvelmodiepte->setToolTip(depth_hint);
    }
    const bool duct_shown = g1 && m1;
    ui_->CB_grondvelmo_is_in_buis->setVisible(duct_shown);
    ui_->CB_grondvelmo_is_in_buis->setChecked(k.grondvelmo_is_in_buis);
    if (duct_shown) {
        // A local copy goes into both calls, so nothing they do with their argument can reach the
        // record.
        double rho = k.grondweerstand_d;
        const double in_duct = engineering::grondweerstand_inbuis_naar_factor(1, 0, QString(), rho);
        // Guards the division below; without a positive factor for the duct the box keeps its
        // earlier hint. The hint is the factor in the ground divided by the one in the duct, so
        // 0.9 and 0.75 give 1.2.
        if (in_duct > 0) {
            const QString duct_hint = kies_tekst(
                u"zuded.caption.tube_factor",
                {services::double_to_label(engineering::grondweerstand_naar_factor(1, 0, QString(), rho) / in_duct, false, false, 0, 0)});
            if (!duct_hint.isNull())
                ui_->CB_grondvelmo_is_in_buis->setToolTip(duct_hint);
        }
    }
    show_together({ui_->L_velmoofBedrading, ui_->B_wizard_toepassing, ui_->L_PVinfo, ui_->B_wizardPV}, m2);
}

// Several boxes here depend on the laying of both routes, so a change of laying needs this refill
// besides that of the laying panel, as double_laying does it.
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
    // Differs from the n2 of the laying panel: without double laying it is true, so an unused
    // second route does not count. g is then true as soon as one route in use lies in the ground,
    // for instance a first route in air with a second one of code 6.
    const bool n2 = !(k.dubbele_legwijze && invoer.zuded_r2.legwijze == laying_in_ground);
    const bool g = !n1 || !n2;

    const bool cores_shown = m2 && !k.een_aderig && !superconducting;
    ui_->L_stroomvoerendeaders->setVisible(cores_shown);
    ui_->CbB_stroomvoerendeaders->setVisible(cores_shown);
    set_index(ui_->CbB_stroomvoerendeaders, k.stroomvoerendeaders);
    ui_->CB_MS_afgeschermd_nietcrossbonding->setVisible(invoer.basis.Unet > 2999 && k.afgeschermd > 0 && m2);
    ui_->CB_MS_afgeschermd_nietcrossbonding->setChecked(k.MS_afgeschermd_nietcrossbonding);
    ui_->CB_supergeleidend->setVisible(m2 && !restricted);
    ui_->CB_supergeleidend->setChecked(superconducting);

    // With a neutral core the harmonics are offered from level 1 under every standard; without
    // one, only to a circuit that is not restricted.
    const bool harmonics_shown = m1 && (k.nul > 0 || !restricted);
    show_together({ui_->L_harmonische1, ui_->L_harmonische2, ui_->CbB_harmonischen}, harmonics_shown);
    set_text(ui_->CbB_harmonischen, services::int_to_label(int(k.harmonischen), 0, 1));

    // Never offered in this window.
    ui_->L_aarde_buitenlangs_velmo->setVisible(false);
    ui_->CbB_aarde_buitenlangs_velmo->setVisible(false);
    ui_->CB_spanningsverlies_bij_stroom_iz->setVisible(false);

    ui_->B_naar_max_afstand->setVisible(m2);
    binder().fill(ui().CbB_maxspanningsverlies);

    // One set of sizes serves both the largest and the smallest size. It has to be in the lists
    // before their entries are selected below, since the sizes on offer depend on the record.
    const QStringList sizes = model::toekennen_items_CbB_maxvelmodoorsnedenr(k);
    set_items(ui_->CbB_maxvelmodoorsnedenr, sizes);
    set_items(ui_->CbB_minvelmodoorsnedenr, sizes);
    show_together({ui_->CbB_maxvelmodoorsnedenr, ui_->CbB_minvelmodoorsnedenr, ui_->L_maxvelmodoorsnedenr,
                   ui_->L_maxvelmodoorsnedenr2, ui_->L_minvelmodoorsnedenr, ui_->L_minvelmodoorsnedenr2}, m2);
    // The chosen sizes count from 1, so 19 selects entry 18. A 0 falls on the first entry, the
    // same one as 1.
    set_index(ui_->CbB_maxvelmodoorsnedenr, std::max(0, int(k.doorsnedemax_gekozen) - 1));
    set_index(ui_->CbB_minvelmodoorsnedenr, std::max(0, int(k.doorsnedemin_gekozen) - 1));
    set_text(ui_->L_maxvelmodoorsnedenr2, model::conductor_tables().sizes.mm2AWG_caption);
    set_text(ui_->L_minvelmodoorsnedenr2, model::conductor_tables().sizes.mm2AWG_caption);

    const int type_temp = model::velmotypen()[std::clamp(int(k.velmotype_volgnr), 0, 2000)].velmomaxbedrijfstemp;
    const bool options = m2 && !restricted;
    const bool motor_start_shown = m2 && model::is_motor(invoer.schakeling);
    ui_->CB_doeGeen_dumax_motor_start->setVisible(motor_start_shown);
    ui_->CB_doeGeen_dumax_motor_start->setChecked(k.doeGeen_dumax_motor_start);
    // Offered only while the core temperature equals the maximum of the type. A type of 90 that is
    // set to 70 hides the box, though its tick still follows the record.
    const bool life_shown = options && k.temp_core_maxbedrijfstemp == type_temp;
    ui_->CB_korterelevensduur->setVisible(life_shown);
    ui_->CB_korterelevensduur->setChecked(k.korterelevensduur > 0);
    ui_->CB_kontinuebelasting_enmaximaal->setVisible(options);
    ui_->CB_kontinuebelasting_enmaximaal->setChecked(k.kontinuebelasting_enmaximaal > 0);
    const bool parallel_shown = m1 && !restricted;
    ui_->CB_naast_elkaar_ivmparallmeetellen->setVisible(parallel_shown);
    // Three settings lead to this one tick: the values 1 and 2, or the separate flag for the
    // correction factor. A tick therefore does not tell which of them is set.
    ui_->CB_naast_elkaar_ivmparallmeetellen->setChecked(k.naast_elkaar_ivmparallmeetellen == 1 || k.naast_elkaar_ivmparallmeetellen == 2 ||
                                                          k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
    const bool intermittent_shown = g && options;
    ui_->CB_grond_intermittend->setVisible(intermittent_shown);
    ui_->CB_grond_intermittend->setChecked(k.grond_intermittend_keuze >= 1);
    // The factor in the hint. It stays 1, which changes nothing, when no choice was made; choice 1
    // takes the default of the program and choice 2 passes it to the calculation.
    double intermittent = 1;
    if (k.grond_intermittend_keuze == 1)
        intermittent = model::program_state().grond_intermittend_default;
    else if (k.grond_intermittend_keuze == 2)
        engineering::bereken_tonen_en_doe_limiteren_grond_intermitterend_bedrijf(k, intermittent, false);
    const QString intermittent_hint =
        kies_tekst(u"zuded.caption.intermittent_factor", {services::double_to_label(intermittent, false, false, 0, 0)});
    if (!intermittent_hint.isNull())
        ui_->CB_grond_intermittend->setToolTip(intermittent_hint);
    ui_->CB_isboegschroef->setVisible(options);
    ui_->CB_isboegschroef->setChecked(k.isboegschroef);
    // Needs every route in use outside the ground, and none of them with laying code 2. The second
    // route is looked at only with double laying.
    const bool ship_shown = !g && options && k.legwijze != 2 && !(k.dubbele_legwijze && invoer.zuded_r2.legwijze == 2);
    ui_->CB_schip_intermittend->setVisible(ship_shown);
    ui_->CB_schip_intermittend->setChecked(k.schip_intermittend);
    // n1 and n2 together say the same as !g: no route in use lies in the ground. This box and the
    // one for intermittent load in the ground are therefore never shown together.
    const bool cold_shown = n1 && n2 && options;
    ui_->CB_correctieRth_bij_lagetemp->setVisible(cold_shown);
    ui_->CB_correctieRth_bij_lagetemp->setChecked(k.correctieRth_bij_lagetemp);

    ui_->L_parallel_plus->setVisible(m1);
    ui_->CbB_parallel_plus->setVisible(m1);
    set_index(ui_->CbB_parallel_plus, k.parallel_plus);
    ui_->P_parameterslevensduur1->setVisible(options);
    ui_->P_parameterslevensduur2->setVisible(options);
}

// Voltage, frequency and the choice of AC or DC decide some of the boxes here, which is why
// supply_switched refills this panel too. The device in series, s2, has its own controls in the
// last part.
void Tvelmou1_form::zet_veiligheid_controls_u1()
{
    platform::BusyCursor busy;
    if (corrects_records_)
        pas_verborgen_invoer_toe(Paneel::beveiliging);
    // A device row outside the table shows nothing until the rules above have replaced it.
    if (!model::VeiligheidtypeTable::contains(model::data_model().schakeling_afgaand.veiligheidtype_volgnr))
        return;
    // Taken after the early return, which has to stay ahead of it: the type number is used further
    // down as an index into the device table without another check.
    const AfgaandInvoerKopie invoer = getoonde_invoer(Paneel::beveiliging);
    const model::lijst5 &s = invoer.schakeling;
    const model::lijst5 &s2 = invoer.schakeling_r2;
    const model::lijst1 &b = invoer.basis;
    const auto [m1, m2] = display_level();
    const QString text = QStringLiteral("velmou1");
    // A switch or a terminal does not protect, so nearly all settings below are hidden for it.
    const bool not_switch = !model::is_schakelaar_of_aansluitklem(s);

    set_index(ui_->CbB_type_veiligheid, s.veiligheidtype_volgnr);
    ui_->IMG_is_favoriet_veiligheid->setVisible(m1 && dialogs::device_favo::any_favourite());
    ui_->B_type_veiligheid_wizard->setVisible(m2);
    ui_->B_type_veiligheid->setVisible(m1);
    ui_->B_type_veiligheid_vorig->setVisible(m2);
    ui_->B_electronictrip->setVisible(not_switch && model::automaat_is_met_electronictrip(1, 0, text, s));

    const bool plus_shown = m1 && not_switch;
    ui_->SPIN_veiligheid_plus->setVisible(plus_shown);
    ui_->L_veiligheid_plus->setVisible(plus_shown);
    ui_->SPIN_veiligheid_plus->setValue(s.fuse_plus);
    const bool parallel_shown = m2 && not_switch;
    ui_->SPIN_veiligheid_parallel_ingesteld_door_gebruiker->setVisible(parallel_shown);
    ui_->L_veiligheid_parallel_ingesteld_door_gebruiker->setVisible(parallel_shown);
    ui_->SPIN_veiligheid_parallel_ingesteld_door_gebruiker->setValue(s.fuse_parallel_ingesteld_door_gebruiker);
    // A motor's starter relay is declared by these two at every display level.
    const bool motor = model::is_motor(s);
    const bool thermal_shown = (m1 || motor) && not_switch;
    ui_->CbB_thermisch_instelbaar->setVisible(thermal_shown);
    ui_->L_thermisch_instelbaar->setVisible(thermal_shown);
    set_index(ui_->CbB_thermisch_instelbaar, s.th_bev);

    const bool magnetic = not_switch && model::automaat_is_magn_instelbaar(1, 0, text, s);
    show_together({ui_->CbB_fuse_magnetisch, ui_->L_magnInstelbaar1, ui_->L_magnInstelbaar2}, magnetic);
    if (magnetic) {
        // A device with a trip class whose table row has 99 as magnetisch shows its setting but
        // does not let it be changed. The field is enabled again for other devices, because the
        // state would otherwise stay from the device before.
        const bool fixed_trip = model::automaat_is_tripclass(1, 0, text, s) &&
                                model::veiligheidtypen()[s.veiligheidtype_volgnr].magnetisch == 99;
        ui_->CbB_fuse_magnetisch->setEnabled(!fixed_trip);
        set_text(ui_->CbB_fuse_magnetisch, s.magnetische_instelling == 1000 ? QStringLiteral("-")
                                                                         : services::double_to_label(s.magnetische_instelling, true, true, 0, 1));
    }
    const bool instantaneous = model::automaat_is_instantaneous_instelbaar({1, 0, text}, s);
    const bool series = s.fuse_in_serie;
    // One label serves the fields of both devices, so it is shown when either can be set. With
    // only the device in series adjustable, the label is visible and the first field is not.
    ui_->L_instantaneous->setVisible(m2 && (instantaneous || (series && model::automaat_is_instantaneous_instelbaar({1, 0, text}, s2))));
    ui_->CbB_instantaneous->setVisible(m2 && instantaneous);
    ui_->CbB_instantaneous->setEnabled(m2 && instantaneous);
    // The setting, or the list's first item ("none") without an instantaneous release.
    const auto show_instantaneous = [](QComboBox *list, const model::lijst5 &device) {
        if (device.instantaneous != 0)
            list->setEditText(services::double_to_label(device.instantaneous_instelling, false, true, 0, 1));
        else if (list->count() > 0)
            list->setEditText(list->itemText(0));
    };
    show_instantaneous(ui_->CbB_instantaneous, s);

    ui_->L_aarddet->setVisible(not_switch && !model::automaat_is_met_aardlek(1, 0, text, s, true) && !model::is_vsd_achterfo(s));
    // Repeats the decision just made for the label. isHidden tells what was set on the label
    // itself; isVisible would also be false while the window has not been shown yet, and the list
    // would then stay hidden.
    ui_->CbB_met_aardlek->setVisible(!ui_->L_aarddet->isHidden());
    set_index(ui_->CbB_met_aardlek, s.aardlek ? 1 : 0);

    // Each check box with the condition that shows it; the loop below applies them and the ticks
    // follow separately. The frequency box appears for AC strictly outside the two limits, so a
    // frequency equal to a limit does not show it. The shared-protection box needs only one of its
    // three: over 200 of nom_stroom, more than one in parallel, or a smallest size number above
    // 18.
    const struct {
        QWidget *box;
        bool shown;
    } boxes[] = {
        {ui_->CB_limiterend, m2 && not_switch},
        {ui_->CB_veiligheid_in_serie, m2 && not_switch},
        {ui_->CB_parallel_gezamenlijk_beveiligd,
         m2 && not_switch && (b.nom_stroom > 200 || invoer.zuded.parallel > 1 || invoer.zuded.doorsnedemin_gekozen > 18)},
        {ui_->CB_automaat_is_DC_geschikt, m2 && !b.acdc_is_ac && not_switch},
        {ui_->CB_automaat_is_n50Hz_geschikt, m2 && b.acdc_is_ac && not_switch &&
                                              (b.freq < model::program_state().ondergrens_5060Hz || b.freq > model::program_state().bovengrens_5060Hz)},
        {ui_->CB_automaten_tegen_elkaar, m2 && not_switch},
        {ui_->CB_berekenenopbasisIbipvI2, m1 || motor},
        {ui_->CB_kleinerezekeringtoegestaan, m2 && model::is_zekering_uitgebreid(s) && b.Unet >= 2500 && !model::is_motor(s)},
        {ui_->CB_filiatie, m2 && invoer.voorbev.selektiviteit > 0},
        {ui_->CB_prcnt80_is_nvt, m2 && not_switch},
    };
    for (const auto &box : boxes)
        box.box->setVisible(box.shown);
    ui_->CB_limiterend->setChecked(s.limiterend > 0);
    ui_->CB_veiligheid_in_serie->setChecked(s.fuse_in_serie);
    ui_->CB_parallel_gezamenlijk_beveiligd->setChecked(s.parallel_gezamenlijk_beveiligd);
    ui_->CB_automaat_is_DC_geschikt->setChecked(s.automaat_is_DC_geschikt);
    ui_->CB_automaat_is_n50Hz_geschikt->setChecked(s.automaat_is_n50Hz_geschikt);
    ui_->CB_automaten_tegen_elkaar->setChecked(s.automaten_tegen_elkaar);
    ui_->CB_berekenenopbasisIbipvI2->setChecked(s.berekenenopbasisIbipvI2);
    ui_->CB_kleinerezekeringtoegestaan->setChecked(s.kleinerezekeringtoegestaan);
    ui_->CB_filiatie->setChecked(s.filiatie == 1);
    // The record holds a factor and not a flag. A factor of 1 gives no tick, also with a small
    // rounding error, and 1.25 does.
    ui_->CB_prcnt80_is_nvt->setChecked(s.prcnt80_is_nvt > 1.001);

    const bool series_shown = s.fuse_in_serie && m2;
    show_together({ui_->CbB_type_veiligheid_r2, ui_->L_type_veiligheid_r2, ui_->B_type_veiligheid_r2, ui_->E_zekeringsterkte_r2,
                   ui_->L_zekeringsterkte_r2, ui_->SPIN_veiligheid_plus_r2,
                   ui_->SPIN_veiligheid_parallel_ingesteld_door_gebruiker_r2, ui_->P_afscheiding_veiligheid_r2}, series_shown);
    // Written only with a device in series on show; otherwise the hidden list keeps the entry it
    // had.
    if (series_shown)
        set_index(ui_->CbB_type_veiligheid_r2, s2.veiligheidtype_volgnr);
    const bool magnetic2 = series_shown && model::automaat_is_magn_instelbaar(1, 0, text, s2);
    // Only switches the shared label on. The first device has already set it above, so this has to
    // come later, and setting it to magnetic2 directly would hide it for a first device that needs
    // it.
    if (magnetic2)
        ui_->L_magnInstelbaar1->setVisible(true);
    ui_->CbB_fuse_magnetisch_r2->setVisible(magnetic2);
    if (magnetic2)
        set_text(ui_->CbB_fuse_magnetisch_r2, s2.magnetische_instelling == 1000 ? QStringLiteral("-")
                                                                             : services::double_to_label(s2.magnetische_instelling, true, true, 0, 1));
    ui_->CbB_instantaneous_r2->setVisible(series_shown && model::automaat_is_instantaneous_instelbaar({1, 0, text}, s2));
    show_instantaneous(ui_->CbB_instantaneous_r2, s2);
    ui_->SPIN_veiligheid_plus_r2->setValue(s2.fuse_plus);
    ui_->SPIN_veiligheid_parallel_ingesteld_door_gebruiker_r2->setValue(s2.fuse_parallel_ingesteld_door_gebruiker);

    const bool panel_temp = m2 && not_switch;
    show_together({ui_->L_temp_panel1, ui_->L_temp_panel2, ui_->CbB_temp_panel}, panel_temp);
    // A stored 99 selects the first entry instead of being shown as a temperature. Other values
    // are converted to the shown unit and rounded to whole degrees.
    if (s.temp_panel == 99)
        ui_->CbB_temp_panel->setCurrentIndex(0);
    else
        set_text(ui_->CbB_temp_panel, services::int_to_label(int(std::lround(model::to_shown_unit(model::Unit::temperature, s.temp_panel))), 0, 1));
    show_together({ui_->L_veiligheid_ik1, ui_->L_veiligheid_ik2, ui_->E_veiligheid_Icu}, m2);
    // The second symbol is never shown without the first. The visibility of the first is not set
    // in this method, so it has to be settled before this refill runs.
    const bool symbol2 = !ui_->IMG_veiligheid->isHidden() && s.fuse_in_serie && m2;
    ui_->IMG_veiligheid_r2->setVisible(symbol2);
    ui_->L_veiligheid_inschema_r2->setVisible(symbol2);
}

// Shows the upstream device. Two conditions run through the method: shown_upstream decides whether
// its fields are there at all, and editable whether they can be changed.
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
    // The whole panel goes when the short-circuit calculation is switched off or fo_zijde is 2.
    // The controls are filled all the same, so they are up to date when the panel returns.
    const bool panel = m2 && !b.doeGeenKortsluitberekening && !after_converter;
    ui_->P_voorbeveiliging->setVisible(panel);
    const bool shown_upstream = v.selektiviteit != 0;
    // With the transformer module connected and the upstream device marked as the transformer's
    // protection, its main fields are shown but locked. Both are needed: the mark without the
    // module locks nothing.
    const bool editable = !(ps.trafomodule_verbonden_afgaand && ps.afgaande_voorbev_is_trafo_beveiliging);
    ui_->CbB_selektiviteit->setEnabled(editable);
    set_index(ui_->CbB_selektiviteit, v.selektiviteit);
    ui_->B_selektiviteit_thermische_vanaftijd->setVisible(shown_upstream);
    show_together({ui_->L_typebeveiliging_voorbev, ui_->CbB_type_veiligheid_voorbev, ui_->B_type_veiligheid_voorbev,
                   ui_->L_selektiviteit_stroom, ui_->L_selektiviteit_stroom2, ui_->E_selektiviteit_stroom,
                   ui_->L_veiligheid_voorbev, ui_->L_veiligheid_voorbev2, ui_->E_zekeringsterkte_voorbev,
                   ui_->L_veiligheid_plus_voorbev, ui_->SPIN_veiligheid_plus_voorbev,
                   ui_->B_type_veiligheid_voorbev_vorig}, shown_upstream);
    ui_->IMG_is_favoriet_veiligheid_voorbev->setVisible(shown_upstream && model::program_state().advanced_version_advancedmode >= 1 && dialogs::device_favo::any_favourite());
    ui_->CbB_type_veiligheid_voorbev->setEnabled(editable);
    set_index(ui_->CbB_type_veiligheid_voorbev, v.veiligheidtype_volgnr);
    ui_->E_selektiviteit_stroom->setEnabled(editable);
    set_text(ui_->E_selektiviteit_stroom, services::double_to_label(model::data_model().basis_geg_voorbev.nom_stroom, false, true, 0, 1));
    // Only a number above 1 is worth showing; a single device leaves the label and the field
    // hidden.
    const bool out_of_range = shown_upstream && v.fuse_parallel_ivm_met_fuse_out_of_range > 1;
    ui_->L_veiligheid_parallel_ivm_met_fuse_out_of_range->setVisible(out_of_range);
    ui_->E_veiligheid_parallel_ivm_met_fuse_out_of_range->setVisible(out_of_range);
    ui_->SPIN_veiligheid_plus_voorbev->setEnabled(editable);
    ui_->SPIN_veiligheid_plus_voorbev->setValue(v.fuse_plus);
    const bool own_not_switch = !model::is_schakelaar_of_aansluitklem(invoer.schakeling);
    // Depends on both devices: the upstream one has to be a circuit breaker, and the circuit's own
    // device must not be a switch or terminal. When it is false the text of the list is left
    // alone.
    const bool inst = shown_upstream && model::is_automaat(v) && m2 && own_not_switch;
    ui_->L_instantaneous_voorbev->setVisible(inst);
    ui_->CbB_instantaneous_voorbev->setVisible(inst);
    ui_->CbB_instantaneous_voorbev->setEnabled(inst);
    if (inst) {
        auto *list = ui_->CbB_instantaneous_voorbev;
        if (v.instantaneous != 0)
            list->setEditText(services::double_to_label(v.instantaneous_instelling, false, true, 0, 1));
        else if (list->count() > 0)
            list->setEditText(list->itemText(0));
    }
    ui_->CB_limiterend_voorbev->setVisible(shown_upstream && m2 && !model::given_as_voltage_dip(b) && own_not_switch);
    ui_->CB_limiterend_voorbev->setChecked(v.limiterend > 0);
    // The list stays hidden but its entry is still set below: bind_option_fields ties th_bev to
    // the index of this list, so the two have to agree.
    ui_->L_thermisch_instelbaar_voorbev->setVisible(false);
    ui_->CbB_thermisch_instelbaar_voorbev->setVisible(false);
    ui_->CbB_thermisch_instelbaar_voorbev->setEnabled(editable);
    set_index(ui_->CbB_thermisch_instelbaar_voorbev, v.th_bev);
    const bool magnetic = shown_upstream && model::automaat_is_magn_instelbaar(1, 0, text, v);
    show_together({ui_->CbB_fuse_magnetisch_voorbev, ui_->L_magnInstelbaar1_voorbev, ui_->L_magnInstelbaar2_voorbev}, magnetic);
    ui_->CbB_fuse_magnetisch_voorbev->setEnabled(editable);
    set_text(ui_->CbB_fuse_magnetisch_voorbev, services::double_to_label(v.magnetische_instelling, true, true, 0, 1));
    // This tick is half of what locks the fields above. The box itself is not disabled here, so
    // the user can untick it and have the fields back with the next refill.
    ui_->CB_afgaande_voorbev_is_trafo_beveiliging->setVisible(shown_upstream && ps.trafomodule_verbonden_afgaand);
    ui_->CB_afgaande_voorbev_is_trafo_beveiliging->setChecked(ps.afgaande_voorbev_is_trafo_beveiliging);
    ui_->CB_voorbev_meetellen_in_kortsluitlengte_afgaand->setVisible(shown_upstream && m2);
    ui_->CB_voorbev_meetellen_in_kortsluitlengte_afgaand->setChecked(invoer.voorbev_meetellen);
}

} // namespace velmo::zuded
