#include "dialogs/single_core_arrangement.h"

#include "model/lijst2.h"

namespace velmo::dialogs {

int enkeladerig_arrangement(const model::lijst2 &zuded, int previous)
{
    if (zuded.onderlinge_afstand != 0 && zuded.onderlinge_afstand != 1)
        return previous;
    const int spaced = zuded.onderlinge_afstand;
    if (!zuded.platvlakgelegd)
        return spaced;
    return (zuded.vertikaalgelegd ? 4 : 2) + spaced;
}

void zet_enkeladerig_arrangement(model::lijst2 &zuded, int entry)
{
    if (entry < 0 || entry >= enkeladerig_arrangementen)
        return;
    zuded.onderlinge_afstand = entry % 2;
    zuded.platvlakgelegd = entry >= 2;
    if (entry >= 2)
        zuded.vertikaalgelegd = entry >= 4;
}

QString enkeladerig_tabel(const model::lijst2 &zuded)
{
    if (zuded.legwijze == 6)
        return {};
    if (zuded.legwijze == 7 && zuded.een_aderig)
        return QStringLiteral("52.B.12");
    return QStringLiteral("52.B.20");
}

bool toon_MS_nietcrossbonding(const model::lijst2 &zuded, int unet) { return zuded.afgeschermd >= 1 && unet > 2999; }

bool enkeladerig_tegen_type(bool single_core, int type_property)
{
    return (type_property == 1 && !single_core) || (type_property == 0 && single_core);
}

} // namespace velmo::dialogs
