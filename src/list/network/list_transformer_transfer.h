#pragma once
// The list's total load handed to the transformer module. The network calculation already holds
// the motors' efficiency, the converter and zuded losses, the load factors and simultaneity;
// the transformer module adds its own loss factors when it sizes the transformer, so those are
// divided out of the list's power before it is written into the transformer's records.
#include <QString>
#include <optional>
#include <QStringList>

namespace velmo::list {

// What a network run leaves for the result window's follow-up actions, whole numbers as the
// run rounds them; they stay until the next run.
struct Overdrachtswaarden {
    int totaal_kw = 0;      // total load, kW
    int arbeidsfactor = 0;  // resulting power factor × 100
    int asymmetrie = 0;     // the supply's asymmetry
    int derating = 0;       // the supply's derating, %
    int harmonischen = 0;   // harmonic share of the load, kW
    int kastlengte = 0;     // switchboard length of an energy balance, mm
    // The switchboards' heat loss an energy balance totals, kW.
    double warmteverlies_kw = 0;
};
Overdrachtswaarden &overdrachtswaarden();
// The load handed to the transformer window in whole kW: never less than the list's load (a
// whole number up to binary noise stays that number).
int hele_kw_naar_boven(double kw);
// The end of a completed network run: its total load, power factor and harmonics share and the
// supply's asymmetry and derating become the transfer values.
void overdrachtswaarden_van_netwerk_zetten();

// The texts the question and the note use, in the interface language's number format.
struct TrafoTeksten {
    QString P;  // the list's power, whole kW
    QString T;  // the transformer's power without the losses
    QString C;  // power factor
    QString D;  // derating
    QString L;  // the losses shown as one factor
    QString S;  // switchboard losses, 1 / factor
    QString H;  // harmonics losses, 1 / factor
};

// The texts of the question and the note for the list's load, worked out on copies of the
// station's records: nothing is written before the user goes on.
TrafoTeksten trafo_teksten_bepalen(const Overdrachtswaarden &w);
// On "Doorgaan": the average load and efficiency of the transformer module at 100 %, the power
// with the loss factors divided out, the derating and the power factor written.
TrafoTeksten vermogen_naar_trafomodule(const Overdrachtswaarden &w);

// What a network run fed by the transformer station would change there, worked out on copies
// before anything is written: its power becomes the list's load of its last calculation, as
// the result window's "Calculate transformer" takes it, and the unit the program chooses
// follows the power.
struct StationWijziging {
    bool vragen = false;      // the power or the unit changes: the user is asked
    bool lijst_last = false;  // the list has a calculated load
    bool kw_anders = false;   // the power changes
    double oud_kw = 0, nieuw_kw = 0;
    double oud_kva = 0;
    std::optional<double> nieuw_kva;  // absent for a station never calculated
    // The list's load asks a smaller unit: the station keeps the one it has with its choice
    // raised to this many standard sizes (`rail.trafo_plus`), when some number of them gives it.
    std::optional<int> houden_trafo_plus;
};
StationWijziging station_wijziging_bepalen();

enum class StationAntwoord {
    overnemen,     // the change is taken
    trafo_houden,  // the list's load is taken, the station's larger unit stays
    niet,          // the station stays as it is
};
// The change asked, before a network run (`bij_koppelen` false: "niet" starts nothing) or as the
// station is coupled to the list (the coupling stays, the station keeps its typed power). Writes
// nothing; nothing to ask is "overnemen".
StationAntwoord station_wijziging_vragen(const StationWijziging &wijziging, bool bij_koppelen);
// The answer written into the station's records. A run does it after it has taken its copies,
// so that Cancel puts the station back with everything else the run wrote.
void station_wijziging_toepassen(const StationWijziging &wijziging, StationAntwoord antwoord);

// After "Doorgaan": the asymmetry, with a PEN set in a transformer zuded that has neither a
// neutral nor an earth conductor (told to the user), and the harmonics share in per cent.
void asymmetrie_en_harmonischen_naar_trafomodule(const Overdrachtswaarden &w);

// An energy balance's switchboard into the cabinet ventilation: its length and heat loss, the
// component counts cleared (the heat loss already holds them); the other fields stay.
void kastventilatie_overzetten(const Overdrachtswaarden &w);

// The explanation of the power against the losses, in `language` (0..2; another language
// gives only the empty lines around it).
QStringList info_vermogen_versus_verliezen(const TrafoTeksten &t, int language, int derating);

}  // namespace velmo::list
