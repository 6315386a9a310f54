// The AC trunk window driven by its named controls as a user would: the row set built from one
// row description, refills that store nothing, typing that stores what was typed, the phase each
// branch hangs on, the trunk settings, Close on a sub-trunk, and Calculate.
#include "trunk/trunk_fixture.h"

#include "model/program_state.h"
#include "model/ui/record_binding.h"
#include "platform/ui/modal_driver.h"
#include "services/number_text.h"
#include "trunk/trunk_result.h"
#include "trunk/ui/velmou4_form.h"
#include "texts/ui/window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include "support/scripted.h"

#include <cmath>

namespace velmo::trunk::fixtures {
namespace {

class TrunkWindow : public TrunkProject {
protected:
    void TearDown() override
    {
        release_velmou4_form();
        TrunkProject::TearDown();
    }
    static Tvelmou4_form &window() { return velmou4_form(); }
    template <class T = QWidget> static T *control(const QString &name) { return window().require<T>(name); }
    // Types `text` key by key over what the control showed, then leaves it.
    static void type(const QString &name, const QString &text)
    {
        QWidget *target = control(name);
        if (auto *edit = qobject_cast<QLineEdit *>(target))
            edit->selectAll();
        else if (auto *spin = qobject_cast<QSpinBox *>(target))
            spin->selectAll();
        for (const QChar c : text)
            platform::press_key(target, c.unicode(), Qt::NoModifier, QString(c));
        // Emptying a field is a key of its own.
        if (text.isEmpty())
            platform::press_key(target, Qt::Key_Delete, Qt::NoModifier, QString());
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(target, &out);
    }
    static QString text(const QString &name) { return control<QLineEdit>(name)->text(); }
    // Calculate, Close and a click on branch `tak`'s sub-trunk link, each with a user who answers
    // every message with its first button.
    static void druk() { klik(QStringLiteral("B_Calculate")); }
    static void sluiten() { klik(QStringLiteral("BB_Close")); }
    static void klik(const QString &name)
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        EXPECT_TRUE(platform::click(window(), name));
    }
    static void toon_sub(int tak)
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(control(QStringLiteral("L_stamvelmonr_aftakking%1").arg(tak)), &release);
    }
};

// Every control of the row families exists under its family name and number, once for the set.
TEST_F(TrunkWindow, EveryRowControlExistsUnderItsFamilyName)
{
    struct Family {
        const char *name;
        int first, last;
    };
    const Family families[] = {
        {"L_branchnr_", 1, 55},         {"E_lengte_main_", 1, 56},      {"E_doorsnede_main_", 1, 56},
        {"L_doorsnede_main_", 1, 56},   {"L_doorsnede_main_a", 1, 55},  {"E_kw_sub_", 1, 55},
        {"E_lengte_sub_", 1, 55},       {"L_lengte_sub_", 1, 55},       {"SE_Br_veiligheid_plus", 1, 55},
        {"E_fuse_sub_", 1, 55},         {"L_fuse_sub_", 1, 55},         {"IMG_br_fuse_", 1, 55},
        {"IMG_branchvelmo", 1, 55},     {"E_doorsnede_sub_", 1, 55},    {"CB_aftakkingIsmotor", 1, 55},
        {"L_stamvelmonr_aftakking", 1, 55}, {"CB_restartL123_", 1, 55}, {"E_omschr", 0, 56},
    };
    for (const Family &f : families) {
        for (int n = f.first; n <= f.last; ++n)
            EXPECT_NO_THROW(control(QString::fromLatin1(f.name) + QString::number(n))) << f.name << n;
        EXPECT_EQ(window().findChild<QWidget *>(QString::fromLatin1(f.name) + QString::number(f.last + 1)), nullptr)
            << f.name << " has no control beyond its range";
    }
}

// A refill shows the stored values rounded but stores nothing back: the record keeps every
// figure, and a tiny power still counts as a branch.
TEST_F(TrunkWindow, ARefillLeavesTheRecordAsItWas)
{
    branches(3, 10, 20, 15);
    trunk().main_lengte[2] = 123.4;
    trunk().main_lengte[56] = 33.3;
    trunk().sub_kw[30] = 400.4;
    trunk().sub_kw[31] = 0.0004;
    trunk().sub_lengte[30] = 12.345;
    start_stamvelmo();
    window().zet_stamvelmo_controls();
    window().zet_stamvelmo_controls();
    EXPECT_EQ(text(QStringLiteral("E_lengte_main_2")), QStringLiteral(" 123"));
    EXPECT_EQ(text(QStringLiteral("E_kw_sub_30")), QStringLiteral(" 400"));
    EXPECT_EQ(trunk().main_lengte[2], 123.4);
    EXPECT_EQ(trunk().main_lengte[56], 33.3);
    EXPECT_EQ(trunk().sub_kw[30], 400.4);
    EXPECT_EQ(trunk().sub_kw[31], 0.0004);
    EXPECT_EQ(trunk().sub_lengte[30], 12.345);
    EXPECT_EQ(trunk().aantal_aftakkingen, 31);
}

// A user's edit of a row stores what was typed and raises the branch count to the row; a
// program write of the same control stores nothing; the ring's closing segment is no branch.
TEST_F(TrunkWindow, TypingInARowStoresItAndRaisesTheBranchCount)
{
    branches(3, 10, 20, 15);
    start_stamvelmo();
    type(QStringLiteral("E_kw_sub_30"), QStringLiteral("2,55"));
    EXPECT_EQ(trunk().sub_kw[30], 2.55);
    EXPECT_EQ(trunk().aantal_aftakkingen, 30);
    control<QLineEdit>(QStringLiteral("E_kw_sub_40"))->setText(QStringLiteral("7"));
    EXPECT_EQ(trunk().sub_kw[40], 0);
    EXPECT_EQ(trunk().aantal_aftakkingen, 30);
    type(QStringLiteral("E_lengte_main_56"), QStringLiteral("33.3"));
    EXPECT_EQ(trunk().main_lengte[56], 33.3);
    EXPECT_EQ(trunk().aantal_aftakkingen, 30);
    type(QStringLiteral("E_lengte_sub_2"), QStringLiteral("123.4"));
    EXPECT_EQ(trunk().sub_lengte[2], 123.4);
    type(QStringLiteral("E_omschr56"), QStringLiteral("back to the board"));
    EXPECT_EQ(trunk().sub_omschr[56], QStringLiteral("back to the board"));
    // A protection step the device lists do not know is reported and becomes 0.
    test::ScriptedScope user;
    type(QStringLiteral("SE_Br_veiligheid_plus4"), QStringLiteral("3"));
    EXPECT_EQ(trunk().sub_fuse_plus[4], 3);
    EXPECT_EQ(text(QStringLiteral("E_fuse_sub_4")), QStringLiteral(" ?"));
    user->answer_message(platform::ResultFirst);
    type(QStringLiteral("SE_Br_veiligheid_plus5"), QStringLiteral("17"));
    EXPECT_EQ(trunk().sub_fuse_plus[5], 0);
}

// The restart box of each row names the phase the calculation loads the branch on: a sub-trunk
// row takes no phase of its own, so the next branch goes on where the one before left off.
TEST_F(TrunkWindow, EachRowNamesThePhaseTheCalculationUses)
{
    struct Case {
        const char *what;
        int restart;     // row flagged to restart with L1, 0 none
        int sub;         // row feeding a sub-trunk, 0 none
        int phases[6];   // rows 2..7
    };
    const Case cases[] = {
        {"plain rotation", 0, 0, {2, 3, 1, 2, 3, 1}},
        {"restart at row 5", 5, 0, {2, 3, 1, 1, 2, 3}},
        {"sub-trunk at row 2", 0, 2, {0, 2, 3, 1, 2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        branches(10, 1, 20, 15);
        basis().driefase_velmo_gebruikt_voor_1of2fase_permast = true;
        basis().driefase_velmo_gebruikt_voor_3fase_permast = false;
        for (int n = 0; n <= 55; ++n)
            trunk().sub_restartL123[n] = n == c.restart;
        if (c.sub) {
            trunk().sub_circuit[c.sub] = 66;
            trunk().sub_stamvelmonr_aftakking[c.sub] = 3;
        }
        start_stamvelmo();
        for (int n = 2; n <= 7; ++n) {
            auto *box = control<QCheckBox>(QStringLiteral("CB_restartL123_%1").arg(n));
            const int phase = c.phases[n - 2];
            if (phase == 0)
                EXPECT_TRUE(box->toolTip().isEmpty()) << n;
            else
                EXPECT_TRUE(box->toolTip().contains(QStringLiteral("L%1 ").arg(phase))) << n << box->toolTip().toStdString();
            EXPECT_EQ(box->isChecked(), n == c.restart) << n;
            EXPECT_EQ(box->isVisibleTo(&window()), n != c.sub) << n;
        }
        EXPECT_FALSE(control(QStringLiteral("CB_restartL123_1"))->isVisibleTo(&window()));
    }
    // Every branch on all three phases: no box to restart.
    basis().driefase_velmo_gebruikt_voor_1of2fase_permast = false;
    basis().driefase_velmo_gebruikt_voor_3fase_permast = true;
    window().zet_stamvelmo_controls();
    EXPECT_FALSE(control(QStringLiteral("CB_restartL123_3"))->isVisibleTo(&window()));
}

// The real load is read as every typed number, decimal comma and exponent included, and what it
// takes is the load stored and shown again; a load below 0 or above the branches' nameplate
// load (100 %: 100,000,001 % was taken) or a text that is no number is refused where it is
// typed, with the range, and the trunk keeps its load.
TEST_F(TrunkWindow, TheRealLoadTakesANumberAndShowsWhatItStores)
{
    branches(3, 10, 20, 15);
    start_stamvelmo();
    const struct {
        const char *typed;
        double percent;
    } taken[] = {{"80", 80}, {"80,5", 80.5}, {"80 ", 80}, {"0", 0}, {"1e2", 100}, {"8e1", 80}, {"+20", 20}, {",5", 0.5}};
    for (const auto &c : taken) {
        SCOPED_TRACE(c.typed);
        trunk().werkelijkebelasting = 50;
        test::ScriptedScope user;
        type(QStringLiteral("E_werkelijkebelasting"), QString::fromLatin1(c.typed));
        EXPECT_EQ(trunk().werkelijkebelasting, c.percent);
        window().zet_stamvelmo_controls();
        EXPECT_DOUBLE_EQ(model::read_typed_number(text(QStringLiteral("E_werkelijkebelasting"))).value, c.percent)
            << "shown again: " << text(QStringLiteral("E_werkelijkebelasting")).toStdString();
    }
    for (const char *typed : {"", "-20", "-0,5", "80 %", "100,5", "100000001", "1e3"}) {
        SCOPED_TRACE(typed);
        trunk().werkelijkebelasting = 50;
        window().zet_stamvelmo_controls();
        const QString shown = text(QStringLiteral("E_werkelijkebelasting"));
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("The field takes a number from 0 to 100 %"));
        type(QStringLiteral("E_werkelijkebelasting"), QString::fromLatin1(typed));
        EXPECT_EQ(trunk().werkelijkebelasting, 50);
        EXPECT_EQ(text(QStringLiteral("E_werkelijkebelasting")), shown);
    }
}

// A row's lengths go up to the 100 000 m the table's CSV import takes: one beyond is refused
// where it is typed, with that range, and the row keeps its length.
TEST_F(TrunkWindow, RowLengthsStopWhereTheImportStops)
{
    branches(3, 10, 20, 15);
    start_stamvelmo();
    for (const char *field : {"E_lengte_main_2", "E_lengte_sub_2"}) {
        SCOPED_TRACE(field);
        {
            test::ScriptedScope user;
            type(QString::fromLatin1(field), QStringLiteral("100000"));
        }
        const double main = trunk().main_lengte[2], sub = trunk().sub_lengte[2];
        EXPECT_EQ(QLatin1String(field) == QLatin1String("E_lengte_main_2") ? main : sub, 100000);
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("The field takes a number from 0 to 100000"));
        type(QString::fromLatin1(field), QStringLiteral("100001"));
        EXPECT_EQ(trunk().main_lengte[2], main);
        EXPECT_EQ(trunk().sub_lengte[2], sub);
    }
}

// The options store the user's click only; the trunk's own protection step excludes the two
// largest-plus-one options on screen.
TEST_F(TrunkWindow, TrunkSettingsStoreTheUsersChoiceOnly)
{
    branches(3, 10, 20, 15);
    start_stamvelmo();
    auto *all_on = control<QCheckBox>(QStringLiteral("CB_subsallestegelijkin"));
    all_on->setChecked(true);
    EXPECT_FALSE(trunk().subsallestegelijkin) << "a program write stores nothing";
    all_on->setChecked(false);
    all_on->click();
    EXPECT_TRUE(trunk().subsallestegelijkin);
    EXPECT_FALSE(control(QStringLiteral("SPIN_Tr_veiligheid_plus"))->isVisibleTo(&window()));
    all_on->click();
    control<QCheckBox>(QStringLiteral("CB_mag_kleiner_check"))->click();
    EXPECT_TRUE(trunk().mag_kleiner_check);
    EXPECT_TRUE(control(QStringLiteral("SPIN_mag_kleiner_aantal"))->isVisibleTo(&window()));
    type(QStringLiteral("SE_nummerfirstpole"), QStringLiteral("12"));
    EXPECT_EQ(trunk().nummerfirstpole, 12);
    EXPECT_EQ(control<QLabel>(QStringLiteral("L_branchnr_55"))->text(), QStringLiteral("66"));
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst);
    type(QStringLiteral("SPIN_Tr_veiligheid_plus"), QStringLiteral("20"));
    EXPECT_EQ(model::data_model().schakeling_trunk[0].fuse_plus, 0);
}

// Choosing the sub-trunk item on branch 7 and line 3 of the number query couples sub-trunk 3:
// the branch takes code 66, number 3 and, having no power yet, 0.25 kW, and the window then
// shows trunk 3 with its own look. Coupling it again keeps the branch's load.
TEST_F(TrunkWindow, TheSubTrunkItemCouplesAndOpensTheSubTrunk)
{
    branches(8, 2, 20, 15);
    trunk().sub_kw[7] = 0;
    start_stamvelmo();
    auto *box = control<QComboBox>(QStringLiteral("CB_aftakkingIsmotor7"));
    ASSERT_EQ(box->count(), 7);
    EXPECT_EQ(box->itemText(6), QStringLiteral("-►SUB TRUNK"));
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        user->answer_values(QStringList{QStringLiteral(" 3   ()")});
        box->setCurrentIndex(6);
        Q_EMIT box->activated(6);
    }
    const model::lijst41 &hoofd = std::as_const(model::data_model()).trunk[0];
    EXPECT_EQ(hoofd.sub_circuit[7], 66);
    EXPECT_EQ(hoofd.sub_stamvelmonr_aftakking[7], 3);
    EXPECT_EQ(hoofd.sub_kw[7], 0.25);
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 3);
    EXPECT_EQ(control<QAbstractButton>(QStringLiteral("BB_Close"))->text(), QStringLiteral("&Close sub 3"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("CB_aftakkingIsmotor1"))->count(), 6) << "a sub-trunk has no sub-trunks";

    // Back on the main trunk with the sub-trunk loaded: its link opens it without touching the
    // branch's load.
    model::data_model().stamvelmo_volgnr = 0;
    model::data_model().trunk[3].sub_kw[1] = 4;
    window().zet_stamvelmo_controls();
    const double last = std::as_const(model::data_model()).trunk[0].sub_kw[7];
    EXPECT_GT(last, 0.25);
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        // A click on the branch's link.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(control(QStringLiteral("L_stamvelmonr_aftakking7")), &release);
    }
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 3);
    EXPECT_EQ(std::as_const(model::data_model()).trunk[0].sub_kw[7], last);
}

// Close on a sub-trunk returns to the main trunk after a notice naming the sub-trunk and its
// branch; the notice's cancel keeps the sub-trunk; Close on the main trunk closes.
TEST_F(TrunkWindow, CloseOnASubTrunkReturnsToTheMainTrunk)
{
    branches(8, 2, 20, 15);
    trunk().sub_circuit[7] = 66;
    trunk().sub_stamvelmonr_aftakking[7] = 3;
    model::zet_getoond(model::NoticeFlag::getoond_subtrunk_wordt_gesloten, 0);
    start_stamvelmo();
    model::data_model().stamvelmo_volgnr = 3;
    window().zet_stamvelmo_controls();
    EXPECT_EQ(control<QAbstractButton>(QStringLiteral("BB_Close"))->text(), QStringLiteral("&Close sub 3"));
    EXPECT_FALSE(control<QLineEdit>(QStringLiteral("E_omschr0"))->isEnabled());
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultThird, QStringLiteral("subtrunk no. 3, connected to junction no. 7"));
        EXPECT_TRUE(platform::click(window(), QStringLiteral("BB_Close")));
    }
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 3);
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("subtrunk no. 3"));
        EXPECT_TRUE(platform::click(window(), QStringLiteral("BB_Close")));
    }
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 0);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(control<QAbstractButton>(QStringLiteral("BB_Close"))->text(), QStringLiteral("&Close"));
    EXPECT_TRUE(control<QLineEdit>(QStringLiteral("E_omschr0"))->isEnabled());
    EXPECT_TRUE(platform::click(window(), QStringLiteral("BB_Close")));
    EXPECT_FALSE(window().isVisible());
}

// A half neutral under 20 % third harmonics is made the phase size by Calculate (IEC 60364-5-52
// 524.2.3: a reduced neutral only up to 15 %): the rows show the segments without it, where
// 10 % keeps it.
TEST_F(TrunkWindow, CalculateShowsAReducedNeutralMadeThePhaseSize)
{
    for (const int share : {10, 20}) {
        SCOPED_TRACE(testing::Message() << share << " %");
        branches(6, 10, 30, 8);
        drie_fasen_400();
        voeding_van(20);
        model::lijst2 &k = model::data_model().zlk_trunk[0];
        k.nul = 2;
        k.harmonischen = share;
        start_stamvelmo();
        druk();
        EXPECT_EQ(k.nul, share > 15 ? 1 : 2);
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(text(QStringLiteral("E_doorsnede_main_%1").arg(n)).contains(QLatin1Char('+')), share <= 15)
                << n << " " << text(QStringLiteral("E_doorsnede_main_%1").arg(n)).toStdString();
        release_velmou4_form();
    }
}

// Calculate from the window: every row shows the size and rating its record holds, and the
// totals those of the run.
TEST_F(TrunkWindow, CalculateShowsTheRecordsResultsInTheRows)
{
    branches(5, 4, 25, 12);
    start_stamvelmo();
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        EXPECT_TRUE(platform::click(window(), QStringLiteral("B_Calculate")));
    }
    const model::lijst41 &t = trunk();
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_GT(t.sub_zekering[n], 0);
        EXPECT_EQ(text(QStringLiteral("E_fuse_sub_%1").arg(n)), services::double_to_label(t.sub_zekering[n], false, false, 0, 1));
        EXPECT_TRUE(text(QStringLiteral("E_doorsnede_sub_%1").arg(n)).contains(model::conductor_tables().sizes.mm2AWG_s[t.sub_doorsnedenr[n]].trimmed()));
        EXPECT_TRUE(text(QStringLiteral("E_doorsnede_main_%1").arg(n)).contains(model::conductor_tables().sizes.mm2AWG_s[t.main_doorsnedenr[1][n]].trimmed()));
        // The branch's hints name both currents where it leaves the trunk: the smallest, at the
        // end-of-fault temperature, lies below the largest. The largest is rounded up at its last
        // figure (the branch's device must break it), the smallest at the nearest.
        ASSERT_GT(t.sub_Ik_min_voedingspunt[n], 0);
        EXPECT_LT(t.sub_Ik_min_voedingspunt[n], t.sub_Ik_voedingspunt[n]);
        const QString grootste = services::double_to_label_naar_boven(t.sub_Ik_voedingspunt[n] / 1000, false, 0, 0).trimmed();
        EXPECT_GE(grootste.toDouble() + 1e-9, t.sub_Ik_voedingspunt[n] / 1000) << grootste.toStdString();
        const QString punt = QStringLiteral("max/min:  ") + grootste +
                             QLatin1Char('/') + services::double_to_label(t.sub_Ik_min_voedingspunt[n] / 1000, false, false, 0, 0).trimmed() +
                             QStringLiteral(" kA");
        for (const char *name : {"E_fuse_sub_", "E_doorsnede_sub_"})
            EXPECT_TRUE(control(QString::fromLatin1(name) + QString::number(n))->toolTip().contains(punt))
                << name << n << " " << control(QString::fromLatin1(name) + QString::number(n))->toolTip().toStdString();
        // The branch's drop beside its drop from the origin: with nothing in front of the trunk,
        // the segments' to its point and its own.
        ASSERT_NEAR(t.sub_du_vanaf_oorsprong[n], t.sub_dU_voedingspunt[n] + t.sub_du[n], 1e-9);
        const QString du = QStringLiteral("Voltage loss:  %1 %, from the origin %2 %")
                               .arg(services::double_to_label(t.sub_du[n], false, false, 0, 0).trimmed(),
                                    services::double_to_label(t.sub_du_vanaf_oorsprong[n], false, false, 0, 0).trimmed());
        for (const char *name : {"E_doorsnede_sub_", "E_lengte_sub_", "E_kw_sub_"})
            EXPECT_TRUE(control(QString::fromLatin1(name) + QString::number(n))->toolTip().contains(du))
                << name << n << " " << control(QString::fromLatin1(name) + QString::number(n))->toolTip().toStdString();
    }
    EXPECT_EQ(text(QStringLiteral("E_doorsnede_main_6")), QStringLiteral(" -")) << "beyond the branches nothing is shown";
    const StamvelmoResultaat &r = stamvelmo_resultaat();
    ASSERT_TRUE(r.kw_totaal);
    EXPECT_EQ(text(QStringLiteral("E_kw_totaal")), services::double_to_label(*r.kw_totaal, false, false, 0, 1));
    EXPECT_FALSE(control(QStringLiteral("ScrollBox1"))->toolTip().isEmpty()) << "the summary in the rows' hint";
}

// A ring calculated from the window: the closing segment shows the size the pass from the other
// end gave it. Its current and drop are no result of the run, which gives the trunk fed at
// segment 1: its hint shows no "0.0 A" for a segment that carries the trunk once segment 1 is off.
// The branches are behind gG fuses, which clear the 30 kW branch's fault also with the ring
// opened at segment 1; behind C-curve breakers that run stops and shows no result.
TEST_F(TrunkWindow, ARingsClosingSegmentShowsItsSizeAndNoCurrentItWasNotGiven)
{
    branches(6, 1, 150, 8);
    trunk().sub_kw[1] = 30;
    trunk().ring = 2;
    trunk().main_lengte[56] = 150;
    branches_behind_fuses();
    model::lijst1 &bt = basis();
    bt.keuze_kortsluitvermogen_voeding = 1;
    bt.kortsluitvermogen_voeding_max = bt.kortsluitvermogen_voeding_min = 20;
    bt.kortsluitvermogen_voeding_max_onbegrensd = bt.kortsluitvermogen_voeding_min_onbegrensd = 20;
    start_stamvelmo();
    druk();
    const model::lijst41 &t = trunk();
    ASSERT_GE(t.main_doorsnedenr[1][56], 1);
    EXPECT_TRUE(text(QStringLiteral("E_doorsnede_main_56")).contains(model::conductor_tables().sizes.mm2AWG_s[t.main_doorsnedenr[1][56]].trimmed()));
    for (const char *name : {"E_doorsnede_main_56", "E_lengte_main_56"})
        EXPECT_EQ(control(QString::fromLatin1(name))->toolTip().toStdString(), "") << name;
    // Segment 6 carries branch 6's 1 kW in the run the rows show.
    ASSERT_GT(t.main_stroom[6], 0);
    EXPECT_TRUE(control(QStringLiteral("E_doorsnede_main_6"))->toolTip().contains(QStringLiteral("Current:  ") + services::double_to_label(t.main_stroom[6], false, false, 0, 0).trimmed()))
        << control(QStringLiteral("E_doorsnede_main_6"))->toolTip().toStdString();
}

// A ring whose closing segment has no length: Calculate is refused with one message that names
// the closing segment's row, the cursor goes to that row's length (brought into view, 48 rows
// below branch 8), and no program error about its size follows the refusal.
TEST_F(TrunkWindow, ARingWithoutAClosingLengthIsRefusedAtItsRow)
{
    branches(8, 1, 20, 8);
    trunk().ring = 2;
    trunk().main_lengte[56] = 0;
    start_stamvelmo();
    window().show();
    QApplication::setActiveWindow(&window());
    QCoreApplication::processEvents();
    std::vector<platform::MessageRequest> shown;
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        EXPECT_TRUE(platform::click(window(), QStringLiteral("B_Calculate")));
        shown = user->messages();
    }
    QCoreApplication::processEvents();
    QStringList keys;
    for (const platform::MessageRequest &m : shown)
        keys << m.key;
    EXPECT_EQ(keys, QStringList{QStringLiteral("trunk.ring.sluitstuk_zonder_lengte")});
    ASSERT_FALSE(shown.empty());
    const QString said = shown.front().line1 + shown.front().line2;
    EXPECT_TRUE(said.contains(QStringLiteral("Back to supplypoint"))) << said.toStdString();
    QWidget *lengte = control(QStringLiteral("E_lengte_main_56"));
    EXPECT_EQ(window().focusWidget(), lengte);
    EXPECT_EQ(lengte->visibleRegion().boundingRect(), lengte->rect()) << "the closing segment's length is out of view";
    EXPECT_NE(text(QStringLiteral("E_doorsnede_main_56")).trimmed(), services::catalogue_text(u"services.word.fout", services::taal).trimmed());
}

// Ten lamp posts phase to neutral on a three-phase trunk of 16 mm² copper, typed in as a user
// does: the window's voltage loss is the drop from the worst phase to the neutral, as the report
// prints it. By hand (IEC 60364-5-52 Annex G, b = 1 on the phase with the neutral's current in
// line with it; IEC 60228's R20 1.15 Ω/km for 16 mm², 0.004 1/K, λ = 0.08 mΩ/m; in % of 230 V)
// it lies between the drop at 20 °C and at PVC's 70 °C; L1 carries four of the ten.
TEST_F(TrunkWindow, ALightingTrunkShowsTheDropOfItsWorstPhaseWithTheNeutral)
{
    branches(10, 0.5, 30, 5);
    basis().driefase_velmo_gebruikt_voor_1fasenul_permast = true;
    trunk().sub_cos_ingestelde_waarde = 0.87;
    takken().fasen_is_3 = false;
    takken().Unet = 230;
    model::lijst2 &kt = model::data_model().zlk_trunk[0];
    kt.doorsnedemin_gekozen = kt.doorsnedemax_gekozen = size_nr(16);
    for (int i = 1; i <= 10; ++i)
        trunk().sub_kw[i] = 0;
    start_stamvelmo();
    for (int i = 1; i <= 10; ++i)
        type(QStringLiteral("E_kw_sub_%1").arg(i), QStringLiteral("0.5"));
    ASSERT_EQ(trunk().aantal_aftakkingen, 10);
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        EXPECT_TRUE(platform::click(window(), QStringLiteral("B_Calculate")));
    }
    const double cos_phi = 0.87, sin_phi = std::sqrt(1 - cos_phi * cos_phi);
    const auto hand = [&](double theta) {
        double du = 0;
        for (int w = 1; w <= 10; ++w) {
            double phase[4] = {};
            for (int j = w; j <= 10; ++j)
                phase[(j - 1) % 3 + 1] += 500 / (230 * cos_phi);
            double current = 0;
            for (int p = 1; p <= 3; ++p)
                current = std::max(current, phase[p] + std::max(0.0, phase[p] - (phase[1] + phase[2] + phase[3] - phase[p]) / 2));
            du += (1.15e-3 * 30 * (1 + 0.004 * (theta - 20)) * cos_phi + 0.08e-3 * 30 * sin_phi) * current;
        }
        return 100 * du / 230;
    };
    const double shown = text(QStringLiteral("E_dU_totaal")).trimmed().toDouble();
    EXPECT_GE(shown, hand(20) * 0.99) << "the phase conductor alone would show about half";
    EXPECT_LE(shown, hand(70) * 1.01);
    ASSERT_TRUE(stamvelmo_resultaat().spanningsverlies_stamvelmo);
    EXPECT_NEAR(*stamvelmo_resultaat().dU_totaal, *stamvelmo_resultaat().spanningsverlies_stamvelmo,
                1e-3 * *stamvelmo_resultaat().dU_totaal) << "the window and the report give one drop";
    EXPECT_TRUE(control(QStringLiteral("E_dU_totaal"))->toolTip().contains(QStringLiteral("phase L1 to the neutral")))
        << control(QStringLiteral("E_dU_totaal"))->toolTip().toStdString();
}

// A trunk whose drop stays over its limit after the sizing (here: the segments near the feed
// made one size smaller) shows by how much next to that option; a trunk within its limit
// shows nothing there.
TEST_F(TrunkWindow, ATrunkOverItsDropLimitShowsByHowMuch)
{
    start_stamvelmo();
    QLabel *label = control<QLabel>(QStringLiteral("L_mag_kleiner_aantal2"));
    struct Case {
        double kw, segment_m, dumax;
        bool over;
    };
    for (const Case &c : {Case{20, 150, 3, true}, Case{4, 25, 5, false}}) {
        SCOPED_TRACE(c.kw);
        branches(5, c.kw, c.segment_m, 12);
        trunk().mag_kleiner_check = true;
        trunk().mag_kleiner_aantal = 2;
        model::data_model().zlk_trunk[model::data_model().stamvelmo_volgnr].dumax = c.dumax;
        // Without the trunk end's fault: over 750 m its smallest current, with the conductors
        // at their end-of-fault temperature, makes the run thicken every segment for the
        // disconnection until the drop is far within any limit.
        model::data_model().basis_geg_trunk[model::data_model().stamvelmo_volgnr].doeGeenKortsluitberekening = true;
        {
            test::ScriptedScope user;
            user->set_failure_handler([](const QString &) {});
            EXPECT_TRUE(platform::click(window(), QStringLiteral("B_Calculate")));
        }
        const StamvelmoResultaat &r = stamvelmo_resultaat();
        ASSERT_EQ(r.du_boven_grens.has_value(), c.over);
        EXPECT_EQ(label->isVisibleTo(&window()), c.over);
        if (c.over) {
            EXPECT_GT(*r.du_boven_grens, c.dumax + 0.03);
            EXPECT_EQ(label->text(), QStringLiteral(" dU=") + QString::number(*r.du_boven_grens, 'f', 2) + QLatin1Char(' '));
        }
    }
}

// A trunk whose end's smallest fault current the feed device does not clear in any allowed
// time, even with the segments thickened down to the smallest drop limit, says so under the
// options: here a supply of 0.3 kA behind 5 x 4 kW on 25 m segments. On a 10 kA supply the end
// is cleared and nothing shows there.
TEST_F(TrunkWindow, ATrunkEndThatNoDropLimitProtectsIsNamed)
{
    start_stamvelmo();
    QLabel *label = control<QLabel>(QStringLiteral("L_kortsluitlengteoverflow"));
    struct Case {
        double supply_kA; // the supply's smallest short-circuit current
        bool overflow;
    };
    for (const Case &c : {Case{0.3, true}, Case{10, false}}) {
        SCOPED_TRACE(c.supply_kA);
        branches(5, 4, 25, 12);
        model::DataModel &m = model::data_model();
        const int v = m.stamvelmo_volgnr;
        m.zlk_trunk[v].dumax = 0.2;
        model::lijst1 &b = m.basis_geg_trunk[v];
        b.keuze_kortsluitvermogen_voeding = 1;
        b.kortsluitvermogen_voeding_min = b.kortsluitvermogen_voeding_min_onbegrensd = c.supply_kA;
        b.kortsluitvermogen_voeding_max = b.kortsluitvermogen_voeding_max_onbegrensd = 2 * c.supply_kA;
        {
            test::ScriptedScope user;
            user->set_failure_handler([](const QString &) {});
            EXPECT_TRUE(platform::click(window(), QStringLiteral("B_Calculate")));
        }
        const StamvelmoResultaat &r = stamvelmo_resultaat();
        EXPECT_EQ(r.kortsluitlengte_overschreden, c.overflow);
        EXPECT_EQ(label->isVisibleTo(&window()), c.overflow);
        EXPECT_EQ(r.afschakeltijd_stamvelmo.has_value(), !c.overflow);
    }
    // A changed input forgets the run, and the notice with it.
    type(QStringLiteral("E_kw_sub_1"), QStringLiteral("5"));
    EXPECT_FALSE(label->isVisibleTo(&window()));
}

// The window's screen texts apply in each language, every row reaching its control: the
// families of row controls get row 1's hint on each of their 55 controls.
TEST_F(TrunkWindow, TheScreenTextsApplyInEachLanguage)
{
    const char *hints[] = {" Keuze van het type van de belasting.", "Choice of load type.", " Option des Lasttyp."};
    start_stamvelmo();
    for (int language = 0; language <= 2; ++language) {
        SCOPED_TRACE(language);
        services::taal = language;
        const texts::ScreenTextReport report = texts::zet_teksten_van_venster(QStringLiteral("velmou4_form"));
        EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_GT(report.rows_applied, 150);
        for (int n : {1, 30, 55})
            EXPECT_TRUE(control(QStringLiteral("CB_aftakkingIsmotor%1").arg(n))->toolTip().startsWith(QString::fromUtf8(hints[language]))) << n;
    }
    services::taal = 1;
}

// The frame tells a sub-trunk from the main trunk: the feed and right-hand panels, the title
// bar with the column headers and the rows' background change colour, and change back on
// return to the main trunk.
TEST_F(TrunkWindow, ASubTrunkHasTheFrameColoursOfItsOwn)
{
    branches(8, 2, 20, 15);
    trunk().sub_circuit[7] = 66;
    trunk().sub_stamvelmonr_aftakking[7] = 3;
    start_stamvelmo();
    const struct {
        const char *name;
        QColor hoofd, sub;
    } cases[] = {
        {"P_voedingsinfo", QColor(253, 253, 253), QColor(217, 215, 176)},
        {"P_knoppen_rechtsboven_onder", QColor(253, 253, 253), QColor(217, 215, 176)},
        {"P_titelbalk1", QColor(229, 229, 229), QColor(211, 211, 203)},
        {"P_sub_kw", QColor(229, 229, 229), QColor(211, 211, 203)},
        {"P_Sub_subnr", QColor(229, 229, 229), QColor(211, 211, 203)},
        {"P_rijen", QColor(255, 255, 255), QColor(217, 215, 176)},
    };
    const auto shown = [](const char *name) {
        QWidget *w = control(QString::fromLatin1(name));
        EXPECT_TRUE(w->autoFillBackground()) << name << " paints its colour";
        return w->palette().color(w->backgroundRole());
    };
    for (const auto &c : cases)
        EXPECT_EQ(shown(c.name), c.hoofd) << c.name;
    model::data_model().stamvelmo_volgnr = 3;
    window().zet_stamvelmo_controls();
    for (const auto &c : cases)
        EXPECT_EQ(shown(c.name), c.sub) << c.name;
    model::data_model().stamvelmo_volgnr = 0;
    window().zet_stamvelmo_controls();
    for (const auto &c : cases)
        EXPECT_EQ(shown(c.name), c.hoofd) << c.name;
    // The command buttons' panel takes the settings' button colour.
    QWidget *knoppen = control(QStringLiteral("P_knoppen"));
    const int knop_kleur = model::program_state().kleur_knoppen_panel;
    EXPECT_EQ(knoppen->palette().color(knoppen->backgroundRole()),
              QColor(knop_kleur & 0xFF, (knop_kleur >> 8) & 0xFF, (knop_kleur >> 16) & 0xFF));
}

// Behind extra supply cables and a step-up transformer the feed panel shows the main trunk's
// own short-circuit current, lower than the supply's; without both it shows none, and a supply
// of 0 kA leaves its notice to Calculate.
TEST_F(TrunkWindow, TheFeedShowsTheCurrentBehindExtraCablesAndStepUp)
{
    branches(3, 10, 20, 15);
    model::lijst1 &b = basis();
    b.keuze_kortsluitvermogen_voeding = 1;
    b.kortsluitvermogen_voeding_max = b.kortsluitvermogen_voeding_min = 10;
    b.kortsluitvermogen_voeding_max_onbegrensd = b.kortsluitvermogen_voeding_min_onbegrensd = 10;
    model::lijst5 &s = model::data_model().schakeling_trunk[0];
    start_stamvelmo();
    auto *ik = control<QLabel>(QStringLiteral("L_Ik_voeding"));
    EXPECT_FALSE(ik->isVisibleTo(&window())) << "nothing lies between the supply and the trunk";

    s.stepup.kVA = 400;
    s.stepup.R_stepup = 0.005;
    s.stepup.X_stepup = 0.016;
    s.stepup.overzet = 2.5;
    s.extravelmo[1].lengte = 40;
    s.extravelmo[1].doorsnedenr = size_nr(95);
    s.extravelmo[1].parallel = 1;
    s.extravelmo[1].cu_ipv_al = true;
    window().zet_stamvelmo_controls();
    ASSERT_TRUE(ik->isVisibleTo(&window()));
    // The run's smallest current where the trunk starts, named as the smallest; the supply's
    // given current beside it as the largest.
    ASSERT_TRUE(ik->text().startsWith(QStringLiteral("Ik min = ")) && ik->text().endsWith(QStringLiteral(" kA"))) << ik->text().toStdString();
    EXPECT_EQ(control<QLabel>(QStringLiteral("L_Ik_trafomodule"))->text(), QStringLiteral("Ik max = 10.0 kA"));
    const double ka = ik->text().mid(9).chopped(3).toDouble();
    // At least the step-up's own impedance lies behind the supply: 400 V / √3 / 16.8 mΩ = 13.8 kA
    // is the ceiling without the supply, the supply's 10 kA the ceiling without the step-up.
    EXPECT_GT(ka, 1.0);
    EXPECT_LT(ka, 10.0);
    EXPECT_EQ(s.stepup.overzet, 2.5) << "the ratio is back as it was";

    // A sub-trunk has no current of its own in the panel.
    model::data_model().schakeling_trunk[3] = s;
    model::data_model().basis_geg_trunk[3] = b;
    model::data_model().stamvelmo_volgnr = 3;
    window().zet_stamvelmo_controls();
    EXPECT_EQ(ik->text(), QString());
    model::data_model().stamvelmo_volgnr = 0;

    // A supply of 0 kA: no notice from the screen's refresh, the given value shows.
    b.kortsluitvermogen_voeding_max = b.kortsluitvermogen_voeding_max_onbegrensd = 0;
    {
        test::ScriptedScope user;
        window().zet_stamvelmo_controls();
        EXPECT_TRUE(user->messages().empty());
    }
    EXPECT_EQ(ik->text(), QStringLiteral("Ik max = 0.0 kA"));
}

// Where the panels above would leave the rows less than a third of the room, or less than half
// of the rows they show without the hints (a large zoom, a small screen), the start-here hints
// give way to the rows; in a room of 1600 x 1000 at 100 % they stay.
TEST_F(TrunkWindow, TheStartHintsGiveWayToTheRowsInASmallRoom)
{
    branches(3, 10, 20, 15);
    model::program_state().advanced_version_advancedmode = 0;
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u4, 0);
    start_stamvelmo();
    const QStringList hints{"P_starthier01", "P_starthier11", "P_starthier31", "P_starthier41"};
    const auto hints_shown = [&hints] {
        int n = 0;
        for (const QString &h : hints)
            n += !control<QWidget>(h)->isHidden();
        return n;
    };
    window().pas_grootte_aan(QSize(1600, 1000));
    QCoreApplication::processEvents();
    EXPECT_EQ(hints_shown(), 4);
    window().pas_grootte_aan(QSize(1600, 560));
    QCoreApplication::processEvents();
    EXPECT_EQ(hints_shown(), 0);
    EXPECT_GE(control<QWidget>(QStringLiteral("ScrollBox1"))->height(), 560 / 3);
}

// The opening fits the window once, before it shows it, in the room its show then finds (the
// screen's less the frame the platform tells), and the show leaves it as it is: a fit once shown
// gives it no other size.
TEST_F(TrunkWindow, TheOpeningFitsTheWindowAsItsShowWould)
{
    branches(12, 10, 20, 15);
    start_stamvelmo();
    QCoreApplication::processEvents();
    const QSize geopend = window().size();
    window().pas_grootte_aan_scherm();
    QCoreApplication::processEvents();
    EXPECT_EQ(window().size(), geopend);
}

// At 150 % a screen of 1600 x 1000 with a window manager leaves the window some 1067 x 627: the
// panels above, wrapped to that width, give up height and scroll, but never the run's results
// (the short-circuit currents, the power and the length stay in view whole); the branch rows
// take the rest, seven of them here. In a room of 1600 x 960 the panels keep their full height
// and ten rows stay in sight.
TEST_F(TrunkWindow, TheResultsAndTheBranchRowsStayInSightAt150Percent)
{
    branches(12, 10, 20, 15);
    start_stamvelmo();
    const auto rijen_in_zicht = [] {
        auto *scroll = control<QScrollArea>(QStringLiteral("ScrollBox1"));
        const QRect zicht(scroll->viewport()->mapTo(&window(), QPoint(0, 0)), scroll->viewport()->size());
        int n = 0;
        for (int i = 1; i <= 55; ++i) {
            const QWidget *rij = control(QStringLiteral("E_kw_sub_%1").arg(i));
            n += zicht.contains(QRect(rij->mapTo(&window(), QPoint(0, 0)), rij->size()));
        }
        return n;
    };
    auto *kop = control<QScrollArea>(QStringLiteral("ScrollBoxKop"));
    window().pas_grootte_aan(QSize(1600, 960));
    QCoreApplication::processEvents();
    EXPECT_GE(rijen_in_zicht(), 10);
    EXPECT_GE(kop->height(), control(QStringLiteral("P_kop"))->sizeHint().height() - 1) << "the panels keep their height";
    window().pas_grootte_aan(QSize(1067, 627));
    QCoreApplication::processEvents();
    EXPECT_LE(window().height(), 627);
    EXPECT_GE(rijen_in_zicht(), 7);
    for (const char *resultaat : {"E_kortsluitstroom_max", "E_kortsluitstroom_min", "E_kw_totaal", "E_m_totaal", "E_dU_totaal"}) {
        const QWidget *veld = control(QString::fromLatin1(resultaat));
        EXPECT_EQ(veld->visibleRegion().boundingRect(), veld->rect()) << resultaat << " in view whole";
    }
    // The panels above are all there, in their own scroll area: its scroll bar reaches them.
    EXPECT_LT(kop->height(), control(QStringLiteral("P_kop"))->height());
    EXPECT_TRUE(kop->verticalScrollBar()->isVisibleTo(&window()));
    EXPECT_TRUE(control(QStringLiteral("B_editCabledata"))->isVisibleTo(&window()));
}

// The two widest row headings keep one line where the window has the room and wrap where it
// has not, giving way before the rows' fields do, so that the rows fit its width without
// scrolling sideways, in every language; at their narrowest they still show each line whole
// (the tables' headings begin with a space).
TEST_F(TrunkWindow, TheWidestRowHeadingsWrapSoThatTheRowsFitANarrowWindow)
{
    branches(12, 10, 20, 15);
    start_stamvelmo();
    auto *scroll = control<QScrollArea>(QStringLiteral("ScrollBox1"));
    const QStringList koppen = {QStringLiteral("L_nummerfirstpole"), QStringLiteral("P_sub_lengte")};
    const auto regels = [](const QLabel &kop) {
        return kop.fontMetrics().boundingRect(kop.contentsRect(), Qt::AlignLeft | Qt::TextWordWrap, kop.text());
    };
    for (int language = 0; language <= 2; ++language) {
        SCOPED_TRACE(language);
        services::taal = language;
        texts::zet_teksten_van_venster(QStringLiteral("velmou4_form"));
        window().pas_grootte_aan(QSize(1600, 960));
        QCoreApplication::processEvents();
        for (const QString &naam : koppen) {
            const auto *kop = control<QLabel>(naam);
            EXPECT_LT(regels(*kop).height(), 2 * kop->fontMetrics().lineSpacing()) << naam.toStdString() << " keeps one line";
        }
        // Narrower than the rows ask by a third of what the headings could give: they wrap, the
        // rows fit, and the rows' fields and choices keep their width (but for a pixel of
        // rounding).
        auto *rijen = control(QStringLiteral("P_rijen"));
        const int rand = 24 + 2 * scroll->frameWidth() + scroll->verticalScrollBar()->sizeHint().width();
        int speling = 0;
        for (const QString &naam : koppen)
            speling += control(naam)->sizeHint().width() - control(naam)->minimumSizeHint().width();
        ASSERT_GT(speling, 0);
        const char *velden[] = {"CB_aftakkingIsmotor1", "E_kw_sub_1", "E_fuse_sub_1", "E_lengte_sub_1"};
        QList<int> breed;
        for (const char *veld : velden)
            breed.append(control(QString::fromLatin1(veld))->width());
        window().pas_grootte_aan(QSize(rijen->sizeHint().width() + rand - speling / 3, 960));
        QCoreApplication::processEvents();
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "the rows fit the window's width";
        EXPECT_LE(rijen->width(), scroll->viewport()->width());
        for (const QString &naam : koppen) {
            const auto *kop = control<QLabel>(naam);
            EXPECT_GE(regels(*kop).height(), 2 * kop->fontMetrics().lineSpacing() - 2) << naam.toStdString() << " wraps";
        }
        for (int i = 0; i < int(std::size(velden)); ++i)
            EXPECT_GE(control(QString::fromLatin1(velden[i]))->width(), breed[i] - 1) << velden[i];
        for (const QString &naam : koppen) {
            auto *kop = control<QLabel>(naam);
            const QSize kleinst = kop->minimumSizeHint();
            const QSize oud = kop->size();
            kop->resize(kleinst.width(), kop->heightForWidth(kleinst.width()));
            EXPECT_LE(regels(*kop).width(), kop->contentsRect().width()) << naam.toStdString() << " shows its lines whole";
            EXPECT_LE(regels(*kop).height(), kop->contentsRect().height()) << naam.toStdString();
            kop->resize(oud);
        }
    }
    services::taal = 1;
    texts::zet_teksten_van_venster(QStringLiteral("velmou4_form"));
}

// The list opens the window on one of its trunk rows without fitting it first: the show fits it
// to the screen as the module's own button does, so the rows get their room and not the few
// of whatever size the window had.
TEST_F(TrunkWindow, AShowWithoutAFitGivesTheRowsTheirRoom)
{
    branches(3, 10, 20, 15);
    window().hide();
    window().resize(1400, 320);
    window().show();
    QCoreApplication::processEvents();
    const QRect room = window().screen()->availableGeometry();
    EXPECT_TRUE(room.contains(window().frameGeometry()));
    EXPECT_GE(control<QWidget>(QStringLiteral("ScrollBox1"))->height(), room.height() / 3);
    window().hide();
}

// The start-here hints show on a first use at the simple display levels; typing in the first
// row puts away the hint that asks for it, and a click on any hint (the example included) or
// the first Calculate puts all of them away for good.
TEST_F(TrunkWindow, StartHintsLeadAFirstUserUntilDismissed)
{
    const char *frames[] = {"P_starthier01", "P_starthier11", "P_starthier31", "P_starthier41"};
    const auto shown = [&frames] {
        QStringList names;
        for (const char *f : frames)
            if (control(QString::fromLatin1(f))->isVisibleTo(&window()))
                names << QString::fromLatin1(f);
        return names.join(u' ').toStdString();
    };
    const auto click = [](const char *name) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(control(QString::fromLatin1(name)), &release);
    };
    branches(3, 10, 20, 15);
    const struct {
        int level;
        const char *dismiss;
    } cases[] = {{0, "L_starthier1"}, {1, "Image19"}, {0, "P_starthier41"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dismiss);
        model::program_state().advanced_version_advancedmode = c.level;
        model::zet_getoond(model::NoticeFlag::getoond_starthint_u4, 0);
        start_stamvelmo();
        EXPECT_EQ(shown(), "P_starthier01 P_starthier11 P_starthier31 P_starthier41");
        type(QStringLiteral("E_kw_sub_2"), QStringLiteral("4"));
        EXPECT_EQ(shown(), "P_starthier01 P_starthier11 P_starthier31 P_starthier41") << "only the first row's entry follows the hint";
        type(QStringLiteral("E_kw_sub_1"), QStringLiteral("4"));
        EXPECT_EQ(shown(), "P_starthier01 P_starthier11 P_starthier41");
        click(c.dismiss);
        EXPECT_EQ(shown(), "");
        EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_starthint_u4), 1);
        release_velmou4_form();
        start_stamvelmo();
        EXPECT_EQ(shown(), "") << "dismissed for good";
        release_velmou4_form();
    }

    // The expert level never shows them; the first Calculate dismisses them.
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u4, 0);
    model::program_state().advanced_version_advancedmode = 2;
    start_stamvelmo();
    EXPECT_EQ(shown(), "");
    release_velmou4_form();
    model::program_state().advanced_version_advancedmode = 0;
    start_stamvelmo();
    ASSERT_EQ(shown(), "P_starthier01 P_starthier11 P_starthier31 P_starthier41");
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        EXPECT_TRUE(platform::click(window(), QStringLiteral("B_Calculate")));
    }
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_starthint_u4), 1);

    // The thermal segment option is stored nowhere and read by no calculation: it stays hidden,
    // with its caption and help.
    services::taal = 0;
    texts::zet_teksten_van_venster(QStringLiteral("velmou4_form"));
    auto *thermisch = control<QCheckBox>(QStringLiteral("CB_segment_thermisch_niet_berekenen_op_veiligheid"));
    EXPECT_FALSE(thermisch->isVisibleTo(&window()));
    EXPECT_TRUE(thermisch->text().startsWith(QStringLiteral("Het 2e en volgende segmenten"))) << thermisch->text().toStdString();
    EXPECT_EQ(control<QLabel>(QStringLiteral("L_starthier0"))->text().replace(QLatin1Char('\r'), QLatin1Char('\n')),
              QStringLiteral("1) Deze vertikale lijn is bedoeld de stamvelmo.\n (de maximaal 55 aftakkingen staan horizontaal naar rechts)"));
    services::taal = 1;
}

// Sub-trunk `s` at branch `tak` of the main trunk: two branches of 4 kW.
void sub_trunk(int s, int tak)
{
    model::lijst41 &hoofd = model::data_model().trunk[0];
    hoofd.sub_circuit[tak] = 66;
    hoofd.sub_stamvelmonr_aftakking[tak] = s;
    model::lijst41 &sub = model::data_model().trunk[s];
    for (int i = 1; i <= 2; ++i) {
        sub.sub_kw[i] = 4;
        sub.sub_lengte[i] = 5;
        sub.main_lengte[i] = 10;
        sub.sub_circuit[i] = 51;
    }
    sub.werkelijkebelasting = 100;
    sub.gelijktijdigheid = 1;
    sub.ring = 1;
}

// Sub-trunk 3 at branch 7 of the main trunk, calculated with it; then segment 3 of the main
// trunk gets longer and its branch 1 takes 9000 kW, more than 10 of the largest zuded in parallel
// carry: the Calculate stops before any sub-trunk is fed. The sub-trunk keeps what was entered
// and its sizes, but none of the results of the run before, worked out on the branch point as it
// was then; the next good Calculate feeds and calculates it again, on the weaker point.
TEST_F(TrunkWindow, ACalculateThatStopsOnTheMainTrunkLeavesItsSubTrunkNoResultOfTheRunBefore)
{
    branches(8, 2, 20, 15);
    sub_trunk(3, 7);
    const model::lijst41 &sub = std::as_const(model::data_model()).trunk[3];
    start_stamvelmo();
    druk();
    ASSERT_EQ(window().status(1).toStdString(), " Calculation done, data on display updated");
    const model::lijst1 &voeding = std::as_const(model::data_model()).basis_geg_trunk[3];
    ASSERT_GT(sub.sub_zekering[1], 0);
    ASSERT_GT(voeding.kortsluitstroom_max, 0);
    // 4 kW three-phase at 400 V and cos phi 0.87.
    const double stroom = 4000 / (std::sqrt(3.0) * 400 * 0.87);
    ASSERT_NEAR(sub.sub_stroom[1], stroom, 1e-3);
    const double ik_eerst = sub.sub_ik_max[1];
    const double ik_min_eerst = sub.sub_ik_min[1];
    ASSERT_GT(ik_min_eerst, 0);
    const int doorsnede = sub.sub_doorsnedenr[1];

    type(QStringLiteral("E_lengte_main_3"), QStringLiteral("200"));
    type(QStringLiteral("E_kw_sub_1"), QStringLiteral("9000"));
    druk();
    ASSERT_EQ(window().status(1).toStdString(), " Calculation stopped because of an error");
    for (double v : {sub.sub_stroom[1], sub.sub_du[1], sub.sub_zekering[1], sub.sub_ik_max[1], sub.sub_ik_min[1],
                     sub.sub_Ik_voedingspunt[1], sub.sub_Ik_min_voedingspunt[1], sub.sub_dU_voedingspunt[1],
                     sub.main_stroom[1], sub.main_du[1], sub.main_kw[1], sub.main_zekering, voeding.kortsluitstroom_max,
                     voeding.kortsluitstroom_min})
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(sub.sub_kriterium_keuze[1].isEmpty());
    EXPECT_EQ(sub.sub_kw[1], 4);
    EXPECT_EQ(sub.sub_lengte[1], 5);
    EXPECT_EQ(sub.main_lengte[1], 10);
    EXPECT_EQ(sub.sub_doorsnedenr[1], doorsnede);

    // Shown from its branch, the sub-trunk's row hints tell no current of the run before.
    toon_sub(7);
    ASSERT_EQ(model::data_model().stamvelmo_volgnr, 3);
    const QString hint = control(QStringLiteral("E_doorsnede_sub_1"))->toolTip();
    EXPECT_TRUE(hint.startsWith(QStringLiteral(" Current:  0.0 A\n"))) << hint.toStdString();
    EXPECT_FALSE(hint.contains(services::double_to_label_naar_boven(ik_eerst, false, 0, 0).trimmed())) << hint.toStdString();
    EXPECT_EQ(text(QStringLiteral("E_kortsluitstroom_max")), QStringLiteral(" -"));
    sluiten();
    ASSERT_EQ(model::data_model().stamvelmo_volgnr, 0);

    // Branch 1 back to 2 kW: the sub-trunk is fed at the branch point as now calculated.
    type(QStringLiteral("E_kw_sub_1"), QStringLiteral("2"));
    druk();
    ASSERT_EQ(window().status(1).toStdString(), " Calculation done, data on display updated");
    EXPECT_NEAR(sub.sub_stroom[1], stroom, 1e-3);
    EXPECT_GT(sub.sub_ik_min[1], 0);
    EXPECT_LT(sub.sub_ik_min[1], ik_min_eerst) << "the weaker feed behind the longer segment 3";
}

// Sub-trunks 3 and 4 at branches 5 and 7 of the main trunk, calculated with it; then segment 3
// gets longer and sub-trunk 3 keeps one branch, which it cannot be calculated with: the press
// stops at sub-trunk 3 and feeds no sub-trunk 4. That one keeps none of the results of the run
// before: the fault currents worked out on the stronger branch point (866/117 A) lie above the
// ones of the point as it now is (842/114 A). Nor does the main trunk keep the first pass the
// stopped press gave it, on the sub-trunks' powers as they were: its records, its rows' hints and
// the trunk device the station's diagram names hold no figure of it.
TEST_F(TrunkWindow, ACalculateThatStopsOnASubTrunkLeavesTheSubTrunksItDidNotFeedNoResultOfTheRunBefore)
{
    branches(8, 2, 20, 15);
    sub_trunk(3, 5);
    sub_trunk(4, 7);
    start_stamvelmo();
    druk();
    ASSERT_EQ(window().status(1).toStdString(), " Calculation done, data on display updated");
    const model::lijst41 &sub = std::as_const(model::data_model()).trunk[4];
    const double ik_min_eerst = sub.sub_ik_min[1];
    ASSERT_GT(ik_min_eerst, 0);

    type(QStringLiteral("E_lengte_main_3"), QStringLiteral("200"));
    model::data_model().trunk[3].sub_kw[2] = 0;
    druk();
    ASSERT_EQ(window().status(1).toStdString(), " Calculation stopped because of an error");
    for (double v : {sub.sub_stroom[1], sub.sub_ik_max[1], sub.sub_ik_min[1], sub.sub_Ik_voedingspunt[1],
                     sub.main_stroom[1], std::as_const(model::data_model()).basis_geg_trunk[4].kortsluitstroom_min})
        EXPECT_EQ(v, 0);
    const model::lijst41 &hoofd = std::as_const(model::data_model()).trunk[0];
    for (double v : {hoofd.main_stroom[1], hoofd.main_du[3], hoofd.main_zekering, hoofd.sub_stroom[1], hoofd.sub_zekering[1],
                     hoofd.sub_Ik_voedingspunt[5], hoofd.sub_Ik_min_voedingspunt[7],
                     std::as_const(model::data_model()).basis_geg_trunk[0].kortsluitstroom_max})
        EXPECT_EQ(v, 0);
    EXPECT_FALSE(stamvelmo_resultaat().zekering_trunk.has_value());
    const QString hoofd_hint = control(QStringLiteral("E_doorsnede_sub_1"))->toolTip();
    EXPECT_TRUE(hoofd_hint.startsWith(QStringLiteral(" Current:  0.0 A\n"))) << hoofd_hint.toStdString();
    EXPECT_EQ(sub.sub_kw[1], 4);
    toon_sub(7);
    const QString hint = control(QStringLiteral("E_doorsnede_sub_1"))->toolTip();
    EXPECT_TRUE(hint.startsWith(QStringLiteral(" Current:  0.0 A\n"))) << hint.toStdString();
    sluiten();

    // Sub-trunk 3 with its two branches again: sub-trunk 4 is fed at the point as it now is.
    model::data_model().trunk[3].sub_kw[2] = 4;
    druk();
    ASSERT_EQ(window().status(1).toStdString(), " Calculation done, data on display updated");
    EXPECT_GT(sub.sub_ik_min[1], 0);
    EXPECT_LT(sub.sub_ik_min[1], ik_min_eerst) << "the weaker feed behind the longer segment 3";
}

} // namespace
} // namespace velmo::trunk::fixtures
