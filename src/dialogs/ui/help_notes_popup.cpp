#include "dialogs/ui/help_notes_popup.h"

#include "model/notice_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "services/help_reference.h"
#include "services/ui/vqmmemo_form.h"

#include <QAction>
#include <QMenu>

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

void install_help_notes_popup(platform::Form &form)
{
    auto *menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("PAB_popupactionbar"));
    QAction *help = form.require<QAction>(QStringLiteral("PAB_Helponcurrentfield"));
    menu->addAction(help);
    // The help of the field the mouse was on last, as F1 gives it.
    QObject::connect(help, &QAction::triggered, &form, [] { services::load_help_text(Qt::Key_F1); });
    for (int pad = 1; pad <= 2; ++pad) {
        QAction *item = form.require<QAction>(QStringLiteral("PAB_rchtrmuisnotitieblok%1").arg(pad));
        menu->addAction(item);
        QObject::connect(item, &QAction::triggered, &form, [pad] { open_project_note_pad(pad); });
    }
    platform::set_popup_menu(&form, menu);
}

} // namespace velmo::dialogs
