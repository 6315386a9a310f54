#include "engineering/electrical_formulas.h"
#include "model/program_state.h"
#include "engineering/engine_message.h"
#include "engineering/input_guards.h"
#include "model/data_model.h"
#include "model/supply_choice.h"
#include "platform/settings_store.h"
#include "services/language.h"

#include "message_recorder.h"

#include <gtest/gtest.h>

using namespace velmo::engineering;
using velmo::test::MessageRecorder;
using velmo::model::lijst1;
using velmo::platform::SettingsStore;

TEST(InputGuards, DeviceChoiceTolerance)
{
    EXPECT_DOUBLE_EQ(marge_zekeringkeuze(120, false), 0.04);
    EXPECT_DOUBLE_EQ(marge_zekeringkeuze(120.1, false), 0.4);
    EXPECT_DOUBLE_EQ(marge_zekeringkeuze(10, false), 0.004);
    EXPECT_DOUBLE_EQ(marge_zekeringkeuze(1, false), 0.001);
    EXPECT_DOUBLE_EQ(marge_zekeringkeuze(0.5, true), 2);
}

TEST(InputGuards, ZeroVoltageTakesTheDefaultSetting)
{
    MessageRecorder rec;
    SettingsStore::write("Software\\Velmo", "Voltage_LS", "230");
    int u = 0;
    check_spanning_delen_door_nul(99222, 12, u, "nl", "wrong voltage", "de");
    EXPECT_EQ(u, 230);
    ASSERT_EQ(rec.messages.size(), 2);
    EXPECT_EQ(rec.messages[0].line2, "The voltage (was 0 V) will now be set to default..");
    EXPECT_EQ(rec.messages[1].kind, kind_information);
    u = 400;
    check_spanning_delen_door_nul(1, 2, u, "", "", "");
    EXPECT_EQ(u, 400);
    EXPECT_EQ(rec.messages.size(), 2);
}

TEST(InputGuards, ZeroVoltageWithoutSettingFallsBackTo400)
{
    MessageRecorder rec;
    SettingsStore::write("Software\\Velmo", "Voltage_LS", "");
    lijst1 &afgaand = velmo::model::data_model().basis_geg_afgaand;
    afgaand.Unet = 230;
    afgaand.fasen_is_3 = false;
    afgaand.acdc_is_ac = false;
    int u = -5;
    check_spanning_delen_door_nul(1, 2, u, "", "", "");
    EXPECT_EQ(u, 400);
    EXPECT_EQ(rec.messages.size(), 3);
    EXPECT_EQ(SettingsStore::read("Software\\Velmo", "Voltage_LS").value_or(""), "400");
    EXPECT_EQ(afgaand.Unet, 400);
    EXPECT_TRUE(afgaand.fasen_is_3);
    EXPECT_TRUE(afgaand.acdc_is_ac);
}

TEST(InputGuards, PowerFactor)
{
    MessageRecorder rec;
    struct Case { double in; double out; bool result; int messages; };
    const Case cases[] = {{0.005, 0.85, false, 1}, {0, 0.85, false, 1}, {-0.8, 0.85, false, 1}, {1.2, 0.85, false, 1},
                          {1.0, 1.0, true, 0},      {0.9999, 0.9999, true, 0}, {0.99995, 0.99995, true, 0},
                          {0.85, 0.85, true, 0}};
    for (const Case &c : cases) {
        rec.messages.clear();
        double cos = c.in;
        EXPECT_EQ(check_arbeidsfactor(0, 0, cos, 0), c.result) << c.in;
        EXPECT_DOUBLE_EQ(cos, c.out) << c.in;
        EXPECT_EQ(rec.messages.size(), c.messages) << c.in;
    }
    rec.messages.clear();
    double cos = 1.2;
    check_arbeidsfactor(0, 0, cos, 76);
    EXPECT_EQ(rec.messages[0].line1, "Error nr 76. The power factor is too large (1.2), will now be set to 0.85.");
}

TEST(InputGuards, MediumVoltageSpeedAndParameterSet)
{
    MessageRecorder rec;
    for (auto [in, out] : {std::pair{99, 10000}, {100, 100}, {500000, 500000}, {500001, 10000}}) {
        int u = in;
        check_HS_spanning_primair(u);
        EXPECT_EQ(u, out) << in;
    }
    EXPECT_EQ(rec.messages.size(), 2);
    for (auto [rpm, freq, out] : {std::tuple{1450, 50, 1500}, {1500, 50, 1500}, {429, 50, 429}, {300, 50, 300}, {1750, 60, 1800},
                                  {450, 60, 450}, {3000, 60, 1800}}) {
        int r = rpm;
        check_toerental_is_mogelijk(r, freq);
        EXPECT_EQ(r, out) << rpm << " at " << freq;
    }
    rec.messages.clear();
    EXPECT_FALSE(check_parameternummer(0, "P1"));
    EXPECT_FALSE(check_parameternummer(2001, "P1"));
    EXPECT_TRUE(check_parameternummer(2000, "P1"));
    ASSERT_EQ(rec.messages.size(), 2);
    EXPECT_EQ(rec.messages[0].line1, "The parameterset number by tag number 'P1' is not in range of 1 until 2000.");
}

class SupplyStrength : public ::testing::Test {
protected:
    void SetUp() override
    {
        b.keuze_kortsluitvermogen_voeding = 1;
        b.kortsluitvermogen_voeding_default = 25;
        b.Unet = 400;
        velmo::model::program_state().kortsluitvermogen_voeding_maxinstelbaar = 100;
    }
    void TearDown() override { velmo::model::program_state() = velmo::model::ProgramState(); }
    MessageRecorder rec;
    lijst1 b;
};

TEST_F(SupplyStrength, TooSmallBecomesDefault)
{
    EXPECT_FALSE(check_instelling_kortsluitvermogen(1, 0, "", 5, b));
    EXPECT_DOUBLE_EQ(b.kortsluitvermogen_voeding_max, 25);
    EXPECT_DOUBLE_EQ(b.kortsluitvermogen_voeding_min, 25);
    EXPECT_DOUBLE_EQ(b.kortsluitvermogen_voeding_max_onbegrensd, 25);
    EXPECT_DOUBLE_EQ(b.kortsluitvermogen_voeding_min_onbegrensd, 25);
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_TRUE(rec.messages[0].line1.startsWith("Error nr 5, Short circuit strength mains too small (max. = 0"));
}

TEST_F(SupplyStrength, MinimumAboveMaximumAndTooLarge)
{
    b.kortsluitvermogen_voeding_max = 10;
    b.kortsluitvermogen_voeding_min = 20;
    EXPECT_FALSE(check_instelling_kortsluitvermogen(1, 0, "", 5, b));
    EXPECT_DOUBLE_EQ(b.kortsluitvermogen_voeding_min, 10);
    b.kortsluitvermogen_voeding_max = 150;
    b.Unet = 1000;
    EXPECT_TRUE(check_instelling_kortsluitvermogen(1, 0, "", 5, b));
    EXPECT_DOUBLE_EQ(b.kortsluitvermogen_voeding_max, 150);
    b.Unet = 400;
    EXPECT_FALSE(check_instelling_kortsluitvermogen(1, 0, "", 5, b));
    EXPECT_DOUBLE_EQ(b.kortsluitvermogen_voeding_max, 25);
}

TEST_F(SupplyStrength, CoupledCircuitTakesTheTransformer)
{
    b.kortsluitvermogen_voeding_max = 10;
    b.kortsluitvermogen_voeding_min = 5;
    velmo::model::program_state().trafomodule_verbonden_afgaand = true;
    EXPECT_FALSE(check_instelling_kortsluitvermogen(1, 0, "", 7, b));
    EXPECT_EQ(b.keuze_kortsluitvermogen_voeding, 2);
    velmo::model::program_state().trafomodule_verbonden_netwerk = true;
    b.keuze_kortsluitvermogen_voeding = 1;
    EXPECT_TRUE(check_instelling_kortsluitvermogen(5, 0, "", 7, b));
    EXPECT_EQ(b.keuze_kortsluitvermogen_voeding, 1);
    rec.messages.clear();
    EXPECT_FALSE(check_instelling_kortsluitvermogen(3, 0, "", 7, b));
    EXPECT_EQ(rec.messages.size(), 1);
}

TEST_F(SupplyStrength, ChoicePerCalculationType)
{
    check_keuze_kortsluitsterkte_voeding_per_berekeningstype(1, 0, "", model::SupplyKind::list_supply, b, false, 9);
    EXPECT_EQ(b.keuze_kortsluitvermogen_voeding, 1);
    check_keuze_kortsluitsterkte_voeding_per_berekeningstype(1, 0, "", model::SupplyKind::list_supply, b, true, 9);
    EXPECT_EQ(b.keuze_kortsluitvermogen_voeding, 4);
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_EQ(rec.messages[0].line1, "Internal check short circuit strength mains: Adjusted is \"kA\" in stead of "
                                     "\"network\". The short circuit mains is corrected to \"network\"");
    EXPECT_EQ(rec.messages[0].line2, "Error code 9");
}

// Each calculation takes the kinds it has a source for: the list's own kind only in the list, the
// station's own zudeds' only in the station, a list row's board only in the single zuded and only
// with the list's path, the station only while coupled. Any other is refused with a message that
// names it, never calculated on a source of none.
TEST_F(SupplyStrength, EachCalculationTakesOnlyTheKindsItHasASourceFor)
{
    using model::SupplyKind;
    velmo::model::DataModel &dm = velmo::model::data_model();
    const struct {
        int module, context;
        SupplyKind kind;
        bool path, coupled, taken;
        const char *named;
    } cases[] = {
        {1, 0, SupplyKind::currents_in_kA, false, false, true, nullptr},
        {4, 41, SupplyKind::voltage_dip, false, false, true, nullptr},
        {5, 51, SupplyKind::list_supply, false, false, true, nullptr},
        {4, 41, SupplyKind::list_supply, false, false, false, "\"network\""},
        {2, 21, SupplyKind::list_supply, false, false, false, "\"network\""},
        {1, 0, SupplyKind::list_supply, false, false, false, "\"network\""},
        {1, 0, SupplyKind::within_station, false, false, false, "\"nil\""},
        {1, 0, SupplyKind::list_board, true, false, true, nullptr},
        {1, 0, SupplyKind::list_board, false, false, false, "board DB1"},
        {4, 41, SupplyKind::list_board, true, false, false, "\"board\""},
        {5, 51, SupplyKind::list_board, true, false, false, "\"board\""},
        {1, 0, SupplyKind::station, false, true, true, nullptr},
        {1, 0, SupplyKind::station, false, false, false, "not coupled"},
        {4, 41, SupplyKind::station, false, false, false, "not coupled"},
        // A branch takes its trunk's supply.
        {4, 42, SupplyKind::station, false, false, true, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "module " << c.module << " kind " << int(c.kind) << " path " << c.path);
        rec.messages.clear();
        dm.afgaand_lijstbron = {};
        if (c.path)
            dm.afgaand_lijstbron = {.r_max = 0.0141943, .x_max = 0.0129586, .r_min = 0.0382761, .x_min = 0.0431162};
        dm.stamvelmo_volgnr = 0;
        velmo::model::program_state().trafomodule_verbonden_afgaand = c.coupled && c.module == 1;
        velmo::model::program_state().trafomodule_verbonden_stamvelmo[0] = c.coupled && c.module == 4;
        model::set_supply_kind(b, c.kind);
        b.kast_naam = QStringLiteral("DB1");
        EXPECT_EQ(check_voeding_berekenbaar(c.module, c.context, "", b), c.taken);
        ASSERT_EQ(rec.messages.size(), c.taken ? 0u : 1u);
        if (!c.taken) {
            EXPECT_EQ(rec.messages[0].kind, kind_error);
            EXPECT_TRUE(rec.messages[0].line1.contains(QString::fromUtf8(c.named))) << rec.messages[0].line1.toStdString();
        }
        EXPECT_EQ(model::supply_kind(b), c.kind) << "a refusal changes nothing";
    }
    dm.afgaand_lijstbron = {};
}

// A coupled trunk takes the station's source, also when it held a list row's board; the single
// zuded keeps a list row's path, which holds the station's.
TEST_F(SupplyStrength, ACoupledTrunkOfAListRowsKindTakesTheStation)
{
    velmo::model::data_model().stamvelmo_volgnr = 0;
    velmo::model::program_state().trafomodule_verbonden_stamvelmo[0] = true;
    model::set_supply_kind(b, model::SupplyKind::list_board);
    EXPECT_FALSE(check_instelling_kortsluitvermogen(4, 41, "", 7, b));
    EXPECT_EQ(model::supply_kind(b), model::SupplyKind::station);
    velmo::model::program_state().trafomodule_verbonden_afgaand = true;
    model::set_supply_kind(b, model::SupplyKind::list_board);
    EXPECT_TRUE(check_instelling_kortsluitvermogen(1, 0, "", 7, b));
    EXPECT_EQ(model::supply_kind(b), model::SupplyKind::list_board);
}

TEST_F(SupplyStrength, GuardTextsTakeTheWordsOfTheShownLanguage)
{
    // Each language's line carries that language's words for the supply choice and the subject.
    velmo::services::taal = 2;
    check_keuze_kortsluitsterkte_voeding_per_berekeningstype(1, 0, "", model::SupplyKind::list_supply, b, true, 9);
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_EQ(rec.messages[0].line1, "Interne Kontrolle Kurzschlusskraft Einspeisung: Ausgewählt ist \"kA\" statt "
                                     "\"Netzwerk\". Die Kurzschlussleistung Einspeisung wird korrigiert zu \"Netzwerk\"");

    velmo::services::taal = 0;
    SettingsStore::write("Software\\Velmo", "Voltage_LS", "230");
    int u = 0;
    kVA_uit_I_en_U(10, u, true, 5);
    EXPECT_EQ(u, 230);
    ASSERT_EQ(rec.messages.size(), 3);
    EXPECT_EQ(rec.messages[1].line1, "Programma fout nr 99226-5, (delen door nul),  verkeerde spanning tijdens berekenen kVA");
    EXPECT_EQ(rec.messages[1].line2, "De spanning (was 0 V) wordt nu op default ingesteld..");
}

TEST(ElectricalFormulasOnRecords, SupplyImpedanceSplit)
{
    MessageRecorder rec;
    lijst1 b;
    double r = 0, x = 0;
    b.RX = 1;
    bepaal_RX_uit_Z(1, 0, 1.0, r, x, b, 1);
    EXPECT_NEAR(x, 0.70711, 1e-5);
    EXPECT_NEAR(r, 0.70711, 1e-5);
    b.keuze_kortsluitvermogen_voeding = 3;
    bepaal_RX_uit_Z(1, 0, 1.0, r, x, b, 1);
    EXPECT_NEAR(x, 0.19612, 1e-5);
    EXPECT_NEAR(r, 0.98058, 1e-5);
    EXPECT_TRUE(rec.messages.isEmpty());
    // Estimated ratio from the supply strength: 10 kA gives 0.7.
    b.RX = 0;
    b.RX_is_standaard = false;
    b.keuze_kortsluitvermogen_voeding = 1;
    b.kortsluitvermogen_voeding_max = 10;
    bepaal_RX_uit_Z(1, 0, 1.0, r, x, b, 1);
    EXPECT_TRUE(b.RX_is_standaard);
    EXPECT_NEAR(x, 1 / std::sqrt(1.49), 1e-12);
    // A ratio entered while the estimate is selected: warned, and the estimate used.
    b.RX = 2;
    bepaal_RX_uit_Z(4, 0, 1.0, r, x, b, 17);
    EXPECT_NEAR(x, 1 / std::sqrt(1.49), 1e-12);
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_EQ(rec.messages[0].line1, "Program error 92944/17, in the R/X calculation. (trunk zuded module).");
    // Any other module: 0.1 with a notice.
    b.RX = 0;
    bepaal_RX_uit_Z(8, 0, 1.0, r, x, b, 18);
    EXPECT_NEAR(x, 1 / std::sqrt(1.01), 1e-12);
    EXPECT_EQ(rec.messages.size(), 2);
}

// The station's medium-voltage network without a ratio of its own takes IEC 60909-0's
// R_Q = 0.1·X_Q whatever the station's size or load; a ratio the user gives stands.
TEST(ElectricalFormulasOnRecords, StationNetworkRatio)
{
    MessageRecorder rec;
    lijst1 b;
    double r = 0, x = 0;
    double &station_kw = velmo::model::data_model().basis_geg_trafo.kW;
    const double kw_before = station_kw;
    for (double kw : {100.0, 630.0, 5000.0}) {
        station_kw = kw;
        b.RX = 0;
        b.RX_is_standaard = true;
        bepaal_RX_uit_Z(3, 31, 1.0, r, x, b, 300);
        EXPECT_NEAR(r / x, 0.1, 1e-12) << kw;
        EXPECT_NEAR(std::hypot(r, x), 1.0, 1e-12) << kw;
    }
    b.RX = 0.3;
    b.RX_is_standaard = false;
    bepaal_RX_uit_Z(3, 31, 1.0, r, x, b, 300);
    EXPECT_NEAR(r / x, 0.3, 1e-12);
    EXPECT_TRUE(rec.messages.isEmpty());
    station_kw = kw_before;
}

TEST(ElectricalFormulasOnRecords, PowerAndCurrentOfABaseRecord)
{
    MessageRecorder rec;
    lijst1 b;
    b.Unet = 400;
    b.fasen_is_3 = true;
    b.acdc_is_ac = true;
    b.cosphi = 0.85;
    b.kW = 11;
    EXPECT_NEAR(bereken_stroom_uit_kW_basis_geg(1, 0, "", b, 1), 18.68, 0.005);
    b.nom_stroom = 10;
    EXPECT_NEAR(bereken_kVA_uit_I_en_U(b, 1), 6928.2, 0.05);
    // A zero power factor is corrected in the record, never divided by.
    b.cosphi = 0;
    EXPECT_NEAR(bereken_kW_uit_I_en_U(b, 1), 10 * 400 * wortel3 * 0.85 / 1000, 1e-9);
    EXPECT_DOUBLE_EQ(b.cosphi, 0.85);
    EXPECT_EQ(rec.messages.size(), 1);
}

TEST(InputGuards, AVoltageSettingThatIsNoFiniteNumberFallsBackTo400)
{
    for (const char *stored : {"inf", "nan", "-Infinity", "1e999"}) {
        MessageRecorder rec;
        SettingsStore::write("Software\\Velmo", "Voltage_LS", stored);
        int u = 0;
        check_spanning_delen_door_nul(1, 2, u, "", "", "");
        EXPECT_EQ(u, 400) << stored;
        EXPECT_EQ(SettingsStore::read("Software\\Velmo", "Voltage_LS").value_or(""), "400") << stored;
    }
}
