// The life-cycle block of a report: printed only when asked for, the units the size of a
// weight or an emission calls for, the sheath lines, and the energy-loss lines.
#include "print/life_cycle_section.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "section_fixture.h"

#include <gtest/gtest.h>

namespace velmo::print::life_cycle_test {
namespace {

using fixtures::line;

// The tests change the record that SetUp fills and print it through report, so each one states
// only how it differs from a zuded without sheath or energy loss.
class LifeCycleSection : public fixtures::SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        if (HasFatalFailure())
            return;
        // A fresh record clears the sheath flag and the energy loss, whose lines must be absent
        // unless a test fills them in.
        k.LCA_CO2 = model::lijst280{};
        k.LCA_CO2.afdrukken = true;
        k.LCA_CO2.gewicht_kern = 120;
        k.LCA_CO2.kernrecyclebaar = 95;
        k.LCA_CO2.emissie_materiaal = 850;
        k.LCA_CO2.emissie_transport = 12;
        // These three values show up only in the closing line of the energy loss, as
        // "4000h/80%/30y".
        b.bedrijfs_uren = 4000;
        b.werkelijke_werktuig_belasting = 80;
        b.bedrijfs_uren_jaren = 30;
    }
    QStringList report(bool full = true)
    {
        return printed([&] { printen_LCA({1, 0, {}}, b, k, full); });
    }
};

TEST_F(LifeCycleSection, WeightUnitsFollowTheWeight)
{
    const struct {
        double kg;
        // The unit changes between 1.2 and 1.5 kg and just above 2900 kg. Numbers are rounded to
        // whole units, so 1.5 kg prints as 2 kg and 2901 kg as 3 ton.
        const char *text;
    } cases[] = {{1.2, "~1200   [g]"}, {1.5, "~2   [kg]"}, {2900, "~2900   [kg]"}, {2901, "~3   [ton]"}};
    for (const auto &c : cases) {
        const QString text = lca_weight_text(c.kg);
        // The number is padded on the left to 19 columns. Trimming that part alone keeps the
        // blanks before the unit, and the next check proves that the unit always starts in column
        // 19.
        EXPECT_EQ(text.left(19).trimmed() + text.mid(19), QString::fromUtf8(c.text)) << c.kg;
        EXPECT_EQ(text.indexOf(QStringLiteral("   [")), 19) << c.kg;
    }
}

TEST_F(LifeCycleSection, EmissionUnitsFollowTheRoundedEmission)
{
    const QString co2 = QStringLiteral("CO2");
    EXPECT_EQ(lca_co2_text(850, co2).trimmed(), QStringLiteral("~850   [kgCO2]"));
    EXPECT_EQ(lca_co2_text(9000, co2).trimmed(), QStringLiteral("~9000   [kgCO2]"));
    // 9000 still prints in kg while 9600 has moved on to ton; 12000000 kg becomes 12 kton.
    EXPECT_TRUE(lca_co2_text(9600, co2).endsWith(QStringLiteral("   [tonCO2]")));
    EXPECT_EQ(lca_co2_text(12000000, co2).trimmed(),
              QStringLiteral("~") + services::double_to_label(12, false, false, 0, 0) + QStringLiteral("   [ktonCO2]"));
}

TEST_F(LifeCycleSection, PrintsNothingUnlessTheZudedAsksForIt)
{
    k.LCA_CO2.afdrukken = false;
    EXPECT_TRUE(report().isEmpty());
}

TEST_F(LifeCycleSection, TheLinesOfAZudedWithoutSheath)
{
    const QStringList lines = report();
    EXPECT_EQ(lines.value(0), QStringLiteral("LCA  (indication)"));
    EXPECT_TRUE(lines.contains(line("Conductor weight total", QStringLiteral("~120"), QStringLiteral("   [kg]"))));
    EXPECT_TRUE(lines.contains(line("Conductor recyclable", QStringLiteral("95"), QStringLiteral("   %"))));
    EXPECT_TRUE(lines.filter(QStringLiteral("Sheath")).isEmpty());
    // No energy loss: the block ends with the transport line.
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("CO") + services::sub2() + QStringLiteral(" emissions from transport")));
    // The short form leaves out the weights and ends with the reuse line, so the emissions are
    // gone as well.
    const QStringList short_form = report(false);
    EXPECT_TRUE(short_form.filter(QStringLiteral("weight")).isEmpty());
    EXPECT_TRUE(short_form.last().startsWith(QStringLiteral("Zuded is reuse")));
}

TEST_F(LifeCycleSection, SheathAndEnergyLossLines)
{
    k.LCA_CO2.ismetmantel = true;
    k.LCA_CO2.gewicht_mantel = 40;
    k.LCA_CO2.mantelrecyclebaar = 50;
    // An energy loss adds lines after the transport line, and the basis of the calculation becomes
    // the last line of the block.
    k.LCA_CO2.emissie_energieverlies = 25000;
    const QStringList lines = report();
    EXPECT_TRUE(lines.contains(line("Sheath weight total", QStringLiteral("~40"), QStringLiteral("   [kg]"))));
    EXPECT_TRUE(lines.contains(line("Sheath recyclable", QStringLiteral("50"), QStringLiteral("   %"))));
    EXPECT_EQ(lines.last(), line("Emissions calculated at hours/load/year", QStringLiteral("4000h/80%/30y")));
    // A loss as small as 0.001 counts as none, so a remainder of a calculation does not bring the
    // basis line back.
    k.LCA_CO2.emissie_energieverlies = 0.001;
    EXPECT_TRUE(report().filter(QStringLiteral("Emissions calculated")).isEmpty());
}

} // namespace
} // namespace velmo::print::life_cycle_test
