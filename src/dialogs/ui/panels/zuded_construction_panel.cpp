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
                                             services::catalogue_message(QStringLiteral("zuded.velmou1_bind_zuded.1")));
                 })});
}

} // namespace velmo::dialogs
