#pragma once
// The zuded window's Eco button (the economic chart of the permitted voltage drop), Optimum
// button (the most economical cross-section under a varying load) and the price parameters
// behind both.
namespace velmo::zuded {

class Tvelmou1_form;

void install_velmou1_economic_buttons(Tvelmou1_form &form);

} // namespace velmo::zuded
