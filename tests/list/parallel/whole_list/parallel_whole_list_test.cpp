// The rows of a walk sized on eight threads give the run that one thread gives for a list of
// 2000 rows on three levels: the whole list-mode run, every row sized twice (in the roll-up and
// in the walk), and a network run in which a row far down sends its group back. A notice met on
// many of those rows comes once a run.
#include "list/parallel/parallel_walk_2000_fixture.h"

#include <QThread>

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

// Presses OK wherever a box has it, as a user pressing Enter through a run would where OK has
// the focus, and the focused button of any other box; counts the boxes of each kind and notes a
// box shown on any thread but the window's.
class NoticeCounter final : public platform::UserInteraction {
public:
    int show_message(const platform::MessageRequest &request) override
    {
        on_other_thread += QThread::currentThread() != QCoreApplication::instance()->thread();
        // A key of captions only is shared by notices of their own headlines.
        const QString kind = request.key.startsWith(QLatin1String("sizing.captions."))
                                 ? request.key + QLatin1Char(' ') + request.line1
                                 : request.key;
        ++boxes[kind];
        if (request.line1.startsWith(QLatin1String("These notices were shown once")))
            summary = request.line2;
        static constexpr int results[] = {platform::ResultFirst, platform::ResultSecond, platform::ResultThird};
        for (int b = 0; b < std::min<int>(3, int(request.buttons.size())); ++b)
            if (request.button_visible.value(b) && request.buttons[b].toUpper().remove(QLatin1Char('&')) == QLatin1String("OK"))
                return results[b];
        return platform::silent_interaction().show_message(request);
    }
    std::optional<QString> choose_file(const platform::FileChoice &) override { return std::nullopt; }
    void set_progress(int, platform::ProgressState) override {}
    void set_busy(bool) override {}
    void set_status(const QString &) override {}

    std::map<QString, int> boxes;
    QString summary;
    int on_other_thread = 0;
};

// 63 converters, 63 transformer feeders whose inrush the user is reminded of and 63 rows screened
// otherwise than their parameter set, with the reminders of the sizing not put away: each kind is
// one box for the whole run, in list and network mode as the window runs them on its worker with
// the rows sized on eight threads, every box on the window's thread, and the run's end names the
// converters' rows. OK on every notice changes no result: the run is the one of a user who
// declines each reminder at once.
TEST_F(ParallelWalk2000, ANoticeOfOneKindComesOnceARunAndTheEndNamesItsRows)
{
    model::ListTable &table = model::list_table();
    for (int r = 120; r + 10 <= model::list_rows; r += 30) {
        table.cells[r][kolom::typical] = QStringLiteral("FC1");
        table.cells[r + 5][kolom::typical] = QStringLiteral("T");
        table.cells[r + 10][kolom::afgeschermd] = QStringLiteral("2");
    }
    ASSERT_NE(std::as_const(model::data_model().zlk_paramset)[1].afgeschermd, 2);
    for (auto flag : quiet)
        model::zet_getoond(flag, 0);
    model::zet_getoond(model::NoticeFlag::getoond_u5_transformatordus_inschakelstroom, 0);

    for (const bool list_mode : {true, false}) {
        SCOPED_TRACE(list_mode ? "list mode" : "network mode");
        const Outcome declined = run(list_mode, 1);
        NoticeCounter user;
        {
            // As the window runs it: on its worker, the rows sized on eight threads.
            fixtures::RunPutBack put_back;
            zet_velmolijst_rekendraden(8);
            zet_velmolijst_pool_vanaf(1);
            platform::UserInteraction *previous = platform::install_interaction(&user);
            run_on_the_worker(list_mode);
            platform::install_interaction(previous);
            zet_velmolijst_rekendraden(1);
            zet_velmolijst_pool_vanaf(64);
            EXPECT_EQ(fixtures::run_texts().text, declined.text);
            EXPECT_EQ(fixtures::run_texts().export_rows, declined.export_rows);
            const QStringList diff = fixtures::record_differences(*declined.after, model::data_model());
            EXPECT_TRUE(diff.isEmpty()) << diff.mid(0, 20).join(QLatin1Char('\n')).toStdString();
        }
        QStringList shown;
        for (const auto &[kind, boxes] : user.boxes)
            shown << QStringLiteral("%1 x %2").arg(boxes).arg(kind.left(120));
        for (const auto &[kind, boxes] : user.boxes)
            EXPECT_EQ(boxes, 1) << kind.toStdString() << "\n" << shown.join(QLatin1Char('\n')).toStdString();
        for (const char *key : {"list.type.fo_harmonischen", "list.type.transformator_inschakelstroom",
                                "list.check.afscherming_paramset"})
            EXPECT_EQ(user.boxes[QString::fromLatin1(key)], 1) << key;
        EXPECT_EQ(user.on_other_thread, 0);
        // The converters by their tags, the first ten and a mark for the rest; the notice names
        // its row itself, so no row's own text follows it.
        EXPECT_TRUE(user.summary.contains(QStringLiteral(
            "for 63 rows: P-120, P-150, P-180, P-210, P-240, P-270, P-300, P-330, P-360, P-390, …")))
            << user.summary.toStdString();
        EXPECT_FALSE(user.summary.contains(QStringLiteral("P-150: Make sure"))) << user.summary.toStdString();
        // The reminder of each transformer's inrush keeps the row's own setting.
        EXPECT_TRUE(user.summary.contains(QStringLiteral("P-155: You have set a transformer on the line with tagnr 'P-155'")))
            << user.summary.toStdString();
    }
}

}  // namespace
}  // namespace velmo::list
