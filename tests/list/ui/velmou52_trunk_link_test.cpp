// A list row linked to a trunk zuded, opened in the trunk window from a double-click on its "S"
// and from the edit-row dialog's trunk button: the row's set, protection, length and screen go
// into the trunk, the trunk window shows it as the list's sub-trunk, and what the trunk window
// leaves comes back into the dialog; a row without a trunk number or a valid set changes nothing.
#include "list/reader/list_fixture.h"

#include "list/ui/velmou52_form.h"
#include "list/ui/velmou52_trunk_link.h"
#include "list/ui/velmou5_form.h"
#include "engineering/zuded_texts.h"
#include "model/data_model.h"
#include "model/project_globals.h"
#include "model/trunk_records.h"
#include "model/veiligheidtype_lookup.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "support/scripted.h"
#include "trunk/ui/velmou4_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <functional>

namespace velmo::list {
namespace {

using platform::Form;

class TrunkLink : public fixtures::ListProject {
protected:
    void SetUp() override
    {
        ListProject::SetUp();
        for (int i = 0; i < model::notice_flag_count(); ++i) {
            const model::NoticeFlag flag = model::notice_flag_at(i);
            for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
                model::niet_meer_tonen(flag, e);
        }
        // Trunk 3, protection step 5, a length with decimals and screen code 2.
        row(1, "ST-1", "S", "20", {{kolom::opties, QStringLiteral("30005")}, {kolom::lengte, QStringLiteral("12,5")},
                                   {kolom::afgeschermd, QStringLiteral("2")}});
        model::DataModel &m = model::data_model();
        m.trunk[3] = {};
        m.basis_geg_trunk[3] = {};
        m.trunk[3].sub_omschr[0] = QStringLiteral("Pumps");
    }
    void TearDown() override
    {
        release_velmou52_form();
        if (Tvelmou5_form *window = velmou5_form_if_made())
            delete window;
        trunk::release_velmou4_form();
        ListProject::TearDown();
    }
    static void double_click(int r, int column)
    {
        toon_velmou5();
        Tvelmou5_form &window = velmou5_form();
        window.zet_cursor(r, column);
        Q_EMIT window.grid().doubleClicked(window.grid().currentIndex());
    }
    static int serial_of_set() { return std::as_const(model::data_model().schakeling_paramset)[1].veiligheidtype_serienr; }
};

TEST_F(TrunkLink, TheRowsSCellOpensItsTrunkWithTheRowsDataAndTheTrunkComesBackIntoTheDialog)
{
    model::DataModel &m = model::data_model();
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou4_form"), [&](Form &form) {
        EXPECT_EQ(m.stamvelmo_volgnr, 3);
        EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 52) << "the list's sub-trunk";
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_tagnr_netwerklijst"))->text().toStdString(),
                  "Sub trunk zuded nr. 3,  Pumps, connected on tagnr. ST-1");
        EXPECT_EQ(form.require<QPushButton>(QStringLiteral("BB_Close"))->text(), QStringLiteral("&Close sub 3"));
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("B_instellen_voedingskracht_u4"))->isHidden());
        // The trunk carries the row's set with its own protection, step, length and screen.
        const model::lijst5 &device = std::as_const(m.schakeling_trunk)[3];
        EXPECT_EQ(device.veiligheidtype_serienr, serial_of_set());
        EXPECT_EQ(device.fuse_plus, 5);
        EXPECT_DOUBLE_EQ(std::as_const(m.trunk)[3].main_lengte[1], 12.5) << "not cut to 12 m";
        EXPECT_EQ(std::as_const(m.zlk_trunk)[3].afgeschermd, 2);
        EXPECT_TRUE(std::as_const(m.trunk)[3].subs_met_beveiliging_is_wijzigbaar);
        const model::lijst1 &supply = std::as_const(m.basis_geg_trunk)[3];
        EXPECT_EQ(supply.keuze_kortsluitvermogen_voeding, 1);
        EXPECT_DOUBLE_EQ(supply.kortsluitvermogen_voeding_max, 10);
        EXPECT_DOUBLE_EQ(supply.kortsluitvermogen_voeding_min_onbegrensd, 10);
        // The user changes the trunk's first segment and closes the window.
        m.trunk[3].main_lengte[1] = 40;
        m.zlk_trunk[3].afgeschermd = 1;
    });
    double_click(1, kolom::typical);
    EXPECT_EQ(driver.pending(), 0) << "the trunk window was shown";
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 5);
    Tvelmou52_form &dialog = velmou52_form();
    EXPECT_EQ(dialog.require<QLineEdit>(QStringLiteral("E_velmo_lengte"))->text(), QStringLiteral("40"));
    EXPECT_EQ(dialog.require<QComboBox>(QStringLiteral("CbB_afscherming"))->currentIndex(),
              engineering::omzetten_afgeschermd_naar_CbB_afscherming(1));
    EXPECT_EQ(cell(1, kolom::opties), QStringLiteral("30005")) << "the row itself is written only by the dialog's OK";
}

// From the dialog: the button shows for a linked row with its number, asks before opening the
// trunk module the first time (Cancel: nothing changes), and a row whose set number is no set
// reports it and opens nothing.
TEST_F(TrunkLink, TheDialogsButtonAsksFirstAndARowWithoutASetOpensNothing)
{
    model::DataModel &m = model::data_model();
    model::zet_getoond(model::NoticeFlag::getoond_stamvelmomodule_wordt_geopend, 0);
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("trunk nr. 3 will now be opened, connected with 'ST-1'"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou52_form"), [](Form &form) {
        QPushButton *open = form.require<QPushButton>(QStringLiteral("B_stamvelmo_volgnummer"));
        EXPECT_FALSE(open->isHidden());
        EXPECT_EQ(open->text(), QStringLiteral("Open 3"));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_stamvelmo_volgnummer")));
        form.reject();
    });
    toon_velmou5();
    velmou5_form().zet_cursor(1, kolom::tag);
    platform::click(velmou5_form(), QStringLiteral("B_wijzig_regel"));
    user.verify_done();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_DOUBLE_EQ(std::as_const(m.trunk)[3].main_lengte[1], 0) << "cancelled: the trunk is as it was";
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_stamvelmomodule_wordt_geopend), 0);

    // A set number that names no set: its report, and no trunk window.
    cell(1, kolom::param) = QStringLiteral("0");
    model::niet_meer_tonen(model::NoticeFlag::getoond_stamvelmomodule_wordt_geopend);
    test::ScriptedScope again;
    again->answer_message(platform::ResultFirst, QStringLiteral("ST-1"));
    double_click(1, kolom::typical);
    again.verify_done();
    EXPECT_DOUBLE_EQ(std::as_const(m.trunk)[3].main_lengte[1], 0);
}

// Without a trunk number the link says to choose one first.
TEST_F(TrunkLink, NoTrunkNumberIsRefusedWithItsMessage)
{
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("Please select first a number"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou52_form"), [](Form &form) {
        // The button is hidden at " none"; the link itself still refuses the number 0.
        EXPECT_TRUE(form.require<QPushButton>(QStringLiteral("B_stamvelmo_volgnummer"))->isHidden());
        form.reject();
    });
    cell(1, kolom::opties) = QStringLiteral("5");
    toon_velmou5();
    velmou5_form().zet_cursor(1, kolom::tag);
    platform::click(velmou5_form(), QStringLiteral("B_wijzig_regel"));
    EXPECT_EQ(driver.pending(), 0);
    doe_velmou52_form_B_stamvelmo_volgnummerClick(false, 0, serial_of_set(), 0, 10);
    user.verify_done();
}

} // namespace
} // namespace velmo::list
