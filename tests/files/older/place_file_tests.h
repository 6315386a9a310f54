#pragma once
// The tests every version that holds its places as runs of lines per section runs (each
// executable instantiates them for its versions): refused damage and the fuzz run.
#include "files/older/place_file_fixture.h"

namespace velmo::files {

// Damage is refused with its line, section and field, and the open project stays as it was.
TEST_P(PlaceFile, DamagedFilesAreRefusedAndKeepTheOpenProject)
{
    written = place_file();
    finder = find_lines(layout());
    // The lines of the fields of the project written, which stays open: a refused file keeps it.
    const std::vector<DamagedLine> cases = place_damage(version(), finder);
    for (const DamagedLine& c : cases) {
        ASSERT_GT(c.line, 1) << c.name;
        write_damaged(written, c);
        model::data_model().zlk_afgaand.lengte = 4321;
        RecordingUser user;
        EXPECT_FALSE(open_place_file(QStringLiteral("damaged"), user)) << c.name;
        ASSERT_FALSE(user.said.isEmpty()) << c.name;
        const QString said = user.said.back();
        EXPECT_TRUE(said.contains(QString::fromLatin1(c.message))) << c.name << ": " << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("line %1").arg(c.line))) << c.name << ": " << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromLatin1(c.field))) << c.name << ": " << said.toStdString();
        EXPECT_FALSE(user.told("Loaded form version nr.")) << c.name;
        EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 4321) << c.name;
    }
}

// Damaged files of the version end in a result, never a crash or a hang; a refused one leaves the
// open project in place.
TEST_P(PlaceFile, MutatedFilesEndInAResult)
{
    EXPECT_GT(open_mutants(place_file(), quint32(version()), 4), 0) << "damage is found";
}

}  // namespace velmo::files
