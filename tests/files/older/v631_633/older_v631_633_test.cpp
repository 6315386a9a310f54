// Project files of versions 6.3.1 to 6.3.3: the set of the files that hold their places as runs
// of lines per section (6.4.0 to 6.4.2 in v640_642, the lines these versions read by rules of
// their own in v631_642_lines).
#include "files/older/place_603_642_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, PlaceFile, ::testing::Values(631, 632, 633),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
