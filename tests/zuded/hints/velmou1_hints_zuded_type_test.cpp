// The hints of the zuded construction controls, before and after a real calculation of the
// standard feeder, in the three hint languages.
#include "hints_fixture.h"

#include "services/number_text.h"
#include "zuded/ui/velmou1_controls.h"

namespace velmo::zuded::test_hints {
namespace {

// 16 mm² Cu/XLPE: IEC 60502-1 gives 0.7 mm of XLPE insulation; IEC 60228 gives at most
// 1.15 Ω/km at 20 °C, about 1.35 Ω/km at the 65 °C the feeder runs at, so 68 mΩ over 50 m.
TEST_F(ZudedHints, ConstructionHintsBeforeAndAfterCalculation)
{
    const struct {
        int language;
        const char *not_calculated, *waiting, *phase_section, *insulation, *resistance, *screen_opening;
    } cases[] = {
        {0, "nog niet berekend", "wacht op berekening", " Fase doorsnede: ", " Dikte van de isolatie volgens IEC 60502: ",
         "    weerstand fase draad: ", " Het niet voorzien zijn van een afscherming"},
        {1, "not yet calculated", "waiting for being calculated", " Phase cross section: ",
         " Insulation thickness according to IEC 60502: ", "    resistance phase wire: ",
         " The zuded not being provided with a screen, influences the maximum current possible through the zuded (Iz) with "},
        {2, "noch nicht berechnet", "warten auf die Berechnung", " Phase Querschnitt: ", " Isolationsdicke nach IEC 60502: ",
         "    Widerstand Phasedraht: ", " Die nicht-Abschirmung des Velmos"},
    };
    Tvelmou1_form &form = window();
    for (const auto &c : cases) {
        SCOPED_TRACE(language_names[c.language]);
        services::taal = c.language;
        zet_E_dikte_hint(form, false);
        zet_CbB_E_doorsnede_hint(form, false);
        zet_CbB_afscherming(form, false);
        EXPECT_EQ(hint("E_dikte"), QString::fromUtf8(c.not_calculated));
        EXPECT_EQ(hint("E_doorsnede"), QString::fromUtf8(c.not_calculated));
        EXPECT_EQ(hint("CbB_afscherming"), QString::fromUtf8(c.waiting));
    }
    calculate();
    for (const auto &c : cases) {
        SCOPED_TRACE(language_names[c.language]);
        services::taal = c.language;
        zet_E_dikte_hint(form, true);
        zet_CbB_E_doorsnede_hint(form, true);
        zet_CbB_afscherming(form, true);
        zet_CbB_type_velmo_hint(form, true);
        EXPECT_TRUE(hint("E_doorsnede").startsWith(QString::fromUtf8(c.phase_section) + QStringLiteral("16")));
        EXPECT_DOUBLE_EQ(number_after(hint("E_dikte"), QString::fromUtf8(c.insulation)), 0.7);
        EXPECT_NEAR(number_after(hint("CbB_type_velmo"), QString::fromUtf8(c.resistance)), 68, 2);
        EXPECT_TRUE(hint("CbB_afscherming").startsWith(QString::fromUtf8(c.screen_opening))) << qPrintable(hint("CbB_afscherming"));
    }
    // The construction part of the type hint: its lines in the English layout.
    services::taal = 1;
    zet_CbB_type_velmo_hint(form, true);
    const QStringList lines = hint("CbB_type_velmo").split(QLatin1Char('\r'));
    ASSERT_GE(lines.size(), 14);
    EXPECT_EQ(lines[0], QStringLiteral("Zuded construction is :"));
    EXPECT_EQ(lines[1], QStringLiteral(" -  conductor: Cu"));
    EXPECT_EQ(lines[2], QStringLiteral(" -  isolation: XLPE "));
    EXPECT_EQ(lines[9], QString());
    EXPECT_EQ(lines[10], QStringLiteral(" -  maximum operating temperature: 90 °C "));
    EXPECT_EQ(lines[13], QString()) << "an empty line after the K value";
    EXPECT_TRUE(lines[14].startsWith(QStringLiteral(" -  specific resistance (Cu): 0.0")));
}

// The words of the type table's codes: 99 is not known, a conductor class of 5 or more is
// flexible; the maximum temperature follows the unit setting.
TEST_F(ZudedHints, TypeCodesAndTemperatureUnit)
{
    model::velmotype &type = model::velmotypen()[records().zlk_afgaand.velmotype_volgnr];
    const struct {
        int screen, flexible;
        bool celsius;
        const char *screen_line, *flexible_line, *temperature_line;
    } cases[] = {
        {99, 4, true, " -  screened: ...", " -  flexible: no", " -  maximum operating temperature: 90 °C "},
        {1, 5, false, " -  screened: yes", " -  flexible: yes", " -  maximum operating temperature: 194 °F "},
    };
    type.velmomaxbedrijfstemp = 90;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        type.afscherming_aanwezig = c.screen;
        type.flexibel = c.flexible;
        services::GradenCF_is_C = c.celsius;
        zet_CbB_type_velmo_hint(window(), false);
        const QStringList lines = hint("CbB_type_velmo").split(QLatin1Char('\r'));
        ASSERT_GE(lines.size(), 11);
        EXPECT_EQ(lines[4], QString::fromUtf8(c.screen_line));
        EXPECT_EQ(lines[7], QString::fromUtf8(c.flexible_line));
        EXPECT_EQ(lines[10], QString::fromUtf8(c.temperature_line));
        EXPECT_FALSE(hint("CbB_type_velmo").contains(QStringLiteral("calculated Iz"))) << "nothing calculated";
    }
    // A language without hint texts leaves the hint as it was.
    services::taal = 4;
    platform::set_hint(control("CbB_type_velmo"), QStringLiteral("previous"));
    zet_CbB_type_velmo_hint(window(), false);
    EXPECT_EQ(hint("CbB_type_velmo"), QStringLiteral("previous"));
}

// Harmonics reduce a screened zuded only: 1 − 0.00178 × 10 % = 0.9822.
TEST_F(ZudedHints, ScreenHintNamesHarmonicsOfScreenedZudedOnly)
{
    calculate();
    model::lijst2 &k = records().zlk_afgaand;
    k.harmonischen = 10;
    const QString harmonics = QStringLiteral(" Due to higher harmonics there is a factor ") +
                              services::double_to_label(0.9822, false, false, 0, 0) + QStringLiteral(" x   ");
    for (const int screened : {0, 1}) {
        SCOPED_TRACE(screened);
        k.afgeschermd = screened;
        zet_CbB_afscherming(window(), true);
        const QString text = hint("CbB_afscherming");
        EXPECT_EQ(text.startsWith(QStringLiteral(" The zuded not being")), screened == 0);
        EXPECT_EQ(text.endsWith(QLatin1Char('\r') + harmonics), screened == 1) << qPrintable(text);
        EXPECT_FALSE(text.contains(QStringLiteral("cross-bonded"))) << "a low-voltage zuded has no bonding factor";
    }
}

// Fire retention, sheath and the thermal minimum of two routes.
TEST_F(ZudedHints, FireSheathAndThermalMinimum)
{
    model::lijst2 &k = records().zlk_afgaand;
    k.is_fb = 90;
    k.fb_deel = 40;
    k.fb_spanningsverlieshandhaventijdensbrand = true;
    k.fb_kortsluitlengtehandhaventijdensbrand = false;
    window().ui().CB_is_fb->setVisible(false);
    platform::set_hint(control("CB_is_fb"), QStringLiteral("previous"));
    zet_CB_fb(window());
    EXPECT_EQ(hint("CB_is_fb"), QStringLiteral("previous")) << "a hidden check box is left alone";
    window().ui().CB_is_fb->setVisible(true);
    const struct {
        int language;
        const char *expected;
    } fire[] = {
        {0, " Ingesteld voor functiebehoud is:\r -  tijdsduur van de brand:  90 min.  \r -  Deel van de velmo in brandcompartiment:  40 %  \r"
            " -  spanningsverlies tijdens brand controleren:  ja  \r -  kortsluitlengte tijdens brand controleren:  nee  "},
        {1, "Ingesteld voor functiebehoud is:\r -  tijdsduur van de brand:  90 min.  \r -  part of zuded in fire compartment:  40 %  \r"
            " -  preserve voltageloss during fire:  yes  \r -  control shortcircuit length during fire:  no  "},
        {2, "Ingesteld voor functiebehoud is:\r -  Zeitdauer des Brandes:  90 Min.  \r -  Teil des Velmos im Feuerkompartiment:  40 %  \r"
            " -  Spannungsverlust beaufsichtigen während Feuer:  ja  \r -  Kurzschlusslänge beaufsichtigen während Feuer:  nein  "},
    };
    for (const auto &c : fire) {
        SCOPED_TRACE(language_names[c.language]);
        services::taal = c.language;
        zet_CB_fb(window());
        EXPECT_TRUE(window().require<QCheckBox>(QStringLiteral("CB_is_fb"))->isChecked());
        EXPECT_EQ(hint("CB_is_fb"), QString::fromUtf8(c.expected));
    }
    services::taal = 1;
    k.is_fb = 0;
    zet_CB_fb(window());
    EXPECT_FALSE(window().require<QCheckBox>(QStringLiteral("CB_is_fb"))->isChecked());
    EXPECT_EQ(hint("CB_is_fb"), QStringLiteral("functional preservation is not set"));

    k.manteleigenschappen.mantelgeribbeldoppervlak = 1;
    zet_CB_mantelparameters(window());
    EXPECT_TRUE(hint("CB_mantelparameters").endsWith(QStringLiteral("\r Sheath corrugated: yes ")));

    calculate();
    k.dubbele_legwijze = true;
    k.thermisch_min_nodig_doorsnedenr = 5;
    k.thermisch_min_nodig_parallel = 2;
    records().zlk_afgaand_r2.thermisch_min_nodig_doorsnedenr = 5;
    records().zlk_afgaand_r2.thermisch_min_nodig_parallel = 1;
    zet_CbB_E_doorsnede_hint(window(), true);
    const QString size5 = services::double_to_label(model::conductor_tables().sizes.mm2AWG[5], false, false, 0, 0) + QStringLiteral(" mm² ");
    EXPECT_TRUE(hint("E_doorsnede").endsWith(QStringLiteral(" Minimum required for thermal load: \r"
                                                            " (without taking into account a possible extra parallel etc.)\r - Route 1\r"
                                                            "   . cross section: ") + size5 + QStringLiteral("\r   . parallel: 2x \r - Route 2\r"
                                                                                                         "   . cross section: ") + size5 +
                                             QStringLiteral("\r   . parallel: 1x ")))
        << qPrintable(hint("E_doorsnede"));
}

} // namespace
} // namespace velmo::zuded::test_hints
