// Project files of versions 5.6.8 to 5.7.2: the tests every file of 5.0 to 5.8.1 runs (the lines
// these versions convert are tested beside 5.6.4's, in tests/files/older/v564_572/).
#include "files/older/flat_file_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, FlatFile, ::testing::Values(568, 569, 570, 571, 572),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
