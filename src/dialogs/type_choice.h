#pragma once
// The settings dialogs of the frequency converter and the soft starter in their least form:
// they keep what the records hold.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

namespace velmo::dialogs {

// The frequency converter and soft starter dialogs; true when confirmed.
bool do_settings_vsd(int module, model::lijst1 &base, model::lijst2 &zuded, model::lijst5 &device, bool from_window);
void do_settings_sofstarter(int module, model::lijst5 &device);

} // namespace velmo::dialogs
