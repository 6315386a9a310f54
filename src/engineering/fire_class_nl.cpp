// The Dutch building code's table of fire and smoke classes for cables: the use of the
// building and the side of the escape route give the class letter, an exemption can take the
// requirement away, and a halogen-free zuded gets the best smoke and acidity parts.
#include "engineering/fire_class.h"
#include "engineering/fire_class_table.h"

#include "model/lijst2.h"

namespace velmo::engineering {

Brandklasse bereken_brand_en_rookklasse_NL(model::lijst210 &r, int /*language*/)
{
    cpr_binnen_lijst_of_nul(r.Gebruiksfunctie, QStringLiteral("NL.RG_Gebruiksfunctie"));
    cpr_binnen_lijst_of_nul(r.Grenswaarden, QStringLiteral("NL.RG_grenswaarden"));
    cpr_binnen_lijst_of_nul(r.Vrijgesteld, QStringLiteral("NL.RG_vrijgesteld"));

    const QString not_applicable = QStringLiteral("n.v.t.");
    const QString lowest = QStringLiteral("laagste van gebouw");
    QString s = QStringLiteral("s3");
    const QString d = QStringLiteral("d2");
    QString a;
    if (r.Grenswaarden == 0)
        s = QStringLiteral("s1");
    else if (r.Grenswaarden == 1 || r.Grenswaarden == 2)
        s = QStringLiteral("s2");

    QString letter;
    switch (r.Vrijgesteld) {
    case 0: letter = QStringLiteral("E"); s = QStringLiteral("s3"); break;
    case 3: letter = QStringLiteral("F"); s = QStringLiteral("s3"); break;
    case 8: letter = QStringLiteral("B"); s = QStringLiteral("s3"); break;
    case 4: case 6: case 7: case 9: letter = not_applicable; s = QStringLiteral("s3"); break;
    case 5: letter = lowest; s = lowest; break;
    default: letter = cpr_regelcellen(QStringLiteral("NL.RG_Gebruiksfunctie"), r.Gebruiksfunctie).value(r.Grenswaarden);
    }
    a = letter == QLatin1String("B") || letter == QLatin1String("C") ? QStringLiteral("a1") : QStringLiteral("a3");
    if (r.halogeenvrij) {
        a = QStringLiteral("a1");
        s = QStringLiteral("s1");
    }

    Brandklasse result;
    const QString parts = s + QLatin1Char(' ') + d + QLatin1Char(' ') + a;
    if (letter == QLatin1String("B")) {
        result.klasse = QStringLiteral("B2ca ") + parts;
        result.kleur = cpr_rood;
    } else if (letter == QLatin1String("C")) {
        result.klasse = QStringLiteral("Cca ") + parts;
        result.kleur = cpr_oranje;
    } else if (letter == QLatin1String("D")) {
        result.klasse = QStringLiteral("Dca ") + parts;
        result.kleur = cpr_geel;
    } else if (letter == QLatin1String("E")) {
        result.klasse = QStringLiteral("Eca ");
        result.kleur = cpr_groen_nl;
    } else if (letter == QLatin1String("F")) {
        result.klasse = QStringLiteral("Fca ");
    } else if (letter == QLatin1String("-")) {
        result.vak_tekst = QStringLiteral("-");
    } else {
        result.klasse = letter;  // not applicable, or the lowest class of the building
    }
    if (letter != QLatin1String("-"))
        result.vak_tekst = result.klasse;
    if (r.halogeenvrij) {
        result.klasse += QStringLiteral(" halogeenvrij");
        result.vak_tekst += QStringLiteral(" halogeenvrij");
    }
    return result;
}

void controleren_keuze_tegen_de_RadioGroups_NL(model::lijst2 &zuded)
{
    model::lijst210 &r = zuded.brandklassen;
    cpr_hoogstens_laatste(r.Gebruiksfunctie, QStringLiteral("NL.RG_Gebruiksfunctie"));
    cpr_hoogstens_laatste(r.Grenswaarden, QStringLiteral("NL.RG_grenswaarden"));
    cpr_hoogstens_laatste(r.Vrijgesteld, QStringLiteral("NL.RG_vrijgesteld"));
}

} // namespace velmo::engineering
