#include "zuded/ui/velmou1_bindings.h"

#include "model/program_state.h"
#include "services/boodschap.h"
#include "zuded/ui/velmou1_construction_handlers.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_option_boxes.h"

#include <QComboBox>

namespace velmo::zuded {

bool display_level_2() { return model::program_state().advanced_version_advancedmode >= 2; }

model::FieldRef basis_field(const char *path) { return model::field_of([]() -> model::lijst1 & { return rec().basis_geg_afgaand; }, path); }
model::FieldRef basis_voorbev_field(const char *path) { return model::field_of([]() -> model::lijst1 & { return rec().basis_geg_voorbev; }, path); }
model::FieldRef zlk_field(const char *path) { return model::field_of([]() -> model::lijst2 & { return rec().zlk_afgaand; }, path); }
model::FieldRef zlk_r2_field(const char *path) { return model::field_of([]() -> model::lijst2 & { return rec().zlk_afgaand_r2; }, path); }
model::FieldRef schakeling_field(const char *path) { return model::field_of([]() -> model::lijst5 & { return rec().schakeling_afgaand; }, path); }
model::FieldRef schakeling_r2_field(const char *path)
{
    return model::field_of([]() -> model::lijst5 & { return rec().schakeling_afgaand_r2; }, path);
}
model::FieldRef voorbev_field(const char *path) { return model::field_of([]() -> model::lijst5 & { return rec().schakeling_voorbev; }, path); }

void bind_velmou1_controls(Tvelmou1_form &form)
{
    // Every editable box of the window holds what is typed: a list of values offers, it does
    // not complete ("10" in the power box must not become a motor power of the list).
    for (QComboBox *box : form.findChildren<QComboBox *>())
        if (box->isEditable()) {
            box->setCompleter(nullptr);
            box->setInsertPolicy(QComboBox::NoInsert);
        }
    bind_supply_fields(form);
    bind_load_type(form);
    bind_starting_method(form);
    bind_zuded_fields(form);
    bind_device_fields(form);
    bind_option_fields(form);
    bind_option_boxes(form);
    bind_construction_handlers(form);
}

} // namespace velmo::zuded
