#include "dialogs/ui/panels/protection_device_panel.h"

#include "model/lijst5.h"
#include "model/rating_steps.h"
#include "sizing/questions_limiting.h"

#include "ui_protection_device_panel.h"

#include <QSpinBox>

namespace velmo::dialogs {

using model::PlaceRecords;
using model::Reading;

namespace {

// "-" is a magnetic release set out of reach.
double magnetic_setting(const QString &text)
{
    if (text.trimmed() == QLatin1String("-"))
        return 1000;
    return model::read_typed_number(text).value;
}

// A device record of the place.
using lijst5_of = model::lijst5 *PlaceRecords::*;

} // namespace

ProtectionDevicePanel::ProtectionDevicePanel(QWidget *parent) : QGroupBox(parent)
{
    ui_.setupUi(this);
    keep_typed_entries(*this);
}

void ProtectionDevicePanel::bind(model::RecordBinder &binder, CircuitPanelHost &host)
{
    hide_unshown(*this, host.unshown().protection);
    CircuitPanelHost *h = &host;
    const auto device = [h](const char *path) { return place_field(*h, &PlaceRecords::schakeling, path); };
    binder.bind({.control = ui_.CbB_type_veiligheid, .step = then_host(host, PanelInput::device_type)});
    binder.bind({.control = ui_.CbB_type_veiligheid_r2, .step = then_host(host, PanelInput::device_type_r2)});
    binder.bind({.control = ui_.CbB_thermisch_instelbaar,
                 .field = device("th_bev"),
                 .reading = Reading::item_index,
                 .step = then_host(host, PanelInput::thermal_setting)});
    binder.bind({.control = ui_.CbB_met_aardlek,
                 .field = device("aardlek"),
                 .reading = Reading::item_index,
                 .step = then_host(host, PanelInput::earth_leakage)});
    binder.bind({.control = ui_.CbB_fuse_magnetisch,
                 .step = then_host(host, PanelInput::magnetic_setting,
                                   [h](model::Change &change) { h->place().schakeling->magnetische_instelling = magnetic_setting(change.text); })});
    binder.bind({.control = ui_.CbB_fuse_magnetisch_r2, .step = [h](model::Change &change) {
                     h->place().schakeling_r2->magnetische_instelling = magnetic_setting(change.text);
                 }});
    binder.bind({.control = ui_.CB_parallel_gezamenlijk_beveiligd, .field = device("parallel_gezamenlijk_beveiligd"), .reading = Reading::checked});
    // Devices side by side heating each other with the full load above 80 %: the user is warned.
    binder.bind({.control = ui_.CB_automaten_tegen_elkaar,
                 .field = device("automaten_tegen_elkaar"),
                 .reading = Reading::checked,
                 .step = [h](model::Change &) { sizing::check_tegenelkaar_en_prcnt80(*h->place().schakeling); }});
    // The spin boxes keep the focus: a second digit typed would otherwise land on Calculate.
    binder.bind({.control = ui_.SPIN_veiligheid_plus,
                 .field = device("fuse_plus"),
                 .reading = Reading::spin_value,
                 .step = then_host(host, PanelInput::step_up)});
    // No parallel devices at all is one device: the box shows it empty.
    const auto parallel_devices = [h](lijst5_of record, QSpinBox *spin) {
        return [h, record, spin](model::Change &) {
            model::lijst5 &d = *(h->place().*record);
            if (d.fuse_parallel_ingesteld_door_gebruiker <= 0) {
                d.fuse_parallel_ingesteld_door_gebruiker = 1;
                spin->clear();
            }
        };
    };
    binder.bind({.control = ui_.SPIN_veiligheid_parallel_ingesteld_door_gebruiker,
                 .field = device("fuse_parallel_ingesteld_door_gebruiker"),
                 .reading = Reading::spin_value,
                 .step = parallel_devices(&PlaceRecords::schakeling, ui_.SPIN_veiligheid_parallel_ingesteld_door_gebruiker)});
    binder.bind({.control = ui_.SPIN_veiligheid_parallel_ingesteld_door_gebruiker_r2,
                 .field = place_field(host, &PlaceRecords::schakeling_r2, "fuse_parallel_ingesteld_door_gebruiker"),
                 .reading = Reading::spin_value,
                 .step = then_host(host, PanelInput::parallel_devices_r2,
                                   parallel_devices(&PlaceRecords::schakeling_r2, ui_.SPIN_veiligheid_parallel_ingesteld_door_gebruiker_r2))});
    // Only the listed step-ups of the series device are taken; any other number is reported and
    // stores 0. The spin box keeps the focus.
    QSpinBox *step_up_r2 = ui_.SPIN_veiligheid_plus_r2;
    bind_option(binder, host, PanelInput::step_up_r2, {.control = step_up_r2, .step = [h, step_up_r2](model::Change &change) {
                    model::lijst5 &r2 = *h->place().schakeling_r2;
                    r2.fuse_plus = model::check_range_fuse_plus({1, 0, QString()}, step_up_r2->text());
                    change.value = r2.fuse_plus;
                    if (step_up_r2->value() != r2.fuse_plus) {
                        const QSignalBlocker quiet(step_up_r2);
                        step_up_r2->setValue(r2.fuse_plus);
                    }
                }});
    bind_option(binder, host, PanelInput::instantaneous,
                {.control = ui_.CbB_instantaneous, .field = device("instantaneous_instelling"), .step_when_done = true});
    // A temperature typed in the window's unit, or the first item (the device's own standard):
    // the module's step reads it; a text that is no such number is refused.
    bind_option(binder, host, PanelInput::panel_temperature,
                {.control = ui_.CbB_temp_panel, .minimum = -100, .maximum = 300, .number_entry = true, .step_when_done = true});
    bind_option(binder, host, PanelInput::device_in_series,
                {.control = ui_.CB_veiligheid_in_serie, .field = device("fuse_in_serie"), .reading = Reading::checked});
    bind_option(binder, host, PanelInput::rated_current_basis,
                {.control = ui_.CB_berekenenopbasisIbipvI2, .field = device("berekenenopbasisIbipvI2"), .reading = Reading::checked});
    bind_option(binder, host, PanelInput::dc_suitable,
                {.control = ui_.CB_automaat_is_DC_geschikt, .field = device("automaat_is_DC_geschikt"), .reading = Reading::checked});
    bind_option(binder, host, PanelInput::n50hz_suitable,
                {.control = ui_.CB_automaat_is_n50Hz_geschikt, .field = device("automaat_is_n50Hz_geschikt"), .reading = Reading::checked});
    // The module's question decides what these store.
    bind_option(binder, host, PanelInput::limiting, {.control = ui_.CB_limiterend});
    bind_option(binder, host, PanelInput::rule_80_percent, {.control = ui_.CB_prcnt80_is_nvt});
}

} // namespace velmo::dialogs
