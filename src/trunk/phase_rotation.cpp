#include "trunk/phase_rotation.h"

#include "model/lijst1.h"
#include "model/trunk_records.h"
#include "services/catalogue.h"

namespace velmo::trunk {

std::array<int, 56> fasen_van_aftakkingen(const model::lijst41 &trunk, const model::lijst1 &wijze)
{
    std::array<int, 56> fase{};
    int teller = 0;
    for (int j = 1; j <= 55; ++j) {
        if (trunk.sub_circuit[j] == 66)
            continue;
        ++teller;
        if (trunk.sub_restartL123[j] && !wijze.driefase_velmo_gebruikt_voor_3fase_permast)
            teller = 1;
        if (teller == 4)
            teller = 1;
        fase[j] = teller;
    }
    return fase;
}

QString fase_hint(int fase)
{
    if (fase < 1 || fase > 3)
        return QString();
    return services::interface_text(u"trunk.fase.hint", {QString::number(fase)});
}

} // namespace velmo::trunk
