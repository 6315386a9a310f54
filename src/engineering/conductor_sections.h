#pragma once
// Cross-sections (mm²) of the protective earth, the neutral and the screen of a zuded from its
// phase size number, by the zuded's construction choices and the active size series.
#include "engineering/message_origin.h"
#include "model/circuit_codes.h"

#include <QString>

namespace velmo::model {
struct lijst2;
}

namespace velmo::engineering {

// Choices: 0 none, 1 the phase size, 2 half, 3 the smallest size of the conductor material,
// 4 divided over three conductors, 5 the fixed size number. Type rows 1 to 8 (user
// constructions) answer from their own table. `parallel` may be lowered (half of single-core
// cables); `error` is not touched.
double bepaal_aarde_doorsnede_bij_fasedoorsnede(const engineering::Origin &origin, int choice,
                                                int type_row, int phase_size, int fixed_size,
                                                int &parallel, bool copper, bool &error);
double bepaal_nul_doorsnede_bij_fasedoorsnede(const engineering::Origin &origin, int choice,
                                              int type_row, int phase_size, int fixed_size,
                                              int &parallel, bool copper, bool &error);

// How many protective or neutral conductors of `choice` a set of `parallel` cables has: one
// reduced to the smallest size (3) is laid once beside a set of single-core cables and is a core
// of every cable of multi-core ones; every other choice lies in each cable. The fault loop, the
// conductor's k²S², the let-through check, the size text and the report all count by this.
int aantal_geleiders_van_keuze(const model::lijst2 &zuded, int choice, int parallel);
// How many protective conductors a set of `parallel` cables has, as they are laid: a fixed size
// (5) is the one conductor the user typed, laid once beside the set however many cables it has
// (a user construction's earth, rows 1 to 8, is a core of each cable); every other choice as
// above. The fault loop, the touch voltage, k²S², the let-through check, the size text and the
// report count the protective conductor by this.
int aantal_beschermingsgeleiders(const model::lijst2 &zuded, int parallel);

// The screen by `afgeschermd` (1 HD 604, 2 HD 603, 20 thinner, 30 thin, 40 fixed, 50 per type)
// and the conductor and screen materials. The caller numbers identify the calling place in
// messages. A wrong choice or fixed size number in the record is reported and corrected.
double bepaal_afscherming_doorsnede_bij_fasedoorsnede(int module, int context, const QString &origin,
                                                      model::lijst2 &zuded, int phase_size,
                                                      int caller1, int caller2);

// The normal screen of the country (HD 604 in the Netherlands, HD 603 elsewhere).
using model::maak_velmo_afgeschermd_ipv_aarde;
using model::maak_velmo_metaarde_ipv_afgeschermd;
using model::zet_afschermd_niet;
using model::zet_afschermd_normaal;

} // namespace velmo::engineering
