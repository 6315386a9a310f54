#include "zuded/ui/velmou1_print_menu.h"

#include "print/ui/report_print.h"
#include "zuded/ui/velmou1_bindings.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/zuded_csv_export.h"

#include "ui_velmou1_form.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

namespace velmo::zuded {

namespace {

// The report shows the results of the records as they are entered, so it calculates first.
void print_report(Tvelmou1_form &form)
{
    form.B_calculateClick();
    print::afdrukken_velmo_afgaand(&form);
}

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
    Ui::velmou1_form &ui = form.ui();
    auto *menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("PMNU_afdrukkenkeuzen"));
    menu->addAction(ui.PMNU_export_CSV);
    menu->addAction(ui.PMNU_afdrukken);
    QObject::connect(ui.PMNU_export_CSV, &QAction::triggered, &form, [f] { export_csv(*f); });
    QObject::connect(ui.PMNU_afdrukken, &QAction::triggered, &form, [f] { print_report(*f); });
    form.on_click(ui.B_print, [f] { B_printClick(*f); });
}

void B_printClick(Tvelmou1_form &form)
{
    if (!display_level_2()) {
        print_report(form);
        return;
    }
    QPushButton *button = form.ui().B_print;
    print_menu_u1(form).popup(button->mapToGlobal(QPoint(form.pixels(70), -form.pixels(36))));
}

} // namespace velmo::zuded
