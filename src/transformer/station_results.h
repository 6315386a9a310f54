#pragma once
// The station's results as values, apart from any control: the transformer window and the
// extra-cables window show them. A value that the last run did not reach is absent (the window
// shows its reset marker).
#include "model/lijst1.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace velmo::transformer {

// One generator row of the transformer window. Texts as the row shows them; a row the last run
// did not reach is empty.
struct GeneratorResultaat {
    QString zekeringsterkte; // the device's rating ("2x250" with devices in parallel)
    QString fusekriterium;   // what decided the rating
    QString keuze;           // the criterion that decided the zuded's size
    std::optional<int> niveau; // % utilisation of that criterion
    QString doorsnede;       // the zuded's construction
    QString stroom;          // "In / Ik max / Ik min" in A, kA, kA
    QString spanning;        // V
    // The breaking capacity its device is asked (A): the larger of its own current and what the
    // other sources drive into a fault on its own side; absent where nothing asks one.
    std::optional<double> kortsluitvastheid;
    // Of it, what the other sources drive into that fault (A).
    std::optional<double> ik_eigen_zijde;
    bool operator==(const GeneratorResultaat &) const = default;
};

// The generator sub-distributor zuded's row.
struct GensubResultaat {
    QString stroom;    // " -" until sized, then "… A"
    QString automaat;  // the device's rating with " A"
    QString doorsnede; // the zuded's construction
    QString du;        // voltage drop over the zuded, "… %"
    QString ik_rail;   // the supply at the sub-distributor's busbar
    bool operator==(const GensubResultaat &) const = default;
};

struct StationResults {
    // Transformers.
    std::optional<double> kva_trafo;
    std::optional<double> imax_trafo_sec;           // A per transformer zuded route
    std::optional<double> imax_trafo_prim_per_trafo; // A at the medium-voltage side, one unit
    // Neutral grounding resistor rule of thumb: charging current (A, whole) and the MV zuded's Xc.
    std::optional<double> ngr_laadstroom;
    std::optional<double> ngr_velmo_xc;
    // Busbar.
    std::optional<double> nom_stroom_rail;          // A
    std::optional<double> Ik, Ik_min;               // A
    // The transformers in service behind `Ik_min` (one fewer than the station has where it may
    // run on fewer), of the run's `ik_min_trafos_totaal`; absent without a transformer.
    std::optional<int> ik_min_trafos_in_bedrijf, ik_min_trafos_totaal;
    // `Ik_min` is the generators alone's, at the running set `generatoren_alleen_set`, smaller
    // than the transformers' beside them.
    bool ik_min_op_generatoren = false;
    std::optional<double> Ip_eerste;                // A, the first peak (transformers alone)
    std::optional<double> Ip;                       // A, the final peak with the station's R/X
    std::optional<double> Ith;                      // A for 1 s
    // The motors that feed back at the busbar (IEC 60909-0 3.8): their rated currents together
    // and what they add to `Ik`, 0 where they are left out under the 1 % rule; absent where the
    // station feeds none the project knows.
    std::optional<double> motoren_stroom, motoren_ik;  // A
    std::optional<double> RX;                       // R/X of the station's source
    std::optional<double> pe_doorsnede;             // mm², the minimum PE busbar
    std::optional<double> u_nul;                    // V on the neutral
    std::optional<double> gelijktijdige_stroom;     // A, from the transformer's kW
    std::optional<double> du_tot_en_met_trafo;      // % up to and including the transformers
    // Power-factor correction: kvar, resonance order (whole) and capacitor current (A).
    std::optional<double> condensator_kvar;
    std::optional<int> resonantie_orde;
    std::optional<double> condensator_stroom;
    // The generators-alone operation: the smallest running set it takes (slots) and the
    // busbar's smallest current on it; `generatoren_alleen_weggelaten` where no generator beside
    // the transformers may feed alone, so the operation is left out.
    std::vector<int> generatoren_alleen_set;
    std::optional<double> Ik_min_generatoren_alleen;   // A
    bool generatoren_alleen_weggelaten = false;
    // Generators: the generator part has results of this run; rows 1..6 (0 unused).
    bool generatoren_berekend = false;
    std::array<GeneratorResultaat, 7> generatoren;
    GensubResultaat gensub;
    // Field by field: what a list run wrote here is seen by it (and Cancel puts it back whole).
    bool operator==(const StationResults &) const = default;
};

StationResults &station_resultaat();

// The transformers' current for the load, from the transformer's kW as the station takes it (its
// voltage guard may correct the record's voltage, as in the run).
double gelijktijdige_stroom_van(model::lijst1 &trafo);
// A load taken over after a run: the busbar's Ib line follows it at once, not only after the
// next run.
void gelijktijdige_stroom_volgen();

// Clear the results of the medium-voltage part, of the transformers and busbar, of the
// generators, before a run (in this order).
void reset_ms_resultaat();
void reset_trafo_resultaat();
void reset_generator_resultaat();
// Forgets every result of the station, its zuded included: a New or an opened project has not
// been calculated yet, and must not show the results of the project it replaced.
void vergeet_station_resultaten();
// How many times the results were forgotten: a window that built texts from them sees by it
// whether they are still of the open project.
int station_resultaten_vergeten();
// The interface language the station's last run wrote its result texts in (the zuded's
// criterion, the device's reason); -1 when no run wrote them since they were forgotten.
int station_resultaten_taal();

// The busbar texts of the transformer window that the extra-cables window repeats:
// "In = … A" and "Ik = … / … kA" (the reset markers " ? A" and " ? kA" without results).
QString busbar_stroom_tekst();
QString busbar_kortsluitstroom_tekst();
// The busbar's largest current in kA as those texts show it (rounded up at its last figure, never
// down), which a circuit coupled to the station shows as its source's; none before a run.
std::optional<QString> busbar_grootste_stroom_ka_tekst();
// The state of the station behind the busbar's Ik min: "on the generators alone (G1 (400 kVA))"
// where they give it beside transformers, else with several transformers "1 of 2 transformers
// in service (largest out of service)" or "all 2 transformers in parallel (never fewer in
// service)"; empty with one transformer and no such set, or before a run.
QString kleinste_stroom_toestand_tekst();
// The busbar's voltage: the secondary voltage less the drop up to the busbar, "… V" ("… kV"
// above 3 kV).
QString busbar_spanning_tekst();
// The chosen transformer's power: "630 kVA", "2.5 MVA" above 2400 kVA, " ?" without a result.
QString trafo_vermogen_tekst();
// "R/X = …" of the station's source at the busbar ("R/X = .." before a run found it).
QString busbar_rx_tekst();
// "≥ … A": the low-voltage main device of the transformers, when the last run sized one as a
// main switch; empty otherwise.
QString hoofdschakelaar_ls_tekst();

} // namespace velmo::transformer
