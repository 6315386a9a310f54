// The list's parameter-set editor as the list window opens it: a double-click on a row's "Param"
// cell opens the row's set with the row's devices and phases, OK stores the edit and its
// description, Cancel stores nothing, undo steps back, the supply zuded is edited in the same
// form and always kept, and a set edited in the form calculates in the list as the same set
// changed by hand, also after Save, New and Open.
#include "list/sizing/list_sizing_fixture.h"

#include "engineering/circuit_texts.h"
#include "files/project_open.h"
#include "files/project_writer.h"
#include "list/commands/list_parameter_sets.h"
#include "list/ui/list_parameter_set_commands.h"
#include "list/ui/velmou51_form.h"
#include "list/ui/velmou5_form.h"
#include "model/notice_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "platform/user_interaction.h"
#include "model/program_state.h"
#include "services/startup_state.h"
#include "services/unit_conversion.h"
#include "support/scripted.h"
#include "support/user_input.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <utility>

namespace velmo::list {
namespace {

using platform::Form;

class ParameterSetEditor : public fixtures::ListRowSizing {
protected:
    void SetUp() override
    {
        ListRowSizing::SetUp();
        // Every once-only notice set to "do not show again", so that clicks meet no notice.
        for (int i = 0; i < model::notice_flag_count(); ++i) {
            const model::NoticeFlag flag = model::notice_flag_at(i);
            for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
                model::niet_meer_tonen(flag, e);
        }
        m().tabel_paramsets_omschr[5] = QStringLiteral("Pumps");
        m().schakeling_paramset[5] = std::as_const(m().schakeling_paramset)[1];
        row(1, "P-1", "DOL", "30", {{kolom::param, QStringLiteral("5")}, {kolom::lengte, QStringLiteral("60")}});
    }
    void TearDown() override
    {
        release_velmou51_form();
        if (Tvelmou5_form *window = velmou5_form_if_made())
            delete window;
        ListRowSizing::TearDown();
    }
    static model::DataModel &m() { return model::data_model(); }

    // A double-click on the row's cell in the list window, with `edit` run in the editor.
    static void double_click_param(int r, const std::function<void(Form &)> &edit)
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou51_form"), edit);
        Tvelmou5_form &window = velmou5_form();
        window.zet_cursor(r, kolom::param);
        Q_EMIT window.grid().doubleClicked(window.grid().currentIndex());
        EXPECT_EQ(driver.pending(), 0) << "the double-click opened the editor";
    }
    // The cross-section and parallel count the list calculation gives row `r`.
    static std::pair<int, int> calculated(int r)
    {
        size_list();
        return {zuded(r).doorsnedenr, zuded(r).parallel};
    }
};

TEST_F(ParameterSetEditor, ALayingChangedInTheEditorCalculatesAsTheSameChangeMadeByHand)
{
    const std::pair<int, int> tray = calculated(1);
    ASSERT_GT(tray.first, 0);
    ASSERT_EQ(std::as_const(m().zlk_paramset)[5].legwijze, 5) << "the shipped set lies on an open tray (C)";
    double_click_param(1, [](Form &form) {
        EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_trajectomschrijving"))->text(), QStringLiteral("Pumps"));
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_trajectomschrijving_nr2"))->text(), QStringLiteral("5"));
        // Method A1: insulated wall, the lowest current of all methods.
        test::choose_item(form, "CbB_velmo_legwijze", 0);
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_EQ(std::as_const(m().zlk_paramset)[5].legwijze, 1);
    EXPECT_EQ(m().tabel_paramsets_omschr[5], QStringLiteral("Pumps"));
    const std::pair<int, int> wall = calculated(1);
    EXPECT_TRUE(wall.first > tray.first || wall.second > tray.second) << "A1 needs more copper than C";

    // The same change made to the set by hand gives the same zuded.
    const model::lijst2 edited = std::as_const(m().zlk_paramset)[5];
    m().zlk_paramset[5].legwijze = 5;
    ASSERT_EQ(calculated(1), tray);
    m().zlk_paramset[5] = edited;
    EXPECT_EQ(calculated(1), wall);

    // Save, New, Open: the set is as edited.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::versie_string = QStringLiteral("7.6.1-64");
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("list")), QStringLiteral(".zlk"), false));
    }
    ASSERT_TRUE(test::make_shipped_new_project());
    ASSERT_NE(std::as_const(m().zlk_paramset)[5].legwijze, 1);
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::do_load(folder.path(), QStringLiteral("list"), 0));
    }
    EXPECT_EQ(std::as_const(m().zlk_paramset)[5].legwijze, 1);
    EXPECT_EQ(m().tabel_paramsets_omschr[5], QStringLiteral("Pumps"));
}

// With °F and feet set, an item picked in each unit list of a set is stored as the °C or metres
// it stands for.
TEST_F(ParameterSetEditor, AnItemPickedInAUnitListIsStoredInTheUnitItShows)
{
    struct Restore {
        ~Restore() { services::GradenCF_is_C = true; }
    } restore;
    services::GradenCF_is_C = false;
    m().zlk_paramset[5].legwijze = 6; // the depth shows for a zuded in the ground
    const struct {
        const char *control;
        const char *item;
        std::function<double()> stored;
        double expected;
    } picks[] = {
        {"CbB_max_core_temp", "200", [] { return double(std::as_const(m().zlk_paramset)[5].temp_core_maxbedrijfstemp); }, 93},
        {"CbB_omg_temp", "95", [] { return double(std::as_const(m().zlk_paramset)[5].temp_amb); }, 35},
        {"CbB_temp_panel", "50", [] { return double(std::as_const(m().schakeling_paramset)[5].temp_panel); }, 10},
        {"CbB_velmo_lengte", "100", [] { return std::as_const(m().zlk_paramset)[5].lengte; }, 30}, // to the whole metre
        {"CbB_grondvelmodiepte", "3", [] { return std::as_const(m().zlk_paramset)[5].grondvelmodiepte; }, 0.9144},
    };
    double_click_param(1, [&picks](Form &form) {
        for (const auto &pick : picks) {
            auto *box = form.require<QComboBox>(QString::fromLatin1(pick.control));
            int item = box->count() - 1;
            while (item >= 0 && box->itemText(item).trimmed() != QLatin1String(pick.item))
                --item;
            ASSERT_GE(item, 1) << pick.control;
            test::choose_item(form, pick.control, item);
        }
        platform::click(form, QStringLiteral("B_close"));
    });
    for (const auto &pick : picks)
        EXPECT_NEAR(pick.stored(), pick.expected, 1e-3) << pick.control;
}

TEST_F(ParameterSetEditor, CancelStoresNothingNotEvenTheDescription)
{
    const model::lijst2 before = std::as_const(m().zlk_paramset)[5];
    double_click_param(1, [](Form &form) {
        form.require<QLineEdit>(QStringLiteral("E_trajectomschrijving"))->setText(QStringLiteral("Fans"));
        test::choose_item(form, "CbB_velmo_legwijze", 0);
        platform::click(form, QStringLiteral("B_cancel"));
    });
    EXPECT_EQ(std::as_const(m().zlk_paramset)[5].legwijze, before.legwijze);
    EXPECT_EQ(m().tabel_paramsets_omschr[5], QStringLiteral("Pumps"));
}

// A set whose final circuit nobody chose shows that each row's load decides it, in place of a
// "no"; picking "no" in the box, though it showed none, is the user's own answer, which OK keeps
// and the rows then take (a 16 A socket row: 5 s, not the final circuits' 0.4 s).
TEST_F(ParameterSetEditor, TheFinalCircuitBoxShowsTheLoadDecidesUntilTheUserPicks)
{
    row(1, "K-1", "V", "2.7", {{kolom::param, QStringLiteral("5")}, {kolom::spanning, QStringLiteral("230")},
                              {kolom::fasen, QStringLiteral("1")}, {kolom::opties, QStringLiteral("0")}});
    size_list();
    ASSERT_EQ(device(1).is_eindgroep, 2);
    double_click_param(1, [](Form &form) {
        auto *box = form.require<QComboBox>(QStringLiteral("CbB_is_eindgroep"));
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(box->placeholderText(), QStringLiteral("by its load"));
        test::choose_item(form, "CbB_is_eindgroep", 0);
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(std::as_const(m().schakeling_paramset)[5].is_eindgroep_opgegeven);
    EXPECT_EQ(std::as_const(m().schakeling_paramset)[5].is_eindgroep, 0);
    size_list();
    EXPECT_EQ(device(1).is_eindgroep, 0);
    EXPECT_DOUBLE_EQ(device(1).aanraak_veilig_toegestanetijd_berekend, 5.0);
    double_click_param(1, [](Form &form) {
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_is_eindgroep"))->currentIndex(), 0);
        platform::click(form, QStringLiteral("B_cancel"));
    });
}

TEST_F(ParameterSetEditor, OkWithAnEmptyDescriptionNamesTheSetByItsNumber)
{
    double_click_param(1, [](Form &form) {
        form.require<QLineEdit>(QStringLiteral("E_trajectomschrijving"))->clear();
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_EQ(m().tabel_paramsets_omschr[5], QStringLiteral("5"));
}

// The row's phases and second device are the row's: the set shows them as the row calculates.
TEST_F(ParameterSetEditor, TheSetOpensWithTheRowsPhasesAndSeriesDevice)
{
    m().schakeling_paramset[5].fuse_in_serie = true;
    const struct {
        const char *phases;
        bool ac, three;
    } cases[] = {{"DC", false, false}, {"1", true, false}, {"3", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.phases);
        cell(1, kolom::fasen) = QString::fromLatin1(c.phases);
        double_click_param(1, [&c](Form &form) {
            const model::DataModel &d = model::data_model();
            EXPECT_EQ(d.basis_geg_u51.acdc_is_ac, c.ac);
            EXPECT_EQ(d.basis_geg_u51.fasen_is_3, c.three);
            EXPECT_FALSE(d.schakeling_u51.fuse_in_serie) << "the row names no second device";
            EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_aantalfasen"))->isVisibleTo(&form), false)
                << "the row's phases are set in the table";
            platform::click(form, QStringLiteral("B_close"));
        });
        EXPECT_EQ(std::as_const(m().basis_geg_paramset)[5].acdc_is_ac, c.ac);
    }
}

TEST_F(ParameterSetEditor, UndoShowsFromTheSecondStepAndStepsBackAllRecords)
{
    double_click_param(1, [](Form &form) {
        auto *undo = form.require<QToolButton>(QStringLiteral("IMG_undo"));
        EXPECT_FALSE(undo->isVisibleTo(&form)) << "opening is no step";
        const model::DataModel &d = model::data_model();
        const int bunched = d.zlk_u51.naast_elkaar;
        test::choose_item(form, "CbB_velmo_legwijze", 0);
        EXPECT_TRUE(undo->isVisibleTo(&form));
        test::choose_item(form, "CbB_velmo_naast_elkaar", 5);
        ASSERT_EQ(d.zlk_u51.naast_elkaar, 6);
        platform::click(form, QStringLiteral("IMG_undo"));
        EXPECT_EQ(d.zlk_u51.naast_elkaar, bunched);
        EXPECT_EQ(d.zlk_u51.legwijze, 1);
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_velmo_legwijze"))->currentIndex(), 0);
        platform::click(form, QStringLiteral("B_cancel"));
    });
}

// The supply zuded is edited in the same form, has no Cancel and is kept however the form ends;
// turning its short-circuit calculation off turns it off in every set.
TEST_F(ParameterSetEditor, TheSupplyZudedIsEditedInSupplyModeAndItsShortCircuitChoiceReachesEverySet)
{
    toon_velmou5();
    Tvelmou5_form &window = velmou5_form();
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou51_form"), [](Form &form) {
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("B_cancel"))->isVisibleTo(&form));
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("P_koptekst_tbv_traject"))->isVisibleTo(&form));
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("CbB_velmo_lengte"))->isVisibleTo(&form));
        test::type_into(form, "CbB_velmo_lengte", QStringLiteral("120"));
        test::tick_box(form, "CB_doeGeenKortsluitberekening", true);
        form.reject();
    });
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("short-circuit length monitoring"));
    user->answer_message(platform::ResultFirst, QStringLiteral("disabled the execution of short-circuit"));
    platform::click(window, QStringLiteral("B_edit_sypply_Cabledata"));
    user.verify_done();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(m().zlk_supply.lengte, 120);
    EXPECT_TRUE(m().basis_geg_supply.doeGeenKortsluitberekening);
    for (int n : {1, 5, 2000})
        EXPECT_TRUE(std::as_const(m().basis_geg_paramset)[n].doeGeenKortsluitberekening) << n;
}

// The editor's Move button stores the set first, then moves the range it is given; the set
// moved takes its device in series along.
TEST_F(ParameterSetEditor, TheMoveButtonStoresTheSetAndMovesItWithItsSeriesDevice)
{
    m().schakeling_paramset_r2[5].magnetische_instelling = 7;
    m().schakeling_paramset_r2[9].magnetische_instelling = 3;
    m().tabel_paramset_nr_rij = 5;
    const auto item = [](int n) { return engineering::samenstellen_cbboxitem_tabel_paramsets_omschr(n, false); };
    double_click_param(1, [&item](Form &form) {
        form.require<QLineEdit>(QStringLiteral("E_trajectomschrijving"))->setText(QStringLiteral("Pumps 2"));
        test::choose_item(form, "CbB_velmo_legwijze", 0);
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("Cancel of this is not possible"));
        // The description in the list is the one stored before the move.
        user->answer_values(QStringList{QStringLiteral("5)   Pumps 2"), QStringLiteral("5)   Pumps 2"), item(9), QStringLiteral("move")},
                            QStringLiteral("Request number of parameter sets to move"));
        platform::click(form, QStringLiteral("B_move"));
        user.verify_done();
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("B_cancel"))->isVisibleTo(&form)) << "no Cancel after a move";
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_EQ(std::as_const(m().zlk_paramset)[9].legwijze, 1);
    EXPECT_EQ(std::as_const(m().schakeling_paramset_r2)[9].magnetische_instelling, 7);
    EXPECT_EQ(m().tabel_paramsets_omschr[9], QStringLiteral("Pumps 2"));
}

// The starting time and current lists show the first entry that reaches the stored value, and
// the standard entry past the end of the list.
TEST_F(ParameterSetEditor, TheStartingListsShowTheNextHigherEntry)
{
    Tvelmou51_form &form = velmou51_form();
    const auto items = [&form](const char *box) {
        QStringList list;
        auto *combo = form.require<QComboBox>(QString::fromLatin1(box));
        for (int i = 0; i < combo->count(); ++i)
            list.append(combo->itemText(i));
        return list;
    };
    const QStringList currents = items("CbB_aanloopstroom");
    const QStringList times = items("CbB_aanlooptijd");
    const struct {
        const QStringList *list;
        double value, upper;
        const char *shown;  // null: the standard entry
    } cases[] = {{&currents, 6.2, 14.999, "6.5"}, {&currents, 15, 14.999, "15.0"}, {&currents, 20, 14.999, nullptr},
                 {&currents, 0, 14.999, nullptr}, {&times, 20, 99.999, " 25"},    {&times, 40, 99.999, nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const int item = kies_lijstwaarde(*c.list, c.value, c.upper);
        if (c.shown)
            EXPECT_EQ(c.list->value(item), QString::fromLatin1(c.shown));
        else
            EXPECT_EQ(item, 0);
    }
}

} // namespace
} // namespace velmo::list

namespace velmo::list {
namespace {

QString set_item(int n) { return engineering::samenstellen_cbboxitem_tabel_paramsets_omschr(n, false); }

// All 2000 sets to a ".pmts" file and back: the same records and descriptions.
TEST_F(ParameterSetEditor, AllSetsGoToAFileAndComeBackTheSame)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("sets.pmts"));
    // The program's own version, which the file carries and the reader expects.
    services::versie_nummer = 761;
    services::versie_string = QStringLiteral("7.6.1-64");
    m().zlk_paramset[9].legwijze = 6;
    // The file holds a series device where the set has one.
    m().schakeling_paramset[9].fuse_in_serie = true;
    m().schakeling_paramset_r2[9].magnetische_instelling = 4;
    m().tabel_paramsets_omschr[9] = QStringLiteral("Heaters");
    toon_velmou5();
    Tvelmou5_form &window = velmou5_form();
    {
        test::ScriptedScope user;
        user->answer_file(file);
        PMNU_exporterenalleparameterstofileClick(window);
    }
    ASSERT_TRUE(QFileInfo::exists(file));
    m().zlk_paramset[9].legwijze = 2;
    m().schakeling_paramset_r2[9].magnetische_instelling = 10;
    m().tabel_paramsets_omschr[9].clear();
    m().tabel_paramsets_omschr[5].clear();
    {
        test::ScriptedScope user;
        user->answer_file(file);
        PMNU_importerenalleparametersfromfileClick(window);
    }
    EXPECT_EQ(std::as_const(m().zlk_paramset)[9].legwijze, 6);
    EXPECT_EQ(std::as_const(m().schakeling_paramset_r2)[9].magnetische_instelling, 4);
    EXPECT_EQ(m().tabel_paramsets_omschr[9], QStringLiteral("Heaters"));
    EXPECT_EQ(m().tabel_paramsets_omschr[5], QStringLiteral("Pumps"));
}

// One set exported from the editor as ".pmt" imports into another set with its description; a
// cancelled import changes nothing.
TEST_F(ParameterSetEditor, OneSetGoesToAFileAndIntoAnotherSet)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("pumps.pmt"));
    m().zlk_paramset[5].legwijze = 6;
    double_click_param(1, [&file](Form &form) {
        test::ScriptedScope user;
        user->answer_file(file);
        platform::click(form, QStringLiteral("B_export"));
        platform::click(form, QStringLiteral("B_cancel"));
    });
    ASSERT_TRUE(QFileInfo::exists(file));
    cell(1, kolom::param) = QStringLiteral("7");
    m().tabel_paramsets_omschr[7] = QStringLiteral("Spare");
    double_click_param(1, [&file](Form &form) {
        auto *description = form.require<QLineEdit>(QStringLiteral("E_trajectomschrijving"));
        test::ScriptedScope user;
        user->answer_file(std::nullopt);
        platform::click(form, QStringLiteral("B_import"));
        EXPECT_EQ(description->text(), QStringLiteral("Spare")) << "a cancelled import keeps the description";
        user->answer_file(file);
        platform::click(form, QStringLiteral("B_import"));
        EXPECT_EQ(description->text(), QStringLiteral("Pumps"));
        EXPECT_EQ(model::data_model().zlk_u51.legwijze, 6);
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_EQ(std::as_const(m().zlk_paramset)[7].legwijze, 6);
    EXPECT_EQ(m().tabel_paramsets_omschr[7], QStringLiteral("Pumps"));
}

// Copy from takes another set into the editor; delete resets a set, and the one being edited
// loses its description.
TEST_F(ParameterSetEditor, CopyFromAndDeleteActOnTheSetsTheyAreGiven)
{
    m().zlk_paramset[9].legwijze = 6;
    m().tabel_paramsets_omschr[9] = QStringLiteral("Heaters");
    m().zlk_u51_default.legwijze = 3;
    m().tabel_paramset_nr_rij = 5;
    double_click_param(1, [](Form &form) {
        auto *description = form.require<QLineEdit>(QStringLiteral("E_trajectomschrijving"));
        test::ScriptedScope user;
        user->answer_values(QStringList{QString(), set_item(9)}, QStringLiteral("Copy from parameterset"));
        platform::click(form, QStringLiteral("B_copy_from"));
        EXPECT_EQ(model::data_model().zlk_u51.legwijze, 6);
        EXPECT_EQ(description->text(), QStringLiteral("Heaters"));
        user->answer_values(QStringList{QString(), set_item(5)}, QStringLiteral("Parameterset number to delete"));
        platform::click(form, QStringLiteral("B_delete_set"));
        EXPECT_TRUE(description->text().isEmpty());
        EXPECT_EQ(model::data_model().zlk_u51.legwijze, 3);
        // A number that is no set is reported and changes nothing.
        user->answer_values(QStringList{QString(), QStringLiteral("2001")}, QStringLiteral("Copy from parameterset"));
        user->answer_message(platform::ResultFirst);
        platform::click(form, QStringLiteral("B_copy_from"));
        EXPECT_EQ(model::data_model().zlk_u51.legwijze, 3);
        user.verify_done();
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_EQ(std::as_const(m().zlk_paramset)[5].legwijze, 3);
    EXPECT_EQ(m().tabel_paramsets_omschr[5], QStringLiteral("5"));
    EXPECT_EQ(std::as_const(m().zlk_paramset)[9].legwijze, 6) << "copying from a set leaves it as it was";
}

// The Parameters button refuses a row without a protection type, and otherwise names the chosen
// set in the row whether or not the editor is confirmed.
TEST_F(ParameterSetEditor, TheParametersButtonChoosesTheRowsSet)
{
    toon_velmou5();
    Tvelmou5_form &window = velmou5_form();
    window.zet_cursor(1, kolom::tag);
    const QString device = cell(1, kolom::veiligheid);
    cell(1, kolom::veiligheid) = QStringLiteral("-");
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("type of protection device not present"));
        platform::click(window, QStringLiteral("B_parameters_set"));
    }
    EXPECT_EQ(cell(1, kolom::param), QStringLiteral("5"));
    cell(1, kolom::veiligheid) = device;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou51_form"), [](Form &form) {
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_trajectomschrijving_nr2"))->text(), QStringLiteral("9"));
        platform::click(form, QStringLiteral("B_cancel"));
    });
    {
        test::ScriptedScope user;
        user->answer_values(QStringList{QString(), set_item(9)}, QStringLiteral("Choose the parameterset"));
        platform::click(window, QStringLiteral("B_parameters_set"));
    }
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(cell(1, kolom::param), QStringLiteral("9"));
    EXPECT_EQ(m().tabel_paramset_nr_rij, 9);
}

// In set mode the device type is the row's: choosing one in the editor first says so.
TEST_F(ParameterSetEditor, ChoosingADeviceTypeInASetFirstSaysTheRowChoosesIt)
{
    double_click_param(1, [](Form &form) {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("Choosing the type protection release"));
        // The device data dialog that follows is cancelled.
        platform::ModalDriver dialogs;
        dialogs.expect([](Form &dialog) { dialog.reject(); });
        test::choose_item(form, "CbB_type_veiligheid", 12);
        user.verify_done();
        platform::click(form, QStringLiteral("B_cancel"));
    });
}

} // namespace
} // namespace velmo::list

namespace velmo::list {
namespace {

// The supply's phases as chosen: DC and one phase keep a neutral choice of 1, DC opens its
// settings, and a list fed by the transformer module stays three-phase AC whatever is chosen.
TEST_F(ParameterSetEditor, ThePhasesChoiceOfTheSupply)
{
    const struct {
        int item;
        bool coupled;
        bool ac, three;
    } cases[] = {{2, false, false, false}, {0, false, true, false}, {1, false, true, true}, {2, true, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << (c.coupled ? " coupled" : ""));
        model::program_state().trafomodule_verbonden_netwerk = c.coupled;
        m().basis_geg_supply.acdc_is_ac = true;
        m().basis_geg_supply.fasen_is_3 = true;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou51_form"), [&c](Form &form) {
            test::choose_item(form, "CbB_aantalfasen", c.item);
            platform::click(form, QStringLiteral("B_close"));
        });
        if (!c.ac)
            driver.expect(QStringLiteral("Edit_DCinstellingen_al_form"), [](Form &dc) { dc.reject(); });
        {
            platform::UserInteraction *quiet = platform::install_interaction(&platform::silent_interaction());
            B_edit_sypply_CabledataClick(velmou5_form());
            platform::install_interaction(quiet);
        }
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(m().basis_geg_supply.acdc_is_ac, c.ac);
        EXPECT_EQ(m().basis_geg_supply.fasen_is_3, c.three);
        if (!c.three) {
            EXPECT_EQ(m().zlk_supply.nul, 1);
        }
    }
    model::program_state().trafomodule_verbonden_netwerk = false;
}

// A frequency that is no number is refused with a message; the supply and the sets keep theirs.
// A motor speed typed in the set at the detailed level is the speed OK stores; one the list's
// frequency does not have becomes its standard speed, and the box shows that at once.
TEST_F(ParameterSetEditor, ATypedSpeedIsTheSpeedShownAndStored)
{
    const int level = std::exchange(model::program_state().advanced_version_advancedmode, 2);
    double_click_param(1, [](Form &form) {
        const auto shown = [&form] { return form.require<QComboBox>(QStringLiteral("CbB_rpm"))->currentText().trimmed(); };
        test::type_into(form, "CbB_rpm", QStringLiteral("1450"));
        EXPECT_EQ(m().basis_geg_u51.rpm, 1500);
        EXPECT_EQ(shown(), QStringLiteral("1500"));
        test::type_into(form, "CbB_rpm", QStringLiteral("750"));
        EXPECT_EQ(m().basis_geg_u51.rpm, 750);
        EXPECT_EQ(shown(), QStringLiteral("750"));
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_EQ(std::as_const(m().basis_geg_paramset)[5].rpm, 750);
    model::program_state().advanced_version_advancedmode = level;
}

TEST_F(ParameterSetEditor, AMalformedFrequencyIsRefused)
{
    const int before = m().basis_geg_supply.freq;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou51_form"), [](Form &form) {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("5x"));
        test::type_into(form, "CbB_freq", QStringLiteral("5x"));
        user.verify_done();
        platform::click(form, QStringLiteral("B_close"));
    });
    B_edit_sypply_CabledataClick(velmou5_form());
    EXPECT_EQ(m().basis_geg_supply.freq, before);
    EXPECT_EQ(std::as_const(m().basis_geg_paramset)[5].freq, before);
}

} // namespace
} // namespace velmo::list

namespace velmo::list {
namespace {

// Opening shows the set as it is stored, with the out-of-range values put right and no undo
// step for either.
TEST_F(ParameterSetEditor, OpeningShowsTheSetAndPutsRightWhatIsOutOfRange)
{
    m().zlk_paramset[5].legwijze = 6;
    m().basis_geg_paramset[5].zonnepaneelomv.rendementomvormer = 3;
    m().schakeling_paramset[5].magnetische_instelling = 0.5;
    // The row leaves the magnetic setting to the set.
    cell(1, kolom::magnetisch) = QStringLiteral("-");
    double_click_param(1, [](Form &form) {
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_velmo_legwijze"))->currentIndex(), 5);
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("CbB_grondweerstand"))->isVisibleTo(&form)) << "a set in the ground";
        EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_PVomvormerrendement"))->text(), QStringLiteral("0.95"));
        EXPECT_EQ(model::data_model().schakeling_u51.magnetische_instelling, 10);
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("IMG_undo"))->isVisibleTo(&form));
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_EQ(std::as_const(m().basis_geg_paramset)[5].zonnepaneelomv.rendementomvormer, 0.95);
}

} // namespace
} // namespace velmo::list

namespace velmo::list {
namespace {

// Ctrl+F2 in the table and the popup's item open the current row's set.
TEST_F(ParameterSetEditor, CtrlF2AndThePopupOpenTheRowsSet)
{
    toon_velmou5();
    Tvelmou5_form &window = velmou5_form();
    window.zet_cursor(1, kolom::tag);
    window.grid().setFocus();
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "Ctrl+F2" : "popup");
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou51_form"), [](Form &form) {
            EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_trajectomschrijving_nr2"))->text(), QStringLiteral("5"));
            platform::click(form, QStringLiteral("B_cancel"));
        });
        if (way == 0)
            platform::press_key(&window.grid(), Qt::Key_F2, Qt::ControlModifier);
        else
            window.require<QAction>(QStringLiteral("PMNU_Openparameterset"))->trigger();
        EXPECT_EQ(driver.pending(), 0);
    }
}

} // namespace
} // namespace velmo::list

namespace velmo::list {
namespace {

// The overview lists the described sets in the list picker, numbered from 1.
TEST_F(ParameterSetEditor, TheOverviewShowsTheDescribedSets)
{
    for (int n = 1; n <= model::max_paramset; ++n)
        m().tabel_paramsets_omschr[n].clear();
    m().tabel_paramsets_omschr[5] = QStringLiteral("Pumps");
    m().tabel_paramsets_omschr[9] = QStringLiteral("Heaters");
    toon_velmou5();
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("vqmlistbox_form"), [](Form &form) {
        auto *list = form.require<QListWidget>(QStringLiteral("ListBox1"));
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("1 Pumps"));
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("2 Heaters"));
        form.reject();
    });
    velmou5_form().require<QAction>(QStringLiteral("PMNU_Overzichtparameters"))->trigger();
    EXPECT_EQ(driver.pending(), 0);
}

} // namespace
} // namespace velmo::list
