#include "support/scripted.h"
#include "test_scopes.h"
#include "services/unit_conversion.h"
#include "services/words.h"

#include <functional>
#include <gtest/gtest.h>

using namespace velmo::services;

TEST(Words, EveryLanguageOfTheTable)
{
    struct Row {
        const char *name;
        std::function<QString()> word;
        const char *texts[7];   // languages 0..5, then one outside the range
    };
    const Row rows[] = {
        {"ja", [] { return ja_nee_naar_tekst(true, 0); }, {"ja", "yes", "ja", "oui", "sí", "sì", ""}},
        {"nee", [] { return ja_nee_naar_tekst(false, 0); }, {"nee", "no", "nein", "non", "no", "no", ""}},
        {"nvt", nvt, {"n.v.t.", "n/a", "n.z.", "s.o.", "N/A", "N/D.", ""}},
        {"mbt", mbt, {"m.b.t.", "w.r.t.", "bzgl.", "concernant", "acerca de", "per quanto riguarda", ""}},
        {"geen0", [] { return geen(0); }, {"geen", "none", "kein", "aucun", "ningún", "nessuno", ""}},
        {"geen2", [] { return geen(2); }, {"geen", "none", "keine", "aucune", "ninguna", "nessuno", ""}},
        {"geen3", [] { return geen(3); }, {"geen", "none", "", "", "", "nessuno", ""}},
        {"fout", fout, {"fout", "error", "Fehler", "erreur", "error", "", ""}},
        {"default", default_, {"standaard", "default", "standard", "standard", "estándar", "стандарт", ""}},
        {"ingesteld op", [] { return ingesteld(true); }, {"ingesteld op", "set to", "eingestellt auf", "fixé à", "establece en", "", ""}},
        {"aantal", [] { return aantal(true); }, {"Aantal", "Number", "Anzahl", "Nombre de", "Número de", "", ""}},
        {"freq", [] { return frequentieregelaar(true); }, {"Freq.omv", "Freq.conv", "Freq.Umrichter", "", "", "", ""}},
        {"transformator", [] { return transformator(true); }, {"Transformator", "Transformer", "Transformator", "Transformateur", "Transformador", "", ""}},
        {"automaten", [] { return automaat(true); }, {"automaten", "circuit breakers", "Schutzschalter", "disjoncteurs", "disyuntorer", "", ""}},
        {"zekeringen", [] { return automaatzekering(true, true); }, {"zekeringen", "fuses", "Sicherungen", "fusibles", "fusibles", "", ""}},
        {"beveiliging", [] { return beveiliging(false); }, {"beveiliging", "protection device", "Schutzeinrichtung", "dispositif de protection", "dispositivo de protección", "dispositivo di protezione", ""}},
        {"meervoud", naar_meervoud, {"en", "s", "en", "s", "es", "", ""}},
        {"berekend", tekst_nog_niet_berekend, {"nog niet berekend", "not yet calculated", "noch nicht berechnet", "", "", "", ""}},
    };
    const int languages[7] = {0, 1, 2, 3, 4, 5, 99};
    for (const Row &row : rows) {
        for (int i = 0; i < 7; ++i) {
            LanguageScope scope(languages[i]);
            EXPECT_EQ(row.word(), QString::fromUtf8(row.texts[i])) << row.name << " in " << languages[i];
        }
    }
}

TEST(Words, CountryWidthAndUnits)
{
    LanguageScope dutch(0);
    const int saved_land = land;
    land = 11;
    EXPECT_EQ(afdrukken(), QStringLiteral("afprinten"));
    land = 0;
    EXPECT_EQ(afdrukken(), QStringLiteral("afdrukken"));
    taal = 1;
    land = 11;
    EXPECT_EQ(afdrukken(), QStringLiteral("printing"));
    land = saved_land;

    EXPECT_EQ(ja_nee_naar_tekst(true, 5), QStringLiteral("  yes"));
    EXPECT_EQ(automaatzekering(false, false), QStringLiteral("circuit breaker"));
    EXPECT_EQ(sub2(), QString(QChar(0x2082)));

    GradenCF_is_C = false;
    EXPECT_EQ(m_ft_string(), QStringLiteral("ft"));
    EXPECT_EQ(Cls_frht_string(), QStringLiteral("°F"));
    GradenCF_is_C = true;
    EXPECT_EQ(m_ft_string(), QStringLiteral("m"));
    EXPECT_EQ(Cls_frht_string(), QStringLiteral("°C"));
}
