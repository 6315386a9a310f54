#include "engineering/fire_class.h"

#include "model/lijst2.h"

namespace velmo::engineering {

bool cpr_regel_van_land(const model::lijst210 &r, int language, Brandklasse &result)
{
    model::lijst210 copy = r;
    switch (r.land) {
    case cpr_nl: result = bereken_brand_en_rookklasse_NL(copy, language); return true;
    case cpr_en: result = bereken_brand_en_rookklasse_EN(copy, language); return true;
    case cpr_de: result = bereken_brand_en_rookklasse_DE(copy, language); return true;
    case cpr_fr: result = bereken_brand_en_rookklasse_FR(copy, language); return true;
    case cpr_be: result = bereken_brand_en_rookklasse_BE(copy, language); return true;
    case cpr_at: result = bereken_brand_en_rookklasse_AT(copy, language); return true;
    default: return false;
    }
}

QString bereken_brand_en_rookklasse_algemeen(const model::lijst210 &r, int language)
{
    if (r.is_vast_ingesteld != 0)
        return r.ingestelde_klasse;
    Brandklasse result;
    return cpr_regel_van_land(r, language, result) ? result.klasse : QString();
}

void CPR_berekening_naar_form(QString &text, int &colour, const model::lijst210 &r, int language)
{
    Brandklasse result;
    if (!cpr_regel_van_land(r, language, result))
        return;
    text = result.klasse;
    colour = result.kleur;
}

void controleren_keuze_tegen_de_RadioGroups_alle_landen(model::lijst2 &zuded)
{
    controleren_keuze_tegen_de_RadioGroups_NL(zuded);
    switch (zuded.brandklassen.land) {
    case cpr_be: controleren_keuze_tegen_de_RadioGroups_BE(zuded); break;
    case cpr_en: controleren_keuze_tegen_de_RadioGroups_EN(zuded); break;
    case cpr_de: controleren_keuze_tegen_de_RadioGroups_DE(zuded); break;
    case cpr_at: controleren_keuze_tegen_de_RadioGroups_AT(zuded); break;
    case cpr_fr: controleren_keuze_tegen_de_RadioGroups_FR(zuded); break;
    default: break;
    }
}

} // namespace velmo::engineering
