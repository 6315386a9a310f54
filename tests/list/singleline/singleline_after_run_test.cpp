// The single-line drawings of a calculated list: every figure a field shows is the one the
// calculation left in the row's records.
#include "list/singleline/dxf_reader.h"
#include "list/singleline/singleline_network_fixture.h"

#include "list/drawings/list_singleline.h"
#include "list/run/list_zuded_run.h"
#include "list/walk/list_hierarchy.h"
#include "model/conductor_tables.h"
#include "model/notice_flags.h"
#include "services/dxf_drawing.h"
#include "services/program_state.h"

#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace velmo::list {
namespace {

using fixtures::Drawing;

class SingleLineAfterRun : public fixtures::SingleLineNetwork {
protected:
    static void network_run()
    {
        fixtures::supply_of_25_kA_with_its_zuded();
        test::ScriptedScope user;
        bereken_velmolijst(false, false);
        ASSERT_FALSE(stopped());
    }
    static void list_mode_run()
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral("Note that you now start a calculation"));
        user->answer_message(platform::ResultSecond, QStringLiteral("Info: The zudeds of the list"));
        bereken_velmolijst(true, false);
        user.verify_done();
        ASSERT_FALSE(stopped());
    }
    // The A4 pages of the main board (or the A0 sheet of every board), read back.
    static std::vector<Drawing> main_board_pages(bool a0 = false)
    {
        bool cancelled = false;
        EXPECT_TRUE(kast_kiezen(ListCells(), false, false, cancelled));
        KastHierarchie &k = kast_hierarchie();
        k.allekasten = a0;
        k.kast_te_berekenen_is_laag0 = true;
        k.kast_te_berekenen_is_laag1 = k.kast_te_berekenen_is_laag2 = false;
        test::ScriptedScope user;
        const SingleLineRun run = teken_singleline();
        EXPECT_TRUE(run.ok);
        return fixtures::read_back(run.bestanden, a0 ? 0 : 10, a0 ? 0 : 10);
    }
    // The texts of the field in column `n` of a page: those right of its axis, within its width.
    static QStringList field_texts(const Drawing &page, int n)
    {
        const double X = n * dxf().strangbreedte;
        QStringList found;
        for (const fixtures::Text &t : page.texts)
            if (t.x > X && t.x < X + 0.5 * dxf().strangbreedte && t.y < 90)
                found << t.text;
        return found;
    }

};

// The network run raises DB1's supply device for selectivity above what its own 40 kW would
// take (gG 80 A for 68 A); its A4 field shows the device the run chose, as the A0 sheet does.
TEST_F(SingleLineAfterRun, AnA4FieldShowsTheProtectionTheNetworkRunChose)
{
    prepare_network();
    network_run();
    const double chosen = device(3).zekering;
    ASSERT_GT(chosen, 80);
    const std::vector<Drawing> pages = main_board_pages();
    if (pages.empty())
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    ASSERT_EQ(pages.size(), 1u);
    // The supply in column 1, P-1 and P-2 in 3 and 4, DB1's supply row in 5.
    const QStringList db1 = field_texts(pages[0], 5);
    EXPECT_TRUE(db1.contains(QString::number(chosen) + QStringLiteral(" A"))) << db1.join(QLatin1String(" | ")).toStdString();
    EXPECT_FALSE(db1.contains(QStringLiteral("80 A"))) << db1.join(QLatin1String(" | ")).toStdString();
}

// A run in list mode sizes no supply zuded: after it the drawings show no size, device or
// current of the supply zuded, neither those an earlier network run left (5x240 mm2, gG 315 A,
// 206 A) nor those the list-mode run reset it to (gG 2000 A), while the supply's 25 kA still
// stands at the main board's busbar.
TEST_F(SingleLineAfterRun, AfterAListModeRunNoSupplyZudedFigureIsDrawn)
{
    QStringList figures;
    const auto supply_figures = [&figures] {
        const model::DataModel &m = model::data_model();
        figures << QStringLiteral("In = ") + QString::number(std::lround(m.basis_geg_supply.nom_stroom)) + QStringLiteral(" A")
                << QString::number(m.schakeling_supply.zekering) + QStringLiteral(" A")
                << QLatin1Char('x') + QString::number(model::conductor_tables().sizes.mm2AWG[m.zlk_supply.doorsnedenr])
                       + QStringLiteral(" mm2");
    };
    const auto shown = [&figures](const Drawing &d) {
        QStringList found;
        for (const fixtures::Text &t : d.texts)
            for (const QString &f : figures)
                if (t.text == f || (f.startsWith(QLatin1Char('x')) && t.text.endsWith(f)))
                    found << t.text;
        return found.join(QLatin1String(" | ")).toStdString();
    };
    prepare_network();
    network_run();
    supply_figures();
    std::vector<Drawing> sheet = main_board_pages(true);
    if (sheet.empty())
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    // The network run's own sheet shows them.
    ASSERT_NE(shown(sheet[0]), "");

    cell(1, kolom::kw) = QStringLiteral("30");
    list_mode_run();
    supply_figures();
    sheet = main_board_pages(true);
    EXPECT_EQ(shown(sheet[0]), "");
    EXPECT_NE(sheet[0].text(QStringLiteral("Ik = 25 kA")), nullptr);
    EXPECT_EQ(shown(main_board_pages()[0]), "");
}

}  // namespace
}  // namespace velmo::list
