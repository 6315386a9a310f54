#include "model/veiligheid_range.h"

#include "model/definition_globals.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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

bool is_installatieautomaat(const lijst5 &device)
{
    if (!VeiligheidtypeTable::contains(device.veiligheidtype_volgnr))
        return false;
    const veiligheidtype &type = veiligheidtypen()[device.veiligheidtype_volgnr];
    return type.soort == 4 && type.magnetisch >= 2 && type.magnetisch <= 97;
}

double grootste_zekering(const lijst5 &device)
{
    const RatingSeries &series = series_of(device);
    const double last = series.aantal >= 1 ? series.range[std::size_t(series.aantal)] : 0;
    return is_installatieautomaat(device) ? std::min(last, installatieautomaat_grootste) : last;
}

int haal_beveiliging_aantal_uit_range(const lijst5 &device)
{
    const RatingSeries &series = series_of(device);
    if (!is_installatieautomaat(device))
        return series.aantal;
    // The shared breaker series goes on for the power breakers; an MCB's ends at its largest size.
    int n = series.aantal;
    while (n >= 1 && series.range[std::size_t(n)] > installatieautomaat_grootste + 0.0001)
        --n;
    return n;
}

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
    // A file may hold a hundred million devices set in parallel: the product is taken in 64 bits,
    // and without a maximum a total beyond what an int holds stays at the largest it holds.
    const std::int64_t total = std::int64_t(std::max(1, device.fuse_parallel_ingesteld_door_gebruiker))
                               * std::max(1, device.fuse_parallel_ivm_met_fuse_out_of_range);
    const int maximum = definition_globals().veiligheid_parallel_max;
    if (maximum < 1 || total <= maximum)
        return int(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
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
