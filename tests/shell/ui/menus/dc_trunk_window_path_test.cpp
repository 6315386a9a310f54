// The DC trunk window through the program's real path: the main window's DC trunk picture opens
// it on the main DC trunk with its example; a user types powers, lengths and load types,
// Calculates and reads each row's sizes; a sub-trunk opens from its branch and closes back; a New
// closes the window and keeps the DC trunks.
#include "shell/ui/main_menu_fixture.h"

#include "model/conductor_tables.h"
#include "services/number_text.h"
#include "shell/ui/module_openers.h"
#include "trunk/dc_trunk.h"
#include "trunk/ui/velmou2_form.h"
#include "trunk/ui/velmou4_form.h"

#include <QComboBox>
#include <QScrollArea>

namespace velmo::shell {
namespace {

class DcTrunkWindowPath : public MainMenuCommands {
protected:
    void SetUp() override
    {
        MainMenuCommands::SetUp();
        // The DC trunks outlive a New: each test starts from an empty main DC trunk.
        for (int v = 0; v <= 3; ++v)
            model::data_model().trunk_DC[v] = model::lijst21{};
    }
    void TearDown() override
    {
        trunk::release_velmou2_form();
        trunk::release_velmou4_form();
        MainMenuCommands::TearDown();
    }
    trunk::Tvelmou2_form &open()
    {
        QToolButton *picture = menu_control<QToolButton>("IMG_stamvelmo_DC");
        EXPECT_TRUE(picture->isEnabled());
        picture->click();
        return trunk::velmou2_form();
    }
    template <class T = QLineEdit> static T *control(const QString &name) { return trunk::velmou2_form().require<T>(name); }
    static void type(const QString &name, const QString &text)
    {
        QWidget *target = control<QWidget>(name);
        if (auto *edit = qobject_cast<QLineEdit *>(target))
            edit->selectAll();
        for (const QChar c : text)
            platform::press_key(target, c.unicode(), Qt::NoModifier, QString(c));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(target, &out);
    }
    static void choose(int row, int item)
    {
        auto *box = control<QComboBox>(QStringLiteral("CB_aftakkingIsmotor%1").arg(row));
        box->setCurrentIndex(item);
        Q_EMIT box->activated(item);
    }
    static void calculate()
    {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(trunk::velmou2_form(), QStringLiteral("B_Calculate")));
        platform::install_interaction(scripted);
    }
    static const model::lijst21 &dc(int v = 0) { return std::as_const(model::data_model().trunk_DC)[v]; }
};

TEST_F(DcTrunkWindowPath, ThePictureOpensTheWindowAUserCalculatesAndNewClosesIt)
{
    trunk::Tvelmou2_form &window = open();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("branches"));
    // The example of a first opening: 15 branches of 5 kW, rows 3, 4 and 9 conditional, 12 a battery.
    EXPECT_EQ(control(QStringLiteral("E_kw_sub_15"))->text(), QStringLiteral(" 5.00"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("CB_aftakkingIsmotor3"))->currentText(), QStringLiteral("Load mits"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("CB_aftakkingIsmotor12"))->currentText(), QStringLiteral("battery"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("CB_aftakkingIsmotor1"))->count(), 7);
    EXPECT_EQ(window.findChild<QWidget *>(QStringLiteral("CB_restartL123_1")), nullptr) << "a DC trunk has no phases";
    EXPECT_FALSE(control<QWidget>(QStringLiteral("IMG_branchvelmo1"))->isVisibleTo(&window));
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 0);

    // A user's rows: every entry is stored at once and raises the branch count.
    type(QStringLiteral("E_kw_sub_1"), QStringLiteral("10"));
    type(QStringLiteral("E_lengte_sub_1"), QStringLiteral("20"));
    type(QStringLiteral("E_lengte_main_1"), QStringLiteral("12,5"));
    type(QStringLiteral("E_kw_sub_2"), QStringLiteral("2,5"));
    choose(2, 5);
    type(QStringLiteral("E_kw_sub_20"), QStringLiteral("3"));
    EXPECT_EQ(dc().sub_kw[1], 10);
    EXPECT_EQ(dc().main_lengte[1], 12.5);
    EXPECT_EQ(dc().sub_circuit[2], 221);
    EXPECT_EQ(dc().aantal_aftakkingen, 20);
    choose(20, 2);
    EXPECT_EQ(dc().sub_circuit[20], 203);
    // Neither a refill nor coming back to the window writes over what was entered.
    model::data_model().trunk_DC[0].sub_kw[5] = 400.4;
    window.zet_stamvelmo_controls();
    window.FormActivate();
    EXPECT_EQ(dc().sub_kw[5], 400.4);
    EXPECT_EQ(dc().sub_kw[1], 10);
    EXPECT_EQ(dc().sub_circuit[2], 221);
    model::data_model().trunk_DC[0].sub_kw[5] = 5;

    // A New leaves the DC supply without a voltage: Calculate refuses it and sizes nothing.
    ASSERT_EQ(std::as_const(model::data_model().basis_geg_trunk_DC)[0].Unet, 0);
    user->answer_message(platform::ResultFirst, QStringLiteral("The supply voltage of the DC trunk zuded is 0 V"));
    EXPECT_TRUE(platform::click(window, QStringLiteral("B_Calculate")));
    user.verify_done();
    EXPECT_EQ(dc().sub_stroom[1], 0);
    EXPECT_EQ(control(QStringLiteral("E_doorsnede_sub_1"))->text(), QStringLiteral(" -"));

    // The supply voltage as the trunk and branch parameter dialog sets it.
    model::data_model().basis_geg_trunk_DC[0].Unet = 230;
    calculate();
    const double U = 230;
    EXPECT_NEAR(dc().sub_stroom[1], 10000 / U, 1e-9);
    const auto &sizes = model::conductor_tables().sizes.mm2AWG;
    // Each row shows the construction of the size the calculation chose: cores x mm².
    const auto shows = [&sizes](const QString &name, int size) {
        const QString text = control(name)->text();
        EXPECT_TRUE(text.endsWith(QLatin1Char('x') + QString::number(sizes[size]))) << name.toStdString() << ": " << text.toStdString();
    };
    for (int n = 1; n <= 20; ++n) {
        if (dc().sub_kw[n] <= 0)
            continue;
        if (dc().sub_lengte[n] > 0)
            shows(QStringLiteral("E_doorsnede_sub_%1").arg(n), dc().sub_doorsnedenr[n]);
        EXPECT_EQ(control(QStringLiteral("E_fuse_sub_%1").arg(n))->text(), QStringLiteral("-")) << "no device is chosen: " << n;
        shows(QStringLiteral("E_doorsnede_main_%1").arg(n), dc().main_doorsnedenr[1][n]);
    }
    EXPECT_EQ(control(QStringLiteral("E_doorsnede_sub_1"))->text(), QStringLiteral("5x10")) << "43.5 A";
    // Segment 1 carries the loads of pass 2: everything but the sometimes-load of row 20.
    EXPECT_NEAR(dc().main_kw[1], 10 + 2.5 + 13 * 5, 1e-9);
    EXPECT_EQ(window.status(1), QStringLiteral(" Calculation done, data on display updated"));
    const QString totals = control<QScrollArea>(QStringLiteral("ScrollBox1"))->toolTip();
    EXPECT_TRUE(totals.contains(QStringLiteral("Total power"))) << totals.toStdString();
    EXPECT_TRUE(totals.contains(services::double_to_label(10 + 2.5 + 13 * 5 + 3, false, false, 0, 0).trimmed())) << totals.toStdString();

    EXPECT_TRUE(platform::click(window, QStringLiteral("BB_Close")));
    EXPECT_FALSE(window.isVisible());

    // A New closes the window; the DC trunks live on for the run.
    open();
    ASSERT_TRUE(window.isVisible());
    ModalDriver driver;
    driver.expect(QStringLiteral("Kiesmodule_form"), [](Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("L_geenkeuze"))); });
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    menu_item("MNU_New1")->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(dc().sub_kw[1], 10);
}

TEST_F(DcTrunkWindowPath, ASubTrunkOpensFromItsBranchAndTheAcWindowKeepsItsOwnTrunk)
{
    open();
    model::zet_getoond(model::NoticeFlag::getoond_subtrunk_wordt_gesloten, 0);
    for (int i = 0; i < model::notice_flag_count(); ++i)
        if (model::notice_flag_at(i) != model::NoticeFlag::getoond_subtrunk_wordt_gesloten)
            model::niet_meer_tonen(model::notice_flag_at(i), 1);
    user->answer_values(QStringList{QStringLiteral(" 3   ()"), {}, {}, {}}, QStringLiteral("on branch nr 7"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Open trunk zuded nr. 3"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Take over the zuded-parameters"));
    choose(7, 6);
    user.verify_done();
    EXPECT_EQ(trunk::dc_stamvelmo_volgnr(), 3);
    EXPECT_EQ(dc().sub_circuit[7], 66);
    EXPECT_EQ(control<QPushButton>(QStringLiteral("BB_Close"))->text(), QStringLiteral("&Close sub 3"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("CB_aftakkingIsmotor1"))->count(), 6) << "a sub-trunk has no sub-trunks";
    EXPECT_TRUE(control<QLabel>(QStringLiteral("L_tagnr_netwerklijst"))->text().startsWith(QStringLiteral("Sub trunk zuded nr. 3 connected on branch 7")));

    // The AC trunk window shows its own main trunk.
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 0);
    open_trunk();
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 0);
    EXPECT_EQ(trunk::dc_stamvelmo_volgnr(), 3);
    trunk::velmou4_form().hide();

    // Close brings the main DC trunk back after its notice.
    user->answer_message(platform::ResultFirst, QStringLiteral("subtrunk no. 3, connected to junction no. 7"));
    EXPECT_TRUE(platform::click(trunk::velmou2_form(), QStringLiteral("BB_Close")));
    user.verify_done();
    EXPECT_EQ(trunk::dc_stamvelmo_volgnr(), 0);
    EXPECT_TRUE(trunk::velmou2_form().isVisible());
    EXPECT_EQ(control<QPushButton>(QStringLiteral("BB_Close"))->text(), QStringLiteral("&Close"));
}

} // namespace
} // namespace velmo::shell
