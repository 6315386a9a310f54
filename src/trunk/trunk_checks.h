#pragma once
// The checks and corrections of a trunk's inputs before it is sized.
#include <QString>

namespace velmo::trunk {

struct StamvelmoRun;

// "branch 3" in the interface language; empty for 0.
QString tagnrbranch(int nr);

// Branch values out of range set back to their defaults before a calculation (the current
// trunk's branch records).
void check_values();

// Steps before the sizing: the input checks, the questions that offer corrections, the reset
// of the results and the test that the input is complete. False when the calculation does not
// go on (`run.stop` tells whether it stopped on an error).
bool controleer_stamvelmo(StamvelmoRun &run);

} // namespace velmo::trunk
