// The route block of the zuded section: the lines of one route, and of the two routes of a
// zuded laid in two, on a table of routes.
#include "engineering/zuded_texts.h"
#include "model/program_state.h"
#include "print/zuded_route_block.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/unit_conversion.h"
#include "services/words.h"
#include "section_fixture.h"
#include "text_print.h"

#include <gtest/gtest.h>

namespace velmo::print::zuded_route_block_test {
namespace {

// A route line of a zuded in one route: the label padded to 40, " :  ", the value in 19.
QString one(const char *label, const QString &value, const QString &unit = QString())
{
    // The value ends at the same column in both helpers: 40 + 4 + 19 = 63 here, 1 + 40 + 3 + 19 =
    // 63 in two(). Labels pass through fromUtf8 first, so leftJustified counts characters and not
    // bytes; "Longeur" and "Température ambiante" both end at 40. A label longer than 40 is not
    // cut and pushes its value to the right.
    return QString::fromUtf8(label).leftJustified(40) + QStringLiteral(" :  ") + value.rightJustified(19) + unit;
}
// The same line of a zuded in two routes: one blank before the label, ":  " after it.
QString two(const char *label, const QString &value, const QString &unit = QString())
{
    // The leading blank takes the place of the blank before the colon in one(), so a route block
    // in two-route form keeps its value column. A test must pick the helper that matches
    // k.dubbele_legwijze, or every comparison fails on one shifted blank.
    return QLatin1Char(' ') + QString::fromUtf8(label).leftJustified(40) + QStringLiteral(":  ") +
           value.rightJustified(19) + unit;
}

// A plain number as the report writes it.
QString n(double value) { return services::double_to_label(value, false, false, 0, 0); }
// An entered value as the report prints it: every figure, no rounding band (1, not 1.00).
QString entered(double value) { return services::input_number_text(value); }

// Prints route blocks straight through doe_route, without the rest of the zuded section. SetUp
// gives k and k2 the same plain tray route, a test changes the few fields it is about, and
// route_lines() returns the text to compare. Expected lists can therefore stay short: whatever a
// test leaves alone prints the five basic lines.
class ZudedRoute : public fixtures::SectionTest {
protected:
    // A fatal assertion in the base SetUp only returns from that function, so the check for a
    // fatal failure is what stops this one from going on with a half-built fixture.
    void SetUp() override
    {
        SectionTest::SetUp();
        if (HasFatalFailure())
            return;
        // The unit setting is global and decides both temperature and length units, so it is set
        // here and again in TearDown; FahrenheitAndFeet switches it off.
        services::GradenCF_is_C = true;
        // A multi-core zuded alone on an open tray.
        for (model::lijst2 *r : {&k, &k2}) {
            // Laying method 5 prints as "C) open tray"; the tests use 6 for a route in the ground.
            // Both routes get the same values, so a test of two routes needs to set only what
            // differs in route 2.
            r->legwijze = 5;
            r->legwijze_is_inde_zee = false;
            r->configuratie = 2;
            r->temp_amb = 30;
            r->lengte = 50;
            // With one cable side by side and the calculated count equal to the entered one,
            // neither distance nor correction lines appear. Tests that change naast_elkaar alone
            // make the two counts differ.
            r->naast_elkaar = 1;
            r->naast_elkaar_ivmparallberekend = 1;
            r->parallel = 1;
            r->een_aderig = false;
            r->eris_altijdwind = 0;
            r->eris_zon = 0;
            r->eris_laagstof = 0;
            r->aantalbanen_eronder = 0;
            r->aantalbanen_ernaast = 0;
            // Both wizards are switched off, so their answers stay out of the print until a test
            // sets printen and fills in the fields.
            r->wizard_naast_elkaar.printen = false;
            r->grondwaterwizard.printen = false;
            r->doorsnedenr = 8;
            r->dumax = 4;
            r->dubbele_legwijze = false;
            r->supergeleidend.is_supergeleidend = false;
        }
    }
    void TearDown() override
    {
        services::GradenCF_is_C = true;
        SectionTest::TearDown();
    }
    // Route 1, and route 2 when `k` is laid in two routes, as the zuded section prints them.
    QStringList print(bool results = true, int module = 1)
    {
        // One section object serves both doe_route calls, route 1 first, so anything the first
        // call leaves in it is there for the second. Both calls take the two-route flag from k;
        // the flag in k2 stays false in these tests and is not passed on.
        return printed([&] {
            ZudedSection section;
            section.module = module;
            section.results = results;
            section.base = b;
            section.route1 = k;
            section.route2 = k2;
            doe_route(section, 1, k, k.dubbele_legwijze);
            if (k.dubbele_legwijze)
                doe_route(section, 2, k2, k.dubbele_legwijze);
        });
    }
    // The route lines without the operating temperatures that close each route.
    QStringList route_lines(bool results = true, int module = 1)
    {
        // The texts are matched without their first letter or from the middle, for example
        // "emperature conductor". They are English, so in another language the temperature lines
        // stay in the result; tests that switch language therefore compare a slice or search for a
        // line.
        QStringList lines;
        for (const QString &l : print(results, module))
            if (!l.contains(QLatin1String("emperature conductor")) && !l.contains(QLatin1String("at overload")) &&
                !l.contains(QLatin1String("emperature outside")))
                lines << l;
        return lines;
    }
    static QString trimmed_text(const QString &text) { return services::StringDeleteSpacesLeftRight(text); }
};

// Comparing the complete list makes the test fail on an extra, missing or reordered line as well
// as on a wrong value.
TEST_F(ZudedRoute, OneRouteOnATray)
{
    // The list stands in its own parentheses because the preprocessor does not treat braces as
    // grouping: without them the commas between the lines would split the macro's arguments.
    EXPECT_EQ(route_lines(),
              (QStringList{
                  one("Raceway", trimmed_text(engineering::legwijze_nr_naar_text(5, 0, false))),
                  one("Configuration", QStringLiteral("2) against wall/floor/tray")),
                  one("Ambient temperature", QStringLiteral("30"), QStringLiteral("   °C")),
                  one("Length", QStringLiteral("50"), QStringLiteral("   [m]")),
                  one("Number of cables together entered", QStringLiteral("1")),
              }));
    // The first expectation takes the raceway text from the engineering function; this one fixes
    // the literal text, so a change in that function does not go by unnoticed.
    EXPECT_EQ(one("Raceway", QStringLiteral("C) open tray")), route_lines().first());
}

// The tray route prints the soil lines too when the zuded is laid in two routes with the second
// one buried, although a single tray route prints none. The ground water answers appear under
// route 2 alone, because only k2 has printen set.
TEST_F(ZudedRoute, TwoRoutesTheSecondInTheGroundWithTheGroundWaterAnswers)
{
    k.dubbele_legwijze = true;
    // A description of "?" counts as not filled in: the heading is then "route 1:  " without
    // parentheses. A real description is added as "(under the road)".
    // ListParameterSetShowsTheAllowedDropAndNoLengthOfRouteOne does the same with "-".
    k.dubbele_legwijze_omschr = QStringLiteral("?");
    k2.dubbele_legwijze_omschr = QStringLiteral("under the road");
    k2.legwijze = 6;
    k2.temp_amb = 15;
    k2.lengte = 20;
    // Both routes get the same soil values, which is why a single expected list can be used twice
    // below.
    for (model::lijst2 *r : {&k, &k2}) {
        r->grondweerstand_d = 1;
        // The corrected resistance differs from the entered 1, so the two resistance lines cannot
        // be mixed up without failing the test.
        r->grondweerstand_d_verhoogd = 1.2;
        r->grondvelmodiepte = 0.7;
        r->grondvelmo_is_in_buis = false;
        r->meerderebuizenindegrond = false;
        r->corrigerenvoorhogebedrijfstemp = true;
    }
    model::lijst230 &w = k2.grondwaterwizard;
    w.printen = true;
    // The two soil numbers differ, as do the three depths, so a swap of two fields shows up in the
    // text. These depths are printed in cm and are separate from grondvelmodiepte: 0.7 gives
    // "Zuded depth in the soil" in metres, 70 gives "Depth cables" in centimetres.
    w.grondsoort_pendulair = 7;
    w.grondsoort_funicu_capillair = 2;
    w.eris_backfill = true;
    w.berekende_grondsoort = 1;
    w.regenval = 2;
    w.diepte_funicu_capillair = 40;
    w.diepte_velmos = 70;
    w.diepte_grondwater = 150;
    // These words are fetched in the language that is set at this moment. They are not usable
    // after the switch to French further down, which is why that part checks the start of the
    // backfill line and leaves out its value.
    const QString yes = services::ja_nee_naar_tekst(true, 0);
    const QString no = services::ja_nee_naar_tekst(false, 0);
    const QStringList soil_of_route_1{
        two("Thermal ground resistance (20 °C)", entered(1), QStringLiteral("   [K•m/W]")),
        two("Zuded depth in the soil", entered(0.7), QStringLiteral("   [m]")),
        two("Laid in a tube", no),
        two("There are hot tubes nearby in the ground", no),
        two("Ground warming up taken into account", yes),
        two("Thermal ground resistance corrected", n(1.2), QStringLiteral("   [K•m/W]")),
    };
    // The buried route has "Ground temperature" in place of "Ambient temperature" and no
    // configuration line, so its block starts with four lines where the tray route has five.
    const QStringList expected =
        QStringList{
            QStringLiteral("route 1:  "),
            two("Raceway", QStringLiteral("C) open tray")),
            two("Configuration", QStringLiteral("2) against wall/floor/tray")),
            two("Ambient temperature", QStringLiteral("30"), QStringLiteral("   °C")),
            two("Length", QStringLiteral("50"), QStringLiteral("   [m]")),
            two("Number of cables together entered", QStringLiteral("1")),
        } +
        soil_of_route_1 +
        QStringList{
            QStringLiteral("route 2:  (under the road)"),
            two("Raceway", QStringLiteral("D) in the ground")),
            two("Ground temperature", QStringLiteral("15"), QStringLiteral("   °C")),
            two("Length", QStringLiteral("20"), QStringLiteral("   [m]")),
            two("Number of cables together entered", QStringLiteral("1")),
        } +
        soil_of_route_1 +
        QStringList{
            QStringLiteral(" Ground condition data:"),
            two("Soil type upper layer", QStringLiteral("loam")),
            two("Soil type under upper", QStringLiteral("soil, coarse")),
            two("Equipped with backfill", yes),
            two("Moisture of the soil layer", QStringLiteral("funicular")),
            two("Rain frequency", QStringLiteral("there are long periods of drought")),
            two("Depth of the top soil layer is up to", n(40), QStringLiteral("   [cm]")),
            two("Depth cables", n(70), QStringLiteral("   [cm]")),
            two("Depth groundwater", n(150), QStringLiteral("   [cm]")),
        };
    EXPECT_EQ(route_lines(), expected);

    // In French the moisture comes before the backfill.
    services::taal = 3;
    const QStringList french = route_lines();
    const qsizetype moisture = french.indexOf(two("Humidité de la couche de sol", QStringLiteral("funiculaire")));
    ASSERT_GE(moisture, 0) << french.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(french[moisture + 1].startsWith(QStringLiteral(" Equipé de remblai")));
}

TEST_F(ZudedRoute, EnvironmentOfARouteAboveGroundAndOfABuriedOne)
{
    for (model::lijst2 *r : {&k}) {
        // The report does not print the stored factors as they are: wind 3 becomes 6 Beaufort, sun
        // 0.5 becomes 500 W/m² and dust 0.2 becomes 20 % extra.
        r->eris_altijdwind = 1;
        r->eris_altijdwind_faktor = 3;
        r->eris_zon = 1;
        r->eris_zon_faktor = 0.5;
        r->eris_laagstof = 1;
        r->eris_laagstof_faktor = 0.2;
    }
    const QStringList above = route_lines();
    // The "≥" takes one place of the value field, so the number is aligned in 18 and the line
    // still ends in the usual column. The helper one() cannot put the sign in front of the blanks,
    // hence the line written out.
    EXPECT_TRUE(above.contains(QStringLiteral("Zuded is always in the wind").leftJustified(40) + QStringLiteral(" :  ≥") +
                               n(6).rightJustified(18) + QStringLiteral("   Beaufort")))
        << above.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(above.contains(one("Zuded is in full sun", n(500), QStringLiteral("   [W/m²]"))));
    EXPECT_TRUE(above.contains(one("There is a large layer of dust", n(20), QStringLiteral("   % extra"))));

    // Buried, at sea: the water temperature, no configuration and no environment.
    k.legwijze = 6;
    // The same temp_amb of 30 now appears as "Water temperature". The wind, sun and dust flags set
    // above are still on, so their absence below comes from the laying method and not from empty
    // fields.
    k.legwijze_is_inde_zee = true;
    k.grondwaterwizard.printen = false;
    const QString buried = route_lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(buried.contains(one("Water temperature", QStringLiteral("30"), QStringLiteral("   °C"))));
    EXPECT_FALSE(buried.contains(QStringLiteral("Configuration")));
    EXPECT_FALSE(buried.contains(QStringLiteral("wind")));
    EXPECT_FALSE(buried.contains(QStringLiteral("sun")));
    EXPECT_FALSE(buried.contains(QStringLiteral("dust")));
}

TEST_F(ZudedRoute, TraysUnderAndNoneBeside)
{
    // Two trays beneath are enough to bring out all four tray lines, including the one for trays
    // beside the zuded, which then reads "none". With both counts at 0, as in SetUp, the block has
    // no tray lines.
    k.aantalbanen_eronder = 2;
    k.aantalbanen_ernaast = 0;
    k.aantalbanen_eronder_afstandmeerminder = 0;
    k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
    const QString yes = services::ja_nee_naar_tekst(true, 0);
    const QStringList lines = route_lines();
    // The first five lines are the basic ones that OneRouteOnATray checks, so the slice starts at
    // index 5 and must hold nothing after the four tray lines.
    EXPECT_EQ(lines.mid(5), (QStringList{
                                one("Number of cabletrays under the zuded", QStringLiteral("2")),
                                one("Number of cabletrays next to zuded", QStringLiteral("none")),
                                one("Distance of ways beneath equal to 30 cm", yes),
                                one("Between the cableways free space", yes),
                            }));
    // Less than 30 cm: the label is 39 wide; no airflow: its own label with no.
    k.aantalbanen_eronder_afstandmeerminder = -1;
    k.aantalbanen_ernaastonder_welgeenluchtstroom = -1;
    const QStringList closer = route_lines();
    EXPECT_TRUE(closer.contains(QStringLiteral("Distance of ways beneath less than 30cm :  ") + yes.rightJustified(19)));
    EXPECT_TRUE(closer.contains(one("Between the cableways airflow", services::ja_nee_naar_tekst(false, 0))));
}

TEST_F(ZudedRoute, CablesSideBySideAndParallel)
{
    // Up to 20 the number is a count. Above that it stands for a class: 21 prints "≥21", 22 prints
    // "≥40" and 23 prints "≥100", so 22 must not be read as twenty-two cables.
    const struct {
        int together;
        QString shown;
    } cases[] = {{20, QStringLiteral("20")}, {21, QStringLiteral("≥21")}, {22, QStringLiteral("≥40")},
                 {23, QStringLiteral("≥100")}};
    for (const auto &c : cases) {
        k.naast_elkaar = c.together;
        // Both counts move together, so the entered and the calculated number do not differ while
        // the classes are tested.
        k.naast_elkaar_ivmparallberekend = c.together;
        EXPECT_TRUE(route_lines().contains(one("Number of cables together entered", c.shown))) << c.together;
    }

    // Three single-core cables in parallel in trefoil, corrected from 1 to 3 side by side.
    k.naast_elkaar = 1;
    // The calculated count of 3 differs from the entered 1, which makes the correction line show
    // 3. The flag on the next line adds the "90 %" line with yes.
    k.naast_elkaar_ivmparallberekend = 3;
    k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = true;
    k.parallel = 3;
    k.een_aderig = true;
    k.platvlakgelegd = false;
    k.eenaderig_bundelsopafstand = 0;
    k.vertikaalgelegd = false;
    const QString yes = services::ja_nee_naar_tekst(true, 0);
    const QString no = services::ja_nee_naar_tekst(false, 0);
    // The unit of the first two lines is three blanks. They are part of the printed text, so the
    // comparison needs them even though they cannot be seen.
    EXPECT_EQ(route_lines().mid(5), (QStringList{
                                        one("Bunched corrected for parallel", QStringLiteral("3"), QStringLiteral("   ")),
                                        one("Parallel correction counts just for 90 %", yes, QStringLiteral("   ")),
                                        one("Distance between the cables", engineering::maak_string_van_onderlinge_afstand(k)),
                                        one("Cores in triangle or flat", QStringLiteral("trefoil")),
                                        one("Wires bundled per 3, bundles at distance", no),
                                        one("Laid horizontally/vertically", QStringLiteral("horizontal")),
                                    }));
    // The entered count now equals the calculated 3, so there is nothing left to correct and the
    // line reads "not active".
    k.naast_elkaar = 3;
    EXPECT_TRUE(route_lines().contains(one("Bunched correction parallel", QStringLiteral("not active"), QStringLiteral("   "))));
}

TEST_F(ZudedRoute, SideBySideWizardRows)
{
    // The entered count has to equal berekend_aantal for the wizard lines to appear; the end of
    // the test sets 3 against 2 and they are gone. The 4 in aantal_ingevoerd is a separate number,
    // printed as the actual number of cables.
    k.naast_elkaar = 2;
    model::lijst240 &w = k.wizard_naast_elkaar;
    w.printen = true;
    w.berekend_aantal = 2;
    w.aantal_ingevoerd = 4;
    w.aantal_keuzen = 2;
    // The wizard's rows are counted from 1. Row 1 prints its fields in the order load,
    // simultaneity, length, thickness and verdict: 100/50/20/13/OK. Row 2 has a false verdict and
    // ends in NOK.
    w.belasting[1] = 100;
    w.gelijktijdig[1] = 50;
    w.lengte[1] = 20;
    w.dikte[1] = 13;
    w.ernaastcorrectberekend[1] = true;
    w.belasting[2] = 80;
    w.gelijktijdig[2] = 100;
    w.lengte[2] = 10;
    w.dikte[2] = 20;
    w.ernaastcorrectberekend[2] = false;
    // False prints as "-" on this line and not as no, while the single-core line below it does use
    // the yes/no words.
    w.mantelsgeleidenwarmtegoed = false;
    w.eenaderiggeenmantels = true;
    w.meerderelagennietgebundeld = 2;
    // The row prefix "  1:  " takes 6 places, so the label is padded to 34 to reach the usual 40.
    const QString row = QStringLiteral("load/simul/length/thickness/oke").leftJustified(34);
    const QStringList lines = route_lines();
    const qsizetype start = lines.indexOf(QStringLiteral("Parameters calculation number of cables together"));
    ASSERT_GE(start, 0) << lines.join(QLatin1Char('\n')).toStdString();
    // Seven lines follow the wizard heading: the actual count, the subheading, two rows and three
    // closing answers. The slice stops there, so lines further down do not matter.
    EXPECT_EQ(lines.mid(start + 1, 7),
              (QStringList{
                  one("  Actual  number of cables specified", QStringLiteral("4")),
                  QStringLiteral("  Impact of the zuded itself and the cables next to it: (nr's)"),
                  QStringLiteral("  1:  ") + row + QStringLiteral(" :  ") + QStringLiteral("100/50/20/13/OK").rightJustified(19),
                  QStringLiteral("  2:  ") + row + QStringLiteral(" :  ") + QStringLiteral("80/100/10/20/NOK").rightJustified(19),
                  one("  Sheaths good heat conductivity", QStringLiteral("-")),
                  one("  Cables single core, no sheath", services::ja_nee_naar_tekst(true, 0)),
                  one("  Number of zuded layers", QStringLiteral("2")),
              }));
    // A count that differs from the wizard's answer prints no wizard lines.
    w.berekend_aantal = 3;
    EXPECT_FALSE(route_lines().join(QLatin1Char('\n')).contains(QStringLiteral("Parameters calculation")));
}

TEST_F(ZudedRoute, FahrenheitAndFeet)
{
    services::GradenCF_is_C = false;
    const QStringList lines = route_lines();
    // 30 °C is 30 × 9 / 5 + 32 = 86 °F. The length follows the same switch, and its unit comes
    // from m_ft_string() in brackets.
    EXPECT_TRUE(lines.contains(one("Ambient temperature", QStringLiteral("86"), QStringLiteral("   °F"))));
    EXPECT_TRUE(lines.contains(one("Length", entered(services::m_to_ft(50)),
                                   QStringLiteral("   [") + services::m_ft_string() + QLatin1Char(']'))))
        << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ZudedRoute, ListParameterSetShowsTheAllowedDropAndNoLengthOfRouteOne)
{
    // The label is padded to 41 and followed by ":  ", which puts the value in the same column as
    // one() and two() do. The 4 is dumax from SetUp.
    const QString allowed = QStringLiteral("Voltagedrop allowed set to").leftJustified(41) + QStringLiteral(":  ") +
                            QStringLiteral("4").rightJustified(19) + QStringLiteral("   %");
    // One route: no length, the allowed drop at the end.
    QStringList lines = route_lines(false, 5);
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Length")));
    EXPECT_EQ(lines.last(), allowed);
    // Two routes: route 2 shows its length, and the allowed drop follows route 2 only.
    k.dubbele_legwijze = true;
    k2.dubbele_legwijze_omschr = QStringLiteral("-");
    lines = route_lines(false, 5);
    EXPECT_EQ(lines.count(allowed), 1);
    EXPECT_EQ(lines.last(), allowed);
    const qsizetype route2 = lines.indexOf(QStringLiteral("route 2:  "));
    ASSERT_GT(route2, 0);
    // indexOf returns the first match, so this also proves that route 1 printed no length. The
    // four steps are the heading, raceway, configuration and ambient temperature of route 2.
    EXPECT_EQ(lines.indexOf(two("Length", QStringLiteral("50"), QStringLiteral("   [m]"))), route2 + 4);
    // A calculated zuded of a valid size shows no allowed drop in its route block.
    EXPECT_FALSE(route_lines(true, 1).contains(allowed));
}

TEST_F(ZudedRoute, EachLanguage)
{
    const struct {
        int language;
        const char *raceway, *laying, *configuration, *laid_against, *ambient, *length, *together;
    } languages[] = {
        {0, "Legwijze", "C) open goot", "Configuratie", "2) tegen muur/vloer/goot", "Omgevingstemperatuur", "Lengte",
         "Aantal velmos naast elkaar opgegeven"},
        {1, "Raceway", "C) open tray", "Configuration", "2) against wall/floor/tray", "Ambient temperature", "Length",
         "Number of cables together entered"},
        {2, "Verlegeart", "C) offene Rinne", "Anordnung", "2) gegen Mauer/Boden/Rinne", "Umgebungstemperatur", "Länge",
         "Häufung, angegeben"},
        // The laying method has no French or Spanish text in this form: its value stays blank.
        {3, "Mode de pose", "", "Configuration", "2) contre mur/plancher/conduit", "Température ambiante", "Longeur",
         "Nombre d câbles côte à côte (listés)"},
        {4, "Método de colocación", "", "Configuración", "2) against wall/floor/tray", "Ambient temperature", "Longitud",
         "Número d cables uno al lado del otro"},
    };
    // Only the first five lines are compared, because the temperature lines of the other languages
    // pass through the English filter of route_lines().
    for (const auto &l : languages) {
        SCOPED_TRACE(l.language);
        services::taal = l.language;
        EXPECT_EQ(route_lines().mid(0, 5),
                  (QStringList{one(l.raceway, QString::fromUtf8(l.laying)),
                               one(l.configuration, QString::fromUtf8(l.laid_against)),
                               one(l.ambient, QStringLiteral("30"), QStringLiteral("   °C")),
                               one(l.length, QStringLiteral("50"), QStringLiteral("   [m]")),
                               one(l.together, QStringLiteral("1"))}));
    }
}

TEST_F(ZudedRoute, LanguageFive)
{
    services::taal = 5;
    // Two cables side by side are set on purpose, so that the missing distance line is due to the
    // language and not to a single cable.
    k.naast_elkaar = 2;
    k.naast_elkaar_ivmparallberekend = 2;
    const QStringList five = route_lines();
    EXPECT_TRUE(five[0].startsWith(QStringLiteral("Metodo di posa")));
    // No distance line in language 5: the operating temperatures follow.
    const qsizetype together = five.indexOf(one("Numero di cavi specificati accanto altro", QStringLiteral("2")));
    ASSERT_GT(together, 0);
    // value() gives an empty string past the end of the list, so a missing line fails the check
    // and does not stop the program.
    EXPECT_TRUE(five.value(together + 1).startsWith(QStringLiteral("Температурный проводника")))
        << five.join(QLatin1Char('\n')).toStdString();
}

// Language 5 follows the soil resistance with the cyclic load and its factor: the default factor,
// or the one a daily profile gives (no program fault for the default choice).
TEST_F(ZudedRoute, LanguageFiveCyclicLoadOfABuriedRoute)
{
    services::taal = 5;
    // Choice 1 takes the cyclic factor from this program-wide default, so the 0.85 printed below
    // comes from here and not from the route.
    model::program_state().grond_intermittend_default = 0.85;
    k.legwijze = 6;
    k.grondweerstand_d = 1;
    k.grond_intermittend_keuze = 1;
    const QString yes = services::ja_nee_naar_tekst(true, 0);
    QStringList lines = route_lines();
    qsizetype at = lines.indexOf(one("Тепловое сопротивление почвы (20 °C)", entered(1), QStringLiteral("   [K•m/W]")));
    ASSERT_GE(at, 0) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines.value(at + 1), one("Циклического нагружения", yes, QStringLiteral(" ")));
    EXPECT_EQ(lines.value(at + 2), one("Циклический фактор почвы", n(0.85)));

    k.grond_intermittend_keuze = 2;
    // Choice 2 works the factor out from 24 hourly loads, index 0 to 23. A load of 100 in every
    // hour is no cycle at all, so the factor becomes 1 and no longer shows the 0.85 default.
    for (int hour = 0; hour <= 23; ++hour)
        k.grond_intermittend_array[hour] = 100;
    lines = route_lines();
    at = lines.indexOf(one("Тепловое сопротивление почвы (20 °C)", entered(1), QStringLiteral("   [K•m/W]")));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.value(at + 2), one("Циклический фактор почвы", n(1)));
}

} // namespace
} // namespace velmo::print::zuded_route_block_test
