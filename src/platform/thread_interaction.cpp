#include "platform/thread_interaction.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace velmo::platform {

void run_on_ui_thread(QObject *ui, const std::function<void()> &call)
{
    if (QThread::currentThread() == ui->thread())
        call();
    else
        QMetaObject::invokeMethod(ui, call, Qt::BlockingQueuedConnection);
}

void run_on_ui_thread(const std::function<void()> &call) { run_on_ui_thread(QCoreApplication::instance(), call); }

ThreadInteraction::ThreadInteraction(QObject *ui, UserInteraction &target) : ui_(ui), target_(target) {}

int ThreadInteraction::show_message(const MessageRequest &request)
{
    int result = ResultFirst;
    on_ui([&] { result = target_.show_message(request); });
    return result;
}

std::optional<QString> ThreadInteraction::choose_file(const FileChoice &choice)
{
    std::optional<QString> result;
    on_ui([&] { result = target_.choose_file(choice); });
    return result;
}

std::optional<QStringList> ThreadInteraction::ask_values(const ValueQuery &query)
{
    std::optional<QStringList> result;
    on_ui([&] { result = target_.ask_values(query); });
    return result;
}

int ThreadInteraction::show_info_text(const InfoText &text)
{
    int result = ResultFirst;
    on_ui([&] { result = target_.show_info_text(text); });
    return result;
}

void ThreadInteraction::set_progress(int percent, ProgressState state)
{
    on_ui([&] {
        target_.set_progress(percent, state);
        if (on_progress)
            on_progress(percent, state);
    });
}

void ThreadInteraction::set_busy(bool busy)
{
    on_ui([&] { target_.set_busy(busy); });
}

void ThreadInteraction::set_status(const QString &text)
{
    on_ui([&] {
        target_.set_status(text);
        if (on_status)
            on_status(text);
    });
}

} // namespace velmo::platform
