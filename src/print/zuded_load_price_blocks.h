#pragma once
// The last blocks of the zuded section: the load parameters that corrected the zuded's
// continuous-load assumption, and the price indication with the prices and capitalisation rates
// it rests on.
namespace velmo::model {
struct lijst2;
} // namespace velmo::model

namespace velmo::print {

// Nothing when the continuous load of `zuded` (route 1) was not corrected; the soil lines when
// it or its second route `route2` lies in the ground.
void print_zuded_load_parameters(const model::lijst2 &zuded, const model::lijst2 &route2);

// Only with calculated results and the cost flag, and never for a superconducting zuded.
void print_zuded_price_indication(const model::lijst2 &zuded, bool cost, bool results);

} // namespace velmo::print
