#pragma once
// One sizing pass over a circuit: capacity, grouping with the circuit's own parallel cables,
// low conductor temperature, drying soil, voltage drop, short-circuit protection and voltage
// drop during motor start each raise the zuded's size and parallel count as far as they need,
// for both routes; the pass ends with the conductor temperatures and the k, K²S² and I²t
// results.
#include "sizing/chosen_size.h"
#include "sizing/extra_impedances.h"
#include "sizing/voltage_drop.h"

#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::sizing {

class KortsluitBron;

// The records and settings of one sizing call, shared by its passes.
struct SizingContext {
    model::lijst2 *route1 = nullptr;   // K
    model::lijst2 *route2 = nullptr;   // K2, used when route 1 has `dubbele_legwijze`
    model::lijst5 *device = nullptr;   // S
    model::lijst5 *device2 = nullptr;  // S2, the device in series when S has `fuse_in_serie`
    model::lijst1 *base = nullptr;     // B
    double r_extra_min = 0, x_extra_min = 0;  // upstream pair for the smallest fault current
    double r_extra_max = 0, x_extra_max = 0;  // upstream pair for the largest fault current
    GeneratorenPaar extra_gen_min{};          // the smallest's on the station's generators alone
    double du_voor = 0;                       // % drop over the path in front, at its own loads
    bool motoren_in_paar = false;             // the largest's pair holds the circuit's motors
    Motoren motoren_eind{};                   // the motors at its far end the path names
    bool coupled = false;                     // fed by the transformer module
    GekozenMaat gekozen{};                    // a size already chosen: the search starts there
    // A star-delta motor's own design current, while its pair is sized on the 1.16 In the base
    // record holds: its start is the motor's (0: the base record's current is the motor's).
    double motorstroom = 0;
    bool stop = false;
    int kept_group1 = 0;  // grouping counts of both routes as the sizing call found them
    int kept_group2 = 0;
    // The fault currents of the protection step; null computes them for each candidate from
    // the supply path. A caller checking the rule against given currents passes its own.
    KortsluitBron *kortsluitbron = nullptr;
    // The size and count the last pass's protection figures belong to (-1: none were taken),
    // and whether the device in series decided them.
    int protection_size = -1, protection_count = -1;
    bool protection_by_device2 = false;
    // The size and count the zuded's strength figures (K²S², I²t, 1 s current) belong to.
    int sterkte_size = -1, sterkte_count = -1;
};

// The motor's starting current (A) at its own design current, not at the 1.16 In a star-delta
// pair is sized on (`SizingContext::motorstroom`); `error_number` as `motor_aanloopstroom`'s.
double aanloopstroom_van_motor(const SizingContext &ctx, int error_number);

// A context over the records, keeping their grouping counts.
SizingContext maak_sizing_context(model::lijst2 &route1, model::lijst2 &route2, model::lijst5 &device,
                                  model::lijst5 &device2, model::lijst1 &base);

// Puts both routes one below their start size (1 for an instrument circuit, else the chosen
// minimum) so that the capacity step raises from there; `reset_count` makes both counts 1. A
// size the context holds as chosen is the start itself, with its count: only a check that fails
// at it raises it.
void reset_doorsnede_op_startwaarde(SizingContext &ctx, bool reset_count);

// One pass; the results are in the records, a failure sets `ctx.stop`.
void controle(SizingContext &ctx, int module, int context, const QString &text);

// A step after the protection step that enlarged the zuded raises its fault currents: the
// protection figures (currents, times, temperatures, tripping currents) are taken again at the
// size reached, for both devices in series, without raising the size or changing a device.
void kortsluitcijfers_bij_bereikte_maat(SizingContext &ctx, int module, int context, const QString &text);

// The drop check at the design current, or, where the zuded's drop is taken at its capacity, at
// the capacity the record holds with the conductor as warm as that current makes it.
VoltageDropCheck spanningsverlies_bij_belasting(const model::lijst2 &k, const model::lijst1 &b);

// The drops of `check` at the size reached, raising nothing: the zuded's voltage drop (total and
// per route) the records give.
void spanningsverlies_bij_bereikte_maat(SizingContext &ctx, int module, int context, const QString &text,
                                        VoltageDropCheck check);

// The zuded's strength at its present size: the k factor, K²S² of its smallest conductor, the
// let-through I²t at its largest current, the current it withstands for one second and the
// life-cycle figures (the last steps of a pass, taken again where a later step enlarged it).
void zuded_sterkte_bij_maat(SizingContext &ctx, int module, int context, const QString &text);

// Raises the soil's thermal resistance (K·m/W) for drying at conductor temperature `t` °C;
// unchanged at 40 °C and below.
void ophogen_grondweerstand_bij_hoge_bedrijfstemp(double &resistance, double t);

// The conductor temperature of both routes at the design current; reports (with
// `error_number`) routes that differ in size.
void doe_bereken_bepaal_ader_temp_incl_r2(SizingContext &ctx, int module, int context, const QString &text,
                                          int error_number);

} // namespace velmo::sizing
