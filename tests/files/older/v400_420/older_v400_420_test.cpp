// Project files of 4.0 to 4.2 (4.3 and 4.4 in v430_440).
#include "files/older/older_4x_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, Older4x, ::testing::Values(40, 41, 42));

}  // namespace velmo::files
