#pragma once
// Damaged project files for the tests that open them: random cuts, dropped, doubled and odd
// lines and changed bytes, and a user who answers every message and counts them.
#include "platform/user_interaction.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

namespace velmo::files {

inline int fuzz_setting(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

inline QByteArray mutated(const QList<QByteArray>& lines, QRandomGenerator& random)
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

}  // namespace velmo::files
