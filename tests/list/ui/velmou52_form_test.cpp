// The list's edit-row dialog as the list window opens it: the button, the popup item and
// Shift+F2 open the current row, OK writes the controls back into the cells, a failed OK asks
// again and a Cancel after it leaves the row as it was, the length is shown in the length unit,
// and the lists read in the interface language.
#include "list/reader/list_fixture.h"

#include "engineering/zuded_texts.h"
#include "list/commands/list_batch_protection.h"
#include "list/ui/velmou52_form.h"
#include "list/ui/velmou5_form.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/veiligheidtype.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "support/scripted.h"
#include "support/user_input.h"


#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>

#include <cmath>
#include <functional>

namespace velmo::list {
namespace {

using platform::Form;

// Fixture for driving the edit-row dialog through the real list window. Project cells, the unit
// switch and the shown-notice flags live outside the fixture, so SetUp puts them in a known state
// before each test. Tests then seed cells, queue what the user does at each showing of the dialog,
// and read the cells back afterwards.
class EditRowDialog : public fixtures::ListProject {
protected:
    // Marks each notice as already shown, so that a one-time tip cannot interrupt a test that did
    // not script an answer for it. A test about such a notice sets that one flag back to 0 first.
    // Elements are counted from 1.
    void SetUp() override
    {
        ListProject::SetUp();
        for (int i = 0; i < model::notice_flag_count(); ++i) {
            const model::NoticeFlag flag = model::notice_flag_at(i);
            for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
                model::niet_meer_tonen(flag, e);
        }
        // The options cell packs several choices into one number. Read with the checks of the
        // first test, 20512 is trunk 2 in the ten-thousands, the two ticked motor boxes in the 5,
        // cross-section step 1 in the tens and protection step 2 in the units.
        row(1, "P-1", "DOL", "30", {{kolom::opties, QStringLiteral("20512")}});
        services::GradenCF_is_C = true;
    }
    // Puts the unit switch back, because one test turns it to imperial, and drops both windows
    // before the base fixture ends the project. The list window is asked for through the "if made"
    // call, so a test that never opened it does not create one here.
    void TearDown() override
    {
        services::GradenCF_is_C = true;
        release_velmou52_form();
        if (Tvelmou5_form *window = velmou5_form_if_made())
            delete window;
        ListProject::TearDown();
    }
    // The Edit row button on row `r` with `steps` run in the dialog, one per showing.
    static void edit_row(int r, std::initializer_list<std::function<void(Form &)>> steps)
    {
        platform::ModalDriver driver;
        for (const auto &step : steps)
            driver.expect(QStringLiteral("velmou52_form"), step);
        toon_velmou5();
        Tvelmou5_form &window = velmou5_form();
        window.zet_cursor(r, kolom::tag);
        platform::click(window, QStringLiteral("B_wijzig_regel"));
        EXPECT_EQ(driver.pending(), 0) << "every expected showing came";
    }
    static QComboBox *box(Form &form, const char *name) { return form.require<QComboBox>(QString::fromLatin1(name)); }
    // Goes through require, as box does, so a control is looked up by type and object name
    // together.
    static bool ticked(Form &form, const char *name) { return form.require<QCheckBox>(QString::fromLatin1(name))->isChecked(); }
};

TEST_F(EditRowDialog, TheRowOpensUnpackedAndAnUnchangedOkWritesTheSameCells)
{
    // Taken by value before the dialog opens, since the OK writes into the same project row that
    // is compared afterwards.
    const ListRow before = project_cells().row(1);
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("trunk"));
    edit_row(1, {[](Form &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("        EDIT LINE 1"));
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_tagnummer"))->text(), QStringLiteral("P-1"));
        // Index 2 is trunk 2: entry 0 is " none", so the index equals the trunk number.
        EXPECT_EQ(box(form, "CbB_stamvelmo_volgnummer")->currentIndex(), 2);
        EXPECT_TRUE(ticked(form, "CB_motor_is750rpm"));
        EXPECT_TRUE(ticked(form, "CB_niet_motor_is_uit_standaard_reeks"));
        EXPECT_FALSE(ticked(form, "CB_niet_cosinus_standaardmotor"));
        EXPECT_FALSE(ticked(form, "CB_doegeenkortsluitberekening"));
        EXPECT_EQ(box(form, "CbB_doorsnedeplus")->currentIndex(), 1);
        EXPECT_EQ(box(form, "CbB_veiligheid_plus")->currentIndex(), 2);
        EXPECT_TRUE(box(form, "CbB_wijze_van_aanlopen")->currentText().startsWith(QStringLiteral("DOL:")));
        EXPECT_EQ(box(form, "CbB_aantalfasen")->currentIndex(), 1);
        // A trunk is linked, but the row is no trunk: refused until the link is taken away.
        platform::click(form, QStringLiteral("B_close"));
    },
                 [](Form &form) {
                     // Entry 0 is " none". Taking the link away lets the second OK pass, while the
                     // other choices of the first showing stay as they were.
                     test::choose_item(form, "CbB_stamvelmo_volgnummer", 0);
                     platform::click(form, QStringLiteral("B_close"));
                 }});
    ListRow expected = before;
    // Without trunk 2 the packed number loses 2 x 10000: 20512 - 20000 = 512. The remaining digits
    // must survive the round trip through the controls.
    expected[kolom::opties] = QStringLiteral("512");
    const ListRow after = project_cells().row(1);
    for (int c = 0; c < model::list_columns; ++c) {
        // These two columns are left out of the comparison, so the test promises nothing about
        // them; a difference in another column fails with its number.
        if (c != kolom::magnetisch && c != kolom::rendement) {
            EXPECT_EQ(after[c].toStdString(), expected[c].toStdString()) << "column " << c;
        }
    }
}

TEST_F(EditRowDialog, OptionsWithoutChangeAndTheLengthThroughTheRealWindow)
{
    // 512 carries no trunk number, so the OK is not stopped by the trunk check and one showing is
    // enough.
    cell(1, kolom::opties) = QStringLiteral("512");
    test::ScriptedScope user;
    edit_row(1, {[](Form &form) {
        test::type_into(form, "E_velmo_lengte", QStringLiteral("75"));
        platform::click(form, QStringLiteral("B_close"));
    }});
    EXPECT_EQ(cell(1, kolom::lengte), QStringLiteral("75"));
    EXPECT_EQ(cell(1, kolom::opties), QStringLiteral("512"));
    EXPECT_EQ(cell(1, kolom::typical), QStringLiteral("DOL"));
}

TEST_F(EditRowDialog, AFailedOkFollowedByCancelLeavesTheRowUnchanged)
{
    cell(1, kolom::opties) = QStringLiteral("0");
    // An accepted OK turns "_" into "-" when there is no second device, as a later test shows.
    // Starting from "_" therefore makes a write that leaks out of the failed OK visible in the
    // whole-row comparison.
    cell(1, kolom::veiligheid2) = QStringLiteral("_");
    const ListRow before = project_cells().row(1);
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("typical"));
    edit_row(1, {[](Form &form) {
                     test::type_into(form, "E_kw", QStringLiteral("55"));
                     test::type_into(form, "E_velmo_lengte", QStringLiteral("80"));
                     // Index -1 leaves the combo box without a current item, so the OK finds no
                     // starting method and reports it. The two number fields before it hold good
                     // values, which makes this the one reason for the refusal.
                     box(form, "CbB_wijze_van_aanlopen")->setCurrentIndex(-1);
                     platform::click(form, QStringLiteral("B_close"));
                 },
                 [](Form &form) {
                     // Runs at the second showing. The controls must not be filled again from the
                     // row, which would bring back 30.
                     EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_kw"))->text(), QStringLiteral("55"))
                         << "the user's entries stay for the next try";
                     platform::click(form, QStringLiteral("B_cancel"));
                 }});
    // Compares the full row, so neither the 55 kW, the length of 80 nor a tidied-up cell may
    // remain after the Cancel.
    EXPECT_EQ(project_cells().row(1), before);
}

// The screen is chosen in the construction panel the dialog places: a fixed screen is refused
// and set back to a plain one, a screen the row may hold goes into its cell on OK; Cancel
// writes nothing.
TEST_F(EditRowDialog, TheScreenChosenInTheConstructionPanelGoesIntoTheRow)
{
    cell(1, kolom::opties) = QStringLiteral("512");
    cell(1, kolom::afgeschermd) = QStringLiteral("0");
    // The row stores a screen code, while the combo box works with positions. Codes 40, 1 and 2
    // are converted here so that the test does not depend on the order of the list.
    const int fixed = engineering::omzetten_afgeschermd_naar_CbB_afscherming(40);
    const int plain = engineering::omzetten_afgeschermd_naar_CbB_afscherming(1);
    const int overall = engineering::omzetten_afgeschermd_naar_CbB_afscherming(2);
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("fixed value"));
    edit_row(1, {[&](Form &form) {
        QComboBox *screen = box(form, "CbB_afscherming");
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("P_velmo_konstruktie"))->isAncestorOf(screen));
        test::choose_item(form, "CbB_afscherming", fixed);
        // The refusal comes at the moment of choosing, not at OK: the box already stands on the
        // position of code 1 when choose_item returns.
        EXPECT_EQ(screen->currentIndex(), plain);
        test::choose_item(form, "CbB_afscherming", overall);
        // The permitted screen is selected at this point, so the "0" found afterwards shows that
        // Cancel discards a valid choice too.
        platform::click(form, QStringLiteral("B_cancel"));
    }});
    EXPECT_EQ(cell(1, kolom::afgeschermd), QStringLiteral("0"));
    edit_row(1, {[&](Form &form) {
        test::choose_item(form, "CbB_afscherming", overall);
        platform::click(form, QStringLiteral("B_close"));
    }});
    // The cell receives the code 2 and not the position in the combo box.
    EXPECT_EQ(cell(1, kolom::afgeschermd), QStringLiteral("2"));
}

TEST_F(EditRowDialog, TypedTextInANumberFieldIsRefusedWithItsField)
{
    cell(1, kolom::opties) = QStringLiteral("0");
    test::ScriptedScope user;
    // The message is expected to quote the text that was typed, so the user can see which entry
    // was refused.
    user->answer_message(1, QStringLiteral("-5x"));
    edit_row(1, {[](Form &form) {
                     test::type_into(form, "E_kw", QStringLiteral("-5x"));
                     platform::click(form, QStringLiteral("B_close"));
                 },
                 [](Form &form) {
                     // A negative number is still a number: "-5" passes where "-5x" failed,
                     // because the check is on the form of the text and not on its sign.
                     test::type_into(form, "E_kw", QStringLiteral("-5"));
                     platform::click(form, QStringLiteral("B_close"));
                 }});
    EXPECT_EQ(cell(1, kolom::kw), QStringLiteral("-5")) << "taken as typed, never altered";
}

TEST_F(EditRowDialog, TheFeederCodeOfEnglishIsWrittenInDutchAndNoSecondDeviceAsADash)
{
    // The language is set before the dialog opens, as its lists are read in the interface
    // language. The stored code "F" must then select the entry that begins with "V:".
    services::taal = 0;
    cell(1, kolom::typical) = QStringLiteral("F");
    cell(1, kolom::opties) = QStringLiteral("0");
    cell(1, kolom::veiligheid2) = QStringLiteral("_");
    cell(1, kolom::fasen) = QStringLiteral(" 3");
    test::ScriptedScope user;
    edit_row(1, {[](Form &form) {
        EXPECT_TRUE(box(form, "CbB_wijze_van_aanlopen")->currentText().startsWith(QStringLiteral("V:")));
        // isVisibleTo tells whether the control would show inside the form, whatever the state of
        // the form itself on the screen. With "_" as second device the box for its type is hidden,
        // and the OK writes "-".
        EXPECT_FALSE(box(form, "CbB_type_veiligheid_r2")->isVisibleTo(&form));
        platform::click(form, QStringLiteral("B_close"));
    }});
    EXPECT_EQ(cell(1, kolom::typical), QStringLiteral("V"));
    EXPECT_EQ(cell(1, kolom::veiligheid2), QStringLiteral("-"));
    EXPECT_EQ(cell(1, kolom::fasen), QStringLiteral("3"));
}

TEST_F(EditRowDialog, ARowWithoutTagIsRefusedAndTheCancelledPhasesLoseTheirBlanks)
{
    cell(1, kolom::tag).clear();
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("not yet filled"));
    // No steps are queued, so the pending count is 0 from the start and proves nothing. The
    // scripted message carries the test, which is why it is verified before the row is filled in
    // for the second part.
    edit_row(1, {});
    user.verify_done();

    cell(1, kolom::tag) = QStringLiteral("P-1");
    cell(1, kolom::fasen) = QStringLiteral(" 1");
    cell(1, kolom::opties) = QStringLiteral("0");
    edit_row(1, {[](Form &form) {
        EXPECT_EQ(box(form, "CbB_aantalfasen")->currentIndex(), 0);
        EXPECT_TRUE(box(form, "CbB_L123")->isVisibleTo(&form));
        platform::click(form, QStringLiteral("B_cancel"));
    }});
    // The blank is gone although the dialog was cancelled, so tidying this cell does not depend on
    // OK. A comparison of a row before and after a Cancel has to start from a phase count without
    // blanks.
    EXPECT_EQ(cell(1, kolom::fasen), QStringLiteral("1"));
}

TEST_F(EditRowDialog, UnderImperialUnitsTheLengthShowsInFeetAndIsStoredInMetres)
{
    // Must be set before the dialog opens, since the unit label and the shown length follow it.
    // TearDown sets it back for the next test.
    services::GradenCF_is_C = false;
    cell(1, kolom::opties) = QStringLiteral("0");
    cell(1, kolom::lengte) = QStringLiteral("50");
    test::ScriptedScope user;
    edit_row(1, {[](Form &form) {
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_velmo_lengte2"))->text(), QStringLiteral("ft"));
        // 50 m / 0.3048 = 164.04 ft.
        EXPECT_NEAR(form.require<QLineEdit>(QStringLiteral("E_velmo_lengte"))->text().toDouble(), 164.04, 0.01);
        platform::click(form, QStringLiteral("B_close"));
    }});
    // Converting the shown figure back would drift: 164.04 x 0.3048 = 49.9994. An untouched field
    // must therefore leave the stored text alone.
    EXPECT_EQ(cell(1, kolom::lengte), QStringLiteral("50")) << "an untouched length keeps its metres exactly";
    edit_row(1, {[](Form &form) {
        test::type_into(form, "E_velmo_lengte", QStringLiteral("100"));
        platform::click(form, QStringLiteral("B_close"));
    }});
    // 100 ft x 0.3048 = 30.48 m. A cell that does not read as a number counts as 0 and fails the
    // comparison.
    EXPECT_NEAR(services::typed_number(cell(1, kolom::lengte)).value_or(0), 30.48, 0.001);
}

TEST_F(EditRowDialog, AZeroLoadFactorOnAMotorBecomesPointEightyFive)
{
    cell(1, kolom::opties) = QStringLiteral("0");
    cell(1, kolom::belasting) = QStringLiteral("0");
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("zero"));
    // One step is enough: after the message about the zero the same OK goes through and writes
    // 0.85, without a second showing.
    edit_row(1, {[](Form &form) { platform::click(form, QStringLiteral("B_close")); }});
    EXPECT_EQ(cell(1, kolom::belasting), QStringLiteral("0.85"));
}

TEST_F(EditRowDialog, ThePopupItemAndShiftF2OpenTheDialogAndTheListsAreFilled)
{
    cell(1, kolom::opties) = QStringLiteral("0");
    toon_velmou5();
    Tvelmou5_form &window = velmou5_form();
    window.zet_cursor(1, kolom::tag);
    window.grid().setFocus();
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou52_form"), [](Form &form) {
        const QComboBox *trunks = box(form, "CbB_stamvelmo_volgnummer");
        // " none" plus the numbers 1 to 2000 gives 2001 entries, which keeps index and trunk
        // number equal.
        EXPECT_EQ(trunks->count(), 2001);
        EXPECT_EQ(trunks->itemText(0), QStringLiteral(" none"));
        EXPECT_EQ(trunks->itemText(2000), QStringLiteral("2000"));
        // Position 9 does not mean the same in both lists: here it is a fixed 16 A, in the
        // cross-section list it is nine steps up.
        EXPECT_EQ(box(form, "CbB_veiligheid_plus")->itemText(9), QStringLiteral("= 16 A"));
        EXPECT_EQ(box(form, "CbB_doorsnedeplus")->itemText(9), QStringLiteral("+9"));
        EXPECT_GT(box(form, "CbB_type_veiligheid")->count(), 10);
        platform::click(form, QStringLiteral("B_cancel"));
    });
    window.require<QAction>(QStringLiteral("PMNU_openregel"))->trigger();
    // Queued after the first dialog has closed, because trigger returns when the popup item's
    // dialog is done. The same driver then serves the keyboard opening.
    driver.expect(QStringLiteral("velmou52_form"), [](Form &form) { platform::click(form, QStringLiteral("B_cancel")); });
    platform::press_key(&window.grid(), Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(EditRowDialog, ADoubleClickOnTheLengthShowsOnlyTheZudedPanels)
{
    cell(1, kolom::opties) = QStringLiteral("0");
    toon_velmou5();
    Tvelmou5_form &window = velmou5_form();
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou52_form"), [](Form &form) {
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("P_basis_geg"))->isVisibleTo(&form));
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("P_schakeling"))->isVisibleTo(&form));
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("P_velmo_params"))->isVisibleTo(&form));
        test::type_into(form, "E_velmo_lengte", QStringLiteral("65"));
        platform::click(form, QStringLiteral("B_close"));
    });
    // The cursor is placed first because the double-click signal carries the grid's current index.
    // The length column is what selects the reduced dialog.
    window.zet_cursor(1, kolom::lengte);
    Q_EMIT window.grid().doubleClicked(window.grid().currentIndex());
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(cell(1, kolom::lengte), QStringLiteral("65"));
    // Looks at the form again after closing: the narrowed view belongs to one opening and must not
    // carry over to the next one from the button.
    EXPECT_TRUE(velmou52_form().require<QWidget>(QStringLiteral("P_basis_geg"))->isVisibleTo(&velmou52_form()))
        << "all panels again after the dialog";
}

TEST_F(EditRowDialog, ChangingToADeviceWithSettingsInTheSetWarnsButTheSameDeviceAgainDoesNot)
{
    cell(1, kolom::opties) = QStringLiteral("0");
    // The first listed type with an electronic trip unit in the shipped table.
    int electronic = -1;
    // The position found in this list is used later as the position in the dialog's combo box, so
    // both must hold the same types in the same order.
    const QStringList items = beveiligingstypen_keuzelijst();
    for (int i = 0; i < items.size() && electronic < 0; ++i) {
        model::lijst5 device;
        device.veiligheidtype_serienr = serienr_uit_keuze(items[i]);
        // Resolves the serial number to the type's place in the table and fills it into the
        // device, so it has to run before the question about the trip unit.
        model::veiligheidtype_serienr_naar_volgnr(5, 52, QString(), device, false);
        if (model::automaat_is_met_electronictrip(5, 52, QString(), device))
            electronic = i;
    }
    ASSERT_GE(electronic, 0) << "the shipped table holds a breaker with an electronic trip";
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("further settings"));
    edit_row(1, {[electronic](Form &form) {
        // Three choices, one message: the row's own type again is silent, the electronic type
        // warns, and that same type a second time is silent because nothing changed.
        const int own = box(form, "CbB_type_veiligheid")->currentIndex();
        test::choose_item(form, "CbB_type_veiligheid", own);
        test::choose_item(form, "CbB_type_veiligheid", electronic);
        test::choose_item(form, "CbB_type_veiligheid", electronic);
        platform::click(form, QStringLiteral("B_cancel"));
    }});
}

} // namespace
} // namespace velmo::list

namespace velmo::list {
namespace {

// The type button and the favourite picture pick from the protection type list: the chosen
// type shows in the dialog and goes into the row on OK.
TEST_F(EditRowDialog, TheTypeButtonPicksTheProtectionFromTheTypeList)
{
    model::lijst5 probe;
    // 237 is the serial number, which the row stores and the combo box shows. The lookup turns it
    // into the place in the type table, which is the row to pick in the list box.
    probe.veiligheidtype_serienr = 237;
    model::veiligheidtype_serienr_naar_volgnr(5, 0, QString(), probe, false);
    ASSERT_GT(probe.veiligheidtype_volgnr, 0);
    platform::ModalDriver driver;
    // The two showings are nested: the click on the type button opens the list box while this step
    // is still running, and the second expectation handles it. The check on the combo box runs
    // after the list box has closed.
    driver.expect(QStringLiteral("velmou52_form"), [&](Form &form) {
        platform::click(form, QStringLiteral("B_type_veiligheid"));
        EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_type_veiligheid"))->currentText().left(4), QStringLiteral("237:"));
        platform::click(form, QStringLiteral("B_close"));
    });
    driver.expect(QStringLiteral("vqmlistbox_form"), [&](Form &form) {
        form.require<QListWidget>(QStringLiteral("ListBox1"))->setCurrentRow(probe.veiligheidtype_volgnr);
        platform::click(form, QStringLiteral("B_close"));
    });
    cell(1, kolom::opties) = QStringLiteral("512");  // no trunk link
    toon_velmou5();
    velmou5_form().zet_cursor(1, kolom::tag);
    test::ScriptedScope user;
    platform::click(velmou5_form(), QStringLiteral("B_wijzig_regel"));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(cell(1, kolom::veiligheid), QStringLiteral("237"));
}

// The motor efficiency tool starts from the row's power at the standard motor's current; a
// measured current 3 points of efficiency better gives the row a correction of +3.
TEST_F(EditRowDialog, TheMotorEfficiencyToolGivesTheRowItsCorrection)
{
    platform::ModalDriver driver;
    // The tool opens inside this step, as a nested dialog. Its result is read from the spin box,
    // and the dialog is then rejected, so the correction is checked in the dialog and not in the
    // cell.
    driver.expect(QStringLiteral("velmou52_form"), [&](Form &form) {
        platform::click(form, QStringLiteral("B_Tool_motorrendement"));
        EXPECT_EQ(form.require<QSpinBox>(QStringLiteral("SPIN_rendement_plus"))->value(), 3);
        form.reject();
    });
    driver.expect(QStringLiteral("Edit_motorrendement_plus_al_form"), [&](Form &form) {
        QLineEdit *kw = form.require<QLineEdit>(QStringLiteral("E_kW"));
        QLineEdit *stroom = form.require<QLineEdit>(QStringLiteral("E_stroom"));
        const double p = services::typed_number(kw->text()).value_or(0);
        const double cos = services::typed_number(form.require<QLineEdit>(QStringLiteral("E_cosinus"))->text()).value_or(0);
        const double standard = services::typed_number(stroom->text()).value_or(0);
        EXPECT_DOUBLE_EQ(p, 30);
        // The current is a divisor in the next formula, and a field that does not read as a number
        // gives 0 here.
        ASSERT_GT(standard, 0);
        // The standard current carries the table efficiency: take 3 points more.
        const double eta = p * 1000 / (std::sqrt(3.0) * 400 * standard * cos);
        ASSERT_GT(eta, 0.8);
        // Leaves room for the 3 points that are added: below 0.97 the raised efficiency stays
        // under 1.
        ASSERT_LT(eta, 0.97);
        stroom->setText(services::input_number_text(p * 1000 / (std::sqrt(3.0) * 400 * (eta + 0.03) * cos)));
        platform::click(form, QStringLiteral("B_close"));
    });
    toon_velmou5();
    velmou5_form().zet_cursor(1, kolom::tag);
    platform::click(velmou5_form(), QStringLiteral("B_wijzig_regel"));
    EXPECT_EQ(driver.pending(), 0);
}

// A breaker with settings of its own reminds the user, once, to set them in the parameter set.
TEST_F(EditRowDialog, ABreakerWithSettingsOfItsOwnIsNoticedOnOk)
{
    cell(1, kolom::opties) = QStringLiteral("512");
    // SetUp marked this notice as shown; 0 makes it due again.
    model::zet_getoond(model::NoticeFlag::getoond_automaatheeftmeerdereinstellingen, 0);
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("multiple settings"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou52_form"), [](Form &form) {
        // The first type of the list that is such a breaker, chosen as the user chooses it.
        QComboBox *types = form.require<QComboBox>(QStringLiteral("CbB_type_veiligheid"));
        int chosen = -1;
        for (int i = 0; i < types->count() && chosen < 0; ++i) {
            model::lijst5 probe;
            // An entry begins with its serial number and a colon, so the part before the first
            // colon is the number to look up.
            probe.veiligheidtype_serienr = types->itemText(i).section(QLatin1Char(':'), 0, 0).trimmed().toInt();
            model::veiligheidtype_serienr_naar_volgnr(5, 0, QString(), probe, false);
            // The place is tested before it is used as an index, so an entry whose lookup gave no
            // place is passed over. Here a type counts when its soort is above 3.
            if (probe.veiligheidtype_volgnr >= 1 && model::veiligheidtypen()[probe.veiligheidtype_volgnr].soort > 3)
                chosen = i;
        }
        ASSERT_GE(chosen, 0);
        types->setCurrentIndex(chosen);
        // setCurrentIndex alone does not emit activated in Qt, which is the signal for a choice
        // made by the user, so it is sent by hand.
        Q_EMIT types->activated(chosen);
        platform::click(form, QStringLiteral("B_close"));
    });
    toon_velmou5();
    velmou5_form().zet_cursor(1, kolom::tag);
    platform::click(velmou5_form(), QStringLiteral("B_wijzig_regel"));
    user.verify_done();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_NE(model::getoond(model::NoticeFlag::getoond_automaatheeftmeerdereinstellingen), 0) << "not shown again";
}

// The dialog's right-click menu: help on the current field and the project's two note pads.
TEST_F(EditRowDialog, TheRightClickMenuOffersHelpAndTheNotePads)
{
    Tvelmou52_form &form = velmou52_form();
    auto *menu = form.findChild<QMenu *>(QStringLiteral("PAB_popupactionbar"));
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (QAction *item : menu->actions())
        names << item->objectName();
    // Compares names and order together, so an added, missing or moved item fails.
    EXPECT_EQ(names, (QStringList{QStringLiteral("PAB_Helponcurrentfield"), QStringLiteral("PAB_rchtrmuisnotitieblok1"),
                                  QStringLiteral("PAB_rchtrmuisnotitieblok2")}));
    EXPECT_FALSE(menu->actions().first()->text().isEmpty());
}

// Editing a row linked to a trunk zuded tells once that its "S" opens the trunk directly.
TEST_F(EditRowDialog, ALinkedRowTellsThatItsSOpensTheTrunk)
{
    // The fixture's row is linked to trunk 2 through 20512, so with its flag back at 0 the tip is
    // due on opening.
    model::zet_getoond(model::NoticeFlag::getoond_stamvelmoform_directopenenmetdubbelklik, 0);
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("double-clicking on the 'S'"));
    // Rejecting avoids the OK, which would refuse this linked row because it is no trunk.
    edit_row(1, {[](Form &form) { form.reject(); }});
    user.verify_done();
    EXPECT_NE(model::getoond(model::NoticeFlag::getoond_stamvelmoform_directopenenmetdubbelklik), 0);
    // Not linked: no tip.
    model::zet_getoond(model::NoticeFlag::getoond_stamvelmoform_directopenenmetdubbelklik, 0);
    cell(1, kolom::opties) = QStringLiteral("512");
    // Has no answers scripted: with the flag at 0 again, the missing trunk number in 512 is what
    // keeps the tip away.
    test::ScriptedScope quiet;
    edit_row(1, {[](Form &form) { form.reject(); }});
    quiet.verify_done();
}

} // namespace
} // namespace velmo::list
