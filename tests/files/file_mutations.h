#pragma once
// Damaged project files for the tests that open them: random cuts, dropped, doubled and odd
// lines and changed bytes, and a user who answers every message and counts them.
#include "platform/user_interaction.h"

#include <QByteArray>
#include <QList>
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

// The mutant is `lines` joined by '\n' after one to four changes: a cut, a dropped, a doubled or
// an odd line, or a changed byte. The changes are kept as pieces of the unchanged lines (a range
// of them) and the changed ones (kept in `owned`), so that a mutant of a file of half a million
// lines costs no copy or walk of every line. With `whole`, the buffer `lines` are the views of
// (line_views(whole)), a range of unchanged lines is appended as the one run it is there.
inline QByteArray mutated(const std::vector<QByteArrayView>& lines, QRandomGenerator& random, QByteArrayView whole = {})
{
    static const QByteArray odd_lines[] = {"",     "x",        "Nan",  "+Inf", "1E+9999", "99999999999", "-1",
                                           "\x1A", "2147483648", " 1.5", "TRUE", "-#-#-#-#-#-#-#-#-#-", "MEMO2",
                                           "end_of_all_data", "$7FFFFFFF", "55", "100000", "-100000"};
    // Lines first to first + count of `lines`, or (count 0) the one changed line `line`.
    struct Piece {
        qsizetype first = 0;
        qsizetype count = 0;
        QByteArrayView line{};
        qsizetype size() const { return count > 0 ? count : 1; }
    };
    std::vector<Piece> pieces;
    if (!lines.empty())
        pieces.push_back({0, qsizetype(lines.size())});
    qsizetype size = qsizetype(lines.size());
    std::deque<QByteArray> owned;
    const auto own = [&](QByteArray line) -> QByteArrayView { return owned.emplace_back(std::move(line)); };
    // Splits the pieces before line `at` of the mutant: the index of the piece that starts there.
    const auto split = [&](qsizetype at) -> std::size_t {
        std::size_t p = 0;
        for (; at > 0; ++p) {
            const qsizetype n = pieces[p].size();
            if (at < n) {
                Piece rest = pieces[p];
                rest.first += at;
                rest.count -= at;
                pieces[p].count = at;
                pieces.insert(pieces.begin() + std::ptrdiff_t(p) + 1, rest);
                return p + 1;
            }
            at -= n;
        }
        return p;
    };
    const auto line_at = [&](const Piece& piece) { return piece.count > 0 ? lines[std::size_t(piece.first)] : piece.line; };
    const int changes = 1 + int(random.bounded(4));
    for (int c = 0; c < changes && size > 0; ++c) {
        const qsizetype at = random.bounded(size);
        const std::size_t p = split(at);
        split(at + 1);  // the line at `at` a piece of its own
        Piece& where = pieces[p];
        switch (random.bounded(5)) {
        case 0:  // cut
            pieces.erase(pieces.begin() + std::ptrdiff_t(p), pieces.end());
            size = at;
            break;
        case 1:
            pieces.erase(pieces.begin() + std::ptrdiff_t(p));
            --size;
            break;
        case 2: {
            const Piece copy = where;
            pieces.insert(pieces.begin() + std::ptrdiff_t(p), copy);
            ++size;
            break;
        }
        case 3: where = Piece{0, 0, own(odd_lines[random.bounded(int(std::size(odd_lines)))] + "\r")}; break;
        default: {
            const QByteArrayView text = line_at(where);
            if (!text.isEmpty()) {
                QByteArray line = text.toByteArray();
                line[random.bounded(line.size())] = char(random.bounded(256));
                where = Piece{0, 0, own(std::move(line))};
            }
            break;
        }
        }
    }
    QByteArray joined;
    if (!whole.isEmpty())
        joined.reserve(whole.size() + 64);  // a mutant is no longer than the file and a few lines
    bool first_line = true;
    for (const Piece& piece : pieces) {
        if (!first_line)
            joined.append('\n');
        first_line = false;
        if (piece.count == 0) {
            joined.append(piece.line);
        } else if (!whole.isEmpty()) {
            const char* const begin = lines[std::size_t(piece.first)].begin();
            joined.append(begin, lines[std::size_t(piece.first + piece.count - 1)].end() - begin);
        } else {
            for (qsizetype i = piece.first; i < piece.first + piece.count; ++i) {
                if (i > piece.first)
                    joined.append('\n');
                joined.append(lines[std::size_t(i)]);
            }
        }
    }
    return joined;
}

inline QByteArray mutated(const QList<QByteArray>& lines, QRandomGenerator& random)
{
    return mutated(std::vector<QByteArrayView>(lines.begin(), lines.end()), random);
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
