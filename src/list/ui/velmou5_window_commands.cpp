#include "list/ui/velmou5_window_commands.h"

#include "list/list_hierarchy.h"
#include "list/ui/velmou5_form.h"
#include "model/notice_flags.h"
#include "services/help_reference.h"

#include "ui_velmou5_form.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace velmo::list {

namespace {

QAction *enabled_item(Tvelmou5_form &window, const char *name)
{
    QAction *item = window.require<QAction>(QString::fromLatin1(name));
    item->setEnabled(true);
    return item;
}

void verbind_schakelaars(Tvelmou5_form &window)
{
    QObject::connect(enabled_item(window, "PMNU_Hintsonoff2"), &QAction::triggered, &window, [] { velmou5_hints_aanuit(); });
    QAction *tips = enabled_item(window, "PAB_tipsonoff");
    QAction *meldingen = enabled_item(window, "PAB_meldingenonoff");
    tips->setCheckable(true);
    meldingen->setCheckable(true);
    QObject::connect(tips, &QAction::triggered, &window, [] { velmou5_tips_of_meldingen_aanuit(true); });
    QObject::connect(meldingen, &QAction::triggered, &window, [] { velmou5_tips_of_meldingen_aanuit(false); });
    QObject::connect(&window.popup(), &QMenu::aboutToShow, &window, [tips, meldingen] {
        tips->setChecked(model::tips_worden_getoond_in_deze_sessie);
        meldingen->setChecked(model::meldingen_worden_getoond_in_deze_sessie);
    });
}

void verbind_menus(Tvelmou5_form &window)
{
    // bereken_knoppen_visible_u5 enables the hierarchy once the list is calculated.
    QObject::connect(window.require<QAction>(QStringLiteral("PMNU_toonhierarchie1")), &QAction::triggered, &window,
                     [] { Hierarchie_tonen(); });
    // What a check for double numbers should report is not settled: the item is there and does nothing.
    enabled_item(window, "PMNU_checkfordoublenumbers1");
    QMenu *lijsten = window.require<QMenu>(QStringLiteral("pmnu_verbr_instr_lijst_printen"));
    QObject::connect(enabled_item(window, "PMNU_ImExport_printen"), &QAction::triggered, &window, [&window, lijsten] {
        lijsten->popup(window.ui().B_printenlijsten->mapToGlobal(QPoint(50, -40 - 45)));
    });
}

// A click on any start-here hint means it was seen: all of them go.
void verbind_starthints(Tvelmou5_form &window)
{
    Ui::velmou5_form &u = window.ui();
    QWidget *const hints[] = {u.P_u5_1,  u.P_u5_2,  u.P_u5_3,  u.P_u5_4,        u.P_u5_5,        u.L_u5_1,
                              u.L_u5_2,  u.L_u5_3,  u.L_u5_4,  u.L_starthier51, u.L_starthier52, u.L_starthier53,
                              u.L_starthier54};
    for (QWidget *hint : hints)
        window.on_click(hint, [&window] {
            model::zet_getoond(model::NoticeFlag::getoond_starthint_u5, 1);
            window.starthier_u5_visible();
        });
    // Over the window's free surface the help names no control.
    window.on_mouse_enter(&window, [] { services::info_help_reset(); });
}

} // namespace

void verbind_vensteropdrachten_u5(Tvelmou5_form &window)
{
    verbind_schakelaars(window);
    verbind_menus(window);
    verbind_starthints(window);
}

bool toets_vensteropdrachten_u5(Tvelmou5_form &window, const QKeyEvent &event)
{
    const int key = event.key();
    if (key != Qt::Key_F5 && key != Qt::Key_F6)
        return false;
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat())
        return true;
    Ui::velmou5_form &u = window.ui();
    const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key == Qt::Key_F6) {
        if (u.B_invoegenregel->isEnabled())
            window.B_invoegenregelClick();
    } else if (mods == Qt::ShiftModifier) {
        if (u.B_copycel->isEnabled())
            window.B_copycelClick();
    } else if (u.B_copyrow->isEnabled()) {
        window.B_copyrowClick();
    }
    return true;
}

} // namespace velmo::list
