#pragma once
// The openers of the calculation modules that the main window's menu items, picture buttons and
// pop-up items share with the module chooser, and the return to the module a project was saved
// from after it has been opened.

namespace velmo::shell {

// The single zuded window, filled from the records and marked in use.
void open_single_zuded();
// The transformer station's window (not modal).
void open_transformer();
// The AC trunk window on the main trunk (trunk 0).
void open_trunk();
// The DC trunk window on the main DC trunk.
void open_dc_trunk();
// The ventilation window of the cabinet and room tools (not modal).
void open_ventilation();
// The miscellaneous calculations window (not modal).
void open_miscellaneous();
// The kW / kVA / current converter (a tool window beside the calculation windows).
void open_converter();
// The engineering calculator, cleared, narrow and low, under the main window's picture.
void open_calculator();
// The zuded list window, marked in use.
void open_zuded_list();
// The PV array window (not modal).
void open_pvarray();
// The PV inverter zuded wizard on the single zuded, centred on the screen; after OK the zuded
// window shows what it set.
void open_pv_wizard();

// Closes the module windows and shows again the one the project names as in use last (its
// result details on their page, the transformer window for its parameter windows); a module
// this build lacks, or none, leaves them closed.
void terug_naar_berekening();

} // namespace velmo::shell
