#include "zuded/ui/velmou1_screen_info.h"

#include "dialogs/ui/screen_section_overview.h"
#include "model/data_model.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_form.h"

namespace velmo::zuded {

void install_velmou1_screen_info(Tvelmou1_form &form)
{
    form.on_click(form.ui().B_afscherming_info,
                  [] { dialogs::tonen_afscherming_doorsnede(model::data_model().zlk_afgaand); });
}

} // namespace velmo::zuded
