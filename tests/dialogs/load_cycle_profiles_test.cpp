// The daily load profiles of the presets and the shift of a profile by one hour.
#include "dialogs/load_cycle_profiles.h"
#include "engineering/soil_factors.h"
#include "model/lijst2.h"

#include <numeric>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

// Each preset's sum of loads and the cyclic-load factor it gives.
TEST(LoadCycleProfiles, PresetsGiveTheirPublishedFactors)
{
    const struct {
        const char *name;
        int sum;
        double factor;
    } cases[] = {{"pv", 1055, 0.72}, {"laadpaal", 1380, 0.762}, {"landwind", 1770, 0.853}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DagProfiel> hours = dagprofiel(QString::fromLatin1(c.name));
        ASSERT_TRUE(hours);
        EXPECT_EQ(std::accumulate(hours->begin(), hours->end(), 0), c.sum);
        model::lijst2 zuded;
        zuded.grond_intermittend_keuze = 2;
        for (int hour = 0; hour < 24; ++hour)
            zuded.grond_intermittend_array[hour] = (*hours)[hour];
        double factor = 0;
        engineering::bereken_tonen_en_doe_limiteren_grond_intermitterend_bedrijf(zuded, factor, false);
        EXPECT_NEAR(factor, c.factor, 0.0005);
    }
    for (const char *name : {"drinkwater", "ov", "vakantiehuis_zonder_airco", "vakantiehuis_met_airco", "zeewind"})
        EXPECT_TRUE(dagprofiel(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(dagprofiel(QStringLiteral("no such profile")));
}

TEST(LoadCycleProfiles, ShiftDownFromAnHour)
{
    DagProfiel hours{};
    std::iota(hours.begin(), hours.end(), 1);
    schuif_uren_omlaag(hours, 20);
    EXPECT_EQ(hours[18], 19);
    EXPECT_EQ(hours[19], 20) << "hour 20 keeps its value";
    EXPECT_EQ(hours[20], 20);
    EXPECT_EQ(hours[21], 21);
    EXPECT_EQ(hours[22], 22);
    EXPECT_EQ(hours[23], 23) << "the old hour 24 is dropped";
    const DagProfiel kept = hours;
    schuif_uren_omlaag(hours, 24);
    schuif_uren_omlaag(hours, 0);
    EXPECT_EQ(hours, kept);
}

} // namespace
} // namespace velmo::dialogs
