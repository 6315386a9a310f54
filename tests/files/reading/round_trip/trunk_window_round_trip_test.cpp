// The trunk window's own trunk after Save and Open: a ring's closing segment and the
// all-switched-on option come back also when the trunk has fewer than 55 branches.
#include "files/reading/project_open_fixture.h"

namespace velmo::files {

TEST_F(ProjectOpen, TrunkZeroKeepsItsClosingSegmentAndAllSwitchedOnOption)
{
    {
        model::DataModel& m = model::data_model();
        model::lijst41& t = m.trunk[0];
        t.aantal_aftakkingen = 3;
        for (int i = 1; i <= 3; ++i) {
            t.sub_kw[i] = 4;
            t.main_lengte[i] = 20 + i;
        }
        t.ring = 2;
        t.main_lengte[56] = 33.3;
        t.subsallestegelijkin = true;
        m.trunk[5].subsallestegelijkin = true;
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("ring")), QStringLiteral(".zlk"), false));
    }
    ASSERT_TRUE(test::fresh_shipped_new_project());
    ASSERT_FALSE(model::data_model().trunk[0].subsallestegelijkin);
    {
        test::ScriptedScope user;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("ring"), 0));
    }
    const model::lijst41& t = std::as_const(model::data_model().trunk)[0];
    EXPECT_EQ(t.aantal_aftakkingen, 3);
    EXPECT_EQ(t.ring, 2);
    EXPECT_DOUBLE_EQ(t.main_lengte[3], 23);
    EXPECT_DOUBLE_EQ(t.main_lengte[56], 33.3);
    EXPECT_TRUE(t.subsallestegelijkin);
    EXPECT_TRUE(std::as_const(model::data_model().trunk)[5].subsallestegelijkin);
}

} // namespace velmo::files
