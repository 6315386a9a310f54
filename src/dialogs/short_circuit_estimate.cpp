#include "dialogs/short_circuit_estimate.h"

#include "engineering/electrical_formulas.h"
#include "model/data_folders.h"
#include "model/lijst1.h"
#include "model/supply_choice.h"
#include "model/trafo_table.h"
#include "platform/file_paths.h"

#include <cmath>
#include <optional>

namespace velmo::dialogs {

namespace {

// The short-circuit current in kA behind a transformer on its own main distributor, by IEC
// 60909-0 on an infinite network: I"k3 = c·Un / (√3·K_T·Z_T), Z_T = uk·Un²/S_rT and
// K_T = 0.95·cmax / (1 + 0.6·x_T). uk is the least that IEC 60076-5 allows for the size (the
// standard transformer table's column), and x_T is taken as that uk, its largest value, so that
// K_T is at its least: no transformer of the size gives more. c = cmax = 1.10, the voltage
// factor of a network with +10 % tolerance (230/400 V in IEC 60038); with c equal to K_T's cmax
// the current does not depend on it. A Dyn transformer's zero-sequence impedance taken equal to
// its positive one makes I"k1 equal to I"k3. Un is the board's line voltage (a single-phase
// circuit hangs on a three-phase transformer). Nothing when the table cannot be read (the reader
// has said so) or no voltage is known.
std::optional<double> direct_op_verdeler(double kva, const model::lijst1 &basis)
{
    const double un = basis.fasen_is_3 || !basis.acdc_is_ac ? basis.Unet
                                                             : engineering::omrekenen_1_naar_3fase_spanning(basis.Unet);
    if (un <= 0)
        return std::nullopt;
    const auto tabel = model::lees_trafo_tabel(platform::join_path(model::dir_data_alg, model::trafo_tabel_naam(1)), 881);
    if (!tabel || tabel->isEmpty())
        return std::nullopt;
    const double uk = model::kies_trafo_uit_tabel(*tabel, kva, 0).rij.uk / 100;
    if (uk <= 0)
        return std::nullopt;
    constexpr double cmax = 1.10;
    const double z_t = uk * un * un / (kva * 1e3);
    const double k_t = engineering::trafo_impedantiecorrectie(uk, cmax);
    return cmax * un / (engineering::wortel3 * k_t * z_t) / 1e3;
}

// kA at a distributor of each size.
constexpr double per_verdeler[] = {40, 20, 15, 10, 6};

// kA at a grid connection of each size, near to and far from its transformer.
constexpr double per_netaansluiting[][2] = {{3, 2}, {5, 3}, {6, 4}, {10, 8}, {24, 16}, {36, 20}, {60, 20}};

} // namespace

void berekenen_geschat_kortsluitvermogen(const KortsluitSchatting &a, model::lijst1 &basis)
{
    if (model::fed_by_dc_unit(basis))
        return;
    model::set_supply_kind(basis, model::SupplyKind::currents_in_kA);
    double ka = basis.kortsluitvermogen_voeding_max;
    if (a.aansluiting == 0 && a.trafo_kVA > 0) {
        ka = direct_op_verdeler(a.trafo_kVA, basis).value_or(ka);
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
