#include "zuded/ui/velmou1_print_menu.h"

#include "zuded/ui/velmou1_bindings.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_commands.h"
#include "zuded/zuded_csv_export.h"

#include "zuded/ui/velmou1_controls.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

namespace velmo::zuded {

namespace {

// The calculated zuded as a CSV file, its starting method as the window shows it.
void export_csv(Tvelmou1_form &form) { PMNU_export_CSVClick(form.ui().CbB_wijze_van_aanlopen->currentText()); }

} // namespace

QMenu &print_menu_u1(Tvelmou1_form &form)
{
    return *form.require<QMenu>(QStringLiteral("PMNU_afdrukkenkeuzen"));
}

void install_velmou1_print_menu(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    Velmou1Controls &ui = form.ui();
    auto *menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("PMNU_afdrukkenkeuzen"));
    menu->addActions({ui.PMNU_export_CSV, ui.PMNU_afdrukken_grafiek, ui.PMNU_afdrukken});
    QObject::connect(ui.PMNU_export_CSV, &QAction::triggered, &form, [f] { export_csv(*f); });
    QObject::connect(ui.PMNU_afdrukken_grafiek, &QAction::triggered, &form, [f] { afdrukken_grafiek(*f); });
    QObject::connect(ui.PMNU_afdrukken, &QAction::triggered, &form, [f] { afdrukken_u1(*f); });
    form.on_click(ui.B_print, [f] { B_printClick(*f); });
}

void B_printClick(Tvelmou1_form &form)
{
    if (!display_level_2()) {
        afdrukken_u1(form);
        return;
    }
    QPushButton *button = form.ui().B_print;
    print_menu_u1(form).popup(button->mapToGlobal(QPoint(form.pixels(70), -form.pixels(36))));
}

} // namespace velmo::zuded
