#include "dialogs/ui/panels/base_data_panel.h"

#include "engineering/load_entry.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "services/number_text.h"

#include "ui_base_data_panel.h"

#include <QComboBox>

#include <cmath>

namespace velmo::dialogs {

using model::Reading;
using model::PlaceRecords;

BaseDataPanel::BaseDataPanel(QWidget *parent) : QGroupBox(parent)
{
    ui_.setupUi(this);
    keep_typed_entries(*this);
}

void BaseDataPanel::bind(model::RecordBinder &binder, CircuitPanelHost &host)
{
    hide_unshown(*this, host.unshown().base);
    CircuitPanelHost *h = &host;
    const auto basis = [h](const char *path) { return place_field(*h, &PlaceRecords::basis_geg, path); };
    const auto device = [h](const char *path) { return place_field(*h, &PlaceRecords::schakeling, path); };
    // A row of a control the host binds with a row of its own is left out.
    const auto bind = [&binder, h](model::FieldBinding row) {
        if (!h->binds_itself(row.control))
            binder.bind(std::move(row));
    };
    // What the user enters shows as it was typed; the one the calculation derives from it (the
    // current of a power, the power factor of a standard motor) as a result.
    bind({.control = ui_.E_cosinus,
          .field = basis("cosphi"),
          .minimum = model::entry::power_factor.minimum,
          .maximum = model::entry::power_factor.maximum,
          .format = [h](double v) {
              const PlaceRecords r = h->place();
              return engineering::cosphi_entered(*r.basis_geg, *r.schakeling) ? services::input_number_text(v, 1)
                                                                            : services::double_to_label_opgegeven_nauwkeurig(v, 3, 1);
          }});
    binder.bind({.control = ui_.E_nom_stroom,
                 .field = basis("nom_stroom"),
                 .minimum = model::entry::design_current.minimum,
                 .maximum = model::entry::design_current.maximum,
                 .format = [h](double v) {
                     return engineering::current_entered(*h->place().schakeling) ? services::input_number_text(v)
                                                                                 : services::double_to_label_extra_nauwkeurig(v, 0, 0);
                 },
                 .step = then_host(host, PanelInput::current)});
    binder.bind({.control = ui_.CbB_kw,
                 .field = basis("kW"),
                 .minimum = model::entry::load_power.minimum,
                 .maximum = model::entry::load_power.maximum,
                 .format = [h](double v) {
                     return engineering::kw_entered(*h->place().schakeling) ? services::input_number_text(v)
                                                                            : services::double_to_label(v, false, false, 0, 0);
                 },
                 .step = then_host(host, PanelInput::load_power)});
    binder.bind({.control = ui_.E_asymmetrie, .field = basis("asymmetrie"), .reading = Reading::whole_number,
                 .minimum = model::entry::asymmetry.minimum, .maximum = model::entry::asymmetry.maximum});
    // A choice in the box, also of the item it showed, is the user's own answer, which a list
    // row of the set keeps.
    const auto opgegeven = [h] {
        if (model::lijst5 *s = h->place().schakeling)
            s->is_eindgroep_opgegeven = true;
    };
    binder.bind({.control = ui_.CbB_is_eindgroep,
                 .field = device("is_eindgroep"),
                 .reading = Reading::item_index,
                 .step = then_host(host, PanelInput::final_circuit, [opgegeven](model::Change &) { opgegeven(); })});
    connect(ui_.CbB_is_eindgroep, &QComboBox::activated, this, opgegeven);
    binder.bind({.control = ui_.CbB_freq,
                 .field = basis("freq"),
                 .reading = Reading::whole_number,
                 .minimum = model::entry::frequency.minimum,
                 .maximum = model::entry::frequency.maximum,
                 .format = [](double v) { return services::int_to_label(int(std::lround(v)), 0, 1); },
                 .step = then_host(host, PanelInput::frequency),
                 .step_when_done = true});
    binder.bind({.control = ui_.CbB_aantalfasen, .step = then_host(host, PanelInput::phases)});
    // The circuit's voltage in whole volts.
    bind({.control = ui_.CbB_secundaire_trafo_spanning,
          .field = basis("Unet"),
          .reading = Reading::whole_number,
          .minimum = model::entry::circuit_voltage.minimum,
          .maximum = model::entry::circuit_voltage.maximum,
          .step = then_host(host, PanelInput::voltage),
          .step_when_done = true});
    binder.bind({.control = ui_.CbB_stroomstelsel,
                 .field = basis("stelsel"),
                 .reading = Reading::item_plus_one,
                 .step = then_host(host, PanelInput::earthing_system)});
    binder.bind({.control = ui_.CbB_aanraakveilig,
                 .field = basis("aanraak_veilig"),
                 .reading = Reading::item_index,
                 .step = then_host(host, PanelInput::touch_safety)});
    // A multiple of the rated current, or the first item: the standard starting current.
    QComboBox *starting = ui_.CbB_aanloopstroom;
    binder.bind({.control = starting,
                 .minimum = model::entry::starting_current.minimum,
                 .maximum = model::entry::starting_current.maximum,
                 .step = [h, starting](model::Change &change) {
                     const bool standard = starting->count() > 0 && change.text == starting->itemText(0);
                     h->place().basis_geg->aanloopstroom = standard ? 0 : model::read_typed_number(change.text).value;
                 },
                 .number_entry = true});
    binder.bind({.control = ui_.CbB_rpm,
                 .field = basis("rpm"),
                 .reading = Reading::whole_number,
                 .step = then_host(host, PanelInput::speed),
                 .step_when_done = true});
    binder.bind({.control = ui_.SPIN_rendement_plus, .field = basis("motorrendement_plus"), .reading = Reading::spin_value});
    bind({.control = ui_.CbB_IE, .field = basis("IE"), .reading = Reading::item_plus_one,
          .step = then_host(host, PanelInput::efficiency_class)});
    // The first item is the standard starting time, stored as 0; a time is some seconds.
    QComboBox *starting_time = ui_.CbB_aanlooptijd;
    bind_option(binder, host, PanelInput::starting_time,
                {.control = starting_time,
                 .minimum = model::entry::starting_time.minimum,
                 .maximum = model::entry::starting_time.maximum,
                 .step = [h, starting_time](model::Change &change) {
                     const bool standard = starting_time->count() > 0 && change.text.trimmed() == starting_time->itemText(0).trimmed();
                     h->place().basis_geg->aanlooptijd = standard ? 0 : model::read_typed_number(change.text).value;
                 },
                 .number_entry = true});
}

} // namespace velmo::dialogs
