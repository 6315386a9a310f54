// The zuded's life in a report: printed only when asked for, its life line with the load and
// hours it rests on, the ageing circumstances and the temperature in the unit of the setting.
#include "print/life_time_section.h"
#include "services/language.h"
#include "services/unit_conversion.h"
#include "sizing/zuded_life_time.h"
#include "section_fixture.h"

#include <gtest/gtest.h>

namespace velmo::print::life_time_test {
namespace {

using fixtures::line;

// Load, hours and core temperature are fixed here because the life line and the lines below it
// print them back.
class LifeTimeSection : public fixtures::SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        if (HasFatalFailure())
            return;
        b.werkelijke_werktuig_belasting = 80;
        b.bedrijfs_uren = 8760;
        k.temp_core_maxbedrijfstemp = 90;
        k.ageing.afdrukken = true;
        k.ageing.eristrilling = true;
        // The unit setting is global, so it is kept here and put back in TearDown for whatever
        // runs next.
        saved_unit = services::GradenCF_is_C;
    }
    void TearDown() override
    {
        services::GradenCF_is_C = saved_unit;
        SectionTest::TearDown();
    }
    QStringList report(bool print = true)
    {
        return printed([&] { printen_levensduur({1, 0, {}}, b, k, print); });
    }
    // TearDown also runs when SetUp stops early, before the setting was saved; this starting value
    // is what it then restores.
    bool saved_unit = true;
};

TEST_F(LifeTimeSection, PrintsNothingUnlessTheZudedAsksForIt)
{
    k.ageing.afdrukken = false;
    EXPECT_TRUE(report().isEmpty());
    k.ageing.afdrukken = true;
    // Both the flag in the record and the caller's argument must be true; either one alone prints
    // nothing.
    EXPECT_TRUE(report(false).isEmpty());
}

TEST_F(LifeTimeSection, TheLifeWithWhatItRestsOn)
{
    // The expected years come from the calculation itself, so a change in the ageing rules does
    // not break this test. Only the printing is checked here.
    const int years = sizing::bereken_levensduur(1, 0, {}, b, k);
    const QStringList lines = report();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("lIFE SPAN"));
    // Label and basis take 23 characters, and 18 blanks bring the colon to column 41, in line with
    // the other lines.
    EXPECT_EQ(lines[1], QStringLiteral("Lifespan (~80%,8760h/y)") + QString(18, ' ') + QStringLiteral(":  ") +
                            QString::number(years).rightJustified(19) + QStringLiteral("   years"));
    EXPECT_EQ(lines[2], QStringLiteral("Based on:"));
    EXPECT_EQ(lines[3], line("Too much sunlight for this type of zuded", QStringLiteral("no")));
    EXPECT_EQ(lines[4], line("There are vibrations", QStringLiteral("yes")));
    EXPECT_EQ(lines[6], line("Maximum operating zuded temperature", QStringLiteral("90"), QStringLiteral("   °C")));
    EXPECT_EQ(lines[7], line("and the associated lifetime of", QStringLiteral("20,000"), QStringLiteral("   hours")));
}

TEST_F(LifeTimeSection, FahrenheitAndTheLongBasisText)
{
    // 90 °C becomes 90 × 1.8 + 32 = 194 °F.
    services::GradenCF_is_C = false;
    // The half hour makes the basis "(~80%,8760.5h/y)" 16 characters long, two more than usual.
    // The 18 blanks stay, so the colon lands in column 43.
    b.bedrijfs_uren = 8760.5;
    const QStringList lines = report();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[6], line("Maximum operating zuded temperature", QStringLiteral("194"), QStringLiteral("   °F")));
    // A basis text beyond 14 characters is not cut: the colon moves right.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Lifespan (~80%,8760.5h/y)") + QString(18, ' ') + QStringLiteral(":")));
}

TEST_F(LifeTimeSection, LanguageFivePrintsTheHeadingOnly)
{
    // Language 5 has a heading but no lines under it, so the block ends after one entry.
    services::taal = 5;
    const QStringList lines = report();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("ПРОДОЛЖИТЕЛЬНОСТЬ ЖИЗНИ"));
}

} // namespace
} // namespace velmo::print::life_time_test
