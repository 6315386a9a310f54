// Project files of 4.3 and 4.4 (4.0 to 4.2 in v400_420).
#include "files/older/older_4x_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, Older4x, ::testing::Values(43, 44));

}  // namespace velmo::files
