// The progress of a network run fed by the coupled transformer station, as the list window's bar
// receives it through the run's hand-off to the user-interface thread: the station, calculated for
// the run before its walks and again between them, leaves the bar to the run, which moves it from
// 0 to 100 once.
#include "list/sizing/list_network_run_fixture.h"

#include "engineering/transformer_coupling.h"
#include "list/calculation/list_calculation_run.h"
#include "list/overviews/three_level_network.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>
#include <set>
#include <vector>

namespace velmo::list {
namespace {

// Answers every message as the silent channel does.
class QuietUser final : public platform::UserInteraction {
public:
    int show_message(const platform::MessageRequest &request) override
    {
        return platform::silent_interaction().show_message(request);
    }
    std::optional<QString> choose_file(const platform::FileChoice &) override { return std::nullopt; }
    void set_progress(int, platform::ProgressState) override {}
    void set_busy(bool) override {}
    void set_status(const QString &) override {}
};

class CoupledRunProgress : public fixtures::ListNetworkRun {
protected:
    void TearDown() override
    {
        installeer_velmolijst_run_vensters({});
        engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
        ListNetworkRun::TearDown();
    }
};

TEST_F(CoupledRunProgress, TheBarRunsFromZeroToAHundredOnceOverTheWholeRun)
{
    boards(3);
    ASSERT_TRUE(fixtures::couple_the_station(200));
    // What the bar shows, and at which walk: the run's step texts come through the same hand-off.
    std::vector<int> shown;
    std::vector<int> at_step_start;  // the bar's value as each walk's step text came, before its own
    installeer_velmolijst_run_vensters({
        .vensters = {.knoppen = {}, .resultaat_gereed_zetten = [](int) {}, .resultaat_tonen = [] {}},
        .voortgang_tonen = {},
        .voortgang = [&](int procent) { shown.push_back(procent); },
        .stap = [&](const QString &tekst) {
            if (tekst.contains(QStringLiteral("/11)")))
                at_step_start.push_back(shown.empty() ? -1 : shown.back());
        },
        .klaar = {},
    });
    QuietUser user;
    platform::UserInteraction *previous = platform::install_interaction(&user);
    ASSERT_TRUE(start_velmolijst_berekening(false, true));
    const QDeadlineTimer deadline(std::chrono::minutes(5));
    while (velmolijst_run_loopt() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    platform::install_interaction(previous);
    ASSERT_FALSE(velmolijst_run_loopt());
    ASSERT_TRUE(velmolijst_laatst_voltooid());

    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0) << "the run starts the bar";
    EXPECT_EQ(shown.back(), 100) << "and ends it";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "it only runs forward";
    const auto first_100 = std::find(shown.begin(), shown.end(), 100);
    EXPECT_TRUE(std::all_of(first_100, shown.end(), [](int p) { return p == 100; }));
    // Three levels of one board each: three passes of four walks (the lowest board's two, the
    // first-level board's, the main board's) and the output pass's three; every walk's start
    // moves the bar on.
    ASSERT_EQ(at_step_start.size(), 15u);
    EXPECT_LT(at_step_start.front(), 20) << "the first walk starts near the beginning";
    EXPECT_LT(at_step_start.back(), 100) << "the last walk still has its share to come";
    EXPECT_GE(std::set<int>(shown.begin(), first_100).size(), 15u) << "a value of its own for every walk";
}

}  // namespace
}  // namespace velmo::list
