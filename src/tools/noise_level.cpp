#include "tools/noise_level.h"

#include "model/tool_records.h"
#include "services/guarded_math.h"

namespace velmo::tools {

namespace {

// 10^(L/10); a level beyond what a double holds adds nothing.
double geluid_energie(double level)
{
    int fout = 0;
    const double e = services::Power_(10, level / 10, fout);
    return fout ? 0 : e;
}

double geluid_log(double x)
{
    int fout = 0;
    const double l = services::log(x, fout);
    return fout ? 0 : l;
}

} // namespace

double geluid_trafo(int kva, bool giethars) { return 3 + kva / 175.0 + 52 + (giethars ? 10 : 0); }
double geluid_omvormer(int kw) { return kw / 175.0 + 18 + 52; }
double geluid_motor(int kw) { return kw / 175.0 + 18 + 52; }
double geluid_motor_omvormer(int kw) { return kw / 175.0 + 25 + 52; }

double bereken_geluid(const model::lijst74 &g)
{
    // The constant 1 keeps the sum of an empty group at 0 dB.
    double e = g.a_trafo * geluid_energie(geluid_trafo(g.g_trafo, g.giethars)) + 1 +
               g.a_vsd * geluid_energie(geluid_omvormer(g.g_vsd)) + g.a_motor * geluid_energie(geluid_motor(g.g_motor)) +
               g.a_motorvsd * geluid_energie(geluid_motor_omvormer(g.g_motorvsd));
    // A further source of 1 dB or less is no source.
    for (int level : {g.g1, g.g2, g.g3, g.g4, g.g5})
        if (level > 1)
            e += geluid_energie(level);
    const double level = 10 * geluid_log(e);
    const double d = g.geluidafstand;
    return level - (g.lijn_ipv_punt ? 10 : 20) * (d > 0 ? geluid_log(d) : 0);
}

} // namespace velmo::tools
