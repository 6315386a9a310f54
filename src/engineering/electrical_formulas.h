#pragma once
// The small formulas every calculation place shares: the supply's R/X ratio, the peak factor
// of the short-circuit current, the network transformer's impedance correction, power, current
// and voltage of single-phase AC, three-phase AC and DC, the entered power factor, and phase
// against line voltage.
#include "model/circuit_codes.h"
#include "engineering/message_origin.h"

#include <QString>

namespace velmo::model {
struct lijst1;
}

namespace velmo::engineering {

inline constexpr double wortel3 = 1.73205080756888;

using model::check_RX_is_standaard_op_RXis0;
double schat_RX_uit_vermogen_in_kA(int ka);
// R/X of a network feeder of which only the short-circuit power is known (IEC 60909-0:
// R_Q = 0.1·X_Q).
inline constexpr double rx_netvoeding_onbekend = 0.1;

// Peak factor κ from R/X, IEC 60909-0 (55): 1.02 + 0.98·e^(−3R/X); below 1.00001 the user is
// told and 1.4 is used.
double bereken_stootfaktor_uit_R_gedeeldoor_X(int module, int context, double r_over_x);
// The same from R and X of an AC circuit; 1 for DC; X below 1e-8 is reported and gives 1.4.
double stootfaktor_uit_R_en_X(const engineering::Origin &origin, double r, double x, bool acdc_is_ac);

// IEC 60909-0 (6): K_T = 0.95·cmax / (1 + 0.6·x_T) with x_T the transformer's reactance per
// unit (X_T·S_rT / U_rT²).
double trafo_impedantiecorrectie(double x_per_unit, double cmax);
// IEC 60909-0 (18): K_G = c_max / (1 + x"d·sin φ_rG) for a generator without unit transformer
// that runs at the network's nominal voltage (U_n = U_rG), with x"d its subtransient reactance
// per unit (X"d·S_rG / U_rG²) and cos φ_rG its rated power factor.
double generator_impedantiecorrectie(double xd_per_unit, double cmax, double cos_phi_rated);

// Current in A from a power in W. The voltage guard may correct `unet` (it is the caller's
// voltage); the power factor guard works on a local copy.
double bereken_stroom_uit_kW_en_U(double watt, int &unet, double cosphi, bool fasen_is_3, bool acdc_is_ac,
                                  bool skip_cos_check, int message_number);
double bereken_stroom_uit_kVA_en_U(double va, int unet, bool fasen_is_3, bool acdc_is_ac, bool unused,
                                   int message_number);

// Power in kW and apparent power in VA from current and voltage; the guards correct the
// voltage and the power factor given.
double kW_uit_I_en_U(double stroom, int &unet, double &cosphi, bool fasen_is_3, bool acdc_is_ac, int message_number);
double kVA_uit_I_en_U(double stroom, int &unet, bool fasen_is_3, int message_number);

// The power factor typed by the user: 0.1..1 taken (1 stays 1: no formula divides by sin φ),
// anything else 0.85; DC always 0.99. Returns the value as text with 3 decimals.
QString omzetten_ingevoerde_cos(const QString &entered, double &cosphi, bool acdc_is_ac);

// The same formulas over the base data of a circuit. The guards correct `Unet` and `cosphi`
// in the record where the record is passed for writing.
void bepaal_RX_uit_Z(int module, int context, double z, double &r, double &x, model::lijst1 &basis, int message_number);
// R and X of an impedance |Z| with the ratio R/X, so that |R + jX| = |Z|.
void splits_Z_met_RX(double z, double rx, double &r, double &x);
double bereken_stootfaktor_uit_R_en_X(int module, int context, const QString &origin_text, double r, double x,
                                      const model::lijst1 &basis);
// K_T of one station transformer (`rail.trafo_X` at `basis_geg_trafo.Unet` and `rail.kVA_trafo`,
// cmax `rail.Cmax_spanning`); 1 without usable transformer data.
double bereken_trafo_impedantiecorrectie();
double bereken_kW_uit_I_en_U(model::lijst1 &basis, int message_number);
double bereken_kVA_uit_I_en_U(model::lijst1 &basis, int message_number);
double bereken_stroom_uit_kW_basis_geg(int module, int context, const QString &origin_text, const model::lijst1 &basis,
                                       int message_number);
QString omzetten_ingevoerde_cos(const QString &entered, double &cosphi, const model::lijst1 &basis);

int omrekenen_1_naar_3fase_spanning(int u);
int omrekenen_3_naar_1fase_spanning(int u);

} // namespace velmo::engineering
