// The prior choice of the single-zuded window: choosing another zuded or device type first
// keeps the current record, and "set prior" swaps the current and the kept one, so that
// pressing it twice restores the choice.
#pragma once

#include "model/lijst2.h"
#include "model/lijst5.h"

namespace velmo::model {

struct DataModel;

enum class PriorDevice { afgaand, voorbev };

// The zuded: both routes together.
void onthoud_vorige_zlk(DataModel& model);
void wissel_met_vorige_zlk(DataModel& model);

void onthoud_vorige_schakeling(DataModel& model, PriorDevice device);
void wissel_met_vorige_schakeling(DataModel& model, PriorDevice device);

// A choice in a dialog that may be cancelled: the current zuded becomes the prior one now, and
// herstel() gives the prior one back its earlier content when the choice was not kept.
class VorigeZlkKeuze {
public:
    explicit VorigeZlkKeuze(DataModel& model);
    void herstel() const;

private:
    DataModel& model_;
    lijst2 vorig_, vorig_r2_;
};

// The same for a device.
class VorigeSchakelingKeuze {
public:
    VorigeSchakelingKeuze(DataModel& model, PriorDevice device);
    void herstel() const;

private:
    DataModel& model_;
    PriorDevice device_;
    lijst5 vorig_;
};

}  // namespace velmo::model
