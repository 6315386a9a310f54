// The Insert command's dialog: in a list just begun the main board and the tag; in a longer list
// the board, parameter set, load type and simultaneity, with the protection and load factor of
// the chosen load type.
#include "list/commands/list_row_insert.h"
#include "list_fixture.h"
#include "services/language.h"
#include "support/scripted.h"

namespace velmo::list {
namespace {

class RowInsert : public ListTest {
protected:
    RijContext context() { return {.taal = services::taal, .spanning = 400, .automatisch_ophogen = true}; }
    void four_rows()
    {
        circuit(1, "MDP", "TR");
        circuit(2, "P1", "MDP");
        circuit(3, "P2", "MDP");
        circuit(4, "P3", "MDP");
    }
    test::ScriptedScope user;
};

TEST_F(RowInsert, AListJustBegunAsksForTheMainBoardAndTheTag)
{
    services::land = 1;
    ListCells list = cells();
    user->answer_values(QStringList{{}, QStringLiteral("MDP"), QStringLiteral("group 1"), {}}, QStringLiteral("Some data of the new line"));
    ASSERT_TRUE(regel_invoegen_met_vragen(list, 1, context()).gedaan);
    ASSERT_FALSE(user->value_queries().empty());
    EXPECT_EQ(user->value_queries().back().rows[1].text, QStringLiteral("MDP")) << "the board proposed by the country";
    EXPECT_EQ(user->value_queries().back().rows[2].text, QStringLiteral("group 1")) << "the tag proposed for row 2";
    EXPECT_EQ(text(2, kolom::kast), "MDP");
    EXPECT_EQ(text(2, kolom::tag), "group 1");
    // Cancelled: the row keeps its defaults.
    user->answer_values(std::nullopt);
    ASSERT_TRUE(regel_invoegen_met_vragen(list, 2, context()).gedaan);
    EXPECT_EQ(text(3, kolom::tag), "");
    EXPECT_EQ(text(3, kolom::typical), "F");
    services::land = 0;
}

TEST_F(RowInsert, TheLoadTypeChosenSetsProtectionAndLoadFactor)
{
    struct Case {
        const char *typed;
        const char *typical, *protection, *factor;
    };
    const Case cases[] = {
        {"DOL: direct on line motor (idem M)", "DOL", "237", "0.85"},
        {"FC:  variable speed driven motor, the FC in the switchboard", "FC", "141", "0.85"},
        {"T:   feeder incl. transformer", "T", "201", "1.0"},
        {"DOL", "F", "201", "1.0"},  // five characters or less: no item, the defaults stay
    };
    for (const Case &c : cases) {
        model::list_table().clear();
        four_rows();
        ListCells list = cells();
        user->answer_values(QStringList{QStringLiteral("MDP"), QStringLiteral("2)   "), QString::fromUtf8(c.typed), QStringLiteral("0.5")},
                            QStringLiteral("Some data of the new line"));
        ASSERT_TRUE(regel_invoegen_met_vragen(list, 4, context()).gedaan);
        user.verify_done();
        EXPECT_EQ(text(5, kolom::kast), "MDP");
        EXPECT_EQ(text(5, kolom::typical), c.typical) << c.typed;
        EXPECT_EQ(text(5, kolom::veiligheid), c.protection) << c.typed;
        EXPECT_EQ(text(5, kolom::belasting), c.factor) << c.typed;
        EXPECT_EQ(text(5, kolom::gelijktijdigheid), "0.5");
        EXPECT_EQ(text(5, kolom::param), "0") << "a typed text that is no item gives no parameter set";
    }
    // Closed without OK: the new row names no board.
    model::list_table().clear();
    four_rows();
    ListCells list = cells();
    user->answer_values(std::nullopt);
    ASSERT_TRUE(regel_invoegen_met_vragen(list, 4, context()).gedaan);
    EXPECT_EQ(text(5, kolom::kast), "");
}

} // namespace
} // namespace velmo::list
