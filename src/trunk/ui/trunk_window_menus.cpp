#include "trunk/ui/trunk_window_menus.h"

#include "dialogs/ui/help_notes_popup.h"
#include "model/notice_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "trunk/ui/velmou4_form.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include <utility>

namespace velmo::trunk {

namespace {

// The shell's toggle of tips (true) or notices for the rest of the run.
void menus_tips_of_meldingen(bool tips)
{
    if (velmou4_shell().tips_of_meldingen_aanuit)
        velmou4_shell().tips_of_meldingen_aanuit(tips);
}

template <class F>
void menus_verbind(QMenu *menu, QAction *action, F &&handler)
{
    if (action)
        QObject::connect(action, &QAction::triggered, menu, std::forward<F>(handler));
}

} // namespace

QMenu *bouw_trunk_venstermenu(platform::Form &form, const TrunkVensterMenu &acties, std::function<void()> bereken,
                              const QList<QWidget *> &plekken)
{
    auto *menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    for (QAction *item : acties.volgorde) {
        if (item)
            menu->addAction(item);
        else
            menu->addSeparator();
    }
    menus_verbind(menu, acties.bereken, [bereken = std::move(bereken)] { bereken(); });
    menus_verbind(menu, acties.erbij_eraf, [] { services::toon_bericht(u"trunk.velmou4.aftakking_erbij_eraf"); });
    menus_verbind(menu, acties.notitieblok1, [] { dialogs::open_project_note_pad(1); });
    menus_verbind(menu, acties.notitieblok2, [] { dialogs::open_project_note_pad(2); });
    menus_verbind(menu, acties.help, [] { services::load_help_text(Qt::Key_F1); });
    menus_verbind(menu, acties.tips, [] { menus_tips_of_meldingen(true); });
    menus_verbind(menu, acties.meldingen, [] { menus_tips_of_meldingen(false); });
    // The ticks say what this run shows, each time the menu opens.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [tips = acties.tips, meldingen = acties.meldingen] {
        if (tips)
            tips->setChecked(model::tips_worden_getoond_in_deze_sessie);
        if (meldingen)
            meldingen->setChecked(model::meldingen_worden_getoond_in_deze_sessie);
    });
    for (QWidget *plek : plekken)
        platform::set_popup_menu(plek, menu);
    return menu;
}

QMenu *bouw_notitiemenu(platform::Form &form, QAction &blok1, QAction &blok2, QWidget &beeld)
{
    auto *menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("PMNU_notitieblok12"));
    menu->addAction(&blok1);
    menu->addAction(&blok2);
    QObject::connect(&blok1, &QAction::triggered, menu, [] { dialogs::open_project_note_pad(1); });
    QObject::connect(&blok2, &QAction::triggered, menu, [] { dialogs::open_project_note_pad(2); });
    beeld.setCursor(Qt::PointingHandCursor);
    form.on_click(&beeld, [&form, &beeld, menu] { menu->popup(beeld.mapToGlobal(QPoint(form.pixels(30), -form.pixels(10)))); });
    return menu;
}

void installeer_bereken_toetsen(platform::Form &form, QWidget &bereken_knop, std::function<void()> bereken)
{
    form.set_key_preview(true);
    form.on_key([&bereken_knop, bereken = std::move(bereken)](QKeyEvent &event) {
        const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
        const bool calculate = enter || event.key() == Qt::Key_F9;
        if (calculate && bereken_knop.isEnabled())
            bereken();
        // The program-wide shortcut keys (save, open, print, ...) work from this window too.
        if (velmou4_shell().functietoets)
            velmou4_shell().functietoets(event.key(), event.modifiers());
        return calculate;
    });
}

} // namespace velmo::trunk
