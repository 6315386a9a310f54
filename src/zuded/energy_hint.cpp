#include "zuded/energy_hint.h"

#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "zuded/result_text.h"

#include <QStringList>
#include <cmath>

namespace velmo::zuded {

namespace {

struct HintTeksten {
    const char16_t *uren, *jaren, *uitstoot, *per_jaar, *verbruik, *kwh_per_jaar, *uitstoot_investering,
        *verbruik_investering, *per_euro, *kwh_per_euro, *jaar_sluiten;
};

// Dutch, English, German.
const HintTeksten teksten[3] = {
    {u" Ingestelde aantal bedrijfsuren per jaar: ", u" Ingestelde aantal bedrijfsjaren: ", u" uitstoot: ", u"/jaar",
     u" kWh verbruik: ", u" kWh/jaar", u" uitstoot per investering: ", u" kWh verbruik per investering: ", u"/€  (",
     u" kWh/€          (", u" jaar)"},
    {u" Set number of operating hours per year: ", u" Set number of operating years: ", u" emissions: ", u"/year",
     u" kWh consumption: ", u" kWh/year", u" emissions per investment: ", u" kWh consumption per investment: ",
     u"/€  (", u" kWh/€          (", u" year)"},
    {u" Festgelegte Anzahl von Betriebsstunden pro Jahr: ", u" Festgelegte Anzahl von Betriebsjahren: ",
     u"-Emissionen: ", u"/Jahr", u" kWh-Verbrauch: ", u" kWh/Jahr", u"-Emissionen pro Investition: ",
     u" kWh-Verbrauch pro Investition: ", u"/€  (", u" kWh/€           (", u" Jahr)"},
};

QString t(const char16_t *text) { return QString::fromUtf16(text); }

QString waarde(double value) { return getal(value, {false, false, 0, 0}); }

} // namespace

std::optional<QString> co2_hint(double watt, double uren, double jaren, double prijs, double co2_kg_per_kwh)
{
    if (services::taal < 0 || services::taal > 2)
        return std::nullopt;
    const HintTeksten &x = teksten[services::taal];
    const QString co2 = QStringLiteral(" CO") + services::sub2();
    const QString ton_co2 = QStringLiteral(" ton CO") + services::sub2();
    const QString jaren_tekst = QString::number(std::nearbyint(jaren), 'f', 0);
    const double kwh_per_jaar = watt / 1000 * uren;
    const QStringList lines = {
        t(x.uren) + waarde(std::nearbyint(uren)),
        t(x.jaren) + jaren_tekst,
        QStringLiteral(" "),
        co2 + t(x.uitstoot) + waarde(kwh_per_jaar * co2_kg_per_kwh / 1000) + ton_co2 + t(x.per_jaar),
        t(x.verbruik) + waarde(kwh_per_jaar) + t(x.kwh_per_jaar),
        QStringLiteral(" "),
        co2 + t(x.uitstoot_investering) + waarde(kwh_per_jaar * jaren * co2_kg_per_kwh / 1000 / prijs) + ton_co2
            + t(x.per_euro) + jaren_tekst + t(x.jaar_sluiten),
        t(x.verbruik_investering) + waarde(kwh_per_jaar * jaren / prijs) + t(x.kwh_per_euro) + jaren_tekst
            + t(x.jaar_sluiten),
    };
    return lines.join(QLatin1Char('\r'));
}

std::optional<QString> co2_hint_zonder_prijs()
{
    return nl_en_de(QStringLiteral(" velmoprijs kon niet berekend worden "),
                    QStringLiteral(" zuded price could not be calculated "),
                    QStringLiteral(" Velmopreis konnte nicht berechnet werden "));
}

} // namespace velmo::zuded
