#include "texts/ui/window_texts.h"

#include "services/language.h"

namespace velmo::texts {

namespace {

ScreenTextReport zet_van_venster(const QString &window, bool alleen_hints)
{
    ScreenTextReport report;
    const QString folder = language_folder(services::taal);
    if (folder.isEmpty())
        return report;
    for (const RunStep &step : screen_text_run()) {
        if (step.kind != RunStep::Kind::Block || step.window != window)
            continue;
        ScreenTextTable table = screen_text_table(folder, step.table);
        if (alleen_hints)
            table.rows.removeIf([](const ScreenTextRow &row) { return row.property != QStringLiteral("Hint"); });
        apply_screen_text_table(window, table, report, folder);
    }
    return report;
}

} // namespace

ScreenTextReport zet_teksten_van_venster(const QString &window) { return zet_van_venster(window, false); }

ScreenTextReport zet_hints_van_venster(const QString &window) { return zet_van_venster(window, true); }

} // namespace velmo::texts
