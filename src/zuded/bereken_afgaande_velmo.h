#pragma once
// The calculation of the single outgoing zuded: the load turned into a design current, the
// protection device (and a device in series) with its I2/1.45 current, the sizing of the zuded
// (again with the transformer calculation when the transformer module feeds it, and again with
// the capacitive current of a long high-voltage zuded), the upstream device for selectivity,
// and the results written into `afgaand_display()` for the windows. The records of the single
// zuded's place hold the inputs and keep the results.
#include "sizing/chosen_size.h"
#include "zuded/afgaand_display.h"
#include "zuded/afgaand_run.h"

#include <QString>

namespace velmo::zuded {

// True when the run ended without a stop. `venster_actief`: the zuded window is the window in
// use afterwards; `vanaf_tekst`: the caller, in front of the sizing loop's messages;
// `afdrukmodus` and `als_velmoblad`: a printing run (as a sheet of the zuded list);
// `voortgang_tonen`: the progress display follows the run. A run asked for while another one
// waits (from the events its wait processes) is refused: false, and nothing is changed.
bool Bereken_afgaande_velmo(bool venster_actief, const QString &vanaf_tekst, bool afdrukmodus, bool als_velmoblad,
                            bool voortgang_tonen);
// The same with the arguments in `run`, which keeps what the run did.
bool Bereken_afgaande_velmo(AfgaandRun &run);

// While one lives, every calculation of the single zuded (also one the coupled station runs
// inside it) checks the zuded at the size and device its records hold, as a list row's sizing
// left them: the device keeps its rating, and the search starts at that size and parallel count,
// so that only a check that fails there raises them.
class MaatVanDeRecords {
public:
    MaatVanDeRecords();
    ~MaatVanDeRecords();
    MaatVanDeRecords(const MaatVanDeRecords &) = delete;
    MaatVanDeRecords &operator=(const MaatVanDeRecords &) = delete;

    // The rating the device rules (the current, a motor's start, a lamp's pulse) ask of the last
    // run's device, without the record's extra steps; 0 when they could not give one.
    static double nodige_zekering();

private:
    bool vorige_;
    sizing::GekozenMaat vorige_maat_;
};

// The design current and power of the base data back at those of the run's load step (without
// over-dimensioning and capacitive current); nothing before the load step ran.
void nom_stroom_orgs_terugzetten(const AfgaandRun &run);

// The formula label of the window is cleared near the end of every run that shows results.
void bereken_middels_formules_IEC60287(AfgaandDisplay &display);

} // namespace velmo::zuded
