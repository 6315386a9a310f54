// A network holds each row, where its standard limits the total voltage drop (IEC 60364-5-52
// Annex G: 5 % from the origin of the installation), to its own drop and that of the feeders in
// front of it at their own loads; list mode holds each row to its own, as a zuded of its own.
#include "shell/handover/list_handover_fixture.h"

#include "engineering/installation_standards.h"
#include "list/walk/list_parallel_walk.h"
#include "model/conductor_tables.h"
#include "model/definition_globals.h"
#include "support/iec60228.h"

#include <QScopeGuard>

#include <cmath>
#include <map>

namespace velmo::shell {
namespace {

class DropFromOrigin : public ListHandover {
protected:
    static int row_of(const char *tag)
    {
        for (int r = 1; r <= rows(); ++r)
            if (cell(r, list::kolom::tag) == QString::fromLatin1(tag))
                return r;
        return 0;
    }
    static double mm2(const model::lijst2 &k) { return model::conductor_tables().sizes.mm2AWG[k.doorsnedenr]; }
    void demo_on_own_trays(int threads);
    double rows_behind_db2_on_the_final_feeders();
    void eight_threads_as_one();
};

// The demonstration's lighting of hall 2, L-301 (5 kW at 230 V, cos φ 0.9, 45 m) on DB2, which
// DB1 feeds from MCC1 behind the list's supply zuded: in list mode 4 mm² at its own drop of
// about 4.6 %, which with the feeders' drops in front (over 2 %) is well over 5 %; in the
// network the row is sized on the total, with the feeders' drops added as the list found them.
TEST_F(DropFromOrigin, ALightingRowOfTheNetworkIsSizedOnItsDropFromTheOrigin)
{
    // The set's own "no final circuit": the drop, not the final circuits' disconnection time,
    // decides the size here.
    model::data_model().schakeling_paramset[1].is_eindgroep_opgegeven = true;
    network_demo();
    calculate(false);
    const int l301 = row_of("L-301"), db1 = row_of("DB1"), db2 = row_of("DB2");
    ASSERT_GT(l301, 0);
    const model::DataModel &dm = std::as_const(model::data_model());
    const model::lijst2 own_only = dm.zlk_grid[l301];
    ASSERT_TRUE(engineering::eenvande_Enormen_b(own_only)) << "the New's set holds a standard's total";
    EXPECT_EQ(mm2(own_only), 4);
    EXPECT_DOUBLE_EQ(own_only.du_over_extravelmo, 0) << "list mode: the row's own drop";
    EXPECT_GT(own_only.du_over_velmo, 4.4);
    EXPECT_EQ(result_cell(QStringLiteral("L-301"), 9), result_cell(QStringLiteral("L-301"), 16));

    calculate(true);
    const model::lijst2 &k = dm.zlk_grid[l301];
    const model::lijst1 &b = dm.basis_geg_grid[l301];
    // In front of DB2: the supply zuded's, DB1's and DB2's own drops at their own currents.
    const double feeders = dm.zlk_supply.du_over_velmo + dm.zlk_grid[db1].du_over_velmo + dm.zlk_grid[db2].du_over_velmo;
    EXPECT_GT(feeders, 2.0);
    EXPECT_NEAR(k.du_over_extravelmo, feeders, 1e-9);
    EXPECT_LE(k.du_over_velmo + k.du_over_extravelmo, 5.0 + 1e-9);
    EXPECT_GT(mm2(k), mm2(own_only));
    // Its own drop by hand: ΔU = 2 · I · L · (R cos φ + X sin φ) / U with IEC 60228 copper and
    // 0.08 Ω/km, between the conductor at 20 °C and at its highest operating temperature.
    const double x = 0.08 / 1000, cos = b.cosphi, sin = std::sqrt(1 - cos * cos);
    const auto by_hand = [&](double area, double theta) {
        const double r = velmo::test::iec60228_cu.at(area) * (1 + velmo::test::alpha_cu * (theta - 20)) / 1000;
        return 2 * b.nom_stroom * k.lengte * (r * cos + x * sin) / 230 * 100;
    };
    const double hottest = k.temp_core_maxbedrijfstemp;
    ASSERT_GT(hottest, 60);
    EXPECT_GE(k.du_over_velmo, by_hand(mm2(k), 20));
    EXPECT_LE(k.du_over_velmo, by_hand(mm2(k), hottest));
    // One size smaller would not do: its own drop by hand, cold, with the feeders' is over 5 %.
    double smaller = 0;
    for (const auto &[area, ohm] : velmo::test::iec60228_cu)
        if (area < mm2(k))
            smaller = area;
    EXPECT_GT(by_hand(smaller, 20) + feeders, 5.0);
    // The result cells print the total beside the row's own.
    EXPECT_EQ(result_cell(QStringLiteral("L-301"), 16), services::double_to_label(k.du_over_velmo, false, false, 0, 0).trimmed());
    EXPECT_EQ(result_cell(QStringLiteral("L-301"), 9),
              services::double_to_label(k.du_over_velmo + k.du_over_extravelmo, false, false, 0, 0).trimmed());
}

// The demonstration on trays of their own, in network mode on `threads` threads.
void DropFromOrigin::demo_on_own_trays(int threads)
{
    list::zet_velmolijst_rekendraden(threads);
    trays(false);
    network_demo();
    user->clear_records();
    calculate(true);
    list::zet_velmolijst_rekendraden(1);
    EXPECT_TRUE(list::list_zuded_run().mislukte_regels.empty());
}

// The rows behind DB2 (M-301, V-301, L-301) as the run left them: each sized with the supply
// zuded's, DB1's and DB2's own drops, as the run ends those feeders, in front of its own.
// Returns the feeders' drop.
double DropFromOrigin::rows_behind_db2_on_the_final_feeders()
{
    const model::DataModel &dm = std::as_const(model::data_model());
    const int db1 = row_of("DB1"), db2 = row_of("DB2");
    EXPECT_GT(db1, 0);
    EXPECT_GT(db2, 0);
    const double feeders = dm.zlk_supply.du_over_velmo + dm.zlk_grid[db1].du_over_velmo + dm.zlk_grid[db2].du_over_velmo;
    // M-301 starts star-delta: its two cables each carry the winding current, I / √3.
    const std::pair<const char *, bool> behind_db2[] = {{"M-301", true}, {"V-301", false}, {"L-301", false}};
    for (const auto &[tag, star_delta] : behind_db2) {
        SCOPED_TRACE(tag);
        const int r = row_of(tag);
        EXPECT_GT(r, 0);
        const model::lijst2 &k = dm.zlk_grid[r];
        const model::lijst1 &b = dm.basis_geg_grid[r];
        EXPECT_GT(k.doorsnedenr, 0);
        EXPECT_EQ(k.parallel, star_delta ? 2 : 1);
        if (k.doorsnedenr <= 0 || k.parallel <= 0)
            continue;
        EXPECT_NEAR(k.du_over_extravelmo, feeders, 1e-9);
        EXPECT_LE(k.du_over_velmo + k.du_over_extravelmo, 5.0 + 1e-9);
        // Its own drop by hand, with the current each cable carries: ΔU = √3 · I · L ·
        // (R cos φ + X sin φ) / U on three phases, 2 · I · L · (…) / U on one, IEC 60228 copper and
        // 0.08 Ω/km, between the conductor at 20 °C and at its highest operating temperature.
        const bool drie = b.fasen_is_3;
        const double u = drie ? 400 : 230, f = drie ? std::sqrt(3.0) : 2.0;
        const double x = 0.08 / 1000, cos = b.cosphi, sin = std::sqrt(1 - cos * cos);
        const auto by_hand = [&](double theta) {
            const double r20 = velmo::test::iec60228_cu.at(mm2(k)) / 1000;
            const double rt = r20 * (1 + velmo::test::alpha_cu * (theta - 20));
            const double i = star_delta ? b.nom_stroom / std::sqrt(3.0) : b.nom_stroom / k.parallel;
            return f * i * k.lengte * (rt * cos + x * sin) / u * 100;
        };
        EXPECT_GE(k.du_over_velmo, by_hand(20) - 1e-9);
        EXPECT_LE(k.du_over_velmo, by_hand(k.temp_core_maxbedrijfstemp) + 1e-9);
    }
    return feeders;
}

// Eight threads, then one again, each run after one before it as the table stands then: the same
// sizes, currents and drops, and the same result text.
void DropFromOrigin::eight_threads_as_one()
{
    demo_on_own_trays(8);
    std::map<int, Sized> eight;
    for (int r = 1; r <= rows(); ++r)
        eight[r] = Sized::of_row(r);
    const QStringList text = list::list_zuded_run().resultaat;
    demo_on_own_trays(1);
    for (int r = 1; r <= rows(); ++r) {
        SCOPED_TRACE(r);
        expect_same(eight[r], Sized::of_row(r));
    }
    EXPECT_EQ(text, list::list_zuded_run().resultaat);
}

// On trays of their own DB2's feeder ends larger than the earlier passes had it: the rows behind
// it are judged on the feeders as they end, and none is refused or told an error.
TEST_F(DropFromOrigin, RowsBehindARaisedFeederAreJudgedOnItsFinalSize)
{
    demo_on_own_trays(1);
    for (const platform::MessageRequest &m : user->messages())
        EXPECT_NE(m.kind, 3) << m.line1.toStdString() << " / " << m.line2.toStdString();
    EXPECT_GT(rows_behind_db2_on_the_final_feeders(), 3.5) << "DB2's rows have little of the 5 % left";
    eight_threads_as_one();
}

// With each supply zuded at least as large as its largest outgoing one the output pass's own
// sizings raise DB1 and DB2 after the rows behind them were walked: the pass is made again until
// the feeders stand, and the rows are judged on them.
TEST_F(DropFromOrigin, FeedersTheOutputPassRaisesAreThoseTheRowsAreJudgedOn)
{
    const model::DefinitionGlobals before = model::definition_globals();
    const auto put_back = qScopeGuard([&] { model::publish_definition_globals(before); });
    model::DefinitionGlobals g = before;
    g.voedingsvelmominimaalzogrootalsafgaandevelmo = true;
    model::publish_definition_globals(g);
    demo_on_own_trays(1);
    rows_behind_db2_on_the_final_feeders();
    eight_threads_as_one();
}

// A row whose feeders take the whole 5 % leaves no size that meets the total: the calculation
// stops with the figures, the feeders' share named.
TEST_F(DropFromOrigin, ARowWithNoDropLeftStopsWithTheFigures)
{
    network_demo();
    calculate(true);
    Form &window = copy_row(row_of("L-301"));
    model::DataModel &dm = model::data_model();
    dm.afgaand_lijstbron.du_voor = 5.0;
    dm.afgaand_maat_van_de_lijst = false;
    user->clear_records();
    user->set_failure_handler([](const QString &) {});
    calculate_window(window);
    bool told = false;
    for (const platform::MessageRequest &m : user->messages())
        if (m.line1.contains(QStringLiteral("the voltage drop is too large, i.e., greater than 5"))) {
            told = true;
            EXPECT_TRUE(m.line2.contains(QStringLiteral("Of which 5.0% over the extra mains power cables")))
                << m.line2.toStdString();
        }
    EXPECT_TRUE(told);
}

} // namespace
} // namespace velmo::shell
