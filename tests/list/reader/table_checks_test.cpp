// The checks of the whole table before a list job: each fault with its message and the answer
// that goes on or stops, and the factor columns with their proposals.
#include "list_fixture.h"

#include "list/walk/list_hierarchy.h"
#include "list/checks/list_table_checks.h"
#include "services/string_helpers.h"

namespace velmo::list {
namespace {

using fixtures::ListProject;

class ListTableChecks : public ListProject {
protected:
    void SetUp() override
    {
        ListProject::SetUp();
        model::data_model().tabel_paramsets_omschr[1] = QStringLiteral("Motors");
        services::aantal_opgegeven_zoek_woorden = 0;
        services::opgegeven_zoek_woorden[1].clear();
    }
    // A small valid list: a main board MCC1 feeding two motors and the sub-distributor DB2,
    // which feeds a heater.
    void valid_list()
    {
        row(1, "P-101", "DOL", "11");
        row(2, "P-102", "DOL", "15");
        row(3, "DB2", "V", "20");
        row(4, "HE-1", "V", "4", {{kolom::kast, QStringLiteral("DB2")}});
    }
    struct Outcome {
        bool ok;
        QStringList messages;
    };
    Outcome run(const std::vector<int> &answers, bool zonder_kastchecks = false)
    {
        test::ScriptedScope user;
        for (int a : answers)
            user->answer_message(a);
        Outcome o{diverse_checks_op_tabel_goedingevuld(zonder_kastchecks, false), {}};
        for (const auto &m : user->messages())
            o.messages << m.line1 + QLatin1Char(' ') + m.line2;
        return o;
    }
};

TEST_F(ListTableChecks, AValidListPasses)
{
    valid_list();
    const Outcome o = run({});
    EXPECT_TRUE(o.ok) << o.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(stopped());
}

TEST_F(ListTableChecks, FaultsOfTheTableAsATable)
{
    struct Case {
        const char *name;
        std::function<void(ListTableChecks &)> change;
        std::vector<int> answers;
        const char *message;
        bool ok, stop_direct;
        const char *search;  // the search word left, nullptr: none
    };
    const Case cases[] = {
        {"a complete row after five empty ones, OK", [](ListTableChecks &t) { t.row(12, "P-9", "DOL", "3"); model::program_state().stringgrid_regels_aantal = 4; },
         {1}, "from line 12, tagnr: 'P-9'", true, false, nullptr},
        {"a complete row after five empty ones, stop", [](ListTableChecks &t) { t.row(12, "P-9", "DOL", "3"); model::program_state().stringgrid_regels_aantal = 4; },
         {7}, "from line 12, tagnr: 'P-9'", false, false, nullptr},
        {"a row without tag", [](ListTableChecks &) { cell(2, kolom::tag) = QStringLiteral("-"); }, {1},
         "No tagnumber entered on line 2, tagnr. '-'.", false, true, nullptr},
        {"a row without board", [](ListTableChecks &) { cell(2, kolom::kast).clear(); }, {1},
         "No power or panel name entered on line 2", false, true, nullptr},
        {"a missing parameter set", [](ListTableChecks &) { cell(2, kolom::param) = QStringLiteral("12"); }, {1},
         "No activated parameterset on line 2, with tagnumber P-102", false, true, "P-102"},
        {"a set number outside 1..2000", [](ListTableChecks &) { cell(2, kolom::param) = QStringLiteral("2500"); }, {1},
         "No activated parameterset on line 2", false, true, "P-102"},
        {"a board code as its own tag", [](ListTableChecks &) { cell(4, kolom::tag) = QStringLiteral("db2"); cell(3, kolom::tag) = QStringLiteral("DB3"); }, {1},
         "is not allowed to be specified as tagcode", false, true, "db2"},
        {"a board code of one character", [](ListTableChecks &) { cell(3, kolom::tag) = QStringLiteral("B"); cell(4, kolom::kast) = QStringLiteral("B"); }, {1},
         "The code of the switchpanel B should be more characters", false, true, "B"},
        {"several boards without a main board", [](ListTableChecks &) { cell(3, kolom::tag) = QStringLiteral("DB3"); }, {1, 1},
         "there are more switchboards but apparently no main board.", false, true, nullptr},
        {"duplicate tags", [](ListTableChecks &) { cell(2, kolom::tag) = QStringLiteral("p-101"); }, {1},
         "The following tagnumber appears twice the same", false, false, nullptr},
        {"look-alike tags with - and _", [](ListTableChecks &) { cell(2, kolom::tag) = QStringLiteral("P_101"); }, {1},
         "as well as with '-' as with a '_'", false, false, "P-101"},
        {"look-alike tags with . and ,", [](ListTableChecks &) { cell(1, kolom::tag) = QStringLiteral("MCC.1"); cell(2, kolom::tag) = QStringLiteral("mcc,1"); }, {1},
         "as well as with '.' as with a ,", false, false, "MCC.1"},
        {"board codes O0 and 0O", [](ListTableChecks &) { cell(3, kolom::tag) = QStringLiteral("DB3"); cell(4, kolom::kast) = QStringLiteral("O0"); cell(1, kolom::kast) = QStringLiteral("0O"); cell(2, kolom::kast) = QStringLiteral("0O"); }, {1, 1},
         "The following switchboard number appears as well as with 'o' as with a '0'", false, false, "0O"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        valid_list();
        c.change(*this);
        const Outcome o = run(c.answers);
        EXPECT_EQ(o.ok, c.ok);
        EXPECT_EQ(stopped(), c.stop_direct);
        ASSERT_FALSE(o.messages.isEmpty());
        EXPECT_TRUE(o.messages.last().contains(QString::fromUtf8(c.message))) << o.messages.join(QLatin1Char('\n')).toStdString();
        if (c.search) {
            EXPECT_EQ(services::opgegeven_zoek_woorden[1], QString::fromUtf8(c.search));
        }
    }
}

TEST_F(ListTableChecks, TheSearchButtonFindsTheRowInTheTable)
{
    valid_list();
    cell(2, kolom::tag) = QStringLiteral("P-101");
    int found = 0;
    set_list_find([&] { ++found; });
    const Outcome o = run({7});
    set_list_find({});
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(services::opgegeven_zoek_woorden[1], QStringLiteral("P-101"));
}

TEST_F(ListTableChecks, ASingleCompleteRowIsAList)
{
    row(1, "P-101", "DOL", "11");
    const Outcome o = run({1});  // its board feeds one row and is no row's tag
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(services::opgegeven_zoek_woorden[1], QStringLiteral("MCC1"));
}

TEST_F(ListTableChecks, WithoutBoardChecksOneCharacterBoardsAndLookAlikeBoardsPass)
{
    row(1, "P-101", "DOL", "11", {{kolom::kast, QStringLiteral("MCC_1")}});
    row(2, "P-102", "DOL", "11", {{kolom::kast, QStringLiteral("MCC-1")}});
    row(3, "P-103", "DOL", "11", {{kolom::kast, QStringLiteral("A")}});
    EXPECT_TRUE(run({}, true).ok);
}

TEST_F(ListTableChecks, FactorRangesWithTheirProposals)
{
    struct Case {
        int column;
        const char *typed;
        const char *after;  // the cell after OK
        bool asked;
    };
    const Case cases[] = {
        {kolom::belasting, "85", "0.85", true},   {kolom::belasting, "150", "0.85", true}, {kolom::belasting, "0,05", "0.85", true},
        {kolom::gelijktijdigheid, "0", "0", false}, {kolom::gelijktijdigheid, "1,5", "0.015", true},
        {kolom::gelijktijdigheid, "150", "0", true}, {kolom::gelijktijdigheid, "-0,5", "0", true},
        {kolom::uren, "30", "0", true},           {kolom::uren, "24", "24", false},        {kolom::uren, "?", "0", false},
        {kolom::belasting, "?", "0.85", false},   {kolom::gelijktijdigheid, "\u2211", "0.85", false},
        {kolom::noodvoeding, "\u2211", "0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.column));
        SetUp();
        row(1, "P-101", "DOL", "11", {{c.column, QString::fromUtf8(c.typed)}});
        row(2, "P-102", "DOL", "11");
        const Outcome o = run(c.asked ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_TRUE(o.ok);
        EXPECT_EQ(o.messages.size(), c.asked ? 1 : 0);
        EXPECT_EQ(cell(1, c.column), QString::fromUtf8(c.after));
    }
}

// The roll-up's mark on the row that feeds a sub-distributor stays: that row takes its board's
// power and the walk counts none of its factors. Elsewhere it is a factor not known yet.
TEST_F(ListTableChecks, TheRollUpsMarkStaysOnTheFeedingRowOnly)
{
    valid_list();
    for (int c = kolom::belasting; c <= kolom::noodvoeding; ++c) {
        cell(3, c) = QStringLiteral("\u2211");
        cell(4, c) = QStringLiteral("\u2211");
    }
    bool gestopt = false;
    ASSERT_TRUE(kast_kiezen(project_cells(), false, false, gestopt));
    EXPECT_TRUE(run({}).ok);
    const QStringList feeder = {cell(3, kolom::belasting), cell(3, kolom::gelijktijdigheid), cell(3, kolom::uren),
                                cell(3, kolom::noodvoeding)};
    EXPECT_EQ(feeder, QStringList(4, QStringLiteral("\u2211")));
    const QStringList heater = {cell(4, kolom::belasting), cell(4, kolom::gelijktijdigheid), cell(4, kolom::uren),
                                cell(4, kolom::noodvoeding)};
    EXPECT_EQ(heater, (QStringList{QStringLiteral("0.85"), QStringLiteral("0.85"), QStringLiteral("0"), QStringLiteral("0")}));
}

TEST_F(ListTableChecks, TheFactorMessageByLanguageAndItsStop)
{
    for (int taal : {0, 1}) {
        SetUp();
        services::taal = taal;
        row(1, "P-101", "DOL", "11", {{kolom::belasting, QStringLiteral("0,05")}});
        row(2, "P-102", "DOL", "11", {{kolom::belasting, QStringLiteral("7000")}});
        row(3, "P-103", "DOL", "11");
        const Outcome o = run({7});
        EXPECT_FALSE(o.ok);
        ASSERT_EQ(o.messages.size(), 1);
        EXPECT_TRUE(o.messages[0].contains(taal == 0 ? QStringLiteral("tussen 0,1 en 1,00") : QStringLiteral("between 0.1 and 1.00")))
            << o.messages[0].toStdString();
        EXPECT_EQ(cell(1, kolom::belasting), QStringLiteral("0,05"));
        EXPECT_EQ(cell(2, kolom::belasting), QStringLiteral("7000"));
    }
}

TEST_F(ListTableChecks, TextInAFactorCellIsRefusedAndLeftAsTyped)
{
    row(1, "P-101", "DOL", "11", {{kolom::uren, QStringLiteral("abc")}});
    row(2, "P-102", "DOL", "11");
    // The column is named by the heading over it, as the user sees it.
    cell(0, kolom::uren) = QStringLiteral("hrs");
    const Outcome o = run({1});
    EXPECT_FALSE(o.ok);
    ASSERT_EQ(o.messages.size(), 1);
    EXPECT_TRUE(o.messages[0].contains(
        QStringLiteral("line 1, tagnr. 'P-101': the column 'hrs' (column 27) does not hold a number ('abc')")))
        << o.messages[0].toStdString();
    EXPECT_EQ(cell(1, kolom::uren), QStringLiteral("abc"));
}

}  // namespace
}  // namespace velmo::list
