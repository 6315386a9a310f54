#include "transformer/station_impedances.h"

#include "transformer/arc_flash_station_sources.h"

#include "services/catalogue.h"

#include "engineering/electrical_formulas.h"
#include "engineering/generator_impedance.h"
#include "engineering/harmonics.h"
#include "engineering/input_guards.h"
#include "engineering/pe_busbar.h"
#include "engineering/supply_topology.h"
#include "engineering/circuit_texts.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/notice_flags.h"
#include "model/operating_states.h"
#include "model/project_globals.h"
#include "model/transformers_in_service.h"
#include "services/guarded_math.h"
#include "sizing/current_limiting.h"
#include "sizing/network_impedance.h"
#include "sizing/short_circuit_extremes.h"
#include "sizing/station_sources.h"
#include "transformer/station_motors.h"
#include "transformer/station_results.h"
#include "transformer/transformer_impedance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmo::transformer {

namespace {

int aantal_trafos(const model::lijst31 &rail) { return std::max(1, rail.aantal_trafos); }

double overzetverhouding_kwadraat(const model::DataModel &m)
{
    if (m.basis_geg_trafo.Unet == 0)
        return 1;
    const double n = double(m.basis_geg_MS.Unet) / m.basis_geg_trafo.Unet;
    return n > 0 ? n * n : 1;
}

void netwerk(StationWorkingValues &w, model::DataModel &m)
{
    model::lijst31 &rail = m.rail;
    int mva = rail.netvermogen_mva_max;
    w.z_net_max = sizing::bereken_z_uit_MVA(mva, true);
    rail.netvermogen_mva_max = mva;
    mva = rail.netvermogen_mva_min;
    w.z_net_min = sizing::bereken_z_uit_MVA(mva, false);
    rail.netvermogen_mva_min = mva;
    engineering::bepaal_RX_uit_Z(3, 31, w.z_net_max, w.r_net_max, w.x_net_max, m.basis_geg_MS, 300);
    engineering::bepaal_RX_uit_Z(3, 31, w.z_net_min, w.r_net_min, w.x_net_min, m.basis_geg_MS, 301);
    const double n2 = overzetverhouding_kwadraat(m);
    w.r_net_max_ls = w.r_net_max / n2;
    w.x_net_max_ls = w.x_net_max / n2;
    w.r_net_min_ls = w.r_net_min / n2;
    w.x_net_min_ls = w.x_net_min / n2;
}

void neutral_grounding_resistor(model::DataModel &m)
{
    model::lijst31 &rail = m.rail;
    const bool ms_actief = model::project_globals().trafoform_MS_is_actief == 1;
    if (!ms_actief) {
        rail.NGR = 0;
        return;
    }
    if (rail.NGR != 1)
        return;
    const int u = m.basis_geg_trafo.Unet;
    const auto [f, a] = u < 1000 ? std::pair{0.5, 0.5}
                        : u < 4000 ? std::pair{0.75, 1.0}
                        : u < 10000 ? std::pair{1.0, 1.5}
                                    : std::pair{1.5, 2.0};
    StationResults &res = station_resultaat();
    // Shown as the whole number nearest to the value plus 0.5; the MV zuded's Xc beside it
    // comes once that zuded is sized.
    res.ngr_laadstroom = std::round(rail.kVA_trafo * f / 1000 + a + 0.5);
}

void transformatoren(StationWorkingValues &w, model::DataModel &m)
{
    model::lijst31 &rail = m.rail;
    model::lijst1 &b = m.basis_geg_trafo;
    const bool per_trafo = rail.trafovelmo_berekenen_per_een_trafo;
    const double k = per_trafo ? 1 : aantal_trafos(rail);
    w.imax_trafo_sec = engineering::bereken_stroom_uit_kVA_en_U(rail.kVA_trafo * 1000, b.Unet, true, true, true, 3343) * k;
    w.imax_trafo_prim = m.basis_geg_MS.Unet > 0 ? w.imax_trafo_sec * b.Unet / m.basis_geg_MS.Unet : 0;
    b.nom_stroom = w.imax_trafo_sec;
    if (rail.opgegevenVermogenipvTrafovermogen) {
        const double k2 = per_trafo ? aantal_trafos(rail) : 1;
        b.nom_stroom = bereken_trafo_derating_en_max_load(b, rail) * bereken_verliezen_voor_berekening_trafo(rail, true) *
                       engineering::bereken_stroom_uit_kW_basis_geg(3, 32, QString(), b, 33431) / k2;
    }
    rail.nom_stroom_rail = w.imax_trafo_sec * (per_trafo ? aantal_trafos(rail) : 1);
    w.r_trafo = rail.trafo_R;
    w.x_trafo = rail.trafo_X;

    StationResults &res = station_resultaat();
    res.kva_trafo = rail.kVA_trafo;
    res.imax_trafo_sec = w.imax_trafo_sec;
    res.imax_trafo_prim_per_trafo = std::nearbyint(rail.aantal_trafos >= 2 ? w.imax_trafo_prim / rail.aantal_trafos
                                                                           : w.imax_trafo_prim);
}

void geen_transformator(StationWorkingValues &w, model::DataModel &m)
{
    w.r_trafo = w.x_trafo = trafo_impedantie_maximaal;
    w.r_trafoverbinding = w.x_trafoverbinding = trafo_impedantie_maximaal;
    w.imax_trafo_sec = 0;
    m.basis_geg_trafo.nom_stroom = 0;
    // No transformer zuded lies between the sources and the busbar: its drop and that of its
    // extra cables are none, not those of a run that had one.
    m.zlk_trafo.du_over_velmo = 0;
    m.rail.dU_trafovelmo_plus_extra_velmos_plus_ups = 0;
}

// The current-limiting main protection of the transformers on the busbar's Ik.
void begrens_door_hoofdbeveiliging(StationWorkingValues &w, model::DataModel &m)
{
    model::lijst31 &rail = m.rail;
    // Each unit's device on its own part where every unit has its own zuded and device.
    const int delen = sizing::trafo_delen();
    double i = rail.Ik / delen;
    const model::NoticeFlag flag = model::NoticeFlag::getoond_limiterend_van_trafobeveiliging_heeft_Ik_omlaaggebracht;
    int shown = model::getoond(flag);
    sizing::check_veiligheid_is_limiting(
        {w.module_nr, w.context_nr, w.origin_text}, i, m.basis_geg_trafo, m.schakeling_trafo, true,
        services::catalogue_text(u"sizing.limiting.transformer_protection_reduced", 0),
        services::catalogue_text(u"sizing.limiting.transformer_protection_reduced", 1),
        services::catalogue_text(u"sizing.limiting.transformer_protection_reduced", 2),
        shown);
    model::zet_getoond(flag, shown);
    rail.Ik = i * delen;
}

void pe_rail(StationWorkingValues &, model::DataModel &m, bool trafo)
{
    const model::lijst31 &rail = m.rail;
    const std::vector<int> generatoren = engineering::aanwezige_generatoren();
    const bool generator = !generatoren.empty();
    if (!trafo && !generator)
        return;
    double s = 0;
    if (trafo) {
        s = std::sqrt(rail.Ik * rail.Ik * m.basis_geg_trafo.kortsluitstroom_afschakeltijd) / 159;
        engineering::Check_min_doorsnede_PErail_versus_voedingsvelmo(rail.nom_stroom_rail, m.zlk_trafo, s);
    } else {
        const model::lijst1 &g1 = m.basis_geg_generator[generatoren.front()];
        s = g1.doeGeenKortsluitberekening ? 4 : std::sqrt(rail.Ik * rail.Ik * g1.kortsluitstroom_afschakeltijd) / 159;
    }
    if (generator) {
        // Each generator's zuded with the current of all generators.
        double i_g = 0;
        for (int i = 1; i <= model::max_generator; ++i)
            i_g += m.basis_geg_generator[i].nom_stroom;
        for (const int i : generatoren)
            engineering::Check_min_doorsnede_PErail_versus_voedingsvelmo(i_g, m.zlk_generator[i], s);
    }
    station_resultaat().pe_doorsnede = s;
}

bool generatoren_aanwezig(const model::lijst31 &rail) { return rail.aantal_generators >= 1; }

// What a set of generators sustains together in a fault outlasting the subtransient decay, λ·IrG
// each (A).
double aanhoudend(const std::vector<int> &set, const model::DataModel &m)
{
    double som = 0;
    for (const int g : set) {
        const model::lijst1 &b = m.basis_geg_generator[g];
        const double u = b.fasen_is_3 ? std::sqrt(3.0) * b.Unet : double(b.Unet);
        if (u > 0)
            som += engineering::generator_lambda_van(b) * m.rail.kVA_generator[g] * 1000.0 / u;
    }
    return som;
}

// The transformer side behind the smallest currents, with `in_bedrijf` of the station's units in
// service: the transformers in parallel (already divided by all units), and each unit's own zuded
// where it has one, scaled up to the units that run; a zuded common to the units stays as it is.
struct KleinsteTrafozijde {
    std::complex<double> transformatoren, ls;
};
KleinsteTrafozijde trafozijde_kleinste(const StationWorkingValues &w, const model::DataModel &m, int in_bedrijf)
{
    using Z = std::complex<double>;
    const double schaal = double(aantal_trafos(m.rail)) / std::max(1, in_bedrijf);
    const Z verbinding = m.rail.trafovelmo_berekenen_per_een_trafo
                             ? Z{w.r_trafoverbinding, w.x_trafoverbinding} * schaal
                             : Z{w.r_trafoverbinding, w.x_trafoverbinding};
    return {Z{w.r_trafo, w.x_trafo} * schaal,
            Z{m.zlk_trafo.kontaktweerstand + verbinding.real() + w.r_rail, verbinding.imag() + w.x_rail}};
}

// A generator chain's zero-sequence impedance: the generator and a step-up transformer at their
// Z1 (a generator's X0 lies below its X"d, so this is the smaller current), its zuded, when it
// lies on the busbar's side of a step-up, as a phase with a return of its impedance (Z0 = 4·Z1),
// at 20 °C in the chain of the largest currents (`grootste`), at θe in that of the smallest.
std::complex<double> generator_nulimpedantie(int i, std::complex<double> z1, const StationWorkingValues &w,
                                             const model::DataModel &m, bool grootste)
{
    const model::lijst5 &s = m.schakeling_generator[i];
    const bool zuded_aan_railzijde = !s.stepup.bevlgng_is_prim_op_stepup || s.stepup.overzet <= 1.001;
    const std::complex<double> zuded = grootste
                                           ? std::complex<double>{w.r_genverbinding_koud[i], w.x_genverbinding_koud[i]}
                                           : std::complex<double>{w.r_genverbinding_kleinste[i],
                                                                  w.x_genverbinding_kleinste[i]};
    if (!zuded_aan_railzijde || std::abs(zuded) >= 1e29)
        return z1;
    return z1 + 3.0 * zuded;
}

// The generators' side of the busbar: each generator's chain (generator, step-up transformer,
// zuded) as R + jX, all in parallel, with the sub-distributor zuded in series. Combining them as
// complex impedances keeps the generators' own small R/X, which the peak factor and the
// currents that follow from R/X depend on.
void generatorzijde(StationWorkingValues &w, model::DataModel &m)
{
    model::lijst31 &rail = m.rail;
    w.r_gen_max = w.x_gen_max = w.r_gen_min = w.x_gen_min = open_zijde;
    if (!generatoren_aanwezig(rail))
        return;
    std::complex<double> y{0, 0}, y_nul{0, 0}, y_kleinste{0, 0}, y_kleinste_nul{0, 0};
    const auto berekend = [&w](int i) {
        const double z = std::abs(std::complex<double>{w.r_gen[i], w.x_gen[i]});
        return z > 1e-30 && z < 1e29;
    };
    // Every generator feeds the largest currents, a PV inverter and a grid-parallel set too.
    for (const int i : engineering::aanwezige_generatoren()) {
        const std::complex<double> z{w.r_gen[i], w.x_gen[i]};
        if (berekend(i)) {
            y += 1.0 / z;
            y_nul += 1.0 / generator_nulimpedantie(i, z, w, m, true);
        }
    }
    if (std::abs(y) < 1e-30)
        return; // no generator came through its calculation
    // The smallest currents on the generators alone take the smallest set that runs (IEC
    // 60909-0: the operation that gives the least current), each set at its sustained current.
    // Where none may feed alone there is no such operation beside the transformers; an island
    // where none may is refused before it is calculated (`bereken_transformator`).
    std::vector<int> alleen = engineering::kleinste_draaiende_generatorset();
    std::erase_if(alleen, [&](int i) { return !berekend(i); });
    const bool geen_alleen = alleen.empty();
    for (const int i : alleen) {
        const std::complex<double> z_kleinste{w.r_genketen_kleinste[i], w.x_genketen_kleinste[i]};
        y_kleinste += 1.0 / z_kleinste;
        y_kleinste_nul += 1.0 / generator_nulimpedantie(i, z_kleinste, w, m, false);
    }
    std::complex<double> z_gen = 1.0 / y, z_gen_nul = 1.0 / y_nul;
    std::complex<double> z_kleinste{open_zijde, open_zijde}, z_kleinste_nul{open_zijde, open_zijde};
    if (!alleen.empty()) {
        z_kleinste = 1.0 / y_kleinste;
        z_kleinste_nul = 1.0 / y_kleinste_nul;
    }
    if (model::project_globals().trafoform_gensub_is_actief == 1) {
        const std::complex<double> gensub{w.r_gensub_kleinste, w.x_gensub_kleinste},
            gensub_koud{w.r_gensub_koud, w.x_gensub_koud};
        z_gen += gensub_koud;
        z_gen_nul += 4.0 * gensub_koud;
        if (!alleen.empty()) {
            z_kleinste += gensub;
            z_kleinste_nul += 4.0 * gensub;
        }
    }
    // Generators on the medium-voltage busbar give the coupled circuits no second operation.
    StationResults &res = station_resultaat();
    const bool alleen_getoond = !geen_alleen && !rail.GeneratorsConnectedToMS;
    res.generatoren_alleen_set = alleen_getoond ? alleen : std::vector<int>{};
    res.generatoren_alleen_weggelaten = geen_alleen && engineering::er_is_een_trafo_u3() && !rail.GeneratorsConnectedToMS;
    w.z_gen_par = std::abs(z_gen);
    w.r_gen_max = w.r_gen_min = z_gen.real();
    w.x_gen_max = w.x_gen_min = z_gen.imag();

    const QString tekst = QStringLiteral("HS+trafo+generator");
    model::lijst1 &b = m.basis_geg_trafo;
    // The motors feed the fault once: with the transformer's share when there is one.
    const bool met_terugwerking = !engineering::er_is_een_trafo_u3();
    const double terugwerking = met_terugwerking ? motor_terugwerking(m) : 0;
    rail.Ik += sizing::Bereken_grootste_kleinste_kortsluitstroom({3, 32, tekst}, w.r_gen_min, w.x_gen_min, b,
        m.schakeling_trafo, {.grootste = true, .terugwerking_stroom = terugwerking, .deelstromen = true,
        .foutnummer = 33324});
    if (met_terugwerking) {
        const RailTerugwerking t = rail_terugwerking(m, b, grootste_stroom_bij_bevlgng(32, z_gen, b, m.schakeling_trafo, 0),
                                                     terugwerking);
        rail.Ik += t.in_ik - t.veelvoud;
        w.terugwerking_motoren = t.motoren;
        w.terugwerking_in_ik = t.in_ik;
    }
    if (!alleen.empty()) {
        const std::complex<double> half = halve_lus_kleinste(z_kleinste, z_kleinste_nul);
        const double ik_min = sizing::Bereken_grootste_kleinste_kortsluitstroom({3, 32, tekst}, half.real(),
            half.imag(), b, m.schakeling_trafo, {.grootste = false, .terugwerking_stroom = terugwerking,
            .deelstromen = true, .foutnummer = 33324});
        if (alleen_getoond)
            res.Ik_min_generatoren_alleen = ik_min;
        w.generatoren_alleen = alleen;
        w.ik_min_alleen = ik_min;
        w.aanhoudend_alleen = aanhoudend(alleen, m);
        // Beside transformers the busbar's smallest current is the smaller one of the two
        // operations: the generators alone run where the transformers' supply fails.
        if (rail.Ik_min < 0.0001)
            rail.Ik_min += ik_min;
        else if (!rail.GeneratorsConnectedToMS) {
            res.ik_min_op_generatoren = alleen_getoond && ik_min < rail.Ik_min;
            rail.Ik_min = std::min(rail.Ik_min, ik_min);
        }
    }
    w.r_gen_nul = z_gen_nul.real();
    w.x_gen_nul = z_gen_nul.imag();
    w.r_genzijde_kleinste = z_kleinste.real();
    w.x_genzijde_kleinste = z_kleinste.imag();
    w.r_genzijde_kleinste_nul = z_kleinste_nul.real();
    w.x_genzijde_kleinste_nul = z_kleinste_nul.imag();
    if (rail.GeneratorsConnectedToMS && b.Unet > 0) {
        const double n = double(m.basis_geg_MS.Unet) / b.Unet;
        w.r_gen_max *= n * n;
        w.x_gen_max *= n * n;
        w.r_gen_min *= n * n;
        w.x_gen_min *= n * n;
        w.r_genzijde_kleinste *= n * n;
        w.x_genzijde_kleinste *= n * n;
        w.r_gen_nul = w.x_gen_nul = open_zijde;
        w.r_genzijde_kleinste_nul = w.x_genzijde_kleinste_nul = open_zijde;
    }
}

// The station's source pairs for its coupled circuits: the strongest state's impedance for their
// largest currents, the weakest's for their smallest and its phase-to-earth share.
struct StationParen {
    std::complex<double> grootste, kleinste, lus;
};

// The slots of the generators that came through their calculation.
std::vector<int> berekende_generatoren(const StationWorkingValues &w)
{
    std::vector<int> slots;
    for (const int i : engineering::aanwezige_generatoren()) {
        const double z = std::abs(std::complex<double>{w.r_gen[i], w.x_gen[i]});
        if (z > 1e-30 && z < 1e29)
            slots.push_back(i);
    }
    return slots;
}

// Each generator's own side: what the other sources drive into a fault between it and its device
// (the transformers with every unit, the other generators), the breaking duty of that device.
void eigen_zijden(model::OperatingStates &uit, const StationWorkingValues &w, const std::vector<int> &generatoren)
{
    const model::DataModel &m = model::data_model();
    for (const int i : generatoren) {
        if (!(w.ik_eigen_zijde[i] > 0))
            continue;
        model::OperatingState s;
        s.kind = model::StateKind::own_side;
        s.source = i;
        s.transformers = s.transformers_total = engineering::er_is_een_trafo_u3() ? aantal_trafos(m.rail) : 0;
        s.generators = generatoren;
        std::erase(s.generators, i);
        s.motors = true;
        s.z_largest = w.z_eigen_zijde[i];
        s.ik_largest = w.ik_eigen_zijde[i];
        uit.states.push_back(s);
    }
}

// The operating states the station hands its coupled circuits, with the pairs it also keeps in
// the project's values: every unit in service with every source in parallel (the strongest; with
// several units, also its smallest currents with all units), one unit out where the station may
// run on fewer (the transformers' weakest), and the generators alone beside the transformers
// where a set may feed alone. A station without transformers has the generators alone only: all
// sets for its largest currents, the running set for its smallest.
model::OperatingStates station_toestanden(const StationWorkingValues &w, const model::DataModel &m,
                                          const StationParen &p)
{
    using Z = std::complex<double>;
    model::OperatingStates uit;
    const model::lijst31 &rail = m.rail;
    const std::vector<int> generatoren = berekende_generatoren(w);
    const Z gen_grootste{w.r_gen_min, w.x_gen_min};
    const Z gen_kleinste{w.r_genzijde_kleinste, w.x_genzijde_kleinste};
    if (!engineering::er_is_een_trafo_u3()) {
        if (generatoren.empty())
            return uit;
        uit.states.push_back({.kind = model::StateKind::generators_alone, .generators = generatoren,
                              .running = w.generatoren_alleen, .motors = true,
                              .generators_on_medium_voltage = rail.GeneratorsConnectedToMS, .z_largest = p.grootste,
                              .z_smallest = p.kleinste, .z_loop = p.lus, .ik_largest = rail.Ik,
                              .ik_smallest = rail.Ik_min, .sustained = w.aanhoudend_alleen});
        eigen_zijden(uit, w, generatoren);
        return uit;
    }
    const int n = aantal_trafos(rail);
    const int in_bedrijf = trafos_in_bedrijf_voor_kleinste(rail);
    model::OperatingState alle;
    alle.transformers = alle.transformers_total = n;
    alle.generators = generatoren;
    alle.motors = true;
    alle.generators_on_medium_voltage = rail.GeneratorsConnectedToMS;
    alle.z_largest = p.grootste;
    alle.ik_largest = rail.Ik;
    if (in_bedrijf == n) {
        alle.z_smallest = p.kleinste;
        alle.z_loop = p.lus;
        alle.ik_smallest = w.ik_min_trafos;
    } else {
        const KleinsteTrafozijde k = trafozijde_kleinste(w, m, n);
        const Z ms{w.r_msverbinding_ls_kleinste + m.zlk_MS.kontaktweerstand, w.x_msverbinding_ls_kleinste};
        const Z z1 = Z{w.r_net_min_ls, w.x_net_min_ls} + ms + k.transformatoren + k.ls;
        alle.z_smallest = z1;
        alle.z_loop = (2.0 * z1 + (k.transformatoren + 4.0 * k.ls)) / 3.0;
    }
    uit.states.push_back(alle);
    if (in_bedrijf < n) {
        model::OperatingState uit_bedrijf = alle;
        uit_bedrijf.kind = model::StateKind::one_unit_out;
        uit_bedrijf.transformers = in_bedrijf;
        uit_bedrijf.z_largest = parallel_zijden(trafozijde_grootste(w, rail, in_bedrijf), gen_grootste);
        uit_bedrijf.z_smallest = p.kleinste;
        uit_bedrijf.z_loop = p.lus;
        uit_bedrijf.ik_largest = 0;
        uit_bedrijf.ik_smallest = w.ik_min_trafos;
        uit.states.push_back(uit_bedrijf);
    }
    if (!rail.GeneratorsConnectedToMS && std::abs(gen_kleinste) < open_zijde) {
        const Z nul{w.r_genzijde_kleinste_nul, w.x_genzijde_kleinste_nul};
        uit.states.push_back({.kind = model::StateKind::generators_alone, .generators = generatoren,
                              .running = w.generatoren_alleen, .motors = true, .z_largest = gen_grootste,
                              .z_smallest = gen_kleinste,
                              .z_loop = (2.0 * gen_kleinste + nul) / 3.0, .ik_smallest = w.ik_min_alleen,
                              .sustained = w.aanhoudend_alleen});
    }
    eigen_zijden(uit, w, generatoren);
    return uit;
}

void spanningsverlies_en_compensatie(StationWorkingValues &w, model::DataModel &m, std::complex<double> bron)
{
    model::lijst1 &b = m.basis_geg_trafo;
    model::lijst1 &ms = m.basis_geg_MS;
    StationResults &res = station_resultaat();
    const QString nl = QStringLiteral("verkeerde spanning tijdens berekenen spanningsverlies ");
    const QString en = QStringLiteral("wrong voltage during calculation voltage drop ");
    const QString de = QStringLiteral("falsche Spannung während berechnen Spannungsminderung ");
    const auto guard = [&](int nr, int &u) {
        const QString niveau = engineering::spanning_naar_text(u, false, false);
        engineering::check_spanning_delen_door_nul(nr, 0, u, nl + niveau, en + niveau, de + niveau);
    };
    guard(99212, ms.Unet);
    guard(99213, b.Unet);
    const double f = b.fasen_is_3 ? std::sqrt(3.0) : 2;
    const auto sin_van = [](double c) { return std::sqrt(std::max(0.0, 1 - c * c)); };
    double du = 0;
    if (model::project_globals().trafoform_MS_is_actief == 1) {
        const double c = ms.cosphi, s = sin_van(c);
        du += f * ms.nom_stroom * (w.r_net_max * c + w.x_net_max * s) / ms.Unet * 100;
        du += f * ms.nom_stroom * (w.r_msverbinding * c + w.x_msverbinding * s) / ms.Unet * 100;
    }
    const double c = b.cosphi, s = sin_van(c);
    du += f * b.nom_stroom * (w.r_trafo * c + w.x_trafo * s) / b.Unet * 100;
    res.du_tot_en_met_trafo = du;

    const model::lijst31 &rail = m.rail;
    // A target of cos φ 1 is full compensation (tan φ₂ = 0); only the resonance order divides,
    // by the reactive power, and it is taken only when there is some.
    if (w.r_trafo <= 1e-6 || w.z_trafozijde <= 1e-5)
        return;
    const auto tan_van = [&sin_van](double c) { return c > 0 ? sin_van(c) / c : 0.0; };
    const double q = (tan_van(rail.cosphi_installatie) - tan_van(b.cosphi)) * b.kW;
    res.condensator_kvar = q;
    res.condensator_stroom = b.fasen_is_3 ? q * 1000 / b.Unet / std::sqrt(3.0) : q * 1000 / b.Unet;
    if (q > 0.001) {
        // The resonance order of the capacitors with the supply: h = √(S''k / Q), S''k = U²/|Z|
        // at the busbar.
        const double z = std::abs(bron);
        if (z > 0) {
            const double sk_kva = double(b.Unet) * b.Unet / z / 1000;
            res.resonantie_orde = int(std::nearbyint(std::sqrt(sk_kva / q)));
        }
    }
}

} // namespace

std::complex<double> trafozijde_grootste(const StationWorkingValues &w, const model::lijst31 &rail, int in_bedrijf)
{
    using Z = std::complex<double>;
    const Z ms{w.r_msverbinding_ls_koud, w.x_msverbinding_ls_koud};
    const Z transformatoren{w.r_trafo, w.x_trafo};
    const Z zuded{w.r_trafoverbinding_koud, w.x_trafoverbinding_koud};
    const double schaal = double(aantal_trafos(rail)) / std::max(1, in_bedrijf);
    if (rail.trafovelmo_berekenen_per_een_trafo)
        return ms + (transformatoren + zuded) * schaal;
    return ms + transformatoren * schaal + zuded;
}

int trafos_in_bedrijf_voor_kleinste(const model::lijst31 &rail)
{
    const int n = aantal_trafos(rail);
    return n >= 2 && rail.bedrijf_met_minder_trafos != model::nooit_minder_trafos ? n - 1 : n;
}

std::complex<double> parallel_zijden(std::complex<double> a, std::complex<double> b)
{
    if (std::abs(a) >= open_zijde)
        return b;
    if (std::abs(b) >= open_zijde)
        return a;
    const std::complex<double> som = a + b;
    if (std::abs(som) < 1e-30)
        return {0, 0};
    return a * b / som;
}

std::complex<double> halve_lus_kleinste(std::complex<double> z1, std::complex<double> z0)
{
    if (!sizing::kleinste_stroom_is_fase_aarde())
        return z1;
    return (2.0 * z1 + z0) / 6.0;
}

double grootste_stroom_bij_bevlgng(int context, std::complex<double> bron, const model::lijst1 &b,
                                   const model::lijst5 &s, double terugwerking_stroom, const sizing::Motoren &motoren)
{
    if (!(std::abs(bron) > 1e-5) || std::abs(bron) >= open_zijde)
        return 0;
    // The engine writes its partial currents into the record it is given: a copy keeps the zuded's.
    model::lijst1 kopie = b;
    const double ik = sizing::Bereken_grootste_kleinste_kortsluitstroom({3, context, QString()}, bron.real(), bron.imag(),
        kopie, s, {.grootste = true, .terugwerking_stroom = terugwerking_stroom, .deelstromen = true, .foutnummer = 33326});
    if (motoren.leeg())
        return ik;
    // The motors' I"kM beside the sources' partial currents, by magnitude as at the busbar.
    kopie = b;
    const double zonder = sizing::Bereken_grootste_kleinste_kortsluitstroom({3, context, QString()}, bron.real(),
        bron.imag(), kopie, s, {.grootste = true, .deelstromen = true, .foutnummer = 33326});
    const double i_m = sizing::motoren_deelstroom(motoren, b.Unet, sizing::spanningsfactor(true, b), zonder);
    const double veelvoud = b.incl_terugwerking_en_nauwkeurigheidspanning
        ? terugwerking_stroom * model::definition_globals().terugwerking : 0.0;
    return ik + std::max(0.0, i_m - veelvoud);
}

RailPerMeter rail_impedantie_per_meter(double i)
{
    if (i > 1300)
        return {0.02e-3, 0.08e-3};
    if (i > 980)
        return {0.035e-3, 0.13e-3};
    if (i > 700)
        return {0.06e-3, 0.2e-3};
    if (i > 300)
        return {1.0e-3, 0.4e-3};
    return {1.395e-3, 0.46e-3};
}

double thermische_stroom_1s(double ik, double kappa, int freq)
{
    // IEC 60909-0 (101): m = (e^(4·f·T·ln(κ−1)) − 1) / (2·f·T·ln(κ−1)) for T = 1 s.
    double m = 0;
    if (kappa > 1.000001 && freq > 0) {
        const double l = std::log(kappa - 1);
        m = (std::exp(4 * freq * l) - 1) / (2 * freq * l);
    }
    return ik * std::sqrt(m + 1.1);
}

bool bereken_station_voor_velmos(StationWorkingValues &w)
{
    model::DataModel &m = model::data_model();
    model::lijst31 &rail = m.rail;
    const QString origin = w.origin_text;
    const int module_nr = w.module_nr, context_nr = w.context_nr;
    const bool selectiviteit = w.connected_selectivity;
    w = {};
    w.module_nr = module_nr;
    w.context_nr = context_nr;
    w.origin_text = origin;
    w.connected_selectivity = selectiviteit;
    w.u_trafo_c = m.basis_geg_trafo.Unet * 1.05;
    rail.nom_stroom_rail = 0;

    netwerk(w, m);

    if (engineering::er_is_een_trafo_u3()) {
        bool stop = false;
        bepaal_transformator_impedantie(3, 321, QString(), m.basis_geg_trafo, m.zlk_trafo, rail, true, stop);
        if (stop) {
            w.stop = true;
            return false;
        }
        neutral_grounding_resistor(m);
        transformatoren(w, m);
    } else {
        geen_transformator(w, m);
    }
    m.basis_geg_trafo.kortsluitstroom_max = 0;
    const RailPerMeter rail_pm = rail_impedantie_per_meter(rail.nom_stroom_rail);
    w.r_rail = rail_pm.r * rail.rail_lengte;
    w.x_rail = rail_pm.x * rail.rail_lengte;
    return true;
}

void bereken_station_rail(StationWorkingValues &w)
{
    model::DataModel &m = model::data_model();
    model::lijst31 &rail = m.rail;
    model::lijst1 &b = m.basis_geg_trafo;
    StationResults &res = station_resultaat();
    const bool trafo = engineering::er_is_een_trafo_u3();

    // Parallel units; the transformer's impedance correction (IEC 60909-0 (6)) scales its R and X.
    w.r_trafo /= aantal_trafos(rail);
    w.x_trafo /= aantal_trafos(rail);
    if (rail.trafovelmo_berekenen_per_een_trafo) {
        w.r_trafoverbinding /= aantal_trafos(rail);
        w.x_trafoverbinding /= aantal_trafos(rail);
        w.r_trafoverbinding_koud /= aantal_trafos(rail);
        w.x_trafoverbinding_koud /= aantal_trafos(rail);
    }
    if (trafo && rail.impedantiekorrektie) {
        const double k_t = engineering::bereken_trafo_impedantiecorrectie();
        w.r_trafo *= k_t;
        w.x_trafo *= k_t;
    }
    rail.Ik = rail.Ik_min = rail.Ip = 0;
    // The busbar's currents are worked out on the transformer's record, which holds what the
    // transformer zuded's own calculation gave beside its largest and smallest current: its
    // partial and earth-fault currents stay that zuded's, not those of the busbar's sources.
    const double zuded_sym = b.kortsluitstroom_max_symmetrisch, zuded_asym2 = b.kortsluitstroom_max_asymmetrisch_2,
                 zuded_asym1 = b.kortsluitstroom_max_asymmetrisch_1, zuded_fout = b.kortsluitstroom_foutstroom;

    std::complex<double> som_max_alle{open_zijde, open_zijde};
    if (trafo) {
        using Z = std::complex<double>;
        const Z transformatoren{w.r_trafo, w.x_trafo};
        // The medium-voltage zuded, the transformer zuded and the busbar: for the smallest
        // currents with their contacts (and the transformer zuded's route with its device), both
        // zudeds at θe, for the largest without them, both zudeds at 20 °C. The busbar's
        // per-metre values by current lie well above a copper bar of that rating (up to 700 A
        // some twenty times its resistance): they stay in the smallest currents, on their safe
        // side, and the largest leave the busbar out, on theirs.
        const Z ms_zuded{w.r_msverbinding_ls_kleinste, w.x_msverbinding_ls_kleinste};
        const Z ms_zuded_koud{w.r_msverbinding_ls_koud, w.x_msverbinding_ls_koud};
        const Z ms = ms_zuded + m.zlk_MS.kontaktweerstand;
        const Z ls{m.zlk_trafo.kontaktweerstand + w.r_trafoverbinding + w.r_rail, w.x_trafoverbinding + w.x_rail};
        const Z ls_koud{w.r_trafoverbinding_koud, w.x_trafoverbinding_koud};
        // The larger impedance takes the network at its smallest power, the smaller one leaves
        // the network out.
        // The smallest currents come from the weakest state the station runs in (IEC 60909-0):
        // with one unit out of service where it may run on fewer; the largest keep all units.
        const int in_bedrijf = trafos_in_bedrijf_voor_kleinste(rail);
        const KleinsteTrafozijde kleinste = trafozijde_kleinste(w, m, in_bedrijf);
        res.ik_min_trafos_in_bedrijf = in_bedrijf;
        res.ik_min_trafos_totaal = aantal_trafos(rail);
        const Z som_max = Z{w.r_net_min_ls, w.x_net_min_ls} + ms + kleinste.transformatoren + kleinste.ls;
        const Z som_min = ms_zuded_koud + transformatoren + ls_koud;
        // The network and the medium-voltage zuded lie behind the Dyn transformers' delta and
        // carry no zero-sequence current; the transformers' Z0 is their Z1 (IEC 60909-0), the
        // transformer zuded's and the busbar's that of a phase with a return of its impedance.
        const Z som_nul = kleinste.transformatoren + 4.0 * kleinste.ls;
        w.r_som_max = som_max.real();
        w.x_som_max = som_max.imag();
        w.r_som_min = som_min.real();
        w.x_som_min = som_min.imag();
        w.r_som_nul = som_nul.real();
        w.x_som_nul = som_nul.imag();
        w.z_trafozijde = std::abs(transformatoren + ls);
        // The busbar's whole source as the window's R/X, the neutral's voltage and the capacitors
        // see it: every unit in service.
        som_max_alle = Z{w.r_net_min_ls, w.x_net_min_ls} + ms + transformatoren + ls;

        const QString tekst = QStringLiteral("HS+trafo+generator");
        rail.Ik = sizing::Bereken_grootste_kleinste_kortsluitstroom({3, 32, tekst}, w.r_som_min, w.x_som_min, b,
            m.schakeling_trafo, {.grootste = true, .terugwerking_stroom = motor_terugwerking(m), .deelstromen = true,
            .foutnummer = 33324});
        // The motors' I"kM beside the transformers' partial current, where it gives more than the
        // user's multiple.
        const RailTerugwerking t = rail_terugwerking(
            m, b, grootste_stroom_bij_bevlgng(32, som_min, b, m.schakeling_trafo, 0), motor_terugwerking(m));
        rail.Ik += t.in_ik - t.veelvoud;
        w.terugwerking_motoren = t.motoren;
        w.terugwerking_in_ik = t.in_ik;
        const Z half = halve_lus_kleinste(som_max, som_nul);
        rail.Ik_min = sizing::Bereken_grootste_kleinste_kortsluitstroom({3, 32, tekst}, half.real(), half.imag(), b,
            m.schakeling_trafo, {.grootste = false, .terugwerking_stroom = rail.nom_stroom_rail, .deelstromen = true,
            .foutnummer = 33324});
        rail.Iktrafo = rail.Ik;
        w.ik_min_trafos = rail.Ik_min;
        b.kortsluitstroom_max_onbegrensd = std::max(b.kortsluitstroom_max_onbegrensd, rail.Ik);
        // The smallest unlimited current is what a list fed by the station hands its trunks as the
        // supply's smallest: the busbar's largest there would give them an Ik min too high.
        b.kortsluitstroom_min_onbegrensd = std::max(b.kortsluitstroom_min_onbegrensd, rail.Ik_min);

        rail.stootfaktor = engineering::bereken_stootfaktor_uit_R_en_X(3, 32, QString(), w.r_som_min, w.x_som_min, b);
        rail.Ip = rail.stootfaktor * std::numbers::sqrt2 * rail.Ik
                  + motor_piek(m, rail.stootfaktor, {.motoren = w.terugwerking_motoren, .in_ik = w.terugwerking_in_ik});
        res.Ip_eerste = rail.Ip;
        begrens_door_hoofdbeveiliging(w, m);
    } else {
        w.r_som_max = w.x_som_max = w.r_som_min = w.x_som_min = open_zijde;
    }
    generatorzijde(w, m);
    if (res.generatoren_berekend)
        for (const int i : engineering::aanwezige_generatoren()) {
            GeneratorResultaat &rij = res.generatoren[i];
            const double duty = m.schakeling_generator[i].kortsluitvastheid_automaat;
            rij.kortsluitvastheid = duty > 0 ? std::optional<double>(duty) : std::nullopt;
            rij.ik_eigen_zijde = w.ik_eigen_zijde[i] > 0 ? std::optional<double>(w.ik_eigen_zijde[i]) : std::nullopt;
        }
    if (trafo) {
        b.kortsluitstroom_max_symmetrisch = zuded_sym;
        b.kortsluitstroom_max_asymmetrisch_2 = zuded_asym2;
        b.kortsluitstroom_max_asymmetrisch_1 = zuded_asym1;
        b.kortsluitstroom_foutstroom = zuded_fout;
    }
    res.Ik = rail.Ik;
    res.Ik_min = rail.Ik_min;
    if (const sizing::Motoren motoren = station_motoren(m); !motoren.leeg()) {
        res.motoren_stroom = sizing::nominale_stroom_bij(motoren, b.Unet, true);
        res.motoren_ik = w.terugwerking_motoren;
    } else {
        res.motoren_stroom.reset();
        res.motoren_ik.reset();
    }

    pe_rail(w, m, trafo);

    // The source impedance of coupled circuits: both sides as complex impedances in parallel
    // for their largest currents. Their smallest currents take the transformers alone where
    // there are any, as the busbar's smallest current does: the generators need not run
    // (IEC 60909-0, the least contribution of the sources), and with them in parallel the
    // smallest current would come out higher than it can be.
    model::ProjectGlobals &g = model::project_globals();
    const std::complex<double> z_geheel =
        parallel_zijden(trafo ? som_max_alle : std::complex<double>{w.r_som_max, w.x_som_max},
                        {w.r_gen_max, w.x_gen_max});
    // Without transformers the generators feed the smallest currents with their sustained
    // current where a fault outlasts the subtransient decay (IEC 60909-0, Ik = λ·IrG).
    const std::complex<double> z_max =
        trafo ? std::complex<double>{w.r_som_max, w.x_som_max}
              : parallel_zijden({w.r_som_max, w.x_som_max}, {w.r_genzijde_kleinste, w.x_genzijde_kleinste});
    const std::complex<double> z_min =
        parallel_zijden({w.r_som_min, w.x_som_min}, {w.r_gen_min, w.x_gen_min});
    g.r_MS_trafo_generator_MCC_max = z_max.real();
    g.x_MS_trafo_generator_MCC_max = z_max.imag();
    g.r_MS_trafo_generator_MCC_min = z_min.real();
    g.x_MS_trafo_generator_MCC_min = z_min.imag();
    const std::complex<double> z_nul = trafo ? std::complex<double>{w.r_som_nul, w.x_som_nul}
                                             : parallel_zijden({w.r_som_nul, w.x_som_nul},
                                                               {w.r_genzijde_kleinste_nul, w.x_genzijde_kleinste_nul});
    const std::complex<double> z_lus = (2.0 * z_max + z_nul) / 3.0;
    g.r_MS_trafo_generator_MCC_lus = z_lus.real();
    g.x_MS_trafo_generator_MCC_lus = z_lus.imag();
    model::station_states() = station_toestanden(w, m, {z_min, z_max, z_lus});
    // The window's R/X, the neutral's voltage and the capacitors' resonance are those of the
    // busbar's whole source.
    if (z_geheel.real() > 1e-6 && z_geheel.imag() > 1e-7)
        res.RX = z_geheel.real() / z_geheel.imag();
    else
        res.RX.reset();

    if (trafo || generatoren_aanwezig(rail)) {
        // IEC 60909-0: κ from the R/X of the impedance that gives the largest current I"k, the
        // smaller source impedance. The larger one (the network at its smallest power, the
        // contacts, the warm transformer zuded) is the smallest current's and gave a peak that
        // neither the window's first peak nor the busbar's I"k matched.
        rail.stootfaktor = engineering::bereken_stootfaktor_uit_R_en_X(3, 32, QString(), g.r_MS_trafo_generator_MCC_min,
                                                                       g.x_MS_trafo_generator_MCC_min, b);
        rail.Ip = rail.stootfaktor * std::numbers::sqrt2 * rail.Ik
                  + motor_piek(m, rail.stootfaktor, {.motoren = w.terugwerking_motoren, .in_ik = w.terugwerking_in_ik});
        b.kortsluitstroom_piek = rail.Ip;
        res.Ip = rail.Ip;
        res.Ith = thermische_stroom_1s(rail.Ik, rail.stootfaktor, b.freq);
    }
    if (trafo && m.zlk_trafo.nul >= 1) {
        // The neutral carries the transformers' current and that of the generators.
        double i_nul = b.nom_stroom;
        for (const int i : engineering::aanwezige_generatoren())
            i_nul += m.basis_geg_generator[i].nom_stroom;
        res.u_nul = engineering::bereken_spanning_over_de_nul(b, m.zlk_trafo, i_nul, z_geheel.real(), z_geheel.imag(),
                                                             false);
    }
    res.nom_stroom_rail = rail.nom_stroom_rail;
    res.gelijktijdige_stroom = gelijktijdige_stroom_van(b);
    if (trafo)
        spanningsverlies_en_compensatie(w, m, z_geheel);
    vlamboog_bronnen_van_station(w);
}

} // namespace velmo::transformer
