#include "dialogs/ui/working_copy_binding.h"

#include "model/ui/record_binding.h"
#include "platform/ui/form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <utility>

namespace velmo::dialogs {

namespace {

// The close box throws the copy away as Cancel does: the entry still open goes unread before
// the window closes and the focus leaves the field.
class DropEntryOnClose final : public QObject {
public:
    DropEntryOnClose(platform::Form &form, model::RecordBinder &binder) : QObject(&form), binder_(binder) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            binder_.discard_pending();
        return false;
    }

private:
    model::RecordBinder &binder_;
};

} // namespace

std::unique_ptr<model::RecordBinder> working_copy_binder()
{
    return std::make_unique<model::RecordBinder>([] {}, [] {});
}

void close_when_entries_accepted(platform::Form &form, QAbstractButton *ok, model::RecordBinder &binder,
                                 std::function<void()> accepted)
{
    // Enter in a field (or in the line edit of an editable box) ends its entry before the form
    // presses OK for it: a text refused there keeps the dialog open as a refusal at OK does.
    auto refused_by_enter = std::make_shared<bool>(false);
    const auto ends_entry = [&form, &binder, refused_by_enter](QLineEdit *edit) {
        QObject::connect(edit, &QLineEdit::returnPressed, &form, [&binder, refused_by_enter] { *refused_by_enter = !binder.finish_pending(); });
    };
    for (QLineEdit *edit : form.findChildren<QLineEdit *>())
        if (binder.binds(edit))
            ends_entry(edit);
    for (QComboBox *box : form.findChildren<QComboBox *>())
        if (box->lineEdit() && binder.binds(box))
            ends_entry(box->lineEdit());
    form.set_button_result(ok, platform::modal_none);
    form.on_click(ok, [&form, &binder, refused_by_enter, accepted = std::move(accepted)] {
        if (std::exchange(*refused_by_enter, false))
            return;
        if (!binder.finish_pending())
            return;
        if (accepted)
            accepted();
        form.set_modal_result(platform::modal_ok);
    });
    // Cancel throws the copy away, and with it the entry still open: no refusal comes up for a
    // text nobody keeps, also not as the focus moves onto Cancel before its click. A dialog
    // without Cancel copies its copy back however it is closed, so there the close box drops
    // nothing.
    bool has_cancel = false;
    for (QAbstractButton *button : form.findChildren<QAbstractButton *>())
        if (button->property("modalResult").toInt() == platform::modal_cancel) {
            has_cancel = true;
            button->setProperty(model::keeps_entry_open_property, true);
            QObject::connect(button, &QAbstractButton::clicked, &form, [&binder] { binder.discard_pending(); });
        }
    if (has_cancel)
        form.installEventFilter(new DropEntryOnClose(form, binder));
}

} // namespace velmo::dialogs
