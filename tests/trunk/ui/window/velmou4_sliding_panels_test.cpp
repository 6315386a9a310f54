// The trunk window's corner panels with the setting "Animatie" on: the upper part of a corner
// shows while the mouse is over that corner and goes when it leaves for the rows or the feed;
// with the setting off both always show.
#include "trunk/trunk_fixture.h"

#include "platform/ui/hover_reveal.h"
#include "services/help_reference.h"
#include "services/settings_access.h"
#include "trunk/ui/velmou4_form.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

namespace velmo::trunk::fixtures {
namespace {

const char *const linksboven = "P_knoppenlinksboven_boven";
const char *const rechtsboven = "P_knoppen_rechtsboven_boven";

class TrunkSlidingPanels : public TrunkProject {
protected:
    void SetUp() override
    {
        TrunkProject::SetUp();
        saved_ = services::read_from_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Animatie"));
    }
    void TearDown() override
    {
        set_animation(saved_);
        release_velmou4_form();
        TrunkProject::TearDown();
    }
    static void set_animation(const QString &value)
    {
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Animatie"), value);
    }
    static QWidget *control(const char *name) { return velmou4_form().require<QWidget>(QString::fromLatin1(name)); }
    static void send(const char *name, QEvent::Type type)
    {
        QEvent event(type);
        QApplication::sendEvent(control(name), &event);
    }
    // The upper parts drawn now.
    static QStringList shown()
    {
        QStringList names;
        for (const char *name : {linksboven, rechtsboven})
            if (!platform::veiled(control(name)))
                names << QString::fromLatin1(name);
        return names;
    }
    QString saved_;
};

TEST_F(TrunkSlidingPanels, EachCornerShowsItsUpperPartWhileTheMouseIsOverIt)
{
    set_animation(QStringLiteral("TRUE"));
    branches(3, 10, 20, 15);
    start_stamvelmo();
    EXPECT_EQ(shown(), QStringList());
    const struct {
        const char *corner, *upper;
    } corners[] = {{"P_knoppenlinksboven_onder", linksboven}, {"P_knoppen_rechtsboven_onder", rechtsboven}};
    for (const auto &c : corners) {
        SCOPED_TRACE(c.corner);
        send(c.corner, QEvent::Enter);
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(c.upper)});
        // Still placed: what it holds keeps its room and acts.
        EXPECT_TRUE(control(c.upper)->isVisibleTo(&velmou4_form()));
        send(c.corner, QEvent::Leave);
        EXPECT_EQ(shown(), QStringList());
    }
    // Typing the simultaneity factor keeps its panel in sight without the mouse.
    velmou4_form().activateWindow();
    QApplication::setActiveWindow(&velmou4_form());
    control("E_gelijktijdigheid")->setFocus();
    EXPECT_EQ(shown(), QStringList{QString::fromLatin1(rechtsboven)});
}

TEST_F(TrunkSlidingPanels, WithAnimationOffBothAlwaysShow)
{
    set_animation(QStringLiteral("FALSE"));
    branches(3, 10, 20, 15);
    start_stamvelmo();
    send("P_knoppenlinksboven_onder", QEvent::Enter);
    send("P_knoppenlinksboven_onder", QEvent::Leave);
    EXPECT_EQ(shown(), (QStringList{QString::fromLatin1(linksboven), QString::fromLatin1(rechtsboven)}));
    // Switched on elsewhere, the window's next activation puts them away.
    set_animation(QStringLiteral("TRUE"));
    velmou4_form().FormActivate();
    EXPECT_EQ(shown(), QStringList());
}

// The lower corner gives the general trunk topic; its upper part clears it, so F1 finds no key.
TEST_F(TrunkSlidingPanels, TheUpperLeftPartClearsTheHelpReference)
{
    start_stamvelmo();
    services::info_help_reset();
    ASSERT_TRUE(velmou4_form().give_help(control("P_knoppenlinksboven_onder"), false));
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("general.stamvelmo"));
    ASSERT_TRUE(velmou4_form().give_help(control(linksboven), false));
    EXPECT_EQ(services::infoHelp.item_tag, QString());
}

} // namespace
} // namespace velmo::trunk::fixtures
