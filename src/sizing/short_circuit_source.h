#pragma once
// What the short-circuit protection check needs of the fault calculation for one candidate
// size: the largest and smallest fault current, the resistance of the fault loop that heats
// the conductors, and the longest time the device may take to disconnect.
#include "sizing/short_circuit_context.h"

#include <QString>

#include <memory>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::sizing {

// The records and upstream impedances of one protection check, shared with the fault
// calculation that works on them.
struct KortsluitBronContext {
    int module = 0;
    int context = 0;
    QString text;
    double r_extra_min = 0, x_extra_min = 0;  // upstream pair for the smallest current
    double r_extra_max = 0, x_extra_max = 0;  // upstream pair for the largest current
    GeneratorenPaar extra_gen_min{};          // the smallest's on the station's generators alone
    AanraakWeerstanden aanraak_voor{};        // conductors in front of the zuded in its touch voltage
    Motoren motoren{};                        // the motors its largest currents count at its points
    model::lijst2 *route1 = nullptr;
    model::lijst2 *route2 = nullptr;
    model::lijst5 *device = nullptr;
    model::lijst1 *base = nullptr;
    bool coupled = false;  // fed by the transformer module
    bool voeding_eenmaal = false;  // `KortsluitContext::voeding_eenmaal`
    bool *stop = nullptr;
};

class KortsluitBron {
public:
    virtual ~KortsluitBron() = default;
    // Largest prospective current (A) at the supply end for size number `size` with
    // `parallel` cables, the routes at `t1` and `t2` °C, at time `t` s.
    virtual double grootste(int size, int parallel, double t1, double t2, double t) = 0;
    // The share of `grootste` the device and the zuded carry: the circuit's own motors feed a
    // fault at its terminals directly, not through them (IEC 60909-0 3.8). The record keeps
    // `grootste`'s figures.
    virtual double grootste_door_apparaat(int size, int parallel, double t1, double t2, double t)
    {
        return grootste(size, parallel, t1, t2, t);
    }
    // The same through one cable of a star-delta motor's pair: a fault at that cable's own
    // terminals at the motor, which it alone carries (a fault across both cables' terminals,
    // `grootste`, splits between them). The record keeps `grootste`'s figures.
    virtual double grootste_door_een_kabel(int size, int parallel, double t1, double t2, double t)
    {
        return grootste_door_apparaat(size, parallel, t1, t2, t);
    }
    // Largest current (A) through the device for a fault just behind it, the supply path in
    // front of the zuded alone: the heaviest the device must clear. The circuit's own motors feed
    // that fault past the device.
    virtual double grootste_aan_begin(double t) = 0;
    // Smallest current (A) at the zuded's start, the supply path in front of it alone: more than
    // any size of the zuded gives at its far end. 0 where the source cannot tell.
    virtual double kleinste_aan_begin(double) { return 0; }
    // The smallest currents are the station's generators alone where those are the weaker (a
    // path on them handed in, `KortsluitBronContext::extra_gen_min`).
    virtual bool op_generatoren_alleen() const { return false; }
    // Smallest current (A) at the far end; `loop_r` receives the resistance (Ω) of the fault
    // loop's part in the zuded, what heats its conductors (the upstream part heats the source).
    virtual double kleinste(int size, int parallel, double t1, double t2, double t, double &loop_r) = 0;
    // The longest disconnection time (s) allowed for the candidate.
    virtual double max_afschakeltijd(int size, int parallel, double t1, double t2) = 0;
    // Between `true` and `false` only the temperatures change from one `kleinste` to the next
    // (the heating steps of one candidate): a source may keep what does not depend on them.
    virtual void vaste_kandidaat(bool) {}
};

// Holds a source's `vaste_kandidaat` for its lifetime.
class VasteKandidaat {
public:
    explicit VasteKandidaat(KortsluitBron &bron) : bron_(bron) { bron_.vaste_kandidaat(true); }
    ~VasteKandidaat() { bron_.vaste_kandidaat(false); }
    VasteKandidaat(const VasteKandidaat &) = delete;
    VasteKandidaat &operator=(const VasteKandidaat &) = delete;

private:
    KortsluitBron &bron_;
};

// The fault calculation the program uses for a check: `BerekendeKortsluitstroom` (below).
std::unique_ptr<KortsluitBron> maak_kortsluitbron(const KortsluitBronContext &ctx);

// The currents computed for each candidate from the supply path and the zuded itself: the
// largest at the supply end, the smallest at the far end over the weakest fault loop, and the
// disconnection time from the touch voltage of that candidate. The results of the last
// candidate stay in the base and device records.
class BerekendeKortsluitstroom : public KortsluitBron {
public:
    explicit BerekendeKortsluitstroom(const KortsluitBronContext &ctx);
    double grootste(int size, int parallel, double t1, double t2, double t) override;
    double grootste_door_apparaat(int size, int parallel, double t1, double t2, double t) override;
    double grootste_door_een_kabel(int size, int parallel, double t1, double t2, double t) override;
    double grootste_aan_begin(double t) override;
    double kleinste_aan_begin(double t) override;
    bool op_generatoren_alleen() const override { return calc_.extra_gen_min.bekend; }
    double kleinste(int size, int parallel, double t1, double t2, double t, double &loop_r) override;
    double max_afschakeltijd(int size, int parallel, double t1, double t2) override;
    void vaste_kandidaat(bool aan) override;

private:
    double take_stop(double value);
    KortsluitBronContext bron_;
    KortsluitContext calc_;
};

// The fault currents as the base record holds them when the check starts (the circuit's
// entered or earlier computed `kortsluitstroom_max` and `kortsluitstroom_min`), independent of
// the candidate, for checking the protection rule against given currents; the loop resistance is that of the zuded's own phase conductor out and back at
// the running temperature (no upstream part), so heating follows the conductor's rising
// resistance. The disconnection limit is the user's short-circuit time when a longer short
// circuit is allowed, else 5 s (IEC 60364-4-41 distribution circuits), lowered to a time the
// user set for the device, never below its magnetic-trip time.
class VasteKortsluitstroom : public KortsluitBron {
public:
    explicit VasteKortsluitstroom(const KortsluitBronContext &ctx);
    double grootste(int size, int parallel, double t1, double t2, double t) override;
    // The given largest current, which is the supply end's.
    double grootste_aan_begin(double t) override;
    double kleinste(int size, int parallel, double t1, double t2, double t, double &loop_r) override;
    double max_afschakeltijd(int size, int parallel, double t1, double t2) override;

private:
    KortsluitBronContext ctx_;
    double max_;
    double min_;
};

} // namespace velmo::sizing
