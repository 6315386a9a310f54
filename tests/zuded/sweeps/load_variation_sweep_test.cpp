// The most economical cross-section under a load that varies over the year: the hours a year
// can hold, levels above the circuit's power, which sizes and parallel counts are tried, and
// that the energy is the sum over the levels that have both power and hours.
#include "zuded/later_results_fixture.h"
#include "zuded/load_variation_sweep.h"
#include "model/data_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utility>

namespace velmo::zuded::fixtures {
namespace {

class LoadVariation : public LaterResults {
protected:
    void SetUp() override
    {
        LaterResults::SetUp();
        Feeder f;
        f.kw = 110;
        f.length = 120;
        feeder(f);
        B().bedrijfs_uren_jaren = 10;
        model::program_state().kwh_tarief = 0.25;
        model::program_state().prijsmontageuur = 50;
        calculate();
        kopie = {B(), K(), model::data_model().zlk_afgaand_r2, S()};
    }
    BelastingKopie kopie;
    model::lijst16 levels;
};

struct HoursCase {
    int hours_each;
    int extra_on_last;
    bool refused;
};

class LoadVariationHours : public LoadVariation, public ::testing::WithParamInterface<HoursCase> {};

TEST_P(LoadVariationHours, AYearHoldsAtMostALeapYearOfHours)
{
    const HoursCase &c = GetParam();
    for (int i = 1; i <= 12; ++i) {
        levels.kw[i] = 10;
        levels.h[i] = c.hours_each;
    }
    levels.h[12] += c.extra_on_last;
    const BelastingResultaat r = optimum_bij_belastingvariatie(kopie, levels, 5);
    EXPECT_EQ(r.totaal_uren, std::int64_t{12} * c.hours_each + c.extra_on_last);
    EXPECT_EQ(r.te_veel_uren, c.refused);
    EXPECT_EQ(r.stappen.empty(), c.refused);
    EXPECT_EQ(r.gevonden, !c.refused);
}

INSTANTIATE_TEST_SUITE_P(Hours, LoadVariationHours,
                         ::testing::Values(HoursCase{732, 0, false}, HoursCase{732, 1, true}, HoursCase{730, 0, false},
                                           // Levels whose sum no 32-bit count holds are too many hours too.
                                           HoursCase{200000000, 0, true}));

TEST_F(LoadVariation, ALevelAboveTheCircuitsPowerIsLowered)
{
    levels.kw[1] = 150;
    levels.h[1] = 2000;
    levels.kw[2] = 60;
    levels.h[2] = 3000;
    const BelastingResultaat r = optimum_bij_belastingvariatie(kopie, levels, 5);
    EXPECT_TRUE(r.verlaagd);
    EXPECT_EQ(levels.kw[1], 110);
    EXPECT_EQ(levels.kw[2], 60);
    EXPECT_EQ(r.vol_kw, 110);
    EXPECT_EQ(kopie.basis.kW, 110);
    ASSERT_TRUE(r.gevonden);
    EXPECT_EQ(kopie.zuded.doorsnedenr, r.beste_maat);
    EXPECT_EQ(kopie.zuded.parallel, r.beste_parallel);
    const auto cheapest = std::min_element(r.punten.begin(), r.punten.end(),
                                           [](const BelastingPunt &a, const BelastingPunt &b) { return a.totaal < b.totaal; });
    EXPECT_DOUBLE_EQ(r.beste_totaal, cheapest->totaal);
    EXPECT_GT(r.du_bij_vol, 0);
    EXPECT_LE(r.du_bij_vol, 1.2 * 5);
}

struct WalkCase {
    int size;
    int parallel;
    std::vector<std::pair<int, int>> runs; // parallel count, first and last size of each run
};

class LoadVariationWalk : public LoadVariation, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(LoadVariationWalk, SizesAndParallelCountsTried)
{
    const WalkCase &c = GetParam();
    kopie.zuded.doorsnedenr = c.size;
    kopie.zuded.parallel = c.parallel;
    levels.kw[1] = 50;
    levels.h[1] = 4000;
    const BelastingResultaat r = optimum_bij_belastingvariatie(kopie, levels, 5);
    std::vector<std::pair<int, int>> expected;
    for (std::size_t p = 0; p < c.runs.size(); ++p)
        for (int s = c.runs[p].first; s <= c.runs[p].second; ++s)
            expected.emplace_back(s, int(p) + 1);
    std::vector<std::pair<int, int>> tried;
    for (const BelastingStap &s : r.stappen)
        tried.emplace_back(s.maat, s.parallel);
    EXPECT_EQ(tried, expected);
}

INSTANTIATE_TEST_SUITE_P(Limits, LoadVariationWalk,
                         ::testing::Values(WalkCase{4, 1, {{1, 31}, {3, 3}}},
                                           WalkCase{10, 2, {{1, 31}, {3, 31}, {3, 31}, {3, 3}}},
                                           WalkCase{20, 1, {{1, 31}, {3, 31}, {3, 31}, {3, 3}}}));

// Levels without power or without hours add no energy: the same sweep with them gives the
// same points.
TEST_F(LoadVariation, LevelsWithoutPowerOrHoursAddNothing)
{
    levels.kw[1] = 50;
    levels.h[1] = 4000;
    BelastingKopie first = kopie;
    model::lijst16 plain = levels;
    const BelastingResultaat a = optimum_bij_belastingvariatie(first, plain, 5);
    levels.kw[2] = 0;
    levels.h[2] = 2000;
    levels.kw[3] = 80;
    levels.h[3] = 0;
    const BelastingResultaat b = optimum_bij_belastingvariatie(kopie, levels, 5);
    ASSERT_EQ(a.punten.size(), b.punten.size());
    ASSERT_FALSE(a.punten.empty());
    for (std::size_t i = 0; i < a.punten.size(); ++i)
        EXPECT_DOUBLE_EQ(a.punten[i].energie, b.punten[i].energie) << i;
    EXPECT_EQ(a.beste_maat, b.beste_maat);
}

// One level: the energy of a step is 3 I² R h years tariff / 1000 with R at that level's
// conductor temperature; twice the hours give twice the energy.
TEST_F(LoadVariation, EnergyScalesWithTheHoursOfALevel)
{
    levels.kw[1] = 50;
    levels.h[1] = 2000;
    BelastingKopie first = kopie;
    model::lijst16 once = levels;
    const BelastingResultaat a = optimum_bij_belastingvariatie(first, once, 5);
    levels.h[1] = 4000;
    const BelastingResultaat b = optimum_bij_belastingvariatie(kopie, levels, 5);
    ASSERT_EQ(a.punten.size(), b.punten.size());
    for (std::size_t i = 0; i < a.punten.size(); ++i) {
        EXPECT_NEAR(b.punten[i].energie, 2 * a.punten[i].energie, 1e-9 * b.punten[i].energie) << i;
        EXPECT_DOUBLE_EQ(b.punten[i].investering, a.punten[i].investering) << i;
    }
}

// A mounting-time table that cannot be read is told once for the whole sweep, not for every
// size it tries, and no size is priced without its mounting time.
TEST_F(LoadVariation, AnUnreadableMountingTimeTableIsToldOnce)
{
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    const QDir from(model::dir_data_alg);
    for (const QString &name : from.entryList(QDir::Files)) {
        if (name != QLatin1String("Zuded_mountingtime.dat")) {
            ASSERT_TRUE(QFile::copy(from.filePath(name), copy.filePath(name)));
        }
    }
    model::dir_data_alg = copy.path();
    levels.kw[1] = 50;
    levels.h[1] = 4000;
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("Zuded_mountingtime.dat"));
    const BelastingResultaat r = optimum_bij_belastingvariatie(kopie, levels, 5);
    EXPECT_EQ(user->messages().size(), 1u);
    EXPECT_FALSE(r.gevonden);
    ASSERT_GT(r.stappen.size(), 1u);
    for (const BelastingStap &step : r.stappen)
        EXPECT_TRUE(step.mislukt) << step.maat << " x " << step.parallel;
}

} // namespace
} // namespace velmo::zuded::fixtures
