// The transformer window's Calculate does around its run what the zuded window's does: it offers
// to save a project never saved, backs the project up beside its file, shows the run on the
// taskbar, runs one calculation at a time, and says when there is nothing to calculate.
#include "transformer/station_fixture.h"

#include "files/calculate_run.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "platform/ui/modal_driver.h"
#include "services/program_state.h"
#include "services/settings_access.h"
#include "services/delay.h"
#include "transformer/station_results.h"
#include "transformer/ui/velmou3_form.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace velmo::transformer::fixtures {
namespace {

class TransformerCalculate : public StationProject {
protected:
    void SetUp() override
    {
        StationProject::SetUp();
        station(Unit{630, 6, 6500}, 10000, 500, 250);
        model::project_globals().trafoform_trafo_is_actief = 1;
    }
    void TearDown() override
    {
        files::installeer_opslaan_aanbod({});
        release_velmou3_form();
        StationProject::TearDown();
    }
    static void wait_for_file_work()
    {
        const QDeadlineTimer deadline(20000);
        while (services::file_opslaan_inladen_is_actief && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    }
};

// One press: the save offer once (a second press while the first run waits in it is refused),
// the backup of the project as named, the taskbar ending without failure.
TEST_F(TransformerCalculate, RunsAsEveryCalculateDoes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("station");
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("backupmakenbyberekenen"),
                                QStringLiteral("TRUE"));
    Tvelmou3_form &window = velmou3_form();
    window.zet_alle_controls();
    int offers = 0;
    bool second_refused = false;
    files::installeer_opslaan_aanbod([&] {
        ++offers;
        EXPECT_TRUE(files::berekening_loopt());
        // The user presses Calculate again while the first run asks.
        window.B_calculateClick();
        second_refused = offers == 1;
    });
    user->answer_message(platform::ResultSecond, QStringLiteral(".bk"));
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    wait_for_file_work();
    user.verify_done();
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(second_refused);
    EXPECT_FALSE(files::berekening_loopt());
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("station.bk"))));
    ASSERT_FALSE(user->progress().empty());
    EXPECT_EQ(user->progress().back(), std::make_pair(100, platform::ProgressState::None));
    EXPECT_TRUE(station_resultaat().Ik) << "the station was calculated";
    EXPECT_TRUE(window.find<QWidget>(QStringLiteral("B_print"))->isEnabled());
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("backupmakenbyberekenen"),
                                QStringLiteral("FALSE"));
}

// Neither a transformer nor a generator: the message, nothing calculated, and not a failure.
TEST_F(TransformerCalculate, NothingToCalculate)
{
    model::ProjectGlobals &g = model::project_globals();
    g.trafoform_trafo_is_actief = 0;
    g.trafoform_MS_is_actief = 0;
    g.trafoform_generator_is_actief = 0;
    Tvelmou3_form &window = velmou3_form();
    window.zet_alle_controls();
    user->answer_message(platform::ResultFirst, QStringLiteral("neither a transformer nor a generator"));
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    user.verify_done();
    EXPECT_FALSE(station_resultaat().Ik) << "nothing was calculated";
    ASSERT_FALSE(user->progress().empty());
    EXPECT_EQ(user->progress().back().second, platform::ProgressState::None);
}

// Every fourth Calculate with a transformer the tip on parallel transformers comes, until the
// user asks not to see it again.
TEST_F(TransformerCalculate, ParallelTransformerTip)
{
    Tvelmou3_form &window = velmou3_form();
    window.zet_alle_controls();
    for (int press = 1; press <= 3; ++press)
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    user.verify_done();
    user->answer_message(platform::ResultSecond, QStringLiteral("parallel"));   // "niet meer tonen"
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    user.verify_done();
    for (int press = 1; press <= 4; ++press)
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
}

} // namespace
} // namespace velmo::transformer::fixtures
