// The input controls of the transformer window bound to the station's records: the
// medium-voltage network, the transformers and busbar, and the generator slots.
#include "transformer/ui/velmou3_form.h"

#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/ui/record_binding.h"
#include "transformer/ui/station_diagram.h"

#include "ui_velmou3_form.h"

#include <QComboBox>

#include <cmath>

namespace velmo::transformer {

namespace {

using model::FieldBinding;
using model::OnInvalid;
using model::Reading;

model::DataModel &rec() { return model::data_model(); }

model::FieldRef rail_field(const char *path)
{
    return model::field_of([]() -> model::lijst31 & { return rec().rail; }, path);
}
model::FieldRef trafo_field(const char *path)
{
    return model::field_of([]() -> model::lijst1 & { return rec().basis_geg_trafo; }, path);
}
model::FieldRef ms_field(const char *path)
{
    return model::field_of([]() -> model::lijst1 & { return rec().basis_geg_MS; }, path);
}

void bind_ms_fields(Tvelmou3_form &form)
{
    Ui::velmou3_form &ui = form.ui();
    model::RecordBinder &binder = form.binder();
    Tvelmou3_form *f = &form;
    // The box shows kV, the record holds V.
    binder.bind({.control = ui.CbB_primaire_trafo_spanning,
                 .on_invalid = OnInvalid::ignore,
                 .step = [f](model::Change &change) {
                     if (!change.valid || change.value <= 0 || change.value > 2e6) {
                         change.marks_stale = false;
                         return;
                     }
                     rec().basis_geg_MS.Unet = int(std::lround(change.value * 1000));
                     f->zet_MS_controls_in_form();
                 }});
    const auto refresh_power = [f](model::Change &) { f->zet_trafo_controls_in_form(); };
    binder.bind({.control = ui.E_netvermogen_MVA_max, .field = rail_field("netvermogen_mva_max"),
                 .reading = Reading::whole_number, .step = refresh_power, .digits_only = true, .step_when_done = true});
    binder.bind({.control = ui.E_netvermogen_MVA_min, .field = rail_field("netvermogen_mva_min"),
                 .reading = Reading::whole_number, .step = refresh_power, .digits_only = true, .step_when_done = true});
    // 0 leaves the network's R/X to the program.
    binder.bind({.control = ui.E_RX, .field = ms_field("RX"),
                 .step = [](model::Change &change) { rec().basis_geg_MS.RX_is_standaard = change.value == 0; },
                 .digits_only = true});
    binder.bind({.control = ui.CbB_freq, .field = ms_field("freq"), .reading = Reading::whole_number,
                 .on_invalid = OnInvalid::ignore, .digits_only = true});
}

void bind_trafo_fields(Tvelmou3_form &form)
{
    Ui::velmou3_form &ui = form.ui();
    model::RecordBinder &binder = form.binder();
    Tvelmou3_form *f = &form;
    binder.bind({.control = ui.E_kw, .field = trafo_field("kW"), .digits_only = true});
    binder.bind({.control = ui.CbB_secundaire_trafo_spanning, .field = trafo_field("Unet"), .reading = Reading::whole_number,
                 .on_invalid = OnInvalid::ignore,
                 .step = [f](model::Change &) { f->zet_railsysteem_in_form(); },
                 .digits_only = true});
    binder.bind({.control = ui.CbB_aantal_trafos, .field = rail_field("aantal_trafos"), .reading = Reading::item_plus_one,
                 .step = [f](model::Change &) { f->zet_trafo_controls_in_form(); }});
    binder.bind({.control = ui.CB_trafovelmo_berekenen_per_een_trafo1, .field = rail_field("trafovelmo_berekenen_per_een_trafo"),
                 .reading = Reading::checked});
    binder.bind({.control = ui.E_max_trafo_load, .field = rail_field("max_trafo_load"), .reading = Reading::whole_number,
                 .digits_only = true});
    binder.bind({.control = ui.E_transformator_derating, .field = trafo_field("derating"), .digits_only = true});
    binder.bind({.control = ui.E_cosphi_gewenst, .field = trafo_field("cosphi"), .digits_only = true, .step_when_done = true});
    binder.bind({.control = ui.CbB_rail_lengte, .field = rail_field("rail_lengte"), .reading = Reading::whole_number,
                 .on_invalid = OnInvalid::ignore, .digits_only = true});
}

// The slots are an array: each box writes its own entry.
void bind_generator_fields(Tvelmou3_form &form)
{
    Ui::velmou3_form &ui = form.ui();
    QComboBox *const boxes[] = {ui.CbB_generator_kVA1, ui.CbB_generator_kVA2, ui.CbB_generator_kVA3,
                                ui.CbB_generator_kVA4, ui.CbB_generator_kVA5, ui.CbB_generator_kVA6};
    for (int g = 1; g <= 6; ++g)
        form.binder().bind({.control = boxes[g - 1],
                            .reading = Reading::whole_number,
                            .on_invalid = OnInvalid::ignore,
                            .step = [g, f = &form](model::Change &change) {
                                // A whole number of kVA that the record can hold.
                                if (!change.valid || change.value < 0 || change.value > 2e9) {
                                    change.marks_stale = false;
                                    return;
                                }
                                rec().rail.kVA_generator[g] = int(std::lround(change.value));
                                engineering::stel_aantal_generatoren_vast();
                                zet_images_generators(*f);
                            },
                            .digits_only = true,
                            .step_when_done = true});
}

} // namespace

void bind_velmou3_controls(Tvelmou3_form &form)
{
    bind_ms_fields(form);
    bind_trafo_fields(form);
    bind_generator_fields(form);
}

} // namespace velmo::transformer
