#pragma once
// The transformer window's small kW / kVA / power factor / current converter: a floating panel
// opened from the right mouse button's "open tool", filled from the window's power and desired
// power factor, converting on the voltage of the outgoing zuded and the transformer's phases.
namespace velmo::transformer {

class Tvelmou3_form;

void install_velmou3_converter(Tvelmou3_form &form);
// Shows the converter at its place and fills it from the window.
void PAB_opentoolClick(Tvelmou3_form &form);

} // namespace velmo::transformer
