#pragma once
// The information button beside a zuded's screen: the overview picture of net screen
// cross-sections for the zuded's conductor and screen materials.
namespace velmo::model {
struct lijst2;
}

namespace velmo::dialogs {

// Once a notice on what follows, then the overview for copper or aluminium conductor and screen
// in the interface language; another pair of materials gets an error message.
void tonen_afscherming_doorsnede(const model::lijst2 &zuded);

} // namespace velmo::dialogs
