// The laying panel's spaced bundles, wind/sun/dust and EX zone in every window that shows them
// (the zuded window, its second-route dialog, the PV zuded dialog): ticked as a user would, each
// lands in the record of that window's place, the pictures toggle the bundles and the flat
// formation, the wind dialog's answer shows in the tick, and a zuded on a double route refuses
// the EX zone.
#include "dialogs/ui/Edit_stofwind_al_form.h"
#include "dialogs/ui/Edit_tweederoute_al_form.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "platform/ui/modal_driver.h"
#include "pv/pv_fixture.h"
#include "pv/ui/velmou81_form.h"
#include "pv/ui/velmou8_form.h"
#include "sizing/questions_standard.h"
#include "support/scripted.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

namespace velmo::shell {
namespace {

using platform::Form;

// Where a window keeps the laying of its place once the user has closed it.
struct LayingWindow {
    const char *name;
    // Lays the place single-core in two bundles of two parallel cables touching, above ground
    // (the zuded window on a double route).
    std::function<void()> prepare;
    // Opens the window on the place and runs the user's steps in it; the window is then left
    // the way that keeps the edits.
    std::function<void(const std::function<void(Form &)> &)> in_window;
    std::function<const model::lijst2 &()> place;
    bool shows_ex;
};

void lay_bundles(model::lijst2 &k)
{
    for (const sizing::StandardMenuItem &standard : sizing::standard_menu_items())
        k.*standard.flag = false;
    k.een_aderig = true;
    k.naast_elkaar = 2;
    k.parallel = 2;
    k.onderlinge_afstand = 0;
    k.eenaderig_bundelsopafstand = 0;
    k.eris_altijdwind = k.eris_zon = k.eris_laagstof = 0;
    k.EX_ja = false;
}

void click_picture(QWidget *picture)
{
    const QPointF at(1, 1);
    QMouseEvent press(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, picture->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &release);
}

class LayingOptions : public pv::fixtures::PvProject {
protected:
    void SetUp() override
    {
        PvProject::SetUp();
        model::program_state().advanced_version_advancedmode = 2;
        test::set_heating_feeder();
        array(3, 12, 20, 10);
    }
    void TearDown() override
    {
        zuded::release_velmou1_form();
        dialogs::release_Edit_tweederoute_al_form();
        dialogs::release_Edit_stofwind_al_form();
        pv::release_velmou81_form();
        pv::release_Velmou8_form();
        PvProject::TearDown();
    }
    static void zuded_window_laid()
    {
        model::DataModel &d = m();
        lay_bundles(d.zlk_afgaand);
        d.zlk_afgaand.dubbele_legwijze = true;
        d.zlk_afgaand_r2 = d.zlk_afgaand;
        zuded::velmou1_form().zet_alles_u1();
    }
};

// The second-route dialog, opened from the zuded window, and the PV zuded dialog, opened from
// the array window: the user's steps, then OK.
void in_second_route(const std::function<void(Form &)> &steps)
{
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_tweederoute_al_form"), [&steps](Form &form) {
        steps(form);
        platform::click(form, QStringLiteral("B_close"));
    });
    platform::click(zuded::velmou1_form(), QStringLiteral("B_dubbele_legwijze"));
    EXPECT_EQ(driver.pending(), 0);
}

void in_pv_zuded(const std::function<void(Form &)> &steps)
{
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou81_form"), [&steps](Form &form) {
        steps(form);
        platform::click(form, QStringLiteral("B_close"));
    });
    pv::TVelmou8_form &array_window = pv::Velmou8_form();
    array_window.show();
    platform::click(array_window, QStringLiteral("B_wijzigen1"));
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(LayingOptions, EachWindowWritesTheOptionsIntoItsPlace)
{
    const LayingWindow windows[] = {
        {"zuded window", [] { zuded_window_laid(); },
         [](const std::function<void(Form &)> &steps) { steps(zuded::velmou1_form()); },
         [] { return std::cref(m().zlk_afgaand); }, true},
        {"second route", [] { zuded_window_laid(); }, in_second_route, [] { return std::cref(m().zlk_afgaand_r2); }, true},
        {"PV zuded", [] { lay_bundles(m().zlk_pvarray1); }, in_pv_zuded, [] { return std::cref(m().zlk_pvarray1); }, false},
    };
    for (const LayingWindow &w : windows) {
        SCOPED_TRACE(w.name);
        test::ScriptedScope user;
        w.prepare();
        bool picture_shown = false;
        w.in_window([&](Form &form) {
            const auto box = [&form](const char *name) { return form.require<QCheckBox>(QString::fromLatin1(name)); };
            QCheckBox *bundles = box("CB_eenaderig_bundelsopafstand");
            ASSERT_TRUE(bundles->isVisibleTo(&form));
            // Ticked, then off again by its picture, then on by the picture.
            bundles->click();
            QWidget *picture = form.require<QWidget>(QStringLiteral("IMG_eenaderig_bundelsopafstand"));
            picture_shown = picture->isVisibleTo(&form);
            click_picture(picture);
            EXPECT_FALSE(bundles->isChecked());
            click_picture(picture);
            EXPECT_TRUE(bundles->isChecked());

            QCheckBox *weather = box("CB_eris_windzonstof");
            ASSERT_TRUE(weather->isVisibleTo(&form));
            platform::ModalDriver dust;
            dust.expect(QStringLiteral("Edit_stofwind_al_form"), [](Form &dialog) {
                dialog.require<QCheckBox>(QStringLiteral("CB_eris_zon"))->click();
                platform::click(dialog, QStringLiteral("B_close"));
            });
            weather->click();
            EXPECT_EQ(dust.pending(), 0);
            EXPECT_TRUE(weather->isChecked());
            // The sun taken off again in the dialog: nothing is set, and the tick goes off.
            dust.expect(QStringLiteral("Edit_stofwind_al_form"), [](Form &dialog) {
                dialog.require<QCheckBox>(QStringLiteral("CB_eris_zon"))->click();
                platform::click(dialog, QStringLiteral("B_close"));
            });
            weather->click();
            EXPECT_EQ(dust.pending(), 0);
            EXPECT_FALSE(weather->isChecked());
            dust.expect(QStringLiteral("Edit_stofwind_al_form"), [](Form &dialog) {
                dialog.require<QCheckBox>(QStringLiteral("CB_eris_zon"))->click();
                platform::click(dialog, QStringLiteral("B_close"));
            });
            weather->click();
            EXPECT_EQ(dust.pending(), 0);

            QCheckBox *ex = box("CB_EX");
            ASSERT_EQ(ex->isVisibleTo(&form), w.shows_ex);
            if (w.shows_ex) {
                user->answer_message(platform::ResultFirst, QStringLiteral("Ex is unchecked again"));
                ex->click();
                user.verify_done();
                EXPECT_FALSE(ex->isChecked()) << "the tick shows the refused zone";
            }
        });
        EXPECT_TRUE(picture_shown);
        const model::lijst2 &k = w.place();
        EXPECT_EQ(k.eenaderig_bundelsopafstand, 1);
        EXPECT_EQ(k.eris_zon, 1);
        EXPECT_EQ(k.eris_altijdwind, 0);
        EXPECT_FALSE(k.EX_ja);
    }
}

// On a single route the zone is taken: the window's question sets the temperature class, the
// tick stays, and the screen takes the place of the separate earth conductor.
TEST_F(LayingOptions, ZudedWindowTakesTheExZoneOnASingleRoute)
{
    model::lijst2 &k = m().zlk_afgaand;
    lay_bundles(k);
    k.dubbele_legwijze = false;
    k.aarde = 1;
    k.EX_Tnr = 1;
    zuded::Tvelmou1_form &window = zuded::velmou1_form();
    window.zet_alles_u1();
    QCheckBox *ex = window.require<QCheckBox>(QStringLiteral("CB_EX"));
    ASSERT_TRUE(ex->isVisibleTo(&window));
    test::ScriptedScope user;
    user->answer_values(QStringList{QStringLiteral(" T4 (>=135 °C)"), QString(), QString(), QString()},
                        QStringLiteral("Adjustments zuded in EX zone"));
    ex->click();
    user.verify_done();
    EXPECT_TRUE(k.EX_ja);
    EXPECT_EQ(k.EX_Tnr, 4);
    EXPECT_EQ(k.aarde, 0);
    EXPECT_GE(k.afgeschermd, 1);
    EXPECT_TRUE(ex->isChecked());
}

// Single-core cables laid in laying method 7 may lie flat: the picture beside the box ticks and
// clears it as the box does, into the place of the dialog that shows it.
TEST_F(LayingOptions, FlatPictureTicksTheBoxOfItsDialogsPlace)
{
    const struct {
        const char *name;
        std::function<void()> prepare;
        std::function<void(const std::function<void(Form &)> &)> in_window;
        std::function<model::lijst2 &()> place;
    } windows[] = {
        {"second route",
         [] {
             m().zlk_afgaand.legwijze = 7;
             zuded_window_laid();
         },
         in_second_route, []() -> model::lijst2 & { return m().zlk_afgaand_r2; }},
        {"PV zuded",
         [] {
             lay_bundles(m().zlk_pvarray1);
             m().zlk_pvarray1.legwijze = 7;
         },
         in_pv_zuded, []() -> model::lijst2 & { return m().zlk_pvarray1; }},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        test::ScriptedScope user;
        w.prepare();
        w.place().platvlakgelegd = false;
        const bool first_route_flat = m().zlk_afgaand.platvlakgelegd;
        w.in_window([&](Form &form) {
            QCheckBox *flat = form.require<QCheckBox>(QStringLiteral("CB_platvlakgelegd"));
            QWidget *picture = form.require<QWidget>(QStringLiteral("IMG_platvlakgelegd"));
            ASSERT_TRUE(picture->isVisibleTo(&form));
            for (const bool ticked : {true, false, true}) {
                click_picture(picture);
                EXPECT_EQ(flat->isChecked(), ticked);
            }
        });
        EXPECT_TRUE(w.place().platvlakgelegd);
        EXPECT_EQ(m().zlk_afgaand.platvlakgelegd, first_route_flat) << "the zuded's own route keeps its formation";
    }
}

} // namespace
} // namespace velmo::shell
