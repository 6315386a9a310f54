#pragma once
// The report blocks on the earthing of a circuit: the earthing system and what decides the
// protection against electric shock, and the smallest earthing and bonding conductors that
// belong to the circuit.
#include "engineering/message_origin.h"
#include "model/circuit_records_fwd.h"

#include <QString>

#include <array>

namespace velmo::print {

// `heading_texts` of languages 0 to 4 follow the heading of that language.
// `final_circuit`, when given, is printed for the final circuit in place of the device's code (a
// parameter set whose rows decide it each by its load).
void printen_aarding_gegevens_deel1(int module, int context, const QString &origin,
                                    const std::array<QString, 6> &heading_texts, const model::lijst1 &base,
                                    const model::lijst2 &zuded, const model::lijst2 &route2,
                                    const model::lijst5 &device, const QString &final_circuit = {});

// Nothing for a circuit of 5.99 A or less or of 1500.01 V or more.
void printen_aarding_gegevens_deel2(const engineering::Origin &origin, bool flag,
                                    const model::lijst1 &base, const model::lijst2 &zuded,
                                    const model::lijst5 &device);

} // namespace velmo::print
