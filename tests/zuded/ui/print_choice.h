#pragma once
// The notices a report print of the heating feeder answers beyond those of one calculation.
#include "platform/scripted_interaction.h"

namespace velmo::test {

// The notice the screen calculation after a print of the heating feeder shows again (the
// driver's check of the fuse's thermal setting); the language and limiting notices are shown
// once per print.
inline void answer_calculation_after_print_notices(platform::ScriptedInteraction &user)
{
    user.answer_message(platform::ResultSecond, QStringLiteral("thermal is set to 'yes'"));
}

} // namespace velmo::test
