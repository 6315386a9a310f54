// Calculate on a project opened from a file of each older version from 5.9.0 to 6.3.0 gives what
// it gives on the same project opened from a current file.
#include "zuded/older_files/older_files_calculate_fixture.h"

namespace velmo::files {

TEST_F(OlderFileCalculate, EachVersionFrom590To630CalculatesAsTheCurrentFile)
{
    const std::pair<int, const char*> versions[] = {{630, ""}, {621, ""}, {620, ""}, {610, ""}, {603, ""}, {602, ""},
                                                    {601, ""}, {600, ""}, {592, ""}, {591, ""}, {590, ""}};
    expect_versions_calculate_as_the_current_file(versions);
}

}  // namespace velmo::files
