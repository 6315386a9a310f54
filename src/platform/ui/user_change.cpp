#include "platform/ui/user_change.h"

#include "platform/ui/memo.h"
#include "platform/ui/radio_group.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractItemDelegate>
#include <QAbstractSpinBox>
#include <QEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>

namespace velmo::platform {

namespace {

// A spin box tells no user change apart from a program write, so the keys, wheel turns and
// clicks that reach it are handled under a mark, and a value change under the mark is the
// user's.
class SpinUserInput final : public QObject {
public:
    explicit SpinUserInput(QAbstractSpinBox *spin) : QObject(spin)
    {
        setObjectName(QString::fromLatin1(name));
        spin->installEventFilter(this);
    }
    // One per spin box, found again by this name (the class has no meta-object of its own).
    static constexpr const char *name = "velmo_spin_user_input";
    bool user_input() const { return depth > 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::FocusOut:
        case QEvent::Timer: {
            if (forwarding)
                return false;
            ++depth;
            forwarding = true;
            const bool handled = watched->event(event);
            forwarding = false;
            --depth;
            return handled || event->isAccepted();
        }
        default:
            return false;
        }
    }

private:
    int depth = 0;
    bool forwarding = false;
};

} // namespace

bool on_user_change(QObject *control, std::function<void()> handler)
{
    auto call = [handler](auto &&...) { handler(); };
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        QObject::connect(edit, &QLineEdit::textEdited, edit, call);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        QObject::connect(combo, &QComboBox::activated, combo, [handler] { handler(); });
        // Typing marks the combo's line edit as modified; a program write clears the mark.
        QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo, handler] {
            if (combo->lineEdit() && combo->lineEdit()->isModified())
                handler();
        });
    } else if (auto *group = qobject_cast<RadioGroup *>(control)) {
        QObject::connect(group, &RadioGroup::user_changed, group, call);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QObject::connect(button, &QAbstractButton::clicked, button, call);
    } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        QObject *existing = spin->findChild<QObject *>(QString::fromLatin1(SpinUserInput::name), Qt::FindDirectChildrenOnly);
        auto *input = existing ? static_cast<SpinUserInput *>(existing) : new SpinUserInput(spin);
        QObject::connect(spin, &QSpinBox::valueChanged, spin, [input, handler] {
            if (input->user_input())
                handler();
        });
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(control)) {
        // Dragging, a key or a click on the groove; setValue from code triggers no action.
        QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, call);
    } else if (auto *memo = qobject_cast<Memo *>(control)) {
        QObject::connect(memo, &Memo::user_changed, memo, call);
    } else if (auto *list = qobject_cast<QListWidget *>(control)) {
        QObject::connect(list, &QListWidget::itemClicked, list, call);
    } else if (auto *grid = qobject_cast<QTableWidget *>(control)) {
        // The delegate commits an edit of the user; the view has written it by the time this runs.
        QObject::connect(grid->itemDelegate(), &QAbstractItemDelegate::commitData, grid, call);
    } else {
        return false;
    }
    return true;
}

} // namespace velmo::platform
