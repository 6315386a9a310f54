// The trunk windows' corner panels with the setting "Animatie" on: the upper part of a corner
// (the totals and options at the left, the trunk's description, load and simultaneity at the
// right) shows while the mouse is over that corner or the focus is inside it, and goes when the
// mouse leaves for the rows or the feed; with the setting off both always show. The AC and the
// DC window place the same corners.
#include "trunk/trunk_fixture.h"

#include "platform/ui/hover_reveal.h"
#include "services/help_reference.h"
#include "services/settings_access.h"
#include "trunk/ui/velmou2_form.h"
#include "trunk/ui/velmou4_form.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

namespace velmo::trunk::fixtures {
namespace {

const char *const linksboven = "P_knoppenlinksboven_boven";
const char *const rechtsboven = "P_knoppen_rechtsboven_boven";

struct CornerHost {
    const char *name;
    bool dc;
};

class TrunkSlidingPanels : public TrunkProject, public ::testing::WithParamInterface<CornerHost> {
protected:
    void SetUp() override
    {
        TrunkProject::SetUp();
        saved_ = services::read_from_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Animatie"));
    }
    void TearDown() override
    {
        set_animation(saved_);
        if (GetParam().dc)
            release_velmou2_form();
        else
            release_velmou4_form();
        TrunkProject::TearDown();
    }
    static void set_animation(const QString &value)
    {
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Animatie"), value);
    }
    static platform::Form &window()
    {
        return GetParam().dc ? static_cast<platform::Form &>(velmou2_form()) : static_cast<platform::Form &>(velmou4_form());
    }
    // The AC window on a trunk of three branches, the DC window on the example a first opening finds.
    static void start()
    {
        if (GetParam().dc) {
            for (int v = 0; v <= 1; ++v)
                model::data_model().trunk_DC[v] = model::lijst21{};
            start_dc_stamvelmo();
        } else {
            branches(3, 10, 20, 15);
            start_stamvelmo();
        }
    }
    static QWidget *control(const char *name) { return window().require<QWidget>(QString::fromLatin1(name)); }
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
    static void activate()
    {
        if (GetParam().dc)
            velmou2_form().FormActivate();
        else
            velmou4_form().FormActivate();
    }
    QString saved_;
};

TEST_P(TrunkSlidingPanels, EachCornerShowsItsUpperPartWhileTheMouseIsOverIt)
{
    set_animation(QStringLiteral("TRUE"));
    start();
    EXPECT_EQ(shown(), QStringList());
    const struct {
        const char *corner, *upper, *inside;
    } corners[] = {{"P_knoppenlinksboven_onder", linksboven, "E_kw_totaal"},
                   {"P_knoppen_rechtsboven_onder", rechtsboven, "E_gelijktijdigheid"}};
    for (const auto &c : corners) {
        SCOPED_TRACE(c.corner);
        // The upper part is the corner's own: it slides in where the corner stands.
        EXPECT_EQ(control(c.upper)->parentWidget(), control(c.corner));
        EXPECT_TRUE(control(c.upper)->isAncestorOf(control(c.inside)));
        send(c.corner, QEvent::Enter);
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(c.upper)});
        // Still placed: what it holds keeps its room and acts.
        EXPECT_TRUE(control(c.upper)->isVisibleTo(&window()));
        send(c.corner, QEvent::Leave);
        EXPECT_EQ(shown(), QStringList());
    }
    // Typing the simultaneity factor keeps its panel in sight without the mouse.
    window().activateWindow();
    QApplication::setActiveWindow(&window());
    control("E_gelijktijdigheid")->setFocus();
    EXPECT_EQ(shown(), QStringList{QString::fromLatin1(rechtsboven)});
}

TEST_P(TrunkSlidingPanels, WithAnimationOffBothAlwaysShow)
{
    set_animation(QStringLiteral("FALSE"));
    start();
    send("P_knoppenlinksboven_onder", QEvent::Enter);
    send("P_knoppenlinksboven_onder", QEvent::Leave);
    EXPECT_EQ(shown(), (QStringList{QString::fromLatin1(linksboven), QString::fromLatin1(rechtsboven)}));
    // Switched on elsewhere, the window's next activation puts them away.
    set_animation(QStringLiteral("TRUE"));
    activate();
    EXPECT_EQ(shown(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(BothTrunkWindows, TrunkSlidingPanels, ::testing::Values(CornerHost{"AC", false}, CornerHost{"DC", true}),
                         [](const ::testing::TestParamInfo<CornerHost> &info) { return std::string(info.param.name); });

// The lower corner gives the general trunk topic; its upper part clears it, so F1 finds no key.
class AcTrunkSlidingPanels : public TrunkProject {
protected:
    void TearDown() override
    {
        release_velmou4_form();
        TrunkProject::TearDown();
    }
};

TEST_F(AcTrunkSlidingPanels, TheUpperLeftPartClearsTheHelpReference)
{
    start_stamvelmo();
    services::info_help_reset();
    QWidget *corner = velmou4_form().require<QWidget>(QStringLiteral("P_knoppenlinksboven_onder"));
    QWidget *upper = velmou4_form().require<QWidget>(QString::fromLatin1(linksboven));
    ASSERT_TRUE(velmou4_form().give_help(corner, false));
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("general.stamvelmo"));
    ASSERT_TRUE(velmou4_form().give_help(upper, false));
    EXPECT_EQ(services::infoHelp.item_tag, QString());
}

} // namespace
} // namespace velmo::trunk::fixtures
