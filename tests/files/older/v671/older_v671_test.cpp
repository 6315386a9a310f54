// Project files of version 6.7.1, the largest of the older files (every trunk's two blocks and
// table, every parameter set's block): the tests every older version runs. Its own cases are
// beside those of 6.7.2 to 7.0.1 (older_v672_681_test.cpp).
#include "files/older/older_file_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(671),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
