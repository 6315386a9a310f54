#include "shell/screen_check.h"

#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/settings_access.h"
#include "services/startup_state.h"

namespace velmo::shell {

bool screen_needs_zoom_offer(const ScreenFacts &screen)
{
    const int width = screen.size.width(), height = screen.size.height();
    return width < 1400 || height < 1000 || (width > 1800 && height > 1000 && screen.dots_per_inch > 100);
}

ScreenZoom check_screen_width(const ScreenFacts &screen)
{
    using namespace services;
    const QString &key = keyname_registry_tbv_generalsettings;
    const QString setting = QStringLiteral("gezoomed_aantalkeren");
    // A text that is no whole number counts as undecided, like an empty one.
    gezoomed_aantalkeren = read_from_registry(key, setting).trimmed().toInt();
    if (gezoomed_aantalkeren == 99) {
        // The marker is no step count: zoom commands count from the design size.
        gezoomed_aantalkeren = 0;
        return ScreenZoom::None;
    }
    if (gezoomed_aantalkeren != 0)
        return ScreenZoom::Stored;
    if (!screen_needs_zoom_offer(screen))
        return ScreenZoom::Checked;

    Boodschap m;
    m.kind = soort_waarschuwing;
    m.set_texts(QStringLiteral("shell.screen.resolution_too_narrow"));
    m.focus = 1;
    const int answer = boodschap(m);
    if (answer == platform::ResultFirst) {
        gezoomed_aantalkeren = screen.dots_per_inch > 130 ? -2 : -1;
        write_to_registry(key, setting, QString::number(gezoomed_aantalkeren));
    } else if (answer == platform::ResultThird && gezoomed_aantalkeren == 0) {
        write_to_registry(key, setting, QStringLiteral("99"));
    }
    return ScreenZoom::Checked;
}

} // namespace velmo::shell
