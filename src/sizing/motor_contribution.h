#pragma once
// The asynchronous motors that feed a fault back, as IEC 60909-0 3.8 takes them: each motor an
// impedance Z_M = 1/(I_LR/I_rM) · U_rM²/S_rM at R_M/X_M = 0.42, a source in parallel with the supply
// at the point where it hangs. With the equivalent voltage source c·Un/√3 at the fault the
// current is c·Un/(√3·|Z ∥ Z_M|): the vector sum of the supply's and the motors' partial currents,
// so the motors raise any current of a loop of half-impedance Z by the factor |1 + Z·Y_M|, c and
// the engine's partial-current conventions kept. A group of low-voltage motors with their cables
// takes I_LR/I_rM = 5; a motor whose start ratio is typed takes its own. Motors whose rated
// currents sum to at most 1 % of the current without them are left out. The smallest currents
// never take them. Every module's largest currents count the motors through this file.
#include <complex>

namespace velmo::model {
struct lijst1;
struct lijst5;
} // namespace velmo::model

namespace velmo::sizing {

struct ExtraImpedances;

inline constexpr double motorgroep_aanloopverhouding = 5;  // I_LR / I_rM of a group with its cables
inline constexpr double motor_r_over_x = 0.42;              // R_M / X_M, κ_M = 1.3
inline constexpr double motor_kappa = 1.3;
inline constexpr double motoren_verwaarloosbaar = 0.01;     // ΣI_rM at most 1 % of I"k without them

// Motors as one source at a point: their admittance per phase referred to the line voltage `u`
// (the three-phase convention, by power), and their rated apparent power together. Empty where
// no motor feeds back.
struct Motoren {
    double u = 0;                  // V
    std::complex<double> y{0, 0};  // S per phase at `u`
    double s_rm = 0;               // VA
    bool leeg() const { return !(s_rm > 0) || !(u > 0) || y == std::complex<double>{0, 0}; }
    Motoren &operator+=(const Motoren &andere);
    bool operator==(const Motoren &) const = default;
};

// One motor, or a group, of rated apparent power `s_rm` (VA) and start ratio `i_lr_over_i_rm`
// on a system of line voltage `u`.
Motoren motor_bron(double s_rm, double i_lr_over_i_rm, double u);

// The motors `motoren` without those of `deel`, which they hold (a board's motors without those
// of one board below it).
Motoren zonder(const Motoren &motoren, const Motoren &deel);

// The start ratio I_LR/I_rM of a circuit's motor: the one typed in its start-current field, else
// the group's 5.
double aanloopverhouding_van(const model::lijst1 &basis);

// The motors a circuit's load feeds back: a motor on line or behind a soft starter (direct,
// star-delta in delta, two-speed, reversing, slip-ring, a valve's), at its rated current
// `nom_stroom` (or `stroom` where given) and voltage, with its own start ratio. None on DC,
// behind a frequency converter (it feeds no fault) or for any other load.
Motoren motoren_van_circuit(const model::lijst1 &basis, const model::lijst5 &schakeling, double stroom = 0);

// The motors a circuit counts at its own points (its start and its end, in parallel with the
// loop there): its load's and those at its far end that the path in front names
// (`ExtraImpedances::motoren_eind`), none where that path already holds them
// (`ExtraImpedances::motoren_in_paar`).
Motoren motoren_van_kring(const model::lijst1 &basis, const model::lijst5 &schakeling, const ExtraImpedances &voor);

// The summed rated currents (A) at a point of line voltage `u` (the phase voltage of a
// single-phase point), referred by power.
double nominale_stroom_bij(const Motoren &motoren, double u, bool drie_fasen);

// Whether the motors count in a fault whose current without them is `ik_zonder` (A) at a point of
// voltage `u`: not where their rated currents sum to at most 1 % of it (IEC 60909-0 3.8.2).
bool motoren_tellen_mee(const Motoren &motoren, double u, bool drie_fasen, double ik_zonder);

// The factor |1 + Z·Y_M| by which the motors raise a current of the engine's loop of half
// impedance `z` (Ω) at the point, the loop's conventions kept: for a single-phase point the half
// loop carries half the motors' impedance. 1 where they do not count (`ik_zonder` under the 1 %
// rule) or there are none.
double motoren_factor(std::complex<double> z, const Motoren &motoren, double u, bool drie_fasen, double ik_zonder);

// What the motors add (A) to the current `ik_zonder` of that loop: ik_zonder·(factor − 1).
double motoren_aandeel(std::complex<double> z, const Motoren &motoren, double u, bool drie_fasen, double ik_zonder);

// The motors' own partial current I"kM (A) at a three-phase point of voltage `u`, c·U/√3·|Y_M|
// with the voltage factor `c`, for a sum of partial currents by magnitude (IEC 60909-0's safe
// approximation of the phasor sum where the sources are not meshed, the station's busbar); 0
// where they do not count against the current `ik_zonder` without them.
double motoren_deelstroom(const Motoren &motoren, double u, double c, double ik_zonder);

// A source of impedance `z` (Ω per phase at `u`) with the motors in parallel, where they count
// against the current `ik_zonder` the source gives without them.
std::complex<double> met_motoren(std::complex<double> z, const Motoren &motoren, double u, double ik_zonder);

// The same for a source whose current is the engine's largest three-phase one, c·U/(√3·|z|),
// with the voltage factor `c`; `geteld` says whether the motors counted.
std::complex<double> bron_met_motoren(std::complex<double> z, const Motoren &motoren, double u, double c,
                                      bool &geteld);

} // namespace velmo::sizing
