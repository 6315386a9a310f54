#pragma once
// Damaged project files for the tests that open them: random cuts, dropped, doubled and odd
// lines and changed bytes, and a user who answers every message and counts them.
#include "platform/user_interaction.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <algorithm>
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

// The lines of a buffer as bytes.split('\n') gives them, without a list of them: the line ends
// of each block of 4 KiB are counted at once (Qt's vectorised count), and a line's start is
// looked for in its block only when asked, so that a file of half a million lines costs no step
// per line.
class LineIndex {
public:
    explicit LineIndex(QByteArrayView bytes) : bytes(bytes)
    {
        qsizetype ends = 0;
        for (qsizetype at = 0; at < bytes.size(); at += block) {
            ends_before.push_back(ends);
            ends += bytes.sliced(at, std::min(block, bytes.size() - at)).count('\n');
        }
        count = ends + 1;
    }
    qsizetype size() const { return count; }
    qsizetype bytes_size() const { return bytes.size(); }
    QByteArrayView line(qsizetype i) const { return lines(i, 1); }
    // Lines first to first + n - 1 with the line ends between them, as they lie in the buffer.
    QByteArrayView lines(qsizetype first, qsizetype n) const
    {
        const qsizetype begin = start(first);
        const qsizetype end = first + n < count ? start(first + n) - 1 : bytes.size();
        return bytes.sliced(begin, end - begin);
    }

private:
    static constexpr qsizetype block = 4096;
    // Where line i starts: after the i-th line end.
    qsizetype start(qsizetype i) const
    {
        if (i == 0)
            return 0;
        // The last block with fewer than i line ends before it holds the i-th.
        const auto after = std::lower_bound(ends_before.begin(), ends_before.end(), i);
        const std::size_t b = std::size_t(after - ends_before.begin()) - 1;
        const char* const data = bytes.data();
        qsizetype at = qsizetype(b) * block;
        for (qsizetype left = i - ends_before[b];; --left) {
            const char* const end = static_cast<const char*>(std::memchr(data + at, '\n', std::size_t(bytes.size() - at)));
            at = end - data + 1;
            if (left == 1)
                return at;
        }
    }
    QByteArrayView bytes;
    std::vector<qsizetype> ends_before;  // the line ends before each block
    qsizetype count = 0;
};

// The mutant is the lines joined by '\n' after one to four changes: a cut, a dropped, a doubled
// or an odd line, or a changed byte. The changes are kept as pieces of the unchanged lines (a
// run of them) and the changed ones (kept in `owned`), so that a mutant of a file of half a
// million lines costs no copy or walk of every line.
template <class Lines>
QByteArray mutated(const Lines& lines, QRandomGenerator& random)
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
    qsizetype size = lines.size();
    if (size > 0)
        pieces.push_back({0, size});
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
            const QByteArrayView text = where.count > 0 ? QByteArrayView(lines.line(where.first)) : where.line;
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
    joined.reserve(lines.bytes_size() + 64);  // a mutant is seldom longer than the file and a line
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        if (p > 0)
            joined.append('\n');
        if (pieces[p].count == 0)
            joined.append(pieces[p].line);
        else
            joined.append(lines.lines(pieces[p].first, pieces[p].count));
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
