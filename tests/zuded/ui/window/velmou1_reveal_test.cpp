// With the setting "Animatie" on, the zuded window's auxiliary buttons show only while the mouse
// is over their panel or the focus is inside it; with it off they are always shown. Veiled or
// not, they stay in the window's layout and in reach of a click and of Tab.
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/ui/hover_bevel.h"
#include "platform/ui/hover_reveal.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/velmou1_form.h"

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

struct Group {
    const char *panel;
    QStringList buttons;
};

const Group groups[] = {
    {"P_inschema", {"B_totrafo", "B_extravelmo", "B_stepup", "B_UPS"}},
    {"P_voeding", {"B_totrafo", "B_extravelmo", "B_stepup", "B_UPS"}},
    {"P_knoppen", {"B_more_info", "B_verzamel", "B_tool", "B_aanvraagformulier"}},
    {"P_velmo_konstruktie", {"B_type_velmo", "B_type_velmo_wizard", "B_type_velmo_vorig"}},
    {"P_basis_geg", {"B_Tool_motorrendement"}},
};

class ZudedReveal : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        model::program_state().advanced_version_advancedmode = 2;
        saved_ = services::read_from_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Animatie"));
    }
    void TearDown() override
    {
        set_animation(saved_);
        release_velmou1_form();
    }
    static void set_animation(const QString &value)
    {
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Animatie"), value);
    }
    static QWidget *control(const QString &name) { return velmou1_form().require<QWidget>(name); }
    static void send(const char *panel, QEvent::Type type)
    {
        QEvent event(type);
        QApplication::sendEvent(control(QString::fromLatin1(panel)), &event);
    }
    // The auxiliary buttons drawn now, in the order of the groups.
    static QStringList shown()
    {
        QStringList names;
        for (const Group &group : groups)
            for (const QString &button : group.buttons)
                if (!platform::veiled(control(button)) && !names.contains(button))
                    names << button;
        return names;
    }
    QString saved_;
};

TEST_F(ZudedReveal, TheMouseOverAPanelShowsItsButtons)
{
    set_animation(QStringLiteral("TRUE"));
    Tvelmou1_form &window = velmou1_form();
    window.zet_alles_u1_met_standaardwaarden();
    window.show();
    send("P_panelen", QEvent::Enter);
    EXPECT_EQ(shown(), QStringList());
    for (const Group &group : groups) {
        SCOPED_TRACE(group.panel);
        send(group.panel, QEvent::Enter);
        EXPECT_EQ(shown(), group.buttons);
        for (const QString &button : group.buttons)
            EXPECT_TRUE(control(button)->isVisibleTo(&window)) << button.toStdString() << ": still placed, so it acts";
        send(group.panel, QEvent::Leave);
        EXPECT_EQ(shown(), QStringList());
    }
}

// The setting off shows every button; switched on, the next refill of the window veils them.
TEST_F(ZudedReveal, WithAnimationOffEveryButtonShows)
{
    set_animation(QStringLiteral("FALSE"));
    Tvelmou1_form &window = velmou1_form();
    window.zet_alles_u1_met_standaardwaarden();
    window.show();
    send("P_velmo_konstruktie", QEvent::Leave);
    QStringList all;
    for (const Group &group : groups)
        for (const QString &button : group.buttons)
            if (!all.contains(button))
                all << button;
    EXPECT_EQ(shown(), all);
    set_animation(QStringLiteral("TRUE"));
    window.zet_alles_u1();
    EXPECT_EQ(shown(), QStringList());
}

// A keyboard user tabs from the zuded type list onto its list button, which shows on the way.
TEST_F(ZudedReveal, TabIntoTheZudedTypeButtonsShowsThem)
{
    set_animation(QStringLiteral("TRUE"));
    Tvelmou1_form &window = velmou1_form();
    window.zet_alles_u1_met_standaardwaarden();
    window.show();
    QApplication::setActiveWindow(&window);
    control(QStringLiteral("E_nom_stroom"))->setFocus();
    ASSERT_TRUE(control(QStringLiteral("E_nom_stroom"))->hasFocus());
    EXPECT_FALSE(shown().contains(QStringLiteral("B_type_velmo")));
    QWidget *type_list = control(QStringLiteral("CbB_type_velmo"));
    type_list->setFocus();
    platform::press_key(type_list, Qt::Key_Tab);
    EXPECT_TRUE(control(QStringLiteral("B_type_velmo"))->hasFocus());
    EXPECT_EQ(shown(), QStringList({QStringLiteral("B_type_velmo"), QStringLiteral("B_type_velmo_wizard"),
                                    QStringLiteral("B_type_velmo_vorig")}));
}

// With animation on, the input panel under the mouse raises its edge until the mouse leaves it or
// the panel colours are drawn again; the load panel never does, nor any panel with animation off.
TEST_F(ZudedReveal, ThePanelUnderTheMouseRaisesItsEdge)
{
    const char *const bevelled[] = {"P_schakeling",      "P_velmo_params",        "P_velmo_konstruktie", "P_voeding",
                                    "P_voorbeveiliging", "P_wijze_van_aanloop", "P_velmo_ligging"};
    const auto raised = [] {
        QStringList names;
        for (const char *panel : {"P_schakeling", "P_velmo_params", "P_velmo_konstruktie", "P_voeding", "P_voorbeveiliging",
                                  "P_wijze_van_aanloop", "P_velmo_ligging", "P_basis_geg"})
            if (platform::bevel_raised(control(QString::fromLatin1(panel))))
                names << QString::fromLatin1(panel);
        return names;
    };
    set_animation(QStringLiteral("TRUE"));
    Tvelmou1_form &window = velmou1_form();
    window.zet_alles_u1_met_standaardwaarden();
    window.show();
    for (const char *panel : bevelled) {
        SCOPED_TRACE(panel);
        send(panel, QEvent::Enter);
        EXPECT_EQ(raised(), QStringList{QString::fromLatin1(panel)});
        send(panel, QEvent::Leave);
        EXPECT_EQ(raised(), QStringList());
    }
    send("P_basis_geg", QEvent::Enter);
    EXPECT_EQ(raised(), QStringList());
    send("P_basis_geg", QEvent::Leave);
    send("P_velmo_ligging", QEvent::Enter);
    window.set_kleuren_vande_panelen_u1();
    EXPECT_EQ(raised(), QStringList());
    send("P_velmo_ligging", QEvent::Leave);
    set_animation(QStringLiteral("FALSE"));
    send("P_schakeling", QEvent::Enter);
    EXPECT_EQ(raised(), QStringList());
}

// Bringing the window up with animation on at level 1 or 2 tells of the buttons that wait for
// the mouse, each time until the user answers "niet meer tonen".
TEST_F(ZudedReveal, BringingTheWindowUpTellsOfTheButtonsUntilNotShownAgain)
{
    const model::NoticeFlag flag = model::NoticeFlag::getoond_knoppen_links_u1_visible;
    const int saved_flag = model::getoond(flag);
    model::zet_getoond(flag, 0);
    model::ProgramState &g = model::program_state();
    const struct {
        const char *animation;
        int level;
        int answer;   // 0: no notice expected
    } cases[] = {{"TRUE", 0, 0}, {"FALSE", 2, 0}, {"TRUE", 1, platform::ResultFirst}, {"TRUE", 2, platform::ResultFirst},
                 {"TRUE", 2, platform::ResultSecond}, {"TRUE", 2, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " level " + std::to_string(c.level));
        set_animation(QString::fromLatin1(c.animation));
        g.advanced_version_advancedmode = c.level;
        test::ScriptedScope user;
        if (c.answer != 0)
            user->answer_message(c.answer, QStringLiteral("buttons that become visible only if you hover the mouse"));
        toon_velmou1();
    }
    EXPECT_NE(model::getoond(flag), 0);
    model::zet_getoond(flag, saved_flag);
}

} // namespace
} // namespace velmo::zuded
