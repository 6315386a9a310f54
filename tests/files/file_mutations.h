#pragma once
// Damaged project files for the tests that open them: random cuts, dropped, doubled and odd
// lines and changed bytes, and a user who answers every message and counts them.
#include "platform/user_interaction.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

#include <deque>
#include <utility>
#include <vector>

namespace velmo::files {

inline int fuzz_setting(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The changes are made on views of the lines (a changed line is kept in `owned`), so that a
// mutant of a file of half a million lines costs one join, not a copy of every line.
inline QByteArray mutated(const QList<QByteArray>& lines, QRandomGenerator& random)
{
    static const QByteArray odd_lines[] = {"",     "x",        "Nan",  "+Inf", "1E+9999", "99999999999", "-1",
                                           "\x1A", "2147483648", " 1.5", "TRUE", "-#-#-#-#-#-#-#-#-#-", "MEMO2",
                                           "end_of_all_data", "$7FFFFFFF", "55", "100000", "-100000"};
    std::vector<QByteArrayView> out(lines.begin(), lines.end());
    std::deque<QByteArray> owned;
    const auto own = [&](QByteArray line) -> QByteArrayView { return owned.emplace_back(std::move(line)); };
    const int changes = 1 + int(random.bounded(4));
    for (int c = 0; c < changes && !out.empty(); ++c) {
        const qsizetype at = random.bounded(qsizetype(out.size()));
        const auto where = out.begin() + at;
        switch (random.bounded(5)) {
        case 0: out.erase(where, out.end()); break;  // cut
        case 1: out.erase(where); break;
        case 2: out.insert(where, *where); break;
        case 3: *where = own(odd_lines[random.bounded(int(std::size(odd_lines)))] + "\r"); break;
        default: {
            if (!where->isEmpty()) {
                QByteArray line = where->toByteArray();
                line[random.bounded(line.size())] = char(random.bounded(256));
                *where = own(std::move(line));
            }
            break;
        }
        }
    }
    qsizetype size = qsizetype(out.size());
    for (const QByteArrayView line : out)
        size += line.size();
    QByteArray joined;
    joined.reserve(size);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i > 0)
            joined.append('\n');
        joined.append(out[i]);
    }
    return joined;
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
