// The breaking capacity each board section of a coupled three-level run prints: the supply that
// run used (the board's supply zuded end, the station's busbar for the main board), not what an
// earlier run on the list's own supply left in its supply record, and the same when that record
// is empty, as after Open.
#include "list/overviews/three_level_network.h"

#include "engineering/transformer_coupling.h"
#include "list/run/list_zuded_run.h"
#include "model/definition_globals.h"
#include "model/module_records.h"
#include "model/notice_flags.h"
#include "services/number_text.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <utility>

namespace velmo::list {
namespace {

class CoupledNetworkIcu : public fixtures::ThreeLevelNetwork {
protected:
    void TearDown() override
    {
        if (std::exchange(coupled_, false))
            engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
        ThreeLevelNetwork::TearDown();
    }
    // The run's printed Icu maxima and minima, in kA as printed, in their order.
    static QStringList icu_lines()
    {
        QStringList found;
        const QStringList &text = list_zuded_run().resultaat;
        for (qsizetype i = 0; i + 1 < text.size(); ++i)
            if (text[i].contains(QStringLiteral("Short circuit strength Icu:")))
                found << text[i].trimmed() + QStringLiteral(" | ") + text[i + 1].trimmed();
        return found;
    }
    QStringList calculate()
    {
        test::ScriptedScope user;
        bereken_velmolijst(false, false);
        user.verify_done();
        EXPECT_FALSE(stopped());
        return icu_lines();
    }
    bool coupled_ = false;
};

QString ka(double amps) { return services::double_to_label(amps / 1000, false, false, 0, 0); }
// The breaking capacity asked for: never printed below the current.
QString ka_up(double amps) { return services::double_to_label_naar_boven(amps / 1000, false, 0, 0); }

TEST_F(CoupledNetworkIcu, EachBoardPrintsTheSupplyTheRunUsedAlsoWithAnEmptySupplyRecord)
{
    prepare_network();
    ASSERT_TRUE(fixtures::couple_the_station(200));
    coupled_ = true;
    // What a run on the list's default supply left behind.
    model::lijst1 &supply = model::data_model().basis_geg_supply;
    supply.kortsluitstroom_max = 16800;
    supply.kortsluitstroom_min = 2200;
    const QStringList first = calculate();
    ASSERT_FALSE(first.isEmpty()) << list_zuded_run().resultaat.join(QLatin1Char('\n')).toStdString();
    for (const QString &line : first)
        EXPECT_FALSE(line.contains(QStringLiteral("16.8 kA")) || line.contains(QStringLiteral("2.2 kA"))) << line.toStdString();

    // DB1 (row 3) and SB1 (row 6) print their own supply zuded's end; the main board the busbar,
    // with the generator's share.
    const model::lijst1 &db1 = basis(3), &sb1 = basis(6);
    const model::lijst31 &rail = model::data_model().rail;
    model::lijst1 rail_ik;
    rail_ik.kortsluitstroom_max = rail.Ik;
    rail_ik.kortsluitstroom_min = rail.Ik_min;
    const model::lijst1 &busbar = rail_ik;
    for (const model::lijst1 *b : {&db1, &sb1, &busbar}) {
        const QString expected = QStringLiteral("Short circuit strength Icu: ") + ka_up(b->kortsluitstroom_max) +
                                 QStringLiteral(" kA maximum | ") + ka(b->kortsluitstroom_min) +
                                 QStringLiteral(" kA minimum");
        EXPECT_TRUE(first.contains(expected)) << expected.toStdString() << "\n" << first.join('\n').toStdString();
    }

    // After Open the supply record holds no currents: the same run prints the same lines.
    supply.kortsluitstroom_max = 0;
    supply.kortsluitstroom_min = 0;
    EXPECT_EQ(calculate(), first);
}

// The main board is the station's busbar: a transformer and a 400 kVA generator (x"d 12 %) both
// feed a fault there (IEC 60909-0), so the breaking capacity its devices must have is the sum of
// the two partial currents, above the transformer zuded's own largest current; its smallest is
// the busbar's, below the transformer zuded's smallest. By hand: the generator gives about
// 1.1 · 577 A / 0.12 = 5.3 kA, less through its zuded.
TEST_F(CoupledNetworkIcu, TheMainBoardTakesTheBusbarWithTheGeneratorsShare)
{
    prepare_network();
    ASSERT_TRUE(fixtures::couple_the_station(400));
    coupled_ = true;
    const QStringList icu = calculate();
    ASSERT_FALSE(icu.isEmpty());
    const model::DataModel &m = model::data_model();
    const double generator = m.basis_geg_generator[1].kortsluitstroom_max;
    EXPECT_GT(generator, 4500);
    EXPECT_LT(generator, 1.1 * 400e3 / (std::sqrt(3.0) * 400) / 0.12);
    // The busbar's largest is the sum of the partial currents of its sources.
    EXPECT_NEAR(m.rail.Ik, m.rail.Iktrafo + generator, 1);
    ASSERT_GT(m.rail.Ik, m.basis_geg_trafo.kortsluitstroom_max + 1000);
    ASSERT_LT(m.rail.Ik_min, m.basis_geg_trafo.kortsluitstroom_min);

    // The main board's block is the last; it prints what the run took at the top of the network.
    const double (&bron)[4] = list_zuded_run().bron_Ik;
    EXPECT_NEAR(bron[0], m.rail.Ik / 1000, 1e-9);
    EXPECT_NEAR(bron[1], m.rail.Ik_min / 1000, 1e-9);
    EXPECT_GE(bron[2], bron[0]);
    EXPECT_LE(bron[3], m.rail.Ik_min / 1000 + 1e-9);
    const QString main_board = icu.back();
    EXPECT_EQ(main_board.toStdString(), (QStringLiteral("Short circuit strength Icu: ") + ka_up(m.rail.Ik) +
                                         QStringLiteral(" kA maximum | ") + ka(m.rail.Ik_min) +
                                         QStringLiteral(" kA minimum")).toStdString());
    const double printed = services::typed_number(main_board.section(QLatin1Char(' '), 4, 4)).value_or(0);
    EXPECT_GE(printed, m.rail.Ik / 1000) << main_board.toStdString();
}

// With a current-limiting device on the transformer (a limiter at 13 times its rating) the
// busbar's largest current is the transformer's limited share plus the generator's, but the
// unlimited strength a row is handed (which a trunk row gives its trunk as its source) is the
// transformer's share before its device plus the generator's: the transformer zuded's own
// unlimited current and the busbar's limited one both lie below it.
TEST_F(CoupledNetworkIcu, TheUnlimitedStrengthOfTheTopHoldsTheTransformersShareBeforeItsLimiter)
{
    prepare_network();
    ASSERT_TRUE(fixtures::couple_the_station(400));
    coupled_ = true;
    model::DataModel &m = model::data_model();
    m.schakeling_trafo.selektiviteit = 0;
    m.schakeling_trafo.limiterend = 2;
    m.schakeling_trafo.limiterend_instelling = 13;
    // The limiter's own notices are the station's tests' subject.
    model::niet_meer_tonen(model::NoticeFlag::getoond_info_limiterend_automaat_is_onnauwkeurig);
    model::niet_meer_tonen(model::NoticeFlag::getoond_limiterend_van_trafobeveiliging_heeft_Ik_omlaaggebracht);
    calculate();
    const double generator = m.basis_geg_generator[1].kortsluitstroom_max;
    ASSERT_GT(generator, 4500);
    ASSERT_LT(m.rail.Ik, m.rail.Iktrafo + generator - 1000) << "the limiter must bite";
    const double unlimited = (m.rail.Iktrafo + generator) / 1000;
    ASSERT_LT(std::max(m.basis_geg_trafo.kortsluitstroom_max_onbegrensd, m.rail.Ik) / 1000, unlimited - 1);
    EXPECT_NEAR(list_zuded_run().bron_Ik[2], unlimited, 1e-9);
    EXPECT_NEAR(list_zuded_run().bron_Ik[0], m.rail.Ik / 1000, 1e-9);
    // A main-board row (DB1's supply row) was handed it.
    EXPECT_NEAR(basis(3).kortsluitvermogen_voeding_max_onbegrensd, unlimited, 1e-9);
}

// The power roll-up gives the supply record the strength of the top of the network it walks
// behind: the busbar with the generators' share, as the run's own start takes it.
TEST_F(CoupledNetworkIcu, TheRollUpTakesTheBusbarWithTheGeneratorsShare)
{
    prepare_network();
    model::program_state().calculate_mainspower_of_subdistributors = true;
    ASSERT_TRUE(fixtures::couple_the_station(400));
    coupled_ = true;
    calculate();
    const model::DataModel &m = model::data_model();
    ASSERT_GT(m.rail.Ik, m.basis_geg_trafo.kortsluitstroom_max + 1000);
    EXPECT_NEAR(m.basis_geg_supply.kortsluitvermogen_voeding_max, m.rail.Ik / 1000, 1e-9);
    EXPECT_NEAR(m.basis_geg_supply.kortsluitvermogen_voeding_min, m.rail.Ik_min / 1000, 1e-9);
}

// With a supply zuded of its own, a few metres long, the device at its start sits on the
// busbar: it must break the busbar's largest current, the transformer's and the generator's
// partial currents together (26.2 + 5.1 = 31.3 kA, the busbar left out of the largest
// currents), whichever fault is the smallest. On the
// smallest case's impedances it asked 41.1 kA with the phase-to-earth smallest fault (half the
// station's earth loop, 1.20 + j6.09 mΩ, taken as a three-phase source: 1.1 · 231 V / 6.21 mΩ)
// and 21.9 kA with the three-phase one (the network at its least power, without the
// generator: 1.1 · 231 V / 11.7 mΩ), above and below what can flow there.
class CoupledSupplyIcu : public CoupledNetworkIcu, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override
    {
        if (saved_)
            model::publish_definition_globals(*std::exchange(saved_, std::nullopt));
        CoupledNetworkIcu::TearDown();
    }
    std::optional<model::DefinitionGlobals> saved_;
};

TEST_P(CoupledSupplyIcu, TheListsSupplyDeviceBreaksTheBusbarsCurrent)
{
    prepare_network();
    saved_ = model::definition_globals();
    model::DefinitionGlobals globals = *saved_;
    globals.kortsluiting_is_driefasen_ipv_fasefase = GetParam();
    model::publish_definition_globals(globals);
    ASSERT_TRUE(fixtures::couple_the_station(400));
    coupled_ = true;
    model::project_globals().lijst_supplyvelmo_aanwezig = true;
    model::DataModel &m = model::data_model();
    m.zlk_supply.lengte = 5;
    // The supply's starting rating is not the station's to judge here.
    m.schakeling_trafo.selektiviteit = 0;
    calculate();
    const double generator = m.basis_geg_generator[1].kortsluitstroom_max;
    ASSERT_NEAR(m.rail.Ik, m.rail.Iktrafo + generator, 1);
    ASSERT_NEAR(m.rail.Ik, 31303, 50);
    // Through the sources' impedances in parallel (1.39 + j8.94 mΩ) a fault draws less:
    // 1.1 · 231 V / 9.05 mΩ = 28.1 kA.
    const model::ProjectGlobals &g = model::project_globals();
    const double parallel =
        1.1 * 400 / std::sqrt(3.0) / std::hypot(g.r_MS_trafo_generator_MCC_min, g.x_MS_trafo_generator_MCC_min);
    EXPECT_LT(parallel, m.rail.Ik);
    const double icu = m.schakeling_supply.kortsluitvastheid_automaat;
    EXPECT_GE(icu, m.rail.Ik - 0.01);
    EXPECT_LE(icu, m.rail.Ik + 1);
}

// The smallest fault phase-to-earth (0) and three-phase (3).
INSTANTIATE_TEST_SUITE_P(SmallestFault, CoupledSupplyIcu, ::testing::Values(0, 3));

}  // namespace
}  // namespace velmo::list
