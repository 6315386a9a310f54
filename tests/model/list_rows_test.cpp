// The rows of the zuded list table: a row's class by its cells and the number of rows in use.
#include "model/list_rows.h"
#include "model/list_table.h"
#include "model/program_state.h"

#include <gtest/gtest.h>

namespace velmo::model {
namespace {

// Cells 0 (tag), 1 (description), 4 (power), 9 (panel) and 21 (options) of row 1.
struct RowCase {
    const char *tag, *description, *power, *panel, *options;
    int expected;
};

class ListRows : public ::testing::Test {
protected:
    void SetUp() override { list_table().clear(); }
    void TearDown() override { list_table().clear(); }
    static void fill(int row, const char *tag, const char *power, const char *panel)
    {
        auto &cells = list_table().cells[row];
        cells[0] = QString::fromUtf8(tag);
        cells[4] = QString::fromUtf8(power);
        cells[9] = QString::fromUtf8(panel);
    }
};

TEST_F(ListRows, ClassOfARowByItsCells)
{
    const RowCase cases[] = {
        {"P1", "", "5", "K1", "", 0},
        {"P1", "", "0,0", "K1", "", 1},        // no power
        {"P1", "", "0,0", "K1", "10000", 0},   // a trunk link needs no power
        {"P1", "", "o,o", "K1", "", 1},
        {"P1", "", "5", " ", "", 1},           // a blank panel
        {"", "", "5", "K1", "", 2},
        {"-", "", "5", "", "", 3},
        {"", "Pumps", "", "", "", 5},
        {"", "", "", "K1", "", -1},
        {"", "Pumps", "", "K1", "", -1},
        {"", "", "", "", "", -1},
    };
    for (const RowCase &c : cases) {
        auto &cells = list_table().cells[1];
        cells[0] = QString::fromUtf8(c.tag);
        cells[1] = QString::fromUtf8(c.description);
        cells[4] = QString::fromUtf8(c.power);
        cells[9] = QString::fromUtf8(c.panel);
        cells[21] = QString::fromUtf8(c.options);
        EXPECT_EQ(regel_u5_is_ingevuld(1), c.expected) << c.tag << " " << c.power << " " << c.panel << " " << c.options;
    }
}

TEST_F(ListRows, TheListEndsBeforeFiveRowsThatAreNotComplete)
{
    EXPECT_EQ(bepaal_aantal_regels_in_de_tabel(), 0);
    for (int row : {1, 2, 3, 6})
        fill(row, "P", "1", "K");
    fill(4, "X", "", "");   // not complete, but inside the list
    EXPECT_EQ(bepaal_aantal_regels_in_de_tabel(), 6);
    EXPECT_EQ(program_state().stringgrid_regels_aantal, 6);
    fill(12, "P", "1", "K");  // after five rows not complete: not part of the list
    EXPECT_EQ(bepaal_aantal_regels_in_de_tabel(), 6);
    for (int row = 1; row <= list_rows; ++row)
        fill(row, "P", "1", "K");
    EXPECT_EQ(bepaal_aantal_regels_in_de_tabel(), list_rows);
}

TEST_F(ListRows, ParameterSetOfARow)
{
    const struct {
        const char *cell;
        int set;
    } cases[] = {{"7", 7}, {" 12 ", 12}, {"", 0}, {"-", 0}, {"7a", 0}, {"2001", 2001}};
    for (const auto &c : cases) {
        list_table().cells[3][15] = QString::fromUtf8(c.cell);
        EXPECT_EQ(paramset_nr_van_regel(3), c.set) << c.cell;
    }
}

} // namespace
} // namespace velmo::model
