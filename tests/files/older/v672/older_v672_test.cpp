// Project files of version 6.7.2: the tests every older version runs (its own cases are beside
// those of 6.8.0 and 6.8.1 in older_v672_681_test.cpp).
#include "files/older/older_file_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(672),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
