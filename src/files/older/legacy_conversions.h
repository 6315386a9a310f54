// Conversions of line values that the layouts of the 4.x and 5.x files share: the neutral
// conductor held as two flags, the first extra cable of the outgoing circuit, which those
// versions kept for trunk 0 and the supply as well, and trunk 0's branch count.
#pragma once

#include <QString>
#include <QStringView>

namespace velmo::files {

struct ProjectSources;

// The first neutral flag: "TRUE" in any case gives a neutral of the phase size (1), else none (0).
bool neutral_flag_line(QStringView text, void* element);
QString neutral_flag_text(const void* element);
// The second: "TRUE" in any case gives a neutral of half size (2); any other line leaves the first's.
bool half_neutral_flag_line(QStringView text, void* element);
QString half_neutral_flag_text(const void* element);

// The outgoing circuit's first extra cable, whole, into trunk 0's and the supply's.
void first_extra_cable_to_trunk_and_supply(ProjectSources& read);

// Files before 5.9.0 hold trunk 0's table without a branch count: the highest loaded branch is
// the count, so that a Save keeps every branch the file held.
void trunk_0_branches_from_loads(ProjectSources& read);

// Files up to 5.6.1 hold one generator: generators 2 to 4 are off.
void generators_2_to_4_off(ProjectSources& read);

}  // namespace velmo::files
