#pragma once
// Whether a UPS stands between the supply and the circuit, and its data: kind, nominal current
// and the largest current it delivers into a short circuit. The calculation derives the UPS's
// internal impedance from them and limits the fault current to its short-circuit current.
namespace velmo::model {
struct lijst1;
struct lijst5;
}

namespace velmo::dialogs {

// Asks whether the circuit has a UPS and lets the user edit it in the value dialog. False only
// when the user cancels the question or the dialog (nothing changes then); "no" removes the UPS
// but keeps its values. A nominal current below 1 A (or no number) or else a short-circuit
// current below 0.05 A removes the UPS after one message. With `ask` false the question is
// skipped. The module chooses the dialog colour; the base data are not read.
bool kiezen_UPS(int module, const model::lijst1 &basis, model::lijst5 &schakeling, bool ask);

} // namespace velmo::dialogs
