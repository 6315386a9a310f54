#include "sizing/supply_path_services.h"

#include "sizing/current_limiting.h"
#include "sizing/voltage_drop.h"

namespace velmo::sizing {

namespace {

SupplyPathServices standaard_voedingsdiensten()
{
    SupplyPathServices s;
    s.bepaal_impedantie = [](const engineering::Origin &origin, int geleider, const model::lijst2 &zuded,
                             const model::lijst1 &basis, const ImpedanceQuery &query, double &r, double &x, bool &stop) {
        double xc = 0, verlies = 0;
        ImpedanceQuery zonder_capaciteit = query;
        zonder_capaciteit.capacitance = false;
        bepaal_impedantie(origin, geleider, zuded, basis, zonder_capaciteit, {r, x, xc, verlies}, stop);
    };
    s.bereken_weerstand_automaat = [](const model::lijst1 &basis, const model::lijst5 &schakeling, bool extra) {
        return bereken_weerstand_automaat(0, 0, QString(), basis, schakeling, extra);
    };
    s.spanningsverlies_du = &spanningsverlies_du;
    s.check_veiligheid_is_limiting = [](int module, int context, const QString &origin, double &ik,
                                        const model::lijst1 &basis, const model::lijst5 &schakeling) {
        int shown = 1;
        check_veiligheid_is_limiting({module, context, origin}, ik, basis, schakeling, false, QString(), QString(),
                                     QString(), shown);
    };
    return s;
}

} // namespace

SupplyPathServices &supply_path_services()
{
    static SupplyPathServices services = standaard_voedingsdiensten();
    return services;
}

void reset_supply_path_services() { supply_path_services() = standaard_voedingsdiensten(); }

} // namespace velmo::sizing
