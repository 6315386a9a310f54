#pragma once
// Sizing the zuded of one circuit end to end: the checks before, the search for the smallest
// size and parallel count for which capacity, protection and voltage drop hold, the maximum
// length, the user's extra cables and sizes, the final results in the zuded records and the
// checks after.
#include <QString>

#include "engineering/message_origin.h"
#include "sizing/chosen_size.h"
#include "sizing/extra_impedances.h"

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::sizing {

// B base data, K route 1 (results), K2 route 2 (when K has `dubbele_legwijze`), S the device,
// S2 the device in series (when S has `fuse_in_serie`). `coupled`: fed by the transformer
// module. `stop` is set when a check refused or a step failed; the caller
// then abandons the calculation. The design current and grouping counts are back at their
// entry values on return.
void bepaal_52_53_du(const engineering::Origin &origin, const ExtraImpedances &extra, model::lijst1 &B,
                     model::lijst2 &K, model::lijst2 &K2, model::lijst5 &S, model::lijst5 &S2, bool coupled,
                     bool &stop);

// What a sizing call is given beside the records. With `gekozen` the search starts at that size
// and count, which already hold the extra cables and sizes the records ask for: the result is
// that size unless a check fails there.
struct SizingOproep {
    engineering::Origin origin;
    ExtraImpedances extra;
    bool coupled = false;
    GekozenMaat gekozen{};
};
void bepaal_52_53_du(const SizingOproep &oproep, model::lijst1 &B, model::lijst2 &K, model::lijst2 &K2,
                     model::lijst5 &S, model::lijst5 &S2, bool &stop);

// IEC 60364-5-52 524.2.3: a neutral smaller than the phase conductors only where the third
// harmonics are at most 15 % of the phase current and the neutral's current, harmonics
// included (`engineering::stroom_door_de_nul` at `current`), stays within its own capacity. K
// holds the phase conductors' size, parallel count and neutral choice; `phase_capacity` is one
// phase conductor's capacity at that size with all its factors (A). Where the reduced neutral
// fails either, the user is told why and true says it is to be made the phase size; false
// where it holds or the zuded has no reduced neutral. `neutral_current_at_least` is a neutral
// current the caller knows from loads that leave the phases unbalanced (A).
bool reduced_neutral_to_phase_size(const engineering::Origin &origin, const model::lijst1 &b, model::lijst2 &k,
                                   const model::lijst5 &s, double current, double phase_capacity, bool &stop,
                                   double neutral_current_at_least = 0);

// Belgian domestic installations (AREI table 4.11): whether the size of `mm2` mm² may carry
// `current` A behind a fuse (`fuse`) or a circuit breaker.
bool voldoet_aan_arei_tabel_4_11(double mm2, double current, bool fuse);

} // namespace velmo::sizing
