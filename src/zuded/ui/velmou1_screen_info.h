#pragma once
namespace velmo::zuded {

class Tvelmou1_form;

// The "i" button beside the screen shows the overview of net screen cross-sections.
void install_velmou1_screen_info(Tvelmou1_form &form);

} // namespace velmo::zuded
