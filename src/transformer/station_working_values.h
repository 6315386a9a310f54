#pragma once
// The working values of one station run: the impedances from the medium-voltage network down to
// the main board's busbar, the transformer currents and the run's stop flag. The station driver
// owns one set per run and hands it to the calculations of the medium-voltage zuded, the
// transformer zuded and the generators, which read and write their shares of it.
//
// Impedances are in ohm; the `_ls` values are referred to the low-voltage side (divided by the
// square of the transformer ratio), the others are on the medium-voltage side.
#include <QString>

#include <array>
#include <complex>
#include <vector>

namespace velmo::transformer {

// An open circuit: the impedance of a side that is not there.
inline constexpr double open_zijde = 1e38;
// The transformer impedance marker of missing or impossible transformer data.
inline constexpr double trafo_impedantie_maximaal = 9.9999e30;

struct StationWorkingValues {
    // The caller's message prefix and the request's flags, passed through unchanged.
    int module_nr = 0;
    int context_nr = 0;
    QString origin_text;
    // Check the selectivity of the station's devices against the coupled calculations.
    bool connected_selectivity = true;

    // Set by every failed check or nested calculation; the run ends with it.
    bool stop = false;

    double u_trafo_c = 0; // transformer low voltage × 1.05

    // Medium-voltage network: the impedance at the largest network power, split into R and X.
    double z_net_max = 0;
    double r_net_max = 0, x_net_max = 0;
    // The network at the smallest network power (with the voltage factor for the smallest
    // currents), for the smallest currents of the station and of coupled circuits.
    double z_net_min = 0;
    double r_net_min = 0, x_net_min = 0;
    double r_net_max_ls = 0, x_net_max_ls = 0;
    double r_net_min_ls = 0, x_net_min_ls = 0;

    // Medium-voltage zuded (written by its calculation), at its operating temperature with its
    // harmonics, for the drop; for the largest currents (`_koud`) its phase at 20 °C and for the
    // smallest (`_kleinste`) at θe, as the engine's fault loop takes it (IEC 60909-0: 50 Hz, a
    // second route in series).
    double r_msverbinding = 0, x_msverbinding = 0;
    double r_msverbinding_ls = 0, x_msverbinding_ls = 0;
    double r_msverbinding_koud = 0, x_msverbinding_koud = 0;
    double r_msverbinding_ls_koud = 0, x_msverbinding_ls_koud = 0;
    double r_msverbinding_kleinste = 0, x_msverbinding_kleinste = 0;
    double r_msverbinding_ls_kleinste = 0, x_msverbinding_ls_kleinste = 0;

    // Transformers on the low-voltage side; after the parallel step those of all units together.
    double r_trafo = 0, x_trafo = 0;
    // Transformer zuded route (written by its calculation; divided by the number of units when
    // each unit has its own zuded): for the smallest currents with its contacts and device and
    // the zuded's phase at θe as the engine's fault loop takes it, for the largest (`_koud`) the
    // zuded alone at 20 °C.
    double r_trafoverbinding = 0, x_trafoverbinding = 0;
    double r_trafoverbinding_koud = 0, x_trafoverbinding_koud = 0;
    // Busbar of the main board, by its per-metre values for the busbar current: counted in the
    // smallest currents only.
    double r_rail = 0, x_rail = 0;

    // Sums from the medium-voltage network to the busbar: `_max` the larger impedance (the
    // smallest currents), `_min` the smaller one (the network left out; the largest currents).
    double r_som_max = 0, x_som_max = 0, r_som_min = 0, x_som_min = 0;
    // |Z| of the transformer side: transformer zuded, transformers and busbar.
    double z_trafozijde = 0;
    // Zero-sequence impedance of the transformer side at the busbar (the smallest currents).
    double r_som_nul = open_zijde, x_som_nul = open_zijde;

    // Generator side: all generators in parallel plus the sub-distributor zuded.
    double z_gen_par = 0;
    double r_gen_max = open_zijde, x_gen_max = open_zijde, r_gen_min = open_zijde, x_gen_min = open_zijde;
    // Its zero-sequence impedance at the busbar; open when the generators feed the medium
    // voltage, behind the transformers' delta.
    double r_gen_nul = open_zijde, x_gen_nul = open_zijde;
    // The generator side behind the smallest currents, with each generator's sustained current,
    // and its zero-sequence impedance.
    double r_genzijde_kleinste = open_zijde, x_genzijde_kleinste = open_zijde;
    double r_genzijde_kleinste_nul = open_zijde, x_genzijde_kleinste_nul = open_zijde;
    // The generators alone behind the smallest currents: the running set (slots), what it
    // sustains together (λ·IrG, A) and the busbar's smallest current on it (A); empty and 0 where
    // the station has no such operation. The transformers' smallest current at the busbar beside
    // it (A, 0 without transformers).
    std::vector<int> generatoren_alleen;
    double aanhoudend_alleen = 0, ik_min_alleen = 0;
    double ik_min_trafos = 0;
    // What the motors and the other back-feed add to the busbar's largest current (A): the
    // motors' share and what Ik carries, the larger of it and the user's multiple's.
    double terugwerking_motoren = 0, terugwerking_in_ik = 0;

    // Transformer secondary current per transformer zuded route and primary current (A).
    double imax_trafo_sec = 0, imax_trafo_prim = 0;

    // Per generator 1..6 (index 0 unused): source R and X, at the end of the generator's
    // calculation those of its whole chain (generator, step-up transformer, zuded); the values
    // of its zuded; its rated current from kVA, its design current and its largest
    // short-circuit current (A).
    std::array<double, 7> r_gen{};
    std::array<double, 7> x_gen{};
    std::array<double, 7> r_genverbinding{}, x_genverbinding{}, xc_genverbinding{}, diloss_genverbinding{};
    // The zuded's phase at 20 °C, which its chain and its own largest current take (`_koud`), and
    // at θe, which its chain and its own current of the smallest currents take (`_kleinste`), as
    // the engine's fault loop takes it (IEC 60909-0: 50 Hz, a second route in series).
    std::array<double, 7> r_genverbinding_koud{}, x_genverbinding_koud{};
    std::array<double, 7> r_genverbinding_kleinste{}, x_genverbinding_kleinste{};
    std::array<double, 7> i_gen_kva{}, i_gen{}, ik_gen_max{};
    // What the other sources drive into a fault on its own side of its device (A), its device's
    // breaking duty, and their impedance at the busbar; 0 where none does.
    std::array<double, 7> ik_eigen_zijde{};
    std::array<std::complex<double>, 7> z_eigen_zijde{};
    // Behind the generator's smallest currents its source is the larger of the subtransient
    // impedance and that of its sustained current λ·IrG: as one conductor in front of its own
    // zuded, and as Z1 in the chain that enters the busbar (at the end of its calculation the
    // whole chain, as above).
    std::array<double, 7> r_gen_kleinste{}, x_gen_kleinste{};
    std::array<double, 7> r_genketen_kleinste{}, x_genketen_kleinste{};

    // Per generator: the magnetic setting its breaker needs was proposed this run (asked once).
    std::array<bool, 7> magneet_voorgesteld{};

    // The generator sub-distributor zuded, once sized (Ω); 0 without one. At its operating
    // temperature, for the largest currents (`_koud`) its phase at 20 °C, for the smallest
    // (`_kleinste`) at θe, as the engine's fault loop takes it.
    double r_gensub = 0, x_gensub = 0;
    double r_gensub_koud = 0, x_gensub_koud = 0;
    double r_gensub_kleinste = 0, x_gensub_kleinste = 0;
};

} // namespace velmo::transformer
