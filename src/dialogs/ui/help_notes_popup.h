#pragma once
// The right-click menu that several dialogs share: help on the current field and the project's
// two note pads.
class QAction;
class QMenu;

namespace velmo::platform {
class Form;
}

namespace velmo::dialogs {

// Opens note pad 1 or 2 of the project, with the notice flag on what the pads are for.
void open_project_note_pad(int pad);

// The menu's three items of a form's description.
struct HelpNotesItems {
    QAction *help = nullptr;   // PAB_Helponcurrentfield
    QAction *pad1 = nullptr;   // PAB_rchtrmuisnotitieblok1
    QAction *pad2 = nullptr;   // PAB_rchtrmuisnotitieblok2
};
template <class Description>
HelpNotesItems help_notes_items(Description &ui)
{
    return {ui.PAB_Helponcurrentfield, ui.PAB_rchtrmuisnotitieblok1, ui.PAB_rchtrmuisnotitieblok2};
}

// Gathers the items into the form's right-click menu `PAB_popupactionbar`, connects them and
// returns the menu, to which a window may add its own items.
QMenu *install_help_notes_popup(platform::Form &form, const HelpNotesItems &items);

} // namespace velmo::dialogs
