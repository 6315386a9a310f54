#include "dialogs/ui/panels/laying_panel.h"

#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "platform/ui/form.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/words.h"
#include "sizing/questions_general.h"
#include "sizing/questions_ground.h"

#include "ui_laying_panel.h"

#include <cmath>
#include <utility>

namespace velmo::dialogs {

using model::PlaceRecords;
using model::Reading;
using model::Unit;

LayingPanel::LayingPanel(QWidget *parent) : QGroupBox(parent)
{
    ui_.setupUi(this);
    keep_typed_entries(*this);
}

void LayingPanel::bind(model::RecordBinder &binder, CircuitPanelHost &host)
{
    hide_unshown(*this, host.unshown().laying);
    CircuitPanelHost *h = &host;
    const auto zuded = [h](const char *path) { return place_field(*h, &PlaceRecords::zlk, path); };
    // A laying method in or out of the ground changes what the route needs there; the ground
    // questions weigh both routes.
    const auto laying = [this, h](bool route2) {
        return [this, h, route2](model::Change &) {
            const PlaceRecords r = h->place();
            const int item = (route2 ? ui_.CbB_velmo_legwijze_r2 : ui_.CbB_velmo_legwijze)->currentIndex();
            if (model::lijst2 *first = h->first_route())
                sizing::doe_zlk_aanpassen_voorindegrond(*first, *r.zlk, *r.schakeling, true, item);
            else
                sizing::doe_zlk_aanpassen_voorindegrond(*r.zlk, *r.zlk_r2, *r.schakeling, route2, item);
        };
    };
    // A place without a second route of its own (a route 2 itself) binds no route-2 rows.
    const bool has_route2 = host.place().zlk_r2 != nullptr;
    binder.bind({.control = ui_.CbB_velmo_legwijze, .step = then_host(host, PanelInput::laying, laying(false))});
    if (has_route2)
        binder.bind({.control = ui_.CbB_velmo_legwijze_r2, .step = then_host(host, PanelInput::laying_r2, laying(true))});
    // Every configuration but bundled lays one layer on a carrier; the user hears it once.
    binder.bind({.control = ui_.CbB_velmo_configuratie,
                 .field = zuded("configuratie"),
                 .reading = Reading::item_plus_one,
                 .step = then_host(host, PanelInput::configuration, [](model::Change &) {
                     model::toon_melding(model::NoticeFlag::getoond_configuratienietgebundeld_is_eenlaag,
                                         services::catalogue_message(QStringLiteral("zuded.laying.one_layer_unless_bundled")));
                 })});
    if (has_route2)
        binder.bind({.control = ui_.CbB_velmo_configuratie_r2,
                     .field = place_field(host, &PlaceRecords::zlk_r2, "configuratie"),
                     .reading = Reading::item_plus_one,
                     .step = then_host(host, PanelInput::configuration_r2)});
    // Side by side counts from 1; the list offers 1 and up, and a typed count is read as such.
    binder.bind({.control = ui_.CbB_velmo_naast_elkaar,
                 .field = zuded("naast_elkaar"),
                 .reading = Reading::whole_number,
                 .minimum = model::entry::side_by_side.minimum,
                 .maximum = model::entry::side_by_side.maximum,
                 .step = then_host(host, PanelInput::side_by_side)});
    // The lengths the check before a calculation takes; with both routes laid, the user hears
    // what the two lengths add up to.
    binder.bind({.control = ui_.CbB_velmo_lengte,
                 .field = zuded("lengte"),
                 .unit = Unit::length,
                 .minimum = model::entry::zuded_length.minimum,
                 .maximum = model::entry::zuded_length.maximum,
                 .format = [](double shown) { return services::input_number_text(shown, 1); },
                 .step = then_host(host, PanelInput::length,
                                   [h](model::Change &) {
                                       const PlaceRecords r = h->place();
                                       model::lijst2 *first = h->first_route();
                                       const model::lijst2 &route1 = first ? *first : *r.zlk;
                                       const model::lijst2 *route2 = first ? r.zlk : r.zlk_r2;
                                       if (!route1.dubbele_legwijze || !route2)
                                           return;
                                       const double l1 = route1.lengte, l2 = route2->lengte;
                                       const QString a = services::double_to_label(l1, false, true, 0, 0),
                                                     b = services::double_to_label(l2, false, true, 0, 0),
                                                     sum = services::double_to_label(l1 + l2, false, true, 0, 0);
                                       model::toon_melding(model::NoticeFlag::getoond_dubbele_legwijze_lengte_aanwezig,
                                                           services::catalogue_message(QStringLiteral("zuded.length.second_route_added"), {b, a, sum}));
                                   }),
                 .step_when_done = true});
    binder.bind({.control = ui_.CbB_omg_temp,
                 .field = zuded("temp_amb"),
                 .unit = Unit::temperature,
                 .minimum = model::entry::temperature.minimum,
                 .maximum = model::entry::temperature.maximum,
                 .format = [](double shown) { return services::input_number_text(shown, 1); },
                 .step = then_host(host, PanelInput::ambient_temperature),
                 .step_when_done = true});
    binder.bind({.control = ui_.CB_grondvelmo_is_in_buis, .field = zuded("grondvelmo_is_in_buis"), .reading = Reading::checked});
    binder.bind({.control = ui_.CB_meerderebuizenindegrond, .field = zuded("meerderebuizenindegrond"), .reading = Reading::checked});
    binder.bind({.control = ui_.CB_vertikaalgelegd, .field = zuded("vertikaalgelegd"), .reading = Reading::checked});
    // Depth and soil resistance as the check of a zuded in the ground takes them; no depth is 0.
    binder.bind({.control = ui_.CbB_grondvelmodiepte,
                 .field = zuded("grondvelmodiepte"),
                 .unit = Unit::length,
                 .minimum = model::entry::laying_depth.minimum,
                 .maximum = model::entry::laying_depth.maximum,
                 .format = [](double shown) { return shown < 0.0001 ? services::nvt() : services::input_number_text(shown, 1); }});
    binder.bind({.control = ui_.CbB_grondweerstand,
                 .field = zuded("grondweerstand_d"),
                 .minimum = model::entry::soil_resistivity.minimum,
                 .maximum = model::entry::soil_resistivity.maximum,
                 .format = [](double v) { return services::input_number_text(v, 1); },
                 .step = then_host(host, PanelInput::soil_resistance)});
    binder.bind({.control = ui_.CbB_mantelkleur, .field = zuded("manteleigenschappen.mantelkleur"), .reading = Reading::item_index});
    bind_option(binder, host, PanelInput::spacing,
                {.control = ui_.CbB_onderlinge_afstand, .field = zuded("onderlinge_afstand"), .reading = Reading::item_index});
    // A flat formation of high-voltage zudeds is always sized as one layer; the user hears it once.
    bind_option(binder, host, PanelInput::flat,
                {.control = ui_.CB_platvlakgelegd,
                 .field = zuded("platvlakgelegd"),
                 .reading = Reading::checked,
                 .step = [](model::Change &) { sizing::melden_getoond_hsvelmos_flat_altijd1D(); }});
    // The module checks the second route's rules against what the place had before the tick.
    bind_option(binder, host, PanelInput::double_laying, {.control = ui_.CB_dubbele_legwijze});
    bind_option(binder, host, PanelInput::ducts, {.control = ui_.CB_aantalbanen_ernaastonder});
    // The correction for a higher operating temperature in the ground weighs both routes (on a
    // route 2 the first route is the circuit's).
    bind_option(binder, host, PanelInput::high_temperature_correction,
                {.control = ui_.CB_corrigerenvoorhogebedrijfstemp, .step = [h](model::Change &change) {
                     const PlaceRecords r = h->place();
                     sizing::doe_corrigerenvoorhogebedrijfstemp(*r.zlk, change.value != 0);
                     if (model::lijst2 *first = h->first_route())
                         sizing::opmerken_dubbele_legwijze_en_correctiehogerebedrijfstempindegrond(*first, *r.zlk);
                     else if (r.zlk_r2)
                         sizing::opmerken_dubbele_legwijze_en_correctiehogerebedrijfstempindegrond(*r.zlk, *r.zlk_r2);
                 }});
    // A zuded laid on two routes is not sized for an EX zone: the tick is taken back before the
    // module asks the zone's temperature class. The tick shows what the record keeps.
    bind_option(
        binder, host, PanelInput::ex_zone,
        {.control = ui_.CB_EX,
         .field = zuded("EX_ja"),
         .reading = Reading::checked,
         .step =
             [h](model::Change &) {
                 model::lijst2 &k = *h->place().zlk;
                 if (k.EX_ja && k.dubbele_legwijze) {
                     services::toon_bericht(QStringLiteral("dialogs.second_route.ex_not_with_double_route"));
                     k.EX_ja = false;
                 }
             }},
        [this, h](model::Change &) { ui_.CB_EX->setChecked(h->place().zlk->EX_ja); });
    // Wind, sun and dust are set in the module's dialog; the tick shows whether any is set.
    bind_option(binder, host, PanelInput::wind_sun_dust, {.control = ui_.CB_eris_windzonstof}, [this, h](model::Change &) {
        const model::lijst2 &k = *h->place().zlk;
        ui_.CB_eris_windzonstof->setChecked(k.eris_altijdwind == 1 || k.eris_zon == 1 || k.eris_laagstof == 1);
    });
    bind_option(binder, host, PanelInput::spaced_bundles,
                {.control = ui_.CB_eenaderig_bundelsopafstand, .field = zuded("eenaderig_bundelsopafstand"), .reading = Reading::checked});
}

void LayingPanel::click_boxes_by_pictures(platform::Form &form)
{
    for (const auto &[picture, box] : {std::pair{ui_.IMG_platvlakgelegd, ui_.CB_platvlakgelegd},
                                       std::pair{ui_.IMG_eenaderig_bundelsopafstand, ui_.CB_eenaderig_bundelsopafstand}})
        form.on_click(picture, [box] { box->click(); });
}

} // namespace velmo::dialogs
