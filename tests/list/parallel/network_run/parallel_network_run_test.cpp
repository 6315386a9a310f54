// Whole network runs give on eight threads the run of one: every row's records, the boards'
// maxima and the run's sums, the messages, the export table and the result text; for the list of
// 2000 rows on three levels and for a list whose second pass resizes a supply zuded.
#include "list/parallel/parallel_walk_2000_fixture.h"

namespace velmo::list {
namespace {

using namespace parallel_fixture;

TEST_F(ParallelWalk2000, TheNetworkRunIsTheSameOnEightThreads)
{
    // As the benchmark's New has it: the main board fed straight from the source (with the
    // fixture's devices a main supply zuded of its own for these rows ends the run unsized).
    model::project_globals().lijst_supplyvelmo_aanwezig = false;
    const Outcome one = run(false, 1);
    ASSERT_FALSE(one.stopped) << one.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(one.text.isEmpty()) << one.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(one.text.contains(bench::lowest(bench::lowest_boards))) << "the last lowest board has its block";
    expect_equal(one, run(false, 8));
}

// SB1's supply zuded of 400 m, sized in pass 1 behind the source alone, is sized again in pass 2
// behind the main supply zuded of 400 m and DB1's of 100 m: the weaker short circuit at SB1 asks
// a thicker one, so that pass 3 starts from other sizes than pass 2 did. One thread and eight
// give the same run.
TEST_F(ParallelWalk, ASupplyZudedThatPassTwoResizesGivesTheSameRunOnEightThreads)
{
    boards(3);
    model::data_model().zlk_supply.lengte = 400;
    cell(4, kolom::lengte) = QStringLiteral("100");
    cell(7, kolom::lengte) = QStringLiteral("400");
    // SB1's supply row's size at the start of each of the passes' walks of SB1 (step 5 of 11 in
    // passes 2 and 3).
    std::vector<int> at_step_5;
    const auto watch = [&](int) {
        const auto *user = dynamic_cast<const RecordingUser *>(&platform::interaction());
        if (user && user->status.contains(QStringLiteral("(5/11)")))
            at_step_5.push_back(std::as_const(model::data_model().zlk_grid)[7].doorsnedenr);
    };
    const Outcome one = run(false, 1, {}, false, watch);
    ASSERT_FALSE(one.stopped) << one.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(at_step_5.size(), 2u);
    ASSERT_NE(at_step_5[0], at_step_5[1]) << "pass 2 resized SB1's supply zuded";
    expect_equal(one, run(false, 8));
}

}  // namespace
}  // namespace velmo::list
