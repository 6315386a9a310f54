#pragma once
// The report print of the zuded window at the full display level: the print button offers its
// choices beside it, and the report is one of them.
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"

#include "platform/scripted_interaction.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace velmo::test {

inline void choose_report_print(platform::Form &window)
{
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_print")));
    auto *choices = window.findChild<QMenu *>(QStringLiteral("PMNU_afdrukkenkeuzen"));
    ASSERT_NE(choices, nullptr);
    ASSERT_TRUE(choices->isVisible());
    choices->hide();
    window.require<QAction>(QStringLiteral("PMNU_afdrukken"))->trigger();
}

// The notice the screen calculation after a print of the heating feeder shows again (the
// driver's check of the fuse's thermal setting); the language and limiting notices are shown
// once per print.
inline void answer_calculation_after_print_notices(platform::ScriptedInteraction &user)
{
    user.answer_message(platform::ResultSecond, QStringLiteral("thermal is set to 'yes'"));
}

} // namespace velmo::test
