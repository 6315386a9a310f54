#pragma once
// The trunk wizard of the AC trunk window: the connection-way dialog around a copy of the
// current trunk's records, so that Cancel undoes all it changed; on OK its confirmation, the
// status texts, one load type for all branches if asked, and the window's rows and voltages.
namespace velmo::trunk {

class Tvelmou4_form;

// The wizard on trunk `stamvelmo_volgnr`; true when the user ended it with OK.
bool do_wizard_u4(Tvelmou4_form &form);
// The phase-system button (and the trunk voltage label): the wizard with its status texts.
void do_BB_fase_systeemClick(Tvelmou4_form &form);
// The trunk's and the branches' voltage in the feed panel.
void weergegeven_trunk_en_branch_spannung_in_u4(Tvelmou4_form &form);

} // namespace velmo::trunk
