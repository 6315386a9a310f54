#include "platform/message_run.h"

#include "platform/state_reset.h"

#include <QHash>

namespace velmo::platform {
namespace {

// Each thread's own: a calculation on a worker keeps its run's answers while the user-interface
// thread shows messages of its own (a refused command) outside that run.
thread_local int depth = 0;
thread_local QHash<QString, int> answers;

// What the user sees of a message: identical keys are the same message.
QString message_key(const MessageRequest &r)
{
    const QChar separator(0x1f);
    QStringList parts{QString::number(r.kind), r.title, r.context, r.line1, r.line2};
    for (int i = 0; i < r.buttons.size(); ++i)
        if (r.button_visible.size() <= i || r.button_visible[i])
            parts << r.buttons[i];
    return parts.join(separator);
}

const StateReset message_run_reset([] {
    depth = 0;
    answers.clear();
});

} // namespace

MessageRun::MessageRun() { ++depth; }

MessageRun::~MessageRun()
{
    if (--depth == 0)
        answers.clear();
}

bool message_run_open() { return depth > 0; }

int show_message_in_run(const MessageRequest &request)
{
    UserInteraction &user = interaction();
    if (depth == 0)
        return user.show_message(request);
    // An answer is kept for the user who gave it: a step that asks a silent stand-in for a
    // while (the cabinet wiring's checks) neither uses nor leaves answers of the real user.
    const QString key = QString::number(quintptr(&user), 16) + QChar(0x1f) + message_key(request);
    if (const auto kept = answers.constFind(key); kept != answers.cend())
        return *kept;
    const int result = user.show_message(request);
    const bool asks_again = (request.again_button == 1 && result == ResultFirst)
                            || (request.again_button == 2 && result == ResultSecond)
                            || (request.again_button == 3 && result == ResultThird);
    if (!asks_again)
        answers.insert(key, result);
    return result;
}

} // namespace velmo::platform
