#pragma once
// How the life-cycle dialog shows one CO2 figure: the kg value scaled to g, kg, ton, kton or
// Mton so that it stays a readable number, with its unit.
#include <QString>

namespace velmo::zuded {

// Which steps a figure may take: material and production figures stop at kton, transport
// also goes down to g, energy loss and the total go up to Mton.
enum class Co2Scale { material, transport, energy };

struct Co2Figure {
    double value = 0;
    QString unit; // "kg CO" followed by the index mark two
};

Co2Figure co2_figure(double kg, Co2Scale scale);

} // namespace velmo::zuded
