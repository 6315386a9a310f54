#include "dialogs/drive_settings.h"

#include "engineering/country_settings.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "services/catalogue.h"

namespace velmo::dialogs {

ConverterPlace converter_place(const model::lijst5 &device)
{
    if (model::is_vsd_inkast(device))
        return ConverterPlace::in_board;
    if (model::is_vsd_naastmotor(device))
        return ConverterPlace::at_motor;
    return ConverterPlace::none;
}

ConverterFields converter_fields(const model::lijst5 &device, bool diagram)
{
    if (!diagram)
        return {};
    const ConverterPlace place = converter_place(device);
    return {.overcurrent_limit = place == ConverterPlace::in_board,
            .output_harmonics = place == ConverterPlace::in_board,
            .input_harmonics = place == ConverterPlace::at_motor};
}

int converter_picture(const model::lijst5 &device)
{
    if (model::is_vsd_naastmotor(device))
        return 3;
    if (!model::is_vsd_inkast(device))
        return 0;
    const bool behind_stepup = engineering::er_is_een_stepup(device) && !device.stepup.bevlgng_is_prim_op_stepup;
    return behind_stepup ? 2 : 1;
}

model::lijst516 converter_defaults(const model::lijst516 &converter)
{
    model::lijst516 result = converter;
    result.fo_kortsl_begrenzing = converter.fo_kortsl_begrenzing_default;
    result.fo_arbeidsfactor = converter.fo_arbeidsfactor_default;
    result.fo_aanloopstroom = converter.fo_aanloopstroom_default;
    engineering::bepaal_harmonischen_ivm_filters(result);
    return result;
}

void apply_converter_to_circuit(const model::lijst5 &device, model::lijst1 &base, model::lijst2 &zuded)
{
    switch (converter_place(device)) {
    case ConverterPlace::in_board:
        zuded.harmonischen = device.freqomv.fo_uitgangsharmonischen;
        break;
    case ConverterPlace::at_motor:
        base.cosphi = device.freqomv.fo_arbeidsfactor;
        zuded.harmonischen = device.freqomv.fo_ingangsharmonischen;
        break;
    case ConverterPlace::none:
        break;
    }
}

double softstarter_default(const model::lijst517 &starter, SoftStarterSwitching switching)
{
    switch (switching) {
    case SoftStarterSwitching::single_phase:
        return starter.ss_aanloopstroom_1_1fasedefault;
    case SoftStarterSwitching::one_of_three:
        return starter.ss_aanloopstroom_1_3fasedefault;
    case SoftStarterSwitching::two_of_three:
        return starter.ss_aanloopstroom_2_3fasedefault;
    case SoftStarterSwitching::three_of_three:
        break;
    }
    return starter.ss_aanloopstroom_3_3fasedefault;
}

services::Boodschap default_button_notice()
{
    services::Boodschap notice;
    notice.kind = services::soort_info;
    notice.set_texts(QStringLiteral("dialogs.drive.filter_default_button"));
    return notice;
}

} // namespace velmo::dialogs
