#pragma once
// The calculation side of the supply-strength dialog: how the supply of a circuit is given
// (a voltage dip at the supply point, known short-circuit currents with R/X, the transformer
// module, or a regulated supply) and the rules its two current fields keep to.
#include <QString>

namespace velmo::model {
struct lijst1;
}

namespace velmo::dialogs {

// Takes the supply of `module` from its own base data into `working`: the choice, both
// short-circuit powers (into their unlimited copies too) and, but for the transformer module (3),
// the supply dip. Module 1 the single zuded, 4 the trunk being shown, 5 the zuded list, 8 the
// PV array; module 0 is a program error (reported), other modules take nothing.
void global_variables_to_local(int module, model::lijst1 &working);

// A typed value for the first field: the supply dip of a supply given by its dip, the maximum (and its
// unlimited copy) given in kA. False for a kind the field does not belong to.
bool zet_eerste_veld(model::lijst1 &working, double value);
// A typed minimum (and its unlimited copy) of a supply given in kA.
bool zet_minimum_veld(model::lijst1 &working, double value);

// Leaving the minimum field: a minimum above the maximum raises the maximum to it. Leaving the
// maximum field: a maximum below the minimum lowers the minimum to it. True when a value moved.
bool minimum_verlaten(model::lijst1 &working);
bool maximum_verlaten(model::lijst1 &working);

} // namespace velmo::dialogs
