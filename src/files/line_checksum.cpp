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
    const QByteArray bytes = platform::encode_1252(text);
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte == '\n' && after_cr) {  // the LF of a CR LF, already counted with its CR
            after_cr = false;
            continue;
        }
        after_cr = byte == '\r';
        if (byte == '\r' || byte == '\n') {
            add_byte('\r');
            add_byte('\n');
        } else {
            add_byte(byte);
        }
    }
}

QString LineChecksum::line() const
{
    return QStringLiteral("%1").arg(crc ^ 0xFFFFFFFFu, 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace velmo::files
