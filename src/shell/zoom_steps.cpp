#include "shell/zoom_steps.h"

#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "services/startup_state.h"

namespace velmo::shell {

namespace {

const QString zoom_setting = QStringLiteral("gezoomed_aantalkeren");

} // namespace

std::optional<ZoomLabel> zoom_label(int count, bool busy)
{
    static const int percents[] = {60, 70, 85, 100, 115, 130, 150};
    if (count < -3 || count > 3)
        return std::nullopt;
    const int percent = percents[count + 3];
    if (busy)
        return ZoomLabel{QStringLiteral("-►%1%").arg(percent), count != 0};
    return ZoomLabel{QStringLiteral("%1%").arg(percent, 3), true};
}

int restore_percent(int count)
{
    switch (count) {
    case 1: return 115;
    case 2: return 130;
    case 3: return 150;
    case -1: return 85;
    case -2: return 70;
    case -3: return 60;
    default: return 100;
    }
}

int read_stored_zoom_count()
{
    using namespace services;
    const QString &key = keyname_registry_tbv_generalsettings;
    // A text that is no whole number counts as not decided, like an empty one.
    const int count = read_from_registry(key, zoom_setting).trimmed().toInt();
    if (count >= -3 && count <= 3)
        return count;
    write_to_registry(key, zoom_setting, QStringLiteral("0"));
    services::toon_bericht(QStringLiteral("shell.program_error.zoom_factor"));
    return 0;
}

bool ask_zoom_step(int percent)
{
    using namespace services;
    const bool larger = percent >= 100;
    const int j = taal;
    const int word = j >= 0 && j <= 2 ? j : 1;
    // The buttons name the step by the verb of the interface language.
    const QString verb = catalogue_text(larger ? u"shell.caption.enlarge" : u"shell.caption.reduce", word);
    const int new_count = gezoomed_aantalkeren + (percent == zoom_step_down ? -1 : percent == zoom_step_up ? 1 : 0);
    // Nothing stored is read as no step at start, and said so here rather than left blank.
    QString stored = read_from_registry(keyname_registry_tbv_generalsettings, zoom_setting).trimmed();
    if (stored.isEmpty())
        stored = QStringLiteral("0");
    const QString p = QString::number(percent);
    const QString n = QString::number(new_count);

    Boodschap m = catalogue_message(larger ? u"shell.zoom.enlarge_remember" : u"shell.zoom.reduce_remember", {p, stored, n, verb});
    m.left = 200;
    m.top = 200;
    const int answer = boodschap(m);
    if (answer == platform::ResultFirst) {
        gezoomed_aantalkeren = new_count;
        write_to_registry(keyname_registry_tbv_generalsettings, zoom_setting, n);
        return true;
    }
    if (answer == platform::ResultSecond) {
        gezoomed_aantalkeren = new_count;
        return true;
    }
    return false;
}

} // namespace velmo::shell
