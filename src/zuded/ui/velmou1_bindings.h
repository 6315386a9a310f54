#pragma once
// The input controls of the single-zuded window bound to the circuit records, panel by panel,
// with the handler step each field asks for; and the few helpers those steps share.
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "dialogs/ui/panels/circuit_panel.h"
#include "model/ui/record_binding.h"

#include <QString>

#include <functional>
#include <memory>

namespace velmo::zuded {

class Tvelmou1_form;

// Every binding of the window, made once in its constructor: the circuit panels' tables over the
// single zuded (and its upstream device), and the window's own rows. The host it returns is the
// panels' link to the window and lives as long as the binder.
std::unique_ptr<dialogs::CircuitPanelHost> bind_velmou1_controls(Tvelmou1_form &form);
// The buttons, labels and menu items of the window that act without editing a field.
void install_velmou1_actions(Tvelmou1_form &form);
// The type button and the favourites star open the zuded type list.
void install_velmou1_type_list(Tvelmou1_form &form);
// The supply strength, estimate wizard and UPS buttons open their shared dialogs.
void install_velmou1_supply_buttons(Tvelmou1_form &form);
// The laying, side-by-side, soil and parallel-counting wizards open on the outgoing zuded.
void install_velmou1_wizard_buttons(Tvelmou1_form &form);
// The zuded type wizard and the application wizard.
void install_velmou1_type_wizards(Tvelmou1_form &form);
// The electronic trip button: the trip unit's settings sheet on the outgoing device.
void install_velmou1_electronic_trip(Tvelmou1_form &form);
void B_electronictripClick(Tvelmou1_form &form);
void install_velmou1_assessment_buttons(Tvelmou1_form &form);
// What sets the disconnection time for touch safety: its dialog, then the window shows what changed.
void aanrakingsveilig_instellen(Tvelmou1_form &form);
// The motor efficiency tool and the conductor-class and superconducting dialogs.
void install_velmou1_drive_tools(Tvelmou1_form &form);
// The step-up transformer's button and schema pictures open its question and dialog.
void install_velmou1_stepup_button(Tvelmou1_form &form);
// A click on the upstream device's fields while the transformer module's protection is the
// upstream device says why they cannot be changed.
void install_velmou1_coupled_notice(Tvelmou1_form &form);
void tonen_reden_niet_wijzigbaar_van_trafo_verbonden_beveiliging();
// The previous-type buttons of the zuded and the devices, and the upstream device's type list.
void install_velmou1_prior_buttons(Tvelmou1_form &form);
// The touch-safety and request-form buttons open their popup menus.
void install_velmou1_button_popups(Tvelmou1_form &form);
// The calculation request form of the data folder in the interface language.
QString berekeningsaanvraag_bestand();
// The button to the transformer module and what it refreshes afterwards.
void B_totrafo2Click(Tvelmou1_form &form);
void install_velmou1_transformer_link(Tvelmou1_form &form);
// After the extra supply cables: with a step-up transformer too, offers its dialog to place the
// cables on its primary or secondary side.
void na_extravelmo_stepup_aanpassen(Tvelmou1_form &form);
// The earthing system chosen in the box (0 TN, 1 TT, 2 IT): its dialog with touch safety and
// earth resistances, then the window shows what it changed.
void stroomstelsel_gekozen(Tvelmou1_form &form, int item);

// What the window does after a change in a circuit panel's input, beyond the panel's own work;
// empty when nothing.
std::function<void(model::Change &)> base_data_step(Tvelmou1_form &form, dialogs::PanelInput input);
std::function<void(model::Change &)> zuded_step(Tvelmou1_form &form, dialogs::PanelInput input);
std::function<void(model::Change &)> device_step(Tvelmou1_form &form, dialogs::PanelInput input);
// The same for the panels' options: the questions, dialogs and refills behind them.
std::function<void(model::Change &)> option_box_step(Tvelmou1_form &form, dialogs::PanelInput input);
std::function<void(model::Change &)> option_field_step(Tvelmou1_form &form, dialogs::PanelInput input);
std::function<void(model::Change &)> construction_option_step(Tvelmou1_form &form, dialogs::PanelInput input);
std::function<void(model::Change &)> drive_tool_step(Tvelmou1_form &form, dialogs::PanelInput input);
// The device type buttons and favourite pictures open the device lists.
void install_device_buttons(Tvelmou1_form &form);
// The window's own rows: the load type and the starting method.
void bind_load_type(Tvelmou1_form &form);
void bind_starting_method(Tvelmou1_form &form);
// The laying, device and supply options that open their dialogs or switch the supply.
void bind_option_fields(Tvelmou1_form &form);

// The records of the single zuded, and whether the window shows all options.
inline model::DataModel &rec() { return model::data_model(); }
bool display_level_2();

// The fields of the records of the single zuded.
model::FieldRef basis_field(const char *path);
model::FieldRef zlk_field(const char *path);
model::FieldRef schakeling_field(const char *path);
model::FieldRef schakeling_r2_field(const char *path);
model::FieldRef voorbev_field(const char *path);

// The guide panel follows the inputs: shown or hidden with the display level, its sub-steps,
// progress bar and completion from its ticks and the records. It changes no record.
void zet_gids_u1(Tvelmou1_form &form);
// 1: the guide may be shown (a new project); 0 once the user closed it.
int &gids_u1_vrijgegevenomtetonen();
// The guide back at its start for a new project: no ticks, "Gereed" disabled, may be shown.
void reset_gids_u1(Tvelmou1_form &form);
// The guide's steps, closing and dragging.
void install_velmou1_guide(Tvelmou1_form &form);

} // namespace velmo::zuded
