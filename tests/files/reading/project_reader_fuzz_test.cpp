// Mutated project files (cut, bytes changed, lines dropped, doubled or replaced by odd numbers)
// through the program's Open: each ends in a result, never in a crash or a hang; a refused one
// leaves the open project as it was; and hardly any opens without a word as another project than
// the one saved. The test prints how the files ended: refused, opened with a message, opened
// silently as saved, and opened silently changed (what damage does unseen). The number of files
// is VELMO_FUZZ_ITERATIONS (a few dozen by default; set it higher for a measurement), the seed
// VELMO_FUZZ_SEED.
#include "files/project_open.h"
#include "files/project_writer.h"
#include "platform/user_interaction.h"
#include "services/note_pads.h"
#include "services/startup_state.h"
#include "../file_mutations.h"
#include "../project_fixture.h"

#include <iostream>

namespace velmo::files {

namespace {

// The user and the build of the test while it runs, the program's again on every way out.
struct FuzzSetting {
    explicit FuzzSetting(platform::UserInteraction& user)
        : previous(platform::install_interaction(&user)), program_build(services::versie_string)
    {
        services::versie_string = QStringLiteral("7.6.1-64");  // a build that needs no corrections
    }
    ~FuzzSetting()
    {
        platform::install_interaction(previous);
        services::versie_string = program_build;
    }
    FuzzSetting(const FuzzSetting&) = delete;
    FuzzSetting& operator=(const FuzzSetting&) = delete;
    platform::UserInteraction* previous;
    QString program_build;
};

}  // namespace

TEST_F(ProjectFileTest, MutatedFilesEndInAResultAndHardlyAnyOpensSilentlyChanged)
{
    services::notitieblok1().set_regels({QStringLiteral("first note")});
    services::notitieblok2().set_regels({QStringLiteral("second note")});
    model::data_model().tabel_paramsets_omschr[3] = QStringLiteral("lighting");
    const QString saved = folder.filePath(QStringLiteral("saved")), reopened = folder.filePath(QStringLiteral("reopened"));
    CountingUser user;
    const FuzzSetting setting(user);
    // What the saved file opens as, written again: each mutant's project is held to it.
    ASSERT_TRUE(save(saved, QStringLiteral(".zlk"), false));
    ASSERT_TRUE(do_load(folder.path(), QStringLiteral("saved"), 0));
    ASSERT_TRUE(save(reopened, QStringLiteral(".zlk"), false));
    const QByteArray as_saved = bytes_of(reopened + QStringLiteral(".zlk"));
    const QByteArray file_bytes = bytes_of(saved + QStringLiteral(".zlk"));
    const LineIndex lines(file_bytes);
    ASSERT_GT(lines.size(), 1000);

    const int iterations = fuzz_setting("VELMO_FUZZ_ITERATIONS", 24);
    QRandomGenerator random(quint32(fuzz_setting("VELMO_FUZZ_SEED", 761)));
    int refused = 0, told = 0, unchanged = 0, changed = 0;
    for (int i = 0; i < iterations; ++i) {
        {
            QFile file(folder.filePath(QStringLiteral("mutant.zlk")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(mutated(lines, random));
        }
        const model::DataModel* open_project = &model::data_model();
        services::projekt_filenaam = QStringLiteral("open one");
        user.messages = 0;
        if (!do_load(folder.path(), QStringLiteral("mutant"), 0)) {
            ++refused;
            EXPECT_EQ(&model::data_model(), open_project) << "mutant " << i;
            EXPECT_EQ(services::projekt_filenaam, QStringLiteral("open one")) << "mutant " << i;
            continue;
        }
        if (user.messages > 0) {
            ++told;
            continue;
        }
        ASSERT_TRUE(save(reopened, QStringLiteral(".zlk"), false));
        if (bytes_of(reopened + QStringLiteral(".zlk")) == as_saved)
            ++unchanged;
        else
            ++changed;
    }
    std::cout << "[ fuzz     ] " << iterations << " mutated files: " << refused << " refused, " << told
              << " opened with a message, " << unchanged << " opened silently as saved, " << changed
              << " opened silently changed (" << 100.0 * changed / iterations << " %)" << std::endl;
    EXPECT_GT(refused, iterations / 2) << "most damage is found";
    EXPECT_LE(changed * 50, iterations) << "at most 2 % open silently changed";
}

}  // namespace velmo::files
