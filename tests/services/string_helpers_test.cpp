#include "support/scripted.h"
#include "test_scopes.h"
#include "services/string_helpers.h"

#include <gtest/gtest.h>

using namespace velmo::services;

TEST(StringHelpers, FillingAndCutting)
{
    struct { const char *text; int n; const char *cut, *right_filled, *left_filled; } cases[] = {
        {"abc", 0, "", "abc", "abc"},
        {"abc", -1, "", "abc", "abc"},
        {"abc", 2, "ab", "abc", "abc"},
        {"abc", 3, "abc", "abc", "abc"},
        {"abc", 4, "abc", "abc ", " abc"},
        {"", 2, "", "  ", "  "},
        {"ÄÖü", 5, "ÄÖü", "ÄÖü  ", "  ÄÖü"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(stringRechtsAfbreken(text, c.n), QString::fromUtf8(c.cut)) << c.text << c.n;
        EXPECT_EQ(stringRechtsAanvullen(text, c.n), QString::fromUtf8(c.right_filled)) << c.text << c.n;
        EXPECT_EQ(StringLinksAanvullen(text, c.n), QString::fromUtf8(c.left_filled)) << c.text << c.n;
    }
    EXPECT_EQ(StringLinksAanvullen(QStringLiteral("x"), 100000).size(), 100000);
}

TEST(StringHelpers, TrimUpperRemove)
{
    struct { const char *in, *out; } trims[] = {
        {"  ", "  "}, {"   ", "  "}, {" a ", " a"}, {"  ab  ", "ab"}, {"a", "a"}, {"", ""}};
    for (const auto &c : trims)
        EXPECT_EQ(StringDeleteSpacesLeftRight(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;

    struct { const char *in, *out; } uppers[] = {
        {"straße", "STRASSE"}, {"àéý÷", "ÀÉÝ×"}, {"þÿ", "þÿ"}, {"abc-XYZ 09", "ABC-XYZ 09"},
        {"ωж", "ωж"}, {"", ""}};
    for (const auto &c : uppers)
        EXPECT_EQ(strupr(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;

    EXPECT_EQ(VerwijderCharUitString(QStringLiteral("1  2"), QLatin1Char(' ')), QStringLiteral("12"));
    EXPECT_EQ(VerwijderCharUitString(QStringLiteral(" "), QLatin1Char(' ')), QStringLiteral(" "));
    EXPECT_EQ(AanpassenStringVoorLable(QStringLiteral("R&D &")), QStringLiteral("R&&D &&"));
    EXPECT_EQ(AanpassenStringVoorLable(QString()), QString());
}

// The comparisons give what comparing strupr's texts gives, for every pair.
TEST(StringHelpers, UpperCaseComparison)
{
    const char *texts[] = {"Cu", "cu", "CU", "cu grafeen", "Cu Grafeen ", "c", "cuu", "", "Al", "aL",
                           "straße", "strasse", "STRAßE", "straß", "ÀÉ", "àé", "ωж", "ß", "ss", "SSS", "ßs", "÷", "×", "ÿ", "Ÿ"};
    const char *uppers[] = {"CU", "CU GRAFEEN", "AL", "STRASSE", "STRAS", "", "\xc0\xc9"};
    for (const char *text : texts)
        for (const char *upper : uppers) {
            const QString t = QString::fromUtf8(text);
            EXPECT_EQ(strupr_is(t, QLatin1String(upper)), strupr(t) == QLatin1String(upper)) << text << " / " << upper;
        }
    for (const char *a : texts)
        for (const char *b : texts) {
            const QString x = QString::fromUtf8(a), y = QString::fromUtf8(b);
            EXPECT_EQ(strupr_gelijk(x, y), strupr(x) == strupr(y)) << a << " / " << b;
        }
    EXPECT_TRUE(strupr_is(u"cu grafeen", QLatin1String("CU GRAFEEN")));
    EXPECT_TRUE(strupr_is(u"Straße", QLatin1String("STRASSE")));
    EXPECT_FALSE(strupr_is(u"Straße", QLatin1String("STRAS")));
}

TEST(StringHelpers, NextTagNumber)
{
    struct { const char *in, *out; } cases[] = {
        {"P-0009", "P-0010"}, {"P-0001", "P-0002"}, {"P-0099", "P-0100"}, {"K-0123", "K-0124"},
        {"K-0999", "K-1000"}, {"9999", "10000"}, {"0999", "1000"}, {"P-099", "P-100"},
        {"P-009", "P-010"}, {"K-99", "K-100"}, {"K-05", "K-06"}, {"M9", "M10"}, {"12", "13"},
        {"Pump A", "Pump B"}, {"Pump y", "Pump z"}, {"Pump Z", "Pump _"}, {"Motor)", "Motor_"},
        {"", ""}, {" ", ""}, {"X12345", "X12346"}, {"X19999", "X20000"}, {"ü", "_"}};
    for (const auto &c : cases)
        EXPECT_EQ(omschrijving_laatstenummer_ophogen(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(StringHelpers, WordCharacters)
{
    EXPECT_TRUE(woord_type_char(QLatin1Char('&'), false, false, false));
    EXPECT_FALSE(woord_type_char(QLatin1Char(' '), false, false, false));
    EXPECT_TRUE(woord_type_char(QLatin1Char(' '), false, false, true));
    EXPECT_TRUE(woord_type_char(QLatin1Char('?'), true, false, false));
    EXPECT_TRUE(woord_type_char(QChar(228), false, true, false));
    EXPECT_FALSE(woord_type_char(QChar(228), true, false, true));
    EXPECT_EQ(woord_type_string(QStringLiteral("A/B_C.ä"), false, false, true), QStringLiteral("A B_C  "));
}

TEST(StringHelpers, SearchWords)
{
    velmo::test::ScriptedScope ui;
    LanguageScope english(1);
    ASSERT_TRUE(bepaal_woorden_uit_string(QStringLiteral("  pomp   P*  "), false, false, false, false));
    EXPECT_EQ(aantal_opgegeven_zoek_woorden, 2);
    EXPECT_EQ(opgegeven_zoek_woorden[1], QStringLiteral("POMP"));
    EXPECT_EQ(opgegeven_zoek_woorden[2], QStringLiteral("P*"));
    EXPECT_EQ(opgegeven_zoek_woorden_stringlengte[2], 2);
    EXPECT_TRUE(met_sterretje_of_vraagteken);

    ASSERT_TRUE(bepaal_woorden_uit_string(QString(40, QLatin1Char('a')), false, false, false, false));
    EXPECT_EQ(opgegeven_zoek_woorden[1].size(), 35);
    EXPECT_FALSE(met_sterretje_of_vraagteken);

    EXPECT_FALSE(bepaal_woorden_uit_string(QStringLiteral("   "), false, false, false, false));
    EXPECT_FALSE(bepaal_woorden_uit_string(QString(), false, false, false, false));
    EXPECT_TRUE(ui->messages().empty());

    ASSERT_TRUE(bepaal_woorden_uit_string(QStringLiteral("kabel"), true, false, false, false));
    EXPECT_EQ(opgegeven_zoek_woorden[1], QStringLiteral("*KABEL*"));

    // Too short: refused and told; nothing usable left gives the placeholder word.
    ui->answer_message(1, QStringLiteral("less then 3"));
    EXPECT_FALSE(bepaal_woorden_uit_string(QStringLiteral("ab"), false, true, false, false));
    EXPECT_EQ(opgegeven_zoek_woorden[1], QStringLiteral("FAKE"));
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].kind, 3);
    EXPECT_EQ(ui->messages()[0].line1, QStringLiteral("Words consisting of less then 3 characters are not used in query"));

    ui->answer_message(1, QStringLiteral("up to max 17"));
    ASSERT_TRUE(bepaal_woorden_uit_string(QStringLiteral("abcdefghijklmnopqrstuvw"), false, false, true, false));
    EXPECT_EQ(opgegeven_zoek_woorden[1], QStringLiteral("ABCDEFGHIJKLMNOPQ*"));
    ASSERT_EQ(ui->messages().size(), 2u);
    EXPECT_EQ(ui->messages()[1].kind, 1);

    QString many;
    for (int i = 0; i < 51; ++i)
        many += QStringLiteral("w%1 ").arg(i);
    ui->answer_message(1, QStringLiteral("maximum number of words"));
    EXPECT_FALSE(bepaal_woorden_uit_string(many, false, false, false, false));
    EXPECT_EQ(aantal_opgegeven_zoek_woorden, 50);
    ASSERT_EQ(ui->messages().size(), 3u);
    EXPECT_EQ(ui->messages()[2].line1, QStringLiteral("maximum number of words is : 50."));

    ASSERT_TRUE(bepaal_woorden_uit_string(QStringLiteral("ä-b?c"), false, false, false, true));
    EXPECT_EQ(opgegeven_zoek_woorden[1], QStringLiteral("B?C"));
    EXPECT_TRUE(met_sterretje_of_vraagteken);
}

TEST(StringHelpers, UnscrambleIsItsOwnInverse)
{
    const QString plain = QStringLiteral("Velmo ÄÖÜ 12,5 kA!");
    const QString stored = unscramble(plain);
    EXPECT_NE(stored, plain);
    EXPECT_EQ(unscramble(stored), plain);
}

TEST(StringHelpers, HugeAndForeignTexts)
{
    const QString digits(100000, QLatin1Char('9'));
    EXPECT_EQ(omschrijving_laatstenummer_ophogen(digits), QLatin1Char('1') + QString(100000, QLatin1Char('0')));
    const QString foreign = QStringLiteral("Кабель ⚡ 電纜 ß");
    EXPECT_EQ(strupr(foreign), QStringLiteral("Кабель ⚡ 電纜 SS"));
    EXPECT_EQ(omschrijving_laatstenummer_ophogen(foreign), QStringLiteral("Кабель ⚡ 電纜 _"));
    EXPECT_EQ(StringDeleteSpacesLeftRight(QString(1000000, QLatin1Char(' '))), QStringLiteral("  "));
    EXPECT_EQ(woord_type_string(foreign, true, true, true).size(), foreign.size());
    EXPECT_TRUE(bepaal_woorden_uit_string(QString(100000, QLatin1Char('x')), false, false, false, false));
    EXPECT_EQ(opgegeven_zoek_woorden[1].size(), 35);
}
