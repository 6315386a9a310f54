#pragma once
// The print button of the zuded window as a user prints with it: at the detailed display level
// it opens the print popup, whose item "Afdrukken" prints the report.
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"

#include <QAction>
#include <QMenu>

namespace velmo::test {

// Clicks the print button and, when it opened the popup, chooses the item of `item_name`.
inline bool click_print(platform::Form &form, const QString &item_name = QStringLiteral("PMNU_afdrukken"))
{
    if (!platform::click(form, QStringLiteral("B_print")))
        return false;
    auto *menu = form.findChild<QMenu *>(QStringLiteral("PMNU_afdrukkenkeuzen"));
    if (menu == nullptr || !menu->isVisible())
        return true;
    menu->hide();
    form.require<QAction>(item_name)->trigger();
    return true;
}

} // namespace velmo::test
