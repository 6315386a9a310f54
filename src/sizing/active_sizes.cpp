#include "sizing/active_sizes.h"

#include "model/conductor_tables.h"
#include "model/definition_globals.h"
#include "model/lijst2.h"
#include "model/rating_fit.h"
#include "model/size_series.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/worker_scope.h"
#include "services/language.h"
#include "services/number_text.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

namespace velmo::sizing {

namespace {

void activate_user_construction(model::SizeSystems &sizes, int row)
{
    const model::velmotype &type = model::velmotypen()[row];
    using Fit = double (*)(bool, double, int, int);
    const Fit fits[] = {&model::f_mc1f_mm2AWG_A, &model::f_mc3f_mm2AWG_A, &model::f_sc1f_mm2AWG_A,
                        &model::f_sc3f_mm2AWG_A};
    for (int nr = 1; nr <= model::max_size_nr; ++nr) {
        const double section = type.kern_doorsnede[nr];
        sizes.mm2AWG[nr] = section;
        sizes.mm2AWG_s[nr] = services::double_to_label(section, false, false, 0, 0).left(6);
        for (int v = 0; v < model::rating_variant_count; ++v)
            for (int column = 1; column <= model::laying_columns; ++column)
                sizes.active_rating(model::RatingVariant(v))[nr][column] =
                    int(std::nearbyint(fits[v](false, section, nr, column)));
    }
}

} // namespace

void instellen_actieve_doorsneden(model::SizeSystems &sizes, const model::lijst2 &route1)
{
    const int row = route1.velmotype_volgnr;
    if (row >= 1 && row <= model::user_type_count) {
        activate_user_construction(sizes, row);
        return;
    }
    model::activate_size_series(sizes, route1.is_awg);
}

namespace {

bool zelfde_actieve_reeks(const model::SizeSystems &a, const model::SizeSystems &b)
{
    if (a.doorsneden_aantal != b.doorsneden_aantal || a.mm2AWG_caption != b.mm2AWG_caption)
        return false;
    for (int nr = 1; nr <= model::max_size_nr; ++nr) {
        if (a.mm2AWG[nr] != b.mm2AWG[nr] || a.mm2AWG_s[nr] != b.mm2AWG_s[nr])
            return false;
        for (int v = 0; v < model::rating_variant_count; ++v)
            for (int column = 1; column <= model::laying_columns; ++column)
                if (a.active_rating(model::RatingVariant(v))[nr][column] != b.active_rating(model::RatingVariant(v))[nr][column])
                    return false;
    }
    return true;
}

// The fixed series that making a series active copies from.
bool zelfde_reeks(const model::SizeSeries &a, const model::SizeSeries &b)
{
    return a.count == b.count && a.doorsnedenr_voor_milliken == b.doorsnedenr_voor_milliken && a.value == b.value
        && a.caption == b.caption && a.rating == b.rating;
}

bool zelfde_vaste_reeksen(const model::SizeSystems &a, const model::SizeSystems &b)
{
    return zelfde_reeks(a.mm2, b.mm2) && zelfde_reeks(a.AWG, b.AWG) && zelfde_reeks(a.SWG, b.SWG) && zelfde_reeks(a.jpn, b.jpn);
}

// A pool thread's copy of the shared sizes with one series made active, kept from batch to
// batch: a copy made at once on every thread at the start of every batch would count the same
// shared texts up and down on all of them.
struct Proef {
    int taal = -1;
    std::unique_ptr<model::SizeSystems> na;
};

// Whether making the series of `route1` active would leave the shared `sizes` as they are. A
// standard series (not a user construction, whose sizes come from its type row) made active is
// a copy of its fixed series in the language's captions, so doing it twice changes nothing: when
// the shared sizes equal the kept copy in the fixed series and the active one, for the same
// language, making it active again on them gives them back. Otherwise the copy is made again.
bool blijft_actief(const model::SizeSystems &sizes, const model::lijst2 &route1, Proef &proef)
{
    const int row = route1.velmotype_volgnr;
    const bool eigen = row >= 1 && row <= model::user_type_count;
    if (!eigen && proef.na && proef.taal == services::taal && zelfde_vaste_reeksen(*proef.na, sizes)
        && zelfde_actieve_reeks(*proef.na, sizes))
        return true;
    proef.na = std::make_unique<model::SizeSystems>(sizes);
    proef.taal = services::taal;
    instellen_actieve_doorsneden(*proef.na, route1);
    return zelfde_actieve_reeks(*proef.na, sizes);
}

} // namespace

void instellen_actieve_doorsneden(const model::lijst2 &route1)
{
    model::SizeSystems &sizes = model::conductor_tables().sizes;
    if (platform::in_pool_worker()) {
        // Beside the run's thread the active series is only compared: making the active one
        // active again changes nothing and is left out; any other sends the row back.
        thread_local std::map<std::pair<int, int>, bool> zelfde;
        thread_local std::uint64_t batch = 0;
        if (batch != platform::pool_batch()) {
            batch = platform::pool_batch();
            zelfde.clear();
        }
        const auto sleutel = std::make_pair(route1.velmotype_volgnr, route1.is_awg);
        auto found = zelfde.find(sleutel);
        if (found == zelfde.end()) {
            thread_local std::map<std::pair<int, int>, Proef> proeven;
            found = zelfde.emplace(sleutel, blijft_actief(sizes, route1, proeven[sleutel])).first;
        }
        if (!found->second)
            platform::refuse_on_worker();
        return;
    }
    instellen_actieve_doorsneden(sizes, route1);
}

} // namespace velmo::sizing
