#pragma once
// The user-interaction channel of a run that goes on on a worker thread (installed for that
// thread alone, install_thread_interaction). Every call is put to the interaction the
// user-interface thread has installed, on that thread, in the order the run makes them: the
// user answers the run's messages and questions in the order the run asks them, and the windows
// are only ever touched on their own thread. The worker waits for a call that answers; progress,
// busy and status answer nothing and are only queued (a run shows them a few thousand times, and
// waiting for the window thread each time cost more than the calls), to be shown at that thread's
// next look (show_on_ui_thread). A call made on the user-interface thread itself goes straight
// through.
#include "platform/user_interaction.h"

#include <functional>

class QObject;

namespace velmo::platform {

// Runs `call` on the thread of `ui` and returns when it has run: at once on that thread, else
// the calling thread waits (the window parts a worker's run reaches go through this).
void run_on_ui_thread(QObject *ui, const std::function<void()> &call);
// The same on the application's thread.
void run_on_ui_thread(const std::function<void()> &call);
// Runs `call` on the thread of `ui` without waiting for it (at once on that thread): after the
// calls handed there before it, and before those handed there after it.
void post_to_ui_thread(QObject *ui, std::function<void()> call);
// The same for a call that only shows something (a progress, a status, a busy mark): it may wait
// for the thread's next look, at most some 20 ms, so that a stream of them wakes that thread
// about once a look instead of once a call. Any other call handed there runs the ones before it.
void show_on_ui_thread(QObject *ui, std::function<void()> call);
// Makes, on the thread of `ui` (called there; elsewhere nothing), what the hand-offs to it run
// on; a ThreadInteraction does so when it is made. Unprepared, a hand-off is Qt's queued call.
void prepare_ui_handoff(QObject *ui);

// The object that runs calls handed to the thread of `owner`, made as its child when it has none
// (called on that thread). A call posted to it (from any thread, returning at once) runs there
// after what the sender wrote before posting; it is dropped unrun when the receiver goes first.
QObject *handoff_receiver(QObject *owner);
void post_to_receiver(QObject *receiver, std::function<void()> call);
// Either side of a pool task's start, which Qt's pool carries: what the caller wrote before is
// seen by the task after, by the thread checkers as well.
void hand_over();

class ThreadInteraction final : public UserInteraction {
public:
    // `ui`: an object of the user-interface thread that lives longer than the run. Each call
    // goes to the interaction that thread has installed when the call arrives there.
    explicit ThreadInteraction(QObject *ui);

    // Seen on the user-interface thread after the target had each progress or status call
    // (the window that shows the run's progress follows them). Set before the run's first call.
    std::function<void(int percent, ProgressState state)> on_progress;
    std::function<void(const QString &text)> on_status;

    int show_message(const MessageRequest &request) override;
    std::optional<QString> choose_file(const FileChoice &choice) override;
    std::optional<QStringList> ask_values(const ValueQuery &query) override;
    int show_info_text(const InfoText &text) override;
    void set_progress(int percent, ProgressState state) override;
    void set_busy(bool busy) override;
    void set_status(const QString &text) override;

private:
    void on_ui(const std::function<void()> &call) { run_on_ui_thread(ui_, call); }

    QObject *ui_;
};

} // namespace velmo::platform
