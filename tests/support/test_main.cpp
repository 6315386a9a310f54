// Runs every test inside a QApplication on Qt's offscreen platform, so that windows can be
// built and driven without a display. All tests of a module share one process, so each test
// starts from the state the program starts in: program-wide values as at start, an empty
// settings store of its own, no windows left by an earlier test, and a user who answers
// nothing. A message, question or file choice that no script expects fails the test, and so
// does a modal window that no driver step expects.
#include "platform/scripted_interaction.h"
#include "platform/settings_store.h"
#include "platform/shown_pauses.h"
#include "platform/state_reset.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "platform/user_interaction.h"
#include "platform/worker_scope.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

void fail_test(const QString &text) { ADD_FAILURE() << text.toStdString(); }

// QCoreApplication::exit() outside a running event loop leaves a request to quit behind that
// ends every later event loop at once (a test of "ask the program to end" leaves it). Only a
// run of the application's own loop clears it.
void clear_request_to_quit()
{
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(0); });
    if (probe.exec() != -1)
        return;
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

class KnownStartingState final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo &) override
    {
        clear_request_to_quit();
        velmo::platform::reset_program_wide_state();
        settings_dir = std::make_unique<QTemporaryDir>();
        velmo::platform::SettingsStore::set_file_path(settings_dir->filePath(QStringLiteral("velmo.ini")));
        // The desktop's user data (the recently-used list) of this test, not of the machine.
        qputenv("XDG_DATA_HOME", settings_dir->path().toLocal8Bit());
        strict_user = std::make_unique<velmo::platform::ScriptedInteraction>();
        strict_user->set_failure_handler(fail_test);
        velmo::platform::install_interaction(strict_user.get());
    }

    void OnTestEnd(const ::testing::TestInfo &) override
    {
        // Windows an earlier test left open or kept (the windows that live for the whole run)
        // start again from their design state in the next test.
        QList<QPointer<velmo::platform::Form>> left;
        for (velmo::platform::Form *form : velmo::platform::Form::all_forms())
            left.append(form);
        for (const QPointer<velmo::platform::Form> &form : left)
            delete form.data();   // a form inside another one may have gone with it
        velmo::platform::install_interaction(nullptr);
        strict_user.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> settings_dir;
    std::unique_ptr<velmo::platform::ScriptedInteraction> strict_user;
};

// The leak check at exit stops every thread, and it crashes on a thread that is ending just
// then. The background saves' pool and the threads Qt keeps for itself end with the
// application; the check waits (a few seconds at most) until they are gone. The list walks'
// pool (`platform::pool_thread_name`) ends only when the process does, its threads joined
// before the check runs: waiting for it would only wait out the deadline.
void wait_for_the_other_threads_to_end()
{
    const auto threads = [] {
        const QDir tasks(QStringLiteral("/proc/self/task"));
        int ending = 0;
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
            if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != velmo::platform::pool_thread_name)
                ++ending;
        }
        return ending;
    };
    QDeadlineTimer deadline(5000);
    while (threads() > 1 && !deadline.hasExpired())
        QThread::msleep(20);
}

} // namespace

int main(int argc, char **argv)
{
    // A runtime folder of this run's own: single-instance locks and sockets of tests that run
    // at the same time on one machine must not meet.
    static QTemporaryDir runtime_dir;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_dir.path()));
    // The windows fit the screen they open on, so the tests give them the full-HD desktop the
    // main window is designed across rather than the offscreen platform's 800 x 600.
    const QString screen_file = runtime_dir.filePath(QStringLiteral("screen.json"));
    if (QFile screen(screen_file); screen.open(QIODevice::WriteOnly))
        screen.write(R"({ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen_file));
    ::testing::InitGoogleTest(&argc, argv);
    // Nobody watches the tests: the pauses that only let a user see work begin are left out.
    velmo::platform::set_pauses_shown(false);
    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("velmo-tests"));
        velmo::platform::ModalDriver::set_failure_handler(fail_test);
        ::testing::UnitTest::GetInstance()->listeners().Append(new KnownStartingState);
        result = RUN_ALL_TESTS();
        QThreadPool::globalInstance()->waitForDone();
    }
    wait_for_the_other_threads_to_end();
    return result;
}
