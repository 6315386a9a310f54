// Project files of versions 5.0 to 5.4.3: the tests every file of 5.0 to 5.8.1 runs (the lines
// these versions convert are tested beside 5.6.3's, in tests/files/older/v500_563/).
#include "files/older/flat_file_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, FlatFile, ::testing::Values(543, 542, 54, 51, 50),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
