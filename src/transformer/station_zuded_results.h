#pragma once
// What the station's two zuded calculations leave for the transformer window, apart from any
// control: the medium-voltage zuded with its device, and the transformer zuded with the
// transformer's low-voltage device. A value the last run did not reach is absent (the window
// shows its reset marker); a criterion text stays until a run writes another.
#include <QString>

#include <optional>

namespace velmo::transformer {

struct MsZudedResultaat {
    QString fusekriterium;                  // what decided the device's rating
    std::optional<double> stroom_totaal;    // A, design current of the zuded
    std::optional<QString> keuze;           // the criterion that decided the zuded's size
    std::optional<double> du_over_velmo;    // %
    std::optional<int> niveau;              // % utilisation of that criterion
    std::optional<double> stootfaktor;      // κ at the zuded's end
    std::optional<double> ik, ip;           // A at the zuded's end, largest current and peak
    std::optional<double> nom_stroom;       // A, the current the zuded is sized for
    std::optional<QString> doorsnede;       // the zuded's construction ("3x95")
    std::optional<QString> doorsnede_hint;  // its type and laying
    std::optional<double> zekering;         // A, the device's rating
    std::optional<QString> I2_tekst;        // " I₂ = … A " for a fuse, empty for a breaker
    std::optional<QString> zekeringsterkte; // the rating with devices in parallel ("2x250")
    bool operator==(const MsZudedResultaat &) const = default;
};

struct TrafoZudedResultaat {
    QString fusekriterium;                  // what decided the device's rating
    std::optional<QString> zekering_tekst;  // the rating with devices in parallel ("2x250")
    std::optional<QString> zekering_hint;   // why the device has that rating
    bool hoofdschakelaar = false;           // the user set the count of devices: a main switch of at least that
    std::optional<QString> keuze;           // the criterion that decided the zuded's size
    std::optional<int> niveau;              // % utilisation of that criterion
    std::optional<QString> doorsnede;       // the zuded's construction
    std::optional<QString> stroom;          // "In / Ik max / Ik min" of the zuded just sized
    std::optional<QString> doorsnede_afgaand;  // the coupled single zuded's construction
    // Ω of one transformer zuded's route to the busbar for the smallest currents: extra supply
    // cables, contacts, the device and the zuded's phase at θe as a circuit's own fault loop
    // takes it; and for the largest (`_koud`): without the contacts and the device, the zuded at
    // 20 °C.
    std::optional<double> r_route, x_route;
    std::optional<double> r_route_koud, x_route_koud;
    bool operator==(const TrafoZudedResultaat &) const = default;
};

struct StationZudedResultaten {
    MsZudedResultaat ms;
    TrafoZudedResultaat trafo;
    bool operator==(const StationZudedResultaten &) const = default;
};

StationZudedResultaten &station_zuded_resultaat();

// The reset markers of the two parts. The medium-voltage device's criterion becomes one blank;
// the transformer device's criterion stays, and its reset also clears the medium-voltage rating.
void reset_ms_zuded_resultaat();
void reset_trafo_zuded_resultaat();

} // namespace velmo::transformer
