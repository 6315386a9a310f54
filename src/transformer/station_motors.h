#pragma once
// The motors that feed a fault at the station's busbar. IEC 60909-0 takes the low-voltage motors
// as one group with I_LR/I_rM = 5 and R_M/X_M = 0.42 (κ_M = 1.3): I"kM = c·5·ΣI_rM and
// ip_M = κ_M·√2·I"kM. Motors the project does not know are counted as the program always has:
// the busbar's rated current on Ik and `aanloopstroom_voor_terug_werking`·I·0.6·√2/2 on ip; that
// stays the least.
namespace velmo::model {
struct DataModel;
}

namespace velmo::transformer {

inline constexpr double motorgroep_aanloopverhouding = 5; // I_LR / I_rM
inline constexpr double motorgroep_kappa = 1.3;

// The summed rated current (A, referred to the busbar's voltage by power) of the motors the
// project holds on the busbar: the coupled single zuded when it feeds a motor on line (a motor
// behind a frequency converter feeds no fault). 0 when none is known.
double bekende_motorstroom(const model::DataModel &m);

// The back-feed current (A) the busbar's largest Ik carries (the engine scales it by the
// `terugwerking` setting, and adds it only with `incl_terugwerking_en_nauwkeurigheidspanning`):
// the motor group's I"kM, at least the busbar's rated current.
double motor_terugwerking(const model::DataModel &m);

// What the motors add to ip beyond κ·√2 times the busbar's Ik (which holds their back-feed):
// the program's fixed term, or more where the motor group's ip_M asks for it.
double motor_piek(const model::DataModel &m, double kappa);

} // namespace velmo::transformer
