#include "files/line_checksum.h"

#include "platform/code_page.h"

#include <array>

namespace velmo::files {

namespace {

const std::array<std::uint32_t, 256>& crc_table()
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1u ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

}  // namespace

void LineChecksum::add_byte(std::uint8_t byte) { crc = crc_table()[(crc ^ byte) & 0xFFu] ^ (crc >> 8); }

void LineChecksum::add(QStringView text)
{
    // The table and the sum are taken once per text, not per byte: every line of a project
    // file passes through here when it is read and when it is written.
    const QByteArray bytes = platform::encode_1252(text);
    const std::uint32_t* const table = crc_table().data();
    std::uint32_t sum = crc;
    const auto add = [&](std::uint8_t byte) { sum = table[(sum ^ byte) & 0xFFu] ^ (sum >> 8); };
    const char* const data = bytes.constData();
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i) {
        const auto byte = static_cast<std::uint8_t>(data[i]);
        if (byte == '\n' && after_cr) {  // the LF of a CR LF, already counted with its CR
            after_cr = false;
            continue;
        }
        after_cr = byte == '\r';
        if (byte == '\r' || byte == '\n') {
            add('\r');
            add('\n');
        } else {
            add(byte);
        }
    }
    crc = sum;
}

QString LineChecksum::line() const
{
    return QStringLiteral("%1").arg(crc ^ 0xFFFFFFFFu, 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace velmo::files
