// The supply buttons and the earthing-system box of the single-zuded window: each opens the
// shared supply dialog on the circuit's records and then refreshes what that dialog changed.
// None of them calculates; Calculate does.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_spanningsstelsel_al_form.h"
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "dialogs/ui/Wizard_schatten_kortsluitvermogen_al_form.h"
#include "dialogs/ups_choice.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "zuded/velmou1_state.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hints.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "zuded/ui/velmou1_controls.h"

#include <QtGlobal>

namespace velmo::zuded {

namespace {

// Where a dialog opens: beside the supply panel's button, in screen pixels.
QPoint beside_supply_button(Tvelmou1_form &form, int dx, int dy)
{
    const Velmou1Controls &ui = form.ui();
    const QPoint button = ui.B_instellen_voedingskracht->mapToGlobal(QPoint(ui.B_instellen_voedingskracht->width(), 0));
    const QPoint panel = ui.P_voeding->mapToGlobal(QPoint(0, 0));
    return {button.x() + dx, panel.y() + dy};
}

void estimate_wizard(Tvelmou1_form &form)
{
    model::DataModel &m = model::data_model();
    form.set_kleuren_vande_panelen_u1();
    dialogs::do_Wizard_schatten_kortsluitvermogen(1, 0, QString(), m.basis_geg_afgaand, m.schakeling_afgaand, u1_is_berekend);
    zet_L_instellen_voedingskracht(form);
    form.zet_basis_geg_controls_u1();
    reset_hints_met_berekeningsresultaat_u1(form, false, 58);
    onthoud_parameters_u1(form);
}

// The first time: a word on what comes next, with the wizard and the help as ways out. False
// when the wizard ran instead.
bool supply_strength_announced(Tvelmou1_form &form)
{
    for (;;) {
        if (!model::mag_tonen(model::NoticeFlag::getoond_aandacht_voor_wizard_schatten_kortsluitvermogen))
            return true;
        const int pressed = services::toon_bericht(QStringLiteral("zuded.supply_strength.adjust_next"));
        if (pressed == 7) {
            estimate_wizard(form);
            return false;
        }
        if (pressed == 2) {
            services::fill_help_reference(QStringLiteral("toekennen_B_instellen_voedingskrachtMouseEnter"));
            services::load_help_text(Qt::Key_F1);
            continue;
        }
        model::niet_meer_tonen(model::NoticeFlag::getoond_aandacht_voor_wizard_schatten_kortsluitvermogen);
        return true;
    }
}

void supply_strength(Tvelmou1_form &form)
{
    if (!supply_strength_announced(form))
        return;
    model::DataModel &m = model::data_model();
    const QPoint at = beside_supply_button(form, -30, 120);
    dialogs::doe_Edit_voedingskracht(1, 0, QString(), at.x(), at.y(), m.basis_geg_afgaand, m.zlk_afgaand,
                                     m.schakeling_afgaand, u1_is_berekend);
    zet_L_instellen_voedingskracht(form);
    form.zet_images_en_teksten_inschema_linksboven();
    zet_gids_u1(form);
    reset_hints_met_berekeningsresultaat_u1(form, false, 15);
    onthoud_parameters_u1(form);
}

void ups(Tvelmou1_form &form)
{
    model::DataModel &m = model::data_model();
    if (!dialogs::kiezen_UPS(1, m.basis_geg_afgaand, m.schakeling_afgaand, true))
        return;
    form.zet_basis_geg_controls_u1();
    toon_stepup_ups_vlamboog_levensduur(form);
    onthoud_parameters_u1(form);
}

} // namespace

void install_velmou1_supply_buttons(Tvelmou1_form &form)
{
    Velmou1Controls &ui = form.ui();
    Tvelmou1_form *f = &form;
    form.on_click(ui.B_instellen_voedingskracht, [f] { supply_strength(*f); });
    form.on_click(ui.B_keuze_kortsluitvermogen_voeding_wizard, [f] { estimate_wizard(*f); });
    form.on_click(ui.B_UPS, [f] { ups(*f); });
}

void stroomstelsel_gekozen(Tvelmou1_form &form, int item)
{
    model::DataModel &m = model::data_model();
    dialogs::do_voorbereiden_en_openen_aanrakingsveilig(1, item, m.basis_geg_afgaand, m.zlk_afgaand);
    // The dialog may add a neutral or earth core to the zuded, so every panel shows the records.
    form.zet_alles_u1();
}

} // namespace velmo::zuded
