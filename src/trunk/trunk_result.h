#pragma once
// The results of the last trunk calculation as values, apart from any control: the trunk
// window, its parameter dialog, the transformer window's diagram and the trunk report show
// them. A value the last run did not reach is absent (a window shows its reset marker " -").
#include <QString>

#include <array>
#include <optional>

namespace velmo::trunk {

struct StamvelmoResultaat {
    int stamvelmo = -1;                  // the trunk number the values belong to; -1 before any run
    // The trunk window.
    std::optional<double> kw_totaal;     // kW, `totale_vermogen_stamvelmo`
    std::optional<double> m_totaal;      // m, the total segment length
    QString lengte_main;                 // "Total length … [m]" of the sizing run
    QString kriterium;                   // " Thermical", " Voltagedrop" or " Shortcircuit length"
    std::optional<double> dU_totaal;     // % over all segments, from the worst phase to the neutral
    // Single-phase loads rotated over the phases: the phase (1 to 3) whose drop to the neutral is
    // the largest; 0 for a balanced trunk.
    int du_fase = 0;
    std::optional<double> A_totaal;      // A in segment 1
    QString fuse_main;                   // the feed device's rating text as the window shows it
    QString fuse_main_hint;              // the device type's description
    std::optional<double> kortsluitstroom_max; // kA at the trunk end; absent without a fault calculation
    std::optional<double> kortsluitstroom_min; // kA
    std::optional<double> du_boven_grens; // % of the trunk when it exceeds its limit (" dU=…")
    // The feed device clears the trunk end's smallest fault in no allowed time, even with the
    // segments thickened down to the smallest drop limit.
    bool kortsluitlengte_overschreden = false;
    // The parameter dialog.
    std::optional<double> zekeringsterkte; // A, the feed device
    int zekering_parallel = 0;             // count of the feed device's fuse-links in parallel (0 or 1: one)
    std::optional<double> nom_stroom;      // A at the feed
    std::optional<double> kw;              // kW at the feed
    std::optional<double> netto_prijs;     // coarse-rounded price of all zuded
    std::optional<double> montage_tijd;    // coarse-rounded mounting time
    std::optional<double> energie_verlies; // kW
    std::optional<double> spanningsverlies_stamvelmo; // % of the trunk's segments
    std::optional<double> min_kortsluitstroom_stamvelmo; // A at the trunk end
    // The time (s) in which the feed device clears the smallest fault at the trunk end and the
    // current (A) that does it; absent when no allowed time is met.
    std::optional<double> afschakeltijd_stamvelmo;
    std::optional<double> ik_afschakel_stamvelmo;
    // The transformer window's diagram: the trunk device's rating (coupled trunk only).
    std::optional<QString> zekering_trunk;
    // Voltage drop (%) over the extra supply cables at the trunk's design current.
    std::optional<double> du_extravelmos;
    // A closed ring: per branch point 1..55 the segment the ring was opened at for the point's
    // smallest current (56 the closing segment), the state that decided it; 0 for an open trunk.
    std::array<int, 56> ring_geopend{};
};


StamvelmoResultaat &stamvelmo_resultaat();

// Everything of a run back to absent, as before a calculation of trunk `nr`.
void reset_stamvelmo_resultaat(int nr);

// Forgets every result: a New or an opened project has not been calculated yet.
void vergeet_stamvelmo_resultaat();
// Trunk `nr`'s run was refused or stopped: the values belong to no trunk, as before any run (the
// coupled trunk's device stays on the station's diagram while a sub-trunk's run stops).
void vergeet_stamvelmo_resultaat_van(int nr);

// The interface language the AC and DC trunk runs wrote their result texts in (the window's
// criteria, the branches' criterion in the records); -1 when no run wrote any since they were
// last taken away.
int &stamvelmo_resultaten_taal();
// Takes away the result texts of every AC and DC trunk: the results and the criteria the runs
// left in the trunk records (which the project file does not keep).
void vergeet_stamvelmo_teksten();

// What decided a trunk's segments, from the sizings the drop raised and those the short circuit
// raised: the short circuit before the drop, the drop before the capacity.
QString segment_kriterium(int spanningsverlies, int kortsluitlengte);

} // namespace velmo::trunk
