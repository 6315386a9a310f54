#include "print/single_zuded_protection.h"

#include "model/data_model.h"
#include "model/program_state.h"
#include "print/protection_device_section.h"
#include "print/report_lines.h"
#include "services/number_text.h"

namespace velmo::print {

QString icu_text_of_calculation(const model::lijst5 &device)
{
    // The calculation keeps the current at the device in amperes; a device is chosen on the
    // printed figure, so it is rounded up.
    if (device.kortsluitvastheid_automaat <= 0.001)
        return QString();
    return services::double_to_label_naar_boven(device.kortsluitvastheid_automaat / 1000, false, 0, 1);
}

void print_single_zuded_protection(const model::lijst1 &base, const model::lijst2 &zuded, bool sheet)
{
    const model::DataModel &dm = model::data_model();
    const model::lijst5 &device = dm.schakeling_afgaand;
    const model::lijst5 &upstream = dm.schakeling_voorbev;
    const QString empty;
    ProtectionDeviceFlags flags;
    // A list row handed over as the list sized it is not coupled, even where the station fed the
    // list: its device's breaking duty is its own path's, printed as a supply given in kA has it.
    flags.trafomodule_verbonden = model::program_state().trafomodule_verbonden_afgaand;

    printen_beveiliging({1, 0, empty}, base, zuded, device, upstream,
                        titles_of(u"print.single_zuded_protection.t_device"),
                        flags, icu_text_of_calculation(device), true);
    if (device.fuse_in_serie)
        printen_beveiliging({1, 0, empty}, base, zuded, dm.schakeling_afgaand_r2, upstream,
                            titles_of(u"print.single_zuded_protection.t_second_device"),
                            flags, empty, true);
    if (upstream.selektiviteit > 0 && !sheet) {
        ProtectionDeviceFlags upstream_flags = flags;
        upstream_flags.print_selectiviteit = true;
        upstream_flags.is_voorbeveiliging = true;
        printen_beveiliging({1, 0, empty}, base, zuded, upstream, upstream,
                            titles_of(u"print.single_zuded_protection.t_upstream"),
                            upstream_flags, empty, true);
    }
}

} // namespace velmo::print
