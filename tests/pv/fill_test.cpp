// The fill commands of the PV array window: one value fills a row of string inputs.
#include "pv/pv_fixture.h"

#include "pv/pv_fill.h"

namespace velmo::pv {
namespace {

using fixtures::PvProject;

class Fill : public PvProject {
protected:
    // Runs `fill` with the user typing each of `typed` into the query in turn, answering
    // every message with its first button ("Ok": ask again) and keeping the messages.
    static bool fill_with(const std::function<bool()> &fill, const QStringList &typed, QStringList *messages = nullptr)
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        for (const QString &t : typed)
            user->answer_values(QStringList{QString(), t, QString(), QString()});
        // Then the query is cancelled, should the command ask once more.
        user->answer_values(std::nullopt);
        const bool written = fill();
        for (const auto &msg : user->messages())
            if (messages)
                *messages << msg.line1 + QLatin1Char(' ') + msg.line2;
        user->clear_script();
        return written;
    }
};

TEST_F(Fill, StringDropFillsAll36AndRefusesWhatIsOutOfRange)
{
    array(4, 12, 20, 5);
    QStringList messages;
    // 0,005 and 25 are out of range, 1,5x is no number: each is refused and asked again.
    EXPECT_TRUE(fill_with([] { return vullen_dumax_string(); }, {"0,005", "25", "1,5x", "1,5"}, &messages));
    for (int i = 1; i <= 36; ++i)
        EXPECT_DOUBLE_EQ(pv().dumax[2][i], 1.5);
    const QStringList refused = messages.filter(QStringLiteral("between 0.01 and 20 %"));
    ASSERT_EQ(refused.size(), 3);
    EXPECT_TRUE(refused[0].contains(QStringLiteral("(entered was 0.005)")));
    EXPECT_TRUE(refused[1].contains(QStringLiteral("(entered was 25)")));
}

TEST_F(Fill, LengthsFillTheSegmentsOfStrings2ToNAndTheStringZudedOf1ToN)
{
    array(4, 12, 20, 5);
    EXPECT_TRUE(fill_with([] { return vullen_lengte(1); }, {"50"}));
    EXPECT_DOUBLE_EQ(pv().lengte[1][1], 20);
    for (int i = 2; i <= 4; ++i)
        EXPECT_DOUBLE_EQ(pv().lengte[1][i], 50);
    EXPECT_DOUBLE_EQ(pv().lengte[1][5], 20);
    EXPECT_TRUE(fill_with([] { return vullen_lengte(2); }, {"30"}));
    for (int i = 1; i <= 4; ++i)
        EXPECT_DOUBLE_EQ(pv().lengte[2][i], 30);
    EXPECT_DOUBLE_EQ(pv().lengte[2][5], 5);
    // 0,001 m is the least; a cancelled query writes nothing.
    QStringList messages;
    EXPECT_FALSE(fill_with([] { return vullen_lengte(2); }, {"0"}, &messages));
    EXPECT_EQ(messages.filter(QStringLiteral("The entered length is not correct")).size(), 1);
    EXPECT_DOUBLE_EQ(pv().lengte[2][1], 30);
}

// The trunk's drop over its segments by length times string number: 20 m and 40 m on strings 2
// and 3 share 2 % as 0.5 % and 1.5 %, and the shares add up to what was asked whatever string
// 1's hidden entry holds.
TEST_F(Fill, TheTrunkDropIsSharedOverTheSegmentsAndAddsUp)
{
    for (double hidden : {0.0, 20.0}) {
        SCOPED_TRACE(hidden);
        array(3, 12, 0, 5);
        pv().lengte[1][1] = hidden;
        pv().lengte[1][2] = 20;
        pv().lengte[1][3] = 40;
        pv().dumax[1][1] = 0.7;
        EXPECT_TRUE(fill_with([] { return vullen_dumax_stam(); }, {"2"}));
        EXPECT_DOUBLE_EQ(pv().dumax[1][2], 0.5);
        EXPECT_DOUBLE_EQ(pv().dumax[1][3], 1.5);
        EXPECT_DOUBLE_EQ(pv().dumax[1][1], 0.7);
        EXPECT_DOUBLE_EQ(pv().max_spanningsverlies_stamvelmo, 2);
    }
    // Behind a combiner box the one segment takes it all.
    array(3, 12, 20, 5, false, true);
    EXPECT_TRUE(verdeel_dumax_stam(pv(), 2));
    EXPECT_DOUBLE_EQ(pv().dumax[1][3], 2);
    EXPECT_DOUBLE_EQ(pv().dumax[1][2], 1);
    // Segments without any length have nothing to share by: nothing is written.
    array(3, 12, 0, 5);
    pv().max_spanningsverlies_stamvelmo = 1;
    QStringList messages;
    EXPECT_FALSE(fill_with([] { return vullen_dumax_stam(); }, {"2"}, &messages));
    EXPECT_DOUBLE_EQ(pv().dumax[1][2], 1);
    EXPECT_DOUBLE_EQ(pv().max_spanningsverlies_stamvelmo, 1);
    EXPECT_EQ(messages.filter(QStringLiteral("The entered length is not correct")).size(), 1);
    // One string on a shared trunk has no segment: only the limit is kept.
    array(1, 12, 20, 5);
    EXPECT_TRUE(verdeel_dumax_stam(pv(), 3));
    EXPECT_DOUBLE_EQ(pv().max_spanningsverlies_stamvelmo, 3);
    EXPECT_DOUBLE_EQ(pv().dumax[1][1], 1);
}

TEST_F(Fill, PanelsPerStringFillAll36AndNameTheOptimizers)
{
    array(2, 12, 20, 5);
    pv().ismetoptimizers = true;
    QStringList messages;
    EXPECT_TRUE(fill_with([] { return vullen_panelen(); }, {"0", "2,5", "1000"}, &messages));
    EXPECT_EQ(pv().aantal_panelenperstreng[36], 1000);
    const QStringList refused = messages.filter(QStringLiteral("The number of optimizers per string should be between 0 and 1000"));
    EXPECT_EQ(refused.size(), 2);
}

} // namespace
} // namespace velmo::pv
