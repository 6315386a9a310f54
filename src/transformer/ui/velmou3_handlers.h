#pragma once
// What the transformer window's inputs do besides writing their field: the linked fields
// (MVA and kA, the two power factors), the refusals (a primary voltage out of range, a number
// too large for a whole-number field), the notices and the refreshes of the diagram. The
// bindings (velmou3_bindings.cpp) call these as their steps.
#include <functional>

#include <Qt>

namespace velmo::model {
struct Change;
class FieldRef;
}

namespace velmo::transformer {

class Tvelmou3_form;

void primaire_spanning_getypt(Tvelmou3_form &form, model::Change &change);
void secundaire_spanning_getypt(Tvelmou3_form &form, model::Change &change);
void frequentie_getypt(Tvelmou3_form &form, model::Change &change);
// The power of the network typed in MVA (`max` or min): its kA partner follows.
void netvermogen_mva_getypt(Tvelmou3_form &form, bool max);
// The short-circuit current typed in kA: the power in MVA is derived and shown.
void netvermogen_ka_getypt(Tvelmou3_form &form, model::Change &change, bool max);
void externe_aansluiting_getypt(Tvelmou3_form &form, model::Change &change);
void gewenste_cosphi_getypt(Tvelmou3_form &form);
void generator_cosphi_getypt(Tvelmou3_form &form, model::Change &change);
// `load`: the average machine load, else the average motor efficiency.
void gemiddelde_getypt(Tvelmou3_form &form, model::Change &change, bool load);
void generator_kva_getypt(Tvelmou3_form &form, model::Change &change, int g);
void generatoren_op_ms_getikt(Tvelmou3_form &form);
void generator_geen_kortsluitlengte_getikt(model::Change &change);
void generator_nood_getikt(model::Change &change, int g);
void generator_pv_getikt(Tvelmou3_form &form, model::Change &change, int g);

// The handlers of the window as a whole and of the controls that write no field: keys,
// activation, the losses edit, the R/X click, leaving the generator power factor.
void installeer_venster_handlers(Tvelmou3_form &form);

// Equal primary and secondary voltage leaves the transformer out: the user is told.
void test_prim_en_sec_spanning_gelijk_u3();

// The single zuded's list of standard motor powers belongs to a supply frequency; a frequency
// typed here reloads it. The program installs the reload at start (unset: nothing happens).
void installeer_motorlijst_herladen(std::function<void()> herladen);
// The window becoming active enables the main window's file commands and leaves its print
// commands off (the window prints from its own button). Installed by the program at start.
void installeer_venster_actief_menu_u3(std::function<void()> menu);
// Every key pressed in the window is offered to the program's shortcut keys. Installed by the
// program at start.
void installeer_functietoetsen_u3(std::function<void(int, Qt::KeyboardModifiers)> keys);
// Calculate makes the station the calculation in work, with its print commands; coming from
// another calculation the motor list is reloaded for the frequency.
void station_wordt_actief_bij_berekenen();

} // namespace velmo::transformer
