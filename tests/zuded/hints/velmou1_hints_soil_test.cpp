// The soil drying-out and cabinet temperature hints.
#include "hints_fixture.h"

#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "services/number_text.h"
#include "zuded/ui/velmou1_controls.h"

namespace velmo::zuded::test_hints {
namespace {

constexpr int in_air = 5;
constexpr int in_ground = 6;

// Which hints a laying method rebuilds: the drying-out hint only for route 1 in the ground, the
// soil hint for either route in the ground.
TEST_F(ZudedHints, SoilHintsFollowTheBuriedRoute)
{
    model::lijst2 &k = records().zlk_afgaand;
    k.corrigerenvoorhogebedrijfstemp = true;
    k.grondweerstand_d = 1.0;
    k.grondweerstand_d_verhoogd = 1.0;
    const struct {
        int route1, route2;
        bool two_routes, drying_rebuilt, soil_built;
    } cases[] = {
        {in_air, in_air, false, false, false},
        {in_air, in_ground, true, false, true},
        {in_air, in_ground, false, false, false},
        {in_ground, in_air, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.route1 << " " << c.route2 << " " << c.two_routes);
        k.legwijze = c.route1;
        k.dubbele_legwijze = c.two_routes;
        records().zlk_afgaand_r2.legwijze = c.route2;
        platform::set_hint(control("CB_corrigerenvoorhogebedrijfstemp"), QStringLiteral("previous"));
        zet_CB_corrigerenvoorhogebedrijfstemp_hint(window(), false);
        zet_CbB_grondweerstand_hint(window(), false);
        EXPECT_EQ(hint("CB_corrigerenvoorhogebedrijfstemp") != QStringLiteral("previous"), c.drying_rebuilt);
        EXPECT_EQ(hint("CbB_grondweerstand").startsWith(QStringLiteral(" The correction factor for this thermal resistance is ")), c.soil_built);
        if (!c.soil_built) {
            EXPECT_EQ(hint("CbB_grondweerstand"), QStringLiteral("not yet calculated"));
        }
    }
}

// A buried zuded whose 95 °C (sheath 70 °C) dried out the soil: the calculation raised the
// soil's resistivity from 1.0 to 2.5 K·m/W and found 85 °C (sheath 60 °C). 2.5 K·m/W is the
// reference of the rating tables for cables buried direct (IEC 60364-5-52 Table B.52.16: 1.0 K·m/W
// 1.5, 2.5 K·m/W 1.00).
TEST_F(ZudedHints, DriedOutSoilNamesBothResistivitiesAndTemperatures)
{
    model::lijst2 &k = records().zlk_afgaand;
    k.legwijze = in_ground;
    k.corrigerenvoorhogebedrijfstemp = true;
    k.grondweerstand_zlk_adertemp_org = 95;
    k.grondweerstand_zlk_buitenkanttemp_org = 70;
    k.zlk_buitenkanttemp = 60;
    const struct {
        int language;
        bool celsius;
        double raised;
        const char *drying;
    } cases[] = {
        {1, true, 2.5,
         "Because the core temperature of the zuded 95 °C was (outside ≈70 °C),\r is the thermal resistance of the ground, during the cross "
         "section calculation,\r increased from %1 to %2 K•m/W. \r\r At this increased resistance the conductor temperature\r becomes 85 °C. (outside ≈60 °C)"},
        {1, false, 2.5,
         "Because the core temperature of the zuded 203 °F was (outside ≈158 °F),\r is the thermal resistance of the ground, during the cross "
         "section calculation,\r increased from %1 to %2 K•m/W. \r\r At this increased resistance the conductor temperature\r becomes 185 °F. (outside ≈140 °F)"},
        {0, true, 2.5,
         "Omdat de adertemperatuur van de velmo 95 °C was (buitenkant ≈70 °C),\r is de thermische weerstand van de grond, tijdens de "
         "doorsnedeberekening,\r verhoogd van %1 naar %2 K•m/W. \r\r Bij deze verhoogde weerstand wordt\r de adertemperatuur 85 °C. (buitenkant ≈60 °C)"},
        {2, true, 1.0,
         " Keine Korrektur für eine hohe Leitertemperatur\r die den Boden austrocknen kann\r die berechnete Leitertemperatur ist 85 °C. (Außenseite ≈60 °C)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.drying);
        services::taal = c.language;
        services::GradenCF_is_C = c.celsius;
        k.zlk_adertemp = 85;
        k.grondweerstand_d = 1.0;
        k.grondweerstand_d_verhoogd = c.raised;
        zet_CB_corrigerenvoorhogebedrijfstemp_hint(window(), true);
        zet_CbB_grondweerstand_hint(window(), true);
        const QString number_1 = services::double_to_label(1.0, false, false, 0, 0);
        const QString number_2 = services::double_to_label(2.5, false, false, 0, 0);
        const QString drying = QString::fromUtf8(c.drying);
        EXPECT_EQ(hint("CB_corrigerenvoorhogebedrijfstemp"), drying.contains(QLatin1Char('%')) ? drying.arg(number_1, number_2) : drying);
        const QString soil = hint("CbB_grondweerstand");
        EXPECT_TRUE(soil.contains(QLatin1Char('\r') + hint("CB_corrigerenvoorhogebedrijfstemp") + QLatin1Char('\r')));
        if (c.language == 1) {
            EXPECT_DOUBLE_EQ(number_after(soil, QStringLiteral(" The correction factor for this thermal resistance is ")), 1.5);
            EXPECT_DOUBLE_EQ(number_after(soil, QStringLiteral("The correction factor for this corrected thermal resistance is then ")), 1.0);
        }
    }
    // Stale results: the soil hint waits, and the buried route's records stay as they are.
    services::taal = 1;
    const double conductor = k.zlk_adertemp;
    const double raised = k.grondweerstand_d_verhoogd;
    zet_CB_corrigerenvoorhogebedrijfstemp_hint(window(), false);
    zet_CbB_grondweerstand_hint(window(), false);
    EXPECT_EQ(k.zlk_adertemp, conductor);
    EXPECT_EQ(k.grondweerstand_d_verhoogd, raised);
    EXPECT_EQ(hint("CB_corrigerenvoorhogebedrijfstemp"),
              QStringLiteral(" Correction for high core temperature set.\r The conductor operating temperature not yet calculated. "));
    EXPECT_TRUE(hint("CbB_grondweerstand").endsWith(QStringLiteral(".  \r The correction for the higher ground temperature has yet to be calculated.  ")));
}

// The cabinet temperature: "default" without devices against each other has no derating; a hot
// cabinet derates a device calibrated at 20 °C, which may then be one step larger. The check
// box of devices against each other shows the same hint.
TEST_F(ZudedHints, CabinetTemperatureHint)
{
    model::lijst5 &s = records().schakeling_afgaand;
    ASSERT_FALSE(window().ui().CbB_temp_panel->isHidden());
    s.automaten_tegen_elkaar = false;
    s.temp_panel_gecompenseerd = 0;
    s.temp_panel = 99;
    const struct {
        int language;
        const char *expected;
    } cases[] = {
        {0, " Geen derating \r De beveiliging is gekalibreerd voor een kasttemperatuur van %1 °C. \r De beveiliging is niet temperatuurgecompenseerd. "},
        {1, " No derating \r The protection device is calibrated for a cabinet temperature of %1 °C. \r The protection device is not temperature compensated. "},
        {2, " Kein Derating \r Die Schutzeinrichtung ist für eine Schranktemperatur von %1 °C kalibriert. \r Die Schutzeinrichtung ist nicht temperaturkompensiert. "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(language_names[c.language]);
        services::taal = c.language;
        zet_CbB_temp_panel_hint(window(), false);
        const QString text = hint("CbB_temp_panel");
        EXPECT_EQ(text, QString::fromUtf8(c.expected).arg(model::veiligheidtypen()[s.veiligheidtype_volgnr].calibratietemp_veiligheid));
        EXPECT_EQ(hint("CB_automaten_tegen_elkaar"), text);
    }

    services::taal = 1;
    s.temp_panel = 50;
    zet_CbB_temp_panel_hint(window(), true);
    const QStringList lines = hint("CbB_temp_panel").split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 5) << qPrintable(hint("CbB_temp_panel"));
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral(" The thermal switch-off value of the protection device is corrected with ")));
    EXPECT_LT(number_after(lines[0], QStringLiteral("corrected with ")), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("x, ")));
    EXPECT_EQ(lines[1], QStringLiteral("  due to the higher temperature in the control cabinet  "));
    EXPECT_EQ(lines[2], QStringLiteral("  the protection device may be enlarged one step.  "));

    // A hidden cabinet temperature leaves both hints alone.
    window().ui().CbB_temp_panel->setVisible(false);
    s.temp_panel = 99;
    zet_CbB_temp_panel_hint(window(), true);
    EXPECT_EQ(hint("CbB_temp_panel").split(QLatin1Char('\r')).size(), 5);
    EXPECT_EQ(hint("CB_automaten_tegen_elkaar"), hint("CbB_temp_panel"));
}

} // namespace
} // namespace velmo::zuded::test_hints
