#pragma once
// IEC 60364-4-43 434.5.2 with the k of Table 43A, for a fault at any point of a zuded: what the
// device lets through at the largest prospective current stays within k²S² however long the
// smallest current takes to clear (a breaker trips magnetically just behind it and thermally at
// the far end), and a device slower than 0.1 s at the smallest current keeps its I²t within
// k²S² over its disconnection time too. A protective conductor smaller than IEC 60364-5-54
// Table 54.2 asks is held to its own k²S² (543.1.2). The short-circuit step of every zuded and
// the trunk's segments ask this one rule.
#include "engineering/message_origin.h"
#include "sizing/let_through_energy.h"

#include <QString>

#include <functional>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::sizing {

struct DoorlaatToets {
    double prospective = 0;  // A: the largest prospective current the device meets
    DoorlaatEnergie let_through;
    double k = 0;
    double k2s2 = 0;  // A²s: all parallel cables together
    bool let_through_failed = false;
    // A protective conductor below Table 54.2 that did not hold the let-through: its mm² a cable;
    // 0 where it held or there was none to check. With it what failed: the conductors' mm² (all
    // of the set, or one cable's), the energy (A²s) and their k²S².
    double protective_failed_mm2 = 0;
    double protective_mm2 = 0, protective_i2t = 0, protective_k2s2 = 0;
};

// Whether the largest current the let-through is taken at is the one just behind the device
// (`true`) or the far end's: a fuse without a published let-through is bounded as if it did not
// limit the current (Ik² over half a cycle), which at the current just behind it would hold every
// fuse-link to ten times what it lets through. `far_end_max` is the far end's largest current.
bool doorlaat_aan_begin(const model::lijst5 &device, const model::lijst1 &base, double far_end_max);
// The largest current the let-through is taken at, by that choice: the larger of `start_max`,
// the largest current just behind the device, and `far_end_max`, or the far end's alone.
double doorlaat_prospectief(const model::lijst5 &device, const model::lijst1 &base, double start_max, double far_end_max);

// What the rule is asked about: the zuded (its type and largest size), the device that protects
// it on its circuit, who asks (for the messages), and `t`, the time in s after which the smallest
// fault is cleared (which also bounds the let-through's clearing time).
struct DoorlaatVraag {
    engineering::Origin from;
    const model::lijst2 &zuded;
    const model::lijst5 &device;
    const model::lijst1 &base;
    double t = 0;
};

// The rule for size number `s` with `p` parallel cables of the zuded's type: the let-through at
// `prospective` A, and the smallest fault's `per_cable` A cleared after `vraag.t`. `out` tells
// what was compared.
bool doorlaat_regel_houdt(const DoorlaatVraag &vraag, int s, int p, double prospective, double per_cable, DoorlaatToets &out);

// The smallest candidate from size number `s` and `p` parallel cables upwards (the size up to
// the zuded's largest allowed, then one cable more from just under half the size) that holds the
// rule, into `s` and `p`; `prospective(s, p)` gives the largest current the candidate meets, and
// the smallest fault's whole current `smallest` is shared by the parallel cables. False where
// none holds (`s`, `p` and `out` then tell the largest tried) or `stop` was set.
bool kleinste_die_doorlaat_houdt(const DoorlaatVraag &vraag, int &s, int &p, const std::function<double(int, int)> &prospective,
                                 double smallest, DoorlaatToets &out, bool &stop);

// The device lets through more energy below 0.1 s than the largest zuded withstands, size number
// `s` with `p` parallel cables: the message names the device and both energies.
void meld_doorlaat_te_groot(const QString &origin, const model::lijst5 &device, int s, int p, const DoorlaatToets &toets);

} // namespace velmo::sizing
