#pragma once
// The correction of a motor's table efficiency from a measured shaft power and current.
namespace velmo::model {
struct lijst1;
struct lijst5;
}

namespace velmo::engineering {

// The measured efficiency less the table efficiency, in whole percentage points; 0 (after a
// message) when the voltage, the current or the power factor is zero or the motor list cannot
// be read. The voltage guard may correct the base record's voltage.
// The table efficiency of a motor of `kw` on the base record (its phases, IE class, speed and
// frequency) and the device's drive, times the multiplier of the frequency's motor list, at most
// 1. `lijst_gelezen` tells whether the list could be read (its reader reported it when not; the
// multiplier is then 1).
double tabel_motorrendement(double kw, const model::lijst1 &basis, const model::lijst5 &schakeling, bool &lijst_gelezen);

int bereken_motorrendement_plus_uit_kW_en_A(double kw, double stroom, model::lijst1 &basis,
                                            const model::lijst5 &schakeling, int message_number);

} // namespace velmo::engineering
