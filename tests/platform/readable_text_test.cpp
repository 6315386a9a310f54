// How a side file's bytes are read: in one encoding, whole, or refused with the cause.
#include "platform/readable_text.h"

#include <gtest/gtest.h>

using namespace velmo::platform;

namespace {

QByteArray utf16(const QString &text, bool little, bool mark)
{
    QByteArray bytes = mark ? QByteArray(little ? "\xFF\xFE" : "\xFE\xFF") : QByteArray();
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
        bytes.append(little ? low : high).append(little ? high : low);
    }
    return bytes;
}

// The text as the reader takes it.
QString text_of(const ReadableText &r)
{
    return r.encoding == TextEncoding::Utf8 ? QString::fromUtf8(r.bytes) : QString::fromLatin1(r.bytes);
}

}  // namespace

TEST(ReadableText, EachFileIsReadWholeInOneEncodingOrRefusedWithItsCause)
{
    const QString lines = QStringLiteral("761\r\nSchaltanlage S\u00fcd\r\nend\r\n");
    const QByteArray as_1252 = lines.toLatin1();  // ü is 0xFC in both
    const QByteArray as_utf8 = lines.toUtf8();
    QByteArray stray = as_utf8;
    stray.replace("end", "\xB0" "end");  // one byte of Windows-1252 on line 3
    const struct Case {
        const char *name;
        QByteArray bytes;
        TextFault fault;
        int line;
        TextEncoding encoding;
    } cases[] = {
        {"the program's Windows-1252", as_1252, TextFault::None, 0, TextEncoding::Windows1252},
        {"Windows-1252 behind a UTF-8 mark", "\xEF\xBB\xBF" + as_1252, TextFault::None, 0, TextEncoding::Windows1252},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + as_utf8, TextFault::None, 0, TextEncoding::Utf8},
        // What an editor writes when it saves the file again.
        {"UTF-8 without a mark", as_utf8, TextFault::None, 0, TextEncoding::Utf8},
        {"UTF-16 little-endian with its mark", utf16(lines, true, true), TextFault::None, 0, TextEncoding::Utf8},
        {"UTF-16 big-endian with its mark", utf16(lines, false, true), TextFault::None, 0, TextEncoding::Utf8},
        {"UTF-16 without its mark", utf16(lines, true, false), TextFault::Utf16WithoutMark, 1,
         TextEncoding::Windows1252},
        {"a stray byte behind a UTF-8 mark", "\xEF\xBB\xBF" + stray, TextFault::MixedUtf8, 3, TextEncoding::Windows1252},
        {"a stray byte in unmarked UTF-8", stray, TextFault::MixedUtf8, 3, TextEncoding::Windows1252},
        {"empty", QByteArray(), TextFault::Empty, 0, TextEncoding::Windows1252},
        {"only a mark", QByteArray("\xEF\xBB\xBF"), TextFault::Empty, 0, TextEncoding::Windows1252},
        {"only zero bytes", QByteArray(4096, '\0'), TextFault::Binary, 1, TextEncoding::Windows1252},
        {"a picture", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0\x08\x06\0\0\0", 29), TextFault::Binary, 3,
         TextEncoding::Windows1252},
        {"a zero byte on line 2", QByteArray("761\r\nab\0c\r\n", 11), TextFault::Binary, 2,
         TextEncoding::Windows1252},
        // What an old editor left after its end-of-file mark is never read.
        {"zero bytes after a Ctrl-Z", as_1252 + QByteArray("\x1A\0\0\0", 4), TextFault::None, 0,
         TextEncoding::Windows1252},
        {"a stray byte after a Ctrl-Z", as_utf8 + "\x1A\xB0", TextFault::None, 0, TextEncoding::Utf8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadableText r = readable_text(c.bytes);
        EXPECT_EQ(r.fault, c.fault);
        EXPECT_EQ(r.fault_line, c.line);
        if (c.fault != TextFault::None)
            continue;
        EXPECT_EQ(r.encoding, c.encoding);
        const QString read = text_of(r);
        if (c.encoding == TextEncoding::Utf8 || c.bytes.startsWith(as_1252) || c.bytes.endsWith(as_1252)) {
            EXPECT_TRUE(read.startsWith(lines)) << read.toStdString();
        }
    }
}

// The bytes that decide how a file is read are found wherever they stand: the scan passes over
// plain text many bytes at a time, so a byte in any place of a block, at its edges and in the
// tail after the last whole block, must stop it there.
TEST(ReadableText, ANotableByteIsFoundInEveryPlace)
{
    QByteArray plain;
    while (plain.size() < 700)
        plain += "0.00000000000000E+0000\r\n";
    plain.truncate(700);
    ASSERT_EQ(next_notable_byte(plain, 0), plain.size());
    for (const char notable : {'\0', '\x1A', '\x80', '\xFF'}) {
        for (qsizetype at = 0; at < plain.size(); ++at) {
            QByteArray bytes = plain;
            bytes[at] = notable;
            ASSERT_EQ(next_notable_byte(bytes, 0), at) << int(notable) << " at " << at;
            ASSERT_EQ(next_notable_byte(bytes, at), at);
            ASSERT_EQ(next_notable_byte(bytes, at + 1), bytes.size());
        }
    }
    // What the whole file is read as, with the byte at some of those places.
    const int line_length = 24;
    for (const qsizetype at : {300, 383, 384, 511, 512, 639, 699}) {
        SCOPED_TRACE(at);
        QByteArray zero = plain, mark = plain, stray = plain + "S\xC3\xBC" "d\r\n";
        zero[at] = '\0';
        mark[at] = '\x1A';
        stray[at] = '\xB0';
        const ReadableText no_text = readable_text(zero);
        EXPECT_EQ(no_text.fault, TextFault::Binary);
        EXPECT_EQ(no_text.fault_line, 1 + int(at / line_length));
        const ReadableText ended = readable_text(mark);
        EXPECT_EQ(ended.fault, TextFault::None);
        EXPECT_EQ(ended.encoding, TextEncoding::Windows1252);
        EXPECT_EQ(ended.end_1252, at);
        const ReadableText neither = readable_text(stray);
        EXPECT_EQ(neither.fault, TextFault::MixedUtf8);
        EXPECT_EQ(neither.fault_line, 1 + int(at / line_length));
    }
    // A file as the program writes it is handed on as it came, not copied.
    const ReadableText own = readable_text(plain);
    EXPECT_EQ(own.bytes.constData(), plain.constData());
    EXPECT_EQ(own.end_1252, plain.size());
}

// A file's start shows the faults the whole file would show, but a character it cuts off at its
// end is none: the rest of the file may complete it.
TEST(ReadableText, AStartCutInsideACharacterIsNoFault)
{
    const QByteArray utf8 = QStringLiteral("761\r\nWerk S\u00fcd \u2013 Halle 3\r\n").toUtf8();
    const QByteArray cut = utf8.left(utf8.indexOf("\xE2\x80\x93") + 2);  // the dash cut after two bytes
    EXPECT_EQ(readable_text(cut).fault, TextFault::MixedUtf8) << "as a whole file";
    const ReadableText start = readable_start(cut);
    EXPECT_EQ(start.fault, TextFault::None);
    EXPECT_TRUE(QString::fromUtf8(start.bytes).startsWith(QStringLiteral("761\r\n")));
    // A byte that is no UTF-8 before the cut is a fault of the whole file already.
    QByteArray stray = cut;
    stray.replace("Werk", "W\xB0rk");
    EXPECT_EQ(readable_start(stray).fault, TextFault::MixedUtf8);
    EXPECT_EQ(readable_start(stray).fault_line, 2);
    // UTF-16 cut after an odd number of bytes.
    QByteArray utf16("\xFF\xFE");
    for (const char c : QByteArray("761\r\n"))
        utf16.append(c).append('\0');
    utf16.append('x');
    const ReadableText wide = readable_start(utf16);
    EXPECT_EQ(wide.fault, TextFault::None);
    EXPECT_EQ(wide.bytes, QByteArray("761\r\n"));
}
