#include "trunk/trunk_result.h"

#include "model/data_model.h"
#include "platform/state_reset.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "trunk/dc_trunk.h"

namespace velmo::trunk {

namespace {
const platform::StateReset resultaat_reset{[] {
    stamvelmo_resultaat() = {};
    stamvelmo_resultaten_taal() = -1;
}};
} // namespace

int &stamvelmo_resultaten_taal()
{
    static int taal = -1;
    return taal;
}

StamvelmoResultaat &stamvelmo_resultaat()
{
    static StamvelmoResultaat resultaat;
    return resultaat;
}

void reset_stamvelmo_resultaat(int nr)
{
    StamvelmoResultaat &r = stamvelmo_resultaat();
    // The coupled trunk's device stays on the diagram while a sub-trunk is calculated.
    const std::optional<QString> trunk0 = nr == 0 ? std::nullopt : r.zekering_trunk;
    r = {};
    r.stamvelmo = nr;
    r.zekering_trunk = trunk0;
    stamvelmo_resultaten_taal() = services::taal;
}

void vergeet_stamvelmo_resultaat() { stamvelmo_resultaat() = {}; }

void vergeet_stamvelmo_resultaat_van(int nr)
{
    reset_stamvelmo_resultaat(nr);
    stamvelmo_resultaat().stamvelmo = -1;
}

void vergeet_stamvelmo_teksten()
{
    vergeet_stamvelmo_resultaat();
    model::DataModel &m = model::data_model();
    const auto wis = [](auto &t) {
        for (int i = 1; i <= 55; ++i)
            t.sub_kriterium_keuze[i].clear();
        for (int i = 1; i <= 60; ++i)
            t.main_kriterium_keuze[i].clear();
    };
    for (int v = 0; v <= model::max_stamvelmo; ++v) {
        // Rows never written hold no run's criterion.
        if (m.trunk.is_written(v))
            wis(m.trunk[v]);
        if (m.trunk_DC.is_written(v))
            wis(m.trunk_DC[v]);
        vergeet_dc_kriterium(v);
    }
    stamvelmo_resultaten_taal() = -1;
}

QString segment_kriterium(int spanningsverlies, int kortsluitlengte)
{
    return services::interface_text(kortsluitlengte > 0     ? u"trunk.kriterium.kortsluitlengte"
                                    : spanningsverlies > 0 ? u"trunk.kriterium.spanningsverlies"
                                                           : u"trunk.kriterium.thermisch");
}

} // namespace velmo::trunk
