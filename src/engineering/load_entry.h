#pragma once
// Which of the load's values the user enters and which the calculation derives: a load is
// given by its power (motors, kW supplies, generators, UPS and PV given in kW) or by its
// current; a motor of the standard series takes its power factor from the motor tables. An
// entered value is shown as it was typed, a derived one as a result.
namespace velmo::model {
struct lijst1;
struct lijst5;
} // namespace velmo::model

namespace velmo::engineering {

struct PowerEntry {
    bool applies = false;   // the load type sets which of power and current is entered
    bool kw_input = false;  // the power is entered, the current derived
    bool motor = false;
};

PowerEntry invoer_is_kw_ipv_I(int circuit);

// The power, the design current and the power factor as the user gave them.
bool kw_entered(const model::lijst5 &device);
bool current_entered(const model::lijst5 &device);
bool cosphi_entered(const model::lijst1 &base, const model::lijst5 &device);

} // namespace velmo::engineering
