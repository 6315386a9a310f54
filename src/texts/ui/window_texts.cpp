#include "texts/ui/window_texts.h"

#include "services/language.h"

namespace velmo::texts {

ScreenTextReport zet_teksten_van_venster(const QString &window)
{
    ScreenTextReport report;
    const QString folder = language_folder(services::taal);
    if (folder.isEmpty())
        return report;
    for (const RunStep &step : screen_text_run())
        if (step.kind == RunStep::Kind::Block && step.window == window)
            apply_screen_text_table(window, screen_text_table(folder, step.table), report, folder);
    return report;
}

} // namespace velmo::texts
