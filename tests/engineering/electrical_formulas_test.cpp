#include "engineering/electrical_formulas.h"

#include "message_recorder.h"
#include "platform/settings_store.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace velmo::engineering;
using velmo::test::MessageRecorder;

TEST(ElectricalFormulas, RxEstimates)
{
    const std::pair<int, double> by_ka[] = {{101, 0.07}, {100, 0.1}, {61, 0.1}, {41, 0.2}, {26, 0.3}, {12, 0.5},
                                            {9, 0.7},    {7, 1.0},   {6, 3.0},   {4, 3.0},  {3, 6.0},  {0, 6.0}};
    for (auto [ka, rx] : by_ka)
        EXPECT_DOUBLE_EQ(schat_RX_uit_vermogen_in_kA(ka), rx) << ka;
    EXPECT_TRUE(check_RX_is_standaard_op_RXis0(0.00009));
    EXPECT_FALSE(check_RX_is_standaard_op_RXis0(0.0001));
}

TEST(ElectricalFormulas, PeakFactor)
{
    MessageRecorder rec;
    EXPECT_NEAR(stootfaktor_uit_R_en_X({1, 0, ""}, 0, 1, true), 2.0, 1e-12);
    EXPECT_NEAR(stootfaktor_uit_R_en_X({1, 0, ""}, 1, 1, true), 1.02 + 0.98 * std::exp(-3.0), 1e-12);
    EXPECT_NEAR(stootfaktor_uit_R_en_X({1, 0, ""}, 50, 1, true), 1.02, 1e-9);
    EXPECT_DOUBLE_EQ(stootfaktor_uit_R_en_X({1, 0, ""}, 1, 0, false), 1);
    EXPECT_TRUE(rec.messages.isEmpty());
}

// IEC 60909-0 (55): κ = 1.02 + 0.98·e^(−3R/X), against the values the standard itself states:
// 2.0 for a purely inductive loop, κ_M = 1.75, 1.65 and 1.3 for its motor groups of
// R_M/X_M = 0.10, 0.15 and 0.42 (the standard rounds them), and 1.02 for a resistive loop.
TEST(ElectricalFormulas, PeakFactorAgainstIec60909)
{
    const std::pair<double, double> stated[] = {{0, 2.0}, {0.10, 1.75}, {0.15, 1.65}, {0.42, 1.3}, {100, 1.02}};
    for (auto [rx, kappa] : stated)
        EXPECT_NEAR(bereken_stootfaktor_uit_R_gedeeldoor_X(1, 0, rx), kappa, 0.006) << rx;
    for (double rx = 0; rx <= 5.0; rx += 0.01)
        EXPECT_NEAR(bereken_stootfaktor_uit_R_gedeeldoor_X(1, 0, rx), 1.02 + 0.98 * std::exp(-3 * rx), 1e-12) << rx;
    // A negative ratio (a sign slip in an entered R) is no circuit: κ keeps to the limit 2.
    MessageRecorder rec;
    for (double rx : {-0.001, -0.5, -2.0, -100.0}) {
        EXPECT_LE(bereken_stootfaktor_uit_R_gedeeldoor_X(1, 0, rx), 2.0) << rx;
        EXPECT_GT(bereken_stootfaktor_uit_R_gedeeldoor_X(1, 0, rx), 1.9) << rx;
    }
    EXPECT_LE(stootfaktor_uit_R_en_X({1, 0, ""}, -2, 1, true), 2.0);
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST(ElectricalFormulas, PeakFactorWithoutReactanceIsReported)
{
    MessageRecorder rec;
    EXPECT_DOUBLE_EQ(stootfaktor_uit_R_en_X({3, 31, ""}, 0.1, 0, true), 1.4);
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_EQ(rec.messages[0].kind, 3);
    EXPECT_EQ(rec.messages[0].line1, "Error no 31. Dividing by zero error when calculating peak factor.");
    EXPECT_EQ(rec.messages[0].line2, "Therefore, the factor is now set to a value of 1.4.");
    EXPECT_EQ(rec.messages[0].context, "Descended from: Transformer module, HV zuded");
}

// IEC 60909-0 (18) by hand, a generator at the network's voltage with cos φ_rG 0.8 and
// cmax 1.05: x"d 12 % gives K_G = 1.05/(1 + 0.12·0.6) = 0.97948, x"d 20 % gives
// 1.05/(1 + 0.20·0.6) = 0.9375.
TEST(ElectricalFormulas, GeneratorImpedanceCorrection)
{
    EXPECT_NEAR(generator_impedantiecorrectie(0.12, 1.05, 0.8), 0.97948, 5e-6);
    EXPECT_NEAR(generator_impedantiecorrectie(0.20, 1.05, 0.8), 0.93750, 5e-6);
    EXPECT_DOUBLE_EQ(generator_impedantiecorrectie(0.20, 1.10, 1.0), 1.10);
}

// The split of |Z| by R/X keeps the magnitude.
TEST(ElectricalFormulas, ImpedanceSplitKeepsItsMagnitude)
{
    for (double rx : {0.0, 0.1, 1.0, 19.0}) {
        double r = 0, x = 0;
        splits_Z_met_RX(1.4, rx, r, x);
        EXPECT_NEAR(std::hypot(r, x), 1.4, 1e-12) << rx;
        EXPECT_NEAR(r, rx * x, 1e-12) << rx;
    }
}

// IEC 60909-0 (6) on the per-unit reactance: 630 kVA, uk 4 %, uR 1.03 % gives x_T = 0.0387
// and K_T = 0.95·1.05/(1 + 0.6·0.0387) = 0.9749; cmax 1.10 gives 1.0213.
TEST(ElectricalFormulas, TransformerImpedanceCorrection)
{
    EXPECT_DOUBLE_EQ(trafo_impedantiecorrectie(0, 1.05), 0.95 * 1.05);
    EXPECT_NEAR(trafo_impedantiecorrectie(0.0387, 1.05), 0.9749, 5e-5);
    EXPECT_NEAR(trafo_impedantiecorrectie(0.0387, 1.10), 1.0213, 5e-5);
}

// Design current against I = P/(√3·U·cosφ) and I = P/(U·cosφ).
TEST(ElectricalFormulas, CurrentFromPower)
{
    MessageRecorder rec;
    int u = 400;
    EXPECT_NEAR(bereken_stroom_uit_kW_en_U(11000, u, 0.85, true, true, false, 1), 18.68, 0.005);
    EXPECT_NEAR(bereken_stroom_uit_kW_en_U(11000, u, 0.85, true, true, false, 1), 11000 / (std::sqrt(3.0) * 400 * 0.85), 1e-9);
    u = 230;
    EXPECT_NEAR(bereken_stroom_uit_kW_en_U(11000, u, 0.85, false, true, false, 1), 56.27, 0.005);
    u = 24;
    EXPECT_DOUBLE_EQ(bereken_stroom_uit_kW_en_U(1200, u, 0.5, false, false, false, 1), 50);
    EXPECT_NEAR(bereken_stroom_uit_kVA_en_U(100000, 400, true, true, false, 1), 100000 / (std::sqrt(3.0) * 400), 1e-9);
    EXPECT_DOUBLE_EQ(bereken_stroom_uit_kVA_en_U(2300, 230, false, true, false, 1), 10);
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST(ElectricalFormulas, PowerFromCurrent)
{
    int u = 400;
    double cos = 0.8;
    EXPECT_NEAR(kW_uit_I_en_U(10, u, cos, true, true, 1), 10 * 400 * std::sqrt(3.0) * 0.8 / 1000, 1e-9);
    u = 230;
    EXPECT_NEAR(kW_uit_I_en_U(10, u, cos, false, true, 1), 1.84, 1e-12);
    EXPECT_NEAR(kW_uit_I_en_U(10, u, cos, false, false, 1), 2.3, 1e-12);
    EXPECT_NEAR(kVA_uit_I_en_U(10, u, false, 1), 2300, 1e-9);
}

TEST(ElectricalFormulas, ZeroVoltageNeverDividesByZero)
{
    MessageRecorder rec;
    velmo::platform::SettingsStore::write("Software\\Velmo", "Voltage_LS", "230");
    int u = 0;
    const double i = bereken_stroom_uit_kW_en_U(2300, u, 1.0, false, false, false, 99);
    EXPECT_EQ(u, 230);
    EXPECT_DOUBLE_EQ(i, 10);
    ASSERT_EQ(rec.messages.size(), 2);
    EXPECT_EQ(rec.messages[0].line1, "Program error nr 99223-99, (divide by zero), wrong voltage during calculation current");
    EXPECT_EQ(rec.messages[1].line1, "The voltage was now set to 230 V.");
}

// A resistive load's cos φ 1 is kept: nothing divides by sin φ.
TEST(ElectricalFormulas, EnteredPowerFactor)
{
    struct Case { const char *text; bool ac; double cos; const char *shown; };
    const Case cases[] = {{"0,9", true, 0.9, "0.90"},  {"1", true, 1, "1.00"},   {"0.05", true, 0.85, "0.85"},
                          {"abc", true, 0.85, "0.85"}, {"0.1", true, 0.1, "0.10"},  {"0.5", false, 0.99, "0.99"}};
    for (const Case &c : cases) {
        double cos = 0;
        EXPECT_EQ(omzetten_ingevoerde_cos(c.text, cos, c.ac), c.shown) << c.text;
        EXPECT_DOUBLE_EQ(cos, c.cos) << c.text;
    }
}

TEST(ElectricalFormulas, PhaseAndLineVoltage)
{
    EXPECT_EQ(omrekenen_1_naar_3fase_spanning(230), 400);
    EXPECT_EQ(omrekenen_1_naar_3fase_spanning(127), 221);
    EXPECT_EQ(omrekenen_1_naar_3fase_spanning(120), 209);
    EXPECT_EQ(omrekenen_3_naar_1fase_spanning(400), 230);
    EXPECT_EQ(omrekenen_3_naar_1fase_spanning(690), 398);
    EXPECT_EQ(omrekenen_3_naar_1fase_spanning(208), 120);
}
