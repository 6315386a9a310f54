// Project files of versions 6.2.1 and 6.3.0: the set of the files that hold their places as runs
// of lines per section.
#include "files/older/place_603_642_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, PlaceFile, ::testing::Values(621, 630),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
