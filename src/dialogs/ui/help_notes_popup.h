#pragma once
// The right-click menu that several dialogs share: help on the current field and the project's
// two note pads.
namespace velmo::platform {
class Form;
}

namespace velmo::dialogs {

// Opens note pad 1 or 2 of the project, with the notice flag on what the pads are for.
void open_project_note_pad(int pad);

// Gathers the form's items `PAB_Helponcurrentfield`, `PAB_rchtrmuisnotitieblok1` and
// `PAB_rchtrmuisnotitieblok2` into its right-click menu `PAB_popupactionbar` and connects them.
void install_help_notes_popup(platform::Form &form);

} // namespace velmo::dialogs
