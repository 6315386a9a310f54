// Project files of 5.5 to 5.6.3: the tests every file of 5.0 to 5.8.1 runs (the conversions of
// 5.0 to 5.6.3 in v500_563). 5.6.1, 5.4.1, 5.3 and 5.2 differ from their neighbours by lines the
// tables there check, their damage too; 5.4.3 to 5.0 run these tests in v50_543.
#include "files/older/flat_file_tests.h"

namespace velmo::files {

INSTANTIATE_TEST_SUITE_P(Versions, FlatFile, ::testing::Values(563, 562, 560, 551, 55),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
