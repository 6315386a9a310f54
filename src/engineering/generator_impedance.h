#pragma once
// The source impedance of a generator: its subtransient reactance X''d, entered or worked out
// from the generator's starting current, and the resistance that goes with it.
#include "engineering/message_origin.h"

#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst5;
}

namespace velmo::engineering {

// IEC 60909-0's λ where the generator's data hold no more than X''d: the sustained
// short-circuit current Ik = λ·IrG that a set with excitation support (a permanent-magnet pilot
// exciter or an auxiliary winding) is commonly built to hold for 10 s.
inline constexpr double generator_lambda_standaard = 3.0;
// A set without excitation support sustains no more than its no-load excitation drives through
// its saturated synchronous reactance: IEC 60909-0's λmin at constant no-load excitation, E0 of
// 1 p.u. over x_d sat. Where the set's x_d sat is not given (whether or not anybody stated the
// support), it is taken at the top of what makers publish (200 to 350 %), the smaller sustained
// current, stated as such, until the user gives the maker's figure.
inline constexpr double generator_xd_sat_niet_opgegeven = 3.5;

// Where the λ a calculation takes comes from.
enum class LambdaBron {
    opgegeven,          // the figure the user typed (the maker's λ)
    standaard_steun,    // with excitation support, no maker's figure: 3
    lambda_min,         // without excitation support: λmin = 1 / x_d sat
    lambda_min_niet_opgegeven, // support never stated (older files): taken as without
};
LambdaBron generator_lambda_bron(const model::lijst1 &base);
// The x_d sat λmin is taken at: the set's own; else the top of the makers' range.
double generator_xd_sat_van(const model::lijst1 &base);
// The λ a calculation takes: the figure typed; else 3 for a set with excitation support; else
// λmin = 1 / x_d sat (support not stated counts as without, at the top of the x_d sat range:
// the smaller current).
double generator_lambda_van(const model::lijst1 &base);
// Whether no figure was typed (the λ taken is the default of its kind).
bool generator_lambda_is_standaard(const model::lijst1 &base);
// Where the λ taken comes from, in language `taal`, for every text that shows or prints it.
QString generator_lambda_herkomst(const model::lijst1 &base, int taal);

// R and X (Ω) from the reactance: R/X falls with the generator's size (kW / 0.85, taken within
// 40 to 4000 kVA).
void bepaal_R_uit_X_generator(const model::lijst1 &base, double x, double &r_out, double &x_out);

// Sets `generator_R` and `generator_X` of the base data from `generatorXd`. With the program
// working X''d out, the generator's short-circuit current is taken as its starting current:
// X''d = Unet / Ia (/ √3 for three phases), written to `generatorXd`. A starting current of
// 1 A or less leaves everything as it was, with an error message behind the caller's origin.
void bepaal_generator_impedantie(const engineering::Origin &origin, model::lijst1 &base,
                                 const model::lijst5 &device);

// x''d in % of the generator's rated impedance U² / S from X''d in Ω (U line voltage in V, S in
// kVA). A voltage of 0 V or less is reported and replaced by the default low voltage.
double bereken_xd_perc_uit_Xd_ohm(int unet, double kva, double xd_ohm);
// X''d in Ω from x''d in %; the inverse of the above (no voltage guard: 0 V gives 0 Ω).
double bereken_Xd_ohm_uit_xd_perc(int unet, double kva, double xd_percent);

} // namespace velmo::engineering
