// The fire and smoke class rules of every country: answer sets from the building rules and
// their edge cases give the class text and the colour of its letter; answers outside their
// lists are corrected as each country does; the general class never changes its record.
#include "engineering/fire_class.h"
#include "model/lijst2.h"
#include "message_recorder.h"

#include <gtest/gtest.h>

namespace velmo::engineering::fire_class_test {
namespace {

struct Expected {
    const char *klasse;
    const char *box;
    int colour;
};

void expect_class(const Brandklasse &got, const Expected &want, const std::string &where)
{
    EXPECT_EQ(got.klasse, QString::fromUtf8(want.klasse)) << where;
    EXPECT_EQ(got.vak_tekst, QString::fromUtf8(want.box)) << where;
    EXPECT_EQ(got.kleur, want.colour) << where;
}

TEST(FireClassNetherlands, TableAndExemptionsGiveTheClassAndColour)
{
    struct Case { int g, w, v; bool halogen_free; Expected want; };
    const Case cases[] = {
        {0, 0, 2, false, {"B2ca s1 d2 a1", "B2ca s1 d2 a1", cpr_rood}},
        {2, 1, 1, false, {"Dca s2 d2 a3", "Dca s2 d2 a3", cpr_geel}},
        {2, 1, 1, true, {"Dca s1 d2 a1 halogeenvrij", "Dca s1 d2 a1 halogeenvrij", cpr_geel}},
        {0, 4, 2, false, {"Cca s3 d2 a1", "Cca s3 d2 a1", cpr_oranje}},
        {5, 2, 1, false, {"Cca s2 d2 a1", "Cca s2 d2 a1", cpr_oranje}},
        {16, 0, 0, false, {"Eca ", "Eca ", cpr_groen_nl}},
        {16, 0, 0, true, {"Eca  halogeenvrij", "Eca  halogeenvrij", cpr_groen_nl}},
        {3, 5, 3, false, {"Fca ", "Fca ", cpr_creme}},
        {3, 5, 8, false, {"B2ca s3 d2 a1", "B2ca s3 d2 a1", cpr_rood}},
        {1, 0, 5, false, {"laagste van gebouw", "laagste van gebouw", cpr_creme}},
        {1, 0, 4, false, {"n.v.t.", "n.v.t.", cpr_creme}},
        {1, 0, 6, false, {"n.v.t.", "n.v.t.", cpr_creme}},
        {1, 0, 7, false, {"n.v.t.", "n.v.t.", cpr_creme}},
        {1, 0, 9, false, {"n.v.t.", "n.v.t.", cpr_creme}},
        {17, 0, 1, false, {"", "-", cpr_creme}},
        {17, 2, 2, true, {" halogeenvrij", "- halogeenvrij", cpr_creme}},
        {17, 3, 2, false, {"B2ca s3 d2 a1", "B2ca s3 d2 a1", cpr_rood}},
        {17, 8, 1, false, {"Dca s3 d2 a3", "Dca s3 d2 a3", cpr_geel}},
    };
    for (const Case &c : cases) {
        for (int language : {0, 1, 2}) {
            model::lijst210 r;
            r.Gebruiksfunctie = c.g;
            r.Grenswaarden = c.w;
            r.Vrijgesteld = c.v;
            r.halogeenvrij = c.halogen_free;
            expect_class(bereken_brand_en_rookklasse_NL(r, language), c.want,
                         "G " + std::to_string(c.g) + " W " + std::to_string(c.w) + " V " + std::to_string(c.v) +
                             " language " + std::to_string(language));
        }
    }
}

TEST(FireClassNetherlands, OutOfRangeAnswersGoToTheFirstItemInTheRuleAndTheLastInTheCheck)
{
    model::lijst210 r;
    r.Gebruiksfunctie = 18;
    r.Grenswaarden = -1;
    r.Vrijgesteld = 10;
    bereken_brand_en_rookklasse_NL(r, 1);
    EXPECT_EQ(r.Gebruiksfunctie, 0);
    EXPECT_EQ(r.Grenswaarden, 0);
    EXPECT_EQ(r.Vrijgesteld, 0);

    model::lijst2 zuded;
    zuded.brandklassen.Gebruiksfunctie = 18;
    zuded.brandklassen.Grenswaarden = 9;
    zuded.brandklassen.Vrijgesteld = 25;
    controleren_keuze_tegen_de_RadioGroups_NL(zuded);
    EXPECT_EQ(zuded.brandklassen.Gebruiksfunctie, 17);
    EXPECT_EQ(zuded.brandklassen.Grenswaarden, 8);
    EXPECT_EQ(zuded.brandklassen.Vrijgesteld, 9);
}

TEST(FireClassNen8012, ScoresFallInTheirBands)
{
    struct Case { int u, b, z, cables, hazard, route, score; const char *klasse; int colour; };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 1, "Eca", cpr_groen},
        {1, 0, 1, 0, 0, 0, 6, "Eca", cpr_groen},
        {1, 1, 0, 0, 0, 0, 7, "Dca -s2,d2,a3", cpr_geel},
        {2, 1, 0, 0, 0, 0, 11, "Dca -s2,d2,a3", cpr_geel},
        {2, 1, 1, 0, 0, 0, 12, "Cca -s1,d1,a1", cpr_oranje},
        {3, 0, 0, 3, 2, 0, 19, "Cca -s1,d1,a1", cpr_oranje},
        {0, 0, 0, 0, 0, 1, 20, "B2ca -s1,d1,a1", cpr_rood},
        {3, 1, 1, 3, 2, 0, 22, "B2ca -s1,d1,a1", cpr_rood},
        {0, 0, 0, 2, 1, 0, 1, "Eca", cpr_groen},  // one zuded and compartments add nothing
    };
    test::MessageRecorder messages;
    for (const Case &c : cases) {
        model::lijst210 r;
        r.gebruikers = c.u;
        r.bouwkundig = c.b;
        r.bezetting = c.z;
        r.aantalvelmos = c.cables;
        r.brandgevaar = c.hazard;
        r.vluchtweg = c.route;
        const Brandklasse got = bereken_brand_en_rookklasse_NEN8012(r, 1);
        EXPECT_EQ(r.brandklasse_volgnr, c.score) << c.u << c.b << c.z << c.cables << c.hazard << c.route;
        expect_class(got, {c.klasse, c.klasse, c.colour}, "score " + std::to_string(c.score));
    }
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST(FireClassNen8012, WrongAnswersAreCorrectedAndOnlyRealFaultsAreReported)
{
    struct Case { int u, z, cables; int want_u, want_z, want_cables, score; bool message; };
    const Case cases[] = {
        {0, 0, 4, 0, 0, 3, 5, true},    // many multi-core cables counted after the correction
        {-1, 0, 0, 0, 0, 0, 1, false},  // users below 0 pass silently
        {0, -1, 0, 0, 0, 0, 1, true},
        {7, 0, 0, 3, 0, 0, 13, true},
    };
    for (const Case &c : cases) {
        test::MessageRecorder messages;
        model::lijst210 r;
        r.gebruikers = c.u;
        r.bezetting = c.z;
        r.aantalvelmos = c.cables;
        bereken_brand_en_rookklasse_NEN8012(r, 0);
        EXPECT_EQ(r.gebruikers, c.want_u);
        EXPECT_EQ(r.bezetting, c.want_z);
        EXPECT_EQ(r.aantalvelmos, c.want_cables);
        EXPECT_EQ(r.brandklasse_volgnr, c.score);
        ASSERT_EQ(messages.messages.size(), c.message ? 1 : 0) << c.u << ' ' << c.z << ' ' << c.cables;
        if (c.message) {
            EXPECT_TRUE(messages.texts().front().startsWith(QStringLiteral("Something went wrong with the fire")));
        }
    }
}

TEST(FireClassFrance, CategoryAndEstablishmentGiveTheClass)
{
    struct Case { int k, s, w; Expected want; CprZichtbaar shown; };
    const Case cases[] = {
        {0, 0, 0, {"", "", cpr_creme}, {true, true, true}},
        {3, 3, 0, {"Dca s2 d2 a2", "Dca s2 d2 a2", cpr_geel}, {true, true, false}},
        {1, 3, 0, {"Cca s1 d1 a1", "Cca s1 d1 a1", cpr_oranje}, {true, true, false}},
        {0, 0, 2, {"Dca s2 d2 a2", "Dca s2 d2 a2", cpr_geel}, {true, false, true}},
        {4, 0, 2, {"Dca s2 d2 a2", "Dca s2 d2 a2", cpr_geel}, {true, false, true}},
        {4, 5, 1, {"Dca s2 d2 a2", "Dca s2 d2 a2", cpr_geel}, {true, true, true}},
        {4, 5, 0, {"Cca s1 d1 a1", "Cca s1 d1 a1", cpr_oranje}, {true, true, false}},
        {2, 0, 1, {"Dca s2 d2 a2", "Dca s2 d2 a2", cpr_geel}, {true, false, true}},
        {1, 0, 1, {"Cca s1 d1 a1", "Cca s1 d1 a1", cpr_oranje}, {true, false, true}},
        {9, 20, -2, {"", "", cpr_creme}, {true, true, true}},  // corrected to the first items
    };
    for (const Case &c : cases) {
        model::lijst210 r;
        r.Bouwklasse = c.k;
        r.Sonderbauten = c.s;
        r.Weitere_Zuordnung = c.w;
        const Brandklasse got = bereken_brand_en_rookklasse_FR(r, 1);
        const std::string where = "K " + std::to_string(c.k) + " S " + std::to_string(c.s) + " W " + std::to_string(c.w);
        expect_class(got, c.want, where);
        EXPECT_EQ(got.zichtbaar, c.shown) << where;
    }
}

TEST(FireClassBelgiumAndUnitedKingdom, EachAnswerHasItsClass)
{
    const Expected belgium[] = {{"Eca", "Eca", cpr_groen},
                                {"Cca s3,d2,a3", "Cca s3,d2,a3", cpr_oranje},
                                {"Cca s1,d2,a1", "Cca s1,d2,a1", cpr_oranje},
                                {"Cca s1,d2,a1", "Cca s1,d2,a1", cpr_oranje},
                                {"Cca s1,d2,a1", "Cca s1,d2,a1", cpr_oranje}};
    for (int answer = 0; answer < 5; ++answer) {
        model::lijst210 r;
        r.Bouwklasse = answer;
        expect_class(bereken_brand_en_rookklasse_BE(r, 0), belgium[answer], "BE " + std::to_string(answer));
    }
    const Expected kingdom[] = {{"Eca", "Eca", cpr_groen},
                                {"Cca s1 d2 a1", "Cca s1 d2 a1", cpr_oranje},
                                {"Eca", "Eca", cpr_groen},
                                {"Dca s2,d2,a3", "Dca s2,d2,a3", cpr_geel},
                                {"Eca", "Eca", cpr_groen},
                                {"Cca s1 d2 a2", "Cca s1 d2 a2", cpr_oranje}};
    for (int answer = 0; answer < 6; ++answer) {
        model::lijst210 r;
        r.Bouwklasse = answer;
        expect_class(bereken_brand_en_rookklasse_EN(r, 1), kingdom[answer], "EN " + std::to_string(answer));
    }
    model::lijst210 r;
    r.Bouwklasse = 6;
    expect_class(bereken_brand_en_rookklasse_EN(r, 1), kingdom[0], "EN beyond the list");
    EXPECT_EQ(r.Bouwklasse, 0);
}

TEST(FireClassGermany, BuildingClassesSpecialBuildingsAndEscapeRoutes)
{
    struct Case { int k, s, w, route; Expected want; CprZichtbaar shown; };
    const Case cases[] = {
        {0, 0, 0, 0, {"", "-", cpr_creme}, {true, true, true}},
        {1, 0, 0, 1, {"-", "-", cpr_creme}, {true, false, false}},
        {1, 0, 0, 0, {"Eca", "Eca", cpr_groen}, {true, false, false}},
        {5, 0, 0, 0, {"Cca s1 d2 a1", "Cca s1 d2 a1", cpr_oranje}, {true, false, false}},
        {3, 0, 0, 1, {"B2ca s1 d1 a1", "B2ca s1 d1 a1", cpr_rood}, {true, false, false}},
        {0, 10, 0, 0, {"B2ca s1 d1 a1", "B2ca s1 d1 a1", cpr_rood}, {false, true, false}},
        {0, 10, 0, 1, {"B2ca s1 d1 a1", "B2ca s1 d1 a1", cpr_rood}, {false, true, false}},
        {0, 16, 0, 0, {"Eca", "Eca", cpr_groen}, {false, true, false}},
        {0, 0, 1, 0, {"Cca s1 d2 a1", "Cca s1 d2 a1", cpr_oranje}, {false, false, true}},
        {1, 10, 1, 0, {"Cca s1 d2 a1", "Cca s1 d2 a1", cpr_oranje}, {true, true, true}},  // the last group decides
    };
    for (const Case &c : cases) {
        model::lijst210 r;
        r.Bouwklasse = c.k;
        r.Sonderbauten = c.s;
        r.Weitere_Zuordnung = c.w;
        r.vluchtweg = c.route;
        const Brandklasse got = bereken_brand_en_rookklasse_DE(r, 2);
        const std::string where = "K " + std::to_string(c.k) + " S " + std::to_string(c.s) + " W " +
                                  std::to_string(c.w) + " route " + std::to_string(c.route);
        expect_class(got, c.want, where);
        EXPECT_EQ(got.zichtbaar, c.shown) << where;
    }
}

TEST(FireClassGermany, TwoAnsweredGroupsKeepTheShownGroups)
{
    model::lijst210 r;
    r.Bouwklasse = 2;
    r.Sonderbauten = 3;
    EXPECT_EQ(bereken_brand_en_rookklasse_DE(r, 2, {false, true, false}).zichtbaar, (CprZichtbaar{false, true, false}));
    EXPECT_EQ(bereken_brand_en_rookklasse_DE(r, 2, {false, false, false}).zichtbaar, (CprZichtbaar{true, false, false}));
}

TEST(FireClassGermany, StoredAnswersBeyondTheListsAreCutByTheCheckAndZeroedByTheRule)
{
    model::lijst2 zuded;
    zuded.brandklassen.Sonderbauten = 25;
    zuded.brandklassen.Weitere_Zuordnung = 6;
    zuded.brandklassen.vluchtweg = 4;
    controleren_keuze_tegen_de_RadioGroups_DE(zuded);
    EXPECT_EQ(zuded.brandklassen.Sonderbauten, 17);
    EXPECT_EQ(zuded.brandklassen.Weitere_Zuordnung, 5);
    EXPECT_EQ(zuded.brandklassen.vluchtweg, 1);

    model::lijst210 r;
    r.Sonderbauten = -3;
    bereken_brand_en_rookklasse_DE(r, 2);
    EXPECT_EQ(r.Sonderbauten, 0);
}

TEST(FireClassAustria, SourcesAndEscapeRoutes)
{
    struct Case { int k, s, w, route, source; Expected want; };
    const Case cases[] = {
        {0, 7, 0, 0, 0, {"Cca s1b d2 a1", "Cca s1b d2 a1", cpr_oranje}},
        {0, 7, 0, 0, 1, {"B2ca s1a d1 a1", "B2ca s1a d1 a1", cpr_rood}},
        {0, 7, 0, 1, 0, {"B2ca s1a d1 a1", "B2ca s1a d1 a1", cpr_rood}},
        {0, 0, 2, 0, 0, {"-", "-", cpr_creme}},
        {0, 0, 2, 0, 1, {"B2ca s1a d1 a1", "B2ca s1a d1 a1", cpr_rood}},
        {0, 0, 2, 0, -1, {"B2ca s1a d1 a1", "B2ca s1a d1 a1", cpr_rood}},  // no source chosen
        {0, 7, 0, 0, -1, {"B2ca s1a d1 a1", "B2ca s1a d1 a1", cpr_rood}},
        {0, 9, 0, 1, 1, {"B2ca s1a - a1", "B2ca s1a - a1", cpr_rood}},
        {0, 9, 0, 0, 1, {"Cca s1b d2 a1", "Cca s1b d2 a1", cpr_oranje}},
        {1, 0, 0, 0, 0, {"Eca", "Eca", cpr_groen}},
        {1, 0, 0, 1, 0, {"-", "-", cpr_creme}},
        {0, 0, 0, 0, 0, {"", "", cpr_creme}},
    };
    for (const Case &c : cases) {
        model::lijst210 r;
        r.Bouwklasse = c.k;
        r.Sonderbauten = c.s;
        r.Weitere_Zuordnung = c.w;
        r.vluchtweg = c.route;
        r.bron = c.source;
        expect_class(bereken_brand_en_rookklasse_AT(r, 2), c.want,
                     "S " + std::to_string(c.s) + " W " + std::to_string(c.w) + " route " + std::to_string(c.route) +
                         " source " + std::to_string(c.source));
    }
}

TEST(FireClassGeneral, SetClassWinsAndTheRecordIsNeverChanged)
{
    model::lijst210 r;
    r.is_vast_ingesteld = 1;
    r.ingestelde_klasse = QStringLiteral("Cca s1 d2 a1");
    r.land = cpr_de;
    r.Sonderbauten = 10;
    EXPECT_EQ(bereken_brand_en_rookklasse_algemeen(r, 1), QStringLiteral("Cca s1 d2 a1"));

    r.is_vast_ingesteld = 0;
    EXPECT_EQ(bereken_brand_en_rookklasse_algemeen(r, 1), QStringLiteral("B2ca s1 d1 a1"));

    struct Case { int land; const char *klasse; int colour; };
    const Case cases[] = {{cpr_nl, "B2ca s1 d2 a1", cpr_rood}, {cpr_fr, "", cpr_creme}, {cpr_es, nullptr, 0}, {25, nullptr, 0}};
    for (const Case &c : cases) {
        model::lijst210 odd;
        odd.land = c.land;
        odd.Gebruiksfunctie = 40;
        odd.Grenswaarden = -5;
        odd.Vrijgesteld = 2;
        odd.Bouwklasse = -1;
        odd.Sonderbauten = 99;
        const model::lijst210 before = odd;
        QString text = QStringLiteral("kept");
        int colour = 7;
        CPR_berekening_naar_form(text, colour, odd, 1);
        if (c.klasse) {
            EXPECT_EQ(text, QString::fromUtf8(c.klasse)) << c.land;
            EXPECT_EQ(colour, c.colour) << c.land;
        } else {
            EXPECT_EQ(text, QStringLiteral("kept")) << c.land;
            EXPECT_EQ(colour, 7) << c.land;
            EXPECT_EQ(bereken_brand_en_rookklasse_algemeen(odd, 1), QString()) << c.land;
        }
        EXPECT_EQ(odd.Gebruiksfunctie, before.Gebruiksfunctie);
        EXPECT_EQ(odd.Grenswaarden, before.Grenswaarden);
        EXPECT_EQ(odd.Bouwklasse, before.Bouwklasse);
        EXPECT_EQ(odd.Sonderbauten, before.Sonderbauten);
    }
}

TEST(FireClassGeneral, TheCheckOfAllCountriesKeepsTheStoredCountrysAnswers)
{
    // Germany's fifth building class and its hospitals lie beyond the Belgian, Austrian and
    // French lists; checking those countries too would turn a C or B into an E.
    model::lijst2 zuded;
    zuded.brandklassen.land = cpr_de;
    zuded.brandklassen.Bouwklasse = 5;
    zuded.brandklassen.Sonderbauten = 10;
    zuded.brandklassen.Gebruiksfunctie = 30;
    controleren_keuze_tegen_de_RadioGroups_alle_landen(zuded);
    EXPECT_EQ(zuded.brandklassen.Bouwklasse, 5);
    EXPECT_EQ(zuded.brandklassen.Sonderbauten, 10);
    EXPECT_EQ(zuded.brandklassen.Gebruiksfunctie, 17);

    zuded.brandklassen.land = cpr_be;
    zuded.brandklassen.Bouwklasse = 5;
    controleren_keuze_tegen_de_RadioGroups_alle_landen(zuded);
    EXPECT_EQ(zuded.brandklassen.Bouwklasse, 4);
}

TEST(FireClassAnswers, ListsKeepTheirLanguageAndTheRiskGraphIsTranslated)
{
    EXPECT_EQ(cpr_antwoorden_aantal(QStringLiteral("NL.RG_Gebruiksfunctie")), 18);
    EXPECT_EQ(cpr_antwoord(QStringLiteral("NL.RG_vrijgesteld"), 3, 2), QStringLiteral("In de grond"));
    EXPECT_EQ(cpr_antwoord(QStringLiteral("FR.RG_Sonderbauten"), 3, 1), QStringLiteral("Magasin de vente, centre commercial"));
    EXPECT_EQ(cpr_antwoord(QStringLiteral("NEN.RG_gebruikers"), 3, 0), QStringLiteral("Slapend"));
    EXPECT_EQ(cpr_antwoord(QStringLiteral("NEN.RG_gebruikers"), 3, 1), QStringLiteral("Sleeping"));
    EXPECT_EQ(cpr_antwoord(QStringLiteral("NEN.RG_gebruikers"), 3, 4), QStringLiteral("Sleeping"));
    EXPECT_EQ(cpr_antwoord(QStringLiteral("AT.RG_bron"), 0, 1), QString::fromUtf8("ÖVE"));
    EXPECT_EQ(cpr_antwoord(QStringLiteral("DE.RG_Sonderbauten"), 18, 2), QString());
}

} // namespace
} // namespace velmo::engineering::fire_class_test
