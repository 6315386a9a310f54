#include "sizing/breaking_capacity.h"

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "sizing/short_circuit_extremes.h"
#include "sizing/upstream_impedance.h"

namespace velmo::sizing {

double bereken_benodigde_kortsluitvastheid_automaat(int module, int context, UpstreamImpedanceOptions upstream,
                                                    double &lus_r, double &lus_x, double terugwerking_stroom,
                                                    const CircuitInputs &circuit, bool grootste, int foutnummer)
{
    const auto &[basis, zuded, schakeling, motoren] = circuit;
    if (!grootste)
        return 0;
    model::lijst5 s = schakeling;
    s.circuit = 50;
    model::lijst1 b = basis;
    double r_bij = 0, x_bij = 0;
    BovenstroomseSpanningsverliezen du;
    bool rx_standaard = b.RX_is_standaard;
    double rx = b.RX;
    bool stop = false;
    upstream.maximum = true;
    Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({module, context, QString()}, b,
        zuded, s, upstream, {r_bij, x_bij, du, rx_standaard, rx}, stop);
    lus_r += r_bij;
    lus_x += x_bij;
    return Bereken_grootste_kleinste_kortsluitstroom({module, context, QStringLiteral("kortsl-automaat")}, lus_r, lus_x,
        b, s, {.grootste = true, .terugwerking_stroom = terugwerking_stroom, .deelstromen = true,
        .foutnummer = foutnummer, .motoren = motoren});
}

} // namespace velmo::sizing
