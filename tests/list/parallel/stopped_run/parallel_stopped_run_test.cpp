// A network run of the list of 2000 rows on three levels that row 700's overrun message (a load
// no size can carry) stops with Stop ends there on one thread and on eight, with the same outputs.
#include "list/parallel/parallel_walk_2000_fixture.h"

namespace velmo::list {
namespace {

using namespace parallel_fixture;

TEST_F(ParallelWalk2000, AStoppedNetworkRunIsTheSameOnEightThreads)
{
    model::list_table().cells[700][kolom::kw] = QStringLiteral("4000");
    const Outcome stop_one = run(false, 1, QStringLiteral("P-700"));
    ASSERT_TRUE(stop_one.stopped);
    EXPECT_EQ(stop_one.search_word, QStringLiteral("P-700"));
    // After the stop only the notice of the typed cells the walks before it replaced (the
    // fuses' magnetic settings).
    ASSERT_GE(stop_one.messages.size(), 2);
    EXPECT_TRUE(stop_one.messages.last().contains(QStringLiteral("cells as entered"))) << stop_one.messages.last().toStdString();
    const QString &stop = stop_one.messages[stop_one.messages.size() - 2];
    EXPECT_TRUE(stop.contains(QStringLiteral("P-700"))) << stop.toStdString();
    expect_equal(stop_one, run(false, 8, QStringLiteral("P-700")));
}

}  // namespace
}  // namespace velmo::list
