// The hand-off of a worker's calls to the user-interface thread: each runs there in order, the
// worker waiting for those that answer, and a channel installed for the worker's thread is that
// thread's alone.
#include "platform/thread_interaction.h"
#include "platform/user_interaction.h"
#include "support/scripted.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace velmo::platform {
namespace {

template <class Done>
void pump_until_seen(Done &&done)
{
    const QDeadlineTimer deadline(std::chrono::minutes(1));
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void pump_until(const std::atomic<bool> &done)
{
    pump_until_seen([&] { return done.load(); });
}

TEST(ThreadHandOff, AWorkersCallsRunOnTheWindowThreadInOrderWhileItWaits)
{
    QObject ui;
    prepare_ui_handoff(&ui);
    std::vector<int> order;
    std::vector<QThread *> threads;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 1; i <= 3; ++i)
            run_on_ui_thread(&ui, [&, i] {
                order.push_back(i);
                threads.push_back(QThread::currentThread());
            });
        // Each call had run before the next was handed over.
        order.push_back(int(order.size()) * 10);
        done = true;
    });
    pump_until(done);
    worker.join();
    EXPECT_EQ(order, std::vector<int>({1, 2, 3, 30}));
    for (QThread *t : threads)
        EXPECT_EQ(t, ui.thread());
}

// Progress, busy and status are queued without waiting, yet reach the window thread's user in
// the order the worker made them, before and after a message it waits for.
TEST(ThreadHandOff, AWorkersProgressAndStatusKeepTheirPlaceAroundItsMessages)
{
    test::ScriptedScope user;
    user->answer_message(ResultSecond, QStringLiteral("question"));
    ThreadInteraction channel(QCoreApplication::instance());
    QStringList followed;
    channel.on_status = [&](const QString &text) { followed << text; };
    std::atomic<bool> queued{false}, done{false};
    int answer = 0;
    std::thread worker([&] {
        channel.set_status(QStringLiteral("a"));
        channel.set_progress(5, ProgressState::Normal);
        channel.set_busy(true);
        queued = true;
        MessageRequest question;
        question.line1 = QStringLiteral("question");
        answer = channel.show_message(question);
        channel.set_status(QStringLiteral("b"));
        done = true;
    });
    // Nothing is pumped yet: the worker got past its first three calls without the window thread.
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    while (!queued && !deadline.hasExpired())
        QThread::yieldCurrentThread();
    EXPECT_TRUE(queued.load());
    EXPECT_TRUE(user->journal().empty());
    pump_until(done);
    worker.join();
    // The last status may still wait for the window thread's next look.
    pump_until_seen([&] { return user->statuses().size() == 2; });
    EXPECT_EQ(answer, ResultSecond);
    using Kind = ScriptedInteraction::CallKind;
    std::vector<Kind> kinds;
    for (const ScriptedInteraction::Call &call : user->journal())
        kinds.push_back(call.kind);
    EXPECT_EQ(kinds, std::vector<Kind>({Kind::Status, Kind::Progress, Kind::Busy, Kind::Message, Kind::Status}));
    EXPECT_EQ(user->statuses(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(user->progress(), (std::vector<std::pair<int, ProgressState>>{{5, ProgressState::Normal}}));
    EXPECT_EQ(followed, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
}

// A run shows statuses by the thousand: while they keep coming the window thread is woken about
// once a look, not once a status, and still shows every one in order, the last one too.
TEST(ThreadHandOff, AStreamOfStatusesWakesTheWindowThreadAboutOnceALook)
{
    test::ScriptedScope user;
    ThreadInteraction channel(QCoreApplication::instance());
    struct Counter final : QObject {
        int events = 0;
        bool eventFilter(QObject *, QEvent *) override
        {
            ++events;
            return false;
        }
    } counter;
    handoff_receiver(QCoreApplication::instance())->installEventFilter(&counter);
    constexpr int statuses = 400;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // Each a moment after the one before, as a run's rows give them: the window thread
        // has long shown one before the next comes.
        for (int i = 0; i < statuses; ++i) {
            channel.set_status(QString::number(i));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        done = true;
    });
    pump_until(done);
    worker.join();
    pump_until_seen([&] { return user->statuses().size() == statuses; });
    handoff_receiver(QCoreApplication::instance())->removeEventFilter(&counter);
    QStringList expected;
    for (int i = 0; i < statuses; ++i)
        expected << QString::number(i);
    EXPECT_EQ(user->statuses(), expected);
    EXPECT_LT(counter.events, statuses / 4);
}

TEST(ThreadHandOff, AThreadsOwnChannelIsThatThreadsAlone)
{
    test::ScriptedScope user;
    ScriptedInteraction own;
    UserInteraction *seen_on_worker = nullptr;
    std::thread worker([&] {
        install_thread_interaction(&own);
        seen_on_worker = &interaction();
        install_thread_interaction(nullptr);
    });
    worker.join();
    EXPECT_EQ(seen_on_worker, &own);
    EXPECT_EQ(&interaction(), &*user);
}

} // namespace
} // namespace velmo::platform
