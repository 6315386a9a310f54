// The supply, system and load fields of the base-data panel: power, current, cos φ,
// frequency, phases, voltage, earthing system, touch safety, starting current, speed and the
// motor efficiency step.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_DCinstellingen_al_form.h"
#include "engineering/circuit_queries.h"
#include "engineering/input_guards.h"
#include "engineering/shared_settings.h"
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

#include "ui_velmou1_form.h"

#include <cmath>

namespace velmo::zuded {

namespace {

using model::FieldBinding;
using model::Reading;


void frequency_notices()
{
    const model::ProgramState &ps = model::program_state();
    const int freq = rec().basis_geg_afgaand.freq;
    const QString g = engineering::gridfreq_or_5060Hz();
    const QString f = QString::number(freq);
    if (freq > ps.bovengrens_5060Hz)
        model::toon_melding(model::NoticeFlag::getoond_hogerefreq_en_skineffekt, services::catalogue_message(QStringLiteral("zuded.velmou1_bind_supply.1"), {g}));
    if (freq < ps.ondergrens_5060Hz || freq > ps.bovengrens_5060Hz)
        model::toon_melding(model::NoticeFlag::getoond_anderefreq_wijzigtautomaat_karakteristiek1, services::catalogue_message(QStringLiteral("zuded.velmou1_bind_supply.2"), {g, f}));
}

void phases_changed(Tvelmou1_form &form, int item)
{
    model::lijst1 &b = rec().basis_geg_afgaand;
    const bool was_3 = b.fasen_is_3;
    const bool was_ac = b.acdc_is_ac;
    if (item < 0 || item > 2)
        return;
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
        if (model::toon_melding(model::NoticeFlag::getoond_aantalfasengewijzigd, services::catalogue_message(QStringLiteral("zuded.velmou1_bind_supply.3"), {second}))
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
}

void touch_safety_changed(Tvelmou1_form &form)
{
    model::lijst1 &b = rec().basis_geg_afgaand;
    if ((services::land_is_BE() || rec().zlk_afgaand.is_AREI) && b.aanraak_veilig != 1) {
        const int pressed = services::toon_bericht(QStringLiteral("zuded.velmou1_bind_supply.5"));
        if (pressed == 7)
            b.aanraak_veilig = 1;
    }
    form.zet_basis_geg_controls_u1();
}

} // namespace

void bind_supply_fields(Tvelmou1_form &form)
{
    Ui::velmou1_form &ui = form.ui();
    model::RecordBinder &binder = form.binder();
    Tvelmou1_form *f = &form;

    // The start hint on the load fields has done its work once the user enters the load.
    const auto load_entered = [f](model::Change &) {
        f->vis("P_starthier_u1_21", false);
        zet_gids_u1(*f);
    };
    // What the user enters shows as it was typed; the one the calculation derives from it (the
    // current of a power, the power factor of a standard motor) as a result.
    binder.bind({.control = ui.E_cosinus,
                 .field = basis_field("cosphi"),
                 .minimum = 0,
                 .maximum = 1,
                 .format = [](double v) {
                     return engineering::cosphi_entered(rec().basis_geg_afgaand, rec().schakeling_afgaand)
                                ? services::input_number_text(v, 1)
                                : services::double_to_label_opgegeven_nauwkeurig(v, 3, 1);
                 }});
    binder.bind({.control = ui.E_nom_stroom,
                 .field = basis_field("nom_stroom"),
                 .minimum = 0,
                 .format = [](double v) {
                     return engineering::current_entered(rec().schakeling_afgaand) ? services::input_number_text(v)
                                                                      : services::double_to_label_extra_nauwkeurig(v, 0, 0);
                 },
                 .step = load_entered});
    // Up to the largest power the check before a calculation takes (above 100 kV).
    binder.bind({.control = ui.CbB_kw,
                 .field = basis_field("kW"),
                 .minimum = 0,
                 .maximum = 10000000,
                 .format = [](double v) {
                     return engineering::kw_entered(rec().schakeling_afgaand) ? services::input_number_text(v)
                                                                 : services::double_to_label(v, false, false, 0, 0);
                 },
                 .step = load_entered});
    binder.bind({.control = ui.E_asymmetrie,
                 .field = basis_field("asymmetrie"),
                 .reading = Reading::whole_number,
                 .minimum = 0,
                 .maximum = 100});
    binder.bind({.control = ui.CbB_is_eindgroep,
                 .field = schakeling_field("is_eindgroep"),
                 .reading = Reading::item_index,
                 .step = [f](model::Change &) { zet_gids_u1(*f); }});

    binder.bind({.control = ui.CbB_freq,
                 .field = basis_field("freq"),
                 .reading = Reading::whole_number,
                 .minimum = 1,
                 .maximum = 20001,
                 .format = [](double v) { return services::int_to_label(int(std::lround(v)), 0, 1); },
                 .step =
                     [f](model::Change &) {
                         frequency_notices();
                         inlezen_motor_kws_u1(*f);
                         // The speeds offered follow the frequency; a speed the new frequency
                         // does not have becomes its standard speed.
                         model::lijst1 &b = rec().basis_geg_afgaand;
                         int rpm = b.rpm;
                         engineering::check_toerental_is_mogelijk(rpm, b.freq);
                         b.rpm = rpm;
                         f->zet_basis_geg_controls_u1();
                         f->zet_veiligheid_controls_u1();
                     },
                 .step_when_done = true});
    binder.bind({.control = ui.CbB_aantalfasen,
                 .step = [f](model::Change &change) {
                     phases_changed(*f, f->ui().CbB_aantalfasen->currentIndex());
                     (void)change;
                 }});
    // The circuit's voltage in whole volts.
    binder.bind({.control = ui.CbB_secundaire_trafo_spanning,
                 .field = basis_field("Unet"),
                 .reading = Reading::whole_number,
                 .minimum = 1,
                 .maximum = 500000,
                 .step = [f](model::Change &) { f->zet_images_en_teksten_inschema_linksboven(); },
                 .step_when_done = true});
    binder.bind({.control = ui.CbB_stroomstelsel,
                 .field = basis_field("stelsel"),
                 .reading = Reading::item_plus_one,
                 .step = [f](model::Change &) { stroomstelsel_gekozen(*f, f->ui().CbB_stroomstelsel->currentIndex()); }});
    binder.bind({.control = ui.CbB_aanraakveilig,
                 .field = basis_field("aanraak_veilig"),
                 .reading = Reading::item_index,
                 .step = [f](model::Change &) { touch_safety_changed(*f); }});
    // A multiple of the rated current, or the first item: the standard starting current.
    binder.bind({.control = ui.CbB_aanloopstroom,
                 .minimum = 0,
                 .maximum = 99,
                 .step =
                     [f](model::Change &change) {
                         QComboBox *box = f->ui().CbB_aanloopstroom;
                         // The first item is the standard starting current.
                         const bool standard = box->count() > 0 && change.text == box->itemText(0);
                         rec().basis_geg_afgaand.aanloopstroom = standard ? 0 : model::read_typed_number(change.text).value;
                     },
                 .number_entry = true});
    binder.bind({.control = ui.CbB_rpm,
                 .field = basis_field("rpm"),
                 .reading = Reading::whole_number,
                 .step = [f](model::Change &) {
                     model::lijst1 &b = rec().basis_geg_afgaand;
                     int rpm = b.rpm;
                     engineering::check_toerental_is_mogelijk(rpm, b.freq);
                     b.rpm = rpm;
                     f->zet_basis_geg_controls_u1();
                 },
                 .step_when_done = true});
    binder.bind({.control = ui.SPIN_rendement_plus,
                 .field = basis_field("motorrendement_plus"),
                 .reading = Reading::spin_value});
}

} // namespace velmo::zuded
