// Small helpers on the records: switching a circuit between AC, DC and the phases, whether a
// zuded type has a sheath or insulation, and the source impedance of a generator.
#include "engineering/generator_impedance.h"
#include "engineering/supply_kind_switch.h"
#include "engineering/zuded_predicates.h"
#include "message_recorder.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "zuded_type_fixture.h"

#include <gtest/gtest.h>

namespace velmo::engineering {
namespace {

model::lijst1 supply_of_kind(bool ac, bool three_phase, int unet)
{
    model::lijst1 b;
    b.acdc_is_ac = ac;
    b.fasen_is_3 = three_phase;
    b.Unet = unet;
    return b;
}

// Each switch keeps the kind and voltage it came from in the `_vorig` fields.
TEST(SupplyKindSwitch, ConvertsTheVoltageAndKeepsThePreviousKind)
{
    model::lijst1 b = supply_of_kind(true, true, 400);
    parameters_instellen_van_AC_naar_DC(b);
    EXPECT_FALSE(b.acdc_is_ac);
    EXPECT_FALSE(b.fasen_is_3);
    EXPECT_EQ(b.Unet, 350);
    EXPECT_EQ(b.Unet_vorig, 400);
    EXPECT_TRUE(b.acdc_is_ac_vorig);
    EXPECT_TRUE(b.fasen_is_3_vorig);
    parameters_instellen_van_AC_naar_DC(b);  // already DC: left alone
    EXPECT_EQ(b.Unet_vorig, 400);
    parameters_instellen_van_DC_naar_AC(b);
    EXPECT_TRUE(b.acdc_is_ac);
    EXPECT_TRUE(b.fasen_is_3);
    EXPECT_EQ(b.Unet, 400);  // 350 → 325 → 564 → 399 → 400
    EXPECT_EQ(b.Unet_vorig, 350);
    EXPECT_FALSE(b.acdc_is_ac_vorig);

    const struct { bool three; int from, dc, back; } cases[] = {
        {false, 230, 350, 230}, {true, 690, 563, 690}, {false, 110, 156, 110},
    };
    for (const auto& c : cases) {
        model::lijst1 r = supply_of_kind(true, c.three, c.from);
        parameters_instellen_van_AC_naar_DC(r);
        EXPECT_EQ(r.Unet, c.dc) << c.from;
        parameters_instellen_van_DC_naar_AC(r);
        EXPECT_EQ(r.fasen_is_3, c.three) << c.from;
        EXPECT_NEAR(r.Unet, c.back, 1) << c.from;
    }

    model::lijst1 p = supply_of_kind(true, false, 230);
    parameters_instellen_van_1_naar_3fase(p);
    EXPECT_TRUE(p.fasen_is_3);
    EXPECT_FALSE(p.fasen_is_3_vorig);
    EXPECT_EQ(p.Unet, 400);
    EXPECT_EQ(p.Unet_vorig, 230);
    parameters_instellen_van_1_naar_3fase(p);  // already three-phase
    EXPECT_EQ(p.Unet, 400);
    parameters_instellen_van_3_naar_1fase(p);
    EXPECT_FALSE(p.fasen_is_3);
    EXPECT_TRUE(p.fasen_is_3_vorig);
    EXPECT_EQ(p.Unet, 230);
    EXPECT_EQ(p.Unet_vorig, 400);
    parameters_instellen_van_3_naar_1fase(p);  // already single-phase: the voltage stays
    EXPECT_EQ(p.Unet, 230);
    EXPECT_FALSE(p.fasen_is_3_vorig);
}

class SheathAndInsulation : public velmo::test::ZudedTypeTable {};

TEST_F(SheathAndInsulation, ByApplicationCodeAndStandard)
{
    const struct { int toepassing; bool mantel, isolatie; } cases[] = {
        {1, true, true},     {66, true, true},    {76, false, true},  {77, false, true}, {78, false, false},
        {87, false, true},   {88, false, true},   {89, false, false}, {90, false, false}, {95, false, false},
        {11, false, false},  {882, false, true},
    };
    model::lijst2 zuded;
    zuded.velmotype_volgnr = 9;
    for (const auto& c : cases) {
        make_type(9, "CU").toepassing = c.toepassing;
        EXPECT_EQ(velmoheeftmantel(zuded), c.mantel) << c.toepassing;
        EXPECT_EQ(velmoheeftisolatie(zuded), c.isolatie) << c.toepassing;
    }
    make_type(9, "CU").toepassing = 1;
    zuded.is_BS7671 = true;  // under a national standard the sheath is not offered
    EXPECT_FALSE(velmoheeftmantel(zuded));
    EXPECT_TRUE(velmoheeftisolatie(zuded));
    zuded.is_BS7671 = false;
    for (const int outside : {0, 2001, -3}) {
        zuded.velmotype_volgnr = outside;
        EXPECT_FALSE(velmoheeftmantel(zuded)) << outside;
        EXPECT_FALSE(velmoheeftisolatie(zuded)) << outside;
    }
}

// R/X of a generator falls with its size: 0.1249 at 40 kVA down to 0.0054 at 4000 kVA.
TEST(GeneratorImpedance, ResistanceFollowsTheSizeAndXdTheStartingCurrent)
{
    const struct { double kva, r_over_x; } ratios[] = {
        {20, 0.1249}, {40, 0.1249}, {100, 0.1191}, {250, 0.1058}, {500, 0.0868},
        {1000, 0.0584}, {2000, 0.0265}, {4000, 0.0054}, {8000, 0.0054},
    };
    for (const auto& c : ratios) {
        model::lijst1 b;
        b.kW = c.kva * 0.85;
        double r = 0, x = 0;
        bepaal_R_uit_X_generator(b, 0.5, r, x);
        EXPECT_EQ(x, 0.5);
        EXPECT_NEAR(r / x, c.r_over_x, 0.00006) << c.kva;
    }

    velmo::test::MessageRecorder recorder;
    model::lijst5 generator;
    generator.circuit = 62;
    model::lijst1 b = supply_of_kind(true, true, 400);
    b.kW = 85;
    b.generatorXd = 0.2;
    bepaal_generator_impedantie({1, 0, QString()}, b, generator);
    EXPECT_EQ(b.generator_X, 0.2);
    EXPECT_NEAR(b.generator_R, 0.2 * 0.1191, 0.0001);

    // Worked out: the short-circuit current is the starting current, 3 × 100 A.
    b.generatorXd_door_programma_berekend = true;
    b.nom_stroom = 100;
    b.aanloopstroom = 3;
    bepaal_generator_impedantie({1, 0, QString()}, b, generator);
    EXPECT_NEAR(b.generatorXd, 400.0 / 300 / 1.73205080756888, 1e-12);
    EXPECT_EQ(b.generator_X, b.generatorXd);
    EXPECT_TRUE(recorder.messages.empty());

    // Without a starting current nothing changes and the user is told.
    const model::lijst1 before = b;
    b.nom_stroom = 0;
    bepaal_generator_impedantie({1, 0, QString()}, b, generator);
    EXPECT_EQ(b.generatorXd, before.generatorXd);
    EXPECT_EQ(b.generator_R, before.generator_R);
    ASSERT_FALSE(recorder.messages.empty());
    EXPECT_EQ(recorder.messages.back().line1, QStringLiteral("Error in calculating generator impedance."));
}

} // namespace
} // namespace velmo::engineering
