#include "zuded/ui/velmou1_bindings.h"

#include "model/program_state.h"
#include "services/boodschap.h"
#include "zuded/ui/velmou1_construction_handlers.h"
#include "zuded/ui/velmou1_fire_class.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_option_boxes.h"
#include "model/places.h"

#include "zuded/ui/velmou1_controls.h"

#include <QComboBox>

namespace velmo::zuded {

bool display_level_2() { return model::program_state().advanced_version_advancedmode >= 2; }

model::FieldRef basis_field(const char *path) { return model::field_of([]() -> model::lijst1 & { return rec().basis_geg_afgaand; }, path); }
model::FieldRef zlk_field(const char *path) { return model::field_of([]() -> model::lijst2 & { return rec().zlk_afgaand; }, path); }
model::FieldRef schakeling_field(const char *path) { return model::field_of([]() -> model::lijst5 & { return rec().schakeling_afgaand; }, path); }
model::FieldRef schakeling_r2_field(const char *path)
{
    return model::field_of([]() -> model::lijst5 & { return rec().schakeling_afgaand_r2; }, path);
}
model::FieldRef voorbev_field(const char *path) { return model::field_of([]() -> model::lijst5 & { return rec().schakeling_voorbev; }, path); }

namespace {

// The circuit panels of the window edit the single outgoing zuded; the upstream panel its
// upstream device.
class Velmou1PanelHost final : public dialogs::CircuitPanelHost {
public:
    explicit Velmou1PanelHost(Tvelmou1_form &form) : form_(form) {}
    model::PlaceRecords place() override { return model::place_records(rec(), model::Place::afgaand); }
    model::PlaceRecords upstream_place() override { return model::place_records(rec(), model::Place::voorbev); }
    bool binds_options() const override { return true; }
    std::optional<dialogs::FireClassChoice> fire_class() const override
    {
        return dialogs::FireClassChoice{.unsupported_country = u"zuded.fire_class.es_us_not_supported",
                                        .typed_class = true,
                                        .list_opened_is_entry = false};
    }
    std::function<void(model::Change &)> step(dialogs::PanelInput input) override
    {
        if (input == dialogs::PanelInput::fire_class)
            return [f = &form_](model::Change &change) { CbB_brand_en_rookklasseChange(*f, change); };
        for (auto module_step : {base_data_step, zuded_step, device_step, option_box_step, option_field_step, construction_option_step,
                                 drive_tool_step})
            if (auto step = module_step(form_, input))
                return step;
        return {};
    }

private:
    Tvelmou1_form &form_;
};

} // namespace

std::unique_ptr<dialogs::CircuitPanelHost> bind_velmou1_controls(Tvelmou1_form &form)
{
    // Every editable box of the window holds what is typed: a list of values offers, it does
    // not complete ("10" in the power box must not become a motor power of the list).
    for (QComboBox *box : form.findChildren<QComboBox *>())
        if (box->isEditable()) {
            box->setCompleter(nullptr);
            box->setInsertPolicy(QComboBox::NoInsert);
        }
    auto host = std::make_unique<Velmou1PanelHost>(form);
    Velmou1Controls &ui = form.ui();
    model::RecordBinder &binder = form.binder();
    ui.P_basis_geg->bind(binder, *host);
    bind_load_type(form);
    bind_starting_method(form);
    ui.P_velmo_konstruktie->bind(binder, *host);
    ui.P_velmo_ligging->bind(binder, *host);
    ui.P_velmo_params->bind(binder, *host);
    ui.P_schakeling->bind(binder, *host);
    install_device_buttons(form);
    ui.P_voorbeveiliging->bind(binder, *host);
    bind_option_fields(form);
    bind_option_boxes(form);
    bind_construction_handlers(form);
    return host;
}

} // namespace velmo::zuded
