// Project files of 5.6.4 to 5.6.7: the tests every file of 5.0 to 5.8.1 runs (these versions' own
// conversions in v564_572; 5.6.8 to 5.7.2 run the tests in v568_572).
#include "files/older/flat_file_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, FlatFile, ::testing::Values(564, 565, 566, 567),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
