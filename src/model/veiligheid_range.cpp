#include "model/veiligheid_range.h"

#include "model/definition_globals.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/veiligheidtype_lookup.h"
#include "services/boodschap.h"
#include "services/catalogue.h"

#include <algorithm>

namespace velmo::model {

namespace {

const RatingSeries &series_of(const lijst5 &device)
{
    const ProgramState &p = program_state();
    if (is_zekering_gewoon(device))
        return p.zekering;
    if (is_zekering_trafo(device))
        return p.zekering_trafo;
    return p.automaat;
}

} // namespace

int haal_beveiliging_aantal_uit_range(const lijst5 &device) { return series_of(device).aantal; }

double haal_zekering_uit_range(int index, const lijst5 &device)
{
    const RatingSeries &series = series_of(device);
    if (index >= 0 && index <= series.aantal && index < int(series.range.size()))
        return series.range[std::size_t(index)];
    services::toon_bericht(QStringLiteral("model.program_error.device_range_exceeded"));
    return 0;
}

int fuse_parallel_totaal(const lijst5 &device, int error_number, bool &limited)
{
    const int total = std::max(1, device.fuse_parallel_ingesteld_door_gebruiker)
                      * std::max(1, device.fuse_parallel_ivm_met_fuse_out_of_range);
    const int maximum = definition_globals().veiligheid_parallel_max;
    if (maximum < 1 || total <= maximum)
        return total;
    limited = true;
    const QString m = QString::number(maximum);
    const QString e = QString::number(error_number);
    services::Boodschap message;
    message.kind = services::soort_info;
    message.set_texts(QStringLiteral("model.device.parallel_maximum_reached"), {m, e});
    services::boodschap(message);
    return maximum;
}

int fuse_parallel_totaal(const lijst5 &device, int error_number)
{
    bool limited = false;
    return fuse_parallel_totaal(device, error_number, limited);
}

} // namespace velmo::model
