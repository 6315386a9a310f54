#pragma once
// The most economical cross-section of the single outgoing zuded when its load changes over
// the year: up to 12 levels of kW and hours per year. Every size of the series is tried with
// one, two, ... cables in parallel; each is priced (zuded and mounting) and the energy lost in
// it at every level over the service years is added. It works on copies of the zuded's
// records only: the sizing of the zuded itself is not touched.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/module_records.h"

#include <cstdint>
#include <vector>

namespace velmo::zuded {

// The copies the sweep and its window work on.
struct BelastingKopie {
    model::lijst1 basis;
    model::lijst2 zuded;
    model::lijst2 zuded_r2;
    model::lijst5 schakeling;
};

inline constexpr int uren_schrikkeljaar = 8784;

struct BelastingPunt {
    double doorsnede = 0; // total cross-section: size times parallel count
    double investering = 0;
    double energie = 0;
    double totaal = 0;
};

struct BelastingStap {
    int maat = 0;
    int parallel = 0;
    bool mislukt = false;
};

struct BelastingResultaat {
    bool te_veel_uren = false;      // the levels hold more hours than a leap year: nothing ran
    std::int64_t totaal_uren = 0;   // twelve levels of up to the largest whole number each
    bool verlaagd = false;          // a level above the full power was lowered to it
    std::vector<BelastingStap> stappen;
    std::vector<BelastingPunt> punten; // one per step that did not fail, in the order tried
    bool gevonden = false;
    int beste_maat = 0;
    int beste_parallel = 0;
    double beste_totaal = 0;
    double hoogste_totaal = 0;
    double vol_kw = 0;              // the circuit's full power
    double du_bij_vol = 0;          // %, the drop at the best cross-section under full power
};

// The most cables in parallel tried for a zuded now at size `maat` with `parallel` cables.
int belasting_parallel_grens(int maat, int parallel);

// The sweep. Levels above the copy's full power are lowered in `niveaus`; `kopie.zuded` takes
// the permitted drop `dumax` and, when one is found, the best size and parallel count.
BelastingResultaat optimum_bij_belastingvariatie(BelastingKopie &kopie, model::lijst16 &niveaus, double dumax);

} // namespace velmo::zuded
