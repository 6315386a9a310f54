#pragma once
// The list window's commands on the parameter sets and its supply zuded: opening a row's set
// in the parameter-set editor and storing it back, choosing a set for the row, the overview of
// the described sets, all sets from and to a ".pmts" file, the supply zuded in the editor's
// supply mode, and the editor's own set questions (move, copy from, delete).
#include <optional>

namespace velmo::list {

class Tvelmou5_form;

// Opens the editor on set n (1..2000) with the current row's devices, phases and notices; on OK
// the set and its description are stored. Nothing for another n.
void doe_open_u51_voor_parameterset(int n);

void B_parameters_setClick(Tvelmou5_form &window);
// The row's set when column 15 holds a valid number; else nothing.
void PMNU_OpenparametersetClick(Tvelmou5_form &window);
void PMNU_OverzichtparametersClick();
void PMNU_importerenalleparametersfromfileClick(Tvelmou5_form &window);
void PMNU_exporterenalleparameterstofileClick(Tvelmou5_form &window);
void B_edit_sypply_CabledataClick(Tvelmou5_form &window);

// The list has a supply zuded of its own unless the transformer module feeds it: its button
// shows exactly then.
void set_knop_supplyvelmo(Tvelmou5_form &window);

// The renumbering of sets: the range and target asked, then moved or copied.
void move_parametersets();

// The set the editor copies from or resets, asked with the current row's set preselected;
// none when cancelled or when the number is no set (the message has been shown).
enum class SetVraag { kopieren, verwijderen };
std::optional<int> kies_set(SetVraag vraag);

// Wires the commands into the list window: its buttons, the table's popup and output menus,
// Ctrl+F2, and the double-click on a "Param" cell (and, for the other columns, the edit-row dialog).
void installeer_parameterset_commandos(Tvelmou5_form &window);

} // namespace velmo::list
