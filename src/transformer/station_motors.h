#pragma once
// The back-feed at the station's busbar. The motors the station feeds count as IEC 60909-0 3.8
// takes them (`sizing/motor_contribution`): the coupled single zuded's load where it is a motor
// on line, and the motors a network run of the coupled list found feeding back at its origin,
// each as a group at the busbar, their cables left out (on the safe side). The busbar sums its
// sources' partial currents by magnitude, the transformers', the sets' and the motors' I"kM
// alike. Back-feed the project does not know is counted as the program always has: the
// busbar's rated current times the user's multiple `terugwerking` on Ik (with
// `incl_terugwerking_en_nauwkeurigheidspanning`) and `aanloopstroom_voor_terug_werking`·I·0.6·√2/2
// on ip; the larger of the motors' I"kM and that counts, so the multiple never lowers the
// motors' share.
#include "sizing/motor_contribution.h"

namespace velmo::model {
struct DataModel;
struct lijst1;
}

namespace velmo::transformer {

// The motors the busbar feeds; empty where it feeds none the project knows.
sizing::Motoren station_motoren(const model::DataModel &m);

// The current (A) the user's multiple applies to at the busbar: its rated current.
double motor_terugwerking(const model::DataModel &m);

// What the back-feed adds to a largest current at the busbar whose sources give `ik_zonder` (A)
// without it, on the record `b` (its voltage, its option): the motors' I"kM, the multiple's
// share of `terugwerking_stroom`, and what the current carries, the larger of the two.
struct RailTerugwerking {
    double motoren = 0;
    double veelvoud = 0;
    double in_ik = 0;
};
RailTerugwerking rail_terugwerking(const model::DataModel &m, const model::lijst1 &b, double ik_zonder,
                                   double terugwerking_stroom);

// What the back-feed adds to ip beyond κ·√2 times the busbar's Ik (which holds `t.in_ik`): the
// program's fixed term, or more where the motors' κ_M·√2·I"kM asks for it.
double motor_piek(const model::DataModel &m, double kappa, const RailTerugwerking &t);

} // namespace velmo::transformer
