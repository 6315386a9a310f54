// The "previous" buttons beside the zuded and device types swap the current record with the one
// before the last accepted choice (a second press brings the newer one back), and the upstream
// device's type button opens the device list for it.
#include "engineering/design_load.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/prior_choice.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "zuded/ui/velmou1_bindings.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_state_ui.h"
#include "dialogs/ui/device_type_list.h"

#include "zuded/ui/velmou1_controls.h"

namespace velmo::zuded {

namespace {

void previous_zuded(Tvelmou1_form &form)
{
    using model::NoticeFlag;
    if (model::mag_tonen(NoticeFlag::getoond_letop_ookvelmolegwijze_veranderdmee)) {
        const int pressed = services::toon_bericht(QStringLiteral("zuded.velmou1_prior.laying_too"));
        if (pressed == platform::ResultSecond)
            return;
        if (pressed == platform::ResultThird)
            model::niet_meer_tonen(NoticeFlag::getoond_letop_ookvelmolegwijze_veranderdmee);
    }
    model::wissel_met_vorige_zlk(model::data_model());
    form.zet_velmo_konstruktie_controls_u1();
    form.zet_velmo_ligging_controls_u1();
    reset_hints_met_berekeningsresultaat_u1(form, false, 51);
    onthoud_parameters_u1(form);
}

void previous_device(Tvelmou1_form &form, model::PriorDevice device)
{
    model::wissel_met_vorige_schakeling(model::data_model(), device);
    if (device == model::PriorDevice::afgaand)
        form.zet_veiligheid_controls_u1();
    else
        form.zet_voorbev_veiligheid_controls();
    reset_hints_met_berekeningsresultaat_u1(form, false, device == model::PriorDevice::afgaand ? 55 : 56);
    onthoud_parameters_u1(form);
}

// The upstream device feeds more than this circuit: the list sees ten times its power. The
// prior device is the one before the list, chosen or not.
void upstream_device_from_list(Tvelmou1_form &form)
{
    model::DataModel &d = model::data_model();
    model::lijst1 base = d.basis_geg_afgaand;
    const model::lijst2 zuded = d.zlk_afgaand;
    model::onthoud_vorige_schakeling(d, model::PriorDevice::voorbev);
    double kw = 0, electric_kw = 0;
    bool stop = false;
    engineering::kies_belasting(1, 0, QString(), kw, electric_kw, d.basis_geg_afgaand, d.zlk_afgaand, d.schakeling_afgaand, stop);
    if (stop)
        return;
    base.kW *= 10;
    form.set_kleuren_vande_panelen_u1();
    const QPoint corner = form.mapToGlobal(QPoint(0, 0));
    if (dialogs::vullen_vqmlistbox_met_veiligheidtypen_en_open_vqmlistbox({1, 0, QString()}, {base, zuded, d.schakeling_voorbev}, corner.x(),
                                                                          corner.y(), false, true, false, false)) {
        form.zet_voorbev_veiligheid_controls();
        onthoud_parameters_u1(form);
    }
}

} // namespace

void install_velmou1_prior_buttons(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    Velmou1Controls &ui = form.ui();
    form.on_click(ui.B_type_velmo_vorig, [f] { previous_zuded(*f); });
    form.on_click(ui.B_type_veiligheid_vorig, [f] { previous_device(*f, model::PriorDevice::afgaand); });
    form.on_click(ui.B_type_veiligheid_voorbev_vorig, [f] { previous_device(*f, model::PriorDevice::voorbev); });
    form.on_click(ui.B_type_veiligheid_voorbev, [f] { upstream_device_from_list(*f); });
}

} // namespace velmo::zuded
