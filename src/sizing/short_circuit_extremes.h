#pragma once
// The largest or the smallest prospective short-circuit current from the resistance and
// reactance of half a fault loop, with the voltage factor c of the supply, the motor feedback
// and the supply's voltage dip; the partial currents (phase to neutral, phase to phase,
// three-phase) go into the base record.
#include "engineering/message_origin.h"
#include "sizing/motor_contribution.h"
#include <QString>

#include <complex>

namespace velmo::model {
struct lijst1;
struct lijst5;
}

namespace velmo::sizing {

// IEC 60909-0 Table 1: cmax of networks above 1 kV.
inline constexpr double cmax_boven_1kV = 1.10;

// The voltage factor c of IEC 60909-0 Table 1 for the largest or the smallest current:
// `Cmax_spanning` of the station for the largest current up to 1 kV (1.10 above); for the
// smallest `Cmin_spanning_LS` up to 1 kV, `Cmin_spanning_HS` above, 1 for AC above 1 kV and
// DC above 1.5 kV.
double spanningsfactor(bool grootste, const model::lijst1 &basis);

// IEC 60909-0's K_G = c_max / (1 + x"d·sin φrG) of a generator whose X"d (`generatorXd`, Ω) was
// entered, from its rating (`kVA`, else `kW` at 0.85), voltage and power factor (0.85 when none).
// Its impedance in a fault loop is K_G·Z_G for the largest and the smallest current alike.
double generator_impedantiecorrectie_van(const model::lijst1 &generator);

// A generator's rated current IrG (A) from its rating (`kVA`, else `kW` at 0.85) and voltage.
double generator_nominale_stroom_van(const model::lijst1 &generator);

// A generator's sustained short-circuit current Ik = λ·IrG (IEC 60909-0), `i_rated` being IrG.
double generator_aanhoudende_stroom(const model::lijst1 &generator, double i_rated);

// The half loop (Ω) before a fault in which a generator gives its sustained current λ·IrG
// (`i_rated` being IrG) as the smallest current the engine asks (phase to earth, phase to phase
// or three-phase, by the setting), with c_min; 0 without a rating or voltage. IEC 60909-0 gives
// the sustained current of a three-phase fault; a set holds at least as much into one phase.
double generator_aanhoudende_halve_lus(const model::lijst1 &generator, double i_rated);

// The source a generator puts in front of a fault loop for its smallest current, counted as one
// conductor as every source in front of a row: a fault cleared after the subtransient decay sees
// the sustained current, so the larger of `z_subtransient` and the sustained current's half loop,
// at the angle of `z_subtransient` (no set sustains more than its I"k).
std::complex<double> generator_kleinste_bron(const model::lijst1 &generator, std::complex<double> z_subtransient,
                                             double i_rated);

// The same as a positive-sequence impedance Z1, for a loop that takes the source as IEC 60909-0
// does, (2·Z1 + Z0)/6 with a generator's Z0 taken as its Z1.
std::complex<double> generator_kleinste_z1(const model::lijst1 &generator, std::complex<double> z1_subtransient,
                                           double i_rated);

// The value multiplied by the voltage factor c (`spanningsfactor`): for the supply given the
// normal way, in kA, by the station (coupled or its own zuded). Unchanged for a regulated
// supply and the list's own choice (4), whose currents carry their own factors.
double nauwkeurigheidnetspanningverrekenen(bool grootste, const model::lijst1 &basis, double waarde);

// Whether the smallest current is that of a phase-to-earth loop: with the setting 0 (the
// smallest of the three currents of one loop is always the phase-to-neutral one) or 1. With 2
// or 3 the phase-to-phase or three-phase current is asked, which sees a source by its
// positive-sequence impedance alone.
bool kleinste_stroom_is_fase_aarde();

// Which current the smallest is. In IT the smallest is that of a second fault on another
// phase (IEC 60364-4-41 411.6.4, exposed parts interconnected): U / (2 Zs) over the loop of
// phase and protective conductor where the neutral is not distributed, U0 / (2 Z's) over the
// loop of neutral and protective conductor where it is.
enum class KleinsteFout { gewoon, it_zonder_nul, it_met_nul };

// What is asked of one short-circuit current: the largest or the smallest (`grootste`), the
// back-feed current `terugwerking_stroom` the user's multiple `terugwerking` applies to, whether
// the factors also go into the partial currents with that back-feed added (`deelstromen`), the
// motors that feed the fault at its point (`motoren`, IEC 60909-0 3.8), the number the messages
// carry and which current the smallest is.
struct ShortCircuitCurrentQuery {
    bool grootste = true;
    double terugwerking_stroom = 0;
    bool deelstromen = false;
    int foutnummer = 0;
    KleinsteFout fout = KleinsteFout::gewoon;
    Motoren motoren{};
};

// The current in A for R and X (Ω) of half the loop. A largest current takes the motors of the
// query in parallel at the point (`motoren_factor`, the 1 % rule against the current without
// them) and, with `deelstromen`, the user's back-feed `terugwerking` × `terugwerking_stroom`
// where that is the larger: the multiple raises what the motors give, never lowers it. The
// smallest current takes neither. The transformer's impedance correction is applied to the
// transformer's R and X in the station's source impedance, not here.
double Bereken_grootste_kleinste_kortsluitstroom(const engineering::Origin &origin, double r, double x,
                                                 model::lijst1 &basis, const model::lijst5 &schakeling,
                                                 const ShortCircuitCurrentQuery &query);

} // namespace velmo::sizing
