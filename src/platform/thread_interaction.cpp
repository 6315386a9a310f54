#include "platform/thread_interaction.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QTimerEvent>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace velmo::platform {

namespace {

// A pool task's start takes this lock once on each side: the caller after it has written what
// it hands over, the task before it reads any of it. Qt's pool orders them itself, with a futex
// the thread checkers cannot see; this lock lets them see the same order.
std::mutex &handoff_order()
{
    static std::mutex order;
    return order;
}

// The waiting side of a blocking hand-off.
struct Handoff {
    std::mutex lock;
    std::condition_variable signal;
    bool done = false;
};

QEvent::Type handoff_event_type()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// A call handed to the receiver's thread: the caller's own (it waits for it, `handoff` set) or
// one the item keeps (nobody waits). An item signals `done` when it goes, run or not, so that a
// call dropped with its receiver never leaves the worker waiting.
class HandoffItem {
public:
    HandoffItem(const std::function<void()> &call, std::shared_ptr<Handoff> handoff)
        : call_(&call), handoff_(std::move(handoff))
    {
    }
    explicit HandoffItem(std::function<void()> call) : kept_(std::move(call)), call_(&kept_) {}
    HandoffItem(const HandoffItem &) = delete;
    HandoffItem &operator=(const HandoffItem &) = delete;
    ~HandoffItem()
    {
        if (!handoff_)
            return;
        {
            const std::lock_guard guard(handoff_->lock);
            handoff_->done = true;
        }
        handoff_->signal.notify_one();
    }
    void run() { (*call_)(); }

private:
    std::function<void()> kept_;
    const std::function<void()> *call_;
    std::shared_ptr<Handoff> handoff_;
};

// Runs the calls handed to its thread; made on that thread, as a child of its object. The calls
// wait in its queue, under its lock: whatever the sender wrote before is seen by the call, by
// the thread checkers too. Each is announced by an event made beforehand on the receiver's own
// thread and taken under the lock: an event the sender made would be memory it wrote that the
// program's event filters read, ordered only by Qt's event queue, which the checkers cannot see.
class HandoffReceiver final : public QObject {
public:
    // How long a call that only shows something may wait for the receiver's next look.
    static constexpr int look_interval_ms = 20;

    explicit HandoffReceiver(QObject *parent) : QObject(parent), announcement_(new QEvent(handoff_event_type())) {}
    ~HandoffReceiver() override
    {
        std::deque<std::unique_ptr<HandoffItem>> left;
        {
            const std::lock_guard guard(lock_);
            left.swap(pending_);
        }
    }
    // A run's worker hands over a status, busy mark or progress some thousands of times, and each
    // event woke the sleeping user-interface thread (a system call on the worker, a thread more
    // on the processors the run sizes on). Only a call that finds no event on its way is
    // announced, the event running the calls queued behind it too; and once the receiver has run
    // such a call (`shows_only`) it looks again at `look_interval_ms` while they keep coming,
    // such calls meanwhile waiting for that look. Every other call is announced at once and runs
    // after those before it.
    void post(std::unique_ptr<HandoffItem> item, bool shows_only)
    {
        QEvent *announce = nullptr;
        {
            const std::lock_guard guard(lock_);
            pending_.push_back(std::move(item));
            if (!announced_ && !(shows_only && looking_)) {
                announce = announcement_ ? announcement_.release() : new QEvent(handoff_event_type());
                announced_ = true;
            }
        }
        if (announce)
            QCoreApplication::postEvent(this, announce);
    }
    bool event(QEvent *e) override
    {
        if (e->type() == handoff_event_type()) {
            run_queued(true);
            return true;
        }
        if (e->type() == QEvent::Timer && static_cast<QTimerEvent *>(e)->timerId() == look_timer_) {
            run_queued(false);
            return true;
        }
        return QObject::event(e);
    }

private:
    // Every queued call, in order, until the queue is found empty (a call queued meanwhile that
    // was announced has an event of its own, which then finds nothing left). The looks go on
    // while they find something to show, and end at the first that finds nothing.
    void run_queued(bool announced)
    {
        bool ran = false;
        for (;;) {
            std::unique_ptr<HandoffItem> next;
            {
                const std::lock_guard guard(lock_);
                // The next announcement is ready before the queue can be found empty again.
                if (!announcement_)
                    announcement_.reset(new QEvent(handoff_event_type()));
                if (pending_.empty()) {
                    if (announced)
                        announced_ = false;
                    if (ran && !looking_) {
                        looking_ = true;
                        look_timer_ = startTimer(look_interval_ms);
                    } else if (!ran && !announced && looking_) {
                        looking_ = false;
                        killTimer(look_timer_);
                        look_timer_ = 0;
                    }
                    return;
                }
                next = std::move(pending_.front());
                pending_.pop_front();
            }
            ran = true;
            next->run();
        }
    }

    std::mutex lock_;
    std::deque<std::unique_ptr<HandoffItem>> pending_;
    std::unique_ptr<QEvent> announcement_;
    bool announced_ = false;  // under lock_: an event will run the queue
    bool looking_ = false;    // under lock_: the look timer runs
    int look_timer_ = 0;      // the receiver's thread's alone
};

// The receiver of the user-interface object blocking hand-offs go to, and that object.
std::atomic<QObject *> receiver_owner{nullptr};
std::atomic<HandoffReceiver *> receiver{nullptr};

} // namespace

namespace {

// Puts `item` on the thread of `ui`: in the receiver's queue where one was prepared there, else
// (not prepared on that thread) as Qt's own queued call, which drops an item unrun with `ui`
// just as the receiver does.
void deliver(QObject *ui, std::unique_ptr<HandoffItem> item, bool shows_only = false)
{
    if (HandoffReceiver *to = receiver_owner.load() == ui ? receiver.load() : nullptr)
        to->post(std::move(item), shows_only);
    else
        QMetaObject::invokeMethod(
            ui, [kept = std::shared_ptr<HandoffItem>(std::move(item))] { kept->run(); }, Qt::QueuedConnection);
}

HandoffReceiver *receiver_of(QObject *owner)
{
    static const QString name = QStringLiteral("velmo_handoff_receiver");
    if (auto *found = owner->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return static_cast<HandoffReceiver *>(found);
    auto *made = new HandoffReceiver(owner);
    made->setObjectName(name);
    return made;
}

} // namespace

QObject *handoff_receiver(QObject *owner) { return receiver_of(owner); }

void post_to_receiver(QObject *receiver, std::function<void()> call)
{
    static_cast<HandoffReceiver *>(receiver)->post(std::make_unique<HandoffItem>(std::move(call)), false);
}

void hand_over()
{
    const std::lock_guard guard(handoff_order());
}

void prepare_ui_handoff(QObject *ui)
{
    if (QThread::currentThread() != ui->thread() || receiver_owner.load() == ui)
        return;
    HandoffReceiver *made = receiver_of(ui);
    QObject::connect(made, &QObject::destroyed, [ui] {
        QObject *expected = ui;
        if (receiver_owner.compare_exchange_strong(expected, nullptr))
            receiver = nullptr;
    });
    receiver = made;
    receiver_owner = ui;
}

void run_on_ui_thread(QObject *ui, const std::function<void()> &call)
{
    if (QThread::currentThread() == ui->thread()) {
        call();
        return;
    }
    auto handoff = std::make_shared<Handoff>();
    deliver(ui, std::make_unique<HandoffItem>(call, handoff));
    std::unique_lock guard(handoff->lock);
    handoff->signal.wait(guard, [&] { return handoff->done; });
}

void run_on_ui_thread(const std::function<void()> &call) { run_on_ui_thread(QCoreApplication::instance(), call); }

void post_to_ui_thread(QObject *ui, std::function<void()> call)
{
    if (QThread::currentThread() == ui->thread()) {
        call();
        return;
    }
    // The same queue as the waiting hand-offs, so a later message or the run's end comes after.
    deliver(ui, std::make_unique<HandoffItem>(std::move(call)));
}

void show_on_ui_thread(QObject *ui, std::function<void()> call)
{
    if (QThread::currentThread() == ui->thread()) {
        call();
        return;
    }
    deliver(ui, std::make_unique<HandoffItem>(std::move(call)), true);
}

ThreadInteraction::ThreadInteraction(QObject *ui) : ui_(ui) { prepare_ui_handoff(ui); }

int ThreadInteraction::show_message(const MessageRequest &request)
{
    int result = ResultFirst;
    on_ui([&] { result = interaction().show_message(request); });
    return result;
}

std::optional<QString> ThreadInteraction::choose_file(const FileChoice &choice)
{
    std::optional<QString> result;
    on_ui([&] { result = interaction().choose_file(choice); });
    return result;
}

std::optional<QStringList> ThreadInteraction::ask_values(const ValueQuery &query)
{
    std::optional<QStringList> result;
    on_ui([&] { result = interaction().ask_values(query); });
    return result;
}

int ThreadInteraction::show_info_text(const InfoText &text)
{
    int result = ResultFirst;
    on_ui([&] { result = interaction().show_info_text(text); });
    return result;
}

void ThreadInteraction::set_progress(int percent, ProgressState state)
{
    show_on_ui_thread(ui_, [percent, state, follow = on_progress] {
        interaction().set_progress(percent, state);
        if (follow)
            follow(percent, state);
    });
}

void ThreadInteraction::set_busy(bool busy)
{
    show_on_ui_thread(ui_, [busy] { interaction().set_busy(busy); });
}

void ThreadInteraction::set_status(const QString &text)
{
    show_on_ui_thread(ui_, [text, follow = on_status] {
        interaction().set_status(text);
        if (follow)
            follow(text);
    });
}

} // namespace velmo::platform
