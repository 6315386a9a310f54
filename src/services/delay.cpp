#include "services/delay.h"

#include "platform/shown_pauses.h"
#include "platform/state_reset.h"
#include "platform/user_interaction.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <cmath>
#include <vector>

namespace velmo::services {

bool file_opslaan_inladen_is_actief = false;

namespace {

bool is_user_input(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

// Drops the user's input while a wait processes events: the windows keep painting and the
// timers keep running, but a click or key cannot start a second command (a Calculate inside the
// Calculate's own wait) on top of the one that waits. Input reaching a modal dialog that a
// timer opened during the wait runs in that dialog's own event loop and goes through.
class InputBlocker final : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!waits_.empty() && waits_.back() == QThread::currentThread()->loopLevel() && is_user_input(event->type())) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    // The event-loop level of each wait in progress, innermost last.
    std::vector<int> waits_;
};

InputBlocker *input_blocker()
{
    // Made with the application and gone with it.
    static QPointer<InputBlocker> blocker;
    if (!blocker && QCoreApplication::instance()) {
        blocker = new InputBlocker;
        blocker->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(blocker);
    }
    return blocker;
}

bool op_de_ui_draad()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

} // namespace

int delay_slices(int milliseconds) { return int(std::nearbyint(milliseconds / 10.0)); }

bool wacht_loopt()
{
    // The waits are those of the user-interface thread; a calculation on a worker runs in none.
    if (!op_de_ui_draad())
        return false;
    const InputBlocker *blocker = input_blocker();
    return blocker && !blocker->waits_.empty();
}

void Delay(int milliseconds)
{
    // On a worker there is no window to keep painted and no input to drop: the wait is a pause.
    if (!op_de_ui_draad()) {
        QThread::msleep(static_cast<unsigned long>(delay_slices(milliseconds)) * 10);
        return;
    }
    struct Blocking {
        InputBlocker *blocker = input_blocker();
        Blocking()
        {
            if (blocker)
                blocker->waits_.push_back(QThread::currentThread()->loopLevel());
        }
        ~Blocking()
        {
            if (blocker)
                blocker->waits_.pop_back();
        }
    } blocking;
    for (int i = delay_slices(milliseconds); i > 0; --i) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
}

void pause_to_show(int milliseconds)
{
    if (platform::pauses_shown())
        Delay(milliseconds);
}

void wacht_op_file_opslaan_inladen_is_actief()
{
    platform::interaction().set_busy(true);
    // Looked at every 10 ms: the wait ends when the file is done, not up to a second later
    // (an Exit, New or Open behind a backup being written took a whole second more).
    while (file_opslaan_inladen_is_actief)
        Delay(10);
    file_opslaan_inladen_is_actief = true;
}

void einde_file_opslaan_inladen_is_actief() { file_opslaan_inladen_is_actief = false; }

void beep() {}

namespace {
// As at program start.
const platform::StateReset delay_reset([] {
    file_opslaan_inladen_is_actief = false;
});
} // namespace

} // namespace velmo::services
