// Project files of versions 5.0 to 5.4.3: the tests every file of 5.0 to 5.8.1 runs (the lines
// these versions convert are tested beside 5.6.3's, in tests/files/older/v500_563/).
#include "files/older/flat_file_tests.h"

#include "model/velmotype.h"
#include "model/velmotypen.h"

#include <algorithm>

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, FlatFile, ::testing::Values(543, 542, 54, 51, 50),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

namespace {

using FiveZeroFile = FlatProject;

// A 5.0 file's single zuded, transformer and trunk 0 end on the first type of that version's
// table, moved to today's row: the type notice names that type for each of them instead of
// telling that they were reset to their default types, which the other places are.
TEST_F(FiveZeroFile, TheTypeNoticeNamesTheTypeEachPlaceGot)
{
    file_version = 50;
    write_flat(QStringLiteral("old"));
    ASSERT_TRUE(test::make_shipped_new_project());
    test::ScriptedScope user;
    ASSERT_TRUE(open_flat(QStringLiteral("old"), user));
    const model::DataModel& m = model::data_model();
    const auto said = std::find_if(user->messages().begin(), user->messages().end(), [](const platform::MessageRequest& r) {
        return r.line1.contains(QStringLiteral("Up to version 6.5.0"));
    });
    ASSERT_NE(said, user->messages().end());
    for (const model::lijst2* zuded : {&m.zlk_afgaand, &m.zlk_trafo, &m.zlk_trunk[0]}) {
        const int row = zuded->velmotype_volgnr;
        ASSERT_TRUE(row >= 1 && row <= model::max_velmotypen) << row;
        EXPECT_NE(zuded->velmotype_serienr, zuded->velmotype_serienr_default) << "not the default type";
        const QString name = model::velmotypen()[row].omschr[1].text().trimmed();
        EXPECT_TRUE(said->line2.contains(QStringLiteral("(%1)").arg(name))) << said->line2.toStdString();
    }
    EXPECT_TRUE(said->line2.contains(QStringLiteral("the outgoing zuded (")));
    EXPECT_TRUE(said->line2.contains(QStringLiteral("the medium-voltage zuded")));
    EXPECT_FALSE(said->line2.contains(QStringLiteral("the outgoing zuded and its upstream protection")));
}

}  // namespace
}  // namespace velmo::files
