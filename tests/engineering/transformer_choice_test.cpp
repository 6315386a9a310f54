// Transformer choice from the shipped tables, the step-up impedance, the UPS resistance, the
// contact resistance and the two efficiency estimates.
#include "engineering/supply_topology.h"
#include "engineering/transformer_choice.h"
#include "message_recorder.h"
#include "model/data_folders.h"
#include "model/data_model.h"
#include "model/project_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "services/language.h"
#include "size_series_fixture.h"

#include <gtest/gtest.h>

namespace velmo::engineering {
namespace {

class ShippedTrafoTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = model::dir_data_alg;
        model::dir_data_alg = QStringLiteral(VELMO_SOURCE_DATA_DIR "/DataAlg");
        services::taal = 1;
    }
    void TearDown() override { model::dir_data_alg = saved; }
    QString saved;
};

TEST_F(ShippedTrafoTables, ChoosesTheStandardTransformerWithPublishedLosses)
{
    test::MessageRecorder rec;
    // EU 548/2014 Tier 2: oil 1000 kVA Ak 7600 W, AAo 693 W; dry 1000 kVA Ak 9000 W, AAo 1395 W.
    // IEC 60076-5 minimum uk: 5 % for 631..1250 kVA, 6 % for 1251..2500 kVA.
    struct Case {
        int type;
        double required;
        double kva, p0, pk, uk;
    } cases[] = {{1, 900, 1000, 693, 7600, 5}, {2, 900, 1000, 1395, 9000, 5},
                 {1, 1300, 1600, 1080, 12000, 6}, {1, 630, 630, 540, 4600, 4}};
    for (const Case &c : cases) {
        GekozenTrafo t;
        bool too_large = true;
        ASSERT_TRUE(selekteer_trafo({3, 0, QString()}, 10000, c.required, 0, t, c.type, false, too_large));
        EXPECT_FALSE(too_large);
        EXPECT_EQ(t.kVA, c.kva);
        EXPECT_EQ(t.nullastverlies, c.p0);
        EXPECT_EQ(t.kortsluitverlies, c.pk);
        EXPECT_EQ(t.uk, c.uk);
    }
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(ShippedTrafoTables, ARequirementBeyondTheTableIsToldAndFlagged)
{
    test::MessageRecorder rec;
    GekozenTrafo t;
    bool too_large = false;
    ASSERT_TRUE(selekteer_trafo({3, 0, QString()}, 10000, 5000, 0, t, 2, false, too_large));
    EXPECT_TRUE(too_large);
    EXPECT_EQ(t.kVA, 3150);
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_EQ(rec.messages[0].line1, QStringLiteral("Needed transformersize too large to calculate: Needed is 5000 kVA, "
                                                    "but only 3150 kVA is available in the database."));
    EXPECT_EQ(rec.messages[0].line2, QStringLiteral("\nIf necessary, choose an oil-filled transformer."));

    // Two sizes up from the largest: the steps are named, a step-up is named too.
    rec.messages.clear();
    t.kVA = 0;
    ASSERT_TRUE(selekteer_trafo({3, 0, QString()}, 10000, 2400, 2, t, 1, true, too_large));
    EXPECT_TRUE(too_large);
    EXPECT_EQ(t.kVA, 0);
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_EQ(rec.messages[0].line1, QStringLiteral("Needed stepup-transformersize too large to calculate: Needed is "
                                                    "2400 (+2steps higher) kVA, but only 3150 kVA is available in the database."));
}

TEST_F(ShippedTrafoTables, StepUpImpedanceFromUkAndLoss)
{
    test::MessageRecorder rec;
    model::lijst1 b;
    b.Unet = 400;
    model::lijst5 s;
    s.stepup.kVA = 100;
    s.stepup.uk = 6;
    s.stepup.kortsluitverlies = 1750;
    s.stepup.keuze_RX_berekenen_uitUK = true;
    bool fout = false;
    berekenen_impedantie_stepup({1, 0, QString()}, b, s, fout);
    // Z = 0.06 × 400² / 100 kVA = 0.096 Ω, R = 1750 × 400² / (100 kVA)² = 0.028 Ω.
    EXPECT_NEAR(s.stepup.R_stepup, 0.028, 1e-12);
    EXPECT_NEAR(s.stepup.X_stepup, 0.09183, 1e-5);
    EXPECT_FALSE(fout);

    // From the cast-resin table: 250 kVA, Ak 3400 W, uk 4 %.
    s.stepup = model::lijst510{};
    s.stepup.kVA = 200;
    berekenen_impedantie_stepup({1, 0, QString()}, b, s, fout);
    EXPECT_EQ(s.stepup.uk, 4);
    EXPECT_EQ(s.stepup.kortsluitverlies, 3400);
    EXPECT_NEAR(s.stepup.R_stepup, 3400 * 160000.0 / 250000.0 / 250000.0, 1e-12);

    // Entered R and X stay; no step-up at all clears the record back to ratio 1.
    s.stepup.keuze_RX_opgegeven = true;
    s.stepup.R_stepup = 0.5;
    s.stepup.X_stepup = 0.7;
    berekenen_impedantie_stepup({1, 0, QString()}, b, s, fout);
    EXPECT_EQ(s.stepup.R_stepup, 0.5);
    EXPECT_EQ(s.stepup.X_stepup, 0.7);
    s.stepup.kVA = 0.0098;
    s.stepup.overzet = 25;
    berekenen_impedantie_stepup({1, 0, QString()}, b, s, fout);
    EXPECT_EQ(s.stepup.overzet, 1.0);
    EXPECT_EQ(s.stepup.R_stepup, 0);
    EXPECT_TRUE(rec.messages.isEmpty());

    // A loss too large for the uk is reported, and X is taken equal to R.
    s.stepup = model::lijst510{};
    s.stepup.kVA = 100;
    s.stepup.uk = 1;
    s.stepup.kortsluitverlies = 5000;
    s.stepup.keuze_RX_berekenen_uitUK = true;
    berekenen_impedantie_stepup({1, 0, QString()}, b, s, fout);
    EXPECT_TRUE(fout);
    EXPECT_EQ(s.stepup.X_stepup, s.stepup.R_stepup);
    EXPECT_EQ(rec.messages.size(), 1);
}

TEST(SupplyTopology, PresenceClearingAndUpsResistance)
{
    model::lijst5 s;
    s.stepup.kVA = 0.0099;
    EXPECT_TRUE(er_is_een_stepup(s));
    s.stepup.kVA = 0.0098;
    EXPECT_FALSE(er_is_een_stepup(s));
    s.stepup.kVA = 630;
    s.stepup.overzet = 25;
    do_clear_stepup(true, s);
    EXPECT_EQ(s.stepup.kVA, 0);
    EXPECT_EQ(s.stepup.overzet, 25);

    s.extravelmo[1].lengte = 10;
    s.extravelmo[3].lengte = 5;
    s.extravelmo[3].doorsnedenr = 9;
    EXPECT_EQ(er_is_een_extra_velmo(s), 2);
    do_clear_extravelmo(s);
    EXPECT_EQ(er_is_een_extra_velmo(s), 0);
    EXPECT_EQ(s.extravelmo[3].doorsnedenr, 9);

    model::lijst1 b;
    b.Unet = 400;
    b.fasen_is_3 = true;
    s.UPS.soort = 1;
    s.UPS.Inom = 100;
    bereken_R_UPS(s, b);
    EXPECT_NEAR(s.UPS.R_ups, 0.0924, 1e-4);
    s.stepup.overzet = 2;
    s.stepup.UPS_is_prim_op_stepup = true;
    bereken_R_UPS(s, b);
    EXPECT_NEAR(s.UPS.R_ups, 0.0924 / 4, 1e-4);
    s.UPS.soort = 3;
    bereken_R_UPS(s, b);
    EXPECT_EQ(s.UPS.R_ups, 0);
    s.UPS.soort = 2;
    s.UPS.Inom = 0;  // no rated current: no resistance rather than a division by zero
    bereken_R_UPS(s, b);
    EXPECT_EQ(s.UPS.R_ups, 0);
}

TEST(SupplyTopology, TransformerGeneratorsAndSubTrunks)
{
    model::DataModel &m = model::data_model();
    const model::lijst31 saved_rail = m.rail;
    const double saved_kw = m.basis_geg_trafo.kW;
    model::ProjectGlobals &form = model::project_globals();
    m.basis_geg_trafo.kW = 1.0;
    form.trafoform_trafo_is_actief = 1;
    EXPECT_TRUE(er_is_een_trafo_u3());
    m.basis_geg_trafo.kW = 0.99;
    EXPECT_FALSE(er_is_een_trafo_u3());

    m.rail.kVA_generator = {};
    m.rail.kVA_generator[1] = 100;
    m.rail.kVA_generator[3] = 200;
    m.rail.Generator_is_pv[1] = true;
    m.rail.Generator_is_pv[2] = false;
    m.rail.Generator_is_pv[3] = true;
    form.trafoform_generator_is_actief = 0;
    stel_aantal_generatoren_vast();
    EXPECT_EQ(m.rail.aantal_generators, 0);
    EXPECT_FALSE(er_is_een_generator(1));
    form.trafoform_generator_is_actief = 1;
    // Two present, in slots 1 and 3, both PV sources: the empty slot 2 between them is no
    // source at all, whatever its flag says.
    EXPECT_FALSE(eriseen_Generator_is_niet_pv());
    EXPECT_EQ(m.rail.aantal_generators, 2);
    m.rail.Generator_is_pv[3] = false;
    EXPECT_TRUE(eriseen_Generator_is_niet_pv());

    m.trunk[0].sub_circuit[7] = 66;
    m.trunk[0].sub_stamvelmonr_aftakking[7] = 12;
    EXPECT_TRUE(check_substamvelmo_is_ingebruik(0, 12));
    EXPECT_FALSE(check_substamvelmo_is_ingebruik(7, 12));
    m.trunk[0].sub_circuit[7] = 0;
    m.rail = saved_rail;
    m.basis_geg_trafo.kW = saved_kw;
    model::reset_project_globals();
}

class ContactResistance : public test::SizeSeriesFixture {};

TEST_F(ContactResistance, BySectionMaterialAndParallelCount)
{
    make_type(1, "CU");
    make_type(2, "AL");
    model::lijst2 k;
    k.velmotype_volgnr = 1;
    k.parallel = 1;
    k.doorsnedenr = test::size_number_of(2.5);
    EXPECT_DOUBLE_EQ(bereken_kontaktweerstand(1, 0, QString(), k), 0.0015);
    k.velmotype_volgnr = 2;
    k.doorsnedenr = test::size_number_of(240);
    k.parallel = 2;
    EXPECT_DOUBLE_EQ(bereken_kontaktweerstand(1, 0, QString(), k), 0.000001);
    k.doorsnedenr = test::size_number_of(16);
    k.parallel = 0;
    EXPECT_DOUBLE_EQ(bereken_kontaktweerstand(1, 0, QString(), k), 0.0003);
}

TEST(Efficiencies, ConverterAndTransformer)
{
    EXPECT_NEAR(Freq_omv_rendement(8, 10), 0.965, 1e-12);
    EXPECT_NEAR(transformator_rendement(700, 1000, false), 0.989, 1e-12);
    EXPECT_NEAR(transformator_rendement(900, 1000, false), 0.8901, 1e-12);
    EXPECT_NEAR(transformator_rendement(500, 1000, true), 0.872298, 1e-6);
}

} // namespace
} // namespace velmo::engineering
