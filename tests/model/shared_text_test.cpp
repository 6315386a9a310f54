// Assigning a text the target already shares is left out; every other assignment must still
// happen, the null/empty difference and the length of raw data included.
#include "model/checked_array.h"
#include "model/shared_text.h"

#include <gtest/gtest.h>

#include <QString>

#include <type_traits>
#include <utility>

namespace velmo::model {
namespace {

// The arrays of the records stay aggregates with their implicit copies and moves.
static_assert(std::is_aggregate_v<PArray<QString, 0, 6>>);
static_assert(std::is_nothrow_move_constructible_v<PArray<QString, 0, 6>>);
static_assert(std::is_nothrow_move_assignable_v<PArray<QString, 0, 6>>);
static_assert(std::is_trivially_copyable_v<PArray<double, 1, 23>>);

const QChar raw_characters[] = {u'b', u'l', u'a', u'u', u'w'};

struct Case {
    const char *what;
    QString target, source;
    bool same;
};

TEST(SharedText, AssignsEveryTextThatIsNotAlreadyTheSources)
{
    const QString blauw = QString::fromLatin1("blauw");
    ASSERT_TRUE(blauw.data_ptr().isMutable());  // allocated, not static data
    const Case cases[] = {
        {"a copy of the source", blauw, blauw, true},
        {"equal characters held apart", QString(blauw.constData(), blauw.size()), blauw, false},
        {"both null", QString(), QString(), true},
        {"empty over null", QString(), QLatin1String(""), false},
        {"null over empty", QLatin1String(""), QString(), false},
        {"raw data of another length at the same place", QString::fromRawData(raw_characters, 3),
         QString::fromRawData(raw_characters, 5), false},
        {"raw data of the same length at the same place", QString::fromRawData(raw_characters, 5),
         QString::fromRawData(raw_characters, 5), true},
        {"raw data over allocated data with the same characters", QString::fromRawData(raw_characters, 5), blauw,
         false},
        {"another text", QStringLiteral("rood"), blauw, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(same_text(c.target, c.source), c.same);
        QString target = c.target;
        assign_keeping_shared(target, c.source);
        EXPECT_EQ(target, c.source);
        EXPECT_EQ(target.isNull(), c.source.isNull());
        EXPECT_EQ(target.constData(), c.source.constData());
        EXPECT_TRUE(same_text(target, c.source));
    }
}

TEST(SharedText, AnArrayTakesEveryElementThatDiffers)
{
    PArray<QString, 0, 6> source;
    for (int i = 0; i <= 6; ++i)
        source[i] = QStringLiteral("kleur %1").arg(i);
    PArray<QString, 0, 6> target = source;
    target[0] = QString();
    target[3] = QStringLiteral("kleur 3");  // equal, but not the source's
    target[6] += QStringLiteral("!");
    assign_keeping_shared(target, source);
    EXPECT_EQ(target, source);
    for (int i = 0; i <= 6; ++i)
        EXPECT_TRUE(same_text(target[i], source[i])) << i;
}

TEST(SharedText, ArraysOfTextsStillMoveTheirTexts)
{
    PArray<QString, 0, 6> source;
    source.fill(QString::fromLatin1("groen"));
    PArray<QString, 0, 6> moved(std::move(source));
    EXPECT_EQ(moved[6], QStringLiteral("groen"));
    // A copy would have left the texts in place.
    for (const QString &text : source)
        EXPECT_TRUE(text.isNull());
}

}  // namespace
}  // namespace velmo::model
