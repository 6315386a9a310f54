// The board walk of the overviews over hierarchies put together by hand, the reduction factor of
// an export row, and the single-board form of the protection overview for rows read from the
// table (a device in series gets its own section).
#include "list/overviews/recorded_report.h"
#include "list/reader/list_fixture.h"

#include "list/list_board_overviews.h"
#include "list/list_overview_lines.h"
#include "model/module_records.h"

namespace velmo::list {
namespace {

using fixtures::record_report;

model::lijst55 two_levels()
{
    model::lijst55 k;
    k.allekasten = true;
    k.er_is_een_tweede_laag = true;
    k.coden_0delaag = QStringLiteral("MCC1");
    k.coden_1stelaag_aantal = 2;
    k.coden_1stelaag[1] = QStringLiteral("DB1");
    k.coden_1stelaag_gridregel[1] = 3;
    k.coden_1stelaag[2] = QStringLiteral("DB2");
    k.coden_1stelaag_gridregel[2] = 4;
    k.coden_2delaag_aantal = 3;
    k.coden_2delaag[1] = QStringLiteral("SB2");
    k.coden_2delaag_voedingvan[1] = QStringLiteral("db2");  // codes compare without case
    k.coden_2delaag_gridregel[1] = 7;
    k.coden_2delaag[2] = QStringLiteral("SB1");
    k.coden_2delaag_voedingvan[2] = QStringLiteral("DB1");
    k.coden_2delaag_gridregel[2] = 8;
    k.coden_2delaag[3] = QStringLiteral("SB3");
    k.coden_2delaag_voedingvan[3] = QStringLiteral("DB2");
    k.coden_2delaag_gridregel[3] = 9;
    return k;
}

QString walk(const model::lijst55 &k, bool main_board)
{
    QStringList out;
    for (const OverzichtKast &b : overzicht_kasten(k, main_board))
        out << QStringLiteral("%1:%2:%3").arg(b.laag).arg(b.code).arg(b.regel);
    return out.join(QLatin1Char(' '));
}

// A level-2 board stands under the level-1 board that feeds it and under no other; a level-1
// board that feeds none stands alone; the one-level tree lists its boards under the main board;
// anything else is no tree (the single-board form).
TEST(BoardWalk, TheFormsOfTheHierarchy)
{
    const model::lijst55 two = two_levels();
    EXPECT_EQ(walk(two, false), QStringLiteral("1:DB1:3 2:SB1:8 1:DB2:4 2:SB2:7 2:SB3:9"));
    EXPECT_EQ(walk(two, true), QStringLiteral("0:MCC1:0 1:DB1:3 2:SB1:8 1:DB2:4 2:SB2:7 2:SB3:9"));

    model::lijst55 alone = two;
    alone.coden_2delaag_voedingvan[2] = QStringLiteral("DB2");
    EXPECT_EQ(walk(alone, false), QStringLiteral("1:DB1:3 1:DB2:4 2:SB2:7 2:SB1:8 2:SB3:9"));

    model::lijst55 one;
    one.allekasten = true;
    one.coden_0delaag = QStringLiteral("MCC1");
    one.coden_2delaag_aantal = 2;
    one.coden_2delaag[1] = QStringLiteral("DB1");
    one.coden_2delaag_gridregel[1] = 2;
    one.coden_2delaag[2] = QStringLiteral("DB2");
    one.coden_2delaag_gridregel[2] = 5;
    EXPECT_EQ(walk(one, true), QStringLiteral("0:MCC1:0 2:DB1:2 2:DB2:5"));
    EXPECT_EQ(walk(one, false), QStringLiteral("2:DB1:2 2:DB2:5"));

    model::lijst55 not_all = two;
    not_all.allekasten = false;
    EXPECT_EQ(walk(not_all, true), QString());
    model::lijst55 single = one;
    single.coden_2delaag_aantal = 0;
    EXPECT_EQ(walk(single, true), QString());
    // Counts beyond the hierarchy's 150 entries read no further than its arrays.
    model::lijst55 too_many = one;
    too_many.coden_2delaag_aantal = 1000;
    EXPECT_EQ(overzicht_kasten(too_many, false).size(), 150u);
}

// Factors that are no number, or 0.1 or less, do not count; commas are decimal signs.
TEST(BoardWalk, TheReductionFactorOfAnExportRow)
{
    const struct {
        std::vector<const char *> fields;
        double f;
    } cases[] = {
        {{"0,95", "1", "0", "n.v.t."}, 0.95},
        {{"0.8", "0,5", "0.1", ""}, 0.4},
        {{}, 1.0},
        {{"-", "abc", "0.05"}, 1.0},
    };
    for (const auto &k : cases) {
        ExportRij rij{};
        for (std::size_t i = 0; i < k.fields.size(); ++i)
            rij[20 + i] = QString::fromLatin1(k.fields[i]);
        rij[30] = QStringLiteral("0,5");  // the eleventh factor is not part of the overview's product
        EXPECT_NEAR(reductiefactor_uit_export(rij), k.f, 1e-12);
    }
}

// A list of one board: "Terminal groups " with every complete row, each under its tag in
// italics, and a second device section for the row with a device in series.
class SingleBoard : public fixtures::ListProject {};

TEST_F(SingleBoard, TheProtectionOverviewListsEveryCompleteRow)
{
    row(1, "P-1", "DOL", "15");
    row(2, "P-2", "DOL", "11", {{kolom::veiligheid2, QStringLiteral("202")}});
    table().cells[3][kolom::omschrijving] = QStringLiteral("a description only");
    row(4, "H-1", "F", "3");
    {
        test::ScriptedScope user;
        ListWalk w = whole_walk();
        lees_script(w);
        ASSERT_FALSE(w.gestopt);
    }
    ASSERT_TRUE(device(2).fuse_in_serie);
    ASSERT_FALSE(device(1).fuse_in_serie);
    model::data_model().kast = {};

    const fixtures::RecordedReport r = record_report([] { printen_overzicht_beveiligingen(project_cells()); });
    const int groups = r.find(QStringLiteral("Terminal groups "));
    ASSERT_GE(groups, 0);
    EXPECT_TRUE(r.at(groups).bold);
    EXPECT_EQ(r.count(QStringLiteral("Distributor: ")), 0);
    QStringList tags;
    std::vector<int> at;
    for (int i = groups; i < int(r.lines.size()); ++i)
        if (r.at(i).text.startsWith(QStringLiteral("Tagnumber "))) {
            EXPECT_TRUE(r.at(i).italic);
            EXPECT_EQ(r.at(i).text.size(), 44 + 19);
            tags << r.at(i).text.mid(44).trimmed();
            at.push_back(i);
        }
    ASSERT_EQ(tags, (QStringList{"P-1", "P-2", "H-1"}));
    // The rows' device sections: each prints its device type line once, P-2 twice.
    const auto sections = [&](int from, int to) {
        int n = 0;
        for (int i = from; i < to; ++i)
            n += r.at(i).text.startsWith(QStringLiteral("Type ")) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(sections(at[0], at[1]), 1);
    EXPECT_EQ(sections(at[1], at[2]), 2);
    EXPECT_EQ(sections(at[2], int(r.lines.size())), 1);
}

}  // namespace
}  // namespace velmo::list
