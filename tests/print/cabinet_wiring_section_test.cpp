// The switchboard wiring block of a report: the caller's sizes and temperatures in the print
// language, the cabinet temperature, and the circuits that print no block.
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "print/cabinet_wiring_section.h"
#include "services/language.h"
#include "section_fixture.h"

#include <gtest/gtest.h>

namespace velmo::print::cabinet_wiring_test {
namespace {

using fixtures::line;

int zuded_type_row(const char *english)
{
    for (int row = 9; row <= model::velmotypen_aantal; ++row)
        if (QString(model::velmotypen()[row].omschr[1]).trimmed() == QLatin1String(english))
            return row;
    ADD_FAILURE() << english;
    return 9;
}

class CabinetWiringSection : public fixtures::SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        if (HasFatalFailure())
            return;
        k.velmotype_volgnr = zuded_type_row("Cu XLPE general");
        k.een_aderig = false;
        s.temp_panel = 35;
    }
    QStringList block(int language, double duct_drop = 0.12, double free_drop = 0.08)
    {
        services::taal = language;
        return printed([&] {
            printen_kastbedrading(duct_drop, free_drop, QStringLiteral("3x50+50"), QStringLiteral("3x16+16"),
                                  QStringLiteral("96"), QStringLiteral("°C"), k, s);
        });
    }
};

TEST_F(CabinetWiringSection, LinesPerLanguage)
{
    const QString unit = QStringLiteral("   [") + model::conductor_tables().sizes.mm2AWG_caption + QLatin1Char(']');
    EXPECT_EQ(block(0), QStringList({"BEDRADING SCHAKELKAST (PVC Cu)", line("Doorsnede, in goot (6 naast elkaar)", "3x50+50", unit),
                                     line("Doorsnede vrij, in de kast", "3x16+16", unit),
                                     line("Binnenkant kast temperatuur", "35", "   °C"),
                                     line("Max. toegestane bedrijfstemperatuur draad", "96", "   °C"),
                                     line("Norm", "IEC 61439")}));
    EXPECT_EQ(block(1), QStringList({"WIRING PANEL (PVC Cu)", line("Cross Section, in tray (6 together)", "3x50+50", unit),
                                     line("Cross Section, free in panel", "3x16+16", unit),
                                     line("Inside panel temperature", "35", "   °C"),
                                     line("Max. permitted operating temperature wire", "96", "   °C"),
                                     line("Norm", "IEC 61439")}));
    EXPECT_EQ(block(2), QStringList({"VERDRAHTUNG SCHRANK (PVC Cu)", line("Querschnitt, in Rinne (6 zusammen)", "3x50+50", unit),
                                     line("Querschnitt, frei im Schrank", "3x16+16", unit),
                                     line("Innere Schranktemperatur", "35", "   °C"),
                                     line("Max. zulässige Betriebstemperatur Draht", "96", "   °C"),
                                     line("Norm", "IEC 61439")}));
    // Language 5 ends after the cabinet temperature.
    EXPECT_EQ(block(5).size(), 4);
}

TEST_F(CabinetWiringSection, CabinetTemperatureOfTheDeviceTypeAndInFahrenheit)
{
    s.temp_panel = 99;
    s.veiligheidtype_volgnr = 20;
    const int calibration = model::veiligheidtypen()[20].calibratietemp_veiligheid;
    EXPECT_TRUE(block(1).contains(line("Inside panel temperature", QString::number(calibration), "   °C")));
    s.temp_panel = 40;
    services::GradenCF_is_C = false;
    const QStringList fahrenheit = block(1);
    services::GradenCF_is_C = true;
    EXPECT_TRUE(fahrenheit.contains(line("Inside panel temperature", "104", "   °F")));
}

TEST_F(CabinetWiringSection, NoBlockForAWireCircuitOrAWiringNotFound)
{
    EXPECT_TRUE(block(1, 0, 0.08).isEmpty());
    EXPECT_TRUE(block(1, 0.12, 0).isEmpty());
    k.velmotype_volgnr = zuded_type_row("Cu PVC/PVC single-core");
    k.een_aderig = true;
    EXPECT_TRUE(block(1).isEmpty());
    // The same type as a multi-core laying is no wire.
    k.een_aderig = false;
    EXPECT_FALSE(block(1).isEmpty());
}

} // namespace
} // namespace velmo::print::cabinet_wiring_test
