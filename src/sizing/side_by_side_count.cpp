#include "sizing/side_by_side_count.h"

#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "services/language.h"
#include "sizing/questions_support.h"

#include <algorithm>
#include <cmath>

namespace velmo::sizing {

namespace {

constexpr int naast_elkaar_gebundeld_configuratie = 1;
constexpr int naast_elkaar_land_belgie = 11;

QStringList naast_elkaar_knoppen() { return {QStringLiteral("OK"), QStringLiteral("niet meer tonen")}; }

} // namespace

int omrekenen_werkelijknaastelkaar_naar_groterdan21(int count)
{
    if (count >= 100)
        return 23;
    if (count >= 40)
        return 22;
    if (count >= 21)
        return 21;
    return count;
}

int naast_elkaar_code(int count) { return std::max(1, omrekenen_werkelijknaastelkaar_naar_groterdan21(count)); }

int naast_elkaar_uit_som(double som) { return naast_elkaar_code(int(std::nearbyint(som + 0.49))); }

double naast_elkaar_lengtefactor(int lengte, double dumax, int legwijze)
{
    if (lengte <= 40)
        return 1;
    const double a = lengte * 0.0025;
    const double b = dumax <= 4 ? (5 - dumax) / 10 : 0.1;
    const double c = legwijze >= 5 ? 0.2 : 0.1;
    return std::max(0.3, 1.1 - (a + b + c) / 3);
}

double naast_elkaar_lagendeler(int layers)
{
    switch (layers) {
    case 2: return 0.8;
    case 3: return 0.73;
    case 4: case 5: return 0.7;
    case 6: case 7: case 8: return 0.68;
    case 9: return 0.66;
    default: return 1;
    }
}

NaastElkaarTelling bereken_naast_elkaar(model::lijst2 &z)
{
    model::lijst240 &w = z.wizard_naast_elkaar;
    w.aantal_keuzen = std::min(w.aantal_keuzen, naast_elkaar_rijen);
    NaastElkaarTelling t;
    double som = 0;
    for (int i = 1; i <= w.aantal_keuzen; ++i) {
        double g = (w.belasting[i] / 100.0) * (w.gelijktijdig[i] / 100.0);
        g *= naast_elkaar_lengtefactor(w.lengte[i], z.dumax, z.legwijze);
        // A neighbour not itself sized for grouping runs warmer than its load says.
        if (!w.ernaastcorrectberekend[i])
            g *= 1.3;
        if (w.dikte[i] >= -4 && w.dikte[i] <= 4)
            w.dikte[i] = 0;
        g *= 1 + w.dikte[i] / 200.0;
        t.gewicht[i] = g;
        som += g;
    }
    if (w.eenaderiggeenmantels)
        som *= 1.2;
    if (w.mantelsgeleidenwarmtegoed)
        som *= 0.85;
    if (w.meerderelagennietgebundeld >= 2 && z.configuratie != naast_elkaar_gebundeld_configuratie)
        som /= naast_elkaar_lagendeler(w.meerderelagennietgebundeld);
    t.som = som;
    t.code = naast_elkaar_uit_som(som);
    w.berekend_aantal = t.code;
    return t;
}

int configuratie_na_naast_elkaar(bool gebundeld, int org)
{
    if (gebundeld)
        return naast_elkaar_gebundeld_configuratie;
    return org == naast_elkaar_gebundeld_configuratie ? 4 : org;
}

void naast_elkaar_wizard_startberichten()
{
    model::toon_melding(model::NoticeFlag::getoond_form_naast_elkaar_info1,
        bericht(services::soort_info, QString(),
            QStringLiteral("Er wordt nu een venster geopend om de belasting en gelijktijdigheid van de ernaast liggende velmo in te stellen en zo het aaantal mee te tellen velmos ernaast te bepalen."),
            QStringLiteral("Nadat u hier heeft ingesteld wordt het aantal velmos in het velmoberekeningsblad aangepast."),
            QStringLiteral("A window will now open to set the load and simultaneity of the adjacent zuded and thus to determine the number of cables to be counted next to it."),
            QStringLiteral("After you have set here, the number of cables in the zuded calculation sheet will be adjusted."),
            QStringLiteral("Es öffnet sich nun ein Fenster, in dem Sie die Belastung und Gleichzeitigkeit des benachbarten Velmos einstellen und um so die Anzahl der daneben zu zählenden Velmo bestimmen zu können."),
            QStringLiteral("Nachdem Sie hier eingestellt haben, wird die Anzahl der Velmo im Velmoberechnungsblatt angepasst."),
            naast_elkaar_knoppen()));
    model::toon_melding(model::NoticeFlag::getoond_form_naast_elkaar_info2,
        bericht(services::soort_info, QString(),
            QStringLiteral("De NEN 1010 vermeldt overigens alleen dat bij een belasting van 30% of minder de ernaast liggende velmo niet behoeft te worden meegeteld en doet niks met tussenliggende waarden."),
            services::land == naast_elkaar_land_belgie ? QStringLiteral("De AREI zegt er niks over.") : QString(),
            QStringLiteral("The norm any way only indicates that with a load of 30% or less, the next by laying zuded does not need to be included, and does nothing with intermediate values."),
            QString(),
            QStringLiteral("Der DIN weisst übrigens nur aus das bei einer Last von 30% oder weniger, das daneben liegende Velmo nicht enthalten sein darf, und tut nichts mit Zwischenwerten."),
            QString(), naast_elkaar_knoppen()));
}

void naast_elkaar_configuratie_melden(bool gebundeld, int org)
{
    if (gebundeld && org != naast_elkaar_gebundeld_configuratie)
        model::toon_melding(model::NoticeFlag::getoond_wizard_naast_elkaar_configuratiegewijzigd1,
            bericht(services::soort_info, QString(),
                QStringLiteral("De 'configuratie' wordt nu gewijzigd van enkele laag naar gebundeld."), QString(),
                QStringLiteral("The 'configuration' is now changed from single layer to bundled."), QString(),
                QStringLiteral("Die 'Konfiguration' wird nun von einlagig auf gebündelt geändert."), QString(),
                naast_elkaar_knoppen()));
    else if (!gebundeld && org == naast_elkaar_gebundeld_configuratie)
        model::toon_melding(model::NoticeFlag::getoond_wizard_naast_elkaar_configuratiegewijzigd2,
            bericht(services::soort_actie, QString(),
                QStringLiteral("De 'configuratie' wordt nu gewijzigd van gebundeld enkele laag."),
                QStringLiteral("U moet nog zelf even kiezen welke enkele laag configuratie het betreft."),
                QStringLiteral("The 'configuration' is now changed from bundled to single layer."),
                QStringLiteral("You still need to choose which single layer configuration it concerns."),
                QStringLiteral("Die 'Konfiguration' wird nun von gebündelt auf einlagig  geändert."),
                QStringLiteral("Sie müssen noch auswählen, um welche einlagig-Konfiguration es sich handelt."),
                naast_elkaar_knoppen()));
}

} // namespace velmo::sizing
