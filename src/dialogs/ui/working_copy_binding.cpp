#include "dialogs/ui/working_copy_binding.h"

#include "model/ui/record_binding.h"
#include "platform/ui/form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <utility>

namespace velmo::dialogs {

std::unique_ptr<model::RecordBinder> working_copy_binder()
{
    return std::make_unique<model::RecordBinder>([] {}, [] {});
}

void close_when_entries_accepted(platform::Form &form, QAbstractButton *ok, model::RecordBinder &binder)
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
    form.on_click(ok, [&form, &binder, refused_by_enter] {
        if (std::exchange(*refused_by_enter, false))
            return;
        if (binder.finish_pending())
            form.set_modal_result(platform::modal_ok);
    });
}

} // namespace velmo::dialogs
