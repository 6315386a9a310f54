// "Collect" on the zuded window: the circuit goes into the zuded list as a row and the parameter
// set that row names, and comes back exactly after Save and Open.
#include "files/project_open.h"
#include "files/project_writer.h"
#include "model/data_model.h"
#include "model/list_table.h"
#include "model/program_state.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/list_transfer.h"
#include "zuded/velmou1_state.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <utility>

namespace velmo::zuded {
namespace {

auto &cells(int row) { return model::list_table().cells[row]; }

// A complete row of the list naming parameter set `set`.
void fill_row(int row, const QString &tag, const QString &set)
{
    cells(row)[0] = tag;
    cells(row)[4] = QStringLiteral("1");
    cells(row)[9] = QStringLiteral("K1");
    cells(row)[15] = set;
}

struct Shown {
    QString size, device, drop;
};

Shown shown_results()
{
    Tvelmou1_form &form = velmou1_form();
    const auto text = [&](const char *name) { return form.require<QLineEdit>(QString::fromLatin1(name))->text(); };
    return {text("E_doorsnede"), text("E_zekeringsterkte"), text("E_resultaat_du_velmo")};
}

class ZudedCollect : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        ASSERT_TRUE(folder.isValid());
        services::taal = 1;
        services::versie_string = QStringLiteral("7.6.1-64");
        services::projekt_filepath = folder.path();
        services::projekt_filenaam = QStringLiteral("list");
        test::set_heating_feeder();
        velmou1_form().zet_alles_u1();
    }
    void TearDown() override { release_velmou1_form(); }

    // The notices, the question, an overwrite question for a tag the list holds, the
    // calculation and the closing tip, as a user who goes on at every step.
    static void collect(const QString &tag, const QString &panel, bool existing)
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("transfer the data to the network module"));
        user->answer_message(platform::ResultFirst, QStringLiteral("cross-linked network"));
        user->answer_message(platform::ResultFirst, QStringLiteral("are overwritten"));
        user->answer_values(QStringList{QString(), tag, panel, QString()}, QStringLiteral("Request tag- and distributor name"));
        if (existing)
            user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite the existing line with tag '") + tag + u'\'');
        test::answer_calculation_notices(*user);
        user->answer_message(platform::ResultFirst, QStringLiteral("have been transferred to the network module"));
        ASSERT_TRUE(platform::click(velmou1_form(), QStringLiteral("B_verzamel")));
    }

    QTemporaryDir folder;
};

// The row that holds the tag in another case keeps its place and its parameter set.
TEST_F(ZudedCollect, ExistingTagKeepsItsRowAndSet)
{
    for (int row = 1; row <= 12; ++row)
        fill_row(row, QStringLiteral("T%1").arg(row), QString::number(row));
    fill_row(3, QStringLiteral("PUMP1"), QStringLiteral("7"));
    fill_row(7, QStringLiteral("T7"), QStringLiteral("3"));
    cells(3)[26] = QStringLiteral("8");
    const double set_3_kW = std::as_const(model::data_model().basis_geg_paramset)[3].kW;
    collect(QStringLiteral("pump1"), QStringLiteral("MCC"), true);

    const model::DataModel &m = model::data_model();
    EXPECT_EQ(cells(3)[0], QStringLiteral("pump1"));
    EXPECT_EQ(cells(3)[15], QStringLiteral("7"));
    EXPECT_EQ(cells(3)[26], QStringLiteral("8"));
    EXPECT_EQ(cells(3)[9], QStringLiteral("MCC"));
    EXPECT_EQ(m.basis_geg_paramset[7].kW, 50);
    EXPECT_EQ(m.basis_geg_paramset[7].tag_nr, QStringLiteral("pump1"));
    EXPECT_EQ(m.basis_geg_paramset[3].kW, set_3_kW) << "the set of row 7 stays as it was";
    EXPECT_EQ(cells(13)[0], QString()) << "nothing appended";
    EXPECT_EQ(model::program_state().stringgrid_regels_aantal, 12);
}

// A new tag takes the first empty row after the list (a heading there stays) and the lowest
// parameter set no row names.
TEST_F(ZudedCollect, NewTagTakesTheLowestSetNoRowNames)
{
    int row = 1;
    for (int set = 1; set <= 13; ++set)
        if (set != 5)
            fill_row(row++, QStringLiteral("T%1").arg(set), QString::number(set));
    cells(13)[1] = QStringLiteral("Heating");
    collect(QStringLiteral("H1"), QStringLiteral("MCC"), false);

    const model::DataModel &m = model::data_model();
    EXPECT_EQ(cells(13)[1], QStringLiteral("Heating"));
    const auto &r = cells(14);
    // The feeder's code "F" is that of the list's language (English here).
    const QStringList expected = {"H1", "collected", "", "", "50", "", "400", "3", "0.99", "MCC", "F", "",
                                  "-", "", "50", "5", "-", "0", "", "0", "0", "0", "-", "-", "1.0", "1.0", "", "0"};
    for (int column : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27})
        EXPECT_EQ(r[column], expected[column]) << column;
    EXPECT_EQ(r[11], QString::number(m.schakeling_afgaand.veiligheidtype_serienr));
    EXPECT_EQ(m.tabel_paramsets_omschr[5], QStringLiteral("Parameter set 5")) << "the set keeps its description";
    EXPECT_EQ(m.basis_geg_paramset[5].tag_nr, QStringLiteral("H1"));
    EXPECT_EQ(m.zlk_paramset[5].lengte, 50);
    EXPECT_EQ(model::program_state().stringgrid_regels_aantal, 14);
}

// Numbers the list reads back are written whole: the rows and their sets agree after Save and
// Open, and the set of a collected row calculates as the window did.
TEST_F(ZudedCollect, ValuesComeBackExactlyAfterSaveAndOpen)
{
    model::DataModel &m = model::data_model();
    m.zlk_afgaand.lengte = 123.4;
    collect(QStringLiteral("A1"), QStringLiteral("MCC"), false);
    const Shown before = shown_results();
    ASSERT_FALSE(before.size.isEmpty());
    const model::lijst1 collected = m.basis_geg_afgaand;
    // Loads that the display rounds go into the list as entered (a New's sets beyond 10 have no
    // description: the one the tag gives keeps them in the project).
    for (const double kW : {7.5, 0.005}) {
        m.basis_geg_afgaand.kW = kW;
        m.basis_geg_afgaand.tag_nr = QStringLiteral("B%1").arg(kW);
        write_to_list(list_place_of(m.basis_geg_afgaand.tag_nr), 1);
    }
    for (int row = 4; row <= 13; ++row)
        fill_row(row, QStringLiteral("T%1").arg(row), QString::number(row - 2));
    m.basis_geg_afgaand.kW = 2.25;
    m.basis_geg_afgaand.tag_nr = QStringLiteral("C1");
    const ListPlace beyond_the_named = list_place_of(QStringLiteral("C1"));
    ASSERT_EQ(beyond_the_named.set, 12);
    write_to_list(beyond_the_named, 1);
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("list")), QStringLiteral(".zlk"), false));
    }
    release_velmou1_form();
    ASSERT_TRUE(test::make_shipped_new_project());
    ASSERT_TRUE(cells(1)[0].isEmpty());
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::do_load(folder.path(), QStringLiteral("list"), 0));
    }

    const struct {
        int row;
        double kW;
    } cases[] = {{1, 50}, {2, 7.5}, {3, 0.005}, {14, 2.25}};
    model::DataModel &opened = model::data_model();
    for (const auto &c : cases) {
        const int set = cells(c.row)[15].toInt();
        EXPECT_EQ(services::typed_number(cells(c.row)[4]), c.kW) << c.row;
        EXPECT_EQ(services::typed_number(cells(c.row)[14]), 123.4) << c.row;
        EXPECT_EQ(opened.basis_geg_paramset[set].kW, c.kW) << c.row;
        EXPECT_EQ(opened.zlk_paramset[set].lengte, 123.4) << c.row;
        EXPECT_EQ(services::typed_number(cells(c.row)[8]), opened.basis_geg_paramset[set].cosphi) << c.row;
    }
    EXPECT_EQ(opened.tabel_paramsets_omschr[12], QStringLiteral("C1"));

    // The set of row 1 back in the window calculates to what was handed over.
    const int set = cells(1)[15].toInt();
    EXPECT_EQ(opened.basis_geg_paramset[set].tag_nr, collected.tag_nr);
    opened.basis_geg_afgaand = opened.basis_geg_paramset[set];
    opened.zlk_afgaand = opened.zlk_paramset[set];
    opened.zlk_afgaand_r2 = opened.zlk_paramset_r2[set];
    opened.schakeling_afgaand = opened.schakeling_paramset[set];
    opened.schakeling_afgaand_r2 = opened.schakeling_paramset_r2[set];
    velmou1_form().zet_alles_u1();
    {
        test::ScriptedScope user;
        test::answer_calculation_notices(*user);
        ASSERT_TRUE(platform::click(velmou1_form(), QStringLiteral("B_calculate")));
    }
    const Shown after = shown_results();
    EXPECT_EQ(after.size, before.size);
    EXPECT_EQ(after.device, before.device);
    EXPECT_EQ(after.drop, before.drop);
}

// A tag or distributor without a character is refused before anything is calculated; the
// question offers the tags and distributors of the list.
TEST_F(ZudedCollect, EmptyNamesAreRefused)
{
    fill_row(1, QStringLiteral("P2"), QStringLiteral("1"));
    fill_row(2, QStringLiteral("p2"), QStringLiteral("2"));
    fill_row(3, QStringLiteral("P10"), QStringLiteral("3"));
    model::data_model().basis_geg_afgaand.tag_nr = QStringLiteral("before");
    const struct {
        const char *tag, *panel, *message;
    } cases[] = {{"", "MCC", "tag number must be"}, {" ", "MCC", "tag number must be"}, {"A", " ", "distributor must be"}};
    for (const auto &c : cases) {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("transfer the data to the network module"));
        user->answer_message(platform::ResultFirst, QStringLiteral("cross-linked network"));
        user->answer_message(platform::ResultFirst, QStringLiteral("are overwritten"));
        user->answer_values(QStringList{QString(), QString::fromLatin1(c.tag), QString::fromLatin1(c.panel), QString()});
        user->answer_message(platform::ResultFirst, QString::fromLatin1(c.message));
        ASSERT_TRUE(platform::click(velmou1_form(), QStringLiteral("B_verzamel")));
        EXPECT_EQ(user->value_queries().front().rows[1].items,
                  QStringList({QStringLiteral("P2"), QStringLiteral("P10"), QString()}));
        EXPECT_FALSE(u1_is_berekend) << c.tag;
        EXPECT_EQ(model::data_model().basis_geg_afgaand.tag_nr, QStringLiteral("before"));
    }
    EXPECT_EQ(cells(4)[0], QString());
}

// A tag without a place in the list is refused before anything is calculated.
TEST_F(ZudedCollect, NoPlaceIsRefusedBeforeCalculating)
{
    const struct {
        int rows;
        const char *tag, *set_of_row_2, *message;
    } cases[] = {{2000, "NEW", "2", "All 2000 rows of the zuded list are in use"},
                 {3, "T2", "0", "names no parameterset from 1 until 2000"}};
    for (const auto &c : cases) {
        model::list_table().clear();
        for (int row = 1; row <= c.rows; ++row)
            fill_row(row, QStringLiteral("T%1").arg(row), QString::number(row));
        cells(2)[15] = QString::fromLatin1(c.set_of_row_2);
        const model::lijst1 set_2 = std::as_const(model::data_model().basis_geg_paramset)[2];
        test::ScriptedScope user;
        // "niet meer tonen" on the first notice keeps it away the second time.
        if (c.rows == 2000)
            user->answer_message(platform::ResultThird, QStringLiteral("transfer the data to the network module"));
        user->answer_message(platform::ResultFirst, QStringLiteral("cross-linked network"));
        user->answer_message(platform::ResultFirst, QStringLiteral("are overwritten"));
        user->answer_values(QStringList{QString(), QString::fromLatin1(c.tag), QStringLiteral("MCC"), QString()});
        user->answer_message(platform::ResultFirst, QString::fromLatin1(c.message));
        ASSERT_TRUE(platform::click(velmou1_form(), QStringLiteral("B_verzamel")));
        EXPECT_FALSE(u1_is_berekend) << c.tag;
        EXPECT_EQ(cells(2)[0], QStringLiteral("T2"));
        EXPECT_EQ(std::as_const(model::data_model().basis_geg_paramset)[2].tag_nr, set_2.tag_nr);
        EXPECT_EQ(std::as_const(model::data_model().basis_geg_paramset)[2].kW, set_2.kW);
    }
}

} // namespace
} // namespace velmo::zuded
