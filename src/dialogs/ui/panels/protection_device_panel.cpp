#include "dialogs/ui/panels/protection_device_panel.h"

#include "model/lijst5.h"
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
    hide_unshown(*this, host);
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
}

} // namespace velmo::dialogs
