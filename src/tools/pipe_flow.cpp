#include "tools/pipe_flow.h"

#include "model/tool_records.h"

namespace velmo::tools {

bool check_values_debiet(model::lijst73 &debiet)
{
    bool changed = false;
    if (debiet.flow < 0.001 || debiet.flow > 10000000) {
        debiet.flow = 100;
        changed = true;
    }
    if (debiet.diameter < 1 || debiet.diameter > 10000000) {
        debiet.diameter = 100;
        changed = true;
    }
    return changed;
}

std::optional<PipeFlow> bereken_debiet(const model::lijst73 &debiet)
{
    const double q = debiet.flow;
    const double d = debiet.diameter;
    if (d < 0.0001)
        return std::nullopt;
    PipeFlow r;
    r.l_per_h = q * 1000;
    r.l_per_s = q * 1000 / 3600;
    r.m3_per_s = q / 3600;
    r.snelheid = q / (0.7853981633975 * d * d / 1000000) / 3600;
    r.snelheid_flowmeter = r.snelheid * 1.15;
    r.snelheid_staal = r.snelheid / 1.07;
    r.snelheid_kunststof = r.snelheid * 1.02;
    return r;
}

} // namespace velmo::tools
