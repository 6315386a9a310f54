// The row the collect writes into the zuded list: the supply kind, the list's load-type code and
// numbers that read back as the very values of the records.
#include "model/data_model.h"
#include "model/list_table.h"
#include "model/program_state.h"
#include "services/number_text.h"
#include "zuded/list_transfer.h"

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

class ListRowWritten : public ::testing::Test {
protected:
    void SetUp() override { model::list_table().clear(); }
    void TearDown() override { model::list_table().clear(); }
};

TEST_F(ListRowWritten, SupplyKindLoadCodeAndExactNumbers)
{
    const struct {
        bool three_phase, ac;
        int circuit;
        double kW, length;
        const char *phases, *load_code;
    } cases[] = {
        {true, true, 10, 7.5, 123.4, "3", "DOL"},
        {false, true, 43, 0.005, 0.1, "1", "FU3"},
        {false, false, 60, 1e-7, 2500.75, "DC", "PV"},
        {true, true, 66, 123456.789, 1, "3", "S"},
        {true, true, 201, 1, 1, "3", "kept"},   // a DC trunk load, which the list has no code for
    };
    model::DataModel &m = model::data_model();
    int row = 0;
    for (const auto &c : cases) {
        ++row;
        model::lijst1 &b = m.basis_geg_afgaand;
        b.fasen_is_3 = c.three_phase;
        b.acdc_is_ac = c.ac;
        b.kW = c.kW;
        b.tag_nr = QStringLiteral("T%1").arg(row);
        m.schakeling_afgaand.circuit = c.circuit;
        m.zlk_afgaand.lengte = c.length;
        m.schakeling_afgaand.magnetische_instelling = 12.5;
        model::list_table().cells[row][10] = QStringLiteral("kept");
        // A set without a description takes the tag, so that the project keeps it; a described
        // set keeps its description.
        m.tabel_paramsets_omschr[row] = row == 4 ? QStringLiteral("Pumps") : QString();
        model::program_state().stringgrid_regels_aantal = row - 1;
        write_to_list({.row = row, .set = row, .existing = false}, 2);
        const auto &cells = model::list_table().cells[row];
        EXPECT_EQ(cells[7], QString::fromLatin1(c.phases)) << row;
        EXPECT_EQ(cells[10], QString::fromLatin1(c.load_code)) << row;
        EXPECT_EQ(cells[1], QStringLiteral("gesammelt"));
        EXPECT_EQ(services::typed_number(cells[4]), c.kW) << cells[4].toStdString();
        EXPECT_EQ(services::typed_number(cells[14]), c.length) << cells[14].toStdString();
        EXPECT_EQ(cells[13], QStringLiteral("12.5"));
        EXPECT_EQ(m.basis_geg_paramset[row].kW, c.kW);
        EXPECT_EQ(m.tabel_paramsets_omschr[row], row == 4 ? QStringLiteral("Pumps") : b.tag_nr);
    }
}

} // namespace
} // namespace velmo::zuded
