// Project files of version 6.7.1, the largest of the older files (every trunk's two blocks and
// table, every parameter set's block): the format tests every older version runs. Its damage and
// its fuzz run are executables of their own (v671_damage, v671_mutants), since each Open of the
// file reads ten times the lines of another version's; its own cases are beside those of 6.7.2
// to 7.0.1 (older_v672_681_test.cpp).
#include "files/older/older_format_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(671),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
