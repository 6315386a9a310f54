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
    services::toon_bericht(QStringLiteral("shell.zoom_steps.1"));
    return 0;
}

bool ask_zoom_step(int percent)
{
    using namespace services;
    const bool larger = percent >= 100;
    const int j = taal;
    const QString participle[3] = {larger ? QStringLiteral("vergroot") : QStringLiteral("verkleind"),
                                   larger ? QStringLiteral("enlarged") : QStringLiteral("reduced"),
                                   larger ? QStringLiteral("vergrößert") : QStringLiteral("verkleinert")};
    const QString noun[3] = {larger ? QStringLiteral("vergroting") : QStringLiteral("verkleining"),
                             larger ? QStringLiteral("enlargement") : QStringLiteral("reduction"),
                             larger ? QStringLiteral("Vergrößerung") : QStringLiteral("Verkleinerung")};
    const QString verbs[3] = {larger ? QStringLiteral("vergroten") : QStringLiteral("verkleinen"),
                              larger ? QStringLiteral("enlarge") : QStringLiteral("reduce"),
                              larger ? QStringLiteral("vergrößen") : QStringLiteral("verkleiner")};
    const int word = j >= 0 && j <= 2 ? j : 1;
    const QString verb = verbs[word];
    const int new_count = gezoomed_aantalkeren + (percent == zoom_step_down ? -1 : percent == zoom_step_up ? 1 : 0);
    const QString stored = read_from_registry(keyname_registry_tbv_generalsettings, zoom_setting);
    const QString p = QString::number(percent);
    const QString n = QString::number(new_count);

    Boodschap m;
    m.left = 200;
    m.top = 200;
    m.kind = soort_vraag;
    m.set_lines(0,
                QStringLiteral("Alle berekeningsbladen worden nu met ") + p + QStringLiteral(" % ") + participle[0]
                    + QStringLiteral(".\n(Het hoofdmenu wordt overigens als enige niet ") + participle[0] + QStringLiteral(")."),
                QStringLiteral("Wilt u deze ") + noun[0]
                    + QStringLiteral(" vastleggen zodat deze de volgende keer dat u het programma gebruikt ook wordt toegepast?")
                    + QStringLiteral(" (op dit moment is nog ") + stored
                    + QStringLiteral(" stappen gezoomed vastgelegd en wordt dan na vastleggen ingesteld op ") + n
                    + QStringLiteral(")"));
    m.set_lines(1,
                QStringLiteral("All calculation sheets will now be ") + participle[1] + QStringLiteral(" with ") + p
                    + QStringLiteral(" %.\n (The main menu is but the only one that is not ") + participle[1]
                    + QStringLiteral("."),
                QStringLiteral("Do you want to record this ") + noun[1]
                    + QStringLiteral(" so that it will be applied the next time you start the program?")
                    + QStringLiteral("(recorded is now ") + stored + QStringLiteral(" steps zoomed, en will be set to ")
                    + n + QStringLiteral(" when chosen recorded)"));
    m.set_lines(2,
                QStringLiteral("Alle Berechnungsblätter werden jetzt mit ") + p + QStringLiteral("% ") + participle[2]
                    + QStringLiteral(".\n(Das Hauptmenü ist übrigens das einzige, das jedoch nicht ") + participle[2]
                    + QStringLiteral(" wird."),
                QStringLiteral("Möchten Sie diese ") + noun[2]
                    + QStringLiteral(" speichern, damit es bei der nächsten Verwendung des Programms wieder angewendet wird?")
                    + QStringLiteral(" (gespeichert ist jetzt noch ") + stored
                    + QStringLiteral(" Stufen gezoomt, und wurde dann eingestellt auf ") + n
                    + QStringLiteral(" nach speicherm)"));
    m.set_captions(0, verb + QStringLiteral("+vastleggen"), QStringLiteral("alleen ") + verb, QStringLiteral("annuleren"));
    m.set_captions(1, verb + QStringLiteral("+record"), QStringLiteral("just ") + verb);
    m.set_captions(2, verb + QStringLiteral("+speichern"), QStringLiteral("nur ") + verb);
    m.focus = 1;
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
