#include "services/key_family.h"

#include <gtest/gtest.h>

#include <string_view>

using velmo::services::KeyFamily;

namespace {

constexpr std::u16string_view codes[] = {u"0", u"2", u"20"};
constexpr std::u16string_view forms[] = {u"lang", u"kort"};
constexpr KeyFamily one{u"area.subject.%1", codes};
constexpr KeyFamily two{u"area.subject.%1.%2", forms, codes};

} // namespace

// A family builds a key only for the values it lists; any other value gives an empty key, which
// reads as no text, so a code without a row never turns into a key of some other row.
TEST(KeyFamily, BuildsKeysOnlyForListedValues)
{
    const struct {
        QString built;
        QString expected;
    } cases[] = {
        {one.key(0), QStringLiteral("area.subject.0")},
        {one.key(20), QStringLiteral("area.subject.20")},
        {one.key(1), QString()},
        {one.key(-2), QString()},
        {one.key(u"2"), QStringLiteral("area.subject.2")},
        {one.key(u"02"), QString()},
        {two.key(u"kort", 20), QStringLiteral("area.subject.kort.20")},
        {two.key(u"kort", 3), QString()},
        {two.key(u"middel", 0), QString()},
        {two.key(u"lang"), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.built, c.expected) << c.expected.toStdString();
}

TEST(KeyFamily, ListsEveryKeyItCanBuild)
{
    EXPECT_EQ(one.keys(), (QStringList{QStringLiteral("area.subject.0"), QStringLiteral("area.subject.2"),
                                       QStringLiteral("area.subject.20")}));
    const QStringList all = two.keys();
    EXPECT_EQ(all.size(), 6);
    for (const QString &key : all)
        EXPECT_EQ(two.key(key.section(u'.', 2, 2), key.section(u'.', 3, 3)), key);
}
