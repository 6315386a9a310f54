#include "tools/room_ventilation.h"

#include "engineering/pump_formulas.h"
#include "engineering/transformer_choice.h"
#include "model/tool_records.h"
#include "tools/cabinet_ventilation.h"

#include <cmath>

namespace velmo::tools {

bool herstel_transformatorkoeling(model::lijst62 &ruimte)
{
    bool changed = false;
    if (ruimte.afstand < 1) {
        ruimte.afstand = 200;
        changed = true;
    }
    if (ruimte.roosterrendement == 0) {
        ruimte.roosterrendement = 60;
        changed = true;
    }
    if (ruimte.maxtemp - ruimte.luchttemp < 1) {
        ruimte.maxtemp = ruimte.luchttemp + 1;
        changed = true;
    }
    return changed;
}

std::optional<RoomVentilation> bereken_trafoventilatie(model::lijst62 &ruimte, int hoogtebovenzee)
{
    herstel_transformatorkoeling(ruimte);
    engineering::GekozenTrafo trafo;
    RoomVentilation r;
    if (!engineering::selekteer_trafo({6, 0, QString()}, ruimte.U_prim * 1000.0, ruimte.kVA_benodigd, 0, trafo,
                                      ruimte.type_trafo, false, r.trafo_te_groot))
        return std::nullopt;
    r.nullastverlies = trafo.nullastverlies;
    r.kortsluitverlies = trafo.kortsluitverlies;
    r.zon = 600 * ruimte.glasopp + 100 * ruimte.muuropp + 200 * ruimte.platdak;
    r.warmte = r.nullastverlies + r.kortsluitverlies + r.zon + 1000 * ruimte.extrawarmtebron;
    const double dt = ruimte.maxtemp - ruimte.luchttemp;
    // The stack effect: the inlet area for P kW through a louvre height of H m at a rise of ΔT,
    // about 0.18·P/√H at 15 K; the height is kept in cm.
    const double hoogte_m = ruimte.afstand / 100.0;
    double a = r.warmte * 4.25 / 1000 * std::sqrt(6 / (hoogte_m * dt * dt * dt));
    a = a * 100 / ruimte.roosterrendement * 1.1;
    r.inlaat_oppervlak = corrigeren_voor_hoogtebovenzee(a, hoogtebovenzee);
    // Air carries about 1.2 kJ per m³ and kelvin.
    r.geforceerde_flow = corrigeren_voor_hoogtebovenzee(3600 / dt / 1.2 * r.warmte / 1000, hoogtebovenzee);
    r.ventilator_asvermogen =
        engineering::bereken_pomp_asvermogen(1.293, r.geforceerde_flow, ruimte.luchttemp, 10, 0.7, false);
    return r;
}

double verversdebiet(const model::lijst75 &ruimte)
{
    return ruimte.ventilatievoud * (ruimte.hoogte / 100.0) * (ruimte.breedte / 100.0) * (ruimte.lengte / 100.0);
}

} // namespace velmo::tools
