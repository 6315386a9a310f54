// The rows of a walk sized on eight threads give the run that one thread gives for a list of
// 2000 rows on three levels: the whole list-mode run, every row sized twice (in the roll-up and
// in the walk).
#include "list/parallel/parallel_walk_2000_fixture.h"

namespace velmo::list {
namespace {

using namespace parallel_fixture;

TEST_F(ParallelWalk2000, TheWholeListModeRunIsTheSameOnEightThreads)
{
    const Outcome one = run(true, 1);
    ASSERT_FALSE(one.stopped) << one.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(one.export_rows.size(), 2000);
    expect_equal(one, run(true, 8));
}

}  // namespace
}  // namespace velmo::list
