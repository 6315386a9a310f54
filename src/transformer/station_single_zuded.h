#pragma once
// The coupled single zuded as the station's calculation reads it: its load and supply, its
// zuded, its device (which the station sizes again to judge the transformer's device against)
// and its upstream device. These are the records of the zuded window, which stays open for work
// beside a list run: on the run's thread the station works on the copy the run took at the
// click, so that it neither reads what the user types meanwhile nor writes what the window
// shows. Everywhere else it works on the data model's records.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

namespace velmo::model {
struct DataModel;
}

namespace velmo::transformer {

struct StationEnkeleVelmo {
    model::lijst1 basis;
    model::lijst2 zlk;
    model::lijst2 zlk_r2;
    model::lijst5 schakeling;
    model::lijst5 voorbev;
    // The zuded window's choice that its upstream device is the transformer's.
    bool voorbev_is_trafo_beveiliging = false;
};

// The records as they are now in `m`.
StationEnkeleVelmo enkele_velmo_nemen(const model::DataModel &m);
// The same values in both.
bool gelijk(const StationEnkeleVelmo &a, const StationEnkeleVelmo &b);

// What the station reads and writes of the single zuded on the calling thread.
struct EnkeleVelmoVoorStation {
    model::lijst1 &basis;
    model::lijst2 &zlk;
    model::lijst2 &zlk_r2;
    model::lijst5 &schakeling;
    model::lijst5 &voorbev;
    bool voorbev_is_trafo_beveiliging;
};
EnkeleVelmoVoorStation enkele_velmo_voor_station();

// For its life, the station's calculation on the calling thread reads and writes `eigen` for
// the single zuded (a list run on its worker, over the copy it took at the click).
class EnkeleVelmoOpDezeDraad {
public:
    explicit EnkeleVelmoOpDezeDraad(StationEnkeleVelmo &eigen);
    ~EnkeleVelmoOpDezeDraad();
    EnkeleVelmoOpDezeDraad(const EnkeleVelmoOpDezeDraad &) = delete;
    EnkeleVelmoOpDezeDraad &operator=(const EnkeleVelmoOpDezeDraad &) = delete;

private:
    StationEnkeleVelmo *vorige_;
};

} // namespace velmo::transformer
