// X''d of a generator in ohm and in percent of its rated impedance U² / S, both ways.
#include "engineering/generator_impedance.h"
#include "message_recorder.h"
#include "platform/settings_store.h"

#include <gtest/gtest.h>

namespace velmo::engineering {
namespace {

using platform::SettingsStore;
using test::MessageRecorder;

TEST(GeneratorReactance, PercentAndOhmOnATableOfSizes)
{
    const struct {
        int unet;
        double kva, percent, ohm;
    } cases[] = {
        {400, 100, 15, 0.24},        // rated impedance 1.6 Ω
        {400, 500, 12, 0.0384},      // 0.32 Ω
        {400, 1250, 18, 0.02304},    // 0.128 Ω
        {690, 2000, 20, 0.047610},   // 0.238050 Ω
        {230, 10, 10, 0.529},        // 5.29 Ω
        {10000, 5000, 25, 5.0},      // a medium-voltage machine: 20 Ω
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.unet << " V " << c.kva << " kVA");
        EXPECT_NEAR(bereken_Xd_ohm_uit_xd_perc(c.unet, c.kva, c.percent), c.ohm, 1e-9 * c.ohm + 1e-12);
        EXPECT_NEAR(bereken_xd_perc_uit_Xd_ohm(c.unet, c.kva, c.ohm), c.percent, 1e-9 * c.percent);
    }
}

TEST(GeneratorReactance, PercentOfAVoltagelessRecordUsesTheDefaultVoltage)
{
    MessageRecorder rec;
    SettingsStore::write("Software\\Velmo", "Voltage_LS", "400");
    EXPECT_NEAR(bereken_xd_perc_uit_Xd_ohm(0, 100, 0.24), 15, 1e-9);
    ASSERT_FALSE(rec.messages.empty());
    EXPECT_TRUE(rec.messages[0].line1.contains("wrong voltage during calculation impedance xd by Xd"));
    EXPECT_TRUE(rec.messages[0].line1.contains("99224"));
}

} // namespace
} // namespace velmo::engineering
