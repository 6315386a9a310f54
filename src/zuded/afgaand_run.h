#pragma once
// The state of one run of the single-zuded calculation, shared by the driver and the result
// groups it runs (a record of the call, not a global).
#include "zuded/energy_results.h"

#include <QString>

namespace velmo::zuded {

struct AfgaandRun {
    bool venster_actief = true;
    QString vanaf_tekst;
    bool afdrukmodus = false;
    bool als_velmoblad = false;
    bool voortgang_tonen = true;

    bool stop = false;
    double bewaarde_nom_stroom = 0;   // design current of the load step, before over-dimensioning
    double bewaarde_kw = 0;
    bool orgs_bewaard = false;        // the load step has saved the two above
    double belasting_kw = 0;          // the load's power (a motor: the chosen standard power)
    double elektrisch_kw = 0;         // the electrical input power
    int ranknr = 0;                   // position in the upstream device's size range
    AfgaandWaarden waarden;           // numbers of the later result groups

    int dimensioneringen = 0;         // times the sizing loop ran in this run
    QString keuze_toevoeging;         // marker behind the deciding criterion (the capacitive current decided)
};

} // namespace velmo::zuded
