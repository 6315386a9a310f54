// The station's parameter-set form: the fire class list, the zuded-type and soil wizards, the
// fixed-section labels and the short-circuit duration overview. They open the same shared
// dialogs as the single-zuded window, on the form's working records.
#include "transformer/ui/velmou31_form.h"

#include "dialogs/ui/Edit_brandveilig_al_form.h"
#include "dialogs/ui/Wizard_velmokeuze_al_form.h"
#include "engineering/fire_class.h"
#include "engineering/motor_starting.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/ui/record_binding.h"
#include "platform/ui/controls.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "sizing/questions_fixed_sizes.h"
#include "sizing/questions_ground.h"

#include "dialogs/ui/panels/base_data_panel.h"
#include "dialogs/ui/panels/laying_panel.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace velmo::transformer {

namespace {

// Module number of the station's form toward the shared dialogs; the zuded-type wizard and
// the favourites take the form's own number.
constexpr int module_u31_actions = 3;
constexpr int own_module_u31 = 31;

// The fire class: the first item asks the country's rules and shows the class they give; any
// other item is a class the user sets, with the question whether the report prints it.
void brandklasse_gekozen(Tvelmou31_form &form)
{
    model::lijst2 &k = model::data_model().zlk_u31;
    model::lijst210 &r = k.brandklassen;
    QComboBox *box = form.construction().CbB_brand_en_rookklasse;
    if (box->currentIndex() <= 0) {
        if (dialogs::do_opvragen_CPR_land(k)) {
            r.is_vast_ingesteld = 0;
            QString klasse;
            int colour = engineering::cpr_creme;
            engineering::CPR_berekening_naar_form(klasse, colour, r, services::taal);
            r.ingestelde_klasse = klasse;
        }
    } else {
        r.is_vast_ingesteld = 1;
        r.ingestelde_klasse = box->currentText();
        r.printen = false;
        if (services::toon_bericht(u"transformer.velmou31.brandklasse_printen") == 1)
            r.printen = true;
    }
    form.zet_brandklasse_u31();
}

void fixed_section_label(Tvelmou31_form &form, QLabel *label, void (*ask)(model::lijst2 &))
{
    Tvelmou31_form *f = &form;
    form.on_click(label, [f, ask] {
        ask(model::data_model().zlk_u31);
        f->zet_alles_u31();
    });
}

} // namespace

void Tvelmou31_form::zet_brandklasse_u31()
{
    model::lijst2 &k = model::data_model().zlk_u31;
    model::lijst210 &r = k.brandklassen;
    const model::ProgramState &g = model::program_state();
    QComboBox *box = construction().CbB_brand_en_rookklasse;
    if (brandklasse_vraag_tekst_.isNull())
        brandklasse_vraag_tekst_ = box->itemText(0);
    const bool set_by_user = r.is_vast_ingesteld == 1;
    if (set_by_user) {
        box->setItemText(0, brandklasse_vraag_tekst_);
        box->setCurrentIndex(std::max(0, box->findText(r.ingestelde_klasse)));
    } else {
        engineering::controleren_keuze_tegen_de_RadioGroups_alle_landen(k);
        QString klasse;
        int colour = engineering::cpr_creme;
        engineering::CPR_berekening_naar_form(klasse, colour, r, services::taal);
        // The first item shows the class the rules give; without one, what choosing it does.
        box->setItemText(0, klasse.isEmpty() ? brandklasse_vraag_tekst_ : klasse);
        box->setCurrentIndex(0);
    }
    platform::set_colour(box, set_by_user ? g.Kleur_edit : g.Kleur_resultaat_edit);
    platform::set_font_colour(box, set_by_user ? g.Kleur_edit_font : g.Kleur_resultaat_edit_font);
}

void install_velmou31_actions(Tvelmou31_form &form)
{
    Tvelmou31_form *f = &form;
    form.binder().bind({.control = form.construction().CbB_brand_en_rookklasse, .step = [f](model::Change &) { brandklasse_gekozen(*f); }});
    // Opening the list: it is the user's own choice from here on.
    form.on_click(form.construction().CbB_brand_en_rookklasse, [f] {
        const model::ProgramState &g = model::program_state();
        platform::set_colour(f->construction().CbB_brand_en_rookklasse, g.Kleur_edit);
        platform::set_font_colour(f->construction().CbB_brand_en_rookklasse, g.Kleur_edit_font);
    });
    form.on_click(form.construction().B_type_velmo_wizard, [f] {
        if (dialogs::do_Wizard_velmokeuze(own_module_u31, 0, QString(), model::data_model().zlk_u31, true)) {
            f->zet_velmo_konstruktie_controls_u31();
            f->zet_velmo_params_controls_u31();
            f->onthoud_parameters_u31();
        }
        f->construction().CbB_type_velmo->setFocus();
    });
    form.on_click(form.laying().B_grondweerstand_wizard, [f] {
        model::DataModel &d = model::data_model();
        if (sizing::doe_wizards_grondweerstand(module_u31_actions, 0, QString(), d.basis_geg_u31, d.zlk_u31))
            f->zet_velmo_controls_u31();
    });
    fixed_section_label(form, form.construction().L_afscherming_vast,
                        [](model::lijst2 &k) { sizing::melden_opvragen_afgeschermdisvastedoorsnede(module_u31_actions, k); });
    fixed_section_label(form, form.construction().L_aarde_vast, [](model::lijst2 &k) { sizing::melden_opvragen_aardeisvastedoorsnede(k); });
    fixed_section_label(form, form.construction().L_nul_vast, [](model::lijst2 &k) { sizing::melden_opvragen_nulisvastedoorsnede(k); });
    form.on_click(form.base().B_tonen_info_kortsluiting_mag_langere_tijd_staan,
                  [] { engineering::tonen_info_kortsluiting_mag_langere_tijd_staan(); });
}

} // namespace velmo::transformer
