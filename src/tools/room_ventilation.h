#pragma once
// The ventilation of a transformer room: the heat of the transformer's losses, of the sun on
// the room and of an extra source, carried away through a natural-ventilation inlet or by a fan.
#include <optional>

namespace velmo::model {
struct lijst62;
struct lijst75;
}

namespace velmo::tools {

struct RoomVentilation {
    double nullastverlies = 0;     // P0 of the chosen transformer (W)
    double kortsluitverlies = 0;   // Pk (W)
    double zon = 0;                // heat of the sun on glass, wall and roof (W)
    double warmte = 0;             // all heat in the room (W)
    double inlaat_oppervlak = 0;   // free inlet area for natural ventilation (m²)
    double geforceerde_flow = 0;   // fan flow (m³/h)
    double ventilator_asvermogen = 0;  // fan shaft power (W)
    bool trafo_te_groot = false;   // the size asked for is beyond the table: its largest row was used
};

// Repairs the inputs no room can have: no louvre height becomes 200 cm, no louvre passage 60 %,
// and the room may be at least 1 K warmer than its inlet air. True when anything changed.
bool herstel_transformatorkoeling(model::lijst62 &ruimte);

// Calculates the room (after the repairs), the transformer chosen from the loss table of its
// type. Empty when the table cannot be read (already reported). The altitude is the site's,
// kept with the cabinet.
std::optional<RoomVentilation> bereken_trafoventilatie(model::lijst62 &ruimte, int hoogtebovenzee);

// The air flow (m³/h) that refreshes a room of the given size (cm) the given times an hour.
double verversdebiet(const model::lijst75 &ruimte);

} // namespace velmo::tools
