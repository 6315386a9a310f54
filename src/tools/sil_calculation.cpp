#include "tools/sil_calculation.h"

#include "model/tool_records.h"

#include <algorithm>

namespace velmo::tools {

namespace {

constexpr double sil_drempel = 0.0001;

// Levels reached per band of the product (above 0.99, above 0.9, above 0.6, the rest) and
// redundancy 0, 1, 2: type A subsystems (simple) and type B.
constexpr int sil_type_a[4][3] = {{3, 4, 4}, {3, 4, 4}, {2, 3, 4}, {1, 2, 3}};
constexpr int sil_type_b[4][3] = {{3, 4, 4}, {2, 3, 4}, {1, 2, 3}, {0, 1, 2}};

} // namespace

double check_fk(double sff) { return std::clamp(sff, 0.0, 100.0); }

double fb(double a, double b)
{
    const bool met_a = a > sil_drempel;
    const bool met_b = b > sil_drempel;
    if (met_a && met_b) {
        const double fa = 100 - a;
        const double fbp = 100 - b;
        if (fa > sil_drempel || fbp > sil_drempel)
            return (100 - fa * fbp / (fa + fbp)) / 100;
        return 1;
    }
    if (met_a)
        return a / 100;
    if (met_b)
        return b / 100;
    return 1;
}

std::optional<int> benodigd_sil(int c, int f, int p, int w)
{
    const bool f_ok = f >= 1 && f <= 2;
    const bool p_ok = p >= 1 && p <= 2;
    const bool w_ok = w >= 1 && w <= 3;
    // Columns W3, W2, W1.
    const int wi = w_ok ? 3 - w : 0;
    switch (c) {
    case 1:
        return 0;
    case 2: {
        if (!f_ok || !p_ok || !w_ok)
            return std::nullopt;
        constexpr int tabel[2][2][3] = {{{1, 1, 0}, {2, 1, 1}}, {{2, 2, 1}, {3, 2, 2}}};
        return tabel[f - 1][p - 1][wi];
    }
    case 3: {
        if (!f_ok || !w_ok)
            return std::nullopt;
        constexpr int tabel[2][3] = {{3, 3, 2}, {4, 3, 3}};
        return tabel[f - 1][wi];
    }
    case 4: {
        if (!w_ok)
            return std::nullopt;
        constexpr int tabel[3] = {sil_boven_4, 4, 3};
        return tabel[wi];
    }
    default:
        return std::nullopt;
    }
}

double sil_product(const model::lijst81 &s)
{
    const std::pair<double, double> posities[] = {{s.fk1, s.fk11}, {s.fk2, s.fk21}, {s.fk3, s.fk31}, {s.fk4, s.fk41},
                                                  {s.fk5, s.fk51}, {s.fk6, s.fk61}, {s.fk7, s.fk71}, {s.fk8, s.fk81}};
    double q = 1;
    for (const auto &[a, b] : posities)
        q *= fb(a, b);
    return q;
}

int bereikt_sil(double q, bool simpel, int redundant)
{
    const int band = q > 0.99 ? 0 : q > 0.9 ? 1 : q > 0.6 ? 2 : 3;
    const int r = std::clamp(redundant, 0, 2);
    return simpel ? sil_type_a[band][r] : sil_type_b[band][r];
}

SilResult bereken_sil(model::lijst81 &s)
{
    for (double *fk : {&s.fk1, &s.fk2, &s.fk3, &s.fk4, &s.fk5, &s.fk6, &s.fk7, &s.fk8, &s.fk11, &s.fk21, &s.fk31, &s.fk41,
                       &s.fk51, &s.fk61, &s.fk71, &s.fk81})
        *fk = check_fk(*fk);
    SilResult r;
    r.nodig = benodigd_sil(s.c, s.f, s.p, s.w);
    r.q = sil_product(s);
    r.bereikt = bereikt_sil(r.q, s.simpel, s.redundant);
    if (r.nodig)
        r.oordeel = *r.nodig < r.bereikt   ? SilOordeel::betrouwbaarder
                    : *r.nodig == r.bereikt ? SilOordeel::precies
                                            : SilOordeel::onvoldoende;
    return r;
}

} // namespace velmo::tools
