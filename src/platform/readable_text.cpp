#include "platform/readable_text.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VELMO_NOTABLE_AVX2 1
#endif

namespace velmo::platform {

namespace {

constexpr qsizetype head_bytes = 256;

int line_of(QByteArrayView bytes, qsizetype at)
{
    return 1 + int(std::count(bytes.cbegin(), bytes.cbegin() + at, '\n'));
}

// A control character near the start that no text of 8-bit characters or UTF-8 holds (tab, line
// ends, form feed and the end-of-file mark aside): where, or -1. A zero byte after the end-of-file
// mark at `read` is none: an old editor may have left zero bytes there, but a picture or a
// program has other control characters there too.
qsizetype control_in_head(QByteArrayView text, qsizetype read)
{
    const qsizetype head = std::min(text.size(), head_bytes);
    for (qsizetype i = 0; i < head; ++i)
        if (is_no_text_byte(text[i]) && !(text[i] == '\0' && i > read))
            return i;
    return -1;
}

// What the bytes of the text before its end-of-file mark hold that decides how it is read.
struct Scan {
    qsizetype read = 0;        // the text's end: the first Ctrl-Z, or its size
    qsizetype zero = -1;       // the first zero byte before it, or -1
    qsizetype sequences = 0;   // characters of two bytes or more that are UTF-8
    qsizetype first_bad = -1;  // the first byte above ASCII that is no part of UTF-8, or -1
};

// One pass: plain ASCII is passed over many bytes at a time, each byte above ASCII taken as the
// start of a UTF-8 character or as one that is none. With `cut_off`, a character that runs past
// the end of `bytes` is no fault (the bytes are a file's start).
Scan scan_text(QByteArrayView bytes, bool cut_off)
{
    Scan scan;
    const auto *const d = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (;;) {
        i = next_notable_byte(bytes, i);
        if (i >= n)
            break;
        const unsigned char b = d[i];
        if (b == 0x1A) {
            scan.read = i;
            return scan;
        }
        if (b == 0) {
            scan.zero = i;
            scan.read = n;
            return scan;
        }
        const Utf8Lead lead = utf8_lead(b);
        // The continuation bytes that follow, as far as `bytes` goes.
        int follow = 0;
        while (follow < lead.more && i + follow + 1 < n) {
            const unsigned c = d[i + follow + 1];
            if (c < (follow == 0 ? lead.lower : 0x80) || c > (follow == 0 ? lead.upper : 0xBF))
                break;
            ++follow;
        }
        if (lead.more > 0 && follow == lead.more) {
            ++scan.sequences;
            i += lead.more + 1;
            continue;
        }
        // A character that the end of a file's start cuts off: the rest of the file may complete it.
        if (cut_off && lead.more > 0 && i + follow + 1 == n)
            break;
        if (scan.first_bad < 0)
            scan.first_bad = i;
        ++i;
    }
    scan.read = n;
    return scan;
}

ReadableText examine(const QByteArray &file, bool cut_off)
{
    ReadableText out;
    const bool little = file.startsWith("\xFF\xFE"), big = file.startsWith("\xFE\xFF");
    if (little || big) {
        out.marked = true;
        QByteArrayView text = QByteArrayView(file).sliced(2);
        if (cut_off)
            text.chop(text.size() % 2);
        if (text.isEmpty()) {
            out.fault = TextFault::Empty;
            return out;
        }
        QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString decoded = decoder(text);
        out.bytes = decoded.toUtf8();
        out.encoding = TextEncoding::Utf8;
        if (const qsizetype zero = out.bytes.indexOf('\0'); zero >= 0) {
            out.fault = TextFault::Binary;
            out.fault_line = line_of(out.bytes, zero);
        }
        return out;
    }
    out.marked = file.startsWith("\xEF\xBB\xBF");
    const QByteArrayView text = QByteArrayView(file).sliced(out.marked ? 3 : 0);
    if (text.isEmpty()) {
        out.fault = TextFault::Empty;
        return out;
    }
    if (!out.marked && looks_like_utf16(text.first(std::min(text.size(), head_bytes)))) {
        out.fault = TextFault::Utf16WithoutMark;
        out.fault_line = 1;
        return out;
    }
    // A Ctrl-Z ends the text: what an old editor left after it is never read.
    const Scan scan = scan_text(text, cut_off);
    const qsizetype binary = scan.zero >= 0 ? scan.zero : control_in_head(text, scan.read);
    if (binary >= 0) {
        out.fault = TextFault::Binary;
        out.fault_line = line_of(text, binary);
        return out;
    }
    if (scan.first_bad >= 0 && scan.sequences > 0) {
        out.fault = TextFault::MixedUtf8;
        out.fault_line = line_of(text, scan.first_bad);
        return out;
    }
    // A file as the program writes it is read from its own bytes, without a copy.
    out.bytes = out.marked ? text.toByteArray() : file;
    // Plain ASCII reads the same either way; no byte of it forming UTF-8 is Windows-1252, behind
    // a mark or not.
    if (scan.first_bad < 0 && (scan.sequences > 0 || out.marked))
        out.encoding = TextEncoding::Utf8;
    else
        out.end_1252 = scan.read;
    return out;
}

#if defined(VELMO_NOTABLE_AVX2)
// Zero in each byte of `v` that is a zero byte or a Ctrl-Z (the smaller of itself and itself
// xor 0x1A).
__attribute__((target("avx2"))) inline __m256i zero_where_zero_or_ctrl_z(__m256i v)
{
    return _mm256_min_epu8(v, _mm256_xor_si256(v, _mm256_set1_epi8(0x1A)));
}

// Passes over the plain bytes from `i` on, 128 at a time: where the first block of them that
// holds a zero byte, a Ctrl-Z or a byte above ASCII begins, or where fewer are left.
__attribute__((target("avx2"))) qsizetype plain_run_avx2(const unsigned char *d, qsizetype i, qsizetype n)
{
    const __m256i zero = _mm256_setzero_si256();
    for (; i + 128 <= n; i += 128) {
        const __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(d + i));
        const __m256i v1 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(d + i + 32));
        const __m256i v2 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(d + i + 64));
        const __m256i v3 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(d + i + 96));
        const __m256i lowest = _mm256_min_epu8(_mm256_min_epu8(zero_where_zero_or_ctrl_z(v0), zero_where_zero_or_ctrl_z(v1)),
                                               _mm256_min_epu8(zero_where_zero_or_ctrl_z(v2), zero_where_zero_or_ctrl_z(v3)));
        const __m256i high = _mm256_or_si256(_mm256_or_si256(v0, v1), _mm256_or_si256(v2, v3));
        if (_mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(lowest, zero), high)) != 0)
            break;
    }
    return i;
}
#endif

}  // namespace

Utf8Lead utf8_lead(unsigned char b)
{
    if (b >= 0xC2 && b <= 0xDF)
        return {1};
    if (b >= 0xE0 && b <= 0xEF)
        return {2, b == 0xE0 ? 0xA0u : 0x80u, b == 0xED ? 0x9Fu : 0xBFu};
    if (b >= 0xF0 && b <= 0xF4)
        return {3, b == 0xF0 ? 0x90u : 0x80u, b == 0xF4 ? 0x8Fu : 0xBFu};
    return {};
}

bool is_no_text_byte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != 0x1A;
}

bool looks_like_utf16(QByteArrayView head)
{
    const qsizetype pairs = head.size() / 2;
    if (pairs < 2)
        return false;
    qsizetype low = 0, high = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        const char a = head[2 * i], b = head[2 * i + 1];
        low += a != '\0' && b == '\0';
        high += a == '\0' && b != '\0';
    }
    return std::max(low, high) * 4 >= pairs * 3;
}

qsizetype next_notable_byte(QByteArrayView bytes, qsizetype from)
{
    const auto *const d = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = from;
#if defined(VELMO_NOTABLE_AVX2)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        i = plain_run_avx2(d, i, n);
#endif
#if defined(__SSE2__)
    // A zero byte or a Ctrl-Z is a byte whose smaller of itself and itself xor 0x1A is zero; a
    // byte above ASCII has its top bit set.
    const __m128i ctrl_z = _mm_set1_epi8(0x1A), zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_xor_si128(v, ctrl_z)), zero);
        if (const int mask = _mm_movemask_epi8(_mm_or_si128(low, v)); mask != 0)
            return i + __builtin_ctz(unsigned(mask));
    }
#endif
    for (; i < n; ++i)
        if (d[i] == 0 || d[i] == 0x1A || d[i] >= 0x80)
            return i;
    return n;
}

ReadableText readable_text(const QByteArray &file) { return examine(file, false); }

ReadableText readable_start(const QByteArray &start) { return examine(start, true); }

void open_readable(TextReader &file, const ReadableText &text, const QString &name)
{
    file.open_bytes(text.bytes, text.encoding, name, text.end_1252);
}

}  // namespace velmo::platform
