#include "transformer/arc_flash_station_sources.h"

#include "engineering/arc_flash_sources.h"
#include "model/data_model.h"
#include "model/operating_states.h"
#include "model/project_globals.h"
#include "transformer/station_impedances.h"
#include "transformer/station_motors.h"

#include <algorithm>
#include <complex>

namespace velmo::transformer {

namespace {

using Z = std::complex<double>;
using engineering::ArcBoardSource;
using engineering::ArcBoardState;
using engineering::ArcSourceDevice;

bool known(Z z)
{
    const double a = std::abs(z);
    return a > 1e-30 && a < 1e29;
}

Z parallel(const std::vector<ArcBoardSource> &sources)
{
    Z y{0, 0};
    for (const ArcBoardSource &s : sources)
        y += 1.0 / s.z;
    return std::abs(y) > 0 ? 1.0 / y : Z{open_zijde, open_zijde};
}

// A generator's chain at its subtransient source with its zuded at 20 °C (the largest
// currents), or at its sustained current with its zuded at θe (the smallest).
enum class ChainAt { subtransient, sustained };

Z generator_chain(const StationWorkingValues &w, int i, ChainAt bron)
{
    return bron == ChainAt::subtransient ? Z{w.r_gen[i], w.x_gen[i]}
                                               : Z{w.r_genketen_kleinste[i], w.x_genketen_kleinste[i]};
}

// The generators `slots` at their source `bron`: each through its own device onto the busbar, or
// all through the generator sub-distributor zuded, at the same temperature, and its device.
void generators(std::vector<ArcBoardSource> &sources, const std::vector<int> &slots, const StationWorkingValues &w,
                ChainAt bron)
{
    std::vector<ArcBoardSource> own;
    for (const int i : slots)
        if (known(generator_chain(w, i, bron)))
            own.push_back({.device = ArcSourceDevice::generator, .slot = i, .units = 0, .devices = 1,
                           .z = generator_chain(w, i, bron)});
    if (own.empty())
        return;
    if (model::project_globals().trafoform_gensub_is_actief == 1) {
        const Z gensub = bron == ChainAt::subtransient ? Z{w.r_gensub_koud, w.x_gensub_koud}
                                                       : Z{w.r_gensub_kleinste, w.x_gensub_kleinste};
        sources.push_back({.device = ArcSourceDevice::generator_subdistributor, .slot = 0, .units = 0, .devices = 1,
                           .z = parallel(own) + gensub});
        return;
    }
    sources.insert(sources.end(), own.begin(), own.end());
}

// The transformers in service in `state` as one source: the largest currents' transformer side,
// each unit's own breaker carrying its part where every unit has its own zuded. Generators on the
// medium voltage feed the busbar through the transformers' devices: with every unit in service
// the state's whole source.
void transformers(std::vector<ArcBoardSource> &sources, const model::OperatingState &state, const StationWorkingValues &w,
                  const model::lijst31 &rail)
{
    if (state.transformers < 1)
        return;
    const Z side = trafozijde_grootste(w, rail, state.transformers);
    if (!known(side))
        return;
    const bool all = state.transformers == state.transformers_total;
    sources.push_back({.device = ArcSourceDevice::transformer, .slot = 0, .units = state.transformers,
                       .devices = rail.trafovelmo_berekenen_per_een_trafo ? state.transformers : 1,
                       .z = state.generators_on_medium_voltage && all ? state.z_largest : side});
}

void bolted(ArcBoardState &arc, const model::DataModel &m)
{
    const Z z = parallel(arc.sources);
    const double motors = arc.state.motors ? motor_terugwerking(m) : 0;
    arc.bolted_current = grootste_stroom_bij_bevlgng(32, z, m.basis_geg_trafo, m.schakeling_trafo, motors,
                                                     arc.state.motors ? station_motoren(m) : sizing::Motoren{});
    const double without = grootste_stroom_bij_bevlgng(32, z, m.basis_geg_trafo, m.schakeling_trafo, 0);
    arc.motor_current = std::max(0.0, arc.bolted_current - without);
}

void push(engineering::ArcBoardSources &out, ArcBoardState arc, const model::DataModel &m)
{
    if (arc.sources.empty())
        return;
    bolted(arc, m);
    out.states.push_back(std::move(arc));
}

} // namespace

void vlamboog_bronnen_van_station(const StationWorkingValues &w)
{
    engineering::ArcBoardSources &out = engineering::station_vlamboog_bronnen();
    out = {};
    const model::DataModel &m = model::data_model();
    const model::OperatingStates &states = model::station_states();
    // An island has its generators alone only: at its largest currents every set, at its smallest
    // the running set.
    const bool island = !states.find(model::StateKind::all_units);
    for (const model::OperatingState &state : states.states) {
        switch (state.kind) {
        case model::StateKind::all_units:
        case model::StateKind::one_unit_out: {
            ArcBoardState arc{.state = state};
            transformers(arc.sources, state, w, m.rail);
            if (!state.generators_on_medium_voltage)
                generators(arc.sources, state.generators, w, ChainAt::subtransient);
            // A board with no source known in its strongest state has no arc of sources.
            if (arc.sources.empty() && state.kind == model::StateKind::all_units)
                return;
            push(out, std::move(arc), m);
            break;
        }
        case model::StateKind::generators_alone: {
            if (state.generators_on_medium_voltage)
                break;
            if (island) {
                ArcBoardState first{.state = state, .subtransient = true};
                generators(first.sources, state.generators, w, ChainAt::subtransient);
                if (first.sources.empty())
                    return;
                push(out, std::move(first), m);
            }
            ArcBoardState alone{.state = state};
            generators(alone.sources, island && state.running.empty() ? state.generators : state.running, w,
                       ChainAt::sustained);
            push(out, std::move(alone), m);
            break;
        }
        default:
            // A source's own side is its device's duty, no state of the busbar.
            break;
        }
    }
}

void vlamboog_bronnen_vergeten() { engineering::station_vlamboog_bronnen() = {}; }

} // namespace velmo::transformer
