// The NEN 8012 risk graph: five questions on the building and its users give a risk score; an
// escape route asks for the highest class; the score falls in one of four classes.
#include "engineering/fire_class.h"
#include "engineering/fire_class_table.h"

#include "model/lijst2.h"
#include "services/boodschap.h"
#include "services/catalogue.h"

namespace velmo::engineering {

namespace {

// Below 0 to 0, beyond the list to its last item; true when the answer was wrong.
bool corrected(std::int32_t &answer, const QString &list, bool low_is_wrong)
{
    bool wrong = false;
    if (answer < 0) {
        answer = 0;
        wrong = low_is_wrong;
    }
    const int n = cpr_antwoorden_aantal(list);
    if (answer >= n) {
        answer = n - 1;
        wrong = true;
    }
    return wrong;
}

} // namespace

Brandklasse bereken_brand_en_rookklasse_NEN8012(model::lijst210 &r, int /*language*/)
{
    bool wrong = false;
    wrong |= corrected(r.gebruikers, QStringLiteral("NEN.RG_gebruikers"), false);
    wrong |= corrected(r.bouwkundig, QStringLiteral("NEN.RG_bouwkundig"), true);
    wrong |= corrected(r.bezetting, QStringLiteral("NEN.RG_bezetting"), true);
    wrong |= corrected(r.aantalvelmos, QStringLiteral("NEN.RG_aantalvelmos"), true);
    wrong |= corrected(r.brandgevaar, QStringLiteral("NEN.RG_brandgevaar"), true);
    if (wrong)
        services::toon_bericht(QStringLiteral("engineering.fire_class.estimation_failed"));

    const int many_cables = r.aantalvelmos == 3 ? 1 : 0;
    const int combustible = r.brandgevaar == 2 ? 1 : 0;
    int score = 1 + 4 * r.gebruikers + 2 * r.bouwkundig + r.bezetting + 2 * combustible + 4 * many_cables;
    if (r.vluchtweg == 1)
        score = 20;
    r.brandklasse_volgnr = score;

    Brandklasse result;
    if (score <= 6) {
        result.klasse = QStringLiteral("Eca");
        result.kleur = cpr_groen;
    } else if (score <= 11) {
        result.klasse = QStringLiteral("Dca -s2,d2,a3");
        result.kleur = cpr_geel;
    } else if (score <= 19) {
        result.klasse = QStringLiteral("Cca -s1,d1,a1");
        result.kleur = cpr_oranje;
    } else {
        result.klasse = QStringLiteral("B2ca -s1,d1,a1");
        result.kleur = cpr_rood;
    }
    result.vak_tekst = result.klasse;
    return result;
}

} // namespace velmo::engineering
