#pragma once
// What the tests of the files that hold their places as runs of lines per section share: a user
// that records what the program tells, the lines of named sections and Open as a user does it.
#include "files/older/older_fixture.h"

#include <QRandomGenerator>

namespace velmo::files {

// Records what the program tells and answers every question with its first button.
class RecordingUser final : public platform::UserInteraction {
public:
    int show_message(const platform::MessageRequest& request) override
    {
        said.append(request.line1);
        return platform::ResultFirst;
    }
    std::optional<QString> choose_file(const platform::FileChoice&) override { return std::nullopt; }
    void set_progress(int, platform::ProgressState) override {}
    void set_busy(bool) override {}
    void set_status(const QString&) override {}
    bool told(const char* part) const
    {
        return std::any_of(said.begin(), said.end(), [&](const QString& s) { return s.contains(QString::fromLatin1(part)); });
    }
    QStringList said;
};

class Installed {
public:
    explicit Installed(platform::UserInteraction& user) : previous(platform::install_interaction(&user)) {}
    ~Installed() { platform::install_interaction(previous); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    platform::UserInteraction* previous;
};

// The lines of the sections whose names start with one of `prefixes`.
inline int lines_of(const LineFinder& lines, std::initializer_list<const char*> prefixes)
{
    int n = 0;
    for (auto at = lines.sizes.begin(); at != lines.sizes.end(); ++at)
        for (const char* prefix : prefixes)
            if (at.key().startsWith(QString::fromLatin1(prefix))) {
                n += at.value();
                break;
            }
    return n;
}

// Values in the homes a version's files fill: each executable of these versions defines it.
void set_place_project(int version);

class PlaceFile : public OlderFile {
protected:
    // Opens "<base>.zlk" through Open as a user does, answering every question with its first
    // button; what the program said.
    bool open_place_file(const QString& base, RecordingUser& user)
    {
        Installed scope(user);
        return do_load(folder.path(), base, 0);
    }
    // The version's file of the values of set_place_project as "<base>.zlk", and where its lines lie.
    void write_fixture(const QString& base = QStringLiteral("older"))
    {
        set_place_project(version());
        written = write_older(base, version(), QString());
        finder = find_lines(layout());
    }
    // The version's file of the values of set_place_project, which those values open: written
    // once per executable and shared by the tests that only read it.
    const QByteArray& place_file()
    {
        static std::map<int, QByteArray> files;
        set_place_project(version());
        auto found = files.find(version());
        if (found == files.end())
            found = files.emplace(version(), write_older(QStringLiteral("older"), version(), QString())).first;
        return found->second;
    }
    int line_of(const void* element) const { return finder.file_line(element); }
    // The fixture with `changes` (1-based file lines) opened through Open into a New; false when refused.
    bool open_changed(std::initializer_list<std::pair<int, QByteArray>> changes, RecordingUser& user)
    {
        write_bytes(QStringLiteral("changed"), with_lines(written, changes));
        EXPECT_TRUE(test::make_shipped_new_project());
        return open_place_file(QStringLiteral("changed"), user);
    }
    // The open project saved through Save as the current file "current.zlk", which the current
    // version's line opens.
    void save_as_current()
    {
        {
            RecordingUser quiet;
            Installed scope(quiet);
            ASSERT_TRUE(save(folder.filePath(QStringLiteral("current")), QStringLiteral(".zlk"), false));
        }
        EXPECT_TRUE(bytes_of(folder.filePath(QStringLiteral("current.zlk"))).startsWith("761\r\n"));
    }
    QByteArray written;
    LineFinder finder;
};

// The damage a version's file is refused for, with the lines of `finder` in the fixture of
// set_place_project: each executable of these versions defines it.
std::vector<DamagedLine> place_damage(int version, const LineFinder& finder);

}  // namespace velmo::files
