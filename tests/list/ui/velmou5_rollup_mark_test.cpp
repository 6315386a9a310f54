// The list window's table marks the kW cell of a row whose power a roll-up calculated: in
// italics, with a tip saying so; other cells and rows stay plain, and other cells (a New, an
// Open) drop the mark.
#include "list/reader/list_fixture.h"

#include "list/ui/list_table_model.h"
#include "list/ui/velmou5_form.h"
#include "model/list_table.h"
#include "services/language.h"

#include <QFont>
#include <QTableView>

namespace velmo::list {
namespace {

class RollupMark : public fixtures::ListProject {
protected:
    void TearDown() override
    {
        if (Tvelmou5_form *window = velmou5_form_if_made())
            delete window;
    }
};

TEST_F(RollupMark, TheRolledUpKwCellIsItalicWithATip)
{
    services::taal = 1;
    model::list_table().cells[1][kolom::tag] = QStringLiteral("db1");
    model::list_table().cells[1][kolom::kw] = QStringLiteral("13.2");
    model::list_table().cells[2][kolom::tag] = QStringLiteral("P-1");
    ListTableModel &model = velmou5_form().tabel();
    model.zet_opgetelde_rijen({QStringLiteral("DB1")});
    const auto italic = [&](int row, int column) {
        return model.data(model.index(row - 1, column), Qt::FontRole).value<QFont>().italic();
    };
    EXPECT_TRUE(italic(1, kolom::kw));
    EXPECT_EQ(model.data(model.index(0, kolom::kw), Qt::ToolTipRole).toString(),
              QStringLiteral("Calculated: the power of this distributor's rows (power roll-up)"));
    EXPECT_EQ(model.data(model.index(0, kolom::kw), Qt::DisplayRole).toString(), QStringLiteral("13.2"));
    EXPECT_FALSE(italic(1, kolom::cos));
    EXPECT_FALSE(italic(2, kolom::kw));
    model.alles_vernieuwd();
    EXPECT_FALSE(italic(1, kolom::kw));
}

}  // namespace
}  // namespace velmo::list
