// Project files of versions 5.7.7 to 5.8.1: the tests every file of 5.0 to 5.8.1 runs and the
// lines of their sections (the lines these versions convert are tested beside 5.7.3's, in
// tests/files/older/v573_581/).
#include "files/older/flat_573_581_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, FlatFile, ::testing::Values(577, 580, 581),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
