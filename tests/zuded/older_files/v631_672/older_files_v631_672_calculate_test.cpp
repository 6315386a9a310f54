// Calculate on a project opened from a file of each older version from 6.3.1 to 6.7.2 gives what
// it gives on the same project opened from a current file.
#include "zuded/older_files/older_files_calculate_fixture.h"

namespace velmo::files {

TEST_F(OlderFileCalculate, EachVersionFrom631To672CalculatesAsTheCurrentFile)
{
    const std::pair<int, const char*> versions[] = {{672, ""}, {671, ""}, {670, ""}, {660, ""}, {650, ""}, {642, ""},
                                                    {641, ""}, {640, ""}, {633, ""}, {632, ""}, {631, ""}};
    expect_versions_calculate_as_the_current_file(versions);
}

}  // namespace velmo::files
