// Project files of versions 7.0.1 and 7.0.0: the tests every older version runs (their own are
// beside those of 6.8.x, older_v672_681_test.cpp; the blocks of 7.0.1 to 6.6.0 in
// ../v660_670/older_v660_701_blocks_test.cpp).
#include "files/older/older_file_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(701, 700),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
