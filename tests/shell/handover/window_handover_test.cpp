// A calculated list row copied to the zuded window through the table's popup and calculated
// there, as a user does it: the window gives the list's size, device and currents, shows the
// inputs the list sized the row with and keeps them, says in bold what raised a size, and keeps
// the row after Save, New and Open.
#include "shell/handover/list_handover_fixture.h"

#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "files/project_writer.h"
#include "support/user_input.h"

#include <QCheckBox>
#include <QTemporaryDir>

namespace velmo::shell {
namespace {

class WindowHandover : public ListHandover {};

// Every row of the shipped demonstration network and of a three-level network of 32 rows, after
// a list-mode and after a network run, copied at either display level, with the rows on a tray
// among others (which the window does not offer under IEC 60364) and on a tray of their own.
TEST_F(WindowHandover, EveryRowCopiedToTheWindowCalculatesToTheListsResult)
{
    struct Case {
        bool demo, network;
        int level;
        bool on_trays;
    };
    std::vector<Case> cases;
    for (const bool demo : {true, false})
        for (const bool network : {true, false})
            for (const int level : {0, 2})
                for (const bool on_trays : {true, false})
                    cases.push_back({demo, network, level, on_trays});
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.demo ? "Network_demo" : "32 rows") << (c.network ? " network" : " list")
                                        << " level " << c.level << (c.on_trays ? " on trays" : " own tray"));
        model::list_table().cells = {};
        model::program_state().stringgrid_regels_aantal = 0;
        trays(c.on_trays);
        if (c.demo)
            network_demo();
        else
            three_levels_32_rows();
        model::program_state().advanced_version_advancedmode = c.level;
        calculate(c.network);
        for (int r = 1; r <= rows(); ++r) {
            SCOPED_TRACE(cell(r, list::kolom::tag).toStdString());
            const Sized list = Sized::of_row(r);
            const model::lijst2 sized_row = std::as_const(model::data_model().zlk_grid)[r];
            Form &window = copy_row(r);
            ASSERT_EQ(model::supply_kind(model::data_model().basis_geg_afgaand), model::SupplyKind::list_board);
            calculate_window(window);
            expect_same(Sized::of_single(), list);
            // The inputs the list sized it with stay: its trays and grouping.
            const model::lijst2 &k = model::data_model().zlk_afgaand;
            EXPECT_EQ(k.aantalbanen_eronder, sized_row.aantalbanen_eronder);
            EXPECT_EQ(k.aantalbanen_ernaast, sized_row.aantalbanen_ernaast);
            EXPECT_EQ(k.naast_elkaar, sized_row.naast_elkaar);
            // The window shows what the result window shows for the row.
            const QString tag = cell(r, list::kolom::tag);
            EXPECT_EQ(shown(window, "E_doorsnede").trimmed(), result_cell(tag, 18));
            EXPECT_EQ(shown(window, "E_zekeringsterkte").trimmed(), result_cell(tag, 32));
            EXPECT_TRUE(shown(window, "L_lijstmaat").startsWith(QStringLiteral("This zuded is a row of the zuded list")));
        }
    }
}

// The demonstration's sub-board feeder DB1 in the network, on the shipped New's parameter set:
// 5 × 25 mm² behind gG 63 at 44 A over 70 m in the list and in the window, where the window
// sized 5 × 10 mm² for the same current, device and length.
TEST_F(WindowHandover, TheDemonstrationsSubBoardFeederArrivesAsTheListSizedIt)
{
    network_demo();
    calculate(true);
    const int db1 = 5;
    ASSERT_EQ(cell(db1, list::kolom::tag), QStringLiteral("DB1"));
    EXPECT_EQ(result_cell(QStringLiteral("DB1"), 18), QStringLiteral("5x25"));
    EXPECT_EQ(result_cell(QStringLiteral("DB1"), 32), QStringLiteral("63"));
    Form &window = copy_row(db1);
    const model::DataModel &dm = model::data_model();
    // The trays the list sized it on are shown, also where its standard hides them.
    const bool on_trays = dm.zlk_afgaand.aantalbanen_eronder > 0 || dm.zlk_afgaand.aantalbanen_ernaast > 0;
    EXPECT_EQ(window.require<QCheckBox>(QStringLiteral("CB_aantalbanen_ernaastonder"))->isVisibleTo(&window), on_trays);
    calculate_window(window);
    EXPECT_EQ(shown(window, "E_doorsnede").trimmed(), QStringLiteral("5x25"));
    EXPECT_EQ(shown(window, "E_zekeringsterkte").trimmed(), QStringLiteral("63"));
    EXPECT_NEAR(dm.basis_geg_afgaand.nom_stroom, 44.4, 0.05);
    EXPECT_DOUBLE_EQ(dm.zlk_afgaand.lengte, 70);
}

// A row held to IEC 60364 on a tray with one tray below and one beside it: the window shows the
// trays, which it does not offer under that standard, and its Calculate keeps them.
TEST_F(WindowHandover, TheTraysOfARowHeldToAStandardAreShownAndKept)
{
    trays(true);
    network_demo();
    calculate(true);
    Form &window = copy_row(5);
    QCheckBox *box = window.require<QCheckBox>(QStringLiteral("CB_aantalbanen_ernaastonder"));
    EXPECT_TRUE(box->isVisibleTo(&window));
    EXPECT_TRUE(box->isChecked());
    calculate_window(window);
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    EXPECT_EQ(k.aantalbanen_eronder, 1);
    EXPECT_EQ(k.aantalbanen_ernaast, 1);
    EXPECT_TRUE(box->isVisibleTo(&window));
}

// The list's supply zuded copied to the zuded window after a network run: behind the source as
// the run took it, its size, device and the fault currents at its far end are the list's (the
// source's own 25 kA only at its start).
TEST_F(WindowHandover, TheSupplyZudedCopiedToTheWindowCalculatesToTheListsResult)
{
    network_demo();
    calculate(true);
    const model::DataModel &dm = model::data_model();
    const Sized list = Sized::of(dm.basis_geg_supply, dm.zlk_supply, dm.schakeling_supply);
    ASSERT_LT(list.ik_max, 25000) << "the far end's current is below the source's";
    list::velmou5_form().require<QAction>(QStringLiteral("PMNU_voedingovernemennaarafgaand"))->trigger();
    Form *window = Form::find_form(QStringLiteral("velmou1_form"));
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(model::supply_kind(dm.basis_geg_afgaand), model::SupplyKind::list_board);
    calculate_window(*window);
    const Sized single = Sized::of_single();
    EXPECT_EQ(single.doorsnedenr, list.doorsnedenr);
    EXPECT_EQ(single.parallel, list.parallel);
    EXPECT_EQ(single.zekering, list.zekering);
    EXPECT_NEAR(single.ik_max, list.ik_max, 1e-9 * list.ik_max);
    EXPECT_NEAR(single.ik_min, list.ik_min, 1e-9 * list.ik_min);
    EXPECT_EQ(shown(*window, "E_doorsnede").trimmed(), list::list_zuded_run().lijst_velmo_export.cel(2, 18).trimmed());
}

// Where a check fails at the list's size the window raises it and says so in bold, as a page
// does, also at its second Calculate; a changed input makes the row a zuded of its own, which
// the window sizes afresh, still fed as the list fed it.
TEST_F(WindowHandover, AWindowCheckThatRaisesTheListsSizeSaysSoInBold)
{
    network_demo();
    calculate(true);
    const int h = 4;
    ASSERT_EQ(cell(h, list::kolom::tag), QStringLiteral("HV-1"));
    model::DataModel &dm = model::data_model();
    const Sized list = Sized::of_row(h);
    // The list's result taken two sizes smaller, as a list that could not have been sized so.
    dm.zlk_grid[h].doorsnedenr = list.doorsnedenr - 2;
    bool error = false;
    const QString list_size = engineering::maak_string_van_velmo_doorsnede(1, 0, QString(), 1, std::as_const(dm.basis_geg_grid)[h],
                                                                           std::as_const(dm.zlk_grid)[h],
                                                                           std::as_const(dm.schakeling_grid)[h], false, error);
    Form &window = copy_row(h);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        calculate_window(window);
        QLabel *note = window.require<QLabel>(QStringLiteral("L_lijstmaat"));
        EXPECT_TRUE(note->isVisibleTo(&window));
        EXPECT_TRUE(note->font().bold());
        EXPECT_TRUE(note->text().startsWith(QStringLiteral("NOTE: the zuded list sized this zuded ") + list_size))
            << note->text().toStdString();
        EXPECT_TRUE(note->text().contains(QStringLiteral("At that size this calculation's checks do not hold (")));
        EXPECT_EQ(dm.zlk_afgaand.doorsnedenr, list.doorsnedenr) << "raised back to what the checks ask";
    }
    // A length typed into the window: the row is the user's own now.
    test::type_into(window, "CbB_velmo_lengte", QStringLiteral("20"));
    EXPECT_FALSE(dm.afgaand_maat_van_de_lijst);
    calculate_window(window);
    EXPECT_FALSE(window.require<QLabel>(QStringLiteral("L_lijstmaat"))->isVisibleTo(&window));
    EXPECT_EQ(model::supply_kind(dm.basis_geg_afgaand), model::SupplyKind::list_board);
    EXPECT_LE(dm.zlk_afgaand.doorsnedenr, list.doorsnedenr);
    EXPECT_GT(dm.basis_geg_afgaand.kortsluitstroom_min, list.ik_min) << "a shorter zuded behind the same board";
}

// The row in the zuded window is the project's: after Save, New and Open its Calculate gives the
// list's result again, fed from its board by the path the list took.
TEST_F(WindowHandover, ACopiedRowCalculatesAsBeforeAfterSaveNewAndOpen)
{
    trays(true);
    network_demo();
    calculate(true);
    const int l301 = 12;
    ASSERT_EQ(cell(l301, list::kolom::tag), QStringLiteral("L-301"));
    const Sized list = Sized::of_row(l301);
    calculate_window(copy_row(l301));
    expect_same(Sized::of_single(), list);
    const QString name = documents.filePath(QStringLiteral("handover"));
    {
        test::ScriptedScope quiet;
        quiet->set_failure_handler([](const QString &) {});
        ASSERT_TRUE(files::save(name, QStringLiteral(".zlk"), false));
    }
    new_through_the_menu();
    user.verify_done();
    EXPECT_NE(model::supply_kind(model::data_model().basis_geg_afgaand), model::SupplyKind::list_board);
    user->set_failure_handler([](const QString &) {});
    open_through_the_menu(name + QStringLiteral(".zlk"));
    user->clear_script();
    const model::DataModel &dm = model::data_model();
    ASSERT_EQ(model::supply_kind(dm.basis_geg_afgaand), model::SupplyKind::list_board);
    EXPECT_TRUE(dm.afgaand_maat_van_de_lijst);
    menu_item("MNU_velmo_berekening")->trigger();
    Form *window = Form::find_form(QStringLiteral("velmou1_form"));
    ASSERT_TRUE(window && window->isVisible());
    calculate_window(*window);
    expect_same(Sized::of_single(), list);
}

} // namespace
} // namespace velmo::shell
