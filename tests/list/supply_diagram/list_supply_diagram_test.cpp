// The supply diagram above the list: which pictures and labels a supply shows and what they
// say, what a click on each element opens, the supply zuded's short-circuit switch reaching all
// 2000 sets, and the values a network run leaves in the diagram.
#include "list/sizing/list_sizing_fixture.h"

#include "list/calculation/list_calculation.h"
#include "list/calculation/list_calculation_run.h"
#include "engineering/section_texts.h"
#include "list/run/list_supply_diagram.h"
#include "list/ui/velmou5_form.h"
#include "list/ui/velmou5_supply_diagram.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "platform/ui/modal_driver.h"
#include "sizing/upstream_impedance.h"
#include "transformer/station_results.h"
#include "support/iec60228.h"
#include "support/scripted.h"
#include "support/user_input.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

namespace velmo::list {
namespace {

using platform::Form;

// A test puts the supply into the global data model, has toon_velmou5() draw it, and then looks at
// the window's elements by name. bepaal_schema_u5 and bepaal_schema_na_run return the same kind of
// texts without the window, which lets the wording be checked apart from the drawing. Clicks are
// sent as real mouse events, and the dialogs they open are handled by a ModalDriver that was told
// beforehand what to expect.
class SupplyDiagram : public fixtures::ListRowSizing {
protected:
    void SetUp() override
    {
        // The base comes first, so that the values set by eigen_voeding() are the ones that
        // remain.
        ListRowSizing::SetUp();
        eigen_voeding();
    }
    // The list's own supply with nothing between it and the main distributor.
    static void eigen_voeding()
    {
        // Also called between the cases of one test, so a field that a case switches on has to be
        // switched off here, or it would show up in the next case. Zeroing the length is enough to
        // take an extra cable away; its other fields may stay.
        model::program_state().trafomodule_verbonden_netwerk = false;
        model::project_globals().trafoform_trafo_is_actief = 0;
        model::project_globals().trafoform_generator_is_actief = 0;
        m().rail.aantal_trafos = 0;
        m().rail.kVA_trafo = 0;
        m().rail.aantal_generators = 0;
        m().rail.kVA_generator = {};
        m().rail.GeneratorsConnectedToMS = false;
        // The extra cables are numbered from 1 to 3.
        for (int n = 1; n <= 3; ++n)
            m().schakeling_supply.extravelmo[n].lengte = 0;
        m().schakeling_supply.stepup.kVA = 0;
        m().schakeling_supply.UPS = {};
    }
    void TearDown() override
    {
        // The installed callback can hold references to a test's local variables, so it is removed
        // before the next test.
        installeer_extravelmo_dialoog_u5({});
        // Asks for an existing window, so that a test which made none does not get one here. It is
        // deleted before the base is torn down.
        if (Tvelmou5_form *window = velmou5_form_if_made())
            delete window;
        model::program_state().trafomodule_verbonden_netwerk = false;
        ListRowSizing::TearDown();
    }
    static model::DataModel &m() { return model::data_model(); }
    static Tvelmou5_form &window() { return velmou5_form(); }
    static QWidget *element(const char *name) { return window().require<QWidget>(QString::fromLatin1(name)); }
    static QString text(const char *name) { return window().require<QLabel>(QString::fromLatin1(name))->text(); }
    // isHidden() tells whether the element itself was hidden. isVisible() would also be false for
    // an element whose window or parent is not on screen.
    static bool shown(const char *name) { return !element(name)->isHidden(); }
    // A left click on an element of the diagram, as the mouse gives it.
    static void click(const char *name)
    {
        // Pressed and released in the middle of the element. sendEvent() returns after the event
        // is handled, so a dialog run from within the click has closed by the time click()
        // returns; its expectation must therefore be set up first.
        QWidget *w = element(name);
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
    static bool hand(const char *name)
    {
        QWidget *w = element(name);
        // A widget without a cursor of its own reports its parent's, so the attribute is tested as
        // well to be sure that the hand belongs to this element.
        return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
    }
    static void extra_zuded(int n, int length)
    {
        // A length above 0 is what makes the cable present in the diagram; the size, the number in
        // parallel and the copper give it a text and a voltage drop.
        model::lijst514 &e = m().schakeling_supply.extravelmo[n];
        e.lengte = length;
        e.doorsnedenr = 15;  // 70 mm²
        e.parallel = 1;
        e.cu_ipv_al = true;
    }
    // The transformer module feeding the list with `n` transformers of `kva`.
    static void station(int n, int kva)
    {
        // Both the coupling of the networks and the active transformer are set, since
        // eigen_voeding() clears both.
        model::program_state().trafomodule_verbonden_netwerk = true;
        model::project_globals().trafoform_trafo_is_actief = 1;
        m().basis_geg_trafo.kW = 630;
        m().basis_geg_trafo.cosphi = 0.9;
        m().rail.aantal_trafos = n;
        m().rail.kVA_trafo = kva;
    }
};

// The edge cases of the diagram as supply states: what each shows and hides.
TEST_F(SupplyDiagram, EachSupplyShowsItsOwnElements)
{
    const struct {
        // A state is a function that runs on top of the plain supply, so a case names just what
        // differs from it.
        const char *what;
        std::function<void()> state;
        std::vector<const char *> visible, hidden;
    } cases[] = {
        {"own supply", [] {},
         {"IMG_doorsnede_mainsvelmo", "L_doorsnede_mainsvelmo", "L_lengte_mainsvelmo", "P_verdeler_bovengrid",
          "IMG_velmo_extravelmo1", "IMG_velmo_extravelmo2", "IMG_velmo_extravelmo3", "IMG_velmo_UPS_stepup"},
         {"IMG_trafo1", "IMG_velmo_t1", "IMG_rail_MS", "IMG_traforail", "L_trafo_rail", "L_kva_trafo", "IMG_trafo_velmo1",
          "L_doorsnede_trafovelmo", "IMG_tbv_generatoren", "IMG_generator1", "IMG_rail_G_MS", "IMG_stepup1", "IMG_UPS",
          "L_trafomodule_busbar_Ik_1", "P_substation1", "L_extravelmo_voltagedrop1a"}},
        {"three transformers", [] { station(3, 630); },
         {"IMG_trafo1", "IMG_trafo3", "IMG_velmo_t3", "IMG_rail_MS", "IMG_traforail", "L_kva_trafo", "IMG_trafo_velmo1",
          "P_verdeler_bovengrid"},
         {"IMG_trafo4", "IMG_velmo_t4", "IMG_doorsnede_mainsvelmo", "L_doorsnede_mainsvelmo", "IMG_generator1",
          "IMG_tbv_generatoren", "L_trafomodule_busbar_Ik_1"}},
        {"generators on the low-voltage side", [] {
             // Three generators are counted but the second has no power, and its picture, labels
             // and cable must stay hidden between those of 1 and 3.
             station(1, 630);
             model::project_globals().trafoform_generator_is_actief = 1;
             m().rail.aantal_generators = 3;
             m().rail.kVA_generator[1] = 500;
             m().rail.kVA_generator[3] = 250;
         },
         {"IMG_generator1", "L_generator1", "L_generator11", "IMG_velmo_g1", "IMG_generator3", "IMG_tbv_generatoren",
          "L_trafomodule_busbar_Ik_1"},
         {"IMG_generator2", "L_generator2", "L_generator22", "IMG_velmo_g2", "IMG_velmo_g1_MS", "IMG_rail_G_MS",
          "P_verdeler_bovengrid", "IMG_velmo_extravelmo1"}},
        {"generators on the medium-voltage side", [] {
             // One generator is counted while the power stands in slot 2. The picture shown is
             // number 2, so the power decides here and not the count; its cable is the one to the
             // medium-voltage rail.
             station(1, 630);
             model::project_globals().trafoform_generator_is_actief = 1;
             m().rail.aantal_generators = 1;
             m().rail.kVA_generator[2] = 800;
             m().rail.GeneratorsConnectedToMS = true;
         },
         {"IMG_rail_G_MS", "IMG_velmo_g2_MS", "IMG_generator2", "L_generator2"},
         {"IMG_velmo_g2", "IMG_generator1", "IMG_velmo_g1_MS"}},
        {"step-up and UPS", [] {
             // With both present there is still one image, IMG_stepup1. Which picture it then
             // carries is checked in LabelsSayWhatThePartsSay.
             m().schakeling_supply.stepup.kVA = 400;
             m().schakeling_supply.UPS.soort = 1;
         },
         {"IMG_stepup1", "L_stepup_V_prim", "L_stepup_V_sec"}, {"IMG_UPS"}},
        {"two extra cables", [] {
             extra_zuded(1, 40);
             extra_zuded(2, 25);
         },
         {"P_substation1", "L_extravelmo_voltagedrop1a", "P_substation2", "L_extravelmo_voltagedrop2b"},
         {"P_substation3", "L_extravelmo_voltagedrop3a"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The reset goes before the state and the drawing after it; in another order a case would
        // show what the one before it left.
        eigen_voeding();
        c.state();
        toon_velmou5();
        for (const char *name : c.visible)
            EXPECT_TRUE(shown(name)) << name;
        for (const char *name : c.hidden)
            EXPECT_FALSE(shown(name)) << name;
        // These two hold for the whole table: the second busbar label stays shown, and the button
        // for the cable data is hidden exactly when the transformer module feeds the list.
        EXPECT_TRUE(shown("L_trafomodule_busbar_Ik_2"));
        EXPECT_EQ(element("B_edit_sypply_Cabledata")->isHidden(), model::program_state().trafomodule_verbonden_netwerk);
    }
}

TEST_F(SupplyDiagram, LabelsSayWhatThePartsSay)
{
    const struct {
        // Up to and including 2400 the power is in kVA, from 2401 in MVA without trailing zeros:
        // 3150 becomes 3.15. More than one transformer puts the count in front.
        int kva, count;
        const char *shown;
    } powers[] = {{630, 1, "630 kVA"}, {2400, 1, "2400 kVA"}, {2401, 1, "2.401 MVA"}, {3150, 1, "3.15 MVA"}, {1000, 2, "2 x 1000 kVA"}};
    for (const auto &p : powers)
        EXPECT_EQ(trafo_vermogen_tekst(p.kva, p.count), QString::fromLatin1(p.shown)) << p.kva;
    const struct {
        // Whole kilovolts have no decimals and others have two, decided after rounding: 20000.4 V
        // is "20 kV" and 10500 V is "10.50 kV".
        double volt;
        const char *shown;
    } voltages[] = {{10000, "10 kV"}, {10500, "10.50 kV"}, {20000.4, "20 kV"}, {6300, "6.30 kV"}};
    for (const auto &v : voltages)
        EXPECT_EQ(middenspanning_tekst(v.volt), QString::fromLatin1(v.shown)) << v.volt;

    station(2, 1000);
    m().basis_geg_MS.Unet = 10500;
    m().basis_geg_trafo.Unet = 400;
    m().zlk_supply.overdimensionering = 15;
    // The cable's length and size are handed in as ready texts; bepaal_schema_u5 joins them with a
    // slash and adds the suffix of the language.
    const TrafoVelmoTeksten trafovelmo{QStringLiteral("12 m"), QStringLiteral("4x(1x240) mm²")};
    const struct {
        int taal;
        const char *suffix, *oversizing;
    } languages[] = {{0, "  (Transformatorvelmo)", "Overdimensionering: 15 %"},
                     {1, "  (Transformer cable)", "Overdimensioning: 15 %"},
                     {2, "  (Transformatorvelmo)", "Überdimensionierung: 15 %"}};
    for (const auto &l : languages) {
        const VoedingsSchema s = bepaal_schema_u5(m(), trafovelmo, l.taal);
        // The texts are optional. A missing one becomes an empty string here, so the comparison
        // fails with a message instead of reading a value that is not there.
        EXPECT_EQ(s.tekst.doorsnede_trafovelmo.value_or(QString()),
                  QStringLiteral("12 m / 4x(1x240) mm²") + QString::fromUtf8(l.suffix));
        EXPECT_EQ(s.tekst.overdimensionering.value_or(QString()), QString::fromUtf8(l.oversizing));
        EXPECT_EQ(s.tekst.primkanttrafo.value_or(QString()), QStringLiteral("10.50 kV"));
        EXPECT_EQ(s.tekst.seckanttrafo.value_or(QString()), QStringLiteral("400 V"));
        EXPECT_EQ(s.tekst.kva_trafo.value_or(QString()), QStringLiteral("2 x 1000 kVA"));
    }
    // Another language keeps the oversizing text; none at all below 1 %.
    EXPECT_FALSE(bepaal_schema_u5(m(), trafovelmo, 3).tekst.overdimensionering.has_value());
    m().zlk_supply.overdimensionering = 0;
    EXPECT_EQ(bepaal_schema_u5(m(), trafovelmo, 1).tekst.overdimensionering.value_or(QString()), QString());

    // The voltages: the step-up's sides as entered with the kind of current, the options field
    // as a whole number after one blank.
    m().basis_geg_supply.Unet = 690;
    // One side is AC and the other DC, with different voltages, so exchanging the sides would be
    // seen. The primary side comes from the transformer's record and the secondary side from the
    // supply's.
    m().basis_geg_supply.acdc_is_ac = true;
    m().basis_geg_trafo.acdc_is_ac = false;
    const VoedingsSchema v = bepaal_schema_u5(m(), trafovelmo, 1);
    EXPECT_EQ(v.tekst.stepup_v_prim.value_or(QString()), QStringLiteral("400 VDC"));
    EXPECT_EQ(v.tekst.stepup_v_sec.value_or(QString()), QStringLiteral("690 VAC"));
    EXPECT_EQ(v.tekst.supplyvoltage.value_or(QString()), QStringLiteral("690 VAC"));
    EXPECT_EQ(v.supply_unet, QStringLiteral(" 690"));

    // Both a step-up and a UPS: one image, the UPS picture.
    m().schakeling_supply.stepup.kVA = 400;
    EXPECT_EQ(bepaal_schema_u5(m(), trafovelmo, 1).stepup_plaatje, StepupPlaatje::stepup);
    m().schakeling_supply.UPS.soort = 1;
    EXPECT_EQ(bepaal_schema_u5(m(), trafovelmo, 1).stepup_plaatje, StepupPlaatje::ups);
}

TEST_F(SupplyDiagram, ExtraCablesShowTheirSizesAndPointOnlyWhenThere)
{
    extra_zuded(1, 40);
    toon_velmou5();
    // Compared with the function that makes the size text. The check for a non-empty text below
    // keeps two empty strings from passing as equal.
    EXPECT_EQ(text("L_extravelmo_voltagedrop1a"), engineering::maak_string_van_doorsnede_extravelmo(m().schakeling_supply, 1));
    EXPECT_FALSE(text("L_extravelmo_voltagedrop1a").isEmpty());
    EXPECT_TRUE(hand("IMG_velmo_extravelmo1"));
    EXPECT_FALSE(hand("IMG_velmo_extravelmo2")) << "only one extra zuded";
    EXPECT_TRUE(hand("L_extravelmo_voltagedrop1a"));
    EXPECT_TRUE(hand("P_substation1"));

    // Its image still opens the dialog at zuded 2, where the user adds it.
    std::vector<int> opened;
    // Stands in for the real dialog and receives the number of the cable. Giving that cable a
    // length of 30 m imitates a user who adds it.
    installeer_extravelmo_dialoog_u5([&opened](int n) {
        opened.push_back(n);
        extra_zuded(n, 30);
    });
    click("IMG_velmo_extravelmo2");
    click("P_substation1");
    // Cable 2 from its image, although it did not exist yet, then cable 1 from its label, in the
    // order of the clicks.
    EXPECT_EQ(opened, (std::vector<int>{2, 1}));
    EXPECT_TRUE(shown("P_substation2")) << "drawn again after the dialog";
    EXPECT_TRUE(hand("IMG_velmo_extravelmo2"));
}

TEST_F(SupplyDiagram, ClicksOpenTheDialogOfTheirElement)
{
    // Marked as already shown, so that the tip about the clickable transformer does not come up
    // before the dialogs expected here.
    model::zet_getoond(model::NoticeFlag::getoond_u5_trafoisklikbaar, 1);
    toon_velmou5();
    const struct {
        // Several elements lead to the same dialog: the length and the size of the main cable
        // share one, the oversizing and the supply voltage another.
        const char *element, *dialog;
    } cases[] = {
        {"L_trafomodule_busbar_Ik_2", "Edit_voedingskracht_al_form"},
        {"L_lengte_mainsvelmo", "velmou51_form"},
        {"IMG_doorsnede_mainsvelmo", "velmou51_form"},
        {"L_overdimensionering", "Velmou501_form"},
        {"L_supplyvoltage", "Velmou501_form"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.element);
        EXPECT_TRUE(hand(c.element));
        test::ScriptedScope user;
        platform::ModalDriver driver;
        driver.expect(QString::fromLatin1(c.dialog), [](Form &form) { form.reject(); });
        click(c.element);
        // Nothing pending means that the expected dialog did open and was closed.
        EXPECT_EQ(driver.pending(), 0);
    }
    // What the supply dialog changed (here an extra cable) is drawn when it closes.
    {
        // The model is changed while the dialog is open and the test does not draw afterwards.
        // That the label appears shows that the click itself redraws, even after a reject.
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_voedingskracht_al_form"), [](Form &form) {
            extra_zuded(1, 35);
            form.reject();
        });
        click("L_trafomodule_busbar_Ik_2");
        EXPECT_TRUE(shown("P_substation1"));
    }
    // The oversizing label puts the focus on its field.
    platform::ModalDriver driver;
    // The focus has to be checked inside the handler, while the dialog is still open.
    driver.expect(QStringLiteral("Velmou501_form"), [](Form &form) {
        EXPECT_EQ(form.focusWidget(), form.require<QWidget>(QStringLiteral("E_overdimensionering")));
        form.reject();
    });
    click("L_overdimensionering");
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(SupplyDiagram, TheStepupImageOpensTheStepupOrTheUps)
{
    toon_velmou5();
    // The hand is there even when neither device is, although the click below then does nothing.
    EXPECT_TRUE(hand("IMG_stepup1"));
    {
        // Neither present: nothing opens.
        test::ScriptedScope user;
        // A driver without expectations: no dialog is foreseen for this click, and no message
        // either.
        platform::ModalDriver driver;
        click("IMG_stepup1");
        EXPECT_TRUE(user->messages().empty());
    }
    m().schakeling_supply.stepup.kVA = 400;
    m().schakeling_supply.stepup.overzet = 1;
    {
        test::ScriptedScope user;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_stepuptrafo_al_form"), [](Form &form) { form.reject(); });
        click("IMG_stepup1");
        EXPECT_EQ(driver.pending(), 0);
    }
    // The step-up is taken away again, so the UPS is the sole device left for the click to open.
    m().schakeling_supply.stepup.kVA = 0;
    m().schakeling_supply.UPS.soort = 1;
    m().schakeling_supply.UPS.Inom = 100;
    {
        // The UPS's data in the value dialog.
        test::ScriptedScope user;
        // The value dialog is answered with no values, as when the user cancels. verify_done()
        // then confirms that it was really asked.
        user->answer_values(std::nullopt);
        click("IMG_stepup1");
        user.verify_done();
    }
}

// A transformer click makes a supply choice the list cannot use a power or the coupling, then
// opens the transformer window.
TEST_F(SupplyDiagram, TheTransformerCommandSetsTheSupplyChoiceAndOpensTheStation)
{
    using model::SupplyKind;
    const struct {
        // A choice of station or of currents in kA stays as it is, coupled or not. Another choice
        // becomes station when the networks are coupled and currents in kA when they are not.
        SupplyKind stored;
        bool coupled;
        SupplyKind after;
    } rule[] = {{SupplyKind::dc_unit, true, SupplyKind::station},
                {SupplyKind::dc_unit, false, SupplyKind::currents_in_kA},
                {SupplyKind::currents_in_kA, true, SupplyKind::currents_in_kA},
                {SupplyKind::station, false, SupplyKind::station},
                {SupplyKind::voltage_dip, true, SupplyKind::station},
                {SupplyKind::list_supply, false, SupplyKind::currents_in_kA}};
    for (const auto &r : rule)
        EXPECT_EQ(kortsluitvermogen_keuze_voor_trafo(r.stored, r.coupled), r.after) << int(r.stored) << r.coupled;

    station(1, 630);
    // The tip is marked as shown, so that the clicks go straight to the transformer window.
    model::zet_getoond(model::NoticeFlag::getoond_trafo_verbonden_vanuit_u5_inclopties, 1);
    toon_velmou5();
    ASSERT_TRUE(shown("IMG_trafo1"));
    // Before a run the busbar labels give the station's busbar current, not the supply's.
    EXPECT_EQ(text("L_trafomodule_busbar_Ik_2"), transformer::busbar_kortsluitstroom_tekst());
    EXPECT_TRUE(hand("IMG_trafo1"));
    EXPECT_TRUE(hand("L_trafomodule_busbar_Ik_2"));
    for (const char *name : {"IMG_trafo1", "IMG_velmo_t1", "L_trafomodule_busbar_Ik_2"}) {
        SCOPED_TRACE(name);
        // Put back for each element, because the click before it has already changed the choice to
        // 2.
        m().basis_geg_supply.keuze_kortsluitvermogen_voeding = 3;
        test::ScriptedScope user;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou3_form"), [](Form &form) { form.reject(); });
        click(name);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(m().basis_geg_supply.keuze_kortsluitvermogen_voeding, 2);
    }
    // The transformer's secondary voltage opens the options on the supply voltage.
    EXPECT_TRUE(hand("L_seckanttrafo_inplaatje"));
    // The voltage text of the transformer does not lead to the transformer window but to the
    // options, with the focus on the supply voltage.
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Velmou501_form"), [](Form &form) {
        EXPECT_EQ(form.focusWidget(), form.require<QWidget>(QStringLiteral("E_supplyUnet")));
        form.reject();
    });
    click("L_seckanttrafo_inplaatje");
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(SupplyDiagram, TheTransformerTipStopsOrGoesOnOnce)
{
    station(1, 630);
    const auto open_supply_dialog_of_the_list = [] {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_voedingskracht_al_form"), [](Form &form) { form.reject(); });
        model::zet_getoond(model::NoticeFlag::getoond_u5_trafoisklikbaar, 1);
        platform::click(window(), QStringLiteral("B_instellen_voedingskracht_u5"));
    };
    toon_velmou5();
    open_supply_dialog_of_the_list();
    // The flag is cleared, so that the next click has the tip to show.
    model::zet_getoond(model::NoticeFlag::getoond_trafo_verbonden_vanuit_u5_inclopties, 0);
    {
        test::ScriptedScope user;
        // The first answer is Stop. No dialog is expected in this block, and the flag must stay
        // clear for the clicks that follow.
        user->answer_message(platform::ResultFirst, QStringLiteral("strike the button [Calculate transformer]."));
        platform::ModalDriver driver;
        click("IMG_trafo1");
        EXPECT_EQ(driver.pending(), 0) << "Stop opens nothing";
        ASSERT_EQ(user->messages().size(), 1u);
        EXPECT_FALSE(user->messages()[0].line2.contains(QStringLiteral("[Connect..]"))) << "already coupled";
    }
    {
        // Not coupled yet: the tip says how to couple.
        model::program_state().trafomodule_verbonden_netwerk = false;
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("[Calculate transformer].In the transformerwindow strike the [Connect..] button."));
        platform::ModalDriver driver;
        click("IMG_trafo1");
        user.verify_done();
        model::program_state().trafomodule_verbonden_netwerk = true;
    }
    // The first pass answers the tip with the third choice, which opens the window and silences
    // the tip. The second pass has no answer ready, so the window must open without asking.
    for (int n = 0; n < 2; ++n) {
        test::ScriptedScope user;
        if (n == 0)
            user->answer_message(platform::ResultThird, QStringLiteral("You may also open the transformerwindow"));
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou3_form"), [](Form &form) { form.reject(); });
        click("IMG_trafo1");
        EXPECT_EQ(driver.pending(), 0);
        user.verify_done();
    }
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_trafo_verbonden_vanuit_u5_inclopties), 1);
}

TEST_F(SupplyDiagram, TheSymbolsFollowTheWindowsZoom)
{
    toon_velmou5();
    QWidget *symbol = element("IMG_velmo_extravelmo1");
    const int before = symbol->minimumHeight();
    window().scale_by(150);
    // pixels() is asked after the scaling and so gives the height for 150 %. The check that
    // follows makes sure that the symbol really grew.
    EXPECT_EQ(symbol->minimumHeight(), window().pixels(14));
    EXPECT_GT(symbol->minimumHeight(), before);
}

TEST_F(SupplyDiagram, ARightClickOnThePanelOpensItsToolMenu)
{
    toon_velmou5();
    QWidget *label = element("L_supplyvoltage");
    const QPoint at(2, 2);
    // The event goes to a label, not to the panel itself, so the menu must also open for a right
    // click on what lies on the panel.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, label->mapToGlobal(at));
    QApplication::sendEvent(label, &event);
    auto *menu = window().require<QMenu>(QStringLiteral("Popup_u5_tool"));
    // The test gets here with the menu still open, so it does not block. It is hidden afterwards
    // to leave no popup behind.
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

// The supply zuded's short-circuit switch reaches all 2000 sets; switched on again, "niet doen"
// leaves them as they are.
TEST_F(SupplyDiagram, TheSupplyShortCircuitSwitchReachesEverySetUnlessDeclined)
{
    toon_velmou5();
    // Opens the cable dialog by its label, sets the box and closes with reject. The change holds
    // all the same, so it takes effect at the tick and not on closing. Switching off brings two
    // messages, switching on one.
    const auto edit = [](bool off, int answer, const char *message) {
        test::ScriptedScope user;
        if (off)
            user->answer_message(platform::ResultFirst, QStringLiteral("short-circuit length monitoring"));
        user->answer_message(answer, QString::fromLatin1(message));
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou51_form"), [off](Form &form) {
            test::tick_box(form, "CB_doeGeenKortsluitberekening", off);
            form.reject();
        });
        click("L_doorsnede_mainsvelmo");
        EXPECT_EQ(driver.pending(), 0);
    };
    // The first, one in between and the last of the sets stand for the whole range, so a loop that
    // ends one too early is noticed.
    const auto sets_off = [](bool off) {
        for (int n : {1, 777, 2000})
            EXPECT_EQ(std::as_const(m().basis_geg_paramset)[n].doeGeenKortsluitberekening, off) << n;
    };
    edit(true, platform::ResultFirst, "disabled the execution of short-circuit");
    sets_off(true);
    // The second answer declines: the supply's own switch is on again while the sets remain off.
    edit(false, platform::ResultSecond, "turned on again the execution");
    EXPECT_FALSE(m().basis_geg_supply.doeGeenKortsluitberekening);
    sets_off(true);
    // Ticked once more first, because the supply was already on again and unticking the box would
    // otherwise change nothing.
    edit(true, platform::ResultFirst, "disabled the execution of short-circuit");
    edit(false, platform::ResultFirst, "turned on again the execution");
    sets_off(false);
}

// What a completed run leaves: the station's busbar current in both labels when it feeds the
// list, else the supply's in the second; a run in list mode sizes no supply zuded.
TEST_F(SupplyDiagram, TheRunsBusbarLabelsFollowWhatFeedsTheList)
{
    extra_zuded(1, 60);
    m().basis_geg_supply.kortsluitvermogen_voeding_max = 31.5;
    // At one decimal 31.48 reads the same as 31.5, and one value is expected. In the network run
    // below, 25 and 20 differ and both are printed.
    m().basis_geg_supply.kortsluitvermogen_voeding_min = 31.48;
    // The supply cable is marked as present and an extra cable has a length, so the empty texts
    // below come from the kind of run and not from missing cables.
    model::project_globals().lijst_supplyvelmo_aanwezig = true;
    const SchemaNaRun lijst = bepaal_schema_na_run(m(), false);
    EXPECT_EQ(lijst.busbar_ik_1, QString());
    EXPECT_EQ(lijst.busbar_ik_2, QStringLiteral("31.5 kA"));
    EXPECT_TRUE(lijst.doorsnede_mainsvelmo.isEmpty());
    EXPECT_TRUE(lijst.extravelmo_du[1].isEmpty());
    station(1, 630);
    const SchemaNaRun gekoppeld = bepaal_schema_na_run(m(), true);
    EXPECT_EQ(gekoppeld.busbar_ik_1, transformer::busbar_kortsluitstroom_tekst());
    EXPECT_EQ(gekoppeld.busbar_ik_2, transformer::busbar_kortsluitstroom_tekst());
}

// After a network run the diagram shows the busbar's current, the main supply zuded's size and
// length and the drop over each extra cable; the drops add up to the one the run took.
TEST_F(SupplyDiagram, ANetworkRunLeavesItsValuesInTheDiagram)
{
    // Three complete motor rows, which the question before the run counts as "3 active lines".
    for (int r = 1; r <= 3; ++r)
        row(r, QStringLiteral("P-%1").arg(r).toLatin1().constData(), "DOL", "15", {{kolom::lengte, QStringLiteral("40")}});
    extra_zuded(1, 60);
    extra_zuded(2, 30);
    m().zlk_supply.lengte = 25;
    m().basis_geg_supply.kortsluitvermogen_voeding_max = 25;
    m().basis_geg_supply.kortsluitvermogen_voeding_min = 20;
    toon_velmou5();
    // Before a run the sizes are shown but the drops are empty, as they need the calculated design
    // current.
    EXPECT_TRUE(text("L_extravelmo_voltagedrop1b").isEmpty());
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("thicker or thinner main power zuded"));
        user->answer_message(platform::ResultSecond, QStringLiteral("just 1 divider.  (3 active lines)"));
        platform::ModalDriver driver;
        // The result window opens when the run is done. The script and the driver live in this
        // block, so they must stay alive until the loop below has ended.
        driver.expect(QStringLiteral("vqmlistbox_form"), [](Form &form) { form.reject(); });
        ASSERT_TRUE(platform::click(window(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
        const QDeadlineTimer deadline(std::chrono::minutes(5));
        // The run goes on while events are processed, so the test has to keep handling them. The
        // deadline of five minutes turns a run that does not end into a failure instead of a hang.
        while (velmolijst_run_loopt() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_FALSE(velmolijst_run_loopt());
    }
    // Having stopped is not enough: an aborted run also stops, and the values below need a
    // completed one.
    ASSERT_TRUE(velmolijst_laatst_voltooid());
    const model::lijst2 &supply = m().zlk_supply;
    ASSERT_GE(supply.doorsnedenr, 1);
    EXPECT_TRUE(text("L_doorsnede_mainsvelmo").contains(model::conductor_tables().sizes.mm2AWG_caption));
    EXPECT_EQ(text("L_lengte_mainsvelmo"), QStringLiteral("25 m"));
    EXPECT_EQ(text("L_trafomodule_busbar_Ik_2"), QStringLiteral("25 / 20 kA (max/min)"));
    // The drop of each cable alone at the supply's design current, summed as the run sums them.
    const auto drop = [](const char *name) {
        // Cuts the five characters of "ΔU = " in front and the two of " %" behind, and turns a
        // decimal comma into a point, so that the text can be read as a number in either notation.
        QString t = text(name);
        EXPECT_TRUE(t.startsWith(QStringLiteral("\u0394U = ")) && t.endsWith(QStringLiteral(" %"))) << t.toStdString();
        return t.mid(5).chopped(2).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    const double du1 = drop("L_extravelmo_voltagedrop1b"), du2 = drop("L_extravelmo_voltagedrop2b");
    EXPECT_GT(du1, du2) << "the longer cable drops more";
    double r = 0, x = 0, rx = 0;
    bool standard = false, stop = false;
    // The same calculation is asked for the drop over the extra cables together. The margin of
    // 0.02 leaves room for the rounding in the two labels.
    sizing::BovenstroomseSpanningsverliezen both;
    sizing::Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad(
        {1, 0, QString()}, m().basis_geg_supply, m().zlk_supply, m().schakeling_supply, {},
        {r, x, both, standard, rx}, stop);
    EXPECT_NEAR(du1 + du2, both.extravelmo, 0.02);
    // By hand: 60 m of 70 mm² copper (IEC 60228: 0.268 Ω/km at 20 °C) at its conductor
    // temperature, three-phase at the supply's design current; the reactance of a low-voltage
    // cable (at most 0.1 Ω/km) adds its share.
    const model::lijst1 &b = m().basis_geg_supply;
    // The temperature is the one the run left with the cable. At 20 °C the 60 m would be 0.268 x
    // 0.060 = 0.0161 Ω, and a warmer conductor has more.
    const double temp = m().schakeling_supply.extravelmo[1].adertemp;
    const double r_fase = test::iec60228_cu.at(70) * (1 + test::alpha_cu * (temp - 20)) * 0.060;
    const double sin = std::sqrt(1 - b.cosphi * b.cosphi);
    // Percentage drop per ohm: √3 times the current gives the line voltage lost per ohm, divided
    // by the supply voltage.
    const double per_ohm = std::sqrt(3.0) * b.nom_stroom / b.Unet * 100;
    // The lower bound counts the resistance alone, less 2 %. The upper bound adds at most 0.1 x
    // 0.060 = 0.006 Ω of reactance times the sine, plus 2 %. A drop outside these has a wrong
    // length, size or temperature.
    EXPECT_GE(du1, per_ohm * r_fase * b.cosphi * 0.98);
    EXPECT_LE(du1, per_ohm * (r_fase * b.cosphi + 0.1 * 0.060 * sin) * 1.02);
    // Activating the window again keeps them while the list stays calculated; a change voids
    // them with the calculation, and so does a New or an Open.
    window().FormActivate();
    EXPECT_FALSE(text("L_extravelmo_voltagedrop1b").isEmpty());
    EXPECT_FALSE(text("L_doorsnede_mainsvelmo").isEmpty());
    // An output locks the window while it works (as the single-line drawing does) and changes
    // nothing.
    window().bereken_knoppen_visible_u5(false, false, false, false, false, false);
    window().bereken_knoppen_visible_u5(false, true, true, true, true, true);
    window().FormActivate();
    EXPECT_FALSE(text("L_doorsnede_mainsvelmo").isEmpty());
    // The second flag is now false while the four after it are true. That is the change which
    // voids the calculation, and the next activation empties the texts.
    window().bereken_knoppen_visible_u5(false, false, true, true, true, true);
    window().FormActivate();
    EXPECT_TRUE(text("L_extravelmo_voltagedrop1b").isEmpty());
    EXPECT_TRUE(text("L_doorsnede_mainsvelmo").isEmpty());
    // Enabling everything again does not restore the texts, so they must not be kept somewhere and
    // brought back by a flag.
    window().bereken_knoppen_visible_u5(true, true, true, true, true, true);
    window().FormActivate();
    EXPECT_TRUE(text("L_doorsnede_mainsvelmo").isEmpty()) << "only a run gives them again";
}


} // namespace
} // namespace velmo::list
