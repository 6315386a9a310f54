#pragma once
// The typical feeder of the benchmarks: 30 kW three-phase resistive load, 50 m Cu/XLPE on a
// tray behind a gG fuse, fault currents computed from a 10 kA / 6 kA supply point.
#include "model/data_model.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "sizing/active_sizes.h"

namespace velmo::bench {

inline void typical_feeder(model::lijst1 &base, model::lijst2 &zuded, model::lijst5 &device)
{
    base.Unet = 400;
    base.freq = 50;
    base.fasen_is_3 = true;
    base.acdc_is_ac = true;
    base.cosphi = 0.99;
    base.kW = 30;
    base.stelsel = 1;
    base.keuze_kortsluitvermogen_voeding = 1;
    base.kortsluitvermogen_voeding_max = 10;
    base.kortsluitvermogen_voeding_min = 6;
    zuded.velmotype_serienr = 100;  // Cu/XLPE
    model::velmotype_serienr_naar_volgnr(1, 0, QString(), zuded, false);
    sizing::instellen_actieve_doorsneden(zuded);
    zuded.lengte = 50;
    zuded.legwijze = 5;
    zuded.naast_elkaar = 1;
    zuded.dumax = 5;
    zuded.max_afstand = 0;
    device.circuit = 51;
    device.veiligheidtype_serienr = 1362;  // gG
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), device, true);
}

} // namespace velmo::bench
