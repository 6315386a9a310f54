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

void LineChecksum::add(QStringView text) { add(QByteArrayView(platform::encode_1252(text))); }

void LineChecksum::add(QByteArrayView bytes)
{
    // The table and the sum are taken once per text, not per byte, and each byte is summed in
    // place (no call per byte in the unoptimised test build): every line of a project file
    // passes through here when it is read and when it is written.
    const std::uint32_t* const table = crc_table().data();
    std::uint32_t sum = crc;
    bool cr = after_cr;
    const auto* const data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i) {
        const std::uint8_t byte = data[i];
        if (byte == '\n' && cr) {  // the LF of a CR LF, already counted with its CR
            cr = false;
            continue;
        }
        cr = byte == '\r';
        if (byte == '\r' || byte == '\n') {
            sum = table[(sum ^ std::uint8_t('\r')) & 0xFFu] ^ (sum >> 8);
            sum = table[(sum ^ std::uint8_t('\n')) & 0xFFu] ^ (sum >> 8);
        } else {
            sum = table[(sum ^ byte) & 0xFFu] ^ (sum >> 8);
        }
    }
    crc = sum;
    after_cr = cr;
}

QString LineChecksum::line() const
{
    return QStringLiteral("%1").arg(crc ^ 0xFFFFFFFFu, 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace velmo::files
