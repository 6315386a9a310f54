// The PV yield and panel-area estimate against hand calculations, with the shipped data of a New:
// without battery from the yearly yield, with battery from the consumers' power and hours (the
// panels then agree with the area), the ranges of the inputs with their replacements and marks
// per language, the battery plausibility of a PV feeder given by current, the default sets.
#include "model/data_model.h"
#include "model/tool_records.h"
#include "pv/zonnepaneelopp.h"
#include "support/kept_new_project.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmo::pv {
namespace {

class ZonnepaneelOpp : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::fresh_shipped_new_project()); }
    static model::lijst77 &z() { return model::data_model().zonnepaneelopp; }
};

TEST_F(ZonnepaneelOpp, ShippedFactorsLieWithinTheirRanges)
{
    // A New calculates without marking anything.
    const ZonResultaat r = bereken_zonnepaneelopp(z(), 0, false);
    EXPECT_TRUE(r.geldig());
    EXPECT_DOUBLE_EQ(z().zon_slechtweerfaktor, 0.65);
    EXPECT_DOUBLE_EQ(z().zon_aardelocatie, 0.8);
    EXPECT_DOUBLE_EQ(z().zon_omvormer_rendement, 0.97);
    EXPECT_DOUBLE_EQ(z().zon_paneel_rendement, 0.20);
}

TEST_F(ZonnepaneelOpp, WithoutBatteryFromTheYearlyYield)
{
    // 3500 kWh a year, 3 sun hours, set-up 0.9, bad weather 0.65, inverter 0.97, panels 20 %,
    // location 0.8, 400 Wp panels. By hand: P = 3 500 000 / 3 / 365 = 3196.35 W;
    // A = P / (0.9 x 0.65 x 0.20 x 0.97 x 0.8 x 950) = 37.058 m2; one panel gives
    // 400 x 0.9 x 0.65 x 0.97 x 0.8 = 181.584 W, so N = 9589.04 Wh / 3 h / 181.584 W = 17.6026.
    model::lijst77 &s = z();
    s.zon_met_accu = false;
    s.zon_opbrengstperjaar = 3500e3;
    s.zon_zonuren_perdag = 3;
    s.zon_bedrijfsurenafnemers = 8;   // follows the sun hours without battery
    s.zon_accurendement = 0.5;        // and the battery counts as 1
    s.zon_opstelling = 0.9;
    s.zon_slechtweerfaktor = 0.65;
    s.zon_omvormer_rendement = 0.97;
    s.zon_paneel_rendement = 0.20;
    s.zon_aardelocatie = 0.8;
    s.zon_Piekvermogenperpaneel = 400;
    const ZonResultaat r = bereken_zonnepaneelopp(s, 1, false);
    ASSERT_TRUE(r.geldig());
    EXPECT_DOUBLE_EQ(s.zon_bedrijfsurenafnemers, 3);
    EXPECT_DOUBLE_EQ(s.zon_accurendement, 1);
    EXPECT_NEAR(s.zon_gewenste_vermogen, 3196.347, 0.001);
    EXPECT_NEAR(r.oppervlak, 37.0581, 0.0001);
    EXPECT_NEAR(r.aantal_panelen, 17.60258, 0.00001);
    EXPECT_NEAR(r.piekvermogen, 7041.03, 0.01);
    EXPECT_NEAR(r.opbrengst_per_dag, 9.58904, 0.00001);
    EXPECT_NEAR(r.opbrengst_per_jaar, 3500, 1e-9);
    EXPECT_NEAR(r.co2_footprint, 1.96, 1e-12);   // 0.56 kg per kWh
    // The yearly yield the user gave is never rewritten, however often it is calculated.
    s.zon_opbrengstperjaar = 12345e3;
    bereken_zonnepaneelopp(s, 0, false);
    bereken_zonnepaneelopp(s, 0, false);
    EXPECT_DOUBLE_EQ(s.zon_opbrengstperjaar, 12345e3);
}

TEST_F(ZonnepaneelOpp, WithBatteryPanelsAgreeWithTheArea)
{
    // 1 kW used 24 h a day, 6 sun hours, battery 0.8, set-up 1.35, bad weather 0.65, panels
    // 15 %, inverter 0.95, location 0.8, 300 Wp panels: area 4000 / 0.080028 / 950 = 52.613 m2;
    // 24 kWh a day is 8760 kWh a year; one panel gives 160.056 W, so 24000 / 6 / 160.056 =
    // 24.991 panels, whose 7497.4 Wp at 15 % and 950 W/m2 are the same 52.613 m2.
    model::lijst77 &s = z();
    s.zon_met_accu = true;
    s.zon_opbrengstperjaar = 1e3;   // what an earlier calculation left counts for nothing
    s.zon_gewenste_vermogen = 1000;
    s.zon_bedrijfsurenafnemers = 24;
    s.zon_zonuren_perdag = 6;
    s.zon_accurendement = 0.8;
    s.zon_opstelling = 1.35;
    s.zon_slechtweerfaktor = 0.65;
    s.zon_paneel_rendement = 0.15;
    s.zon_omvormer_rendement = 0.95;
    s.zon_aardelocatie = 0.8;
    s.zon_Piekvermogenperpaneel = 300;
    const ZonResultaat r = bereken_zonnepaneelopp(s, 0, false);
    ASSERT_TRUE(r.geldig());
    EXPECT_NEAR(r.oppervlak, 52.6132, 0.0001);
    EXPECT_NEAR(r.aantal_panelen, 24.99125, 0.00001);
    EXPECT_NEAR(r.piekvermogen / (0.15 * zon_instraling), r.oppervlak, 1e-9);
    EXPECT_NEAR(r.opbrengst_per_dag, 24, 1e-12);
    EXPECT_NEAR(r.opbrengst_per_jaar, 8760, 1e-9);
    EXPECT_DOUBLE_EQ(s.zon_opbrengstperjaar, 8760e3);
    EXPECT_NEAR(r.co2_footprint, 4.9056, 1e-9);
    EXPECT_DOUBLE_EQ(s.zon_gewenste_vermogen, 1000);   // the consumers' power stays as given
    EXPECT_DOUBLE_EQ(s.zon_bedrijfsurenafnemers, 24);
}

struct RangeCase {
    const char *name;
    ZonVeld veld;
    double model::lijst77::*field;
    double lower, upper;      // valid bounds (upper 0: none)
    double wrong;             // a value outside
    double replaced;          // what the record then holds (NaN: unchanged)
    const char *nl, *en, *de; // the marked text; nullptr: none in that language
    bool marked_everywhere;   // the mark is the same in French
};

TEST_F(ZonnepaneelOpp, WrongInputsAreReplacedAndMarkedAsTheirRangesSay)
{
    const double same = std::numeric_limits<double>::quiet_NaN();
    using L = model::lijst77;
    const RangeCase cases[] = {
        {"peak per panel", ZonVeld::piekvermogen_per_paneel, &L::zon_Piekvermogenperpaneel, 1, 0, 0.5, same, " ?", " ?", " ?", true},
        {"sun hours", ZonVeld::zonuren, &L::zon_zonuren_perdag, 1, 10000, 0, 1, "  1", "  1", "  1", true},
        {"set-up", ZonVeld::opstelling, &L::zon_opstelling, 0.1, 5, 5.01, 1.35, "1,35", "1.35", "1,35", true},
        {"bad weather", ZonVeld::slechtweerfaktor, &L::zon_slechtweerfaktor, 0.1, 1, 1.5, 0.65, "0,65?", "0.65?", "0,65?", false},
        {"battery", ZonVeld::accurendement, &L::zon_accurendement, 0.1, 1, 90, 0.8, " 0,8?", " 0.8?", " 0,8?", false},
        {"inverter", ZonVeld::omvormer_rendement, &L::zon_omvormer_rendement, 0.1, 1, 97, 0.95, "0,95?", "0.95?", "0,95?", false},
        {"panel", ZonVeld::paneel_rendement, &L::zon_paneel_rendement, 0.05, 0.5, 0.04, 0.15, "0,15?", "0.15?", "0,15?", false},
        {"location", ZonVeld::aardelocatie, &L::zon_aardelocatie, 0.4, 1, 52, 0.9, "0,9?", "0.9?", "0,9?", false},
        {"operating hours", ZonVeld::bedrijfsuren, &L::zon_bedrijfsurenafnemers, 1, 10000, 10001, 1, "  ?", "  ?", "  ?", true},
    };
    const model::lijst77 shipped = z();
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = [&c, &shipped](double value, int taal) {
            model::lijst77 &s = z();
            s = shipped;
            s.zon_met_accu = true;   // the operating hours and battery are inputs only then
            s.zon_bedrijfsurenafnemers = 8;
            s.*c.field = value;
            return bereken_zonnepaneelopp(s, taal, false);
        };
        // The bounds themselves are valid.
        for (double bound : {c.lower, c.upper}) {
            if (bound == 0)
                continue;
            EXPECT_TRUE(run(bound, 0).geldig()) << bound;
            EXPECT_DOUBLE_EQ(z().*c.field, bound);
        }
        const char *texts[] = {c.nl, c.en, c.de};
        for (int taal = 0; taal <= 3; ++taal) {
            const ZonResultaat r = run(c.wrong, taal);
            ASSERT_EQ(r.fouten.size(), 1u) << taal;
            EXPECT_EQ(r.fouten[0].veld, c.veld);
            EXPECT_EQ(r.oppervlak, 0);
            if (std::isnan(c.replaced))
                EXPECT_DOUBLE_EQ(z().*c.field, c.wrong);
            else
                EXPECT_DOUBLE_EQ(z().*c.field, c.replaced);
            if (taal < 3)
                EXPECT_EQ(r.fouten[0].tekst.value_or(QStringLiteral("(none)")), QString::fromUtf8(texts[taal])) << taal;
            else if (c.marked_everywhere)
                EXPECT_TRUE(r.fouten[0].tekst.has_value());
            else
                EXPECT_FALSE(r.fouten[0].tekst.has_value());   // French replaces silently
        }
        // The replacement holds: the next calculation accepts it (the peak power stays wrong).
        const bool again = bereken_zonnepaneelopp(z(), 0, false).geldig();
        EXPECT_EQ(again, !std::isnan(c.replaced));
    }
}

TEST_F(ZonnepaneelOpp, EveryWrongInputIsCheckedAndTheYieldsStillShow)
{
    model::lijst77 &s = z();
    s.zon_met_accu = false;
    s.zon_opbrengstperjaar = 3650e3;
    s.zon_zonuren_perdag = 0;   // without battery the operating hours follow: both wrong
    s.zon_aardelocatie = -1;
    const ZonResultaat r = bereken_zonnepaneelopp(s, 0, false);
    ASSERT_EQ(r.fouten.size(), 3u);
    EXPECT_EQ(r.fouten[0].veld, ZonVeld::bedrijfsuren);
    EXPECT_EQ(r.fouten[1].veld, ZonVeld::zonuren);
    EXPECT_EQ(r.fouten[2].veld, ZonVeld::aardelocatie);
    EXPECT_DOUBLE_EQ(r.opbrengst_per_dag, 10);
    EXPECT_DOUBLE_EQ(s.zon_opbrengstperjaar, 3650e3);
    // The second calculation succeeds with one sun hour.
    EXPECT_TRUE(bereken_zonnepaneelopp(s, 0, false).geldig());
    EXPECT_DOUBLE_EQ(s.zon_gewenste_vermogen, 10000);
}

TEST_F(ZonnepaneelOpp, AFeederGivenByCurrentNeedsABatteryForMoreOperatingHours)
{
    struct Case {
        bool pv_op_stroom;
        double accu, bedrijfsuren;
        bool fout;
    } cases[] = {{true, 1, 10, true}, {false, 1, 10, false}, {true, 0.9, 10, false}, {true, 1, 6, false}};
    for (const Case &c : cases) {
        model::lijst77 &s = z();
        s.zon_met_accu = true;
        s.zon_zonuren_perdag = 6;
        s.zon_accurendement = c.accu;
        s.zon_bedrijfsurenafnemers = c.bedrijfsuren;
        EXPECT_EQ(bereken_zonnepaneelopp(s, 0, c.pv_op_stroom).accu_ontbreekt, c.fout) << c.pv_op_stroom << c.accu << c.bedrijfsuren;
    }
    // Without battery the hours are made equal first: never.
    z().zon_met_accu = false;
    EXPECT_FALSE(bereken_zonnepaneelopp(z(), 0, true).accu_ontbreekt);
}

TEST_F(ZonnepaneelOpp, DefaultSets)
{
    struct Case {
        ZonStandaard set;
        double zonuren, slechtweer, locatie;
    } cases[] = {{ZonStandaard::europa, 6, 0.65, 0.8}, {ZonStandaard::noord_afrika, 6, 0.95, 1}, {ZonStandaard::noordpool, 2, 0.7, 0.5}};
    for (const Case &c : cases) {
        zet_zon_standaard(z(), c.set);
        EXPECT_DOUBLE_EQ(z().zon_zonuren_perdag, c.zonuren);
        EXPECT_DOUBLE_EQ(z().zon_slechtweerfaktor, c.slechtweer);
        EXPECT_DOUBLE_EQ(z().zon_aardelocatie, c.locatie);
        EXPECT_TRUE(bereken_zonnepaneelopp(z(), 0, false).geldig());
    }
}

} // namespace
} // namespace velmo::pv
