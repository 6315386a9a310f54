#pragma once
// The sound pressure level at a distance from a group of electrical equipment: each kind's level
// from its rated power, the levels added as energies, 10·log10(Σ 10^(L/10)), and the distance
// taken off as from a point source (20·log10 d) or a line source (10·log10 d).
namespace velmo::model {
struct lijst74;
}

namespace velmo::tools {

// The level of one unit of each kind, dB.
double geluid_trafo(int kva, bool giethars);
double geluid_omvormer(int kw);
double geluid_motor(int kw);
double geluid_motor_omvormer(int kw);

// The level at the record's distance, dB, not rounded.
double bereken_geluid(const model::lijst74 &geluid);

} // namespace velmo::tools
