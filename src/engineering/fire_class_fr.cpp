// The French classification of establishments open to the public: the ERP category with the
// kind of establishment in a building, or a special kind of ERP, which decides when both are
// given.
#include "engineering/fire_class.h"
#include "engineering/fire_class_table.h"

#include "model/lijst2.h"

namespace velmo::engineering {

Brandklasse bereken_brand_en_rookklasse_FR(model::lijst210 &r, int /*language*/)
{
    const QString building = QStringLiteral("FR.RG_Sonderbauten");
    const QString special = QStringLiteral("FR.RG_Weitere_Zuordnung");
    cpr_binnen_lijst_of_nul(r.Bouwklasse, QStringLiteral("FR.RG_Bouwklasse"));
    cpr_binnen_lijst_of_nul(r.Weitere_Zuordnung, special);
    cpr_binnen_lijst_of_nul(r.Sonderbauten, building);

    Brandklasse result;
    const bool s = r.Sonderbauten != 0;
    const bool w = r.Weitere_Zuordnung != 0;
    result.zichtbaar = {true, !(w && !s), !(s && !w)};

    QString letter;
    if (r.Sonderbauten > 0)
        letter = cpr_regelcellen(building, r.Sonderbauten).value(r.Bouwklasse);
    if (r.Weitere_Zuordnung > 0)
        letter = cpr_regelcellen(special, r.Weitere_Zuordnung).value(r.Bouwklasse);
    if (letter == QLatin1String("C")) {
        result.klasse = QStringLiteral("Cca s1 d1 a1");
        result.kleur = cpr_oranje;
    } else if (letter == QLatin1String("D")) {
        result.klasse = QStringLiteral("Dca s2 d2 a2");
        result.kleur = cpr_geel;
    }
    result.vak_tekst = result.klasse;
    return result;
}

void controleren_keuze_tegen_de_RadioGroups_FR(model::lijst2 &zuded)
{
    model::lijst210 &r = zuded.brandklassen;
    cpr_hoogstens_laatste(r.Bouwklasse, QStringLiteral("FR.RG_Bouwklasse"));
    cpr_hoogstens_laatste(r.Sonderbauten, QStringLiteral("FR.RG_Sonderbauten"));
    cpr_hoogstens_laatste(r.Weitere_Zuordnung, QStringLiteral("FR.RG_Weitere_Zuordnung"));
}

} // namespace velmo::engineering
