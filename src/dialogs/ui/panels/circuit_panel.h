#pragma once
// The circuit panels: the input groups of a circuit (base data, zuded construction, laying,
// zuded parameters, protection device, upstream device), each a Designer sub-form with one
// binding table written against the records of a calculation place. A window places a panel
// (a promoted group box in its own form), and hands it a host: the place whose records the
// panel edits and what the window's module does after a change (the dialog a choice opens,
// what it refills). Stale marking and undo are the binder's own callbacks, given by the window.
#include "dialogs/ui/panels/panel_controls.h"
#include "model/places.h"
#include "model/record_fields.h"
#include "model/ui/record_binding.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;

namespace velmo::dialogs {

// The inputs of the panels whose change asks more of the module than the field's write.
enum class PanelInput {
    // base data
    load_power, current, final_circuit, frequency, phases, voltage, earthing_system, touch_safety, speed, efficiency_class,
    // zuded construction (fire_class: the module's refill after the panel's step)
    zuded_type, screen, earth_core, fire_class,
    // laying
    laying, laying_r2, configuration, configuration_r2, side_by_side, length, ambient_temperature, soil_resistance,
    // zuded parameters
    largest_size, smallest_size, max_voltage_drop,
    // protection device
    device_type, device_type_r2, thermal_setting, magnetic_setting, parallel_devices_r2, earth_leakage, step_up,
    // upstream device
    upstream_type, selectivity,
    // The options: inputs whose work is mostly the module's own question, dialog or refill,
    // bound by the panels for a host that takes them (`binds_options`).
    // base data
    starting_time,
    // zuded construction
    neutral, single_core, fire_retention, extra_insulation, flexible, size_system, max_core_temperature, sheath_parameters,
    // laying
    spacing, double_laying, flat, ducts, high_temperature_correction, ex_zone, wind_sun_dust, spaced_bundles,
    // zuded parameters
    harmonics, parallel_beside, no_motor_start_drop, ground_cyclic, ship_duty, bow_thruster, shorter_life,
    // protection device
    step_up_r2, instantaneous, panel_temperature, device_in_series, rated_current_basis, limiting, dc_suitable, n50hz_suitable,
    rule_80_percent,
};

// How a window's fire and smoke class box goes where windows differ. The calculation windows
// (single zuded, PV array) ask whether the report prints a fixed class with a "do not show
// again", refuse a country whose rules are not built yet and give the brittle-sheath tip; the
// parameter-set dialogs ask the plain question and store the class the country's rules give.
struct FireClassChoice {
    bool parameter_set = false;
    // The catalogue message for a country whose rules are not built (calculation windows).
    const char16_t *unsupported_country = nullptr;
    // A class typed over the top entry is a class of its own (the single-zuded window): the
    // step waits until the entry is done.
    bool typed_class = false;
    // Opening the list colours the box as an entry, the class being the user's own choice from
    // there on; the single-zuded window colours it in its refill instead.
    bool list_opened_is_entry = true;
};

class CircuitPanelHost {
public:
    virtual ~CircuitPanelHost() = default;
    // The records the panels edit, fetched on every use (New and Open refill the same records).
    virtual model::PlaceRecords place() = 0;
    // The records of the device upstream of the place (its device and its base data); a host
    // that places no upstream panel keeps the empty default.
    virtual model::PlaceRecords upstream_place() { return {}; }
    // The first route of the circuit when the place is its second route (the second-route
    // dialog edits route 2 as a place of its own); null for every other place.
    virtual model::lijst2 *first_route() { return nullptr; }
    // The module's own work after the user changed `input`, run after the panel's; empty when
    // the module does nothing more.
    virtual std::function<void(model::Change &)> step(PanelInput input) = 0;
    // The panel controls the window leaves out: a window that offers a smaller set of a group's
    // inputs hides the others once, when the panel is bound. None by default.
    virtual const UnshownControls &unshown() const
    {
        static const UnshownControls none;
        return none;
    }
    // A control of the panel that the window binds with a row of its own, which the panel's
    // table then leaves out (the trunk dialog's voltage boxes stand for the trunk's
    // phase-to-neutral voltage, not for the place's own); none by default.
    virtual bool binds_itself(const QWidget *control) { return false; }
    // How the window's fire and smoke class box goes; none (the default) where the window does
    // not offer it.
    virtual std::optional<FireClassChoice> fire_class() const { return std::nullopt; }
    // Whether the panels bind their options too (the inputs listed after the plain ones in
    // `PanelInput`); a host that still binds them with rows of its own keeps false.
    virtual bool binds_options() const { return false; }
};

// The field `path` of one record of the host's place, as a binding row names it.
template <class Record>
model::FieldRef place_field(CircuitPanelHost &host, Record *model::PlaceRecords::*record, const char *path)
{
    return model::FieldRef(model::describe<Record>(), [&host, record] { return static_cast<void *>(host.place().*record); }, path);
}
template <class Record>
model::FieldRef upstream_field(CircuitPanelHost &host, Record *model::PlaceRecords::*record, const char *path)
{
    return model::FieldRef(model::describe<Record>(), [&host, record] { return static_cast<void *>(host.upstream_place().*record); },
                           path);
}

// The panel's own work on a change, then the module's.
std::function<void(model::Change &)> then_host(CircuitPanelHost &host, PanelInput input,
                                                std::function<void(model::Change &)> own = {});

// Binds `row`, an option of the panel, for a host that takes the panels' options: the panel's
// own step (the row's) runs before the module's. A check box whose row writes no field passes
// its tick as the change's value. A row that neither writes a field nor runs a step is left
// out: the window does nothing with that input. `shown`, when given, runs after the module's
// step: the panel shows what the module's question or dialog left in the record (the binder
// leaves the control under change as the user set it).
void bind_option(model::RecordBinder &binder, CircuitPanelHost &host, PanelInput input, model::FieldBinding row,
                 std::function<void(model::Change &)> shown = {});

// Shows item `item` in `box` when a step sets back the choice the user is making in it: the
// binder leaves the control under change as the user set it. No change signal follows.
void show_choice(QComboBox &box, int item);

// Hides the controls of `panel` that the host leaves out.
template <class Panel, class Control>
void hide_unshown(Panel &panel, const std::vector<Control> &controls)
{
    for (Control control : controls)
        panel.control(control)->hide();
}

// Every editable box of a panel holds what is typed: its list offers, it does not complete.
void keep_typed_entries(QWidget &panel);

} // namespace velmo::dialogs
