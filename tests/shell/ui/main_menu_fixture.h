#pragma once
// The main window's commands driven as a user would after a real start: the fixture starts the
// program for a returning user without a project and finds the main menu's items by name.
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "engineering/country_settings.h"
#include "engineering/module_window.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "files/project_writer.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "platform/settings_store.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/panel.h"
#include "platform/user_interaction.h"
#include "services/command_line.h"
#include "services/delay.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "services/note_pads.h"
#include "services/ui/vqmmemo_form.h"
#include "shell/active_module.h"
#include "shell/ui/about_al_form.h"
#include "shell/ui/coupling_diagram.h"
#include "shell/ui/kiesmodule_form.h"
#include "shell/ui/program_start.h"
#include "shell/ui/project_file_commands.h"
#include "shell/ui/start_options_fixture.h"
#include "shell/ui/velmomnu_form.h"
#include "shell/ui/vqminfoplaatje_form.h"
#include "sizing/laying_wizard.h"
#include "transformer/ui/velmou3_form.h"
#include "support/scripted.h"
#include "support/zuded_place_records.h"
#include "velmo_version.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/velmou1_state.h"

#include <QAbstractButton>
#include <QAction>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QFile>
#include <QDir>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace velmo::shell {

using platform::Form;
using platform::ModalDriver;

class MainMenuCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        options = returning_user_start(QStringLiteral("velmo-menu-test-"), documents);
        user->answer_message(platform::ResultFirst, QStringLiteral("help key F1"));
        const StartOutcome outcome = start_program(options);
        ASSERT_TRUE(outcome.run_event_loop);
        EXPECT_TRUE(outcome.show_module_chooser) << "started without a project";
        user.verify_done();
        user->clear_records();
    }
    void TearDown() override
    {
        release_velmomnu_form();
        services::set_command_line_arguments({});
        services::taal = 1;
        services::land = 0;
        model::reset_notice_flags();
    }
    template <class T> T *menu_control(const char *name)
    {
        return velmomnu_form().find<T>(QString::fromLatin1(name));
    }
    QAction *menu_item(const char *name) { return menu_control<QAction>(name); }
    // New through the main menu as a user makes it: the question whether to overwrite the open
    // calculations answered with Yes when the project holds one New asks about (`asks`), and no
    // module chosen in the chooser that follows.
    void new_through_the_menu(bool asks = true)
    {
        ModalDriver driver;
        driver.expect(QStringLiteral("Kiesmodule_form"), [](Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("L_geenkeuze"))); });
        if (asks)
            user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
        menu_item("MNU_New1")->trigger();
        EXPECT_EQ(driver.pending(), 0);
    }
    // Open through the main menu as a user makes it: the file chosen, the question whether to
    // overwrite the open calculations answered with Yes, and for a file that cannot be read
    // (`refused`) its message taken.
    void open_through_the_menu(const QString &file, bool refused = false)
    {
        user->answer_file(file);
        user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
        if (refused)
            user->answer_message(platform::ResultFirst, QStringLiteral("31442"));
        menu_item("MNU_Open1")->trigger();
    }
    // What a user typed in the rows of trunk record `now` (AC or DC) is as `before` held it: every
    // row's lengths, power and load, and the ring's closing length.
    template <class Trunk> static void expect_trunk_inputs_kept(const Trunk &now, const Trunk &before)
    {
        for (int i = 1; i <= 56; ++i) {
            EXPECT_EQ(now.main_lengte[i], before.main_lengte[i]) << i;
            if (i <= 55) {
                EXPECT_EQ(now.sub_kw[i], before.sub_kw[i]) << i;
                EXPECT_EQ(now.sub_lengte[i], before.sub_lengte[i]) << i;
                EXPECT_EQ(now.sub_circuit[i], before.sub_circuit[i]) << i;
            }
        }
        EXPECT_EQ(now.ring, before.ring);
    }
    // Print in the trunk window `window` whose check calculation is refused with the message that
    // holds `refusal`: that message and the word that nothing is printed, no print-job dialog, and
    // no file in `folder`.
    void print_refused(Form &window, const QString &refusal, const QString &folder)
    {
        user->answer_message(platform::ResultFirst, refusal);
        user->answer_message(platform::ResultFirst, QStringLiteral("Printing is stopped due to a calculation error"));
        {
            ModalDriver driver;
            EXPECT_TRUE(platform::click(window, QStringLiteral("B_print")));
            EXPECT_TRUE(driver.unexpected().isEmpty()) << driver.unexpected().join(u' ').toStdString();
        }
        user.verify_done();
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty()) << QDir(folder).entryList().join(u' ').toStdString();
    }

    const QString key = QStringLiteral("Software\\Velmo");
    QTemporaryDir documents;
    StartOptions options;
    test::ScriptedScope user;
};

} // namespace velmo::shell
