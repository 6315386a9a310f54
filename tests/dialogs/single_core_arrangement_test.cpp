// The six arrangements of single-core cables: what each writes into the zuded record, what a
// record reads back as, and the hints and checks around them.
#include "dialogs/single_core_arrangement.h"
#include "model/lijst2.h"

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

struct Arrangement {
    int entry;
    bool flat;
    bool vertical; // for a trefoil: the stored flag, which it keeps
    int spacing;
};

// Entry -> flat, vertical, spacing; a trefoil leaves the vertical flag as it was stored.
const Arrangement arrangements[] = {
    {0, false, true, 0}, {1, false, true, 1}, {2, true, false, 0},
    {3, true, false, 1}, {4, true, true, 0},  {5, true, true, 1},
};

TEST(SingleCoreArrangement, EachEntryWritesItsFieldsAndReadsBackAsItself)
{
    for (const Arrangement &a : arrangements) {
        for (const bool stored_vertical : {false, true}) {
            model::lijst2 k;
            k.vertikaalgelegd = stored_vertical;
            k.onderlinge_afstand = 1 - a.spacing;
            k.platvlakgelegd = !a.flat;
            zet_enkeladerig_arrangement(k, a.entry);
            EXPECT_EQ(k.platvlakgelegd, a.flat) << a.entry;
            EXPECT_EQ(k.vertikaalgelegd, a.flat ? a.vertical : stored_vertical) << a.entry;
            EXPECT_EQ(k.onderlinge_afstand, a.spacing) << a.entry;
            EXPECT_EQ(enkeladerig_arrangement(k, -1), a.entry);
        }
    }
}

TEST(SingleCoreArrangement, NoEntryChangesNothingAndAnUnknownSpacingKeepsThePreviousEntry)
{
    model::lijst2 k;
    k.platvlakgelegd = true;
    k.vertikaalgelegd = true;
    k.onderlinge_afstand = 2;
    zet_enkeladerig_arrangement(k, -1);
    EXPECT_TRUE(k.platvlakgelegd);
    EXPECT_EQ(k.onderlinge_afstand, 2);
    EXPECT_EQ(enkeladerig_arrangement(k, 3), 3);
    EXPECT_EQ(enkeladerig_arrangement(k, -1), -1);
}

TEST(SingleCoreArrangement, TableHintFollowsLayingMethodAndSingleCore)
{
    const struct {
        int method;
        bool single_core;
        const char *table;
    } cases[] = {{7, true, "52.B.12"}, {7, false, "52.B.20"}, {6, true, ""}, {6, false, ""},
                 {5, true, "52.B.20"}, {1, false, "52.B.20"}};
    for (const auto &c : cases) {
        model::lijst2 k;
        k.legwijze = c.method;
        k.een_aderig = c.single_core;
        EXPECT_EQ(enkeladerig_tabel(k), QString::fromLatin1(c.table)) << c.method << c.single_core;
    }
}

TEST(SingleCoreArrangement, CrossBondingChoiceOnlyForAScreenFrom3kV)
{
    model::lijst2 k;
    k.afgeschermd = 0;
    EXPECT_FALSE(toon_MS_nietcrossbonding(k, 10000));
    k.afgeschermd = 1;
    EXPECT_FALSE(toon_MS_nietcrossbonding(k, 400));
    EXPECT_FALSE(toon_MS_nietcrossbonding(k, 2999));
    EXPECT_TRUE(toon_MS_nietcrossbonding(k, 3000));
    k.afgeschermd = 50;
    EXPECT_TRUE(toon_MS_nietcrossbonding(k, 10000));
}

TEST(SingleCoreArrangement, SingleCoreChoiceAgainstTheType)
{
    EXPECT_TRUE(enkeladerig_tegen_type(false, 1));
    EXPECT_TRUE(enkeladerig_tegen_type(true, 0));
    EXPECT_FALSE(enkeladerig_tegen_type(true, 1));
    EXPECT_FALSE(enkeladerig_tegen_type(false, 0));
    for (const bool choice : {false, true})
        EXPECT_FALSE(enkeladerig_tegen_type(choice, 2));
}

} // namespace
} // namespace velmo::dialogs
