// Project files of versions 7.0.4 to 7.0.2: the tests every older version runs. Their own cases
// are with 7.0.5 and 7.0.6, whose layout they share; the damaged and mutated files of the five
// versions run as two executables side by side.
#include "files/older/older_file_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(704, 703, 702),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
