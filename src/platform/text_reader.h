#pragma once
// Reads the program's line-oriented text files with the rules of Pascal text files: a line
// ends at CR LF, LF or a lone CR; Ctrl-Z (0x1A) ends the file; reading past the end gives an
// empty text or 0 without an error. Errors (a file that cannot be opened, a bad number) do
// not stop reading: the first one is kept until clear_error() and the caller asks for it.
#include "platform/file_error.h"

#include <QStringList>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace velmo::platform {

enum class TextEncoding { Windows1252, Utf8 };

class TextReader {
public:
    // Reads the whole file; false, with error(), when it cannot be opened or read.
    bool open(const QString &path, TextEncoding encoding = TextEncoding::Windows1252);
    // Reads text that is already in memory (the name only appears in error texts). For text in
    // Windows-1252 `end_1252`, when it is not -1, is where a Ctrl-Z ends it (the size of `bytes`
    // when none does), as the caller found it already.
    void open_bytes(const QByteArray &bytes, TextEncoding encoding = TextEncoding::Windows1252,
                    const QString &name = {}, qsizetype end_1252 = -1);
    // The text ended at a Ctrl-Z with bytes after it, not at the end of the file.
    bool ends_at_mark() const { return end < text.size(); }
    // The line, counted from 1, on which the text ends (where its Ctrl-Z stands).
    int line_at_end() const;
    void close();
    bool is_open() const { return opened; }
    const QString &file_name() const { return name; }

    bool at_end() const { return pos >= end; }
    bool at_line_end() const;

    // The rest of the current line; the reader moves on to the next line.
    QString read_line();
    // The same as a view into the file's text, valid until the reader is closed or reopened.
    QStringView read_line_view() { return next_line_view(); }
    // For a file read as Windows-1252 (reads_bytes()): the same as the file's bytes, one per
    // character, without decoding them (a flag line needs no text).
    bool reads_bytes() const { return bytes_1252 != nullptr; }
    QByteArrayView read_line_bytes();
    // The next line without moving on (an empty view at the end).
    QStringView peek_line_view();
    // Passes over the current line without making a text of it.
    void skip_line();
    // The lines nearly every number and flag of a project file is written on, read from a
    // Windows-1252 file's bytes: up to nine digits after an optional '-'; a blank or '-' and a
    // real in the written form "d.ddddddddddddddE+dddd"; "TRUE" or "FALSE"; each ending in CR LF.
    // They give what read_integer, read_real and the flag's text give; false, with nothing read,
    // for any other line (which the general reads then take).
    bool take_plain_integer(int &value)
    {
        if (bytes_1252 == nullptr || pos >= end)
            return false;
        const unsigned char *const d = bytes_1252;
        if (pos + 8 <= end) {
            // Up to seven digits and CR, looked at as eight bytes at once: no branch per digit.
            std::uint64_t v = 0;
            std::memcpy(&v, d + pos, 8);
            const std::uint64_t high = 0xF0F0F0F0F0F0F0F0u, digits = 0x3030303030303030u;
            std::uint64_t other = ((v & high) ^ digits) | (((v + 0x0606060606060606u) & high) ^ digits);
            other = (other | other << 1 | other << 2 | other << 3) & 0x8080808080808080u;
            // The first byte that is no digit (a carry from a byte that is none reaches only later ones).
            const int count = other == 0 ? 8 : std::countr_zero(other) / 8;
            if (count >= 1 && count <= 7 && d[pos + count] == '\r' && pos + count + 1 < end && d[pos + count + 1] == '\n') {
                // The digits moved to the top, the first the most significant, and added up in pairs.
                std::uint64_t w = (v - digits) << (8 * (8 - count));
                w = w * 10 + (w >> 8);
                w = (((w & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
                     (((w >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >> 32;
                word_start = pos;
                word_length = count;
                pos += count + 2;
                ++lines_read;
                value = int(w);
                return true;
            }
        }
        const bool negative = d[pos] == '-';
        const qsizetype first = pos + (negative ? 1 : 0);
        const qsizetype stop = std::min(end, first + 9);
        qsizetype i = first;
        int magnitude = 0;
        for (unsigned digit = 0; i < stop && (digit = unsigned(d[i]) - unsigned('0')) <= 9; ++i)
            magnitude = magnitude * 10 + int(digit);
        if (i == first || i + 1 >= end || d[i] != '\r' || d[i + 1] != '\n')
            return false;
        word_start = pos;
        word_length = i - pos;
        pos = i + 2;
        ++lines_read;
        value = negative ? -magnitude : magnitude;
        return true;
    }
    bool take_plain_real(double &value);
    bool take_plain_flag(bool &value)
    {
        if (bytes_1252 == nullptr || pos + 6 > end)
            return false;
        const unsigned char *const d = bytes_1252 + pos;
        if (std::memcmp(d, "TRUE\r\n", 6) == 0) {
            value = true;
            pos += 6;
        } else if (pos + 7 <= end && std::memcmp(d, "FALSE\r\n", 7) == 0) {
            value = false;
            pos += 7;
        } else {
            return false;
        }
        ++lines_read;
        return true;
    }
    // Passes over up to `most` empty lines in a row, as read_line would read them; the number
    // passed. A project file holds runs of hundreds of thousands of them (its empty sheets).
    qsizetype skip_empty_lines(qsizetype most);
    // Up to `count` characters of the current line; stops before the line end.
    QString read_chars(int count);
    // A number line: the first word after leading blanks is the number, the rest of the line
    // is skipped. A word that is no number (or an empty line) gives 0 and error 106.
    int read_integer();
    double read_real();
    // The remaining lines; a last line without a line end counts, an empty tail does not.
    QStringList read_all_lines();

    // The text of every line read so far, with the line ends the file holds.
    QStringView read_so_far() const
    {
        ensure_text(0, pos);
        return QStringView(text).first(pos);
    }
    // The same as the bytes of a file read as Windows-1252 (one byte per character); empty for
    // a file read as UTF-8.
    QByteArrayView read_so_far_1252() const { return QByteArrayView(raw).first(raw.isEmpty() ? 0 : pos); }
    // True while every line end passed so far was CR LF, as the program writes them (a line
    // looked at by peek_line_view counts as passed).
    bool only_crlf_so_far() const { return !odd_line_ends; }
    // Lines passed so far (the number of the line read last).
    int line_number() const { return lines_read; }
    // The word the last number read looked at (at most `limit` characters), for messages.
    QString last_word(int limit = 40) const
    {
        const qsizetype length = std::min<qsizetype>(word_length, limit);
        ensure_text(word_start, word_start + std::max<qsizetype>(length, 0));
        return text.mid(word_start, length);
    }

    const FileError &error() const { return first_error; }
    void clear_error() { first_error = {}; }

private:
    bool readable()
    {
        if (!opened)
            not_open();
        return opened;
    }
    void not_open();
    // Decodes the characters from `from` to `to` of a Windows-1252 file where not done before.
    void ensure_text(qsizetype from, qsizetype to) const
    {
        if (to > decoded_to)
            decode_text(from, to);
    }
    void decode_text(qsizetype from, qsizetype to) const;
    // The current line as a view into the text; the reader moves on to the next line.
    QStringView next_line_view();
    void set_error(int code, const QString &text);
    template <typename Number>
    Number read_number(bool (*parse_units)(const char16_t *, qsizetype, Number &),
                       bool (*parse_bytes)(const unsigned char *, qsizetype, Number &));
    template <typename Number, typename Char>
    Number read_number_in(const Char *data, bool (*parse)(const Char *, qsizetype, Number &));

    QString text;
    QByteArray raw;                   // the bytes of a Windows-1252 file, which `text` decodes one to one
    const char16_t *chars = nullptr;  // text's units
    char16_t *units = nullptr;        // the same, written where a Windows-1252 file's text is decoded
    mutable qsizetype decoded_to = 0; // text's units below this are decoded (all of a UTF-8 file)
    const unsigned char *bytes_1252 = nullptr;  // raw's bytes, for a Windows-1252 file
    qsizetype pos = 0;
    qsizetype end = 0;
    int lines_read = 0;
    bool odd_line_ends = false;  // a lone CR or LF was passed
    qsizetype word_start = 0;
    qsizetype word_length = 0;
    bool opened = false;
    QString name;
    FileError first_error;
};

} // namespace velmo::platform
