// The list's total load into the transformer module: the loss factors divided out, the power
// factor and derating written, the asymmetry with the neutral check, the harmonics share, and the
// explanation of power against losses.
#include "list/network/list_transformer_transfer.h"

#include "list/run/list_zuded_run.h"

#include "model/data_model.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/kept_new_project.h"

#include <gtest/gtest.h>

namespace velmo::list {
namespace {

class TransformerTransfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::fresh_shipped_new_project());
        services::taal = 1;
        model::lijst31 &rail = model::data_model().rail;
        rail.verliezen_tgv_hogere_harmonischen = 1.01;
        rail.verliezen_schakelkast = 1.02;
        rail.verliezen_motorvelmos = 1.03;
        rail.verliezen_frequentie_omvormer_zelf_en_motor = 1.02;
        rail.gemiddeld_rendement_motoren_default = 90;
        rail.gemiddeld_rendement_motoren = 85;
        rail.gemiddelde_load_werktuigen = 80;
    }
    static Overdrachtswaarden waarden(int kw, int asymmetry = 0, int harmonics = 0, int derating = 0)
    {
        return {.totaal_kw = kw, .arbeidsfactor = 87, .asymmetrie = asymmetry, .derating = derating,
                .harmonischen = harmonics};
    }
};

TEST_F(TransformerTransfer, TheLossFactorsAreDividedOutOfTheListsPower)
{
    const TrafoTeksten t = vermogen_naar_trafomodule(waarden(1000, 0, 0, 5));
    const model::DataModel &dm = model::data_model();
    // F = 1.01 × 1.02 × 1.03 × 1.02 / 0.9 = 1.20259: 831.54 kW, taken as whole kW not below it.
    EXPECT_EQ(dm.basis_geg_trafo.kW, 832);
    EXPECT_EQ(dm.basis_geg_trafo.derating, 5);
    EXPECT_DOUBLE_EQ(dm.rail.cosphi_installatie, 0.87);
    EXPECT_DOUBLE_EQ(dm.basis_geg_trafo.cosphi, 0.87);
    EXPECT_EQ(dm.rail.gemiddelde_load_werktuigen, 100) << "the list counted the load already";
    EXPECT_EQ(dm.rail.gemiddeld_rendement_motoren, 100);
    EXPECT_EQ(t.P, QStringLiteral("1000 kW"));
    EXPECT_EQ(t.T, QStringLiteral("832 kW")) << "the general number format";
    EXPECT_EQ(t.D, QStringLiteral("5 %"));
    EXPECT_EQ(t.S, QStringLiteral("0.98"));  // 1 / 1.02 = 0.980
    EXPECT_EQ(t.H, QStringLiteral("0.99"));  // 1 / 1.01 = 0.990
}

TEST_F(TransformerTransfer, AsymmetryAsksForANeutralOrPen)
{
    struct Case {
        const char *what;
        int asymmetry, nul, aarde;
        const char *line2;  // nullptr: no message
        int aarde_after;
    };
    const Case cases[] = {
        {"symmetric", 0, 0, 0, nullptr, 0},
        {"a neutral", 5, 1, 0, nullptr, 0},
        {"neither neutral nor earth", 5, 0, 0, "The program set the presence of a PEN in the transformer zuded.", 1},
        {"an earth conductor", 5, 0, 2, "", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        model::DataModel &dm = model::data_model();
        dm.zlk_trafo.nul = c.nul;
        dm.zlk_trafo.aarde = c.aarde;
        vermogen_naar_trafomodule(waarden(1000, c.asymmetry, 100));
        test::ScriptedScope user;
        if (c.line2)
            user->answer_message(platform::ResultFirst, QStringLiteral("There is asymmetrical load."));
        asymmetrie_en_harmonischen_naar_trafomodule(waarden(1000, c.asymmetry, 100));
        user.verify_done();
        if (c.line2) {
            EXPECT_EQ(user->messages().back().line2, QString::fromUtf8(c.line2));
        }
        EXPECT_EQ(dm.basis_geg_trafo.asymmetrie, c.asymmetry);
        EXPECT_EQ(dm.zlk_trafo.aarde, c.aarde_after);
        EXPECT_EQ(dm.zlk_trafo.harmonischen, 12);  // 100 kW of 831.54 kW
    }
}

TEST_F(TransformerTransfer, NoLoadGivesNoHarmonicsShare)
{
    vermogen_naar_trafomodule(waarden(0, 0, 0));
    asymmetrie_en_harmonischen_naar_trafomodule(waarden(0, 0, 0));
    EXPECT_EQ(model::data_model().zlk_trafo.harmonischen, 0);
}

TEST_F(TransformerTransfer, TheNoteNamesTheDeratingOnlyAboveOnePerCent)
{
    for (const int derating : {1, 5}) {
        SCOPED_TRACE(derating);
        const TrafoTeksten t = vermogen_naar_trafomodule(waarden(1000, 0, 0, derating));
        const QStringList lines = info_vermogen_versus_verliezen(t, 1, derating);
        const QString text = lines.join(QLatin1Char('\n'));
        EXPECT_EQ(lines.first(), QString());
        EXPECT_EQ(lines.last(), QStringLiteral(" "));
        EXPECT_TRUE(text.contains(QStringLiteral("calculated power of 1000 kW."))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("the 1000 kW is converted to ") + t.T + QStringLiteral(".")));
        EXPECT_TRUE(text.contains(QStringLiteral("-  in the distributor panels 0.98 %")));
        EXPECT_EQ(text.contains(QStringLiteral(" is set to 5 %.)")), derating == 5);
    }
    services::taal = 0;
    const QStringList dutch = info_vermogen_versus_verliezen(vermogen_naar_trafomodule(waarden(1000)), 0, 0);
    EXPECT_TRUE(dutch.join(QLatin1Char('\n')).contains(QStringLiteral("-  in de schakelkast 0,98 %")));
    EXPECT_EQ(info_vermogen_versus_verliezen({}, 4, 0), QStringList({QString(), QString(), QStringLiteral(" ")}));
}

// A completed network run leaves its load, power factor, harmonics and the supply's asymmetry
// and derating as whole numbers: the load never less than the list's (as the energy balance hands
// it over), the others the nearest one.
TEST_F(TransformerTransfer, ANetworkRunLeavesItsTransferValues)
{
    list_zuded_run().totalen = {.kW = 1234.2, .kW_harmonischen = 99.4, .cosphi = 0.876};
    model::DataModel &dm = model::data_model();
    dm.basis_geg_supply.asymmetrie = 7;
    dm.basis_geg_supply.derating = 5;
    overdrachtswaarden_van_netwerk_zetten();
    const Overdrachtswaarden &w = overdrachtswaarden();
    EXPECT_EQ(w.totaal_kw, 1235);
    EXPECT_EQ(w.arbeidsfactor, 88);
    EXPECT_EQ(w.asymmetrie, 7);
    EXPECT_EQ(w.derating, 5);
    EXPECT_EQ(w.harmonischen, 99);
}

}  // namespace
}  // namespace velmo::list
