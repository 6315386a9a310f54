#pragma once
// How the strength of a circuit's supply is given: the kinds of `lijst1::keuze_kortsluitvermogen_voeding`
// and the questions the calculations, windows and prints ask of it. The project file and the
// record tables keep the stored number; everything else reads and writes it through
// supply_kind and set_supply_kind, and asks a kind by its name. A place that treats the kinds
// apart switches over all of them without a default, so that a kind it does not handle fails
// to compile.
#include <cstdint>

namespace velmo::model {

struct lijst1;

enum class SupplyKind : std::int32_t {
    // By the voltage dip at the supply point during a short circuit (`kortsluit_spanningsdaling_voeding`).
    voltage_dip = 0,
    // By the known largest and smallest short-circuit currents at the supply point, in kA
    // (`kortsluitvermogen_voeding_max`/`_min`, with `RX`).
    currents_in_kA = 1,
    // Coupled to the transformer module: the station's source at its busbar.
    station = 2,
    // A regulated DC supply unit (`DCvoeding`), which carries its own currents.
    dc_unit = 3,
    // Set by the list calculation: a row of the zuded list (and its parameter sets) behind the
    // list's supply, whose path the list's run adds in front.
    list_supply = 4,
    // Set by the transformer calculation on the zudeds it computes itself, whose source the
    // station's calculation hands in.
    within_station = 5,
    // A row of the zuded list handed to the single zuded as the list sized it: the path in front
    // of it (the source, the list supply's own step-up, UPS and extra cables, the feeders of the
    // boards above, each as the list took it) comes in whole as the circuit's extra pair, and the
    // strength of the board that feeds it bounds its currents, as it bounds a list row's.
    list_board = 6,
};

struct lijst5;

// The kind a base record holds. A number outside the kinds is a program fault (the file's
// reader and the windows hold the field to the kinds): it is told and the program stops, never
// taken for another kind.
SupplyKind supply_kind(const lijst1 &base);
void set_supply_kind(lijst1 &base, SupplyKind kind);

// The supply is given by its voltage dip at the supply point.
constexpr bool given_as_voltage_dip(SupplyKind kind) { return kind == SupplyKind::voltage_dip; }
// The supply is given by its short-circuit currents in kA.
constexpr bool given_in_kA(SupplyKind kind) { return kind == SupplyKind::currents_in_kA; }
// The transformer module's station feeds it.
constexpr bool fed_by_station(SupplyKind kind) { return kind == SupplyKind::station; }
// A regulated DC supply unit feeds it.
constexpr bool fed_by_dc_unit(SupplyKind kind) { return kind == SupplyKind::dc_unit; }
// A list row behind the list's supply, as the list's own run calculates it.
constexpr bool fed_by_list_supply(SupplyKind kind) { return kind == SupplyKind::list_supply; }
// The station's calculation hands in its source (the station's own zudeds).
constexpr bool fed_within_station(SupplyKind kind) { return kind == SupplyKind::within_station; }
// A list row handed to the single zuded, fed from its board by the path the list took.
constexpr bool fed_by_list_board(SupplyKind kind) { return kind == SupplyKind::list_board; }
// The largest current at the supply point is one the user gave in kA or the station's: the
// entered breaking duty, the supply's start dip and the arc's supply side rest on it.
bool given_in_kA_or_by_station(SupplyKind kind);
// The largest current at the supply point is known: given in kA, the station's, or the board's
// as the list took it for a row handed to the single zuded. The breaking duty at the device,
// the supply's dip during a fault or a start and the arc at the device rest on it.
bool supply_point_current_known(SupplyKind kind);
// The supply point is given by the circuit's own path up to its device: the supply given in kA
// with what lies in front, or the list's path to a handed row's board (a coupled circuit's is the
// station's busbar). The device's breaking duty and the dips this calculation works out at the
// supply point are its own.
bool supply_point_by_own_path(SupplyKind kind);
// The one calculation a kind is written for, whose places alone can be calculated on it: the
// list's supply for the list's own rows (module 5), the station's for its own zudeds (module 3),
// a list row's board for the single zuded (module 1); 0 for the kinds every calculation takes.
int only_module_of(SupplyKind kind);

// Puts back the supply `own_base` and `own_device` describe into `base` and `device`: how its
// strength is given and its values (kA, dip, R/X, a DC unit) and what lies in front of the device
// (step-up transformer, UPS, extra supply cables). What a parameter set brings of another place's
// supply is no supply of this one.
void keep_own_supply(lijst1 &base, lijst5 &device, const lijst1 &own_base, const lijst5 &own_device);

inline bool given_as_voltage_dip(const lijst1 &base) { return given_as_voltage_dip(supply_kind(base)); }
inline bool given_in_kA(const lijst1 &base) { return given_in_kA(supply_kind(base)); }
inline bool fed_by_station(const lijst1 &base) { return fed_by_station(supply_kind(base)); }
inline bool fed_by_dc_unit(const lijst1 &base) { return fed_by_dc_unit(supply_kind(base)); }
inline bool fed_by_list_supply(const lijst1 &base) { return fed_by_list_supply(supply_kind(base)); }
inline bool fed_within_station(const lijst1 &base) { return fed_within_station(supply_kind(base)); }
inline bool fed_by_list_board(const lijst1 &base) { return fed_by_list_board(supply_kind(base)); }
inline bool given_in_kA_or_by_station(const lijst1 &base) { return given_in_kA_or_by_station(supply_kind(base)); }
inline bool supply_point_current_known(const lijst1 &base) { return supply_point_current_known(supply_kind(base)); }
inline bool supply_point_by_own_path(const lijst1 &base) { return supply_point_by_own_path(supply_kind(base)); }

} // namespace velmo::model
