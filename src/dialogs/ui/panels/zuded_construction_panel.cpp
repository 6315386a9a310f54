#include "dialogs/ui/panels/zuded_construction_panel.h"

#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "services/catalogue.h"
#include "sizing/questions_fixed_sizes.h"

#include "ui_zuded_construction_panel.h"

namespace velmo::dialogs {

using model::Reading;
using model::PlaceRecords;

ZudedConstructionPanel::ZudedConstructionPanel(QWidget *parent) : QGroupBox(parent)
{
    ui_.setupUi(this);
    keep_typed_entries(*this);
}

void ZudedConstructionPanel::bind(model::RecordBinder &binder, CircuitPanelHost &host)
{
    hide_unshown(*this, host);
    CircuitPanelHost *h = &host;
    // The list only chooses; the module's dialog decides what the zuded takes.
    binder.bind({.control = ui_.CbB_type_velmo, .step = then_host(host, PanelInput::zuded_type)});
    binder.bind({.control = ui_.CbB_afscherming, .step = then_host(host, PanelInput::screen)});
    binder.bind({.control = ui_.CbB_aarde,
                 .field = place_field(host, &PlaceRecords::zlk, "aarde"),
                 .reading = Reading::item_index,
                 .step = then_host(host, PanelInput::earth_core, [h](model::Change &change) {
                     sizing::melden_opvragen_aardeisvastedoorsnede(*h->place().zlk);
                     if (int(change.value) == 3)
                         model::toon_melding(model::NoticeFlag::getoond_aardeisaarde_verkleind,
                                             services::catalogue_message(QStringLiteral("zuded.earth.larger_than_neutral")));
                 })});
    const auto zuded = [h](const char *path) { return place_field(*h, &PlaceRecords::zlk, path); };
    bind_option(binder, host, PanelInput::neutral, {.control = ui_.CbB_nul, .field = zuded("nul"), .reading = Reading::item_index});
    bind_option(binder, host, PanelInput::single_core,
                {.control = ui_.CbB_een_aderig, .field = zuded("een_aderig"), .reading = Reading::item_index});
    bind_option(binder, host, PanelInput::extra_insulation,
                {.control = ui_.CB_isolatie_extra, .field = zuded("isolatie_extra"), .reading = Reading::checked});
    // The module's question or dialog decides what these store.
    bind_option(binder, host, PanelInput::fire_retention, {.control = ui_.CB_is_fb});
    bind_option(binder, host, PanelInput::flexible, {.control = ui_.CB_flexibel});
    bind_option(binder, host, PanelInput::size_system, {.control = ui_.CbB_AWG});
    bind_option(binder, host, PanelInput::max_core_temperature, {.control = ui_.CbB_max_core_temp, .step_when_done = true});
    bind_option(binder, host, PanelInput::sheath_parameters, {.control = ui_.CB_mantelparameters});
}

} // namespace velmo::dialogs
