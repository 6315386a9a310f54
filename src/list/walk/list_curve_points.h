// The points of the short-circuit working curve that one sizing wrote. A row's sizing writes the
// points it takes and reads none it did not write, so a curve filled beforehand with a value no
// calculation makes tells which points it wrote. Laid on the run's curve in row order, the rows'
// points leave every point as the last row that wrote it left it, whichever thread sized which
// row: a thread's own curve holds only the points of the rows that thread sized.
#pragma once

#include "model/module_records.h"

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace velmo::list {

// A quiet NaN of its own: the point was not written.
inline constexpr std::uint64_t curve_ongeschreven_bits = 0x7ff4c0ffee5eed01ULL;
inline constexpr int curve_punten = 1001;

inline bool curve_punt_ongeschreven(double v) { return std::bit_cast<std::uint64_t>(v) == curve_ongeschreven_bits; }

struct CurvePunten {
    std::vector<std::pair<int, double>> stroom, tijd;

    // Every point of `k` unwritten, before a sizing.
    static void leegmaken(model::lijst_kortsluitstroom &k)
    {
        const double leeg = std::bit_cast<double>(curve_ongeschreven_bits);
        for (int p = 0; p < curve_punten; ++p)
            k.stroom[p] = k.tijd[p] = leeg;
    }
    // The points written in `k` since it was emptied.
    void nemen(const model::lijst_kortsluitstroom &k)
    {
        stroom.clear();
        tijd.clear();
        for (int p = 0; p < curve_punten; ++p) {
            if (!curve_punt_ongeschreven(k.stroom[p]))
                stroom.emplace_back(p, k.stroom[p]);
            if (!curve_punt_ongeschreven(k.tijd[p]))
                tijd.emplace_back(p, k.tijd[p]);
        }
    }
    // Written on `k` as the sizing wrote them.
    void zetten(model::lijst_kortsluitstroom &k) const
    {
        for (const auto &[p, v] : stroom)
            k.stroom[p] = v;
        for (const auto &[p, v] : tijd)
            k.tijd[p] = v;
    }
};

}  // namespace velmo::list
