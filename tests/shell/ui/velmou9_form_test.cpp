// The overall-scheme window from the main menu after a real start: its transformer buttons
// open the transformer window with the medium-voltage part on or off whatever it was, and
// Enter opens nothing.
#include "model/data_model.h"
#include "model/project_globals.h"
#include "platform/ui/modal_driver.h"
#include "services/command_line.h"
#include "services/language.h"
#include "shell/ui/Velmou9_form.h"
#include "shell/ui/program_start.h"
#include "shell/ui/velmomnu_form.h"
#include "start_options_fixture.h"
#include "support/scripted.h"
#include "transformer/ui/velmou3_form.h"
#include "zuded/ui/velmou1_form.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::shell {
namespace {

class OverallScheme : public ::testing::Test {
protected:
    void SetUp() override
    {
        options = returning_user_start(QStringLiteral("velmo-scheme-test-"), documents);
        user->answer_message(platform::ResultFirst, QStringLiteral("help key F1"));
        ASSERT_TRUE(start_program(options).run_event_loop);
        user.verify_done();
        user->clear_records();
        // A station with a transformer, so that its medium-voltage part can be on.
        model::data_model().basis_geg_trafo.kW = 500;
        model::project_globals().trafoform_trafo_is_actief = 1;
    }
    void TearDown() override
    {
        release_Velmou9_form();
        transformer::release_velmou3_form();
        zuded::release_velmou1_form();
        release_velmomnu_form();
        model::reset_project_globals();
        services::set_command_line_arguments({});
        services::taal = 1;
    }
    static TVelmou9_form &open_from_menu()
    {
        velmomnu_form().find<QAction>(QStringLiteral("MNU_Cableandtransformercaculationcombined1"))->trigger();
        return Velmou9_form();
    }
    static int &ms_actief() { return model::project_globals().trafoform_MS_is_actief; }

    QTemporaryDir documents;
    StartOptions options;
    test::ScriptedScope user;
};

TEST_F(OverallScheme, MenuItemShowsTheWindowWithItsTexts)
{
    model::project_globals().laatste_form_dat_aktief_was = 3;
    TVelmou9_form &scheme = open_from_menu();
    EXPECT_TRUE(scheme.isVisible());
    EXPECT_FALSE(scheme.isModal());
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 0);
    // The texts of the language run, English here.
    EXPECT_EQ(scheme.find<QListWidget>(QStringLiteral("LB_velmo"))->count(), 12);
    EXPECT_EQ(scheme.find<QListWidget>(QStringLiteral("LB_HS1"))->item(0)->text(),
              QStringLiteral("The medium or high voltage zuded is calculated"));
}

TEST_F(OverallScheme, TransformerButtonsLeaveTheMediumVoltagePartOnOrOff)
{
    TVelmou9_form &scheme = open_from_menu();
    const struct {
        const char *button;
        int before;
        int after;
    } cases[] = {{"B_MS", 0, 1}, {"B_MS", 1, 1}, {"B_HS_velmo", 0, 0}, {"B_HS_velmo", 1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.before));
        ms_actief() = c.before;
        ASSERT_TRUE(platform::click(scheme, QString::fromLatin1(c.button)));
        transformer::Tvelmou3_form &station = transformer::velmou3_form();
        EXPECT_TRUE(station.isVisible());
        EXPECT_EQ(ms_actief(), c.after);
        EXPECT_EQ(station.require<QWidget>(QStringLiteral("P_MS"))->isVisibleTo(&station), c.after == 1);
        station.hide();
    }
}

TEST_F(OverallScheme, EnterDoesNothing)
{
    TVelmou9_form &scheme = open_from_menu();
    ms_actief() = 0;
    for (const char *name : {"B_MS", "B_LS_velmo"}) {
        auto *button = scheme.require<QPushButton>(QString::fromLatin1(name));
        button->setFocus();
        platform::press_key(button, Qt::Key_Return);
        platform::press_key(scheme, Qt::Key_Enter);
    }
    EXPECT_FALSE(transformer::velmou3_form().isVisible());
    EXPECT_FALSE(zuded::velmou1_form().isVisible());
    EXPECT_EQ(ms_actief(), 0);
}

TEST_F(OverallScheme, ZudedButtonShowsTheSingleZudedWindow)
{
    TVelmou9_form &scheme = open_from_menu();
    ASSERT_TRUE(platform::click(scheme, QStringLiteral("B_LS_velmo")));
    EXPECT_TRUE(zuded::velmou1_form().isVisible());
}

} // namespace
} // namespace velmo::shell
