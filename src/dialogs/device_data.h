#pragma once
// The rules of the protection device data dialog, apart from its window: which controls a
// device type shows and how they stand when the type is chosen, the type's default settings,
// the device's previous settings, the checks that keep the dialog open on OK, and what the
// working device record takes from the controls afterwards.
//
// The controls are described by `DeviceControls`; the window shows that description and reads
// it back. Choice boxes use item 0 "--kiezen--" (still to choose), 1 no, 2 yes and, for the
// limiting box, 3 adjustable.
#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst5;
struct veiligheidtype;
}

namespace velmo::dialogs {

// One control (with the labels that belong to it): shown, enabled, its item and its text.
struct DeviceBox {
    bool shown = false;
    bool enabled = false;
    int item = 0;
    QString text{};
};

struct DeviceControls {
    DeviceBox thermisch;             // CbB_thermisch_instelbaar (display only)
    DeviceBox thermisch_tolerantie;  // E_thermisch_tolerantie
    DeviceBox magnetisch;            // CbB_fuse_magnetisch (its text)
    bool magn_label1 = false, magn_label2 = false, magn_label3 = false, magn_label4 = false;
    QString magn_label2_text;        // L_magnInstelbaar2: "ja", "nee", "vaste instelling" ...
    DeviceBox magnetisch_tolerantie; // E_magnetisch_tolerantie
    DeviceBox instantaneous;         // CbB_instantaneous
    DeviceBox instantaneous_waarde;  // E_fuse_instantaneous with L_instantaneous3 and 4
    DeviceBox instantaneous_tolerantie;
    DeviceBox aardlek;               // CbB_met_aardlek
    DeviceBox max_kortsluittijd;     // CbB_max_kortsluittijd (item 0 standard, else its text)
    DeviceBox limiterend;            // CbB_limiterend
    DeviceBox limiterend_waarde;     // E_limiterend_ingesteldewaarde
    DeviceBox magnvertraagd;         // CbB_magnvertraagd
    DeviceBox tripclass;             // CbB_tripclass
    DeviceBox inversetimetype;       // CbB_inversetimetype
    DeviceBox inverse_k;             // E_inverse_K_waarde
    DeviceBox elektronisch;          // L_elektronisch2 (item 1 no, 2 yes)
    DeviceBox tr_timeshift;          // E_Tr_timeshift
    DeviceBox InN50prcnt;            // CbB_InN50prcnt
    DeviceBox dc_geschikt;           // CbB_automaat_is_DC_geschikt
    DeviceBox n50Hz_geschikt;        // CbB_automaat_is_n50Hz_geschikt
    DeviceBox temp_panel;            // CbB_temp_panel (item 0 standard, else its text in the shown unit)
    DeviceBox temp_panel_gecompenseerd;
    DeviceBox extendedrange;         // CB_automaten_extendedrange (item 1 ticked)
};

// The items of the trip class box after "--kiezen--".
inline constexpr int trip_classes[] = {3, 5, 10, 15, 20, 30, 40, 50};
int trip_class_item(int trip_class);

// What the dialog needs besides the records.
struct DeviceDialogSetting {
    int module = 1;
    int display_level = 0;   // 0, 1, 2
    bool celsius = true;     // temperatures in °C, else °F
    int language = 0;
};

// The text a standard choice (cabinet temperature, short-circuit time) reads in the language.
QString standard_text(int language);

// The controls for the type of the working device record, and what the record takes from the
// type on the way (thermal release, magnetic setting, limiting code, time shift, cabinet
// temperature, extended range). The proposals are made from the base data.
DeviceControls fill_device_controls(const DeviceDialogSetting &setting, const model::lijst1 &base, model::lijst5 &work);

// The setting the program proposes for the user to check: the magnetic one of an adjustable
// release, or the instantaneous one of a breaker without magnetic release.
enum class Proposal { none, magnetic, instantaneous };
Proposal proposed_setting(const model::lijst5 &work);

// Which K controls show: the curve needs K and a curve is chosen.
bool shows_inverse_k(const DeviceControls &controls, const model::lijst5 &work);

// The type's default settings put into the controls.
void apply_default_settings(const DeviceDialogSetting &setting, const model::lijst1 &previous_base, const model::lijst1 &base,
                            model::lijst5 &work, DeviceControls &controls);
// The device's settings as it was when the dialog opened, where the type leaves them open.
void apply_previous_values(const DeviceDialogSetting &setting, model::lijst5 previous, model::lijst5 &work,
                           DeviceControls &controls);

// The instantaneous box changed by the user.
void instantaneous_changed(const model::lijst1 &base, model::lijst5 &work, DeviceControls &controls);
// The limiting box changed by the user.
void limiting_changed(const model::lijst1 &base, const model::lijst5 &work, DeviceControls &controls);

// What keeps the dialog open on OK.
enum class DeviceCheck {
    passed,
    choices_open,          // two or more choice boxes still at "--kiezen--"
    choice_open,           // one still open
    magnetic_setting,      // no number, or not above 0.1
    instantaneous_open,    // the instantaneous release not chosen
    instantaneous_setting, // no number, or not above 0.1
    k_missing,             // the curve needs K
    limit_below_magnetic,  // an adjustable limit under the magnetic setting
    time_shift_missing,
};

// The first of the checks on OK before the limiting question that fails. Values read on the
// way go into the working record.
DeviceCheck check_on_ok(model::lijst5 &work, DeviceControls &controls);

// A fuse whose limiting the user left at "not limiting" is asked about.
bool asks_fuse_limiting(const model::lijst5 &work, const DeviceControls &controls);
// "Ja": the fuse limits, with the let-through determined by the program.
void set_fuse_limiting(DeviceControls &controls);

// The checks after the limiting question: an adjustable limit below the magnetic setting
// (corrected to 40 times that setting in the record and the controls, `shown_limit` the text
// the user left), or no time shift.
DeviceCheck check_limits(model::lijst5 &work, DeviceControls &controls, QString &shown_limit);

// The time shift and K the read-back corrected, with the limits the message names.
struct RangeCorrection {
    bool corrected = false;
    double low = 0, high = 0, taken = 0;
};
RangeCorrection correct_time_shift(const model::lijst5 &work, double &value);
RangeCorrection correct_inverse_k(double &value);

// What the read-back has to tell the user.
struct ReadBackNotes {
    bool instantaneous_below_magnetic = false;
    RangeCorrection time_shift, inverse_k;
};

// What the working record takes from the controls after the checks; `upstream` as the caller
// passed it. Messages are the caller's.
ReadBackNotes read_back(const DeviceDialogSetting &setting, const DeviceControls &controls, bool upstream, model::lijst5 &work);

// Last of all: a type with its own thermal release, or a frequency converter behind the
// device, always has the thermal release on.
void finish_thermal(model::lijst5 &work);

} // namespace velmo::dialogs
