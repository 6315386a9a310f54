#pragma once
// The hint of the zuded window's CO2 field: hours and years set, emission and consumption per
// year and per invested currency unit over the years; or why there is none.
#include <QString>
#include <optional>

namespace velmo::zuded {

// `watt`: the loss at the real load; `uren` hours per year, `jaren` years, `prijs` the net price
// of the zuded (above 0.001), `co2_kg_per_kwh` the emission factor. Only Dutch, English and
// German have the hint.
std::optional<QString> co2_hint(double watt, double uren, double jaren, double prijs, double co2_kg_per_kwh);

// The hint when the zuded's price could not be calculated.
std::optional<QString> co2_hint_zonder_prijs();

} // namespace velmo::zuded
