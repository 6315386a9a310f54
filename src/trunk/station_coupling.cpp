/*
 * Hands the transformer station two callbacks: one runs the trunk calculation and returns false
 * when that run set its stop flag, the other reads zekering_trunk when called.
 */
#include "trunk/station_coupling.h"

#include "transformer/station_hooks.h"
#include "trunk/bereken_stamvelmo.h"
#include "trunk/trunk_result.h"

namespace velmo::trunk {

void installeer_stamvelmo_bij_station()
{
    transformer::installeer_stamvelmo_berekening([](const QString &pass) {
        bool stop = false;
        bereken_stamvelmo(pass, false, QString(), false, false, false, stop);
        return !stop;
    });
    transformer::installeer_stamvelmo_zekering_tekst([] { return stamvelmo_resultaat().zekering_trunk; });
}

} // namespace velmo::trunk
