/*
 * Turns the rows of the side-by-side wizard into one effective cable count and handles the notices
 * and configuration that go with it. Each row gets a weight from its own factors, the weights are
 * summed, the sum is corrected for the tray as a whole, and the result is rounded and put into a
 * class code. The calculation also writes to the record it is given, while the configuration
 * helpers work from plain values.
 */
#include "sizing/side_by_side_count.h"

#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "sizing/language_arguments.h"
#include "sizing/questions_support.h"

#include <algorithm>
#include <cmath>

namespace velmo::sizing {

namespace {

constexpr int naast_elkaar_gebundeld_configuratie = 1;
constexpr int naast_elkaar_land_belgie = 11;

} // namespace

int omrekenen_werkelijknaastelkaar_naar_groterdan21(int count)
{
    // The largest bound is tested first, since 120 would satisfy all three tests. Zero and
    // negative counts fall through unchanged.
    if (count >= 100)
        return 23;
    if (count >= 40)
        return 22;
    if (count >= 21)
        return 21;
    return count;
}

int naast_elkaar_code(int count) { return std::max(1, omrekenen_werkelijknaastelkaar_naar_groterdan21(count)); }

// Adding 0.49 before rounding to nearest nearly always rounds up: 2.3 becomes 2.79 and gives 3,
// while 2.0 becomes 2.49 and stays 2.
int naast_elkaar_uit_som(double som) { return naast_elkaar_code(int(std::nearbyint(som + 0.49))); }

double naast_elkaar_lengtefactor(int lengte, double dumax, int legwijze)
{
    if (lengte <= 40)
        return 1;
    // For 100 m, dumax 3 and legwijze 5 the terms are 0.25, 0.2 and 0.2, giving 1.1 - 0.65 / 3,
    // about 0.88.
    const double a = lengte * 0.0025;
    const double b = dumax <= 4 ? (5 - dumax) / 10 : 0.1;
    const double c = legwijze >= 5 ? 0.2 : 0.1;
    return std::max(0.3, 1.1 - (a + b + c) / 3);
}

// The divisors are below 1, so dividing raises the sum: 10 over two layers becomes 12.5.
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
    // The cap is stored in the record too and keeps the loop inside `gewicht`. With no rows the
    // sum stays 0 and the code becomes 1.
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
        // A thickness of 20 gives 1.1, one of -20 gives 0.9.
        g *= 1 + w.dikte[i] / 200.0;
        t.gewicht[i] = g;
        som += g;
    }
    // From here only the total changes, so the row weights need not add up to `som`.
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
                        services::catalogue_message(u"sizing.side_by_side.window_opens"));
    // Belgium's regulations say nothing of it; the Dutch text adds so there.
    const QString belgium = services::land == naast_elkaar_land_belgie
                                ? services::catalogue_text(u"sizing.side_by_side.arei_silent", 0)
                                : QString();
    model::toon_melding(model::NoticeFlag::getoond_form_naast_elkaar_info2,
                        bericht_per_taal(u"sizing.side_by_side.norm_30_percent", QString(), {belgium}, {QString()},
                                         {QString()}));
}

void naast_elkaar_configuratie_melden(bool gebundeld, int org)
{
    // Only a crossing between bundled and not bundled is reported; nothing is changed here.
    if (gebundeld && org != naast_elkaar_gebundeld_configuratie)
        model::toon_melding(model::NoticeFlag::getoond_wizard_naast_elkaar_configuratiegewijzigd1,
                            services::catalogue_message(u"sizing.configuration.single_layer_to_bundled"));
    else if (!gebundeld && org == naast_elkaar_gebundeld_configuratie)
        model::toon_melding(model::NoticeFlag::getoond_wizard_naast_elkaar_configuratiegewijzigd2,
                            services::catalogue_message(u"sizing.configuration.bundled_to_single_layer"));
}

} // namespace velmo::sizing
