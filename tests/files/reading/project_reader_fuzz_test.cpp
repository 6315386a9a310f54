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
#include "../project_fixture.h"

#include <QRandomGenerator>

#include <iostream>

namespace velmo::files {

namespace {

int fuzz_setting(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

QByteArray mutated(const QList<QByteArray>& lines, QRandomGenerator& random)
{
    static const QByteArray odd_lines[] = {"",     "x",        "Nan",  "+Inf", "1E+9999", "99999999999", "-1",
                                           "\x1A", "2147483648", " 1.5", "TRUE", "-#-#-#-#-#-#-#-#-#-", "MEMO2",
                                           "end_of_all_data", "$7FFFFFFF", "55", "100000", "-100000"};
    QList<QByteArray> out = lines;
    const int changes = 1 + int(random.bounded(4));
    for (int c = 0; c < changes && !out.isEmpty(); ++c) {
        const qsizetype at = random.bounded(out.size());
        switch (random.bounded(5)) {
        case 0: out = out.mid(0, at); break;  // cut
        case 1: out.removeAt(at); break;
        case 2: out.insert(at, out[at]); break;
        case 3: out[at] = odd_lines[random.bounded(int(std::size(odd_lines)))] + "\r"; break;
        default: {
            QByteArray& line = out[at];
            if (!line.isEmpty())
                line[random.bounded(line.size())] = char(random.bounded(256));
            break;
        }
        }
    }
    return out.join('\n');
}

// Answers every message with its focused button and counts them.
class CountingUser final : public platform::UserInteraction {
public:
    int show_message(const platform::MessageRequest& request) override
    {
        ++messages;
        return platform::silent_interaction().show_message(request);
    }
    std::optional<QString> choose_file(const platform::FileChoice&) override { return std::nullopt; }
    void set_progress(int, platform::ProgressState) override {}
    void set_busy(bool) override {}
    void set_status(const QString&) override {}
    int messages = 0;
};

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
    const QList<QByteArray> lines = bytes_of(saved + QStringLiteral(".zlk")).split('\n');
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
