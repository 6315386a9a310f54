// The transformer's impedance from its data and the standard unit for the required power, with
// the shipped transformer tables.
#include "station_fixture.h"

#include "platform/scripted_interaction.h"
#include "transformer/bereken_transformator.h"
#include "transformer/station_working_values.h"
#include "transformer/transformer_impedance.h"

namespace velmo::transformer::fixtures {
namespace {

class TransformerImpedance : public StationProject {
protected:
    bool determine(bool show_always = false)
    {
        model::DataModel &m = model::data_model();
        bool stop = false;
        bepaal_transformator_impedantie(3, 321, QString(), m.basis_geg_trafo, m.zlk_trafo, m.rail, show_always, stop);
        return !stop;
    }
};

// Z = uk·U²/S, R = Pk·U²/S², X = √(Z² − R²): 1000 kVA, uk 5 %, 10.5 kW at 400 V gives 8 mΩ,
// 1.68 mΩ and 7.82 mΩ; the values are those of one unit also with two in parallel.
TEST_F(TransformerImpedance, FromRatingUkAndLoss)
{
    model::DataModel &m = model::data_model();
    for (int n : {1, 2}) {
        station({1000, 5, 10500}, 10000, 500, 250, n);
        ASSERT_TRUE(determine());
        EXPECT_NEAR(m.rail.trafo_R, 0.00168, 1e-12) << n;
        EXPECT_NEAR(m.rail.trafo_X, std::sqrt(0.008 * 0.008 - 0.00168 * 0.00168), 1e-12) << n;
        EXPECT_NEAR(m.rail.trafo_X, 0.00782, 5e-6) << n;
        EXPECT_DOUBLE_EQ(m.rail.kVA_trafo, 1000) << "the user's rating stays";
    }
    EXPECT_TRUE(user->messages().empty());
}

// Missing data or a loss that gives R above Z: the open-circuit marker and the notice, which
// "niet meer tonen" silences; asked from the dialog (show always) it is an error every time.
TEST_F(TransformerImpedance, MissingDataGiveTheMarkerAndTheNotice)
{
    model::DataModel &m = model::data_model();
    struct Case {
        Unit unit;
        const char *second_line;
    };
    const Case cases[] = {
        {{1000, 5, 0}, "The impedances will now be set to maximum."},
        {{1000, 0.5, 10500}, "The impedances will now be set to maximum."},
        {{1000, 1, 200000}, "The impedances will now be set to maximum.."},
    };
    for (const Case &c : cases) {
        station(c.unit, 10000, 500, 250);
        model::zet_getoond(model::NoticeFlag::getoond_trafo_impedanties_naar_maximaal, 0);
        user->answer_message(platform::ResultSecond, QStringLiteral("no suitable transformer properties"));
        EXPECT_TRUE(determine());
        EXPECT_DOUBLE_EQ(m.rail.trafo_R, trafo_impedantie_maximaal);
        EXPECT_DOUBLE_EQ(m.rail.trafo_X, trafo_impedantie_maximaal);
        ASSERT_FALSE(user->messages().empty());
        const platform::MessageRequest &shown = user->messages().back();
        EXPECT_EQ(shown.kind, 2);
        EXPECT_EQ(shown.line2, QString::fromLatin1(c.second_line));
        // Silenced: nothing more, the marker all the same.
        const size_t before = user->messages().size();
        EXPECT_TRUE(determine());
        EXPECT_EQ(user->messages().size(), before);
        EXPECT_DOUBLE_EQ(m.rail.trafo_R, trafo_impedantie_maximaal);
        // Show always: an error, also when silenced.
        user->answer_message(platform::ResultFirst, QStringLiteral("no suitable transformer properties"));
        EXPECT_TRUE(determine(true));
        EXPECT_EQ(user->messages().back().kind, 3);
    }
}

// Base voltage within 1 V of the medium voltage: no transformer, the load is the rating; a zero
// power factor there is a program error and counts as 0.85.
TEST_F(TransformerImpedance, NoTransformerBetweenEqualVoltages)
{
    model::DataModel &m = model::data_model();
    station({1000, 5, 10500}, 401, 500, 250);
    m.basis_geg_trafo.kW = 90;
    m.basis_geg_trafo.cosphi = 0.9;
    m.rail.trafo_R = 0.123;
    ASSERT_TRUE(determine());
    EXPECT_DOUBLE_EQ(m.rail.kVA_trafo, 100);
    EXPECT_DOUBLE_EQ(m.rail.Uk_trafo, 0);
    EXPECT_DOUBLE_EQ(m.rail.Kortsluitverlies_trafo, 0);
    EXPECT_DOUBLE_EQ(m.rail.trafo_R, 0.123) << "left as it was";

    m.basis_geg_trafo.cosphi = 0;
    user->answer_message(platform::ResultFirst, QStringLiteral("54543-0"));
    ASSERT_TRUE(determine());
    EXPECT_NEAR(m.rail.kVA_trafo, 90 / 0.85, 1e-9);

    // 2 V apart is a transformer again.
    m.basis_geg_trafo.cosphi = 0.9;
    station({1000, 5, 10500}, 402, 500, 250);
    ASSERT_TRUE(determine());
    EXPECT_DOUBLE_EQ(m.rail.kVA_trafo, 1000);
    EXPECT_NEAR(m.rail.trafo_R, 10500 * 0.16 / 1e6, 1e-12);
}

// The standard unit from the shipped tables for the required power (load over cos φ, per unit
// in parallel), `trafo_plus` sizes higher; a power factor of 1 stays 1.
TEST_F(TransformerImpedance, StandardUnitFromTheShippedTables)
{
    model::DataModel &m = model::data_model();
    struct Case {
        double kw;
        double cosphi;
        int n, plus, type, ms_volt;
        double kva, uk, pk;
    };
    const Case cases[] = {
        {500, 0.8, 1, 0, 1, 10000, 630, 4, 4600},   // 625 kVA
        {500, 0.8, 1, 1, 1, 10000, 800, 5, 6000},   // one size higher
        {1000, 0.8, 2, 0, 1, 10000, 630, 4, 4600},  // 625 kVA per unit
        {560, 0.8, 1, 0, 1, 20000, 800, 5, 6000},   // 700 kVA at 20 kV: the next size, its own uk
        {500, 0.8, 1, 0, 2, 10000, 630, 4, 0},      // cast resin (loss checked against its own row)
    };
    for (const Case &c : cases) {
        station({0, 0, 0}, c.ms_volt, 500, 250, c.n);
        m.rail.trafoimpedantie_door_programma_berekend = true;
        m.rail.trafo_plus = c.plus;
        m.rail.type_trafo = c.type;
        m.basis_geg_trafo.kW = c.kw;
        m.basis_geg_trafo.cosphi = c.cosphi;
        ASSERT_TRUE(determine()) << c.kw;
        EXPECT_NEAR(m.rail.kVA_benodigd, c.kw / c.cosphi / c.n, 1e-9);
        EXPECT_DOUBLE_EQ(m.rail.kVA_trafo, c.kva) << c.kw;
        EXPECT_DOUBLE_EQ(m.rail.Uk_trafo, c.uk) << c.kw;
        if (c.pk > 0)
            EXPECT_DOUBLE_EQ(m.rail.Kortsluitverlies_trafo, c.pk) << c.kw;
        const std::complex<double> z = z_unit({c.kva, c.uk, m.rail.Kortsluitverlies_trafo});
        EXPECT_NEAR(m.rail.trafo_R, z.real(), 1e-12);
        EXPECT_NEAR(m.rail.trafo_X, z.imag(), 1e-12);
    }
    m.basis_geg_trafo.cosphi = 1;
    ASSERT_TRUE(determine());
    EXPECT_DOUBLE_EQ(m.basis_geg_trafo.cosphi, 1);
    EXPECT_DOUBLE_EQ(m.rail.kVAr_trafo, 0);
}

// A required power beyond the table stops with the criterion text, rating 0 and the open-circuit
// marker; for cast resin the message points to an oil-filled unit.
TEST_F(TransformerImpedance, RequiredPowerBeyondTheTableStops)
{
    model::DataModel &m = model::data_model();
    for (int type : {1, 2}) {
        station({0, 0, 0}, 10000, 500, 250);
        m.rail.trafoimpedantie_door_programma_berekend = true;
        m.rail.type_trafo = type;
        m.basis_geg_trafo.kW = 4000;
        m.zlk_trafo.kriteriumgrens.s_keuze.clear();
        user->answer_message(platform::ResultFirst, QStringLiteral("transformersize too large"));
        user->answer_message(platform::ResultFirst, QStringLiteral("too large for the program to select a transformer"));
        EXPECT_FALSE(determine()) << type;
        EXPECT_EQ(m.zlk_trafo.kriteriumgrens.s_keuze, QStringLiteral("Transformerpower"));
        EXPECT_DOUBLE_EQ(m.rail.kVA_trafo, 0);
        EXPECT_DOUBLE_EQ(m.rail.trafo_R, trafo_impedantie_maximaal);
        const platform::MessageRequest &shown = user->messages().back();
        EXPECT_EQ(shown.kind, 3);
        EXPECT_EQ(shown.line2.contains(QStringLiteral("oilfilled")), type == 2) << type;
    }
}

// The required power carries the loss and sizing factors.
TEST_F(TransformerImpedance, LossAndSizingFactors)
{
    model::DataModel &m = model::data_model();
    model::lijst31 &rail = m.rail;
    rail.verliezen_tgv_hogere_harmonischen = 1.1;
    rail.verliezen_schakelkast = 1.02;
    rail.verliezen_motorvelmos = 1.03;
    rail.verliezen_frequentie_omvormer_zelf_en_motor = 1.05;
    rail.gemiddeld_rendement_motoren_default = 92;
    rail.max_trafo_load = 80;
    rail.gemiddelde_load_werktuigen = 90;
    m.basis_geg_trafo.derating = 10;
    EXPECT_NEAR(bereken_verliezen_voor_berekening_trafo(rail, false), 1.1 * 1.02, 1e-12);
    EXPECT_NEAR(bereken_verliezen_voor_berekening_trafo(rail, true), 1.1 * 1.02 * 1.03 * 1.05 / 0.92, 1e-12);
    EXPECT_NEAR(bereken_trafo_derating_en_max_load(m.basis_geg_trafo, rail), 1.25 * 1.1 * 0.9, 1e-12);
    m.basis_geg_trafo.kW = 400;
    m.basis_geg_trafo.cosphi = 0.8;
    rail.aantal_trafos = 2;
    EXPECT_NEAR(bereken_benodigd_trafovermogen(m.basis_geg_trafo, rail),
                1.1 * 1.02 * 1.03 * 1.05 / 0.92 * 1.25 * 1.1 * 0.9 * 500 / 2, 1e-9);
}

// A New whose first start asked for a 20 kV medium voltage, calculated as the transformer window
// does: the station takes the smallest unit that covers its need, with the table's uk (a floor
// of 6 % on uk above 12.5 kV passed the 630 to 1250 kVA sizes over and gave 1600 kVA to both).
// The New's load needs 649 kVA: 800 kVA, uk 5 %; a load that needs 617 kVA: 630 kVA, uk 4 %.
TEST(StandardTransformer, ANewAt20kVGetsTheSmallestUnitThatCovers)
{
    ASSERT_TRUE(test::make_shipped_new_project(20000));
    services::taal = 1;
    model::niet_meer_tonen(model::NoticeFlag::getoond_controle_land_tegen_taal);
    model::DataModel &m = model::data_model();
    ASSERT_EQ(m.basis_geg_MS.Unet, 20000);
    ASSERT_TRUE(m.rail.trafoimpedantie_door_programma_berekend);
    // The station zuded's notices are answered with their first button.
    const auto calculate = [] {
        platform::ScriptedInteraction lenient;
        platform::UserInteraction *previous = platform::install_interaction(&lenient);
        EXPECT_TRUE(bereken_transformator(0, 0, QString(), false, 3, true));
        platform::install_interaction(previous);
    };
    calculate();
    const double need = m.rail.kVA_benodigd;
    EXPECT_NEAR(need, 649.1, 0.1);
    EXPECT_DOUBLE_EQ(m.rail.kVA_trafo, 800);
    EXPECT_DOUBLE_EQ(m.rail.Uk_trafo, 5);

    m.basis_geg_trafo.kW *= 617 / need;
    calculate();
    EXPECT_NEAR(m.rail.kVA_benodigd, 617, 1e-6);
    EXPECT_DOUBLE_EQ(m.rail.kVA_trafo, 630);
    EXPECT_DOUBLE_EQ(m.rail.Uk_trafo, 4);
    EXPECT_DOUBLE_EQ(m.rail.Kortsluitverlies_trafo, 4600);
    // Z = 4 % × 400² / 630 kVA = 10.16 mΩ, R = 4600 W × 400² / (630 kVA)² = 1.85 mΩ.
    EXPECT_NEAR(std::hypot(m.rail.trafo_R, m.rail.trafo_X), 0.04 * 400 * 400 / 630e3, 1e-9);
    EXPECT_NEAR(m.rail.trafo_R, 4600.0 * 400 * 400 / (630e3 * 630e3), 1e-9);
    model::reset_project_globals();
}

} // namespace
} // namespace velmo::transformer::fixtures
