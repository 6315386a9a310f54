#include "dialogs/ui/working_copy_binding.h"

#include "model/ui/record_binding.h"
#include "platform/ui/form.h"

#include <QAbstractButton>

namespace velmo::dialogs {

std::unique_ptr<model::RecordBinder> working_copy_binder()
{
    return std::make_unique<model::RecordBinder>([] {}, [] {});
}

void close_when_entries_accepted(platform::Form &form, QAbstractButton *ok, model::RecordBinder &binder)
{
    form.set_button_result(ok, platform::modal_none);
    form.on_click(ok, [&form, &binder] {
        if (binder.finish_pending())
            form.set_modal_result(platform::modal_ok);
    });
}

} // namespace velmo::dialogs
