// The number of cables together and the hints of the grouping, tray, vertical-laying and
// environment controls.
#include "hints_fixture.h"

#include "services/number_text.h"

namespace velmo::zuded::test_hints {
namespace {

// After a calculation that counted 2 parallel cables into a group of 2, the field shows
// "2 (+2)" in the result colours and the hint names the extra cables; a refresh without results
// (the mouse over the field) restores the plain number in the input colours.
TEST_F(ZudedHints, ExtraCablesOfTheGroupShowUntilTheNextRefresh)
{
    calculate();
    model::lijst2 &k = records().zlk_afgaand;
    k.f_naastelkaar = 0.8;
    const model::ProgramState &g = model::program_state();
    auto *box = window().require<QComboBox>(QStringLiteral("CbB_velmo_naast_elkaar"));
    const struct {
        int language, grouped, counted, counting;
        bool calculated;
        const char *text, *hint;
    } cases[] = {
        {1, 2, 4, 1, true, "  2 (+2)",
         "The factor is 0.8\r\rThe number of cables next to each other (bunched) has been increased by 2 cables extra, because more cables "
         "parallel was calculated. \r(the number of extra bunched is indicated with + and in purple, until you move the mouse over it)"},
        {0, 2, 4, 2, true, "  2 (+2)",
         "De factor is 0.8\r\rHet aantal velmos naast elkaar is verhoogd met 2 velmos extra, omdat meerdere velmos parallel werd de "
         "berekend. \r(het aantal extra naast elkaar wordt met + en in paars aangegeven, totdat u er met de muis overheen gaat)"},
        {2, 2, 4, 0, true, "  2", "Der Faktor ist 0.8"},
        {1, 2, 4, 1, false, "  2", "not yet calculated"},
        {1, 3, 3, 1, true, "  3", "The factor is 0.8"},
        {1, 22, 22, 1, true, "22", "The factor is 0.8"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        services::taal = c.language;
        k.naast_elkaar = c.grouped;
        k.naast_elkaar_ivmparallberekend = c.counted;
        k.naast_elkaar_ivmparallmeetellen = c.counting;
        zet_CbB_velmo_naast_elkaar(window(), c.calculated);
        zet_naast_elkaar_hint(window(), c.calculated);
        EXPECT_EQ(box->currentText(), QString::fromUtf8(c.text));
        const bool marked = QString::fromUtf8(c.text).contains(QLatin1Char('+'));
        EXPECT_EQ(platform::colour(box), marked ? g.Kleur_resultaat_edit : g.Kleur_edit);
        // The factor is written as the regional settings write numbers (a point under the test's C locale).
        EXPECT_EQ(hint("CbB_velmo_naast_elkaar"), QString::fromUtf8(c.hint));
    }
}

// Trays beside and below: the factor, the counts, the distances against 30 cm below and 22 cm
// beside (each from its own field) and the air flow.
TEST_F(ZudedHints, TraysBesideAndBelow)
{
    model::lijst2 &k = records().zlk_afgaand;
    const struct {
        int language, below, beside, below_distance, beside_distance, air;
        const char *opening, *tail;
    } cases[] = {
        {1, 2, 1, 0, 2, 0, "The derating factor is ",
         "\r\r cableways below: 2\r cableways next to: 1\r Distance beneath: equal to 30 cm\r Distance next to: more than 22 cm\r There is air flow: closed room "},
        {1, 0, 3, -1, -1, -1, "The derating factor is ", "\r\r cableways below: 0\r cableways next to: 3\r Distance next to: less than 22 cm\r There is air flow: no "},
        {0, 1, 0, 1, 0, 1, "De derating factor is ", "\r\r Banen er onder: 1\r Banen er naast: 0\r Afstand er onder: groter dan 30 cm\r Er is luchtstroom: ja "},
        {2, 1, 0, -1, 0, -1, "Der deratingfaktor ist ", "\r\r Velmobahnen oben: 1\r Velmobahnen daneben: 0\r Abstand darunter: weniger als 30 cm\r Es gibt Luftstrom: nein "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tail);
        services::taal = c.language;
        k.aantalbanen_eronder = c.below;
        k.aantalbanen_ernaast = c.beside;
        k.aantalbanen_eronder_afstandmeerminder = c.below_distance;
        k.aantalbanen_ernaast_afstandmeerminder = c.beside_distance;
        k.aantalbanen_ernaastonder_welgeenluchtstroom = c.air;
        zet_CB_aantalbanen_ernaastonder_hint(window());
        const QString text = hint("CB_aantalbanen_ernaastonder");
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.tail))) << qPrintable(text);
        // More trays around the zuded's own derate it.
        ASSERT_TRUE(text.startsWith(QString::fromUtf8(c.opening)));
        const double factor = number_after(text, QString::fromUtf8(c.opening));
        EXPECT_GT(factor, 0);
        EXPECT_LT(factor, 1);
    }
}

// Vertical laying, the counting of parallel cables and wind, sun and dust: the wind and sun
// weights as held, the dust weight (a fraction) in percent.
TEST_F(ZudedHints, GroupingAndEnvironmentOptions)
{
    model::lijst2 &k = records().zlk_afgaand;
    const struct {
        int language;
        bool vertical;
        int counting;
        bool lower_current;
        const char *vertical_hint, *counting_hint;
    } cases[] = {
        {1, false, 0, false, "No correction", " Set: \r -  Do not consider parallel in 'Bunched'."},
        {1, true, 1, true, "Factor is: %1",
         " Set: \r -  Consider parallel in 'Bunched' once\r -  Take into account lower current per mm² due to more parallel."},
        {0, true, 2, false, "Faktor is: %1",
         " Ingesteld: \r -  Parallel meetellen bij 'Naast elkaar' totdat parallel volledig is overgenomen\r"
         " -  Geen rekening houden met lagere stroom per mm² door meer parallel."},
        {2, false, 1, true, "Kein Korrektion",
         " Eingestellt: \r -  Parallele einmal berücksichtigen bei 'Nebeneinander'\r -  Geringeren Strom pro mm² durch mehr Parallele berücksichtigen."},
    };
    k.vertikaalgelegd_waarde = 0.9;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vertical_hint);
        services::taal = c.language;
        k.vertikaalgelegd = c.vertical;
        k.naast_elkaar_ivmparallmeetellen = c.counting;
        k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = c.lower_current;
        zet_CB_vertikaalgelegd_hint(window());
        zet_CB_naast_elkaar_ivmparallmeetellen(window());
        const QString vertical = QString::fromUtf8(c.vertical_hint);
        EXPECT_EQ(hint("CB_vertikaalgelegd"), c.vertical ? vertical.arg(services::double_to_label(0.9, false, false, 0, 0)) : vertical);
        EXPECT_EQ(hint("CB_naast_elkaar_ivmparallmeetellen"), QString::fromUtf8(c.counting_hint));
    }
    // A counting code outside 0..2 leaves the hint as it was.
    k.naast_elkaar_ivmparallmeetellen = 5;
    zet_CB_naast_elkaar_ivmparallmeetellen(window());
    EXPECT_TRUE(hint("CB_naast_elkaar_ivmparallmeetellen").startsWith(QStringLiteral(" Eingestellt: ")));

    services::taal = 1;
    k.eris_altijdwind = 1;
    k.eris_altijdwind_faktor = 0.5;
    k.eris_zon = 0;
    k.eris_laagstof = 1;
    k.eris_laagstof_faktor = 0.5;
    zet_CB_eris_windzonstof_hint(window());
    EXPECT_EQ(hint("CB_eris_windzonstof"), QStringLiteral("There is influence of wind: yes  \r The factor is ") +
                                               services::double_to_label_opgegeven_nauwkeurig(0.5, 2, 0) +
                                               QStringLiteral(" % \r\r There is solar radiation: no  \r\r There is a layer of dust: yes  \r The factor is ") +
                                               services::double_to_label_opgegeven_nauwkeurig(50, 2, 0) + QStringLiteral(" % "));
}

} // namespace
} // namespace velmo::zuded::test_hints

namespace velmo::zuded::test_hints {
namespace {

// A refresh while the user types in the length or the number of cables together leaves the
// typed text alone; without the focus the field shows the record again.
TEST_F(ZudedHints, RefreshLeavesTheFieldBeingTyped)
{
    window().show();
    window().activateWindow();
    for (const char *name : {"CbB_velmo_lengte", "CbB_velmo_naast_elkaar"}) {
        SCOPED_TRACE(name);
        auto *box = window().require<QComboBox>(QString::fromLatin1(name));
        box->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
        box->setEditText(QStringLiteral("6"));
        zet_CbB_velmo_lengte(window(), false);
        zet_CbB_velmo_naast_elkaar(window(), false);
        EXPECT_EQ(box->currentText(), QStringLiteral("6"));
        control("B_calculate")->setFocus();
        QCoreApplication::processEvents();
        zet_CbB_velmo_lengte(window(), false);
        zet_CbB_velmo_naast_elkaar(window(), false);
        EXPECT_NE(box->currentText(), QStringLiteral("6"));
    }
}

} // namespace
} // namespace velmo::zuded::test_hints
