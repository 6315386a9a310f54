// What the trunk window's rows take from the user: the branch count an entry raises, and the
// phase each branch is named with, which must be the phase the division of the trunk's power
// loads.
#include "trunk/trunk_fixture.h"

#include "trunk/branch_count.h"
#include "trunk/phase_rotation.h"
#include "trunk/trunk_totals.h"

#include <array>
#include <vector>

namespace velmo::trunk {
namespace {

using fixtures::TrunkProject;

TEST(BranchCount, AnEntryRaisesTheCountToItsRowWithinOneTo55)
{
    struct Case {
        int aantal, rij, verwacht;
    };
    const Case cases[] = {
        {3, 7, 7},    {7, 2, 7},   {0, 1, 1},  {3, 55, 55},
        {3, 56, 3},   // the ring's closing segment is no branch
        {55, 56, 55}, {0, 56, 1},  {3, 0, 3},  {3, -4, 3},
        {60, 5, 55},  // a count beyond the rows, as a file may hold one
        {-2, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.aantal << " after row " << c.rij);
        EXPECT_EQ(aantal_aftakkingen_na_invoer(c.aantal, c.rij), c.verwacht);
        model::lijst41 t;
        t.aantal_aftakkingen = c.aantal;
        check_aantal_aftakkingen_tijdens_invoeren(t, c.rij);
        EXPECT_EQ(t.aantal_aftakkingen, c.verwacht);
    }
}

// The phase each row names is the one the calculation loads: every branch's power lands on the
// phase the rotation gives it, sub-trunk rows passed over.
TEST_F(TrunkProject, EachBranchIsNamedWithThePhaseTheCalculationLoads)
{
    struct Case {
        const char *name;
        bool drie_fase;           // every branch on all three phases: restart flags ignored
        std::vector<int> herstart;
        std::vector<int> subs;    // rows feeding a sub-trunk
        std::array<int, 8> fasen; // rows 1..8
    };
    const Case cases[] = {
        {"plain rotation", false, {}, {}, {1, 2, 3, 1, 2, 3, 1, 2}},
        {"restart at 5", false, {5}, {}, {1, 2, 3, 1, 1, 2, 3, 1}},
        {"restarts at 5 and 6", false, {5, 6}, {}, {1, 2, 3, 1, 1, 1, 2, 3}},
        {"sub-trunk at row 2", false, {}, {2}, {1, 0, 2, 3, 1, 2, 3, 1}},
        {"sub-trunk row with a restart flag", false, {3}, {3}, {1, 2, 0, 3, 1, 2, 3, 1}},
        {"restart flag on branch 1", false, {1}, {}, {1, 2, 3, 1, 2, 3, 1, 2}},
        {"three-phase branches", true, {5}, {}, {1, 2, 3, 1, 2, 3, 1, 2}},
    };
    services::taal = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        branches(8, 1, 10, 5);
        model::lijst41 &t = trunk();
        for (int j = 1; j <= 55; ++j)
            t.sub_restartL123[j] = false;
        for (int j : c.herstart)
            t.sub_restartL123[j] = true;
        for (int j : c.subs) {
            t.sub_circuit[j] = 66;
            t.sub_stamvelmonr_aftakking[j] = 9; // an empty trunk: it adds nothing
        }
        // Powers 1, 2, 4, ...: each phase's sum tells which branches it carries.
        for (int j = 1; j <= 8; ++j)
            t.sub_kw[j] = 1 << (j - 1);
        basis().driefase_velmo_gebruikt_voor_1fasenul_permast = true;
        basis().driefase_velmo_gebruikt_voor_3fase_permast = c.drie_fase;

        const std::array<int, 56> fase = fasen_van_aftakkingen(t, basis());
        std::array<double, 4> verwacht{};
        for (int j = 1; j <= 8; ++j) {
            EXPECT_EQ(fase[j], c.fasen[j - 1]) << "row " << j;
            if (c.fasen[j - 1] != 0)
                verwacht[c.fasen[j - 1]] += t.sub_kw[j];
        }
        double L1 = 0, L2 = 0, L3 = 0;
        bereken_totale_vermogen_stamvelmo(0, L1, L2, L3);
        EXPECT_DOUBLE_EQ(L1, verwacht[1]);
        EXPECT_DOUBLE_EQ(L2, verwacht[2]);
        EXPECT_DOUBLE_EQ(L3, verwacht[3]);
    }
    EXPECT_EQ(fase_hint(2), QStringLiteral(" this branch shall be connected on L2 \r(clicking here will restart from here with L1) "));
    EXPECT_EQ(fase_hint(0), QString()) << "a sub-trunk row names no phase";
}

} // namespace
} // namespace velmo::trunk
