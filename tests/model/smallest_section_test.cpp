// The smallest cross-section a sizing may choose, as a size number of the zuded's own system:
// the first size of at least the asked cross-section.
#include "model/conductor_tables.h"
#include "model/lijst2.h"
#include "model/size_series.h"
#include "model/smallest_section.h"

#include <gtest/gtest.h>

namespace velmo::model {
namespace {

TEST(SmallestSection, FirstSizeOfTheZudedsSystemOfAtLeastTheAskedSection)
{
    SizeSystems &sizes = conductor_tables().sizes;
    const SizeSystems kept = sizes;
    build_size_tables(sizes);
    const struct {
        int system;
        double mm2;
    } cases[] = {{size_system_mm2, 1.0}, {size_system_mm2, 1.2}, {size_system_mm2, 2.5}, {size_system_AWG, 1.0},
                 {size_system_SWG, 1.0}, {size_system_jpn, 1.0}, {size_system_mm2, 0.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.system) + " " + std::to_string(c.mm2));
        lijst2 zuded;
        zuded.is_awg = c.system;
        instellen_doorsnedemin_gekozen(c.mm2, zuded);
        const SizeSeries &series = *sizes.series(c.system);
        const int nr = zuded.doorsnedemin_gekozen;
        ASSERT_GE(nr, 1);
        ASSERT_LE(nr, series.count);
        EXPECT_GE(series.value[nr], c.mm2 - 0.001);
        if (nr > 1) {
            EXPECT_LT(series.value[nr - 1], c.mm2 - 0.001);
        }
    }
    // 1 mm² itself where the series has it, the next size where it has not.
    lijst2 zuded;
    instellen_doorsnedemin_gekozen(1.2, zuded);
    EXPECT_EQ(sizes.mm2.value[zuded.doorsnedemin_gekozen], 1.5);

    // Above the largest size the largest; an unknown system leaves the record alone.
    instellen_doorsnedemin_gekozen(1e6, zuded);
    EXPECT_EQ(zuded.doorsnedemin_gekozen, sizes.mm2.count);
    zuded.is_awg = 7;
    zuded.doorsnedemin_gekozen = 3;
    instellen_doorsnedemin_gekozen(1.0, zuded);
    EXPECT_EQ(zuded.doorsnedemin_gekozen, 3);
    sizes = kept;
}

} // namespace
} // namespace velmo::model
