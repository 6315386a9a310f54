#pragma once
// Which calculation module is in use. The module windows mark their calculation type
// (engineering::zet_huidigeberekeningstype_actief) and the last window
// (model::project_globals().laatste_form_dat_aktief_was, kept in the project file) when they
// open, are activated or calculate; the shell reads them to enable its commands, to ask before
// a New or an Open and to show the right window again after an open.
namespace velmo::shell {

// True when one of the calculation types that a New would overwrite has been worked on in
// this run.
bool calculation_type_in_use();

} // namespace velmo::shell
