// Calculate on a project opened from a file of each older version from 6.8.0 on gives what it
// gives on the same project opened from a current file (the files of 5.9.0 to 6.7.2 in v590_630
// and v631_672).
#include "zuded/older_files/older_files_calculate_fixture.h"

namespace velmo::files {

TEST_F(OlderFileCalculate, EachVersionCalculatesAsTheCurrentFile)
{
    const std::pair<int, const char*> versions[] = {{760, "7.6.0-45"}, {751, "7.5.1-30"}, {750, "7.5.0-70"},
                                                    {741, "7.4.1-12"}, {740, "7.4.0-20"}, {730, "7.3.0-20"},
                                                    {721, "7.2.1-20"}, {720, "7.2.0-70"}, {711, "7.1.1-64"},
                                                    {710, ""},         {706, ""},         {705, ""},
                                                    {704, ""},         {703, ""},         {702, ""},
                                                    {701, ""},         {700, ""},         {681, ""},
                                                    {680, ""}};
    expect_versions_calculate_as_the_current_file(versions);
}

}  // namespace velmo::files
