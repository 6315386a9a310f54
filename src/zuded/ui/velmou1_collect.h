#pragma once
// The button "Collect" of the single-zuded window hands its circuit to the zuded list.

namespace velmo::zuded {

class Tvelmou1_form;

void install_velmou1_collect(Tvelmou1_form &form);

} // namespace velmo::zuded
