#include "platform/code_page.h"

#include <gtest/gtest.h>

using namespace velmo::platform;

TEST(CodePage, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decode_1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encode_1252(text), all);
    // Plain ASCII, which is encoded in one step, and a character above it at every place.
    EXPECT_EQ(encode_1252(text.first(128)), all.first(128));
    for (int at = 0; at < 20; ++at) {
        QString mixed(20, u'a');
        mixed[at] = u'€';
        QByteArray bytes(20, 'a');
        bytes[at] = char(0x80);
        EXPECT_EQ(encode_1252(mixed), bytes) << "at " << at;
    }

    const struct { int byte; char16_t expected; } known[] = {
        {0x41, u'A'}, {0x80, u'€'}, {0x8A, u'Š'}, {0x96, u'–'}, {0x9F, u'Ÿ'}, {0xB0, u'°'},
        {0xB2, u'²'}, {0xE9, u'é'}, {0xFF, u'ÿ'},
        // the unassigned bytes stand for themselves
        {0x81, 0x81}, {0x8D, 0x8D}, {0x8F, 0x8F}, {0x90, 0x90}, {0x9D, 0x9D}};
    for (const auto &k : known)
        EXPECT_EQ(text[k.byte].unicode(), k.expected) << "byte " << k.byte;
}

// The bytes 0x80..0x9F are put right wherever they lie: in a run of eight bytes, in the tail
// after the last such run, beside other bytes above 0x7F.
TEST(CodePage, ReassignedBytesAreDecodedAtEveryOffset)
{
    for (int size = 1; size <= 19; ++size)
        for (int at = 0; at < size; ++at) {
            QByteArray bytes(size, 'a');
            bytes[at] = char(0x9F);
            if (at + 1 < size)
                bytes[at + 1] = char(0xE9);
            QString expected(size, u'a');
            expected[at] = u'Ÿ';
            if (at + 1 < size)
                expected[at + 1] = u'é';
            EXPECT_EQ(decode_1252(bytes), expected) << "size " << size << ", byte at " << at;
        }
    EXPECT_TRUE(decode_1252(QByteArray()).isEmpty());
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    EXPECT_EQ(encode_1252(u"Ω=1 µΩ \U0001F600 €"), QByteArray("?=1 \xB5? ? \x80"));
    // Control characters 0x80..0x9F that the code page reassigned are not the bytes themselves.
    EXPECT_EQ(encode_1252(QString(QChar(0x80))), QByteArray("?"));
}
