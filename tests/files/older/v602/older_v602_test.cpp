// Project files of version 6.0.2: the set of the files of 5.9.0 to 6.0.2.
#include "files/older/place_590_602_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, PlaceFile, ::testing::Values(602),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
