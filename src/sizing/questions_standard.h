#pragma once
// Restricting a zuded to one national installation standard, and the notices that a country or
// language chosen in the main menu is saved with the calculation.
#include <functional>
#include <span>

namespace velmo::model {
struct lijst1;
struct lijst2;
}

namespace velmo::sizing {

// The main menu ticks its country item and applies what depends on the country; it installs
// itself here. Without it only `land` changes.
void install_land_menu(std::function<void(int)> smnu_land_checked_instellen);

// Switches the restriction to the standard of `code` (the country code where it applies) on
// when it was off and off when it was on; sets the country, explains and asks what follows.
void verwerk_alleen_volgens_E_norm(int code, model::lijst1 &base, model::lijst2 &zuded);

// The items of the windows' standards menus (B_Enormbeperkt), in menu order: the action's
// name, the code `verwerk_alleen_volgens_E_norm` takes and the zuded's flag that ticks it.
struct StandardMenuItem {
    const char *item;
    int code;
    bool model::lijst2::*flag;
};
std::span<const StandardMenuItem> standard_menu_items();

void land_opslaan_inbestand_melden();
void taal_opslaan_inbestand_melden();

} // namespace velmo::sizing
