#include "zuded/ui/velmou1_collect.h"

#include "zuded/list_transfer.h"
#include "zuded/ui/velmou1_form.h"

#include "zuded/ui/velmou1_controls.h"

#include <QPushButton>

namespace velmo::zuded {

// The list is written after the window's own Calculate, so the window shows the results that
// were handed over. The list has no window yet whose buttons would follow.
void install_velmou1_collect(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    form.on_click(form.ui().B_verzamel, [f] { B_verzamelClick([f] { return f->B_calculateClick(); }); });
}

} // namespace velmo::zuded
