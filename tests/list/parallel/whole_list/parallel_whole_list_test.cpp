// The rows of a walk sized on eight threads give the run that one thread gives for a list of
// 2000 rows on three levels: the whole list-mode run, every row sized twice (in the roll-up and
// in the walk), and a network run in which a row far down sends its group back.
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

// A group also closes once it keeps 192 places of rows and of other boards' records, which the
// first walk of a lowest board reaches many times while it reads the rows of the other boards in
// full. Row 1898, the last row of the first lowest board SB001, on a parameter set of its own
// whose motor fuse has thermal on, notes it with a notice not yet declined: its group goes back
// and walks on in order from that group's first row, which must give the network run of one
// thread with every field of every record.
TEST_F(ParallelWalk2000, ARowFarDownThatShowsANoticeGivesTheSameNetworkRunOnEightThreads)
{
    model::DataModel &dm = model::data_model();
    set_3_from_set_1(QStringLiteral("thermal on"));
    dm.schakeling_paramset[3].th_bev = 1;
    ASSERT_EQ(model::list_table().cells[1898][kolom::kast], bench::lowest(1));
    model::list_table().cells[1898][kolom::param] = QStringLiteral("3");
    model::zet_getoond(model::NoticeFlag::getoond_letop_zekering_enook_th_bev, 0);
    model::zet_getoond(model::NoticeFlag::getoond_let_op_limitingfunctie_automaat, 0);
    const Outcome one = run(false, 1);
    ASSERT_FALSE(one.stopped) << one.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(one.messages.filter(QStringLiteral("P-1898")).isEmpty()) << one.messages.join(QLatin1Char('\n')).toStdString();
    expect_equal(one, run(false, 8));
}

}  // namespace
}  // namespace velmo::list
