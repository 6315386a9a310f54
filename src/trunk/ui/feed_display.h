#pragma once
// The feed panel of the AC trunk window: what lies between the supply and the trunk shown (the
// transformer module with its rating, a step-up transformer with its voltages, a UPS, up to
// three extra supply cables, the ring return), and the dialogs its labels and pictures open on
// the current trunk's records. None of them recalculates the trunk; one the user opens that
// changes the supply forgets the window's results, as any other input does.
#include <functional>

namespace velmo::model {
struct lijst1;
struct lijst5;
}

namespace velmo::trunk {

class Tvelmou4_form;

// Shows and captions the feed drawing from the records of trunk `stamvelmo_volgnr`.
void toon_extravelmo_stepup_UPS_in_formu4(Tvelmou4_form &form);
// The supply short-circuit power dialog of the trunk; its branches take the four supply
// values afterwards, whatever the user did. It marks no result out of date (a run under way
// opens it too): the panel's button does.
void doe_B_instellen_voedingskracht(Tvelmou4_form &form);
// The extra-cables dialog with the focus on cable `focus` (1..3).
void doe_B_extravelmo_u4(Tvelmou4_form &form, int focus);
// The step-up transformer question and dialog, and the UPS question and dialog.
void PMNU_Stepup1Click(Tvelmou4_form &form);
void PMNU_UPS1Click(Tvelmou4_form &form);
// Connects the panel's labels and pictures to their dialogs.
void verbind_voedingspaneel(Tvelmou4_form &form);

// The extra-cables dialog lives with the single zuded; the program installs it at start
// (base data and device of the trunk, coupled to the transformer module, focus).
using ExtravelmoDialoogU4 = std::function<void(model::lijst1 &, model::lijst5 &, bool coupled, int focus)>;
void installeer_extravelmo_dialoog_u4(ExtravelmoDialoogU4 open);

} // namespace velmo::trunk
