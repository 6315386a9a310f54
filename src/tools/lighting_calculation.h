#pragma once
// The number of luminaires a rectangular room needs for an illuminance, by the lumen method
// N = E·A / (Φ·U): the room index from the room's sizes, the room efficiency from it corrected
// for the light's distribution and the walls' reflection, and the utilisation with the
// luminaire's efficiency and the maintenance factor.
namespace velmo::model {
struct lijst76;
}

namespace velmo::tools {

struct LightingResult {
    double lichtstroom = 0;  // lm of one luminaire
    double ruimteindex = 0;  // k
    double rendement = 0;    // room efficiency η
    double aantal = 0;       // luminaires, with 0.95 added and not cut to a whole number
};

// The calculation; a room narrower or shorter than 50 cm and a maintenance factor below 0.01
// are corrected in the record.
LightingResult bereken_verlichting(model::lijst76 &verlichting);

} // namespace velmo::tools
