#pragma once
// The ground water level wizard without its window: from the soil kinds of the layers, the rain
// and the depths of the layer boundary, the water table and the zuded it finds the zone the
// zuded lies in and the thermal resistance of the soil around it.
#include <QString>

namespace velmo::model {
struct lijst230;
struct lijst2;
}

namespace velmo::sizing {

inline constexpr int aantal_grondsoorten = 9;

// The zones of `berekende_grondsoort`.
enum GrondZone { zone_geen = 0, zone_pendulair = 1, zone_funiculair = 2, zone_capillair = 3, zone_grondwater = 4 };

// Where the zuded takes its colour from in the drawing.
enum class GrondKleur { bovenlaag, onderlaag, funiculair, capillair, grondwater };

struct GrondwaterUitkomst {
    int zone = zone_geen;
    double weerstand = 0;         // K·m/W; 0 when no zone was found
    GrondKleur kleur = GrondKleur::onderlaag;
    double capillair_cm = 0;      // heights of the capillary and funicular zones of the lower layer
    double funiculair_cm = 0;
};

// The answers are complete: rain and the kinds of the top and lower layer chosen, the boundary
// and the water table given (a depth of 0 or less is not given).
bool grondwater_antwoorden_compleet(const model::lijst230 &w);
// The same, telling the user what is missing.
bool waarden_ok_ingevuld(const model::lijst230 &w);

// The zone and resistance for the answers; the zuded lies above the water table when it is
// shallower, in the ground water when it is deeper, and in no zone at the water table itself.
GrondwaterUitkomst bereken_grondwaterpeil(const model::lijst230 &w);

// The zone text for the result label, in the current language.
QString grondwater_zone_tekst(const model::lijst230 &w, const GrondwaterUitkomst &result);
// "Thermische grondweerstand is berekend als …" in the current language.
QString grondwater_weerstand_tekst(double resistance);

// Works out the result for the working copy and stores zone, resistance and depth in it. When
// no zone is found the error is shown and the resistance stays as it was. True when a zone was
// found.
bool bepaal_resultaat_wizard_grondwaterpeil(model::lijst2 &zuded);

} // namespace velmo::sizing
