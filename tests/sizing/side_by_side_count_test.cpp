// The side-by-side wizard's weighted count of loaded cables and its code in `naast_elkaar`.
#include "questions_fixture.h"
#include "sizing/side_by_side_count.h"

namespace velmo::sizing {
namespace {

// Checks how per-cable weights add up to a sum and how that sum becomes a stored count. Tests call
// rows first, since it clears the wizard, then alter single fields and run bereken_naast_elkaar.
// That call returns the weights and sum, and also writes berekend_aantal and may correct dikte in
// the shared zuded.
class SideBySideCount : public QuestionsTest {
protected:
    // `n` cables at 80 % load and 80 % simultaneity, 30 m, equal thickness, sized for grouping.
    void rows(int n)
    {
        model::lijst240 &w = zuded.wizard_naast_elkaar;
        w = {};
        w.aantal_ingevoerd = n;
        w.aantal_keuzen = omrekenen_werkelijknaastelkaar_naar_groterdan21(n);
        // Rows are 1-based, and all are filled, so only aantal_ingevoerd limits which ones count.
        for (int i = 1; i <= naast_elkaar_rijen; ++i) {
            w.belasting[i] = 80;
            w.gelijktijdig[i] = 80;
            w.lengte[i] = 30;
            w.ernaastcorrectberekend[i] = true;
        }
        w.meerderelagennietgebundeld = 1;
        zuded.configuratie = 4;
        zuded.dumax = 4;
        zuded.legwijze = 3;
    }
};

TEST_F(SideBySideCount, ThreeLoadedCablesCountAsTwoOrThreeWhenNotSizedForGrouping)
{
    rows(3);
    NaastElkaarTelling t = bereken_naast_elkaar(zuded);
    // 0.8 load times 0.8 simultaneity gives 0.64, and three rows give 1.92, stored as 2.
    EXPECT_NEAR(t.gewicht[1], 0.64, 1e-12);
    EXPECT_NEAR(t.som, 1.92, 1e-12);
    EXPECT_EQ(zuded.wizard_naast_elkaar.berekend_aantal, 2);

    for (int i = 1; i <= 3; ++i)
        zuded.wizard_naast_elkaar.ernaastcorrectberekend[i] = false;
    // Rows beyond the count take no part, whatever they hold.
    zuded.wizard_naast_elkaar.belasting[4] = 100;
    t = bereken_naast_elkaar(zuded);
    // Clearing the flag multiplies each weight by 1.3: 1.92 becomes 2.496, which rounds up to 3.
    EXPECT_NEAR(t.som, 2.496, 1e-12);
    EXPECT_EQ(zuded.wizard_naast_elkaar.berekend_aantal, 3);
}

TEST_F(SideBySideCount, LayersDivideOnlyUnbundledCables)
{
    rows(3);
    zuded.wizard_naast_elkaar.meerderelagennietgebundeld = 3;
    EXPECT_NEAR(bereken_naast_elkaar(zuded).som, 1.92 / 0.73, 1e-12);
    zuded.configuratie = 1;
    EXPECT_NEAR(bereken_naast_elkaar(zuded).som, 1.92, 1e-12);
}

TEST_F(SideBySideCount, LengthAndThicknessWeighTheRow)
{
    EXPECT_DOUBLE_EQ(naast_elkaar_lengtefactor(40, 4, 3), 1.0);
    // Just past 40 m this gives about 0.9992; at 2000 m the formula would go negative, so 0.3 is
    // the floor.
    EXPECT_NEAR(naast_elkaar_lengtefactor(41, 4, 3), 1.1 - (41 * 0.0025 + 0.1 + 0.1) / 3, 1e-12);
    EXPECT_LT(naast_elkaar_lengtefactor(41, 4, 3), 1.0);
    EXPECT_DOUBLE_EQ(naast_elkaar_lengtefactor(2000, 4, 3), 0.3);

    rows(2);
    model::lijst240 &w = zuded.wizard_naast_elkaar;
    w.dikte[1] = 3;
    w.dikte[2] = -5;
    const NaastElkaarTelling t = bereken_naast_elkaar(zuded);
    // The calculation resets the 3 to 0 in the wizard itself, while -5 stays and scales its row by
    // 0.975.
    EXPECT_EQ(w.dikte[1], 0);
    EXPECT_EQ(w.dikte[2], -5);
    EXPECT_NEAR(t.gewicht[2], 0.64 * 0.975, 1e-12);
}

TEST_F(SideBySideCount, WeightedSumsAreStoredInTheSideBySideCode)
{
    // A tiny excess such as 20.005 is tolerated, 20.02 moves up, and above 20 codes stand for
    // ranges.
    const std::pair<double, int> cases[] = {{20.005, 20}, {20.02, 21}, {30, 21}, {45, 22}, {120, 23}, {0, 1}, {0.3, 1}};
    for (const auto &[sum, code] : cases) {
        SCOPED_TRACE(sum);
        EXPECT_EQ(naast_elkaar_uit_som(sum), code);
    }
    rows(3);
    for (int i = 1; i <= 3; ++i)
        zuded.wizard_naast_elkaar.belasting[i] = 0;
    bereken_naast_elkaar(zuded);
    // A zero sum still yields 1.
    EXPECT_EQ(zuded.wizard_naast_elkaar.berekend_aantal, 1);
}

} // namespace
} // namespace velmo::sizing
