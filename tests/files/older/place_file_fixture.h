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

class PlaceFileTest : public OlderFile {
protected:
    // Opens "<base>.zlk" through Open as a user does, answering every question with its first
    // button; what the program said.
    bool open_place_file(const QString& base, RecordingUser& user)
    {
        Installed scope(user);
        return do_load(folder.path(), base, 0);
    }
};

}  // namespace velmo::files
