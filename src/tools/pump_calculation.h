#pragma once
// A product pumped through a pipe: the pipe's dynamic head, the pump's shaft power, the pressure
// change of a water hammer and the switching frequencies of pumps emptying a storage tank.
#include <optional>

namespace velmo::model {
struct lijst71;
}

namespace velmo::tools {

inline constexpr int product_gas = 8;

struct Product {
    double dichtheid;   // kg/m³
    double viscositeit; // Pa·s
};
// Products 1 to 8 (water, sludges of 2, 6 and 20 %, yoghurt, oil, dredging spoil, gas);
// the checks keep the code inside.
Product produkt(int produkt_soort);
// Wall roughness (mm) of pipe materials 0 to 10.
double leiding_ruwheid(int leiding_soort);

// Corrects inputs outside what the page accepts, as the page shows them corrected. True when
// anything changed.
bool check_values_pompas(model::lijst71 &pomp);

struct PumpResult {
    double dynamische_opvoerhoogte = 0;  // m water column
    double asvermogen_kW = 0;            // shaft power as the single zuded takes it (at least 0.025)
    std::optional<double> isochoor_kW;   // a gas only: the isochoric power, 1.5 × the shaft power
    double waterslag_bar = 0;
    // Switchings per hour with one, two and three pumps; empty without a tank to buffer.
    std::optional<double> freq[3];
};

// The calculation of the pump page; keeps the dynamic head in the record.
PumpResult bereken_pompas(model::lijst71 &pomp);

} // namespace velmo::tools
