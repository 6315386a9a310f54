// The maximum disconnection time with the touch voltage, the zuded's life time and the small
// cross-section services, on a New project from the shipped data.
#include "engineering/electrical_formulas.h"
#include "engineering/max_operating_temperature.h"
#include "engineering/message_recorder.h"
#include "model/conductor_tables.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "supply_path_fixture.h"
#include "sizing/disconnection_time.h"
#include "sizing/section_side_checks.h"
#include "sizing/supply_path_services.h"
#include "sizing/zuded_life_time.h"

namespace velmo::sizing {
namespace {

class DisconnectionTime : public velmo::test::SupplyPathProject {
protected:
    void SetUp() override
    {
        SupplyPathProject::SetUp();
        reset_supply_path_services();
        b.Unet = 230;
        b.acdc_is_ac = true;
        b.stelsel = 1;  // TN
        b.aanraak_veilig = 1;
        b.keuze_kortsluitvermogen_voeding = 1;
        // Phase and protective earth of equal resistance: the touch voltage is half the voltage.
        supply_path_services().bepaal_impedantie = [this](const engineering::Origin &, int geleider,
                                                          const model::lijst2 &zuded, const model::lijst1 &,
                                                          const ImpedanceQuery &, double &r, double &x, bool &) {
            const bool absent = (geleider == geleider_aarde && zuded.aarde == 0) ||
                                (geleider == geleider_nul && zuded.nul == 0);
            r = absent ? 1e37 : geleider == geleider_aarde ? r_pe : 0.05;
            x = absent ? 1e37 : 0.01;
        };
        k.aarde = 1;
        k.lengte = 20;
        s.tijd_magn_vanaf = 0.01;
    }
    void TearDown() override
    {
        reset_supply_path_services();
        SupplyPathProject::TearDown();
    }
    double max_time()
    {
        KortsluitContext c{1, 0, QString(), b, k, k2, s};
        return bepaal_max_afschakeltijd(c, 10, 1, 70, 70);
    }
    // A protective conductor that gives the touch voltage `ut` (V, at least half of 230 V: the
    // return path is never taken below the phase conductor) with the phase's 0.05 Ω.
    void touch_voltage(double ut) { r_pe = 0.05 * (ut - 0.2) / (230 - ut + 0.2); }
    model::lijst1 b;
    model::lijst2 k, k2;
    model::lijst5 s;
    double r_pe = 0.05;
};

// IEC 60364-4-41 Table 41.1 for TT final circuits (U0 in V): AC 50 < U0 <= 120 V 0.3 s,
// <= 230 V 0.2 s, <= 400 V 0.07 s, above 0.04 s; DC 0.4 s, 0.2 s, 0.1 s. The program reads
// these times against the touch voltage, which in TT stays below U0; a touch voltage of exactly
// 120, 230 or 400 V already takes the next row (the table's U0 bounds are inclusive).
TEST_F(DisconnectionTime, TouchVoltageCurveWithoutBondingFollowsTable41_1ForTT)
{
    struct Case {
        bool ac;
        double u0, t;
    } cases[] = {{true, 100, 0.3},  {true, 200, 0.2},  {true, 300, 0.07}, {true, 450, 0.04},
                 {false, 200, 0.4}, {false, 300, 0.2}, {false, 450, 0.1}};
    for (const Case &c : cases)
        EXPECT_EQ(toegestane_tijd_bij_aanraakspanning(0, c.ac, true, c.u0, 99), c.t) << c.u0 << (c.ac ? " AC" : " DC");
    EXPECT_EQ(toegestane_tijd_bij_aanraakspanning(0, true, true, 230, 99), 0.07);
    EXPECT_EQ(toegestane_tijd_bij_aanraakspanning(3, true, false, 12, 99), 0.05);
    EXPECT_EQ(toegestane_tijd_bij_aanraakspanning(3, false, false, 29, 99), 5);
    EXPECT_EQ(toegestane_tijd_bij_aanraakspanning(7, true, false, 100, 99), 99);
}

// A TN final circuit at U0 = 230 V: Table 41.1 gives 0.4 s. The program takes the touch voltage
// of the fault (here half of 230 V with equal phase and earth conductors) and its curve with
// bonding: 115 V gives 0.45 s. The same circuit in TT without earthed extraneous parts: 0.3 s.
TEST_F(DisconnectionTime, TouchVoltageOfAFaultAndTheSystemsTime)
{
    EXPECT_EQ(max_time(), 0.45);
    EXPECT_EQ(s.aanraak_veilig_spanning_berekend, 115);
    EXPECT_EQ(s.aanraak_veilig_toegestanetijd_berekend, 0.45);
    b.stelsel = 2;
    EXPECT_EQ(max_time(), 0.3);
    // An earth electrode of 1 Ω in TT: nearly the whole voltage, yet below 230 V: 0.2 s, the
    // time of Table 41.1 for U0 = 230 V in TT.
    k.aardverspreidingsweerstand = 1;
    EXPECT_EQ(max_time(), 0.2);
    EXPECT_GE(s.aanraak_veilig_spanning_berekend, 220);
    // Three-phase 400 V TN: the touch voltage to earth, 400 / 2 / √3 = 115.5 V, taken as 116 V.
    k.aardverspreidingsweerstand = 0;
    b.stelsel = 1;
    b.Unet = 400;
    b.fasen_is_3 = true;
    EXPECT_EQ(max_time(), 0.45);
    EXPECT_EQ(s.aanraak_veilig_spanning_berekend, 116);
}

// A touch voltage just above a row of the curve reads that row's shorter time: 125.3 V lies
// above 125 V (0.36 s), where the former Round(Ut − 1) gave 124 V and the 0.45 s of the row below.
TEST_F(DisconnectionTime, TouchVoltageIsRoundedUpNeverToALongerTime)
{
    b.Unet = 400;
    b.fasen_is_3 = true;
    const double share = 125.3 * engineering::wortel3 / 400; // of the loop, in the protective conductor
    r_pe = 0.05 * share / (1 - share);
    EXPECT_EQ(max_time(), 0.36);
    EXPECT_EQ(s.aanraak_veilig_spanning_berekend, 126);
    // A whole volt stays that volt: 230 / 2 = 115 V single-phase.
    b.Unet = 230;
    b.fasen_is_3 = false;
    r_pe = 0.05;
    EXPECT_EQ(max_time(), 0.45);
    EXPECT_EQ(s.aanraak_veilig_spanning_berekend, 115);
}

// IEC 60364-4-41 Table 41.1, final circuits (s): TN AC 0.8 / 0.4 / 0.2 / 0.1 and DC - / 5 / 0.4
// / 0.1; TT AC 0.3 / 0.2 / 0.07 / 0.04 and DC - / 0.4 / 0.2 / 0.1 for U0 up to 120, 230, 400 V
// and above; nothing at extra-low voltage. 125 V DC is a nominal voltage above 120 V: the second
// row.
TEST_F(DisconnectionTime, Table41_1ForFinalCircuits)
{
    struct Case {
        bool ac, tn;
        double u0, t;
    } cases[] = {{true, true, 110, 0.8},  {true, true, 230, 0.4},   {true, true, 400 / engineering::wortel3, 0.4},
                 {true, true, 240, 0.4},  {true, true, 277, 0.2},   {true, true, 398, 0.2},
                 {true, true, 577, 0.1},  {true, false, 120, 0.3},  {true, false, 230, 0.2},
                 {true, false, 277, 0.07}, {true, false, 577, 0.04}, {false, true, 220, 5},
                 {false, true, 300, 0.4}, {false, true, 600, 0.1},  {false, false, 220, 0.4},
                 {false, false, 300, 0.2}, {false, false, 600, 0.1},  {false, true, 125, 5},
                 {false, false, 125, 0.4}, {false, false, 121, 0.4}};
    for (const Case &c : cases)
        EXPECT_EQ(max_afschakeltijd_eindgroep(c.ac, c.tn, c.u0), c.t)
            << c.u0 << (c.ac ? " V AC " : " V DC ") << (c.tn ? "TN" : "TT");
    EXPECT_GT(max_afschakeltijd_eindgroep(true, true, 48), 5);
    EXPECT_GT(max_afschakeltijd_eindgroep(false, false, 110), 5);
    EXPECT_GT(max_afschakeltijd_eindgroep(false, false, 120), 5);
}

// A final circuit at 230 V takes Table 41.1's time whatever its touch voltage (TN 0.4 s, TT
// 0.2 s); a touch-voltage curve that gives less keeps its shorter time. A distribution circuit
// keeps the curve's time (TN 115 V: 0.45 s, TT 115 V: 0.3 s).
TEST_F(DisconnectionTime, AFinalCircuitNeverExceedsTable41_1)
{
    struct Case {
        int stelsel, eindgroep, body;
        double ut, t;
    } cases[] = {
        {1, 1, 0, 115, 0.4}, {1, 2, 0, 125, 0.4}, {1, 1, 0, 150, 0.36}, {1, 1, 0, 210, 0.28},
        {1, 1, 1, 115, 0.2}, {2, 1, 0, 115, 0.2}, {2, 2, 0, 125, 0.2},  {2, 1, 0, 229, 0.2},
        {1, 0, 0, 115, 0.45}, {1, 0, 0, 150, 0.36}, {2, 0, 0, 115, 0.3},
    };
    for (const Case &c : cases) {
        b.stelsel = c.stelsel;
        b.lichaamsvochtigheid = c.body;
        s.is_eindgroep = c.eindgroep;
        touch_voltage(c.ut);
        EXPECT_EQ(max_time(), c.t) << "system " << c.stelsel << ", final " << c.eindgroep << ", " << c.ut << " V";
        EXPECT_EQ(s.aanraak_veilig_spanning_berekend, c.ut);
    }
    // TT with earthed extraneous parts may use the TN times (the table's note).
    b.stelsel = 2;
    b.TT_IT_vreemde_delengeaard = true;
    b.lichaamsvochtigheid = 0;
    s.is_eindgroep = 1;
    touch_voltage(115);
    EXPECT_EQ(max_time(), 0.4);
    // Three-phase 400 V TN: U0 is 230 V.
    b.stelsel = 1;
    b.TT_IT_vreemde_delengeaard = false;
    b.Unet = 400;
    b.fasen_is_3 = true;
    r_pe = 0.05;
    EXPECT_EQ(max_time(), 0.4);
    // The standard rule (not 'always touch-safe'): a final circuit of up to 32 A reaches the
    // touch-voltage path and Table 41.1; one above 32 A may take 5 s like a distribution circuit.
    b.aanraak_veilig = 2;
    s.zekering = 16;
    EXPECT_EQ(max_time(), 0.4);
    s.zekering = 40;
    EXPECT_EQ(max_time(), 5);
    // A TT final circuit at 125 V DC: the touch voltage of 63 V lies below the curve's 120 V, but
    // Table 41.1 gives 0.4 s (120 V < U0 <= 230 V), not the 1 s of a distribution circuit.
    b.aanraak_veilig = 1;
    b.stelsel = 2;
    b.acdc_is_ac = false;
    b.fasen_is_3 = false;
    b.Unet = 125;
    EXPECT_EQ(max_time(), 0.4);
    EXPECT_EQ(s.aanraak_veilig_spanning_berekend, 63);
}

// IT with its exposed parts earthed individually or in groups takes the conditions of TT
// (IEC 60364-4-41 411.6.4 b, 411.5): a distribution circuit 1 s (411.3.2.4), not TN's 5 s. With
// the extraneous-conductive-parts bonded, as the box says, a final circuit at 230 V may take
// TN's 0.4 s of Table 41.1 (its note for TT), where the bonded touch-voltage curve gives 0.45 s
// at 115 V. A longer time the user allows stays his.
TEST_F(DisconnectionTime, ITWithSeparatelyEarthedPartsTakesTheTimesOfTT)
{
    b.stelsel = 3;
    b.TT_IT_vreemde_delengeaard = true;
    b.lichaamsvochtigheid = 0;
    struct Case {
        int aanraak, eindgroep;
        double t;
    } cases[] = {{2, 0, 1}, {0, 0, 1}, {0, 1, 1}, {2, 1, 0.4}, {1, 1, 0.4}};
    for (const Case &c : cases) {
        b.aanraak_veilig = c.aanraak;
        s.is_eindgroep = c.eindgroep;
        s.zekering = 16;
        touch_voltage(115);
        EXPECT_EQ(max_time(), c.t) << "touch safety " << c.aanraak << ", final " << c.eindgroep;
    }
    b.aanraak_veilig = 0;
    b.kortsluitingmaglangerduren = true;
    b.kortsluitingmaglangerduren_tijd = 3;
    EXPECT_EQ(max_time(), 3);
}

TEST_F(DisconnectionTime, FixedTimesAndLimits)
{
    // Distribution circuits by the installation rules: 5 s in TN, limited to 1 s in TT
    // (IEC 60364-4-41, 411.3.2.3 and 411.3.2.4).
    b.aanraak_veilig = 0;
    EXPECT_EQ(max_time(), 5);
    b.stelsel = 2;
    EXPECT_EQ(max_time(), 1);
    // A longer permitted short circuit of 3 s stays 3 s in TT.
    b.kortsluitingmaglangerduren = true;
    b.kortsluitingmaglangerduren_tijd = 3;
    EXPECT_EQ(max_time(), 3);
    b.kortsluitingmaglangerduren = false;
    b.aanraak_veilig = 1;
    b.stelsel = 1;
    // Medical locations and hazardous areas: the device's magnetic time, no touch voltage.
    b.medisch = true;
    s.tijd_magn_vanaf = 0.02;
    EXPECT_EQ(max_time(), 0.02);
    EXPECT_EQ(s.aanraak_veilig_spanning_berekend, 0);
    b.medisch = false;
    // Never below the magnetic time: immersed body condition gives 0.05 s, the device needs 0.1 s.
    b.lichaamsvochtigheid = 3;
    s.tijd_magn_vanaf = 0.1;
    EXPECT_EQ(max_time(), 0.1);
    // A user-set maximum short-circuit time below the result takes its place.
    b.lichaamsvochtigheid = 0;
    s.tijd_magn_vanaf = 0.01;
    s.afwijkende_max_kortsluittijd_doorgebruikeringesteld = 0.2;
    EXPECT_EQ(max_time(), 0.2);
}

class LifeTime : public velmo::test::SupplyPathProject {
protected:
    void SetUp() override
    {
        SupplyPathProject::SetUp();
        k = model::data_model().zlk_afgaand;
        k.legwijze = 5;
        k.korterelevensduur = 0;
        k.ageing = {};
        k.ageing.uren_maxbedrijfstemp_20000h = 20000;
        b.werkelijke_werktuig_belasting = 100;
        b.bedrijfs_uren = 8760;
        model::lijst2 copy = k;
        max_temp = engineering::bepaal_max_bedrijfs_temp(1, 0, QString(), copy);
    }
    model::lijst1 b;
    model::lijst2 k;
    int max_temp = 0;
};

TEST_F(LifeTime, FromTheThermalUseAndTheAgeingInfluences)
{
    ASSERT_GT(max_temp, 40);
    k.zlk_adertemp = 30;  // at the reference temperature in air
    EXPECT_EQ(bereken_levensduur(1, 0, QString(), b, k), 90);
    k.ageing.eriscoating = true;  // a coating: no compression of long lives
    EXPECT_EQ(bereken_levensduur(1, 0, QString(), b, k), 200);
    k.ageing.eriscoating = false;
    k.legwijze = 6;
    k.zlk_adertemp = 20;  // in the ground
    EXPECT_EQ(bereken_levensduur(1, 0, QString(), b, k), 90);
    k.legwijze = 5;
    k.zlk_adertemp = max_temp;  // full hours and load at the maximum temperature
    EXPECT_EQ(bereken_levensduur(1, 0, QString(), b, k), 2);
    // x = 0.7 gives the design life of 40 years; half the hours make it x = 0.35.
    k.zlk_adertemp = 30 + 0.7 * (max_temp - 30);
    EXPECT_EQ(bereken_levensduur(1, 0, QString(), b, k), 40);
    // A type rated for 10,000 h at its maximum temperature ages twice as fast.
    k.zlk_adertemp = 30 + 0.35 * (max_temp - 30);
    k.ageing.uren_maxbedrijfstemp_20000h = 10000;
    EXPECT_EQ(bereken_levensduur(1, 0, QString(), b, k), 40);
    k.ageing.uren_maxbedrijfstemp_20000h = 0;  // unknown: taken as 20,000 h
    EXPECT_GT(bereken_levensduur(1, 0, QString(), b, k), 40);
    // A design life of 50 years scales before the compression: 50, compressed to 46.
    set_globals([](model::DefinitionGlobals &g) { g.levensduur_max = 50; });
    k.ageing.uren_maxbedrijfstemp_20000h = 20000;
    k.zlk_adertemp = 30 + 0.7 * (max_temp - 30);
    EXPECT_EQ(bereken_levensduur(1, 0, QString(), b, k), 46);
}

TEST_F(LifeTime, AMaximumAtTheReferenceTemperatureIsReported)
{
    velmo::test::MessageRecorder rec;
    k.temp_amb = 20;
    k.temp_core_maxbedrijfstemp = 30;  // a touch temperature set by the user, in air
    EXPECT_EQ(bereken_levensduur(1, 0, QString(), b, k), 2);
    EXPECT_EQ(rec.messages.size(), 1);
}

class SectionSideChecks : public velmo::test::SupplyPathProject {};

TEST_F(SectionSideChecks, StartBelowAFractionOfTheSection)
{
    const auto &mm2 = model::conductor_tables().sizes.mm2AWG;
    auto nr = [&](double section) {
        for (int i = 1; i <= model::max_size_nr; ++i)
            if (mm2[i] == section)
                return i;
        return 0;
    };
    model::lijst2 k;
    model::lijst5 s;
    k.doorsnedenr = nr(95);
    k.doorsnedemin_gekozen = 1;
    // Half of 95 mm² is 47.5 mm²: the first size of at least that is 50 mm², so the search
    // starts from 35 mm², less one.
    EXPECT_EQ(doorsnede_juistminderdande_helft_incl_dec(2, k, s, 0), nr(35) - 1);
    EXPECT_EQ(doorsnede_juistminderdande_helft_incl_dec(1, k, s, 0), nr(95) - 1);
    k.doorsnedemin_gekozen = nr(120);
    EXPECT_EQ(doorsnede_juistminderdande_helft_incl_dec(1, k, s, 0), nr(120) - 1);
}

TEST_F(SectionSideChecks, TransformerRatioAndTheParallelTip)
{
    model::data_model().basis_geg_MS.Unet = 10000;
    model::data_model().basis_geg_trafo.Unet = 400;
    EXPECT_EQ(overzetverhouding_trafo(), 25);

    velmo::test::MessageRecorder rec;  // answers OK
    const auto flag = model::NoticeFlag::getoond_beter_twee_trafosparallel_ivmrendement;
    model::zet_getoond(flag, 0);
    for (int call = 1; call <= 3; ++call)
        tonen_beter_beter_twee_trafosparallel_ivmrendement(3);
    EXPECT_TRUE(rec.messages.isEmpty());
    tonen_beter_beter_twee_trafosparallel_ivmrendement(1);
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_TRUE(rec.messages[0].line1.contains(QStringLiteral("(10 kV) transformers in parallel")));
    EXPECT_EQ(model::getoond(flag), 0) << "OK: the tip counts its Calculates again";
    tonen_beter_beter_twee_trafosparallel_ivmrendement(1);
    EXPECT_EQ(rec.messages.size(), 1);
}

// A station of two transformers in parallel runs as the tip would advise: it is never given.
TEST_F(SectionSideChecks, TheParallelTipIsNotGivenToTransformersInParallel)
{
    model::data_model().rail.aantal_trafos = 2;
    velmo::test::MessageRecorder rec;
    const auto flag = model::NoticeFlag::getoond_beter_twee_trafosparallel_ivmrendement;
    model::zet_getoond(flag, 0);
    for (int call = 1; call <= 8; ++call)
        tonen_beter_beter_twee_trafosparallel_ivmrendement(3);
    EXPECT_TRUE(rec.messages.isEmpty());
}

} // namespace
} // namespace velmo::sizing
