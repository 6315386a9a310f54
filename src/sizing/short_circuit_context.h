#pragma once
// The records and working values that the short-circuit protection check of one circuit shares
// with its inner steps: the short-circuit currents, the maximum disconnection time and the touch
// voltage.
#include "sizing/extra_impedances.h"

#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::sizing {

// A step of a fixed candidate as the smallest current reads it: the size, the parallel count and
// both routes' conductor temperatures as the loop takes them (compared bit for bit).
struct KandidaatStap {
    int s = 0, p = 0;
    double t1 = 0, t2 = 0;
    bool zelfde_als(const KandidaatStap &o) const;
};

// The conductors between the supply and a zuded that lie in its fault loop (a trunk's segments in
// front of a branch or of the trunk's last segment): their phase and return resistances (Ω), over
// which the touch voltage of a fault at the zuded's end divides too.
struct AanraakWeerstanden {
    double fase = 0;
    double terug = 0;
    // A device record whose extra supply cables lie in the loop as well (a trunk feed's, in front
    // of a branch with a device of its own), counted as the zuded's own device's would be where
    // that one has none.
    const model::lijst5 *extravelmos_van = nullptr;
};

struct KortsluitContext {
    int module = 0;
    int context = 0;
    QString origin_text;
    model::lijst1 &basis;          // base data; the results are written here
    const model::lijst2 &zuded;    // route 1
    const model::lijst2 &zuded_r2; // route 2, when the zuded has one (`dubbele_legwijze`)
    model::lijst5 &schakeling;     // the protection device with the supply-chain records
    bool gekoppeld = false;        // fed by the transformer module
    bool stop = false;
    // Upstream pairs handed to the supply-path impedances for the minimum and maximum current.
    double r_extra_min = 0, x_extra_min = 0, r_extra_max = 0, x_extra_max = 0;
    // The smallest's pair on the station's generators alone, for a circuit fed from a board of
    // the list's network (`ExtraImpedances::gen_min`).
    GeneratorenPaar extra_gen_min{};
    // The conductors in front of the zuded in the touch voltage's divider.
    AanraakWeerstanden aanraak_voor{};
    // The motors the circuit counts at its points in its largest currents (`motoren_van_kring`).
    Motoren motoren{};
    // The largest current of a star-delta motor's fault at one cable's own terminals, which that
    // cable alone carries; otherwise a fault across both cables' terminals sees both.
    bool een_kabel_van_paar = false;
    // A supply given by its short-circuit current in kA counted once in the smallest current's
    // loop, in place of in both its conductors: only to tell what that convention raised.
    bool voeding_eenmaal = false;
    // The worst fault loop of the last minimum calculation, upstream part included, and the
    // resistance of its part in the zuded (what heats the zuded's conductors).
    double lus_r = 1e-30, lus_x = 1e-30;
    double lus_r_zuded = 0;
    // While `bovenstrooms_vast` is set the supply path in front of the zuded for the smallest
    // current (devices, contacts, supply) is taken once and kept: over the heating steps of one
    // candidate only the conductors' temperatures change, and nothing that path reads.
    bool bovenstrooms_vast = false;
    bool bovenstrooms_bekend = false;
    double bovenstrooms_r = 0, bovenstrooms_x = 0;
    // The same path on the station's generators alone (`generatoren_alleen_toestand`).
    bool bovenstrooms_gen_bekend = false;
    double bovenstrooms_gen_r = 0, bovenstrooms_gen_x = 0;
    // So is the zuded's own loop for the smallest current, by the size, the parallel count and
    // the conductor temperatures as the smallest current takes them (never below θe): over the
    // heating steps those stay at θe until the conductors pass it, and the loop with them.
    bool zuded_lus_bekend = false;
    KandidaatStap zuded_lus_stap = {};
    double zuded_lus_r = 0, zuded_lus_x = 0;
    // And so is the whole smallest current of a step, by the same key: what the current leaves in
    // the record is set again from it. Not kept where a regulated DC supply (its limit follows the
    // time) or a current-limiting device makes it more than the loop's.
    bool kleinste_bekend = false;
    KandidaatStap kleinste_stap = {};
    double kleinste_onbegrensd = 0, kleinste_stroom = 0, kleinste_foutstroom = 0;
    double kleinste_lus_r = 0, kleinste_lus_x = 0, kleinste_lus_r_zuded = 0;
    double kleinste_trafozijde = 0, kleinste_generatoren = 0;
    // The temperature the smallest current never takes the conductors below, of each route at
    // the size `vloer_s` (-1: none yet).
    int vloer_s = -1;
    double vloer_t1 = 0, vloer_t2 = 0;
};

} // namespace velmo::sizing
