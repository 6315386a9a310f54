#pragma once
// The rules behind the frequency converter and soft starter settings: where the converter
// stands, which of its values the user may edit there, what its defaults are, and what the
// settings change in the circuit once confirmed.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "services/boodschap.h"

namespace velmo::dialogs {

// Where the converter stands: in or beside the switchboard (the outgoing zuded runs to the
// motor) or at the motor (the outgoing zuded feeds the converter).
enum class ConverterPlace { none, in_board, at_motor };
ConverterPlace converter_place(const model::lijst5 &device);

// Which converter values are editable. Without the diagram (a zuded-list row) all are.
struct ConverterFields {
    bool overcurrent_limit = true;
    bool output_harmonics = true;
    bool input_harmonics = true;
};
ConverterFields converter_fields(const model::lijst5 &device, bool diagram);

// The converter picture of the diagram: 1 in the switchboard, 2 in the switchboard behind a
// step-up transformer whose protection device is on its secondary side, 3 at the motor, 0 none.
int converter_picture(const model::lijst5 &device);

// The defaults of the converter for the filters that are ticked: the overcurrent limit, power
// factor and starting current defaults and the harmonics that the filters leave.
model::lijst516 converter_defaults(const model::lijst516 &converter);

// The confirmed settings reach the circuit: the harmonics on the zuded's side of the converter
// become the zuded's, and a converter at the motor sets the power factor the supply sees.
void apply_converter_to_circuit(const model::lijst5 &device, model::lijst1 &base, model::lijst2 &zuded);

// The soft starter's ways of switching, in the order of the dialog's boxes: a single-phase
// supply, one, two or all three of the three phases controlled.
enum class SoftStarterSwitching { single_phase, one_of_three, two_of_three, three_of_three };
double softstarter_default(const model::lijst517 &starter, SoftStarterSwitching switching);

// The notice of both dialogs that a choice takes effect through their default button; its only
// button keeps it from showing again.
services::Boodschap default_button_notice();

} // namespace velmo::dialogs
