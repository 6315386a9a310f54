#pragma once
// Damaged project files for the tests that open them: random cuts, dropped, doubled and odd
// lines and changed bytes, and a user who answers every message and counts them.
#include "platform/user_interaction.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <cstring>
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

// The lines of `bytes` as views into it, as bytes.split('\n') gives them.
inline std::vector<QByteArrayView> line_views(const QByteArray& bytes)
{
    std::vector<QByteArrayView> lines;
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (;;) {
        const void* const end = std::memchr(data + start, '\n', std::size_t(size - start));
        if (end == nullptr)
            break;
        const qsizetype at = static_cast<const char*>(end) - data;
        lines.emplace_back(data + start, at - start);
        start = at + 1;
    }
    lines.emplace_back(data + start, size - start);
    return lines;
}

// The changes are made on views of the lines (a changed line is kept in `owned`), so that a
// mutant of a file of half a million lines costs no copy of every line. With `whole`, the
// buffer the views of unchanged lines lie in (with '\n' between them), the lines that follow
// each other there are joined as one run.
inline QByteArray mutated(const std::vector<QByteArrayView>& lines, QRandomGenerator& random, QByteArrayView whole = {})
{
    static const QByteArray odd_lines[] = {"",     "x",        "Nan",  "+Inf", "1E+9999", "99999999999", "-1",
                                           "\x1A", "2147483648", " 1.5", "TRUE", "-#-#-#-#-#-#-#-#-#-", "MEMO2",
                                           "end_of_all_data", "$7FFFFFFF", "55", "100000", "-100000"};
    std::vector<QByteArrayView> out = lines;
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
    const char* const first = whole.data();
    const char* const last = first + whole.size();
    const char* run = nullptr;  // the start of the run of `whole` not yet appended, and its end
    const char* run_end = nullptr;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const QByteArrayView line = out[i];
        const char* const begin = line.data();
        const bool in_whole = first != nullptr && begin >= first && begin + line.size() <= last;
        if (run != nullptr && in_whole && begin == run_end + 1 && run_end < last && *run_end == '\n') {
            run_end = begin + line.size();  // the next line of the buffer: the run goes on
            continue;
        }
        if (run != nullptr)
            joined.append(run, run_end - run);
        run = run_end = nullptr;
        if (i > 0)
            joined.append('\n');
        if (in_whole) {
            run = begin;
            run_end = begin + line.size();
        } else {
            joined.append(line);
        }
    }
    if (run != nullptr)
        joined.append(run, run_end - run);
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
