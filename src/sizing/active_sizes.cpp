#include "sizing/active_sizes.h"

#include "model/conductor_tables.h"
#include "model/definition_globals.h"
#include "model/lijst2.h"
#include "model/rating_fit.h"
#include "model/size_series.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/worker_scope.h"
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
            auto proef = std::make_unique<model::SizeSystems>(sizes);
            instellen_actieve_doorsneden(*proef, route1);
            found = zelfde.emplace(sleutel, zelfde_actieve_reeks(*proef, sizes)).first;
        }
        if (!found->second)
            platform::refuse_on_worker();
        return;
    }
    instellen_actieve_doorsneden(sizes, route1);
}

} // namespace velmo::sizing
