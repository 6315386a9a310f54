#pragma once
// The list window's energy balance button: the run with its options dialog, the list window's
// buttons locked while it goes on, and its text in the result window as an energy balance.
namespace velmo::list {

class Tvelmou5_form;

void B_bereken_energiebalansClick(Tvelmou5_form &window);
void verbind_energiebalans_u5(Tvelmou5_form &window);

}  // namespace velmo::list
