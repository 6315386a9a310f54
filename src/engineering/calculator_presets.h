#pragma once
// Ready-made set-ups of the calculator sheet for calculations an installation engineer often
// makes by hand: current from power and back (three-phase), the voltage drop in percent of
// copper and aluminium zudeds (single- and three-phase), the resistivity at a raised
// temperature, and the capacitance and leakage current between two surfaces. A set-up clears the
// sheet, writes the constants, marks with "?" what the user still has to give, labels the
// fields and explains itself in the note line.
#include "model/calculator_state.h"

namespace velmo::engineering {

enum class RekenmachinePreset {
    I_naar_kW = 1,
    kW_naar_I,
    dU1_Cu,
    dU3_Cu,
    dU1_Al,
    dU3_Al,
    rho_temp_Cu,
    rho_temp_Al,
    capaciteit,
};
inline constexpr int rekenmachine_presets = 9;

// Fills the sheet for the set-up and returns the operand field (0 E_rekenmachine11, 1
// E_rekenmachine12, 2..7 E_rekenmachine2..7) the user fills first. The sheet is not evaluated.
int instellen_berekening(model::CalculatorState &state, RekenmachinePreset preset);

} // namespace velmo::engineering
