// Derived properties of a zuded type row from its material texts.
#include "engineering/material_properties.h"
#include "message_recorder.h"
#include "support/scripted.h"
#include "model/data_model.h"
#include "model/lijst2.h"
#include "model/velmotype.h"
#include "zuded_type_fixture.h"

#include <gtest/gtest.h>

using namespace velmo::engineering;
using velmo::model::velmotype;

namespace {

constexpr int english = 1;

velmotype type_of(const char *conductor, const char *insulation)
{
    velmotype t;
    t.serienr = 4711;
    t.omschr[english] = QStringLiteral("Test zuded");
    t.kern_materiaal = QString::fromUtf8(conductor);
    t.aarde_materiaal = t.kern_materiaal;
    t.nul_materiaal = t.kern_materiaal;
    t.afscherming_materiaal = QStringLiteral("Cu");
    t.armering_materiaal = QStringLiteral("St");
    t.isolatie_materiaal[english] = QString::fromUtf8(insulation);
    return t;
}

} // namespace

TEST(MaterialProperties, DerivesFactorsTemperaturesAndResistivities)
{
    velmo::test::MessageRecorder recorder;
    velmotype t = type_of("Al", "pvc");
    derive_material_properties(t, 20, english, {});
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(t.velmomaxbedrijfstemp, 70);
    EXPECT_EQ(t.velmomaxkortsltemp, 160);
    EXPECT_DOUBLE_EQ(t.isolatie_wgc, 0.15);
    EXPECT_DOUBLE_EQ(t.tan_d, 0.09);
    EXPECT_DOUBLE_EQ(t.faktor_thermische_belasting_kern, 0.78);
    EXPECT_DOUBLE_EQ(t.soortelijke_weerstand_fase, 0.0283);
    EXPECT_DOUBLE_EQ(t.soortelijke_weerstand_versus_temp_nul, 0.00403);
    EXPECT_DOUBLE_EQ(t.soortelijke_weerstand_afscherming, 0.0183);
    EXPECT_DOUBLE_EQ(t.soortelijke_weerstand_armering, 0.069);
    EXPECT_GT(t.faktor_thermische_belasting_isolatie_lucht, 0.8);
    EXPECT_LT(t.faktor_thermische_belasting_isolatie_lucht, 0.82);

    velmotype xlpe = type_of("CU", "XLPE");
    derive_material_properties(xlpe, 20, english, {});
    EXPECT_EQ(xlpe.faktor_thermische_belasting_isolatie_lucht, 1.0);
    EXPECT_EQ(xlpe.faktor_thermische_belasting_isolatie_grond, 1.0);

    velmotype graphene = type_of("CU GRAFEEN", "XLPE");
    derive_material_properties(graphene, 20, english, {});
    EXPECT_DOUBLE_EQ(graphene.faktor_thermische_belasting_kern, 1.012);
    velmotype nn = type_of("NN", "XLPE");
    derive_material_properties(nn, 20, english, {});
    EXPECT_DOUBLE_EQ(nn.faktor_thermische_belasting_kern, 1);
    EXPECT_DOUBLE_EQ(nn.soortelijke_weerstand_fase, 0.0183);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST(MaterialProperties, UserRowsDeviatingLimitsAndApplication88)
{
    velmo::test::MessageRecorder recorder;
    velmotype user_row = type_of("CU", "PVC 70");
    user_row.velmomaxbedrijfstemp = 65;  // from the definition file
    derive_material_properties(user_row, 5, english, {});
    EXPECT_EQ(user_row.velmomaxbedrijfstemp, 65);
    EXPECT_EQ(user_row.velmomaxkortsltemp, 160);

    for (const auto &[deviating, expected] : {std::pair{105, 105}, {99, 70}, {0, 70}}) {
        velmotype t = type_of("CU", "PVC");
        t.velmomaxbedrijfstemp_afwijkend = deviating;
        derive_material_properties(t, 9, english, {});
        EXPECT_EQ(t.velmomaxbedrijfstemp, expected) << deviating;
    }

    velmotype busbar = type_of("CU", "PVC");
    busbar.toepassing = 88;
    derive_material_properties(busbar, 9, english, {});
    EXPECT_EQ(busbar.velmomaxbedrijfstemp, 250);
    EXPECT_EQ(busbar.velmomaxkortsltemp, 250);

    velmotype own = type_of("CU", "user");
    own.faktor_thermische_belasting_isolatie_grond = 0.9;
    own.velmomaxbedrijfstemp = 80;
    own.velmomaxkortsltemp = 180;
    own.tan_d = 0.03;
    derive_material_properties(own, 12, english, {});
    EXPECT_DOUBLE_EQ(own.faktor_thermische_belasting_isolatie_lucht, 0.9);
    EXPECT_DOUBLE_EQ(own.faktor_thermische_belasting_isolatie_grond, 0.9);
    EXPECT_DOUBLE_EQ(own.isolatie_wgc, 0.15);
    EXPECT_EQ(own.velmomaxbedrijfstemp, 80);
    EXPECT_EQ(own.velmomaxkortsltemp, 180);
    EXPECT_DOUBLE_EQ(own.tan_d, 0.03);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST(MaterialProperties, UnknownTextsAreReportedAndLeaveNoRating)
{
    velmo::test::MessageRecorder recorder;
    velmotype t = type_of("Unobtainium", "XLPE ");
    t.velmomaxbedrijfstemp = 77;
    t.velmomaxkortsltemp = 177;
    derive_material_properties(t, 30, english, {});
    EXPECT_EQ(t.faktor_thermische_belasting_isolatie_lucht, 0);
    EXPECT_EQ(t.faktor_thermische_belasting_isolatie_grond, 0);
    EXPECT_EQ(t.soortelijke_weerstand_fase, 0);
    EXPECT_EQ(t.faktor_thermische_belasting_kern, 1);
    EXPECT_EQ(t.velmomaxbedrijfstemp, 77);  // kept: no limits for an unknown insulation
    EXPECT_EQ(t.velmomaxkortsltemp, 177);
    // Conductor, earth and neutral resistivities (0345 three times), then the insulation (0342).
    const QStringList texts = recorder.texts();
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts.filter(QStringLiteral("0345")).size(), 3);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("At type: UNOBTAINIUM.")));
    EXPECT_TRUE(texts[3].contains(QStringLiteral("0342")));
    EXPECT_TRUE(texts[3].contains(QStringLiteral("'Test zuded', with isolation: 'XLPE ', serial nr: 4711.")));

    recorder.messages.clear();
    velmotype hot = type_of("CU", "PVC");
    hot.velmomaxbedrijfstemp_afwijkend = 0;
    derive_material_properties(hot, 30, 7, {});  // no insulation text for this language
    EXPECT_EQ(recorder.texts().filter(QStringLiteral("0342")).size(), 1);
}

TEST(MaterialProperties, XlpeWithAnotherConductivityIsReportedButComputed)
{
    velmo::test::MessageRecorder recorder;
    const XlpeRelative r = bereken_d1_d2_tov_XLPE(QStringLiteral("XLPE"), QStringLiteral("CU"), 0.3, 90, 250, {});
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_LT(r.d1, 1);
    EXPECT_EQ(r.t_max, 90);
    EXPECT_EQ(r.t_sc, 250);
    EXPECT_DOUBLE_EQ(r.lambda, 0.3);
}

using MaterialPropertiesOfTheTable = velmo::test::ZudedTypeTable;

TEST_F(MaterialPropertiesOfTheTable, RowOutOfRangeTakesTheDefaultTypeOfTheSingleZuded)
{
    velmo::test::MessageRecorder recorder;
    velmo::model::velmotype &xlpe = make_type(10, "CU");
    xlpe.isolatie_materiaal[1] = QStringLiteral("XLPE");
    xlpe.serienr = 555;
    xlpe.velmomaxbedrijfstemp = 90;  // derived before
    velmo::model::lijst2 &single = velmo::model::data_model().zlk_afgaand;
    const velmo::model::lijst2 saved = single;
    single.velmotype_serienr = 1;
    single.velmotype_serienr_default = 555;
    for (int row : {0, 2001}) {
        recorder.messages.clear();
        single.temp_core_maxbedrijfstemp = 0;
        velmoeigenschappen_waarden_instellen_uit_de_materialen(row, 1333);
        ASSERT_EQ(recorder.messages.size(), 1) << row;
        EXPECT_EQ(recorder.messages[0].line1,
                  QStringLiteral("Velmotype number error, during setup of zuded properties (1333), serialnumber: ")
                      + QString::number(row) + QStringLiteral(", XLPE will be taken."));
        EXPECT_EQ(single.velmotype_volgnr, 10);
        EXPECT_EQ(xlpe.velmomaxbedrijfstemp, 90);
        EXPECT_EQ(single.temp_core_maxbedrijfstemp, 90);
    }
    velmoeigenschappen_waarden_instellen_uit_de_materialen(10, 2333);
    EXPECT_EQ(xlpe.faktor_thermische_belasting_isolatie_grond, 1.0);
    single = saved;
}

// A known insulation that may run no warmer than the 30 °C ambient is not "unknown": the
// message says what is wrong.
TEST(MaterialProperties, InsulationTooColdToRateIsNamedAsSuch)
{
    velmo::test::ScriptedScope user;
    user->answer_message(velmo::platform::ResultFirst,
                         "Program error 0342 during adjusting zuded property isolation. The maximum operating "
                         "temperature of the isolation (30 °C) is not above the ambient temperature of 30 °C.");
    velmotype cold = type_of("CU", "user");
    cold.velmomaxbedrijfstemp = 30;
    cold.velmomaxkortsltemp = 160;
    derive_material_properties(cold, 12, english, {});
    user.verify_done();
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_FALSE(user->messages()[0].line1.contains(QStringLiteral("unknown")));
    EXPECT_EQ(user->messages()[0].line2, "At zuded type: 'Test zuded', with isolation: 'user', serial nr: 4711.");
}
