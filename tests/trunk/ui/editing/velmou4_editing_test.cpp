// Editing the trunk window's rows as a user does: a click in a field and a column button, the
// notices before them, the branch-number menu, the restart boxes, the simultaneity factor, the
// pictures that open the parameter dialog, and Enter or F9 that calculate once.
#include "trunk/trunk_fixture.h"

#include "model/program_state.h"
#include "model/project_globals.h"
#include "platform/ui/modal_driver.h"
#include "transformer/ui/velmou3_form.h"
#include "services/help_reference.h"
#include "trunk/phase_rotation.h"
#include "trunk/trunk_status.h"
#include "trunk/ui/velmou41_opener.h"
#include "trunk/ui/velmou4_editing.h"
#include "trunk/ui/velmou4_form.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace velmo::trunk::fixtures {
namespace {

class TrunkEditing : public TrunkProject {
protected:
    void TearDown() override
    {
        installeer_open_edit_form_u4({});
        transformer::release_velmou3_form();
        release_velmou4_form();
        TrunkProject::TearDown();
    }
    static Tvelmou4_form &venster() { return velmou4_form(); }
    template <class T = QWidget> static T *ctl(const QString &name) { return venster().require<T>(name); }
    // A press of the left mouse button in the field, as a user starts editing it.
    static void druk(const QString &name)
    {
        QWidget *w = ctl(name);
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
    }
    static void binnen(const QString &name)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(ctl(name), &in);
    }
    // A click on a button, a label or a picture.
    static bool klik(const QString &name)
    {
        if (venster().find<QAbstractButton>(name))
            return platform::click(venster(), name);
        if (!ctl(name)->isVisible())
            return false;
        druk(name);
        return true;
    }
    static void typ(const QString &name, const QString &text)
    {
        QWidget *target = ctl(name);
        if (auto *edit = qobject_cast<QLineEdit *>(target))
            edit->selectAll();
        for (const QChar c : text)
            platform::press_key(target, c.unicode(), Qt::NoModifier, QString(c));
        if (text.isEmpty())
            platform::press_key(target, Qt::Key_Delete, Qt::NoModifier, QString());
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(target, &out);
    }
    static QString tekst(const QString &name) { return ctl<QLineEdit>(name)->text(); }
    static bool zichtbaar(const QString &name) { return ctl(name)->isVisible(); }
};

QString rij_naam(const char *familie, int n) { return QString::fromLatin1(familie) + QString::number(n); }

// Each copy-down button fills its column from the row clicked last, the next press from the row
// just filled; row 55 and a row that was never clicked copy nothing.
TEST_F(TrunkEditing, CopyDownFillsTheColumnFromTheRowClickedLast)
{
    branches(6, 2, 20, 15);
    trunk().sub_kw[3] = 7.5;
    trunk().main_lengte[3] = 42;
    trunk().sub_lengte[3] = 11;
    trunk().sub_circuit[3] = 10;
    start_stamvelmo();
    EXPECT_FALSE(zichtbaar(QStringLiteral("B_sub_kw_omlaag"))) << "no field clicked since the window opened";

    druk(QStringLiteral("E_kw_sub_3"));
    ASSERT_TRUE(zichtbaar(QStringLiteral("B_sub_kw_omlaag")));
    EXPECT_FALSE(zichtbaar(QStringLiteral("B_copy_mainlengte_omlaag")));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(klik(QStringLiteral("B_sub_kw_omlaag")));
    for (int n = 4; n <= 6; ++n) {
        EXPECT_EQ(trunk().sub_kw[n], 7.5) << n;
        EXPECT_EQ(tekst(rij_naam("E_kw_sub_", n)), tekst(QStringLiteral("E_kw_sub_3"))) << n;
    }
    EXPECT_EQ(trunk().sub_kw[7], 0);
    EXPECT_EQ(venster().bewerken().onthouden(BewerkKolom::sub_kw), 6);

    druk(QStringLiteral("E_lengte_main_3"));
    EXPECT_FALSE(zichtbaar(QStringLiteral("B_sub_kw_omlaag"))) << "a click in another column forgets the row";
    ASSERT_TRUE(klik(QStringLiteral("B_copy_mainlengte_omlaag")));
    EXPECT_EQ(trunk().main_lengte[4], 42);
    druk(QStringLiteral("E_lengte_sub_3"));
    ASSERT_TRUE(klik(QStringLiteral("B_sub_lengte_omlaag")));
    EXPECT_EQ(trunk().sub_lengte[4], 11);
    binnen(QStringLiteral("CB_aftakkingIsmotor3"));
    ASSERT_TRUE(klik(QStringLiteral("B_sub_typeofload")));
    EXPECT_EQ(trunk().sub_circuit[4], 10);
    // A sub-trunk branch is not copied: the row below would be a sub-trunk without a number.
    trunk().sub_circuit[4] = 66;
    trunk().sub_stamvelmonr_aftakking[4] = 9;
    venster().zet_stamvelmo_controls();
    binnen(QStringLiteral("CB_aftakkingIsmotor4"));
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("Branch 4 feeds a sub-trunk"));
        ASSERT_TRUE(klik(QStringLiteral("B_sub_typeofload")));
    }
    EXPECT_EQ(trunk().sub_circuit[5], 51);
    // The boxes of the last rows remember their row as the first ones do.
    binnen(QStringLiteral("CB_aftakkingIsmotor50"));
    EXPECT_EQ(venster().bewerken().onthouden(BewerkKolom::typeofload), 50);

    trunk().sub_kw[55] = 3;
    druk(QStringLiteral("E_kw_sub_55"));
    ASSERT_TRUE(klik(QStringLiteral("B_sub_kw_omlaag")));
    EXPECT_EQ(trunk().sub_kw[55], 3);
    // The closing segment's length is no row for the buttons.
    druk(QStringLiteral("E_lengte_main_56"));
    EXPECT_FALSE(zichtbaar(QStringLiteral("B_copy_mainlengte_omlaag")));
    EXPECT_EQ(venster().bewerken().onthouden(BewerkKolom::main_lengte), -1);
}

// A copy-down button stays where it is while it is pressed again and again: the next click of a
// user who does not move the mouse lands on it too.
TEST_F(TrunkEditing, TheCopyDownButtonKeepsItsPlaceBetweenPresses)
{
    branches(6, 2, 20, 15);
    // A first user: the start-here hints shown and the copy notices asked.
    model::program_state().advanced_version_advancedmode = 0;
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u4, 0);
    start_stamvelmo();
    QCoreApplication::processEvents();
    const struct {
        const char *veld, *knop;
        model::NoticeFlag vlag;
    } kolommen[] = {
        {"E_lengte_main_1", "B_copy_mainlengte_omlaag", model::NoticeFlag::getoond_B_copy_mainlengte_omlaag},
        {"E_kw_sub_1", "B_sub_kw_omlaag", model::NoticeFlag::getoond_B_sub_kw_omlaag},
    };
    for (const auto &k : kolommen)
    for (const int hoogte : {1000, 640}) {
        SCOPED_TRACE(k.knop);
        SCOPED_TRACE(hoogte);
        venster().resize(1600, hoogte);
        QCoreApplication::processEvents();
        model::zet_getoond(k.vlag, 0);
        // The user clicks into the first row, which shows the column's buttons, types and goes
        // to the button: the entry puts away the hint that asked for it. Neither the button nor
        // the hints that stay move or change their size: a hint made wider wraps into fewer lines
        // and the rows below would move up.
        const QString veld = QString::fromLatin1(k.veld);
        const QString knop = QString::fromLatin1(k.knop);
        druk(veld);
        QCoreApplication::processEvents();
        const auto hints = [] {
            QList<QRect> geometrie;
            for (const char *h : {"P_starthier01", "P_starthier11", "P_starthier41", "ScrollBox1"})
                geometrie << ctl(QString::fromLatin1(h))->geometry();
            return geometrie;
        };
        const QList<QRect> hints_eerst = hints();
        const QPoint eerst = ctl(knop)->mapToGlobal(QPoint(0, 0));
        ctl<QLineEdit>(veld)->selectAll();
        for (const QChar c : QStringLiteral("25"))
            platform::press_key(ctl(veld), c.unicode(), Qt::NoModifier, QString(c));
        QFocusEvent uit(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(ctl(veld), &uit);
        QCoreApplication::processEvents();
        EXPECT_EQ(hints(), hints_eerst) << "after the entry";
        for (int i = 0; i < 3; ++i) {
            test::ScriptedScope user;
            if (i == 0)  // the notice before the first copy, "niet meer tonen": then never again
                user->answer_message(platform::ResultSecond, QString());
            ASSERT_TRUE(klik(knop));
            QCoreApplication::processEvents();
            EXPECT_TRUE(zichtbaar(knop));
            EXPECT_EQ(ctl(knop)->mapToGlobal(QPoint(0, 0)), eerst) << "press " << i + 1;
            EXPECT_EQ(hints(), hints_eerst) << "press " << i + 1;
        }
    }
}

// The notice before a copy: "annuleren" copies nothing, OK copies and asks again next time,
// "niet meer tonen" copies and is not asked again.
TEST_F(TrunkEditing, TheCopyNoticeCancelsOrCopiesAndStaysAwayAfterNietMeerTonen)
{
    branches(4, 2, 20, 15);
    model::zet_getoond(model::NoticeFlag::getoond_B_sub_kw_omlaag, 0);
    start_stamvelmo();
    druk(QStringLiteral("E_kw_sub_1"));
    test::ScriptedScope user;
    user->answer_message(platform::ResultThird, QStringLiteral("kW"));
    klik(QStringLiteral("B_sub_kw_omlaag"));
    EXPECT_EQ(venster().bewerken().onthouden(BewerkKolom::sub_kw), 1);
    trunk().sub_kw[1] = 9;
    user->answer_message(platform::ResultFirst, QStringLiteral("kW"));
    klik(QStringLiteral("B_sub_kw_omlaag"));
    EXPECT_EQ(trunk().sub_kw[2], 9);
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_B_sub_kw_omlaag), 0);
    user->answer_message(platform::ResultSecond, QStringLiteral("kW"));
    klik(QStringLiteral("B_sub_kw_omlaag"));
    EXPECT_EQ(trunk().sub_kw[3], 9);
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_B_sub_kw_omlaag), 1);
    trunk().sub_kw[3] = 7;
    klik(QStringLiteral("B_sub_kw_omlaag"));
    EXPECT_EQ(trunk().sub_kw[4], 7);
}

// Segment lengths shift from the row clicked last; the shared notice's "niet meer tonen"
// switches off the description column's notice too; the closing segment is never pushed out.
TEST_F(TrunkEditing, SegmentLengthsShiftAndTheClosingSegmentIsKept)
{
    branches(5, 2, 0, 15);
    for (int n = 1; n <= 5; ++n)
        trunk().main_lengte[n] = 10 * n;
    model::zet_getoond(model::NoticeFlag::getoond_button_shift_omschr_u4, 0);
    start_stamvelmo();
    test::ScriptedScope user;
    druk(QStringLiteral("E_lengte_main_4"));
    user->answer_message(platform::ResultThird, QStringLiteral("3"));
    ASSERT_TRUE(klik(QStringLiteral("B_shift_mainlengte_up")));
    const double omhoog[] = {10, 20, 40, 50, 0};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(trunk().main_lengte[n], omhoog[n - 1]) << n;
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_button_shift_omschr_u4), 1);

    druk(QStringLiteral("E_lengte_main_2"));
    ASSERT_TRUE(klik(QStringLiteral("B_shift_mainlengte_down")));
    EXPECT_EQ(trunk().main_lengte[2], 0);
    EXPECT_EQ(trunk().main_lengte[3], 20);

    trunk().main_lengte[56] = 33;
    druk(QStringLiteral("E_lengte_main_2"));
    user->answer_message(platform::ResultFirst, QStringLiteral("56"));
    ASSERT_TRUE(klik(QStringLiteral("B_shift_mainlengte_down")));
    EXPECT_EQ(trunk().main_lengte[56], 33);
    EXPECT_EQ(trunk().main_lengte[3], 20);

    // The description column asks nothing now either.
    trunk().sub_omschr[3] = QStringLiteral("Pomp");
    venster().zet_stamvelmo_controls();
    druk(QStringLiteral("E_omschr3"));
    ASSERT_TRUE(klik(QStringLiteral("B_shift_omschr_down")));
    EXPECT_EQ(trunk().sub_omschr[4], QStringLiteral("Pomp"));
    EXPECT_EQ(trunk().sub_omschr[3], QString());
}

TEST_F(TrunkEditing, ADescriptionCopiedDownHasItsLastNumberOrLetterRaised)
{
    branches(4, 2, 20, 15);
    start_stamvelmo();
    typ(QStringLiteral("E_omschr3"), QStringLiteral("Lamp 09"));
    druk(QStringLiteral("E_omschr3"));
    ASSERT_TRUE(klik(QStringLiteral("B_copy_omschr_down")));
    EXPECT_EQ(tekst(QStringLiteral("E_omschr4")), QStringLiteral("Lamp 10"));
    EXPECT_EQ(trunk().sub_omschr[4], QStringLiteral("Lamp 10"));
    EXPECT_FALSE(zichtbaar(QStringLiteral("B_shift_omschr_up")));
    ASSERT_TRUE(klik(QStringLiteral("B_copy_omschr_down")));
    EXPECT_EQ(trunk().sub_omschr[5], QStringLiteral("Lamp 11"));

    typ(QStringLiteral("E_omschr10"), QStringLiteral("Kast A"));
    druk(QStringLiteral("E_omschr10"));
    ASSERT_TRUE(klik(QStringLiteral("B_copy_omschr_down")));
    EXPECT_EQ(trunk().sub_omschr[11], QStringLiteral("Kast B"));
    // The trunk's own description is no row to copy from.
    druk(QStringLiteral("E_omschr0"));
    ASSERT_TRUE(klik(QStringLiteral("B_copy_omschr_down")));
    EXPECT_EQ(trunk().sub_omschr[1], QString());
}

// The red branch number opens the menu of its row: insert at row 3 of ten branches moves rows
// 3..10 down with their restart and sub-trunk link and shows no stale result; delete undoes it.
TEST_F(TrunkEditing, TheBranchNumberMenuInsertsAndDeletesWholeRows)
{
    branches(10, 2, 20, 15);
    for (int n = 1; n <= 10; ++n)
        trunk().sub_kw[n] = n;
    basis().driefase_velmo_gebruikt_voor_1of2fase_permast = true;
    basis().driefase_velmo_gebruikt_voor_3fase_permast = false;
    trunk().sub_restartL123[7] = true;
    trunk().sub_circuit[5] = 66;
    trunk().sub_stamvelmonr_aftakking[5] = 12;
    trunk().sub_omschr[3] = QStringLiteral("Pomp");
    ASSERT_TRUE(calculate());
    start_stamvelmo();
    bool fout = false;
    venster().schermbijwerken_metberekendegegevens_u4(fout);
    const QString boven = tekst(QStringLiteral("E_doorsnede_sub_2"));
    ASSERT_NE(boven, QStringLiteral(" -"));

    ASSERT_TRUE(klik(QStringLiteral("L_branchnr_3")));
    QAction *tussen = ctl<QAction>(QStringLiteral("PMNU_Aftakkingtussenvoegen"));
    QAction *weg = ctl<QAction>(QStringLiteral("PMNU_Aftakkingverwijderen"));
    EXPECT_EQ(tussen->text(), QStringLiteral("Insert branch, from incl. branch no. 3   (Pomp)"));
    EXPECT_EQ(weg->text(), QStringLiteral("Remove branch nr 3"));
    EXPECT_EQ(tussen->data().toInt(), 3);
    tussen->trigger();
    // The sub-trunk row's power is its sub-trunk's total, which the set-up puts in.
    for (int n = 4; n <= 11; ++n)
        if (n != 6) {
            EXPECT_EQ(trunk().sub_kw[n], n - 1) << n;
        }
    EXPECT_EQ(trunk().sub_kw[3], 0);
    EXPECT_EQ(trunk().sub_stamvelmonr_aftakking[6], 12);
    EXPECT_EQ(trunk().sub_circuit[6], 66);
    EXPECT_TRUE(trunk().sub_restartL123[8]);
    EXPECT_TRUE(ctl<QCheckBox>(QStringLiteral("CB_restartL123_8"))->isChecked());
    EXPECT_FALSE(ctl<QCheckBox>(QStringLiteral("CB_restartL123_7"))->isChecked());
    EXPECT_TRUE(ctl(QStringLiteral("L_stamvelmonr_aftakking6"))->isVisibleTo(&venster()));
    EXPECT_EQ(trunk().aantal_aftakkingen, 11);
    // Another branch changes the segments before it, the phases of the rows after it and the
    // totals: no row and no total shows a result of the trunk before the insertion.
    EXPECT_NE(boven, QStringLiteral(" -"));
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(tekst(rij_naam("E_doorsnede_sub_", n)), QStringLiteral(" -")) << n;
        EXPECT_EQ(tekst(rij_naam("E_doorsnede_main_", n)), QStringLiteral(" -")) << n;
    }
    for (const char *totaal : {"E_kw_totaal", "E_m_totaal", "E_dU_totaal", "E_A_totaal"})
        EXPECT_EQ(tekst(QString::fromLatin1(totaal)), QStringLiteral(" -")) << totaal;

    ASSERT_TRUE(klik(QStringLiteral("L_branchnr_3")));
    EXPECT_EQ(tussen->text(), QStringLiteral("Insert branch, from incl. branch no. 3")) << "an empty description adds nothing";
    weg->trigger();
    for (int n = 1; n <= 10; ++n)
        if (n != 5) {
            EXPECT_EQ(trunk().sub_kw[n], n) << n;
        }
    EXPECT_TRUE(trunk().sub_restartL123[7]);
    EXPECT_EQ(trunk().sub_stamvelmonr_aftakking[5], 12);
    EXPECT_EQ(trunk().aantal_aftakkingen, 10);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(tekst(rij_naam("E_doorsnede_sub_", n)), QStringLiteral(" -")) << n;
}

TEST_F(TrunkEditing, TheBranchNumberMenuCaptionsFollowTheRowAndItsDescription)
{
    branches(3, 2, 20, 15);
    trunk().nummerfirstpole = 5;
    struct Geval {
        const char *omschrijving, *staart;
    };
    const Geval gevallen[] = {{"-", ""}, {" ", ""}, {"", ""}, {"  ", "   (  )"}, {"Lamp", "   (Lamp)"}};
    start_stamvelmo();
    EXPECT_EQ(ctl<QLabel>(QStringLiteral("L_branchnr_1"))->text(), QStringLiteral("5"));
    for (const Geval &g : gevallen) {
        trunk().sub_omschr[1] = QString::fromUtf8(g.omschrijving);
        ASSERT_TRUE(klik(QStringLiteral("L_branchnr_1")));
        EXPECT_EQ(ctl<QAction>(QStringLiteral("PMNU_Aftakkingtussenvoegen"))->text(),
                  QStringLiteral("Insert branch, from incl. branch no. 1") + QString::fromUtf8(g.staart))
            << '"' << g.omschrijving << '"';
    }
    services::taal = 0;
    ASSERT_TRUE(klik(QStringLiteral("L_branchnr_2")));
    EXPECT_EQ(ctl<QAction>(QStringLiteral("PMNU_Aftakkingverwijderen"))->text(), QStringLiteral("Aftakking 2 verwijderen"));
    services::taal = 1;
}

// What would fall off the end of the trunk is refused with the row named; an insertion at
// row 1 warns that a trunk is kept in the project only while branch 1 has a power.
TEST_F(TrunkEditing, InsertingIsRefusedWhenRow55HoldsAPowerAndRow1WithoutPowerIsTold)
{
    branches(3, 2, 20, 15);
    trunk().sub_kw[55] = 4;
    start_stamvelmo();
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("55"));
    venster().bewerken().aftakkingtussenvoegen(2);
    EXPECT_EQ(trunk().sub_kw[3], 2);
    EXPECT_EQ(trunk().sub_kw[55], 4);
    user.verify_done();

    trunk().sub_kw[55] = 0;
    user->answer_message(platform::ResultFirst, QStringLiteral("Branch 1"));
    venster().bewerken().aftakkingtussenvoegen(1);
    EXPECT_EQ(trunk().sub_kw[1], 0);
    EXPECT_EQ(trunk().sub_kw[2], 2);
    user.verify_done();

    // A 0 typed in branch 1 is told when the entry ends, once a run.
    trunk().sub_kw[1] = 2;
    venster().zet_stamvelmo_controls();
    user->answer_message(platform::ResultFirst, QStringLiteral("Branch 1"));
    typ(QStringLiteral("E_kw_sub_1"), QStringLiteral("0"));
    EXPECT_EQ(trunk().sub_kw[1], 0);
    user.verify_done();
    typ(QStringLiteral("E_kw_sub_1"), QStringLiteral("0"));
}

// A restart box stores its flag and renumbers the phases at once, on every row alike.
TEST_F(TrunkEditing, EveryRestartBoxStoresItsFlagAndRenumbersThePhases)
{
    branches(55, 1, 10, 5);
    basis().driefase_velmo_gebruikt_voor_1of2fase_permast = true;
    basis().driefase_velmo_gebruikt_voor_3fase_permast = false;
    start_stamvelmo();
    for (int n : {5, 23, 50}) {
        SCOPED_TRACE(n);
        auto *box = ctl<QCheckBox>(rij_naam("CB_restartL123_", n));
        auto *volgende = ctl<QCheckBox>(rij_naam("CB_restartL123_", n + 1));
        box->click();
        EXPECT_TRUE(trunk().sub_restartL123[n]);
        EXPECT_TRUE(box->toolTip().contains(QStringLiteral("L1 "))) << box->toolTip().toStdString();
        EXPECT_TRUE(volgende->toolTip().contains(QStringLiteral("L2 "))) << volgende->toolTip().toStdString();
        box->click();
        EXPECT_FALSE(trunk().sub_restartL123[n]);
    }
}

// The simultaneity factor takes digits above 0 up to 1 when the entry ends, and the sub-trunks
// the branches feed take it too; anything else is refused and the factor stays.
TEST_F(TrunkEditing, TheSimultaneityFactorIsRefusedOutside0To1AndReachesTheSubTrunks)
{
    branches(4, 2, 20, 15);
    trunk().sub_circuit[2] = 66;
    trunk().sub_stamvelmonr_aftakking[2] = 7;
    trunk().sub_circuit[4] = 66;
    trunk().sub_stamvelmonr_aftakking[4] = 9;
    model::data_model().trunk[7].gelijktijdigheid = 1;
    model::data_model().trunk[9].gelijktijdigheid = 1;
    model::data_model().trunk[8].gelijktijdigheid = 1;
    start_stamvelmo();
    const QString getoond = tekst(QStringLiteral("E_gelijktijdigheid"));
    test::ScriptedScope user;
    for (const char *fout : {"0", "-0.2", "1,5", "abc", "0,8x"}) {
        user->answer_message(platform::ResultFirst, QStringLiteral("simultaneity factor"));
        typ(QStringLiteral("E_gelijktijdigheid"), QString::fromLatin1(fout));
        EXPECT_EQ(trunk().gelijktijdigheid, 1) << fout;
        EXPECT_EQ(tekst(QStringLiteral("E_gelijktijdigheid")), getoond) << fout;
        user.verify_done();
    }
    typ(QStringLiteral("E_gelijktijdigheid"), QStringLiteral("0,7 "));
    EXPECT_EQ(trunk().gelijktijdigheid, 0.7);
    EXPECT_EQ(model::data_model().trunk[7].gelijktijdigheid, 0.7);
    EXPECT_EQ(model::data_model().trunk[9].gelijktijdigheid, 0.7);
    EXPECT_EQ(model::data_model().trunk[8].gelijktijdigheid, 1);
}

// Enter and F9 calculate the trunk once; the row then shows what the calculation gives.
TEST_F(TrunkEditing, EnterAndF9CalculateOnce)
{
    branches(3, 5, 20, 15);
    start_stamvelmo();
    EXPECT_EQ(tekst(QStringLiteral("E_kw_totaal")), QStringLiteral(" -"));
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    QLineEdit *kw = ctl<QLineEdit>(QStringLiteral("E_kw_sub_2"));
    kw->setFocus();
    platform::press_key(kw, Qt::Key_Return);
    EXPECT_NE(tekst(QStringLiteral("E_kw_totaal")), QStringLiteral(" -"));
    EXPECT_EQ(trunk().sub_kw[2], 5);
    const QString na_enter = tekst(QStringLiteral("E_doorsnede_main_1"));
    venster().clear_results(false, true);
    platform::press_key(kw, Qt::Key_F9);
    EXPECT_EQ(tekst(QStringLiteral("E_doorsnede_main_1")), na_enter);
    user->clear_script();
}

// The scheme's pictures open the parameter dialog with the parts they stand for; the supply's
// do nothing while the zuded list owns the supply.
TEST_F(TrunkEditing, ThePicturesOpenTheParameterDialogOnTheirParts)
{
    QList<QStringList> geopend;
    installeer_open_edit_form_u4([&geopend](const QStringList &delen) { geopend.append(delen); });
    branches(3, 2, 20, 15);
    start_stamvelmo();
    ASSERT_TRUE(klik(QStringLiteral("IMG_stamvelmobovenstestuk")));
    ASSERT_TRUE(klik(QStringLiteral("IMG_veiligheid")));
    ASSERT_TRUE(klik(QStringLiteral("IMG_branchvelmo3")));
    ASSERT_TRUE(klik(QStringLiteral("IMG_br_fuse_40")));
    ASSERT_EQ(geopend.size(), 4);
    EXPECT_EQ(geopend[0], (QStringList{"GB_trunk", "P_Tr_schakeling"}));
    EXPECT_EQ(geopend[1], (QStringList{"GB_trunk", "P_Tr_schakeling"}));
    EXPECT_EQ(geopend[2], (QStringList{"GB_branch", "P_Br_velmo_ligging", "P_Br_velmo_konstruktie"}));
    EXPECT_EQ(geopend[3], (QStringList{"GB_branch", "P_Br_schakeling"}));
    model::project_globals().laatste_form_dat_aktief_was = 52;
    klik(QStringLiteral("IMG_veiligheid"));
    EXPECT_EQ(geopend.size(), 4);
    model::project_globals().laatste_form_dat_aktief_was = 4;
}

// A ring trunk is drawn with its own device and the pieces of its way back; each opens the page
// it stands for: the device and the pieces from the feed the trunk's protection, the trunk zuded
// and the return piece its laying and construction. In list mode only the trunk zuded opens.
TEST_F(TrunkEditing, ARingTrunkIsDrawnAndItsPicturesOpenTheirPages)
{
    QList<QStringList> geopend;
    installeer_open_edit_form_u4([&geopend](const QStringList &delen) { geopend.append(delen); });
    branches(3, 2, 20, 15);
    start_stamvelmo();
    const QStringList stukken = {QStringLiteral("IMG_veiligheid_ring"), QStringLiteral("IMG_stamvelmo0_ring"),
                                 QStringLiteral("IMG_stamvelmo1_ring"), QStringLiteral("IMG_stamvelmo2_ring"),
                                 QStringLiteral("IMG_stamvelmo3_ring"), QStringLiteral("IMG_stamvelmo4_ring"),
                                 QStringLiteral("IMG_stamvelmo5_ring"), QStringLiteral("IMG_stamvelmo6_ring"),
                                 QStringLiteral("IMG_stamvelmo7_ring")};
    const auto getekend = [&stukken] {
        QList<bool> v;
        for (const QString &stuk : stukken)
            v << ctl(stuk)->isVisibleTo(&venster());
        return v;
    };
    EXPECT_EQ(getekend(), QList<bool>(9, false));
    EXPECT_TRUE(ctl(QStringLiteral("IMG_stamvelmo"))->isVisibleTo(&venster())) << "the trunk zuded is always drawn";
    ctl<QCheckBox>(QStringLiteral("CB_ring"))->click();
    ASSERT_EQ(trunk().ring, 2);
    EXPECT_EQ(getekend(), QList<bool>(9, true));
    const QStringList schakeling = {"GB_trunk", "P_Tr_schakeling"};
    const QStringList velmo = {"GB_trunk", "P_Tr_velmo_ligging", "P_Tr_velmo_konstruktie"};
    for (const char *beeld : {"IMG_veiligheid_ring", "IMG_stamvelmo0_ring", "IMG_stamvelmo1_ring", "IMG_stamvelmo",
                              "IMG_stamvelmo2_ring"})
        ASSERT_TRUE(klik(QString::fromLatin1(beeld))) << beeld;
    EXPECT_EQ(geopend, (QList<QStringList>{schakeling, schakeling, schakeling, velmo, velmo}));
    EXPECT_EQ(ctl(QStringLiteral("IMG_stamvelmo"))->cursor().shape(), Qt::PointingHandCursor);
    model::project_globals().laatste_form_dat_aktief_was = 52;
    geopend.clear();
    for (const char *beeld : {"IMG_veiligheid_ring", "IMG_stamvelmo0_ring", "IMG_stamvelmo1_ring", "IMG_stamvelmo",
                              "IMG_stamvelmo2_ring"})
        klik(QString::fromLatin1(beeld));
    EXPECT_EQ(geopend, (QList<QStringList>{velmo}));
    model::project_globals().laatste_form_dat_aktief_was = 4;
    ctl<QCheckBox>(QStringLiteral("CB_ring"))->click();
    EXPECT_EQ(getekend(), QList<bool>(9, false));
}

// The way back is drawn as one line: from under the closing segment across to the right of the
// rows, up beside every row and through the headings, whose bar ends just past the line.
TEST_F(TrunkEditing, ARingsWayBackRunsBesideTheRowsUpToTheHeadings)
{
    branches(3, 2, 20, 15);
    start_stamvelmo();
    ctl<QCheckBox>(QStringLiteral("CB_ring"))->click();
    ASSERT_EQ(trunk().ring, 2);
    venster().resize(1500, 900);
    QCoreApplication::processEvents();
    const auto rect_of = [](const char *name) { return ctl(QString::fromLatin1(name))->geometry(); };
    const QRect terug = rect_of("IMG_stamvelmo2_ring"), over = rect_of("IMG_stamvelmo3_ring"),
                hoek = rect_of("IMG_stamvelmo4_ring"), sluit = rect_of("IMG_stamvelmo5_ring"),
                naast = rect_of("IMG_stamvelmo6_ring"), kop = rect_of("IMG_stamvelmo7_ring"),
                balk = rect_of("P_titelbalk1"), segment56 = rect_of("E_lengte_main_56");
    // Across: from the return piece's line to the upright line, at its foot.
    EXPECT_NEAR(over.left(), terug.center().x(), 1);
    EXPECT_NEAR(over.center().y(), terug.bottom(), 1);
    EXPECT_NEAR(over.right(), hoek.center().x(), 2);
    // Upright, the pieces join end to end, all on one line.
    for (const QRect &stuk : {hoek, sluit, naast, kop})
        EXPECT_EQ(stuk.center().x(), naast.center().x());
    EXPECT_EQ(kop.top(), 0);
    EXPECT_EQ(kop.bottom() + 1, naast.top());
    EXPECT_EQ(naast.bottom() + 1, sluit.top());
    EXPECT_EQ(sluit.top(), segment56.top());
    EXPECT_EQ(sluit.bottom() + 1, hoek.top());
    // Right of every row, the descriptions included.
    for (int n : {1, 3, 55, 56})
        EXPECT_LT(rect_of(("E_omschr" + std::to_string(n)).c_str()).right(), naast.center().x()) << n;
    EXPECT_EQ(balk.left(), 0);
    EXPECT_TRUE(balk.contains(ctl(QStringLiteral("P_main_lengte"))->geometry())) << "the headings lie on the bar";
    const int lijn = naast.center().x() - 1;
    EXPECT_NEAR(balk.right() + 1, lijn + venster().pixels(13), 1) << "the headings' bar ends just past the line";
    ctl<QCheckBox>(QStringLiteral("CB_ring"))->click();
    QCoreApplication::processEvents();
    EXPECT_NEAR(rect_of("P_titelbalk1").right() + 1, lijn + venster().pixels(25), 1) << "without a ring a little further";
}

// Every field, picture and panel gives its help; every row of a family that of its first row.
TEST_F(TrunkEditing, EveryRowOfAFamilyGivesTheHelpOfItsFirstRow)
{
    struct Geval {
        const char *control, *sleutel;
    };
    const Geval families[] = {
        {"E_lengte_main_", "velmou4.E_lengte_main_1"},   {"E_doorsnede_main_", "velmou4.E_doorsnede_main_1"},
        {"E_fuse_sub_", "velmou4.E_fuse_sub_1"},         {"E_lengte_sub_", "velmou4.E_lengte_sub_1"},
        {"E_doorsnede_sub_", "velmou4.E_doorsnede_sub_1"}, {"E_kw_sub_", "velmou4.E_kw_sub_1"},
        {"CB_aftakkingIsmotor", "velmou4.CB_aftakkingIsmotor1"}, {"SE_Br_veiligheid_plus", "velmou1.SPIN_veiligheid_plus"},
        {"L_branchnr_", "velmou4.L_branchnr_1"},         {"E_omschr", "velmou4.E_omschr0"},
        {"IMG_br_fuse_", "velmou4.IMG_br_fuse_1"},       {"CB_restartL123_", "velmou4.CB_restartL123"},
    };
    const Geval eigen[] = {
        {"E_kortsluitstroom_min", "velmou4.E_kortsluitstroom"}, {"P_knoppen", "general.stamvelmo"},
        {"P_voedingsinfo", "general.stamvelmo"},                {"E_gelijktijdigheid", "velmou4.E_gelijktijdigheid"},
        {"B_copy_mainlengte_omlaag", "velmou4.B_copy_mainlengte_omlaag"}, {"BB_Close", "Velmou1.B_close"},
        {"IMG_trafo1", "velmou3.IMG_trafo1"},                  {"CB_ring", "velmou4.CB_ring"},
    };
    branches(3, 2, 20, 15);
    start_stamvelmo();
    for (const Geval &g : families)
        for (int n : {1, 30, 55}) {
            services::info_help_reset();
            ASSERT_TRUE(venster().give_help(ctl(rij_naam(g.control, n)), false)) << g.control << n;
            EXPECT_EQ(services::infoHelp.item_tag, QString::fromLatin1(g.sleutel)) << g.control << n;
        }
    for (const Geval &g : eigen) {
        services::info_help_reset();
        ASSERT_TRUE(venster().give_help(ctl(QString::fromLatin1(g.control)), false)) << g.control;
        EXPECT_EQ(services::infoHelp.item_tag, QString::fromLatin1(g.sleutel)) << g.control;
    }
    // The general trunk topics stay behind a field without a base of its own.
    services::info_help_reset();
    venster().give_help(ctl(QStringLiteral("E_kw_totaal")), false);
    venster().give_help(ctl(QStringLiteral("E_dU_totaal")), false);
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("velmou4.E_dU_totaal"));
    EXPECT_EQ(services::infoHelp.zie_ook[1].link, QStringLiteral("general.stamvelmo_ongelijkebelasting"));
    services::info_help_reset();
    venster().give_help(ctl(QStringLiteral("E_fuse_sub_4")), false);
    EXPECT_EQ(services::infoHelp.image_filenaam[0], QStringLiteral("E_fuse_sub_1.jpg"));
}

// The calculation's status texts reach the window's status line.
TEST_F(TrunkEditing, TheCalculationsStatusTextsReachTheWindow)
{
    branches(3, 2, 20, 15);
    start_stamvelmo();
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    statusbar_berekeningsfout();
    EXPECT_EQ(ctl<QLabel>(QStringLiteral("L_statusbar1"))->text(), QStringLiteral("error detected in the calculation"));
    EXPECT_EQ(user->statuses().value(0), QStringLiteral("error detected in the calculation"));
}

// The ring box stores 2 or 1; the window's menu ticks the run's tips and notices switches; the
// wheel scrolls the rows 12 pixels a notch.
TEST_F(TrunkEditing, RingMenuAndWheelDoWhatTheySay)
{
    branches(55, 1, 10, 5);
    start_stamvelmo();
    ctl<QCheckBox>(QStringLiteral("CB_ring"))->click();
    EXPECT_EQ(trunk().ring, 2);
    EXPECT_TRUE(ctl(QStringLiteral("L_verklaring_laatste_stuk"))->isVisibleTo(&venster()));
    ctl<QCheckBox>(QStringLiteral("CB_ring"))->click();
    EXPECT_EQ(trunk().ring, 1);

    model::tips_worden_getoond_in_deze_sessie = false;
    model::meldingen_worden_getoond_in_deze_sessie = true;
    auto *menu = venster().findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    ASSERT_NE(menu, nullptr);
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(ctl<QAction>(QStringLiteral("PMNU_tipsonoff"))->isChecked());
    EXPECT_TRUE(ctl<QAction>(QStringLiteral("PMNU_meldingenonoff"))->isChecked());
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("red number"));
        ctl<QAction>(QStringLiteral("PMNU_Aftakkingerbijeraf"))->trigger();
    }
    // The menu's Calculate runs the trunk once.
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        ctl<QAction>(QStringLiteral("PMNU_Calculate1"))->trigger();
        user->clear_script();
    }
    EXPECT_NE(tekst(QStringLiteral("E_kw_totaal")), QStringLiteral(" -"));

    auto *rijen = ctl<QScrollArea>(QStringLiteral("ScrollBox1"));
    QScrollBar *balk = rijen->verticalScrollBar();
    ASSERT_GT(balk->maximum(), 100);
    balk->setValue(5);
    const auto wiel = [rijen](int delta) {
        QWheelEvent event(QPointF(5, 5), rijen->viewport()->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(rijen->viewport(), &event);
    };
    wiel(120);
    EXPECT_EQ(balk->value(), 0);
    wiel(-120);
    EXPECT_EQ(balk->value(), 12);
    wiel(7);
    EXPECT_EQ(balk->value(), 12);
    wiel(-15);
    EXPECT_EQ(balk->value(), 13);
}

// The transformer picture, shown while the station feeds the trunk, offers the trunk's power to
// the transformer calculation when the transformer has a rating, then opens the station window;
// without a rating it asks nothing.
TEST_F(TrunkEditing, TheTransformerPictureOffersThePowerAndOpensTheStation)
{
    branches(3, 2, 20, 15);
    basis().kW = 48;
    model::data_model().basis_geg_trafo.kW = 400;
    auto &gekoppeld = model::program_state().trafomodule_verbonden_stamvelmo[0];
    const bool was_gekoppeld = gekoppeld;
    gekoppeld = true;
    start_stamvelmo();
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        user->answer_message(platform::ResultFirst, QStringLiteral("(48 kW)"));
        platform::ModalDriver driver;
        bool geopend = false;
        driver.expect(QStringLiteral("velmou3_form"), [&geopend](platform::Form &) { geopend = true; });
        ASSERT_TRUE(klik(QStringLiteral("IMG_trafo1")));
        EXPECT_TRUE(geopend);
        EXPECT_EQ(model::data_model().basis_geg_trafo.kW, 48);
        user->clear_script();
    }
    model::data_model().basis_geg_trafo.kW = 0.5;
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou3_form"), [](platform::Form &) {});
    klik(QStringLiteral("IMG_trafo1"));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(user->messages().empty());
    EXPECT_EQ(model::data_model().basis_geg_trafo.kW, 0.5);
    gekoppeld = was_gekoppeld;
}

// A sub-trunk label opens the sub-trunk its branch feeds; a number beyond the trunks opens
// nothing and is told.
TEST_F(TrunkEditing, ASubTrunkLabelOpensItsSubTrunkAndRefusesANumberBeyondTheTrunks)
{
    branches(4, 2, 20, 15);
    trunk().sub_circuit[3] = 66;
    trunk().sub_stamvelmonr_aftakking[3] = 12;
    trunk().sub_circuit[4] = 66;
    trunk().sub_stamvelmonr_aftakking[4] = 2001;
    {
        // The row set-up tells of the number once.
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("branch 4"));
        start_stamvelmo();
    }
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        ASSERT_TRUE(klik(QStringLiteral("L_stamvelmonr_aftakking4")));
        EXPECT_EQ(model::data_model().stamvelmo_volgnr, 0);
        EXPECT_FALSE(user->messages().empty()) << "the refusal is told";
        user->clear_script();
    }
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    ASSERT_TRUE(klik(QStringLiteral("L_stamvelmonr_aftakking3")));
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 12);
    user->clear_script();
}

} // namespace
} // namespace velmo::trunk::fixtures
