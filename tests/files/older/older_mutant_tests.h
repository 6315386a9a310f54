#pragma once
// The fuzz run over an older version's file, which every version's executable runs on its own
// layout.
#include "files/older/older_fixture.h"

namespace velmo::files {

// Damaged files of the version end in a result, never a crash or a hang; a refused one leaves the
// open project in place.
TEST_P(OlderFile, MutatedFilesEndInAResult)
{
    set_older_project();
    const QByteArray lines = write_older(QStringLiteral("older"), version(), build());
    // 6.7.1's file is ten times the others (every trunk and set whole): fewer mutants of it.
    const int iterations = version() == 671 ? 3 : 12;
    EXPECT_GT(open_mutants(lines, quint32(version()), iterations), iterations / 3) << "most damage is found";
}

}  // namespace velmo::files
