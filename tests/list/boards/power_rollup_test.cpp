// The power of sub-distributors rolled up into their feeding rows, checked against sums by
// hand: P = ΣP_i, Q = ΣP_i·tan φ_i, cos φ = P / √(P² + Q²), over small two- and three-level
// lists of the shipped New.
#include "list/reader/list_fixture.h"

#include "list/walk/list_hierarchy.h"
#include "list/rollup/list_power_rollup.h"
#include "list/network/list_supply_closing_lines.h"
#include "list/run/list_zuded_run.h"
#include "services/string_helpers.h"
#include "transformer/transformer_impedance.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace velmo::list {
namespace {

// The walk's totals are supply-side powers: the consumers' power times the installation's
// loss factor.
double losses() { return transformer::bereken_verliezen_voor_berekening_trafo(model::data_model().rail, false); }

// A consumer of the hand sums: active power at the terminals and its tan φ.
struct Load {
    double p, cos;
    double q() const { return p * std::tan(std::acos(cos)); }
};
double cos_of(std::initializer_list<Load> loads)
{
    double p = 0, q = 0;
    for (const Load &l : loads) {
        p += l.p;
        q += l.q();
    }
    return p / std::hypot(p, q);
}

class PowerRollup : public fixtures::ListProject {
protected:
    void SetUp() override
    {
        ListProject::SetUp();
        list_zuded_run() = {};
        board_rollup() = {};
        installeer_list_calculation();
        model::program_state().calculate_mainspower_of_subdistributors = true;
        model::program_state().hierarchie_tonen_na_berekening = false;
        model::DataModel &dm = model::data_model();
        dm.basis_geg_paramset[1].asymmetrie = 10;
        dm.zlk_paramset[1].harmonischen = 20;
        // Set 2: the same circuit with more harmonics.
        dm.basis_geg_paramset[2] = std::as_const(dm.basis_geg_paramset)[1];
        dm.zlk_paramset[2] = std::as_const(dm.zlk_paramset)[1];
        dm.zlk_paramset_r2[2] = std::as_const(dm.zlk_paramset_r2)[1];
        dm.schakeling_paramset[2] = std::as_const(dm.schakeling_paramset)[1];
        dm.schakeling_paramset_r2[2] = std::as_const(dm.schakeling_paramset_r2)[1];
        dm.zlk_paramset[2].harmonischen = 40;
        dm.tabel_paramsets_omschr[1] = QStringLiteral("Feeders");
        dm.tabel_paramsets_omschr[2] = QStringLiteral("Feeders, harmonics");
        for (auto flag : quiet)
            model::zet_getoond(flag, 1);
    }
    void TearDown() override
    {
        set_list_evaluator(Evaluator::velmo, {});
        for (auto flag : quiet)
            model::zet_getoond(flag, 0);
        model::zet_getoond(model::NoticeFlag::getoond_netwerk_PVvermogen_groter_dan_verbruik_opeenpaneel, 0);
        model::program_state().calculate_mainspower_of_subdistributors = false;
    }
    static constexpr model::NoticeFlag quiet[] = {
        model::NoticeFlag::getoond_controle_land_tegen_taal,
        model::NoticeFlag::getoond_letop_zekering_enook_th_bev,
        model::NoticeFlag::getoond_let_op_limitingfunctie_automaat,
        model::NoticeFlag::getoond_kleine_groep_nietthermischeinstelbaar1,
        model::NoticeFlag::getoond_kleine_groep_nietthermischeinstelbaar2,
    };

    // A resistive-inductive feeder of `kw` on `board`, 1 m long so that its losses stay below
    // 0.1 % of its power, at full load and simultaneity.
    void feeder(int r, const char *tag, const char *board, const char *kw, const char *cos,
                std::map<int, QString> changes = {})
    {
        changes.emplace(kolom::kast, QString::fromUtf8(board));
        changes.emplace(kolom::cos, QString::fromUtf8(cos));
        changes.emplace(kolom::lengte, QStringLiteral("1"));
        changes.emplace(kolom::opties, QStringLiteral("0"));
        changes.emplace(kolom::belasting, QStringLiteral("1"));
        row(r, tag, "V", kw, changes);
    }
    static std::map<int, QString> single_phase(const char *letter)
    {
        return {{kolom::spanning, QStringLiteral("230")}, {kolom::fasen, QStringLiteral("1")},
                {kolom::l123, QString::fromUtf8(letter)}};
    }

    // MCC1 feeds DB1 and DB2, the lowest level.
    void two_levels()
    {
        feeder(1, "H-01", "MCC1", "5", "0,95");
        feeder(2, "DB1", "MCC1", "1", "0,85");
        feeder(3, "DB2", "MCC1", "1", "0,85");
        feeder(4, "H-11", "DB1", "10", "0,95");
        feeder(5, "H-12", "DB1", "6", "0,8", {{kolom::gelijktijdigheid, QStringLiteral("0,5")}});
        feeder(6, "H-21", "DB2", "20", "0,9", {{kolom::param, QStringLiteral("2")}});
        feeder(7, "L-21", "DB2", "3", "0,7", single_phase("L2"));
    }
    // MCC1 feeds DB1 (level 1), DB1 feeds DB2 (level 2).
    void three_levels()
    {
        feeder(1, "H-01", "MCC1", "5", "0,95");
        feeder(2, "DB1", "MCC1", "1", "0,85");
        feeder(3, "H-11", "DB1", "10", "0,95");
        feeder(4, "DB2", "DB1", "1", "0,85");
        feeder(5, "H-21", "DB2", "20", "0,9", {{kolom::param, QStringLiteral("2")}});
        feeder(6, "L-21", "DB2", "3", "0,7", single_phase("L2"));
    }

    static void build_hierarchy()
    {
        bool gestopt = false;
        ASSERT_TRUE(kast_kiezen(project_cells(), false, false, gestopt));
        ASSERT_FALSE(gestopt);
    }
    // Builds the hierarchy and rolls up; the messages shown, first lines.
    QStringList roll_up(bool &gestopt)
    {
        build_hierarchy();
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        vul_vermogen_1stekastlaag_in(gestopt);
        QStringList shown;
        for (const auto &m : user->messages())
            shown << m.line1;
        statuses = user->statuses();
        user->clear_script();
        return shown;
    }
    QStringList roll_up()
    {
        bool gestopt = true;
        const QStringList shown = roll_up(gestopt);
        EXPECT_FALSE(gestopt) << shown.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(stopped());
        return shown;
    }
    static double number(int r, int column) { return cell(r, column).toDouble(); }
    // The value of the overview line that starts with `label` in the block headed by `board`.
    static double overview_value(const QString &board, const QString &label)
    {
        const QStringList &lines = board_rollup().kW_L123_s;
        const qsizetype at = lines.indexOf(QStringLiteral("Distributor ") + board + QLatin1Char(':'));
        for (qsizetype i = at + 1; at >= 0 && i < lines.size() && i <= at + 4; ++i)
            if (lines[i].startsWith(label))
                return lines[i].mid(label.size()).chopped(3).trimmed().toDouble();
        ADD_FAILURE() << "no line " << label.toStdString() << " for " << board.toStdString();
        return -1;
    }
    QStringList statuses;
};

constexpr double tolerance = 0.002;  // relative: the 1 m zudeds' losses

// The overview shows its numbers as the program shows a result: whole kW from 20 kW, one
// decimal below.
void expect_shown(double shown, double value) { EXPECT_NEAR(shown, value, value > 19 ? 0.5 : 0.05); }

TEST_F(PowerRollup, TwoLevelsGiveEachFeedingRowItsBoardsHandSums)
{
    two_levels();
    roll_up();
    EXPECT_EQ(model::data_model().kast.aantal_lagen, 2);
    struct Board {
        int row;
        std::initializer_list<Load> loads;
        int harmonics;  // % of the board's power
    };
    const Board boards[] = {
        {2, {{10, 0.95}, {3, 0.8}}, 20},
        {3, {{20, 0.9}, {3, 0.7}}, 37},  // (0.4 × 20 + 0.2 × 3) / 23
    };
    for (const Board &b : boards) {
        SCOPED_TRACE(b.row);
        double p = 0, q = 0;
        for (const Load &l : b.loads) {
            p += l.p * losses();
            q += l.q() * losses();
        }
        const model::lijst1 &B = basis(b.row);
        EXPECT_NEAR(B.kW, p, p * tolerance);
        EXPECT_NEAR(B.kVA, std::hypot(p, q), p * tolerance);
        EXPECT_NEAR(B.cosphi, cos_of(b.loads), 0.001);
        EXPECT_EQ(zuded(b.row).harmonischen, b.harmonics);
        EXPECT_NEAR(number(b.row, kolom::kw), p, p * tolerance);
        EXPECT_NEAR(number(b.row, kolom::cos), cos_of(b.loads), 0.0011);
        EXPECT_EQ(cell(b.row, kolom::spanning), QStringLiteral("400"));
        EXPECT_EQ(cell(b.row, kolom::typical), QStringLiteral("F"));
        // The factors typed on the feeding row stay; the mark goes only where none was typed.
        EXPECT_EQ(cell(b.row, kolom::belasting), QStringLiteral("1"));
        EXPECT_EQ(cell(b.row, kolom::uren), QStringLiteral("8"));
    }
    // The list's totals count every consumer once: the feeding rows add nothing of their own.
    const ListTotals &t = list_zuded_run().printer_velmo_totaal;
    const double f = losses();
    EXPECT_NEAR(t.kWtotaal_gelijktijdig_klemmen, (5 + 13 + 23) * f, 41 * tolerance);
    const double q = Load{5, 0.95}.q() + Load{10, 0.95}.q() + Load{3, 0.8}.q() + Load{20, 0.9}.q() + Load{3, 0.7}.q();
    EXPECT_NEAR(t.kVAtotaal_gelijktijdig_klemmen, std::hypot(41, q) * f, 41 * tolerance);
    // The overview: each board's phases, the single-phase row on L2.
    expect_shown(overview_value(QStringLiteral("DB2"), QStringLiteral("  L2:")), (20.0 / 3 + 3) * f);
    expect_shown(overview_value(QStringLiteral("DB2"), QStringLiteral("  L1:")), 20.0 / 3 * f);
    expect_shown(overview_value(QStringLiteral("MCC1"), QStringLiteral("  ∑:")), 41 * f);
    EXPECT_EQ(board_rollup().kW_L123_s.size(), 3 * 6);
    EXPECT_TRUE(board_rollup().hierarchie_menu_aan);
    EXPECT_EQ(statuses.last(), QStringLiteral(" Totalizing powersupply subdistributors ready"));
    // A feeding row without a typed factor shows the mark.
    table().cells[2][kolom::gelijktijdigheid] = QString();
    roll_up();
    EXPECT_EQ(cell(2, kolom::gelijktijdigheid), QStringLiteral("∑"));
    EXPECT_EQ(cell(2, kolom::noodvoeding), QStringLiteral("0"));
}

// The power typed on a feeding row gives way to its board's: the first roll-up notes the rows
// for the result text to say so once; a roll-up after it, which finds its own figures there,
// notes none.
TEST_F(PowerRollup, APowerTypedOnAFeedingRowIsReplacedAndToldOnce)
{
    two_levels();
    roll_up();
    EXPECT_EQ(board_rollup().getypt_vervangen, (QStringList{QStringLiteral("DB1"), QStringLiteral("DB2")}));
    EXPECT_NEAR(number(2, kolom::kw), 13 * losses(), 13 * tolerance);
    QStringList closing;
    printen_L123(closing);
    EXPECT_EQ(closing.filter(QStringLiteral("The power typed on the feeding row(s) DB1, DB2 was replaced by the summed")).size(), 1)
        << closing.join(QLatin1Char('\n')).toStdString();
    roll_up();
    EXPECT_TRUE(board_rollup().getypt_vervangen.isEmpty());
    closing.clear();
    printen_L123(closing);
    EXPECT_TRUE(closing.filter(QStringLiteral("was replaced")).isEmpty());
}

TEST_F(PowerRollup, ThreeLevelsCarryTheLowerBoardIntoTheUpperOne)
{
    three_levels();
    roll_up();
    EXPECT_EQ(model::data_model().kast.aantal_lagen, 3);
    // DB2, then DB1 with DB2 in it.
    const double f = losses();
    EXPECT_NEAR(basis(4).kW, 23 * f, 23 * tolerance);
    EXPECT_NEAR(basis(4).cosphi, cos_of({{20, 0.9}, {3, 0.7}}), 0.001);
    EXPECT_EQ(cell(4, kolom::spanning), QStringLiteral("400"));
    EXPECT_NEAR(basis(2).kW, 33 * f, 33 * tolerance);
    EXPECT_NEAR(basis(2).cosphi, cos_of({{20, 0.9}, {3, 0.7}, {10, 0.95}}), 0.001);
    EXPECT_NEAR(number(2, kolom::kw), 33 * f, 33 * tolerance);
    EXPECT_EQ(cell(2, kolom::spanning), QStringLiteral("400"));  // the level-1 row keeps its own
    EXPECT_EQ(zuded(4).harmonischen, 37);
    EXPECT_EQ(zuded(2).harmonischen, 32);  // (8.6 + 0.2 × 10) / 33
    EXPECT_EQ(basis(2).asymmetrie, 10);
    expect_shown(overview_value(QStringLiteral("DB1"), QStringLiteral("  ∑:")), 33 * f);
    // The level-1 board's phases hold its sub-distributor's load as its total does.
    expect_shown(overview_value(QStringLiteral("DB1"), QStringLiteral("  L2:")), (10.0 / 3 + 20.0 / 3 + 3) * f);
    expect_shown(overview_value(QStringLiteral("DB1"), QStringLiteral("  L1:")), (10.0 / 3 + 20.0 / 3) * f);
    // The main board carries the whole list, its own row included.
    expect_shown(overview_value(QStringLiteral("MCC1"), QStringLiteral("  ∑:")), 38 * f);
    // Every block's sum reads as the sum of its phases as printed.
    for (const char *board : {"MCC1", "DB1", "DB2"}) {
        SCOPED_TRACE(board);
        const QString b = QString::fromLatin1(board);
        EXPECT_NEAR(overview_value(b, QStringLiteral("  ∑:")),
                    overview_value(b, QStringLiteral("  L1:")) + overview_value(b, QStringLiteral("  L2:")) +
                        overview_value(b, QStringLiteral("  L3:")),
                    0.65);  // each figure as shown: whole kW from 20 kW, one decimal below
    }
}

TEST_F(PowerRollup, ALevelOneBoardWithoutPowerHasNoShareOfAsymmetryOrHarmonics)
{
    three_levels();
    feeder(7, "DB3", "MCC1", "1", "0,85");
    feeder(8, "H-31", "DB3", "4", "0,9", {{kolom::gelijktijdigheid, QStringLiteral("0")}});
    const QStringList shown = roll_up();
    EXPECT_TRUE(shown.contains(QStringLiteral("Program error 5532 in the load count of the upper level of distributors.")))
        << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(basis(7).asymmetrie, 0);
    EXPECT_EQ(zuded(7).harmonischen, 0);
    EXPECT_DOUBLE_EQ(basis(7).cosphi, 0.86);
    EXPECT_NEAR(basis(2).kW, 33 * losses(), 33 * tolerance);  // the other board is rolled up as before
}

TEST_F(PowerRollup, WithTheOptionOffNothingChanges)
{
    two_levels();
    board_rollup().kW_L123_s = {QStringLiteral("earlier")};
    model::program_state().calculate_mainspower_of_subdistributors = false;
    const auto before = table().cells;
    bool gestopt = true;
    roll_up(gestopt);
    EXPECT_FALSE(gestopt);
    EXPECT_TRUE(table().cells == before);
    EXPECT_EQ(board_rollup().kW_L123_s, QStringList{QStringLiteral("earlier")});
    EXPECT_FALSE(board_rollup().hierarchie_menu_aan);
}

TEST_F(PowerRollup, TheFeedingRowsLoadTypeFollowsItsKindAndTheLanguage)
{
    struct Case {
        const char *typical, *options;
        int language;
        const char *expected;
    };
    const Case cases[] = {
        {"V", "0", 0, "V"}, {"V", "0", 1, "F"}, {"V", "0", 2, "E"}, {"SS4", "0", 1, "SS4"}, {"T4", "0", 2, "T4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typical) + " " + std::to_string(c.language));
        SetUp();
        services::taal = c.language;
        two_levels();
        cell(2, kolom::typical) = QString::fromUtf8(c.typical);
        cell(2, kolom::opties) = QString::fromUtf8(c.options);
        build_hierarchy();
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        bool gestopt = true;
        vul_vermogen_1stekastlaag_in(gestopt);
        user->clear_script();
        EXPECT_FALSE(gestopt);
        EXPECT_EQ(cell(2, kolom::typical), QString::fromUtf8(c.expected));
    }
}

// The feeding zuded carries the larger of the board's consumption and its PV production.
TEST_F(PowerRollup, TheFeedingRowCarriesTheLargerOfConsumptionAndPv)
{
    struct Case {
        const char *pv;
        bool pv_wins;
    };
    const Case cases[] = {{"20", true}, {"5", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pv);
        SetUp();
        two_levels();
        cell(5, kolom::gelijktijdigheid) = QStringLiteral("1");
        cell(4, kolom::kw) = QStringLiteral("4");  // DB1 consumes 4 + 6 kW
        row(8, "PV-1", "PV", c.pv, {{kolom::kast, QStringLiteral("DB1")}, {kolom::lengte, QStringLiteral("1")},
                                    {kolom::opties, QStringLiteral("0")}, {kolom::belasting, QStringLiteral("1")},
                                    {kolom::cos, QStringLiteral("0,99")}});
        roll_up();
        const ListTotals &t = list_zuded_run().printer_velmo_totaal;
        if (c.pv_wins) {
            EXPECT_NEAR(basis(2).kW, t.kWtotaal_gelijktijdig_klemmen_PV, 20 * tolerance);
            EXPECT_NEAR(basis(2).kW, 20, 20 * 0.02);
        } else {
            EXPECT_NEAR(basis(2).kW, 10 * losses() + 0.1, 10 * tolerance);  // a PV row adds 0.1 kW of its own
        }
    }
}

TEST_F(PowerRollup, APvBoardAboveItsConsumptionIsNoticedOnce)
{
    three_levels();
    for (int r : {7, 8})
        row(r, r == 7 ? "PV-1" : "PV-2", "PV", "40",
            {{kolom::kast, r == 7 ? QStringLiteral("DB2") : QStringLiteral("DB1")}, {kolom::lengte, QStringLiteral("1")},
             {kolom::opties, QStringLiteral("0")}, {kolom::belasting, QStringLiteral("1")}, {kolom::cos, QStringLiteral("0,99")}});
    const QStringList shown = roll_up();
    qsizetype notices = 0;
    for (const QString &line : shown)
        notices += line.startsWith(QStringLiteral("Cabinet ")) ? 1 : 0;
    EXPECT_EQ(notices, 1) << shown.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PowerRollup, ABoardWithoutPowerStopsTheRollUpAndSaysWhy)
{
    two_levels();
    cell(6, kolom::gelijktijdigheid) = QStringLiteral("0");
    cell(7, kolom::gelijktijdigheid) = QStringLiteral("0");
    bool gestopt = false;
    const QStringList shown = roll_up(gestopt);
    EXPECT_TRUE(gestopt);
    // DB2 has no apparent power at all: the kVA-zero error with its row, and the run stops.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), QStringLiteral("Error: kVA=0, on line: 3, tagnr. 'DB2'."));
    EXPECT_TRUE(stopped());
    EXPECT_EQ(services::opgegeven_zoek_woorden[1], QStringLiteral("DB2"));
    EXPECT_EQ(model::data_model().kast.codenr_2delaag, 0);  // given back
}

TEST_F(PowerRollup, AFeedingRowWithAWrongParameterSetIsNeverWritten)
{
    two_levels();
    cell(3, kolom::param) = QStringLiteral("2001");
    bool gestopt = false;
    const QStringList shown = roll_up(gestopt);
    EXPECT_TRUE(gestopt || stopped());
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString &m) { return m.contains(QStringLiteral("'DB2")); }))
        << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cell(3, kolom::kw), QStringLiteral("1"));
    EXPECT_EQ(cell(3, kolom::belasting), QStringLiteral("1"));
}

TEST_F(PowerRollup, TheOverviewStopsAtNineHundredLinesWithOneNotice)
{
    // 150 boards of six lines each do not fit: the last block that fits ends at line 900.
    int r = 0;
    feeder(++r, "H-01", "MCC1", "5", "0,95");
    for (int b = 1; b <= 150; ++b) {
        const QByteArray code = "DB" + QByteArray::number(b);
        feeder(++r, code.constData(), "MCC1", "1", "0,85");
        feeder(++r, ("H-" + code).constData(), code.constData(), "2", "0,9");
    }
    const QStringList shown = roll_up();
    EXPECT_EQ(board_rollup().kW_L123_s.size(), 900);
    EXPECT_EQ(shown.count(QStringLiteral("Overflow in the calculation of kW distribution across the phases.")), 1);
    EXPECT_NEAR(basis(2 * 150).kW, 2 * losses(), 2 * tolerance);  // the roll-up itself goes on
}

TEST_F(PowerRollup, ASingleBoardListAddsOneBlockWithAnEmptyCode)
{
    feeder(1, "H-01", "MCC1", "5", "0,95");
    feeder(2, "H-02", "MCC1", "3", "0,95");
    roll_up();
    EXPECT_EQ(model::data_model().kast.aantal_lagen, 1);
    EXPECT_EQ(board_rollup().kW_L123_s.size(), 6);
    EXPECT_EQ(board_rollup().kW_L123_s.value(1), QStringLiteral("Distributor :"));
    EXPECT_EQ(cell(1, kolom::kw), QStringLiteral("5"));
    EXPECT_EQ(cell(2, kolom::kw), QStringLiteral("3"));
    EXPECT_EQ(cell(2, kolom::belasting), QStringLiteral("1"));
}

TEST_F(PowerRollup, ABoardWalkWithoutPowerEndsWithTheHierarchyAndTheLevelNamed)
{
    int views = 0;
    installeer_hierarchie_tonen([&views] { ++views; });
    three_levels();
    cell(5, kolom::gelijktijdigheid) = QStringLiteral("0");
    cell(6, kolom::gelijktijdigheid) = QStringLiteral("0");
    bool gestopt = false;
    const QStringList shown = roll_up(gestopt);
    installeer_hierarchie_tonen({});
    EXPECT_TRUE(gestopt);
    EXPECT_FALSE(stopped());
    EXPECT_TRUE(shown.contains(QStringLiteral(
        "The totalizing powersupply of the subdistributors is stopped because no powersum was found.")))
        << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(statuses.contains(
        QStringLiteral(" Totalizing powersupply subdistributors interrupted. (3 levels no power).")));
    EXPECT_EQ(views, 1);
    EXPECT_EQ(cell(4, kolom::kw), QStringLiteral("1"));  // the board's feeding row is left as it was
}

TEST_F(PowerRollup, AFinishedRollUpShowsTheHierarchyOnlyWhenAskedFor)
{
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        SetUp();
        int views = 0;
        installeer_hierarchie_tonen([&views] { ++views; });
        model::program_state().hierarchie_tonen_na_berekening = asked;
        two_levels();
        roll_up();
        installeer_hierarchie_tonen({});
        EXPECT_EQ(views, asked ? 1 : 0);
    }
}

// The window's table model hears of every cell the roll-up writes.
TEST_F(PowerRollup, TheFeedingRowsCellsAreWrittenThroughTheTablesObserver)
{
    two_levels();
    build_hierarchy();
    std::set<std::pair<int, int>> told;
    ListCells cells;
    cells.set_observer([&told](int r, int c) { told.insert({r, c}); });
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    bool gestopt = true;
    vul_vermogen_1stekastlaag_in(gestopt, cells);
    user->clear_script();
    ASSERT_FALSE(gestopt);
    for (int c : {kolom::kw, kolom::cos, kolom::typical})
        EXPECT_TRUE(told.count({3, c})) << c;
}

}  // namespace
}  // namespace velmo::list
