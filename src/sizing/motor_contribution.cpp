#include "sizing/motor_contribution.h"

#include "engineering/circuit_kind.h"
#include "engineering/electrical_formulas.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "sizing/extra_impedances.h"

#include <cmath>

namespace velmo::sizing {

namespace {

// The admittance per phase at `u` of motors given at `u_motoren`: by power, Y ∝ 1/U².
std::complex<double> y_bij(const Motoren &m, double u)
{
    const double n = m.u / u;
    return m.y * (n * n);
}

} // namespace

Motoren &Motoren::operator+=(const Motoren &andere)
{
    if (andere.leeg())
        return *this;
    if (leeg()) {
        *this = andere;
        return *this;
    }
    y += y_bij(andere, u);
    s_rm += andere.s_rm;
    return *this;
}

Motoren motor_bron(double s_rm, double i_lr_over_i_rm, double u)
{
    if (!(s_rm > 0) || !(i_lr_over_i_rm > 0) || !(u > 0))
        return {};
    const double z = u * u / (i_lr_over_i_rm * s_rm);
    const double x = z / std::sqrt(1 + motor_r_over_x * motor_r_over_x);
    return {u, 1.0 / std::complex<double>{motor_r_over_x * x, x}, s_rm};
}

Motoren zonder(const Motoren &motoren, const Motoren &deel)
{
    if (deel.leeg())
        return motoren;
    Motoren m = motoren;
    m.y -= y_bij(deel, m.u);
    m.s_rm -= deel.s_rm;
    // What is left of a sum that held only the part is rounding.
    if (!(m.s_rm > 1e-9 * motoren.s_rm))
        return {};
    return m;
}

double aanloopverhouding_van(const model::lijst1 &b)
{
    return b.aanloopstroom >= 0.0001 ? b.aanloopstroom : motorgroep_aanloopverhouding;
}

Motoren motoren_van_circuit(const model::lijst1 &b, const model::lijst5 &s, double stroom)
{
    const double i_rm = stroom > 0 ? stroom : b.nom_stroom;
    if (!engineering::is_motor(s) || engineering::is_vsd(s) || !b.acdc_is_ac || b.Unet <= 0 || !(i_rm > 0))
        return {};
    const double s_rm = (b.fasen_is_3 ? engineering::wortel3 : 1.0) * b.Unet * i_rm;
    return motor_bron(s_rm, aanloopverhouding_van(b), b.Unet);
}

Motoren motoren_van_kring(const model::lijst1 &b, const model::lijst5 &s, const ExtraImpedances &voor)
{
    if (voor.motoren_in_paar)
        return {};
    Motoren m = motoren_van_circuit(b, s, voor.motorstroom);
    m += voor.motoren_eind;
    return m;
}

double nominale_stroom_bij(const Motoren &m, double u, bool drie_fasen)
{
    if (m.leeg() || !(u > 0))
        return 0;
    return m.s_rm / (drie_fasen ? engineering::wortel3 * u : u);
}

bool motoren_tellen_mee(const Motoren &m, double u, bool drie_fasen, double ik_zonder)
{
    return !m.leeg() && u > 0 && nominale_stroom_bij(m, u, drie_fasen) > motoren_verwaarloosbaar * ik_zonder;
}

double motoren_factor(std::complex<double> z, const Motoren &m, double u, bool drie_fasen, double ik_zonder)
{
    if (!motoren_tellen_mee(m, u, drie_fasen, ik_zonder))
        return 1;
    // The engine's single-phase loop is U/(2·Z): its half holds half the motors' impedance.
    const std::complex<double> y = y_bij(m, u) * (drie_fasen ? 1.0 : 2.0);
    return std::abs(1.0 + z * y);
}

double motoren_aandeel(std::complex<double> z, const Motoren &m, double u, bool drie_fasen, double ik_zonder)
{
    return ik_zonder * (motoren_factor(z, m, u, drie_fasen, ik_zonder) - 1);
}

double motoren_deelstroom(const Motoren &m, double u, double c, double ik_zonder)
{
    if (!motoren_tellen_mee(m, u, true, ik_zonder))
        return 0;
    return c * u / engineering::wortel3 * std::abs(y_bij(m, u));
}

std::complex<double> met_motoren(std::complex<double> z, const Motoren &m, double u, double ik_zonder)
{
    if (!motoren_tellen_mee(m, u, true, ik_zonder) || std::abs(z) < 1e-30)
        return z;
    return 1.0 / (1.0 / z + y_bij(m, u));
}

std::complex<double> bron_met_motoren(std::complex<double> z, const Motoren &m, double u, double c, bool &geteld)
{
    const double ik = std::abs(z) > 0 ? c * u / (engineering::wortel3 * std::abs(z)) : 0.0;
    geteld = motoren_tellen_mee(m, u, true, ik);
    return geteld ? met_motoren(z, m, u, ik) : z;
}

} // namespace velmo::sizing
