#pragma once
// A flow in other units and as the velocity in a pipe: at the exact inner diameter and, with
// fixed factors, in a magnetic flowmeter, a steel pipe and a plastic pipe of the same size.
#include <optional>

namespace velmo::model {
struct lijst73;
}

namespace velmo::tools {

// A flow below 1 l/h or a diameter below 1 mm (or either above 10⁷) becomes 100. True when
// anything changed.
bool check_values_debiet(model::lijst73 &debiet);

struct PipeFlow {
    double l_per_h = 0;
    double l_per_s = 0;
    double m3_per_s = 0;
    double snelheid = 0;           // m/s at the inner diameter
    double snelheid_flowmeter = 0;
    double snelheid_staal = 0;
    double snelheid_kunststof = 0;
};

// Empty without a diameter.
std::optional<PipeFlow> bereken_debiet(const model::lijst73 &debiet);

} // namespace velmo::tools
