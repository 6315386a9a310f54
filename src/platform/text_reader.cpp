#include "platform/text_reader.h"

#include "platform/code_page.h"

#include <QFile>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

namespace velmo::platform {
namespace {

constexpr QChar ctrl_z(0x1A);

// Pascal's integer words: an optional sign, then decimal digits or '$' and hex digits,
// within the range of a 32-bit Integer. `Char` is a UTF-16 unit, or a byte of a Windows-1252
// file (whose digits, signs and letters are the same numbers).
template <typename Char>
bool parse_integer(const Char *w, qsizetype size, int &value)
{
    // Plain units, as in parse_real: only 'A' to 'F' lower to hexadecimal digits.
    qsizetype i = 0;
    const bool negative = size > 0 && w[0] == Char('-');
    if (size > 0 && (w[0] == Char('-') || w[0] == Char('+')))
        ++i;
    if (i < size && w[i] != Char('$') && size - i <= 9) {
        // Up to nine decimal digits, as nearly every number line holds: no overflow to watch.
        int magnitude = 0;
        for (; i < size; ++i) {
            const unsigned digit = unsigned(w[i]) - unsigned('0');
            if (digit > 9)
                return false;
            magnitude = magnitude * 10 + int(digit);
        }
        value = negative ? -magnitude : magnitude;
        return true;
    }
    int base = 10;
    if (i < size && w[i] == Char('$')) {
        base = 16;
        ++i;
    }
    if (i == size)
        return false;
    qint64 magnitude = 0;
    for (; i < size; ++i) {
        const Char c = w[i] >= Char('A') && w[i] <= Char('F') ? Char(w[i] + ('a' - 'A')) : w[i];
        int digit = -1;
        if (c >= Char('0') && c <= Char('9'))
            digit = int(c - Char('0'));
        else if (base == 16 && c >= Char('a') && c <= Char('f'))
            digit = int(c - Char('a')) + 10;
        if (digit < 0)
            return false;
        magnitude = magnitude * base + digit;
        if (magnitude > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    const qint64 signed_value = negative ? -magnitude : magnitude;
    if (signed_value > std::numeric_limits<int>::max())
        return false;
    value = int(signed_value);
    return true;
}

// A real word whose digits, taken as a whole number, are at most 2^53 and whose power of ten
// lies within 10^22 either way: both are exact doubles, so one multiplication or division
// rounds the value correctly, to the same double as from_chars (Clinger's rule). Nearly every
// real a project file holds ("1.00000000000000E+0001") is such a word, checked and taken in one
// pass; false for any other word, which parse_real checks and from_chars reads.
template <typename Char>
bool exact_real(const Char *w, qsizetype size, double &value)
{
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const auto digit = [](Char c) { return unsigned(c) - unsigned('0'); };
    qsizetype i = 0;
    const bool negative = size > 0 && w[0] == Char('-');
    if (size > 0 && (w[0] == Char('-') || w[0] == Char('+')))
        ++i;
    std::uint64_t digits = 0;
    int taken = 0;     // digits from the first that is not 0 on
    int seen = 0;      // digits of the mantissa
    int fraction = 0;  // digits after the point
    for (; i < size && digit(w[i]) <= 9; ++i, ++seen) {
        digits = digits * 10 + digit(w[i]);
        taken += taken > 0 || w[i] != Char('0') ? 1 : 0;
    }
    if (i < size && w[i] == Char('.'))
        for (++i; i < size && digit(w[i]) <= 9; ++i, ++seen, ++fraction) {
            digits = digits * 10 + digit(w[i]);
            taken += taken > 0 || w[i] != Char('0') ? 1 : 0;
        }
    if (seen == 0 || taken > 17 || fraction > 22)
        return false;
    int exponent = 0;
    if (i < size && (w[i] == Char('e') || w[i] == Char('E'))) {
        ++i;
        bool minus = false;
        if (i < size && (w[i] == Char('-') || w[i] == Char('+')))
            minus = w[i++] == Char('-');
        const qsizetype first = i;
        for (; i < size && digit(w[i]) <= 9 && i - first < 4; ++i)
            exponent = exponent * 10 + int(digit(w[i]));
        if (i == first)
            return false;
        if (minus)
            exponent = -exponent;
    }
    if (i != size)
        return false;
    exponent -= fraction;
    if (digits > (std::uint64_t(1) << 53) || exponent < -22 || exponent > 22)
        return false;
    const double whole = double(digits);
    const double magnitude = exponent < 0 ? whole / powers[-exponent] : whole * powers[exponent];
    value = negative ? -magnitude : magnitude;
    return true;
}

// Eight ASCII digits at `p` as their number, or -1 when one of them is no digit (SWAR: the
// eight bytes at once, the first the most significant).
inline std::int64_t eight_digits(const unsigned char *p)
{
    std::uint64_t v = 0;
    std::memcpy(&v, p, 8);
    v -= 0x3030303030303030u;
    if (((v | (v + 0x7676767676767676u)) & 0x8080808080808080u) != 0)
        return -1;
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
         (((v >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >> 32;
    return std::int64_t(v);
}

// The form every real of a project file is written in, "d.ddddddddddddddE+dddd" with an
// optional '-', read from a Windows-1252 file's bytes: fifteen digits (below 2^53) and a power of
// ten within 10^22 either way give the value with one exact multiplication or division, the
// double from_chars gives (as exact_real); false for any other word.
bool fixed_form_real(const unsigned char *w, qsizetype size, double &value)
{
    const bool negative = size == 23 && w[0] == '-';
    if (negative) {
        ++w;
        --size;
    }
    if (size != 22 || w[1] != '.' || (w[16] != 'E' && w[16] != 'e') || (w[17] != '+' && w[17] != '-'))
        return false;
    const unsigned first = unsigned(w[0]) - unsigned('0');
    const std::int64_t a = eight_digits(w + 2);   // digits 2 to 9
    const std::int64_t b = eight_digits(w + 8);   // digits 8 to 15
    if (first > 9 || a < 0 || b < 0)
        return false;
    int exponent = 0;
    for (int k = 18; k < 22; ++k) {
        const unsigned d = unsigned(w[k]) - unsigned('0');
        if (d > 9)
            return false;
        exponent = exponent * 10 + int(d);
    }
    if (w[17] == '-')
        exponent = -exponent;
    exponent -= 14;
    if (exponent < -22 || exponent > 22)
        return false;
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const std::uint64_t digits = std::uint64_t(first) * 100000000000000u + std::uint64_t(a) * 1000000u +
                                 std::uint64_t(b) % 1000000u;
    const double whole = double(digits);
    const double magnitude = exponent < 0 ? whole / powers[-exponent] : whole * powers[exponent];
    value = negative ? -magnitude : magnitude;
    return true;
}

// Pascal's real words: [sign] digits [. digits] [e [sign] digits], at least one digit before
// the exponent; the decimal sign is always a point.
template <typename Char>
bool parse_real(const Char *w, qsizetype size, double &value)
{
    // The zero a project file writes for each of its many unused reals, taken whole.
    static constexpr char zero[] = "0.00000000000000E+0000";
    if (size == qsizetype(std::size(zero)) - 1 && std::equal(w, w + size, zero)) {
        value = 0;
        return true;
    }
    if constexpr (sizeof(Char) == 1)
        if (fixed_form_real(w, size, value))
            return true;
    if (size <= 64 && exact_real(w, size, value))
        return true;
    // Plain units: a project file has several hundred thousand numbers.
    qsizetype i = 0;
    if (i < size && (w[i] == Char('-') || w[i] == Char('+')))
        ++i;
    qsizetype digits = 0;
    for (; i < size && w[i] >= Char('0') && w[i] <= Char('9'); ++i)
        ++digits;
    if (i < size && w[i] == Char('.'))
        for (++i; i < size && w[i] >= Char('0') && w[i] <= Char('9'); ++i)
            ++digits;
    if (digits == 0)
        return false;
    if (i < size && (w[i] == Char('e') || w[i] == Char('E'))) {
        ++i;
        if (i < size && (w[i] == Char('-') || w[i] == Char('+')))
            ++i;
        qsizetype exponent_digits = 0;
        for (; i < size && w[i] >= Char('0') && w[i] <= Char('9'); ++i)
            ++exponent_digits;
        if (exponent_digits == 0)
            return false;
    }
    if (i != size)
        return false;
    // The word holds only ASCII digits, signs, '.' and 'e' now: parsed as bytes, without the
    // locale machinery (a project file has several hundred thousand numbers).
    const qsizetype skip = w[0] == Char('+') ? 1 : 0;   // from_chars takes no '+'
    if (size - skip > 64)
        return false;   // longer than any number a file of this program holds
    const char *from = nullptr;
    char bytes[64];
    if constexpr (sizeof(Char) == 1) {
        from = reinterpret_cast<const char *>(w + skip);  // a Windows-1252 file's own bytes
    } else {
        for (qsizetype k = skip; k < size; ++k)
            bytes[k - skip] = char(w[k]);
        from = bytes;
    }
    const char *const last = from + (size - skip);
    const auto [end, error] = std::from_chars(from, last, value);
    return error == std::errc() && end == last && std::isfinite(value);
}

} // namespace

bool TextReader::open(const QString &path, TextEncoding encoding)
{
    close();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const FileError why = open_error(path, file.errorString());
        name = path;
        set_error(why.code, why.text);
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        name = path;
        set_error(io_error::read_fault, QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
        return false;
    }
    open_bytes(bytes, encoding, path);
    return true;
}

void TextReader::open_bytes(const QByteArray &bytes, TextEncoding encoding, const QString &file_name,
                            qsizetype end_1252)
{
    close();
    if (encoding == TextEncoding::Utf8) {
        const bool bom = bytes.startsWith("\xEF\xBB\xBF");
        text = QString::fromUtf8(QByteArrayView(bytes).sliced(bom ? 3 : 0));
    } else {
        // The characters are decoded only where a line is read as text (ensure_text): most
        // lines of a project file are numbers, read from the bytes.
        raw = bytes;  // shared, not copied
        text = QString(bytes.size(), Qt::Uninitialized);
        units = reinterpret_cast<char16_t *>(text.data());
    }
    chars = QStringView(text).utf16();
    decoded_to = raw.isEmpty() ? text.size() : 0;
    if (raw.isEmpty()) {
        end = text.indexOf(ctrl_z);
    } else {
        // One byte per character: Ctrl-Z found in the bytes, half the memory of the text.
        bytes_1252 = reinterpret_cast<const unsigned char *>(raw.constData());
        if (end_1252 >= 0 && end_1252 <= raw.size()) {
            end = end_1252;
        } else {
            const void *const z = std::memchr(raw.constData(), 0x1A, std::size_t(raw.size()));
            end = z == nullptr ? -1 : static_cast<const char *>(z) - raw.constData();
        }
    }
    if (end < 0)
        end = text.size();
    name = file_name;
    opened = true;
}

void TextReader::close()
{
    text.clear();
    raw.clear();
    chars = nullptr;
    units = nullptr;
    bytes_1252 = nullptr;
    decoded_to = 0;
    pos = end = 0;
    lines_read = 0;
    odd_line_ends = false;
    opened = false;
}

void TextReader::not_open()
{
    set_error(io_error::not_open, QStringLiteral("The file \"%1\" is not open").arg(name));
}

void TextReader::set_error(int code, const QString &error_text)
{
    if (first_error.ok())
        first_error = {code, error_text};
}

void TextReader::decode_text(qsizetype from, qsizetype to) const
{
    const bool extends = from <= decoded_to;
    if (extends)
        from = decoded_to;
    if (to - from > 256) {
        decode_1252_into(QByteArrayView(raw).sliced(from, to - from), units + from);
    } else {
        // A line: ASCII as it is, in place.
        for (qsizetype k = from; k < to; ++k) {
            const unsigned char byte = bytes_1252[k];
            units[k] = byte < 0x80 ? char16_t(byte) : char_from_1252(byte).unicode();
        }
    }
    if (extends)
        decoded_to = to;
}

// The scans below compare plain UTF-16 units, or a Windows-1252 file's bytes (the line ends and
// blanks are the same numbers): every file of a New or an Open passes through them character by
// character, and the unoptimised test build pays a call per QChar operation.
namespace {
template <typename Char>
inline bool is_line_break(Char c) { return c == Char('\r') || c == Char('\n'); }

// The end of the line that starts at `at` (before its line end) and the start of the next one;
// `odd` is set at a line end other than CR LF.
template <typename Char>
inline qsizetype line_end(const Char *data, qsizetype at, qsizetype end, qsizetype &next, bool &odd)
{
    while (at < end && data[at] != Char('\r') && data[at] != Char('\n'))
        ++at;
    next = at;
    if (at < end) {
        if (data[at] == Char('\r') && at + 1 < end && data[at + 1] == Char('\n'))
            ++next;
        else
            odd = true;
        ++next;
    }
    return at;
}

template <typename Char>
qsizetype empty_lines(const Char *data, qsizetype &at, qsizetype end, qsizetype most, bool &odd)
{
    qsizetype passed = 0;
    if constexpr (sizeof(Char) == 1) {
        // The long runs of a project file's empty lines (the specification sheets' half a
        // million) are CR LF pairs: eight of them looked at at once.
        while (most - passed >= 8 && end - at >= 16) {
            if (std::memcmp(data + at, "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", 16) != 0)
                break;
            at += 16;
            passed += 8;
        }
    }
    while (passed < most && at < end) {
        if (data[at] == Char('\r') && at + 1 < end && data[at + 1] == Char('\n')) {
            at += 2;
        } else if (data[at] == Char('\r') || data[at] == Char('\n')) {
            ++at;
            odd = true;
        } else {
            break;
        }
        ++passed;
    }
    return passed;
}
} // namespace

int TextReader::line_at_end() const
{
    // The line ends of next_line_view: CR LF, LF or a lone CR.
    int line = 1;
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = bytes_1252 != nullptr ? char16_t(bytes_1252[i]) : chars[i];
        const bool crlf = c == u'\r' && i + 1 < end &&
                          (bytes_1252 != nullptr ? char16_t(bytes_1252[i + 1]) : chars[i + 1]) == u'\n';
        if ((c == u'\r' && !crlf) || c == u'\n')
            ++line;
    }
    return line;
}

bool TextReader::at_line_end() const
{
    if (at_end())
        return true;
    return bytes_1252 != nullptr ? is_line_break(bytes_1252[pos]) : is_line_break(chars[pos]);
}

QStringView TextReader::next_line_view()
{
    if (!readable() || pos >= end)
        return {};
    // Every line of a file passes through here: the units are compared in place, with no call
    // per character in the unoptimised test build.
    const qsizetype start = pos;
    qsizetype next = pos;
    const qsizetype stop = bytes_1252 != nullptr ? line_end(bytes_1252, start, end, next, odd_line_ends)
                                                  : line_end(chars, start, end, next, odd_line_ends);
    ensure_text(start, stop);
    pos = next;
    ++lines_read;
    return QStringView(chars + start, stop - start);
}

QString TextReader::read_line() { return next_line_view().toString(); }

void TextReader::skip_line()
{
    if (!readable() || pos >= end)
        return;
    if (bytes_1252 != nullptr && pos + 3 <= end && bytes_1252[pos] == '0' && bytes_1252[pos + 1] == '\r' &&
        bytes_1252[pos + 2] == '\n') {
        pos += 3;  // the "0" of nearly every line passed over
        ++lines_read;
        return;
    }
    qsizetype next = pos;
    if (bytes_1252 != nullptr)
        line_end(bytes_1252, pos, end, next, odd_line_ends);
    else
        line_end(chars, pos, end, next, odd_line_ends);
    pos = next;
    ++lines_read;
}

QByteArrayView TextReader::read_line_bytes()
{
    if (!readable() || pos >= end || bytes_1252 == nullptr)
        return {};
    const qsizetype start = pos;
    qsizetype next = pos;
    const qsizetype stop = line_end(bytes_1252, start, end, next, odd_line_ends);
    pos = next;
    ++lines_read;
    return QByteArrayView(raw).sliced(start, stop - start);
}

QStringView TextReader::peek_line_view()
{
    const qsizetype at = pos;
    const int lines = lines_read;
    const QStringView line = next_line_view();
    pos = at;
    lines_read = lines;
    return line;
}

qsizetype TextReader::skip_empty_lines(qsizetype most)
{
    if (!opened)
        return 0;  // nothing read: the error is the next read's to tell
    // The line ends of next_line_view: CR LF, LF or a lone CR.
    qsizetype at = pos;
    const qsizetype passed = bytes_1252 != nullptr ? empty_lines(bytes_1252, at, end, most, odd_line_ends)
                                                   : empty_lines(chars, at, end, most, odd_line_ends);
    pos = at;
    lines_read += int(passed);
    return passed;
}

QString TextReader::read_chars(int count)
{
    if (!readable())
        return {};
    const qsizetype start = pos;
    qsizetype at = pos;
    if (bytes_1252 != nullptr)
        while (count-- > 0 && at < end && !is_line_break(bytes_1252[at]))
            ++at;
    else
        while (count-- > 0 && at < end && !is_line_break(chars[at]))
            ++at;
    ensure_text(start, at);
    pos = at;
    return text.mid(start, at - start);
}

template <typename Number, typename Char>
Number TextReader::read_number_in(const Char *data, bool (*parse)(const Char *, qsizetype, Number &))
{
    // The line and its first word found in place: every number line of a file passes through
    // here (a million in some project files), and the unoptimised test build pays for each call.
    // Leading blanks and control characters, then the word up to the next one (a line end is
    // one), then the rest of the line: each character looked at once.
    qsizetype first = pos;
    while (first < end && data[first] <= Char(' ') && data[first] != Char('\r') && data[first] != Char('\n'))
        ++first;
    qsizetype last = first;
    while (last < end && data[last] > Char(' '))
        ++last;
    qsizetype next = last;
    line_end(data, last, end, next, odd_line_ends);
    pos = next;
    ++lines_read;
    if (last > first) {
        word_start = first;
        word_length = last - first;
    }
    Number value = 0;
    if (!parse(data + first, last - first, value)) {
        ensure_text(first, last);
        set_error(io_error::invalid_number, QStringLiteral("Line %1 of \"%2\" holds no valid number: \"%3\"")
                                                .arg(lines_read)
                                                .arg(name, QStringView(chars + first, last - first)));
        return 0;
    }
    return value;
}

template <typename Number>
Number TextReader::read_number(bool (*parse_units)(const char16_t *, qsizetype, Number &),
                               bool (*parse_bytes)(const unsigned char *, qsizetype, Number &))
{
    word_start = 0;
    word_length = 0;
    if (!readable() || pos >= end)
        return 0;  // past the end: 0 without an error
    // A Windows-1252 file's number lines are read from its bytes, the same characters one to one.
    return bytes_1252 != nullptr ? read_number_in(bytes_1252, parse_bytes) : read_number_in(chars, parse_units);
}

int TextReader::read_integer()
{
    // The line of nearly every integer a project file holds, read without the general scans.
    int value = 0;
    if (take_plain_integer(value))
        return value;
    return read_number<int>(parse_integer<char16_t>, parse_integer<unsigned char>);
}

bool TextReader::take_plain_real(double &value)
{
    if (bytes_1252 == nullptr || pos + 25 > end || (bytes_1252[pos] != ' ' && bytes_1252[pos] != '-') ||
        bytes_1252[pos + 23] != '\r' || bytes_1252[pos + 24] != '\n')
        return false;
    const qsizetype first = pos + (bytes_1252[pos] == ' ' ? 1 : 0);
    if (!fixed_form_real(bytes_1252 + first, pos + 23 - first, value))
        return false;
    word_start = first;
    word_length = pos + 23 - first;
    pos += 25;
    ++lines_read;
    return true;
}

double TextReader::read_real()
{
    // The line of nearly every real a project file holds, read without the general scans.
    double value = 0;
    if (take_plain_real(value))
        return value;
    return read_number<double>(parse_real<char16_t>, parse_real<unsigned char>);
}

QStringList TextReader::read_all_lines()
{
    QStringList lines;
    if (!readable())
        return lines;
    while (!at_end())
        lines << read_line();
    return lines;
}

} // namespace velmo::platform
