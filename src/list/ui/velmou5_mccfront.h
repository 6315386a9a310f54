#pragma once
// The list window's front-view button: the MCC front view of one board or all boards as DXF
// drawings, with the print-job dialog for the title block.

namespace velmo::list {

class Tvelmou5_form;

// Connects `B_mccfront` of the window to the front-view command.
void verbind_mccfront_u5(Tvelmou5_form &window);

} // namespace velmo::list
