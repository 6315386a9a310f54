#include "platform/ui/modal_driver.h"

#include "platform/ui/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>

// Qt's own entry for simulated keys (QtGui exports it for its test library): offers the key
// to the shortcut map first, as a key from the window system would be.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject *o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString &text, bool autorep, ushort count);

namespace velmo::platform {
namespace {
ModalDriver *installed = nullptr;

ModalDriver::FailureHandler &driver_failure_handler()
{
    static ModalDriver::FailureHandler handler;
    return handler;
}
} // namespace

ModalDriver::ModalDriver() : previous_(installed) { installed = this; }

ModalDriver::~ModalDriver()
{
    installed = previous_;
    if (pending() > 0 && driver_failure_handler()) {
        QStringList unused;
        for (const Expected &step : steps_)
            unused << (step.form_name.isEmpty() ? QStringLiteral("a step for any form") : step.form_name);
        for (std::size_t i = 0; i < files_.size(); ++i)
            unused << QStringLiteral("a file choice");
        driver_failure_handler()(QStringLiteral("Unused steps of the modal driver: ") + unused.join(QStringLiteral("; ")));
    }
}

ModalDriver *ModalDriver::current() { return installed; }

void ModalDriver::set_failure_handler(FailureHandler handler) { driver_failure_handler() = std::move(handler); }

void ModalDriver::clear_steps()
{
    steps_.clear();
    files_.clear();
}

void ModalDriver::unexpected_arrival(const QString &what)
{
    unexpected_.append(what);
    if (driver_failure_handler())
        driver_failure_handler()(QStringLiteral("Unexpected modal %1").arg(what));
}

void ModalDriver::expect(Step step) { steps_.push_back({QString(), std::move(step)}); }

void ModalDriver::expect(const QString &form_name, Step step)
{
    steps_.push_back({form_name, std::move(step)});
}

void ModalDriver::expect_file(std::optional<QString> answer) { files_.push_back(std::move(answer)); }

void ModalDriver::answer(Form &form)
{
    if (steps_.empty()) {
        unexpected_arrival(form.objectName());
        return;
    }
    Expected next = std::move(steps_.front());
    steps_.pop_front();
    if (!next.form_name.isEmpty() && next.form_name != form.objectName()) {
        unexpected_arrival(form.objectName());
        return;
    }
    answered_.append(form.objectName());
    next.step(form);
}

std::optional<QString> ModalDriver::answer_file(const QString &title)
{
    if (files_.empty()) {
        unexpected_arrival(QStringLiteral("file choice ") + title);
        return std::nullopt;
    }
    // Taken apart rather than moved as one optional: GCC 12 at -O3 takes the moved-from optional's
    // string for uninitialised (-Wmaybe-uninitialized).
    const bool chosen = files_.front().has_value();
    const QString answer = chosen ? *files_.front() : QString();
    files_.pop_front();
    if (!chosen)
        return std::nullopt;
    return answer;
}

bool click(Form &form, const QString &control_name)
{
    auto *button = form.find<QAbstractButton>(control_name);
    if (!button) {
        qWarning().noquote() << "click:" << control_name << "is not a button of" << form.objectName();
        return false;
    }
    if (button->isHidden() || !button->isEnabled()) {
        qWarning().noquote() << "click:" << control_name << "is hidden or disabled";
        return false;
    }
    button->click();
    return true;
}

void press_key(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    if (qt_sendShortcutOverrideEvent(target, press.timestamp(), key, modifiers, text, false, 1))
        return;   // an accelerator or shortcut took it
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void press_key(Form &form, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QWidget *target = form.focusWidget();
    press_key(target ? target : &form, key, modifiers, text);
}

bool mouse_enter(Form &form, const QString &control_name)
{
    auto *widget = form.find<QWidget>(control_name);
    if (!widget)
        return false;
    QEnterEvent enter(QPointF(1, 1), widget->mapTo(&form, QPointF(1, 1)), widget->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(widget, &enter);
    return true;
}

} // namespace velmo::platform
