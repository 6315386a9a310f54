#pragma once
// The list's prints of every row as a single zuded: the result window's per-zuded pages
// (`B_velmobladen`: a contents page, the supply zuded, every row transferred with the network)
// and the list window's `PMNU_bereken_lossevelmos` (every row calculated on its own), each one
// print job through the print-job dialog. The single zuded the engineer has open is the same
// afterwards.

namespace velmo::list {

class TVelmou53_form;
class Tvelmou5_form;

void B_velmobladenClick(TVelmou53_form &window);
void PMNU_bereken_lossevelmosClick(Tvelmou5_form &window);

// The button and the menu item on their commands.
void verbind_velmobladen_u53(TVelmou53_form &window);
void verbind_lossevelmos_u5(Tvelmou5_form &window);

} // namespace velmo::list
