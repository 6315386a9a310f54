#pragma once
// The capacitive charging current of a zuded: what the result detail window shows and the
// report prints as the capacitive leakage current.
namespace velmo::model {
struct lijst1;
struct lijst2;
} // namespace velmo::model

namespace velmo::engineering {

// The capacitive charging current per phase of the zuded (A): the phase voltage over the
// capacitive reactance, with the harmonics allowance; 0 for DC or without a reactance.
double capacitieve_lekstroom(const model::lijst1 &base, const model::lijst2 &zuded);

} // namespace velmo::engineering
