#pragma once
// The short-circuit currents of a trunk by IEC 60909-0 from the impedance of one conductor's
// path (source and segments, as the engine's half loop) and the fault's return path.

namespace velmo::trunk {

struct EindKortsluiting {
    double min = 0;  // A
    double max = 0;  // A
};

// At the trunk end: three-phase U / (√3·Z), phase to phase U / (2Z), phase to earth
// (U / √3) / (Z + Zr); with a residual-current device and no neutral the earth fault is the
// phase-to-phase current. `keuze` (the short-circuit kind of the definition file): 0 the
// smallest and largest of the three, 1 phase to earth, 2 phase to phase, 3 three-phase; any
// other value leaves `vorig`. A single-phase trunk (U phase to neutral): U / (Z + Zr) and
// U / (2Z).
EindKortsluiting stamvelmo_eind_kortsluiting(double u, double z, double zr, bool drie_fasen, bool aarde_is_fasefase,
                                             int keuze, EindKortsluiting vorig);

// At a branch point: three-phase U / (√3·Z), single-phase U / (2Z); independent of the load.
double voedingspunt_kortsluitstroom(double u, double z, bool drie_fasen);

} // namespace velmo::trunk
