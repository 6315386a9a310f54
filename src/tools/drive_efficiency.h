#pragma once
// The efficiency of a motor drive chain (main transformer, frequency converter, motor, zuded,
// gearbox, load), the power it loses and the CO2 of that loss over 8000 operating hours a year.
#include <optional>

namespace velmo::model {
struct lijst72;
}

namespace velmo::tools {

// The way of starting is a frequency converter.
bool met_frequentieomvormer(int motor_schakeling);

// Corrects what the page does not accept: speeds outside 50 to 3000 rpm become 1500, the real
// speed stays at or below the nominal one and, without a converter, within 5 % of it; powers
// outside 0.7001 to 10000 kW become 1 kW, the real at most the nominal; the zuded's voltage drop
// outside 0 to 100 % becomes 3 %, the gearbox's and the load's efficiency outside 1 to 100 %
// 98 % and 85 %. True when anything changed.
bool check_values_aandrijfrendement(model::lijst72 &aandrijving);

struct DriveEfficiency {
    double transformator = 0;  // fractions
    double omvormer = 1;
    double motor = 0;
    double velmo = 0;
    double tot_motoras = 0;    // up to the motor shaft
    double totaal = 0;
    double verlies_kW = 0;
    double co2_footprint = 0;  // t CO2 per 8000 h
    double co2_verlies = 0;    // t CO2 per 8000 h
};

// Empty when the nominal or real power or the load's efficiency is (nearly) zero.
std::optional<DriveEfficiency> bereken_aandrijfrendement(const model::lijst72 &aandrijving, double co2_kg_per_kWh);

} // namespace velmo::tools
