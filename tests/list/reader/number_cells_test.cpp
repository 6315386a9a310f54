// The numbers the walk reads from the cells: plain digits with a point or a comma are read on a
// short way of their own, which must give exactly what the general reading of a typed number
// gives (the same double, bit for bit), and every other text must still be read or refused as
// that reading does.
#include "list/list_row_steps.h"
#include "services/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace velmo::list {
namespace {

TEST(ListNumberCells, DecimalTextsGiveTheGeneralReadingBitForBit)
{
    const char *const texts[] = {
        "0",  "5",   "400",   "0,85",  "0.85",   "2.675", "0.1",  "0,3",   "1.005", "123456.789", "00.5",
        "7.50", "9007199254740993", "0.30000000000000004", "123456789012345678901234",
        // Texts the short way leaves to the general reading.
        "-1.5", "+2", " 5", "5 ", ".5", "5.", "1e3", "o,5", "O", "1,2,3", "1.2.3", "5 kW", "", "-", "∑", "٣",
        "1234567890123456789012345", "inf", "nan", "0x10"};
    for (const char *t : texts) {
        const QString text = QString::fromUtf8(t);
        SCOPED_TRACE(t);
        const std::optional<double> gelezen = getal(text), algemeen = services::typed_number(text);
        ASSERT_EQ(gelezen.has_value(), algemeen.has_value());
        if (gelezen) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*gelezen), std::bit_cast<std::uint64_t>(*algemeen));
        }
    }
}

TEST(ListNumberCells, WholeNumbersAsTheGeneralReadingTakesThem)
{
    const struct {
        const char *text;
        std::optional<int> value;
    } cases[] = {{"0", 0},         {"7", 7},          {"007", 7},          {"10000", 10000}, {"123456789", 123456789},
                 {"2147483647", 2147483647}, {"-3", -3}, {"+4", 4},        {" 12 ", 12},      {"2147483648", std::nullopt},
                 {"1.5", std::nullopt},      {"", std::nullopt},            {"x", std::nullopt}, {"12a", std::nullopt}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(geheel_getal(QString::fromUtf8(c.text)), c.value);
    }
}

}  // namespace
}  // namespace velmo::list
