// Every window that places the circuit panels and leaves some of their inputs out: each input
// it names is one control of its window, in a panel the window places, and is hidden once the
// window is built; the inputs it offers show.
#include "dialogs/ui/Edit_tweederoute_al_form.h"
#include "dialogs/ui/panels/base_data_panel.h"
#include "dialogs/ui/panels/laying_panel.h"
#include "dialogs/ui/panels/protection_device_panel.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "dialogs/ui/panels/zuded_parameters_panel.h"
#include "list/ui/velmou51_form.h"
#include "list/ui/velmou52_form.h"
#include "pv/ui/Wizard_PVkeuze_al_form.h"
#include "pv/ui/velmou81_form.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "model/program_state.h"
#include "platform/ui/controls.h"
#include "transformer/ui/velmou31_form.h"
#include "trunk/ui/velmou41_form.h"
#include "zuded/ui/velmou1_form.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>

#include <functional>

#include <gtest/gtest.h>

namespace velmo::shell {
namespace {

using namespace dialogs;

// The inputs of one panel kind that `window` leaves out: each the one control of its name in
// the window, inside a placed panel, and hidden. Returns how many were checked.
template <class Panel, class Control>
int check_unshown(platform::Form &window, const std::vector<Control> &controls)
{
    // The panels carry no meta-object of their own: told apart by their C++ type.
    QList<Panel *> panels;
    for (QWidget *w : window.findChildren<QWidget *>())
        if (auto *panel = dynamic_cast<Panel *>(w))
            panels.append(panel);
    if (!controls.empty()) {
        EXPECT_FALSE(panels.isEmpty()) << "the window names inputs of a panel it does not place";
    }
    int checked = 0;
    for (Panel *panel : panels)
        for (Control c : controls) {
            QWidget *control = panel->control(c);
            if (!control) {
                ADD_FAILURE() << "no control for input " << int(c);
                continue;
            }
            const QString name = control->objectName();
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(name.isEmpty());
            EXPECT_TRUE(panel->isAncestorOf(control));
            EXPECT_EQ(window.findChildren<QWidget *>(name).size(), 1) << "the name is not one control of the window";
            EXPECT_TRUE(control->isHidden());
            ++checked;
        }
    return checked;
}

TEST(PanelHosts, EveryInputAWindowLeavesOutIsOneHiddenControlOfItsPanels)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    test::ScriptedScope user;
    const struct {
        const char *window;
        std::function<platform::Form &()> make;
        std::function<const UnshownControls &()> unshown;
    } hosts[] = {
        {"PV array zuded", []() -> platform::Form & { return pv::velmou81_form(); }, []() -> const UnshownControls & { return pv::velmou81_unshown(); }},
        {"station parameter set", []() -> platform::Form & { return transformer::velmou31_form(); },
         []() -> const UnshownControls & { return transformer::velmou31_unshown(); }},
        {"list parameter set", []() -> platform::Form & { return list::velmou51_form(); },
         []() -> const UnshownControls & { return list::velmou51_form().unshown(); }},
        {"list edit-row dialog", []() -> platform::Form & { return list::velmou52_form(); },
         []() -> const UnshownControls & { return list::velmou52_unshown(); }},
        {"second route", []() -> platform::Form & { return Edit_tweederoute_al_form(); }, []() -> const UnshownControls & { return route_two_unshown(); }},
        {"PV wizard", []() -> platform::Form & { return pv::Wizard_PVkeuze_al_form(); },
         []() -> const UnshownControls & { return pv::wizard_pvkeuze_unshown(); }},
    };
    for (const auto &h : hosts) {
        SCOPED_TRACE(h.window);
        platform::Form &window = h.make();
        const UnshownControls &unshown = h.unshown();
        int checked = 0;
        checked += check_unshown<BaseDataPanel>(window, unshown.base);
        checked += check_unshown<ZudedConstructionPanel>(window, unshown.construction);
        checked += check_unshown<LayingPanel>(window, unshown.laying);
        checked += check_unshown<ZudedParametersPanel>(window, unshown.parameters);
        checked += check_unshown<ProtectionDevicePanel>(window, unshown.protection);
        EXPECT_EQ(std::size_t(checked), unshown.base.size() + unshown.construction.size() + unshown.laying.size() +
                                            unshown.parameters.size() + unshown.protection.size());
        EXPECT_GT(checked, 0);
    }
}

// The controls of one panel kind in `window` that `shown` names: none is hidden.
template <class Panel, class Control>
void check_shown(platform::Form &window, const std::vector<Control> &shown)
{
    int checked = 0;
    for (QWidget *w : window.findChildren<QWidget *>())
        if (auto *panel = dynamic_cast<Panel *>(w))
            for (Control c : shown) {
                ++checked;
                QWidget *control = panel->control(c);
                SCOPED_TRACE(control->objectName().toStdString());
                EXPECT_FALSE(control->isHidden());
            }
    if (!shown.empty()) {
        EXPECT_GT(checked, 0) << "the window names inputs of a panel it does not place";
    }
}

// The inputs each window offers of the panels it places show once it is built: a hide list that
// names one too many fails here.
TEST(PanelHosts, TheInputsEachWindowOffersShow)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    test::ScriptedScope user;
    using C = ConstructionControl;
    using L = LayingControl;
    using P = ProtectionControl;
    using Z = ParametersControl;
    using B = BaseDataControl;
    const struct {
        const char *window;
        std::function<platform::Form &()> make;
        UnshownControls shown;  // the controls the window offers
    } hosts[] = {
        {"PV array zuded", []() -> platform::Form & { return pv::velmou81_form(); },
         {.construction = {C::L_velmotype, C::CbB_type_velmo, C::B_type_velmo, C::CbB_brand_en_rookklasse},
          .laying = {L::CbB_velmo_legwijze, L::CbB_omg_temp},
          .parameters = {Z::CbB_maxspanningsverlies},
          .protection = {P::L_typebeveiliging, P::CbB_type_veiligheid}}},
        {"station parameter set", []() -> platform::Form & { return transformer::velmou31_form(); },
         {.construction = {C::CbB_type_velmo, C::CbB_brand_en_rookklasse},
          .laying = {L::CbB_velmo_legwijze},
          .protection = {P::CbB_type_veiligheid}}},
        {"list parameter set", []() -> platform::Form & { return list::velmou51_form(); },
         {.base = {B::CbB_aanloopstroom},
          .construction = {C::CbB_type_velmo, C::CbB_brand_en_rookklasse},
          .laying = {L::CbB_velmo_legwijze},
          .protection = {P::CbB_type_veiligheid}}},
        {"list edit-row dialog", []() -> platform::Form & { return list::velmou52_form(); },
         {.construction = {C::L_afscherming, C::CbB_afscherming}}},
        {"second route", []() -> platform::Form & { return Edit_tweederoute_al_form(); },
         {.laying = {L::CbB_velmo_legwijze, L::CbB_velmo_configuratie, L::CbB_omg_temp}}},
        {"PV wizard", []() -> platform::Form & { return pv::Wizard_PVkeuze_al_form(); },
         {.construction = {C::L_velmotype, C::CbB_type_velmo, C::B_type_velmo, C::L_max_core_temp1, C::CbB_max_core_temp,
                           C::L_max_core_temp2},
          .protection = {P::CB_automaat_is_DC_geschikt}}},
    };
    for (const auto &h : hosts) {
        SCOPED_TRACE(h.window);
        platform::Form &window = h.make();
        check_shown<BaseDataPanel>(window, h.shown.base);
        check_shown<ZudedConstructionPanel>(window, h.shown.construction);
        check_shown<LayingPanel>(window, h.shown.laying);
        check_shown<ZudedParametersPanel>(window, h.shown.parameters);
        check_shown<ProtectionDevicePanel>(window, h.shown.protection);
    }
}

// The construction panel binds the fire and smoke class box for every window that offers it:
// opening its list (a click on the box) makes the class the user's own, coloured as an entry;
// the single-zuded window colours the box in its own refill instead.
TEST(PanelHosts, TheFireClassBoxIsTheConstructionPanelsInEveryWindow)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    test::ScriptedScope user;
    const model::ProgramState &g = model::program_state();
    ASSERT_NE(g.Kleur_edit, g.Kleur_resultaat_edit);
    const struct {
        const char *window;
        std::function<platform::Form &()> make;
        bool entry_on_open;
    } hosts[] = {
        {"PV array zuded", []() -> platform::Form & { return pv::velmou81_form(); }, true},
        {"station parameter set", []() -> platform::Form & { return transformer::velmou31_form(); }, true},
        {"list parameter set", []() -> platform::Form & { return list::velmou51_form(); }, true},
        {"trunk and branch", []() -> platform::Form & { return trunk::velmou41_form(); }, true},
        {"single zuded", []() -> platform::Form & { return zuded::velmou1_form(); }, false},
    };
    for (const auto &h : hosts) {
        SCOPED_TRACE(h.window);
        platform::Form &window = h.make();
        int boxes = 0;
        for (QWidget *w : window.findChildren<QWidget *>())
            if (auto *panel = dynamic_cast<ZudedConstructionPanel *>(w)) {
                QComboBox *box = panel->ui().CbB_brand_en_rookklasse;
                platform::set_colour(box, g.Kleur_resultaat_edit);
                // A click as the window's hooks see it: the release inside the box.
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), box->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                                    Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(box, &release);
                EXPECT_EQ(platform::colour(box), h.entry_on_open ? g.Kleur_edit : g.Kleur_resultaat_edit);
                ++boxes;
            }
        EXPECT_GT(boxes, 0);
    }
}

} // namespace
} // namespace velmo::shell
