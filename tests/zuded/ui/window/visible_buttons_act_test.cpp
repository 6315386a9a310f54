// Every button a user sees in the zuded window, the transformer window and the supply-strength,
// sheath and load-cycle dialogs does something: a click handler, a toggle the record binding
// reads, a group of choices or a menu. A button shown without any of them is inert.
#include "dialogs/ui/Edit_grondcyclus_al_form.h"
#include "dialogs/ui/Edit_mantelparameters_al_form.h"
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "transformer/ui/velmou3_form.h"
#include "zuded/ui/velmou1_form.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QButtonGroup>
#include <QStringList>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

// How many connections a signal of a control has (QObject keeps the count to its own kind).
struct Receivers : QObject {
    static int of(const QObject *control, const char *signal) { return (control->*(&Receivers::receivers))(signal); }
};

// The buttons of `form` the user can see and press that nothing listens to.
QStringList inert_buttons(platform::Form &form)
{
    QStringList inert;
    for (QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(&form) || !button->isEnabled() || button->objectName().isEmpty() ||
            button->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const bool listened = Receivers::of(button, SIGNAL(clicked(bool))) > 0 || Receivers::of(button, SIGNAL(toggled(bool))) > 0 ||
                              Receivers::of(button, SIGNAL(pressed())) > 0 || Receivers::of(button, SIGNAL(released())) > 0 ||
                              Receivers::of(button, SIGNAL(stateChanged(int))) > 0 || button->group() != nullptr;
        // The zuded price parameters' dialog is not built; its button waits for it.
        if (!listened && button->objectName() != QLatin1String("B_editvelmoprijsinfo"))
            inert << button->objectName();
    }
    return inert;
}

class VisibleButtonsAct : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        model::program_state().advanced_version_advancedmode = 2;
    }
    void TearDown() override
    {
        release_velmou1_form();
        transformer::release_velmou3_form();
        dialogs::release_Edit_voedingskracht_al_form();
        dialogs::release_Edit_mantelparameters_al_form();
        dialogs::release_Edit_grondcyclus_al_form();
    }
    test::ScriptedScope user;
};

TEST_F(VisibleButtonsAct, NoneInert)
{
    Tvelmou1_form &zuded = velmou1_form();
    zuded.zet_alles_u1_met_standaardwaarden();
    transformer::Tvelmou3_form &station = transformer::velmou3_form();
    station.zet_alle_controls();
    const std::pair<const char *, platform::Form *> windows[] = {
        {"zuded window", &zuded},
        {"transformer window", &station},
        {"supply strength", &dialogs::Edit_voedingskracht_al_form()},
        {"sheath", &dialogs::Edit_mantelparameters_al_form()},
        {"load cycle", &dialogs::Edit_grondcyclus_al_form()},
    };
    for (const auto &[name, form] : windows)
        EXPECT_EQ(inert_buttons(*form).join(QLatin1Char(' ')).toStdString(), "") << name;
}

// The right-click menus of the transformer window and of the sheath and load-cycle dialogs: every
// item is connected, and the transformer window's tips switch runs the main window's.
TEST_F(VisibleButtonsAct, RightClickMenusAct)
{
    transformer::Tvelmou3_form &station = transformer::velmou3_form();
    const std::pair<platform::Form *, QStringList> menus[] = {
        {&station, {QStringLiteral("PAB_opentool"), QStringLiteral("PAB_tipsonoff"), QStringLiteral("PAB_meldingenonoff"),
                    QStringLiteral("PMNU_notitieblok1"), QStringLiteral("PMNU_notitieblok2")}},
        {&dialogs::Edit_mantelparameters_al_form(),
         {QStringLiteral("PAB_Helponcurrentfield"), QStringLiteral("PAB_rchtrmuisnotitieblok1"), QStringLiteral("PAB_rchtrmuisnotitieblok2")}},
        {&dialogs::Edit_grondcyclus_al_form(),
         {QStringLiteral("PAB_Helponcurrentfield"), QStringLiteral("PAB_rchtrmuisnotitieblok1"), QStringLiteral("PAB_rchtrmuisnotitieblok2")}},
    };
    for (const auto &[form, expected] : menus) {
        SCOPED_TRACE(form->objectName().toStdString());
        auto *menu = form->require<QMenu>(QStringLiteral("PAB_popupactionbar"));
        QStringList items;
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                continue;
            items << item->objectName();
            EXPECT_GT(Receivers::of(item, SIGNAL(triggered(bool))), 0) << item->objectName().toStdString();
        }
        EXPECT_EQ(items, expected);
    }
    QList<bool> switched;
    transformer::installeer_tips_aanuit_u3([&switched](bool tips) {
        switched << tips;
        return true;
    });
    station.require<QAction>(QStringLiteral("PAB_tipsonoff"))->trigger();
    station.require<QAction>(QStringLiteral("PAB_meldingenonoff"))->trigger();
    transformer::installeer_tips_aanuit_u3({});
    EXPECT_EQ(switched, QList<bool>({true, false}));
}

} // namespace
} // namespace velmo::zuded
