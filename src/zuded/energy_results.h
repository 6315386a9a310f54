#pragma once
// The numbers behind the later result groups of the single-zuded calculation (supply and
// energy, starting dip, short-circuit strength, high voltage), kept beside the texts they show:
// the report prints some of them and the next group of the same run uses others.
#include <QString>

namespace velmo::zuded {

struct VoedingEnergieWaarden {
    double aanloopstroom = 0;       // A, starting current (the design current for other loads)
    double aanloopverhouding = 0;   // starting current / design current
    double vermogen_kVA = 0;        // apparent power at the design current
    double transformator_kVA = 0;   // smallest supply for the start, by kind of supply
    double generator_kVA = 0;
    double turbogenerator_kVA = 0;
    double ups_kVA = 0;
    double R = 0;                   // Ω, the phase conductors of route 1 at their temperature
    double W_vol = 0;               // W, loss at the current incl. the capacitive current
    double W = 0;                   // W, loss at the machine's real load
    double kwh_per_jaar = 0;
    double kosten_per_jaar = 0;
    double kosten_over_jaren = 0;
    double co2_ton_per_jaar = 0;
    double co2_kton_over_jaren = 0;
    double mwh_over_jaren = 0;
};

struct AanloopdipWaarden {
    double R_voeding = 0;           // Ω, the supply path up to the zuded (largest current)
    double X_voeding = 0;
    double dip = 0;                 // %, at the supply point during the motor start; 0 when not computed
};

struct KortsluitvastheidWaarden {
    bool berekend = false;          // the group ran (the short-circuit calculation is on)
    double benodigd_kA = 0;         // required breaking capacity of the device; 0 when not known
    double voedingsdip = 0;         // %, supply dip during a short circuit at the zuded's end
};

struct HoogspanningWaarden {
    bool leeg = true;               // the group was blanked
    double U_kV = 0;                // medium voltage
    double I_nom = 0;               // A, the load's current at medium voltage
    double I_start = 0;             // A, the starting current there (0 for other loads)
    double R_per_km = 0;            // Ω/km of the medium-voltage zuded
    double du_nom = 0;              // % per km of that zuded at the load's current
    double du_start = 0;            // % per km at the starting current
    double Z_net = 0;               // Ω, the medium-voltage network
    double du_net = 0;              // %, dip of the network during the start
    double du_smoorspoel = 0;       // %, dip over a choke of 1 Ω during the start
};

struct AfgaandWaarden {
    VoedingEnergieWaarden voeding;
    AanloopdipWaarden aanloop;
    KortsluitvastheidWaarden kortsluiting;
    HoogspanningWaarden hoogspanning;
    // The supply-dip text of the short-circuit group, also shown in the extra cables window.
    QString voedingsdip_tekst = QStringLiteral("  -");
};

} // namespace velmo::zuded
