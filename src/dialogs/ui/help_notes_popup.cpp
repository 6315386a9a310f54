#include "dialogs/ui/help_notes_popup.h"

#include "model/notice_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "services/help_reference.h"
#include "services/ui/vqmmemo_form.h"

#include <QAction>
#include <QMenu>
#include <utility>

namespace velmo::dialogs {

void open_project_note_pad(int pad)
{
    int shown = model::getoond(model::NoticeFlag::getoond_notitieblok_watis_hetdoel);
    if (pad == 1)
        services::do_open_notitieblok_alsnotitieblok1(false, shown);
    else
        services::do_open_notitieblok_alsnotitieblok2(false, shown);
    model::zet_getoond(model::NoticeFlag::getoond_notitieblok_watis_hetdoel, shown);
}

QMenu *install_help_notes_popup(platform::Form &form, const HelpNotesItems &items)
{
    auto *menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("PAB_popupactionbar"));
    menu->addAction(items.help);
    // The help of the field the mouse was on last, as F1 gives it.
    QObject::connect(items.help, &QAction::triggered, &form, [] { services::load_help_text(Qt::Key_F1); });
    for (const auto &[pad, item] : {std::pair{1, items.pad1}, std::pair{2, items.pad2}}) {
        menu->addAction(item);
        QObject::connect(item, &QAction::triggered, &form, [pad] { open_project_note_pad(pad); });
    }
    platform::set_popup_menu(&form, menu);
    return menu;
}

} // namespace velmo::dialogs
