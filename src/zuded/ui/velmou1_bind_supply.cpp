// What the single-zuded window does after a change in its base-data panel: the notices of a
// frequency or phase change, the refills, the earthing dialog and the guide.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_DCinstellingen_al_form.h"
#include "engineering/circuit_queries.h"
#include "engineering/input_guards.h"
#include "engineering/shared_settings.h"
#include "files/calculate_run.h"
#include "model/circuit_codes.h"
#include "model/program_state.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/delay.h"
#include "services/language.h"
#include "services/number_text.h"
#include "engineering/load_entry.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_state_ui.h"
#include "zuded/ui/velmou1_tools.h"

#include "zuded/ui/velmou1_controls.h"

#include <cmath>

namespace velmo::zuded {

namespace {

void frequency_notices()
{
    const model::ProgramState &ps = model::program_state();
    const int freq = rec().basis_geg_afgaand.freq;
    const QString g = engineering::gridfreq_or_5060Hz();
    const QString f = QString::number(freq);
    if (freq > ps.bovengrens_5060Hz)
        model::toon_melding(model::NoticeFlag::getoond_hogerefreq_en_skineffekt, services::catalogue_message(QStringLiteral("zuded.frequency.skin_effect_increases"), {g}));
    if (freq < ps.ondergrens_5060Hz || freq > ps.bovengrens_5060Hz)
        model::toon_melding(model::NoticeFlag::getoond_anderefreq_wijzigtautomaat_karakteristiek1, services::catalogue_message(QStringLiteral("zuded.frequency.breaker_reacts_differently"), {g, f}));
}

// False when the change was refused.
bool phases_changed(Tvelmou1_form &form, int item)
{
    // The phases set the voltage of every place, the list's supply and sets too, which a list run
    // on its worker reads: refused while one goes on, and the box shows the supply as it is.
    if (files::project_wacht_op_berekening()) {
        form.zet_basis_geg_controls_u1();
        return false;
    }
    model::lijst1 &b = rec().basis_geg_afgaand;
    const bool was_3 = b.fasen_is_3;
    const bool was_ac = b.acdc_is_ac;
    if (item < 0 || item > 2)
        return true;
    b.fasen_is_3 = item == 1;
    b.acdc_is_ac = item != 2;
    if (b.fasen_is_3 != was_3 && !model::program_state().trafomodule_verbonden_afgaand) {
        const bool three = b.fasen_is_3;
        // The reminder in the interface language, on every language's line.
        QString second;
        if (services::taal >= 0 && services::taal <= 2)
            second = services::catalogue_text(three ? u"zuded.velmou1_bind_supply.phase_phase"
                                                    : u"zuded.velmou1_bind_supply.phase_neutral",
                                              services::taal);
        if (model::toon_melding(model::NoticeFlag::getoond_aantalfasengewijzigd, services::catalogue_message(QStringLiteral("zuded.phases.changed_check_voltage"), {second}))
            != 0) {
            QWidget *voltage = form.ui().CbB_secundaire_trafo_spanning;
            if (!voltage->isHidden() && voltage->isEnabled())
                voltage->setFocus();
        }
    }
    // A switch between AC and DC (not one between one and three phases): the DC source's
    // settings, and whether the breaker suits DC.
    if (b.acdc_is_ac != was_ac) {
        dialogs::Check_DC_van_naar_AC_instellingen(1, b, rec().zlk_afgaand, rec().schakeling_afgaand);
        dialogs::Check_DC_instellingen_typeautomaat(b, rec().schakeling_afgaand);
    }
    model::lijst2 &k = rec().zlk_afgaand;
    const model::lijst5 &s = rec().schakeling_afgaand;
    // A three-phase circuit has no neutral unless it is a supply or a PV inverter.
    if (!b.fasen_is_3)
        k.nul = 1;
    else
        k.nul = model::is_voeding(s) || model::is_PV(s) ? 1 : 0;
    model::lijst1 &ms = rec().basis_geg_MS;
    if (ms.Unet < 600 || ms.Unet > 500000)
        ms.Unet = 10000;
    engineering::zet_alle_spanningen_gelijk_nieuw(1100, b, s);
    form.zet_basis_geg_controls_u1();
    form.zet_velmo_konstruktie_controls_u1();
    form.zet_veiligheid_controls_u1();
    return true;
}

void touch_safety_changed(Tvelmou1_form &form)
{
    model::lijst1 &b = rec().basis_geg_afgaand;
    if ((services::land_is_BE() || rec().zlk_afgaand.is_AREI) && b.aanraak_veilig != 1) {
        const int pressed = services::toon_bericht(QStringLiteral("zuded.touch_safe.required_by_arei"));
        if (pressed == 7)
            b.aanraak_veilig = 1;
    }
    form.zet_basis_geg_controls_u1();
}

// A nameplate efficiency belongs to the motor it was given for: the window has no field of its
// own for it, so another power, class, speed, frequency or phases drops it, and the motor is
// worked out from its class's table again (or asked for again where no table holds it).
void typeplaat_vervalt() { rec().basis_geg_afgaand.motorrendement_typeplaat = 0; }

} // namespace

std::function<void(model::Change &)> base_data_step(Tvelmou1_form &form, dialogs::PanelInput input)
{
    using dialogs::PanelInput;
    Tvelmou1_form *f = &form;
    switch (input) {
    // The start hint on the load fields has done its work once the user enters the load.
    case PanelInput::load_power:
    case PanelInput::current:
        return [f, input](model::Change &) {
            if (input == PanelInput::load_power)
                typeplaat_vervalt();
            f->ui().P_starthier_u1_21->setVisible(false);
            zet_gids_u1(*f);
        };
    case PanelInput::efficiency_class: return [](model::Change &) { typeplaat_vervalt(); };
    case PanelInput::final_circuit: return [f](model::Change &) { zet_gids_u1(*f); };
    case PanelInput::frequency:
        return [f](model::Change &) {
            typeplaat_vervalt();
            frequency_notices();
            inlezen_motor_kws_u1(*f);
            // The speeds offered follow the frequency; a speed the new frequency does not have
            // becomes its standard speed.
            model::lijst1 &b = rec().basis_geg_afgaand;
            int rpm = b.rpm;
            engineering::check_toerental_is_mogelijk(rpm, b.freq);
            b.rpm = rpm;
            f->zet_basis_geg_controls_u1();
            f->zet_veiligheid_controls_u1();
        };
    case PanelInput::phases:
        return [f](model::Change &change) {
            // A refused change leaves the result and the undo history as they were.
            if (!phases_changed(*f, f->ui().CbB_aantalfasen->currentIndex()))
                change.marks_stale = change.undo = false;
            else
                typeplaat_vervalt();
            // The open converter works on the zuded's circuit: its rows follow the new one.
            overzetten_velmoberekeningsblad_naar_tool_u1(*f);
        };
    case PanelInput::voltage:
        return [f](model::Change &) {
            f->zet_images_en_teksten_inschema_linksboven();
            overzetten_velmoberekeningsblad_naar_tool_u1(*f);
        };
    case PanelInput::earthing_system:
        return [f](model::Change &) { stroomstelsel_gekozen(*f, f->ui().CbB_stroomstelsel->currentIndex()); };
    case PanelInput::touch_safety: return [f](model::Change &) { touch_safety_changed(*f); };
    case PanelInput::speed:
        return [f](model::Change &) {
            typeplaat_vervalt();
            model::lijst1 &b = rec().basis_geg_afgaand;
            int rpm = b.rpm;
            engineering::check_toerental_is_mogelijk(rpm, b.freq);
            b.rpm = rpm;
            f->zet_basis_geg_controls_u1();
        };
    default: return {};
    }
}

} // namespace velmo::zuded
