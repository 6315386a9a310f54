// The rows of a walk sized on eight threads give the run that one thread gives for a list of
// 2000 rows on three levels: the whole list-mode run, and a network run that a row's overrun
// message stops.
#include "list/parallel/parallel_walk_fixture.h"

namespace velmo::list {
namespace {

using namespace parallel_fixture;

class ParallelWalk2000 : public ParallelWalk {
protected:
    void SetUp() override
    {
        ParallelWalk::SetUp();
        bench::fill_three_level_list();
    }
};

// The list of 2000 rows: the whole list-mode run (every row sized twice, in the roll-up and in
// the walk), and a network run that row 700's overrun message (a load no size can carry) stops
// with Stop, which ends there either way.
TEST_F(ParallelWalk2000, TheWholeRunAndAStoppedRunAreTheSameOnEightThreads)
{
    const Outcome one = run(true, 1);
    ASSERT_FALSE(one.stopped) << one.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(one.export_rows.size(), 2000);
    expect_equal(one, run(true, 8));

    model::list_table().cells[700][kolom::kw] = QStringLiteral("4000");
    const Outcome stop_one = run(false, 1, QStringLiteral("P-700"));
    ASSERT_TRUE(stop_one.stopped);
    EXPECT_EQ(stop_one.search_word, QStringLiteral("P-700"));
    ASSERT_FALSE(stop_one.messages.isEmpty());
    EXPECT_TRUE(stop_one.messages.last().contains(QStringLiteral("P-700"))) << stop_one.messages.last().toStdString();
    expect_equal(stop_one, run(false, 8, QStringLiteral("P-700")));
}

}  // namespace
}  // namespace velmo::list
