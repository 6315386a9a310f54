#include "dialogs/type_choice.h"

namespace velmo::dialogs {

bool do_settings_vsd(int, model::lijst1 &, model::lijst2 &, model::lijst5 &, bool) { return true; }

void do_settings_sofstarter(int, model::lijst5 &) {}

} // namespace velmo::dialogs
