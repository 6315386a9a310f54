// Project files of version 6.6.0: the tests every older version runs (its own cases are in
// older_v660_670_test.cpp).
#include "files/older/older_file_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(660),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
