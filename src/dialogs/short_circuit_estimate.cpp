#include "dialogs/short_circuit_estimate.h"

#include "engineering/electrical_formulas.h"
#include "model/lijst1.h"

#include <cmath>

namespace velmo::dialogs {

namespace {

// The short-circuit current in kA behind a transformer on its own main distributor: the kVA over
// a divisor that grows with the size, as larger transformers have a larger short-circuit voltage.
// The smallest divisor holds up to 630 kVA, the last size of the 4 % band of IEC 60076-5: with
// the 5 % divisor the common 630 kVA transformer would be estimated a fifth low, which is the
// unsafe side for the breaking capacity.
double direct_op_verdeler(double kva)
{
    if (kva <= 630)
        return kva / 28;
    if (kva <= 1500)
        return kva / 35;
    return kva / 40;
}

// kA at a distributor of each size.
constexpr double per_verdeler[] = {40, 20, 15, 10, 6};

// kA at a grid connection of each size, near to and far from its transformer.
constexpr double per_netaansluiting[][2] = {{3, 2}, {5, 3}, {6, 4}, {10, 8}, {24, 16}, {36, 20}, {60, 20}};

} // namespace

void berekenen_geschat_kortsluitvermogen(const KortsluitSchatting &a, model::lijst1 &basis)
{
    if (basis.keuze_kortsluitvermogen_voeding == 3)
        return;
    basis.keuze_kortsluitvermogen_voeding = 1;
    double ka = basis.kortsluitvermogen_voeding_max;
    if (a.aansluiting == 0 && a.trafo_kVA > 0) {
        ka = direct_op_verdeler(a.trafo_kVA);
    } else if (a.aansluiting == 1) {
        if (a.aangesloten == 0 && a.grootte_verdeler >= 0 && a.grootte_verdeler <= 4)
            ka = per_verdeler[a.grootte_verdeler];
        else if (a.aangesloten == 1 && a.netaansluiting >= 0 && a.netaansluiting <= 6)
            ka = per_netaansluiting[a.netaansluiting][a.afstand == 0 ? 0 : 1];
    }
    // An extra mains zuded damps the current; a limiting device takes a little more off, less
    // so the more the zuded already damped.
    constexpr double demping[] = {1, 1.15, 1.9, 3};
    constexpr double limitering[] = {0.9, 0.95, 0.98, 1};
    if (a.extravelmo >= 1 && a.extravelmo <= 3)
        ka /= demping[a.extravelmo];
    if (a.limiterend == 1 && a.extravelmo >= 0 && a.extravelmo <= 3)
        ka *= limitering[a.extravelmo];
    basis.RX_is_standaard = false;
    basis.RX = engineering::schat_RX_uit_vermogen_in_kA(int(std::lround(ka)));
    basis.kortsluitvermogen_voeding_max = ka;
    basis.kortsluitvermogen_voeding_min = 0.8 * ka;
    basis.kortsluitvermogen_voeding_max_onbegrensd = ka;
    basis.kortsluitvermogen_voeding_min_onbegrensd = 0.8 * ka;
}

} // namespace velmo::dialogs
