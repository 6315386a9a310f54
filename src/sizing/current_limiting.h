#pragma once
// What a current-limiting device lets through of a short-circuit current, and the internal
// resistance of a protection device in the fault loop.
#include "engineering/message_origin.h"
#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst5;
}

namespace velmo::sizing {

// Replaces the prospective current `ik` (A) by the current after the device's limiting. With
// `show` set and `shown` still 0, a reduction of 1 % or more is told with the caller's text;
// the user's "niet meer tonen" sets `shown` to 1. The estimated let-through is that of low-voltage
// devices: a circuit-breaker above low voltage keeps the prospective current unless the user
// gave the limit.
void check_veiligheid_is_limiting(const engineering::Origin &origin, double &ik, const model::lijst1 &base,
                                  const model::lijst5 &device, bool show, const QString &text_nl,
                                  const QString &text_en, const QString &text_de, int &shown);

// The let-through current (A) of the device along its let-through curve for a prospective `i` (A).
double aanpassen_volgens_piekdoorlaatcurve(const model::lijst5 &device, double i);

// The internal resistance of the device (Ω) by its rating, for the fault loop.
double bereken_weerstand_automaat(int module, int context, const QString &text, const model::lijst1 &base,
                                  const model::lijst5 &device, bool extra_sections);

} // namespace velmo::sizing
