// The neutral earthing resistor block of the station report.
#include "model/module_records.h"
#include "print/ngr_section.h"
#include "print/section_fixture.h"

namespace velmo::print {
namespace {

using fixtures::line;

// Prints the resistor block through the shared section fixture and compares its complete list of
// lines.
class NgrSection : public fixtures::SectionTest {};

TEST_F(NgrSection, PrintedOnlyWithTheResistorWithItsResistanceAndReactanceAsOneText)
{
    model::lijst31 station;
    k.extraAardedraadweerstand_R = 0.5;
    k.extraAardedraadweerstand_X = 0.25;
    // Values on both sides of 1 show that the block needs exactly 1 and not just a nonzero value.
    // The resistance and reactance are already filled in, so the empty result comes from NGR
    // alone.
    for (const int ngr : {0, 2})
        EXPECT_TRUE(printed([&] {
                        station.NGR = ngr;
                        printen_NGR({3, 31, {}}, k, station);
                    }).isEmpty());
    station.NGR = 1;
    struct Case {
        int language;
        QStringList lines;
    };
    // 0.5 and 0.25 are each printed with two decimals and joined by a slash; language 0 turns both
    // decimal points into commas.
    const Case cases[] = {
        {1, {QStringLiteral("NGR"), line("Earth resistance present", QStringLiteral("yes")),
             line("Resistance (R/X)", QStringLiteral("0.50/0.25"), QStringLiteral("   [Ω]"))}},
        {0, {QStringLiteral("NGR"), line("Aardingsweerstand aanwezig", QStringLiteral("ja")),
             line("Weerstand (R/X)", QStringLiteral("0,50/0,25"), QStringLiteral("   [Ω]"))}},
    };
    for (const Case &c : cases) {
        services::taal = c.language;
        EXPECT_EQ(printed([&] { printen_NGR({3, 31, {}}, k, station); }), c.lines);
    }
}

} // namespace
} // namespace velmo::print
