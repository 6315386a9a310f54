#pragma once
// Everything between a circuit's supply and its zuded, added to a resistance and reactance:
// an entered extra impedance, contact and device resistances, the transformer station or a
// supply given by its short-circuit current in kA, a step-up transformer, a UPS and up to three
// extra supply cables; with the voltage drops over them at load, at motor start and at the
// minimum short-circuit current, and the check of the total drop during motor start.
// Impedances are referred to the zuded's side of a step-up transformer (ratio `stepup.overzet`).
#include "engineering/message_origin.h"
#include <QString>

#include <optional>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
struct OperatingState;
}

namespace velmo::sizing {

// Voltage drops (%) over the extra impedance and extra cables, the step-up transformer and the
// UPS: at load, at motor start and at the minimum short-circuit current.
struct BovenstroomseSpanningsverliezen {
    double extravelmo = 0, extravelmo_start = 0, extravelmo_kortsluiting = 0;
    double stepup = 0, stepup_start = 0, stepup_kortsluiting = 0;
    double ups = 0, ups_start = 0, ups_kortsluiting = 0;
};

// The choices of one evaluation. `r_extra`/`x_extra`: the entered extra impedance (Ω).
// `motorstart`: evaluate the drops during motor start, with `du_velmo_motorstart` (%) the drop
// over the zuded itself then. What is added is the upstream part of half a fault loop: the loop
// takes it twice. `maximum`: for the maximum short-circuit current (the smaller station
// impedance); for the minimum, a station that feeds a phase-to-earth loop adds half its own share
// of that loop. `voedingsautomaat`: with a supply in kA, add a breaker of 8 times the circuit's
// rating. `contact_en_automaat`: add the contact resistance and the circuit device's resistance.
// `korte_melding`: the short form of the motor-start message.
struct UpstreamImpedanceOptions {
    double r_extra = 0;
    double x_extra = 0;
    bool motorstart = false;
    bool maximum = false;
    double du_velmo_motorstart = 0;
    bool voedingsautomaat = false;
    bool contact_en_automaat = false;
    bool korte_melding = false;
    // Set by a caller that evaluates another record than its window's own (the list's supply
    // through the single zuded's steps): whether the transformer module feeds that record. The
    // single zuded's own coupling and records are then only read, never written.
    std::optional<bool> station_gekoppeld = std::nullopt;
    // The station's operating state whose source a coupled circuit takes in place of the
    // station's pairs (`sizing::generatoren_alleen_toestand`): for the smallest currents its
    // `z_smallest` or `z_loop`, with `maximum` its `z_largest` (a motor's start on the generators
    // alone). Null: the strongest state for the largest currents, the transformers' weakest for
    // the smallest.
    const model::OperatingState *toestand = nullptr;
    // The supply's strength in kA left out: the caller's extra pair holds the whole path in front
    // (the path on the station's generators alone handed down with a supply, `ExtraImpedances::gen_min`).
    bool zonder_voeding = false;
    // With `contact_en_automaat`: the zuded's own connections left out, which the caller adds at
    // the size it tries (the record holds the size it started from).
    bool zonder_kontakt = false;
    // With `maximum`: the extra supply cables at θe, as the smallest current meets them, all else as
    // for the largest. For a station zuded's route in the station's own sums of Z1 for the
    // smallest currents, which take the phase conductor alone.
    bool extravelmos_kleinste = false;
};

// Where the evaluation's results go, kept by the callers in different places: the resistance and
// reactance `r` and `x` it adds to, the drops `du`, and `RX_is_standaard` and `RX`, the supply's
// R/X after a kA supply was split.
struct UpstreamImpedanceOutputs {
    double &r;
    double &x;
    BovenstroomseSpanningsverliezen &du;
    bool &RX_is_standaard;
    double &RX;
};

// Adds the upstream resistance and reactance to `out.r` and `out.x` and sets the other outputs.
// `stop` is set after a zero supply strength or a too large drop during motor start.
void Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad(
    const engineering::Origin &origin, const model::lijst1 &basis, const model::lijst2 &zuded,
    const model::lijst5 &schakeling, const UpstreamImpedanceOptions &options, const UpstreamImpedanceOutputs &out,
    bool &stop);

// The resistance (Ω, the upstream half of a fault loop) of the connections at both ends of
// `zuded`, as its smallest current meets them: every zuded of a loop counts its own once.
double kontaktweerstand_halve_lus(const engineering::Origin &origin, const model::lijst2 &zuded);
// The same at size `s` with `p` in parallel, the size a sizing tries.
double kontaktweerstand_halve_lus(const model::lijst2 &zuded, int s, int p);

// The zuded type an extra supply cable is computed with: the first type from row 11 up whose
// conductor is copper exactly when the cable is (row 101 when none is).
int extravelmo_type(bool cu_ipv_al);

} // namespace velmo::sizing
