// The step-up transformer's own rules: the ratio for every pair of phase counts, the checks of
// typed impedance data, and the units the dialog shows values in.
#include "dialogs/stepup_rules.h"
#include "model/lijst5.h"
#include "services/catalogue.h"

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

TEST(StepupRules, RatioOfPhaseVoltages)
{
    const struct {
        bool isolation;
        double up, us;
        bool prim3, sec3;
        double expected;
    } cases[] = {
        {false, 400, 690, true, true, 400.0 / 690},
        {false, 230, 230, false, false, 1},
        {false, 400, 230, true, false, 400.0 / 230 / 1.73205080756888},  // ≈ 1.004
        {false, 230, 400, false, true, 230.0 / 400 * 1.73205080756888},  // ≈ 0.996
        {true, 400, 230, true, false, 1},                                // isolation: always 1
        {false, 0, 400, true, true, 1},                                  // no primary voltage: no ratio
    };
    for (const auto &c : cases)
        EXPECT_NEAR(stepup_overzet(c.isolation, c.up, c.us, c.prim3, c.sec3), c.expected, 1e-12) << c.up << "/" << c.us;
    EXPECT_NEAR(stepup_overzet(false, 400, 230, true, false), 1.004, 0.0005);
    EXPECT_NEAR(stepup_overzet(false, 230, 400, false, true), 0.996, 0.0005);
}

TEST(StepupRules, TypedImpedanceDataChecks)
{
    const struct {
        bool from_uk, entered;
        double uk, loss, r, x;
        const char *message;  // part of the English message; none when usable
    } cases[] = {
        {true, false, 4, 1750, 0, 0, nullptr},
        {true, false, 0.5, 1750, 0, 0, "The Uk for the step-up transformer"},
        {true, false, 41, 1750, 0, 0, "but specified is 41 %."},
        {true, false, 4, 0.5, 0, 0, "The short circuit loss for the step-up transformer"},
        {true, false, 4, 1000001, 0, 0, "from 1 W to 1 MW"},
        {false, true, 0, 0, 0, 0, "too low"},
        {false, true, 0, 0, 0, 0.02, nullptr},
        {false, false, 0, 0, 0, 0, nullptr},  // standard data: nothing typed to check
    };
    for (const auto &c : cases) {
        model::lijst510 su;
        su.keuze_RX_berekenen_uitUK = c.from_uk;
        su.keuze_RX_opgegeven = c.entered;
        su.uk = c.uk;
        su.kortsluitverlies = c.loss;
        su.R_stepup = c.r;
        su.X_stepup = c.x;
        const auto fout = stepup_invoerfout(su);
        if (!c.message) {
            EXPECT_FALSE(fout) << c.uk << " " << c.loss;
            continue;
        }
        ASSERT_TRUE(fout) << c.message;
        const QString en = velmo::services::catalogue_text(fout->key, 1, fout->arguments);
        EXPECT_TRUE(en.contains(QString::fromUtf8(c.message))) << en.toStdString();
        EXPECT_NE(velmo::services::catalogue_row(fout->key), nullptr) << fout->key.toStdString();
    }
}

TEST(StepupRules, ShownUnits)
{
    const ShownValue w = verlies_getoond(7998), kw = verlies_getoond(7999);
    EXPECT_EQ(w.unit, QStringLiteral("W"));
    EXPECT_DOUBLE_EQ(w.value, 7998);
    EXPECT_EQ(kw.unit, QStringLiteral("kW"));
    EXPECT_DOUBLE_EQ(kw.value, 7.999);
    EXPECT_DOUBLE_EQ(10 * kw.factor, 10000) << "10 typed beside kW is 10 kW";
    const ShownValue milli = impedantie_getoond(0.05, 0.05), ohm = impedantie_getoond(0.09, 0.2);
    EXPECT_EQ(milli.unit, QStringLiteral("mΩ"));
    EXPECT_DOUBLE_EQ(milli.value, 50);
    EXPECT_DOUBLE_EQ(50 * milli.factor, 0.05);
    EXPECT_EQ(ohm.unit, QStringLiteral("Ω"));
    EXPECT_DOUBLE_EQ(ohm.value, 0.2);
}

} // namespace
} // namespace velmo::dialogs
