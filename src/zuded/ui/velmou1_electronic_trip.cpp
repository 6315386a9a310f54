// The electronic trip button of the single-zuded window: the trip unit's settings sheet on the
// outgoing device; the magnetic setting follows the unit's short-time pick-up. Nothing is
// calculated; Calculate does.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_electronictrip_al_form.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "zuded/ui/velmou1_controls.h"

namespace velmo::zuded {

void B_electronictripClick(Tvelmou1_form &form)
{
    if (model::mag_tonen(model::NoticeFlag::getoond_info_electronische_trip_instelling_u1)) {
        const int pressed = services::toon_bericht(QStringLiteral("zuded.electronic_trip.settings_sheet_opens"));
        if (pressed == 7)
            return;
        if (pressed == 2)
            model::zet_getoond(model::NoticeFlag::getoond_info_electronische_trip_instelling_u1, 1);
    }
    model::lijst5 &device = rec().schakeling_afgaand;
    dialogs::do_Edit_electronictrip(device);
    device.magnetische_instelling = device.dt_i1;
    // The device panel shows the magnetic setting the sheet just set.
    form.zet_veiligheid_controls_u1();
    reset_hints_met_berekeningsresultaat_u1(form, false, 74);
    onthoud_parameters_u1(form);
}

void install_velmou1_electronic_trip(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    form.on_click(form.ui().B_electronictrip, [f] { B_electronictripClick(*f); });
}

} // namespace velmo::zuded
