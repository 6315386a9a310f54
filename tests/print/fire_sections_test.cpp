// The fire blocks of a report: the fire and smoke class with the answers of its country's
// rules in every print language, and the function-retention and explosion-hazard blocks.
#include "engineering/fire_class.h"
#include "model/lijst2.h"
#include "print/fire_class_section.h"
#include "print/fire_retention_section.h"
#include "services/language.h"
#include "services/unit_conversion.h"
#include "section_fixture.h"

#include <gtest/gtest.h>

namespace velmo::print::fire_sections_test {
namespace {

using fixtures::line;
using fixtures::wrapped_line;

// Each test fills in the zuded record k and the circuit s, then prints through cpr or retention.
// Both records keep their values between calls, so a later print in the same test also sees the
// answers set for an earlier one.
class FireSections : public fixtures::SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        // A fatal assertion in the base SetUp only ends that function, so without this check the
        // lines below would go on writing to a fixture that was not set up.
        if (HasFatalFailure())
            return;
        // Every answer goes back to its default, so a test sets only the answers it needs. The
        // risk graph relies on this for vluchtweg, which it leaves alone and expects as "no".
        k.brandklassen = {};
        k.brandklassen.printen = true;
        // Retention and explosion zone both start switched off. The explosion test can then expect
        // its three lines alone, and the retention tests can read the temperature as the last
        // line.
        k.is_fb = 0;
        k.EX_ja = false;
        s.circuit = 51;
    }
    void TearDown() override
    {
        // The temperature unit is a global that outlives the fixture. A test that switches to
        // Fahrenheit leaves it so, and the next one would print °F without this line.
        services::GradenCF_is_C = true;
        SectionTest::TearDown();
    }
    QStringList cpr(int language)
    {
        // The language is a global read while printing, so it must be set before the call. It
        // stays at the last value, and code that calls printed directly has to set it itself.
        services::taal = language;
        // The leading 1 stands for the single zuded. The risk graph test passes 4 and 41 instead
        // to act as another caller, which gets a different result for an answer beyond the list.
        return printed([&] { printen_CPR(1, 0, QStringLiteral(" "), k, {}); });
    }
    QStringList retention(int language)
    {
        services::taal = language;
        return printed([&] { printen_functiebehoud_en_ex(1, 0, {}, k, s); });
    }
};

// Indexed by print language: 0 Dutch, 1 English, 2 German. The country blocks end with this label;
// the risk graph spells its own differently ("Calculated fire and smoke class"), so its expected
// lines write it out.
const char *const calculated[] = {"Berekende Brand- en Rooklasse", "Calculated fire- and smoke class",
                                  "Berechnete Brand- und Rauchklasse"};
const char *const titles[] = {"BRAND- EN ROOKKLASSE", "FIRE AND SMOKE CLASS", "FEUER- UND RAUCHKLASSE"};

TEST_F(FireSections, NothingUnlessThePrintWasAskedFor)
{
    // With the print switched off even the title is left out, so the list is empty rather than one
    // line long.
    k.brandklassen.printen = false;
    EXPECT_TRUE(cpr(1).isEmpty());
}

// Only the title and the label of the calculated class follow the print language. The questions
// and answers of the Dutch rules stay Dutch, which is why the loop changes just those two expected
// texts.
TEST_F(FireSections, DutchAnswersKeepDutchLabelsInEveryLanguage)
{
    k.brandklassen.land = engineering::cpr_nl;
    // The stored answers are list positions, not the numbers in the printed text: 2 prints "1c.",
    // 1 for the limit prints the protected side, and 1 for the exemption prints "ja omdat <10%".
    k.brandklassen.Gebruiksfunctie = 2;
    k.brandklassen.Grenswaarden = 1;
    k.brandklassen.Vrijgesteld = 1;
    for (int language : {0, 1, 2}) {
        // An answer of 44 characters runs into the right margin: its last word goes under it.
        const QStringList want =
            QStringList{QString::fromUtf8(titles[language]),
                        line("Gebruiksfunctie", QStringLiteral("1c.  Woonfunctie, andere woonfunctie"))} +
            wrapped_line("Grenswaarden", QStringLiteral("Zijde grenzend aan de binnenlucht:"), QStringLiteral("beschermd")) +
            QStringList{line("Vrijgesteld", QStringLiteral("ja omdat <10%")),
                        line(calculated[language], QStringLiteral("Dca s2 d2 a3"))};
        EXPECT_EQ(cpr(language), want) << language;
    }
    // The selected answers are printed as they were stored; the print changes nothing.
    EXPECT_EQ(k.brandklassen.Vrijgesteld, 1);
}

TEST_F(FireSections, InTheGroundOnlyTheExemptionAndTheClass)
{
    k.brandklassen.land = engineering::cpr_nl;
    // Exemption 3 makes the use and limit questions pointless, so their lines disappear and three
    // lines remain: title, exemption and class.
    k.brandklassen.Vrijgesteld = 3;
    // Lists are compared character for character. The class "Fca " has no smoke, droplet or acid
    // part but keeps its trailing blank, and the expected text needs that blank too.
    EXPECT_EQ(cpr(1), (QStringList{QStringLiteral("FIRE AND SMOKE CLASS"), line("Vrijgesteld", QStringLiteral("ja, want in de grond")),
                                   line(calculated[1], QStringLiteral("Fca "))}));
}

TEST_F(FireSections, ASetClassIsPrintedForTheNetherlandsButACountryRuleElsewhere)
{
    // The set class stays switched on for the whole test. The Dutch block prints it as typed,
    // while the English block further down ignores it and derives a class from Bouwklasse.
    k.brandklassen.is_vast_ingesteld = 1;
    k.brandklassen.ingestelde_klasse = QStringLiteral("Cca S1");
    k.brandklassen.land = engineering::cpr_nl;
    // Only the last line matters here, since the Dutch questions before it still print with their
    // default answers.
    EXPECT_EQ(cpr(0).last(), line(calculated[0], QStringLiteral("Cca S1")));

    k.brandklassen.land = engineering::cpr_en;
    k.brandklassen.Bouwklasse = 3;
    // The separators in a class belong to the country: commas here, blanks in the Dutch "Dca s2 d2
    // a3". An expected class cannot be copied from one country to another.
    EXPECT_EQ(cpr(1), QStringList{QStringLiteral("FIRE AND SMOKE CLASS")} +
                          wrapped_line("Klasse", QStringLiteral("zuded bundle in building, improved fire"), QStringLiteral("perf")) +
                          QStringList{line(calculated[1], QStringLiteral("Dca s2,d2,a3"))});
}

TEST_F(FireSections, GermanAnswersWithNotApplicableGroups)
{
    k.brandklassen.land = engineering::cpr_de;
    // Answer 0 does not drop a line: the question is still printed with "n.z." behind it. The
    // number of lines therefore stays the same whatever is not applicable.
    k.brandklassen.Bouwklasse = 0;
    k.brandklassen.Sonderbauten = 10;
    k.brandklassen.Weitere_Zuordnung = 0;
    k.brandklassen.vluchtweg = 1;
    // The escape route is the one answer in this block that follows the print language. Its label
    // stays German, so English prints "Fluchtweg" with "yes".
    const char *const yes[] = {"ja", "yes", "ja"};
    for (int language : {0, 1, 2}) {
        const QStringList want{QString::fromUtf8(titles[language]), line("Klasse", QStringLiteral("n.z.")),
                               line("Sonderbauten", QString::fromUtf8("Krankenhäuser")),
                               line("Weitere Zuordnung", QStringLiteral("n.z.")),
                               line("Fluchtweg", QString::fromUtf8(yes[language])),
                               line(calculated[language], QStringLiteral("B2ca s1 d1 a1"))};
        EXPECT_EQ(cpr(language), want) << language;
    }
}

TEST_F(FireSections, AustrianAndFrenchBlocks)
{
    k.brandklassen.land = engineering::cpr_at;
    // The source is printed by the Austrian block only: the value 1 gives "Quelle" with "ZVEI". It
    // is still set when the French block prints below, which has no such line.
    k.brandklassen.bron = 1;
    k.brandklassen.Bouwklasse = 0;
    k.brandklassen.Sonderbauten = 9;
    k.brandklassen.vluchtweg = 1;
    // The eight lines are the title, five questions with one of them taking two lines, and the
    // class. The size is asserted before the indexes are used, because reading past the end of the
    // list is not allowed.
    const QStringList austria = cpr(1);
    // The special building's answer of 44 characters takes a second line for its last word.
    ASSERT_EQ(austria.size(), 8);
    EXPECT_EQ(austria[1], line("Quelle", QStringLiteral("ZVEI")));
    // Two entries are taken from index 3, as the wrapped answer fills the places 3 and 4 and
    // pushes the class to index 7.
    EXPECT_EQ(austria.mid(3, 2), wrapped_line("Sonderbauten", QString::fromUtf8("Verkehrseinrichtungen Flughäfen, Bahnhöfe,"),
                                              QStringLiteral("..")));
    EXPECT_EQ(austria[7], line(calculated[1], QStringLiteral("B2ca s1a - a1")));

    k.brandklassen.land = engineering::cpr_fr;
    k.brandklassen.Bouwklasse = 3;
    k.brandklassen.Sonderbauten = 3;
    k.brandklassen.Weitere_Zuordnung = 0;
    // The French block reuses the same three fields under its own French labels, also in a German
    // print. The escape route is still 1 from the Austrian part but gets no line here.
    EXPECT_EQ(cpr(2), (QStringList{QStringLiteral("FEUER- UND RAUCHKLASSE"),
                                   line("Catégories d’ERP", QStringLiteral("300 personnes et moins")),
                                   line("Établissements installés d.u.bâtiment", QStringLiteral("Magasin de vente, centre commercial")),
                                   line("Établissements de type ERP spéciaux", QStringLiteral("n.z.")),
                                   line(calculated[2], QStringLiteral("Dca s2 d2 a2"))}));
}

TEST_F(FireSections, RiskGraphInEveryLanguage)
{
    // A country without rules, or an answer beyond its country's list, prints the risk graph.
    k.brandklassen.land = 25;
    k.brandklassen.gebruikers = 3;
    k.brandklassen.bouwkundig = 1;
    k.brandklassen.bezetting = 1;
    k.brandklassen.aantalvelmos = 3;
    k.brandklassen.brandgevaar = 1;
    // Holds Dutch at 0 and English at 1, matching the language numbers. The English fire hazard
    // needs a second line, indented by the 44 columns that label and colon take, while the Dutch
    // one fits on one line and keeps its trailing blank.
    const QStringList want[] = {
        {QStringLiteral("BRAND- EN ROOKKLASSE"), line("Methode", QStringLiteral("Risico analyse")),
         line("Soort gebruikers", QStringLiteral("Slapend")), line("Bouwkundige situatie n.a.v. velmos", QStringLiteral("Hoge gevolgschade")),
         line("Aantal personen", QStringLiteral("> 500 personen")),
         line("Ligging en aantal velmos", QStringLiteral("Hoog gevaar (meeraderige velmos)")),
         line("Brandgevaar", QStringLiteral("Brandbare materialen aanwezig, rookmelders, ")), line("Vluchtweg", QStringLiteral("nee")),
         line("Berekende brand- en rookklasse", QStringLiteral("B2ca -s1,d1,a1"))},
        {QStringLiteral("FIRE AND SMOKE CLASS"), line("Method", QStringLiteral("Risk analysis")),
         line("Type of users", QStringLiteral("Sleeping")), line("Building situation due to cables", QStringLiteral("High consequential damage")),
         line("Number of persons", QStringLiteral("> 500 persons")),
         line("Location and number of cables", QStringLiteral("High danger (multi core cables)")),
         line("Fire hazard", QStringLiteral("Flammable materialen present, smoke")),
         QString(44, QLatin1Char(' ')) + QStringLiteral("detector"), line("Escape route", QStringLiteral("no")),
         line("Calculated fire and smoke class", QStringLiteral("B2ca -s1,d1,a1"))},
    };
    EXPECT_EQ(cpr(0), want[0]);
    EXPECT_EQ(cpr(1), want[1]);

    // Another caller's German record with an answer beyond its list prints the risk graph; the
    // single zuded's prints its German block with the list's last answer.
    k.brandklassen.land = engineering::cpr_de;
    // The risk answers set above are still in the record, so the fallback to the risk graph must
    // give exactly the English lines already expected.
    k.brandklassen.Bouwklasse = 6;
    services::taal = 1;
    EXPECT_EQ(printed([&] { printen_CPR(4, 41, {}, k, {}); }), want[1]);
    // For the single zuded the answer 6 is brought back to the end of the German list. Seven lines
    // result: title, two for the wrapped answer, three other questions and the class.
    const QStringList single = cpr(1);
    // Its answer, cut to 44 characters, runs into the right margin: its last word goes under it.
    ASSERT_EQ(single.size(), 7);
    EXPECT_EQ(single.mid(1, 2), wrapped_line("Klasse", QString::fromUtf8("Sonstige Gebäude, einschließlich"),
                                             QStringLiteral("unterirdisc")));
    // The correction applies to the printed text only; the stored answer must come out of the
    // print as it went in.
    EXPECT_EQ(k.brandklassen.Bouwklasse, 6);
}

// The circuit is 51, no motor, so the exact lists also prove that no line about the voltage loss
// while starting slips in.
TEST_F(FireSections, NinetyMinutesOfRetentionWithBothFireChecks)
{
    k.is_fb = 90;
    // The ambient temperature is added to the heating by the fire: 30 + 880 = 910 °C after 90
    // minutes.
    k.temp_amb = 30;
    k.fb_spanningsverlieshandhaventijdensbrand = true;
    k.fb_kortsluitlengtehandhaventijdensbrand = true;
    k.fb_deel = 40;
    const QStringList want[] = {
        {QStringLiteral("FUNCTIE BEHOUD"), line("Velmo uitgevoerd in functiebehoud", QStringLiteral("ja")),
         line("Controle spanningsverlies bij In", QStringLiteral("ja")),
         line("Percentage velmolengte in brandomg.", QStringLiteral("40"), QStringLiteral("   %")),
         line("Controle kortsluitlengte bij brand", QStringLiteral("ja")),
         line("Brandduur", QStringLiteral("90"), QStringLiteral("   [min]")),
         line("Max. brandomgevingstemperatuur", QStringLiteral("910"), QString::fromUtf8("   °C"))},
        {QStringLiteral("FUNCTIONAL PRESERVATION"), line("Zuded has functional preservation", QStringLiteral("yes")),
         line("Check voltage loss during fire (In)", QStringLiteral("yes")),
         line("Percentage cablelength in fire", QStringLiteral("40"), QStringLiteral("   %")),
         line("Check shortcircuit length at fire", QStringLiteral("yes")),
         line("Fire duration", QStringLiteral("90"), QStringLiteral("   [min]")),
         line("Max. fire ambient temperature", QStringLiteral("910"), QString::fromUtf8("   °C"))},
        {QStringLiteral("FUNKTIONSERHALT"), line("velmo hat Funktionserhalt", QStringLiteral("ja")),
         line("Kontrolle Spanningsverlust bei In", QStringLiteral("ja")),
         line("Prozentsatz Velmolänge in Feuerumg.", QStringLiteral("40"), QStringLiteral("   %")),
         line("Kontrolle auf Kurzschlusslänge", QStringLiteral("ja")),
         line("Feuerdauer", QStringLiteral("90"), QStringLiteral("   [Min]")),
         line("Max. Feuerumgebungstempertur", QStringLiteral("910"), QString::fromUtf8("   °C"))},
    };
    for (int language : {0, 1, 2})
        EXPECT_EQ(retention(language), want[language]) << language;

    services::GradenCF_is_C = false;
    // 910 × 1.8 + 32 = 1670, so the value is converted along with the unit text.
    EXPECT_EQ(retention(1).last(), line("Max. fire ambient temperature", QStringLiteral("1670"), QString::fromUtf8("   °F")));
}

TEST_F(FireSections, RetentionLinesFollowTheCircuitAndTheTemperatureRoundsToEvenTens)
{
    k.is_fb = 30;
    k.temp_amb = 30;
    // Without the voltage-loss check the fire share of 15 % has no use, and its line stays away
    // although fb_deel is filled in.
    k.fb_spanningsverlieshandhaventijdensbrand = false;
    k.fb_deel = 15;
    QStringList lines = retention(1);
    // The lines are joined because contains on a list matches whole entries only; a part of a
    // label would never be found and the check would pass without testing anything.
    EXPECT_FALSE(lines.join('|').contains(QStringLiteral("Percentage cablelength")));
    EXPECT_FALSE(lines.join('|').contains(QStringLiteral("while starting")));

    // The voltage-loss flag is still false, yet a motor brings its own check while starting. That
    // check needs the share of the length in the fire, so the percentage line comes back with it.
    s.circuit = 10;  // a direct-on-line motor
    lines = retention(1);
    EXPECT_TRUE(lines.contains(line("Check voltage loss while starting", QStringLiteral("yes"))));
    EXPECT_TRUE(lines.contains(line("Percentage cablelength in fire", QStringLiteral("15"), QStringLiteral("   %"))));

    // 90 minutes heat the surroundings by 880 degrees: a half ten goes to the even ten.
    k.is_fb = 90;
    struct Case { int ambient; const char *printed; };
    // 25 + 880 = 905 goes down to 900 and 35 + 880 = 915 goes up to 920; rounding halves upward
    // would give 910 for the first. 31 + 880 = 911 is no half and simply becomes 910.
    for (const Case &c : {Case{25, "900"}, Case{35, "920"}, Case{31, "910"}}) {
        k.temp_amb = c.ambient;
        EXPECT_EQ(retention(1).last(), line("Max. fire ambient temperature", QString::fromUtf8(c.printed), QString::fromUtf8("   °C")))
            << c.ambient;
    }
    // Durations such as 20 and 99 give no block at all, not even a title, as the explosion zone is
    // switched off too.
    for (int minutes : {20, 99}) {
        k.is_fb = minutes;
        EXPECT_TRUE(retention(1).isEmpty()) << minutes;
    }
}

TEST_F(FireSections, ExplosionZoneAloneWithItsTemperatureClass)
{
    // The retention time is 0 from SetUp, so the explosion block has to appear without the
    // retention block before it.
    k.EX_ja = true;
    k.EX_Tnr = 3;
    EXPECT_EQ(retention(1), (QStringList{QStringLiteral("EX Zone"), line("EX Zone", QStringLiteral("yes")),
                                         line("Temperature class", QStringLiteral("T3"))}));
    // Language 3 is French: labels and answer change, but the title "EX Zone" stays the same.
    EXPECT_EQ(retention(3), (QStringList{QStringLiteral("EX Zone"), line("EX Zone", QStringLiteral("oui")),
                                         line("Température classe", QStringLiteral("T3"))}));
}

} // namespace
} // namespace velmo::print::fire_sections_test
