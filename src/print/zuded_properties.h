#pragma once
// The properties part of the zuded section, block by block, in the order it is printed.
#include "print/zuded_section_state.h"

namespace velmo::print {

// Type, cross-section, parallel cables, lengths, cores, screen, armour, DoP and cross-bonding.
void print_zuded_construction_lines(ZudedSection &section);
// Protective conductor, neutral, external protective conductor and the maximum length.
void print_zuded_conductor_lines(ZudedSection &section);
// Materials, sheath, resistivity, flexibility, tinning, insulation, fire class and Milliken.
void print_zuded_material_lines(ZudedSection &section);
// Wire diameter, outer diameter, weight, Iz, operating temperatures, temperature limits, the
// voltage on the neutral, the cross-section limits, continuous load and ships.
void print_zuded_dimension_lines(ZudedSection &section);
// Contact resistance, selection criterion, capacity corrections, short-circuit strength,
// IEC 60228 and the installation standard.
void print_zuded_selection_lines(ZudedSection &section);

} // namespace velmo::print
