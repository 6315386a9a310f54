// The wiring of the list window's I/O list button and of its list-print popup's lists.
#include "list/ui/velmou5_list_outputs.h"

#include "list/ui/velmou5_form.h"

#include "ui_velmou5_form.h"

#include <QAction>

namespace velmo::list {

void verbind_lijstuitvoer_u5(Tvelmou5_form &form)
{
    form.on_click(form.ui().B_iolijst, [&form] { form.B_iolijstClick(); });
    const auto wire = [&form](QAction *item, void (Tvelmou5_form::*command)(), bool enabled) {
        item->setEnabled(enabled);
        QObject::connect(item, &QAction::triggered, &form, [&form, command] { (form.*command)(); });
    };
    wire(form.menus().PMNU_Verbruikerslijst, &Tvelmou5_form::PMNU_VerbruikerslijstClick, true);
    wire(form.menus().PMNU_Instrumentenlijst, &Tvelmou5_form::PMNU_InstrumentenlijstClick, true);
    // The inspection list shows what the last calculation found: bereken_knoppen_visible_u5
    // enables it while the list counts as calculated.
    wire(form.menus().PMNU_Inspectielijst, &Tvelmou5_form::PMNU_InspectielijstClick, false);
}

} // namespace velmo::list
