// The guide panel of the single-zuded window driven as a user would: hidden at the simple
// display level, its steps ticked in order until "Gereed" is offered and Calculate has the
// focus, the steps that do not apply to the circuit neither shown nor required, and the panel
// dragged and sized with the mouse.
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "services/language.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_bindings.h"
#include "zuded/ui/velmou1_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

class Guide : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        test::set_heating_feeder();
        model::program_state().advanced_version_advancedmode = 1;
        model::lijst2 &k = model::data_model().zlk_afgaand;
        k.legwijze = 1;
        k.naast_elkaar = 1;
        k.supergeleidend.is_supergeleidend = false;
        window().zet_alles_u1_met_standaardwaarden();
        reset_gids_u1(window());
        zet_gids_u1(window());
    }
    void TearDown() override
    {
        model::program_state().advanced_version_advancedmode = 0;
        gids_u1_vrijgegevenomtetonen() = 1;
        release_velmou1_form();
    }
    static Tvelmou1_form &window() { return velmou1_form(); }
    static QWidget *widget(const char *name) { return window().require<QWidget>(QString::fromLatin1(name)); }
    static QAbstractButton *step(const char *name) { return window().require<QAbstractButton>(QString::fromLatin1(name)); }
    // A mouse event at `at` on `target`, as the window system delivers it.
    static void mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, keys);
        QApplication::sendEvent(target, &event);
    }
    static bool shown(const char *name) { return widget(name)->isVisibleTo(&window()); }
    // The steps that open a dialog of their own are ticked without it.
    static void tick_quietly(const char *name)
    {
        step(name)->setChecked(true);
        zet_gids_u1(window());
    }
};

TEST_F(Guide, HiddenAtTheSimpleLevelShownAtTheOthers)
{
    EXPECT_TRUE(shown("P_gids"));
    for (int level : {0, 2, 1}) {
        model::program_state().advanced_version_advancedmode = level;
        zet_gids_u1(window());
        EXPECT_EQ(shown("P_gids"), level != 0) << level;
    }
    // Closed by the user, it stays away until a new project.
    step("IMG_close_gids")->click();
    zet_gids_u1(window());
    EXPECT_FALSE(shown("P_gids"));
    reset_gids_u1(window());
    zet_gids_u1(window());
    EXPECT_TRUE(shown("P_gids"));
}

// A heating load laid in air, one cable: no starting method, no soil, no spacing; every other
// step in order, and the guide offers "Gereed" only at the save step.
TEST_F(Guide, StepsInOrderOfferGereedAndFocusCalculate)
{
    window().show();
    ASSERT_TRUE(widget("B_calculate")->isEnabled());

    step("CbB_gids_belastingtype")->click();
    EXPECT_TRUE(shown("RB_gids_3fase"));
    EXPECT_FALSE(shown("CB_gids_wijze_van_aanlopen")) << "a heating load has no starting method";
    EXPECT_EQ(window().focusWidget(), widget("CbB_belastingtype"));
    EXPECT_TRUE(shown("P_gids_lokatieaanduiding"));
    const int bar_at_start = widget("P_gids_voortgang")->height();

    step("RB_gids_3fase")->click();
    EXPECT_TRUE(model::data_model().basis_geg_afgaand.fasen_is_3);
    for (const char *name : {"CB_gids_KW_of_nom_stroom", "CB_gids_harmonischen", "CB_gids_is_eindgroep"})
        step(name)->click();
    tick_quietly("CB_gids_keuze_kortsluitvermogen_voeding");
    tick_quietly("CB_gids_type_velmo");
    tick_quietly("CB_gids_type_veiligheid");
    EXPECT_TRUE(shown("CB_gids_berekenenopbasisIbipvI2"));
    for (const char *name : {"CB_gids_fuse_magnetisch", "CB_gids_berekenenopbasisIbipvI2", "CB_gids_velmo_lengte",
                             "CB_gids_maxspanningsverlies"})
        step(name)->click();
    EXPECT_EQ(window().focusWidget(), widget("CbB_maxspanningsverlies"));
    tick_quietly("CB_gids_velmo_legwijze");
    EXPECT_TRUE(shown("CB_gids_velmo_configuratie"));
    EXPECT_FALSE(shown("CB_gids_grondweerstand"));
    EXPECT_FALSE(shown("CB_gids_onderlinge_afstand")) << "one cable has no spacing";
    step("CB_gids_velmo_configuratie")->click();
    step("CB_gids_velmo_naast_elkaar")->click();
    EXPECT_GT(widget("P_gids_voortgang")->height(), bar_at_start);
    EXPECT_FALSE(widget("B_gids_sluiten")->isEnabled()) << "completion needs one of the save steps";

    step("CB_gids_niet_saveas")->click();
    EXPECT_TRUE(widget("B_gids_sluiten")->isEnabled());
    EXPECT_EQ(window().focusWidget(), widget("B_calculate"));
    // A click on a ticked step keeps it ticked.
    step("CB_gids_velmo_lengte")->click();
    EXPECT_TRUE(step("CB_gids_velmo_lengte")->isChecked());

    step("B_gids_sluiten")->click();
    EXPECT_FALSE(shown("P_gids"));
    EXPECT_FALSE(shown("P_gids_lokatieaanduiding"));
    EXPECT_EQ(gids_u1_vrijgegevenomtetonen(), 0);
}

// In the ground the configuration step gives way to the soil step; the soil step is then
// required where the configuration is not.
TEST_F(Guide, InTheGroundTheSoilStepReplacesTheConfiguration)
{
    for (const char *name : {"CbB_gids_belastingtype", "CB_gids_KW_of_nom_stroom", "CB_gids_harmonischen",
                             "CB_gids_keuze_kortsluitvermogen_voeding", "CB_gids_is_eindgroep", "CB_gids_type_velmo",
                             "CB_gids_type_veiligheid", "CB_gids_fuse_magnetisch", "CB_gids_berekenenopbasisIbipvI2",
                             "CB_gids_velmo_lengte", "CB_gids_maxspanningsverlies", "CB_gids_velmo_legwijze",
                             "CB_gids_velmo_naast_elkaar", "CB_gids_saveas"})
        tick_quietly(name);
    model::data_model().zlk_afgaand.legwijze = 6;
    zet_gids_u1(window());
    EXPECT_FALSE(shown("CB_gids_velmo_configuratie"));
    EXPECT_TRUE(shown("CB_gids_grondweerstand"));
    EXPECT_FALSE(widget("B_gids_sluiten")->isEnabled());
    tick_quietly("CB_gids_grondweerstand");
    EXPECT_TRUE(widget("B_gids_sluiten")->isEnabled());
}

// For a motor the starting-method step appears and must be ticked.
TEST_F(Guide, AMotorNeedsItsStartingMethod)
{
    model::data_model().schakeling_afgaand.circuit = 1;
    ASSERT_TRUE(model::is_motor(model::data_model().schakeling_afgaand)) << "circuit 1 is a motor";
    for (const char *name : {"CbB_gids_belastingtype", "CB_gids_KW_of_nom_stroom", "CB_gids_harmonischen",
                             "CB_gids_keuze_kortsluitvermogen_voeding", "CB_gids_is_eindgroep", "CB_gids_type_velmo",
                             "CB_gids_type_veiligheid", "CB_gids_fuse_magnetisch", "CB_gids_berekenenopbasisIbipvI2",
                             "CB_gids_velmo_lengte", "CB_gids_maxspanningsverlies", "CB_gids_velmo_legwijze",
                             "CB_gids_velmo_configuratie", "CB_gids_velmo_naast_elkaar", "CB_gids_saveas"})
        tick_quietly(name);
    EXPECT_TRUE(shown("CB_gids_wijze_van_aanlopen"));
    EXPECT_FALSE(widget("B_gids_sluiten")->isEnabled());
    tick_quietly("CB_gids_wijze_van_aanlopen");
    EXPECT_TRUE(widget("B_gids_sluiten")->isEnabled());
}

// The guide lies inside the panels' view, as high as its steps: on a window smaller than the
// panels (a zoom, a small screen) it leaves the button row and the scroll bars free, and a step
// whose place beside its panel is off the window leaves its control in sight.
TEST_F(Guide, StaysInThePanelsViewAndOffThePointedControl)
{
    window().show();
    window().resize(900, 600);
    QApplication::processEvents();
    QApplication::processEvents();
    QWidget *guide = widget("P_gids");
    const QWidget *view = window().require<QWidget>(QStringLiteral("P_panelen"))->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"));
    ASSERT_NE(view, nullptr);
    const QRect room(view->mapTo(&window(), QPoint(0, 0)), view->size());
    EXPECT_TRUE(room.contains(guide->geometry())) << "guide over the buttons or scroll bars";
    EXPECT_LE(guide->height(), guide->layout()->sizeHint().height() + 10) << "no empty room below its steps";

    step("CbB_gids_belastingtype")->click();
    const QWidget *box = widget("CbB_belastingtype");
    const QRect pointed(box->mapTo(&window(), QPoint(0, 0)), box->size());
    EXPECT_TRUE(room.contains(guide->geometry()));
    EXPECT_FALSE(guide->geometry().intersects(pointed.united(widget("P_gids_lokatieaanduiding")->geometry())))
        << "the guide covers the load type it points at";
}

// Dragging moves the guide; with Shift it sizes it, never to 20 pixels or less.
TEST_F(Guide, DragMovesShiftDragSizes)
{
    window().show();
    QWidget *guide = widget("P_gids");
    const QPoint start = guide->pos();
    mouse(guide, QEvent::MouseButtonPress, QPoint(100, 10));
    mouse(guide, QEvent::MouseMove, QPoint(130, 50));
    mouse(guide, QEvent::MouseButtonRelease, QPoint(130, 50));
    EXPECT_EQ(guide->pos(), start + QPoint(30, 40));
    EXPECT_FALSE(shown("L_gids_ukuntditpanelverplaatsenmetdemuis"));

    const QSize size = guide->size();
    mouse(guide, QEvent::MouseButtonPress, QPoint(100, 10), Qt::ShiftModifier);
    mouse(guide, QEvent::MouseMove, QPoint(10, 15), Qt::ShiftModifier);
    EXPECT_EQ(guide->size(), size) << "20 pixels or less is refused";
    mouse(guide, QEvent::MouseMove, QPoint(300, 250), Qt::ShiftModifier);
    mouse(guide, QEvent::MouseButtonRelease, QPoint(300, 250), Qt::ShiftModifier);
    EXPECT_GE(guide->width(), 300 - 2);
    EXPECT_GE(guide->height(), 250 - 2);
}

} // namespace
} // namespace velmo::zuded
