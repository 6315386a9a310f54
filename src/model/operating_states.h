#pragma once
// The operating states of a supply, named: each state with the sources that feed in it and its
// source impedance at the busbar for the largest and for the smallest currents. The station makes
// them once per calculation and hands them over here; the engine reads them for every circuit
// the station feeds (`sizing/station_states`), an arc calculation reads each state's sources
// (`transformer/arc_flash_station_sources`). They are a calculation's result, not a project's
// value: a New or an Open clears them. A circuit's supply path has states of the same kind where
// it has them: a UPS's bypass and the UPS itself (`sizing/ups_states`), a ring closed and opened
// beside a point (`trunk/ring_states`), each list made by the module that has them.
#include <complex>
#include <vector>

namespace velmo::model {

enum class StateKind {
    // every unit in service with every source in parallel: the strongest state
    all_units,
    // one transformer unit out of service (the largest; the units are equal)
    one_unit_out,
    // the generators alone: all sets for the largest currents, the running set for the smallest
    generators_alone,
    // what the other sources drive into a fault on one source's own side of its device
    own_side,
    // a UPS's bypass: the mains feed a circuit's largest fault current past the UPS
    ups_bypass,
    // the UPS itself: a circuit's smallest current and a motor's start, through its resistance
    // and bounded by its own short-circuit current
    on_ups,
    // a ring closed: a point of it fed from both sides, for its largest currents
    ring_closed,
    // a ring opened at one segment beside a point, the point fed the other way: its smallest
    ring_opened,
};

// An impedance (Ω) at or above which a side of a state is open.
inline constexpr double open_impedance = 1e38;

struct OperatingState {
    StateKind kind = StateKind::all_units;
    // own_side: the generator slot whose device it is for; ring_opened: the segment opened (56
    // the closing one).
    int source = 0;
    // The transformer units in service in the state, of the station's units.
    int transformers = 0;
    int transformers_total = 0;
    // The generator slots that feed it: for the largest currents `generators`, for the smallest
    // `running` (the smallest running set where the state takes one).
    std::vector<int> generators{};
    std::vector<int> running{};
    // The motors' back-feed counts in its largest currents: the motors the station feeds, by IEC
    // 60909-0 3.8 (`transformer::station_motoren`), in every state the station makes, a set
    // alone too.
    bool motors = false;
    // The generators are connected on the medium-voltage side: they feed the busbar through the
    // transformers, no source of their own there.
    bool generators_on_medium_voltage = false;
    // Source impedance at the busbar (Ω, R + jX on the busbar's voltage): for the largest
    // currents (subtransient, the network at its largest power, conductors cold), for the
    // smallest (positive sequence, sets at their sustained current) and the smallest's share of
    // a phase-to-earth loop, (2·Z1 + Z0)/3 of IEC 60909-0. An open side is `open_impedance`.
    std::complex<double> z_largest{open_impedance, open_impedance};
    std::complex<double> z_smallest{open_impedance, open_impedance};
    std::complex<double> z_loop{open_impedance, open_impedance};
    // The busbar's currents in the state (A; 0 where the station did not work one out): its
    // largest, its smallest, and for a running set what it sustains, λ·IrG together. On a UPS
    // `ik_smallest` is the most the UPS gives, its own short-circuit current on the zuded's side.
    double ik_largest = 0;
    double ik_smallest = 0;
    double sustained = 0;
    bool operator==(const OperatingState &) const = default;
};

struct OperatingStates {
    std::vector<OperatingState> states;
    // The state of `kind` (for own_side and ring_opened: of `source`); null where the supply has
    // none.
    const OperatingState *find(StateKind kind, int source = 0) const;
    bool operator==(const OperatingStates &) const = default;
};

// The states the station handed over at its last calculation; empty before one.
OperatingStates &station_states();

}  // namespace velmo::model
