#include "platform/user_interaction.h"

#include "platform/worker_scope.h"

#include <atomic>
#include <utility>

namespace velmo::platform {
namespace {

class SilentInteraction final : public UserInteraction {
public:
    int show_message(const MessageRequest &request) override
    {
        switch (request.focused_button) {
        case 2: return ResultSecond;
        case 3: return ResultThird;
        default: return ResultFirst;
        }
    }
    std::optional<QString> choose_file(const FileChoice &) override { return std::nullopt; }
    std::optional<QStringList> ask_values(const ValueQuery &query) override
    {
        QStringList texts;
        for (const ValueRow &row : query.rows)
            texts << (row.shown ? row.text : QString());
        return texts;
    }
    int show_info_text(const InfoText &) override { return ResultFirst; }
    void set_progress(int, ProgressState) override {}
    void set_busy(bool) override {}
    void set_status(const QString &) override {}
};

SilentInteraction silent;
// The program's channel, installed and read on the user-interface thread; a run on a worker
// talks through its own (install_thread_interaction), so that nothing the window thread installs
// meanwhile (a splash, a test's user) is reached from the worker.
std::atomic<UserInteraction *> installed_interaction{&silent};
thread_local UserInteraction *thread_interaction = nullptr;

UserInteraction &this_threads_channel()
{
    return thread_interaction != nullptr ? *thread_interaction : *installed_interaction.load();
}

// What a thread inside a WorkerScope talks to: nothing reaches the user. A message answers 0,
// which no caller takes for Stop or for "do not show again". Progress, busy and status pass on
// from the calculation's own thread and are dropped on a pool thread, except the error state of
// the progress: the work that sets it is refused, so that the state comes as on one thread.
class RefusingInteraction final : public UserInteraction {
public:
    int show_message(const MessageRequest &) override { return refused(0); }
    std::optional<QString> choose_file(const FileChoice &) override { return refused(std::optional<QString>()); }
    std::optional<QStringList> ask_values(const ValueQuery &) override { return refused(std::optional<QStringList>()); }
    int show_info_text(const InfoText &) override { return refused(0); }
    void set_progress(int percent, ProgressState state) override
    {
        if (!in_pool_worker())
            this_threads_channel().set_progress(percent, state);
        else if (state == ProgressState::Error)
            refuse_on_worker();
    }
    void set_busy(bool busy) override
    {
        if (!in_pool_worker())
            this_threads_channel().set_busy(busy);
    }
    void set_status(const QString &text) override
    {
        if (!in_pool_worker())
            this_threads_channel().set_status(text);
    }

private:
    template <class T>
    static T refused(T value)
    {
        refuse_on_worker();
        return value;
    }
};

RefusingInteraction refusing;

} // namespace

std::optional<QStringList> UserInteraction::ask_values(const ValueQuery &) { return std::nullopt; }

int UserInteraction::show_info_text(const InfoText &text)
{
    if (text.keep_texts)
        return ResultFirst;
    MessageRequest request;
    request.kind = 1;
    request.title = text.caption;
    request.line1 = text.header;
    QStringList rows;
    for (const QString &row : text.rows)
        rows << QStringLiteral("- ") + row;
    request.line2 = rows.join(QLatin1Char('\n'));
    request.buttons = {text.button};
    return show_message(request);
}

UserInteraction &interaction() { return worker_scope() != nullptr ? refusing : this_threads_channel(); }

UserInteraction &silent_interaction() { return silent; }

UserInteraction *install_interaction(UserInteraction *impl)
{
    return installed_interaction.exchange(impl ? impl : &silent);
}

UserInteraction *install_thread_interaction(UserInteraction *impl) { return std::exchange(thread_interaction, impl); }

SilentScope::SilentScope() : previous_(install_thread_interaction(&silent)) {}

SilentScope::~SilentScope() { install_thread_interaction(previous_); }

} // namespace velmo::platform
