#pragma once
// A motor's efficiency as its records describe it, and the notice that a typed nameplate
// efficiency departs from what its class's table gives.
#include "engineering/message_origin.h"
#include "engineering/motor_tables.h"

#include <optional>

namespace velmo::model {
struct lijst1;
struct lijst5;
}

namespace velmo::engineering {

// The motor of shaft power `kw` on the base record (phases, current type, IE class, speed,
// frequency) as the device feeds it (a converter, two speeds or star-delta).
MotorRendementVraag motor_rendement_vraag(double kw, const model::lijst1 &basis, const model::lijst5 &schakeling);

// The efficiency (a fraction) a motor's design current starts from and where it comes from: its
// nameplate's where one is typed, else its class's table's as the motor is fed (before the
// series' multiplier and the user's correction, which belong to a table's figure); none where
// neither holds one.
struct MotorRendementBron {
    double eta = 0;
    bool typeplaat = false;
};
std::optional<MotorRendementBron> motorrendement_bron(double kw, const model::lijst1 &basis, const model::lijst5 &schakeling);

// Tells, where a motor is worked out with its typed nameplate efficiency and a sourced table
// gives its class another figure (by a tenth of a percent or more), which one was taken and
// what the table gives; nothing for a motor behind a shared drive or starter, whose losses
// belong to that device's feeder. The calculations call it once they have the motor's size.
// True when it told.
bool meld_afwijkend_typeplaatrendement(const Origin &origin, const model::lijst1 &basis, const model::lijst5 &schakeling);

} // namespace velmo::engineering
