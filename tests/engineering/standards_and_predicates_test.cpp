// Installation standard flags, resistivity of all types, and the zuded predicates.
#include "engineering/conductor_resistivity.h"
#include "engineering/installation_standards.h"
#include "engineering/zuded_predicates.h"
#include "message_recorder.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "zuded_type_fixture.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::engineering;

TEST(InstallationStandards, AnyNameAndClearing)
{
    model::lijst2 k;
    EXPECT_FALSE(eenvande_Enormen_b(k));
    EXPECT_EQ(eenvande_Enormen_s(k), QString());
    k.is_AREI = true;
    k.is_NEC = true;
    EXPECT_TRUE(eenvande_Enormen_b(k));
    EXPECT_EQ(eenvande_Enormen_s(k), QStringLiteral("NEC (USA)"));

    auto all_set = [] {
        model::lijst2 z;
        z.is_AREI = z.is_BS7671 = z.is_IEC60364 = z.is_NEN1010 = z.is_NFC15100 = z.is_OVE8101 =
            z.is_VDE0100 = z.is_NEC = true;
        return z;
    };
    k = all_set();
    eenvande_Enormen_clr_all(k, 88);
    EXPECT_TRUE(k.is_IEC60364);
    EXPECT_EQ(eenvande_Enormen_s(k), QStringLiteral("IEC 60364"));
    for (int country : {4, -1}) {
        k = all_set();
        eenvande_Enormen_clr_all(k, country);
        EXPECT_FALSE(eenvande_Enormen_b(k)) << country;
    }
    k = all_set();
    eenvande_Enormen_clr_all(k, 22);
    EXPECT_EQ(eenvande_Enormen_s(k), QStringLiteral("OVO 8101"));
}

using ResistivityOfAllTypes = velmo::test::ZudedTypeTable;

TEST_F(ResistivityOfAllTypes, CopperOnlyForCopperConductors)
{
    make_type(9, "Cu", "AL");
    make_type(10, "AL", "CU");
    make_type(11, "CU GRAFEEN", "CU");
    make_type(12, "NN", "CU").soortelijke_weerstand_versus_temp_fase = 0.004;
    alle_velmotypen_soortelijke_elektrische_weerstand_aanpassen(0.018, 0.029);
    EXPECT_EQ(row(9).soortelijke_weerstand_fase, 0.018);
    EXPECT_EQ(row(9).soortelijke_weerstand_nul, 0.018);
    EXPECT_EQ(row(9).soortelijke_weerstand_aarde, 0.018);
    EXPECT_EQ(row(9).soortelijke_weerstand_afscherming, 0.029);
    for (int r : {10, 11, 12}) {
        EXPECT_EQ(row(r).soortelijke_weerstand_fase, 0.029) << r;
        EXPECT_EQ(row(r).soortelijke_weerstand_afscherming, 0.029) << r;
    }
    EXPECT_EQ(row(12).soortelijke_weerstand_versus_temp_fase, 0.004);
}

TEST_F(ResistivityOfAllTypes, LookupWithTheSettingsAndItsMessage)
{
    velmo::test::MessageRecorder recorder;
    const double saved = model::program_state().elektrische_weerstand_coeff_Cu;
    model::program_state().elektrische_weerstand_coeff_Cu = 0.018;
    double rho = -1, alpha = 0.5;
    EXPECT_TRUE(bepaal_soortelijke_weerstand(9, QStringLiteral("cu grafeen"), rho, alpha));
    EXPECT_EQ(rho, 0.018);
    EXPECT_EQ(alpha, 0.00345);
    EXPECT_TRUE(bepaal_soortelijke_weerstand(9, QStringLiteral("CU NORM"), rho, alpha));
    EXPECT_EQ(rho, 0.0175);
    alpha = 0.5;
    EXPECT_FALSE(bepaal_soortelijke_weerstand(9, QStringLiteral("cu "), rho, alpha));
    EXPECT_EQ(rho, 0);
    EXPECT_EQ(alpha, 0.5);
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(recorder.messages[0].kind, 3);
    EXPECT_EQ(recorder.messages[0].line2, QStringLiteral("At type: CU ."));
    EXPECT_TRUE(bepaal_soortelijke_weerstand(9, QStringLiteral("WATER"), rho, alpha));
    EXPECT_EQ(recorder.messages.size(), 1);
    model::program_state().elektrische_weerstand_coeff_Cu = saved;
}

using ZudedPredicates = velmo::test::ZudedTypeTable;

TEST_F(ZudedPredicates, MaterialsOfTheType)
{
    make_type(9, "cu grafeen", "CuAl");
    make_type(10, "Al", "al");
    model::lijst2 k;
    k.velmotype_volgnr = 9;
    EXPECT_TRUE(is_koper(9));
    EXPECT_FALSE(is_aluminium(k));
    EXPECT_TRUE(is_koperafscherming(k));
    k.velmotype_volgnr = 10;
    EXPECT_FALSE(is_koper(10));
    EXPECT_TRUE(is_aluminium(k));
    EXPECT_TRUE(is_aluminiumafscherming(k));
    // A corrupt row number reads as a type without materials.
    k.velmotype_volgnr = 0;
    EXPECT_FALSE(is_aluminium(k));
    EXPECT_FALSE(is_koper(2001));
}

TEST(ZudedPredicatesPlain, SmallTests)
{
    EXPECT_FALSE(check_vraagteken(QString()));
    EXPECT_FALSE(check_vraagteken(QStringLiteral("?")));
    EXPECT_TRUE(check_vraagteken(QStringLiteral("12")));
    EXPECT_FALSE(check_vraagteken(QStringLiteral("12?")));
    model::lijst2 k, r2;
    k.is_fb = 30;
    EXPECT_TRUE(check_is_fb(k));
    k.is_fb = 99;
    EXPECT_FALSE(check_is_fb(k));
    k.flexibel = 21;
    EXPECT_TRUE(is_flexibelclass125ss(k));
    EXPECT_TRUE(is_flexibelclass56(6));
    EXPECT_FALSE(is_flexibelclass56(2));
    r2.legwijze = 6;
    EXPECT_FALSE(check_velmo_incl_r2_ligtindegrond(k, r2));
    k.dubbele_legwijze = true;
    EXPECT_TRUE(check_velmo_incl_r2_ligtindegrond(k, r2));
}

namespace {

struct Circuit {
    model::lijst1 base;
    model::lijst2 zuded;
    model::lijst5 device;
    Circuit(int stelsel, double rating, int final_circuit, int volts = 230)
    {
        base.stelsel = stelsel;
        base.aanraak_veilig = 2;
        base.acdc_is_ac = true;
        base.Unet = volts;
        device.zekering = rating;
        device.is_eindgroep = final_circuit;
    }
    bool five() const { return vijf_sec_toegestaan_bij_kortsluiting(base, zuded, device); }
    bool one() const { return een_sec_toegestaan_bij_kortsluiting(base, zuded, device); }
    bool touch() const { return is_aanraakveilig(base, zuded, device); }
};

} // namespace

TEST(DisconnectionTimeRules, FinalCircuitsSystemsAndExclusions)
{
    Circuit small(1, 32, 1);
    EXPECT_FALSE(small.five());
    EXPECT_FALSE(small.one());
    EXPECT_TRUE(small.touch());
    Circuit larger(1, 40, 1);
    EXPECT_TRUE(larger.five());
    EXPECT_TRUE(larger.one());
    EXPECT_FALSE(larger.touch());
    Circuit tt(2, 100, 0);
    EXPECT_FALSE(tt.five());
    EXPECT_TRUE(tt.one());
    // IT with separately earthed exposed parts: TT's conditions, 1 s (IEC 60364-4-41 411.6.4 b).
    Circuit it(3, 100, 0);
    it.base.TT_IT_vreemde_delengeaard = true;
    EXPECT_FALSE(it.five());
    EXPECT_TRUE(it.one());

    Circuit medical(1, 100, 0);
    medical.base.medisch = true;
    EXPECT_FALSE(medical.five());
    EXPECT_FALSE(medical.one());
    medical.base.aanraak_veilig = 0;
    EXPECT_TRUE(medical.five());
    EXPECT_FALSE(medical.touch());

    Circuit ex(1, 100, 0);
    ex.zuded.EX_ja = true;
    EXPECT_FALSE(ex.five());
    ex.base.kortsluitingmaglangerduren = true;
    ex.base.kortsluitingmaglangerduren_tijd = 3;
    EXPECT_TRUE(ex.one());
    EXPECT_FALSE(ex.five());

    Circuit chosen(1, 100, 0);
    chosen.base.aanraak_veilig = 1;
    EXPECT_TRUE(chosen.touch());
    EXPECT_FALSE(chosen.five());
}

TEST_F(ZudedPredicates, ScreenSwitchedOffNoticeUntilTheUserSaysStop)
{
    make_type(9, "CU").afscherming_aanwezig = 1;
    model::lijst2 k;
    k.velmotype_volgnr = 9;
    model::zet_getoond(model::NoticeFlag::getoond_check_velmotypeisafgeschermd_maarisafgezet, 0);
    {
        velmo::test::MessageRecorder recorder;
        check_velmotypeisafgeschermd_maarisafgezet(k);
        ASSERT_EQ(recorder.messages.size(), 1);
        EXPECT_EQ(recorder.messages[0].kind, 2);
        EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_check_velmotypeisafgeschermd_maarisafgezet), 0);
    }
    struct StopAsking : velmo::test::MessageRecorder {
        int show_message(const platform::MessageRequest &r) override
        {
            MessageRecorder::show_message(r);
            return platform::ResultSecond;
        }
    } stop;
    check_velmotypeisafgeschermd_maarisafgezet(k);
    EXPECT_NE(model::getoond(model::NoticeFlag::getoond_check_velmotypeisafgeschermd_maarisafgezet), 0);
    check_velmotypeisafgeschermd_maarisafgezet(k);
    EXPECT_EQ(stop.messages.size(), 1);
    model::zet_getoond(model::NoticeFlag::getoond_check_velmotypeisafgeschermd_maarisafgezet, 0);
    row(9).afscherming_aanwezig = 99;
    check_velmotypeisafgeschermd_maarisafgezet(k);
    EXPECT_EQ(stop.messages.size(), 1);
}
